// The bodies of what the rest of the game calls of the main game screen before it is built.

#include "game/field/game_form.h"
#include "library/core/exception.h"

namespace marrowtide::form {

bool GameForm::Init() { NotBuilt("GameForm::Init"); }
bool GameForm::IsCameraNoneState() { NotBuilt("GameForm::IsCameraNoneState"); }
void GameForm::RedrawFieldOffscreen(bool) { NotBuilt("GameForm::RedrawFieldOffscreen"); }
void GameForm::ChangeState(int32_t) { NotBuilt("GameForm::ChangeState"); }

}  // namespace marrowtide::form
