#pragma once

#include <cstdint>

#include "game/model/world/script_object_base.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::game::map {
class DeckChip;
class DeckMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class DeckFighter;
class Human;
class Ship;

// One party of a deck battle: a battle team of the player's crew, a single
// monster of the player, boarders from an enemy ship or enemies climbing up
// from the sea. The group keeps its fighters in lines, decides where they
// stand, moves as one over the deck's cell grid, chooses the group it fights
// and the side it attacks from, and runs the battle between the two. The
// play-through owns every group in two lists, the player's and the enemies'.
class BattleGroup : public ScriptObjectBase {
 public:
  using FighterList = java::util::Vector<DeckFighter>;

  // A candidate target and the use of the cells beside it, one a direction: 1
  // unusable, 0 free.
  struct TargetInfo : Object {
    Weak<BattleGroup> group_;
    Array<int8_t> angle_ = Array<int8_t>::Of({1, 1, 1, 1});
  };

  static constexpr int32_t TYPE_PLAYER = 0;
  static constexpr int32_t TYPE_ENEMY = 1;

  // Idle ticks between free moves of an enemy group, and before it leaves.
  static constexpr int32_t FREE_MOVE_COUNT = 100;
  static constexpr int32_t ESCAPE_TIME = 2400;

  static constexpr int32_t STATE_NORMAL = 0;
  static constexpr int32_t STATE_GO_POST = 1;
  static constexpr int32_t STATE_GO_PLAYER_SHIP = 2;
  static constexpr int32_t STATE_BATTLE = 4;
  static constexpr int32_t STATE_CANNON = 5;
  static constexpr int32_t STATE_BATTLE_SETUP = 6;

  // Fighters a line holds, lines of a player group, and their indices.
  static constexpr int32_t ONE_LINE_MAX = 3;
  static constexpr int32_t MAX_LINE = 2;
  static constexpr int32_t LINE_FRONT = 0;
  static constexpr int32_t LINE_BACK = 1;

  // The walking speed in pixels a tick; a player group holding a monster walks
  // at half.
  static constexpr float BASE_SPEED = 2.7874999f;
  static constexpr float DEFAULT_SPEED = 2.7874999f;
  // The delay before the first step of a route.
  static constexpr int32_t DELAY_FRAME = 5;
  // The force id of a one-monster player group.
  static constexpr int32_t PLAYER_MONSTER_ID = -99;
  // The direction a group without a facing of its own is given.
  static constexpr int8_t NO_DIR = -1;

  static constexpr int32_t SCR_DELAY_MOVE = 0;
  static constexpr int32_t SCR_DELAY_MOVE_STEP = 1;
  static constexpr int32_t SCR_MOVE_ROUTE = 2;
  static constexpr int32_t SCR_MOVE_END = 3;
  static constexpr int32_t SCR_SET_DIR = 4;
  static constexpr int32_t SCR_STATE = 5;
  static constexpr int32_t SCR_WAIT = 6;
  static constexpr int32_t SCR_CHANGE_MAP = 7;
  static constexpr int32_t SCR_MOVE = 8;
  static constexpr int32_t SCR_GO_POST = 9;
  static constexpr int32_t SCR_SET_TARGET_DIR = 10;
  static constexpr int32_t SCR_FIRE_CANNON = 11;
  static constexpr int32_t SCR_START_BATTLE = 12;
  static constexpr int32_t SCR_LINE_CHANGE = 13;
  static constexpr int32_t SCR_MOVE_STOP_CHECK = 14;
  static constexpr int32_t SCR_ESCAPE = 15;
  static constexpr int32_t SCR_BATTLE_SETUP_WAIT = 16;

  // The order in which the four sides of a target are tried.
  static constexpr int8_t dirList_[4] = {3, 0, 2, 1};

  BattleGroup();

  // ---- creation ----

