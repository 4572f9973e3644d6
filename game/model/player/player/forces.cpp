// The crew's force lines, the roster limits the ship sets, new crew joining, why a line cannot be
// changed now, the deck battle groups, the equipped cheers and the veterans of the last game.

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/ship_data.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;
using selka::tessel::util::Language;

namespace {

using Line = Vector<Human>;

// A ship without a crew table, or one that gives fewer, still sails with five.
constexpr int32_t MIN_CREW = 5;
// The house of a figure without one is looked for on this storey.
constexpr int32_t FALLBACK_STOREY = 0;
// What AddForce answers: the figure joined, or why it could not.
constexpr int32_t JOINED = 0, NO_SUCH_LINE = 1, IN_THIS_LINE = 2, IN_A_FORCE = 3, LINE_FULL = 4,
                  NO_FIGURE = 5;

// This is the live crew list, not a copy, so AddWharfCrew adds straight to it. Humans and monsters
// share it, which is why the counts below have to sort them out.
Ptr<Vector<Human>> Walkers() { return AppData::GetInstance()->humans_[AppData::HUMAN_CREW]; }

bool IsMonster(Ptr<Human> h) {
  return h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER;
}

}  // namespace

// Lines are made on demand, up to what the ship allows at the moment of the call. The loop only
// ever adds, so moving to a ship that allows fewer lines leaves the longer list as it is. Callers
// check an index against the list's Size() rather than GetForceMax().
Ptr<Vector<Vector<Human>>> Player::GetForce() {
  while (force_->Size() < GetForceMax()) force_->AddElement(New<Line>());
  return force_;
}

int32_t Player::GetForceMax() {
  if (currentShip_ == nullptr) return 1;
  return currentShip_->GetForceMax();
}

// Refusals are tested before anything is written, so any answer but JOINED leaves both the figure
// and the line as they were.
int32_t Player::AddForce(int32_t line, Ptr<Human> h) {
  if (h == nullptr) return NO_FIGURE;
  if (h->IsForce()) return IN_A_FORCE;
  Ptr<Vector<Vector<Human>>> force = GetForce();
  if (line < 0 || line >= force->Size()) return NO_SUCH_LINE;
  Ptr<Line> members = force->ElementAt(line);
  // The size compared with the leader's GetReaderLv() includes the leader. With a value of 3, a
  // line of two takes one more and a line of three answers LINE_FULL.
  if (members->Contains(h)) return IN_THIS_LINE;
  // The leader's standing decides how many follow it; an empty line takes anyone as its leader.
  if (!members->IsEmpty() && members->Size() >= members->ElementAt(0)->GetCrew()->GetReaderLv()) {
    return LINE_FULL;
  }
  // Membership is held twice, as the number on the figure and as the entry in the line. Both must
  // change together, because RemoveForce finds the line through the number and then looks for the
  // figure in it.
  h->forceID_ = line;
  members->AddElement(h);
  return JOINED;
}

// A figure without a line, with a number outside the list or missing from the line it names is
// passed over without any change. Position 0 is the leader, so removing that one empties the line,
// while removing a follower keeps the order of the rest.
void Player::RemoveForce(Ptr<Human> h) {
  if (h == nullptr) return;
  Ptr<Vector<Vector<Human>>> force = GetForce();
  if (h->forceID_ < 0 || h->forceID_ >= force->Size()) return;
  Ptr<Line> members = force->ElementAt(h->forceID_);
  const int32_t at = members->IndexOf(h);
  if (at < 0) return;
  // Without its leader a line breaks up: everyone goes back to work, visible again.
  if (at == 0) {
    // The members are reset while the line still lists them; once it is emptied there is no way
    // left to reach them from here.
    for (int32_t i = 0; i < members->Size(); i++) {
      members->ElementAt(i)->forceID_ = -1;
      members->ElementAt(i)->hide_ = 1;
    }
    members->RemoveAllElements();
    return;
  }
  h->forceID_ = -1;
  h->hide_ = 1;
  members->RemoveElementAt(at);
}

int32_t Player::GetEffectiveForceNum() {
  Ptr<Vector<Vector<Human>>> force = GetForce();
  int32_t count = 0;
  for (int32_t i = 0; i < force->Size(); i++) {
    if (!force->ElementAt(i)->IsEmpty()) count++;
  }
  return count;
}

