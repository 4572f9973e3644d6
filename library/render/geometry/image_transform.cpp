/*
 * Setters only store the placement fields; the matrix is worked out when `GetTransform` or
 * `GetPoint` is called, so it is stale between a change and the next call. Sine and cosine come
 * from one cache shared by all instances.
 */
#include "library/render/geometry/image_transform.h"

#include <cmath>
#include <limits>

#include "library/core/numbers.h"
#include "library/util/fast_math.h"

namespace selka::tessel::ui {

using m3d4::util3d::FastMath;

namespace {

// Twelve fractional bits, so 1.5 becomes 6144; `GetPoint` divides by the same number and must
// change with it.
constexpr float kFixedOne = 4096;

// The last angle whose sine and cosine were computed, shared by every placement.
struct TrigCache {
  // Starting at 0 would make a first unrotated placement match the cache and use its cosine of 0,
  // which collapses the image.
  float rotate = std::numeric_limits<float>::quiet_NaN();
  float sin = 0;
  float cos = 0;
};
TrigCache& Cache() {
  static TrigCache cache;
  return cache;
}

}  // namespace

// The matrix is all zeros afterwards, not the identity, until `GetTransform` runs without
// `translate`.
void ImageTransform::Init() {
  Set(0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1);
  transform.fill(0);
}

// The matrix is not taken over, so it has to be computed here again.
void ImageTransform::Copy(Ptr<ImageTransform> from) {
  Set(from->x, from->y, from->scaleX, from->scaleY, from->rotate, from->localX, from->localY,
      from->imageTransX_, from->imageTransY_, from->imageScaleX_, from->imageScaleY_);
}

// Resets the image's own offset and scale to 0 and 1, so values from an earlier longer call do not
// linger.
void ImageTransform::Set(int32_t posX, int32_t posY, float sx, float sy, float angle,
                         int32_t offsetX, int32_t offsetY) {
  Set(posX, posY, sx, sy, angle, offsetX, offsetY, 0, 0, 1, 1);
}

void ImageTransform::Set(int32_t posX, int32_t posY, float sx, float sy, float angle,
                         int32_t offsetX, int32_t offsetY, int32_t imageTransX, int32_t imageTransY,
                         float imageScaleX, float imageScaleY) {
  x = posX;
  y = posY;
  scaleX = sx;
  scaleY = sy;
  rotate = angle;
  localX = offsetX;
  localY = offsetY;
  imageTransX_ = imageTransX;
  imageTransY_ = imageTransY;
  imageScaleX_ = imageScaleX;
  imageScaleY_ = imageScaleY;
}

void ImageTransform::SetPosition(int32_t posX, int32_t posY) {
  x = posX;
  y = posY;
}

void ImageTransform::SetScale(float scale) { SetScale(scale, scale); }

void ImageTransform::SetScale(float sx, float sy) {
  scaleX = sx;
  scaleY = sy;
}

void ImageTransform::SetRotate(float angle) { rotate = angle; }

void ImageTransform::SetLocalOffset(int32_t offsetX, int32_t offsetY) {
  localX = offsetX;
  localY = offsetY;
}

// The result refers to this instance's own array, which the next call overwrites. After a new
// scale or angle, a call with `translate` leaves the other four entries old.
const ImageTransform::Transform& ImageTransform::GetTransform(bool translate) {
  TrigCache& cache = Cache();
  // NaN never equals itself, so the first call always computes.
  if (!(rotate == cache.rotate)) {
    cache.rotate = rotate;
    cache.sin = FastMath::Sin(rotate);
    cache.cos = FastMath::Cos(rotate);
  }
  const float c = cache.cos, s = cache.sin;
  const float ox = static_cast<float>(localX + imageTransX_);
  const float oy = static_cast<float>(localY + imageTransY_);
  if (!translate) {
    transform[0] = FloatToInt(c * scaleX * imageScaleX_ * kFixedOne);
    transform[1] = FloatToInt(-s * scaleY * imageScaleY_ * kFixedOne);
    transform[3] = FloatToInt(s * scaleX * imageScaleX_ * kFixedOne);
    transform[4] = FloatToInt(c * scaleY * imageScaleY_ * kFixedOne);
  }
  // The offset is scaled and rotated before the position is added, but `imageScaleX_` and
  // `imageScaleY_` do not touch it. At angle 0, x 100, scale 2 and offset −10 give 80, stored as
  // 327680.
  transform[2] =
      FloatToInt((static_cast<float>(x) + c * scaleX * ox - s * scaleY * oy) * kFixedOne);
  transform[5] =
      FloatToInt((static_cast<float>(y) + s * scaleX * ox + c * scaleY * oy) * kFixedOne);
  return transform;
}

ImageTransform::Point ImageTransform::GetPoint() {
  const Transform& t = GetTransform(true);
  return {IntDiv(t[2], 4096), IntDiv(t[5], 4096)};
}

ImageTransform::Point ImageTransform::GetPoint(int32_t posX, int32_t posY, float sx, float sy,
                                               float angle, int32_t offsetX, int32_t offsetY) {
  // One scratch instance serves all calls, and the point is returned by value, so later calls do
  // not change it.
  static Ref<ImageTransform>* const shared = new Ref<ImageTransform>(New<ImageTransform>());
  (*shared)->Set(posX, posY, sx, sy, angle, offsetX, offsetY);
  return (*shared)->GetPoint();
}

}  // namespace selka::tessel::ui
