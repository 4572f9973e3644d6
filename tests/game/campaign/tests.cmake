# The campaign plays the whole game with its packed data, land by land, each land from the save
# that the land before it left in tests/fixtures/campaign.
target_compile_definitions(${MT_TEST_TARGET} PRIVATE MT_ASSETS_DIR="${MT_ASSETS_DIR}"
                           MT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
                           MT_SCENARIO_DIR="${CMAKE_CURRENT_LIST_DIR}/scenarios")
add_dependencies(${MT_TEST_TARGET} assets)
