// Numbers drawn as sprite digits, segmented meters, sprite gauges, the knowledge and shortcut
// icons, the level pictures, and the soft-key test that every screen asks.
//
// A digit sheet numbers its frames by character: the frame of a character is its code minus 48,
// so '0' to '9' are frames 0 to 9, the letters of a "Lv" header follow, and frame 45 is the minus
// sign on the sheets that have one. Every character advances by the width of the sheet's first
// cell plus the caller's padding.

#include <algorithm>

#include "game/data/player_facts.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/state/field_screen.h"
#include "library/app/form/form_manager_base.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace marrowtide::main {

using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// The character whose code is frame 0 of a digit sheet.
constexpr char16_t FRAME_ZERO = u'0';
// The minus sign's frame; sheets of this many frames or fewer have none.
constexpr int32_t MINUS_FRAME = 45;
// A meter's usual height, and the least at which it has a grey groove.
constexpr int32_t METER_HEIGHT = 12;
constexpr int32_t METER_TALL = 9;

// The first cell of a digit sheet: {width, height}.
std::pair<int32_t, int32_t> GlyphCell(Ptr<Seb> seb) {
  const Array<int32_t> sp = seb->GetSprite(0, 0);
  return {sp[Seb::SP_W], sp[Seb::SP_H]};
}

// The top of a number of height `sh` placed at y by the anchor's vertical bits.
float AnchorTop(float y, int32_t sh, int32_t anchor) {
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0) return y - static_cast<float>(IntDiv(sh, 2));
  if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) return y - static_cast<float>(sh);
  return y;
}

// The left of a number `total` wide placed at x by the anchor's horizontal bits.
float AnchorLeft(float x, int32_t total, int32_t anchor) {
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) return x - static_cast<float>(IntDiv(total, 2));
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) return x - static_cast<float>(total);
  return x;
}

// Draws each character of `text` but spaces as its frame; every character advances by `step`.
float DrawChars(Ptr<Graphics> g, Ptr<Seb> seb, const Array<Ref<Image>>& images, const String& text,
                float cx, float top, int32_t step) {
  if (text.IsNull()) return cx;
  for (int32_t i = 0; i < text.Length(); ++i) {
    const char16_t c = text.CharAt(i);
    if (c != u' ') seb->DrawFrame(g, cx, top, images, c - FRAME_ZERO, -1);
    cx += static_cast<float>(step);
  }
  return cx;
}

int32_t LengthOf(const String& text) { return text.IsNull() ? 0 : text.Length(); }

}  // namespace

void AppData::DrawNumImage(Ptr<Graphics> g, int32_t seb, int64_t value, float x, float y,
                           int32_t padding, int32_t anchor) {
  DrawNumImage(g, resCom_, seb, String(u""), value, String(u""), x, y, padding, anchor);
}

void AppData::DrawNumImage(Ptr<Graphics> g, int32_t seb, const String& header, int64_t value,
                           const String& footer, float x, float y, int32_t padding,
                           int32_t anchor) {
  DrawNumImage(g, resCom_, seb, header, value, footer, x, y, padding, anchor);
}

// A sheet without a minus frame still leaves the sign's room, so columns of numbers line up.
void AppData::DrawNumImage(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb,
                           const String& header, int64_t value, const String& footer, float x,
                           float y, int32_t padding, int32_t anchor) {
  Ptr<Seb> sheet = res->seb[seb];
  const auto [gw, sh] = GlyphCell(sheet);
  const int32_t step = gw + padding;
  const bool negative = value < 0;
  // The lowest value has no positive counterpart; its digits are read from the unsigned form.
  uint64_t a = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  int32_t digits = 1;
  uint64_t p = 1;
  while (a / p >= 10) {
    p *= 10;
    ++digits;
  }
  const int32_t total =
      step * (digits + (negative ? 1 : 0) + LengthOf(header) + LengthOf(footer)) - padding;
  const float top = AnchorTop(y, sh, anchor);
  float cx = AnchorLeft(x, total, anchor);
  const Array<Ref<Image>> images = res->img;
  cx = DrawChars(g, sheet, images, header, cx, top, step);
  if (negative && sheet->GetMaxFrame() > MINUS_FRAME) {
    sheet->DrawFrame(g, cx, top, images, MINUS_FRAME, -1);
    cx += static_cast<float>(step);
  }
  for (; p > 0; p /= 10) {
    sheet->DrawFrame(g, cx, top, images, static_cast<int32_t>(a / p), -1);
    cx += static_cast<float>(step);
    a %= p;
  }
  DrawChars(g, sheet, images, footer, cx, top, step);
}

