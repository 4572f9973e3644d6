# The battles are fought on the game's packed data; the crews and courses are named by the keys of
# the content's tables.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}"
                           MT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(${MT_TEST_TARGET} assets)
