// The pictures of the extra shop: its list of offer boxes with the confirmation panel over it,
// the replay-data dialog and the received goods.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/medal_item.h"
#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/player/player.h"
#include "game/online/billing/billing_form.h"
#include "game/online/fills/fills.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::system::billing::ui {

using data::MedalItem;
using ext::util::Digits;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using marrowtide::online::DrawGradation;
using marrowtide::online::FillRect;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// Sheets of the window set that only the extra shop draws.
constexpr int32_t RESWINDOW_SEB_OFFER_PLATE = 78;
// The value of the medal shop's shortcut button, whose click presses KEY_1.
constexpr int32_t SHORTCUT_KEY_1 = 1;
// The serving crew member's body sheets.
constexpr int32_t BODY_SEB_SHOP = 62;
constexpr int32_t BODY_SEB_HAND_OVER = 57;
constexpr int32_t BALLOON_HAND_OVER = 87;
// The medal icon's frame of the common sheet.
constexpr int32_t MEDAL_ICON_FRAME = 1;
// The list: its area, rows drawn and their height; the dialog's lines.
constexpr int32_t LIST_X = 4, LIST_Y = 2, LIST_W = 218, LIST_H = 191;
// One more row than fits: 191 pixels hold just under four rows of 48, so a list stopped between
// two rows shows parts of five. With `camY_` at 24, row 4 starts at 4 * 48 + 2 - 24 = 170, still
// above the clip's end at 193.
constexpr int32_t LIST_ROWS = 5;
// Must equal LIST_ROW_H of ex_shop.cpp: the keys scroll the list by that height, and the rows are
// placed here by this one.
constexpr int32_t ROW_H = 48;
// The room for an offer's name, centred on its point, that clears the NEW badge.
constexpr int32_t OFFER_NAME_WIDTH = 118;
// The clip of 127 pixels holds almost eight lines of 16; the ninth fills the gap while the text
// moves. The keys page by eight, the lines that can be read at once.
constexpr int32_t DIALOG_ROWS = 9;
constexpr int32_t DIALOG_LINE_H = 16;
// The confirm button writes 0 into `value1_` and presses SELECT.
constexpr int32_t TOUCH_CONFIRM = 0xe0000;
// The outline of the goods' names and labels.
constexpr int32_t GOODS_OUTLINE = Rgb(71, 56, 43);
// Box types of the casket boxes that show a pack's goods.
constexpr int32_t BOX_EQUIP = 1, BOX_ITEM = 2, BOX_MONEY = 3;

constexpr int32_t TOP_CENTER = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
constexpr int32_t TOP_RIGHT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;
constexpr int32_t TOP_LEFT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT;
constexpr int32_t CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

// Turns an ever-running counter into a frame of the sheet: counter 25 on a sheet of 10 frames
// gives 5. A missing set or sheet gives frame 0, and the divisor is held at 1 or more so that a
// sheet without frames does not divide by zero.
int32_t SheetFrame(Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb, int32_t counter) {
  if (res == nullptr || seb >= res->seb.Length() || res->seb[seb] == nullptr) return 0;
  return IntRem(counter, std::max(res->seb[seb]->GetMaxFrame(), 1));
}

// A goods row as the casket box shows it: {box type, index, amount}; null for a row it cannot
// show.
Array<int32_t> GoodsBox(const Array<int32_t>& row) {
  if (row.IsNull() || row.Length() < 2) return nullptr;
  Ptr<AppData> app = AppData::GetInstance();
  switch (row[0]) {
    case MedalItem::SCR_MONEY:
      // Money has no index, so its amount stands in the second cell, where goods keep their index:
      // {SCR_MONEY, 500} becomes {BOX_MONEY, 0, 500}.
      return Array<int32_t>::Of({BOX_MONEY, 0, row[1]});
    case MedalItem::SCR_EQUIP:
      // These are the limits that GoodsRecord sets when a pack is applied, so a row that points
      // off its table neither adds goods nor gets a box.
      if (row.Length() < 3 || row[1] < 0 || row[1] >= app->equipList_.Length()) return nullptr;
      return Array<int32_t>::Of({BOX_EQUIP, row[1], row[2]});
    case MedalItem::SCR_ITEM:
      if (row.Length() < 3 || row[1] < 0 || row[1] >= app->itemList_.Length()) return nullptr;
      return Array<int32_t>::Of({BOX_ITEM, row[1], row[2]});
    default:
      return nullptr;
  }
}

// Counts the rows as written, including those for which GoodsBox returns null. Such a row
// therefore keeps its place in the layout and leaves a gap.
int32_t GoodsRows(Ptr<MedalItem> item) {
  return item == nullptr || item->script_.IsNull() ? 0 : item->script_.Length();
}

