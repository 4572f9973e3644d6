# The key toggles are pressed through the host's keyboard feed.
pkg_check_modules(MT_SDL2_STATE_TEST REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(${MT_TEST_TARGET} PRIVATE PkgConfig::MT_SDL2_STATE_TEST)
