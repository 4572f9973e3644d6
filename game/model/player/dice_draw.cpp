// Drawing the prize and the points of a dice-board square.

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/reward_item.h"
#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/dice.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game {

using data::SugorokuData;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t DATA_MARK = 0;
constexpr int32_t DATA_KIND = 1;
constexpr int32_t DATA_VALUE = 2;
// Present only in data of four entries; DrawObject takes a count of 1 otherwise.
constexpr int32_t DATA_COUNT = 3;

constexpr int32_t CASKET_LAYER = 2;
constexpr int32_t OPEN_CASKET_RISE = 12;
constexpr int32_t EFFECT_SHINE = 24;
constexpr int32_t SEB_CHAR_FIGURE = 58;
constexpr int32_t SEB_EGG_FIGURE = 1;
constexpr int32_t ANCHOR_CENTER = 2;

// The reward descriptor of the square drawn now; drawing a square allocates nothing.
Array<int32_t>& DrawTmp() {
  // Made once and shared, so its contents last only until the next FillReward and must be drawn
  // before another square fills it.
  static Array<int32_t> tmp(3);
  return tmp;
}

// Writes all three slots each time, so a money prize, which passes no third value, does not keep
// the count of the square before.
void FillReward(int32_t a, int32_t b, int32_t c = 0) {
  Array<int32_t>& tmp = DrawTmp();
  tmp[0] = a;
  tmp[1] = b;
  tmp[2] = c;
}

// The icon of a square's prize shown whole, its foot at `yy`.
void DrawPrizeIcon(Ptr<Graphics> g, int32_t kind, int32_t value, int32_t x, int32_t yy) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (kind) {
    case SugorokuData::SCR_MONEY:
      app->resCom_->DrawSeb(g, x, yy - 10, ResCom::RESCOM_SEB_MONEY_ICON);
      break;
    case SugorokuData::SCR_MEDAL:
    case SugorokuData::SCR_RESOURCES:
      // Medals and resources share one picture set; the last argument picks between them.
      app->resCom_->DrawSeb(g, x - 8, yy - 26, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON,
                            kind == SugorokuData::SCR_MEDAL ? 1 : 0);
      break;
    case SugorokuData::SCR_EQUIP:
      app->equipList_[value]->DrawIcon(g, x - 8, yy - 26);
      break;
    case SugorokuData::SCR_ITEM:
      app->itemList_[value]->DrawIcon(g, x - 8, yy - 26);
      break;
    case SugorokuData::SCR_SUGOROKU:
      app->sugorokuItem_[value]->DrawIcon(g, x - 8, yy - 26);
      break;
    default:
      break;
  }
}

