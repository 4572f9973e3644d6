// Expeditions: which force lines go on a quest, the gathering of the party, the course walk it
// makes, the fighters it takes into a battle, and what the crew or the ship is busy with.

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/game_tables.h"
#include "game/data/land_area.h"
#include "game/data/ship_data.h"
#include "game/data/wharf_area.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using java::util::Vector;
using main::AppData;
using selka::tessel::util::Language;

namespace {

using Party = Vector<Human>;

// Relies on the order of the state constants in Human: a state placed between these two counts as
// searching as well, and ProSearch will then not call that member back.
bool InSearchState(Ptr<Human> h) {
  return h->state_ >= Human::STATE_SEARCH_MEETING && h->state_ <= Human::STATE_SEARCH_PORT_MEETING;
}

void AppendAll(Ptr<Party> to, Ptr<Party> from) {
  for (int32_t i = 0; i < from->Size(); i++) to->AddElement(from->ElementAt(i));
}

// No ship and a ship whose parent is gone both give null, so callers need only one test.
Ptr<WorldVehicle> VehicleOf(Ptr<Ship> ship) {
  if (ship == nullptr) return nullptr;
  Ref<WorldVehicle> vehicle = ship->parent_.Lock();
  return vehicle;
}

}  // namespace

int32_t Player::GetBattleForceLineNum() { return battleForceLineNum_->Get(); }

// Collects the members of the lines named in searchForceIndex_, and also tidies that list: a line
// that is empty or out of range is replaced by -1. With check set the party may come back empty.
// Without it the first line that has members is put in, and null means that no line has any. A
// line named twice would put its members in twice.
Ref<Vector<Human>> Player::GetSearceForce(bool check) {
  Ptr<Vector<Vector<Human>>> force = GetForce();
  Ref<Party> party = New<Party>();
  for (int32_t i = 0; i < searchForceIndex_->Size(); i++) {
    const Array<int32_t> entry = searchForceIndex_->ElementAt(i);
    const int32_t line = entry[0];
    if (line >= 0 && line < force->Size() && !force->ElementAt(line)->IsEmpty()) {
      AppendAll(party, force->ElementAt(line));
    } else {
      entry[0] = -1;
    }
  }
  if (!party->IsEmpty() || check) return party;
  // Nobody is named: the first line with members goes.
  for (int32_t line = 0; line < force->Size(); line++) {
    if (force->ElementAt(line)->IsEmpty()) continue;
    // This point is reached only when no entry named a usable line, so overwriting the first one
    // loses nothing. The list must already hold at least one entry.
    searchForceIndex_->ElementAt(0)[0] = line;
    AppendAll(party, force->ElementAt(line));
    return party;
  }
  return nullptr;
}

void Player::AddSearceForceNum() {
  battleForceLineNum_->Add(1);
  // Called for what it does to searchForceIndex_, not for its result: emptied lines become -1 and
  // a fallback line gets named before the search below compares them.
  GetSearceForce(false);
  Ptr<Vector<Vector<Human>>> force = GetForce();
  for (int32_t line = 0; line < force->Size(); line++) {
    if (force->ElementAt(line)->IsEmpty()) continue;
    bool named = false;
    for (int32_t i = 0; i < searchForceIndex_->Size() && !named; i++) {
      named = searchForceIndex_->ElementAt(i)[0] == line;
    }
    if (named) continue;
    searchForceIndex_->AddElement(Array<int32_t>::Of({line}));
    return;
  }
  // No line is free, so the new place is kept open with -1. The list grows by one entry either
  // way.
  searchForceIndex_->AddElement(Array<int32_t>::Of({-1}));
}

// Picks a course and sends the party to gather; ProSearch carries on from there. An existing
// course object is kept if the same course is chosen again. After a finished walk searchCourse_ is
// null, so even the same index builds a new one. The index must be valid in courseDataList_.
void Player::GoSearchArea(int32_t course) {
  if (course != searchAreaIndex_ || searchCourse_ == nullptr) {
    if (searchCourse_ != nullptr) searchCourse_->Dispose();
    searchCourse_ = New<SearchCourse>(AppData::GetInstance()->courseDataList_[course]);
    searchAreaIndex_ = course;
  }
  GoSearch();
  searchState_ = SEARCH_STATE_GO;
}

