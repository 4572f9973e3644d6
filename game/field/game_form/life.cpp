#include "game/field/game_form.h"

#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "library/core/java/util/calendar.h"
#include "library/render/blur.h"
#include "library/render/offscreen.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using main::AppData;

GameForm::GameForm()
    : MyFormBase(AppData::FORMID_GAME),
      hitPoint_(New<Vector3D>()),
      touchCameraSpeed_(New<Vector3D>()),
      touchCameraDecimal_(New<Vector3D>()),
      logDate_(java::util::JCalendar::GetInstance()) {}

GameForm::~GameForm() = default;

String GameForm::ToString() const {
  return String(u"GamemForm:") + String::FromInt(state_) + u"," + String::FromInt(errFunc_) + u"," +
         String::FromInt(errLine_);
}

void GameForm::ResetOffscreen(bool limit) {
  // The title screen and its dialogs ask for this too, before there is a field to redraw.
  if (!AppData::GetInstance()->player_ || !view_.Get()) return;
  RedrawFieldOffscreen(limit);
}

bool GameForm::IsBuildState() const {
  switch (state_) {
    case STATE_BUILD:
    case STATE_DESTRUCT:
    case STATE_BUILD_ROAD:
    case STATE_REPLACE:
    case STATE_AREA_DESTRUCT:
      return true;
    default:
      return false;
  }
}

void GameForm::InitFpsBoost() {
  fpsAveFocus_ = 0;
  nextTime_ = 0;
  fpsCount_ = 0;
  skipFps_ = 0;
  aveFps_ = 0;
  skipCount_ = 0;
  frameSkip_ = false;
  fpsAve_ = Array<int32_t>(FPS_AVERAGE_FRAMES);
}

}  // namespace marrowtide::form
