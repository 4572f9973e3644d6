// The sprite-sheet file format, pinned by bytes, and the records that lookups give.

#include <gtest/gtest.h>

#include <algorithm>

#include "library/core/java/io/eof_exception.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"

using media_test::SheetBytes;
using selka::tessel::ui::Seb;

namespace {

Ref<Seb> Read(const SheetBytes& bytes) { return New<Seb>(bytes.Signed()); }

std::vector<int32_t> Record(const Array<int32_t>& sp) {
  if (sp.IsNull()) return {};
  return std::vector<int32_t>(sp.Data(), sp.Data() + Seb::SP_END);
}

// frame, tex, U, V, W, H, X, Y, reverse U, reverse V, blend, colour
using R = std::vector<int32_t>;

TEST(SebFormat, VersionZeroRecordsCarryShapeColoursInTheirReverseWords) {
  // 0x00 0x02: two layers, version 0; three frames; each layer: count, an ignored word, records.
  SheetBytes b;
  b.U8(0x00).U8(0x02).S16(3);
  b.S16(1).S16(0);
  b.S16(0).S16(4).S16(16).S16(32).S16(8).S16(9).S16(-3).S16(5).S16(1).S16(0);
  b.S16(1).S16(0);
  // A translucent filled rectangle: high byte 0x20 is blend 1 at half strength, then R, G, B.
  b.S16(0).S16(-2).S16(0).S16(0).S16(10).S16(4).S16(1).S16(2).S16(0x2011).S16(0x2233);
  Ref<Seb> seb = Read(b);
  EXPECT_EQ(seb->GetLayersNum(), 2);
  EXPECT_EQ(seb->GetMaxFrame(), 3);
  EXPECT_EQ(Record(seb->GetSprite(0, 0)), (R{0, 4, 16, 32, 8, 9, -3, 5, 1, 0, 0, 0}));
  EXPECT_EQ(Record(seb->GetSprite(0, 1)),
            (R{0, -2, 0, 0, 10, 4, 1, 2, 1, 1, 1, static_cast<int32_t>(0x80112233)}));
}

TEST(SebFormat, VersionOneRecordsCarryOnlyTheFieldsOfTheirKind) {
  SheetBytes b;
  b.Version1(3, 1);
  b.S16(1).Textured(0, 2, -20, 7, 255, 3, 16, 8, 0x03);
  // A filled rectangle carries its colour but no U, V or flags; blend 1 at full alpha is opaque.
  b.S16(1).Shape(0, -2, 5, 6, 40, 2, 0xFF102030, 1);
  // A textured record with a blend carries its colour too.
  b.S16(1).S16(0).S16(1).S16(0).S16(0).U8(2).U8(0x40).U8(1).U8(2).U8(3);
  b.S16(0).S16(0).S16(4).S16(4).U8(0);
  Ref<Seb> seb = Read(b);
  EXPECT_EQ(Record(seb->GetSprite(0, 0)), (R{0, 2, 255, 3, 16, 8, -20, 7, 1, 1, 0, 0}));
  EXPECT_EQ(Record(seb->GetSprite(0, 1)),
            (R{0, -2, 255, 3, 40, 2, 5, 6, 0, 0, 0, static_cast<int32_t>(0xFF102030)}));
  EXPECT_EQ(Record(seb->GetSprite(0, 2)), (R{0, 1, 0, 0, 4, 4, 0, 0, 0, 0, 2, 0x40010203}));
}

TEST(SebFormat, TheHeaderTellsTheVersionAndAnUnknownOneIsRefused) {
  SheetBytes v0;
  v0.U8(0x00).U8(0x03).S16(0).S16(0).S16(0).S16(0).S16(0).S16(0).S16(0);
  EXPECT_EQ(Read(v0)->GetLayersNum(), 3);
  SheetBytes v2;
  v2.U8(0xFE).S16(0).S16(0);
  EXPECT_THROW(Read(v2), IOException);
  SheetBytes cut;
  cut.Version1(1, 2).S16(1).S16(0).S16(1);
  EXPECT_THROW(Read(cut), EOFException);
  SheetBytes shortChunk;
  shortChunk.Version1(0, 0).S32(8).Tag("RECT");
  EXPECT_THROW(Read(shortChunk), EOFException);
}

TEST(SebFormat, WideValuesDecodeAsWrittenAndMoreThan256ExtendedRecordsKeepTheirOwn) {
  constexpr int32_t LAYERS = 300;
  SheetBytes b;
  b.Version1(LAYERS, 1);
  for (int32_t layer = 0; layer < LAYERS; ++layer) {
    b.S16(1).Textured(0, layer % 7, 200 + layer, -layer, 300, 0, 1, 1);
  }
  Ref<Seb> seb = Read(b);
  for (int32_t layer : {0, 255, 256, 257, LAYERS - 1}) {
    const Array<int32_t> sp = seb->GetSprite(0, layer);
    EXPECT_EQ(sp[Seb::SP_TRANS_X], 200 + layer) << layer;
    EXPECT_EQ(sp[Seb::SP_TRANS_Y], -layer) << layer;
    EXPECT_EQ(sp[Seb::SP_U], 300) << layer;
    EXPECT_EQ(sp[Seb::SP_TEX_ID], layer % 7) << layer;
  }
}

TEST(SebFormat, RectChunkGivesPixelRectanglesForTheFramesItCovers) {
  SheetBytes b;
  b.Version1(1, 4).S16(2).Textured(0, 0, 1, 2, 0, 0, 10, 20).Textured(3, 0, 1, 2, 0, 0, 10, 20);
  b.S32(4 + 2 + 16).Tag("RECT").S16(2);
  b.S16(3).S16(4).S16(5).S16(6).S16(-1).S16(-2).S16(7).S16(8);
  b.S32(6).Tag("SKIP").S16(0);
  Ref<Seb> seb = Read(b);
  EXPECT_EQ(seb->GetPixelRect(0), selka::tessel::type::Rect(3, 4, 5, 6));
  EXPECT_EQ(seb->GetPixelRect(1), selka::tessel::type::Rect(-1, -2, 7, 8));
  EXPECT_EQ(seb->GetPixelRect(2), selka::tessel::type::Rect(1, 2, 10, 20));
  EXPECT_EQ(seb->GetPixelRect(), selka::tessel::type::Rect(-1, -2, 12, 24));
}

TEST(SebFormat, FrameAndSheetRectanglesUniteTheDrawnRecords) {
  SheetBytes b;
  b.Version1(3, 2);
  b.S16(1).Textured(0, 0, -10, -5, 0, 0, 20, 10);
  b.S16(1).Point(0, 100, 100, 1, 30);  // markers do not count
  b.S16(1).Textured(1, 0, 150, 0, 0, 0, 10, 10);
  Ref<Seb> seb = Read(b);
  EXPECT_EQ(seb->GetBRect(0), selka::tessel::type::Rect(-10, -5, 20, 10));
  // Frame 1 lies beyond a signed byte, so it is escaped to 16-bit values.
  EXPECT_EQ(seb->GetBRect(1), selka::tessel::type::Rect(150, 0, 10, 10));
  EXPECT_EQ(seb->GetBRect(), selka::tessel::type::Rect(-10, -5, 170, 15));
  seb->Reverse(true, false);
  EXPECT_EQ(seb->GetBRect(1), selka::tessel::type::Rect(-160, 0, 10, 10));
  EXPECT_EQ(seb->GetBRect(10001), selka::tessel::type::Rect(150, 0, 10, 10));
  EXPECT_EQ(seb->GetBRect(), selka::tessel::type::Rect(-160, -5, 170, 15));
}

// Each layer counts at the frames from its first key to its last, interpolated between them;
// a layer without records, and keys before frame 0 or past the last frame, add nothing else.
// Each frame's rectangle as the lookups of its layers unite it.
void ExpectFrameRectanglesUniteTheLayers(Ptr<Seb> seb, int32_t frames) {
  for (int32_t f = 0; f < frames; ++f) {
    selka::tessel::type::Rect united(0, 0, 0, 0);
    bool any = false;
    for (int32_t layer = 0; layer < seb->GetLayersNum(); ++layer) {
      const selka::tessel::type::Rect r = seb->GetBRect(f, layer);
      if (r == selka::tessel::type::Rect::Null) continue;
      if (!any) {
        united = r;
        any = true;
        continue;
      }
      const int32_t right = std::max(united.X + united.Width, r.X + r.Width);
      const int32_t bottom = std::max(united.Y + united.Height, r.Y + r.Height);
      united.X = std::min(united.X, r.X), united.Y = std::min(united.Y, r.Y);
      united.Width = right - united.X, united.Height = bottom - united.Y;
    }
    EXPECT_EQ(seb->GetBRect(f), united) << "frame " << f;
  }
  // The sheet's rectangle holds every frame's, an empty frame's 0, 0, 0, 0 too.
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  for (int32_t f = 0; f < frames; ++f) {
    const selka::tessel::type::Rect r = seb->GetBRect(f);
    if (f == 0) left = r.X, top = r.Y, right = r.X + r.Width, bottom = r.Y + r.Height;
    left = std::min(left, r.X), top = std::min(top, r.Y);
    right = std::max(right, r.X + r.Width), bottom = std::max(bottom, r.Y + r.Height);
  }
  EXPECT_EQ(seb->GetBRect(), selka::tessel::type::Rect(left, top, right - left, bottom - top));
}

TEST(SebFormat, EachFrameRectangleUnitesTheLayersThatHaveRecordsThere) {
  constexpr int32_t FRAMES = 6;
  SheetBytes b;
  b.Version1(5, FRAMES);
  b.S16(2).Textured(2, 0, -4, 0, 0, 0, 8, 8).Textured(4, 0, 20, 6, 0, 0, 8, 8);
  b.S16(2).Textured(0, 0, 0, -30, 0, 0, 4, 4).Textured(1, 0, 3, -30, 0, 0, 4, 4);
  b.S16(0);
  b.S16(2).Textured(-3, 0, 50, 50, 0, 0, 2, 2).Textured(0, 0, 50, 50, 0, 0, 2, 2);
  b.S16(2).Textured(5, 0, -60, 1, 0, 0, 3, 3).Textured(9, 0, -60, 1, 0, 0, 3, 3);
  Ref<Seb> seb = Read(b);
  ExpectFrameRectanglesUniteTheLayers(seb, FRAMES);
  EXPECT_EQ(seb->GetBRect(3), selka::tessel::type::Rect(8, 3, 8, 8));
  EXPECT_EQ(seb->GetBRect(0), selka::tessel::type::Rect(0, -30, 52, 82));
}

// The rectangles of long stretches between keys, of shapes that grow between them, of keys that
// share a frame, of a damaged layer whose keys do not ascend and of a stretch towards a key one
// past the last frame.
TEST(SebFormat, FrameRectanglesFollowEveryKindOfLayer) {
  constexpr int32_t FRAMES = 300;
  SheetBytes b;
  b.Version1(6, FRAMES);
  b.S16(3).Textured(0, 0, -100, 0, 0, 0, 8, 8).Textured(250, 0, 100, 40, 0, 0, 8, 8);
  b.Textured(299, 0, 7, -7, 0, 0, 16, 4);
  b.S16(2).Shape(10, -2, 0, 0, 0, 4, 0xFF000000).Shape(200, -2, -30, 5, 120, 60, 0xFF000000);
  b.S16(4).Textured(3, 0, 1, 1, 0, 0, 2, 2).Textured(3, 0, 9, 9, 0, 0, 2, 2);
  b.Textured(3, 0, 20, 20, 0, 0, 2, 2).Textured(40, 0, -20, 0, 0, 0, 2, 2);
  b.S16(3).Textured(50, 0, 5, 5, 0, 0, 4, 4).Textured(20, 0, -5, -5, 0, 0, 4, 4);
  b.Textured(90, 0, 60, 0, 0, 0, 4, 4);
  b.S16(2).Textured(-20, 0, 3, 3, 0, 0, 6, 6).Textured(1000, 0, 90, -90, 0, 0, 6, 6);
  b.S16(2).Textured(280, 0, 0, 0, 0, 0, 1, 1).Textured(FRAMES, 0, 0, 60, 0, 0, 1, 1);
  Ref<Seb> seb = Read(b);
  ExpectFrameRectanglesUniteTheLayers(seb, FRAMES);
}

// A sheet may claim many more frames than its records reach, and a RECT chunk fewer than the
// sheet claims: every frame after the records has the rectangle 0, 0, 0, 0, every frame after the
// chunk's its frame rectangle, plain, mirrored and in a copy, and a frame outside the claim is
// refused as before.
TEST(SebFormat, FramesPastTheRecordsAndTheRectChunkKeepTheirRectangles) {
  using selka::tessel::type::Rect;
  constexpr int32_t FRAMES = 1000;
  SheetBytes b;
  b.Version1(2, FRAMES);
  b.S16(2).Textured(5, 0, -4, 2, 0, 0, 8, 8).Textured(8, 0, 4, 2, 0, 0, 8, 8);
  b.S16(1).Shape(2, -2, 300, -3, 6, 6, 0xFF000000);
  b.S32(4 + 2 + 8 * 3).Tag("RECT").S16(3);
  b.S16(3).S16(4).S16(5).S16(6).S16(-1).S16(-2).S16(7).S16(8).S16(-9).S16(0).S16(1).S16(1);
  Ref<Seb> seb = Read(b);
  ExpectFrameRectanglesUniteTheLayers(seb, FRAMES);
  EXPECT_EQ(seb->GetBRect(2), Rect(300, -3, 6, 6));
  EXPECT_EQ(seb->GetBRect(FRAMES - 1), Rect(0, 0, 0, 0));
  EXPECT_EQ(seb->GetBRect(), Rect(-4, -3, 310, 13));
  EXPECT_EQ(seb->GetPixelRect(2), Rect(-9, 0, 1, 1));
  for (const int32_t f : {3, 6, 9, FRAMES - 1}) {
    EXPECT_EQ(seb->GetPixelRect(f), seb->GetBRect(f)) << f;
    EXPECT_EQ(seb->GetPixelRect(f + Seb::FLIP_FRAME), seb->GetBRect(f + Seb::FLIP_FRAME)) << f;
  }
  EXPECT_EQ(seb->GetPixelRect(), Rect(-9, -2, 21, 12));
  for (const int32_t f : {-1, FRAMES, Seb::FLIP_FRAME - 1}) {
    EXPECT_THROW(seb->GetBRect(f), IndexOutOfBoundsException) << f;
  }
  // The depth groups are made for any frame the sheet claims, and kept.
  const Array<Ref<selka::tessel::ui::DepthInfo>> last = seb->GetDepthInfo(FRAMES - 1, 1);
  ASSERT_FALSE(last.IsNull());
  EXPECT_FALSE(seb->GetDepthInfo(6, 1).IsNull());
  EXPECT_TRUE(seb->GetDepthInfo(FRAMES - 1, 1) == last);
  EXPECT_TRUE(seb->GetDepthInfo(FRAMES, 1).IsNull());
  seb->Reverse(true, true);
  Ref<Seb> copy = New<Seb>(Ptr<Seb>(seb));
  EXPECT_EQ(copy->GetBRect(FRAMES - 1), Rect(0, 0, 0, 0));
  EXPECT_EQ(copy->GetPixelRect(7), copy->GetBRect(7));
  EXPECT_EQ(copy->GetPixelRect(), Rect(-9, -2, 21, 12));
  EXPECT_EQ(seb->GetPixelRect(), Rect(-11, -10, 21, 12));
}

TEST(SebFrames, InterpolationTruncatesAndShapesGrow) {
  SheetBytes b;
  b.Version1(4, 12);
  b.S16(2).Textured(0, 0, 0, 0, 0, 0, 8, 8).Textured(10, 0, 100, 0, 50, 0, 40, 8);
  b.S16(2).Textured(0, 0, 0, 0, 0, 0, 8, 8).Textured(3, 0, 10, 0, 0, 0, 8, 8);
  b.S16(2).Textured(0, 0, 10, 0, 0, 0, 8, 8).Textured(3, 0, 0, 0, 0, 0, 8, 8);
  b.S16(2).Shape(0, -2, 0, 0, 0, 4, 0xFF000000).Shape(4, -2, 0, 0, 40, 4, 0xFF000000);
  Ref<Seb> seb = Read(b);
  const struct {
    int32_t frame, layer, index, value;
  } cases[] = {
      {5, 0, Seb::SP_TRANS_X, 50}, {3, 0, Seb::SP_TRANS_X, 30}, {10, 0, Seb::SP_TRANS_X, 100},
      {5, 0, Seb::SP_W, 8},        {5, 0, Seb::SP_U, 0},        {1, 1, Seb::SP_TRANS_X, 3},
      {2, 1, Seb::SP_TRANS_X, 6},  {1, 2, Seb::SP_TRANS_X, 7},  {2, 3, Seb::SP_W, 20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seb->GetSprite(c.frame, c.layer)[c.index], c.value) << c.frame << "/" << c.layer;
  }
  EXPECT_TRUE(seb->GetSprite(11, 0).IsNull());
  EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_FRAME_NO], 5);
}