  // A one-monster player group for the player's monster `human`, standing at
  // (ofx, ofy).
  static Ref<BattleGroup> CreatePlayerGroup(Ptr<Human> human, int32_t ofx, int32_t ofy);
  // The player group of battle team `forceID`.
  static Ref<BattleGroup> CreatePlayerGroup(int32_t forceID, int32_t ofx, int32_t ofy);
  // The player group of the walkers `force`: persons with back-attack weapons
  // to the back line, then the rest by position, six at most.
  static Ref<BattleGroup> CreatePlayerGroup(Ptr<java::util::Vector<Human>> force, int32_t forceID,
                                            int32_t ofx, int32_t ofy);
  // An enemy group of enemy-group record `groupID` on `map`. With `dir` NO_DIR
  // the group stands in formation at once; with a facing it walks into
  // formation. The record must have at least two rows.
  static Ref<BattleGroup> CreateEnemyGroup(Ptr<map::DeckMap> map, int8_t leader, int32_t groupID,
                                           int32_t ofx, int32_t ofy, int32_t lv,
                                           int8_t dir = NO_DIR);

  // ---- formation and lines ----

  // Arranges the fighters for facing `dir`: with `addScript` they walk there,
  // else they stand there at once. `addOffSet` is not read.
  void SetFormation(int32_t dir, bool addScript = false, bool addOffSet = false);
  // Both lines empty.
  bool IsAllDead();
  // No living crew member in the front line.
  bool IsFrontAllDead();
  // The living fighters of `line`, in order; a new list.
  Ref<FighterList> GetLiveLine(int32_t line);
  Ref<FighterList> GetLiveFrontLine();
  // The fighter of any line whose crew member is `h`'s, or null.
  Ptr<DeckFighter> GetDeckFighter(Ptr<Human> h);
  bool IsInDeadFighter(Ptr<Human> h);
  // Whether walker `human` belongs to this player group.
  bool IsForce(Ptr<Human> human);

  // ---- positions ----

  // The group's position on the field, {x, y}.
  Array<int32_t> GetOriginalPos();
  // The deck chip under the group; the offsets are not read.
  Ptr<map::DeckChip> GetUnderChip(int32_t ofx, int32_t ofy);
  // The pixel centre of the boarding cell of `ship`'s deck, on the side of the
  // mother ship's ladder.
  Array<int32_t> GetConnectPos(Ptr<Ship> ship);
  // The work order of the ship's script: a facing and a cell.
  void SetWorkInfo(int32_t dir, int32_t ax, int32_t ay);

  // ---- the tick ----

