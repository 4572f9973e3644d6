// The view of a running net battle: a free battle, a friend battle, a ranking challenge or the
// fight against a pirate captain met at sea. The battle is drawn into an offscreen and below it
// the player fires cheer commands with the number keys, or picks one with the cursor and select;
// the battle item command opens the item list and is paid once an item is chosen. When the
// battle ends the outcome goes where the mode says and the view closes. Its drawing is the battle
// views' own (voyage_screens.h).
//
// Slots: `mode_` the battle mode; `netBattle_` the battle; `netBattleData_` the opponent record
// (modes 0, 1, 3); `value1_` the cheer cursor, −1 while hidden; `dialog_` the battle item list
// while it is open; `list1_` the background's rays; `offScreen_` the battle's picture;
// `result_` (mode 2) 0 won, 1 otherwise.

#include <algorithm>

#include "game/data/cheer.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/offscreen.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::FieldBase;
using game::NetBattle;
using game::NetBattleManager;
using main::AppData;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::Offscreen;

namespace {

constexpr int32_t NO_CURSOR = -1;

Ptr<java::util::Vector<data::Cheer>> Cheers() {
  return AppData::GetInstance()->player_->GetCheerCommand();
}

int32_t CheerCount() {
  Ptr<java::util::Vector<data::Cheer>> cheers = Cheers();
  return cheers == nullptr ? 0 : cheers->Size();
}

bool FightsARecord(Ptr<SubForm> form) { return form->mode_ != NET_BATTLE_MODE_PIRATE_SHIP; }

// A record that its battle cannot read ends the view before it opens: the opponent could not be
// taken, and a free or friend battle counts as left.
bool SetUpBattle(Ptr<SubForm> form) {
  if (!FightsARecord(form)) {
    if (AppData::GetInstance()->player_->IsCheerBattle()) {
      form->netBattle_->battleCommandEffect_ = Array<int32_t>(CheerCount());
    }
    return true;
  }
  Ref<NetBattle> battle = New<NetBattle>(form->netBattleData_);
  try {
    battle->Init();
  } catch (const Exception&) {
    return false;
  }
  battle->battleCommandEffect_ = Array<int32_t>(CheerCount());
  form->netBattle_ = battle;
  return true;
}

void InitNetBattle(Ptr<SubForm> form) {
  if (!SetUpBattle(form)) {
    form->Pop();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"対戦相手の取得に失敗しました")));
    return;
  }
  Ptr<NetBattle> battle = form->netBattle_;
  if (battle->res_ == nullptr) {
    battle->res_ = New<selka::tessel::ui::ResourceManager>();
    battle->res_->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_NET_BATTLE);
  }
  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  const int32_t l = std::max(view->GetGameWidth(), view->GetGameHeight());
  const int32_t h = l / 2;
  form->list1_ = Array<int32_t>(l);
  for (int32_t i = 0; i < l; ++i) form->list1_[i] = l + h + Lib::GetRand(-h, h);

  Weak<SubForm> self = form;
  form->offScreen_ = Offscreen::CreateOffscreen(
      [self](Ptr<selka::tessel::ui::Graphics> g, Ptr<Offscreen> o) {
        Ptr<SubForm> owner = self.Get();
        return owner != nullptr && NetBattleRenderScreen(owner, g, o);
      },
      nullptr, NetBattleScreenLayout, 0, 1);
  form->offScreen_->SetLayoutOwner(form);
  form->value1_ = NO_CURSOR;
}

// The item list has closed: a chosen item costs the item command's points and is used in battle.
void TakeItemChoice(Ptr<SubForm> form) {
  Ref<SubForm> list = form->dialog_;
  form->dialog_ = nullptr;
  if (list->type_ != SubForm::TYPE_NET_BATTLE_ITEM_LIST || list->result_ == -1) return;
  form->netBattle_->UseChosenItem(list->result_);
}

