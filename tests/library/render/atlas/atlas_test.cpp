/*
 * Tests how ImageAtlas packs many images into one picture and gives them up again. An image is
 * placed by a hint for its name, in a closely fitting freed rectangle, or along a height map that
 * holds one point per pixel column. The image then reads its pixels through its region, so the
 * tests check places and colours together. Most places are exact numbers, because a different
 * packing order would move the images that follow.
 */
#include <gtest/gtest.h>

#include "library/core/collections/array_util.h"
#include "library/render/atlas/image_atlas.h"
#include "tests/library/render/image/image_fixture.h"

namespace {

using namespace image_test;
using selka::tessel::ui::AtlasRegion;
using selka::tessel::ui::ImageAtlas;

class AtlasTest : public ImageTest {
 protected:
  static Ref<ImageAtlas> NewAtlas(int size = 512) {
    return ImageAtlas::CreateImageAtlas(0, size, size, Format::Default, Filter::Default);
  }
  // The name matters just for hints, which are matched by it; other tests leave it empty.
  static Ref<Image> Solid(int w, int h, uint32_t argb = 0xFF808080, const char16_t* name = u"") {
    auto image = Image::Load(SolidPng(w, h, argb));
    image->SetName(String::FromUtf16(name));
    return image;
  }
  static std::pair<int, int> At(Ptr<AtlasRegion> r) { return {r->X, r->Y}; }
};

TEST_F(AtlasTest, StartsWithAPointPerColumnAndItsCells) {
  auto atlas = NewAtlas();
  EXPECT_EQ(atlas->HeightMap().size(), 512u);
  // 512 pixels over 16 cells makes a cell 32 pixels wide.
  EXPECT_EQ(atlas->CellColumns(), 16);
  EXPECT_EQ(atlas->CellRows(), 16);
  EXPECT_EQ(atlas->GetImage()->GetWidth(), 512);
  EXPECT_EQ(atlas->GetImage()->GetName(), u"ImageAtlas0");
  // The size asked for is not kept as it is: a height of 100 becomes 128.
  EXPECT_EQ(ImageAtlas::CreateImageAtlas(1, 300, 100, Format::Default, Filter::Default)
                ->GetImage()
                ->GetHeight(),
            128);
}

TEST_F(AtlasTest, PacksAlongTheHeightMapWithAMargin) {
  auto atlas = NewAtlas();
  auto wide = Solid(100, 50, 0xFFFF0000);
  auto small = Solid(30, 30, 0xFF00FF00);
  auto first = atlas->ImageToAtlas(wide);
  EXPECT_EQ(At(first), std::make_pair(0, 0));
  EXPECT_TRUE(first->IsValid());
  EXPECT_FALSE(wide->GetImage()) << "a packed image gives up its own texture";
  // The first image covers columns 0 to 99 and column 100 stays free as the margin, so the next
  // one starts at 101.
  EXPECT_EQ(atlas->ImageToAtlas(small)->X, 101);
  // Adding an image a second time returns its existing region and uses no new space.
  EXPECT_EQ(atlas->ImageToAtlas(wide), first);
  int raised = 0;
  // The comparison adds 1 for each matching point. Height 50 plus one row of margin gives 51, on
  // the 100 columns under the image.
  for (const auto& p : atlas->HeightMap()) raised += p->X < 100 && p->Y == 51;
  EXPECT_EQ(raised, 100);

  // Reads go through the atlas, rows from the top.
  EXPECT_EQ(wide->GetARGBPixel(99, 49), int32_t(0xFFFF0000));
  EXPECT_EQ(small->GetARGBPixel(0, 0), int32_t(0xFF00FF00));
  EXPECT_EQ(atlas->GetImage()->GetARGBPixel(101, 29), int32_t(0xFF00FF00));
  // Column 100 is the margin, so it must still be empty beside the small image's first column.
  EXPECT_EQ(atlas->GetImage()->GetARGBPixel(100, 29), 0);

  // One pixel wider than the atlas is enough to be refused. The region is then invalid, and the
  // image keeps its own texture.
  auto tooWide = Solid(513, 2);
  EXPECT_FALSE(atlas->ImageToAtlas(tooWide)->IsValid());
  EXPECT_TRUE(tooWide->GetImage());
  const auto info = atlas->GetAtlasInfo();
  // The refused image is counted in the total but not among the packed ones. The used pixels are
  // 100 x 50 and 30 x 30, without margins.
  EXPECT_EQ(info.totalImages, 3);
  EXPECT_EQ(info.atlasImages, 2);
  EXPECT_EQ(info.usedPixels, 5000 + 900);
}

TEST_F(AtlasTest, ReusesFreeRectanglesThatFitClosely) {
  auto atlas = NewAtlas();
  auto a = Solid(40, 40);
  atlas->ImageToAtlas(Solid(20, 20));
  atlas->ImageToAtlas(a);
  // The place has to be read before RemoveAtlas, which detaches the image from the atlas.
  const auto place = At(atlas->FindRegion(a));
  atlas->RemoveAtlas(a);
  ASSERT_EQ(atlas->Spaces().size(), 1u);
  EXPECT_EQ(a->ImageAtlasId(), -1);
  // Removal also wipes the pixels, so a later image in this rectangle doesn't show the old one.
  EXPECT_EQ(atlas->GetImage()->GetARGBPixel(place.first, place.second), 0);

  auto same = Solid(40, 40);
  // An exact fit takes the freed rectangle and uses it up, so the list of spaces is empty again.
  EXPECT_EQ(At(atlas->ImageToAtlas(same)), place);
  EXPECT_TRUE(atlas->Spaces().empty());

  // 3 narrower and 2 lower scores 6006: the height map is asked first.
  atlas->RemoveAtlas(same);
  auto smaller = Solid(37, 38);
  EXPECT_NE(At(atlas->ImageToAtlas(smaller)), place);
  // The freed rectangle was passed over, not lost: it stays in the list for a better fit.
  EXPECT_EQ(atlas->Spaces().size(), 1u);
}

TEST_F(AtlasTest, RaisedHeightMapPutsTheNextImageAboveEverything) {
  auto atlas = NewAtlas();
  atlas->ImageToAtlas(Solid(10, 60));
  atlas->ImageToAtlas(Solid(10, 20));
  atlas->RaiseHeightMap();
  // The taller image ends at 60 and one row of margin makes 61. Without the raise, a 5 x 5 image
  // would find room beside the two.
  EXPECT_EQ(At(atlas->ImageToAtlas(Solid(5, 5))), std::make_pair(0, 61));
}

// Points of equal keys (a column 100 further right one row lower) keep the order of the
// library's quick sort, which is not stable: every later image's place follows from it.
TEST_F(AtlasTest, TheHeightMapKeepsTheQuickSortsOrderOfEqualKeys) {
  auto atlas = NewAtlas();
  // This copies the list but shares the points, so changes to a point are seen by the atlas as
  // well.
  const std::vector<Ref<ImageAtlas::HeightPoint>> points = atlas->HeightMap();
  for (size_t i = 0; i < points.size(); ++i) {
    // 181 is odd and so shares no factor with 512: the columns 0 to 511 come up once each, in
    // mixed order. The heights run from 0 to 4, so (100, 0) and (0, 1) both have the key 100.
    const int32_t x = static_cast<int32_t>((i * 181) % points.size());
    points[i]->Set(x, static_cast<int32_t>((i * 7) % 5));
  }
  // The copy has to be taken before the image is added, while the order is still the one that the
  // atlas will sort. A quick sort's order of ties depends on its input order.
  std::vector<Ref<ImageAtlas::HeightPoint>> expected = points;
  const Ref<ImageAtlas::HeightPoint> first = points[0];
  atlas->ImageToAtlas(Solid(1, 1));
  // Point 0 has column 0 and height 0, the smallest key. Height 1 and margin 1 raise it to 2, and
  // the expected list sees this because it holds the same point.
  ASSERT_EQ(first->Y, 0 + 1 + 1) << "the image sits on the first point and raises its column";
  auto key = [](const Ref<ImageAtlas::HeightPoint>& p) { return int64_t{p->Y} * 100 + p->X; };
  selka::tessel::util::ArrayUtil::QuickSort(
      expected, [&](const Ref<ImageAtlas::HeightPoint>& a, const Ref<ImageAtlas::HeightPoint>& b) {
        return key(a) - key(b);
      });
  ASSERT_EQ(atlas->HeightMap().size(), expected.size());
  int32_t ties = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    // Points are compared by identity, since two points with equal keys must not be swapped.
    EXPECT_EQ(atlas->HeightMap()[i].Get(), expected[i].Get()) << "at " << i;
    if (i > 0 && key(expected[i]) == key(expected[i - 1])) ++ties;
  }
  // Guards the test itself: without many ties, a different sort would pass as well.
  EXPECT_GT(ties, 50);
}

