// The bar of the home port: the place to hire new crew for medals, one rank tier for every two
// levels of bar building, and to take back members who left the ship. With no former crew the
// bar opens straight on its tier list.
//
// Slots: `wharfArea_` the bar's area; `processStep_` 0 the bar's menu, 1 the tier list; `mode_`
// the menu entry (0 new crew, 1 former crew); `select_` the tier row; `list1_` the tiers shown,
// best first, and `list2_` their prices in medals, row by row.

#include <algorithm>

#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t WHARF_SHOP_BAR_MODE_SELECT = 0;
constexpr int32_t WHARF_SHOP_BAR_NEW_SELECT = 1;
constexpr int32_t ENTRY_NEW_CREW = 0;
constexpr int32_t ENTRY_OLD_CREW = 1;
// The bar's tiers are the job ranks F to S; a tier opens every two bar levels, and level 10
// already opens the top one.
constexpr int32_t TOP_TIER = 6;
constexpr int32_t TOP_TIER_LEVEL = 10;
constexpr int32_t TIER_PRICE[] = {2, 3, 5, 7, 10, 20, 30};
constexpr int32_t SALE_PERCENT = 90;
constexpr int32_t LIST_W = 229;
constexpr int32_t LIST_H = 182;
constexpr int32_t ROW_H = 54;
constexpr int32_t ROWS_KEYED = 3;
constexpr int32_t ROWS_DRAWN = 4;
constexpr int32_t CLIP_X = 6;
constexpr int32_t CLIP_Y = 19;
constexpr int32_t CLIP_W = 223;
constexpr int32_t CLIP_H = 162;
// The tip of the finger right of the chosen tier; its cuff reaches six pixels past the clip.
constexpr int32_t FINGER_TIP_X = 219;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

bool HasOldCrew() {
  Ptr<Player> player = ThePlayer();
  return player->takeCrews_ != nullptr && player->takeCrews_->Size() > 0;
}

int32_t TierCount() {
  Ptr<Player> player = ThePlayer();
  player->UpdateWharfShopLv();
  const int32_t lv = player->wharfShopLv_[data::WharfBlock::SHOP_TYPE_BAR];
  return std::min(TOP_TIER, lv == TOP_TIER_LEVEL ? TOP_TIER : IntDiv(lv, 2)) + 1;
}

int32_t TierPrice(int32_t tier) {
  const int32_t price = TIER_PRICE[std::clamp(tier, 0, TOP_TIER)];
  if (!ThePlayer()->CheckWeeklyBonus(data::WeeklyBonus::TYPE_BAR_SALE)) return price;
  const int32_t sale = IntDiv(price * SALE_PERCENT, 100);
  return sale <= 99 ? std::max(sale, 1) : sale;
}

int32_t Rows(Ptr<SubForm> form) { return form->list1_.IsNull() ? 0 : form->list1_.Length(); }

void InitWharfShopBar(Ptr<SubForm> form) {
  const int32_t n = TierCount();
  form->list1_ = Array<int32_t>(n);
  form->list2_ = Array<int32_t>(n);
  for (int32_t row = 0; row < n; ++row) {
    const int32_t tier = n - 1 - row;
    form->list1_[row] = tier;
    form->list2_[row] = TierPrice(tier);
  }
  form->processStep_ = HasOldCrew() ? WHARF_SHOP_BAR_MODE_SELECT : WHARF_SHOP_BAR_NEW_SELECT;
}

bool Back() { return AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU); }

void StepMenu(Ptr<SubForm> form) {
  if (!HasOldCrew()) {
    form->processStep_ = WHARF_SHOP_BAR_NEW_SELECT;
    return;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->mode_ = form->mode_ == ENTRY_NEW_CREW ? ENTRY_OLD_CREW : ENTRY_NEW_CREW;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->mode_ == ENTRY_NEW_CREW) {
      form->processStep_ = WHARF_SHOP_BAR_NEW_SELECT;
    } else if (ThePlayer()->IsCrewAddCheck()) {
      form->Push(CreateGetOldCrew());
    } else {
      form->Push(SubForm::LT(u"これ以上船員を増やせません"));
    }
  } else if (Back()) {
    form->Pop();
  }
}

void StepTiers(Ptr<SubForm> form) {
  const int32_t n = Rows(form);
  form->select_ = form->SlipScrollControl(n, ROWS_KEYED, ROW_H);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && form->select_ >= 0 &&
      form->select_ < n) {
    const int32_t price = form->list2_[form->select_];
    if (ThePlayer()->GetResearchPoint(1) < price) {
      form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, price));
    } else {
      form->Push(CreateBarSelectNewCrew(form->list1_[form->select_], price));
    }
  } else if (Back()) {
    if (HasOldCrew()) {
      form->processStep_ = WHARF_SHOP_BAR_MODE_SELECT;
    } else {
      form->Pop();
    }
  }
}

bool ProWharfShopBar(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->processStep_ == WHARF_SHOP_BAR_MODE_SELECT) {
    StepMenu(form);
  } else {
    StepTiers(form);
  }
  return true;
}

