/*
 * Covers the rendering, mesh recording and depth side of Graphics with bodies that only report
 * their name to NotBuilt. No render state is touched.
 */
#include "library/render/graphics/graphics.h"

#include "library/core/exception.h"
#include "library/render/mesh_manager.h"

namespace selka::tessel::ui {

void Graphics::BeginGLRender(bool) { NotBuilt("Graphics::BeginGLRender"); }
void Graphics::EndGLRender(bool) { NotBuilt("Graphics::EndGLRender"); }
void Graphics::FlushGLRender(bool) { NotBuilt("Graphics::FlushGLRender"); }
void Graphics::GLClear(bool, bool, bool, int32_t) { NotBuilt("Graphics::GLClear"); }
void Graphics::SetCurrentMeshManager(int32_t) { NotBuilt("Graphics::SetCurrentMeshManager"); }
void Graphics::BeginMeshRecord() { NotBuilt("Graphics::BeginMeshRecord"); }
// A recording has no content here, since BeginMeshRecord starts none, and no empty record is
// returned either.
Ref<MeshRecord> Graphics::EndMeshRecord() { NotBuilt("Graphics::EndMeshRecord"); }
void Graphics::SetDepth(float) { NotBuilt("Graphics::SetDepth"); }
void Graphics::SetDepthOffset(float) { NotBuilt("Graphics::SetDepthOffset"); }
// The two overloads are chosen by argument count and report the same text. Neither saves an offset
// for PopDepthOffset.
void Graphics::PushDepthOffset() { NotBuilt("Graphics::PushDepthOffset"); }
void Graphics::PushDepthOffset(float) { NotBuilt("Graphics::PushDepthOffset"); }
void Graphics::PopDepthOffset() { NotBuilt("Graphics::PopDepthOffset"); }
int32_t Graphics::GetDepthBits() const { NotBuilt("Graphics::GetDepthBits"); }
void Graphics::MaskBalloon(float, float, float, float) { NotBuilt("Graphics::MaskBalloon"); }

}  // namespace selka::tessel::ui
