#pragma once

// A short flash where a button, a tab, a walker or a cell was touched.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Image;
}

namespace marrowtide::surface {

class TouchEffect : public Object {
 public:
  static constexpr int32_t ID_BUTTON = 0;

  // The argument of a button effect: the pressed picture, and its drawn width and height and its
  // source rectangle {w, h, u, v, w, h}.
  class ButtonPicture : public Object {
   public:
    ButtonPicture(Ref<selka::tessel::ui::Image> image, Array<float> cell)
        : image_(std::move(image)), cell_(std::move(cell)) {}
    Ref<selka::tessel::ui::Image> image_;
    Array<float> cell_;
  };

  float vx_ = 0;
  float vy_ = 0;
  Ref<Object> arg_;
};

}  // namespace marrowtide::surface
