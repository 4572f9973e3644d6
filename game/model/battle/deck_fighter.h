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
class Skill;
}  // namespace marrowtide::data
namespace marrowtide::game::map {
class DeckChip;
class DeckMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class BattleGroup;
class Crew;
class Human;

// One combatant of a deck battle: a member of a battle group, which holds its
// fighters in a front and a back line and fights another group on the ship's
// deck. Each tick the group updates its fighters; a fighter idle in a battle
// waits out its action time and then attacks, uses an attack skill or casts a
// spell. Its script also plays stun and guard, and the death in which a fallen
// body flies to a free deck cell, may leave an item for the crew to collect and
// may be captured.
//
// The same class serves as an item lying on the deck: an analysis item, a mini
// item or a captured crew member, which the crew pick up and which vanishes
// after ITEM_BREAK_TIME ticks.
class DeckFighter : public FighterBase {
 public:
  static constexpr int8_t LINE_FRONT = 0;
  static constexpr int8_t LINE_BACK = 1;

  static constexpr int32_t ITEM_TYPE_ANALYZE = 0;
  static constexpr int32_t ITEM_TYPE_DROP = 1;
  static constexpr int32_t ITEM_TYPE_CAPTURE = 2;
  // Ticks an item lies on the deck.
  static constexpr int32_t ITEM_BREAK_TIME = 2400;

  static constexpr int32_t SCR_MOVE = 0;
  static constexpr int32_t SCR_WAIT = 1;
  static constexpr int32_t SCR_DIR = 2;
  static constexpr int32_t SCR_DELAY_MOVE = 3;
  static constexpr int32_t SCR_ATTACK = 4;
  static constexpr int32_t SCR_ACTION = 5;
  static constexpr int32_t SCR_STAN = 6;
  static constexpr int32_t SCR_DEAD_EFFECT = 7;
  static constexpr int32_t SCR_IS_DEAD = 8;
  static constexpr int32_t SCR_MAGIC = 9;
  static constexpr int32_t SCR_NO_ACT_WAIT = 10;
  static constexpr int32_t SCR_GUARD = 11;

  // The wait units of an action, before its random 80 to 120 per cent.
  static constexpr int32_t ACTION_WAIT = 3750;
  // Ticks the selection circle shows after the player picks the group.
  static constexpr int32_t SHOW_SIGNAL_TIME = 80;

  // A point on the screen.
  struct DrawPos {
    int32_t x_ = 0;
    int32_t y_ = 0;
  };
  // The sheet and frame a fighter is drawn with.
  struct DrawInfo {
    int32_t seb_ = 0;
    int32_t frame_ = 0;
  };
  // The height a fighter stands above its chip, and the bias of its depth in
  // the drawing order.
  struct Height {
    int32_t height_ = 0;
    int32_t depth_ = 0;
  };

  using ItemList = java::util::Vector<DeckFighter>;

  // A fighter of side `groupType` for the crew member of walker `h`, when one
  // is given.
  explicit DeckFighter(int32_t groupType, Ptr<Human> h = nullptr);

  // A player-side fighter for the crew member of `h`, owned by `group`.
  static Ref<DeckFighter> CreatePlayer(Ptr<BattleGroup> group, Ptr<Human> h);
  // An enemy of master-data model `modelID` (`modelType` 1 a monster, 0 a
  // person), owned by `group`.
  static Ref<DeckFighter> CreateEnemy(Ptr<BattleGroup> group, int32_t modelType, int32_t modelID,
                                      int32_t lv);
  // The items a fallen enemy leaves, each appended to `vec`.
  static void CreateCaptureCrew(Ptr<ItemList> vec, Ptr<Crew> crew, int32_t x, int32_t y);
  static void CreateAnalyzeItem(Ptr<ItemList> vec, int32_t id, int32_t lv, int32_t x, int32_t y);
  // A mini item of drop list `lv`; nothing when no entry wins its roll.
  static void CreateMiniItem(Ptr<ItemList> vec, int32_t lv, int32_t x, int32_t y);

  // ---- the tick ----

  // One tick of a fighter of the group: `battle` while the group fights
  // `target`, `front` while the fighter stands in the front line. False tells
  // the group to take the fighter out of its line, or out of its dead list once
  // its death has played.
  bool Update(int32_t index, bool battle, Ptr<BattleGroup> target, bool front, bool showInfo);
  // One tick of an item object; false once it has lain ITEM_BREAK_TIME ticks.
  bool Update(int32_t index) override;
  // The interpreter; false when the fighter leaves its line or its death has
  // played.
  bool Script(int32_t thisIndex, Ptr<BattleGroup> target, bool front, bool battle);
  bool Script(int32_t thisIndex) override;
  void Control(int32_t index) override;
  void ChangeState(int32_t state) override;
  // The next skill to use, or null for a plain attack or none.
  Ptr<data::Skill> ThinkSkill(bool front);

