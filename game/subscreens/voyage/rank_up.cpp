// The fleet rank-up: a blue band opens across the screen, a picture of the ship on the sea with
// the rank emblem slides in, and the banner tells in turn that the stamina is full again and what
// the fleet's new rank is. Closing refills the stamina, saves, and tells of medal-shop goods that
// the new rank unlocks.
//
// Slots: `processStep_` the steps of the opening (STEP_BAND to STEP_TEXT) and STEP_WAIT;
// `frame_` the updates of a step; `value1_` the sparkle's frame over two rounds of its sheet;
// `value2_` the updates of STEP_WAIT; `object_` the model of the sailor on the ship's deck.

#include "game/data/char_model.h"
#include "game/data/job.h"
#include "game/data/medal_item.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/app/review_manager.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t STEP_BAND = 0;
constexpr int32_t STEP_BAND_OPEN = 1;
constexpr int32_t STEP_PICTURE = 2;
constexpr int32_t STEP_TEXT = 3;
constexpr int32_t STEP_WAIT = 4;

constexpr int32_t STEP_UPDATES = 6;
// The notice closes by itself after this many updates.
constexpr int32_t WAIT_MAX = 400;
constexpr int32_t SE_RANK_UP = 44;
constexpr int32_t EFFECT_SPARKLE = 24;
constexpr int32_t TEXT_SWITCH = 40;
constexpr int32_t BODY_BOW = 27;
// A fleet that has come this far is asked once for a review in the store.
constexpr int32_t REVIEW_RANK = 50;

// The rank-up needs no set-up of its own: its state starts at the screen's defaults.
void InitRankUp(Ptr<SubForm>) {}

bool ProRankUp(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->processStep_ == STEP_BAND && form->frame_ == 0) {
    app->PlayBgm(-1);
    app->PlaySe(SE_RANK_UP);
  }
  form->DrawAllForms();
  const int32_t sparkle = 2 * app->GetEffectMaxFrame(EFFECT_SPARKLE);
  form->value1_ = sparkle > 0 ? (form->value1_ + 1) % sparkle : 0;
  if (form->processStep_ < STEP_WAIT) {
    if (++form->frame_ > STEP_UPDATES - 1) {
      form->frame_ = 0;
      form->processStep_ += 1;
    }
    return true;
  }
  if (form->value2_ == 0 && app->player_->GetStaminaRank() >= REVIEW_RANK) {
    selka::tessel::ui::ReviewManager::Start(0);
  }
  form->value2_ += 1;
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !app->IsPushSoftLabel(AppData::SOFT_MODORU) && form->value2_ <= WAIT_MAX) {
    return true;
  }
  Ptr<game::Player> player = app->player_;
  player->UseStamina(-player->GetStaminaMax());
  form->Pop();
  app->AutoSave();
  const int32_t rank = player->GetStaminaRank();
  for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
    Ptr<data::MedalItem> item = app->medalList_[i];
    if (item->isListup_ == 1 && item->rankLimit_ == rank) {
      app->Push(CreateMedalShopNewItem());
      break;
    }
  }
  return true;
}

// The sailor of the first job that waves from the deck, made once.
Ptr<data::CharModel> Sailor(Ptr<SubForm> form) {
  if (form->object_ == nullptr) {
    Ptr<AppData> app = AppData::GetInstance();
    form->object_ =
        app->charList_[0]->CreateChar(0, app->jobList_[0]->sampleWeapon_, -1, -1, -1, 0);
  }
  return Cast<data::CharModel>(form->object_);
}

void DrawSailor(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t b =
      form->processStep_ == STEP_PICTURE ? Graph::Easing(240, 57, 5, form->frame_, 100) : 57;
  const int32_t w = WaveBob(form->loopCounter_ / 8);
  Sailor(form)->Draw(
      g, static_cast<float>(b + 54), static_cast<float>(147 - w), BODY_BOW,
      game::SheetFrame(form->loopCounter_, game::SheetFrames(app->resBody_, BODY_BOW)));
}

void DrawPicture(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t b =
      form->processStep_ == STEP_PICTURE ? Graph::Easing(240, 57, 5, form->frame_, 100) : 57;
  g->DrawRect(static_cast<float>(b), 85, 126, 91, Rgb(89, 113, 163));
  g->DrawRect(static_cast<float>(b + 1), 86, 124, 89, Rgb(183, 199, 252));
  Lib::FillGradationRectV(g, b + 2, 87, 123, 88, Rgb(13, 174, 255), Rgb(197, 240, 250), 2);
  const int32_t w = WaveBob(form->loopCounter_ / 8);
  app->resGame_->DrawSeb(g, static_cast<float>(b + 70), static_cast<float>(163 - w),
                         main::ResGame::RESGAME_SEB_EVENT_SHIP, 0);
  {
    g->PushClip(static_cast<float>(b + 2), 87, 123, 88);
    ScopeGuard unclip([&] { g->PopClip(); });
    DrawSeaStrip(g, b + 2, w + 175, 123, form->loopCounter_ / 8);
  }
  DrawSailor(form, g);
  app->resWindow_->DrawSeb(g, static_cast<float>(b + 30), 97,
                           main::ResWindow::RESWINDOW_SEB_RANK_UP, 0);
  app->DrawEffect(g, static_cast<float>(b + 27), 94, EFFECT_SPARKLE, form->value1_, false);
  app->DrawEffect(g, static_cast<float>(b + 108), 117, EFFECT_SPARKLE,
                  form->value1_ - app->GetEffectMaxFrame(EFFECT_SPARKLE), false);
}

void DrawRankUp(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = form->view_.Get();
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  Lib::SetCenterOrigin(g);
  const int32_t step = form->processStep_;
  int32_t width = view->GetGameWidth();
  int32_t a = 40;
  if (step == STEP_BAND) {
    width = Graph::Easing(0, 240, 5, form->frame_, 100);
    a = 8;
  } else if (step == STEP_BAND_OPEN) {
    a = Graph::Easing(8, 40, 5, form->frame_, 100);
  }
  Lib::FillAlpha(g, Rgb(0, 0, 255), -g->GetOriginX(), 130 - a / 2, width, a, 128);
  if (step >= STEP_PICTURE) DrawPicture(form, g);
  if (step >= STEP_TEXT) {
    const int32_t c = step == STEP_TEXT ? Graph::Easing(-187, 25, 5, form->frame_, 100) : 25;
    app->DrawSubBox(g, c, 180, 193, 26);
    const String text =
        (form->loopCounter_ / TEXT_SWITCH) % 2 == 0
            ? SubForm::LT(u"ｽﾀﾐﾅが全回復した!")
            : SubForm::LT(u"船団ランクが<0>になった!", app->player_->GetStaminaRank());
    g->DrawString(text, 120, 187, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  }
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     view->GetGameWidth(), view->GetGameHeight(), 0);
}

}  // namespace

SubFormScreen RankUpScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitRankUp,
                       .step = ProRankUp,
                       .draw = DrawRankUp};
}

}  // namespace marrowtide::form
