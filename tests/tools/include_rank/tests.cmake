# The checker is a program; its tests compile its sources, less its main, into the test itself.
target_sources(${MT_TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tools/include_rank/include_rank.cpp)
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