TEST_F(AtlasTest, HintsPlaceTheSameFilesAgain) {
  auto atlas = NewAtlas();
  auto a = Solid(64, 32, 0xFF0000FF, u"a.png");
  auto b = Solid(16, 16, 0xFFFF0000, u"b.png");
  auto c = Solid(20, 10, 0xFF00FF00, u"c.png");
  atlas->ImageToAtlas(a);
  atlas->ImageToAtlas(b);
  atlas->ImageToAtlas(c);
  // The hint is taken once the three images are in, since it records their names and rectangles.
  const String hint = atlas->GetHint();
  const auto pa = At(atlas->FindRegion(a)), pb = At(atlas->FindRegion(b)),
             pc = At(atlas->FindRegion(c));

  auto again = NewAtlas();
  again->SetHint(hint);
  auto c2 = Solid(20, 10, 0xFF00FF00, u"c.png");
  auto b2 = Solid(16, 16, 0xFFFF0000, u"b.png");
  auto a2 = Solid(64, 32, 0xFF0000FF, u"a.png");
  // The images go in backwards. Without the hint, c would be packed first and take the corner that
  // belongs to a.
  EXPECT_EQ(At(again->ImageToAtlas(c2)), pc);
  EXPECT_EQ(At(again->ImageToAtlas(b2)), pb);
  EXPECT_EQ(At(again->ImageToAtlas(a2)), pa);
  EXPECT_EQ(b2->GetARGBPixel(3, 3), int32_t(0xFFFF0000));
  // An unhinted image keeps clear of the reserved rectangles.
  auto d = again->ImageToAtlas(Solid(16, 16));
  for (auto r : {again->FindRegion(a2), again->FindRegion(b2), again->FindRegion(c2)}) {
    EXPECT_FALSE(
        ImageAtlas::CheckHitRect(d->X, d->Y, d->Width, d->Height, r->X, r->Y, r->Width, r->Height));
  }
}

