#pragma once

// The host's side of the GPU objects: the context that the loop creates, the screen framebuffer
// that the game draws into, and the drawing shared by the GUI pass. Included by host sources only.

#include <cstdint>
#include <functional>
#include <memory>

#include "host/gpu/gpu.h"

namespace host::gpu::detail {

// After the loop has made the OpenGL 3.3 context current. Throws GpuError when it is too old.
void InitContext();
void ShutdownContext();
// Whether the calling thread may use the GPU: a context exists and this thread holds it. Pixels
// changed on other threads are uploaded when they are next drawn.
bool HasContext();

// The game's picture: rendered at this size, then scaled into the window.
void SetScreenSize(int width, int height);
int ScreenFramebufferWidth();
int ScreenFramebufferHeight();
// Start of a frame: frees GPU objects released on other threads, binds the screen.
void BeginFrame();
// Draws the screen picture into the window's framebuffer at `area` (window pixels from the
// bottom-left), black bars around it.
void Present(int windowWidth, int windowHeight, const Rect& area);
// Sends the frame's drawing to the GPU and waits until the GPU has finished it, calling
// `meanwhile` each time `pollNanos` pass before then, so that the calling thread does other work
// while a software rasteriser fills the picture rather than waiting inside `Present`.
void WaitForDrawing(int64_t pollNanos, const std::function<void()>& meanwhile);

// GUI-pass drawing in screen pixels from the top-left, with the given scissor (screen pixels from
// the top-left), alpha blended, no depth or stencil.
struct GuiQuad {
  float x0, y0, x1, y1;  // screen rectangle
  float u0, v0, u1, v1;  // texture coordinates (v up)
};
// Quads of a colour texture are held back and drawn with the consecutive ones of the same texture,
// tint, scissor and target; anything else that reaches the GPU (immediate geometry, meshes,
// clears, target changes, texture uploads, read-backs) draws them first. Coverage quads are drawn
// at once.
void DrawGuiQuads(uint32_t texture, bool coverage, Color tint, const GuiQuad* quads, int count,
                  const Rect& scissor);
// Draws the held-back GUI quads now.
void FlushGui();

// Which context is current: it changes whenever one is made or shut down. A GL name is only good
// in the context of the generation that made it; the next context gives out the same names again.
uint32_t ContextGeneration();
// Frees a GL object on the UI thread at the next frame (objects may be dropped on any thread).
// The name of a context that has since gone is dropped: freeing it would free another object.
void ReleaseTexture(uint32_t id, uint32_t generation);
void ReleaseFramebuffer(uint32_t framebuffer, uint32_t renderbuffer, uint32_t generation);
void ReleaseBuffers(uint32_t vao, uint32_t buffer, uint32_t indexBuffer, uint32_t generation);

// Draw calls sent to the GPU since start; tests read it to see batching.
int64_t DrawCalls();

// Forgets the GUI pass's GPU objects (the context that held them is gone).
void ResetGui();

// Pending screenshot path, written by the loop after the frame is shown.
void TakePendingScreenshot();

}  // namespace host::gpu::detail