// Counts the crew who stand in no line. With `captain` set, monsters are left out as well, so the
// answer covers just those who are not of the monster type.
int32_t Player::GetUnbelongedMember(bool captain) {
  Ptr<Vector<Human>> walkers = Walkers();
  int32_t count = 0;
  for (int32_t i = 0; i < walkers->Size(); i++) {
    Ptr<Human> h = walkers->ElementAt(i);
    if (h->IsForce()) continue;
    if (captain && IsMonster(h)) continue;
    count++;
  }
  return count;
}

// Only figures of the human type count towards the limit of IsCrewAddCheck; a monster in the same
// list takes up no crew place.
int32_t Player::GetCrewNum() {
  Ptr<Vector<Human>> walkers = Walkers();
  int32_t count = 0;
  for (int32_t i = 0; i < walkers->Size(); i++) {
    Ptr<Human> h = walkers->ElementAt(i);
    if (h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_HUMAN) count++;
  }
  return count;
}

// The table is indexed by the number of ship extensions. A missing table or an index outside it
// gives the minimum, and so does an entry below 6: an entry of 3 gives 5, an entry of 8 gives 8.
int32_t Player::GetCrewMax() {
  if (currentShip_ == nullptr) return MIN_CREW;
  const Array<int32_t> table = currentShip_->GetModel()->maxCrew_;
  const int32_t extension = shipExtensionNum_->Get();
  if (table.IsNull() || extension < 0 || extension >= table.Length()) return MIN_CREW;
  const int32_t max = table[extension];
  return max < MIN_CREW + 1 ? MIN_CREW : max;
}

// The comparison is strict: with a limit of 5, four humans leave room for one more and five do
// not.
bool Player::IsCrewAddCheck() { return GetCrewNum() < GetCrewMax(); }

// The figure joins the crew list first and is then given a place: a room on the ship if there is
// one, otherwise the king's hall of the port. With neither ship nor port it is listed but stands
// on no map.
void Player::AddWharfCrew(Ptr<Crew> model) {
  Ref<Human> h = New<Human>(model);
  Walkers()->AddElement(h);
  // A new monster fights only when it may sortie and the battle team has room for it.
  if (model->Type() == Crew::TYPE_MONSTER) {
    Ptr<Monster> monster = Cast<Monster>(Ptr<Object>(model));
    const bool fights = monster->CheckSortie() && GetBattleMonsterNum() <= GetBattleMonsterMax();
    h->isExtForce_ = fights ? 0 : 1;
  }
  if (currentShip_ != nullptr) {
    // The home must be settled before the map is fetched, since the next lines read homeLevel_,
    // homeX_ and homeY_. Passing true makes sure of some home even when every room is taken.
    SetMyRoom(h, true);
    // homeLevel_ counts the ship's inner storeys from 0, while GetMap takes a number one higher,
    // so a home on storey 0 asks for map 1.
    Ptr<map::MapBase> home = currentShip_->GetMap(h->homeLevel_ + 1);
    h->SetMap(home);
    const map::GridPoint centre = home->GetCellCenter(h->homeX_, h->homeY_);
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
    return;
  }
  if (wharf_ != nullptr) player_detail::PlaceAtKingsHall(this, h);
}

// Needs a current ship unless the figure already has a house, in which case nothing changes.
// Without a free room, `forceSet` decides between leaving the home fields untouched and drawing a
// random cell.
void Player::SetMyRoom(Ptr<Human> h, bool forceSet) {
  if (h->GetHouseChip() != nullptr) return;
  Ship::EmptyRoom room = currentShip_->GetEmptyRoomOne(h);
  if (room.chip != nullptr) {
    h->homeX_ = static_cast<int16_t>(room.chip->GetAX());
    h->homeY_ = static_cast<int16_t>(room.chip->GetAY());
    h->homeLevel_ = static_cast<int16_t>(room.map->level_);
    // The room is claimed by writing the figure's id into the building. The random fallback below
    // claims no building; it sets the home coordinates alone.
    room.chip->building_->humanHouseID_ = h->id_;
    return;
  }
  if (!forceSet) return;
  // No bed is free: the figure sleeps wherever it finds a place on the first storey.
  Ptr<map::MapBase> storey = currentShip_->inMap_[FALLBACK_STOREY];
  const int32_t x = Lib::Random(storey->GetWidthNum());
  const int32_t y = Lib::Random(storey->GetHeightNum());
  h->homeX_ = static_cast<int16_t>(x);
  h->homeY_ = static_cast<int16_t>(y);
  h->homeLevel_ = FALLBACK_STOREY;
}

