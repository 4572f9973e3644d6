// The weekly bonus banner: this week's bonuses of the player (more money from quests, cheaper
// shops, ...), one at a time in a dark blue strip, paged with the left and right keys or by a tap
// on either half of the strip. The departure dialog and the port lists show it.

#include <vector>

#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Draws one bonus of the player's list as a banner and lets keys and taps page through it. The
// position is `weeklyBonusFocus_` on the form, shared by drawing and paging, while the list is
// fetched from the player at each call. Keys and taps both end in PageWeeklyBonus, which wraps
// round the list; DrawWeeklyBonusBox brings the position back into range and lays down the tap
// areas that WeeklyBonusTouchValue answers. Without bonuses the banner is not drawn and paging
// does nothing.
constexpr char16_t BOLD_OPEN[] = u"<bold>";
constexpr char16_t BOLD_CLOSE[] = u"</bold>";

// Null when there is no player yet; the callers treat that like an empty list.
Ptr<java::util::Vector<data::WeeklyBonus>> Bonuses() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->player_ == nullptr) return nullptr;
  return app->player_->weeklyBonusList_;
}

struct Piece {
  String text;
  bool bold = false;
};

// The explanation marks its key words with <bold>…</bold>: each piece up to a closing tag is plain
// unless it holds an opening one, and then only its part after the tag is kept, in bold.
std::vector<Piece> SplitExplanation(const String& explain) {
  std::vector<Piece> pieces;
  const std::u16string_view text = explain.IsNull() ? std::u16string_view() : explain.View();
  size_t start = 0;
  // The comparison includes the end, so empty text, or text ending in a closing tag, still yields
  // a last empty piece. The result thus has at least one piece, which the page counter relies on.
  while (start <= text.size()) {
    size_t end = text.find(BOLD_CLOSE, start);
    const size_t stop = end == std::u16string_view::npos ? text.size() : end;
    std::u16string_view piece = text.substr(start, stop - start);
    Piece p;
    const size_t open = piece.find(BOLD_OPEN);
    if (open != std::u16string_view::npos) {
      // "<bold>Shops</bold> are cheaper" becomes a bold "Shops" and a plain " are cheaper".
      piece = piece.substr(open + std::char_traits<char16_t>::length(BOLD_OPEN));
      p.bold = true;
    }
    p.text = String::FromUtf16(piece);
    pieces.push_back(p);
    if (end == std::u16string_view::npos) break;
    start = end + std::char_traits<char16_t>::length(BOLD_CLOSE);
  }
  return pieces;
}

}  // namespace

void PageWeeklyBonus(Ptr<SubForm> form, int32_t value) {
  Ptr<java::util::Vector<data::WeeklyBonus>> list = Bonuses();
  const int32_t n = list == nullptr ? 0 : list->Size();
  // Also keeps the remainder below from dividing by zero.
  if (n == 0) return;
  // Going back is a step of n - 1 forward, which avoids a negative remainder: with three bonuses,
  // 0 goes to (0 + 2) rem 3 = 2.
  const int32_t step = value == 0 ? n - 1 : 1;
  form->weeklyBonusFocus_ = IntRem(std::max(form->weeklyBonusFocus_, 0) + step, n);
}

bool WeeklyBonusTouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // False leaves the tap to the calling screen's own handling.
  if (type != GameView::VALUE_WEEKLY_BONUS) return false;
  PageWeeklyBonus(form, value);
  return true;
}

void KeyUpdateWeeklyBonusBox(Ptr<SubForm> form) {
  Ptr<java::util::Vector<data::WeeklyBonus>> list = Bonuses();
  if (list == nullptr || list->Size() == 0) return;
  // Right is asked first and wins when both keys are down.
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    PageWeeklyBonus(form, 1);
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    PageWeeklyBonus(form, 0);
  }
}

void DrawWeeklyBonusBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<java::util::Vector<data::WeeklyBonus>> list = Bonuses();
  const int32_t n = list == nullptr ? 0 : list->Size();
  if (n == 0) return;
  // The list can have become shorter since the last draw, so a stale position goes back to the
  // first bonus before it is used as an index.
  if (form->weeklyBonusFocus_ < 0 || form->weeklyBonusFocus_ >= n) form->weeklyBonusFocus_ = 0;
  Ptr<data::WeeklyBonus> bonus = list->ElementAt(form->weeklyBonusFocus_);
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 220, 37, Rgb(138, 142, 203));
  ext::util::Lib::FillGradationRectV(g, x + 1, y + 1, 219, 36, Rgb(22, 28, 86), Rgb(24, 32, 186),
                                     2);

  std::vector<Piece> pieces = SplitExplanation(SubForm::LT(bonus->explain_));
  if (!SubForm::Jp() && pieces.size() >= 2) pieces[1].text = String(u" ") + pieces[1].text;
  if (n >= 2) {
    // Joined to the last piece before the widths are summed, so "2/3" is centred with the text and
    // takes that piece's style.
    pieces.back().text = pieces.back().text + u" " + String::FromInt(form->weeklyBonusFocus_ + 1) +
                         u"/" + String::FromInt(n);
  }
  int32_t total = 0;
  for (const Piece& p : pieces) total += g->StringWidth(p.text);
  // Centres the line: a total of 121 starts at x + 50. Text wider than 221 starts left of the
  // strip.
  int32_t px = x + IntDiv(221 - total, 2);
  for (const Piece& p : pieces) {
    if (p.bold) {
      g->SetColor(AppData::COLOR_FONT_WHITE);
      g->DrawStringBold(p.text, static_cast<float>(px), static_cast<float>(y + 5),
                        Rgb(0, 146, 251));
    } else {
      g->DrawString(p.text, static_cast<float>(px), static_cast<float>(y + 5),
                    Graphics::ANCHOR_TOP_LEFT, Rgb(56, 195, 235));
    }
    px += g->StringWidth(p.text);
  }
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(bonus->name_), static_cast<float>(x + 110),
                static_cast<float>(y + 22), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                Rgb(248, 240, 185));
  // A single bonus needs neither tap areas nor arrows.
  if (n < 2) return;
  // The left half sends value 0 for the previous bonus and the right half 1 for the next, as
  // PageWeeklyBonus expects.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, 110, 38, GameView::VALUE_WEEKLY_BONUS);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x + 110, y, 110, 38,
                     GameView::VALUE_WEEKLY_BONUS + 1);
  form->DrawLRArrow(g, x + 20, y + 10, 177, false);
}

}  // namespace marrowtide::form