TEST(SebFrames, MirroringFollowsTheFlipFrameAndTheSheetsBits) {
  SheetBytes b;
  b.Version1(1, 6).S16(2).Textured(0, 0, 10, 3, 0, 0, 7, 5).Textured(5, 0, 10, 3, 0, 0, 7, 5);
  Ref<Seb> seb = Read(b);
  Array<int32_t> mirrored = seb->GetSprite(10005, 0);
  EXPECT_EQ(mirrored[Seb::SP_TRANS_X], -16);
  EXPECT_EQ(mirrored[Seb::SP_REVERS_U], 1);
  seb->Reverse(true, false);
  EXPECT_EQ(seb->GetSprite(10005, 0)[Seb::SP_TRANS_X], 10);
  EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_TRANS_X], -16);
  seb->Reverse(false, true);
  EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_TRANS_Y], -3 - 4);
  EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_REVERS_V], 1);
  EXPECT_EQ(Seb::GetRemoveFlipFrame(10007), 7);
  EXPECT_EQ(Seb::GetFlipFrame(7, true), 10007);
  EXPECT_FALSE(Seb::IsFlipFrame(9999));
}

TEST(SebFrames, TheCacheKeepsRecentFramesAndTellsMirroredFromPlain) {
  SheetBytes b;
  b.Version1(1, 4).S16(2).Textured(0, 0, 0, 0, 0, 0, 8, 8).Textured(3, 0, 30, 0, 0, 0, 8, 8);
  Ref<Seb> seb = Read(b);
  seb->SetCacheSize(2);
  const Array<int32_t> one = seb->GetSprite(1, 0);
  const Array<int32_t> two = seb->GetSprite(2, 0);
  EXPECT_FALSE(one == two);
  EXPECT_TRUE(seb->GetSprite(1, 0) == one);  // served from the cache
  EXPECT_EQ(one[Seb::SP_TRANS_X], 10);
  // Frame 3 evicts frame 2, the least recently used; its record is reused for frame 3.
  EXPECT_TRUE(seb->GetSprite(3, 0) == two);
  EXPECT_EQ(two[Seb::SP_TRANS_X], 30);
  // A mirrored lookup of a cached frame is computed, not served plain.
  EXPECT_EQ(seb->GetSprite(10001, 0)[Seb::SP_TRANS_X], -10 - 8);
  EXPECT_EQ(seb->GetSprite(1, 0)[Seb::SP_TRANS_X], 10);
}

