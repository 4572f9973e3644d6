// The zoom and the glide of a camera scene, as both the event scenes and the opening of a hidden
// area of the home port play it.

#include "game/field/camera_scene.h"

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::graph::Graph;

namespace {

constexpr int32_t ZOOM_FRAMES = 10;
constexpr int32_t ZOOM_IN = 100;
constexpr int32_t ZOOM_EDGING = 100;
constexpr int32_t GLIDE_FRAMES = 40;
constexpr int32_t GLIDE_EDGING = 80;

// One update of the zoom toward `scale`; true once it is over.
bool ZoomToward(Ptr<SubForm> form, int32_t scale) {
  Ptr<GameForm> game = AppData::GetInstance()->frmGame_;
  form->scaleFrame_ += 1;
  if (form->scaleFrame_ > ZOOM_FRAMES) return true;
  game->SetScale(
      Graph::Easing(game->GetScale(), scale, ZOOM_FRAMES, form->scaleFrame_, ZOOM_EDGING));
  return false;
}

}  // namespace

// While the camera zooms in, the glide's start follows the cursor; the glide then eases from
// there to the point over its frames, moving the player's cursor and the field's alike.
bool GlideCameraIn(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!ZoomToward(form, ZOOM_IN)) {
    const Array<int32_t> cursor = app->player_->GetCursor();
    form->selectX_ = cursor[0];
    form->selectY_ = cursor[1];
    return false;
  }
  form->frame_ += 1;
  if (form->frame_ > GLIDE_FRAMES - 1) return true;
  const int32_t x =
      Graph::Easing(form->selectX_, form->endX_, GLIDE_FRAMES, form->frame_, GLIDE_EDGING);
  const int32_t y =
      Graph::Easing(form->selectY_, form->endY_, GLIDE_FRAMES, form->frame_, GLIDE_EDGING);
  app->player_->SetCursor(x, y);
  app->frmGame_->SetCursor(x, y);
  return false;
}

bool ZoomCameraBack(Ptr<SubForm> form) { return ZoomToward(form, form->orgScale_); }

}  // namespace marrowtide::form