// Fills the reward descriptor with a square's prize; false for a prize that has none.
bool FillSquareReward(int32_t kind, int32_t value, int32_t count) {
  switch (kind) {
    case SugorokuData::SCR_MONEY:
      FillReward(data::RewardItem::KIND_MONEY, value);
      return true;
    case SugorokuData::SCR_MEDAL:
      // For points the middle slot is the sort of point and the amount moves to the last: a medal
      // square of value 30 gives {KIND_POINTS, POINT_MEDAL, 30}, and `count` is not used.
      FillReward(data::RewardItem::KIND_POINTS, Player::POINT_MEDAL, value);
      return true;
    case SugorokuData::SCR_RESOURCES:
      FillReward(data::RewardItem::KIND_POINTS, Player::POINT_RESOURCES, value);
      return true;
    case SugorokuData::SCR_EQUIP:
      FillReward(data::RewardItem::KIND_EQUIP, value, count);
      return true;
    case SugorokuData::SCR_ITEM:
      FillReward(data::RewardItem::KIND_ITEM, value, count);
      return true;
    case SugorokuData::SCR_SUGOROKU:
      FillReward(data::RewardItem::KIND_DICE_ITEM, value, count);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The states that hide a prize are tested first, and each ends the drawing early. `front` holds
// back only the casket and the small reward; everything else is drawn whatever its value.
void Dice::DrawObject(Ptr<Graphics> g, Ptr<Square> obj, int32_t x, int32_t y, int32_t itemOffY,
                      int32_t getFrame, bool front) {
  Ptr<AppData> app = AppData::GetInstance();
  // Marks the step under way, so that the log in the catch can tell which one threw.
  int32_t line = 1;
  try {
    const Array<int32_t>& s = obj->state;
    const Array<int32_t>& q = obj->data;
    // Reads inverted: 0 is a prize already taken, and the square then shows nothing.
    if (s[STATE_GET] == 0) return;

    line = 2;
    int32_t yy = y + itemOffY;
    if (s[STATE_CASKET] == 0) {
      const bool open = s[STATE_CASKET_OPEN] != 1;
      if (!front)
        app->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_CASKET_LEFT, open ? 1 : 0,
                               CASKET_LAYER);
      // A closed casket gives nothing away, so the prize is skipped in both passes.
      if (!open) return;
      // The prize stands above the open casket: with `y` 100 and no item offset its foot is at 88.
      yy -= OPEN_CASKET_RISE;
    }

    line = 3;
    const int32_t count = q.Length() == 4 ? q[DATA_COUNT] : 1;

    line = 4;
    // Tested before the prize, because the square's data still holds the prize drawn for it in
    // CreateSheet.
    if (s[STATE_BACK_MOVE] >= 1) {
      app->resWindow_->DrawSeb(g, x - 8, yy - 14, ResWindow::RESWINDOW_SEB_SUGOROKU_MOVE);
      return;
    }

    line = 5;
    const int32_t kind = q[DATA_KIND];
    const int32_t value = q[DATA_VALUE];
    // Characters and eggs come before the STATE_SHOW_FULL test, so they appear as figures whatever
    // that state says.
    if (kind == SugorokuData::SCR_CHAR) {
      app->DrawEffect(g, x, yy - 17, EFFECT_SHINE, getFrame);
      app->charList_[value]->Draw(g, x, yy - 5, SEB_CHAR_FIGURE, 0);
    } else if (kind == SugorokuData::SCR_EGG) {
      app->DrawEffect(g, x, yy - 17, EFFECT_SHINE, getFrame);
      obj->egg->Draw(g, x, yy - 5, SEB_EGG_FIGURE, 0);
    } else if (s[STATE_SHOW_FULL] == 1) {
      line = 6;
      DrawPrizeIcon(g, kind, value, x, yy);
    } else if (!front) {
      line = 7;
      // A kind without a descriptor draws neither the shine nor a reward.
      if (FillSquareReward(kind, value, count)) {
        app->DrawEffect(g, x, yy - 21, EFFECT_SHINE, getFrame);
        Player::DrawAnalyzeItem(g, DrawTmp(), static_cast<float>(x), static_cast<float>(yy - 26),
                                ANCHOR_CENTER, true);
      }
    }

    line = 8;
    // A new square has STATE_SHOW_FULL at 1, so the mark appears only after that state has
    // changed.
    if (q[DATA_MARK] == 0 && s[STATE_SHOW_FULL] != 1) {
      app->resGame_->DrawSeb(g, x, yy, ResGame::RESGAME_SEB_SUGOROKU_LAST_LIST);
    }
  } catch (const Exception&) {
    // The exception goes no further: this square stays partly drawn and the caller carries on with
    // the next.
    Lib::Log(String(u"------ err line=") + String::FromInt(line) + u" -----");
  }
}

void Dice::DrawSelkaPoint(Ptr<Graphics> g, Ptr<Square> obj, int32_t x, int32_t y) {
  const Array<int32_t>& s = obj->state;
  if (s[STATE_GET] == 0 || s[STATE_SELKA_POINT] == 0) return;
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t points = s[STATE_SELKA_POINT];
  // Without a running frame count only a picture shows, one for a gain and one for a loss; 0
  // points have already returned, so below 1 means a loss.
  if (s[STATE_SELKA_POINT_FRAME] < 1) {
    app->resWindow_->DrawSeb(g, x, y - 26, ResWindow::RESWINDOW_SEB_SELKA_POINT,
                             points < 1 ? 1 : 0);
    return;
  }
  // Squares with list mark 0 have the number 7 lower: for `y` 100 it is at 69 instead of 62.
  const int32_t top = obj->data[DATA_MARK] == 0 ? y - 38 + 7 : y - 38;
  app->DrawEffect(g, x, top, EFFECT_SHINE, s[STATE_SELKA_POINT_FRAME]);
  Lib::DrawCommaNum(g, points, x, top, ANCHOR_CENTER, false, true);
}

}  // namespace marrowtide::game
