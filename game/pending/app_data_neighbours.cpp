// What the game object reaches of the service client and of the slot saves before those are
// built.

#include "game/player/player.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::OnSaveGame(bool) { NotBuilt("AppData::OnSaveGame"); }

}  // namespace marrowtide::main

namespace marrowtide::main {

void AppData::LoadGame(int32_t, const Array<int8_t>&, bool) { NotBuilt("AppData::LoadGame"); }
void AppData::LoadNextGame() { NotBuilt("AppData::LoadNextGame"); }
void AppData::AutoSave() { NotBuilt("AppData::AutoSave"); }

}  // namespace marrowtide::main

namespace marrowtide::game {

int32_t Player::GetTakeMedal() { NotBuilt("Player::GetTakeMedal"); }
void Player::AddMedal(int32_t, int32_t) { NotBuilt("Player::AddMedal"); }
int64_t Player::GetMedalNum() { NotBuilt("Player::GetMedalNum"); }

}  // namespace marrowtide::game
