// The cheer-command bar under a field battle: the command points with their gauge, then a button
// a command with its name, effect, cost or running effect, dimmed while it cannot be used; a
// reserved command pulses. The exchange post draws it without a battle ("dummy") to choose from.

#include "game/data/cheer.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/field_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Draws the bar from the battle's current values and changes none of them; the firing itself is
// done by ExeBattleCommand. DrawCheerButton paints the points box, then a button for each command
// with its caption, cost or effect gauge, and last the arrows and the reserve frame.
// DrawCheerButtonFont repeats just the captions and touch areas, for a caller that wants them in a
// separate pass. Both lay the buttons out from the same constants, so a change of position has to
// reach both.
constexpr int32_t BUTTON_STEP = 32;
constexpr int32_t FIRST_BUTTON_X = 42;
constexpr int32_t DIGITS = ResCom::RESCOM_SEB_NUM_MINI_SMALL;
constexpr int32_t DIGIT_LEVEL = 12;
constexpr int32_t CHEER_UP_MAX_SHOWN = 8;
constexpr int32_t MINI_GAUGE_W = 26;

// The position in this list is the command's identity: the same index picks its entry in
// battleCommandEffect_, its row in CHEER_COMMAND_KEY and the value of cheerCommandReserve_. The
// callers allow for a null list and then draw no buttons.
Ptr<java::util::Vector<data::Cheer>> Cheers() {
  return AppData::GetInstance()->player_->GetCheerCommand();
}

bool EffectRunning(Ptr<game::FieldBase> battle, int32_t i) {
  // Without a battle or an effect array nothing counts as running, so the button shows a cost
  // instead of a gauge.
  return battle != nullptr && !battle->battleCommandEffect_.IsNull() &&
         i < battle->battleCommandEffect_.Length() && battle->battleCommandEffect_[i] >= 1;
}

// The format of the small captions: size 9 in Thai, else 8.
String CaptionFormat(const String& tail) {
  return String::FromInt(AppData::GetInstance()->isTH() ? 9 : 8) + tail;
}

