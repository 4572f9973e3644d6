// The cheer commands as the screens show them: a command as a small tile, and the list of every
// command with its cost, its limit and its effect, and the slot it is set in.

#include <algorithm>

#include "game/data/cheer.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::Cheer;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Draws cheer commands as small tiles, as a scrolling list and as the box that prices the next
// upgrade. The list takes its position from the form's select_, scrollValue_ and camY_, draws the
// rows in view, and hands back the command under the cursor. The tile and the rows print costs
// through the same small-digit helper, and the rows size each value's name to the room its number
// leaves. The upgrade box stands apart: it asks the command for the items it needs and compares
// them with what is held.
constexpr int32_t ROW_H = 22;
// The clip of 110 holds five whole rows of 22. The sixth is needed while the camera stands between
// two rows, when one is cut at the top and another at the bottom. The row loop in DrawCheerCmdList
// spells the same count out as scrollValue_ + 5, so the two must change together.
constexpr int32_t ROWS_SHOWN = 6;

// Zero gives the orange tone and every other value the blue one. The list does not use this:
// CheerTagName takes its colour from the table in Cheer.
int32_t EffectColor(Ptr<Cheer> c) {
  return c->nameColor_ == 0 ? Rgb(236, 96, 52) : Rgb(52, 96, 236);
}

// The slot of the player's cheer slots that holds `c`; −1 when none does.
int32_t SlotOf(Ptr<Cheer> c) {
  // The index returned counts from 0, and the list adds 1 before printing it. If a command sat in
  // two slots, the first would be reported.
  Ptr<java::util::Vector<Cheer>> slots = AppData::GetInstance()->player_->GetCheerCommand();
  for (int32_t i = 0; i < slots->Size(); ++i) {
    if (slots->ElementAt(i) == c) return i;
  }
  return -1;
}

// The list's small font; one size larger in Thai, which this game does not ship.
String FontFormat(const char16_t* rest) { return String(u"8") + String::FromUtf16(rest); }

void DrawMiniDigits(Ptr<Graphics> g, int32_t value, int32_t x, int32_t y,
                    int32_t anchor = Graphics::ANCHOR_LEFT) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawNumImage(g, app->resCom_, ResCom::RESCOM_SEB_NUM_MINI_SMALL, u"", value, u"", F(x), F(y),
                    0, anchor);
}

// A levelled value's name from `x`, before its number right-aligned at `right`. A name wider than
// the room left of the number (the English "Effect") shrinks rather than run into it.
void DrawValueName(Ptr<SubForm> form, Ptr<Graphics> g, const String& name, int32_t x, int32_t y,
                   int32_t right, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> glyph =
      app->resCom_->seb[ResCom::RESCOM_SEB_NUM_MINI_SMALL]->GetSprite(0, 0);
  // The number grows leftwards from `right`, so its width and one pixel of gap come off the space
  // for the name. With a glyph 4 wide, a two-digit value, `right` at 155 and `x` at 120, the name
  // gets 155 - 8 - 1 - 120 = 26 pixels.
  const int32_t room =
      right - Lib::GetNumWidth(value) * glyph[selka::tessel::ui::Seb::SP_W] - 1 - x;
  Ptr<selka::tessel::ui::TextFormat> lf = form->LF(FontFormat(u",,+2"));
  if (g->StringWidth(lf, name) <= room) {
    g->DrawString(lf, name, F(x), F(y), Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                  AppData::COLOR_FONT_BLACK);
    return;
  }
  // The box is 12 high from y - 3 and the text is anchored to its middle, so a name that shrinks
  // stays centred on the line instead of hanging from its top.
  selka::tessel::ui::TextLayout::Draw(lf, g, name, F(x), F(y - 3), F(room), 12,
                                      AppData::COLOR_FONT_BLACK, 0,
                                      Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE, false);
}

}  // namespace

// The result carries inline colour tags, so it has to be drawn with DrawString2, as the list does.
// Outside Japanese a space goes before the tag to keep the two names apart. A colour index outside
// the table is pulled in: 5 reads entry 1 and -1 reads entry 0.
String CheerTagName(Ptr<Cheer> c) {
  const Array<int32_t>& rgb = Cheer::COLOR()[std::clamp(c->nameColor_, 0, 1)];
  const String open = SubForm::Jp() ? String(u"<co=") : String(u" <co=");
  return SubForm::LT(c->name_) + open + String::FromInt(rgb[0]) + u"," + String::FromInt(rgb[1]) +
         u"," + String::FromInt(rgb[2]) + u">" + SubForm::LT(c->effectName_) + u"</co>";
}

void DrawCheerCommandBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Cheer> c,
                         const Array<int32_t>& touch) {
  g->DrawRect(F(x), F(y), 29, 29, Rgb(120, 229, 255));
  Lib::FillGradationRectV(g, x + 1, y + 1, 28, 28, Rgb(193, 243, 255), Rgb(54, 215, 255), 2);
  // The touch area is registered before the null check, so an empty slot can still be tapped. The
  // outline of 29 spans 30 pixels with both edges, which is why the area is 30 and the fill inside
  // it 28.
  if (touch != nullptr) form->AddTouch(g, x, y, 30, 30, touch);
  if (c == nullptr) return;
  const int32_t anchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
  // Japanese names are drawn as stored in the default font. Other languages go through LT and a
  // smaller font, with the first line two pixels lower.
  if (SubForm::Jp()) {
    g->DrawString(c->name_, F(x + 15), F(y + 3), anchor, AppData::COLOR_FONT_BLACK);
    g->DrawString(c->effectName_, F(x + 15), F(y + 16), anchor, EffectColor(c));
  } else {
    Ptr<selka::tessel::ui::TextFormat> lf = form->LF(FontFormat(u",,+2"));
    g->DrawString(lf, SubForm::LT(c->name_), F(x + 15), F(y + 5), anchor,
                  AppData::COLOR_FONT_BLACK);
    g->DrawString(lf, SubForm::LT(c->effectName_), F(x + 15), F(y + 16), anchor, EffectColor(c));
  }
  DrawMiniDigits(g, c->GetCost(), x + 26, y + 24);
}

// The return value is the selected command if its row was among those drawn, and null otherwise,
// so a caller must allow for null. Without `front` the list is just a picture: no touch areas, no
// scroll bar and no cursor. `px` and `py` move the backdrop and the hint box, while the rows, the
// clip and the scroll bar stand at fixed coordinates and do not follow them.
Ptr<Cheer> DrawCheerCmdList(Ptr<SubForm> form, Ptr<Graphics> g, int32_t px, int32_t py,
                            bool front) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Ref<Cheer>>& cheers = app->cheerList_;
  const int32_t n = cheers.Length();
  g->FillRect(F(px), F(py), 240, 118, Rgb(252, 145, 229));
  g->FillRect(F(px), F(py + 3), 240, 112, Rgb(255, 226, 214));
  // The gradient ends 6 pixels above the lower edge of the fill beneath it, in that fill's own
  // colour, so the join does not show.
  Lib::FillGradationRectV(g, px, py + 3, 240, 106, Rgb(232, 125, 209), Rgb(255, 226, 214), 2);
  if (front) {
    form->AddTouchSlipScroll(g, 4, 66, 260, 110, ROW_H, n, ROWS_SHOWN, 1);
    form->DrawSlipScroll(g, 236, 66, 110, n, ROWS_SHOWN, form->select_, form->scrollValue_, 1);
  }
  Ptr<Cheer> focused;
  {
    g->PushClip(4, 66, 260, 110);
    // The enclosing block ends right after the rows, which pops the clip before the hint box is
    // drawn. That box lies below the list and would otherwise be cut away.
    ScopeGuard unclip([&] { g->PopClip(); });
    Ptr<selka::tessel::ui::TextFormat> lf = form->LF(FontFormat(u",-2,+2"));
    for (int32_t i = form->scrollValue_; i < n && i <= form->scrollValue_ + 5; ++i) {
      Ptr<Cheer> c = cheers[i];
      // Rows are placed by their index in the whole list and then moved by the camera. With camY_
      // at 44, row 2 comes to 71 + 44 - 44 = 71, the top line, and row 3 to 93.
      const int32_t y = 71 + ROW_H * i - FloatToInt(form->camY_);
      if (i == form->select_) focused = c;
      if (front) {
        form->FillCommandArea(g, i == form->select_, -4, y - 5, 236, 17,
                              SubForm::Camera(GameView::VALUE_SELECT | i, false));
      }
      const int32_t slot = SlotOf(c);
      if (slot >= 0) {
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, slot + 1, 8, F(y - 2));
      }
      g->DrawString2(lf, CheerTagName(c), 26, F(y - 2),
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
      if (c->IsShowCost()) {
        app->resWindow_->DrawSeb(g, 80, F(y), ResWindow::RESWINDOW_SEB_CP, 0);
        DrawMiniDigits(g, c->GetCost(), 96, y);
        if (c->IsCostLvMax()) app->resCom_->DrawSeb(g, 103, F(y), ResCom::RESCOM_SEB_MINIMAX, 0);
      }
      if (c->IsShowSpeed()) {
        // The limit's name is given the same value and the same right edge, 155, as the digits on
        // the next line. If the two differ, the name is fitted to the wrong room. The effect below
        // follows the same rule with 211.
        DrawValueName(form, g, SubForm::LT(u"ﾘﾐｯﾄ"), 120, y - 2, 155, c->GetShowSpeed());
        DrawMiniDigits(g, c->GetShowSpeed(), 155, y, Graphics::ANCHOR_RIGHT);
        if (c->IsSpeedLvMax()) app->resCom_->DrawSeb(g, 157, F(y), ResCom::RESCOM_SEB_MINIMAX, 0);
      }
      if (c->IsShowEffectRatio()) {
        DrawValueName(form, g, SubForm::LT(u"効果"), 176, y - 2, 211, c->GetEffectRatio());
        DrawMiniDigits(g, c->GetEffectRatio(), 211, y, Graphics::ANCHOR_RIGHT);
        if (c->IsEffectRatioMax()) {
          app->resCom_->DrawSeb(g, 213, F(y), ResCom::RESCOM_SEB_MINIMAX, 0);
        }
      }
    }
  }
  SubForm::DrawMiniBox(g, 13, py + 122, 214);
  // An empty list, or a selection outside it, leaves the hint box blank.
  if (form->select_ >= 0 && form->select_ < n) {
    Ptr<Cheer> c = cheers[form->select_];
    // The text is looked up first and its <0> mark filled afterwards, so the lookup key does not
    // change with the command's effect.
    const String explain = selka::tessel::util::StringUtil::Replace(
        SubForm::LT(c->explain_), u"<0>", String::FromInt(c->GetEffectRatio()));
    g->DrawString(explain, 120, F(py + 126), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                  AppData::COLOR_FONT_BLACK);
  }
  return focused;
}

