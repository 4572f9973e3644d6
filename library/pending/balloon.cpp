#include "library/media/balloon.h"

#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

Balloon::Balloon(const String&, int32_t) { NotBuilt("Balloon::Balloon"); }
Balloon::Balloon(Ptr<Balloon>) { NotBuilt("Balloon::Balloon"); }
void Balloon::SetText(const String&) { NotBuilt("Balloon::SetText"); }
void Balloon::SetSpace(int32_t, int32_t, int32_t, int32_t, BalloonRender) {
  NotBuilt("Balloon::SetSpace");
}
void Balloon::SetSpace(int32_t, int32_t, int32_t, int32_t, BalloonRender2) {
  NotBuilt("Balloon::SetSpace");
}
void Balloon::SetSpace(Ptr<ui::Seb>, int32_t, Ptr<ui::Seb>, int32_t, int32_t, int32_t,
                       BalloonRender) {
  NotBuilt("Balloon::SetSpace");
}
void Balloon::SetSpace(Ptr<ui::Seb>, int32_t, Ptr<ui::Seb>, int32_t, int32_t, int32_t,
                       BalloonRender2) {
  NotBuilt("Balloon::SetSpace");
}
void Balloon::SetClip(float, float, float, float) { NotBuilt("Balloon::SetClip"); }
void Balloon::AddMask(float, float, float, float) { NotBuilt("Balloon::AddMask"); }
void Balloon::Draw(Ptr<Graphics>, float, float) { NotBuilt("Balloon::Draw"); }
void Balloon::Draw(Ptr<Graphics>, float, float, const host::gpu::Matrix4&) {
  NotBuilt("Balloon::Draw");
}
void Balloon::SetBorder(float, float, float, float) { NotBuilt("Balloon::SetBorder"); }
bool Balloon::HasTemplate() { NotBuilt("Balloon::HasTemplate"); }
void Balloon::MakeTemplate() { NotBuilt("Balloon::MakeTemplate"); }
void Balloon::DrawTemplate(Ptr<Graphics>, float, float, float, float) {
  NotBuilt("Balloon::DrawTemplate");
}
void Balloon::DrawRepeat(Ptr<Graphics>, float, float, float, float, Ptr<ui::Seb>, int32_t) {
  NotBuilt("Balloon::DrawRepeat");
}

}  // namespace selka::tessel::ui
