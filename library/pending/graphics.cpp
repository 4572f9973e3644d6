/*
 * Lets drawing code link against Graphics, with each call ending in NotBuilt before any colour,
 * font, matrix or origin changes. The parameters are unnamed because no body reads them.
 */
#include "library/render/graphics/graphics.h"

#include "library/core/exception.h"

namespace selka::tessel::ui {

// The one-argument SetColor below reports the same text, so the message alone doesn't separate the
// two.
void Graphics::SetColor(int32_t, int32_t, int32_t, int32_t) { NotBuilt("Graphics::SetColor"); }
void Graphics::FillRect(float, float, float, float) { NotBuilt("Graphics::FillRect"); }
void Graphics::DrawString(const String&, float, float, int32_t) {
  NotBuilt("Graphics::DrawString");
}
int32_t Graphics::StringWidth(const String&) { NotBuilt("Graphics::StringWidth"); }
void Graphics::PushFont(int32_t) { NotBuilt("Graphics::PushFont"); }
void Graphics::PopFont() { NotBuilt("Graphics::PopFont"); }
// The push and pop pairs in this group have no stack behind them: a push saves nothing and a pop
// restores nothing.
void Graphics::PushMatrix(Ptr<Matrix>) { NotBuilt("Graphics::PushMatrix"); }
void Graphics::PopMatrix() { NotBuilt("Graphics::PopMatrix"); }
void Graphics::SetColor(int32_t) { NotBuilt("Graphics::SetColor"); }
void Graphics::SetFont(Ptr<Font>) { NotBuilt("Graphics::SetFont"); }
// No font is handed back, not even the one passed in. As with the other bodies that have a result
// type, this relies on NotBuilt not returning.
Ref<Font> Graphics::GetFont(Ptr<Font>) { NotBuilt("Graphics::GetFont"); }
void Graphics::BeginGLRender(bool) { NotBuilt("Graphics::BeginGLRender"); }
void Graphics::EndGLRender(bool) { NotBuilt("Graphics::EndGLRender"); }
void Graphics::PushOrigin(float, float, bool) { NotBuilt("Graphics::PushOrigin"); }
void Graphics::PopOrigin() { NotBuilt("Graphics::PopOrigin"); }
void Graphics::SetOrigin(float, float) { NotBuilt("Graphics::SetOrigin"); }
void Graphics::ClearClip() { NotBuilt("Graphics::ClearClip"); }
void Graphics::PushRenderMode(int32_t, int32_t, int32_t) { NotBuilt("Graphics::PushRenderMode"); }
void Graphics::PopRenderMode() { NotBuilt("Graphics::PopRenderMode"); }
void Graphics::InitGUIGroup() { NotBuilt("Graphics::InitGUIGroup"); }
void Graphics::EndGUIGroup() { NotBuilt("Graphics::EndGUIGroup"); }

}  // namespace selka::tessel::ui