// The anchor applies to the digits alone; the icon stays where it is put. TOP_RIGHT lets a long
// price grow towards the icon, TOP_LEFT away from it.
void DrawMedalPrice(Ptr<Graphics> g, int32_t iconX, int32_t iconY, int32_t price, int32_t digitsX,
                    int32_t digitsY, int32_t anchor) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resCom_->DrawSeb(g, static_cast<float>(iconX), static_cast<float>(iconY),
                        ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, MEDAL_ICON_FRAME);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, price, static_cast<float>(digitsX),
                    static_cast<float>(digitsY), 0, anchor);
}

}  // namespace

void BillingForm::DrawExShop(Ptr<Graphics> g) {
  // Until UpdateExShopList has run there is no list to draw. The test relies on the order of the
  // steps: those before the list must stay below EX_SHOP_PRO_SELECT, and EX_SHOP_PRO_BUY above it.
  if (processStep_ < EX_SHOP_PRO_SELECT) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // The confirmation panel moves the origin and does not put it back itself; this guard does so on
  // every way out.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  DrawWindowBase(g, 234, 195, 0, 20, LT(u"zozショップ"), 25, true);
  app->resWindow_->DrawSeb(
      g, 42, 4, ResWindow::RESWINDOW_SEB_BAZAAR_SHOP,
      SheetFrame(app->resWindow_, ResWindow::RESWINDOW_SEB_BAZAAR_SHOP, loopCounter_));
  if (crew_ != nullptr) crew_->Draw(g, 190, 0, 0, BODY_SEB_SHOP, 0);

  // The shortcut sits on a fixed row of the screen, lower when the window is pushed down.
  const int32_t originY = FloatToInt(g->GetOriginFY());
  // Touch positions are relative to the window, so the origin is subtracted to cancel it. With the
  // origin at 80 the shortcut gets y 39 - 80 = -41, which is row 39 of the screen; at 70 it gets
  // 17 - 70 = -53, row 17.
  const int32_t shortcutRow = originY >= 78 ? 39 : 17;
  AddTouchShortcut(g, GameView::ID_EXT_BUTTON, main::AppData::SHORTCUT_MEDAL_SHOP, 19,
                   shortcutRow - originY, SHORTCUT_KEY_1);

  const int32_t n = ExEntryCount();
  // While the confirmation panel is open the list is still drawn, but without touch areas or
  // pointer. A tap could otherwise move `select_` under the panel, and ProExShopBuy buys whatever
  // `select_` points to at that moment.
  const bool selecting = processStep_ == EX_SHOP_PRO_SELECT;
  if (selecting) {
    AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H, n, LIST_ROWS, 1);
    DrawSlipScroll(g, 226, 2, 191, n, LIST_ROWS, select_, scrollValue_, 1);
  }
  {
    g->PushClip(LIST_X, LIST_Y, LIST_W, LIST_H);
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t i = scrollValue_; i < n && i < scrollValue_ + LIST_ROWS; ++i) {
      // `camY_` is the scroll in pixels, `scrollValue_` the first row: with row 2 on top and
      // `camY_` at 96, row 2 lands at 2 * 48 + 2 - 96 = 2, the upper edge of the list.
      const int32_t y = i * ROW_H + LIST_Y - FloatToInt(camY_);
      DrawExBox(g, LIST_X, y, ary1_->ElementAt(i));
      if (!selecting) continue;
      AddTouchSlipClick(g, LIST_X, y, LIST_W, 47, GameView::VALUE_SELECT | i);
      if (i == select_) {
        // The pointer may stand over the list's right edge, but not above or below the list.
        g->PushClip(0, LIST_Y, 234, LIST_H);
        // Popped at the end of this block, before the next row is drawn, so that row is cut to the
        // list's own area again.
        ScopeGuard arrowClip([&] { g->PopClip(); });
        app->resCom_->DrawSeb(g, 218, static_cast<float>(y + 23), ResCom::RESCOM_SEB_FINGER_L);
      }
    }
  }
  // Drawn after the list's clip is gone, since the panel reaches beyond the list. Without a valid
  // selection only the list is shown.
  if (processStep_ == EX_SHOP_PRO_BUY) {
    Ptr<MedalItem> offer = SelectedOffer();
    if (offer != nullptr) DrawExShopConfirm(g, offer);
  }
}

