#pragma once

// The fixture of the master-data tables' tests: the game object without its start-up, and the
// helpers of table_support.h and of a build of one language.

#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "tests/game/data/table_support.h"
#include "tests/support/in_language.h"

namespace table_test {

using table_support::LoadInto;
using table_support::Read;
using table_support::Saved;
using test_support::InLanguage;

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { marrowtide::main::AppData::CreateForTools(); }
};

}  // namespace table_test
