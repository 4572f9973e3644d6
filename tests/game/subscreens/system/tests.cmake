# The system screens' scenarios play the whole game with its packed data.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}"
                           MT_SCENARIO_DIR="${CMAKE_CURRENT_LIST_DIR}/scenarios")
add_dependencies(${MT_TEST_TARGET} assets)
