// Making a battle group, its lines and where its fighters stand.

#include <cstdlib>

#include "game/data/enemy_group.h"
#include "game/data/equip_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game {

using data::EquipData;
using ext::util::Lib;
using java::util::Vector;
using main::AppData;
using selka::common::cfg::Config;

namespace {

// The half steps of the deck grid that a formation is laid out in.
constexpr int32_t HALF_X = map::DeckMap::STEP_X;
constexpr int32_t HALF_Y = map::DeckMap::STEP_Y;

// A fighter without crew counts as not alive, so callers need no null test of their own.
bool IsAlive(Ptr<DeckFighter> f) { return f->crew_ != nullptr && !f->crew_->IsDead(); }

// Crew that is not a Character has no weapon here; the callers take nullptr as "no reach".
Ptr<EquipData> WeaponOf(Ptr<Crew> crew) {
  if (!Is<Character>(crew)) return nullptr;
  return Cast<Character>(crew)->GetEquipWeapon();
}

// Each slot gets a list of its own, because the rest of the class reads line_[i] without a null
// test; a line with nobody in it is an empty list, not a null one.
Array<Ref<BattleGroup::FighterList>> EmptyLines(int32_t count) {
  Array<Ref<BattleGroup::FighterList>> lines(count);
  for (int32_t i = 0; i < count; i++) lines[i] = New<BattleGroup::FighterList>();
  return lines;
}

// Moves every fighter of the lines by (dx, dy), keeping its facing.
void ShiftFighters(Ptr<BattleGroup> group, int32_t dx, int32_t dy) {
  for (int32_t line = 0; line < group->line_.Length(); line++) {
    Ptr<BattleGroup::FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) {
      Ptr<DeckFighter> f = fighters->ElementAt(i);
      f->SetPosition(f->x_ + static_cast<float>(dx), f->y_ + static_cast<float>(dy), f->dir_);
    }
  }
}

// A place in a formation, relative to its anchor.
struct Spot {
  int32_t x = 0;
  int32_t y = 0;
};

constexpr int32_t UP = BattleGroup::DIR_UP;
constexpr int32_t RIGHT = BattleGroup::DIR_RIGHT;
constexpr int32_t DOWN = BattleGroup::DIR_DOWN;
constexpr int32_t LEFT = BattleGroup::DIR_LEFT;

// Where the i-th line that holds anybody starts, before it is centred, for a group facing `dir`;
// the lines behind the first stand further back.
Spot LineStart(int32_t dir, int32_t i) {
  Spot start;
  switch (dir) {
    case UP:
      start = {2 - 10 * (i + 1), -1 + 5 * (i + 1)};
      break;
    case RIGHT:
      start = {20 - 10 * i, 10 - 5 * i};
      break;
    case DOWN:
      start = {-2 + 10 * (i + 1), 1 - 5 * (i + 1)};
      break;
    default:
      start = {-20 + 10 * i, 20 - 5 * i};
      break;
  }
  // The first line keeps its base place; the later ones are adjusted from theirs, with divisions
  // that cut toward zero. Facing up with i = 1 the base is (2 - 20, -1 + 10) = (-18, 9), and half
  // of each is added: -18 - 9 = -27 and 9 + 4 = 13.
  if (i < 1) return start;
  if (dir == UP || dir == DOWN) {
    start.x += start.x / 2;
    start.y += start.y / 2;
  } else if (dir == RIGHT) {
    start.x += start.x * 90 / -100;
    start.y += start.y * 90 / -100;
  } else {
    start.x += start.x * 90 / -100;
    start.y += start.y * 90 / 100;
  }
  return start;
}

// The step from one fighter of a line of n to the next; a group facing down steps the other way.
int32_t FighterStep(int32_t dir, int32_t n) {
  // The gap shrinks as the line fills, and from two fighters on it is widened to 170 percent. One
  // fighter gives 30 / 2 = 15; two give 10, widened to 17; three give 7, widened to 1190 / 100 =
  // 11.
  int32_t step = 30 / (n + 1);
  if (n >= 2) step = static_cast<int16_t>(step * 170) / 100;
  return dir == DOWN ? -step : step;
}

