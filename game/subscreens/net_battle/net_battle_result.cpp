// The last word of a net battle: won or lost, the player's total record and the bonus the
// opponent's ship carried sliding in. After a free battle the player opens the map or sails
// home; a friend battle only closes. The bonus is paid on leaving.
//
// Slots: `mode_` 0 won, 1 lost; `value1_` 1 after a free battle, 0 after a friend battle;
// `select_` 0 open the map, 1 sail home; `object_` the bonus, or null; `frame_` the updates
// since it opened, which the bonus's slide follows.

#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::NetBattleManager;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// MakeResult writes these into `mode_`; the sound on opening and the win or lose box both follow
// from it.
constexpr int32_t NET_BATTLE_RESULT_MODE_WIN = 0;
constexpr int32_t NET_BATTLE_RESULT_MODE_LOSE = 1;
// These are also the indices of the command lines in DrawNetBattleResult, which compares `select_`
// with the line number and puts that number in the touch value. Reordering the lines means
// changing these too.
constexpr int32_t SELECT_MAP = 0;
constexpr int32_t SELECT_HOME = 1;
constexpr int32_t SE_WIN = 37;
constexpr int32_t SE_LOSE = 23;
constexpr int32_t NO_BGM = -1;
constexpr int32_t HOME_CITY = 0;
constexpr int32_t LINE_H = 24;

bool AfterFreeBattle(Ptr<SubForm> form) { return form->value1_ == 1; }

// Null when the battle brought no bonus; Leave and the drawing both test for that before using it.
Ptr<data::NetBonus::Bonus> BonusOf(Ptr<SubForm> form) {
  return form->object_ == nullptr ? nullptr : Cast<data::NetBonus::Bonus>(form->object_);
}

void InitNetBattleResult(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  app->PlayBgm(NO_BGM);
  app->PlaySe(form->mode_ == NET_BATTLE_RESULT_MODE_WIN ? SE_WIN : SE_LOSE);
}

// Carries out the choice in `select_`. The form pops itself on both paths, so the bonus is paid
// once for each result screen.
void Leave(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  if (BonusOf(form) != nullptr) {
    player->netManager_->AddBonus(BonusOf(form));
    // Saved right after the bonus is added and before the ship or the screens change. Without a
    // bonus nothing is saved here.
    app->AutoSave();
  }
  if (form->select_ == SELECT_HOME) {
    player->currentShip_->parent_.Get()->GoCity(app->cityList_[HOME_CITY]);
    // Popped before the push, so the sailing screen takes the result's place instead of lying on
    // top of it.
    form->Pop();
    form->Push(New<SubForm>(SubForm::TYPE_SAIL));
    return;
  }
  // The storey is set first, so that MapChanged runs with the ship already on the land map.
  player->SetShipStorey(game::Player::STOREY_LAND_MAP);
  app->frmGame_->MapChanged();
  form->Pop();
}

bool ProNetBattleResult(Ptr<SubForm> form, bool) {
  // Counts on every update, whatever the input, because DrawBonus takes its slide from this
  // number.
  form->frame_ += 1;
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // With two commands, up and down both mean the other one. The move is handled before the select
  // key, so when both come in one update, the new choice is the one carried out.
  if (AfterFreeBattle(form) &&
      (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN))) {
    form->select_ = form->select_ == SELECT_MAP ? SELECT_HOME : SELECT_MAP;
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) Leave(form);
  return true;
}

void DrawNetBattleResult(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  DrawWinLoseBox(form, g, 56, 38, form->mode_ == NET_BATTLE_RESULT_MODE_WIN);
  Ptr<NetBattleManager> m = app->player_->netManager_;
  const String total = SubForm::LT(u"通算 <0>勝 <1>敗", String::FromInt(m->GetTotalWin()) + u"\t" +
                                                            String::FromInt(m->GetTotalLose()));
  // The commands come first in `lines` and the total record last, so an index below this count is
  // a line that can be chosen.
  const int32_t commands = AfterFreeBattle(form) ? 2 : 1;
  Array<String> lines =
      AfterFreeBattle(form)
          ? Array<String>::Of({SubForm::LT(u"地図を開く"), SubForm::LT(u"本拠地に戻る"), total})
          : Array<String>::Of({SubForm::LT(u"閉じる"), total});
  // The box grows with its text: three lines after a free battle make it 24 * 3 + 10 = 82 high,
  // two after a friend battle 58.
  app->DrawSubBox(g, 13, 135, 213, LINE_H * lines.Length() + 10);
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const int32_t y = 143 + LINE_H * i;
    // White on the plain box; only the focused command turns black. The total gets neither a
    // command area nor a touch value.
    int32_t colour = AppData::COLOR_FONT_WHITE;
    if (i < commands) {
      const bool focus = i == form->select_;
      form->FillCommandArea(g, focus, 26, y, 187, 16,
                            SubForm::Drug(GameView::VALUE_SELECT | i, true));
      if (focus) colour = AppData::COLOR_FONT_BLACK;
    }
    g->DrawString(lines[i], 120, static_cast<float>(y + 2),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, colour);
  }
  if (BonusOf(form) != nullptr) {
    // 145 is the box's top of 135 plus its 10 of padding, so the bonus starts exactly at the
    // bottom edge: 217 with three lines, 193 with two.
    m->DrawBonus(g, BonusOf(form), 120, 145 + LINE_H * lines.Length(), form->frame_);
  }
}

// Both kinds of result are built here, so they differ only in `value1_`. `mode_` has to be set
// before the form opens, because the init picks the sound from it.
Ref<SubForm> MakeResult(bool win, Ptr<data::NetBonus::Bonus> bonus, int32_t freeBattle) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE_RESULT);
  form->mode_ = win ? NET_BATTLE_RESULT_MODE_WIN : NET_BATTLE_RESULT_MODE_LOSE;
  form->object_ = bonus;
  form->value1_ = freeBattle;
  return form;
}

}  // namespace

Ref<SubForm> CreateNetBattleResult(bool win, Ptr<data::NetBonus::Bonus> bonus) {
  return MakeResult(win, bonus, 1);
}

Ref<SubForm> CreateFriendBattleResult(bool win, Ptr<data::NetBonus::Bonus> bonus) {
  return MakeResult(win, bonus, 0);
}

// No soft key is named; the step leaves this screen only through the select key.
SubFormScreen NetBattleResultScreen() {
  return SubFormScreen{
      .init = InitNetBattleResult, .step = ProNetBattleResult, .draw = DrawNetBattleResult};
}

}  // namespace marrowtide::form
