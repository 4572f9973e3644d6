// The row of a hunting mission: the target monster in its picture cell with the progress gauge
// and count, then the mission and its prize, or, on the hunting status, the target's name and
// its defeats. A mission without a valid first target shows no monster and no name.

#include "game/subscreens/medals/campaign_box.h"

#include <algorithm>
#include <string>

#include "game/data/balloon.h"
#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Campaign;
using data::EnemyModel;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t RESWINDOW_SEB_COUNTER = 98;
constexpr int32_t HOST_FIRST_SHEET = 61;
constexpr int32_t HOST_SECOND_SHEET = 62;
constexpr int32_t GAUGE_W = 48;
// The centre of a row's NEW badge (30 x 14) from the row's corner: over the picture cell's edge,
// clear of a long mission name's first letter, and low enough to stand whole in its own row.
constexpr int32_t NEW_BADGE_X = 60;
constexpr int32_t NEW_BADGE_DROP = 9;
// The room for the prize's text in its box beside "Prize:".
constexpr int32_t PRIZE_TEXT_WIDTH = 101;

// A count with commas between groups of three digits.
String CommaNum(int32_t value) {
  std::string digits = std::to_string(value);
  for (int32_t at = static_cast<int32_t>(digits.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3) {
    digits.insert(static_cast<size_t>(at), ",");
  }
  return String::FromUtf8(digits);
}

// The picture square at the row's left: the event's backdrop and the first target, walking while
// the row is focused.
void DrawTargetPicture(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EnemyModel> target, int32_t x,
                       int32_t y, bool focus) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  g->DrawRect(fx, fy, 56, 44, Rgb(209, 226, 255));
  g->DrawRect(fx + 1, fy + 1, 54, 42, Rgb(41, 109, 231));
  // Within the list's own clip: a row scrolled past the list's edge shows no picture either.
  g->ClipRect(fx + 2, fy + 2, 53, 41, true);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, fx, fy - 25, 0);
  if (target != nullptr) {
    const int32_t frames =
        std::max(app->resEnemy_->seb[main::ResEnemy::RESENEMY_SEB_WALK_RIGHT]->GetMaxFrame(), 1);
    target->Draw(g, x + 28, y + 40, 0, main::ResEnemy::RESENEMY_SEB_WALK_RIGHT,
                 focus ? IntRem(form->loopCounter_, frames) : 0);
  }
  g->PopClip();
}

// Over the picture: the mark of a reached mission, the shade of a received one, the gauge of the
// count toward the target and the count itself.
void DrawProgress(Ptr<Graphics> g, Ptr<Campaign> c, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  const bool received = c->get_ == 0;
  const int32_t total = c->GetTotalNum();
  if (!received && c->IsGetState() == Campaign::STATE_REACHED) {
    app->resGame_->DrawSeb(g, fx + 30, fy + 9, ResGame::RESGAME_SEB_CAMPAINGN_TARGET);
  }
  if (received) Lib::FillAlpha(g, true, Graphics::BLACK, x, y, 57, 45, 128);
  g->FillRect(fx + 5, fy + 3, GAUGE_W, 3, Graphics::BLACK);
  const int32_t ratio = Lib::GetRatio(total, c->targetNum_);
  g->FillRect(fx + 5, fy + 3, static_cast<float>(IntDiv(ratio * GAUGE_W, 100)), 3,
              Rgb(10, 225, 10));
  const bool jp = SubForm::Jp();
  const int32_t digits =
      total < c->targetNum_ ? ResCom::RESCOM_SEB_NUM_BLUE : ResCom::RESCOM_SEB_NUM_YELLOW_2;
  app->DrawNumImage(g, digits, std::min(total, c->targetNum_), fx + (jp ? 44 : 54), fy + 33, 0,
                    Graphics::ANCHOR_RIGHT);
  if (jp) app->resWindow_->DrawSeb(g, fx + 45, fy + 33, RESWINDOW_SEB_COUNTER);
}

// The count row's box: the target's name and how many were defeated.
void DrawDefeatCount(Ptr<Graphics> g, Ptr<EnemyModel> target, int32_t total, float fx, float fy) {
  if (target != nullptr) {
    g->DrawString(SubForm::LT(target->name_), fx + 67, fy + 11, Graphics::ANCHOR_TOP_LEFT,
                  AppData::COLOR_FONT_BLACK);
  }
  g->DrawString(SubForm::LT(u"討伐数"), fx + 69, fy + 29, Graphics::ANCHOR_TOP_LEFT,
                Rgb(153, 141, 126));
  g->DrawString(SubForm::LT(u"<0>体", CommaNum(total)), fx + 210, fy + 29,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, AppData::COLOR_FONT_BLACK);
}

