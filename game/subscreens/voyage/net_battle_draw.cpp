// The drawing of the net battle view: the battle runs into an offscreen, above it stand the
// fighters' boxes, below it the two crews' names with the clock and the cheer-command bar; a
// pirate ship's battle that the player cannot cheer shows a header of both crews instead. The
// view itself, its set-up and its steps, belongs to the net-battle screens.
//
// Reads: `mode_` the kind of battle; `netBattle_` the battle; `netBattleData_` the opponent;
// `value1_` the cheer cursor; `offScreen_` the battle's picture; `darkFadeStep_` the opening fade.

#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/render/offscreen.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::FieldBase;
using game::NetBattle;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Offscreen;
using selka::tessel::ui::TextLayout;

namespace {

// Net battles are drawn 10 pixels higher than the centre, a pirate ship's on it.
constexpr int32_t NET_RAISE = 10;
constexpr int32_t DIGIT_TIME_SEPARATOR = 10;

Ptr<NetBattle> Battle(Ptr<SubForm> form) { return form->netBattle_; }

// The view's mode of the fight against a pirate captain; every other mode fights a record.
constexpr int32_t MODE_PIRATE_SHIP = 2;

bool IsNetBattle(Ptr<SubForm> form) { return form->mode_ != MODE_PIRATE_SHIP; }

// Cheering shows in every net battle, and in a pirate-ship battle once the player owns it.
bool ShowsCheer(Ptr<SubForm> form) {
  return IsNetBattle(form) || AppData::GetInstance()->player_->IsCheerBattle();
}

bool HighSpeedLeft() { return AppData::GetInstance()->player_->highSpeedTime_->Get() >= 1; }

// ---- drawing ----

// The front line of `side` in boxes from its last fighter, 30 pixels apart towards `step`.
void DrawLine(Ptr<Graphics> g, Ptr<NetBattle> battle, int32_t side, int32_t x0, int32_t step,
              int32_t y) {
  Ref<FieldBase::FighterList> line = battle->GetLineFighter(battle->force_[side], 0);
  int32_t x = x0;
  for (int32_t i = line->Size() - 1; i >= 0; --i, x += step) {
    DrawFighterBox(g, line->ElementAt(i), x, y);
  }
}

// Centres the origin, raised over a net battle.
void CentreOrigin(Ptr<SubForm> form, Ptr<Graphics> g) {
  Lib::SetCenterOrigin(g);
  if (IsNetBattle(form)) {
    g->SetOrigin(static_cast<float>(g->GetOriginX()),
                 static_cast<float>(g->GetOriginY() - NET_RAISE));
  }
}

// The pirate ship's header when the player cannot cheer: both crews' names and head counts.
void DrawPirateHeader(Ptr<Graphics> g, Ptr<NetBattle> battle) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 1, 13, 238, 40);
  const String own = app->player_->saveName_;
  const String pirate =
      battle->shipData_ == nullptr ? String(u"") : SubForm::LT(battle->shipData_->name_);
  if (SubForm::Jp()) {
    g->DrawString(own, 54, 19, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
    g->DrawString(pirate, 186, 19, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  } else {
    TextLayout::Draw(g, own, 4, 19, 112, 12, AppData::COLOR_FONT_WHITE, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
    TextLayout::Draw(g, pirate, 124, 19, 112, 12, AppData::COLOR_FONT_WHITE, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
  }
  const int32_t ownX = battle->IsBattleState() && HighSpeedLeft() ? 77 : 53;
  g->DrawString(SubForm::LT(u"<0>人", battle->GetTotalForceNum(FieldBase::FORCE_PLAYER)),
                static_cast<float>(ownX), 34, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  g->DrawString(SubForm::LT(u"<0>人", battle->GetTotalForceNum(FieldBase::FORCE_ENEMY)), 186, 34,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
}

// The box under a net battle: both crews' names, the player's battle count, the opponent's rank
// and the clock, or the end of the time.
void DrawNetFooter(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<NetBattle> battle, int32_t s) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 1, 168 - s, 238, 37);
  if (battle->battleTime_ < 1) {
    g->SetColor(Rgb(255, 0, 0));
    g->DrawStringBold(SubForm::LT(u"時間切れ!!"), 120, static_cast<float>(181 - s), Graphics::WHITE,
                      Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
    return;
  }
  const int32_t white = AppData::COLOR_FONT_WHITE;
  const int32_t centred = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
  TextLayout::Draw(g, SubForm::LT(u"<0>海賊団", app->player_->saveName_), 1,
                   static_cast<float>(172 - s), 102, 12, white, 6, centred, false);
  const String battles = SubForm::LT(u"通算<0>戦", app->player_->netManager_->GetTotalBattleNum());
  if (battle->IsBattleState() && HighSpeedLeft()) {
    TextLayout::Draw(g, battles, 56, static_cast<float>(188 - s), 52, 12, white, 0,
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE, false);
  } else {
    g->DrawString(battles, 54, static_cast<float>(189 - s),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, white);
  }
  Ptr<game::NetBattleData> opponent = form->netBattleData_;
  // The crew's own name: its display name already ends in the word for pirates.
  const String name = opponent == nullptr ? String(u"") : opponent->name_;
  TextLayout::Draw(g, SubForm::LT(u"<0>海賊団", name), 134, static_cast<float>(172 - s), 102, 12,
                   white, 0, centred, false);
  TextLayout::Draw(g, SubForm::LT(u"Free海賊ﾗﾝｸ"), 134, static_cast<float>(189 - s), 77, 12, white,
                   0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE, false);
  if (opponent != nullptr) Lib::DrawFreeBattleRank(g, opponent->rank_, 216, 189 - s);

  const int32_t seconds = battle->battleTime_ / 100;
  const int32_t hundredths = battle->battleTime_ % 100;
  const auto y = static_cast<float>(184 - s);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, seconds, 118, y, 0,
                    Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, 118, y, ResCom::RESCOM_SEB_NUM_MINI_TIME, DIGIT_TIME_SEPARATOR);
  const String cents =
      hundredths < 10 ? u"0" + String::FromInt(hundredths) : String::FromInt(hundredths);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, cents, 133, y, 0, Graphics::ANCHOR_RIGHT);
}

}  // namespace

// Only the screen on top renders; the battle's start clears the picture first.
bool NetBattleRenderScreen(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Offscreen> offscreen) {
  if (!AppData::GetInstance()->IsTopForm(form) || form->netBattle_ == nullptr) return false;
  Ptr<NetBattle> battle = Battle(form);
  if (battle->state_ == NetBattle::STATE_BATTLE_START) offscreen->Clear(0, 0, 0, 0);
  battle->Draw(g, (surface::GameView::GetInstance()->GetGameWidth() - 240) / 2, 0);
  return true;
}

void NetBattleScreenLayout(int32_t& width, int32_t& height, int32_t& format, int32_t& filterMode) {
  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  width = view->GetGameWidth();
  height = view->GetGameHeight();
  format = Offscreen::FORMAT_ARGB32;
  filterMode = 0;
}

void DrawNetBattle(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<surface::GameView> view = form->view_.Get();
  const int32_t width = view->GetGameWidth();
  const int32_t height = view->GetGameHeight();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  ScopeGuard fade([&] { form->DarkFadeDraw(g); });
  if (form->darkFadeStep_ <= 0) return;
  Ptr<NetBattle> battle = Battle(form);
  const bool net = IsNetBattle(form);

  CentreOrigin(form, g);
  if (form->offScreen_ != nullptr && form->offScreen_->GetImage() != nullptr) {
    const float cx = g->GetOriginFX();
    const float cy = g->GetOriginFY();
    ScopeGuard back([&] { g->SetOrigin(cx, cy); });
    g->SetOrigin(0, net ? -NET_RAISE : 0);
    g->DrawImage(form->offScreen_->GetImage(), 0, static_cast<float>((height - 240) / 2 + 55));
  }

  const bool cheer = ShowsCheer(form);
  if (cheer) {
    g->SetOrigin(0, 0);
    const int32_t y = (height - 240) / 2 + (net ? 8 : 20) + 1;
    const int32_t shift = (width - 240) / 2;
    DrawLine(g, battle, FieldBase::FORCE_PLAYER, 91 + shift, -30, y);
    DrawLine(g, battle, FieldBase::FORCE_ENEMY, 120 + shift, 30, y);
    CentreOrigin(form, g);
  } else {
    DrawPirateHeader(g, battle);
  }
  DrawBattleCommandTelop(g, battle);

  int32_t s = 0;
  if (net) {
    g->ClearClip();
    s = static_cast<int32_t>(view->GetBezellessSafeArea().Bottom) / 2;
    DrawNetFooter(form, g, battle, s);
    DrawCheerButton(form, g, 4, 205 - s, battle, false, form->value1_, true);
  } else if (cheer) {
    DrawCheerButton(form, g, 4, 198, battle, false, form->value1_, true);
  }
  if (battle->IsBattleState() && HighSpeedLeft()) {
    GameForm::DrawHighSpeedButton(g, 0, (net ? 186 : 32) - s, form->loopCounter_);
  }
}

}  // namespace marrowtide::form
