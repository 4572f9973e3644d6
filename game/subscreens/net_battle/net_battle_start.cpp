// The opening and the victory of a free battle. Before the battle the two ships slide in and
// close on each other, and the player may start, edit the team or change the free line-up
// (mode 0); after a win the opponent's ship burns while the wins are counted, the pirate rank
// may rise and a bonus of medals may fall due, and a player met in battle may be asked for
// friendship (mode 1).
//
// Slots: `mode_` the mode; `processStep_` the step; `frame_` the updates of the sliding steps;
// `value1_` the chosen row (0 start, 1 team, 2 free line-up); `netBattleData_` the opponent;
// `netForce_` its team; `dialog_` the team editor while it is open; `th_` and
// `netBattleWinFriend_` the friend search of mode 1 and what it found.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/util/config.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::NetBattleData;
using game::NetBattleManager;
using game::Player;
using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t STEP_SLIDE_IN = 0;
constexpr int32_t STEP_CLOSE_IN = 1;
constexpr int32_t STEP_CHOOSE = 2;
constexpr int32_t STEP_CLOSE = 3;
constexpr int32_t SLIDE_UPDATES = 12;
constexpr int32_t NET_BATTLE_START_SELECT_START = 0;
constexpr int32_t NET_BATTLE_START_SELECT_EDIT = 1;
// The free line-up's row, shown only when it is owned.
constexpr int32_t NET_BATTLE_START_SELECT_MAX = 2;
constexpr int32_t EVENT_SEA_BATTLE = 3;
constexpr int32_t JINGLE_WIN = 37;
// The victory lets its first updates pass before a select key may close it.
constexpr int32_t WIN_SELECT_AFTER = 40;
constexpr int32_t WIN_BONUS_MEDALS = 10;

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

void InitNetBattleStart(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->netBattleData_ == nullptr) form->netBattleData_ = app->netBattleData_;
  // The team came from another player: one that does not read shows an empty ship.
  try {
    form->netForce_ = form->netBattleData_->CreateNetForce();
  } catch (const Exception&) {
    form->netForce_ = New<game::NetForce>();
  }
  form->SetEvent(EVENT_SEA_BATTLE);
  if (form->mode_ == NET_BATTLE_START_MODE_WIN) form->jingle_ = JINGLE_WIN;
}

int32_t RowCount() {
  return AppData::GetInstance()->player_->IsForceFreeEdit() ? NET_BATTLE_START_SELECT_MAX + 1
                                                            : NET_BATTLE_START_SELECT_MAX;
}

void Slide(Ptr<SubForm> form) {
  if (++form->frame_ > SLIDE_UPDATES) {
    form->frame_ = 0;
    form->processStep_ += 1;
  }
}

void OpenFreeEdit(Ptr<SubForm> form) { form->Push(CreateFreeEditForce(false)); }

void StepChoose(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr) {
    Ref<SubForm> editor = form->dialog_;
    form->dialog_ = nullptr;
    if (editor->result_ == 0) {
      form->processStep_ = STEP_CLOSE;
      return;
    }
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t rows = RowCount();
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->value1_ = (form->value1_ + rows - 1) % rows;
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value1_ = (form->value1_ + 1) % rows;
  }
  const bool freeEdit = AppData::GetInstance()->player_->IsForceFreeEdit();
  if (freeEdit && canvas->CheckKeyPulse(KeyBits::KEY_1)) {
    OpenFreeEdit(form);
    return;
  }
  if (!canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  switch (form->value1_) {
    case NET_BATTLE_START_SELECT_START:
      form->processStep_ = STEP_CLOSE;
      break;
    case NET_BATTLE_START_SELECT_EDIT: {
      Ref<SubForm> editor = CreateEditQuestForce(form->netBattleData_->GetName(),
                                                 SubForm::LT(u"対決開始!"), false, false);
      editor->value4_ = form->netBattleData_->rank_;
      form->dialog_ = editor;
      form->Push(editor);
      break;
    }
    default:
      if (freeEdit) OpenFreeEdit(form);
      break;
  }
}

void StepBeforeBattle(Ptr<SubForm> form) {
  switch (form->processStep_) {
    case STEP_SLIDE_IN:
    case STEP_CLOSE_IN:
      Slide(form);
      break;
    case STEP_CHOOSE:
      StepChoose(form);
      break;
    default:
      form->Pop();
      break;
  }
}

// Leaving the victory books what the win brought and looks for the beaten player.
void LeaveVictory(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<NetBattleManager> m = Manager();
  form->netBattleWinFriend_.Set(nullptr);
  form->threadState_ = SubForm::THSTATE_RUN;
  form->StartThread();
  form->processStep_ = 1;
  if (m->GetNetRankNextExp() < 1) {
    m->netBattleRank_ += 1;
    m->netBattleExp_ = 0;
  }
  if (m->GetTotalWin() % NetBattleManager::FREE_BATTLE_WIN_BONUS == 0) {
    app->player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, 1, WIN_BONUS_MEDALS);
  }
}

void StepVictory(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->processStep_ == 0) {
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
    const bool select = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU) ||
        (select && form->loopCounter_ > WIN_SELECT_AFTER)) {
      LeaveVictory(form);
    }
    return;
  }
  if (form->th_.Get() != nullptr) return;
  Ref<system::friends::ui::Friend> found = form->netBattleWinFriend_.Get();
  form->Pop();
  if (found != nullptr) form->Push(CreateNetBattleFriend(found));
}

bool ProNetBattleStart(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->mode_ == NET_BATTLE_START_MODE_WIN) {
    StepVictory(form);
  } else {
    StepBeforeBattle(form);
  }
  return true;
}

// The beaten player becomes a friend candidate when the service knows it and it is no friend
// yet; without the service nothing is found.
void SearchBeatenPlayer(Ptr<SubForm> form) {
  const NetBattleFriendService& service = GetNetBattleFriendService();
  const int32_t friendId = form->netBattleData_->friendId_;
  const String id = friendId > 0 ? String::FromInt(friendId) : String(u"");
  if (Config::DEBUG) Lib::Log(u"------ フレンド検索 ID= " + id + u" ------");
  if (friendId <= 0 || service.searchFriend == nullptr) return;
  try {
    Ref<system::friends::ui::Friend> found = service.searchFriend(id);
    if (found == nullptr) return;
    if (service.isFriend != nullptr && service.isFriend(found)) {
      if (Config::DEBUG) Lib::Log(u"すでにフレンド ID=" + id);
      return;
    }
    form->netBattleWinFriend_.Set(found);
  } catch (const Exception&) {
    // A player who cannot be found is simply not offered.
  }
}

bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_1) return false;
  form->value1_ = value;
  return true;
}

}  // namespace

Ref<SubForm> CreateNetBattleWin(Ptr<NetBattleData> data) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE_START);
  form->mode_ = NET_BATTLE_START_MODE_WIN;
  form->netBattleData_ = data;
  return form;
}

SubFormScreen NetBattleStartScreen() {
  return SubFormScreen{.init = InitNetBattleStart,
                       .step = ProNetBattleStart,
                       .draw = DrawNetBattleStart,
                       .worker = SearchBeatenPlayer,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
