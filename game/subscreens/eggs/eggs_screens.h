#pragma once

// The egg and monster screens: the monster farm (the port's egg shop) and the warehouse egg list,
// the monster book, awakening and the monster fortune, egg feeding and hatching.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class WharfArea;
}

namespace marrowtide::game {
class Monster;
}

namespace marrowtide::form {

class SubForm;

// The hatching of the egg of farm entry `farmEntry`, whose time is up.
Ref<SubForm> CreateEggHatching(Ptr<Object> farmEntry);
// The monster farm of port area `area`, the island's egg shop.
Ref<SubForm> CreateWharfShopEgg(Ptr<data::WharfArea> area);
// The monster lottery that the player has waiting.
Ref<SubForm> CreateMonsterLottery();
// The new monster `monster` of a prize, shown as it joins the farm.
Ref<SubForm> CreateGetMonster(Ptr<game::Monster> monster);

// The empty parameter frame, 197 × 52, of the monster book and of the crew's parameter box;
// `slash` adds a slash in each of its two wide cells.
void DrawParamBoxEmpty(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool slash);

// Fills the rows of the egg and monster screens.
void RegisterEggScreens();

}  // namespace marrowtide::form
