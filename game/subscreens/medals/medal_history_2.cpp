// The medal history of the system menu, in two pages switched with the left and right keys: the
// medal lots the player bought, with what is left of each and when it expires, and the recent
// gains and uses of medals from the wallet's log, newest first.
//
// Slots: `page_` PAGE_LOTS or PAGE_LOG; `select_` the row of the page; `scrollValue_` and
// `camY_` the first row shown and the list's pixel camera; `value1_` the medals left in the
// bought lots, `value2_` the medals they provided; `object_` the lots and the log in the order
// shown (`MedalRecords`).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/my_config.h"
#include "game/form/sub_form.h"
#include "game/ids/coin_log_types.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medal_wallet.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Shows the wallet's medals as a scrolling list on two pages. InitMedalHistory2 copies the lots
// and the log once into a MedalRecords kept on the form, and adds up the totals. ProMedalHistory2
// then turns keys into page, row and scroll position, and DrawMedalHistory2 reads those slots to
// draw header, rows and footer. Rows therefore keep the state of the moment of opening, while the
// log page's footer balances and the row labels are read from the wallet again at each draw. Both
// step and draw rely on init having stored the records first.
constexpr int32_t PAGE_LOTS = 0;
constexpr int32_t PAGE_LOG = 1;
// Goes to the window drawing alone. The key handling flips between two values and PageSize treats
// whatever is not PAGE_LOTS as the log, so a third page means changing those places as well.
constexpr int32_t PAGES = 2;
// Shared by the key scroll, the touch scroll and the y of the drawn rows. They must agree, or the
// pixel camera and the row index drift apart.
constexpr int32_t ROW_H = 18;
// The key scroll counts seven rows, while the draw loop, the touch scroll and the scroll bar count
// eight.
constexpr int32_t KEY_ROWS = 7;
constexpr int32_t DRAWN_ROWS = 8;
// How far the finger that points right at a row reaches left of its tip.
constexpr int32_t FINGER_REACH = 16;
constexpr int32_t HEADING = Rgb(60, 100, 200);
constexpr int32_t DIMMED = Rgb(128, 128, 128);
// Colour of a log row whose balance went down; it wins over the focus colour too.
constexpr int32_t DECREASE = Rgb(255, 0, 0);

// The bought lots in wallet order, and the log in the order shown.
class MedalRecords : public Object {
 public:
  const char* TypeName() const override { return "MedalRecords"; }
  // A row's number on the page is its index here, so `select_` and the draw loop index both
  // vectors directly. Reordering or filtering has to happen while they are filled.
  std::vector<MedalLot> lots;
  std::vector<MedalLogEntry> log;
};

// `object_` must already hold the records, since PageSize, the footer and the draw loop use the
// result without a null check.
Ptr<MedalRecords> Records(Ptr<SubForm> form) { return Cast<MedalRecords>(form->object_); }

// Step and draw both take their row count from here, which keeps the cursor's range and the drawn
// rows on the same list.
int32_t PageSize(Ptr<SubForm> form) {
  Ptr<MedalRecords> records = Records(form);
  return static_cast<int32_t>(form->page_ == PAGE_LOTS ? records->lots.size()
                                                       : records->log.size());
}

