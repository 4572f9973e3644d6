/*
 * Checks a grid that files objects under the cells their rectangles touch and finds them again by
 * area. Add stores a key in the object, and later Update and Remove calls work through that key,
 * so the object and the map share the registration. A query visits several cells but reports an
 * object once. The tests change a crate's rectangle between calls to see whether its cells follow.
 */
#include "library/render/geometry/bsp_map.h"

#include <gtest/gtest.h>

#include <set>

#include "library/core/core.h"

namespace vxl::bsp {
namespace {

// Its rectangle and area flag are open to the tests, which change them between map calls.
// GetBspRect fills the rectangle even when it answers false.
class Crate : public Object, public IBspObject {
 public:
  Crate(float x, float y, float w, float h) : rect_{x, y, w, h} {}
  const char* TypeName() const override { return "Crate"; }
  bool GetBspRect(host::gpu::Rect& rect) override {
    rect = rect_;
    return hasArea_;
  }
  Ref<BspKey> GetBspKey() override { return key_; }
  void SetBspKey(Ref<BspKey> key) override { key_ = key; }

  host::gpu::Rect rect_;
  bool hasArea_ = true;
  Ref<BspKey> key_;
};

using Map = BspMap<Crate>;

int32_t Found(Ref<Map> map, float x, float y, float w, float h) {
  return map->GetRange(x, y, w, h).Length();
}

TEST(BspMap, CellsFloorTowardsNegativeCoordinates) {
  struct Case {
    float v;
    int32_t cell;
  };
  // Negative values are cut towards zero and then lowered by one: -31 gives 0, then -1, and -32
  // gives -1, then -2.
  for (const Case& c : {Case{0, 0}, Case{31.9f, 0}, Case{32, 1}, Case{-1, -1}, Case{-31, -1},
                        Case{-32, -2}, Case{-63, -2}}) {
    EXPECT_EQ(Map::Cell(c.v, 32), c.cell) << c.v;
  }
  Ref<Map> map = New<Map>(32, 32);
  const BspRange one = map->GetBspPoints({0, 0, 32, 32});
  EXPECT_TRUE(one.Equals(BspRange{0, 0, 0, 0}));
  // The right edge is exclusive: a width of 32 stays in cell 0, and 33 reaches cell 1.
  EXPECT_TRUE(map->GetBspPoints({0, 0, 33, 32}).Equals(BspRange{0, 0, 1, 0}));
  // A rectangle without width at a cell edge touches no cell.
  const BspRange none = map->GetBspPoints({32, 0, 0, 10});
  EXPECT_LT(none.X2, none.X1);
}

TEST(BspMap, ObjectsAreFoundOnceInEveryCellTheyTouch) {
  Ref<Map> map = New<Map>(32, 32);
  Ref<Crate> big = New<Crate>(0, 0, 64, 64);
  Ref<Crate> corner = New<Crate>(-10, -10, 5, 5);
  map->Add(big);
  map->Add(corner);
  EXPECT_EQ(map->Count(), 2);
  EXPECT_TRUE(corner->GetBspKey()->contents_->range_.Equals(BspRange{-1, -1, -1, -1}));
  // The second pass proves that a query leaves no mark that would hide the object from the next
  // one.
  for (int pass = 0; pass < 2; pass++) {
    Array<Ref<Crate>> list;
    ASSERT_EQ(map->GetRange(0, 0, 64, 64, list), 1);
    EXPECT_TRUE(list[0] == big);
  }
  EXPECT_EQ(Found(map, -40, -40, 200, 200), 2);
  EXPECT_EQ(Found(map, 500, 500, 10, 10), 0);
  EXPECT_EQ(Found(map, -500, -500, 10, 10), 0);
  // Growing left and up moved the big crate's cells with their entries.
  Ref<Crate> farLeft = New<Crate>(-100, 0, 1, 1);
  map->Add(farLeft);
  EXPECT_EQ(Found(map, 40, 40, 1, 1), 1);
  EXPECT_EQ(Found(map, -100, 0, 1, 1), 1);

  // A wide query fills more than the first buffers.
  for (int i = 0; i < 25; i++) map->Add(New<Crate>(i * 3.0f, 0, 2, 2));
  // The 25 small crates start at 0 to 72, and the big one makes 26; the corner and far left crates
  // lie outside.
  EXPECT_EQ(Found(map, 0, 0, 100, 10), 26);
}

TEST(BspMap, UpdateMovesTheRegistrationByTheCellsThatChanged) {
  Ref<Map> map = New<Map>(32, 32);
  Ref<Crate> crate = New<Crate>(0, 0, 10, 10);
  map->Update(crate);  // no key yet: added
  ASSERT_EQ(map->Count(), 1);
  crate->rect_ = {5, 5, 10, 10};
  // The crate moved within cell 0, so its registration can stay. Moving to x = 40 below changes it
  // to cell 1.
  map->Update(crate);
  EXPECT_EQ(Found(map, 0, 0, 1, 1), 1);
  crate->rect_ = {40, 0, 10, 10};
  map->Update(crate);
  EXPECT_EQ(Found(map, 0, 0, 1, 1), 0);
  EXPECT_EQ(Found(map, 40, 0, 1, 1), 1);
  crate->hasArea_ = false;
  crate->rect_ = {0, 0, 1, 1};
  // Without an area the new rectangle is ignored and the old registration stays, so the crate is
  // still found at 40.
  map->Update(crate);
  EXPECT_EQ(Found(map, 40, 0, 1, 1), 1);
  EXPECT_EQ(map->Count(), 1);
}

TEST(BspMap, RemoveAddAgainAndObjectsWithoutArea) {
  Ref<Map> map = New<Map>(16, 16);
  Ref<Crate> crate = New<Crate>(0, 0, 20, 20);
  Ref<Crate> stranger = New<Crate>(0, 0, 1, 1);
  // Removing an object that was never added must change nothing.
  map->Remove(stranger);
  stranger->hasArea_ = false;
  map->Add(stranger);
  EXPECT_EQ(map->Count(), 0);

  map->Add(crate);
  map->Add(crate);
  EXPECT_EQ(map->Count(), 2);
  map->Remove(crate);
  EXPECT_EQ(map->Count(), 1);
  map->Remove(crate);
  EXPECT_EQ(map->Count(), 0);
  // The second Add replaced the key, so the first entry keeps its cells.
  EXPECT_EQ(Found(map, 0, 0, 20, 20), 1);
  EXPECT_TRUE(crate->GetBspKey() != nullptr);
  map->Add(crate);
  EXPECT_TRUE(map->operator[](0) == crate);
}

}  // namespace
}  // namespace vxl::bsp
