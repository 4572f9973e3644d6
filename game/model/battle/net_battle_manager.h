#pragma once

#include <cstdint>

#include "game/data/net_bonus.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::form {
class MyFormBase;
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

class NetBattleData;

// One play-through's net battles, against the uploaded teams of other players or the opponents of
// the free-battle archive, and its friend battles: the net rank and its experience, the win and
// loss counts, the net-battle ship on the world map with the bonus it carries, and two step
// machines that walk the player from one battle screen to the next. The play-through owns it and
// saves it with its own record.
class NetBattleManager : public Object {
 public:
  // Net battles open at this stamina rank.
  static constexpr int32_t NET_BATTLE_OPEN_RANK = 20;
  // The most medals other players' battles against the uploaded team bring at one fetch.
  static constexpr int32_t BONUS_MAX_NUM = 10;
  static constexpr int32_t FREE_BATTLE_WIN_BONUS = 20;
  static constexpr int32_t FREE_BATTLE_LOSE_STREAK = 5;
  // The debug overlay of free-battle results, switched off.
  static constexpr bool DEBUG_FREE_BATTLE_RESULT_DISP = false;

  static constexpr int32_t NET_BATTLE_STATE_NONE = 0;
  // A battle was started and has no outcome yet.
  static constexpr int32_t NET_BATTLE_STATE_START = 1;
  static constexpr int32_t NET_BATTLE_STATE_WIN = 2;
  static constexpr int32_t NET_BATTLE_STATE_LOSE = 3;

  static constexpr int32_t NET_BATTLE_STEP_NONE = 0;
  static constexpr int32_t NET_BATTLE_STEP_START = 1;
  static constexpr int32_t NET_BATTLE_STEP_READY = 2;
  static constexpr int32_t NET_BATTLE_STEP_UPLOAD = 3;
  static constexpr int32_t NET_BATTLE_STEP_MAKE_TASK = 4;
  static constexpr int32_t NET_BATTLE_STEP_SEND_VICTORY = 5;
  static constexpr int32_t NET_BATTLE_STEP_WIN_FRIEND = 6;
  static constexpr int32_t NET_BATTLE_STEP_NEXT_DATA_RECEIVE = 7;
  static constexpr int32_t NET_BATTLE_STEP_CLEAR = 8;
  static constexpr int32_t NET_BATTLE_STEP_END = 9;
  static constexpr int32_t NET_BATTLE_STEP_LOSE = 10;
  static constexpr int32_t NET_BATTLE_STEP_CLEAR_2 = 11;

  static constexpr int32_t FRIEND_BATTLE_STEP_NONE = 0;
  static constexpr int32_t FRIEND_BATTLE_STEP_START = 1;
  static constexpr int32_t FRIEND_BATTLE_STEP_SEND_RESULT = 2;
  static constexpr int32_t FRIEND_BATTLE_STEP_RESULT = 3;
  static constexpr int32_t FRIEND_BATTLE_STEP_END = 4;

  static constexpr int32_t FRIEND_BATTLE_STATE_NONE = 0;
  static constexpr int32_t FRIEND_BATTLE_STATE_START = 1;
  static constexpr int32_t FRIEND_BATTLE_STATE_WIN = 2;
  static constexpr int32_t FRIEND_BATTLE_STATE_LOSE = 3;

  NetBattleManager();

  // No friend battle: step and state 0, no opponent.
  void ClearFriendBattleState();
  // Arms a friend battle against `nb`; the next ProFriendBattle starts it.
  void SetFriendBattleState(Ptr<NetBattleData> nb);
  // Kept for the screens that report a result; it records nothing.
  void AddSendInfo(const Array<int32_t>& add);
  // Forgets the first pending result equal to `add`, which must hold 4 ints to match any.
  void RemoveSendInfo(const Array<int32_t>& add);

