#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/model/actors/walking_figure.h"
#include "library/core/array.h"
#include "library/core/string.h"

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
class SubForm;
}  // namespace marrowtide::form
namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main
namespace marrowtide::data {
class EquipData;
class ItemElement;
}  // namespace marrowtide::data
namespace marrowtide::game::map {
class ChipBase;
class MapBase;
struct GridPoint;
class ShipInChip;
class ShipInMap;
class WharfChip;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class Character;
class Crew;

// The walking figure of one crew member on the maps of the game: the upper deck of the current
// ship, one of its inner storeys, or the home port. Each walker shows one person or monster, which
// it owns and which links back to it. Once a logic tick it decides (Control: only when its queue
// is empty, so that each decision queues a whole job) and acts (Update: its commands run until one
// needs more ticks). The commands walk routes, change maps by doors and stairs, visit and pay for
// facilities, build, carry finds to the warehouse, guard prisoners, gather for expeditions and go
// into deck battles; each carries its own progress, so a walker saved in the middle of one goes on
// after the load.
//
// A walker starts on a line of memory (64 bytes), so that the fields its tick reads lie on the
// same few lines in every walker: from the count of the queue in the base on to the glide below,
// the third to the fifth line (see the fields). A walker otherwise starts wherever the allocator
// puts it, and a block of fields straddles one line more in most walkers.
class alignas(64) Human final : public WalkingFigure {
 public:
  // --- States (state_); there is no state 2 ---
  static constexpr int32_t STATE_NORMAL = 0;
  static constexpr int32_t STATE_VISIT = 1;
  static constexpr int32_t STATE_BUILD = 3;
  static constexpr int32_t STATE_SEARCH_MEETING = 4;
  static constexpr int32_t STATE_SEARCH_GO_AREA = 5;
  static constexpr int32_t STATE_SEARCH = 6;
  static constexpr int32_t STATE_SEARCH_PORT_MEETING = 7;
  static constexpr int32_t STATE_DECK_BATTLE = 8;
  static constexpr int32_t STATE_SEARCH_WAREHOUSE = 9;
  static constexpr int32_t STATE_SEARCH_PRISON = 10;
  static constexpr int32_t STATE_CALL_WALK = 11;
  static constexpr int32_t STATE_WHARF_SHOP = 12;

  // --- Command opcodes of the walker's own commands (the walking ones are the figure's) ---
  static constexpr int32_t SCR_RECOVERY = 205;
  static constexpr int32_t SCR_REST_HOUSE = 207;
  static constexpr int32_t SCR_BUILD = 208;
  static constexpr int32_t SCR_SEARCH_HOUSE = 209;
  static constexpr int32_t SCR_CATCH_ITEM = 210;
  static constexpr int32_t SCR_WAREHOUSE_ADD_ITEM = 211;
  static constexpr int32_t SCR_THROW_AWAY_ITEM = 212;
  static constexpr int32_t SCR_GET_DROP_ITEM = 213;
  static constexpr int32_t SCR_PRIZON_ADD = 214;
  static constexpr int32_t SCR_GO_DECK_BATTLE = 302;
  static constexpr int32_t SCR_SEARCH_MEETING = 400;
  static constexpr int32_t SCR_SEARCH_ARRAIVE = 401;
  static constexpr int32_t SCR_SEARCH_GO_LEADER = 402;
  static constexpr int32_t SCR_SEARCH_GO_PORT = 403;
  static constexpr int32_t SCR_SEARCH_PORT_MEETING = 404;
  static constexpr int32_t SCR_WHARF_SHOP = 501;
  static constexpr int32_t SCR_MERCHANT_SHOP = 600;

  // --- Work-permission bits and modes ---
  static constexpr int32_t CREW_WORK_SUPPLY = 1;
  static constexpr int32_t CREW_WORK_COLLECT = 2;
  static constexpr int32_t CREW_WORK_ANALYZE = 4;
  static constexpr int32_t CREW_WORK_IN_SHIP = 8;
  static constexpr int8_t WORK_MODE_NORMAL = 0;
  static constexpr int8_t WORK_MODE_BUILD = 1;

  // One work kind as the crew screens list it.
  struct WorkKind {
    String name;
    int32_t bit;
    String shortName;
  };
  // The four work kinds, translated at first use.
  static const Array<WorkKind>& CREW_WORK_LIST();

