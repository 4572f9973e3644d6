#pragma once

#include <cstdint>

#include "game/model/battle/fighter_base.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::data {
class Cannon;
class Cheer;
class Skill;
}  // namespace marrowtide::data

namespace marrowtide::game {

class Crew;
class FieldBase;
class Human;

// One combatant of a side-view field battle: the battles of a course walk or a
// land survey, and the net battles against uploaded crews and pirate ships. It
// stands for a crew member of the player, an enemy of the master data or a
// member of an uploaded team, in a line of its force; it may man the ship's
// cannon instead of fighting hand to hand. The field owns the forces and
// updates every fighter once a tick.
class SearchFighter : public FighterBase {
 public:
  using FighterList = java::util::Vector<SearchFighter>;

  // The walking speed of every field fighter, in pixels a tick.
  static constexpr float DEFAULT_SPEED = 2.23f;
  // The nominal wait between actions, before its random 80 to 120 per cent.
  static constexpr int32_t SEARCH_NEXT_ACT_FRAME = 5000;

  static constexpr int32_t SCR_MOVE = 0;
  static constexpr int32_t SCR_ACTION = 1;
  static constexpr int32_t SCR_ATTACK = 2;
  static constexpr int32_t SCR_STAN = 3;
  static constexpr int32_t SCR_IS_DEAD = 4;
  static constexpr int32_t SCR_DEAD_EFFECT = 5;
  static constexpr int32_t SCR_MAGIC = 6;
  static constexpr int32_t SCR_NO_ACT_WAIT = 7;
  static constexpr int32_t SCR_GUARD = 8;
  static constexpr int32_t SCR_JOY = 9;
  static constexpr int32_t SCR_CANNON_WAIT = 10;
  static constexpr int32_t SCR_CANNON_FIRE = 11;
  static constexpr int32_t SCR_COMMAND_EFFECT = 12;

  // An empty fighter to load into.
  SearchFighter();
  // A player-side fighter for walker `h` on `field` (which may be null),
  // manning cannon `cannonID` unless it is -1.
  SearchFighter(Ptr<Human> h, Ptr<FieldBase> field, int32_t cannonID = -1);

  // An enemy of master-data model `modelID` (`modelType` 1 a monster, 0 a
  // person).
  static Ref<SearchFighter> CreateEnemy(Ptr<FieldBase> field, int32_t modelType, int32_t modelID,
                                        int32_t lv);
  // An opponent fighter for a member `crew` of an uploaded team, rested to
  // full.
  static Ref<SearchFighter> CreateNetFighter(Ptr<FieldBase> field, Ptr<Crew> crew,
                                             int32_t cannonID);

  // ---- the tick ----

  // One tick against the opposing force `target` (null for a fallen fighter)
  // beside the own force `ally`; fighters act only while `battle`. False takes
  // the fighter out of its force.
  bool Update(int32_t index, Ptr<FighterList> target, Ptr<FighterList> ally, bool battle);
  bool Script(int32_t index, Ptr<FighterList> target, Ptr<FighterList> ally, bool battle);
  bool Update(int32_t index) override;
  bool Script(int32_t index) override;
  void Control(int32_t index) override;
  void ChangeState(int32_t state) override;
  // The next skill to use, or null.
  Ptr<data::Skill> ThinkSkill();

  // ---- queries ----

  // A parameter with the running cheer commands applied.
  int32_t GetParam(int32_t paramType) override;
  // The first running cheer command of `type` for side `group`, or null.
  Ptr<data::Cheer> CheckMoveBattleCommand(int32_t type, int32_t group);
  // The hit bonus of a running hit cheer.
  int32_t GetCheerHitRatio();
  float GetMoveSpeed() override;
  bool IsCannon();
  // The cannon manned, or null when the index lies outside the table.
  Ptr<data::Cannon> GetCannon();
  bool IsFrontLine() override;
  bool IsBackLine() override;
  int32_t StanScrID() override;
  // The reach by which the field orders fighters into lines.
  int32_t GetSortkRange();

  // ---- commands ----

  void AddCommandMove(int32_t x, int32_t y);
  // A move in front of the queue at `mul` tenths of the speed.
  void InsertCommandMove(int32_t x, int32_t y, int32_t mul);
  void AddCommandAction(int32_t skillID);
  void AddCommandAttack(int32_t skillID);
  void InsertCommandStan() override;
  void InsertCommandStan(int32_t wait) override;
  void AddCommandIsDead(int32_t capRatio, int8_t fisherman) override;
  void AddCommandDeadEffect(int32_t capRatio, int32_t fisherman);
  void AddCommandMagic(int32_t skillID);
  void AddCommandNoActWait();
  void InsertCommandGuard() override;
  void AddCommandJoy();
  void AddCommandCannonWait();
  void AddCommandCannonFire();
  // The pose of a cheer command in front of the queue; `icon` shows the item
  // mark.
  void InsertCommandCommandEffect(bool joy, bool icon);