  // Decides: the targets and the commands of this tick.
  void Control(int32_t index) override;
  // Acts; false once the group is finished and must be removed.
  bool Update(int32_t index) override;
  // Works through the queue; false only for an escaping group left without
  // fighters.
  bool Script(int32_t thisIndex) override;
  void ChangeState(int32_t state) override;
  float GetMoveSpeed() override;
  float GetRapid();
  // Engages one of the candidates; unusable ones are removed from the list.
  // True when a target was taken.
  bool SetTarget(Ptr<java::util::Vector<TargetInfo>> target);
  // Marks the sides of `target` whose neighbour cell another group holds.
  void CheckGroupDirInfo(Ptr<BattleGroup> target, Array<int8_t> angle);
  // The same around the group's own cell.
  void CheckGroupDirInfo(Array<int8_t> angle);
  // Queues a route to (x, y); the route's last waypoint. `rapid` is not read.
  Array<int32_t> MoveStart(int32_t x, int32_t y, float rapid, int32_t offset, bool stop);
  // Queues an L-shaped move along the deck's diagonals.
  void AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t delay, bool side);
  // One step toward (x, y); true on arrival.
  bool Move(float x, float y, float rapid);

  // ---- commands ----

  void AddCommandDelayMove(int32_t delay, int32_t x, int32_t y);
  void AddCommandDelayMoveStep(int32_t delay, int32_t x, int32_t y);
  void AddCommandMoveRoute(int32_t ix, int32_t iy, bool stop);
  void AddCommandMoveRoute(const Array<int32_t>& pos, bool stop);
  void AddCommandMoveEnd(bool setForce);
  void AddCommandSetDir(int32_t dir);
  void AddCommandState(int32_t state);
  void AddCommandWait(int32_t wait);
  void AddCommandChangeMap(int32_t type, int32_t groupID, int32_t index);
  void AddCommandChangeMap(const Array<int32_t>& info);
  void AddCommandMove(int32_t x, int32_t y);
  void AddCommandGoPost(int32_t postID);
  void AddCommandSetTargetDir(int32_t dir);
  void AddCommandFireCannon();
  void AddCommandStartBattle();
  void AddCommandLineChange();
  void AddCommandMoveStopCheck();
  void AddCommandEscape();
  // The escape in front of everything queued.
  void InsertCommanEscape();
  void AddCommandSetupWait();

  // ---- drawing and the save ----

  // Registers the dead fighters, then the lines, for depth-sorted drawing.
  void RegistZSort(int32_t ofsX, int32_t ofsY);
  // The rare marker over a rare enemy group, for its first draws.
  void DrawOpt(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY);
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in);
  // Binds the map, the mother ship, the target and the fighters once everything
  // is loaded.
  void LoadFinal();

  // ---- fields ----

  // The battle team it was formed from, PLAYER_MONSTER_ID for a one-monster
  // group; -1 for enemies.
  int32_t playerForceID_ = -1;
  int32_t type_ = TYPE_PLAYER;
  // The lines, front first. An enemy group has one a row of its record.
  Array<Ref<FighterList>> line_;
  // 0 for an enemy ship's own leader group, which stays aboard; 1 for every
  // other group.
  int8_t leader_ = 1;
  Ref<map::DeckMap> map_;
  Ref<Ship> motherShip_;
  // Fighters whose crew member died, kept until their death has played.
  Ref<FighterList> deadFighter_;
  // The group's cell on map_.
  int32_t ax_ = 0, ay_ = 0;
  // The ship script's work order; -1 until given.
  int32_t workDir_ = -1, workX_ = -1, workY_ = -1;
  // The enemy-group record; -1 for player groups.
  int32_t enemyGroupID_ = -1;
  int32_t freeMoveNowCount_ = 0;
  int32_t freeMoveMaxCount_ = 0;
  // Idle ticks counted toward an enemy group's escape; never reset.
  int32_t escapeCount_ = 0;
  // Consecutive ticks an enemy group has had a target.
  int32_t forceRemoveTime_ = 0;
  // The group it approaches or fights; the two of a fight point at each other.
  Weak<BattleGroup> targetGroup_;
  // Set by the player's cursor on the group and its target.
  bool showInfo_ = false;
  // The route of the last move, kept for the debug view.
  Ref<java::util::Vector<Array<int32_t>>> moveLine_;
  // Draws left of the rare marker.
  int32_t showRare_ = 100;
  Array<int32_t> loadFinalTmp_;
  int32_t loadFinalMotherShipIndex_ = -1;
  int32_t loadFinalTarget_ = -1;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // The handlers of the group's commands.
  ScriptStep RunGroupCommand(const Array<int32_t>& command);
  void ScrDelayMove(const Array<int32_t>& command);
  ScriptStep ScrMoveEnd(const Array<int32_t>& command);
  void ScrGoPost(const Array<int32_t>& command);
  void ScrLineChange();
  // Whether the player's ship still sets up a battle with a pirate, which the group waits out.
  bool BattleSettingUp();
  void ScrChangeMap(const Array<int32_t>& command);
  ScriptStep ScrFireCannon(const Array<int32_t>& command);
  ScriptStep ScrStartBattle(const Array<int32_t>& command);
  ScriptStep ScrEscape(const Array<int32_t>& command);
  // The decisions of each state.
  void ControlBattleSetup(int32_t index);
  void ControlBattle();
  void ControlIdleEnemy();
  void FreeMove();
  void SearchTarget();
  // Whether a group may step from cell (ax, ay) toward `dir`: the way is open and the next cell
  // lies level or on a stairway.
  bool IsPassable(int32_t ax, int32_t ay, int32_t dir);
  // Whether a group other than this one and `except` stands on cell (ax, ay).
  bool IsCellTaken(int32_t ax, int32_t ay, Ptr<BattleGroup> except);

  // The last waypoint of the last route started.
  Array<int32_t> moveStartTmp_ = Array<int32_t>(2);
};

}  // namespace marrowtide::game
