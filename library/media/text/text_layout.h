#pragma once

// Marked-up text laid out in a box.
//
// A display text is a plain string with inline tags for colour, size, style, blinking,
// alignment, outline, emphasis dots, readings, controller buttons, inline icons, page feeds and
// Korean particles. A `TextLayout` parses one such text into text blocks, runs of characters
// that share one font, colour and set of attributes, placed inside its box: lines wrap by word
// or by character, shrink to fit when asked, and carry their readings. It draws the blocks,
// revealing them character by character as a typewriter when its owner calls `Frame`.
//
// Screens either own a layout (a message window) or call the static `Draw`, which keeps the
// layouts of recently drawn strings in a small cache so that drawing a string again each frame
// lays nothing out.

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/media/text/font.h"
#include "library/render/geometry/rectangle.h"

namespace selka::tessel::ui {

class Graphics;
class Pictograph;
class Seb;
class TextFormat;

class TextLayout : public Object {
 public:
  // A reading registered for a word.
  struct Ruby {
    String word_;
    std::u16string charas_;
    std::vector<String> ruby_;
  };
  // A reading given inline by "<ruby=>".
  struct MacroRuby {
    std::u16string src_;
    String ruby_;
    std::vector<String> rubyAry_;
    int32_t index_ = -1;
  };

  // One run of text, one pictograph or one button glyph.
  class TextBlock : public Object {
   public:
    // One placed reading character: its horizontal centre and the top of its base line.
    struct TextRuby {
      String text_;
      float x_ = 0;
      float y_ = 0;
    };

    TextBlock(Ptr<TextLayout> parent, Ptr<Font> font, int32_t color, int32_t blink);
    void Dispose();
    // Draws up to `len` typewriter characters; how many of them the block took.
    int32_t Draw(Ptr<Graphics> g, float x, float y, float boxY, float boxH, int32_t len);
    // The width of the first `len` characters shown; how many characters they are.
    int32_t StringWidth(int32_t len, float& width);
    static void DrawStringBold(Ptr<Graphics> g, Ptr<Font> font, const String& text, float x,
                               float y, int32_t color);

    Weak<TextLayout> parent_;
    Ref<Font> font_;
    int32_t color_ = 0;
    String text_ = u"";
    float x_ = 0;
    float y_ = 0;
    int32_t blink_ = 0;
    int32_t blinkCnt_ = 0;
    float width_ = 0;
    bool isButton_ = false;
    bool isPictograph_ = false;
    std::vector<String> pictographParam_;
    int32_t start_ = -1;
    int32_t length_ = 0;
    int32_t borderColor_ = -1;
    bool isBold_ = false;
    bool isEmphasis_ = false;
    std::vector<TextRuby> textRubies_;
    // The characters measured so far while the layout pass builds the block.
    std::u16string measured_;

    // Per language code: whether pictographs sit one twelfth of the font lower.
    static inline std::unordered_map<String, bool> languageCheckCache_;

   private:
    void DrawPictograph(Ptr<Graphics> g, float a, float b, float x, float y, float boxY,
                        float boxH);
    void DrawButton(Ptr<Graphics> g, float a, float b);
    void DrawEmphasis(Ptr<Graphics> g, const String& shown, float a, float b);
    void DrawRubies(Ptr<Graphics> g, float x, float y, int32_t shownLength);
    int32_t PictographWidth(int32_t len, float& width);
  };

  // One entry of the one-shot layout cache.
  struct Cache {
    String Text;
    int32_t HashCode = 0;
    float Width = 0;
    float Height = 0;
    int32_t Color = 0;
    int32_t LineSpace = 0;
    int32_t Anchor = 0;
    int32_t Font = 0;
    float ScaleRatio = 0;
    int32_t LastAccess = 0;
    Ref<TextLayout> Layout;

    bool IsEmpty() const { return !Layout; }
    void Set(const String& text, int32_t hashCode, float width, float height, int32_t color,
             int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio);
    void Dispose();
  };

  static constexpr int32_t DEFAULT_CACHE_SIZE = 20;
  static constexpr int32_t TAG_COUNT = 19;
  static constexpr const char16_t* TAG[TAG_COUNT] = {
      u"<co=>", u"</co>", u"<si=>",  u"</si>",   u"<st=>",  u"</st>",  u"<bl=>",
      u"</bl>", u"<po=>", u"<pic=>", u"<bo=>",   u"</bo>",  u"<btn=>", u"<ff>",
      u"<kr=>", u"<em>",  u"</em>",  u"<ruby=>", u"</ruby>"};

