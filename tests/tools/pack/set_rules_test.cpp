// The sheets whose frames and markers the game's code counts on: each planted breach is refused
// with the sheet's line in set.txt, and the content's own sets pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"
#include "tools/pack/set_rules.h"

namespace fs = std::filesystem;
namespace pack = marrowtide::pack;

namespace {

class SetRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("set_rules_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // What the check says of a set `name` listing one sheet `number` of `source`, or "".
  std::string Refusal(const std::string& name, int number, const std::string& source,
                      bool waiting = false) {
    const std::string list = "set " + name + "\n# a sheet the code counts on\nsheet " +
                             std::to_string(number) + " s.sheet\n";
    std::ofstream(folder_ / "set.txt") << list;
    std::ofstream(folder_ / "s.sheet") << source;
    try {
      pack::CheckSetRules(pack::ParseSetFile(list, (folder_ / "set.txt").string()), folder_,
                          waiting);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }

  fs::path folder_;
};

TEST_F(SetRulesTest, ASheetTheCodeCountsOnIsRefusedWithItsLine) {
  struct Case {
    const char* set;
    int sheet;
    const char* source;
    const char* reason;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"window", 59, "frames 5\n", "has 5 frames: the die"},
      {"window", 59, "frames 7\n", "has 7 frames: the die"},
      {"window", 59, "# six faces\nframes 6\n", ""},
      {"window", 23, "frames 7\n", "has 7 frames: the curtain"},
      {"window", 23, "frames 8\n", ""},
      {"body", 67, "frames 6\n", "the dice board's hop"},
      {"body", 26, "frames 1\n", "two frames"},
      {"effect", 25, "frames 4\nrequire mark 1\n", "needs \"require mark 1 after 0\""},
      {"effect", 25, "frames 4\nrequire  mark 1  after 0  # the fly-ins\n", ""},
      {"effect", 21, "frames 3\n", "needs \"require mark 1\""},
      {"effect", 21, "frames 2\nrequire mark 1\n", "has 2 frames"},
      {"body", 69, "frames 5\n# require mark 0\n", "needs \"require mark\""},
      {"body", 69, "frames 5\nrequire mark 0\n", ""},
      {"window", 58, "frames 1\n", ""},  // a sheet that the rules do not name
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.set, c.sheet, c.source);
    if (*c.reason == '\0') {
      EXPECT_EQ(refusal, "") << c.set << " " << c.sheet;
      continue;
    }
    EXPECT_EQ(refusal.rfind((folder_ / "set.txt").string() + ":3: ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(c.reason), std::string::npos)
        << c.set << " " << c.sheet << ": " << refusal;
  }
}

// The cracking egg is still drawn in eleven frames, of which the hatching shows the first five.
TEST_F(SetRulesTest, TheCrackingEggWaitsForItsFiveFrames) {
  EXPECT_EQ(Refusal("egg", 2, "frames 11\n"), "");
  EXPECT_NE(Refusal("egg", 2, "frames 11\n", true).find("has 11 frames"), std::string::npos);
  EXPECT_EQ(Refusal("egg", 2, "frames 5\n", true), "");
  const fs::path egg = fs::path(MT_SOURCE_DIR) / "content" / "sets" / "egg";
  const std::string list = pack::ReadFile((egg / "set.txt").string());
  EXPECT_THROW(pack::CheckSetRules(pack::ParseSetFile(list, "set.txt"), egg, true),
               pack::ContentError)
      << "the egg set has its five frames now: switch the rule on";
}

TEST_F(SetRulesTest, TheContentsSetsPass) {
  for (const auto& entry : fs::directory_iterator(fs::path(MT_SOURCE_DIR) / "content" / "sets")) {
    const fs::path list = entry.path() / "set.txt";
    if (!fs::exists(list)) continue;
    EXPECT_NO_THROW(pack::CheckSetRules(
        pack::ParseSetFile(pack::ReadFile(list.string()), list.string()), entry.path()))
        << entry.path().filename();
  }
}

}  // namespace
