// A sheet frame or a drawing callback with its blend mode.

#include "library/media/render_contents.h"

#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

RenderContents::RenderContents(Ptr<Seb> seb, int32_t frame, int32_t blendMode, int32_t blendColor)
    : seb_(seb), frame_(frame), blendMode_(blendMode), blendColor_(blendColor) {
  if (seb_) Rectangle = seb_->GetBRect(frame);
}

RenderContents::RenderContents(RenderMethodDelegate method, type::Rect rect, int32_t blendMode,
                               int32_t blendColor)
    : Rectangle(rect),
      blendMode_(blendMode),
      blendColor_(blendColor),
      renderMethod_(std::move(method)) {}

RenderContents::RenderContents(Ptr<Seb> seb, int32_t frame, RenderMethodDelegate method,
                               int32_t blendMode, int32_t blendColor)
    : RenderContents(seb, frame, blendMode, blendColor) {
  renderMethod_ = std::move(method);
}

String RenderContents::ToString() const {
  if (!seb_) return Object::ToString();
  return seb_->GetName().IsNull() ? String(u"") : seb_->GetName();
}

void RenderContents::Draw(Ptr<Graphics> g, float x, float y) {
  const bool blended = blendMode_ != 0;
  if (blended) g->PushBlendMode(blendMode_, blendColor_);
  ScopeGuard pop([&] {
    if (blended) g->PopBlendMode();
  });
  if (seb_) seb_->Draw(g, x, y, frame_, -1);
  if (renderMethod_) {
    const bool local = g->CheckLocalMatrix();
    if (local) g->BeginLocalCoordinationRef(x, y);
    ScopeGuard leave([&] {
      if (local) g->EndLocalCoordination();
    });
    renderMethod_(
        g, type::RectF(x + static_cast<float>(Rectangle.X), y + static_cast<float>(Rectangle.Y),
                       static_cast<float>(Rectangle.Width), static_cast<float>(Rectangle.Height)));
  }
}

}  // namespace selka::tessel::ui
