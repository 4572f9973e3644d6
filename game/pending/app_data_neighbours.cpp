// What the game object reaches of the sub-screens and of the player's medals before those are
// built.

#include "game/player/player.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::AutoSave() { NotBuilt("AppData::AutoSave"); }

}  // namespace marrowtide::main

namespace marrowtide::game {

int32_t Player::GetTakeMedal() { NotBuilt("Player::GetTakeMedal"); }
void Player::AddMedal(int32_t, int32_t) { NotBuilt("Player::AddMedal"); }
int64_t Player::GetMedalNum() { NotBuilt("Player::GetMedalNum"); }

}  // namespace marrowtide::game
