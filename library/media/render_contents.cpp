// A sheet frame or a drawing callback with its blend mode.

#include "library/media/render_contents.h"

#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

// Draws a sheet frame, a callback or both under one blend mode, the callback after the sheet and
// placed by Rectangle.
RenderContents::RenderContents(Ptr<Seb> seb, int32_t frame, int32_t blendMode, int32_t blendColor)
    : Frame(frame), BlendMode(blendMode), BlendColor(blendColor), seb_(seb) {
  // Taken only here: a later SetSeb or change of Frame leaves the old box in place.
  if (seb_) Rectangle = seb_->GetBRect(frame);
}

RenderContents::RenderContents(RenderMethodDelegate method, type::Rect rect, int32_t blendMode,
                               int32_t blendColor)
    : BlendMode(blendMode),
      BlendColor(blendColor),
      Rectangle(rect),
      RenderMethod(std::move(method)) {}

RenderContents::RenderContents(Ptr<Seb> seb, int32_t frame, RenderMethodDelegate method,
                               int32_t blendMode, int32_t blendColor)
    : RenderContents(seb, frame, blendMode, blendColor) {
  // Rectangle stays the frame's box, so the callback is given the sheet's bounds.
  RenderMethod = std::move(method);
}

String RenderContents::ToString() const {
  if (!seb_) return Object::ToString();
  return seb_->GetName().IsNull() ? String(u"") : seb_->GetName();
}

void RenderContents::Draw(Ptr<Graphics> g, float x, float y) {
  // Held in a local so that push and pop still match if the callback changes BlendMode.
  const bool blended = BlendMode != 0;
  if (blended) g->PushBlendMode(BlendMode, BlendColor);
  ScopeGuard pop([&] {
    if (blended) g->PopBlendMode();
  });
  if (seb_) seb_->Draw(g, x, y, Frame, -1);
  if (RenderMethod) {
    const bool local = g->CheckLocalMatrix();
    if (local) g->BeginLocalCoordinationRef(x, y);
    // Declared after `pop`, so it runs first and the nesting unwinds in reverse order.
    ScopeGuard leave([&] {
      if (local) g->EndLocalCoordination();
    });
    // A Rectangle of (2, 3, 10, 8) drawn at (100, 50) arrives as (102, 53, 10, 8), with or without
    // local coordination.
    RenderMethod(
        g, type::RectF(x + static_cast<float>(Rectangle.X), y + static_cast<float>(Rectangle.Y),
                       static_cast<float>(Rectangle.Width), static_cast<float>(Rectangle.Height)));
  }
}

}  // namespace selka::tessel::ui