// A lot of an item that left the catalogue counts with what its bonus says alone.
void InitMedalHistory2(Ptr<SubForm> form) {
  Ref<MedalRecords> records = New<MedalRecords>();
  for (const MedalLot& lot : MedalWallet::Call(MedalWallet::Get().lots, "MedalWallet::lots")) {
    // Free medals appear neither among the rows nor in the totals, which cover bought lots alone.
    if (lot.itemId == MedalLot::FREE_LOT) continue;
    records->lots.push_back(lot);
    // The totals are added onto the slots as they stand, so both must be zero when init runs.
    form->value1_ += lot.num;
    // A listed lot with provision 100 and bonus 10 adds 110; the same lot unlisted adds 10.
    form->value2_ += (lot.listed ? lot.provision : 0) + lot.bonus;
  }
  // Kept in a local because the reading returns a new vector at each call: rbegin and rend taken
  // from two calls would belong to different vectors.
  const std::vector<MedalLogEntry> log =
      MedalWallet::Call(MedalWallet::Get().log, "MedalWallet::log");
  // The wallet gives the log oldest first, so walking it backwards puts the newest on top.
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (it->type != main::CoinLogTypes::LOGTYPE_PAST_EXPIRATION) records->log.push_back(*it);
  }
  // Debug builds append the expiry entries after the others, not in their place by time. A log of
  // A, B, C with B an expiry shows C, A, and in debug C, A, B.
  if (config::MyConfig::DEBUG) {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
      if (it->type == main::CoinLogTypes::LOGTYPE_PAST_EXPIRATION) records->log.push_back(*it);
    }
  }
  form->object_ = records;
}

bool ProMedalHistory2(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // Either key flips the page, as there are two; both in the same step still flip it once.
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->page_ = form->page_ == PAGE_LOTS ? PAGE_LOG : PAGE_LOTS;
    // The pages differ in length, so a row kept from a long log could lie beyond the end of a
    // short list of lots.
    form->scrollValue_ = 0;
    form->select_ = 0;
  }
  // Runs after the page switch, so that PageSize already counts the rows of the new page.
  form->select_ = form->SlipScrollControl(PageSize(form), KEY_ROWS, ROW_H, 1, form->select_);
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  // Leaving comes last, once nothing else in the step needs the form.
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

// ---- drawing ----

std::u16string Padded(int32_t value, char16_t fill) {
  // Fills from the left up to two characters and leaves longer numbers whole: 7 with '0' gives
  // "07", 12 stays "12" and 123 stays "123".
  std::u16string text(String::FromInt(value).View());
  while (text.size() < 2) text.insert(text.begin(), fill);
  return text;
}

void DrawMedalIcon(Ptr<Graphics> g, int32_t x, int32_t y) {
  AppData::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                                           ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
}

// "year/MM/DD" of the purchase.
String PurchaseDate(int64_t time) {
  // Fields 0, 1 and 2 are year, month and day, printed as they come; month 3 and day 5 end the
  // text with "03/05".
  const Array<int32_t> day = AppData::GetInstance()->GetCalendar2(time, true);
  return String::FromUtf16(std::u16string(String::FromInt(day[0]).View()) + u"/" +
                           Padded(day[1], u'0') + u"/" + Padded(day[2], u'0'));
}

// The clock time of a change made today, else its month and day.
String LogTime(int64_t time, const Array<int32_t>& today) {
  const Array<int32_t> at = AppData::GetInstance()->GetCalendar2(time, true);
  // The year is compared too, so a change made on this day of another year shows its date and not
  // a clock time.
  const bool sameDay = at[0] == today[0] && at[1] == today[1] && at[2] == today[2];
  const int32_t first = sameDay ? at[4] : at[1];
  const int32_t second = sameDay ? at[5] : at[2];
  // The first part is padded with a space and the second with a zero, which keeps the column's
  // width: 9 and 5 read " 9:05" for today and " 9/05" for another day.
  return String::FromUtf16(Padded(first, u' ') + (sameDay ? u":" : u"/") + Padded(second, u'0'));
}

// The catalogue's name around the count: "first count second" with the parts split at "|".
String LotTitle(const MedalLot& lot) {
  String count = String::FromInt(lot.provision);
  // Provision 100 with bonus 10 reads "100+10"; without a bonus the plus sign is left out.
  if (lot.bonus > 0) count = count + u"+" + String::FromInt(lot.bonus);
  if (!lot.listed || lot.name.IsNull()) return count;
  // A view into the lot's own string, valid as long as `lot` is.
  const std::u16string_view name = lot.name.View();
  const size_t bar = name.find(u'|');
  // A name without a bar goes in front: "Pack" and 100 give "Pack 100".
  if (bar == std::u16string_view::npos) return lot.name + u" " + count;
  // Splits at the first bar. The space before the count is added here but none after it, so
  // "Pack|pcs" gives "Pack 100pcs"; a space wanted there must come from the name.
  return String::FromUtf16(name.substr(0, bar)) + u" " + count +
         String::FromUtf16(name.substr(bar + 1));
}

