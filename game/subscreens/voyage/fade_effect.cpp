// The black fade over the whole screen with which the voyage's scene changes begin and end.

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using main::Rgb;
using selka::tessel::graph::Graph;

namespace {

// Works out the opacity of a black fill from the frame number alone and keeps no state, so the
// caller counts the frames: darkening goes from 0 to 255 over 10 frames, lightening from 255 to 0.
constexpr int32_t FADE_FRAMES = 10;
constexpr int32_t OPAQUE = 255;

}  // namespace

void FadeEffect(Ptr<selka::tessel::ui::Graphics> g, bool darken, int32_t frame) {
  const int32_t alpha = darken ? Graph::Easing(0, OPAQUE, FADE_FRAMES, frame, 0)
                               : Graph::Easing(OPAQUE, 0, FADE_FRAMES, frame, 0);
  if (alpha == 0) return;
  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  // The fill must start at the screen's corner, so the origin is moved to 0, 0; the guard gives
  // the caller's origin back on return.
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  g->SetOrigin(0, 0);
  ext::util::Lib::FillAlpha(g, Rgb(0, 0, 0), 0, 0, view->GetGameWidth() + 1,
                            view->GetGameHeight() + 1, alpha);
}

}  // namespace marrowtide::form
