#include "game/field/game_form.h"

#include "game/state/app_data.h"

namespace marrowtide::form {

using main::AppData;

GameForm::GameForm() : MyFormBase(AppData::FORMID_GAME) {}

void GameForm::ResetOffscreen(bool) {
  // The title screen and its dialogs ask for this too, before there is a field to redraw.
  if (!AppData::GetInstance()->player_ || !view_.Get()) return;
  NotBuilt("GameForm::ResetOffscreen");
}

}  // namespace marrowtide::form
