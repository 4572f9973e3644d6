// The way into a net battle. At the free-battle point of the world map the player finds an
// opponent, challenges it or looks for another (mode 0); after a won battle against another
// player the player may ask it for friendship (mode 1); against an online friend (mode 2) or a
// ranked player (mode 3) the entrance uploads the own team, fetches the opponent's, lets the
// player edit the team and takes the stamina.
//
// Slots: `mode_` the entrance's mode; `value1_` the chosen row (0 or 1); `processStep_` the step
// of modes 2 and 3 (upload, fetch, choice, payment); `netBattleData_` the opponent; `text_` the
// friend id of modes 2 and 3; `friend_` the beaten player of mode 1; `landChip_` the
// net-battle point of mode 0; `freeBattleDebug_` the debug entrance; `dialog_` the data exchange
// or the team editor while it is open; `th_` the friend request's worker (mode 1); `result_`
// (modes 2 and 3) −1 undecided, 0 armed or paid, 1 backed out.

#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/property.h"
#include "library/util/config.h"

namespace marrowtide::form {

using data::WeeklyBonus;
using ext::util::Lib;
using game::NetBattleData;
using game::NetBattleManager;
using game::Player;
using main::AppData;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t ROW_CHALLENGE = 0;
constexpr int32_t ROW_OTHER = 1;
constexpr int32_t RANKING_BATTLE_STAMINA = 5;
// The seconds until the next friend battle under the weekly bonuses.
constexpr int32_t FRIEND_WAIT_BONUS_1 = 180;
constexpr int32_t FRIEND_WAIT_BONUS_2 = 300;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }
Ptr<NetBattleManager> Manager() { return ThePlayer()->netManager_; }

void Toggle(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyPulse(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value1_ = form->value1_ == ROW_CHALLENGE ? ROW_OTHER : ROW_CHALLENGE;
  }
}

bool Selected(Ptr<SubForm> form) { return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT); }
bool Back() { return AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU); }

// Keeps `child` as the screen whose outcome the entrance reads once it has closed.
void Await(Ptr<SubForm> form, Ref<SubForm> child) {
  form->dialog_ = child;
  form->Push(child);
}

Ref<SubForm> TakeClosedChild(Ptr<SubForm> form) {
  Ref<SubForm> child = form->dialog_;
  form->dialog_ = nullptr;
  return child;
}

void InitNetBattleEntrance(Ptr<SubForm> form) {
  form->SetEvent(1);
  form->value1_ = ROW_CHALLENGE;
}

// ---- mode 0, the free battle ----

// A search that found an opponent costs the stamina of a change and shows the opponent.
void TakeFoundOpponent(Ptr<SubForm> form, Ptr<SubForm> exchange) {
  if (exchange->type_ != SubForm::TYPE_NET_BATTLE_DATA ||
      exchange->threadState_ != SubForm::THSTATE_SUCCESS) {
    return;
  }
  Ptr<NetBattleData> data = form->netBattleData_;
  if (data->IsEffectiveData()) {
    if (!form->freeBattleDebug_) ThePlayer()->UseStamina(GetNetBattleStamina(false));
    form->Push(CreateChangeNetForce(data));
  } else {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"対戦相手の取得に失敗しました")));
  }
}

void SetSail(Ptr<SubForm> form, int32_t cost) {
  Lib::AccessCounter(u"netbattle");
  if (form->freeBattleDebug_) {
    Manager()->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_START;
    Manager()->freeBattleDebug_ = true;
    form->Pop();
    return;
  }
  ThePlayer()->UseStamina(cost);
  ThePlayer()->currentShip_->parent_.Get()->GoNetBattle(form->landChip_);
  form->Pop();
  form->Push(New<SubForm>(SubForm::TYPE_SAIL));
}

void ChooseDebugOpponent(Ptr<SubForm> form) {
  const int32_t n = AppData::GetInstance()->freeBattleDataFileName_.Length();
  if (n < 1) return;
  int32_t& id = freeBattleSelectID_;
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) id = id <= 0 ? n - 1 : id - 1;
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) id = id + 1 >= n ? 0 : id + 1;
}

