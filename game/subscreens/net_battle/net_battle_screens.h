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

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::game {
class Character;
class NetBattle;
class NetBattleData;
}  // namespace marrowtide::game
namespace marrowtide::game::map {
class LandChip;
}
namespace marrowtide::system::friends::ui {
class Friend;
}
namespace selka::tessel::form {
class FormBase;
}

namespace marrowtide::form {

class MyFormBase;
class SubForm;

// ---- the data exchange (type 87) ----
// Its modes: which steps it queues.
constexpr int32_t NET_BATTLE_DATA_MODE_SEND_RECEIVE = 0;
constexpr int32_t NET_BATTLE_DATA_MODE_SEND = 1;
constexpr int32_t NET_BATTLE_DATA_MODE_RECEIVE = 2;
constexpr int32_t NET_BATTLE_DATA_MODE_BONUS = 3;
constexpr int32_t NET_BATTLE_DATA_MODE_FRIEND = 4;
constexpr int32_t NET_BATTLE_DATA_MODE_SEND_RESULT = 5;
constexpr int32_t NET_BATTLE_DATA_MODE_SEND_RESULT_ONLY = 6;

// The worker that exchanges the net-battle data in `mode`: `info` is the result of a finished
// battle (mode 5) or the result entry to drop (mode 6), `id` the friend id whose row mode 4
// fetches. Once it has closed, its `threadState_` is THSTATE_SUCCESS when every step succeeded,
// and mode 4 leaves the fetched record in its `netBattleData_`.
Ref<SubForm> CreateNetBattleData(int32_t mode, const Array<int32_t>& info = nullptr,
                                 const String& id = u"");

// ---- the entrance (type 88) ----
// Its modes: the free battle, the friend request after a win, the friend battle, the ranking
// challenge.
constexpr int32_t NET_BATTLE_ENTRANCE_SELECT = 0;
constexpr int32_t NET_BATTLE_ENTRANCE_FRIEND = 1;
constexpr int32_t NET_BATTLE_ENTRANCE_MY_FRIEND_BATTLE = 2;
constexpr int32_t NET_BATTLE_ENTRANCE_RANKING_BATTLE = 3;

// The free-battle entrance at the net-battle point `chip` of the world map.
Ref<SubForm> CreateNetBattleEntrance(Ptr<game::map::LandChip> chip);
// The free-battle entrance of debug builds: no stamina, any archive opponent, no sailing.
Ref<SubForm> CreateDebugFreeBattleEntrance();
// The offer to send a friend request to the beaten opponent `friendEntry`.
Ref<SubForm> CreateNetBattleFriend(Ptr<system::friends::ui::Friend> friendEntry);
// The friend battle against the online friend of friend id `id` (decimal text); its `result_`
// is 0 once the battle is armed, 1 when the player backed out.
Ref<SubForm> CreateMyFriendBattle(const String& id);
// The challenge of the ranked player of friend id `id`; its `result_` is 0 once paid, and its
// `netBattleData_` is the opponent.
Ref<SubForm> CreateRankingBattle(const String& id);

// The stamina a free battle costs: a challenge when `battle`, else finding another opponent.
int32_t GetNetBattleStamina(bool battle);
// The stamina of the friend battle, or of the ranking challenge when `form` is one.
int32_t GetFriendBattleStamina(Ptr<SubForm> form);

// ---- the start and the victory (type 89) ----
constexpr int32_t NET_BATTLE_START_MODE_START = 0;
constexpr int32_t NET_BATTLE_START_MODE_WIN = 1;
// The victory scene after a won free battle against `data`.
Ref<SubForm> CreateNetBattleWin(Ptr<game::NetBattleData> data);

// ---- the battle view (type 91) ----
// Its modes: a free battle, a friend battle, a pirate captain met at sea, a ranking challenge.
constexpr int32_t NET_BATTLE_MODE_NORMAL = 0;
constexpr int32_t NET_BATTLE_MODE_FRIEND = 1;
constexpr int32_t NET_BATTLE_MODE_PIRATE_SHIP = 2;
constexpr int32_t NET_BATTLE_MODE_RANKING = 3;
// Whether `form` is a battle view that fights an opponent record (every mode but the pirate's).
bool IsNetBattle(Ptr<SubForm> form);
// The battle view of a free battle against `data`; it writes the outcome into the net-battle
// manager's state.
Ref<SubForm> CreateNetBattle(Ptr<game::NetBattleData> data);
// The battle view of a friend battle against `data`.
Ref<SubForm> CreateFriendBattle(Ptr<game::NetBattleData> data);
// The battle view of a ranking challenge against `data`; nothing is booked.
Ref<SubForm> CreateChallengeBattle(Ptr<game::NetBattleData> data);

// ---- the result (type 92) and the bounty (type 105) ----
// The result screen of a net battle; it grants `bonus` when there is one.
Ref<SubForm> CreateNetBattleResult(bool win, Ptr<data::NetBonus::Bonus> bonus);
// The result screen of a friend battle; it grants `bonus` when there is one.
Ref<SubForm> CreateFriendBattleResult(bool win, Ptr<data::NetBonus::Bonus> bonus);
// The bounty: recruit or cash in one of the beaten opponent's crew members `crews`.
Ref<SubForm> CreateNetBattleCrew(Ptr<java::util::Vector<game::Character>> crews);

// ---- the ranking (type 108) ----
// One row of the battle-point ranking at (x, y) of `form`: `row` is an entry of the ranking
// list, a pair {name, the seven values}.
void DrawNetRankBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t rank,
                    Ptr<Object> row, int32_t x, int32_t y);

// The online friends' service, which stands above the sub-screens: the game's start-up hands
// its calls in. A call left null counts as a service that is not there, and the step that needs
// it fails quietly.
struct NetBattleFriendService {
  using Friend = system::friends::ui::Friend;
  // The player of friend id `id`, or null when the service knows none; raises on a failed
  // exchange.
  Ref<Friend> (*searchFriend)(const String& id) = nullptr;
  // Whether `friendEntry` is in the player's friend list already.
  bool (*isFriend)(Ptr<Friend> friendEntry) = nullptr;
  // Sends the friend request to `friendEntry`; raises when it fails.
  void (*applyFriend)(Ptr<Friend> friendEntry) = nullptr;
  // The friend screen that confirms the request sent to `friendEntry`.
  Ref<selka::tessel::form::FormBase> (*applyConfirm)(Ptr<Friend> friendEntry) = nullptr;
  // The friend error dialog about `friendEntry` after a failed request; made on the worker that
  // sent it, whose connection's last error it reads.
  Ref<selka::tessel::form::FormBase> (*errorDialog)(Ptr<Friend> friendEntry) = nullptr;
};
void SetNetBattleFriendService(const NetBattleFriendService& service);
const NetBattleFriendService& GetNetBattleFriendService();

// Fills the rows of the net-battle screens.
void RegisterNetBattleScreens();

}  // namespace marrowtide::form
