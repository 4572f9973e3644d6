/*
 * Builds up a 4 × 4 matrix and applies it to points. Translate, Scale, Rotate and Multiply all end
 * in MultiplyBy, which stores the product back into mtx_, so calls accumulate and their order
 * matters. LookAt instead overwrites the matrix before its own Translate. The TransVector methods
 * read mtx_ without changing it, and the overloads that take a vector pass its coordinates on to
 * the float versions, where the checks and formulas are.
 */
#include "library/util/transform.h"

#include <cmath>

#include "library/core/exception.h"
#include "library/util/fast_math.h"
#include "library/util/vector3d.h"

namespace selka::tessel::m3d4::util3d {

namespace {

void CheckFinite(float x, float y, float z) {
  if (std::isinf(x) || std::isinf(y) || std::isinf(z)) throw IllegalArgumentException();
}

// The working vectors of the matrix builders, normalised as `Vector3D::Normalize` does.
struct Axis {
  float x, y, z;

  void Normalize() {
    if (x == 0 && y == 0 && z == 0) throw ArithmeticException();
    const float length = FastMath::Sqrt(x * x + y * y + z * z);
    // Components near 1e-30 square to 0 in float, and dividing by that length would give
    // infinities or NaN.
    if (length == 0) return;
    x /= length;
    y /= length;
    z /= length;
  }
  Axis Cross(const Axis& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
};

}  // namespace

void Transform::Set(Array<float> matrix) {
  const int count = matrix.Length();
  if (count > SIZE) throw IndexOutOfBoundsException();
  for (int i = 0; i < count; i++) mtx_[i] = matrix[i];
}

void Transform::Get(Array<float> matrix) const {
  const int count = matrix.Length();
  if (count > SIZE) throw IndexOutOfBoundsException();
  for (int i = 0; i < count; i++) matrix[i] = mtx_[i];
}

float Transform::Get(int index) const {
  if (index < 0 || index >= SIZE) throw IndexOutOfBoundsException();
  return mtx_[index];
}

void Transform::Set(int index, float value) {
  if (index < 0 || index >= SIZE) throw IndexOutOfBoundsException();
  mtx_[index] = value;
}

void Transform::MultiplyBy(const Matrix& other) {
  Matrix product;
  for (int r = 0; r < 4; r++) {
    for (int c = 0; c < 4; c++) {
      float sum = 0;
      // Each sum needs the old row of mtx_, and `other` is mtx_ itself when a transform multiplies
      // itself, so the product is gathered apart.
      for (int k = 0; k < 4; k++) sum += mtx_[4 * r + k] * other[4 * k + c];
      product[4 * r + c] = sum;
    }
  }
  mtx_ = product;
}

void Transform::Multiply(Ptr<Transform> transform) { MultiplyBy(transform->mtx_); }

void Transform::Translate(float x, float y, float z) {
  CheckFinite(x, y, z);
  Matrix t = identityMatrix_;
  t[3] = x;
  t[7] = y;
  t[11] = z;
  // After Scale(2, 2, 2), Translate(1, 0, 0) sends the origin to (2, 0, 0), because the shift is
  // scaled too.
  MultiplyBy(t);
}

void Transform::Translate(Ptr<Vector3D> v) { Translate(v->x_, v->y_, v->z_); }

void Transform::Scale(float x, float y, float z) {
  CheckFinite(x, y, z);
  Matrix s = identityMatrix_;
  s[0] = x;
  s[5] = y;
  s[10] = z;
  MultiplyBy(s);
}

void Transform::Scale(Ptr<Vector3D> v) { Scale(v->x_, v->y_, v->z_); }

void Transform::Rotate(float x, float y, float z, float angle) {
  CheckFinite(x, y, z);
  if (std::isinf(angle)) throw IllegalArgumentException();
  if (x == 0 && y == 0 && z == 0 && angle != 0) throw IllegalArgumentException();
  Axis axis{x, y, z};
  axis.Normalize();
  x = axis.x;
  y = axis.y;
  z = axis.z;
  const float s = FastMath::Sin(angle);
  const float c = FastMath::Cos(angle);
  const float k = 1 - c;
  // The formula holds for a unit axis only. For 90 degrees about z, s = 1, c = 0 and k = 1, so (1,
  // 0, 0) turns to (0, 1, 0).
  const Matrix r = {c + x * x * k,
                    x * y * k - s * z,
                    x * z * k + s * y,
                    0,
                    x * y * k + s * z,
                    c + y * y * k,
                    y * z * k - s * x,
                    0,
                    x * z * k - s * y,
                    y * z * k + s * x,
                    c + z * z * k,
                    0,
                    0,
                    0,
                    0,
                    1};
  MultiplyBy(r);
}

void Transform::Rotate(Ptr<Vector3D> v, float angle) { Rotate(v->x_, v->y_, v->z_, angle); }

void Transform::LookAt(Ptr<Vector3D> position, Ptr<Vector3D> look, Ptr<Vector3D> up) {
  Axis f{look->x_ - position->x_, look->y_ - position->y_, look->z_ - position->z_};
  f.Normalize();
  up->Normalize();
  const Axis s = f.Cross({up->x_, up->y_, up->z_});
  const Axis u = s.Cross(f);
  // The rows are the new axes: x along f × up, y against u, so that points towards `up` get a
  // smaller y, and z growing along the line of sight.
  mtx_ = {s.x, s.y, s.z, 0, -u.x, -u.y, -u.z, 0, f.x, f.y, f.z, 0, 0, 0, 0, 1};
  // Multiplied on the right, this acts first: `position` is moved to the origin before the axes
  // turn.
  Translate(-position->x_, -position->y_, -position->z_);
}

void Transform::Transpose() {
  for (int r = 0; r < 4; r++) {
    // Starting at r + 1 swaps each pair once; a full pass would swap it back.
    for (int c = r + 1; c < 4; c++) std::swap(mtx_[4 * r + c], mtx_[4 * c + r]);
  }
}

void Transform::TransVector(Ptr<Vector3D> v, Ptr<Vector3D> result) const {
  float x = v->x_;
  float y = v->y_;
  float z = v->z_;
  TransVector(x, y, z);
  result->Set(x, y, z);
}

void Transform::TransVector(float& x, float& y, float& z) const {
  // The inputs are overwritten only after all three results exist, since each row reads x, y and
  // z.
  const float tx = mtx_[3] + (mtx_[0] * x + mtx_[1] * y + mtx_[2] * z);
  const float ty = mtx_[7] + (mtx_[4] * x + mtx_[5] * y + mtx_[6] * z);
  const float tz = mtx_[11] + (mtx_[8] * x + mtx_[9] * y + mtx_[10] * z);
  x = tx;
  y = ty;
  z = tz;
}

// Takes z as 0 and drops the resulting z, which saves the third column and row.
void Transform::TransVectorXY(float& x, float& y) const {
  const float tx = mtx_[3] + mtx_[0] * x + mtx_[1] * y;
  const float ty = mtx_[7] + mtx_[4] * x + mtx_[5] * y;
  x = tx;
  y = ty;
}

// The same shortcut for a point at height 0: after Translate(5, 0, 7) on the identity, (1, 2)
// becomes (6, 9).
void Transform::TransVectorXZ(float& x, float& z) const {
  const float tx = mtx_[3] + mtx_[0] * x + mtx_[2] * z;
  const float tz = mtx_[11] + mtx_[8] * x + mtx_[10] * z;
  x = tx;
  z = tz;
}

}  // namespace selka::tessel::m3d4::util3d
