// The two step machines that walk the player through a net battle and a friend battle. A step
// that waits for a screen pushes it and keeps it in dialog_; a call that finds dialog_ set means
// that screen has closed. After a load dialog_ is empty, so a waiting step pushes its screen
// again. The battle view itself is not kept: the step after it pushes a screen of its own, and
// can only run once the view has closed.

#include <algorithm>
#include <utility>
#include <vector>

#include "game/data/fix_event.h"
#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/ids/screen_types.h"
#include "game/model/actors/character.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game {

using ext::util::Lib;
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
// The kind of a sent result.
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

PlayerHooks& Hooks() { return PlayerHooks::Get(); }

// Pushes `screen` over the main screen and hands it back.
Ref<form::SubForm> Show(Ref<form::SubForm> screen) {
  PlayerHooks::Call(Hooks().push, "PlayerHooks::push", screen);
  return screen;
}

Ref<form::SubForm> DataScreen(int32_t mode, const Array<int32_t>& info = Array<int32_t>()) {
  return Show(PlayerHooks::Call(Hooks().netBattleData, "PlayerHooks::netBattleData", mode, info));
}

void AutoSave() { AppData::GetInstance()->AutoSave(true); }

void RunFixEvent(int32_t id) { AppData::GetInstance()->eventList_[id]->ExeEvent(); }

// The persons of a beaten team who may join the crew, in order of job: one of each job and
// gender, drawn at random where the team has several, each in its own place among the others and
// stripped of equipment and skills.
Ref<Vector<Character>> MakeCrewOffer(Ptr<NetBattleData> data) {
  Ref<NetBattleData::NetForce> force = data->CreateNetForce();
  std::vector<Ref<Character>> persons;
  for (int32_t i = 0; i < force->human_->Size(); ++i)
    persons.push_back(force->human_->ElementAt(i));
  std::stable_sort(
      persons.begin(), persons.end(),
      [](const Ref<Character>& a, const Ref<Character>& b) { return a->jobID_ < b->jobID_; });
  // The kinds in the order they first appear, each with its persons.
  std::vector<std::pair<std::pair<int32_t, int32_t>, std::vector<Ref<Character>>>> kinds;
  for (const Ref<Character>& c : persons) {
    const std::pair<int32_t, int32_t> kind{c->jobID_, c->gender_};
    auto same =
        std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
    if (same == kinds.end()) {
      kinds.push_back({kind, {c}});
    } else {
      same->second.push_back(c);
    }
  }
  std::vector<Ref<Character>> stay;
  for (const auto& [kind, same] : kinds) {
    const size_t pick =
        same.size() < 2 ? 0 : static_cast<size_t>(Lib::Random(static_cast<int32_t>(same.size())));
    stay.push_back(same[pick]);
  }
  Ref<Vector<Character>> offer = New<Vector<Character>>();
  for (const Ref<Character>& c : persons) {
    if (std::find(stay.begin(), stay.end(), c) == stay.end()) continue;
    for (int32_t s = 0; !c->equip_.IsNull() && s < c->equip_.Length(); ++s) c->equip_[s] = -1;
    for (int32_t s = 0; !c->netEquip_.IsNull() && s < c->netEquip_.Length(); ++s) {
      const Array<int32_t>& entry = c->netEquip_[s];
      for (int32_t k = 0; !entry.IsNull() && k < entry.Length(); ++k) entry[k] = -1;
    }
    // Every skill learned goes; the slots, which the leader level gives, stay.
    while (c->skill_.Size() > 0) c->RemoveSkill(0);
    if (c->IsReaderLvMax() && data->rank_ <= RACIAL_DOWN_RANK) c->racialLv_ -= 1;
    offer->AddElement(c);
  }
  return offer;
}

}  // namespace

// ---- net battles ----

