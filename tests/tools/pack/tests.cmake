# The packer is a program; its tests compile its sources, less its main, into the test itself.
file(GLOB pack_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/pack/*.cpp)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${MT_TEST_TARGET} PRIVATE ${pack_sources})
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                    MT_ASSETS_DIR="${MT_ASSETS_DIR}")
# The program itself, which some tests run as the build does.
add_dependencies(${MT_TEST_TARGET} pack)
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_PACK_PROGRAM="$<TARGET_FILE:pack>")
