#pragma once

// Fonts: faces found through fontconfig, shaped with HarfBuzz and rasterised with FreeType.
//
// A `Font` is a family with fallbacks: a character that its face lacks is taken from the next
// face that has it, so Japanese, Latin and symbols mix in one line. Measuring and drawing lay a
// text out in the same way, at the device pixel size asked for, so a measured width is exactly
// the advance that is drawn; within it each glyph stands where its unrounded advances put it, to
// a quarter pixel. Glyph bitmaps are cached per face, size, style and quarter pixel.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::text {

enum class FontStyle { kNormal, kBold, kItalic, kBoldItalic };

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One glyph placed by the layout: its bitmap (8-bit coverage, rows from the top) and where its
// top-left lies relative to the line's top-left, in pixels.
struct PlacedGlyph {
  const uint8_t* coverage = nullptr;  // valid until the font's cache is cleared
  int width = 0, height = 0;
  int x = 0, y = 0;
  uint64_t key = 0;  // stable identity of the bitmap, for GPU caches
};

struct LineLayout {
  std::vector<PlacedGlyph> glyphs;
  float advance = 0;  // width of the line
  int lineHeight = 0;
  int ascent = 0;
};

class Font {
 public:
  // The font for a resource name of the engine: "Fonts/default" and its language variants
  // ("Fonts/default-ja-jp") give the game's Japanese gothic face; any other name is taken as a
  // fontconfig pattern. Throws FontError when fontconfig finds no face at all.
  static std::shared_ptr<Font> Load(const std::string& name);
  // The engine's built-in font: the same faces as "Fonts/default".
  static std::shared_ptr<Font> Builtin();

  ~Font();
  const std::string& Name() const { return name_; }
  // The file of the first face, for messages.
  const std::string& PrimaryFile() const;

  LineLayout Layout(std::u16string_view text, int pixelSize, FontStyle style) const;
  float MeasureWidth(std::u16string_view text, int pixelSize, FontStyle style) const;
  int LineHeight(int pixelSize) const;

  // Renders one line into RGBA rows from the top (white text, coverage in alpha).
  std::vector<uint8_t> RenderLine(std::u16string_view text, int pixelSize, FontStyle style,
                                  int& width, int& height) const;

  struct Impl;

 private:
  friend void CheckFontsAvailable();
  friend class LineMeasure;
  Font() = default;
  std::string name_;
  std::unique_ptr<Impl> impl_;
};

// A line measured as it grows, for a layout that measures a line again as each character joins
// it. The line keeps what was shaped of it, so the width of the line with one more unit is found
// from the glyphs before it, as MeasureWidth would find it for the whole line from a shorter one
// it measured, without the line being handed over, converted and looked up again. Widths are
// exactly those of MeasureWidth.
class LineMeasure {
 public:
  LineMeasure();
  ~LineMeasure();
  LineMeasure(const LineMeasure&) = delete;
  LineMeasure& operator=(const LineMeasure&) = delete;

  // Starts an empty line in that font, pixel size and style.
  void Start(std::shared_ptr<const Font> font, int pixelSize, FontStyle style);
  // Whether the line is one of that font, pixel size and style.
  bool Holds(const Font* font, int pixelSize, FontStyle style) const;
  // The UTF-16 units of the line so far.
  size_t Length() const;
  // Adds units to the line.
  void Append(std::u16string_view units);
  // The width of the line with `unit` added; the line stays as it is. Appending that unit next
  // takes over what this shaped.
  float WidthWith(char16_t unit);

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Glyph bitmaps rasterised since start, by every font: a text drawn again unchanged comes from the
// cache and adds none.
int64_t RasterisedGlyphCount();

// Fails with FontError, naming what is missing, when no face with Japanese text can be found: the
// game cannot show its texts without one.
void CheckFontsAvailable();

}  // namespace host::text
