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
using marrowtide::pack::SoundList;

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

// The list that the build writes beside the clips, which it renders one by one: the same text as
// the renderer's own full run gives, "place TAB file" in place order with no final line feed.
TEST_F(SoundsTest, TheSoundListNumbersEveryPlaceInOrder) {
  std::ofstream(root_ / "content" / "sound" / "sounds.txt")
      << "# music first\n\n10  title.ogg  music/title.abc  loop  # the title\n"
         "2\tbell.ogg\tsound/bell.sfx\tonce\n";
  EXPECT_EQ(SoundList(root_ / "content"), "2\tbell.ogg\n10\ttitle.ogg");

  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"3 a.ogg music/a.abc\n", ":1: a line needs place, file, source and play"},
      {"x a.ogg music/a.abc loop\n", ":1: bad place \"x\""},
      {"1 a.ogg music/a.abc loop\n1 b.ogg music/b.abc loop\n", ":2: place 1 twice"},
  };
  const std::string file = (root_ / "content" / "sound" / "sounds.txt").string();
  for (const auto& c : cases) {
    std::ofstream(file) << c.line;
    try {
      SoundList(root_ / "content");
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), file + c.message);
    }
  }
}

}  // namespace