bool NetBattleManager::ProNetBattle(Ptr<form::MyFormBase> /*form*/) {
  for (;;) {
    switch (netBattleStep_) {
      case NET_BATTLE_STEP_NONE:
        return false;
      case NET_BATTLE_STEP_START:
        NetStepStart();
        continue;
      case NET_BATTLE_STEP_READY:
        if (dialog_ == nullptr) {
          dialog_ = Show(PlayerHooks::Call(Hooks().subForm, "PlayerHooks::subForm",
                                           main::ScreenTypes::TYPE_NET_BATTLE_START));
          return true;
        }
        NetStepFight();
        return true;
      case NET_BATTLE_STEP_UPLOAD:
        NetStepFight();
        return true;
      case NET_BATTLE_STEP_MAKE_TASK:
        return true;
      case NET_BATTLE_STEP_SEND_VICTORY:
        if (!NetStepSendResult()) return true;
        continue;
      case NET_BATTLE_STEP_WIN_FRIEND:
        NetStepWin();
        return true;
      case NET_BATTLE_STEP_NEXT_DATA_RECEIVE:
        if (!NetStepNextOpponent()) return true;
        continue;
      case NET_BATTLE_STEP_CLEAR:
        if (dialog_ == nullptr) {
          dialog_ = Show(PlayerHooks::Call(Hooks().netBattleClear, "PlayerHooks::netBattleClear"));
          return true;
        }
        dialog_ = nullptr;
        netBattleStep_ = NET_BATTLE_STEP_CLEAR_2;
        continue;
      case NET_BATTLE_STEP_END:
        NetStepEnd();
        return true;
      case NET_BATTLE_STEP_LOSE:
        if (netBattleState_ == NET_BATTLE_STATE_START) RunFixEvent(EVENT_NET_BATTLE_LEFT);
        netBattleStep_ = NET_BATTLE_STEP_NEXT_DATA_RECEIVE;
        AutoSave();
        return true;
      case NET_BATTLE_STEP_CLEAR_2: {
        // The crew offer and the other events are shown first.
        Ptr<Player> player = AppData::GetInstance()->player_;
        if (player->eventStack_ != nullptr && player->eventStack_->Size() > 0) return false;
        netBattleStep_ = NET_BATTLE_STEP_END;
        continue;
      }
      default:
        return true;
    }
  }
}

void NetBattleManager::NetStepStart() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  player->RemoveAllBattleForce();
  for (int32_t i = 0; !player->battleGroup_.IsNull() && i < player->battleGroup_.Length(); ++i) {
    if (player->battleGroup_[i] != nullptr) player->battleGroup_[i]->RemoveAllElements();
  }
  netBattleStep_ = NET_BATTLE_STEP_READY;
  AutoSave();
}

void NetBattleManager::NetStepFight() {
  dialog_ = nullptr;
  netBattleState_ = NET_BATTLE_STATE_START;
  netBattleStep_ = NET_BATTLE_STEP_SEND_VICTORY;
  Show(PlayerHooks::Call(Hooks().netBattle, "PlayerHooks::netBattle",
                         Ptr<NetBattleData>(AppData::GetInstance()->netBattleData_)));
}

bool NetBattleManager::NetStepSendResult() {
  if (dialog_ == nullptr) {
    Ptr<NetBattleData> data = AppData::GetInstance()->netBattleData_;
    const int32_t relation = netBattleRank_ == data->rank_  ? RANK_EQUAL
                             : netBattleRank_ < data->rank_ ? RANK_BELOW
                                                            : RANK_ABOVE;
    dialog_ = DataScreen(DATA_SEND_RESULT,
                         Array<int32_t>::Of({RESULT_NET, netBattleState_ != NET_BATTLE_STATE_WIN,
                                             data->friendId_, data->recordNumber_, relation}));
    return false;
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
  return netBattleStep_ != NET_BATTLE_STEP_SEND_VICTORY;
}

void NetBattleManager::NetStepWin() {
  Ptr<AppData> app = AppData::GetInstance();
  if (dialog_ == nullptr) {
    dialog_ = Show(PlayerHooks::Call(Hooks().netBattleWin, "PlayerHooks::netBattleWin",
                                     Ptr<NetBattleData>(app->netBattleData_)));
    return;
  }
  app->player_->AddEvent(EVENT_CREW_OFFER, MakeCrewOffer(app->netBattleData_));
  netBattleStep_ = NET_BATTLE_STEP_NEXT_DATA_RECEIVE;
  // The fetch is kept, so that the next call sees it closed and fetches no second opponent.
  dialog_ = DataScreen(DATA_NEXT_OPPONENT);
}

bool NetBattleManager::NetStepNextOpponent() {
  if (dialog_ == nullptr) {
    dialog_ = DataScreen(DATA_NEXT_OPPONENT);
    return false;
  }
  dialog_ = nullptr;
  if (netBattleState_ == NET_BATTLE_STATE_START || netBattleState_ == NET_BATTLE_STATE_LOSE) {
    netBattleStep_ = NET_BATTLE_STEP_END;
    return true;
  }
  if (netBattleState_ == NET_BATTLE_STATE_WIN) {
    netBattleStep_ = NET_BATTLE_STEP_CLEAR;
    // The clear screen grants the ship's bonus: it is kept, so that it is shown once.
    dialog_ = Show(PlayerHooks::Call(Hooks().netBattleClear, "PlayerHooks::netBattleClear"));
  }
  return false;
}

void NetBattleManager::NetStepEnd() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const int32_t s = netBattleState_;
  netBattleState_ = NET_BATTLE_STATE_NONE;
  netBattleStep_ = NET_BATTLE_STEP_NONE;
  // A win has had the ship's bonus granted by the clear screen already.
  Ref<data::NetBonus::Bonus> bonus = s == NET_BATTLE_STATE_WIN ? nullptr : netBattleBonus_;
  DecideNetShipPos();
  CreateNetBattleBonus(true);
  // The voyage's command that waited for the battle goes with the rest of the vehicle's queue:
  // left behind, it cleared the order that the result gives ("Sail home") once the world ran on.
  if (player->currentShip_ != nullptr) {
    player->currentShip_->ClearScript();
    Ref<WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
    if (vehicle != nullptr) {
      vehicle->ClearScript();
      vehicle->StateClear();
    }
  }
  if (!freeBattleDebug_) {
    if (!app->eventList_[EVENT_FIRST_NET_RESULT]->CheckEvent()) {
      app->StartEvent(EVENT_FIRST_NET_RESULT);
    }
    Show(PlayerHooks::Call(Hooks().netBattleResult, "PlayerHooks::netBattleResult",
                           s == NET_BATTLE_STATE_WIN, Ptr<data::NetBonus::Bonus>(bonus)));
  }
  if (Config::DEBUG) freeBattleDebug_ = false;
}

