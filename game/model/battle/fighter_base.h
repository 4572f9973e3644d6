#pragma once

#include <cstdint>

#include "game/data/fighter_facts.h"
#include "game/model/world/script_object_base.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::data {
class Cannon;
class Skill;
}  // namespace marrowtide::data

namespace marrowtide::game {

class Crew;
class Human;

// One combatant of the real-time battles: a crew member in a line of a deck
// battle group (DeckFighter) or of a side-view field (SearchFighter). The base
// holds what both share: the side, the crew member it stands for, the battle
// timers (stagger, aura, hit flash, speed-up, shake), the effect records drawn
// over it, the aura gauge, the action speed, the drops of a fallen enemy, the
// resolution of hits and damage and the fighter's part of the save record.
// Everything runs on the UI thread inside the logic tick; a "tick" is one call
// of the fighter's update.
class FighterBase : public ScriptObjectBase, public data::FighterFacts {
 public:
  // A fighter's side.
  static constexpr int32_t GROUP_TYPE_NONE = -1;
  static constexpr int32_t GROUP_TYPE_PLAYER = 0;
  static constexpr int32_t GROUP_TYPE_ENEMY = 1;

  // Ticks of aura a full gauge gives.
  static constexpr int32_t AURA_TIME = 200;
  // Full scale of the action-wait bar over a deck fighter.
  static constexpr int32_t NEXT_ACT_FRAME = 5000;
  // Stagger points that stun.
  static constexpr int32_t STUMBLE_MAX = 100;
  static constexpr int32_t STAN_WAIT = 100;
  // Ticks of speed-up a speed-up spell gives.
  static constexpr int32_t SPEED_UP_TIME = 200;
  // A hit of weight w shakes the target by (w + 1) times this many pixels.
  static constexpr int32_t DAMAGE_SHOCK = 6;
  // The pop of a floating number lasts this many steps a digit.
  static constexpr int32_t DAMAGE_TABLE_LENGTH = 4;

  // The kinds of effect record; element 0 of each record.
  static constexpr int32_t EFFECT_HIT_INFO_DAMAGE_NUM = 0;
  static constexpr int32_t EFFECT_DAMAGE = 1;
  static constexpr int32_t EFFECT_GUN_SMOKE = 2;
  static constexpr int32_t EFFECT_NORMAL = 3;
  static constexpr int32_t EFFECT_HIT_INFO = 4;
  static constexpr int32_t EFFECT_ADD_MONEY = 7;
  static constexpr int32_t EFFECT_SUB_SP = 8;

  // The verdict words over a struck fighter.
  static constexpr int32_t HIT_INFO_MISS = 0;
  static constexpr int32_t HIT_INFO_GUARD = 1;
  static constexpr int32_t HIT_INFO_REFLECT = 2;
  static constexpr int32_t HIT_INFO_CANCEL = 3;

  // The two kinds of aura gain.
  static constexpr int32_t ADD_AURA_TYPE_DAMAGE = 0;
  static constexpr int32_t ADD_AURA_TYPE_ATTACK = 1;

  // The weapon type of a wand bearer whose birth job lets it strike from the
  // back line, as the hit animation and the attack sound read it.
  static constexpr int32_t WITCH_WEAPON_TYPE = -99;

  // The outcome of the damage computation.
  struct DamageInfo {
    int32_t damage_ = 0;
    // 1 for an ordinary hit, 0 for a critical one.
    int32_t normal_ = 1;
  };

  // A fighter of side `groupType` for the crew member of the walker `h`, when
  // one is given.
  FighterBase(int32_t groupType, Ptr<Human> h);

  // ---- what each kind of fighter answers ----

