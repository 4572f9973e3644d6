/*
 * Compiles small sheet sources written inline and checks what comes out. The accepted sources go
 * through CompileSheet to bytes, and most of those bytes go on through the Seb loader, so the
 * expected records are what a reader of the format gets and not what the compiler meant. Limits
 * and repeatability are checked on CompileSheet alone. Refused sources must raise ContentError,
 * and the last test also compares its text. The tests share one palette and one picture table,
 * both constant, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/core/array.h"
#include "library/media/seb.h"
#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/sheet.h"

using marrowtide::pack::CompileSheet;
using marrowtide::pack::ContentError;
using marrowtide::pack::Palette;
using marrowtide::pack::SheetPicture;
using selka::tessel::ui::Seb;

namespace {

// Parsed once, at the first call, and kept for the whole run, so the returned reference stays
// valid.
const Palette& TestPalette() {
  static const Palette palette =
      Palette::Parse("GIMP Palette\n42 27 61 ink\n200 40 30 red3\n", "p.gpl");
  return palette;
}

// Keyed by the name that a cut line gives, with texture number, width and height. Several expected
// values rest on ship being 40 by 30 with number 4.
const std::map<std::string, SheetPicture> PICTURES = {{"ship", {4, 40, 30}}, {"sail", {300, 8, 8}}};

Ref<Seb> Load(const std::vector<uint8_t>& bytes) {
  Array<int8_t> data(static_cast<int32_t>(bytes.size()));
  // The loader takes signed bytes: 0xFF becomes -1 with the same bits.
  for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = int8_t(bytes[i]);
  return New<Seb>(data);
}

// A null sprite comes back as an empty vector, so a missing record fails the caller's size or
// equality check instead of being read through.
std::vector<int32_t> Record(Ref<Seb> seb, int frame, int layer) {
  const Array<int32_t> r = seb->GetSprite(frame, layer);
  if (r.IsNull()) return {};
  return std::vector<int32_t>(r.Data(), r.Data() + r.Length());
}

TEST(SheetTest, WritesVersionOneThatTheGamesLoaderReadsBack) {
  // The cut "whole" gives no rectangle and so takes the full 40 by 30 picture. The layer called
  // sail also draws from ship, since layer names are separate from picture names.
  const std::vector<uint8_t> bytes = CompileSheet(
      "frames 4\n"
      "cut hull ship 0 0 40 20\ncut whole ship\n"
      "layer hull\n0-3 hull -20 -10\n"
      "layer sail\n1 whole 200 5 flip\n2 hide\n"
      "layer shade\n0 fill -5 -5 10 10 red3 alpha=128\n",
      "ship.sheet", PICTURES, TestPalette());
  ASSERT_GE(bytes.size(), 5u);
  EXPECT_EQ(bytes[0], 0xFF);
  const Ref<Seb> seb = Load(bytes);
  // This is the number of frames, not the highest index, which is 3 here.
  EXPECT_EQ(seb->GetMaxFrame(), 4);
  EXPECT_EQ(seb->GetLayersNum(), 3);
  // frame, texture, u, v, w, h, x, y, reverse u, reverse v, blend, colour (none when opaque)
  EXPECT_EQ(Record(seb, 2, 0), (std::vector<int32_t>{2, 4, 0, 0, 40, 20, -20, -10, 0, 0, 0, 0}));
  const std::vector<int32_t> sail = Record(seb, 1, 1);
  ASSERT_EQ(sail.size(), 12u);
  // Skips the frame number in front and the blend and colour behind. The 1 near the end is reverse
  // u, set by "flip".
  EXPECT_EQ(std::vector<int32_t>(sail.begin() + 1, sail.begin() + 10),
            (std::vector<int32_t>{4, 0, 0, 40, 30, 200, 5, 1, 0}));
  const std::vector<int32_t> shade = Record(seb, 0, 2);
  ASSERT_EQ(shade.size(), 12u);
  // A fill has no picture, and its texture field holds -2 instead.
  EXPECT_EQ(shade[1], -2);
  EXPECT_EQ(shade[10], 1);
  // Alpha 128 is 0x80 and red3 is 200 40 30, or C8 28 1E, packed as alpha, red, green, blue.
  EXPECT_EQ(static_cast<uint32_t>(shade[11]), 0x80C8281Eu);
}

TEST(SheetTest, KeepsTheCellOfALayerCode) {
  // A figure's layer code stands for a picture that the game picks; the record names its cell.
  const Ref<Seb> seb =
      Load(CompileSheet("frames 1\ncut a ship\nlayer\n0 code 2 -8 -30 16 14 32 14\n"
                        "layer\n0 code 9 1 2\nlayer\n0 a 0 0\n",
                        "walk.sheet", PICTURES, TestPalette()));
  // The source gives x, y, w, h, u, v but the record stores u, v, w, h, x, y, so "-8 -30 16 14 32
  // 14" turns into 32, 14, 16, 14, -8, -30.
  EXPECT_EQ(Record(seb, 0, 0), (std::vector<int32_t>{0, 2, 32, 14, 16, 14, -8, -30, 0, 0, 0, 0}));
  const std::vector<int32_t> mark = Record(seb, 0, 1);
  ASSERT_GE(mark.size(), 8u);
  // With no cell given, u, v, w and h are all zero and just the position 1, 2 is kept.
  EXPECT_EQ(std::vector<int32_t>(mark.begin() + 1, mark.begin() + 8),
            (std::vector<int32_t>{9, 0, 0, 0, 0, 1, 2}));
  // A u without its v is refused.
  EXPECT_THROW(CompileSheet("frames 1\ncut a ship\nlayer\n0 code 2 0 0 4 4 1\n", "w.sheet",
                            PICTURES, TestPalette()),
               ContentError);
}

TEST(SheetTest, MarkersKeepTheirUAndVAndTheirPlacesAtFrameZero) {
  // Two visit points facing 1 and 3, each naming the other by its place among the sprites.
  const Ref<Seb> seb =
      Load(CompileSheet("frames 2\ncut a ship\nlayer\n0-1 a 0 0\nlayer\n0 hide\nlayer\n"
                        "0 mark 4 5 1 1 1 3\nlayer\n0 mark 9 5 1 1 3 2\nlayer\n0 mark 7 7\n",
                        "bunks.sheet", PICTURES, TestPalette()));
  // The hidden layer 1 still fills a place, with texture -1. Without it the markers would move
  // down from 2 and 3, and the places they name in v would be wrong.
  const Array<Array<int32_t>> sprites = seb->GetSprites(0);
  ASSERT_EQ(sprites.Length(), 5);
  auto at = [&](int i) { return std::vector<int32_t>(sprites[i].Data(), sprites[i].Data() + 8); };
  EXPECT_EQ(at(1)[1], -1);
  EXPECT_EQ(at(2), (std::vector<int32_t>{0, -99, 1, 3, 1, 1, 4, 5}));
  EXPECT_EQ(at(3), (std::vector<int32_t>{0, -99, 3, 2, 1, 1, 9, 5}));
  EXPECT_EQ(at(4)[1], -99);
  // Both markers give 2 as their v, but these sheets have just layers 0 and 1.
  for (const char* bad : {"frames 1\ncut a ship\nlayer\n0 a 0 0\nlayer\n0 mark 1 1 1 1 2 2\n",
                          "frames 2\ncut a ship\nlayer\n0 a 0 0\nlayer\n0 mark 1 1 1 1 2 2\n"})
    EXPECT_THROW(CompileSheet(bad, "b.sheet", PICTURES, TestPalette()), ContentError) << bad;
}

TEST(SheetTest, AcceptsWhatTheLimitsAllow) {
  // A marker between two keys shows at the frames between them; 256 wide boxes fit.
  EXPECT_NO_THROW(
      CompileSheet("frames 4\ncut a ship\nlayer\n0-3 a 0 0\nlayer\n0 hide\n1 mark 0 0\n3 hide\n"
                   "require mark 1 after 1\n",
                   "m.sheet", PICTURES, TestPalette()));
  // Frames 0 to 255 are exactly 256 frames with a box reaching x 240, the most allowed. One more
  // is refused in the last case of the table below.
  EXPECT_NO_THROW(CompileSheet("frames 300\ncut a ship\nlayer\n0-255 a 200 0\n256-299 a 0 0\n",
                               "w.sheet", PICTURES, TestPalette()));
}

TEST(SheetTest, TheSameSourceGivesTheSameBytes) {
  const std::string source = "frames 2\ncut s sail\nlayer\n0 s 0 0\n1 s 4 0 blend=add\n";
  EXPECT_EQ(CompileSheet(source, "a.sheet", PICTURES, TestPalette()),
            CompileSheet(source, "a.sheet", PICTURES, TestPalette()));
  // A show line speaks only to the contact sheet: the packed sheet does not change.
  EXPECT_EQ(CompileSheet(source + "show 3 weapon 7\n", "a.sheet", PICTURES, TestPalette()),
            CompileSheet(source, "a.sheet", PICTURES, TestPalette()));
}

TEST(SheetTest, RefusesBadSheetsNamingTheLineAndTheReason) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"cut a ship\nlayer\n0 a 0 0\n", "s.sheet:3: a key before the frames line"},
      {"frames 0\n", "s.sheet:1: a sheet needs 1 to 9999 frames"},
      {"# a gauge\ncut a ship\nlayer\n", "s.sheet:1: no frames line"},
      {"frames 2\nlayer\n0 hide\n", "s.sheet:1: a sheet with no width: no key shows anything"},
      {"frames 2\ncut a ship 30 0 20 5\n", "s.sheet:2: cut a lies outside ship (40 x 30)"},
      {"frames 2\ncut a boat\n", "s.sheet:2: no picture boat in the set"},
      {"frames 2\ncut mark ship\n", "s.sheet:2: \"mark\" is a reserved word, not a cut"},
      {"frames 2\ncut a ship\nlayer\n1 a 0 0\n0 a 0 0\n",
       "s.sheet:5: keys out of order: frame 0 after 1"},
      {"frames 2\ncut a ship\nlayer\n2 a 0 0\n", "s.sheet:4: frame 2 lies beyond the frame count"},
      {"frames 2\nlayer\n0 fill 0 0 4 4 gold1\n", "s.sheet:3: colour gold1 is off the palette"},
      {"frames 2\ncut a ship\nlayer\n0 b 0 0\n", "s.sheet:4: no cut named b"},
      {"frames 2\nsprite a\n", "s.sheet:2: unknown word \"sprite\""},
      {"frames 2\ncut a ship\nlayer\n0 a 0 0 glow\n", "s.sheet:4: unknown option \"glow\""},
      {"frames 2\ncut a ship\nrequire mark 0\nlayer\n0-1 a 0 0\n",
       "s.sheet:3: layer 0 shows no marker"},
      {"frames 3\ncut a ship\nlayer\n0-2 a 0 0\nlayer\n0 mark 1 1\n1 hide\nrequire mark 1 after "
       "0\n",
       "s.sheet:8: layer 1 shows no marker after frame 0"},
      {"frames 1\ncut a ship\nrequire mark 2\nlayer\n0 a 0 0\n", "s.sheet:3: there is no layer 2"},
      {"frames 2\ncut a ship\nlayer\n0-1 a 0 0\nlayer\n1 mark 1 1\nrequire mark 1 before last\n",
       "s.sheet:7: layer 1 shows no marker before its last frame"},
      {"frames 1\nrequire marker 0\n",
       "s.sheet:2: require takes mark LAYER [after FRAME] [before last]"},
      {"frames 1\nshow 3\n", "s.sheet:2: show takes a code, a set if another, and an image"},
      {"frames 1\nshow three weapon 7\n", "s.sheet:2: bad code \"three\""},
      {"frames 1\nshow 3 weapon -7\n", "s.sheet:2: bad image number \"-7\""},
      // Every frame's box lies 200 pixels out, which only 256 frames of a sheet may.
      {"frames 257\ncut a ship\nlayer\n0-256 a 200 0\n",
       "s.sheet:1: 257 frames whose box passes 127 pixels from the origin, more than 256"},
  };
  for (const auto& c : cases) {
    try {
      CompileSheet(c.text, "s.sheet", PICTURES, TestPalette());
      // Reached when nothing was thrown. It records the failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
