/*
 * Checks that palettes, XPM pictures and SVG pictures are read into palette indices, and that
 * faulty ones are refused with an exact message. Helpers wrap a colour table, pixel rows or shapes
 * in an otherwise sound file, so a case spells out little more than its fault, and the line
 * numbers in the messages follow from the lines that the helpers put in front. Two further tests
 * read the real pictures from the content folder under MT_SOURCE_DIR and so depend on the source
 * tree being present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/image.h"
#include "tools/pack/palette.h"

namespace fs = std::filesystem;
using marrowtide::pack::ContentError;
using marrowtide::pack::Image;
using marrowtide::pack::Palette;
using marrowtide::pack::ParseSvg;
using marrowtide::pack::ParseXpm;

namespace {

// The name, columns and comment lines must not count as colours: black is 0, ink 1 and white 2.
// Ink, 42 27 61, is the #2a1b3d of the pictures below.
const char PALETTE[] =
    "GIMP Palette\nName: test\nColumns: 2\n# comment\n"
    "  0   0   0\tblack\n 42  27  61\tink\n255 255 255\twhite\n";

Palette TestPalette() { return Palette::Parse(PALETTE, "palette.gpl"); }

std::string Xpm(const std::string& table, const std::string& rows,
                const std::string& values = "3 2 3 1") {
  return "/* XPM */\nstatic char *x[] = {\n\"" + values + "\",\n" + table + rows + "};\n";
}

// One colour is in small hex letters and the other in capitals, so both spellings must be found on
// the palette.
const char TABLE[] = "\". c None\",\n\"K c #2a1b3d\",\n\"W c #FFFFFF\",\n";

TEST(PaletteTest, FindsColoursByNameAndComponents) {
  const Palette palette = TestPalette();
  ASSERT_EQ(palette.Colours().size(), 3u);
  EXPECT_EQ(palette.Find("ink"), 1);
  EXPECT_EQ(palette.Find(255, 255, 255), 2);
  EXPECT_FALSE(palette.Find("red1"));
  // Close to black but not equal to it: the search by components wants an exact match and does not
  // settle for the nearest colour.
  EXPECT_FALSE(palette.Find(1, 2, 3));
}

TEST(PaletteTest, RefusesABadLineNamingIt) {
  try {
    Palette::Parse("GIMP Palette\n1 2 3 a\n300 0 0 b\n", "p.gpl");
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_STREQ(error.what(), "p.gpl:3: a colour needs red, green, blue (0 to 255) and a name");
  }
}

TEST(XpmTest, ReadsPixelsOntoThePalette) {
  const Image image = ParseXpm(Xpm(TABLE, "\".KW\",\n\"WK.\"\n"), "a.xpm", TestPalette());
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  // Row by row from the top left: ".KW" gives clear, 1, 2 and "WK." gives 2, 1, clear.
  EXPECT_EQ(image.pixels, (std::vector<int>{Image::CLEAR, 1, 2, 2, 1, Image::CLEAR}));
}

TEST(XpmTest, RefusesBadPicturesNamingTheLineAndTheReason) {
  const struct {
    std::string xpm;
    std::string message;
  } cases[] = {
      {Xpm("\". c None\",\n\"K c #2a1b3e\",\n\"W c #ffffff\",\n", "\"...\",\n\"...\"\n"),
       "b.xpm:5: colour #2a1b3e is off the palette"},
      {Xpm(TABLE, "\".KW\",\n\"WKx\"\n"),
       "b.xpm:8: the character x at column 2 is not in the colour table"},
      {Xpm(TABLE, "\".KW\",\n\"WK\"\n"), "b.xpm:8: a row of 2 pixels, not 3"},
      {Xpm(TABLE, "\".KW\"\n"), "b.xpm:7: fewer colour and pixel rows than the values line says"},
      {Xpm(TABLE, "\".KW\",\n\"WKW\"\n", "3 0 3 1"),
       "b.xpm:3: the values line needs width height colours chars"},
  };
  for (const auto& c : cases) {
    try {
      ParseXpm(c.xpm, "b.xpm", TestPalette());
      // Not fatal, so the remaining cases still run after one that was wrongly accepted.
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// Every picture that the sets hold must pack: a fault here would leave a hole in the game.
TEST(XpmTest, EveryPictureOfTheContentIsOnThePalette) {
  const fs::path content = fs::path(MT_SOURCE_DIR) / "content";
  const Palette palette = Palette::Load((content / "palette.gpl").string());
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(content / "sets")) {
    if (entry.path().extension() != ".xpm") continue;
    ++pictures;
    // A failure does not stop the loop, so a single run names all the pictures that cannot be
    // parsed.
    EXPECT_NO_THROW(
        ParseXpm(marrowtide::pack::ReadFile(entry.path().string()), entry.path().string(), palette))
        << entry.path();
  }
  // Without this the test would pass on a folder that holds no pictures.
  EXPECT_GT(pictures, 0);
}

// The pointing fingers nudge by drawing the same hand a pixel or two over in each frame's cell:
// every cell must hold the whole hand and nothing of its neighbour's, or the finger loses its
// cuff or its tip and shows a stray strip beside it, as it did while the hand was wider than the
// cell it moved in.
TEST(XpmTest, EachFrameOfAPointingFingerHoldsTheWholeHand) {
  const fs::path sets = fs::path(MT_SOURCE_DIR) / "content" / "sets" / "com";
  const Palette palette =
      Palette::Load((fs::path(MT_SOURCE_DIR) / "content" / "palette.gpl").string());
  for (const char* name : {"finger_left", "finger_right"}) {
    const std::string file = (sets / (std::string(name) + ".xpm")).string();
    const Image image = ParseXpm(marrowtide::pack::ReadFile(file), file, palette);
    const std::string sheet =
        marrowtide::pack::ReadFile((sets / (std::string(name) + ".sheet")).string());
    // The cuts, "cut a name x y w h", each a cell of the strip.
    std::vector<std::vector<int>> cells;
    std::istringstream lines(sheet);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string word, frame, picture;
      int x = 0, y = 0, w = 0, h = 0;
      // Lines that are not cuts, and cuts without all four numbers, are passed over without an
      // error.
      if (!(words >> word) || word != "cut" || !(words >> frame >> picture >> x >> y >> w >> h)) {
        continue;
      }
      cells.push_back({x, y, w, h});
    }
    // Has to be fatal: the first cell is read below, and a single cell would leave nothing to
    // compare.
    ASSERT_GT(cells.size(), 1u) << name;
    // A cell's hand: its opaque pixels, and whether any touches the cell's left or right edge.
    const auto hand = [&](const std::vector<int>& c) {
      std::vector<int> columns;
      int opaque = 0;
      for (int x = c[0]; x < c[0] + c[2]; ++x) {
        int n = 0;
        for (int y = c[1]; y < c[1] + c[3]; ++y) n += image.At(x, y) != Image::CLEAR ? 1 : 0;
        opaque += n;
        columns.push_back(n);
      }
      // The flag is set when the first and the last column both hold opaque pixels; a hand that
      // touches just one side does not set it. The cell must be at least one pixel wide, or there
      // is no first column to read.
      return std::make_pair(opaque, columns.front() > 0 && columns.back() > 0);
    };
    // The first frame is the measure: a hand cut off by its cell has fewer opaque pixels, and a
    // strip of the neighbour's hand adds some.
    const int whole = hand(cells.front()).first;
    for (size_t i = 0; i < cells.size(); ++i) {
      const auto [opaque, edgeToEdge] = hand(cells[i]);
      EXPECT_EQ(opaque, whole) << name << " frame " << i << ": not the first frame's hand";
      EXPECT_FALSE(edgeToEdge) << name << " frame " << i
                               << ": the hand fills its cell edge to edge";
    }
  }
}

std::string Svg(const std::string& body,
                const std::string& root = "shape-rendering=\"crispEdges\"") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"3\" " + root + ">\n" +
         body + "</svg>\n";
}