// The name and the effect of command `cheer` centred on `cx`.
void DrawCaption(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::Cheer> cheer, int32_t cx,
                 int32_t y) {
  const int32_t effectColor = cheer->nameColor_ != 0 ? Rgb(52, 96, 236) : Rgb(236, 96, 52);
  // Japanese text is drawn as stored; other languages are translated and set in the small caption
  // format, with the name two pixels lower.
  if (SubForm::Jp()) {
    g->DrawString(cheer->name_, static_cast<float>(cx), static_cast<float>(y + 3),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
    g->DrawString(cheer->effectName_, static_cast<float>(cx), static_cast<float>(y + 16),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, effectColor);
    return;
  }
  g->DrawString(form->LF(CaptionFormat(u",,+2")), SubForm::LT(cheer->name_), static_cast<float>(cx),
                static_cast<float>(y + 5), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_BLACK);
  g->DrawString(form->LF(CaptionFormat(u",,+2")), SubForm::LT(cheer->effectName_),
                static_cast<float>(cx), static_cast<float>(y + 16),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, effectColor);
}

// The area that presses a command's number key, while it can be fired.
void AddCommandTouch(Ptr<Graphics> g, Ptr<game::FieldBase> battle, Ptr<data::Cheer> cheer,
                     int32_t i, int32_t bx, int32_t y) {
  // DrawCheerButtonFont calls this for every button it draws, so the running effect has to be
  // tested here too.
  if (battle == nullptr || EffectRunning(battle, i)) return;
  // Points and battle state are the conditions ExeBattleCommand also asks for, so a tap area
  // appears only where the key could fire. It polls column 1 of the same key row; the touch takes
  // column 0.
  if (battle->commandPoint_ < battle->GetCommandPoint(cheer) || !battle->IsBattleState()) return;
  GameView::AddTouch(g, GameView::ID_KEYCLICK, bx, y, 30, 30, CHEER_COMMAND_KEY[i][0]);
}

// A small gauge 26 wide: its dark ground, and the part `percent` of it filled.
void DrawMiniGauge(Ptr<Graphics> g, int32_t x, int32_t y, int32_t percent) {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  g->FillRect(fx, fy, MINI_GAUGE_W, 2, Rgb(8, 12, 62));
  // Counted in hundredths of a pixel: 50 percent gives 1300, so 13 pixels. 3 percent gives 78 and
  // draws nothing, 4 percent gives 104 and draws the first pixel.
  const int32_t filled = percent * MINI_GAUGE_W;
  if (filled > 98) g->FillRect(fx, fy, static_cast<float>(filled / 100), 2, Rgb(255, 136, 40));
}

// The box before the buttons: the cheer points, and while a battle runs, the gauge toward the
// next point and the level of its filling.
void DrawPointsBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                   Ptr<game::FieldBase> battle, bool dummy, bool fontDraw) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t points = battle != nullptr ? battle->commandPoint_ : 0;
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 39, 29, Rgb(121, 168, 250));
  g->FillRect(static_cast<float>(x + 1), static_cast<float>(y + 1), 38, 28, Rgb(52, 125, 255));
  if (fontDraw) {
    g->DrawString(form->LF(CaptionFormat(u",,")), SubForm::LT(u"声援"), static_cast<float>(x + 20),
                  static_cast<float>(y + 3), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  }
  app->resWindow_->DrawSeb(g, static_cast<float>(x + 9), static_cast<float>(y + 17),
                           ResWindow::RESWINDOW_SEB_CP, 0);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, points, static_cast<float>(x + 26),
                    static_cast<float>(y + 17));
  if (dummy || battle == nullptr) return;
  // At the maximum of points the gauge shows full whatever commandGauge_ holds, as there is no
  // further point to fill toward.
  const int32_t filled =
      points >= game::FieldBase::COMMAND_POINT_MAX
          ? 100
          : Lib::GetRatio(battle->commandGauge_, game::FieldBase::COMMAND_GAUGE_MAX);
  DrawMiniGauge(g, x + 8, y + 25, filled);
  app->resCom_->DrawSeb(g, static_cast<float>(x + 9), static_cast<float>(y + 28), DIGITS,
                        DIGIT_LEVEL);
  // The level counts from 0 but is shown from 1.
  app->DrawNumImage(g, DIGITS, battle->GetGaugeAddLv() + 1, static_cast<float>(x + 31),
                    static_cast<float>(y + 28), 0, Graphics::ANCHOR_RIGHT);
}

// The blinking frame round the command the player has reserved for the next chance.
void DrawReserveFrame(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y) {
  // Switches between 0 and 1 every four counts: 0 to 3 give 0, 4 to 7 give 1.
  const int32_t b = IntRem(IntDiv(form->loopCounter_, 4), 2);
  const int32_t rx = x + FIRST_BUTTON_X + BUTTON_STEP * form->cheerCommandReserve_ - b;
  // With b at 1 both frames grow a pixel on each side, and the outer one then just fills the
  // two-pixel gap between 30-pixel buttons spaced 32 apart.
  g->DrawRect(static_cast<float>(rx - 1), static_cast<float>(y - b - 1),
              static_cast<float>(31 + 2 * b), static_cast<float>(31 + 2 * b), Graphics::WHITE);
  g->DrawRect(static_cast<float>(rx), static_cast<float>(y - b), static_cast<float>(29 + 2 * b),
              static_cast<float>(29 + 2 * b), Graphics::WHITE);
}

}  // namespace