  // ---- commands ----

  // `rapid` is kept in the command; the move always goes at the group's speed.
  void AddCommandMove(int32_t x, int32_t y, int32_t rapid = 0);
  void AddCommandWait(int32_t wait);
  void AddCommandDir(int32_t dir);
  void AddCommandDelayMove(int32_t delay, int32_t x, int32_t y);
  // `skillID` -1 for a plain attack.
  void AddCommandAttack(int32_t skillID);
  void AddCommandAction(int32_t skillID);
  void AddCommandDeadEffect(int32_t capRatio, int32_t fisherman);
  void AddCommandIsDead(int32_t capRatio, int8_t fisherman) override;
  void AddCommandMagic(int32_t skillID);
  void AddCommandNoActWait();
  void InsertCommandStan() override;
  void InsertCommandStan(int32_t wait) override;
  void InsertCommandGuard() override;
  int32_t StanScrID() override;

  // ---- movement and lines ----

  float GetMoveSpeed() override;
  // One step toward (x, y) at the group's speed; true on arrival.
  bool Move(float x, float y, float rapid);
  // Whether the head command walks.
  bool IsMove();
  int32_t GetParam(int32_t type) override;
  bool IsBackLine() override;
  bool IsFrontLine() override;
  void AddKonwExp(int32_t exp) override;
  // The free deck cell {column, row} where the fallen body comes to rest, or
  // null when the deck has none within reach.
  Array<int32_t> GetDeadPos();
  // Whether the smoke of a fall shows over the fighter: only once the body has landed (and a hand
  // of the crew has lain its time), while the body goes in it.
  bool ShowsDownSmoke();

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

  // ---- drawing ----

  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py);
  void RegistZSort(int32_t ofsX, int32_t ofsY);
  DrawPos GetDrawPos();
  DrawInfo GetDrawInfo();
  Height GetHeight();
  // The deck chip under the fighter; the offsets are not read.
  Ptr<map::DeckChip> GetUnderChip(int32_t ofx = 0, int32_t ofy = 0);

  // ---- the save ----

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<BattleGroup> group, Ptr<java::io::DataInputStream> var_in);
  void LoadFinal();

  // ---- fields ----

  int8_t line_ = LINE_FRONT;
  // Ticks the selection circle still shows.
  int32_t showSignalTime_ = 0;
  // An item object's kind, id, level (or drop list), the walker that claimed it
  // and its age.
  int32_t itemType_ = -1;
  int32_t itemID_ = -1;
  int32_t itemLv_ = -1;
  int32_t itemCatchHumanID_ = -1;
  int32_t itemBreakTime_ = 0;
  // The captive an item object of ITEM_TYPE_CAPTURE carries.
  Ref<Crew> itemCapture_;
  // The owning group; none for item objects.
  Weak<BattleGroup> group_;
  bool isFront_ = false;
  // Whether the gauges show: the battle runs, the group shows its information
  // and the fighter stands in front.
  bool curShowInfo_ = false;
  // 0 for an item object, 1 for a fighter.
  int8_t isItemObj_ = 1;
  int32_t showRareTime_ = 100;
  Array<int32_t> loadFinalTmp_;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // Hands the depth-sorted renderer the drawers of the fighters, once a game object.
  static void SetUpDrawers();
  // The deck the fighter stands on: its group's, or the current ship's for an item.
  Ptr<map::DeckMap> GetDeck();
  void DrawItem(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py);
  void DrawRearSmoke(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py);
  void DrawBattleGauge(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py,
                       const Array<int32_t>& head);
  void DrawSkillMark(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py,
                     const Array<int32_t>& head);
  // Puts `command` at the head of the queue, in front of a command that runs.
  void InsertCommandFront(const Array<int32_t>& command);
  // The handlers of the interpreter's commands.
  ScriptStep RunFighterCommand(const Array<int32_t>& command);
  ScriptStep ScrAction(const Array<int32_t>& command, bool idle);
  ScriptStep ScrAttack(const Array<int32_t>& command, bool idle);
  ScriptStep ScrMagic(const Array<int32_t>& command);
  ScriptStep ScrDeadEffect(const Array<int32_t>& command);
  // The body vanishes in smoke: the log, the drop and the capture of a fallen enemy. True when
  // the enemy was captured, which ends the tick.
  bool LeaveBody(const Array<int32_t>& command);

  // What the running Script was given: the group fought, and whether the battle runs.
  Ref<BattleGroup> scriptTarget_;
  bool scriptBattle_ = false;
  static void _createItem(Ptr<ItemList> vec, Ptr<Crew> crew, int32_t itemType, int32_t itemID,
                          int32_t itemLv, int32_t x, int32_t y);
};

}  // namespace marrowtide::game
