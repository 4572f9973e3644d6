// The two step machines that walk the player through a net battle and a friend battle. Each step
// that needs a screen pushes it over the main screen and keeps it in dialog_; being called again
// with dialog_ set means that screen has closed. After a load dialog_ is empty, so a waiting step
// pushes its screen again.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "game/data/fix_event.h"
#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/form/my_form_base.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game {

using ext::util::Lib;
using form::SubForm;
using java::util::Vector;
using main::AppData;
using selka::common::cfg::Config;

namespace {

// Fixed events: the battle left without a result, and the first net-battle result.
constexpr int32_t EVENT_NET_BATTLE_LEFT = 22;
constexpr int32_t EVENT_FIRST_NET_RESULT = 178;
// The play-through's event that offers received persons as crew.
constexpr int32_t EVENT_CREW_OFFER = -5;
// The data worker's modes: fetch the next opponent, send a result.
constexpr int32_t DATA_NEXT_OPPONENT = 2;
constexpr int32_t DATA_SEND_RESULT = 5;
// The result's kind, first of the sent info.
constexpr int32_t RESULT_NET = 0;
constexpr int32_t RESULT_FRIEND = 1;
// The rank relation sent with a net result.
constexpr int32_t RANK_ABOVE = 1;
constexpr int32_t RANK_EQUAL = 2;
constexpr int32_t RANK_BELOW = 3;
// A weekly bonus that adds a net bonus to friend battles, and that bonus.
constexpr int32_t WEEKLY_FRIEND_BONUS = 2;
constexpr int32_t FRIEND_WEEKLY_NET_BONUS = 48;
// Persons of an opponent at or below this rank lose a racial level at the leader cap.
constexpr int32_t RACIAL_DOWN_RANK = 6;

void AutoSave() { AppData::GetInstance()->AutoSave(true); }

void RunFixEvent(int32_t id) { AppData::GetInstance()->eventList_[id]->ExeEvent(); }

// The persons of a beaten team who may join the crew: one of each job and gender, stripped of
// their equipment and skills.
Ref<Vector<Character>> MakeCrewOffer(Ptr<NetBattleData> data) {
  Ref<NetBattleData::NetForce> force = data->CreateNetForce();
  std::vector<Ref<Character>> persons;
  for (int32_t i = 0; i < force->human_->Size(); ++i)
    persons.push_back(force->human_->ElementAt(i));
  std::stable_sort(
      persons.begin(), persons.end(),
      [](const Ref<Character>& a, const Ref<Character>& b) { return a->jobID_ < b->jobID_; });
  std::map<std::pair<int32_t, int32_t>, std::vector<Ref<Character>>> byKind;
  std::vector<std::pair<int32_t, int32_t>> kinds;
  for (const Ref<Character>& c : persons) {
    const std::pair<int32_t, int32_t> kind{c->jobID_, c->gender_};
    if (byKind[kind].empty()) kinds.push_back(kind);
    byKind[kind].push_back(c);
  }
  Ref<Vector<Character>> offer = New<Vector<Character>>();
  for (const auto& kind : kinds) {
    const std::vector<Ref<Character>>& same = byKind[kind];
    Ptr<Character> c = same[static_cast<size_t>(Lib::Random(static_cast<int32_t>(same.size())))];
    for (int32_t s = 0; s < c->equip_.Length(); ++s) c->equip_[s] = -1;
    for (int32_t s = 0; !c->netEquip_.IsNull() && s < c->netEquip_.Length(); ++s) {
      Array<int32_t> entry = c->netEquip_[s];
      for (int32_t k = 0; !entry.IsNull() && k < entry.Length(); ++k) entry[k] = -1;
    }
    while (c->GetSkillSize() > 0) c->RemoveSkill(0);
    if (c->IsReaderLvMax() && data->rank_ <= RACIAL_DOWN_RANK) c->racialLv_ -= 1;
    offer->AddElement(c);
  }
  return offer;
}

// The end of a net battle: the ship moves on with a new bonus and the result is shown.
void EndNetBattle(NetBattleManager& m, Ptr<form::MyFormBase> over) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const int32_t s = m.netBattleState_;
  m.netBattleState_ = NetBattleManager::NET_BATTLE_STATE_NONE;
  m.netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_NONE;
  // A win has had the ship's bonus granted by the clear screen already.
  Ref<data::NetBonus::Bonus> bonus =
      s == NetBattleManager::NET_BATTLE_STATE_WIN ? nullptr : m.netBattleBonus_;
  m.DecideNetShipPos();
  m.CreateNetBattleBonus(true);
  if (player->currentShip_ != nullptr) {
    player->currentShip_->ClearScript();
    if (Ptr<WorldVehicle> vehicle = player->currentShip_->parent_.Get()) vehicle->StateClear();
  }
  if (!m.freeBattleDebug_) {
    if (!app->eventList_[EVENT_FIRST_NET_RESULT]->CheckEvent()) {
      app->StartEvent(EVENT_FIRST_NET_RESULT);
    }
    over->Push(form::CreateNetBattleResult(s == NetBattleManager::NET_BATTLE_STATE_WIN, bonus));
  }
  if (Config::DEBUG) m.freeBattleDebug_ = false;
}

}  // namespace

