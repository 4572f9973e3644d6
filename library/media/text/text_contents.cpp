/*
 * Builds labels and draws them, shrinking the font first when a width limit is set. The public
 * constructors all delegate to one private constructor, passing the default flags for whatever the
 * caller left out. Draw fits the size, then paints the shadow copies before the text so that the
 * text lies on top.
 */
#include "library/media/text/text_contents.h"

#include "library/core/core.h"
#include "library/media/text/font.h"

namespace selka::tessel::ui {

namespace {

int32_t Black() { return Graphics::GetColorOfRGB(0, 0, 0); }

}  // namespace

TextContents::TextContents(const String& text, int32_t color, int32_t size, Styles style,
                           int32_t color2, int32_t defaults)
    : fontSize_(size), color_(color), Text(text), Color2(Black()) {
  // SetStyle clears StyleDefault and sets Color2, so the explicit colour and the default flags
  // must come after it. A label made from text alone ends with flags 4 + 8 + 16 = 28. A color2 of
  // 0 keeps the style's own colour.
  SetStyle(style);
  if (color2 != 0) Color2 = color2;
  flag_ |= defaults;
}

TextContents::TextContents(const String& text)
    : TextContents(text, Black(), DEFAULT_SIZE, Styles::Plain, 0,
                   SizeDefault | ColorDefault | StyleDefault) {}

TextContents::TextContents(const String& text, int32_t color)
    : TextContents(text, color, DEFAULT_SIZE, Styles::Plain, 0, SizeDefault | StyleDefault) {}

TextContents::TextContents(const String& text, int32_t color, int32_t size)
    : TextContents(text, color, size, Styles::Plain, 0, StyleDefault) {}

TextContents::TextContents(const String& text, int32_t color, Styles style, int32_t color2)
    : TextContents(text, color, DEFAULT_SIZE, style, color2, SizeDefault) {}

TextContents::TextContents(const String& text, int32_t color, Styles style, int32_t color2,
                           int32_t size)
    : TextContents(text, color, size, style, color2, 0) {}

// Colour and size are read from g once, here; later changes to g do not reach the label.
TextContents::TextContents(Ptr<Graphics> g, const String& label)
    : TextContents(label, g->GetColor(), g->GetFont()->GetSize(), Styles::Plain, 0, StyleDefault) {}

TextContents::TextContents(Ptr<Graphics> g, const String& label, Styles style, int32_t color2)
    : TextContents(label, g->GetColor(), g->GetFont()->GetSize(), style, color2, 0) {}

void TextContents::SetFontSize(int32_t size) {
  fontSize_ = size;
  flag_ &= ~SizeDefault;
}

void TextContents::SetColor(int32_t color) {
  color_ = color;
  flag_ &= ~ColorDefault;
}

TextContents::Styles TextContents::GetStyle() const {
  // SetIsBold and SetIsShadow can leave both bits set; Bold then wins here, while Draw applies
  // both.
  if (Has(Bold)) return Styles::Bold;
  if (Has(Shadow)) return Styles::Shadow;
  return Styles::Plain;
}

void TextContents::SetStyle(Styles style) {
  switch (style) {
    case Styles::Plain:
      flag_ &= ~(Bold | Shadow);
      Color2 = 0;
      break;
    case Styles::Bold:
      flag_ = (flag_ | Bold) & ~Shadow;
      Color2 = Black();
      break;
    case Styles::Shadow:
      flag_ = (flag_ | Shadow) & ~Bold;
      Color2 = Graphics::GetColorOfRGB(0, 0, 0, SHADOW_ALPHA);
      break;
  }
  flag_ &= ~StyleDefault;
}

int32_t TextContents::FitSize(Ptr<Graphics> g, float& y, int32_t anchor) const {
  int32_t size = fontSize_;
  if (WidthMax <= 0) return size;
  const bool keepY = (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) != 0;
  Ref<Font> font = g->GetFont();
  font->SetSize(size, true);
  // Size 12 that first fits at 10 takes two steps and moves a top-anchored y down by 1. A size of
  // 3 or less is returned unshrunk, even if too wide.
  while (font->StringWidth(Text) > WidthMax && size > MIN_SHRINK_SIZE) {
    size--;
    if (!keepY) y += 0.5f;
    font->SetSize(size, true);
  }
  return size;
}

void TextContents::Draw(Ptr<Graphics> g, float x, float y, int32_t anchor) const {
  if (Text.IsNull()) return;
  // y is passed by reference, so the shift applies to the shadow and the text alike.
  const int32_t size = FitSize(g, y, anchor);
  g->PushFont(size);
  if (Has(Shadow)) {
    g->SetColor(0, 0, 0, SHADOW_ALPHA);
    g->DrawString(Text, x + 1, y, anchor);
    g->DrawString(Text, x + 1, y + 1, anchor);
    g->DrawString(Text, x, y + 1, anchor);
  }
  g->SetColor(color_);
  if (Has(Bold)) {
    g->DrawStringBold(Text, x, y, Color2, anchor);
  } else {
    g->DrawString(Text, x, y, anchor);
  }
  g->PopFont();
}

}  // namespace selka::tessel::ui