// Calls the party together from whatever it is doing. ProSearch calls this again when a member
// leaves the gathering, so it has to work on a party that is already half assembled.
void Player::GoSearch() {
  Ref<Party> party = GetSearceForce(false);
  if (party == nullptr) return;
  Ptr<map::MapBase> port = wharf_ == nullptr ? nullptr : Ptr<map::MapBase>(wharf_->wharfMap_);
  bool allOnPort = true;
  for (int32_t i = 0; i < party->Size(); i++) {
    Ptr<Human> h = party->ElementAt(i);
    h->Clear();
    // All members, the first included, get the first member's crew as their leader.
    h->searchLeader_ = Ptr<Crew>(party->ElementAt(0)->GetCrew());
    Ref<map::MapBase> map = h->map_.Lock();
    // One member elsewhere is enough to change the plan for everyone, and so is having no wharf.
    if (port == nullptr || map.GetObject() != port.GetObject()) allOnPort = false;
  }
  // A party that waits on the port gathers there; otherwise it meets at the port first.
  const int32_t state = allOnPort ? Human::STATE_SEARCH_MEETING : Human::STATE_SEARCH_PORT_MEETING;
  // A loop of its own, because the state to give is known only once every member's map has been
  // looked at.
  for (int32_t i = 0; i < party->Size(); i++) party->ElementAt(i)->ChangeState(state);
}

Ptr<data::CourseData> Player::GetSearchCourse() {
  if (searchAreaIndex_ == -1) return nullptr;
  return AppData::GetInstance()->courseDataList_[searchAreaIndex_];
}

// Takes the expedition one step further for each call: from gathering to walking, and from walking
// to none. The walking step uses searchCourse_, which GoSearchArea sets up before it changes the
// state.
void Player::ProSearch() {
  switch (searchState_) {
    case SEARCH_STATE_SEARCH: {
      if (!searchCourse_->ProSearch()) return;
      // The walk is over: the party shows itself again and goes back to work.
      Ref<Party> party = GetQuestForce(false, false);
      // This party still holds the fallen, because the second argument is false, and also the
      // monsters a monster master brought, so they are sent back to work too.
      for (int32_t i = 0; i < party->Size(); i++) {
        party->ElementAt(i)->AddCommandHide(1);
        party->ElementAt(i)->AddCommandState(Human::STATE_NORMAL);
      }
      searchCourse_->Dispose();
      // DrawSearch and GetBattleHeight take null as no walk going on. searchAreaIndex_ stays, so
      // GetSearchCourse still gives the last course.
      searchCourse_ = nullptr;
      searchState_ = SEARCH_STATE_NONE;
      return;
    }
    case SEARCH_STATE_GO: {
      Ref<Party> party = GetSearceForce(false);
      if (party == nullptr) party = New<Party>();
      for (int32_t i = 0; i < party->Size(); i++) {
        if (InSearchState(party->ElementAt(i))) continue;
        // Someone wandered off while the party gathered: call everyone again.
        GoSearch();
        // GoSearch has just given every member a new state, so there is no point in looking at the
        // rest.
        break;
      }
      // The walk waits until the whole party has arrived; a single member still on the way ends
      // this call.
      for (int32_t i = 0; i < party->Size(); i++) {
        if (party->ElementAt(i)->state_ != Human::STATE_SEARCH) return;
      }
      for (int32_t i = 0; i < party->Size(); i++) {
        Ptr<Crew> crew = party->ElementAt(i)->GetCrew();
        // Filled up once, just before the walk starts. Later calls take the walking case, so
        // wounds from one battle are not healed by this before the next.
        crew->battleHP_ = crew->GetHPMax();
        crew->battleSP_ = crew->GetMPMax();
      }
      // The state moves on only after the course has started, so the next call can go straight on
      // with the walk.
      searchCourse_->StartSearch();
      searchState_ = SEARCH_STATE_SEARCH;
      return;
    }
    default:
      return;
  }
}

