#include <gtest/gtest.h>

#include <cmath>

#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/types/circle.h"
#include "library/core/types/dir.h"
#include "library/core/types/padding.h"
#include "library/core/types/rect.h"
#include "library/core/types/size.h"

using namespace selka::tessel::type;

namespace {
// Bytes written as numbers 0 to 255, as a hex dump shows them.
std::vector<int8_t> B(std::initializer_list<int> bytes) {
  std::vector<int8_t> out;
  for (int b : bytes) out.push_back(static_cast<int8_t>(b));
  return out;
}
}  // namespace
namespace {

template <class T>
std::vector<int8_t> Bytes(const T& value) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  value.Serialize(out);
  Array<int8_t> bytes = out->ToByteArray();
  return {bytes.begin(), bytes.end()};
}

Ref<java::io::ByteArrayInputStream> Input(std::vector<int8_t> bytes) {
  Array<int8_t> data(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), data.begin());
  return New<java::io::ByteArrayInputStream>(data);
}

}  // namespace

TEST(Rect, ContainsTakesTheLeftAndTopEdgesOnly) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(10, 5));
  EXPECT_FALSE(r.Contains(5, 10));
  EXPECT_FALSE(Rect::Null.Contains(0, 0));
}

TEST(Geometry, EmptyValuesCompareAsNoValue) {
  EXPECT_TRUE(Rect(1, 2, 3, 4, true) == Rect(5, 6, 7, 8, true));
  EXPECT_FALSE(Rect(0, 0, 0, 0) == Rect::Null);
  EXPECT_TRUE(Rect::Null == nullptr);
  EXPECT_FALSE(Rect(0, 0, 0, 0) == nullptr);
  EXPECT_TRUE(Circle::Null == Circle::Null);
  EXPECT_TRUE(Circle::Null == nullptr);
  EXPECT_FALSE(PointF(NAN, 0, 0) == PointF(NAN, 0, 0));
  EXPECT_FALSE(static_cast<bool>(Location::Null));
  EXPECT_TRUE(!Location::Null);
}

TEST(Point, ArithmeticWrapsAndDividesByZeroAsZero) {
  EXPECT_EQ(Point(7, 8, 9) / Point(2, 0, 3), Point(3, 0, 3));
  EXPECT_EQ(Point(-7, 0, 0) / 2, Point(-3, 0, 0));
  EXPECT_EQ(Location(INT32_MAX, 0, 0) + 1, Location(INT32_MIN, 1, 1));
  Point p = Point::Null;
  ++p;
  EXPECT_TRUE(p.IsEmpty());
  EXPECT_EQ(p.X, 1);
  EXPECT_EQ(p.H, 1);
  EXPECT_FALSE((-Point::Null).IsEmpty());
}

TEST(Point, ConversionsCarryTheEmptyMarkOneWayOnly) {
  EXPECT_FALSE(static_cast<Point>(PointF::Null).IsEmpty());
  EXPECT_TRUE(static_cast<PointF>(Point::Null).IsEmpty());
  EXPECT_TRUE(static_cast<Location>(Point::Null).IsEmpty());
  EXPECT_EQ(static_cast<Point>(PointF(1.9f, -2.9f, 0.5f)), Point(1, -2, 0));
}

TEST(Point, NormalizeKeepsTheHeight) {
  const PointF n = Point(3, 4, 5).Normalize();
  EXPECT_FLOAT_EQ(n.X, 0.6f);
  EXPECT_FLOAT_EQ(n.Y, 0.8f);
  EXPECT_FLOAT_EQ(n.H, 5);
  EXPECT_EQ(Point(0, 0, 5).Normalize(), PointF(0, 0, 5));
  EXPECT_FLOAT_EQ(Point(3, 4, 99).Length(), 5);
}

TEST(Rect, CenterAndEdges) {
  EXPECT_EQ(Rect(0, 0, 5, 5).Center(), Point(2, 2, 0));
  EXPECT_EQ(Rect(-5, -5, 5, 5).Center(), Point(-3, -3, 0));
  Rect r(1, 1, 4, 4);
  r.SetRight(10);
  r.SetTop(3);
  EXPECT_EQ(r, Rect(1, 3, 9, 4));
  EXPECT_EQ(Rect(2, 4, 6, 8) / 0, Rect(0, 0, 0, 0));
  EXPECT_EQ(Rect(2, 4, 6, 8) * 0.5f, RectF(1, 2, 3, 4));
  EXPECT_EQ(Padding(1, 2, 3, 4).Size(), Size(4, 6));
}

