/*
 * Checks the arithmetic of rectangles, matrices and fixed-point image placement. Matrices hold
 * nine floats with the translation at indices 6 and 7; a Pre call acts on a point before the
 * existing transform, a Post call after it. Matrix and image transform each have shared state, a
 * temporary matrix and an angle cache, so some tests interleave two uses on purpose. Exact
 * comparison is used where the arithmetic allows it, and a tolerance where rotation rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/core/core.h"
#include "library/render/geometry/image_transform.h"
#include "library/render/geometry/matrix.h"
#include "library/render/geometry/rectangle.h"

namespace {

using selka::tessel::graphics::Rectangle;
using selka::tessel::graphics::RectangleF;
using selka::tessel::ui::ImageTransform;
using selka::tessel::ui::Matrix;

// MapPoints rewrites its arguments, so the by-value parameters serve as the working copy.
std::pair<float, float> Map(Ptr<Matrix> m, float x, float y) {
  m->MapPoints(x, y);
  return {x, y};
}

TEST(Rectangle, CopiesConvertsAndComparesByClass) {
  auto f = New<RectangleF>(Ptr<Rectangle>(New<Rectangle>(1, 2, 5, 9)));
  EXPECT_EQ(f->left, 1.0f);
  EXPECT_EQ(f->bottom, 9.0f);
  EXPECT_EQ(f->Width(), 4.0f);
  EXPECT_EQ(f->Height(), 7.0f);

  auto inverted = New<Rectangle>(10, 20, 4, 25);
  const auto r = inverted->ToRect();
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  // The width is right minus left, 4 - 10 = -6; inverted edges are neither swapped nor clamped.
  EXPECT_EQ(r.width, -6);
  EXPECT_EQ(r.height, 5);

  EXPECT_TRUE(New<Rectangle>(1, 2, 5, 9)->Equals(New<Rectangle>(1, 2, 5, 9)));
  EXPECT_FALSE(New<RectangleF>(1, 2, 5, 9)->Equals(New<Rectangle>(1, 2, 5, 9)));
  EXPECT_FALSE(New<Rectangle>()->Equals(nullptr));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Fields compare as floats, and NaN is unequal even to itself.
  EXPECT_FALSE(New<RectangleF>(nan, 0, 0, 0)->Equals(New<RectangleF>(nan, 0, 0, 0)));

  auto copy = New<Rectangle>(Ptr<Rectangle>(inverted));
  inverted->Set(0, 0, 0, 0);
  EXPECT_EQ(copy->left, 10);
}

TEST(Matrix, ScalesRotatesAndTranslatesAboutPivots) {
  auto scale = Matrix::Scale(2, 3, 10, 10);
  EXPECT_EQ(Map(scale, 10, 10), std::make_pair(10.0f, 10.0f));
  // Only the distance from the pivot is scaled: 10 + (11 - 10) * 2 = 12.
  EXPECT_EQ(Map(scale, 11, 10), std::make_pair(12.0f, 10.0f));

  auto [rx, ry] = Map(Matrix::Rotate(90), 1, 0);
  EXPECT_NEAR(rx, 0, 1e-5);
  EXPECT_NEAR(ry, 1, 1e-5);

  auto m = New<Matrix>();
  m->SetTranslate(5, 0);
  m->PostScale(2, 2);
  // Post scales the translated point, (1 + 5) * 2 = 12. Pre below scales first and then
  // translates, 1 * 2 + 5 = 7.
  EXPECT_EQ(Map(m, 1, 1), std::make_pair(12.0f, 2.0f));
  m->SetTranslate(5, 0);
  m->PreScale(2, 2);
  EXPECT_EQ(Map(m, 1, 1), std::make_pair(7.0f, 2.0f));

  // Pre and post rotation about a pivot agree with the explicit translations.
  auto pre = New<Matrix>();
  pre->PreRotate(30, 4, 7);
  auto post = Matrix::Translate(-4, -7)->PostRotate(30)->PostTranslate(4, 7);
  auto [ax, ay] = Map(pre, 3, 2);
  auto [bx, by] = Map(post, 3, 2);
  EXPECT_NEAR(ax, bx, 1e-4);
  EXPECT_NEAR(ay, by, 1e-4);
}

TEST(Matrix, ConcatenatesWithItself) {
  auto m = Matrix::Translate(1, 2);
  // The argument is the matrix being written, so its values must be read before they are
  // overwritten.
  m->PostConcat(Ptr<Matrix>(m));
  EXPECT_TRUE(m->Equals(Matrix::Translate(2, 4)));

  // m.SetConcat(a, m) is a × m, not a × a.
  auto a = Matrix::Scale(2, 2);
  auto n = Matrix::Translate(3, 0);
  n->SetConcat(a, n);
  // The left operand acts first: 1 * 2 + 3 = 5.
  EXPECT_EQ(Map(n, 1, 1), std::make_pair(5.0f, 2.0f));

  auto values = Array<float>::Of({1, 0, 0, 0, 1, 0, 10, 20, 1});
  auto p = New<Matrix>();
  p->PreConcat(values);
  // Replaces the earlier result: two translations of (10, 20) add up to (20, 40).
  p->SetConcat(values, values);
  EXPECT_EQ(Map(p, 0, 0), std::make_pair(20.0f, 40.0f));
  EXPECT_THROW(p->PostConcat(Array<float>()), NullPointerException);
}

TEST(Matrix, RejectsNaNAndKeepsItsValues) {
  auto m = Matrix::Translate(1, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(m->PostTranslate(nan, 0), IllegalArgumentException);
  EXPECT_THROW(m->PreScale(1, nan), IllegalArgumentException);
  EXPECT_THROW(m->PostRotate(nan), IllegalArgumentException);
  EXPECT_THROW(m->PostRotate(10, nan, 0), IllegalArgumentException);
  // Each rejected call must throw before it writes, or one of the four would have left a trace
  // here. Infinity, unlike NaN, is accepted.
  EXPECT_TRUE(m->Equals(Matrix::Translate(1, 1)));
  m->PostTranslate(std::numeric_limits<float>::infinity(), 0);
  EXPECT_TRUE(std::isinf(m->mtx_[6]));
}

TEST(Matrix, IdentityIsExactAndTemporariesAreShared) {
  EXPECT_TRUE(New<Matrix>()->Equals(New<Matrix>()));
  EXPECT_FALSE(New<Matrix>()->Equals(New<Rectangle>()));
  auto m = New<Matrix>();
  m->PostRotate(360);
  // IsIdentity has no tolerance, and the rounded sine of a full turn is not exactly zero.
  EXPECT_FALSE(m->IsIdentity());
  m->Reset();
  EXPECT_TRUE(m->IsIdentity());

  Ptr<Matrix> t = Matrix::ScaleTemporary(2, 2);
  // The second call overwrites the matrix that t points to, so t now scales by 3. Finish with a
  // temporary before asking for the next.
  EXPECT_EQ(t, Matrix::ScaleTemporary(3, 3));
  EXPECT_EQ(Map(t, 1, 1), std::make_pair(3.0f, 3.0f));

  auto pts = Array<float>::Of({1, 2, 3, 4});
  Matrix::Translate(10, 0)->MapPoints(pts);
  EXPECT_EQ(pts[0], 11);
  EXPECT_EQ(pts[2], 13);
  EXPECT_EQ(pts[3], 4);
}

TEST(ImageTransform, PlacesInFixedPoint) {
  auto t = New<ImageTransform>();
  t->SetPosition(3, 4);
  // One unit is 4096, so the position (3, 4) is stored as 12288 and 16384.
  EXPECT_EQ(t->GetTransform(), (ImageTransform::Transform{4096, 0, 12288, 0, 4096, 16384}));
  EXPECT_EQ(t->GetPoint(), (ImageTransform::Point{3, 4}));
  t->SetScale(2);
  t->SetLocalOffset(1, 0);
  const auto& r = t->GetTransform();
  EXPECT_EQ(r[0], 8192);
  EXPECT_EQ(r[4], 8192);
  // The local offset is scaled before the position is added: 3 + 1 * 2 = 5.
  EXPECT_EQ(t->GetPoint(), (ImageTransform::Point{5, 4}));
  EXPECT_EQ(ImageTransform::GetPoint(3, 4, 2, 2, 0, 1, 0), (ImageTransform::Point{5, 4}));

  // The shared angle cache follows whichever instance asks.
  auto turned = New<ImageTransform>();
  turned->Set(0, 0, 1, 1, 90, 10, 0);
  EXPECT_EQ(turned->GetPoint(), (ImageTransform::Point{0, 10}));
  // The cache now holds the 90 degrees of the other instance; reusing them here would turn the
  // offset of t.
  EXPECT_EQ(t->GetPoint(), (ImageTransform::Point{5, 4}));
  t->Init();
  EXPECT_EQ(t->GetPoint(), (ImageTransform::Point{0, 0}));
}

}  // namespace
