// The hunting missions: the running campaigns, each asking for a number of defeats of one or two
// monster species, with their progress and prize. A reached mission's prize is received here,
// after a question; a full farm or a full stack of the prize stops it. The footer button opens
// the hunting status, one row a species.
//
// Slots: `processStep_` 1 set-up, 2 the list, 3 the prize window; `select_` the mission;
// `value2_` the prize window's choice (0 receive, 1 back); `campaignChar_` the two crew members
// standing on the title bar; `campaignFriend_` the friends' counts, handed on; `resEvent_` the
// event set whose first sheet is the rows' background.

#include <algorithm>

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/medals/campaign_box.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"

namespace marrowtide::form {

using data::Campaign;
using data::FixEvent;
using ext::util::Lib;
using game::Human;
using game::Player;
using main::AppData;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t CAMPAIGN_STEP_INIT = 1;
constexpr int32_t CAMPAIGN_STEP_SELECT = 2;
constexpr int32_t CAMPAIGN_STEP_CHECK = 3;
constexpr int32_t CHOICE_RECEIVE = 0;
constexpr int32_t EVENT_SET_CAMPAIGN = 5;
constexpr int32_t ROW_H = 46;
constexpr int32_t ROWS_SHOWN = 4;
constexpr int32_t ROWS_DRAWN = 5;
// How far the finger right of the chosen row reaches past the rows.
constexpr int32_t FINGER_CLIP_ROOM = 6;
// The footer button presses the digit-1 key.
constexpr int32_t STATUS_KEY_ID = 1;

Ref<java::util::Vector<Campaign>> Missions() {
  return AppData::GetInstance()->player_->GetActiveCampaign();
}

// Two members of the expedition, drawn at random; the same one may stand twice.
void ChooseHosts(Ptr<SubForm> form) {
  Ref<java::util::Vector<Human>> force = AppData::GetInstance()->player_->GetSearceForce(false);
  form->campaignChar_ = Array<Ref<Human>>(2);
  if (force == nullptr || force->Size() == 0) return;
  for (int32_t i = 0; i < 2; ++i)
    form->campaignChar_[i] = force->ElementAt(Lib::Random(force->Size()));
}

void SetUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  ChooseHosts(form);
  for (const Ref<Campaign>& c : app->campaignList_) {
    if (c == nullptr) continue;
    c->newDelete_ = 1;
    c->addNum_ = 0;
  }
  form->SetEvent(EVENT_SET_CAMPAIGN);
  app->eventList_[data::FixEvent::EV_FIRST_CAMPAINGN]->ExeEvent();
  form->processStep_ = CAMPAIGN_STEP_SELECT;
}

// The prize is marked received before its window grants it, so leaving that window early never
// makes the mission receivable again.
void Receive(Ptr<SubForm> form, Ptr<Campaign> c) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const Array<int32_t>& bonus = c->bonus_;
  const int32_t kind = bonus[0];
  if (kind == Campaign::BONUS_MONSTER && !player->IsAddFarmMonster()) {
    form->Push(
        SubForm::MakeDialog(SubForm::LT(u"ﾓﾝｽﾀｰ牧場が一杯です<br>整頓してから受取ってください")));
    return;
  }
  if (kind == Campaign::BONUS_EQUIP || kind == Campaign::BONUS_ITEM) {
    Ptr<data::BaseDataExt> record = kind == Campaign::BONUS_EQUIP
                                        ? Ptr<data::BaseDataExt>(app->equipList_[bonus[1]])
                                        : Ptr<data::BaseDataExt>(app->itemList_[bonus[1]]);
    if (!record->AddCheck(bonus[2])) {
      form->Push(SubForm::MakeDialog(SubForm::LT(
          u"<0>の最大数がこえます<br>整頓してから受取ってください", record->GetName())));
      return;
    }
  }
  c->get_ = 0;
  selka::tessel::system::SelkaBase::GetInstance()->AccessCounter(0, u"campaign");
  switch (kind) {
    case Campaign::BONUS_MONSTER: {
      Ref<game::Monster> monster = New<game::Monster>(app->enemyModelList_[bonus[1]], 1, bonus[2]);
      player->AddFarmMonster(monster);
      form->Push(CreateGetMonster(monster));
      break;
    }
    case Campaign::BONUS_MEDAL:
      form->Push(SubForm::CretateGetEvent(
          Array<int32_t>::Of({FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_MEDAL, bonus[1]}),
          false, SubForm::GET_EVENT_MODE_NORMAL));
      break;
    case Campaign::BONUS_EQUIP:
      form->Push(SubForm::CretateGetEvent(
          Array<int32_t>::Of({FixEvent::EVENT_TYPE_GET_EQUIP, bonus[1], bonus[2]}), false,
          SubForm::GET_EVENT_MODE_NORMAL));
      break;
    default:
      form->Push(SubForm::CretateGetEvent(
          Array<int32_t>::Of({FixEvent::EVENT_TYPE_GET_ITEM, bonus[1], bonus[2]}), false,
          SubForm::GET_EVENT_MODE_NORMAL));
      break;
  }
}

void Answer(Ptr<SubForm> form, Ptr<Campaign> c) {
  switch (c->IsGetState()) {
    case Campaign::STATE_RUNNING:
      form->Push(SubForm::MakeDialog(SubForm::LT(u"まだ討伐数の条件を<br>満たしていません")));
      break;
    case Campaign::STATE_RECEIVED:
      form->Push(SubForm::MakeDialog(SubForm::LT(u"獲得済みです")));
      break;
    default:
      Receive(form, c);
      break;
  }
}

