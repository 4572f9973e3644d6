// The expedition party gathering: the members meet around their leader at the port, walk to the
// quest's area together and step onto the course as one figure; on the way back they meet at the
// port's landing before they go home.

#include "game/ext/cache_array.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/wharf_map.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using walk::ThePlayer;

namespace {

// Calls `fn` for every walker of the expedition force.
template <class Fn>
void ForEachMember(Fn fn) {
  Ref<java::util::Vector<Human>> force = ThePlayer()->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Human> member = force->ElementAt(i);
    if (member != nullptr) fn(member);
  }
}

}  // namespace

ScriptStep Human::RunSearchMeeting(const Array<int32_t>& /*command*/) {
  if (!IsSearchForceMeeting()) return ScriptStep::WAIT;
  ForEachMember([this](Ptr<Human> member) {
    member->searchMeeting_ = 0;
    if (member != Ptr<Human>(this)) member->hide_ = 0;
  });
  return ScriptStep::REMOVE;
}

ScriptStep Human::RunSearchArraive(const Array<int32_t>& /*command*/) {
  Ref<java::util::Vector<Human>> force = ThePlayer()->GetSearceForce(false);
  if (force == nullptr || force->Size() == 0) return ScriptStep::REMOVE;
  // The party stands where its first member, who holds the party's place, stands.
  Ref<Human> first = force->ElementAt(0);
  Ref<map::MapBase> map = first->map_.Lock();
  const float x = first->x_;
  const float y = first->y_;
  const int32_t dir = first->dir_;
  ForEachMember([&](Ptr<Human> member) {
    member->ClearScript();
    member->ChangeState(STATE_SEARCH);
    member->hide_ = 0;
    member->searchMeeting_ = 1;
    member->map_ = map;
    member->ScriptObjectBase::SetPosition(x, y, dir);
  });
  return ScriptStep::WAIT;
}

ScriptStep Human::RunSearchGoPort(const Array<int32_t>& /*command*/) {
  Ptr<map::MapBase> map = map_.Get();
  if (Is<map::WharfMap>(map)) {
    Ptr<map::WharfMap> port = Cast<map::WharfMap>(map);
    const map::GridPoint landing = port->GetCellCenter(port->portPoint_.x, port->portPoint_.y);
    AddCommandMoveRoute(landing.x, landing.y);
    if (crew_ == searchLeader_.Get()) AddCommandSearchPortMeeting();
  } else if (Is<map::DeckMap>(map)) {
    AddCommandChangeMapDeckToWharf();
    AddCommandSearchGoPort();
  }
  return ScriptStep::REMOVE;
}

ScriptStep Human::RunSearchPortMeeting(const Array<int32_t>& /*command*/) {
  if (!IsSearchForceMeeting()) return ScriptStep::WAIT;
  ForEachMember([](Ptr<Human> member) { member->AddCommandState(STATE_SEARCH_MEETING); });
  return ScriptStep::REMOVE;
}

}  // namespace marrowtide::game
