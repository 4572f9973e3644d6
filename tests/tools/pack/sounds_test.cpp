#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/pack/content_error.h"
#include "tools/pack/sounds.h"

namespace fs = std::filesystem;
using marrowtide::pack::ContentError;
using marrowtide::pack::RenderSounds;

namespace {

// A stand-in renderer: the real one renders every tune, which is the build's work, not a test's.
class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mt-pack-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "content" / "sound");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Renderer(const std::string& body) {
    std::ofstream(root_ / "content" / "sound" / "render.sh") << body;
  }
  fs::path root_;
};

TEST_F(SoundsTest, RunsTheRendererIntoTheFolder) {
  Renderer("[ \"$1\" = -q ] || exit 2\nprintf '0\\tbell.ogg' > \"$2/snd.txt\"\n");
  // A space in the path must reach the renderer as one argument.
  RenderSounds(root_ / "content", root_ / "out dir" / "sound");
  EXPECT_TRUE(fs::exists(root_ / "out dir" / "sound" / "snd.txt"));
}

TEST_F(SoundsTest, AFailedRenderIsBadContent) {
  Renderer("exit 1\n");
  EXPECT_THROW(RenderSounds(root_ / "content", root_ / "out"), ContentError);
  Renderer("exit 0\n");
  EXPECT_THROW(RenderSounds(root_ / "content", root_ / "out"), ContentError);
  fs::remove(root_ / "content" / "sound" / "render.sh");
  EXPECT_THROW(RenderSounds(root_ / "content", root_ / "out"), ContentError);
}

}  // namespace
