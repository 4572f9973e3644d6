#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"
#include "tools/pack/contact.h"
#include "tools/pack/content_error.h"

namespace fs = std::filesystem;
using marrowtide::pack::DrawContactSheet;

namespace {

class ContactSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mt-contact-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    set_ = root_ / "sets" / "boat";
    fs::create_directories(set_);
    Write(root_ / "palette.gpl", "GIMP Palette\n200 40 30 red3\n42 27 61 ink\n");
    // A 2 x 2 red square with one ink pixel, so that mirroring shows.
    Write(set_ / "dot.xpm",
          "/* XPM */\nstatic char *d[] = {\n\"2 2 2 1\",\n\"r c #c8281e\",\n\"k c #2a1b3d\",\n"
          "\"rk\",\n\"rr\"};\n");
    // Two frames: the square slides, and frame 1 carries a marker.
    Write(set_ / "slide.sheet",
          "frames 2\ncut dot dot\nlayer\n0 dot 0 0\n1 dot 4 0\nlayer\n1 mark 0 0\n");
  }
  void TearDown() override { fs::remove_all(root_); }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  // The decoded contact sheet, with the number of its pixels of each colour asked for.
  std::vector<int> Count(const std::vector<std::vector<uint8_t>>& colours) {
    const std::vector<uint8_t> png = DrawContactSheet(set_);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_TRUE(host::gpu::DecodeImage(png, rgba, width, height));
    std::vector<int> counts(colours.size());
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
      for (size_t c = 0; c < colours.size(); ++c)
        if (std::equal(colours[c].begin(), colours[c].end(), rgba.begin() + i)) ++counts[c];
    return counts;
  }

  fs::path root_, set_;
};

const std::vector<uint8_t> RED = {200, 40, 30, 255};
const std::vector<uint8_t> INK = {42, 27, 61, 255};
const std::vector<uint8_t> MAGENTA = {255, 0, 255, 255};
// Each picture pixel becomes a block of this many pixels.
constexpr int ENLARGED = 3 * 3;

TEST_F(ContactSheetTest, ShowsEveryPictureAndEveryFrameEnlarged) {
  Write(set_ / "set.txt", "set boat\nimage 0 dot.xpm\nsheet 0 slide.sheet\n");
  // The first sheet read makes the loader's per-thread work area, which stays.
  DrawContactSheet(set_);
  Collect();
  const int64_t before = LiveObjects();
  // The picture alone, then the sheet's two frames; the marker cross of frame 1 has 9 pixels.
  EXPECT_EQ(Count({RED, INK, MAGENTA}),
            (std::vector<int>{3 * 3 * ENLARGED, 3 * ENLARGED, 9 * ENLARGED}));
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

TEST_F(ContactSheetTest, AMirroredListingIsShownAsTheGameDrawsIt) {
  Write(set_ / "set.txt",
        "set boat\nimage 0 dot.xpm\nsheet 0 slide.sheet\nsheet 1 slide.sheet u\n");
  // Five showings of the square: the picture, two frames, two mirrored frames.
  EXPECT_EQ(Count({RED})[0], 5 * 3 * ENLARGED);
}

// A layer code is drawn as the picture that the set says it stands for, here one of its own and
// one of a neighbouring set, not as the picture that has the code's number.
TEST_F(ContactSheetTest, ALayerCodeShowsThePictureItStandsFor) {
  const fs::path crew = root_ / "sets" / "crew";
  fs::create_directories(crew);
  Write(crew / "set.txt", "set crew\nimage 0 red.xpm\n");
  Write(crew / "red.xpm",
        "/* XPM */\nstatic char *d[] = {\n\"2 2 1 1\",\n\"r c #c8281e\",\n"
        "\"rr\",\n\"rr\"};\n");
  Write(set_ / "ink.xpm",
        "/* XPM */\nstatic char *d[] = {\n\"2 2 1 1\",\n\"k c #2a1b3d\",\n"
        "\"kk\",\n\"kk\"};\n");
  Write(set_ / "codes.sheet",
        "frames 1\nlayer\n0 code 0 0 0 2 2 0 0\nlayer\n0 code 1 4 0 2 2 0 0\n");
  Write(set_ / "set.txt",
        "set boat\nimage 0 dot.xpm\nimage 1 ink.xpm\ncode 0 1\ncode 1 crew 0\n"
        "sheet 0 codes.sheet\n");
  // The two pictures (3 red and 5 ink pixels), then the frame: code 0 as the ink square, code 1
  // as the crew's red one.
  EXPECT_EQ(Count({RED, INK}), (std::vector<int>{7 * ENLARGED, 9 * ENLARGED}));
}

// A sheet's own "show" line outdoes the set's code line for that sheet alone, as a motion shows
// the tool it holds; the packed sheet is the same as without it.
TEST_F(ContactSheetTest, ASheetsShowLineNamesItsOwnPictureForACode) {
  Write(set_ / "ink.xpm",
        "/* XPM */\nstatic char *d[] = {\n\"2 2 1 1\",\n\"k c #2a1b3d\",\n"
        "\"kk\",\n\"kk\"};\n");
  Write(set_ / "plain.sheet", "frames 1\nlayer\n0 code 3 0 0 2 2 0 0\n");
  Write(set_ / "tool.sheet", "frames 1\nshow 3 0\nlayer\n0 code 3 0 0 2 2 0 0\n");
  Write(set_ / "set.txt",
        "set boat\nimage 0 dot.xpm\nimage 1 ink.xpm\ncode 3 1\nsheet 0 plain.sheet\n"
        "sheet 1 tool.sheet\n");
  // The pictures (3 red, 5 ink), the plain sheet's ink square and the tool sheet's dot.
  EXPECT_EQ(Count({RED, INK}), (std::vector<int>{6 * ENLARGED, 10 * ENLARGED}));
  // A show line naming a picture that is not there is refused at its line.
  Write(set_ / "tool.sheet", "frames 1\nshow 3 crew 0\nlayer\n0 code 3 0 0 2 2 0 0\n");
  try {
    DrawContactSheet(set_);
    ADD_FAILURE();
  } catch (const marrowtide::pack::ContentError& error) {
    EXPECT_EQ(std::string(error.what()), (set_ / "tool.sheet").string() + ":2: no set crew");
  }
}

TEST_F(ContactSheetTest, BadContentIsRefusedAsPackingWould) {
  Write(set_ / "set.txt", "set boat\nsheet 0 slide.sheet\n");
  EXPECT_THROW(DrawContactSheet(set_), marrowtide::pack::ContentError);
  Write(set_ / "set.txt", "set boat\nimage 0 dot.xpm\ncode 1 crew 0\nsheet 0 slide.sheet\n");
  try {
    DrawContactSheet(set_);
    ADD_FAILURE();
  } catch (const marrowtide::pack::ContentError& error) {
    EXPECT_EQ(std::string(error.what()), (set_ / "set.txt").string() + ":3: no set crew");
  }
}

}  // namespace