  // --- The visit command: its steps and the indexes of its 16 elements ---
  static constexpr int32_t VISIT_STEP_CHECK_COST = 0;
  static constexpr int32_t VISIT_STEP_DECIDE_POS = 1;
  static constexpr int32_t VISIT_STEP_ARRIVE = 2;
  static constexpr int32_t VISIT_STEP_ACTION = 3;
  static constexpr int32_t VISIT_STEP_GET_KNOW = 4;
  static constexpr int32_t VISIT_STEP_RETURN = 5;
  static constexpr int32_t VISIT_STEP_END = 6;
  static constexpr int32_t VISIT_STEP = 1;
  static constexpr int32_t VISIT_SEB = 2;
  static constexpr int32_t VISIT_FRAME = 3;
  static constexpr int32_t VISIT_WAIT = 4;
  static constexpr int32_t VISIT_IN_CHIP_STEP = 5;
  static constexpr int32_t VISIT_VALUE_1 = 6;
  static constexpr int32_t VISIT_VALUE_2 = 7;
  static constexpr int32_t VISIT_VALUE_3 = 8;
  static constexpr int32_t VISIT_VALUE_4 = 9;
  static constexpr int32_t VISIT_VALUE_5 = 10;
  static constexpr int32_t VISIT_VALUE_6 = 11;
  static constexpr int32_t VISIT_VALUE_7 = 12;
  static constexpr int32_t VISIT_LINE_ID = 13;
  static constexpr int32_t VISIT_WORK_ID = 14;
  static constexpr int32_t VISIT_FRAME_ID = 15;
  static constexpr int32_t VISIT_VALUE_END = 16;
  // A laboratory's visit: its steps in VISIT_IN_CHIP_STEP (an item taken from the warehouse, the
  // smoke that lifts it, the study, a find and its cheer, the goods carried to a shop), and what
  // it keeps in the visit's values.
  static constexpr int32_t LABO_STEP_TAKE_ITEM = 0;
  static constexpr int32_t LABO_STEP_SMOKE = 1;
  static constexpr int32_t LABO_STEP_STUDY = 2;
  static constexpr int32_t LABO_STEP_FIND = 3;
  static constexpr int32_t LABO_STEP_DELIVER = 4;
  // The item element under analysis and its level.
  static constexpr int32_t LABO_ITEM = VISIT_VALUE_1;
  static constexpr int32_t LABO_LEVEL = VISIT_VALUE_2;
  // The smoke's frame while it rises; then the body sheet of the study's pose.
  static constexpr int32_t LABO_SHOW = VISIT_VALUE_3;
  // The ticks since the smoke lifted the item (0 before); then the rounds of the pose left.
  static constexpr int32_t LABO_COUNT = VISIT_VALUE_4;
  // The finds made, and the most the analysis can make.
  static constexpr int32_t LABO_FINDS = VISIT_VALUE_5;
  static constexpr int32_t LABO_FINDS_MAX = VISIT_VALUE_7;
  // The study's progress toward the next find; then the ticks of the find's cheer.
  static constexpr int32_t LABO_PROGRESS = VISIT_VALUE_6;
  // The goods an analysis hands to the ship's shops (shopGoods_): the shop's storey and cell, the
  // goods' level, whether they are being carried there, the ticks carried and the goods left.
  static constexpr int32_t GOODS_STOREY = 0;
  static constexpr int32_t GOODS_AX = 1;
  static constexpr int32_t GOODS_AY = 2;
  static constexpr int32_t GOODS_LEVEL = 3;
  static constexpr int32_t GOODS_CARRIED = 4;
  static constexpr int32_t GOODS_TICKS = 5;
  static constexpr int32_t GOODS_LEFT = 6;
  static constexpr int32_t GOODS_SLOTS = 7;

  // --- Movement and timing ---
  // The ticks a good that was gained flies up.
  static constexpr int32_t GOOD_FLYING_FRAME = 15;
  static constexpr int32_t SIDE_STEP = 4;
  static constexpr int32_t TOFF = 4;
  // The jump heights of a hop; nothing reads them yet.
  static const Array<int32_t>& TJumpTable();
  static constexpr int32_t LABO_BOOST = 1;

  // An empty walker, for a record to be read into.
  Human();
  // The walker of `crew`, which it takes and links back; `crew` must have no walker yet.
  explicit Human(Ptr<Crew> crew);

  // --- The figure ---

