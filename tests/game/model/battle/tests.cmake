# The field, net and deck battles are fought on the game's packed data.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}")
add_dependencies(${MT_TEST_TARGET} assets)
