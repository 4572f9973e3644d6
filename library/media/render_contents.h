#pragma once

// A drawable: a sheet frame or a drawing callback, with a blend mode.

#include <cstdint>
#include <functional>

#include "library/core/core.h"
#include "library/core/types/rect.h"

namespace selka::tessel::ui {

class Graphics;
class Seb;

// Lists of things to draw (menus of pictures, effect layers) hold each entry as one of these, so
// that a sheet frame and a piece of drawing code can stand side by side and share a blend mode.
class RenderContents : public Object {
 public:
  using RenderMethodDelegate = std::function<void(Ptr<Graphics> g, type::RectF rc)>;

  RenderContents(Ptr<Seb> seb, int32_t frame = 0, int32_t blendMode = 0, int32_t blendColor = 0);
  RenderContents(RenderMethodDelegate method, type::Rect rect, int32_t blendMode,
                 int32_t blendColor);
  RenderContents(Ptr<Seb> seb, int32_t frame, RenderMethodDelegate method, int32_t blendMode,
                 int32_t blendColor);

  String ToString() const override;
  void Draw(Ptr<Graphics> g, float x, float y);

  Ptr<Seb> GetSeb() const { return seb_; }
  void SetSeb(Ptr<Seb> seb) { seb_ = seb; }
  int32_t GetFrame() const { return frame_; }
  void SetFrame(int32_t frame) { frame_ = frame; }
  int32_t GetBlendMode() const { return blendMode_; }
  void SetBlendMode(int32_t mode) { blendMode_ = mode; }
  int32_t GetBlendColor() const { return blendColor_; }
  void SetBlendColor(int32_t color) { blendColor_ = color; }
  const RenderMethodDelegate& GetRenderMethod() const { return renderMethod_; }
  void SetRenderMethod(RenderMethodDelegate method) { renderMethod_ = std::move(method); }

  type::Rect Rectangle;

 private:
  Ref<Seb> seb_;
  int32_t frame_ = 0;
  int32_t blendMode_ = 0;
  int32_t blendColor_ = 0;
  RenderMethodDelegate renderMethod_;
};

}  // namespace selka::tessel::ui