TEST(SvgTest, DrawsShapesWithHardEdgesOntoThePalette) {
  // A white square with an ink dot, and a circle whose edge would blur without crisp edges.
  const Image image =
      ParseSvg(Svg("<!-- a \"quoted\" comment -->\n<rect x=\"1\" y=\"0\" width=\"2\" height=\"2\" "
                   "fill=\"#ffffff\"/>\n<rect x=\"2\" y=\"1\" width=\"1\" height=\"1\" "
                   "style=\"fill: #2A1B3D\"/>\n"),
               "a.svg", TestPalette());
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.height, 3);
  const int C = Image::CLEAR;
  // The white square covers columns 1 and 2 of rows 0 and 1, and the later ink dot replaces its
  // pixel at column 2, row 1.
  EXPECT_EQ(image.pixels, (std::vector<int>{C, 2, 2, C, C, 2, 1, C, C, C, C, C}));

  const Image disc = ParseSvg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
      "shape-rendering=\"crispEdges\"><circle cx=\"8\" cy=\"8\" r=\"6.3\" fill=\"#2a1b3d\"/></svg>",
      "disc.svg", TestPalette());
  // A radius of 6.3 cuts through pixels. A smoothed edge would mix ink with the clear ground into
  // colours that the palette lacks, so the pixels must be either clear or ink.
  EXPECT_TRUE(std::all_of(disc.pixels.begin(), disc.pixels.end(),
                          [](int p) { return p == Image::CLEAR || p == 1; }));
  EXPECT_EQ(disc.At(8, 8), 1);
  EXPECT_EQ(disc.At(0, 0), Image::CLEAR);
}

TEST(SvgTest, RefusesWhatWouldLeaveThePaletteNamingTheLine) {
  const struct {
    std::string svg;
    std::string message;
  } cases[] = {
      {Svg("<rect width=\"1\" height=\"1\"\n fill=\"#123456\"/>\n"),
       "b.svg:3: colour #123456 is off the palette"},
      {Svg("<rect width=\"1\" height=\"1\" fill=\"red\"/>\n"),
       "b.svg:2: colour red is not #rrggbb or none"},
      {Svg("<linearGradient id=\"g\"/>\n"),
       "b.svg:2: no <linearGradient> in a picture: flat palette colours only"},
      {Svg("<text>Hi</text>\n"), "b.svg:2: no <text> in a picture: flat palette colours only"},
      {Svg("<rect width=\"1\" height=\"1\" fill=\"#ffffff\" opacity=\"0.5\"/>\n"),
       "b.svg:2: no opacity in a picture: every pixel is opaque or clear"},
      {Svg("<rect width=\"1\" height=\"1\" style=\"fill:#ffffff;fill-opacity:.5\"/>\n"),
       "b.svg:2: no fill-opacity in a picture: every pixel is opaque or clear"},
      {Svg("<use href=\"other.svg#a\"/>\n"),
       "b.svg:2: a picture names nothing outside itself (other.svg#a)"},
      {Svg("", ""),
       "b.svg:1: the root element needs shape-rendering=\"crispEdges\", or edges blur"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" shape-rendering=\"crispEdges\"></svg>",
       "b.svg: the picture needs a width and a height in pixels"},
      {"<rect/>", "b.svg:1: the root element is not <svg>"},
  };
  for (const auto& c : cases) {
    try {
      ParseSvg(c.svg, "b.svg", TestPalette());
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