// The order of the tests is the order of precedence: gathering on deck outranks an event battle,
// which outranks a search, which outranks a deck battle. An unknown or empty line answers
// FORCE_STATE_NONE even while a battle is on.
int32_t Player::GetForceState(int32_t index) {
  Ptr<Vector<Vector<Human>>> force = GetForce();
  if (index < 0 || index >= force->Size()) return FORCE_STATE_NONE;
  Ptr<Line> members = force->ElementAt(index);
  if (members->IsEmpty()) return FORCE_STATE_NONE;
  for (int32_t i = 0; i < members->Size(); i++) {
    // One member still on the way to the deck is enough to hold the whole line in the meeting
    // state.
    if (members->ElementAt(i)->GetFirstScriptID() == Human::SCR_GO_DECK_BATTLE) {
      return FORCE_STATE_MEETING;
    }
  }
  if (IsEventBattle()) return FORCE_STATE_EVENT_BATTLE;
  for (int32_t i = 0; i < members->Size(); i++) {
    if (members->ElementAt(i)->IsSearch()) return FORCE_STATE_SEARCH;
  }
  // This looks at the enemy groups on deck as a whole, so a line counts as in battle even if it
  // has no group of its own there.
  if (!battleGroup_[BattleGroup::TYPE_ENEMY]->IsEmpty()) return FORCE_STATE_DECK_BATTLE;
  return FORCE_STATE_NONE;
}

// An empty text means that the line may be changed. GetMonsterStateStr answers null for the same
// case, so the two results need different tests.
String Player::GetForceStateStr(int32_t index) {
  switch (GetForceState(index)) {
    case FORCE_STATE_EVENT_BATTLE:
    case FORCE_STATE_DECK_BATTLE:
      return Language::TranslateText(u"戦闘中は変更できません", false);
    case FORCE_STATE_SEARCH:
      return Language::TranslateText(u"クエスト中は変更できません", false);
    case FORCE_STATE_MEETING:
      return Language::TranslateText(u"甲板に仲間が集まるまで\nお待ちください", false);
    default:
      return u"";
  }
}

// A survey course counts as an event battle even without a ship. Otherwise the vehicle carrying
// the ship decides, and a ship whose parent link is gone is in none.
bool Player::IsEventBattle() {
  if (surveyCourse_ != nullptr) return true;
  if (currentShip_ == nullptr) return false;
  Ref<WorldVehicle> vehicle = currentShip_->parent_.Lock();
  return vehicle != nullptr && vehicle->IsPirateBattle();
}

// Monsters are not tied to a single line here: one searching member in any line blocks the change
// for all.
String Player::GetMonsterStateStr() {
  if (IsEventBattle()) return Language::TranslateText(u"現在変更できません", false);
  Ptr<Vector<Vector<Human>>> force = GetForce();
  for (int32_t i = 0; i < force->Size(); i++) {
    Ptr<Line> members = force->ElementAt(i);
    for (int32_t j = 0; j < members->Size(); j++) {
      if (members->ElementAt(j)->IsSearch()) {
        return Language::TranslateText(u"クエスト中は変更できません", false);
      }
    }
  }
  return nullptr;
}

// Null stands for no usable cannon: no ship, an id outside the table, an empty slot, or a cannon
// whose effect is EFFECT_NONE.
Ptr<data::Cannon> Player::GetCannon() {
  if (currentShip_ == nullptr) return nullptr;
  Ptr<AppData> apdat = AppData::GetInstance();
  const int32_t id = currentShip_->cannonID_;
  if (id < 0 || id >= apdat->cannonList_.Length()) return nullptr;
  Ptr<data::Cannon> cannon = apdat->cannonList_[id];
  if (cannon == nullptr || cannon->effect_ == data::Cannon::EFFECT_NONE) return nullptr;
  return cannon;
}

void Player::AddBattleForce(int32_t type, Ptr<BattleGroup> group) {
  battleGroup_[type]->AddElement(group);
}

// Counts fighters, not groups, over every line that exists. Two groups with lines of 3 and 2 and a
// single line of 4 give 9.
int32_t Player::GetDeckBattleForceNum(int32_t type) {
  Ptr<Vector<BattleGroup>> groups = battleGroup_[type];
  int32_t count = 0;
  for (int32_t i = 0; i < groups->Size(); i++) {
    Ptr<BattleGroup> group = groups->ElementAt(i);
    for (int32_t line = 0; line < group->line_.Length(); line++) {
      if (group->line_[line] != nullptr) count += group->line_[line]->Size();
    }
  }
  return count;
}