void BillingForm::DrawExShopConfirm(Ptr<Graphics> g, Ptr<MedalItem> offer) {
  Ptr<AppData> app = AppData::GetInstance();
  // The fill has to start at the corner of the screen, not of the window; only then is the origin
  // moved to the centred area in which the panel's fixed coordinates count.
  g->SetOrigin(0, 0);
  FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - 8);
  app->DrawSubBox(g, 24, 61, 193, 26);
  g->DrawString(LT(u"<0>の購入", offer->name_), 120, 69, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  DrawGradation(g, 0, 91, 0, 0, 240, 73, 247, 218, 114, 255, 253, 201);
  FillRect(g, 0, 91, 240, 1, Rgb(214, 152, 41));
  FillRect(g, 0, 164, 240, 1, Rgb(214, 152, 41));
  offer->DrawIcon(g, 50, 113);
  const int32_t price = offer->price_();
  const int32_t digits = Digits(price);
  // Icon and digits move left by 4 pixels per digit, which keeps the pair centred under the
  // offer's icon: a two-digit price puts them at 47 and 65, a four-digit one at 39 and 57.
  DrawMedalPrice(g, 55 - 4 * digits, 145, price, 73 - 4 * digits, 148, TOP_LEFT);
  // 0xe0000 shifted right by 16 is 14, the kind that SetTouchValue stores in `value1_`.
  // ProExShopBuy goes on only while that value is 0.
  _drawSelectBox(g, LT(u"実行!"), 106, 118, true, Drug(TOUCH_CONFIRM));

  if (offer->type_ != MedalItem::TYPE_MEDAL_BUY) {
    app->DrawSubBox(g, 2, 168, 234, 53);
    TextLayout::Draw(g, LT(offer->explain_), 2, 168, 234, 53, AppData::COLOR_FONT_WHITE, 6,
                     CENTER_MIDDLE, false);
    return;
  }
  const int32_t rows = GoodsRows(offer);
  // Two goods share a line of 22 pixels, and an odd one takes a line of its own: 3 rows give 2 *
  // 22 + 4 = 48 pixels, and so do 4.
  app->DrawSubBox(g, 2, 168, 234, IntDiv(rows + 1, 2) * 22 + 4);
  g->SetColor(GOODS_OUTLINE);
  for (int32_t i = 0; i < rows; ++i) {
    const Array<int32_t> box = GoodsBox(offer->script_[i]);
    if (box.IsNull()) continue;
    if (rows == 1) {
      app->player_->DrawGetCasketBox(g, box[0], box[1], box[2], 120, 172, 1, 1,
                                     Graphics::ANCHOR_CENTER, false);
    } else {
      // Even rows go left, odd ones right: row 3 is drawn at x 112, y 172 + 22 = 194. A pack with
      // a single row is centred by the branch above.
      app->player_->DrawGetCasketBox(g, box[0], box[1], box[2], i % 2 == 0 ? 4 : 112,
                                     172 + IntDiv(i, 2) * 22);
    }
  }
}

// Drawing a new mark is what counts it as seen: the shop clears the marks it showed when it
// closes.
void BillingForm::DrawExBox(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<ExEntry> entry) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<MedalItem> offer = entry->item_;
  app->resWindow_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                           RESWINDOW_SEB_OFFER_PLATE);
  offer->DrawIcon(g, static_cast<float>(x + 13), static_cast<float>(y + 7));
  DrawExFrame(g, x + 60, y, 158, 47);
  if (offer->new_ == 0) {
    app->resCom_->DrawSeb(g, static_cast<float>(x + 64), static_cast<float>(y + 4),
                          ResCom::RESCOM_SEB_NEW);
    // UpdateExShopList has set this to 1 for every offer; FinishExShop then marks as seen those
    // that hold 0. Rows that the drawing loop has not reached keep their 1 and stay new.
    offer->newDelete_ = 0;
  }
  // A name wider than the room between the NEW badge and the frame's edge, as a translation can
  // be ("Feather of second chances"), is set smaller.
  const String name = LT(offer->name_);
  // Centred on x + 139, a width of 118 runs from x + 80 to x + 198, which is right of the badge at
  // x + 64 and inside the frame that ends at x + 218.
  if (!Jp() && g->StringWidth(name) > OFFER_NAME_WIDTH) {
    g->DrawString(LF(u"10,,+1", g, name, OFFER_NAME_WIDTH), name, static_cast<float>(x + 139),
                  static_cast<float>(y + 8), TOP_CENTER, AppData::COLOR_FONT_BLACK);
  } else {
    g->DrawString(name, static_cast<float>(x + 139), static_cast<float>(y + 8), TOP_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
  const String made = offer->type_ == MedalItem::TYPE_CONTINUE ? app->GetTakeDataTime() : String();
  const bool replayData = !made.IsNull() && !made.IsEmpty();
  // When replay data exist, price and label move up 6 pixels to make room for the line at y + 35
  // that tells when they were made.
  const int32_t d = replayData ? -6 : 0;
  DrawMedalPrice(g, x + 74, y + d + 26, offer->price_(), x + 116, y + d + 28, TOP_RIGHT);
  g->SetColor(AppData::COLOR_FONT_WHITE);
  g->DrawStringBold(LT(u"内容を見る"), static_cast<float>(x + 214), static_cast<float>(y + d + 27),
                    AppData::COLOR_FONT_BLACK, TOP_RIGHT);
  if (!replayData) return;
  g->PushFont(8);
  ScopeGuard font([&] { g->PopFont(); });
  g->DrawString(made + (En() ? String(u"") : String(u"作成")), static_cast<float>(x + 139),
                static_cast<float>(y + 35), TOP_CENTER, AppData::COLOR_FONT_BLACK);
}

void BillingForm::DrawContinueDialog(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  DrawWindowBase(g, 220, 199, 0, IntDiv(form::GameForm::VIEW_Y, 2) - 10, LT(u"周回ﾃﾞｰﾀの作成"), 0,
                 true);
  app->DrawBox(g, 12, 27, 197, 147);
  const int32_t lines = texts_.IsNull() ? 0 : texts_.Length();
  AddTouchSlipScroll(g, 12, 36, 197, 127, DIALOG_LINE_H, lines, DIALOG_ROWS, 1);
  DrawSlipScroll(g, 211, 28, 146, lines, DIALOG_ROWS, select_, scrollValue_, 1);
  {
    g->PushClip(12, 36, 197, 127);
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t i = scrollValue_; i < lines && i < scrollValue_ + DIALOG_ROWS; ++i) {
      if (texts_[i].IsEmpty()) continue;
      TextLayout::Draw(g, texts_[i], 12,
                       static_cast<float>(38 + DIALOG_LINE_H * i - FloatToInt(camY_)), 197, 12,
                       AppData::COLOR_FONT_BLACK, 4, CENTER_MIDDLE, false);
    }
  }
  FillCommandArea(g, true, 59, 176, 109, 18, Click());
  // Without an offer the price reads 0; ProContinueDialog then closes on SELECT without taking
  // medals.
  DrawMedalPrice(g, 68, 178, medalItem_ == nullptr ? 0 : medalItem_->price_(), 85, 180, TOP_LEFT);
  g->DrawString(LT(u"作成する"), 115, 179, TOP_LEFT, AppData::COLOR_FONT_WHITE);
}