bool NetBattleManager::ProNetBattle(Ptr<form::MyFormBase> over) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  for (;;) {
    switch (netBattleStep_) {
      case NET_BATTLE_STEP_NONE:
        return false;
      case NET_BATTLE_STEP_START:
        player->RemoveAllBattleForce();
        for (int32_t i = 0; i < player->battleGroup_.Length(); ++i) {
          if (player->battleGroup_[i] != nullptr) player->battleGroup_[i]->RemoveAllElements();
        }
        netBattleStep_ = NET_BATTLE_STEP_READY;
        AutoSave();
        continue;
      case NET_BATTLE_STEP_READY:
        if (dialog_ == nullptr) {
          dialog_ = New<SubForm>(SubForm::TYPE_NET_BATTLE_START);
          over->Push(dialog_);
          return true;
        }
        [[fallthrough]];
      case NET_BATTLE_STEP_UPLOAD:
        // The battle view is not kept: the result step pushes a screen of its own next.
        dialog_ = nullptr;
        netBattleState_ = NET_BATTLE_STATE_START;
        netBattleStep_ = NET_BATTLE_STEP_SEND_VICTORY;
        over->Push(form::CreateNetBattle(app->netBattleData_));
        return true;
      case NET_BATTLE_STEP_MAKE_TASK:
        return true;
      case NET_BATTLE_STEP_SEND_VICTORY: {
        if (dialog_ == nullptr) {
          Ptr<NetBattleData> data = app->netBattleData_;
          const int32_t relation = netBattleRank_ == data->rank_  ? RANK_EQUAL
                                   : netBattleRank_ < data->rank_ ? RANK_BELOW
                                                                  : RANK_ABOVE;
          const Array<int32_t> info =
              Array<int32_t>::Of({RESULT_NET, netBattleState_ != NET_BATTLE_STATE_WIN ? 1 : 0,
                                  data->friendId_, data->recordNumber_, relation});
          dialog_ = form::CreateNetBattleData(DATA_SEND_RESULT, info);
          over->Push(dialog_);
          return true;
        }
        dialog_ = nullptr;
        if (netBattleState_ == NET_BATTLE_STATE_WIN) {
          netBattleStep_ = NET_BATTLE_STEP_WIN_FRIEND;
        } else if (netBattleState_ == NET_BATTLE_STATE_START ||
                   netBattleState_ == NET_BATTLE_STATE_LOSE) {
          netBattleStep_ = NET_BATTLE_STEP_LOSE;
        }
        AutoSave();
        // Without an outcome the step stays, and the next frame sends again.
        if (netBattleStep_ == NET_BATTLE_STEP_SEND_VICTORY) return true;
        continue;
      }
      case NET_BATTLE_STEP_WIN_FRIEND:
        if (dialog_ == nullptr) {
          dialog_ = form::CreateNetBattleWin(app->netBattleData_);
          over->Push(dialog_);
          return true;
        }
        player->AddEvent(EVENT_CREW_OFFER, MakeCrewOffer(app->netBattleData_));
        netBattleStep_ = NET_BATTLE_STEP_NEXT_DATA_RECEIVE;
        dialog_ = form::CreateNetBattleData(DATA_NEXT_OPPONENT);
        over->Push(dialog_);
        return true;
      case NET_BATTLE_STEP_NEXT_DATA_RECEIVE:
        if (dialog_ == nullptr) {
          dialog_ = form::CreateNetBattleData(DATA_NEXT_OPPONENT);
          over->Push(dialog_);
          return true;
        }
        dialog_ = nullptr;
        if (netBattleState_ == NET_BATTLE_STATE_START || netBattleState_ == NET_BATTLE_STATE_LOSE) {
          netBattleStep_ = NET_BATTLE_STEP_END;
          continue;
        }
        if (netBattleState_ == NET_BATTLE_STATE_WIN) {
          netBattleStep_ = NET_BATTLE_STEP_CLEAR;
          dialog_ = form::CreateNetBattleClear();
          over->Push(dialog_);
        }
        return true;
      case NET_BATTLE_STEP_CLEAR:
        if (dialog_ == nullptr) {
          dialog_ = form::CreateNetBattleClear();
          over->Push(dialog_);
          return true;
        }
        dialog_ = nullptr;
        netBattleStep_ = NET_BATTLE_STEP_CLEAR_2;
        continue;
      case NET_BATTLE_STEP_END:
        EndNetBattle(*this, over);
        return true;
      case NET_BATTLE_STEP_LOSE:
        if (netBattleState_ == NET_BATTLE_STATE_START) RunFixEvent(EVENT_NET_BATTLE_LEFT);
        netBattleStep_ = NET_BATTLE_STEP_NEXT_DATA_RECEIVE;
        AutoSave();
        return true;
      case NET_BATTLE_STEP_CLEAR_2:
        // The crew offer and the other events are shown first.
        if (player->eventStack_ != nullptr && player->eventStack_->Size() > 0) return false;
        netBattleStep_ = NET_BATTLE_STEP_END;
        continue;
      default:
        return true;
    }
  }
}

