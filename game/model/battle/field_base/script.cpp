// The parts of the field's command queue that play alike in every battle: a side closing up its
// lines, the enemy leader's talks, the poses of a cheer command or a battle item, and handing the
// cheer choice back to the screen.

#include "game/data/enemy_group.h"
#include "game/ext/cache_array.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/app/form/form_base.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using main::AppData;

namespace {

// A talk's speaker: a person or a monster.
constexpr int32_t TALK_CHAR = -96;
constexpr int32_t TALK_MONSTER = -97;

// Every fighter of `force` has seen its cheer pose through; a fighter that is busy with
// something else (its death) has none to see through.
bool PosesDone(Ptr<FieldBase::FighterList> force) {
  for (Ptr<SearchFighter> f : *force) {
    const Array<int32_t> head = f->GetFirstScript();
    if (!head.IsNull() && head[0] == SearchFighter::SCR_COMMAND_EFFECT && head[2] != 1) {
      return false;
    }
  }
  return true;
}

void EndPoses(Ptr<FieldBase::FighterList> force) {
  for (Ptr<SearchFighter> f : *force) {
    if (f->GetFirstScriptID() == SearchFighter::SCR_COMMAND_EFFECT) f->script_->RemoveElementAt(0);
  }
}

}  // namespace

bool FieldBase::LineSettled(Ptr<FighterList> side) {
  for (Ptr<SearchFighter> f : *side) {
    if (f->GetFirstScriptID() == SearchFighter::SCR_MOVE) return false;
  }
  return true;
}

void FieldBase::PushLeaderTalk(Ptr<data::EnemyGroup> group, bool start) {
  const int32_t msg = start ? group->battleStartTalk_ : group->battleEndTalk_;
  if (msg == -1) return;
  const Array<int32_t> leader = group->GetGroupLeader();
  const int32_t kind = leader[0] == data::EnemyGroup::SCR_CHAR ? TALK_CHAR : TALK_MONSTER;
  const auto& talk = AppData::Screens().talk;
  if (!talk) MissingHook("AppData::GameScreens::talk");
  AppData::GetInstance()->Push(talk(msg, kind, leader[1], u""));
}

// Cheers that weaken the enemy make the enemy side flinch; the others, and every item, cheer the
// player's side.
bool FieldBase::PlayCheerPoses(const Array<int32_t>& scr, bool item) {
  const bool joy = item || CheckCommandEffectType(scr[1]);
  Ptr<FighterList> side = force_[joy ? FORCE_PLAYER : FORCE_ENEMY];
  ++scr[3];
  if (scr[2] == 0) {
    for (Ptr<SearchFighter> f : *side) f->InsertCommandCommandEffect(joy, item);
    scr[2] = 1;
    return false;
  }
  if (!PosesDone(side)) return false;
  EndPoses(side);
  return true;
}

void FieldBase::ClearCheerReserve(Ptr<form::SubForm> form) {
  if (form == nullptr) return;
  const auto& clear = BattleHooks::Get().clearCheerReserve;
  if (!clear) MissingHook("BattleHooks::clearCheerReserve");
  clear(form);
}

}  // namespace marrowtide::game