  TextLayout();
  TextLayout(bool autoScale, bool localizeFontEnable);
  void Init();
  void Dispose();

  // ---- the text and its settings ----
  void SetText(const String& text);
  void SetText(const String& text, int32_t hashCode);
  const String& GetText() const { return text_; }
  static String Replace(const String& text, const String& args);
  static void SetReplaceWord(const String& from, const String& to);
  void SetColor(int32_t color) { color_ = color; }
  int32_t GetColor() const { return color_; }
  void SetFont(Ptr<Font> font);
  Ptr<Font> GetFont() const { return font_.Get(); }
  void SetFontSize(int32_t size);
  void SetSize(float w, float h) {
    width_ = w;
    height_ = h;
  }
  void SetAnchor(int32_t anchor) { anchor_ = anchor; }
  int32_t GetAnchor() const { return anchor_; }
  void SetLineSpace(int32_t lineSpace) { lineSpace_ = lineSpace; }
  int32_t GetLineSpace() const { return lineSpace_; }
  void SetTextFormat(bool enable) { format_ = enable; }
  void SetRubyEnable(bool enable) { rubyEnable_ = enable; }
  void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  static String RemoveTag(const String& text);
  static String RemovePositionTag(const String& text);
  static String RemoveColorTag(const String& text);

  // ---- the laid-out text ----
  const std::vector<Ref<TextBlock>>& GetTextBlocks() const { return textBlocks_; }
  int32_t GetHeight() const;
  int32_t GetLineHeight();
  int32_t GetLineStep() { return GetLineHeight() + lineSpace_; }
  void AdjustSize();
  int32_t GetTextWidth() const { return static_cast<int32_t>(textWidth_ + 0.9f); }
  float GetTextWidthF() const { return textWidth_; }
  int32_t GetRenderingFontSize() const;
  int32_t GetRenderingRequestFontSize() const;
  int32_t GetRenderingWidth() const { return static_cast<int32_t>(width_); }
  int32_t GetRenderingHeight() const { return static_cast<int32_t>(height_); }
  float GetRenderingWidthF() const { return width_; }
  float GetRenderingHeightF() const { return height_; }
  bool IsOverArea() const { return overArea_; }
  int32_t GetLength() const { return length_; }
  void SetTextCheckSize(int32_t size);

  // ---- readings ----
  static void AddRuby(const String& word, const String& ruby);
  static void AddRuby(const String& source);
  static void ClearRuby();
  // The reading that starts at that character of that block, or none.
  const Ruby* CheckRuby(int32_t textBlockIndex, int32_t charaIndex);
  static int32_t GetRubyFontScale() { return 40; }
  static int32_t GetEmphasisFontScale() { return 75; }

  // ---- drawing and the typewriter ----
  void Draw(Ptr<Graphics> g, float dx, float dy) { Draw(g, dx, dy, 0); }
  void Draw(Ptr<Graphics> g, float dx, float dy, float scrollV);
  void Frame();
  void Flush();
  bool IsEnd() const { return pos_ == -1 || pos_ >= length_ * 1000; }
  void Reset();
  void SetSpeed(int32_t speed);
  int32_t GetSpeed() const { return speed_; }
  int32_t GetNextHeight() const;
  int32_t StringWidth();
  int32_t GetPos() const { return pos_; }

