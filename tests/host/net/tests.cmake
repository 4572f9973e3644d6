# The loopback HTTPS service of these tests; Debian builds the library with OpenSSL.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(${MT_TEST_TARGET} PRIVATE PkgConfig::HTTPLIB)
