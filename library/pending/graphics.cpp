#include "library/render/graphics/graphics.h"

#include "library/core/exception.h"

namespace selka::tessel::ui {

void Graphics::SetColor(int32_t, int32_t, int32_t, int32_t) { NotBuilt("Graphics::SetColor"); }
void Graphics::FillRect(float, float, float, float) { NotBuilt("Graphics::FillRect"); }
void Graphics::DrawString(const String&, float, float, int32_t) {
  NotBuilt("Graphics::DrawString");
}
int32_t Graphics::StringWidth(const String&) { NotBuilt("Graphics::StringWidth"); }
void Graphics::PushFont(int32_t) { NotBuilt("Graphics::PushFont"); }
void Graphics::PopFont() { NotBuilt("Graphics::PopFont"); }

}  // namespace selka::tessel::ui
