# The renderer's tests run content/sound/render.sh from the source tree and decode what it writes.
pkg_check_modules(MT_VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(${MT_TEST_TARGET} PRIVATE PkgConfig::MT_VORBISFILE)
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