// Moves the start of a line of n fighters `step` apart so that the line is centred on its cell.
void CentreLine(Spot& start, int32_t dir, int32_t n, int32_t step) {
  if (n >= 2) {
    // The slack is what the line leaves free of a width of 30. It needs the absolute step, since a
    // group facing down has a negative one. Two fighters 17 apart leave 13, so the start moves 6
    // across and about 3 in y; y takes half of x because the deck's diagonals run two across for
    // one down.
    const int32_t slack = 30 - (n - 1) * std::abs(step);
    const int32_t half = slack / 2;
    const int32_t quarter = slack / 4;
    switch (dir) {
      case UP:
        start.x += half;
        start.y += quarter + 1;
        break;
      case DOWN:
        start.x -= half;
        start.y += 1 - quarter;
        break;
      case RIGHT:
        start.x -= half;
        start.y += quarter + 2;
        break;
      default:
        start.x += half;
        start.y -= quarter;
        break;
    }
    return;
  }
  // A lone fighter has no line to centre, so it moves by one whole step, which is 15 or half the
  // width. Facing down the step is -15, which gives -15 in x and -7 + 1 = -6 in y.
  switch (dir) {
    case UP:
    case DOWN:
      start.x += step;
      start.y += step / 2 + 1;
      break;
    case RIGHT:
      start.x -= step;
      start.y += step / 2 + 2;
      break;
    default:
      start.x += step;
      start.y -= step / 2;
      break;
  }
}

// Where the k-th fighter of a line of n stands, relative to the formation's anchor, when it is
// the i-th line that holds anybody and the group faces `dir`.
Spot FormationSpot(int32_t dir, int32_t i, int32_t n, int32_t k) {
  // A direction outside the four gives the zero spot for everybody, without the half-cell shift
  // below.
  if (dir < UP || dir > LEFT) return Spot{};
  Spot spot = LineStart(dir, i);
  const int32_t step = FighterStep(dir, n);
  CentreLine(spot, dir, n, step);
  // Facing up, the first line of two starts at (-8, 4) and is centred to (-2, 8). Its second
  // fighter is one step of 17 along, at (-2 + 17, 8 + 8) = (15, 16). HALF_X is then added to both.
  const int32_t along = k * step;
  switch (dir) {
    case RIGHT:
      spot.x -= along;
      spot.y += along / 2;
      break;
    case LEFT:
      spot.x += along;
      spot.y -= along / 2;
      break;
    default:
      spot.x += along;
      spot.y += along / 2;
      break;
  }
  spot.x += HALF_X;
  if (dir == DOWN) spot.y += 2 * HALF_Y;
  return spot;
}

}  // namespace

// The list of the dying exists from the start, since drawing, searching and saving read it without
// a null test. moveLine_ exists in debug builds only, so its users must test it for null, as
// MoveStart does.
BattleGroup::BattleGroup() {
  deadFighter_ = New<FighterList>();
  if (Config::DEBUG) moveLine_ = New<Vector<Array<int32_t>>>();
}

// ---- creation ----

Ref<BattleGroup> BattleGroup::CreatePlayerGroup(Ptr<Human> human, int32_t ofx, int32_t ofy) {
  // A single person is wrapped in a list of one, and the group is filed under PLAYER_MONSTER_ID
  // instead of a place in the player's force list.
  Ref<Vector<Human>> force = New<Vector<Human>>();
  force->AddElement(human);
  return CreatePlayerGroup(force, PLAYER_MONSTER_ID, ofx, ofy);
}

// The same number picks the members from the player's force list and is kept as playerForceID_,
// which IsForce later compares with a person's own force.
Ref<BattleGroup> BattleGroup::CreatePlayerGroup(int32_t forceID, int32_t ofx, int32_t ofy) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  return CreatePlayerGroup(player->GetForce()->ElementAt(forceID), forceID, ofx, ofy);
}

