/*
 * Checks the arithmetic of vectors and of the 16-element matrix that moves points, including their
 * failures on zero lengths and infinite values. Most matrix checks send a point through the matrix
 * and look at where it lands, which keeps them free of the element layout. Vectors are shared
 * objects that some calls write into, so several cases check what became of an argument.
 */
#include <gtest/gtest.h>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/util/transform.h"
#include "library/util/vector3d.h"

namespace {

using selka::tessel::m3d4::util3d::Transform;
using selka::tessel::m3d4::util3d::Vector3D;

// Compares within a tolerance, since rotations and square roots leave small float errors.
void ExpectVector(Ptr<Vector3D> v, float x, float y, float z) {
  EXPECT_NEAR(v->x_, x, 1e-6);
  EXPECT_NEAR(v->y_, y, 1e-6);
  EXPECT_NEAR(v->z_, z, 1e-6);
}

Ref<Vector3D> Moved(Ptr<Transform> t, float x, float y, float z) {
  Ref<Vector3D> out = New<Vector3D>();
  t->TransVector(New<Vector3D>(x, y, z), out);
  return out;
}

TEST(Vector3D, NormalizeAndCross) {
  Ref<Vector3D> v = New<Vector3D>(3, 0, 4);
  v->Normalize();
  ExpectVector(v, 0.6f, 0, 0.8f);
  EXPECT_THROW(New<Vector3D>()->Normalize(), ArithmeticException);
  // The square of 1e-30 is below the smallest float, so a squared length kept in float would be
  // zero. The call must not throw as it does for the zero vector, and a result of length 1 would
  // fail the check.
  Ref<Vector3D> tiny = New<Vector3D>(1e-30f, 0, 0);
  tiny->Normalize();
  ExpectVector(tiny, 1e-30f, 0, 0);

  Ref<Vector3D> u = New<Vector3D>(1, 0, 0);
  // The target is also the first operand, so the product must read its inputs before it overwrites
  // them.
  u->Cross(u, New<Vector3D>(0, 1, 0));
  ExpectVector(u, 0, 0, 1);
  EXPECT_FLOAT_EQ(Vector3D::Dot(New<Vector3D>(1, 2, 3), New<Vector3D>(4, 5, 6)), 32);
  ExpectVector(Ptr<Vector3D>(New<Vector3D>(1, 2, 3)) - New<Vector3D>(1, 1, 1), 0, 1, 2);
  ExpectVector(Ptr<Vector3D>(New<Vector3D>(1, 2, 3)) * 2.0f, 2, 4, 6);
}

TEST(Vector3D, StreamsAsThreeBigEndianFloats) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  New<Vector3D>(1, -2, 0.5f)->Serialize(out);
  const Array<int8_t> bytes = out->ToByteArray();
  const uint8_t expected[] = {0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0, 0x3F, 0, 0, 0};
  ASSERT_EQ(bytes.Length(), 12);
  // The stream hands out signed bytes; without the cast 0xC0 would compare as -64.
  for (int i = 0; i < 12; i++) EXPECT_EQ(static_cast<uint8_t>(bytes[i]), expected[i]) << i;
  Ref<Vector3D> back = New<Vector3D>();
  back->Deserialize(New<java::io::ByteArrayInputStream>(bytes));
  ExpectVector(back, 1, -2, 0.5f);
}

TEST(Transform, OperationsActOnAPointInReverseOrder) {
  Ref<Transform> t = New<Transform>();
  t->Translate(1, 2, 3);
  ExpectVector(Moved(t, 0, 0, 0), 1, 2, 3);
  Ref<Transform> s = New<Transform>();
  s->Scale(2, 2, 2);
  // The point is moved first and scaled after, (0 + 1) * 2 = 2; the other order would give 1.
  s->Translate(1, 0, 0);
  ExpectVector(Moved(s, 0, 0, 0), 2, 0, 0);
  Ref<Transform> r = New<Transform>();
  // The axis has length 2 on purpose: the point must still turn by 90 degrees without being
  // stretched.
  r->Rotate(0, 0, 2, 90);
  ExpectVector(Moved(r, 1, 0, 0), 0, 1, 0);
  float x = 1, z = 0;
  // Both coordinates are passed by reference and overwritten with the result.
  r->TransVectorXZ(x, z);
  EXPECT_NEAR(x, 0, 1e-6);
}

TEST(Transform, BadArgumentsChangeNothing) {
  Ref<Transform> t = New<Transform>();
  EXPECT_THROW(t->Translate(INFINITY, 0, 0), IllegalArgumentException);
  EXPECT_THROW(t->Scale(0, -INFINITY, 0), IllegalArgumentException);
  EXPECT_THROW(t->Rotate(0, 0, 1, INFINITY), IllegalArgumentException);
  // A zero axis fails either way, but the kind of exception depends on the angle: 10 and 0 give
  // different ones.
  EXPECT_THROW(t->Rotate(0, 0, 0, 10), IllegalArgumentException);
  EXPECT_THROW(t->Rotate(0, 0, 0, 0), ArithmeticException);
  EXPECT_THROW(t->Get(16), IndexOutOfBoundsException);
  EXPECT_THROW(t->Set(Array<float>(17)), IndexOutOfBoundsException);
  // Indexes 0, 5, 10 and 15 are the diagonal, so this is still the identity after every refused
  // call.
  for (int i = 0; i < Transform::SIZE; i++) EXPECT_EQ(t->Get(i), i % 5 == 0 ? 1 : 0);
}

TEST(Transform, CopiesTransposesAndLooksAt) {
  Ref<Transform> t = New<Transform>();
  // A short array fills the first elements and leaves the others, so element 5 keeps the
  // identity's 1.
  t->Set(Array<float>::Of({1, 2, 3}));
  EXPECT_EQ(t->Get(2), 3);
  EXPECT_EQ(t->Get(5), 1);
  // Row and column swap: element 2 goes to 8 and element 1 to 4.
  t->Transpose();
  EXPECT_EQ(t->Get(8), 3);
  Array<float> out(16);
  Ref<Transform>(New<Transform>(t))->Get(out);
  EXPECT_EQ(out[4], 2);

  Ref<Transform> view = New<Transform>();
  Ref<Vector3D> up = New<Vector3D>(0, 2, 0);
  view->LookAt(New<Vector3D>(0, 0, -5), New<Vector3D>(0, 0, 0), up);
  // The caller's up vector is itself normalised, from length 2 to 1.
  ExpectVector(up, 0, 1, 0);
  // The eye is at z = -5 and looks at the origin, which lands 5 in front of it on the positive z
  // axis.
  ExpectVector(Moved(view, 0, 0, 0), 0, 0, 5);
  // With the eye on its target there is no direction to look in.
  EXPECT_THROW(view->LookAt(New<Vector3D>(1, 1, 1), New<Vector3D>(1, 1, 1), up),
               ArithmeticException);
}

}  // namespace