TEST(SebFrames, CopiesShareFrameDataButNotTheirState) {
  SheetBytes b;
  b.Version1(1, 4).S16(1).Textured(0, 0, 10, 0, 0, 0, 8, 8);
  Ref<Seb> seb = Read(b);
  seb->SetName(u"ship.seb");
  seb->Reverse(true, false);
  seb->SetCurFrame(2);
  Ref<Seb> copy = New<Seb>(Ptr<Seb>(seb));
  EXPECT_EQ(copy->GetName(), String(u"ship.seb"));
  EXPECT_EQ(copy->GetCurFrame(), 0);
  EXPECT_FALSE(copy->IsFlipHorizontal());
  EXPECT_EQ(copy->GetSprite(0, 0)[Seb::SP_TRANS_X], 10);
  seb->Dispose();
  EXPECT_EQ(copy->GetSprite(0, 0)[Seb::SP_TRANS_X], 10);
  EXPECT_EQ(seb->GetMaxFrame(), 0);
}

TEST(SebFrames, EmptyFramesShowNothing) {
  SheetBytes b;
  b.Version1(2, 3);
  b.S16(2).Shape(0, -2, 0, 0, 0, 0, 0xFF000000).Shape(2, -2, 0, 0, 4, 4, 0xFF000000);
  b.S16(1).Point(0, 0, 0, 1, 1);
  Ref<Seb> seb = Read(b);
  EXPECT_TRUE(seb->CheckEmpty(0));
  EXPECT_FALSE(seb->CheckEmpty(2));
}