// Builds the fighters first, sorts them into lines by the reach of their weapons, and then moves
// them to (ofx, ofy). The player must have a current ship, because its deck becomes the group's
// map.
Ref<BattleGroup> BattleGroup::CreatePlayerGroup(Ptr<Vector<Human>> force, int32_t forceID,
                                                int32_t ofx, int32_t ofy) {
  Ptr<Ship> ship = AppData::GetInstance()->player_->currentShip_;
  Ref<BattleGroup> group = New<BattleGroup>();
  group->map_ = ship->deck_;
  group->type_ = TYPE_PLAYER;
  group->leader_ = 1;
  group->motherShip_ = ship;
  group->line_ = EmptyLines(MAX_LINE);
  group->playerForceID_ = forceID;

  // Persons with reach go to the back, unless every one of them has it.
  Ref<FighterList> members = New<FighterList>();
  bool allReach = true;
  for (int32_t i = 0; i < force->Size(); i++) {
    Ref<DeckFighter> f = DeckFighter::CreatePlayer(group, force->ElementAt(i));
    members->AddElement(f);
    // Crew of another type has no say in allReach. A force without a single TYPE_HUMAN member
    // therefore leaves it true, and the pass that fills the back line is skipped.
    if (f->crew_ == nullptr || f->crew_->Type() != Crew::TYPE_HUMAN) continue;
    Ptr<EquipData> weapon = WeaponOf(f->crew_);
    if (weapon == nullptr || !weapon->IsBackAttackWeapon(true)) allReach = false;
  }
  Ptr<FighterList> back = group->line_[LINE_BACK];
  if (!allReach) {
    // Walks from the end so that a removal does not shift the members still to be visited. The
    // back line takes three fighters at most in this pass, in reverse order: of A, B, C and D with
    // reach for B and D, the back gets D, B and the members left are A, C.
    for (int32_t i = members->Size() - 1; i >= 0; i--) {
      Ref<DeckFighter> f = members->ElementAt(i);
      Ptr<EquipData> weapon = WeaponOf(f->crew_);
      if (weapon == nullptr || !weapon->IsBackAttackWeapon() || back->Size() > 2) continue;
      back->AddElement(f);
      members->RemoveElementAt(i);
    }
  }
  for (int32_t k = 0; k < members->Size() && k < MAX_LINE * ONE_LINE_MAX; k++) {
    group->line_[k / ONE_LINE_MAX]->AddElement(members->ElementAt(k));
  }

  group->x_ = static_cast<float>(ofx);
  group->y_ = static_cast<float>(ofy);
  group->dir_ = DIR_DOWN;
  // ax_ and ay_ hold the deck cell of the same place that x_ and y_ hold in pixels, so the two
  // pairs are set together.
  const map::GridPoint cell = group->map_->GetCellLocation(ofx, ofy);
  group->ax_ = cell.x;
  group->ay_ = cell.y;
  for (int32_t line = 0; line < group->line_.Length(); line++) {
    Ptr<FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) {
      Ptr<DeckFighter> f = fighters->ElementAt(i);
      f->SetPosition(f->x_ + static_cast<float>(ofx), f->y_ + static_cast<float>(ofy), DIR_DOWN);
    }
  }
  return group;
}

