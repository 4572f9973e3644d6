#pragma once

#include <cstdint>

#include "library/core/string.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

// A single-line label as one value: its text with the size, colour and style to draw it in, and
// an optional width that the text is shrunk to fit. The default flags tell which of size, colour
// and style the maker left alone, so that a caller can fill those in from its own theme.
class TextContents {
 public:
  enum Flags : int32_t {
    Bold = 1,
    Shadow = 2,
    SizeDefault = 4,
    ColorDefault = 8,
    StyleDefault = 16,
  };
  enum class Styles : int32_t { Plain = 0, Bold = 1, Shadow = 2 };

  static constexpr int32_t DEFAULT_SIZE = 12;
  static constexpr int32_t SHADOW_ALPHA = 64;
  // Sizes below this are the font's preset codes, so shrinking stops here.
  static constexpr int32_t MIN_SHRINK_SIZE = 3;

  TextContents(const String& text);  // NOLINT(google-explicit-constructor): a text is a label
  TextContents(const String& text, int32_t color);
  TextContents(const String& text, int32_t color, int32_t size);
  TextContents(const String& text, int32_t color, Styles style, int32_t color2);
  TextContents(const String& text, int32_t color, Styles style, int32_t color2, int32_t size);
  // Colour and size from g's current colour and font.
  TextContents(Ptr<Graphics> g, const String& label);
  TextContents(Ptr<Graphics> g, const String& label, Styles style, int32_t color2 = 0);

  int32_t GetFontSize() const { return fontSize_; }
  void SetFontSize(int32_t size);
  int32_t GetColor() const { return color_; }
  void SetColor(int32_t color);
  Styles GetStyle() const;
  void SetStyle(Styles style);

  bool IsBold() const { return Has(Bold); }
  void SetIsBold(bool on) { SetFlag(Bold, on); }
  bool IsShadow() const { return Has(Shadow); }
  void SetIsShadow(bool on) { SetFlag(Shadow, on); }
  bool IsSizeDefault() const { return Has(SizeDefault); }
  void SetIsSizeDefault(bool on) { SetFlag(SizeDefault, on); }
  bool IsColorDefault() const { return Has(ColorDefault); }
  void SetIsColorDefault(bool on) { SetFlag(ColorDefault, on); }
  bool IsStyleDefault() const { return Has(StyleDefault); }
  void SetIsStyleDefault(bool on) { SetFlag(StyleDefault, on); }

  String ToString() const { return Text.IsNull() ? String(u"") : Text; }
  friend bool operator==(const TextContents& a, const String& b) { return a.Text == b; }

  // Draws the text with its anchor at (x, y); a width limit shrinks the font one pixel at a time
  // and, for a top-anchored text, moves it down half a pixel each time to keep it centred.
  void Draw(Ptr<Graphics> g, float x, float y, int32_t anchor) const;

 private:
  TextContents(const String& text, int32_t color, int32_t size, Styles style, int32_t color2,
               int32_t defaults);

  bool Has(int32_t bit) const { return (flag_ & bit) != 0; }
  void SetFlag(int32_t bit, bool on) { flag_ = on ? (flag_ | bit) : (flag_ & ~bit); }
  int32_t FitSize(Ptr<Graphics> g, float& y, int32_t anchor) const;

  int32_t flag_ = 0;
  int32_t fontSize_ = DEFAULT_SIZE;
  int32_t color_ = 0;

 public:
  String Text;
  int32_t Color2 = 0;
  int32_t WidthMax = 0;
};

}  // namespace selka::tessel::ui
