#pragma once

// Turns a position, scale, rotation and offsets into the fixed-point 2 × 3 transform that places
// an image: 4096 is 1.0, and a point (u, v) of the image lands at
// ((u·t[0] + v·t[1] + t[2]) / 4096, (u·t[3] + v·t[4] + t[5]) / 4096). Angles are in degrees. The
// sine and cosine of the last angle are cached for all instances, so a run of placements at one
// angle computes them once. UI thread only.

#include <array>
#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {

class ImageTransform : public Object {
 public:
  using Transform = std::array<int32_t, 6>;
  using Point = std::array<int32_t, 2>;

  ImageTransform() = default;
  void Init();
  // The eleven placement fields of `from`.
  void Copy(Ptr<ImageTransform> from);
  void Set(int32_t posX, int32_t posY, float sx, float sy, float angle, int32_t offsetX = 0,
           int32_t offsetY = 0);
  void Set(int32_t posX, int32_t posY, float sx, float sy, float angle, int32_t offsetX,
           int32_t offsetY, int32_t imageTransX, int32_t imageTransY, float imageScaleX,
           float imageScaleY);
  void SetPosition(int32_t posX, int32_t posY);
  void SetScale(float scale);
  void SetScale(float sx, float sy);
  void SetRotate(float angle);
  void SetLocalOffset(int32_t offsetX, int32_t offsetY);

  // This instance's transform; with `translate` only the two translation entries are recomputed.
  const Transform& GetTransform(bool translate = false);
  // The placed origin in whole pixels.
  Point GetPoint();
  static Point GetPoint(int32_t posX, int32_t posY, float sx, float sy, float angle,
                        int32_t offsetX, int32_t offsetY);

  int32_t x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  float rotate = 0;
  int32_t localX = 0, localY = 0;
  int32_t imageTransX_ = 0, imageTransY_ = 0;
  float imageScaleX_ = 1, imageScaleY_ = 1;
  Transform transform{};
};

}  // namespace selka::tessel::ui