TEST(Geometry, EachShapesTextNamesItsFields) {
  EXPECT_EQ(Point(1, -2, 0).ToString(), u"( X:1 Y:-2 H:0 )");
  EXPECT_EQ(Location::Null.ToString(), u"null");
  EXPECT_EQ(PointF(2, 1.5f, 0.1f).ToString(), u"( X:2 Y:1.5 H:0.1 )");
  EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), u"( X:1 Y:2 Width:3 Height:4 )");
  EXPECT_EQ(Padding(1, 2, 3, 4).ToString(), u"( Left:1 Top:2 Right:3 Bottom:4 )");
  EXPECT_EQ(Cylinder(1, 2, 3, 4, 5).ToString(), u"( X:1 Y:2 H:3 Height:5 Radius:4 )");
  EXPECT_EQ(SizeF(1e20f, 1e-6f).ToString(), u"( Width:1E+20 Height:1E-06 )");
}

TEST(Geometry, StreamsArePinned) {
  EXPECT_EQ(Bytes(Rect(1, 2, 3, 4)), B({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
  EXPECT_EQ(Bytes(Cylinder(1, 2, 3, 4, 5)),
            B({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5}));
  EXPECT_EQ(Bytes(PointF(1, 0, 0)), B({0x3F, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A circle whose centre is empty is not empty itself.
  EXPECT_EQ(Bytes(Circle(Point::Null, 2)).size(), 16u);

  Cylinder c;
  c.Deserialize(Input(Bytes(Cylinder(1, 2, 3, 4, 5))));
  EXPECT_EQ(c, Cylinder(1, 2, 3, 4, 5));
}

TEST(Geometry, AnEmptyValueIsNotWritten) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  EXPECT_THROW(Rect::Null.Serialize(out), NullPointerException);
  EXPECT_THROW(Cylinder::Null.Serialize(out), NullPointerException);
  EXPECT_EQ(out->Size(), 0);
}

TEST(Geometry, AShortStreamRaisesEndOfStream) {
  Rect r(9, 9, 9, 9);
  try {
    r.Deserialize(Input({0, 0, 0, 1, 0, 0}));
    FAIL();
  } catch (const EOFException& e) {
    EXPECT_EQ(e.Message(), u"request[4] read[2]");
  }
  EXPECT_EQ(r.X, 1);  // read so far stays read
}

TEST(Circle, SetAndConversions) {
  Circle c = Circle::Null;
  c.Set(1, 2, 3, 4);
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_EQ(c.X(), 1);
  EXPECT_EQ(static_cast<Cylinder>(CylinderF(1.9f, 2.5f, -3.7f, 4.2f, 10.8f)),
            Cylinder(1, 2, -3, 4, 10));
  EXPECT_TRUE(static_cast<CircleF>(Circle::Null).IsEmpty());
}

TEST(Dir, ADirectionLiesAlongAnAxisAndAnOffsetsDirectionMustExist) {
  EXPECT_EQ(Dir::GetDirect(5, 5, 5, 1, false), Dir::UP);
  EXPECT_EQ(Dir::GetDirect(5, 5, 5, 1, true), -1);
  EXPECT_EQ(Dir::GetDirect(5, 5, 6, 5, true), Dir::RIGHT);
  for (bool adjacent : {false, true}) {
    EXPECT_EQ(Dir::GetDirect(5, 5, 7, 7, adjacent), -1);
    EXPECT_EQ(Dir::GetDirect(5, 5, 5, 5, adjacent), -1);
  }
  EXPECT_EQ(Dir::GetCellOffset(Dir::LEFT), Location(-1, 0, 0));
  EXPECT_EQ(Dir::GetIsometricOffset(Dir::DOWN), Point(-2, 1, 0));
  EXPECT_THROW(Dir::GetCellOffset(4), IndexOutOfBoundsException);
  EXPECT_THROW(Dir::GetIsometricOffset(-1), IndexOutOfBoundsException);
}
