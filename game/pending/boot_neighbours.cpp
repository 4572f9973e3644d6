// What the entry, the boot screen and the screen base call of the support screen and the main
// game screen before those are built.

#include "game/boot/boot_form.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/online/sp_form.h"
#include "game/player/player.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"

namespace marrowtide::form {

SpForm::SpForm(std::exception_ptr) : MyFormBase(main::AppData::FORMID_SP_2) {
  NotBuilt("SpForm::SpForm");
}
bool GameForm::Init() { NotBuilt("GameForm::Init"); }

}  // namespace marrowtide::form

namespace marrowtide::game {

void Player::RealTimeProcess() { NotBuilt("Player::RealTimeProcess"); }

}  // namespace marrowtide::game
