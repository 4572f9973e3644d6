#pragma once

#include <cstdint>
#include <functional>

#include "game/state/app_data_link.h"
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
namespace marrowtide::ext::util {
template <typename T>
class CacheArray;
}  // namespace marrowtide::ext::util
namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main
namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form
namespace marrowtide::data {
class Cheer;
class EnemyGroup;
}  // namespace marrowtide::data

namespace marrowtide::game {

class Crew;
class SearchFighter;

// The ground of a side-view battle, shared by the battles of exploration (SearchBattle) and the
// net battles (NetBattle): the two forces and their lines, the field's command queue, the dust
// and smoke of the field, the items and captured crew dropped on it, and the player's means
// beyond the fight itself: the cheer-command gauge and points and the cannon's stock.
class FieldBase : public Object {
 public:
  using FighterList = java::util::Vector<SearchFighter>;
  using Script_t = ext::util::CacheArray<Array<int32_t>>;

  // Something dropped on the field: {kind, id, level, x, y}, and the crew member captured, if
  // that is what it is.
  struct DropItem : Object {
    Array<int32_t> info_;
    Ref<Crew> crew_;
  };

  static constexpr int32_t BATTLE_COMMAND_EFFECT_TIME = 1000;
  static constexpr int32_t COMMAND_GAUGE_MAX = 1250;
  static constexpr int32_t COMMAND_POINT_MAX = 9;
  static constexpr int32_t CANNON_STOCK_MAX = 3;
  // The cannon's wait for its next shot runs up to this.
  static constexpr int32_t CANNON_STOCK_WAIT_MAX = 500000;
  static constexpr int32_t FORCE_PLAYER = 0;
  static constexpr int32_t FORCE_ENEMY = 1;
  static constexpr int32_t FORCE_LINE_MAX = 3;
  static constexpr int32_t LINE_HEIGHT = 14;
  static constexpr int32_t LINE_CENTER_SPACE = 40;
  static constexpr int32_t PLAYER_START_POS = -100;
  static constexpr int32_t ENEMY_START_POS = 160;
  static constexpr int32_t BATTLE_END_STATE_NONE = 0;
  static constexpr int32_t BATTLE_END_STATE_WIN = 1;
  static constexpr int32_t BATTLE_END_STATE_LOSE = 2;
  static constexpr int32_t ITEM_TYPE_ANALYZE = 0;
  static constexpr int32_t ITEM_TYPE_DROP = 1;
  static constexpr int32_t ITEM_TYPE_CAPTURE = 2;
  static constexpr int32_t EFFECT_UPPER_SMOKE = 0;
  static constexpr int32_t EFFECT_RUN_SMOKE = 1;
  // Enemies from this index on appear without smoke.
  static constexpr int32_t UPPER_SMOKE_LIMIT = 7;

  // ---- what each kind of field answers ----

  // Whether the fighters are at it.
  virtual bool IsBattleState() = 0;
  // Whether the forces stand in the wide layout of three lines or more.
  virtual bool IsTripleLine() = 0;
  // Queues the working of a cheer command of type `info`.
  virtual void AddCommandBattleCommand(int32_t info) = 0;
  // Queues the clearing of the reserved cheer command.
  virtual void AddCommandCheerReserveClear() = 0;
  // Queues the use of item `itemID` in battle.
  virtual void AddCommandBattleItem(int32_t itemID) = 0;

  // ---- the command queue ----

  // Appends, or while a command runs inserts behind it in the order queued.
  void AddCommand(const Array<int32_t>& script);

  // ---- cheer commands and the cannon ----

  // The points cheer command `c` costs now, at most 10.
  int32_t GetCommandPoint(Ptr<data::Cheer> c);
  // Pays the item command's points for item `itemID`, chosen from the battle's item list, and
  // queues its use; nothing when the player has no item command.
  void UseChosenItem(int32_t itemID);
  // False for the kinds that weaken the enemy.
  bool CheckCommandEffectType(int32_t type);
  int32_t GetGaugeAddLv();
  int32_t GetGaugeAdd();
  // The frame's gauge, cheer timers and cannon stock; `gaugeUpScrID` is the command during which
  // the gauge still fills.
  void BattleCommandUpdate(int32_t gaugeUpScrID);
  // The progress to the next shot, 0 to 100.
  int32_t GetCannonRatio();
  bool IsCannonStockMax();