bool ProCampaign(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (form->processStep_ == CAMPAIGN_STEP_INIT) SetUp(form);
  form->DrawAllForms();
  Ref<java::util::Vector<Campaign>> missions = Missions();
  const int32_t n = missions == nullptr ? 0 : missions->Size();
  if (n == 0) {
    form->Pop();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"現在、討伐ﾐｯｼｮﾝはありません。")));
    return true;
  }
  if (form->processStep_ <= CAMPAIGN_STEP_SELECT) {
    form->select_ = form->SlipScrollControl(n, ROWS_SHOWN, ROW_H, 1, form->select_);
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (form->processStep_ == CAMPAIGN_STEP_SELECT) {
    if (select && form->select_ >= 0 && form->select_ < n) {
      form->value2_ = CHOICE_RECEIVE;
      form->processStep_ = CAMPAIGN_STEP_CHECK;
    } else if (canvas->CheckKeyPulse(KeyBits::KEY_1)) {
      Ref<SubForm> status = New<SubForm>(SubForm::TYPE_CAMPAIGN_FRIEND);
      status->campaignFriend_ = form->campaignFriend_;
      status->campaignChar_ = form->campaignChar_;
      form->Push(status);
    } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
      form->Pop();
    }
    return true;
  }
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value2_ = 1 - form->value2_;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = CAMPAIGN_STEP_SELECT;
  } else if (select && form->select_ >= 0 && form->select_ < n) {
    form->processStep_ = CAMPAIGN_STEP_SELECT;
    if (form->value2_ == CHOICE_RECEIVE) Answer(form, missions->ElementAt(form->select_));
  }
  return true;
}

void DrawPrizeWindow(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Campaign> c) {
  Ptr<AppData> app = AppData::GetInstance();
  MyFormBase::FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 24, 61, 193, 26);
  // Words in other languages stand apart from the label; Japanese runs on.
  const String label = SubForm::LT(u"景品:") + (SubForm::Jp() ? String(u"") : String(u" "));
  g->DrawString(form->LF(u"10,,+1"), label + c->GetPrizeName(), 120, 69,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  Lib::FillGradationRectV(g, 0, 91, 240, 73, Rgb(247, 218, 114), Rgb(255, 253, 201), 2);
  g->FillRect(0, 91, 240, 1, Rgb(214, 152, 41));
  g->FillRect(0, 164, 240, 1, Rgb(214, 152, 41));
  c->DrawPrize(g, 55, 138, form->loopCounter_);
  static constexpr const char16_t* FIRST[] = {u"獲得済み", u"うけとる", u"未達成"};
  const int32_t state = std::clamp(c->IsGetState(), 0, 2);
  const String commands[] = {SubForm::LT(String::FromUtf16(FIRST[state])), SubForm::LT(u"もどる")};
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 100 + 33 * i;
    const bool focus = form->value2_ == i;
    form->FillCommandArea(g, focus, 124, y, 90, 22, MyFormBase::Drug(GameView::VALUE_2 | i, false));
    g->DrawString(commands[i], 169, static_cast<float>(y + 4),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
}

void DrawCampaign(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ref<java::util::Vector<Campaign>> missions = Missions();
  const int32_t n = missions == nullptr ? 0 : missions->Size();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindowBase(g, 234, 188, 0, -2, SubForm::LT(u"討伐ミッション"), 24, true);
  DrawCampaignHosts(form, g);
  const bool listing = form->processStep_ == CAMPAIGN_STEP_SELECT;
  if (listing) {
    form->AddTouchSlipScroll(g, 4, 2, 217, 183, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, 224, 3, 183, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  }
  // The rows end at the list's drag area; the clip reaches on to the game's edge, so that the
  // finger right of the chosen row keeps its cuff, which the clip cut off.
  g->PushClip(4, 2, 227 + FINGER_CLIP_ROOM, 183);
  for (int32_t r = form->scrollValue_; r < n && r < form->scrollValue_ + ROWS_DRAWN; ++r) {
    const int32_t y = 2 + ROW_H * r - FloatToInt(form->camY_);
    DrawCampaignBox(form, g, missions->ElementAt(r), 4, y, r == form->select_, r, listing, false);
  }
  g->PopClip();
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t width =
      app->resWindow_->seb[main::ResWindow::RESWINDOW_SEB_WIDE_BUTTON_SIZE]->GetBRect(0).Width;
  const int32_t fx = IntDiv(234 - width, 2);
  app->resWindow_->DrawSeb(g, static_cast<float>(fx), 188,
                           main::ResWindow::RESWINDOW_SEB_WIDE_BUTTON);
  g->DrawString(form->LF(u"9,,+2"), SubForm::LT(u"討伐状況"), 117, 196,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  if (listing) GameView::AddTouch(g, GameView::ID_KEYCLICK, fx, 188, 109, 27, STATUS_KEY_ID);
  if (form->processStep_ == CAMPAIGN_STEP_CHECK && form->select_ >= 0 && form->select_ < n) {
    DrawPrizeWindow(form, g, missions->ElementAt(form->select_));
  }
}

}  // namespace

SubFormScreen CampaignScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = [](Ptr<SubForm> form) { form->processStep_ = CAMPAIGN_STEP_INIT; },
                       .step = ProCampaign,
                       .draw = DrawCampaign};
}

}  // namespace marrowtide::form