// Builds the group from the record at groupID, which must be a valid index of enemyGroupList_. The
// fighters' level is lv times the player's enemy level ratio: lv 3 with a ratio of 2 gives level
// 6.
Ref<BattleGroup> BattleGroup::CreateEnemyGroup(Ptr<map::DeckMap> map, int8_t leader,
                                               int32_t groupID, int32_t ofx, int32_t ofy,
                                               int32_t lv, int8_t dir) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t ratio = app->player_->GetEnemyLvRatio();
  const int32_t level = lv * ratio;
  if (Config::DEBUG) {
    Lib::Log(String(u"甲板Lv=") + String::FromInt(level) + u":" + String::FromInt(ratio) + u"倍");
  }
  Ref<BattleGroup> group = New<BattleGroup>();
  group->map_ = map;
  group->leader_ = leader;
  group->type_ = TYPE_ENEMY;
  group->enemyGroupID_ = groupID;
  group->motherShip_ = map->GetParentShip();

  Ptr<data::EnemyGroup> record = app->enemyGroupList_[groupID];
  const Array<Array<Array<int32_t>>>& rows = record->data_;
  // Rows become lines one for one, and a null row stays an empty line. IsAllDead reads the front
  // and the back line without a bounds check, so a record needs rows for both.
  group->line_ = EmptyLines(rows.Length());
  for (int32_t row = 0; row < rows.Length(); row++) {
    const Array<Array<int32_t>>& entries = rows[row];
    if (entries.IsNull()) continue;
    for (int32_t e = 0; e < entries.Length(); e++) {
      const Array<int32_t>& entry = entries[e];
      const int32_t modelType = entry[0] == data::EnemyGroup::SCR_CHAR ? 0 : 1;
      // An entry holds a kind and an id, and may add two bounds for a random count; with only the
      // first two it stands for exactly one fighter.
      const int32_t count = entry.Length() == 2 ? 1 : Lib::GetRand(entry[2], entry[3]);
      for (int32_t n = 0; n < count; n++) {
        group->line_[row]->AddElement(DeckFighter::CreateEnemy(group, modelType, entry[1], level));
      }
    }
  }

  group->x_ = static_cast<float>(ofx);
  group->y_ = static_cast<float>(ofy);
  group->dir_ = DIR_DOWN;
  const map::GridPoint cell = map->GetCellLocation(ofx, ofy);
  group->ax_ = cell.x;
  group->ay_ = cell.y;
  // Without a direction the fighters stand in formation at once. SetFormation then overwrites
  // their positions with spots relative to the anchor, so the shift has to come after it. With a
  // direction they are first put at (ofx, ofy) and then get commands to walk to their spots, so
  // there the shift comes first.
  if (dir == NO_DIR) {
    group->SetFormation(DIR_DOWN, false);
    ShiftFighters(group, ofx - HALF_X, ofy - HALF_Y);
  } else {
    ShiftFighters(group, ofx, ofy);
    group->SetFormation(dir, true);
  }

  bool leaderFound = false;
  for (int32_t line = 0; line < group->line_.Length(); line++) {
    Ptr<FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) {
      Ptr<DeckFighter> f = fighters->ElementAt(i);
      // isLeader_ is 0 for the leader and 1 for everybody else. Only the first fighter the record
      // accepts, in line order, becomes the leader, even if later ones match too.
      f->isLeader_ = 1;
      if (!leaderFound && record->IsGroupLeaderCapture(f)) {
        f->isLeader_ = 0;
        leaderFound = true;
      }
    }
  }
  return group;
}

// ---- formation ----

void BattleGroup::SetFormation(int32_t dir, bool addScript, bool) {
  // Scripted goals start from the centre of the cell the group stands on, not from its exact x_
  // and y_. The unscripted branch does not use it and leaves the fighters at relative spots, which
  // the caller has to shift.
  const map::GridPoint centre = [&] {
    const map::GridPoint cell = map_->GetCellLocation(x_, y_);
    return map_->GetCellCenter(cell.x, cell.y);
  }();
  int32_t shown = 0;
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    const int32_t n = fighters->Size();
    if (n == 0) continue;
    for (int32_t k = 0; k < n; k++) {
      Ptr<DeckFighter> f = fighters->ElementAt(k);
      const Spot spot = FormationSpot(dir, shown, n, k);
      f->line_ = line == 0 ? DeckFighter::LINE_FRONT : DeckFighter::LINE_BACK;
      if (addScript) {
        f->AddCommandMove(centre.x + spot.x - HALF_X, centre.y + spot.y - HALF_Y);
        // Queued behind the move, so the order to face `dir` follows the walk to the spot.
        f->AddCommandDir(dir);
      } else {
        f->SetPosition(static_cast<float>(spot.x), static_cast<float>(spot.y), dir);
      }
    }
    shown++;
  }
}