  // ---- damage ----

  void DamageNormal(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                    bool isDiv, int32_t gunWeight, int32_t bowWeight) override;
  void DamageDouble(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                    bool isDiv, int32_t gunWeight, int32_t bowWeight) override;
  void DamageFront(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                   bool isDiv, int32_t gunWeight, int32_t bowWeight) override;
  void DamageAll(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target, bool isDiv,
                 int32_t gunWeight, int32_t bowWeight) override;
  int32_t CaptureRatio(Ptr<FighterBase> target) override;
  void AddKonwExp(int32_t exp) override;

  // ---- drawing ----

  // Registers the fighter, standing at an offset (ofsX, ofsY), for this frame's
  // drawing.
  void RegistZSort(int32_t ofsX, int32_t ofsY);
  // {sheet, frame} of the body.
  Array<int32_t> GetDrawInfo();
  // Paints the fighter with its feet at (x, y).
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);

  // ---- the save ----

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in, Ptr<FieldBase> field);
  void LoadFinal();

  // ---- fields ----

  // The field's mark while it rebuilds its lists.
  bool delete_ = false;
  // The place in the formation order.
  int32_t sortID_ = 0;
  Weak<FieldBase> field_;
  // The line from the front and the slot in it; -1 until placed.
  int32_t lineX_ = -1;
  int32_t lineY_ = -1;
  int32_t stopFrame_ = 0;
  // The cannon manned; -1 for none.
  int32_t cannonID_ = -1;
  // Whether the fighter stood still last tick.
  bool isStop_ = false;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // What the running tick was given, for the command handlers; empty between ticks.
  struct Tick {
    Ref<FighterList> target;
    Ref<FighterList> ally;
    bool battle = false;
  };

  // The command handlers of the tick, one a command id.
  ScriptStep CommandMove(Array<int32_t> scr);
  ScriptStep CommandAction(Array<int32_t> scr);
  ScriptStep CommandAttack(Array<int32_t> scr);
  // The steps of an attack, one a step of its record, and what they share.
  struct AttackMove;
  ScriptStep AttackStart(Array<int32_t> scr, const AttackMove& move);
  ScriptStep AttackWindUp(Array<int32_t> scr, const AttackMove& move);
  ScriptStep AttackLunge(Array<int32_t> scr, const AttackMove& move);
  ScriptStep AttackStrike(Array<int32_t> scr, const AttackMove& move);
  ScriptStep AttackHold(Array<int32_t> scr, const AttackMove& move);
  ScriptStep AttackBack(Array<int32_t> scr, const AttackMove& move);
  void PayAttackSkill(const AttackMove& move);
  // The walking sheet an attacker shows between its poses, facing its way.
  void ShowAttackWalk(const AttackMove& move);
  void ShowAttackPose(Array<int32_t> scr);
  ScriptStep CommandStan(Array<int32_t> scr);
  ScriptStep CommandIsDead(Array<int32_t> scr);
  ScriptStep CommandDeadEffect(Array<int32_t> scr);
  ScriptStep CommandMagic(Array<int32_t> scr);
  ScriptStep CommandNoActWait(Array<int32_t> scr);
  ScriptStep CommandGuard(Array<int32_t> scr);
  ScriptStep CommandJoy(Array<int32_t> scr);
  ScriptStep CommandCannonWait(Array<int32_t> scr);
  ScriptStep CommandCannonFire(Array<int32_t> scr);
  ScriptStep CommandCommandEffect(Array<int32_t> scr);
  // The fallen enemy's spoils, as its burst hides the body.
  void LeaveSpoils(Array<int32_t> scr);
  // Ends command `scr` wherever a hit has moved it in the queue.
  ScriptStep Finish(const Array<int32_t>& scr);
  // An idle fighter's choice of what to do next (the act decision).
  void Think();
  // Whether the fighter reaches the enemy from its line, `e` lines further with the range cheer.
  bool HasReach(int32_t e);
  void GunRound(Ptr<FieldBase> field, Ptr<FighterList> victims, int32_t damage, int32_t effectSeb,
                int32_t weight, bool isDiv, int32_t gunWeight, int32_t bowWeight);

  Tick tick_;
};

}  // namespace marrowtide::game
