// The net battle's own queue: the opening, the closing up of a side's lines, the pirate
// captain's talks, the cheer commands and items, and the end with the winners' joy. A command
// that fails is logged and taken off the queue, and its error goes on to the caller: a broken
// battle must show, and must not fail the same way at every step.

#include "game/data/enemy_group.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/world/script_object_base.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;

namespace {

constexpr int32_t START_FRAMES = 21;
constexpr int32_t SE_WIN = 29;
constexpr int32_t WIN_JOYS = 3;

String Joined(const Array<int32_t>& scr) {
  String text;
  for (int32_t i = 0; i < scr.Length(); ++i) {
    if (i > 0) text += u",";
    text += String::FromInt(scr[i]);
  }
  return text;
}

// The end: the winners jump for joy three times, and the battle is decided once they are done.
ScriptStep PlayEnd(Ptr<NetBattle> battle, const Array<int32_t>& scr) {
  const int32_t w = scr[2];
  Ptr<FieldBase::FighterList> winners = battle->force_[w];
  if (scr[1] == 0) {
    if (w == NetBattle::FORCE_PLAYER) AppData::GetInstance()->PlaySe(SE_WIN);
    for (Ptr<SearchFighter> f : *winners) {
      f->ClearScript();
      for (int32_t k = 0; k < WIN_JOYS; ++k) f->AddCommandJoy();
    }
    scr[1] = 1;
    return ScriptStep::WAIT;
  }
  for (Ptr<SearchFighter> f : *winners) {
    if (f->script_->Size() > 0) return ScriptStep::WAIT;
  }
  battle->battleEndState_ = w == NetBattle::FORCE_PLAYER ? NetBattle::BATTLE_END_STATE_WIN
                                                         : NetBattle::BATTLE_END_STATE_LOSE;
  return ScriptStep::REMOVE;
}

// A side closes up its lines: the fighters to their places, the gunners to their cannons.
void CloseUpLines(Ptr<NetBattle> battle, const Array<int32_t>& scr) {
  const int32_t type = scr[2];
  Ref<FieldBase::FighterList> fighters = New<FieldBase::FighterList>();
  Ref<FieldBase::FighterList> gunners = New<FieldBase::FighterList>();
  for (Ptr<SearchFighter> f : *battle->force_[type]) {
    (f->IsCannon() ? gunners : fighters)->AddElement(f);
  }
  battle->SetForcePosition(type, fighters, false, true);
  battle->SetCannonFormation(gunners, type, true);
  scr[1] = 1;
}

}  // namespace

bool NetBattle::Script(Ptr<form::SubForm> form) {
  while (script_->Size() > 0) {
    const Array<int32_t> scr = script_->ElementAt(0);
    insertScriptIndex_ = 1;
    ScriptStep step = ScriptStep::WAIT;
    try {
      switch (scr[0]) {
        case SCR_BATTLE_START:
          if (++scr[2] >= START_FRAMES) step = ScriptStep::REMOVE;
          break;
        case SCR_CHANGE_STATE:
          state_ = scr[1];
          step = ScriptStep::REMOVE;
          break;
        case SCR_LINE_STUFF:
          if (scr[1] == 0) {
            CloseUpLines(this, scr);
          } else if (LineSettled(force_[scr[2]])) {
            step = ScriptStep::REMOVE;
          }
          break;
        case SCR_BATTLE_END:
          step = PlayEnd(this, scr);
          break;
        case SCR_START_TALK:
        case SCR_END_TALK: {
          const Array<Ref<data::EnemyGroup>>& groups = AppData::GetInstance()->enemyGroupList_;
          const int32_t id = shipData_ == nullptr ? -1 : shipData_->groupLeader_;
          if (id >= 0 && id < groups.Length() && groups[id] != nullptr) {
            PushLeaderTalk(groups[id], scr[0] == SCR_START_TALK);
          }
          step = ScriptStep::REMOVE_WAIT;
          break;
        }
        case SCR_BATTLE_COMMAND:
        case SCR_BATTLE_ITEM:
          if (PlayCheerPoses(scr, scr[0] == SCR_BATTLE_ITEM)) step = ScriptStep::REMOVE;
          break;
        case SCR_RESERVE_CLEAR:
          ClearCheerReserve(form);
          step = ScriptStep::REMOVE;
          break;
        default:
          break;
      }
    } catch (const Exception&) {
      Lib::Log(String(u"script err : ") + ToString() + u" : " + Joined(scr));
      insertScriptIndex_ = -1;
      script_->RemoveElement(scr);
      throw;
    }
    insertScriptIndex_ = -1;
    if (step == ScriptStep::WAIT) break;
    script_->RemoveElement(scr);
    if (step == ScriptStep::REMOVE_WAIT) break;
  }
  return true;
}

void NetBattle::AddCommandBattleStart() {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_START, 0, 0}));
}

void NetBattle::AddCommandChangeState(int32_t state) {
  AddCommand(Array<int32_t>::Of({SCR_CHANGE_STATE, state}));
}

void NetBattle::AddCommandStuff(int32_t type) {
  AddCommand(Array<int32_t>::Of({SCR_LINE_STUFF, 0, type}));
}

void NetBattle::AddCommandBattleEnd(int8_t win) {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_END, 0, win, 0, 0}));
}

void NetBattle::AddCommandStartTalk() { AddCommand(Array<int32_t>::Of({SCR_START_TALK})); }

void NetBattle::AddCommandEndTalk() { AddCommand(Array<int32_t>::Of({SCR_END_TALK})); }

void NetBattle::AddCommandBattleCommand(int32_t type) {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_COMMAND, type, 0, 0}));
}

void NetBattle::AddCommandBattleItem(int32_t itemID) {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_ITEM, itemID, 0, 0}));
}

void NetBattle::AddCommandCheerReserveClear() {
  AddCommand(Array<int32_t>::Of({SCR_RESERVE_CLEAR}));
}

}  // namespace marrowtide::game
