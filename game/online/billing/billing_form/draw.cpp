// The shop's small drawing helpers: the resizable frame of the window set, the confirm button
// and the grouped number text. Outlines, fills and gradients are those of game/online/fills.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/online/billing/billing_form.h"
#include "game/online/fills/fills.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::system::billing::ui {

using main::AppData;
using main::Rgb;
using marrowtide::online::DrawRect;
using marrowtide::online::FillRect;
using selka::tessel::ui::ResourceManager;

namespace {

// The resizable frame of the window set: rows of left cap, centre and right cap.
constexpr int32_t RESWINDOW_SEB_EX_FRAME = 80;

}  // namespace

// One row: the caps once each and the centre tiled over `cenW` pixels, the last tile cut. Each
// piece is drawn `imgH` rows high. The pieces are cut by narrowing the clip, so that a frame in a
// scrolled list stays inside the list's own clip.
void BillingForm::DrawRepeat(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t x,
                             int32_t y, int32_t imgOff, int32_t imgH, int32_t cenW) {
  Ptr<selka::tessel::ui::Seb> sheet = res->seb[seb];
  const int32_t leftW = sheet->GetBRect(3 * imgOff).Width;
  const int32_t centreW = std::max(sheet->GetBRect(3 * imgOff + 1).Width, 1);
  g->ClipRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(leftW + cenW + 64),
              static_cast<float>(imgH), true);
  res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, 3 * imgOff);
  g->PopClip();
  g->ClipRect(static_cast<float>(x + leftW), static_cast<float>(y), static_cast<float>(cenW),
              static_cast<float>(imgH), true);
  for (int32_t covered = 0; covered < cenW; covered += centreW) {
    res->DrawSeb(g, static_cast<float>(x + leftW + covered), static_cast<float>(y), seb,
                 3 * imgOff + 1);
  }
  g->PopClip();
  g->ClipRect(static_cast<float>(x + leftW + cenW), static_cast<float>(y), 64,
              static_cast<float>(imgH), true);
  res->DrawSeb(g, static_cast<float>(x + leftW + cenW), static_cast<float>(y), seb, 3 * imgOff + 2);
  g->PopClip();
}

void BillingForm::DrawExFrame(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  Ptr<ResourceManager> res = AppData::GetInstance()->resWindow_;
  if (res == nullptr || RESWINDOW_SEB_EX_FRAME >= res->seb.Length()) return;
  const auto cap = res->seb[RESWINDOW_SEB_EX_FRAME]->GetBRect(0);
  const int32_t cw = cap.Width;
  const int32_t rh = std::max(cap.Height, 1);
  const int32_t centre = w - 2 * cw;
  DrawRepeat(g, res, RESWINDOW_SEB_EX_FRAME, x, y, 0, rh, centre);
  int32_t at = y + rh;
  for (int32_t left = h - 2 * rh; left > 0; left -= rh) {
    const int32_t rowH = std::min(rh, left);
    DrawRepeat(g, res, RESWINDOW_SEB_EX_FRAME, x, at, 1, rowH, centre);
    at += rowH;
  }
  DrawRepeat(g, res, RESWINDOW_SEB_EX_FRAME, x, at, 2, rh, centre);
}

void BillingForm::_drawSelectBox(Ptr<Graphics> g, const String& s, int32_t x, int32_t y,
                                 bool select, const Array<int32_t>& touchValue) {
  DrawRect(g, x, y, 101, 21, Rgb(56, 115, 227));
  DrawRect(g, x + 1, y + 1, 99, 19, Rgb(129, 166, 237));
  FillRect(g, x + 2, y + 2, 98, 18, select ? Rgb(225, 244, 254) : Rgb(64, 83, 153));
  FillCommandArea(g, false, x + 4, y + 3, 94, 16, touchValue);
  g->DrawString(s, static_cast<float>(x + 51), static_cast<float>(y + 5),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                select ? Rgb(9, 48, 96) : AppData::COLOR_FONT_WHITE);
}

void BillingForm::DrawAttention(Ptr<Graphics> g, int32_t x, int32_t y) {
  DrawMiniBox(g, x, y, 214);
  g->DrawString(LT(u"到着に時間がかかる場合もあります"), static_cast<float>(x + 12),
                static_cast<float>(y + 4), Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT,
                AppData::COLOR_FONT_BLACK);
}

Array<int32_t> BillingForm::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                        int32_t anchor, bool active, int32_t margin, bool cursor) {
  return AppData::GetInstance()->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this,
                                             loopCounter_);
}

String BillingForm::Comma(int64_t value) {
  const bool negative = value < 0;
  // The digits of the magnitude, built without negating the most negative value.
  std::u16string digits;
  int64_t rest = value;
  do {
    const int64_t digit = rest % 10;
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + (negative ? -digit : digit)));
    rest /= 10;
  } while (rest != 0);
  std::u16string grouped;
  const auto n = static_cast<int32_t>(digits.size());
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0 && IntRem(n - i, 3) == 0) grouped.push_back(u',');
    grouped.push_back(digits[static_cast<size_t>(i)]);
  }
  if (negative) grouped.insert(grouped.begin(), u'-');
  return String::FromUtf16(grouped);
}

}  // namespace marrowtide::system::billing::ui