int32_t AppData::DrawNumImage(Ptr<Graphics> g, int32_t seb, const String& value, float x, float y,
                              int32_t padding, int32_t anchor) {
  Ptr<Seb> sheet = resCom_->seb[seb];
  const auto [gw, sh] = GlyphCell(sheet);
  const int32_t total = LengthOf(value) * (padding + gw) - padding;
  DrawChars(g, sheet, resCom_->img, value, AnchorLeft(x, total, anchor), AnchorTop(y, sh, anchor),
            padding + gw);
  return total;
}

// Forward, each character starts its bounce `interval` frames after the one before it. In
// reverse the digits appear from the right, one every `interval` frames, as damage counts up.
void AppData::DrawNumAnime(Ptr<Graphics> g, const String& value, int32_t seb, float x, float y,
                           int32_t padding, int32_t anchor, const Array<int32_t>& table,
                           int32_t frame, bool reverse, int32_t interval) {
  Ptr<ResourceManager> res = GetInstance()->resCom_;
  Ptr<Seb> sheet = res->seb[seb];
  const auto [gw, sh] = GlyphCell(sheet);
  const int32_t step = padding + gw;
  const int32_t length = LengthOf(value);
  const int32_t total = length * step - padding;
  const float top = AnchorTop(y, sh, anchor);
  float cx = AnchorLeft(x, total, anchor);
  const int32_t tableLength = table.IsNull() ? 0 : table.Length();
  auto lift = [&](int32_t f) {
    return f >= 0 && f < tableLength ? static_cast<float>(table[f]) : 0.0F;
  };
  if (!reverse) {
    for (int32_t i = 0; i < length; ++i) {
      const char16_t c = value.CharAt(i);
      if (c == u' ') continue;
      sheet->DrawFrame(g, cx, top - lift(frame - i * interval), res->img, c - FRAME_ZERO, -1);
      cx += static_cast<float>(step);
    }
    return;
  }
  cx += static_cast<float>((length - 1) * step);
  for (int32_t i = length - 1, f = frame; i >= 0 && f >= 0; --i, f -= interval) {
    const char16_t c = value.CharAt(i);
    if (c != u' ') sheet->DrawFrame(g, cx, top - lift(f), res->img, c - FRAME_ZERO, -1);
    cx -= static_cast<float>(step);
  }
}

// Each of the scaleNum columns holds max / scaleNum of the value and fills from the bottom.
void AppData::DrawMeter(Ptr<Graphics> g, int32_t x, int32_t y, int32_t value, int32_t max,
                        int32_t scaleNum, bool reverse, int32_t anchor, int32_t height) {
  const int32_t a = 2 * scaleNum;
  const int32_t outer = a + 3;
  int32_t left = x;
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    left = x - outer;
  } else if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    left = x - IntDiv(outer, 2);
  }
  g->FillRect(static_cast<float>(left), static_cast<float>(y), static_cast<float>(outer),
              static_cast<float>(height - 4), Rgb(0, 0, 0));
  int32_t base = y - 3;
  int32_t h = height + 2;
  if (height >= METER_TALL) {
    g->FillRect(static_cast<float>(left + 1), static_cast<float>(y + 1), static_cast<float>(a + 1),
                static_cast<float>(height - 6), Rgb(64, 64, 64));
    base = y - 2;
    h = height;
  }
  const int32_t colH = h - 8;
  const int32_t top = base + 4;
  const int32_t unit = DivOrZero(max, scaleNum);
  for (int32_t k = 0; k < scaleNum; ++k) {
    const int32_t cx = left + 2 + 2 * (reverse ? scaleNum - 1 - k : k);
    g->FillRect(static_cast<float>(cx), static_cast<float>(top), 1, static_cast<float>(colH),
                Rgb(32, 32, 32));
    const int32_t fill =
        unit == 0 ? 0 : std::min(colH, IntDiv(value * colH - k * unit * colH, unit));
    if (fill >= 1) {
      g->FillRect(static_cast<float>(cx), static_cast<float>(top + colH - fill), 1,
                  static_cast<float>(fill), Rgb(64, 255, 128));
    }
  }
}