// `state` picks which of the command's values is being raised and goes unchanged to every query
// here. `cheer` must not be null, since it is read at once.
void DrawCheerCommandLvUpCostBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                                 int32_t state, Ptr<Cheer> cheer) {
  Ptr<AppData> app = AppData::GetInstance();
  if (cheer->IsLvMax(state)) {
    app->DrawSubBox(g, x, y, 240, 26);
    g->DrawString(SubForm::LT(u"これ以上強化できません"), 120, F(y + 7),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
    return;
  }
  // The item array may be null, so both loops test it before reading its length.
  const Array<int32_t> items = cheer->GetLvUpCost(state);
  int32_t needed = 0;
  for (int32_t k = 0; items != nullptr && k < items.Length(); ++k) {
    if (cheer->GetLvUpCostNum(state, k) > 0) ++needed;
  }
  app->DrawSubBox(g, x, y, 240, 22 * Lib::GetPageMax(needed, 2) + 4);
  const Array<Ref<data::ItemData>>& table = app->itemList_;
  for (int32_t k = 0; items != nullptr && k < items.Length(); ++k) {
    const int32_t count = cheer->GetLvUpCostNum(state, k);
    // Slots that cost nothing and item numbers outside the item table are passed over without
    // drawing.
    if (count <= 0 || items[k] < 0 || items[k] >= table.Length()) continue;
    Ptr<data::ItemData> item = table[items[k]];
    // Cells run left to right in two columns, 117 apart and 22 down. Slot 3 lands in the second
    // column of the second row, at x + 119 and y + 26.
    const int32_t a = x + 2 + 117 * IntRem(k, 2);
    const int32_t b = y + 4 + 22 * IntDiv(k, 2);
    item->DrawIcon(g, F(a + 3), F(b + 1));
    g->DrawString(form->LF(u"7,,+2"), SubForm::LT(item->name_), F(a + 21), F(b + 3),
                  Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
    // Red means the player holds less than the cost, and holding exactly enough stays yellow. The
    // sign and the count are taken from the same sheet, so they change colour together.
    const int32_t sheet =
        item->GetNum() < count ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_YELLOW_2;
    app->resCom_->DrawSeb(g, F(a + 89), F(b + 4), sheet, 13);
    app->DrawNumImage(g, sheet, count, F(a + 98), F(b + 4));
  }
}

}  // namespace marrowtide::form