  // ---- the forces ----

  // Fills the enemy force from an enemy-group record at level `enemyLv`.
  void AddEnemyGroup(Ptr<data::EnemyGroup> group, int32_t enemyLv);
  // The side's hit points left.
  int32_t GetForceHP(int32_t type);
  // The living fighters of line `line` of `v`, in order; a new list.
  Ref<FighterList> GetLineFighter(Ptr<FighterList> v, int32_t line);
  // Whether line `line` of `v` holds a living fighter: GetLineFighter's list is not empty.
  bool HasLineFighter(Ptr<FighterList> v, int32_t line);
  // The living non-cannon or cannon fighters of `v` in line `line`; -1 when `v` holds no living
  // fighter of the kind at all.
  int32_t GetForceLineNum(Ptr<FighterList> v, int32_t line);
  int32_t GetCannonForceNum(Ptr<FighterList> v, int32_t line);
  // The spacing of fighters in a force of `size`.
  static int32_t GetLineSpace(int32_t size);

  // `force` in a line-up's order: the fighters `order` names by their place in `force` first, in
  // its order, then the others in theirs. A place outside the force is passed over, and one named
  // twice places its fighter once. Each fighter's `sortID_` becomes its place where the order
  // names it and 0 where it does not; `delete_` is left marking the fighters it named.
  static Ref<FighterList> InLineUpOrder(Ptr<FighterList> force, const Array<int32_t>& order);
  // Logs `fighters`, one line a fighter, for a debug build: name, nightmare flag and parameters,
  // with the HP the fighter has left before its most when `hpLeft`.
  static void LogFighters(Ptr<FighterList> fighters, bool hpLeft);

  // ---- formation: `type` is the side ----

  void SetFormation(int32_t type, Ptr<FighterList> vec, bool first = true);
  // Lines the fighters up, entering from off the field when `first`; with `move` they walk
  // there, else they stand there at once.
  void SetForcePosition(int32_t type, Ptr<FighterList> vec, bool first, bool move = false);
  void SetCannonFormation(Ptr<FighterList> vec, int32_t type, bool move);

  // ---- drops and effects ----

  void AddDropCrew(Ptr<Crew> crew, int32_t x, int32_t y);
  void AddAnalyzeItem(int32_t id, int32_t lv, int32_t x, int32_t y);
  // A random item of drop table `lv`; nothing when no row of it wins its roll.
  void AddMiniItem(int32_t lv, int32_t x, int32_t y);
  // Enemy `index` appears in smoke after `wait` frames.
  void AddEffectUpperSmoke(int32_t index, int32_t wait);
  void AddEffectRunSmoke(int32_t x, int32_t y);
  void UpdateEffect();

  // Registers the fallen, the forces, the drops and the effects for depth-sorted drawing; a
  // fighter outside minX..maxX is left out unless both are 0; nightmare monsters only with
  // `nightmare`.
  void RegistZSort(int32_t ofx, int32_t ofy, int32_t shipOffX, int32_t minX, int32_t maxX,
                   bool nightmare);
  void RegistZSort(int32_t ofx, int32_t ofy, int32_t minX, int32_t maxX, bool nightmare) {
    RegistZSort(ofx, ofy, 0, minX, maxX, nightmare);
  }

  // A battle against an uploaded crew, not against a ship.
  bool IsNetBattle();

  // ---- fields ----

