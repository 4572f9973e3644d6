#pragma once

#include <cstdint>
#include <functional>

#include "game/model/battle/field_base.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace selka::tessel::ui {
class Graphics;
class ResourceManager;
}  // namespace selka::tessel::ui
namespace marrowtide::data {
class ShipData;
}  // namespace marrowtide::data
namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

class NetBattleData;
class NetForce;

// A side-view battle at sea against another player's uploaded team, or against the crew of a
// pirate ship of the master data. A net battle runs against the clock: it is lost when its time
// runs out. Its opponent comes from another player's record, so any record either makes a battle
// or is refused with the net battle's message; none may crash or hang the game.
class NetBattle : public FieldBase {
 public:
  static constexpr int32_t STATE_BATTLE_START = 0;
  static constexpr int32_t STATE_BATTLE = 1;
  static constexpr int32_t STATE_STUFF = 2;
  static constexpr int32_t STATE_BATTLE_END = 3;

  static constexpr int32_t SCR_BATTLE_START = 0;
  static constexpr int32_t SCR_CHANGE_STATE = 1;
  static constexpr int32_t SCR_LINE_STUFF = 2;
  static constexpr int32_t SCR_BATTLE_END = 3;
  static constexpr int32_t SCR_START_TALK = 4;
  static constexpr int32_t SCR_END_TALK = 5;
  static constexpr int32_t SCR_BATTLE_COMMAND = 6;
  static constexpr int32_t SCR_BATTLE_ITEM = 7;
  static constexpr int32_t SCR_RESERVE_CLEAR = 8;

  // The sheets of the battle's own set.
  static constexpr int32_t RESNETBATTLE_SEB_SEA = 0;
  static constexpr int32_t RESNETBATTLE_SEB_SHIP = 1;
  static constexpr int32_t RESNETBATTLE_SEB_EFFECT = 2;

  // The ticks a net battle lasts.
  static constexpr int32_t BATTLE_TIME = 6000;

  // A net battle against the opponent record `dat`.
  explicit NetBattle(Ptr<NetBattleData> dat);
  // A pirate-ship battle against the crew of `ship`.
  explicit NetBattle(Ptr<data::ShipData> ship);

  bool IsBattleState() override;
  bool IsTripleLine() override;
  void AddCommandBattleCommand(int32_t type) override;
  void AddCommandCheerReserveClear() override;
  void AddCommandBattleItem(int32_t itemID) override;

  // Builds both sides. A record that does not read raises its error; the battle screen cancels
  // the net battle with its message.
  void Init();
  // Builds side 0.
  void CreatePlayerForce();
  // Restarts a pirate-ship battle after a defeat with a fresh side 0.
  void ContinueInit();

  // One frame: the logic steps due now. False once the battle is over; `form` shows it.
  bool Update(Ptr<form::SubForm> form);
  // One logic step of Update.
  bool _update(Ptr<form::SubForm> form);
  // Steps every fighter; the side whose lines must close up, or -1.
  int32_t ForceUpdate();
  // Works through the field's commands; always true.
  bool Script(Ptr<form::SubForm> form);
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY);

  void AddCommandBattleStart();
  void AddCommandChangeState(int32_t state);
  void AddCommandStuff(int32_t type);
  // `win` is the winning side, 0 the player's.
  void AddCommandBattleEnd(int8_t win);
  void AddCommandStartTalk();
  void AddCommandEndTalk();

  // The fighters, the summed maximum HP and the gunners of side `type`.
  int32_t GetTotalForceNum(int32_t type);
  int32_t GetTotalHP(int32_t type);
  int32_t GetCannonForceNum(int32_t type);
  using FieldBase::GetCannonForceNum;

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in);
  void LoadFinal();
  // Releases the battle's set.
  void Dispose();

  // The battle's sprite set, loaded on first draw.
  Ref<selka::tessel::ui::ResourceManager> res_;
  // The opponent's team as read from its record (net battle only).
  Ref<NetForce> netForce_;
  int32_t state_ = STATE_BATTLE_START;
  // The opponent record, or null in a pirate-ship battle.
  Ref<NetBattleData> netBattleData_;
  // The pirate ship, or null in a net battle.
  Ref<data::ShipData> shipData_;
  // Ticks left; a net battle ends at 0.
  int32_t battleTime_ = BATTLE_TIME;
  // 1 until the battle is continued after a defeat.
  int8_t isContinue_ = 1;
  int64_t startTime_ = 0;
  // Real time in milliseconds of the last step of battleTime_.
  int64_t timeTmp_ = 0;
  // The wall clock in milliseconds that the battle's time runs by; tests give their own.
  std::function<int64_t()> clock_;
};

}  // namespace marrowtide::game