void AppData::DrawMeter(Ptr<Graphics> g, int32_t x, int32_t y, int32_t value, int32_t max,
                        int32_t scaleNum, bool reverse, int32_t anchor) {
  DrawMeter(g, x, y, value, max, scaleNum, reverse, anchor, METER_HEIGHT);
}

void AppData::DrawGauge(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t value,
                        int32_t max, Ptr<Seb> seb, int32_t fillFrame) {
  DrawGauge(g, x, y, w, value, max, seb, 0, 1, 2, fillFrame);
}

// The middle piece and the fill are stretched to their widths between the two end pieces.
void AppData::DrawGauge(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t value,
                        int32_t max, Ptr<Seb> seb, int32_t bgLeftFrame, int32_t bgRightFrame,
                        int32_t bgMiddleFrame, int32_t fillFrame) {
  const int32_t lw = seb->GetSprite(bgLeftFrame, 0)[Seb::SP_W];
  const int32_t rw = seb->GetSprite(bgRightFrame, 0)[Seb::SP_W];
  const Array<Ref<Image>> images = seb->GetManager()->img;
  seb->DrawFrame(g, static_cast<float>(x), static_cast<float>(y), images, bgLeftFrame, -1);
  seb->DrawFrame(g, static_cast<float>(x + w - rw), static_cast<float>(y), images, bgRightFrame,
                 -1);
  const int32_t inner = w - lw - rw;
  const int32_t fill = max >= 1 ? IntDiv(inner * Clamp(value, 0, max), max) : 0;
  if (inner >= 1) DrawSeb(g, x + lw, y, seb, images, bgMiddleFrame, 1000, 1000, inner, -1);
  if (fill >= 1) DrawSeb(g, x + lw, y + 1, seb, images, fillFrame, 1000, 1000, fill, -1);
}

// The ranking gauge has no look in this game: no screen shows one.
void AppData::DrawRankingGauge(Ptr<Graphics> /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*w*/,
                               int32_t /*value*/, int32_t /*max*/, int32_t /*color*/) {}

int32_t AppData::Easing2(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging) {
  return ext::util::Lib::Easing2(v0, v1, length, frame, edging);
}

// The icons stand in one column of the picture, whose first cell's source y is the sprite's u.
void AppData::DrawKnowIcon(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y) {
  Ptr<ResourceManager> res = GetInstance()->resCom_;
  const Array<int32_t> sp = res->seb[ResCom::RESCOM_SEB_KNOW_ICON]->GetSprite(0, 0);
  g->DrawImage(res->img[sp[Seb::SP_TEX_ID]], static_cast<float>(x + sp[Seb::SP_TRANS_X]),
               static_cast<float>(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
               sp[Seb::SP_U] + type * sp[Seb::SP_H], static_cast<float>(sp[Seb::SP_W]),
               static_cast<float>(sp[Seb::SP_H]));
}

// The bar's row of the picture is chosen by the kind; its width shows the ratio in percent.
void AppData::DrawKnowMater(Ptr<Graphics> g, int32_t type, int32_t ratio, int32_t x, int32_t y,
                            bool isShort) {
  constexpr int32_t BAR_SHORT = 4;
  constexpr int32_t BAR_LONG = 1;
  Ptr<ResourceManager> res = GetInstance()->resCom_;
  const int32_t rowH = res->seb[ResCom::RESCOM_SEB_KNOW_MATER]->GetSprite(0, 1)[Seb::SP_H];
  Ptr<Seb> sheet =
      res->seb[isShort ? ResCom::RESCOM_SEB_KNOW_MATER_SHORT : ResCom::RESCOM_SEB_KNOW_MATER];
  const int32_t bar = isShort ? BAR_SHORT : BAR_LONG;
  const Array<Array<int32_t>> sprites = sheet->GetSprites(0);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    if (sp.IsNull() || sp[Seb::SP_TEX_ID] < 0) continue;
    if (!isShort && i > bar) break;
    const float dx = static_cast<float>(x + sp[Seb::SP_TRANS_X]);
    const float dy = static_cast<float>(y + sp[Seb::SP_TRANS_Y]);
    Ptr<Image> image = res->img[sp[Seb::SP_TEX_ID]];
    if (i == bar) {
      g->DrawImage(image, dx, dy, sp[Seb::SP_U], sp[Seb::SP_V] + type * (rowH + 1),
                   static_cast<float>(IntDiv(sp[Seb::SP_W] * ratio, 100)),
                   static_cast<float>(sp[Seb::SP_H]));
    } else {
      g->DrawImage(image, dx, dy, sp[Seb::SP_U], sp[Seb::SP_V], static_cast<float>(sp[Seb::SP_W]),
                   static_cast<float>(sp[Seb::SP_H]));
    }
  }
}