  // One remaining effect time per cheer command of the player; null when cheers are not used.
  Array<int32_t> battleCommandEffect_;
  int32_t commandPoint_ = 0;
  int32_t commandGauge_ = 0;
  int32_t cannonStock_ = 0;
  int32_t cannonStockWait_ = 0;
  int32_t useCannonID_ = -1;
  int32_t cheerUpNum_ = 0;
  static inline main::AppDataLink apdat_;
  // Where AddCommand inserts while a command runs; -1 appends.
  int32_t insertScriptIndex_ = -1;
  Ref<Script_t> script_;
  // The two forces, FORCE_PLAYER and FORCE_ENEMY, made by the subclass.
  Array<Ref<FighterList>> force_;
  // Each side's hit points at the start, for the gauges.
  Array<int32_t> hpMax_ = Array<int32_t>(2);
  // The fallen, kept while their death plays.
  Ref<FighterList> deadFighter_;
  Ref<java::util::Vector<Array<int32_t>>> effect_;
  Ref<java::util::Vector<DropItem>> dropItem_;
  int32_t battleEndState_ = BATTLE_END_STATE_NONE;
  // The real time in milliseconds of the last high-speed second counted; 0 before the first.
  int64_t highSpeedCounter_ = 0;

 protected:
  FieldBase();

  // The common builder of the drops.
  void _addDropItem(Ptr<Crew> crew, int32_t itemType, int32_t itemID, int32_t itemLv, int32_t x,
                    int32_t y);
  int32_t _getForceLineNum(Ptr<FighterList> v, int32_t line, bool cannon);

  // The records that both battles keep alike: a list of fighters (a force or the fallen), each
  // read back onto this field, and the drops with the crew member each carries.
  static void SaveFighters(Ptr<java::io::DataOutputStream> os, Ptr<FighterList> fighters);
  Ref<FighterList> LoadFighters(Ptr<java::io::DataInputStream> in);
  void SaveDrops(Ptr<java::io::DataOutputStream> os);
  void LoadDrops(Ptr<java::io::DataInputStream> in);

  // Makes every fighter whose crew member has died and who is busy with something else play its
  // death at once.
  void PlayFallenDeaths();
  // Plays the deaths of the fallen, from the last to the first; one whose death is over leaves
  // the field.
  void UpdateFallen();
  // What a felled foe earns the player: quest experience from its defence experience, stamina
  // experience, and a monster's count in the campaign.
  static void CreditFallenFoe(Ptr<SearchFighter> f);
  // A crew member felled in the battle gets up and walks home, if it has a walker.
  static void SendFallenHome(Ptr<SearchFighter> f);

  // Whether the fighters are at it: both sides stand, and the battle is `fighting` (in its fight
  // or closing up its lines) or has `lineStuffScrID`, the closing up, at the head of its queue.
  bool IsFighting(bool fighting, int32_t lineStuffScrID);

  // ---- the commands that both battles run alike ----

  // A side closing up its lines is done when none of its fighters is still walking to its place.
  static bool LineSettled(Ptr<FighterList> side);
  // Shows the enemy group's leader saying its opening (`start`) or closing talk, when the group
  // has one.
  static void PushLeaderTalk(Ptr<data::EnemyGroup> group, bool start);
  // A cheer command `scr` ({id, type or item, step, frames}), or a battle item with `item`: the
  // side it acts on strikes its pose, with joy where it helps its own side; true once every
  // fighter there has seen the pose through.
  bool PlayCheerPoses(const Array<int32_t>& scr, bool item);
  // Lets `form` choose another cheer command; nothing without a screen.
  static void ClearCheerReserve(Ptr<form::SubForm> form);

  // How many steps of the battle the frame asks for at the game's speed.
  static int32_t FrameSteps();
  // Plays `steps` steps of the battle in this frame, each charging the cheer gauge (while the
  // queue is idle or at `gaugeUpScrID`) and then running `step`; it stops when the battle ends
  // (`step` answers false, which it returns) or when another screen has come on top of `form`.
  bool RunSteps(Ptr<form::SubForm> form, int32_t steps, int32_t gaugeUpScrID,
                const std::function<bool()>& step);

  // Spends the player's high-speed time by the second while the battle runs at high speed, `now`
  // being the battle's clock in milliseconds; the switch turns back on when the time runs out.
  void SpendHighSpeedTime(int64_t now);
};

}  // namespace marrowtide::game
