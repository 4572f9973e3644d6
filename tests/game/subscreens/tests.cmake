# The names' fit boots the game with its packed data.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}")
add_dependencies(${MT_TEST_TARGET} assets)
