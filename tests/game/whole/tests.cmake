# The whole game plays with its packed data, from saves kept in tests/fixtures.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}"
                           MT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
add_dependencies(${MT_TEST_TARGET} assets)
# The save tests stand in front of the C library's rename, to stop a save between two writes.
target_link_libraries(${MT_TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
# A child that dies of a fault names the functions of its frames: those of the program itself
# too, which its table of dynamic symbols then lists.
set_target_properties(${MT_TEST_TARGET} PROPERTIES ENABLE_EXPORTS ON)