namespace player_detail {

void PlaceAtKingsHall(Ptr<Player> player, Ptr<Human> h) {
  Ptr<map::WharfMap> port = player->wharf_->wharfMap_;
  // The map is set before the hall is looked for, so a port without one leaves the figure on the
  // port's map with its position not set here.
  h->SetMap(port);
  const Array<Ref<data::WharfArea>>& areas = AppData::GetInstance()->wharfAreaList_;
  for (int32_t i = 0; i < areas.Length(); i++) {
    Ptr<data::WharfArea> area = areas[i];
    Ptr<data::WharfBlock> block = area->GetBlock();
    if (block == nullptr || block->type_ != data::WharfBlock::TYPE_ROYAL_FAMILY) continue;
    Ptr<map::WharfChip> chip = port->GetAreaParentChip(area);
    Ptr<data::WharfBlock::BlockInfo> info = area->GetBlockInfo();
    // The search ends at the first royal block, even if its marker chip or block info is missing;
    // later areas are not tried.
    if (chip == nullptr || info == nullptr) return;
    // The arrival cell is an offset from the area's parent chip: a chip at (10, 4) with an arrival
    // of (2, 1) gives cell (12, 5).
    const map::GridPoint centre =
        port->GetCellCenter(info->arriveX_ + chip->GetAX(), info->arriveY_ + chip->GetAY());
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
    return;
  }
}

Ref<java::io::DataInputStream> ReadBytes(const Array<int8_t>& bytes) {
  return New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes));
}

// Both ends of the target link are cleared before the group leaves its list, so the opponent does
// not go on aiming at a group that is no longer in the battle.
void ForgetBattleGroup(Ptr<Player> player, int32_t list, Ptr<BattleGroup> group) {
  Ref<BattleGroup> target = group->targetGroup_.Lock();
  if (target != nullptr) target->targetGroup_ = nullptr;
  group->targetGroup_ = nullptr;
  player->battleGroup_[list]->RemoveElement(group);
  // The cache is only meaningful while its fighter's group exists.
  if (list == BattleGroup::TYPE_PLAYER) player->deckFighterTmp_ = nullptr;
}

// Sends the figures of a group away but leaves the group in its list; RemoveAllBattleForce calls
// ForgetBattleGroup afterwards. A group with a valid line number releases every member of that
// line, fighting or not. Any other group is walked fighter by fighter, skipping those whose crew
// or figure is gone.
void ReleaseBattleGroup(Ptr<Player> player, Ptr<BattleGroup> group, int32_t state) {
  Ptr<Vector<Vector<Human>>> force = player->GetForce();
  if (group->playerForceID_ >= 0 && group->playerForceID_ < force->Size()) {
    Ptr<Line> members = force->ElementAt(group->playerForceID_);
    for (int32_t i = 0; i < members->Size(); i++) {
      player->RemoveBattleGroupProcess(group, members->ElementAt(i), state);
    }
    return;
  }
  for (int32_t line = 0; line < group->line_.Length(); line++) {
    Ptr<BattleGroup::FighterList> fighters = group->line_[line];
    if (fighters == nullptr) continue;
    for (int32_t i = 0; i < fighters->Size(); i++) {
      Ptr<DeckFighter> fighter = fighters->ElementAt(i);
      if (fighter->crew_ == nullptr) continue;
      Ref<Human> h = fighter->crew_->human_.Lock();
      if (h != nullptr) player->RemoveBattleGroupProcess(group, h, state);
    }
  }
}

}  // namespace player_detail

// The group is found by the line number of the first member, so this has to run while the members
// still carry it; RemoveForce resets it to -1.
void Player::RemoveBattleGroup(Ptr<Vector<Human>> force) {
  if (force->IsEmpty()) return;
  const int32_t forceID = force->ElementAt(0)->forceID_;
  Ptr<Vector<BattleGroup>> own = battleGroup_[BattleGroup::TYPE_PLAYER];
  for (int32_t i = 0; i < own->Size(); i++) {
    Ref<BattleGroup> group = own->ElementAt(i);
    if (group->playerForceID_ != forceID) continue;
    for (int32_t j = 0; j < force->Size(); j++)
      RemoveBattleGroupProcess(group, force->ElementAt(j));
    player_detail::ForgetBattleGroup(this, BattleGroup::TYPE_PLAYER, group);
    return;
  }
}

