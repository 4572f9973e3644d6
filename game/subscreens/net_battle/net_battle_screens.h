#pragma once

// The net-battle screens: the entrance, the data exchange and the start, the battle view, its
// results, rewards and ranking, and the battle items.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "game/data/net_bonus.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::game {
class NetBattleData;
}
namespace marrowtide::game::map {
class LandChip;
}

namespace marrowtide::form {

class SubForm;

// The net-battle entrance at the free-battle spot `chip` of the world map.
Ref<SubForm> CreateNetBattleEntrance(Ptr<game::map::LandChip> chip);
// The worker that fetches the net-battle opponents' data in `mode`.
Ref<SubForm> CreateNetBattleData(int32_t mode);
// The same worker sending the result `info` of a finished battle.
Ref<SubForm> CreateNetBattleData(int32_t mode, const Array<int32_t>& info);
// The battle view of a net battle against `data`; it writes the outcome into the net-battle
// manager's state.
Ref<SubForm> CreateNetBattle(Ptr<game::NetBattleData> data);
// The win screen after a net battle against `data`.
Ref<SubForm> CreateNetBattleWin(Ptr<game::NetBattleData> data);
// The clear screen that grants the net-battle ship's bonus.
Ref<SubForm> CreateNetBattleClear();
// The result screen of a net battle; it grants `bonus` when there is one.
Ref<SubForm> CreateNetBattleResult(bool win, Ptr<data::NetBonus::Bonus> bonus);
// The net-battle entrance for a friend battle against the friend `id`; its result tells the
// friend list what to do (0: close the list too).
Ref<SubForm> CreateMyFriendBattle(const String& id);
// The battle view of a friend battle against `data`.
Ref<SubForm> CreateFriendBattle(Ptr<game::NetBattleData> data);
// The clear screen of a won friend battle against the friend called `name`.
Ref<SubForm> CreateFriendBattleClear(const String& name);
// The result screen of a friend battle; it grants `bonus` when there is one.
Ref<SubForm> CreateFriendBattleResult(bool win, Ptr<data::NetBonus::Bonus> bonus);

// Fills the rows of the net-battle screens.
void RegisterNetBattleScreens();

}  // namespace marrowtide::form
