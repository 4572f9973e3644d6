#pragma once

// What the three awakening screens share: how a farm monster serves as the material of an
// awakening, and the boxes that show a farm monster in their lists.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class EnemyModel;
}  // namespace marrowtide::data
namespace marrowtide::game {
class Monster;
}  // namespace marrowtide::game

namespace marrowtide::form {

class SubForm;

// The farm monster of a farm entry (`Player::FarmEntry`); null for an egg or another object.
Ptr<game::Monster> FarmMonster(Ptr<Object> entry);
bool IsAboard(Ptr<game::Monster> monster);
// Whether `candidate` can be used up as the material of species `material` in the awakening of
// `monster`: another monster of that species, not aboard, not awakened itself, of at least the
// level that `monster`'s size asks.
bool IsUsableMaterial(Ptr<game::Monster> candidate, Ptr<data::EnemyModel> material,
                      Ptr<game::Monster> monster);
// Whether the player's stamina rank is below what awakening `monster` needs.
bool LacksStaminaRank(Ptr<game::Monster> monster);

// How the farm stands for one material species of an awakening.
enum class MaterialState : int8_t {
  Usable,    // a monster of the farm can be used
  Aboard,    // the only ones of enough level are aboard the ship
  Level,     // the ones on the farm are of too low a level
  None,      // the farm holds none
  NotFound,  // the species is not in the book yet
};
struct MaterialCheck {
  MaterialState state = MaterialState::None;
  // The monster aboard, for MaterialState::Aboard.
  Ptr<game::Monster> aboard;
};
MaterialCheck CheckMaterial(Ptr<game::Monster> monster, Ptr<data::EnemyModel> material);
// The message of a check that is not usable; `lineBreak` gives the two-line dialog form, else
// the one line of the choice screen. Empty for a usable one.
String MaterialText(const MaterialCheck& check, Ptr<data::EnemyModel> material, bool lineBreak);

// A list row of `monster`, 219 × 40 at (x, y): its name, stars and level (mode 0) or its six
// parameters (mode 1); with `check` a monster the player's rank cannot yet awaken shows the
// rank it needs.
void DrawFinalEvoMonsterLongBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                                int32_t y, Ptr<game::Monster> monster, int32_t mode, bool focus,
                                bool check);
// The small box of `monster`, 41 × 38, animated while `focus`.
void DrawFinalEvoMonsterBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                            int32_t y, Ptr<game::Monster> monster, bool focus);

}  // namespace marrowtide::form
