// The start-up check of the packed data: what it says when a file is missing or damaged.

#include "game/main/entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using marrowtide::main::CheckAssets;

class CheckAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("marrowtide-entry-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::copy(MT_ASSETS_DIR, root_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Overwrite(const std::string& file, const std::string& bytes) {
    std::ofstream(root_ / file, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The file cut to half its length.
  void Truncate(const std::string& file) {
    fs::resize_file(root_ / file, fs::file_size(root_ / file) / 2);
  }

  fs::path root_;
};

TEST_F(CheckAssetsTest, ThePackedDataPasses) {
  EXPECT_EQ(CheckAssets(MT_ASSETS_DIR), "");
  EXPECT_EQ(CheckAssets(root_), "");
}

TEST_F(CheckAssetsTest, AMissingFolderOrFileIsNamed) {
  EXPECT_NE(CheckAssets({}).find("was not found"), std::string::npos);
  EXPECT_NE(CheckAssets(root_ / "nowhere").find("does not exist"), std::string::npos);
  fs::remove(root_ / "Data/load.dat");
  EXPECT_NE(CheckAssets(root_).find("incomplete: Data/load.dat is missing"), std::string::npos)
      << CheckAssets(root_);
}

// Every archive that the boot or the title screen reads is named when it is missing, not only
// those of the boot screen itself; the free-battle opponents may be left out.
TEST_F(CheckAssetsTest, AMissingArchiveOfTheBootIsNamed) {
  const char* missing[] = {"Data/xls.dat", "Data/title.dat", "Data/com.dat", "Data/egg.dat"};
  for (const char* file : missing) {
    SetUp();
    fs::remove(root_ / file);
    const std::string problem = CheckAssets(root_);
    EXPECT_NE(problem.find(std::string("incomplete: ") + file + " is missing"), std::string::npos)
        << file << ": " << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
  }
  SetUp();
  fs::remove(root_ / "Data/qv_free_battle.dat");
  EXPECT_EQ(CheckAssets(root_), "");
}

// An archive that does not come apart is named, wherever it lies, before the window opens.
TEST_F(CheckAssetsTest, ADamagedArchiveIsNamed) {
  struct Case {
    const char* file;
    bool truncate;
  } cases[] = {
      {"Data/English.lproj/xls.dat", false},
      {"Data/com.dat", true},
      {"Data/title.dat", false},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.truncate) {
      Truncate(c.file);
    } else {
      Overwrite(c.file, "these are not the game's pictures");
    }
    const std::string problem = CheckAssets(root_);
    EXPECT_NE(problem.find(std::string("is damaged: ") + c.file + " cannot be read"),
              std::string::npos)
        << c.file << ": " << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
  }
}

}  // namespace
