# The program's start-up checks read the packed data; the program itself answers its options and
# refuses data that is not there.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}")
add_dependencies(${MT_TEST_TARGET} assets)

add_test(NAME Program.HelpNamesTheOptions COMMAND marrowtide --help)
set_tests_properties(Program.HelpNamesTheOptions PROPERTIES
                     PASS_REGULAR_EXPRESSION "Usage: marrowtide.*--version")
add_test(NAME Program.VersionNamesTheGame COMMAND marrowtide --version)
set_tests_properties(Program.VersionNamesTheGame PROPERTIES
                     PASS_REGULAR_EXPRESSION "^Marrowtide QV [0-9]+\\.[0-9]+")
add_test(NAME Program.AnUnknownOptionIsRefused COMMAND marrowtide --sail)
set_tests_properties(Program.AnUnknownOptionIsRefused PROPERTIES WILL_FAIL TRUE)
# Without its data the program says what is missing and ends before it opens a window.
add_test(NAME Program.MissingDataIsNamed COMMAND marrowtide)
set_tests_properties(Program.MissingDataIsNamed PROPERTIES
                     ENVIRONMENT "MARROWTIDE_ASSETS=${CMAKE_CURRENT_BINARY_DIR}/no-such-data"
                     PASS_REGULAR_EXPRESSION "data folder .*no-such-data does not exist")
