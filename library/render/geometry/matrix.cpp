/*
 * Builds, combines and applies 3 × 3 transforms held as nine floats. General products and
 * rotations run through Concat, which works in a scratch array and copies the result back, while
 * translations and scales update the affected rows or columns directly. SetTranslate, SetRotate
 * and SetScale reset to identity and then apply the Post form; the static factories do the same on
 * a new or a shared matrix. MapPoints applies the finished transform to points.
 */
#include "library/render/geometry/matrix.h"

#include <cmath>

#include "library/core/exception.h"
#include "library/util/fast_math.h"

namespace selka::tessel::ui {

using m3d4::util3d::FastMath;

namespace {

// The shared matrices of the temporary factories, made at first use and never destroyed.
Ptr<Matrix> Temporary(int which) {
  static Ref<Matrix>* const temps =
      new Ref<Matrix>[3] { New<Matrix>(), New<Matrix>(), New<Matrix>() };
  return temps[which];
}
// One slot per factory, so a rotate and a scale temporary can be used together, while two scale
// temporaries are the same object.
constexpr int kRotateTemp = 0;
constexpr int kScaleTemp = 1;
constexpr int kTranslateTemp = 2;

// Runs while the arguments of Concat are evaluated, so a null or short array throws before the
// matrix changes. Elements after the ninth are ignored.
const float* ValuesOf(const Array<float>& a) {
  if (a.IsNull()) throw NullPointerException();
  if (a.Length() < 9) throw IndexOutOfBoundsException();
  return &a[0];
}

}  // namespace

// Copies only the nine values; the scratch arrays stay unset until this matrix needs them itself.
Matrix::Matrix(Ptr<Matrix> transform) : mtx_(transform->mtx_) {}

Ref<Matrix> Matrix::Reset() {
  mtx_ = identityMatrix_;
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::Set(Ptr<Matrix> transform) {
  mtx_ = transform->mtx_;
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::SetValues(std::span<const float> matrix) {
  // A short span leaves the rest alone: six floats replace m0 to m5 and keep m6 to m8.
  for (size_t i = 0; i < matrix.size() && i < mtx_.size(); ++i) mtx_[i] = matrix[i];
  return Ref<Matrix>(this);
}

void Matrix::GetValues(std::span<float> matrix) const {
  for (size_t i = 0; i < matrix.size() && i < mtx_.size(); ++i) matrix[i] = mtx_[i];
}

// Compares exactly, with no tolerance, so a matrix scaled up and back down can fail this through
// rounding.
bool Matrix::IsIdentity() const { return mtx_ == identityMatrix_; }

// The product goes through the scratch array, so either factor may be this matrix's own values.
void Matrix::Concat(const float* a, const float* b) {
  if (!mul_) mul_ = std::make_unique<Values>();
  Values& out = *mul_;
  out.fill(0);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float sum = 0;
      // Row of a times column of b. With a translating by (5, 0) and b scaling by 2, m6 becomes 5
      // × 2 = 10.
      for (int k = 0; k < 3; ++k) sum += a[row * 3 + k] * b[k * 3 + col];
      out[row * 3 + col] = sum;
    }
  }
  mtx_ = out;
}

Ref<Matrix> Matrix::PostConcat(const Array<float>& transform) {
  Concat(mtx_.data(), ValuesOf(transform));
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PostConcat(Ptr<Matrix> transform) {
  Concat(mtx_.data(), transform->mtx_.data());
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PreConcat(const Array<float>& transform) {
  Concat(ValuesOf(transform), mtx_.data());
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PreConcat(Ptr<Matrix> transform) {
  Concat(transform->mtx_.data(), mtx_.data());
  return Ref<Matrix>(this);
}

// The product is computed before anything is stored, so `m.SetConcat(a, m)` is a × m.
Ref<Matrix> Matrix::SetConcat(const Array<float>& a, const Array<float>& b) {
  Concat(ValuesOf(a), ValuesOf(b));
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::SetConcat(Ptr<Matrix> a, Ptr<Matrix> b) {
  Concat(a->mtx_.data(), b->mtx_.data());
  return Ref<Matrix>(this);
}

void Matrix::CheckNumber(float value) {
  // Only NaN is refused; infinities pass.
  if (std::isnan(value)) throw IllegalArgumentException();
}

Ref<Matrix> Matrix::PostTranslate(float x, float y) {
  CheckNumber(x);
  CheckNumber(y);
  for (int row = 0; row < 3; ++row) {
    // Equals a product with a translation matrix. In an affine matrix r[2] is 0, 0, 1, so only m6
    // and m7 change.
    float* r = &mtx_[row * 3];
    r[0] += x * r[2];
    r[1] += y * r[2];
  }
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PreTranslate(float x, float y) {
  CheckNumber(x);
  CheckNumber(y);
  // The offset passes through the current transform first: after a scale by 2, PreTranslate(5, 0)
  // adds 10 to m6 where PostTranslate adds 5.
  for (int col = 0; col < 3; ++col) mtx_[6 + col] += x * mtx_[col] + y * mtx_[3 + col];
  return Ref<Matrix>(this);
}

// Fills set_ for the next Concat; the first row (c, s) is where the point (1, 0) lands.
void Matrix::RotationFactors(float angle) {
  if (!set_) set_ = std::make_unique<Values>();
  const float c = FastMath::Cos(angle);
  const float s = FastMath::Sin(angle);
  *set_ = {c, s, 0, -s, c, 0, 0, 0, 1};
}

Ref<Matrix> Matrix::PostRotate(float angle, float px, float py) {
  CheckNumber(angle);
  // A NaN pivot also compares unequal to 0, so it reaches PostTranslate, which throws before
  // anything is stored.
  const bool pivot = px != 0 || py != 0;
  if (pivot) PostTranslate(-px, -py);
  RotationFactors(angle);
  Concat(mtx_.data(), set_->data());
  if (pivot) PostTranslate(px, py);
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PreRotate(float angle, float px, float py) {
  CheckNumber(angle);
  const bool pivot = px != 0 || py != 0;
  // Pre operations reach a point in reverse order of the calls, so the pivot is added first here
  // and subtracted last.
  if (pivot) PreTranslate(px, py);
  RotationFactors(angle);
  Concat(set_->data(), mtx_.data());
  if (pivot) PreTranslate(-px, -py);
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PostScale(float x, float y, float px, float py) {
  CheckNumber(x);
  CheckNumber(y);
  const bool pivot = px != 0 || py != 0;
  if (pivot) PostTranslate(-px, -py);
  // Scales the x and y columns, translation included. PostScale(2, 2, 10, 10) on identity takes m6
  // from −10 to −20 to −10, so (10, 10) stays put.
  for (int row = 0; row < 3; ++row) {
    mtx_[row * 3] *= x;
    mtx_[row * 3 + 1] *= y;
  }
  if (pivot) PostTranslate(px, py);
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::PreScale(float x, float y, float px, float py) {
  CheckNumber(x);
  CheckNumber(y);
  const bool pivot = px != 0 || py != 0;
  if (pivot) PreTranslate(px, py);
  // Scales the first two rows only; the translation in m6 and m7 is kept.
  for (int col = 0; col < 3; ++col) {
    mtx_[col] *= x;
    mtx_[3 + col] *= y;
  }
  if (pivot) PreTranslate(-px, -py);
  return Ref<Matrix>(this);
}

Ref<Matrix> Matrix::SetTranslate(float x, float y) {
  Reset();
  return PostTranslate(x, y);
}

Ref<Matrix> Matrix::SetRotate(float angle, float px, float py) {
  Reset();
  return PostRotate(angle, px, py);
}

Ref<Matrix> Matrix::SetScale(float x, float y, float px, float py) {
  Reset();
  return PostScale(x, y, px, py);
}

Ref<Matrix> Matrix::Translate(float x, float y) { return New<Matrix>()->PostTranslate(x, y); }

Ref<Matrix> Matrix::Rotate(float angle, float px, float py) {
  return New<Matrix>()->PostRotate(angle, px, py);
}

Ref<Matrix> Matrix::Scale(float x, float y, float px, float py) {
  return New<Matrix>()->PostScale(x, y, px, py);
}

Ptr<Matrix> Matrix::TranslateTemporary(float x, float y) {
  Ptr<Matrix> m = Temporary(kTranslateTemp);
  // The slot still holds the result of the previous call.
  m->Reset();
  m->PostTranslate(x, y);
  return m;
}

Ptr<Matrix> Matrix::RotateTemporary(float angle, float px, float py) {
  Ptr<Matrix> m = Temporary(kRotateTemp);
  m->Reset();
  m->PostRotate(angle, px, py);
  return m;
}

Ptr<Matrix> Matrix::ScaleTemporary(float x, float y, float px, float py) {
  Ptr<Matrix> m = Temporary(kScaleTemp);
  m->Reset();
  m->PostScale(x, y, px, py);
  return m;
}

void Matrix::MapPoints(float& x, float& y) const {
  // x and y are references, so y must be computed from the saved x. The third column is not used:
  // there is no perspective divide.
  const float sx = x, sy = y;
  x = sx * mtx_[0] + sy * mtx_[3] + mtx_[6];
  y = sx * mtx_[1] + sy * mtx_[4] + mtx_[7];
}

void Matrix::MapPoints(std::span<float> pts) const {
  // An odd last value is left unchanged.
  for (size_t i = 0; i + 1 < pts.size(); i += 2) MapPoints(pts[i], pts[i + 1]);
}

void Matrix::MapPoints(const Array<float>& pts) const { MapPoints(pts, pts); }

void Matrix::MapPoints(const Array<float>& src, const Array<float>& dst) const {
  for (int32_t i = 0; i + 1 < src.Length(); i += 2) {
    // Each pair is read before it is written, which lets src and dst be the same array.
    float x = src[i], y = src[i + 1];
    MapPoints(x, y);
    dst[i] = x;
    dst[i + 1] = y;
  }
}

bool Matrix::Equals(Ptr<Object> obj) const {
  auto* other = dynamic_cast<const Matrix*>(obj.Get());
  return other != nullptr && other->mtx_ == mtx_;
}

}  // namespace selka::tessel::ui