  // A battle parameter of the crew member: 0 the HP maximum, 1 the SP maximum,
  // ...
  virtual int32_t GetParam(int32_t type) = 0;
  virtual bool IsBackLine() = 0;
  virtual bool IsFrontLine() = 0;
  // The attack patterns: one strike of `damage` on the opposing side `target`
  // (a BattleGroup for a deck fighter, the opposing force for a field fighter).
  virtual void DamageNormal(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                            bool isDiv, int32_t gunWeight, int32_t bowWeight) = 0;
  virtual void DamageDouble(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                            bool isDiv, int32_t gunWeight, int32_t bowWeight) = 0;
  virtual void DamageFront(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                           bool isDiv, int32_t gunWeight, int32_t bowWeight) = 0;
  virtual void DamageAll(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                         bool isDiv, int32_t gunWeight, int32_t bowWeight) = 0;
  // Queues the fighter's death; `fisherman` is 0 when the last blow came from a
  // fisherman.
  virtual void AddCommandIsDead(int32_t capRatio, int8_t fisherman) = 0;
  // A stun in front of the queue, as long as the crew member's HP maximum makes
  // it.
  virtual void InsertCommandStan() = 0;
  // A stun of `wait` ticks in front of the queue.
  virtual void InsertCommandStan(int32_t wait) = 0;
  // The guard pose in front of the queue.
  virtual void InsertCommandGuard() = 0;
  // The id of this kind's stun command.
  virtual int32_t StanScrID() = 0;
  // Shares knowledge experience among the living persons of the own side after
  // a kill.
  virtual void AddKonwExp(int32_t exp) = 0;
  // The chance in per cent that the fallen enemy `target` is captured.
  virtual int32_t CaptureRatio(Ptr<FighterBase> target) = 0;

  // The fighter block of the save, after the scripted-object block.
  void SaveBase(Ptr<java::io::DataOutputStream> os) override;
  void LoadBase(Ptr<java::io::DataInputStream> var_in) override;
  // Binds the crew member once every walker is loaded.
  void LoadFinalBase();

  // Makes the crew member of an enemy: model type 1 a monster, 0 a person, of
  // master-data model `modelID` at about level `lv`.
  void CreateEnemyCrew(int32_t modelType, int32_t modelID, int32_t lv);

  // ---- per tick ----

  // The timers every update starts with.
  void UpdateStart();
  // Speed-up and aura count down.
  void SubEffectTime();
  // Advances the effect records; an error in them empties the list.
  void UpdataEffect();

  // ---- aura, flash, speed ----

  bool IsAuraTime();
  // Turns a full gauge into aura; false when it is not full.
  bool StartAuraTime();
  // Aura at once, whatever the gauge.
  void ForceStartAuraTime();
  // Fills the gauge by a gain of `type` for a weapon of `weight`.
  void AddAuraValue(int32_t type, int32_t weight);
  // A hit flash of `time` ticks, unless one runs.
  void SetFlash(int32_t time = 1);
  // Whether the body is drawn this tick: it blinks while flashing.
  bool IsFlashDraw();
  bool IsSpeedUp();
  int32_t GetActionSpeed();
  bool IsPlayerSide() override { return groupType_ == GROUP_TYPE_PLAYER; }
  Ptr<data::CrewFacts> GetCrewFacts() override;
  // A wand bearer who strikes from the back line as if in front.
  bool IsWitchFront();
  // Whether this monster's model is weak against the model of the monster
  // `target`.
  bool CheckWeek(Ptr<FighterBase> target);

  // ---- a fallen enemy ----

  // Counts the enemy's defeat for the player and its model.
  void DownCount();
  void SetDropAnalyzeItemLv(int32_t lv);
  // The item the fallen enemy drops, or -1; `fisherman` 0 raises every chance.
  int32_t GetDropItemID(int32_t fisherman);
  int32_t GetStaminaExp();
  int32_t GetDefExp();

  // ---- effect records ----

