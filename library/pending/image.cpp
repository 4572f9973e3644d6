/*
 * Supplies the pixel, text-task and optimize-record members of Image as bodies that go straight to
 * NotBuilt. No image is made, read, changed or released by them.
 */
#include "library/render/image/image.h"
#include "library/core/exception.h"
#include "library/media/font.h"

namespace selka::tessel::ui {

void Image::CheckUse() { NotBuilt("Image::CheckUse"); }
int32_t Image::GetAlphaType() { NotBuilt("Image::GetAlphaType"); }
void Image::SetWrapMode(bool) { NotBuilt("Image::SetWrapMode"); }
void Image::Dispose() { NotBuilt("Image::Dispose"); }
void Image::AddTextRenderTask(const TextRenderTask&) { NotBuilt("Image::AddTextRenderTask"); }
// The array passed in is not filled, so its contents can't be taken as pixels.
Array<EngineColor> Image::GetPixels(int32_t, int32_t, int32_t, int32_t, Array<EngineColor>,
                                    int32_t) {
  NotBuilt("Image::GetPixels");
}
void Image::SetPixels(int32_t, int32_t, int32_t, int32_t, const Array<EngineColor>&, int32_t) {
  NotBuilt("Image::SetPixels");
}
Ref<Image> Image::CreateImage(int32_t, int32_t, Format, Filter) { NotBuilt("Image::CreateImage"); }
// Not the same as an empty optional: a caller gets no "no record" answer to branch on, because the
// call ends in NotBuilt. The block lookup below behaves alike.
std::optional<Image::OptRecord> Image::GetOptimize(int32_t, int32_t, int32_t) const {
  NotBuilt("Image::GetOptimize");
}
std::optional<Image::OptRecord> Image::GetOptimizeBlock(int32_t, int32_t) const {
  NotBuilt("Image::GetOptimizeBlock");
}
Image::SebEntry Image::GetOptimizeSeb(int32_t) const { NotBuilt("Image::GetOptimizeSeb"); }
int32_t Image::GetOptimizeSebCount() const { NotBuilt("Image::GetOptimizeSebCount"); }
Ptr<Image> Image::GetOptimizeRef(int32_t) { NotBuilt("Image::GetOptimizeRef"); }
// Building a task already ends here, so a caller that makes one for AddTextRenderTask doesn't get
// as far as that call.
Image::TextRenderTask::TextRenderTask(const String&, float, float, int32_t, int32_t,
                                      Ptr<ui::Font>) {
  NotBuilt("Image::TextRenderTask::TextRenderTask");
}

}  // namespace selka::tessel::ui
