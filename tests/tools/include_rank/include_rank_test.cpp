/*
 * Tests the include checker by writing a small source tree to disk, running the checker over it
 * and comparing its findings as exact text in exact order. The fixture's tree starts with no
 * findings; a test adds or overwrites files in it and then asks again. Each call of Check builds a
 * new Tree from the folder, so a file counts only when it is written before the call. The last
 * test runs the same checker over the real source tree with its allowance list.
 */
#include "tools/include_rank/include_rank.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using marrowtide::include_rank::Finding;
using marrowtide::include_rank::ReadAllowed;
using marrowtide::include_rank::Tree;

namespace {

// A small tree of three game modules in rank order (low < mid < top), a nested module inside
// top, and a library module below them all.
class PlantedTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // GoogleTest knows the current test only while one runs, so the name can be asked for here but
    // not in code that runs before the tests.
    root_ = test_support::MakeTempFolder(
        "include_rank_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // DEPENDS is empty here and the name after LIBS is a link library. The untouched tree has no
    // findings, so neither this name nor the m of game/top may be taken for an unknown module.
    Write("library/core/CMakeLists.txt", "mt_module(DEPENDS  LIBS Threads::Threads)\n");
    Write("library/core/object.h", "#pragma once\n");
    Write("game/low/CMakeLists.txt", "# the bottom\nmt_module(DEPENDS library_core)\n");
    Write("game/low/low.h", "#include \"library/core/object.h\"\n#include <vector>\n");
    Write("game/mid/CMakeLists.txt", "mt_module(DEPENDS game_low)\n");
    Write("game/mid/mid.h", "#include \"game/low/low.h\"\n");
    Write("game/top/CMakeLists.txt", "mt_module(DEPENDS game_mid\n          LIBS m)\n");
    Write("game/top/top.cpp", "#include \"game/top/top.h\"\n#include \"library/core/object.h\"\n");
    Write("game/top/top.h", "#include \"game/mid/mid.h\"\n");
    Write("game/top/inner/CMakeLists.txt", "mt_module(DEPENDS game_low)\n");
    Write("game/top/inner/inner.h", "#include \"game/low/low.h\"\n");
    Write("game/program/CMakeLists.txt", "mt_program(planted)\n");
    Write("game/program/main.cpp", "#include \"game/top/top.h\"\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces the whole file if there is one, which is how a test swaps a module's CMakeLists.txt.
  // The folders come first because a stream does not make them.
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before a Tree
    // reads it.
    std::ofstream(root_ / file) << text;
  }

  // An allowed pair is the including file, then the included one, both relative to the root. With
  // the default, nothing is excused.
  std::vector<std::string> Check(std::set<std::pair<std::string, std::string>> allowed = {}) {
    std::vector<std::string> lines;
    for (const Finding& finding : Tree(root_, {"game"}).Check(allowed)) {
      lines.push_back(finding.ToString());
    }
    return lines;
  }

  fs::path root_;
};

TEST_F(PlantedTree, IncludesDownTheOrderPassDirectlyAndThroughOthers) {
  // top reaches low through mid, and library_core through both; the program is not ranked.
  EXPECT_EQ(Check(), std::vector<std::string>{});
  Tree tree(root_, {"game"});
  // The deepest module folder owns a file: inner.h also lies below game/top, yet belongs to the
  // nested module.
  EXPECT_EQ(tree.OwnerOf("game/top/inner/inner.h"), "game_top_inner");
  EXPECT_EQ(tree.OwnerOf("game/top/top.h"), "game_top");
  // The set leaves out game_top itself and the link library m.
  EXPECT_EQ(tree.Reach("game_top"),
            (std::set<std::string>{"game_mid", "game_low", "library_core"}));
}

TEST_F(PlantedTree, AnIncludeAgainstTheOrderIsNamedWithItsLine) {
  Write("game/low/low.cpp", "#include \"game/low/low.h\"\n\n#include \"game/mid/mid.h\"\n");
  // A nested module does not inherit the DEPENDS of the folder around it.
  Write("game/top/inner/inner.cpp", "#include \"game/top/top.h\"\n");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "game/low/low.cpp:3: includes game/mid/mid.h of game_mid, which game_low "
                         "does not depend on",
                         "game/top/inner/inner.cpp:1: includes game/top/top.h of game_top, which "
                         "game_top_inner does not depend on",
                     }));
}

TEST_F(PlantedTree, TheAllowanceListPassesItsEntriesAndOnlyShrinks) {
  Write("game/low/low.cpp", "#include \"game/mid/mid.h\"\n");
  EXPECT_EQ(Check({{"game/low/low.cpp", "game/mid/mid.h"}}), std::vector<std::string>{});
  // An entry that matches no include any more is reported, so that it is removed.
  EXPECT_EQ(Check({{"game/low/low.cpp", "game/mid/mid.h"}, {"game/low/low.h", "game/top/top.h"}}),
            std::vector<std::string>{"game/low/low.h:1: no longer includes game/top/top.h against "
                                     "the order: remove it from the allowance list"});

  // A full comment line, a comment behind an entry and an empty line are all dropped, which leaves
  // one pair.
  Write("allowed.txt", "# still waiting for a seam\ngame/low/low.cpp game/mid/mid.h  # soon\n\n");
  EXPECT_EQ(
      ReadAllowed(root_ / "allowed.txt"),
      (std::set<std::pair<std::string, std::string>>{{"game/low/low.cpp", "game/mid/mid.h"}}));
  // A missing list is no error and excuses nothing.
  EXPECT_TRUE(ReadAllowed(root_ / "missing.txt").empty());
}

TEST_F(PlantedTree, FaultsOfTheModulesThemselvesAreNamed) {
  Write("game/stray/stray.h", "#pragma once\n");
  Write("game/mid/CMakeLists.txt", "mt_module(DEPENDS game_low game_lwo)\n");
  // This closes a ring of low and mid. Both are reported, each at its own file, while game_top,
  // which leads into the ring but is not on it, is not.
  Write("game/low/CMakeLists.txt", "mt_module(DEPENDS game_mid library_core)\n");
  EXPECT_EQ(Check(),
            (std::vector<std::string>{
                "game/low/CMakeLists.txt:1: game_low reaches itself through its DEPENDS",
                "game/mid/CMakeLists.txt:1: DEPENDS names game_lwo, which is no module",
                "game/mid/CMakeLists.txt:1: game_mid reaches itself through its DEPENDS",
                "game/stray/stray.h:1: lies in no module: its folder needs a CMakeLists.txt",
            }));
}

// The game itself keeps the order, but for the includes listed beside the checker.
TEST(IncludeRank, TheGameIncludesOnlyWhatItsModulesDependOn) {
  fs::path root = MT_SOURCE_DIR;
  auto allowed = ReadAllowed(root / "tools/include_rank/backward_includes.txt");
  // Joined into one string, so that a failure prints every finding. A stale allowance is a finding
  // too, so an include and its entry have to go together.
  std::string report;
  for (const Finding& finding : Tree(root, {"game"}).Check(allowed)) {
    report += finding.ToString() + "\n";
  }
  EXPECT_EQ(report, "");
}

}  // namespace
