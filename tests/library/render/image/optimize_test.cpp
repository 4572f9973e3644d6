/*
 * Feeds hand-built piece tables to LoadOptimize and reads them back through the lookups by column,
 * row and pass, or by sprite entry. The Table builder appends bytes in the order of its chained
 * calls, so a chain has to follow the table layout from header to records. The tests fix which
 * storage a record lands in, how empty blocks and lookups outside the table answer, and that a
 * failed load keeps the earlier table. The last test covers how a record's reference number leads
 * to another image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/library/render/image/image_fixture.h"

namespace {

using namespace image_test;
using Record = Image::OptRecord;

// Builds table bytes: grid or sprite headers, counts and big-endian records.
struct Table {
  std::vector<uint8_t> bytes;
  // Keeps the low eight bits, so 0xFF and -1 write the same byte.
  Table& Byte(int b) {
    bytes.push_back(static_cast<uint8_t>(b));
    return *this;
  }
  // Writes one block: a count byte, then seven 16-bit values per record, high byte first. A value
  // of -129 becomes FF 7F, and an empty list leaves just the count 0.
  Table& Pieces(std::vector<Record> records) {
    Byte(static_cast<int>(records.size()));
    for (const Record& r : records) {
      for (int v : r) Byte(v >> 8).Byte(v & 0xFF);
    }
    return *this;
  }
  Array<uint8_t> Data() const {
    Array<uint8_t> out(static_cast<int32_t>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) out[static_cast<int32_t>(i)] = bytes[i];
    return out;
  }
};

class OptimizeTest : public ImageTest {};

TEST_F(OptimizeTest, SortsRecordsIntoNarrowAndWideTables) {
  // Each value of this record fits one byte, with 200 taken as unsigned. The next two do not fit:
  // 300 is above 255, and -129 is below -128.
  const Record narrow = {-1, 0, 0, 200, 16, 16, 16};
  const Record wideSource = {0, 0, 0, 300, 0, 16, 16};
  const Record wideRef = {-129, 0, 0, 0, 0, 1, 1};
  Table t;
  // The header gives block width, block height, columns and rows: here three blocks of 16 by 16
  // side by side, holding one, two and one pieces.
  t.Byte(16)
      .Byte(16)
      .Byte(3)
      .Byte(1)
      .Pieces({narrow})
      .Pieces({narrow, wideSource})
      .Pieces({wideRef});
  auto image = New<Image>();
  image->LoadOptimize(t.Data(), nullptr);
  EXPECT_TRUE(image->HasOptimize());
  // The pass count is that of the fullest block, the middle one with two pieces.
  EXPECT_EQ(image->optimizePass_, 2);
  EXPECT_EQ(image->optimizeBlockWidth_, 16);
  // Of the four records the two narrow ones go here and the two wide ones into optimizeEx_,
  // OPT_END values each. The lookups below must return them unchanged whichever table holds them.
  EXPECT_EQ(image->optimize_.Length(), 2 * Image::OPT_END);
  EXPECT_EQ(image->optimizeEx_.Length(), 2 * Image::OPT_END);
  EXPECT_FALSE(image->optimizeAccess_.IsNull());
  EXPECT_EQ(*image->GetOptimize(0, 0, 0), narrow);
  EXPECT_FALSE(image->GetOptimize(0, 0, 1));
  EXPECT_EQ(*image->GetOptimize(1, 0, 0), narrow);
  EXPECT_EQ(*image->GetOptimize(1, 0, 1), wideSource);
  EXPECT_EQ(*image->GetOptimize(2, 0, 0), wideRef);
  // Lookups outside the grid give no piece.
  EXPECT_FALSE(image->GetOptimize(3, 0, 0));
  EXPECT_FALSE(image->GetOptimize(0, 1, 0));
  EXPECT_FALSE(image->GetOptimize(0, 0, 2));
}

TEST_F(OptimizeTest, KeepsTheWideAccessTableBeyondIndex126) {
  // With one piece per block, 127 blocks use indices 0 to 126 and stay in optimizeAccess_. The
  // 128th block needs index 127, which moves the lookup to optimizeAccessL_; exactly one of the
  // two tables is set.
  for (int count : {127, 128}) {
    // Counts are signed bytes: 128 blocks take two rows.
    const int across = count == 128 ? 64 : count;
    Table t;
    t.Byte(8).Byte(8).Byte(across).Byte(count / across);
    for (int i = 0; i < count; ++i) t.Pieces({{-1, 0, 0, i, 0, 8, 8}});
    auto image = New<Image>();
    image->LoadOptimize(t.Data(), nullptr);
    EXPECT_EQ(image->optimizeAccess_.IsNull(), count == 128) << count;
    EXPECT_EQ(image->optimizeAccessL_.IsNull(), count == 127) << count;
    // For 128 blocks the last index is 127: column 127 % 64 = 63, row 127 / 64 = 1. Its source x
    // equals its index, so a mixed-up lookup would show.
    const auto last = image->GetOptimize((count - 1) % across, (count - 1) / across, 0);
    EXPECT_EQ((*last)[Image::OPT_SRCX], count - 1);
  }
}

TEST_F(OptimizeTest, EmptyBlocksHaveOnePassAndNoPieces) {
  Table t;
  t.Byte(32).Byte(32).Byte(2).Byte(2).Pieces({}).Pieces({}).Pieces({}).Pieces({});
  auto image = New<Image>();
  image->LoadOptimize(t.Data(), nullptr);
  // The pass count does not fall below 1, even with no piece in the whole grid.
  EXPECT_EQ(image->optimizePass_, 1);
  for (int b = 0; b < 4; ++b) EXPECT_FALSE(image->GetOptimize(b % 2, b / 2, 0));
}

TEST_F(OptimizeTest, SpriteEntriesOverflowIntoTheWideTable) {
  Table t;
  // A first byte of 0xFF, read as -1, marks a sprite table instead of a grid; the entry count
  // follows.
  t.Byte(0xFF).Byte(2);
  // The leading byte of an entry tells whether a seven-value record comes after its four numbers:
  // 1 here, 0 in the second entry. The 255 has to come back as 255 and not as -1.
  t.Byte(1).Byte(255).Byte(10).Byte(20).Byte(30);
  for (int v : {-1, 0, 0, 1, 2, 3, 4}) t.Byte(v >> 8).Byte(v & 0xFF);
  t.Byte(0).Byte(1).Byte(2).Byte(3).Byte(4);
  auto image = New<Image>();
  image->LoadOptimize(t.Data(), nullptr);
  EXPECT_EQ(image->optimizeBlockWidth_, -1);
  EXPECT_EQ(image->optimizeBlockHeight_, -1);
  EXPECT_EQ(image->GetOptimizeSebCount(), 2);
  EXPECT_EQ(image->GetOptimizeSeb(0), (Image::SebEntry{255, 10, 20, 30}));
  EXPECT_EQ(image->GetOptimizeSeb(1), (Image::SebEntry{1, 2, 3, 4}));
  EXPECT_EQ(*image->GetOptimizeBlock(0, 0), (Record{-1, 0, 0, 1, 2, 3, 4}));
  EXPECT_FALSE(image->GetOptimizeBlock(1, 0));
}

TEST_F(OptimizeTest, DamagedTablesLeaveTheImageAsItWas) {
  Table good;
  good.Byte(8).Byte(8).Byte(1).Byte(1).Pieces({{-1, 0, 0, 0, 0, 8, 8}});
  auto image = New<Image>();
  image->LoadOptimize(good.Data(), nullptr);

  Table shortTable;
  // The header promises two blocks but the data ends after the first.
  shortTable.Byte(8).Byte(8).Byte(2).Byte(1).Pieces({{-1, 0, 0, 0, 0, 8, 8}});
  EXPECT_THROW(image->LoadOptimize(shortTable.Data(), nullptr), EOFException);
  Table negative;
  // As a signed byte 0x80 is -128, which cannot be a column count.
  negative.Byte(8).Byte(8).Byte(0x80).Byte(1);
  EXPECT_THROW(image->LoadOptimize(negative.Data(), nullptr), IOException);
  // The values still come from the good table, so a load may replace the fields only once the
  // whole table has been read.
  EXPECT_EQ(image->optimizeWidthNum_, 1);
  EXPECT_TRUE(image->GetOptimize(0, 0, 0));
  // An array without data is no request to clear: the loaded table stays.
  image->LoadOptimize(Array<uint8_t>(), nullptr);
  EXPECT_TRUE(image->HasOptimize());
}

TEST_F(OptimizeTest, ReferencesOutsideTheImageArrayNameNothing) {
  auto image = New<Image>();
  auto other = New<Image>();
  // -1 stands for the image itself and numbers from 0 index images_. Other negative numbers,
  // numbers past the end and a missing array give an empty reference.
  EXPECT_EQ(image->GetOptimizeRef(-1), image);
  EXPECT_FALSE(image->GetOptimizeRef(0));
  image->images_ = Array<Ref<Image>>::Of({other});
  EXPECT_EQ(image->GetOptimizeRef(0), other);
  EXPECT_FALSE(image->GetOptimizeRef(1));
  EXPECT_FALSE(image->GetOptimizeRef(-2));
}

}  // namespace