void StepFreeBattle(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr) TakeFoundOpponent(form, TakeClosedChild(form));
  if (form->freeBattleDebug_ && Config::DEBUG) ChooseDebugOpponent(form);
  const bool team = form->netBattleData_->IsEffectiveData();
  if (team) Toggle(form);
  if (Selected(form)) {
    if (!team) {
      Await(form, CreateNetBattleData(NET_BATTLE_DATA_MODE_RECEIVE));
      return;
    }
    Ref<SubForm> busy = ThePlayer()->CheckChangeEventArea();
    if (busy != nullptr) {
      form->Push(busy);
      return;
    }
    const int32_t cost = GetNetBattleStamina(form->value1_ == ROW_CHALLENGE);
    if (!form->freeBattleDebug_ && ThePlayer()->GetStamina() < cost) {
      form->Push(Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, cost));
      return;
    }
    if (form->value1_ == ROW_OTHER) {
      // The change is paid only once another opponent was found.
      Await(form, CreateNetBattleData(NET_BATTLE_DATA_MODE_RECEIVE));
    } else {
      SetSail(form, cost);
    }
    return;
  }
  if (Back()) form->Pop();
}

// ---- mode 1, the friend request after a win ----

void StepFriendRequest(Ptr<SubForm> form) {
  // While the request is out nothing else may send it again or close the entrance under it.
  if (form->th_.Get() != nullptr) return;
  Toggle(form);
  // The select key is read once: reading it takes the press.
  const bool selected = Selected(form);
  if (Back() || (selected && form->value1_ == ROW_OTHER)) {
    form->Pop();
    return;
  }
  if (selected) form->StartThread();
}

void FriendRequestWorker(Ptr<SubForm> form) {
  const NetBattleFriendService& service = GetNetBattleFriendService();
  Ref<system::friends::ui::Friend> candidate = form->friend_;
  Ref<SubForm> self = form;
  try {
    if (service.applyFriend == nullptr || service.applyConfirm == nullptr) {
      throw IllegalStateException(u"no friend service");
    }
    service.applyFriend(candidate);
    Ref<selka::tessel::form::FormBase> confirm = service.applyConfirm(candidate);
    IApplication::RunOnUiThread(
        [self, confirm] {
          self->Push(confirm);
          self->Pop();
        },
        true);
  } catch (const Exception&) {
    if (service.errorDialog == nullptr) return;
    Ref<selka::tessel::form::FormBase> error = service.errorDialog(candidate);
    IApplication::RunOnUiThread([self, error] { self->Push(error); }, true);
  }
}

// ---- modes 2 and 3, the friend battle and the ranking challenge ----

constexpr int32_t STEP_UPLOAD = 0;
constexpr int32_t STEP_FETCH = 1;
constexpr int32_t STEP_CHOOSE = 2;
constexpr int32_t STEP_PAY = 3;

bool Ranking(Ptr<SubForm> form) { return form->mode_ == NET_BATTLE_ENTRANCE_RANKING_BATTLE; }

void StepUpload(Ptr<SubForm> form) {
  if (form->dialog_ == nullptr) {
    Await(form, CreateNetBattleData(NET_BATTLE_DATA_MODE_SEND));
    return;
  }
  if (TakeClosedChild(form)->threadState_ == SubForm::THSTATE_SUCCESS) {
    form->processStep_ = STEP_FETCH;
  } else {
    form->Pop();
  }
}

void StepFetch(Ptr<SubForm> form) {
  if (form->dialog_ == nullptr) {
    Await(form, CreateNetBattleData(NET_BATTLE_DATA_MODE_FRIEND, nullptr, form->text_));
    return;
  }
  Ref<SubForm> fetch = TakeClosedChild(form);
  if (fetch->threadState_ != SubForm::THSTATE_SUCCESS || fetch->netBattleData_ == nullptr) {
    form->Pop();
    return;
  }
  // A row without a team that reads would start a battle against nobody: nothing is spent.
  if (!fetch->netBattleData_->IsEffectiveData()) {
    form->Pop();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"対戦相手の取得に失敗しました")));
    return;
  }
  form->netBattleData_ = fetch->netBattleData_;
  form->processStep_ = STEP_CHOOSE;
}

void StepChoose(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr) {
    if (TakeClosedChild(form)->result_ == 0) form->processStep_ = STEP_PAY;
    return;
  }
  Toggle(form);
  if (Selected(form)) {
    if (form->value1_ == ROW_CHALLENGE) {
      form->processStep_ = STEP_PAY;
    } else {
      const String title = SubForm::LT(Ranking(form) ? u"腕だめしバトル" : u"フレンドバトル");
      Await(form, CreateEditQuestForce(title, SubForm::LT(u"対決開始!"), false, false));
    }
    return;
  }
  if (Back()) {
    form->result_ = 1;
    form->Pop();
  }
}

