// What the map effects, the interior-cell touch effect, the soft-label new-marks and the mouse
// wheel call of the maps, the depth-sorted drawing, the player and the field camera before those
// are built.

#include "game/field/game_form.h"
#include "game/player/player.h"
#include "game/state/app_data.h"
#include "game/surface/touch_effect.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::RegistZSortEffect(Ptr<game::map::MapBase>, int32_t, int32_t) {
  NotBuilt("AppData::RegistZSortEffect");
}

}  // namespace marrowtide::main

namespace marrowtide::game {

void Player::EventFlagOff(int32_t) { NotBuilt("Player::EventFlagOff"); }

}  // namespace marrowtide::game

namespace marrowtide::surface {

// Placed on the interior map's cells under the field camera's zoom, which come with that map.
void TouchEffect::DrawMapChip(Ptr<selka::tessel::ui::Graphics>, int32_t, float, float, float) {
  NotBuilt("TouchEffect::DrawMapChip");
}

}  // namespace marrowtide::surface

namespace marrowtide::form {

bool GameForm::IsCameraNoneState() { NotBuilt("GameForm::IsCameraNoneState"); }

}  // namespace marrowtide::form
