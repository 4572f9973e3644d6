#pragma once

#include <array>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::m3d4::util3d {

class Vector3D;

// A 4 × 4 float matrix, row by row, for the perspective projection of the geometry routines.
// Points are column vectors with w = 1: the translation sits at indexes 3, 7 and 11, and the last
// row takes part in products but never in transforming a point. Translate, Scale and Rotate
// multiply on the right, so the operation given last acts on a point first.
class Transform : public Object {
 public:
  static constexpr int SIZE = 16;

  Transform() { SetIdentity(); }
  explicit Transform(Ptr<Transform> transform) { Set(transform); }
  const char* TypeName() const override { return "Transform"; }

  void SetIdentity() { mtx_ = identityMatrix_; }
  void Set(Ptr<Transform> transform) { mtx_ = transform->mtx_; }
  // Copies as many elements as `matrix` holds; more than 16 is a range error.
  void Set(Array<float> matrix);
  void Get(Array<float> matrix) const;
  float Get(int index) const;
  void Set(int index, float value);

  void Multiply(Ptr<Transform> transform);
  void Translate(float x, float y, float z);
  void Translate(Ptr<Vector3D> v);
  void Scale(float x, float y, float z);
  void Scale(Ptr<Vector3D> v);
  // Rotation by `angle` degrees about the axis (x, y, z), which need not be of unit length.
  void Rotate(float x, float y, float z, float angle);
  void Rotate(Ptr<Vector3D> v, float angle);
  // Replaces the matrix by the view from `position` towards `look`; `up` is normalised in place.
  void LookAt(Ptr<Vector3D> position, Ptr<Vector3D> look, Ptr<Vector3D> up);
  void Transpose();

  // `result` becomes `v` transformed as a point.
  void TransVector(Ptr<Vector3D> v, Ptr<Vector3D> result) const;
  void TransVector(float& x, float& y, float& z) const;
  void TransVectorXY(float& x, float& y) const;
  void TransVectorXZ(float& x, float& z) const;

  // Inversion and quaternion rotation are not offered by this matrix; these leave it unchanged.
  void Invert() {}
  void RotateQuat(float, float, float, float) {}
  void RotateQuat(Ptr<Vector3D>, float) {}

 private:
  using Matrix = std::array<float, SIZE>;
  static constexpr Matrix identityMatrix_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  void MultiplyBy(const Matrix& other);

  Matrix mtx_;
};

}  // namespace selka::tessel::m3d4::util3d