  // The walker is parked while it builds in the port.
  bool IsWharfBuilder();
  // Whether a bit of `flag` is allowed: the crew's common setting while it is in force and `all`,
  // else the walker's own bits.
  bool CheckWork(int32_t flag, bool all = true);
  // Toggles `flag` in the walker's own bits.
  void ChangeWorkFlag(int32_t flag);
  // Places the walker at pos = {x, y} facing `dir`.
  void SetPosition(const Array<int32_t>& pos, int32_t dir);
  // The drawing position in field coordinates.
  Array<int32_t> GetDrawPos();
  // The x of GetDrawPos alone.
  int32_t GetDrawX();
  // The chip of the current map under the walker, or null off the grid or without a map.
  Ptr<map::ChipBase> GetUnderChip();
  // Whether GetUnderChip is a port's cell without a model, where a walker rows.
  bool IsOnOpenWater();
  // The facility being visited, or null when it is gone, rebuilt, unfinished or the walker lost
  // its place there.
  Ptr<map::ShipInChip> GetVisitChip();
  // The building the walker is constructing, or null once it is finished or gone.
  Ptr<map::ShipInChip> GetWorkBuildChip();
  bool IsDeckBattle();
  bool Visible();
  // The crew member behind the walker; null for none.
  Ptr<Crew> GetCrew() const { return crew_; }
  // Puts `crew` behind the walker (null for none) and keeps its kind beside the walker's hot
  // fields (crewKind_). The walker's own making and its load are the callers; the member's kind,
  // should it change later, comes back through here from Crew::SetType.
  void SetCrew(Ptr<Crew> crew);
  // The kind of the crew member as the tick tells them apart, without reading the member.
  enum class CrewKind : int8_t { NONE = -1, PERSON = 0, MONSTER = 1, OTHER = 2 };
  CrewKind KeptCrewKind() const {
#ifndef NDEBUG
    CheckCrewKind();
#endif
    return crewKind_;
  }

  // --- The script ---

  // One tick: counts down the hiding and the balloon, runs the commands and the walking
  // animation. False when the walker is to leave the walker list.
  bool Update(int32_t thisIndex) override;
  // Decides the next job while the queue is empty.
  void Control(int32_t thisIndex) override;
  bool Script(int32_t thisIndex) override;
  void ChangeState(int32_t state) override;
  float GetMoveSpeed() override;
  // Set whenever a walker may have come into the deck battle: as it takes the battle's state
  // (ChangeState, the state command) or is sent there (AddCommandGoDeckBattle). The player's
  // tick clears it when it has seen that no walker of the crew is in the battle or sent there,
  // and skips its pass over the crew while it stays clear and the crew's list is unchanged
  // (Player::Updata).
  static inline bool deckBattleCalled_ = true;
  // Writes the walker's own state. Every write of `state_` goes through here (ChangeState, the
  // state command, the load), so that the kept count of shoppers follows it (CountShoppers).
  void SetState(int32_t state) {
    if (shopperPass_ == shopperPasses_) {
      shoppersKept_ += (state == STATE_WHARF_SHOP ? 1 : 0) - (state_ == STATE_WHARF_SHOP ? 1 : 0);
    }
    state_ = state;
  }
  // The walkers of `walkers` in STATE_WHARF_SHOP.
  static int32_t CountShoppers(Ptr<java::util::Vector<Human>> walkers);

  // --- Builders of the work, visit, expedition and shop commands ---

  // Forgets the goods of the last shopping visit, then queues the visit.
  void AddCommandVisitAction();
  void AddCommandRestHouse();
  void AddCommandBuild();
  void AddCommandSearchHouse();
  void AddCommandCatchItem();
  void AddCommandWarehouseAddItem(int32_t ax, int32_t ay);
  void AddCommandThrowAwayItem();
  void AddCommandGetDropItem();
  void AddCommandPrizonAdd(int32_t ax, int32_t ay);
  void AddCommandGoDeckBattle();
  void AddCommandSearchMeeting();
  void AddCommandSearchArraive();
  void AddCommandSearchGoLeader();
  void AddCommandSearchGoPort();
  void AddCommandSearchPortMeeting();
  void AddCommandWharfShop(int32_t areaID);
  // Lets go of any drop item the walker meant to catch, then puts the shop command in front.
  void InsertCommandMerchantShop();

  // --- Movement ---

  // Queues the walk to (x, y) of the current map and returns its end point.
  Array<int32_t> MoveStart(int32_t x, int32_t y, int32_t rapid, int32_t offset);
  // Queues a step from (x1, y1) to (x2, y2) as at most two moves along the grid's diagonals.
  void AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rapid, int32_t side);
  // One tick toward (x, y) at GetMoveSpeed(); true on arrival. `rapid` is not used.
  bool Move(float x, float y, float rapid);

  // --- Control and the choice of work ---