// ---- friend battles ----

bool NetBattleManager::ProFriendBattle(Ptr<form::MyFormBase> /*form*/) {
  if (friendBattleStep_ == FRIEND_BATTLE_STEP_NONE || friendData_ == nullptr) return false;
  Ptr<AppData> app = AppData::GetInstance();
  switch (friendBattleStep_) {
    case FRIEND_BATTLE_STEP_START:
      friendBattleStep_ = FRIEND_BATTLE_STEP_SEND_RESULT;
      friendBattleBonus_ = Lib::Random(app->netBonusList_.Length());
      app->AutoSave();
      Show(PlayerHooks::Call(Hooks().friendBattle, "PlayerHooks::friendBattle",
                             Ptr<NetBattleData>(friendData_)));
      return true;
    case FRIEND_BATTLE_STEP_SEND_RESULT:
      if (dialog_ == nullptr) {
        dialog_ = DataScreen(
            DATA_SEND_RESULT,
            Array<int32_t>::Of({RESULT_FRIEND, friendBattleState_ != FRIEND_BATTLE_STATE_WIN,
                                friendData_->friendId_, friendData_->recordNumber_, 0}));
        return true;
      }
      dialog_ = nullptr;
      friendBattleStep_ = FRIEND_BATTLE_STEP_RESULT;
      app->AutoSave();
      return true;
    case FRIEND_BATTLE_STEP_RESULT:
      FriendStepResult();
      return true;
    case FRIEND_BATTLE_STEP_END:
      FriendStepEnd();
      return true;
    default:
      return true;
  }
}

void NetBattleManager::FriendStepResult() {
  Ptr<AppData> app = AppData::GetInstance();
  if (dialog_ != nullptr) {
    dialog_ = nullptr;
    friendBattleStep_ = FRIEND_BATTLE_STEP_END;
    app->AutoSave();
    return;
  }
  switch (friendBattleState_) {
    case FRIEND_BATTLE_STATE_START:
      RunFixEvent(EVENT_NET_BATTLE_LEFT);
      friendBattleStep_ = FRIEND_BATTLE_STEP_END;
      app->AutoSave();
      break;
    case FRIEND_BATTLE_STATE_WIN:
      dialog_ = Show(PlayerHooks::Call(Hooks().friendBattleClear, "PlayerHooks::friendBattleClear",
                                       friendData_->GetName()));
      break;
    case FRIEND_BATTLE_STATE_LOSE:
      friendBattleStep_ = FRIEND_BATTLE_STEP_END;
      app->AutoSave();
      break;
    default:
      break;
  }
}

void NetBattleManager::FriendStepEnd() {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t s = friendBattleState_;
  friendBattleStep_ = FRIEND_BATTLE_STEP_NONE;
  friendBattleState_ = FRIEND_BATTLE_STATE_NONE;
  friendData_ = nullptr;
  Ref<data::NetBonus::Bonus> bonus;
  if (app->player_->CheckWeeklyBonus(WEEKLY_FRIEND_BONUS) &&
      FRIEND_WEEKLY_NET_BONUS < app->netBonusList_.Length()) {
    bonus = app->netBonusList_[FRIEND_WEEKLY_NET_BONUS]->CreateBonus();
  }
  Show(PlayerHooks::Call(Hooks().friendBattleResult, "PlayerHooks::friendBattleResult",
                         s == FRIEND_BATTLE_STATE_WIN, Ptr<data::NetBonus::Bonus>(bonus)));
}

}  // namespace marrowtide::game