// The cells are counted from the picture's top-left corner.
Array<int32_t> AppData::DrawShortcutIcon(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y,
                                         bool isTouch) {
  const Array<int32_t> sp =
      resCom_->seb[ResCom::RESCOM_SEB_SHORTCUT_ICON]->GetSprite(isTouch ? 1 : 0, 0);
  const int32_t dx = x + sp[Seb::SP_TRANS_X];
  const int32_t dy = y + sp[Seb::SP_TRANS_Y];
  g->DrawImage(resCom_->img[sp[Seb::SP_TEX_ID]], static_cast<float>(dx), static_cast<float>(dy),
               sp[Seb::SP_W] * SHORTCUT_ICON[type][0], sp[Seb::SP_H] * SHORTCUT_ICON[type][1],
               static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
  shortcutArea_[0] = dx;
  shortcutArea_[1] = dy;
  shortcutArea_[2] = sp[Seb::SP_W];
  shortcutArea_[3] = sp[Seb::SP_H];
  return shortcutArea_;
}

void AppData::DrawAnalyzeBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t lv) {
  _drawAnalyzeBox(g, x, y, lv, resGame_, ResGame::RESGAME_SEB_ANALYZE_BOX);
}

void AppData::DrawShopGoods(Ptr<Graphics> g, int32_t x, int32_t y, int32_t lv) {
  _drawAnalyzeBox(g, x, y, lv, resCom_, ResCom::RESCOM_SEB_GOODS);
}

// Every second level shows the next frame, up to the sheet's last.
void AppData::_drawAnalyzeBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t lv,
                              Ptr<ResourceManager> res, int32_t seb) {
  const int32_t frame = std::min(IntDiv(lv, 2), res->seb[seb]->GetMaxFrame() - 1);
  res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
}

// Using the menu or the ship label takes away its new-mark.
bool AppData::IsPushSoftLabel(int32_t label, int32_t key) {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const String& text = softLabels_()[label];
  const bool keyPressed = key != 0 && canvas->CheckKeyPulse(key);
  const bool left =
      (canvas->GetSoftLabelL() == text && canvas->CheckKeyPulse(KeyBits::KEY_SOFT1)) || keyPressed;
  const bool right =
      (canvas->GetSoftLabelR() == text && canvas->CheckKeyPulse(KeyBits::KEY_SOFT2)) || keyPressed;
  if (!left && !right) return false;
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  if (player_ == nullptr || manager == nullptr || manager->GetFormsNum() == 0 ||
      !Is<FieldScreen>(manager->GetForm(0))) {
    return true;
  }
  const int32_t flag = label == SOFT_MENU  ? data::PlayerFacts::FLAG_LABEL_MENU_NEW
                       : label == SOFT_MAP ? data::PlayerFacts::FLAG_LABEL_SHIP_NEW
                                           : -1;
  const Ptr<data::PlayerFacts> player = GetPlayer();
  if (flag >= 0 && player->CheckEventFlag(flag)) player->EventFlagOff(flag);
  return true;
}

}  // namespace marrowtide::main