  int32_t GetEffectNum(int32_t type);
  void AddEffectNormal(int32_t seb);
  void AddEffHitInfo(int32_t type);
  void AddEffHitInfoMiss();
  void AddEffectHitInfoGuard();
  void AddEffectHitInfoReflect();
  void AddEffectHitInfoCancel();
  // A floating number of `point` in the colours of side `groupType`; `critical`
  // 0 for a critical hit.
  void AddEffHitInfoDamageNum(int32_t groupType, int32_t point, int8_t critical);
  // The hit animation `seb` of an attack by `crew`, which may be null.
  void AddEffectDamage(int32_t seb, int8_t critical, Ptr<Crew> crew);
  void AddEffectGunSmoke(int32_t x, int32_t y, int32_t dir);
  void AddEffectAddMoney(int32_t money);
  void AddEffectSubSP(int32_t point);
  // Queues the attack sound of weapon type `type`.
  static void PlayAttackSe(int32_t type);

  // ---- drawing ----

  // The aura, the body and the campaign icon at the foot point (x, y).
  void DrawChar(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t height,
                int32_t seb, int32_t frame);
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  // The hit animation of attack pose `sebIndex` at `frame`, or -1 when the
  // frame strikes nothing.
  int32_t GetConvertAttackSeb(int32_t frame, int32_t sebIndex);

  // ---- hits and damage ----

  // One frame of an attack: plays the pose in scr[SEB] at frame scr[FRAME] and
  // resolves its hits on the opposing side `target`. `skill` is null for a
  // plain attack; `scr` is the running command, changed in place.
  void HitScript(Ptr<data::Skill> skill, Array<int32_t> scr, int32_t SEB, int32_t FRAME,
                 Ptr<Object> target);
  bool HitCheck(Ptr<FighterBase> target);
  bool CriticalCheck();
  DamageInfo GetDamage(Ptr<FighterBase> target, int32_t damage, int32_t gunLine, int32_t attackLine,
                       bool isDiv);
  // One strike on one target. `allAttack` is 1 for a back-line target of an
  // all-attack, 0 for a front-line one, -1 otherwise; a `reflect`ed strike's
  // damage is final. The fall of a target is counted only when the strike
  // felled it.
  void ColDamage(Ptr<FighterBase> target, int32_t damage, int32_t effectSeb, int32_t weight,
                 bool isDiv, int32_t gunLine, int32_t bowWeight, int32_t allAttack,
                 bool reflect = false);
  int32_t GetShieldGuartRatio(Ptr<FighterBase> target);
  int32_t GetMinDamage(int32_t damage);
  // A shot of the own side's `cannon` on `target`, standing in line `line`.
  void CannonDamage(Ptr<FighterBase> target, Ptr<data::Cannon> cannon, int32_t line);
  // The capture chance of the fallen enemy `target` against the attacking
  // side's `crews`.
  static int32_t GetCaptureRatio(Ptr<java::util::Vector<Crew>> crews, Ptr<FighterBase> target);

  // ---- fields ----

  int32_t groupType_ = GROUP_TYPE_NONE;
  // The crew member. A player-side member belongs to its walker or the farm; an
  // enemy's is made for the battle and may outlive the fighter as a captive.
  Ref<Crew> crew_;
  // Stagger points; STUMBLE_MAX stuns.
  int32_t stumble_ = 0;
  // Ticks of aura left.
  int32_t auraTime_ = 0;
  // The effect records, oldest first.
  Ref<java::util::Vector<Array<int32_t>>> effect_;
  // 1 when not flashing, 0 while a hit flash runs.
  int8_t flashFlag_ = 1;
  int8_t flashTime_ = 0;
  int32_t speedUpTime_ = 0;
  // The shake in pixels, halved every tick.
  int32_t damageShock_ = 0;
  // 0 for the capturable leader of an enemy group.
  int8_t isLeader_ = 1;
  int32_t dropAnalyzeItemLv_ = 0;
  // Counts down from 60; the campaign icon shows while it is between 1 and 29.
  int32_t rareIconTime_ = 60;
  // While loading: the walker and the farm monster the crew member is bound to,
  // -1 for none.
  int32_t loadFinalCrewIndex_ = -1;
  int32_t loadFinalFarmIndex_ = -1;
};

}  // namespace marrowtide::game