bool NetBattleManager::ProFriendBattle(Ptr<form::MyFormBase> over) {
  if (friendBattleStep_ == FRIEND_BATTLE_STEP_NONE || friendData_ == nullptr) return false;
  Ptr<AppData> app = AppData::GetInstance();
  switch (friendBattleStep_) {
    case FRIEND_BATTLE_STEP_START:
      friendBattleStep_ = FRIEND_BATTLE_STEP_SEND_RESULT;
      friendBattleBonus_ = Lib::Random(app->netBonusList_.Length());
      AutoSave();
      over->Push(form::CreateFriendBattle(friendData_));
      return true;
    case FRIEND_BATTLE_STEP_SEND_RESULT:
      if (dialog_ == nullptr) {
        const Array<int32_t> info = Array<int32_t>::Of(
            {RESULT_FRIEND, friendBattleState_ != FRIEND_BATTLE_STATE_WIN ? 1 : 0,
             friendData_->friendId_, friendData_->recordNumber_, 0});
        dialog_ = form::CreateNetBattleData(DATA_SEND_RESULT, info);
        over->Push(dialog_);
        return true;
      }
      dialog_ = nullptr;
      friendBattleStep_ = FRIEND_BATTLE_STEP_RESULT;
      AutoSave();
      return true;
    case FRIEND_BATTLE_STEP_RESULT:
      if (dialog_ == nullptr) {
        if (friendBattleState_ == FRIEND_BATTLE_STATE_START) {
          RunFixEvent(EVENT_NET_BATTLE_LEFT);
          friendBattleStep_ = FRIEND_BATTLE_STEP_END;
          AutoSave();
        } else if (friendBattleState_ == FRIEND_BATTLE_STATE_WIN) {
          dialog_ = form::CreateFriendBattleClear(friendData_->GetName());
          over->Push(dialog_);
        } else if (friendBattleState_ == FRIEND_BATTLE_STATE_LOSE) {
          friendBattleStep_ = FRIEND_BATTLE_STEP_END;
          AutoSave();
        }
        return true;
      }
      dialog_ = nullptr;
      friendBattleStep_ = FRIEND_BATTLE_STEP_END;
      AutoSave();
      return true;
    case FRIEND_BATTLE_STEP_END: {
      const int32_t s = friendBattleState_;
      friendBattleStep_ = FRIEND_BATTLE_STEP_NONE;
      friendBattleState_ = FRIEND_BATTLE_STATE_NONE;
      friendData_ = nullptr;
      Ref<data::NetBonus::Bonus> bonus;
      if (app->player_->CheckWeeklyBonus(WEEKLY_FRIEND_BONUS)) {
        bonus = app->netBonusList_[FRIEND_WEEKLY_NET_BONUS]->CreateBonus();
      }
      over->Push(form::CreateFriendBattleResult(s == FRIEND_BATTLE_STATE_WIN, bonus));
      return true;
    }
    default:
      return true;
  }
}

}  // namespace marrowtide::game