// The edges that the drawing helpers place their parts by. The first four are those of the inner
// box, while `window` is the left edge of the whole window, from which a lot row sets its icon and
// title.
struct Box {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  int32_t window;
};

void DrawLotRow(Ptr<SubForm> form, Ptr<Graphics> g, const Box& b, const MedalLot& lot, int32_t y,
                bool focus) {
  // Grey marks a lot that can no longer be spent, be it expired or used up. The focus colour set
  // next replaces the grey, so on the focused row the footer's text tells the state.
  int32_t color = lot.expired || lot.num <= 0 ? DIMMED : AppData::COLOR_FONT_BLACK;
  if (focus) color = AppData::COLOR_SELECT_TEXT;
  DrawMedalIcon(g, b.window + 20, y);
  g->DrawString(form->LF(u"10,,+1"), LotTitle(lot), static_cast<float>(b.window + 38),
                static_cast<float>(y + 2), Graphics::ANCHOR_TOP_LEFT, color);
  g->DrawString(form->LF(u"10,,+1"), PurchaseDate(lot.purchaseTime),
                static_cast<float>(b.right - 10), static_cast<float>(y + 2),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, color);
}

void DrawLogRow(Ptr<SubForm> form, Ptr<Graphics> g, const Box& b, const MedalLogEntry& entry,
                int32_t y, bool focus, const Array<int32_t>& today) {
  int32_t color = focus ? AppData::COLOR_SELECT_TEXT : AppData::COLOR_FONT_BLACK;
  // Tested after the focus, so a decrease stays red on the selected row as well; there the
  // highlight bar and the finger show the focus.
  if (entry.after < entry.before) color = DECREASE;
  const String label =
      MedalWallet::Call(MedalWallet::Get().logLabel, "MedalWallet::logLabel", entry.type);
  const auto fy = static_cast<float>(y + 2);
  // An expiry row has neither a time nor a balance after it: the label moves to the left edge and
  // `before` stands alone as the amount.
  if (entry.type == main::CoinLogTypes::LOGTYPE_PAST_EXPIRATION) {
    g->DrawString(form->LF(u"10,,+1"), label, static_cast<float>(b.left + 10), fy,
                  Graphics::ANCHOR_TOP_LEFT, color);
    DrawMedalIcon(g, b.right - 81, y);
    g->DrawString(form->LF(u"10,,+1"), String::FromInt(entry.before),
                  static_cast<float>(b.right - 66), fy, Graphics::ANCHOR_TOP_LEFT, color);
    return;
  }
  g->DrawString(form->LF(u"10,,+1"), LogTime(entry.time, today), static_cast<float>(b.left + 10),
                fy, Graphics::ANCHOR_TOP_LEFT, color);
  g->DrawString(form->LF(u"10,,+1"), label, static_cast<float>(b.left + 50), fy,
                Graphics::ANCHOR_TOP_LEFT, color);
  DrawMedalIcon(g, b.right - 81, y);
  // A use of 20 medals out of 100 reads "100⇒80".
  g->DrawString(form->LF(u"10,,+1"),
                String::FromInt(entry.before) + u"⇒" + String::FromInt(entry.after),
                static_cast<float>(b.right - 66), fy, Graphics::ANCHOR_TOP_LEFT, color);
}

