pkg_check_modules(MT_VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
target_link_libraries(${MT_TEST_TARGET} PRIVATE PkgConfig::MT_VORBISENC)
