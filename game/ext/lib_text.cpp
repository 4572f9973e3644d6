// The helper library's texts that are measured or drawn, and the dates in the game's time zone.

#include <string>

#include "game/ext/lib.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/calendar.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::ext::util {

namespace {

using java::util::JCalendar;
using selka::tessel::ui::Graphics;

constexpr int64_t MILLIS_PER_SECOND = 1000;
// The size code that Font::SetSize reads as a preset or pixels.
constexpr bool SIZE_AS_PRESET = true;
// The six hexadecimal digits after "<co=".
constexpr int32_t COLOR_TAG_DIGITS = 6;

}  // namespace

// The overloads with an argument translate first and fill in the argument afterwards, so the
// translation is looked up by the text that still has its placeholder.
String Lib::LT(const String& text) {
  return selka::tessel::util::Language::TranslateText(text, true);
}

String Lib::LT(const String& text, const String& arg) {
  return selka::tessel::util::StringUtil::Replace(LT(text), arg);
}

// With 5 as the argument, a translated "<0> pt" becomes "5 pt".
String Lib::LT(const String& text, int64_t arg) {
  return selka::tessel::util::StringUtil::Replace(LT(text), u"<0>", String::FromInt(arg));
}

Ptr<selka::tessel::ui::TextFormat> Lib::LFs(const String& format) {
  return selka::tessel::ui::TextFormat::Create(format);
}

// Measures the text that GetEraseTagStr returns, so the markup adds nothing to the width.
int32_t Lib::TagStringWidth(Ptr<Graphics> g, const String& value, const String& args) {
  return g->GetFont()->StringWidth(GetEraseTagStr(value, args));
}

// Only an anchor equal to the right or centre value moves x; a combination of flags draws from x
// as given, and y is never adjusted. The colour argument is not set at the start, so text before
// the first colour tag takes the colour that g already has.
int32_t Lib::DrawTagString(Ptr<Graphics> g, const String& s, int32_t x, int32_t y, int32_t color,
                           int32_t anchor) {
  using java::lang::StringEx;
  const int32_t width = TagStringWidth(g, s, u"");
  if (anchor == Graphics::ANCHOR_RIGHT) {
    x -= width;
  } else if (anchor == Graphics::ANCHOR_CENTER) {
    x -= width / 2;
  }
  Ref<selka::tessel::ui::Font> font = g->GetFont();
  const std::u16string_view text = s.View();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'<') {
      const size_t close = text.find(u'>', i);
      // A tag that is never closed runs to the end of the text, so nothing after its "<" is drawn.
      const size_t end = close == std::u16string_view::npos ? text.size() : close + 1;
      const String tag = String::FromUtf16(text.substr(i, end - i));
      if (tag.View().starts_with(u"<co=")) {
        // The digits start after the four characters of "<co=": "<co=ff8000>" yields ff8000, split
        // into red 255, green 128 and blue 0.
        const String hex = StringEx::SubstringJ(tag, 4, 4 + COLOR_TAG_DIGITS);
        const int32_t rgb = java::lang::JInteger::ParseInt(hex, 16);
        g->SetColor(Graphics::GetColorOfRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
      } else if (tag.View().starts_with(u"</co>")) {
        // Colours do not nest: a closing tag returns to the colour argument, not to the colour of
        // an outer tag.
        g->SetColor(color);
      }
      // The loop's own increment then steps to the character after the tag. Tags of other kinds
      // are skipped the same way, without effect.
      i = end - 1;
      continue;
    }
    const String glyph = String::FromUtf16(text.substr(i, 1));
    g->DrawString(glyph, static_cast<float>(x), static_cast<float>(y));
    x += font->StringWidth(glyph);
  }
  return color;
}

// A negative size leaves both the font and g untouched.
void Lib::SetFontSize(Ptr<Graphics> g, Ptr<selka::tessel::ui::Font> f, int32_t size) {
  if (!g || !f || size < 0) return;
  f->SetSize(size, SIZE_AS_PRESET);
  g->SetFont(f);
}

Array<int32_t> Lib::FillString(Ptr<Graphics> g, const String& s, int32_t fontColor,
                               int32_t backColor, int32_t x, int32_t y, int32_t anchor) {
  Ref<selka::tessel::ui::Font> font = g->GetFont();
  const int32_t width = font->StringWidth(s);
  const int32_t height = font->GetHeight();
  const Array<int32_t> corner = GetAnchorPos(x, y, width, height, anchor);
  g->SetColor(backColor);
  // The background begins one pixel left of and above the text and ends level with its right and
  // bottom edges: a corner at 10 and a width of 30 fill from 9 to 40.
  g->FillRect(static_cast<float>(corner[0] - 1), static_cast<float>(corner[1] - 1),
              static_cast<float>(width + 1), static_cast<float>(height + 1));
  g->SetColor(fontColor);
  g->DrawString(s, static_cast<float>(corner[0]), static_cast<float>(corner[1]));
  // The caller gets the top left corner of the text, not of the background, and g is left in
  // fontColor.
  return corner;
}

void Lib::DrawString2(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t anchor,
                      int32_t lineSpace) {
  // The text takes the current colour of g, so the caller sets it beforehand.
  selka::tessel::ui::TextLayout::Draw(g, text, static_cast<float>(x), static_cast<float>(y), -1, -1,
                                      g->GetColor(), lineSpace, anchor, false);
}

// time is in seconds, while the calendar takes milliseconds.
String Lib::GetRealTimeStr(int64_t time) {
  // The calendar sits on a shared date object, so its fields are read at once, before anything
  // else asks for another time.
  Ref<JCalendar> cal = apdat()->GetCalendar(time * MILLIS_PER_SECOND);
  auto field = [&](int32_t f, int32_t add = 0) { return String::FromInt(cal->Get(f) + add); };
  // The calendar counts months from 0, hence the added 1. Numbers are not padded: five past nine
  // reads 9時5分.
  return field(JCalendar::YEAR) + u"年" + field(JCalendar::MONTH, 1) + u"月" +
         field(JCalendar::DATE) + u"日" + field(JCalendar::HOUR_OF_DAY) + u"時" +
         field(JCalendar::MINUTE) + u"分" + field(JCalendar::SECOND) + u"秒";
}

}  // namespace marrowtide::ext::util