TEST(SebDepth, MarkersSplitAFrameIntoGroups) {
  SheetBytes b;
  b.Version1(5, 1);
  b.S16(1).Textured(0, 0, 0, 0, 0, 0, 10, 10);
  b.S16(1).Point(0, 4, 5, 6, 30);
  b.S16(1).Textured(0, 0, 2, 2, 0, 0, 4, 4);
  b.S16(1).Line(0, 0, 7, 10, 3, 0, 0);
  b.S16(1).Textured(0, 0, 1, 1, 0, 0, 2, 2);
  Ref<Seb> seb = Read(b);
  const Array<Ref<selka::tessel::ui::DepthInfo>> groups = seb->GetDepthInfo(0, 1);
  ASSERT_EQ(groups.Length(), 3);
  EXPECT_EQ(groups[0]->start, 0);
  EXPECT_TRUE(groups[0]->isDefaultDepth);
  EXPECT_EQ(groups[1]->start, 2);
  EXPECT_EQ(groups[1]->depth, 30);
  EXPECT_EQ(groups[1]->x, 4 + 3);
  EXPECT_EQ(groups[1]->y, 5 + 30 - 1);
  EXPECT_EQ(groups[2]->start, 4);
  EXPECT_EQ(groups[2]->depth, 7);
  const Array<Ref<selka::tessel::ui::DepthInfo>> doubled = seb->GetDepthInfo(0, 2);
  EXPECT_TRUE(doubled == groups);
  EXPECT_EQ(groups[1]->depth, 60);
  EXPECT_TRUE(seb->GetDepthInfo(1, 1).IsNull());
}

}  // namespace
