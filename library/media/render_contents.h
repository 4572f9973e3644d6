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

  int32_t Frame = 0;
  int32_t BlendMode = 0;
  int32_t BlendColor = 0;
  type::Rect Rectangle;
  RenderMethodDelegate RenderMethod;

 private:
  Ref<Seb> seb_;
};

}  // namespace selka::tessel::ui