// The mission's box: its new badge, its name and its prize, with the call to take a reached one.
void DrawMission(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Campaign> c, int32_t x, int32_t y,
                 bool focus) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  const bool received = c->get_ == 0;
  if (c->new_ == 0) {
    // The badge is centred on its point and bobs 2 px either way: its top reaches the row's top
    // while it bobs highest, so it never hangs over the row above nor, on the first row, past
    // the list's edge.
    app->resCom_->DrawSeb(g, fx + NEW_BADGE_X, fy + NEW_BADGE_DROP, ResCom::RESCOM_SEB_NEW);
    c->newDelete_ = 0;
  }
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(c->name_), fx + 138, fy + 10,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  if (received) Lib::FillAlpha(g, true, Graphics::BLACK, x + 60, y, 157, 45, 128);
  g->DrawString(SubForm::LT(u"景品:"), fx + 67, fy + 27, Graphics::ANCHOR_TOP_LEFT,
                Rgb(30, 30, 30));
  g->DrawRect(fx + 104, fy + 26, 105, 16, Rgb(208, 204, 255));
  g->FillRect(fx + 105, fy + 27, 104, 15, received ? Rgb(208, 204, 255) : Rgb(238, 237, 255));
  // A prize wider than its box, as a translated name and kind can be, is set smaller to fit.
  const String prize = received ? SubForm::LT(u"獲得済み") : c->GetPrizeName();
  Ptr<selka::tessel::ui::TextFormat> fit =
      !SubForm::Jp() && g->StringWidth(prize) > PRIZE_TEXT_WIDTH
          ? form->LF(u"10,,+1", g, prize, PRIZE_TEXT_WIDTH)
          : nullptr;
  g->DrawString(fit, prize, fx + 157, fy + 28, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                received ? Rgb(30, 30, 30) : Rgb(242, 119, 170));
  // A reached mission's prize calls to be taken from a bubble whose tail points at it.
  if (c->IsGetState() == Campaign::STATE_REACHED && !received && focus) {
    const String take = SubForm::LT(u"うけとる");
    data::Balloon::DrawFukidashi(g, -g->StringWidth(take), x + 157, y + 28);
    g->DrawString(take, fx + 157, fy + 10, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  Graphics::BLACK);
  }
}

}  // namespace

Ptr<EnemyModel> FirstTarget(Ptr<Campaign> c) { return c->GetTargetModel()[0]; }

// One row a target species: the exchange sort by the species' order, then only the first of each
// run of equal order is kept.
Ref<java::util::Vector<Campaign>> SortActiveCampaign(Ptr<java::util::Vector<Campaign>> vec) {
  const int32_t n = vec->Size();
  for (int32_t i = 0; i < n - 1; ++i) {
    for (int32_t j = n - 1; j > i; --j) {
      Ptr<EnemyModel> a = FirstTarget(vec->ElementAt(i));
      Ptr<EnemyModel> b = FirstTarget(vec->ElementAt(j));
      if (a == nullptr || b == nullptr || b->sortID_ >= a->sortID_) continue;
      Ref<Campaign> swap = vec->ElementAt(i);
      vec->SetElementAt(vec->ElementAt(j), i);
      vec->SetElementAt(swap, j);
    }
  }
  auto list = New<java::util::Vector<Campaign>>();
  int32_t previous = -1;
  for (int32_t i = 0; i < n; ++i) {
    Ptr<EnemyModel> target = FirstTarget(vec->ElementAt(i));
    if (target == nullptr) continue;
    if (list->Size() == 0 || target->sortID_ != previous) list->AddElement(vec->ElementAt(i));
    previous = target->sortID_;
  }
  return list;
}

void DrawCampaignHosts(Ptr<SubForm> form, Ptr<Graphics> g) {
  if (form->campaignChar_.IsNull()) return;
  Ptr<AppData> app = AppData::GetInstance();
  const bool jp = SubForm::Jp();
  const int32_t xs[] = {jp ? 46 : 34, jp ? 190 : 201};
  const int32_t sheets[] = {HOST_FIRST_SHEET, HOST_SECOND_SHEET};
  for (int32_t i = 0; i < 2 && i < form->campaignChar_.Length(); ++i) {
    Ptr<game::Human> host = form->campaignChar_[i];
    if (host == nullptr || host->GetCrew() == nullptr) continue;
    const int32_t frames = std::max(app->resBody_->seb[sheets[i]]->GetMaxFrame(), 1);
    host->GetCrew()->Draw(g, static_cast<float>(xs[i]), 0, 0, sheets[i],
                          IntRem(form->loopCounter_, frames));
  }
}

void DrawCampaignBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Campaign> c, int32_t x, int32_t y,
                     bool focus, int32_t select, bool front, bool count) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  Ptr<EnemyModel> target = FirstTarget(c);
  DrawTargetPicture(form, g, target, x, y, focus);
  if (!count) DrawProgress(g, c, x, y);
  app->DrawBox(g, x + 60, y, 157, 45);
  if (count) {
    DrawDefeatCount(g, target, c->GetTotalNum(), fx, fy);
  } else {
    DrawMission(form, g, c, x, y, focus);
  }
  if (!front) return;
  // A drag that starts on a row moves the list; only a tap opens the row's prize.
  form->AddTouchSlipClick(g, x, y, 217, 45, GameView::VALUE_SELECT + select, false);
  if (focus) app->resCom_->DrawSeb(g, fx + 217, fy + 23, ResCom::RESCOM_SEB_FINGER_L);
}

}  // namespace marrowtide::form