  // ---- one-shot drawing and measuring ----
  static Ref<graphics::RectangleF> Draw(Ptr<TextFormat> lf, Ptr<Graphics> g, const String& text,
                                        float x, float y, float w, float h, int32_t color,
                                        int32_t lineSpace, int32_t anchor, bool ruby);
  static Ref<graphics::RectangleF> Draw(Ptr<Graphics> g, const String& text, float x, float y,
                                        float w, float h, int32_t color, int32_t lineSpace,
                                        int32_t anchor, bool ruby) {
    return Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor, ruby);
  }
  static Ref<graphics::RectangleF> Draw(Ptr<Graphics> g, const String& text, float x, float y,
                                        int32_t color, int32_t anchor, bool ruby);
  static Ref<graphics::RectangleF> Draw(Ptr<TextFormat> lf, Ptr<Graphics> g, const String& text,
                                        float x, float y, int32_t color, int32_t anchor, bool ruby);
  static float StringWidthF(Ptr<TextFormat> lf, Ptr<Font> font, const String& text);
  static float StringWidthF(Ptr<Font> font, const String& text) {
    return StringWidthF(nullptr, font, text);
  }
  static int32_t StringWidth(Ptr<TextFormat> lf, Ptr<Font> font, const String& text);
  static int32_t StringWidth(Ptr<Font> font, const String& text) {
    return StringWidth(nullptr, font, text);
  }
  static Ptr<TextLayout> SearchCache(const String& text, int32_t hashCode, float width,
                                     float height, int32_t color, int32_t lineSpace, int32_t anchor,
                                     int32_t font, float scaleRatio);
  static void AddCache(const String& text, int32_t hashCode, float width, float height,
                       int32_t color, int32_t lineSpace, int32_t anchor, int32_t font,
                       float scaleRatio, Ptr<TextLayout> lay);
  static void SetCacheSize(int32_t size);
  static void ClearCache();
  static int32_t CacheSize() { return static_cast<int32_t>(Caches().size()); }
  // How many layout passes have run in the process; the benchmarks read it.
  static int64_t LayoutPassCount() { return layoutPasses_; }

  // ---- pictographs ----
  static Ptr<Pictograph> AddPictograph(const String& key, Ptr<Seb> seb, int32_t frame, int32_t wait,
                                       int32_t x, int32_t y, int32_t margin, int32_t scale,
                                       bool enableColor);
  static void RemovePictograph(const String& key);
  static void ClearPictographs();
  static Ptr<Pictograph> GetPictograph(const String& key);
  static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
  static bool IsPictographVisible() { return pictographVisible_; }

  // ---- switches ----
  static void SetRenderRectVisible(bool visible) { renderRectVisible_ = visible; }
  static bool GetRenderRectVisible() { return renderRectVisible_; }
  static void SetButtonVisible(bool visible) { buttonVisible_ = visible; }
  static bool IsButtonVisible() { return buttonVisible_; }

  static inline bool renderRectVisible_ = false;
  static inline bool pictographVisible_ = true;
  static inline bool buttonVisible_ = true;

 private:
  struct Pass;
  // The layout pass; with `stopWhenOver`, it stops once the text is sure not to fit the box and
  // leaves unfinished blocks; whether it finished.
  bool MakeTextBlocks(bool stopWhenOver = false);
  void MakeTextRubies();
  void ShrinkToFit();
  void ApplyLanguagePackScale(Ptr<Font> font);
  static std::vector<Cache>& Caches();
  static float PictographRoom(const std::vector<String>& param, int32_t usedSize);

  std::vector<Ref<TextBlock>> textBlocks_;
  Ref<Font> font_;
  int32_t color_ = 0;
  String text_ = u"";
  int32_t textHashCode_ = 0;
  int32_t length_ = 0;
  float width_ = -1;
  float height_ = -1;
  int32_t pos_ = 0;
  int32_t speed_ = 1000;
  int64_t beginTime_ = 0;
  int32_t timeOffset_ = 0;
  int64_t lastAppFrame_ = -1;
  int32_t lineSpace_ = 0;
  int32_t anchor_ = 17;
  float textWidth_ = 0;
  bool format_ = false;
  int32_t draw_ = 0;
  bool autoScale_ = false;
  float scaleRatio_ = 100;
  int32_t textCheckSize_ = 0;
  bool multiLine_ = true;
  bool localizeFontEnable_ = true;
  bool adjustFontSize_ = false;
  bool overArea_ = false;
  int32_t requestFontSize_ = -1;
  bool rubyEnable_ = false;
  // After `Flush` the whole text stays shown until the text is set or the typewriter reset.
  bool flushed_ = false;
  std::vector<MacroRuby> macroRubies_;

  static inline std::map<String, Ref<Pictograph>> pictographList_;
  static inline std::vector<std::pair<String, String>> replaceTable_;
  static inline std::map<char16_t, std::vector<Ruby>> rubyTable_;
  static inline Ref<Font> fontBuf2_;
  static inline int64_t layoutPasses_ = 0;
};

}  // namespace selka::tessel::ui