void EndBattle(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<NetBattle> battle = form->netBattle_;
  battle->Dispose();
  const bool won = battle->battleEndState_ == FieldBase::BATTLE_END_STATE_WIN;
  Ptr<NetBattleManager> m = app->player_->netManager_;
  switch (form->mode_) {
    case NET_BATTLE_MODE_NORMAL:
      m->netBattleState_ =
          won ? NetBattleManager::NET_BATTLE_STATE_WIN : NetBattleManager::NET_BATTLE_STATE_LOSE;
      break;
    case NET_BATTLE_MODE_FRIEND:
      m->friendBattleState_ = won ? NetBattleManager::FRIEND_BATTLE_STATE_WIN
                                  : NetBattleManager::FRIEND_BATTLE_STATE_LOSE;
      break;
    case NET_BATTLE_MODE_PIRATE_SHIP:
      form->result_ = won ? 0 : 1;
      break;
    default:
      app->AutoSave();
      break;
  }
  form->Pop();
}

// The cheer cursor shows on the first key of the battle and then walks round the commands. The
// select key, read once by the caller, both shows it and fires the command under it.
void MoveCursor(Ptr<SubForm> form, bool select) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t n = CheerCount();
  if (n < 1) return;
  const bool left = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT);
  const bool right = canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
  if (form->value1_ == NO_CURSOR) {
    if (select || canvas->CheckKeyRepeat(KeyBits::KEY_UP) ||
        canvas->CheckKeyRepeat(KeyBits::KEY_DOWN) || left || right) {
      form->value1_ = 0;
    }
    return;
  }
  if (left) form->value1_ = (form->value1_ + n - 1) % n;
  if (right) form->value1_ = (form->value1_ + 1) % n;
}

bool ProNetBattle(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->netBattle_ == nullptr) return true;
  app->frmGame_->PlayBGM(true);
  if (form->dialog_ != nullptr) TakeItemChoice(form);
  if (form->darkFadeStep_ <= 0) {
    form->DarkFadePro();
    return true;
  }
  if (!form->netBattle_->Update(form)) {
    EndBattle(form);
    return true;
  }
  const bool select = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
  MoveCursor(form, select);
  if (ExeBattleCommand(form, form->netBattle_, select)) return true;
  form->DarkFadePro();
  return true;
}

void DrawNetBattleView(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool) {
  if (form->netBattle_ == nullptr) return;
  DrawNetBattle(form, g);
}

// The battle's picture goes with the view.
void FinishNetBattle(Ptr<SubForm> form) {
  if (form->offScreen_ != nullptr) form->offScreen_->Dispose();
  form->offScreen_ = nullptr;
}

Ref<SubForm> MakeBattleView(int32_t mode, Ptr<game::NetBattleData> data) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE);
  form->mode_ = mode;
  form->netBattleData_ = data;
  return form;
}

}  // namespace

bool IsNetBattle(Ptr<SubForm> form) {
  return form->type_ == SubForm::TYPE_NET_BATTLE &&
         (form->mode_ == NET_BATTLE_MODE_NORMAL || form->mode_ == NET_BATTLE_MODE_FRIEND ||
          form->mode_ == NET_BATTLE_MODE_RANKING);
}

Ref<SubForm> CreateNetBattle(Ptr<game::NetBattleData> data) {
  return MakeBattleView(NET_BATTLE_MODE_NORMAL, data);
}
Ref<SubForm> CreateFriendBattle(Ptr<game::NetBattleData> data) {
  return MakeBattleView(NET_BATTLE_MODE_FRIEND, data);
}
Ref<SubForm> CreateChallengeBattle(Ptr<game::NetBattleData> data) {
  return MakeBattleView(NET_BATTLE_MODE_RANKING, data);
}
Ref<SubForm> CreatePirateShipBattle(Ptr<NetBattle> battle) {
  Ref<SubForm> form = MakeBattleView(NET_BATTLE_MODE_PIRATE_SHIP, nullptr);
  form->netBattle_ = battle;
  return form;
}

SubFormScreen NetBattleScreen() {
  return SubFormScreen{.role = SubFormScreen::Role::BattleView,
                       .init = InitNetBattle,
                       .step = ProNetBattle,
                       .draw = DrawNetBattleView,
                       .finish = FinishNetBattle};
}

}  // namespace marrowtide::form
