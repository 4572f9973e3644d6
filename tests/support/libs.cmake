# The scenario driver pushes input events into the host's window and finds the runtime's throw.
pkg_check_modules(MT_SDL2_SUPPORT REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(test_support PUBLIC PkgConfig::MT_SDL2_SUPPORT ${CMAKE_DL_LIBS})
# The loopback service: TLS through cpp-httplib, digests through OpenSSL.
pkg_check_modules(MT_HTTPLIB_SUPPORT REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MT_CRYPTO_SUPPORT REQUIRED IMPORTED_TARGET libcrypto)
target_link_libraries(test_support PUBLIC PkgConfig::MT_HTTPLIB_SUPPORT PkgConfig::MT_CRYPTO_SUPPORT)