void StepPay(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  const int32_t cost = GetFriendBattleStamina(form);
  if (player->GetStamina() < cost) {
    form->processStep_ = STEP_CHOOSE;
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, cost));
    return;
  }
  if (Ranking(form)) {
    player->UseStamina(cost);
    form->result_ = 0;
    Lib::AccessCounter(u"rankbattle");
    app->AutoSave();
  } else {
    Lib::AccessCounter(u"friendbattle");
    int32_t& wait = app->sysSave_->ints[SaveIds::SYSSAVEI_FRIEND_BATTLE_WAIT];
    if (player->CheckWeeklyBonus(WeeklyBonus::TYPE_FRIEND_BATTLE_STAMINA_HALF)) {
      wait = FRIEND_WAIT_BONUS_1;
    }
    if (player->CheckWeeklyBonus(WeeklyBonus::TYPE_FRIEND_BATTLE_ADD_MEDAL)) {
      wait = FRIEND_WAIT_BONUS_2;
    }
    player->UseStamina(cost);
    Manager()->SetFriendBattleState(form->netBattleData_);
    form->result_ = 0;
  }
  form->Pop();
}

void StepPlayerBattle(Ptr<SubForm> form) {
  form->result_ = -1;
  switch (form->processStep_) {
    case STEP_UPLOAD:
      StepUpload(form);
      break;
    case STEP_FETCH:
      StepFetch(form);
      break;
    case STEP_CHOOSE:
      StepChoose(form);
      break;
    case STEP_PAY:
      StepPay(form);
      break;
    default:
      break;
  }
}

bool ProNetBattleEntrance(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->mode_) {
    case NET_BATTLE_ENTRANCE_SELECT:
      StepFreeBattle(form);
      break;
    case NET_BATTLE_ENTRANCE_FRIEND:
      StepFriendRequest(form);
      break;
    default:
      StepPlayerBattle(form);
      break;
  }
  return true;
}

bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_1) return false;
  form->value1_ = value;
  return true;
}

Ref<SubForm> MakeEntrance(int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE_ENTRANCE);
  form->mode_ = mode;
  return form;
}

}  // namespace

int32_t GetNetBattleStamina(bool battle) {
  Ptr<Player> player = ThePlayer();
  const int32_t max = player->GetStaminaMax();
  int32_t c = battle ? IntDiv(max, 2) : IntDiv(max, 3);
  if (player->CheckWeeklyBonus(WeeklyBonus::TYPE_NET_BATTLE_STAMINA_HALF)) c = IntDiv(c, 2);
  return std::max(c, 1);
}

int32_t GetFriendBattleStamina(Ptr<SubForm> form) {
  if (form != nullptr && form->mode_ == NET_BATTLE_ENTRANCE_RANKING_BATTLE) {
    return RANKING_BATTLE_STAMINA;
  }
  Ptr<Player> player = ThePlayer();
  const int32_t max = player->GetStaminaMax();
  const int32_t c = player->CheckWeeklyBonus(WeeklyBonus::TYPE_FRIEND_BATTLE_STAMINA_HALF)
                        ? IntDiv(max, 4)
                        : IntDiv(max, 2);
  return std::max(c, 1);
}

Ref<SubForm> CreateNetBattleEntrance(Ptr<game::map::LandChip> chip) {
  Ref<SubForm> form = MakeEntrance(NET_BATTLE_ENTRANCE_SELECT);
  form->landChip_ = chip;
  form->netBattleData_ = AppData::GetInstance()->netBattleData_;
  return form;
}

Ref<SubForm> CreateDebugFreeBattleEntrance() {
  Ref<SubForm> form = CreateNetBattleEntrance(nullptr);
  form->freeBattleDebug_ = true;
  return form;
}

Ref<SubForm> CreateNetBattleFriend(Ptr<system::friends::ui::Friend> friendEntry) {
  Ref<SubForm> form = MakeEntrance(NET_BATTLE_ENTRANCE_FRIEND);
  form->friend_ = friendEntry;
  form->netBattleData_ = AppData::GetInstance()->netBattleData_;
  return form;
}

Ref<SubForm> CreateMyFriendBattle(const String& id) {
  Ref<SubForm> form = MakeEntrance(NET_BATTLE_ENTRANCE_MY_FRIEND_BATTLE);
  form->text_ = id;
  return form;
}

Ref<SubForm> CreateRankingBattle(const String& id) {
  Ref<SubForm> form = MakeEntrance(NET_BATTLE_ENTRANCE_RANKING_BATTLE);
  form->text_ = id;
  return form;
}

SubFormScreen NetBattleEntranceScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitNetBattleEntrance,
                       .step = ProNetBattleEntrance,
                       .draw = DrawNetBattleEntrance,
                       .worker = FriendRequestWorker,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