// Gives the fighters for a survey or a quest and never returns null, though the party may be
// empty. A survey takes every line, a quest the lines named for it. isLive leaves out the dead.
Ref<Vector<Human>> Player::GetQuestForce(bool isSurvey, bool isLive) {
  Ref<Party> party;
  if (isSurvey) {
    party = New<Party>();
    Ptr<Vector<Vector<Human>>> force = GetForce();
    for (int32_t line = 0; line < force->Size(); line++) AppendAll(party, force->ElementAt(line));
  } else {
    party = GetSearceForce(false);
    if (party == nullptr) party = New<Party>();
  }
  // A monster master brings the battle team's monsters along; a survey always takes them.
  bool withMonsters = isSurvey;
  for (int32_t i = 0; i < party->Size() && !withMonsters; i++) {
    Ptr<Object> crew = party->ElementAt(i)->GetCrew();
    // The type is tested first, since only a Character can be asked whether it is a monster
    // master.
    withMonsters = Is<Character>(crew) && Cast<Character>(crew)->IsMonsterMaster();
  }
  if (withMonsters) {
    Ptr<Vector<Human>> walkers = AppData::GetInstance()->humans_[data::GameTables::HUMAN_CREW];
    for (int32_t i = 0; i < walkers->Size(); i++) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER &&
          h->isExtForce_ != 1) {
        party->AddElement(h);
      }
    }
  }
  if (isLive) {
    // Runs from the back because removing an element moves the later ones down. Going forward with
    // the dead at 1 and 2, removing 1 would bring the second to 1 and the loop would step past it.
    for (int32_t i = party->Size() - 1; i >= 0; i--) {
      if (party->ElementAt(i)->GetCrew()->IsDead()) party->RemoveElementAt(i);
    }
  }
  return party;
}

// Returns the message that explains why no new destination can be chosen, or null when one can.
// The first reason that fits wins, with a running quest ahead of anything the ship is doing.
Ref<form::SubForm> Player::CheckChangeEventArea() {
  String text;
  if (searchState_ != SEARCH_STATE_NONE) {
    // A course is expected here, since GoSearchArea stores its index before the search state moves
    // on.
    Ptr<data::CourseData> course = GetSearchCourse();
    if (Language::Japanese()) {
      // The Japanese text puts the area's name and a colon before the course; other languages show
      // only the course.
      Ptr<data::WharfArea> area = course->GetArea();
      text = (area == nullptr ? String(u"") : area->name_) + u":" + course->name_ +
             Language::TranslateText(u"を\nクエスト中です", false);
    } else {
      text = Language::LT(u"<0>を\nクエスト中です", course->name_);
    }
  } else {
    Ptr<WorldVehicle> vehicle = VehicleOf(currentShip_);
    if (vehicle == nullptr) return nullptr;
    // Bound for a survey area the ship is as busy as once it surveys there: a new destination
    // would leave the voyage's arrival to start a survey of no area.
    if (vehicle->GetLandArea() != nullptr) {
      text = Language::LT(u"<0>を\n測量中です", vehicle->GetLandArea()->GetNameA());
    } else if (vehicle->GetPirateShip() != nullptr) {
      // So too bound for a pirate ship: a new destination would leave the voyage's arrival to
      // start a raid on no ship.
      text = Language::LT(u"<0>を\n討伐中", vehicle->GetPirateShip()->name_);
    } else if (vehicle->arriveNetBattle_ == 0) {
      // In arriveNetBattle_ it is 0 that marks this voyage; other values go on to the test for a
      // port.
      text = Language::TranslateText(u"Free対戦へ向かっています", false);
    } else if ((vehicle->state_ == WorldVehicle::SHIP_STATE_GO ||
                vehicle->state_ == WorldVehicle::SHIP_STATE_ARRIVE_CITY) &&
               vehicle->GetCity() != nullptr) {
      // Only a ship that is sailing or just arriving counts. Once it has another state, having a
      // city does not keep it busy.
      text = Language::LT(u"<0>へ\n向かっています", vehicle->GetCity()->GetName());
    } else {
      return nullptr;
    }
  }
  PlayerHooks& hooks = PlayerHooks::Get();
  return PlayerHooks::Call(hooks.message, "PlayerHooks::message", text);
}

// Asks the player held by AppData and not this object, and answers false while there is none. A
// pirate battle counts as a survey as well.
bool Player::IsSurvey() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player == nullptr) return false;
  if (player->surveyCourse_ != nullptr) return true;
  Ptr<WorldVehicle> vehicle = VehicleOf(player->currentShip_);
  return vehicle != nullptr && vehicle->IsPirateBattle();
}

// A battle on a quest comes before one on a survey. Without a battle the height is 0.
int32_t Player::GetBattleHeight() {
  if (searchCourse_ != nullptr && searchCourse_->battle_ != nullptr) {
    return searchCourse_->battle_->openHeight_;
  }
  if (surveyCourse_ != nullptr && surveyCourse_->battle_ != nullptr) {
    return surveyCourse_->battle_->openHeight_;
  }
  return 0;
}

}  // namespace marrowtide::game