void BillingForm::DrawExShopCheck(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  DrawWindowBase(g, 220, 200, 0, IntDiv(form::GameForm::VIEW_Y, 2), LT(u"商品を受け取りました!"), 0,
                 true);
  app->DrawBox(g, 12, 27, 197, 148);
  const int32_t rows = GoodsRows(medalItem_);
  for (int32_t i = 0; i < rows; ++i) {
    const Array<int32_t> box = GoodsBox(medalItem_->script_[i]);
    if (box.IsNull()) continue;
    // The goods stand one to a line and do not scroll. The box ends at 175, so the seventh line,
    // at 34 + 6 * 21 = 160, is the last to start inside it.
    const int32_t y = 34 + 21 * i;
    g->SetColor(GOODS_OUTLINE);
    app->player_->DrawGetCasketBox(g, box[0], box[1], box[2], 67, y - 2);
    // Money needs no label of its kind; its box is already drawn.
    if (box[0] == BOX_MONEY) continue;
    const bool equip = box[0] == BOX_EQUIP;
    g->SetColor(GOODS_OUTLINE);
    g->DrawStringBold(LF(u"10,,+1"), equip ? LT(u"装備") : LT(u"ｱｲﾃﾑ"), 75, static_cast<float>(y),
                      equip ? Rgb(133, 232, 253) : Rgb(251, 254, 0), TOP_RIGHT);
  }
  // `crew_` is null when the quest team has no first member. The balloon and the shop's picture
  // are drawn regardless.
  if (crew_ != nullptr) {
    crew_->Draw(g, 30, 196, 0, BODY_SEB_HAND_OVER,
                IntRem(loopCounter_, std::max(crew_->GetMotionMaxFrame(BODY_SEB_HAND_OVER), 1)));
  }
  data::Balloon::DrawFukidashi(g, BALLOON_HAND_OVER, 183, 174);
  app->resWindow_->DrawSeb(
      g, 193, 200, ResWindow::RESWINDOW_SEB_BAZAAR,
      SheetFrame(app->resWindow_, ResWindow::RESWINDOW_SEB_BAZAAR, loopCounter_));
  FillRect(g, 59, 177, 109, 18, AppData::COLOR_COMMAND_BG);
  g->DrawString(LT(u"了解"), 110, 180, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  app->resCom_->DrawSeb(g, 170, 185, ResCom::RESCOM_SEB_FINGER_L);
  // Reaches about ten pixels beyond the button on each side, so a tap close to it counts too.
  AddTouch(g, 49, 167, 128, 38, Click());
}

}  // namespace marrowtide::system::billing::ui