  bool ChoiceVisitChip();
  Array<Array<int32_t>> InitPriorityTable();
  void SetInitPriorityTable(int32_t index, int32_t type, int32_t flag);
  bool WorkCollectDeckItem(bool force);
  bool WorkWharfSupply(bool force);
  bool WorkAnalyze(bool force);
  bool WorkShipInChip(bool force);
  bool ChoiceWharfBlock();
  Ref<java::util::Vector<map::WharfChip>> GetWharfVisitChips();
  // The nearest facility waiting for a builder and its storey; chip null when there is none.
  struct BuildChoice {
    Ref<map::ShipInChip> chip;
    int32_t level = -1;
  };
  BuildChoice GetBuildChip();
  // Walks home (or is put there at once when `force`).
  void GoHome(bool force);
  Ptr<map::ShipInChip> GetHouseChip();
  bool IsNoHome();
  int32_t GetHealPow();
  void GoDeckBattle();
  // A member of the fighting force.
  bool IsForce();
  void SetMap(Ptr<map::MapBase> map);
  void SetForceID(int32_t id);
  int32_t GetForceID();
  int32_t ConvMoveType();
  bool Check(int32_t bit);
  int32_t GetDirect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Walkers are never looked up as persons through this: always null.
  Ptr<Character> GetCharacter();
  bool IsSearch();
  // In one of the expedition's own states, from its meeting to the port's.
  bool IsSearchState() {
    return state_ >= STATE_SEARCH_MEETING && state_ <= STATE_SEARCH_PORT_MEETING;
  }
  bool IsNoChange();
  String GetStateString();
  bool IsSearchForceMeeting();
  // Drops every job: the claimed drop, the visit, the building work, the queue and the balloon.
  void Clear();
  void ClearCatchHumanID();
  void ClearWork();
  void DisposeItem();
  bool IsCatchItem();
  // Shows the port builder's dialog on `form`; true when the walker is not building.
  bool PushWharfBuilderDialog(Ptr<form::SubForm> form);
  // Pushes a plain dialog of `text` onto `form`: the sub-screen framework, which lies above the
  // walkers, hands it over at start-up.
  static inline std::function<bool(Ptr<form::SubForm> form, const String& text)> pushDialog_;
  // Empties the queue and lets go of it and of the position list, for a walker that leaves.
  void Dispose();

  // --- Facility visits ---

  void SetVistQueue(int32_t level, int32_t ax, int32_t ay);
  bool ArriveVisitQueue(Ptr<map::ShipInChip> chip);
  void ClearVisitQueue();
  // Gives up the place in line and returns to the choice of work.
  void ReturnVisitQueue();
  bool VisitInChipAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  bool VisitMotion(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr, int32_t lineID,
                   int32_t workID, int32_t frameID);
  Ref<java::util::Vector<Array<int32_t>>> GetChipNode(int32_t goalX, int32_t goalY,
                                                      const Array<Array<int32_t>>& nodePoint,
                                                      int32_t nodeOffX, int32_t nodeOffY);
  int32_t GetNearNodeIndex(int32_t nowX, int32_t nowY, const Array<Array<int32_t>>& nodePoint,
                           int32_t nodeOffX, int32_t nodeOffY);
  Ptr<map::ShipInChip> GetNearWarehouse(int32_t thisAx, int32_t thisAy);

  // --- Drawing ---