TEST_F(AtlasTest, HintsExcludeKeepOutAndSurviveBadText) {
  auto atlas = NewAtlas();
  // The second line counts the rows that follow, 4 here and 1 in the shorter hints below. A row
  // begins with name, x, y, width and height. The position -1,-1 keeps out.png out of the atlas,
  // and excluding "a" also drops ui/a.png.
  atlas->SetHint(u"0\n4\nout.png,-1,-1,40,40,0\na,0,0,8,8,0\nui/a.png,10,0,8,8,0\nb,20,0,8,8,0",
                 Array<String>::Of({u"a"}));
  auto outside = Solid(40, 40, 0xFFFFFFFF, u"out.png");
  auto region = atlas->ImageToAtlas(outside);
  // An invalid region with Hint set tells a deliberate exclusion from an image that didn't fit.
  // The image keeps its own texture in both cases.
  EXPECT_FALSE(region->IsValid());
  EXPECT_TRUE(region->Hint);
  EXPECT_TRUE(outside->GetImage());
  EXPECT_EQ(At(atlas->ImageToAtlas(Solid(8, 8, 0xFFFFFFFF, u"b"))), std::make_pair(20, 0));
  EXPECT_EQ(At(atlas->ImageToAtlas(Solid(8, 8, 0xFFFFFFFF, u"a"))), std::make_pair(0, 0))
      << "a and ui/a.png were excluded, so a is packed from the corner";

  auto damaged = NewAtlas();
  // The text announces two rows but has one malformed row, and is ignored without an error: b is
  // packed from the corner as if there were no hint.
  damaged->SetHint(u"2\n0,0\n");
  EXPECT_EQ(At(damaged->ImageToAtlas(Solid(8, 8, 0xFFFFFFFF, u"b"))), std::make_pair(0, 0));
  // A hint that reaches outside the picture is not followed.
  auto outsideHint = NewAtlas();
  // 510 + 8 is 518, past the width of 512. The image is still packed, and its region is not marked
  // as hinted.
  outsideHint->SetHint(u"0\n1\nb,510,0,8,8,0");
  auto placed = outsideHint->ImageToAtlas(Solid(8, 8, 0xFFFFFFFF, u"b"));
  EXPECT_TRUE(placed->IsValid());
  EXPECT_FALSE(placed->Hint);
  EXPECT_LE(placed->X + 8, 512);
}

