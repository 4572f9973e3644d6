// The helper library's drawing that covers the whole game surface: the centred origin of screens
// laid out for 240 × 240, and the fade to black of a scene change.

#include <algorithm>
#include <cstdlib>

#include "game/ext/game_surface.h"
#include "game/ext/lib.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::ext::util {

namespace {

using selka::tessel::ui::Graphics;

constexpr int32_t OPAQUE = 255;
// Rows of one band of the fade; a weak drawing device draws fewer, taller bands.
constexpr int32_t FADE_BAND_WEAK = 20;
constexpr int32_t FADE_BAND = 2;
// The bulge of the fade's soft edge.
constexpr int32_t FADE_BULGE = 80;

}  // namespace

void Lib::SetCenterOrigin(Ptr<Graphics> g, int32_t width, int32_t height) {
  Ptr<GameSurface> view = GameSurface::Get();
  g->SetOrigin(static_cast<float>((view->GetGameWidth() - width) / 2),
               static_cast<float>((view->GetGameHeight() - height) / 2));
}

void Lib::FillFade(Ptr<Graphics> g, int32_t frame, int32_t length) {
  using selka::tessel::graph::Graph;
  if (length == 0) return;
  Ptr<GameSurface> view = GameSurface::Get();
  const int32_t height = view->GetGameHeight() + 1;
  const int32_t width = view->GetGameWidth() + 1;
  g->PushOrigin(0, 0, false);
  g->PushClip(0, 0, static_cast<float>(width), static_cast<float>(height));
  g->BeginGLRender(true);
  const int32_t band =
      selka::tessel::native::SelkaPlugin::IsWeakDrawDevice() ? FADE_BAND_WEAK : FADE_BAND;
  const int32_t half = height / 2;
  const int32_t f = std::max(frame, 0);
  const int32_t shift = Graph::Easing(half, -half, length, f <= length ? length - f : 0, 0);
  for (int32_t top = 0; top < height; top += band) {
    const int32_t bh = std::min(band, height - top);
    const int32_t c = std::abs(half - top - bh / 2);
    const int32_t alpha = Graph::Easing(0, OPAQUE, half, c + shift, FADE_BULGE);
    if (alpha > 0) {
      g->SetRenderMode(Graphics::OP_ADD, alpha, OPAQUE - alpha);
      g->SetColor(Graphics::BLACK);
      g->FillRect(0, static_cast<float>(top), static_cast<float>(width), static_cast<float>(bh));
    }
  }
  g->SetRenderMode();
  g->PopOrigin();
  g->PopClip();
  g->EndGLRender(false);
}

}  // namespace marrowtide::ext::util