void DrawHeader(Ptr<SubForm> form, Ptr<Graphics> g, const Box& b) {
  const auto y = static_cast<float>(MyFormBase::GetBoxHeaderY(b.top));
  if (form->page_ == PAGE_LOG) {
    // 109 is the middle of the 218 wide window.
    g->DrawString(SubForm::LT(u"直近のﾒﾀﾞﾙの取得・使用履歴"), 109, y,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, HEADING);
    return;
  }
  const String label = SubForm::LT(u"合計");
  g->DrawString(label, static_cast<float>(b.left + 10), y, Graphics::ANCHOR_TOP_LEFT, HEADING);
  // Medals left over medals provided, for example "30/110".
  String total = String::FromInt(form->value1_) + u"/" + String::FromInt(form->value2_);
  if (!MyFormBase::En()) total = total + SubForm::LT(u"枚");
  // A label wider than its room ("Total") pushes the figures along, a space after it.
  const int32_t x = std::max(b.left + 40, b.left + 10 + g->StringWidth(label) + 4);
  // A label 20 wide leaves the figures at left + 40, because 10 + 20 + 4 is less; one 30 wide
  // moves them to left + 44.
  g->DrawString(total, static_cast<float>(x), y, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  g->DrawString(SubForm::LT(u"購入日"), static_cast<float>(b.right - 10), y,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, HEADING);
}

void DrawFooter(Ptr<SubForm> form, Ptr<Graphics> g, const Box& b) {
  const auto y = static_cast<float>(MyFormBase::GetBoxFooterY(b.bottom));
  const String unit = MyFormBase::En() ? String(u"") : u" " + SubForm::LT(u"枚");
  if (form->page_ == PAGE_LOG) {
    g->DrawString(SubForm::LT(u"有料"), static_cast<float>(b.left + 15), y,
                  Graphics::ANCHOR_TOP_LEFT, HEADING);
    // Read at draw time, so this balance can be newer than the rows above it, which were copied on
    // opening.
    g->DrawString(
        String::FromInt(MedalWallet::Call(MedalWallet::Get().payCoin, "MedalWallet::payCoin")) +
            unit,
        105, y, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, AppData::COLOR_FONT_BLACK);
    g->DrawString(SubForm::LT(u"無料"), 135, y, Graphics::ANCHOR_TOP_LEFT, HEADING);
    g->DrawString(
        String::FromInt(MedalWallet::Call(MedalWallet::Get().freeCoin, "MedalWallet::freeCoin")) +
            unit,
        static_cast<float>(b.right - 15), y, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
        AppData::COLOR_FONT_BLACK);
    return;
  }
  const std::vector<MedalLot>& lots = Records(form)->lots;
  if (lots.empty()) {
    g->DrawString(SubForm::LT(u"履歴はありません"), 120, y,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, HEADING);
    return;
  }
  // The selection is checked before it indexes the lots; out of range, the footer stays empty.
  if (form->select_ < 0 || form->select_ >= static_cast<int32_t>(lots.size())) return;
  const MedalLot& lot = lots[static_cast<size_t>(form->select_)];
  // The order of the tests matters: an expired lot that still has medals says it has expired, not
  // how many are left.
  const String state = lot.expired    ? SubForm::LT(u"期限切れ")
                       : lot.num <= 0 ? SubForm::LT(u"使用済み")
                                      : SubForm::LT(u"残り <0>枚", lot.num);
  g->DrawString(state, static_cast<float>(b.left + 10), y, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  // Zero or fewer days print nothing. The state does not enter into it, so a used-up lot with days
  // remaining still shows them.
  if (lot.remainDays >= 1) {
    g->DrawString(SubForm::LT(u"有効期間 <0>日", lot.remainDays), static_cast<float>(b.right - 10),
                  y, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, AppData::COLOR_FONT_BLACK);
  }
}

void DrawMedalHistory2(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  // The origin found on entry is put back when the function is left, also by an exception, so
  // later drawing is not shifted.
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  const String title =
      form->page_ == PAGE_LOTS ? SubForm::LT(u"ﾒﾀﾞﾙの購入履歴") : SubForm::LT(u"ﾒﾀﾞﾙの増減状況");
  // The clone gives this draw an array of its own, independent of the one DrawWindow returned.
  const Array<int32_t> wnd =
      Array<int32_t>(form->DrawWindow(g, 218, 197, title, 9, 24, 21, MyFormBase::WNDFLAG_BOX,
                                      form->page_, PAGES))
          .Clone();
  const Box b{.left = wnd[MyFormBase::WNDRET_BOX_LEFT],
              .top = wnd[MyFormBase::WNDRET_BOX_TOP],
              .right = wnd[MyFormBase::WNDRET_BOX_RIGHT],
              .bottom = wnd[MyFormBase::WNDRET_BOX_BOTTOM],
              .window = wnd[MyFormBase::WNDRET_LEFT]};
  const int32_t boxW = wnd[MyFormBase::WNDRET_BOX_WIDTH];
  const int32_t boxH = wnd[MyFormBase::WNDRET_BOX_HEIGHT];
  DrawHeader(form, g, b);

  const int32_t size = PageSize(form);
  form->AddTouchSlipScroll(g, b.left, b.top, boxW, boxH, ROW_H, size, DRAWN_ROWS, 1);
  form->DrawSlipScroll(g, 211, 49, 120, size, DRAWN_ROWS);
  // The day is copied once, before the rows' own dates reuse the calendar's buffer.
  const Array<int32_t> today =
      AppData::GetInstance()->GetCalendar2(AppData::GetTimeMillis(), true).Clone();
  Ptr<MedalRecords> records = Records(form);
  {
    // The clip reaches left over the frame as far as the focused row's finger, whose cuff it cut.
    g->PushClip(static_cast<float>(b.left - FINGER_REACH), static_cast<float>(b.top),
                static_cast<float>(boxW + 10 + FINGER_REACH), static_cast<float>(boxH - 4));
    // Ends the clip with this block, before the footer is drawn, and also when a wallet reading
    // for a row raises.
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t k = 0; k < DRAWN_ROWS; ++k) {
      const int32_t index = form->scrollValue_ + k;
      // Ends the loop early on a short page; an empty one draws no row.
      if (index >= size) break;
      // The row's place in the whole list less the camera, not `k` times the height, so rows glide
      // while the camera moves. Row 10 with the camera at 144 lies at top + 7 + 180 - 144, which
      // is top + 43.
      const int32_t y = b.top + 7 + ROW_H * index - FloatToInt(form->camY_);
      const bool focus = index == form->select_;
      if (focus) {
        // Painted before the row so that its text lies on top.
        g->FillRect(static_cast<float>(b.left + 9), static_cast<float>(y + 1),
                    static_cast<float>(b.right - b.left - 18), 14, AppData::COLOR_SELECT_BG);
        AppData::GetInstance()->resCom_->DrawSeb(
            g, static_cast<float>(b.left), static_cast<float>(y + 8), ResCom::RESCOM_SEB_FINGER_R);
      }
      // Covers the same area as the highlight. The index is merged into the value with a bitwise
      // or, so it must not reach the bits of VALUE_SELECT.
      form->AddTouchSlipClick(g, b.left + 9, y + 1, b.right - b.left - 18, 14,
                              GameView::VALUE_SELECT | index);
      // The same test as in PageSize, which is what makes `index` valid for the vector chosen
      // here.
      if (form->page_ == PAGE_LOTS) {
        DrawLotRow(form, g, b, records->lots[static_cast<size_t>(index)], y, focus);
      } else {
        DrawLogRow(form, g, b, records->log[static_cast<size_t>(index)], y, focus, today);
      }
    }
  }
  DrawFooter(form, g, b);
}

}  // namespace

// The functions are local to this file and reach the form through this record, which
// RegisterMedalScreens files under the screen's type.
SubFormScreen MedalHistory2Screen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitMedalHistory2,
                       .step = ProMedalHistory2,
                       .draw = DrawMedalHistory2};
}

}  // namespace marrowtide::form
