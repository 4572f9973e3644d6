/*
 * Holds what is needed to place one sprite-sheet icon in a line of text: the sheet, which frame to
 * show, and its placement, scale and colour settings. The setters store values as given, with no
 * range check, so a caller must pass a frame that the sheet has. All but the key can be changed
 * after construction.
 */
#pragma once

// An icon from a sprite sheet that a text shows inline with "<pic=key>". Pictographs are
// registered by key in the text layout's table.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"

namespace selka::tessel::ui {

class Pictograph : public Object {
 public:
  Pictograph(const String& key, Ptr<Seb> seb, int32_t frame, int32_t wait, int32_t x, int32_t y,
             int32_t margin, int32_t scale, bool enableColor);

  const String& GetKey() const { return key_; }
  Ptr<Seb> GetSeb() const { return seb_.Get(); }
  void SetSeb(Ptr<Seb> seb) { seb_ = seb; }
  int32_t GetFrame() const { return frame_; }
  void SetFrame(int32_t frame) { frame_ = frame; }
  int32_t GetWait() const { return wait_; }
  void SetWait(int32_t wait) { wait_ = wait; }
  int32_t GetX() const { return x_; }
  void SetX(int32_t x) { x_ = x; }
  int32_t GetY() const { return y_; }
  void SetY(int32_t y) { y_ = y; }
  int32_t GetMargin() const { return margin_; }
  void SetMargin(int32_t margin) { margin_ = margin; }
  Ptr<Matrix> GetTransform() const { return transform_.Get(); }
  void SetTransform(Ptr<Matrix> transform) { transform_ = transform; }
  int32_t GetScale() const { return scale_; }
  void SetScale(int32_t scale) { scale_ = scale; }
  bool GetEnableColor() const { return enableColor_; }
  void SetEnableColor(bool enable) { enableColor_ = enable; }

 private:
  // Has no setter, so an icon keeps the key it was made with and a table entry filed under it
  // stays valid.
  String key_;
  Ref<Seb> seb_;
  int32_t frame_;
  int32_t wait_;
  int32_t x_;
  int32_t y_;
  int32_t margin_;
  // Not a constructor argument; callers supply it through SetTransform.
  Ref<Matrix> transform_;
  int32_t scale_;
  bool enableColor_;
};

}  // namespace selka::tessel::ui