  // The sheet and frame that show the walker now.
  Array<int32_t> GetDrawInfo();
  // The drawn height in pixels and the bias of the draw depth.
  Array<int32_t> GetHeight();
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py);
  void DrawBoat(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  // The overlay above the figure, and the balloon unless on the deck.
  void DrawOpt(Ptr<selka::tessel::ui::Graphics> g, int32_t ofX, int32_t ofY, bool deck = false);
  // The balloon, or the heavy gear's blink while the head command `headId` is a move.
  void DrawFukidashi(Ptr<selka::tessel::ui::Graphics> g, int32_t headId, int32_t px, int32_t py);
  // Enters the walker, index `index` of the walker list, in the field's depth-sorted list.
  void RegistZSort(Ptr<map::MapBase> map, int32_t index, int32_t ofX, int32_t ofY);
  // Tells the renderer of `app` how to draw walkers, crew figures and the visiting merchants;
  // every walker and merchant made sees to it, so a second call for the same game object does
  // nothing.
  static void SetUpDrawers(Ptr<main::AppData> app);

  // --- The record ---

  // The walker's record in the slot save. Load reads into a walker just made, `reserve` being the
  // number of walkers of its list; the map, leader and farm monster it names are resolved by
  // DeserializeFinal once every block of the slot is read.
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_is, int32_t reserve);
  void DeserializeFinal();

  // --- Fields ---

  // What every tick reads of each walker comes first, on from the base's queue, position and
  // velocity, down to the glide, so that a crowded port's tick reads few lines of memory a walker:
  // a tick that glides reads three lines of the walker's eleven, the third to the fifth, and not
  // the header's. Those three lines are full to the byte (the check is GlideHolds'): the ring's
  // counts are short, the glide's goals are whole numbers in two bytes and the glide lies on four
  // bytes, and what a glide's tick does not read (the speed of a worked-out step, the monster's
  // force flag) comes after it. The member's handle and everything else that only some ticks read
  // follow the glide.

  // The port area the walker is building in; -1 when none. While set, the walker is neither
  // updated nor drawn.
  int32_t wharfBuildAreaID_ = -1;
  // The walker's own state, saved beside the base's.
  int32_t state_ = STATE_NORMAL;
  int32_t loopFrame_ = 0;
  // Ticks the figure stays undrawn.
  int32_t hideCount_ = 0;
  // The battle force the member belongs to; -1 for none.
  int32_t forceID_ = -1;
  // The map the walker is on, which its ship or port owns; null while on none.
  Weak<map::MapBase> map_;
  // Whether the figure stood still at its last tick; every tick writes it.
  bool drawInfoIsStop_ = false;
  // Set for the members of an expedition under way; every step of a walk reads it.
  bool isSearchFlag_ = false;

 private:
  // The kind of crew_, kept on the walker's hot line: every tick of every walker asks whether
  // its member is a person or a monster (the glide's check, the animation, the field's passes by
  // kind), and the member itself lies elsewhere in memory, one more line to read a walker. The
  // copy is exact: SetCrew writes it with crew_, and a member's kind changes only through
  // Crew::SetType, which tells the walker that names it (see there). Debug builds check it at
  // every read.
  CrewKind crewKind_ = CrewKind::NONE;
  // Throws when crewKind_ is not the kind of crew_.
  void CheckCrewKind() const;

  // Whether the last command of this tick's queue walked a step whose speed is known (stepSpeed_),
  // and whether that step was a tick of the glide. Every command starts without one; the mark
  // lies on the hot line, so that a command that does not walk clears it where its tick reads
  // anyway, and only a step writes the figures beside the floor's.
  enum class StepKind : uint8_t { NONE, WORKED_OUT, GLIDED };
  StepKind stepKind_ = StepKind::NONE;

  // A straight step of a walk changes nothing from tick to tick but the position: the walker's
  // speed, the velocity and the facing stay what the first tick of the step worked out until the
  // walker enters a cell that gives it another speed, crosses the line where a building's side
  // slows it, comes within a step of its goal, or something the speed depends on changes. When a
  // step is worked out in full, the ticks that follow before any of those edges are counted from
  // the same float sums that Update makes; while the walker stands where the count expects it and
  // the rest holds (its goal, map, crew member and kind, the stamps of the gear and of the cells,
  // the speed kept by MoveBase and the expedition's or battle's boost), a tick of the step only
  // takes up that velocity again. The crew member and its kind are not kept here: SetCrew, the
  // only writer of either, ends a glide under way when it changes one.
  // (Every tick of a glide reads all of it, so it is kept small: the counts in the fewest bytes
  // they need, the goal in whole numbers of two bytes, which is all a walk's goal ever is (a goal
  // that is not one is walked in full), and the two stamps as one. It lies on four bytes, so that
  // no padding sits before its map and stamps.)
  struct [[gnu::packed, gnu::aligned(4)]] Glide {
    float x = 0, y = 0;
    float speed = 0;
    int16_t goalX = 0, goalY = 0;
    // The ticks left; PlanGlide counts at most a few dozen.
    int8_t ticks = 0;
    // The facing that GetDir gave at a tick of this glide, or -1 before one or for a facing that
    // does not fit (TakeFacing).
    int8_t facing = -1;
    bool boosted = false;
    // Whether `map` is a storey or a deck, as its exact type tells, for the animation (GlideTick):
    // a map keeps its type for life, and the glide holds only while the walker stands on it.
    bool onShip = false;
    const map::MapBase* map = nullptr;
    // The count of the gear's changes plus the stamp of the map's cells (GearAndCells) as the
    // glide was planned.
    uint64_t stamps = 0;
    // Whether the goal (goalX, goalY) is the glide's.
    bool Toward(float x2, float y2) const {
      return x2 == static_cast<float>(goalX) && y2 == static_cast<float>(goalY);
    }
    // The same for a goal in whole numbers, as a command holds it, without making floats of it: a
    // goal of two bytes is a float exactly, and a whole number that the float of one equals is
    // that number, since every whole number up to 2^24 is a float of its own and the floats of
    // those beyond lie beyond two bytes.
    bool Toward(int32_t x2, int32_t y2) const { return x2 == goalX && y2 == goalY; }
  };
  static_assert(sizeof(Glide) == 36 && alignof(Glide) == 4);
  Glide glide_;

  // The speed of the step that the last command of this tick's queue walked (stepKind_), while the
  // walker still stands where that step started: Update faces the walker by it rather than work
  // the speed out a second time. A tick that glides from the queue's copy of its head (GlideOn)
  // neither writes nor reads it: it faces the walker by the glide's own speed.
  struct StepSpeed {
    float speed = 0;
    float x = 0, y = 0;
  };
  StepSpeed stepSpeed_;

 public:
  // 1 by default; 0 for a monster, which then fights with the force.
  int8_t isExtForce_ = 1;

 private:
  // What the storey cell under the walker adds to its pace, kept while the walker stays on that
  // cell and no cell of that storey changes (MapBase::CellsStamp): whether there is a cell,
  // its model id, and for a cell under a facility where it is split and whether the cells to its
  // right and below are under one too; and the spot it was last asked for.
  struct FloorUnder {
    uint64_t stamp = 0;
    const map::ShipInMap* storey = nullptr;
    int32_t x = 0, y = 0;
    float askedX = 0, askedY = 0;
    int32_t modelID = -1;
    int32_t drawX = 0;
    bool cell = false;
    bool building = false;
    bool buildingRight = false;
    bool buildingBelow = false;
  };
  FloorUnder floorUnder_;
  // What a person's skills and equipment give its speed, as Character::GetPace last answered
  // GetMoveSpeed, for the member `crew` while gear::Count() stands at `count` (0 for none). A
  // person's pace follows its job, set skills and worn pieces alone, and every change of them
  // moves the count; a member's class and kind stay while it is the walker's (SetCrew, the only way
  // in for another member or kind, forgets this), so the member's answer at the same count is
  // this one, and a plan need not read the member's lines.
  struct CrewPace {
    const Crew* crew = nullptr;
    uint64_t count = 0;
    bool superDash = false;
    bool dash = false;
    bool heavyWeapon = false;
    bool heavyGuard = false;
  };
  CrewPace crewPace_;

 public:
  // Unique among all walkers.
  int32_t id_ = 0;
  int32_t flag_ = 0;
  int32_t moveState_ = 1;
  int32_t processStep_ = 0;
  bool rise_ = false;
  int32_t riseHeight_ = 0;

 private:
  // The crew member behind the walker; written only through SetCrew. A tick asks only for its
  // kind, which the walker keeps on its hot lines (crewKind_), so the member's handle lies here.
  Ref<Crew> crew_;
  // The last pass of CountShoppers that found the walker in the list it counted; -1 for none.
  int64_t shopperPass_ = -1;
  // The passes CountShoppers has made, and the shoppers of the list it last counted as their
  // states have changed since.
  static inline int64_t shopperPasses_ = 0;
  static inline int32_t shoppersKept_ = 0;

 public:
  // The leader of the expedition the walker belongs to, which its own walker owns.
  Weak<Crew> searchLeader_;
  // 1 while not gathered for an expedition, 0 once gathered.
  int8_t searchMeeting_ = 1;
  int16_t homeX_ = -1, homeY_ = -1, homeLevel_ = -1;
  // What the walker carries (DeckFighter::ITEM_TYPE_...), its id and level; -1 for nothing.
  int32_t itemElementType_ = -1;
  int32_t itemElementID_ = -1;
  int32_t itemElementLv_ = -1;
  // A captured enemy carried to the prison; the walker holds it until it is handed over.
  Ref<Crew> itemCapture_;
  // The facility being visited: model, cell and storey; -1 for none.
  int16_t visitModelID_ = -1, visitChipAx_ = -1, visitChipAy_ = -1, visitLevel_ = -1;
  int16_t visitQueueIndex_ = -1;
  int8_t visitQueueDir_ = 0;
  int16_t visitBuildIndex_ = -1;
  int32_t oldVisitLevel_ = -1, oldVisitAx_ = -1, oldVisitAy_ = -1;
  // The goods record of a shopping visit; null for none, and saved so.
  Array<int32_t> shopGoods_;
  // 0 while the walker is to be shown as new. A sub-screen that opens marks every walker shown
  // (`newDelete_` true); a screen that draws a walker's mark clears it, and when the screen
  // closes a walker with the mark cleared is new no more.
  int8_t new_ = 0;
  bool newDelete_ = true;
  int32_t crewWorkType_ = 0;
  int8_t workMode_ = WORK_MODE_NORMAL;
  int32_t workerSeb_ = -1, workerFrame_ = -1;
  // The building under construction: model, cell and storey; -1 for none.
  int32_t workChipModelID_ = -1;
  int16_t workX_ = -1, workY_ = -1, workLevel_ = -1;
  // A dialog opened for this walker.
  Ref<form::SubForm> dialog_;
  // The map's drawing offset at the last registration.
  Array<int32_t> drawOfs_;
  int32_t drawInfoLongWait_ = 0;
  int32_t depth_ = 0;
  // The work priorities of the last choice: {work type, flag} a row.
  Array<Array<int32_t>> priorityTable_;
  // The weapon shown during a visit motion; null for none.
  Ref<data::EquipData> visitMotionWeapon_;
  // The work array of a visit; null and empty differ, and are saved.
  Array<int32_t> visitWorkAry_;
  int32_t visitFixSeb_ = -1, visitFixFrame_ = 0;
  // What DeserializeFinal resolves: the leader's index, the map's address, the farm index.
  int32_t loadFinalLeaderIndex_ = -1;
  Array<int32_t> loadFinalMapInfo_;
  int32_t loadFinalFarmIndex_ = -1;
  // The end point of the last walk MoveStart queued.
  Array<int32_t> moveStart_tmp;

 protected:
  // The walking commands are shared with the merchants (walk_commands.h); the work commands below
  // have a handler each. An id without a rule blocks the queue.
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // Gives the walker its id, faces it down and links it with `crew`.
  void _init(Ptr<Crew> crew);
  bool _ChoiceVisitChip();

  // --- What Control does by state ---

  void ControlNormal(int32_t thisIndex);
  void ControlSearchMeeting();
  void ControlPortMeeting();
  void ControlCarryDrop();
  void ControlCarryCaptive();
  // Clears a walker in an expedition state that has left the expedition force; true if it did.
  bool LeaveLostExpedition();
  void ThrowAwayAtDeckCorner(int32_t balloon);

  // --- What DrawOpt shows for a visit and for work at a port area ---

  void DrawVisitOverlay(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& head, int32_t px,
                        int32_t py, int32_t ofX, int32_t ofY, bool viewMode);
  void DrawPortWorkOverlay(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& head,
                           int32_t px, int32_t py);

  // --- The facility actions of a visit ---

  // What one pass of a laboratory's action tells the action.
  enum class LaboStep : uint8_t { NEXT, WAIT, DONE };
  bool MealAction(const Array<int32_t>& scr);
  bool CommonAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  bool HarvestAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  bool LaboAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  LaboStep LaboPass(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  LaboStep LaboTakeItem(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  LaboStep LaboSmoke(const Array<int32_t>& scr);
  LaboStep LaboStudy(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr);
  LaboStep LaboFind(const Array<int32_t>& scr);
  // Reports what the analysis found and starts the goods' way to the shops.
  LaboStep LaboReport(const Array<int32_t>& scr);
  LaboStep DeliverGoods();
  // Picks the shop for the next good of shopGoods_; false when no shop has room.
  bool ChooseGoodsShop();
  bool AnyShopWithRoom();
  Ptr<data::ItemElement> ItemElementOf(int32_t id);
  // Pays the visit's work power, earns the facility its experience and a rich person its money.
  void SettleVisit(Ptr<map::ShipInChip> chip);
  static int32_t MotionLineLength(int32_t command);

  // --- The rest in the house ---

  // Loops the sleeping sheet of a person or a monster.
  void LoopSleep();
  // Rebuilds `house` into the bed room the person's job wants and queues the walker's work on
  // it; false when the house is what it wants already or the job wants none.
  bool RebuildHouse(Ptr<map::ShipInChip> house);

  // --- The work, visit, expedition and shop commands, one handler an id ---

  ScriptStep RunVisitQueue(const Array<int32_t>& command);
  ScriptStep RunVisitQueueWait(const Array<int32_t>& command);
  // The visit command, a step a call: it pays for the visit, walks in, arrives, acts, gains the
  // knowledge the facility teaches and walks out.
  ScriptStep VisitAction(const Array<int32_t>& command);
  struct VisitPlace;
  ScriptStep VisitPayCost(const VisitPlace& at, const Array<int32_t>& scr);
  ScriptStep VisitAct(const VisitPlace& at, const Array<int32_t>& scr);
  ScriptStep VisitGainKnowledge(const VisitPlace& at, const Array<int32_t>& scr);
  ScriptStep VisitLeave(const VisitPlace& at, const Array<int32_t>& scr);
  // What the visit at `at` teaches, from the facility's knowledge record `know`.
  int32_t KnowledgeGain(const VisitPlace& at, const Array<int32_t>& know);
  // The centre of the arrival cell of the facility at `parent` nearest the walker, where a visit
  // walks out to; the visited cell's without any.
  map::GridPoint VisitExit(Ptr<map::ShipInChip> parent);
  // Queues the moves along `path` at the head of the queue, to run in the path's order.
  void WalkAlong(Ref<java::util::Vector<Array<int32_t>>> path);
  ScriptStep RunRestHouse(const Array<int32_t>& command);
  ScriptStep RunBuild(const Array<int32_t>& command);
  ScriptStep RunSearchHouse(const Array<int32_t>& command);
  ScriptStep RunCatchItem(const Array<int32_t>& command);
  ScriptStep RunWarehouseAddItem(const Array<int32_t>& command);
  ScriptStep RunThrowAwayItem(const Array<int32_t>& command);
  ScriptStep RunGetDropItem(const Array<int32_t>& command);
  ScriptStep RunPrizonAdd(const Array<int32_t>& command);
  ScriptStep RunGoDeckBattle(const Array<int32_t>& command);
  ScriptStep RunSearchMeeting(const Array<int32_t>& command);
  ScriptStep RunSearchArraive(const Array<int32_t>& command);
  ScriptStep RunSearchGoLeader(const Array<int32_t>& command);
  ScriptStep RunSearchGoPort(const Array<int32_t>& command);
  ScriptStep RunSearchPortMeeting(const Array<int32_t>& command);
  ScriptStep RunWharfShop(const Array<int32_t>& command);
  ScriptStep RunMerchantShop(const Array<int32_t>& command);

  // The speed that Update faces the walker by: the step's own while it is known, else worked out.
  float FacingSpeed();
  const FloorUnder& FloorUnderOn(map::ShipInMap& storey);
  // Whether the walker goes faster for an expedition under way or a deck battle.
  bool PaceBoosted();
  // After a step on `on` that was worked out in full: how many ticks after it the walker goes on
  // the same way, as far as the cells it keeps its speed on (and, under a facility, the line at
  // `splitX` that halves its speed), its goal and the speed's edges tell. The line is taken by
  // reference: an optional passed by value is written as two parts and read back as one word,
  // which waits for the writes.
  void PlanGlide(map::MapBase& on, map::GridPoint cell, const std::optional<int32_t>& splitX,
                 float goalX, float goalY, float speed);
  // Whether a walker that has just had its speed worked out on `on` would get the same speed on
  // cell `next`, everything else being the same.
  bool PaceKeptOn(map::MapBase& on, map::GridPoint next);
  // Whether a cell lies under the walker, as GetUnderChip finds it; on a storey, from the kept
  // cell when the walker stands on the spot it was asked for.
  bool StandsOnACell();

  // --- A tick of a glide ---

  // Whether the glide under way goes on toward (goalX, goalY), floats or whole numbers (see
  // Glide::Toward), as far as the walker's own fields and the stamps tell; the pace's boost is the
  // caller's to compare.
  template <class Goal>
  bool GlideHolds(Goal goalX, Goal goalY);
  // A tick of the glide: the kept velocity again, and where the next tick is to find the walker.
  void TakeGlideStep();
  // Keeps `dir`, which GetDir has just given at a tick of the glide, as the glide's facing.
  void TakeFacing(int32_t dir);
  // The count of the gear's changes plus the stamp of the cells of `on` (MapBase::CellsStamp).
  // Each of the two only ever grows (in 64 bits, which never wrap), so on one map the sum is the
  // one kept exactly when neither has moved since: a glide checks one number for both.
  static uint64_t GearAndCells(const map::MapBase& on);

 public:
  // What Update learns from GlideOn: whether the walker glided, and then, for its animation,
  // whether it is in a deck battle and whether it stands on a storey or a deck. The three are bits
  // of one byte, made by arithmetic: three flags put into memory one byte at a time and read back
  // as a whole wait for the stores at every tick.
  struct GlideTick {
    static constexpr uint8_t GLIDED = 1;
    static constexpr uint8_t DECK_BATTLE = 2;
    static constexpr uint8_t ON_SHIP = 4;
    uint8_t bits = 0;
    bool Glided() const { return (bits & GLIDED) != 0; }
    bool DeckBattle() const { return (bits & DECK_BATTLE) != 0; }
    bool OnShip() const { return (bits & ON_SHIP) != 0; }
  };

 private:
  // Takes this tick's step of the glide when the head of the queue is the glide's move, kept by
  // the queue, and the glide holds: what Script would do for it, without running the queue.
  GlideTick GlideOn();
};

}  // namespace marrowtide::game