void DrawMenu(Ptr<SubForm> form, Ptr<Graphics> g) {
  static constexpr const char16_t* ENTRIES[] = {u"仲間を集める", u"過去の仲間達"};
  g->SetOrigin(0, 0);
  SubForm::DrawSelectBox(g, 152, 78);
  g->DrawString(SubForm::LT(u"酒場"), 76, 5, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  for (int32_t i = 0; i < 2; ++i) {
    const bool focus = form->mode_ == i;
    form->FillCommandArea(g, focus, 20, 30 + 22 * i, 111, 18,
                          SubForm::Drug(GameView::VALUE_MODE | i, true));
    SubForm::DrawCommandString(g, focus, SubForm::LT(String::FromUtf16(ENTRIES[i])), 76,
                               32 + 22 * i, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                               AppData::COLOR_FONT_BLACK);
  }
}

// One tier: the hiring desk with the rank and price on the left, the rank's offer on the right.
void DrawTierRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, int32_t tier,
                 int32_t price) {
  Ptr<AppData> app = AppData::GetInstance();
  g->DrawRect(F(x), F(y), 53, 52, Rgb(105, 84, 7));
  ext::util::Lib::FillGradationRectV(g, x + 1, y + 1, 52, 51, Rgb(246, 246, 246),
                                     Rgb(169, 169, 169), 2);
  g->FillRect(F(x + 2), F(y + 2), 50, 49, Rgb(122, 122, 122));
  g->DrawRect(F(x + 3), F(y + 3), 47, 30, Rgb(232, 195, 155));
  g->FillRect(F(x + 4), F(y + 4), 46, 29, Rgb(255, 227, 170));
  app->resCom_->DrawSeb(g, F(x + 6), F(y + 36), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, price, F(x + (SubForm::Jp() ? 35 : 42)),
                    F(y + 38), 0, Graphics::ANCHOR_CENTER);
  app->resWindow_->DrawSeb(g, F(x + 10), F(y + 5), ResWindow::RESWINDOW_SEB_INTRODUCTION_ICON, 0);
  app->resCom_->DrawSeb(g, F(x + 23), F(y + 10), ResCom::RESCOM_SEB_GRADE, tier);
  g->DrawRect(F(x + 55), F(y), 157, 52, Rgb(148, 105, 25));
  g->FillRect(F(x + 56), F(y + 1), 156, 51, Rgb(248, 235, 204));
  app->DrawBoxCorner(g, x + 55, y, 158, 53);
  // The tier's badge, and the words after it clear of its right edge.
  app->resCom_->DrawSeb(g, F(x + 83), F(y + 11), ResCom::RESCOM_SEB_GRADE, tier);
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"ランクの人材紹介"), F(x + 101), F(y + 11),
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_GRAY);
}

void DrawTiers(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  // The block's name is a text of the tables: it is translated before the count joins it.
  String title =
      form->wharfArea_ != nullptr ? SubForm::LT(form->wharfArea_->GetBlock()->name_) : String(u"");
  title = title + SubForm::LT(u"     <0>/<1>名", String::FromInt(player->GetCrewNum()) + u"\t" +
                                                     String::FromInt(player->GetCrewMax()));
  app->DrawWindow(g, LIST_W, LIST_H, 0, MyFormBase::WINDOW_OFFSET_Y, title, true);
  app->resWindow_->DrawSeb(g, 51, 15, ResWindow::RESWINDOW_SEB_SHOP_DESK, 1);
  if (player->CheckWeeklyBonus(data::WeeklyBonus::TYPE_BAR_SALE)) {
    app->resGame_->DrawSeb(g, 114, -23, ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE, 0);
  }
  const int32_t n = Rows(form);
  form->AddTouchSlipScroll(g, CLIP_X, CLIP_Y, CLIP_W, CLIP_H, ROW_H, n, ROWS_DRAWN, 1);
  form->DrawSlipScroll(g, 220, CLIP_Y, 161, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  {
    g->PushClip(F(CLIP_X), F(CLIP_Y), F(CLIP_W), F(CLIP_H));
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t i = form->scrollValue_; i < n && i <= form->scrollValue_ + ROWS_KEYED; ++i) {
      const int32_t y = CLIP_Y + ROW_H * i - FloatToInt(form->camY_);
      DrawTierRow(form, g, CLIP_X, y, form->list1_[i], form->list2_[i]);
      form->AddTouchSlipClick(g, 63, y, 154, 55, GameView::VALUE_SELECT | i, false);
      if (i != form->select_) continue;
      for (int32_t k = 0; k < 5; ++k) {
        const bool outer = k == 0 || k >= 3;
        g->DrawRect(F(63 + k), F(y - 1 + k), F(153 - 2 * k), F(54 - 2 * k),
                    outer ? Rgb(126, 255, 3) : Rgb(226, 255, 77));
      }
    }
  }
  // The finger right of the chosen tier is drawn over the clip's edge, which cut off its cuff,
  // while the row's middle is in sight.
  const int32_t middle = CLIP_Y + ROW_H * form->select_ - FloatToInt(form->camY_) + ROW_H / 2;
  if (form->select_ >= 0 && form->select_ < n && middle >= CLIP_Y && middle < CLIP_Y + CLIP_H) {
    app->resCom_->DrawSeb(g, FINGER_TIP_X, F(middle + 1), ResCom::RESCOM_SEB_FINGER_L, 0);
  }
}

void DrawWharfShopBar(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  if (form->processStep_ == WHARF_SHOP_BAR_MODE_SELECT) {
    DrawMenu(form, g);
  } else {
    DrawTiers(form, g);
  }
}

}  // namespace

SubFormScreen WharfShopBarScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfShopBar,
                       .step = ProWharfShopBar,
                       .draw = DrawWharfShopBar};
}

}  // namespace marrowtide::form
