#pragma once

// The 3 × 3 affine transform of the drawing engine. The context keeps its world matrix, its local
// matrices and the screen matrix in these, and screens push scaled or rotated ones around what
// they draw (`PushMatrix(Matrix::ScaleTemporary(s, s))`).
//
// Nine floats row by row (m0 m1 m2 / m3 m4 m5 / m6 m7 m8); points are row vectors multiplied on
// the left, so (x, y) maps to (x·m0 + y·m3 + m6, x·m1 + y·m4 + m7). A × B transforms by A first.
// `Post` operations apply after the current transform, `Pre` operations before it. Angles are in
// degrees; a positive rotation turns +x towards +y, clockwise on the y-down screen. Nothing here
// allocates once the scratch arrays exist, so a matrix may be built for every draw. UI thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Matrix : public Object {
 public:
  using Values = std::array<float, 9>;

  Matrix() = default;
  explicit Matrix(Ptr<Matrix> transform);

  Ref<Matrix> Reset();
  Ref<Matrix> Set(Ptr<Matrix> transform);
  // Copies up to nine values from the array into m0 onwards.
  Ref<Matrix> SetValues(std::span<const float> matrix);
  // Copies the first values (up to nine) into the array.
  void GetValues(std::span<float> matrix) const;
  bool IsIdentity() const;

  // M ← M × T. A matrix may be concatenated with itself. A null array or matrix raises
  // NullPointerException before anything changes.
  Ref<Matrix> PostConcat(const Array<float>& transform);
  Ref<Matrix> PostConcat(Ptr<Matrix> transform);
  // M ← T × M.
  Ref<Matrix> PreConcat(const Array<float>& transform);
  Ref<Matrix> PreConcat(Ptr<Matrix> transform);
  // M ← a × b; either may be this matrix itself.
  Ref<Matrix> SetConcat(const Array<float>& a, const Array<float>& b);
  Ref<Matrix> SetConcat(Ptr<Matrix> a, Ptr<Matrix> b);

  // NaN arguments raise IllegalArgumentException and leave the matrix as it was.
  Ref<Matrix> PostTranslate(float x, float y);
  Ref<Matrix> PreTranslate(float x, float y);
  Ref<Matrix> PostRotate(float angle, float px = 0, float py = 0);
  Ref<Matrix> PreRotate(float angle, float px = 0, float py = 0);
  Ref<Matrix> PostScale(float x, float y, float px = 0, float py = 0);
  Ref<Matrix> PreScale(float x, float y, float px = 0, float py = 0);
  Ref<Matrix> SetTranslate(float x, float y);
  Ref<Matrix> SetRotate(float angle, float px = 0, float py = 0);
  Ref<Matrix> SetScale(float x, float y, float px = 0, float py = 0);

  static Ref<Matrix> Translate(float x, float y);
  static Ref<Matrix> Rotate(float angle, float px = 0, float py = 0);
  static Ref<Matrix> Scale(float x, float y, float px = 0, float py = 0);
  // Shared matrices, valid until the next call of the same factory; for passing straight on.
  static Ptr<Matrix> TranslateTemporary(float x, float y);
  static Ptr<Matrix> RotateTemporary(float angle, float px = 0, float py = 0);
  static Ptr<Matrix> ScaleTemporary(float x, float y, float px = 0, float py = 0);

  void MapPoints(float& x, float& y) const;
  // Maps the x, y pairs in place.
  void MapPoints(const Array<float>& pts) const;
  // Maps the pairs of `src` into the same indices of `dst`, which may be `src` itself.
  void MapPoints(const Array<float>& src, const Array<float>& dst) const;
  void MapPoints(std::span<float> pts) const;

  // Equal to another `Matrix` whose nine values compare equal.
  bool Equals(Ptr<Object> obj) const override;

  static constexpr Values identityMatrix_{1, 0, 0, 0, 1, 0, 0, 0, 1};
  Values mtx_ = identityMatrix_;

 private:
  void Concat(const float* a, const float* b);
  void RotationFactors(float angle);
  static void CheckNumber(float value);
  std::unique_ptr<Values> mul_;
  std::unique_ptr<Values> set_;
};

}  // namespace selka::tessel::ui