// ---- lines ----

bool BattleGroup::IsAllDead() {
  return line_[LINE_FRONT]->Size() == 0 && line_[LINE_BACK]->Size() == 0;
}

bool BattleGroup::IsFrontAllDead() {
  Ptr<FighterList> front = line_[LINE_FRONT];
  for (int32_t i = 0; i < front->Size(); i++) {
    if (IsAlive(front->ElementAt(i))) return false;
  }
  return true;
}

// The list is new, so a caller may add to it or remove from it without touching line_; the
// fighters in it are those of the group.
Ref<BattleGroup::FighterList> BattleGroup::GetLiveLine(int32_t line) {
  Ref<FighterList> live = New<FighterList>();
  Ptr<FighterList> fighters = line_[line];
  for (int32_t i = 0; i < fighters->Size(); i++) {
    Ptr<DeckFighter> f = fighters->ElementAt(i);
    if (IsAlive(f)) live->AddElement(f);
  }
  return live;
}

Ref<BattleGroup::FighterList> BattleGroup::GetLiveFrontLine() { return GetLiveLine(LINE_FRONT); }

// Matches by crew and searches the lines only. A fighter moved to the list of the dying is not
// found here, but by IsInDeadFighter.
Ptr<DeckFighter> BattleGroup::GetDeckFighter(Ptr<Human> h) {
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) {
      Ptr<DeckFighter> f = fighters->ElementAt(i);
      if (f->crew_ == h->GetCrew()) return f;
    }
  }
  return nullptr;
}

bool BattleGroup::IsInDeadFighter(Ptr<Human> h) {
  for (int32_t i = 0; i < deadFighter_->Size(); i++) {
    if (deadFighter_->ElementAt(i)->crew_ == h->GetCrew()) return true;
  }
  return false;
}

bool BattleGroup::IsForce(Ptr<Human> human) {
  if (human == nullptr || type_ == TYPE_ENEMY) return false;
  // A person whose crew is a Monster belongs to a player group whatever its force; others must
  // carry the force the group was made for.
  if (Is<Monster>(human->GetCrew())) return true;
  return human->GetForceID() == playerForceID_;
}

// ---- positions ----

Array<int32_t> BattleGroup::GetOriginalPos() {
  // x_ and y_ are measured from the ship, so its position is added to get a place in the world. A
  // deck without a ship counts as standing at (0, 0).
  Ptr<Ship> ship = map_->GetParentShip();
  const float sx = ship == nullptr ? 0.0f : ship->GetX();
  const float sy = ship == nullptr ? 0.0f : ship->GetY();
  return Array<int32_t>::Of({FloatToInt(x_ + sx), FloatToInt(y_ + sy)});
}

Ptr<map::DeckChip> BattleGroup::GetUnderChip(int32_t, int32_t) {
  const Array<int32_t> pos = GetOriginalPos();
  return map_->GetChip(pos[0], pos[1]);
}

Array<int32_t> BattleGroup::GetConnectPos(Ptr<Ship> ship) {
  Ptr<map::DeckMap> deck = ship->deck_;
  // The ladder of the group's own ship chooses the side, while the cell is taken from the deck of
  // the ship passed in. motherShip_ must therefore be set.
  const int32_t side =
      motherShip_->ladderL_ != 0 ? map::DeckMap::CONNECT_LEFT : map::DeckMap::CONNECT_RIGHT;
  const Array<int32_t>& cell = deck->connectPoint_[side];
  const map::GridPoint centre = deck->GetCellCenter(cell[0], cell[1]);
  return Array<int32_t>::Of({centre.x, centre.y});
}

// ScrFireCannon reads these back: the cell finds the cannon's chip, and the direction is given to
// the ball.
void BattleGroup::SetWorkInfo(int32_t dir, int32_t ax, int32_t ay) {
  workDir_ = dir;
  workX_ = ax;
  workY_ = ay;
}

}  // namespace marrowtide::game