// The group must still hold its fighters and map here, as the figure's final place is read from
// them. That is why callers drop the group only after this has run for everyone. A `state` of -1
// keeps the figure's present state.
void Player::RemoveBattleGroupProcess(Ptr<BattleGroup> group, Ptr<Human> human, int32_t state) {
  human->ClearScript();
  if (state != -1) human->ChangeState(state);
  human->hide_ = 1;
  // A fighter still standing stays where it fought; the fallen and the absent go home.
  Ptr<DeckFighter> fighter = group->GetDeckFighter(human);
  if (fighter != nullptr && !human->GetCrew()->IsDead()) {
    human->SetMap(Ptr<map::DeckMap>(group->map_));
    human->SetPosition(
        Array<int32_t>::Of({static_cast<int32_t>(fighter->x_), static_cast<int32_t>(fighter->y_)}),
        fighter->dir_);
    return;
  }
  human->GoHome(true);
}

void Player::RemoveAllBattleForce(int32_t state) {
  Ptr<Vector<BattleGroup>> own = battleGroup_[BattleGroup::TYPE_PLAYER];
  // Runs from the back because each pass removes its group from this same list; going forward
  // would skip the group that moves into the freed place.
  for (int32_t i = own->Size() - 1; i >= 0; i--) {
    Ref<BattleGroup> group = own->ElementAt(i);
    player_detail::ReleaseBattleGroup(this, group, state);
    player_detail::ForgetBattleGroup(this, BattleGroup::TYPE_PLAYER, group);
  }
  deckFighterTmp_ = nullptr;
}

// The list is built once, from the cheers whose firstEquip_ is 0, and then kept. Callers get the
// kept list itself, so a change made to it changes what is equipped and what is saved.
Ptr<Vector<data::Cheer>> Player::GetCheerCommand() {
  if (cheerCommand_ != nullptr) return cheerCommand_;
  cheerCommand_ = New<Vector<data::Cheer>>();
  const Array<Ref<data::Cheer>>& cheers = AppData::GetInstance()->cheerList_;
  for (int32_t i = 0; i < cheers.Length(); i++) {
    if (cheers[i]->firstEquip_ == 0) cheerCommand_->AddElement(cheers[i]);
  }
  return cheerCommand_;
}

// Written as a count followed by that many ids, the layout LoadCheerCommand reads. Cheers 2 and 5
// are stored as 2, 2, 5.
void Player::SaveCheerCommand(Ptr<java::io::DataOutputStream> os) {
  Ptr<Vector<data::Cheer>> cheers = GetCheerCommand();
  os->WriteInt(cheers->Size());
  for (int32_t i = 0; i < cheers->Size(); i++) os->WriteInt(cheers->ElementAt(i)->id_);
}

// Absent or empty data leaves the present list alone. The new list is filled aside and takes over
// only after the last id has been read.
void Player::LoadCheerCommand(const Array<int8_t>& bytes) {
  if (bytes.IsNull() || bytes.Length() == 0) return;
  try {
    Ref<java::io::DataInputStream> is = player_detail::ReadBytes(bytes);
    const Array<Ref<data::Cheer>>& master = AppData::GetInstance()->cheerList_;
    Ref<Vector<data::Cheer>> cheers = New<Vector<data::Cheer>>();
    const int32_t count = is->ReadInt();
    for (int32_t i = 0; i < count; i++) {
      const int32_t id = is->ReadInt();
      cheers->AddElement(master[id]);
    }
    cheerCommand_ = cheers;
  } catch (const Exception&) {
    // A damaged block gives the defaults back rather than a half list.
    cheerCommand_ = nullptr;
    GetCheerCommand();
  }
}

// Each veteran is written by SaveTake and read back by Character::Load, so the two must agree on
// the fields and their order; records follow each other with no length between them.
void Player::SaveOldCrews(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(takeCrews_->Size());
  for (int32_t i = 0; i < takeCrews_->Size(); i++) takeCrews_->ElementAt(i)->SaveTake(os);
}

// Unlike the cheers, the old list is dropped at once, so absent data means no veterans. A failure
// part way also ends with an empty list, discarding those already read.
void Player::LoadOldCrews(const Array<int8_t>& bytes) {
  takeCrews_ = New<Vector<Character>>();
  if (bytes.IsNull() || bytes.Length() == 0) return;
  try {
    Ref<java::io::DataInputStream> is = player_detail::ReadBytes(bytes);
    const int32_t count = is->ReadInt();
    for (int32_t i = 0; i < count; i++) {
      Ref<Character> crew = New<Character>();
      crew->Load(is, nullptr);
      takeCrews_->AddElement(crew);
    }
  } catch (const Exception&) {
    takeCrews_ = New<Vector<Character>>();
  }
}

}  // namespace marrowtide::game