  // The medals for other players' battles against the uploaded team, 0 to BONUS_MAX_NUM.
  int32_t GetNetBattleBonusMedal();
  // The experience that rank `lv` stands for.
  static int32_t GetNetRankExp(int32_t lv);
  // The wins still needed for the next rank.
  int32_t GetNetRankNextExp();
  int32_t GetTotalWin();
  int32_t GetTotalLose();
  int32_t GetTotalBattleNum();
  // Draws a new bonus for the ship when it carries none, or always when `force`.
  void CreateNetBattleBonus(bool force);
  // Places the net-battle ship on one of the land map's net-battle cells, away from where it
  // lay; (-1, -1) without cells or before net battles open.
  void DecideNetShipPos();
  // The ship's cell while net battles are open, else (-1, -1).
  Array<int32_t> GetNetBattlePos();
  // Whether the play-through's clock has reached the next Monday of the weekly rank-up.
  bool CheckRankUpTiming();

  // The step machines, called once a frame by the main screen `form` over which their screens
  // are pushed. True while the step holds the world still.
  bool ProNetBattle(Ptr<form::MyFormBase> form);
  bool ProFriendBattle(Ptr<form::MyFormBase> form);

  // Grants a drawn bonus; nothing for null.
  void AddBonus(Ptr<data::NetBonus::Bonus> obj);
  // Draws a drawn bonus growing in over its first frames; nothing for null.
  void DrawBonus(Ptr<selka::tessel::ui::Graphics> g, Ptr<data::NetBonus::Bonus> obj, int32_t x,
                 int32_t y, int32_t frame);
  // The debug overlay of the free-battle results, drawn only in debug builds.
  void DrawNetBattleInfo(Ptr<selka::tessel::ui::Graphics> g, int32_t nx, int32_t ny,
                         int32_t anchor);
  // The free-battle tier of a net rank, 0 to 7.
  static int32_t GetFreeBattleRank(int32_t rank);

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in);

  // Other players' battles against the uploaded team since the last fetch; not saved.
  int32_t netBattleTmpWin_ = 0;
  int32_t netBattleTmpLose_ = 0;
  // The net rank (1 or more) and the wins counted toward the next.
  int32_t netBattleRank_ = 1;
  int32_t netBattleExp_ = 0;
  // Results recorded on the service, and those of battles fought on this device.
  int32_t netBattleWin_ = 0;
  int32_t netBattleLose_ = 0;
  int32_t localBattleWin_ = 0;
  int32_t localBattleLose_ = 0;
  // The next Monday 00:00 in seconds of the play-through's clock; 0 until set.
  int64_t nextWeekMonday_ = 0;
  // Results still to be sent, int[4] each.
  Ref<java::util::Vector<Array<int32_t>>> netBattleSendInfo_;
  int32_t friendBattleStep_ = FRIEND_BATTLE_STEP_NONE;
  int32_t friendBattleState_ = FRIEND_BATTLE_STATE_NONE;
  Ref<NetBattleData> friendData_;
  // The friend battle's bonus, an index of the net-bonus table.
  int32_t friendBattleBonus_ = 0;
  // The net-battle ship's cell on the land map; -1 when there is none.
  int32_t netBattleShipX_ = -1;
  int32_t netBattleShipY_ = -1;
  int32_t netBattleState_ = NET_BATTLE_STATE_NONE;
  int32_t netBattleStep_ = NET_BATTLE_STEP_NONE;
  // The bonus the net-battle ship carries, or null.
  Ref<data::NetBonus::Bonus> netBattleBonus_;
  // Debug builds only: free battles show their results.
  bool freeBattleDebug_ = false;
  // The rank at which the free-battle opponents were last drawn; kept by the data screen.
  int32_t netBattlePrevRank_ = 0;
  Array<int32_t> decideNetShipPosTmp_ = Array<int32_t>(2);
  // The screen the current step pushed; null once the step has seen it close.
  Ref<form::SubForm> dialog_;

 private:
  // The net battle's steps that need more than a line.
  void NetStepStart();
  // The battle view is pushed and the result step comes next.
  void NetStepFight();
  // False while the step waits for its screen or for an outcome.
  bool NetStepSendResult();
  void NetStepWin();
  bool NetStepNextOpponent();
  // The ship moves on with a new bonus and the result is shown.
  void NetStepEnd();
  void FriendStepResult();
  void FriendStepEnd();
};

}  // namespace marrowtide::game
