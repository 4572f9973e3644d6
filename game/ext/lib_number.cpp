// Numbers drawn from the digit frames of the common sprite set: comma-grouped amounts with their
// sign and unit, the small numbers, and the free-battle rank badge.

#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::ext::util {

namespace {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

constexpr int32_t FRAME_UNIT = 10;
constexpr int32_t FRAME_COMMA = 11;
// A comma's room is its glyph and this gap before it; it dips this far below the digits' foot.
constexpr int32_t COMMA_GAP = 1;
constexpr int32_t COMMA_DIP = 1;
constexpr int32_t FRAME_PLUS = 14;
constexpr int32_t FRAME_MINUS = 15;
constexpr int32_t FRAME_MINI_MINUS = 10;
constexpr int32_t FREE_BATTLE_BADGES = 6;
constexpr int32_t FREE_BATTLE_PLUS_STEP = 9;

Ptr<selka::tessel::ui::ResourceManager> Common() { return Lib::apdat()->GetCommonResources(); }

void DrawGlyph(Ptr<Graphics> g, int32_t sheet, int32_t frame, float x, float y) {
  Ptr<selka::tessel::ui::ResourceManager> res = Common();
  res->seb[sheet]->DrawFrame(g, x, y, res->img, frame, -1);
}

// Width and height of layer 0 of a frame of a common sheet.
std::pair<int32_t, int32_t> GlyphSize(int32_t sheet, int32_t frame) {
  const Array<int32_t> sp = Common()->seb[sheet]->GetSprite(frame, 0);
  return {sp[Seb::SP_W], sp[Seb::SP_H]};
}

int64_t PowerOfTen(int32_t exponent) {
  int64_t p = 1;
  for (int32_t i = 0; i < exponent; ++i) p *= 10;
  return p;
}

// The magnitude of a value; the lowest value keeps its digits as an unsigned number.
uint64_t Magnitude(int64_t value) {
  return value < 0 ? 0ull - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

// The digits fill their whole cells, so each comma takes a room of its own: its glyph's width and
// a pixel before it, at the digits' foot and dipping a pixel below them, as a written comma does.
// Without that room it could only lie over the digits or hang under them.
Array<int32_t> Lib::DrawCommaNum(Ptr<Graphics> g, int64_t value, float x, float y, int32_t anchor,
                                 bool plusSign, bool Unit, bool minusSign, bool sign) {
  static const Array<int32_t> drawMoney_tmp(2);
  const bool negative = value < 0;
  const int32_t sheet = negative ? SEB_NUM_MINUS : (plusSign ? SEB_NUM : SEB_NUM_PLUS);
  const std::pair<int32_t, int32_t> glyph = GlyphSize(sheet, 1);
  const int32_t w = glyph.first;
  const int32_t h = glyph.second;
  const int32_t digits = GetNumWidth(value);
  const int32_t lead = !sign && (!plusSign || (negative && !minusSign)) ? 1 : 0;
  const int32_t glyphs = digits + lead;
  const int32_t unitW = Unit ? 0 : GlyphSize(sheet, FRAME_UNIT).first;
  // Commas before every third digit from the right, never before the first digit: a leading
  // sign stays in front of the first group.
  const int32_t commas = Magnitude(value) >= 1000 ? (digits - 1) / 3 : 0;
  const std::pair<int32_t, int32_t> comma =
      commas > 0 ? GlyphSize(sheet, FRAME_COMMA) : std::pair<int32_t, int32_t>{0, 0};
  const int32_t commaRoom = comma.first + COMMA_GAP;
  const int32_t width = unitW + w * glyphs + commaRoom * commas;

  int32_t left = FloatToInt(x);
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    left -= width / 2;
  } else if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    left -= width;
  }
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0) {
    y -= static_cast<float>(h / 2);
  } else if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) {
    y -= static_cast<float>(h);
  }
  drawMoney_tmp[0] = left;
  drawMoney_tmp[1] = left + width;

  // The commas left of glyph k: all but those between the groups of three right of it.
  auto commasBefore = [&](int32_t k) { return k <= lead ? 0 : commas - (glyphs - k - 1) / 3; };
  auto glyphX = [&](int32_t k) {
    return static_cast<float>(left + w * k + commaRoom * commasBefore(k));
  };
  if (lead == 1) DrawGlyph(g, sheet, negative ? FRAME_MINUS : FRAME_PLUS, glyphX(0), y + 1);
  uint64_t rest = Magnitude(value);
  uint64_t place = static_cast<uint64_t>(PowerOfTen(digits - 1));
  const float commaY = y + static_cast<float>(h - comma.second + COMMA_DIP);
  for (int32_t k = lead; k < glyphs; ++k) {
    if (k > lead && (glyphs - k) % 3 == 0 && commas > 0) {
      DrawGlyph(g, sheet, FRAME_COMMA, glyphX(k) - static_cast<float>(comma.first), commaY);
    }
    DrawGlyph(g, sheet, static_cast<int32_t>(rest / place), glyphX(k), y);
    rest %= place;
    place /= 10;
  }
  if (!Unit) {
    DrawGlyph(g, sheet, FRAME_UNIT, static_cast<float>(left + width - unitW + 1), y);
  }
  return drawMoney_tmp;
}

void Lib::DrawMiniNum(Ptr<Graphics> g, int32_t value, int32_t x, int32_t y, int32_t anchor,
                      int32_t plainSheet) {
  const bool negative = value < 0;
  const int32_t sheet = negative ? SEB_MINI_NUM_MINUS : plainSheet;
  const std::pair<int32_t, int32_t> glyph = GlyphSize(sheet, 0);
  const int32_t w = glyph.first;
  const int32_t h = glyph.second;
  const int32_t digits = GetNumWidth(value);
  const int32_t glyphs = digits + (negative ? 1 : 0);
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    x -= glyphs * w / 2;
  } else if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    x -= glyphs * w;
  }
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0) {
    y -= h / 2;
  } else if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) {
    y -= h;
  }
  int32_t k = 0;
  auto glyphX = [&](int32_t i) { return static_cast<float>(x + w * i); };
  if (negative) DrawGlyph(g, sheet, FRAME_MINI_MINUS, glyphX(k++), static_cast<float>(y));
  uint64_t rest = Magnitude(value);
  uint64_t place = static_cast<uint64_t>(PowerOfTen(digits - 1));
  for (; k < glyphs; ++k) {
    DrawGlyph(g, sheet, static_cast<int32_t>(rest / place), glyphX(k), static_cast<float>(y));
    rest %= place;
    place /= 10;
  }
}

void Lib::DrawFreeBattleRank(Ptr<Graphics> g, int32_t rank, int32_t x, int32_t y) {
  Common()->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), main::ResCom::RESCOM_SEB_GRADE,
                    std::min(rank, FREE_BATTLE_BADGES));
  for (int32_t k = 1; k <= rank - FREE_BATTLE_BADGES; ++k) {
    DrawGlyph(g, SEB_NUM_PLUS, FRAME_PLUS, static_cast<float>(x + FREE_BATTLE_PLUS_STEP * k),
              static_cast<float>(y + 2));
  }
}

}  // namespace marrowtide::ext::util
