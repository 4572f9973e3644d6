// The glide of the field's cursor, and the camera centred on it, to a point of the map: the game
// screen opens it when a tap picks a chip in its build states, so the player watches the camera
// move and cannot act meanwhile.

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/system/system_screens.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::graph::Graph;

namespace {

constexpr int32_t GLIDE_EDGING = 80;

void InitMoveCamera(Ptr<SubForm> form) { form->backAlpha_ = false; }

// Each frame eases from where the cursor stands, so the glide slows as it nears the target.
bool ProMoveCamera(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  form->frame_ += 1;
  if (form->frame_ >= form->value1_) {
    form->Pop();
    return true;
  }
  Ptr<game::Player> player = app->player_;
  Array<int32_t> cursor = player->GetCursor();
  const int32_t cx = cursor[0];
  const int32_t cy = cursor[1];
  const int32_t a = Graph::Easing(cx, form->selectX_, form->value1_, form->frame_, GLIDE_EDGING);
  const int32_t b = Graph::Easing(cy, form->selectY_, form->value1_, form->frame_, GLIDE_EDGING);
  player->SetCursor(a, b);
  app->frmGame_->SetCursor(a, b, true);
  return true;
}

}  // namespace

Ref<SubForm> CreateMoveCamera(int32_t posX, int32_t posY, int32_t wait) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_MOVE_CAMERA);
  form->selectX_ = posX;
  form->selectY_ = posY;
  form->value1_ = wait;
  return form;
}

SubFormScreen MoveCameraScreen() {
  return SubFormScreen{.init = InitMoveCamera, .step = ProMoveCamera};
}

}  // namespace marrowtide::form