// Draws the whole bar at x, y. A selectIndex of -1 marks no button; with `dummy` set the selected
// one blinks and none is dimmed. Without `fontDraw` the captions and touch areas are left out,
// while costs and gauges are still drawn.
void DrawCheerButton(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                     Ptr<game::FieldBase> battle, bool dummy, int32_t selectIndex, bool fontDraw) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t points = battle != nullptr ? battle->commandPoint_ : 0;
  DrawPointsBox(form, g, x, y, battle, dummy, fontDraw);
  Ptr<java::util::Vector<data::Cheer>> cheers = Cheers();
  int32_t selectedX = -1;
  // The second limit keeps i inside the key table; commands beyond it get no button.
  for (int32_t i = 0; cheers != nullptr && i < cheers->Size() && i < CHEER_COMMAND_KEYS; ++i) {
    Ptr<data::Cheer> cheer = cheers->ElementAt(i);
    const int32_t bx = x + FIRST_BUTTON_X + BUTTON_STEP * i;
    const int32_t cost = battle != nullptr ? battle->GetCommandPoint(cheer) : 0;
    g->DrawRect(static_cast<float>(bx), static_cast<float>(y), 29, 29, Rgb(120, 229, 255));
    const bool blink = dummy && i == selectIndex && IntRem(IntDiv(form->loopCounter_, 4), 2) == 0;
    g->FillRect(static_cast<float>(bx + 1), static_cast<float>(y + 1), 28, 28,
                blink ? Rgb(24, 185, 225) : Rgb(54, 215, 255));
    if (fontDraw) DrawCaption(form, g, cheer, bx + 15, y);
    int32_t digits = DIGITS;
    // The shade goes over the caption already drawn, but the cost comes later and stays bright.
    // Red digits show only for missing points, since a running effect draws a gauge in their
    // place.
    if (!dummy && (points < cost || EffectRunning(battle, i))) {
      Lib::FillAlpha(g, true, Rgb(0, 0, 0), bx, y, 30, 30, 128);
      digits = ResCom::RESCOM_SEB_NUM_MINI_RED;
    }
    if (!EffectRunning(battle, i)) {
      // ExeBattleCommand counts each cheer-up fired; from a count of 9 on, this picture replaces
      // the cost.
      if (cheer->type_ == data::Cheer::TYPE_CHEER_UP && battle != nullptr &&
          battle->cheerUpNum_ > CHEER_UP_MAX_SHOWN) {
        app->resCom_->DrawSeb(g, static_cast<float>(bx + 15), static_cast<float>(y + 24),
                              ResCom::RESCOM_SEB_MINIMAX, 0);
      } else {
        app->DrawNumImage(g, digits, cost, static_cast<float>(bx + 26), static_cast<float>(y + 24),
                          0, Graphics::ANCHOR_RIGHT);
      }
      if (fontDraw) AddCommandTouch(g, battle, cheer, i, bx, y);
    } else {
      // The entry is set to the full effect time on firing, so the gauge starts full.
      DrawMiniGauge(g, bx + 2, y + 27,
                    Lib::GetRatio(battle->battleCommandEffect_[i],
                                  game::FieldBase::BATTLE_COMMAND_EFFECT_TIME));
    }
    if (i == selectIndex) selectedX = bx;
  }
  // selectedX stays -1 when selectIndex matches no drawn button, and then there are no arrows.
  if (selectIndex != -1 && selectedX != -1) form->DrawLRArrow(g, selectedX + 2, y + 15, 26);
  // -1 means nothing is reserved; used as an index it would put the frame at x + 10, over the
  // points box.
  if (form->cheerCommandReserve_ != -1) DrawReserveFrame(form, g, x, y);
}

void DrawCheerButtonFont(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                         Ptr<game::FieldBase> battle) {
  Ptr<java::util::Vector<data::Cheer>> cheers = Cheers();
  for (int32_t i = 0; cheers != nullptr && i < cheers->Size() && i < CHEER_COMMAND_KEYS; ++i) {
    Ptr<data::Cheer> cheer = cheers->ElementAt(i);
    // 57 is the first button's left edge, 42, plus the 15 to its middle, matching DrawCheerButton.
    DrawCaption(form, g, cheer, x + 57 + BUTTON_STEP * i, y);
    AddCommandTouch(g, battle, cheer, i, x + FIRST_BUTTON_X + BUTTON_STEP * i, y);
  }
}

}  // namespace marrowtide::form