// A hinted rectangle stays reserved after its image is removed: it never becomes free space that
// another image could take and lose when the hinted one comes back.
TEST_F(AtlasTest, RemovingAHintedImageKeepsItsRectangleReserved) {
  auto atlas = NewAtlas();
  atlas->SetHint(u"0\n1\nship.png,0,0,32,32,0");
  auto ship = Solid(32, 32, 0xFF0000FF, u"ship.png");
  atlas->ImageToAtlas(ship);
  atlas->RemoveAtlas(ship);
  EXPECT_TRUE(atlas->Spaces().empty());
  // This image has exactly the size of the removed one, so it would take the rectangle if that
  // counted as free.
  auto other = atlas->ImageToAtlas(Solid(32, 32));
  EXPECT_FALSE(ImageAtlas::CheckHitRect(other->X, other->Y, 32, 32, 0, 0, 32, 32));
}

TEST_F(AtlasTest, TakesImagesOutWithTheirPixels) {
  auto atlas = NewAtlas();
  auto image = Solid(5, 3, 0xFF123456);
  atlas->ImageToAtlas(image);
  atlas->AtlasToImage(image);
  // The image gets a texture of its own again and lets go of its region. Pixel (4, 2) is the last
  // one of the 5 x 3 picture, so a copy that is too small would show.
  ASSERT_TRUE(image->GetImage());
  EXPECT_FALSE(image->atlasRegion_);
  EXPECT_EQ(image->GetTexture2D()->Width(), 5);
  EXPECT_EQ(image->GetARGBPixel(4, 2), int32_t(0xFF123456));
  EXPECT_EQ(atlas->Spaces().size(), 1u);
}

TEST_F(AtlasTest, CompactionRepacksLargestFirst) {
  auto atlas = NewAtlas(64);
  auto small = Solid(10, 10, 0xFF00FF00);
  auto gap = Solid(30, 30);
  auto big = Solid(30, 20, 0xFFFF0000);
  atlas->ImageToAtlas(small);
  atlas->ImageToAtlas(gap);
  atlas->ImageToAtlas(big);
  // Removing the middle image leaves a hole that Compaction has to close.
  atlas->RemoveAtlas(gap);
  atlas->Compaction();
  EXPECT_FALSE(atlas->IsChanged());
  EXPECT_TRUE(atlas->Spaces().empty());
  // big was added last but has 600 pixels against 100, so it is placed first and gets the corner.
  // The colour checks show that pixels move along with their regions.
  EXPECT_EQ(At(atlas->FindRegion(big)), std::make_pair(0, 0));
  EXPECT_EQ(big->GetARGBPixel(29, 19), int32_t(0xFFFF0000));
  EXPECT_EQ(small->GetARGBPixel(0, 0), int32_t(0xFF00FF00));
}

TEST_F(AtlasTest, TrimmedPictureEndsAtTheLastRegion) {
  auto atlas = NewAtlas();
  auto region = atlas->ImageToAtlas(Solid(100, 120));
  atlas->ImageToAtlas(Solid(199, 60));
  ASSERT_EQ(region->X, 0);
  const Array<uint8_t> png = atlas->GetPng(true);
  // The second image starts at 101 and is 199 wide, so the right edge is 300. The height comes
  // from the taller image, 120, with no margin added.
  EXPECT_EQ(Image::GetAreaSize(png), (Image::AreaSize{300, 120}));
  EXPECT_EQ(Image::GetAreaSize(atlas->GetPng()), (Image::AreaSize{512, 512}));
  // With no region there is nothing to trim to, and the full size is kept.
  EXPECT_EQ(Image::GetAreaSize(NewAtlas(128)->GetPng(true)), (Image::AreaSize{128, 128}));
}

TEST_F(AtlasTest, SortsLargerImagesFirstAndKeepsTies) {
  auto a = Solid(10, 1), b = Solid(1, 10), c = Solid(10, 1), none = Solid(50, 50);
  // The id is set by hand so that these three count as atlas images without being packed.
  for (auto image : {a, b, c}) image->imageAtlasId_ = 0;
  auto sorted = ImageAtlas::SortForAtlas(Array<Ref<Image>>::Of({a, none, b, c}));
  // The three have 10 pixels each, and the taller b goes first. a and c are the same size and stay
  // in their given order, while the image without an atlas comes last despite its 2500 pixels.
  EXPECT_EQ(sorted[0], b);
  EXPECT_EQ(sorted[1], a);
  EXPECT_EQ(sorted[2], c);
  EXPECT_EQ(sorted[3], none);
}

}  // namespace
