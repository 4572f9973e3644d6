/*
 * Arithmetic and stream input and output for a three-float vector. The methods change the vector
 * they are called on, which every holder of the same reference sees, while the four operators
 * allocate a new vector and leave their operands alone.
 */
#include "library/util/vector3d.h"

#include "library/core/exception.h"
#include "library/io/stream_util.h"
#include "library/util/fast_math.h"

namespace selka::tessel::m3d4::util3d {

using selka::tessel::util::StreamUtil;

void Vector3D::Set(float x, float y, float z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void Vector3D::Add(float x, float y, float z) {
  x_ += x;
  y_ += y;
  z_ += z;
}

void Vector3D::Cross(Ptr<Vector3D> u, Ptr<Vector3D> v) {
  const float x = u->y_ * v->z_ - u->z_ * v->y_;
  const float y = u->z_ * v->x_ - u->x_ * v->z_;
  // The order of u and v sets the sign: (1, 0, 0) × (0, 1, 0) gives z = 1, and swapped it gives
  // -1.
  const float z = u->x_ * v->y_ - u->y_ * v->x_;
  Set(x, y, z);
}

void Vector3D::Normalize() {
  if (x_ == 0 && y_ == 0 && z_ == 0) throw ArithmeticException();
  const float length = FastMath::Sqrt(x_ * x_ + y_ * y_ + z_ * z_);
  // A vector so short that its squared length rounds to 0 keeps its coordinates.
  if (length == 0) return;
  // For (3, 0, 4) the length is 5 and the result (0.6, 0, 0.8).
  Set(x_ / length, y_ / length, z_ / length);
}

void Vector3D::Serialize(Ptr<java::io::OutputStream> stream) {
  StreamUtil::WriteFloat(stream, x_);
  StreamUtil::WriteFloat(stream, y_);
  StreamUtil::WriteFloat(stream, z_);
}

// Reads in the order Serialize writes; an exception partway leaves the coordinates already read in
// place.
void Vector3D::Deserialize(Ptr<java::io::InputStream> stream) {
  x_ = StreamUtil::ReadFloat(stream);
  y_ = StreamUtil::ReadFloat(stream);
  z_ = StreamUtil::ReadFloat(stream);
}

Ref<Vector3D> operator+(Ptr<Vector3D> a, Ptr<Vector3D> b) {
  return New<Vector3D>(a->x_ + b->x_, a->y_ + b->y_, a->z_ + b->z_);
}

Ref<Vector3D> operator-(Ptr<Vector3D> a, Ptr<Vector3D> b) {
  return New<Vector3D>(a->x_ - b->x_, a->y_ - b->y_, a->z_ - b->z_);
}

Ref<Vector3D> operator*(Ptr<Vector3D> a, float k) {
  return New<Vector3D>(a->x_ * k, a->y_ * k, a->z_ * k);
}

Ref<Vector3D> operator/(Ptr<Vector3D> a, float k) {
  return New<Vector3D>(a->x_ / k, a->y_ / k, a->z_ / k);
}

}  // namespace selka::tessel::m3d4::util3d
