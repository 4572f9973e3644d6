#pragma once

// A font setting: size, style and face, and the measuring of texts in it.
//
// A `Font` names the GUI text style (face, pixel size, style, colour) through which `Graphics`
// draws, and measures texts exactly as that style draws them. The class also holds the
// library-wide font state: the default face of the current language, the table of GUI styles
// shared by all fonts of one face, the font scale asked for by a language pack, and the
// localised scaling that draws translated texts a little smaller.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/gpu/gui.h"
#include "host/text/font.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {

class Graphics;
class TextFormat;

// The display scale in percent of logical to device pixels; 100 before there is a screen.
float DisplayScale();

class Font : public Object {
 public:
  static constexpr int32_t SIZE_SMALL = 0;
  static constexpr int32_t SIZE_MEDIUM = 1;
  static constexpr int32_t SIZE_LARGE = 2;
  static constexpr int32_t STYLE_PLAIN = 0;
  static constexpr int32_t STYLE_BOLD = 1;
  static constexpr int32_t STYLE_ITALIC = 2;
  static constexpr int32_t FACE_SYSTEM = 0;
  static constexpr int32_t FACE_MONOSPACE = 1;
  static constexpr int32_t FACE_PROPORTIONAL = 2;
  // Pixel size and nominal character width of the size presets.
  static constexpr int32_t HEIGHT[] = {12, 24, 30};
  static constexpr int32_t WIDTH[] = {6, 12, 15};
  static constexpr host::text::FontStyle STYLE[] = {
      host::text::FontStyle::kNormal, host::text::FontStyle::kBold, host::text::FontStyle::kItalic};

  using EngineFont = std::shared_ptr<host::text::Font>;
  using GuiStyle = std::shared_ptr<host::gui::TextStyle>;

  Font();
  explicit Font(Ptr<Font> font);
  // A font with every value of `font`, as Font(font) followed by Copy(font) leaves it, without
  // first setting up what Copy then overwrites.
  static Ref<Font> Duplicate(Ptr<Font> font);
  // Resets the default size, style and face.
  void Init();
  // Takes size, style and font-texture flag of `font`, but not its face.
  void Set(Ptr<Font> font);
  // Takes every value of `font`.
  void Copy(Ptr<Font> font);
  void Dispose();
  // The same face, size and style; never equal to anything that is not a font.
  bool Equals(Ptr<Object> other) const override;
  // Agrees with Equals.
  int32_t GetHashCode() const override;

  void SetSize(int32_t size, bool usePreset);
  void SetStyle(int32_t style);
  int32_t GetSize() const { return size_; }
  int32_t GetStyle() const { return style_; }
  int32_t GetFace() const { return face_; }
  void SetFace(int32_t face) { face_ = face; }
  int32_t GetHeight() const { return usedSize_; }
  float GetWidth() const { return static_cast<float>(usedSize_) * 0.5f; }
  host::text::FontStyle GetFontStyle() const;
  float GetOffset() const;
  GuiStyle GetGUIStyle() const;
  // The face to draw with; a font of an earlier language's default face moves to the current.
  EngineFont GetFont() { return UpdateGUIFont(); }
  EngineFont UpdateGUIFont();
  void Draw(Ptr<Graphics> g, const String& text, float x, float y);
  void AdjustFontSize(float scaleRatio);
  void UpdateFontScale();
  bool IsNeedLocalizeScale() const;
  int32_t GetLocalizeScale() const;

  float StringWidthF(Ptr<TextFormat> lf, const String& text);
  float StringWidthF(const String& text) { return StringWidthF(nullptr, text); }
  // The same as StringWidthF(text) for a text in memory, which a layout pass measures without
  // making a string of it.
  float MeasureView(std::u16string_view text);

  // How a layout pass measures texts of this font, found once for as long as the font's settings
  // stay as they were, and the line that the pass measures again as each character joins it: the
  // host keeps what it shaped of the line.
  class PassMeasure {
   public:
    // Forgets the line: the next line measured is another one.
    void NewLine() { fresh_ = true; }

   private:
    friend class Font;
    host::text::LineMeasure line_;
    bool ready_ = false;
    // Whether the host's line is still another line's.
    bool fresh_ = true;
    // The font's settings when the measuring was set up.
    int32_t size_ = 0, usedSize_ = 0, guiStyleId_ = -1, guiFontSize_ = 0;
    bool usePreset_ = true, useFontTexture_ = false;
    host::text::FontStyle guiFontStyle_ = host::text::FontStyle::kNormal;
    // Whether texts are measured by the host at once (else as MeasureView measures them), the
    // style measured with, its pixel size and the display scale.
    bool direct_ = false;
    GuiStyle style_;
    int32_t pixelSize_ = 0;
    float scale_ = 100;
  };
  // Within a layout pass, MeasureView(text).
  float MeasureInPass(PassMeasure& measure, std::u16string_view text);
  // Within a layout pass, MeasureView of `measured` followed by `c`. The measure's line is one
  // that `measured` begins with, or a new line; it holds `measured` for the next character.
  float MeasureJoined(PassMeasure& measure, std::u16string_view measured, char16_t c);
  int32_t StringWidth(Ptr<TextFormat> lf, const String& text);
  int32_t StringWidth(const String& text) { return StringWidth(nullptr, text); }
  // Widths of marked-up texts, measured by the text layout.
  float StringWidthF2(Ptr<TextFormat> lf, const String& text);
  float StringWidthF2(const String& text) { return StringWidthF(nullptr, text); }
  int32_t StringWidth2(Ptr<TextFormat> lf, const String& text);
  int32_t StringWidth2(const String& text) { return StringWidth2(nullptr, text); }

  static EngineFont GetDefaultGUIFont();
  static int32_t GetGUIStyleId(const EngineFont& font);
  static GuiStyle GetGUIStyle(const EngineFont& font);
  static GuiStyle GetGUIStyle(int32_t guiStyleId);
  static String GetFontKey(const EngineFont& font);
  static int32_t GetFontTextureScale();
  static void LockLocalizeSetting() { localizeSettingLock_ = true; }
  static void UnlockLocalizeSetting() { localizeSettingLock_ = false; }
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();
  static void ClearLocalizeSettings() { localizeSettingCount_ = 0; }
  static void SetScale(int32_t scale) { requestFontScale_ = scale; }
  static void SetOffset(float offset) { requestFontOffset_ = offset; }

  // One layout pass measures every character it places, and the display scale and the current
  // language's default face cannot change in the middle of it: while a pass holds a scope, the
  // measuring on its thread reads them from the scope rather than asking the application and the
  // language again each time. Scopes nest.
  class PassScope {
   public:
    PassScope();
    ~PassScope();
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

   private:
    friend class Font;
    PassScope* outer_;
    float scale_;
    EngineFont defaultFont_;
  };

  int32_t size_ = 0;
  int32_t style_ = STYLE_PLAIN;
  int32_t face_ = FACE_SYSTEM;
  int32_t usedSize_ = 0;
  bool usePreset_ = true;
  int32_t guiStyleId_ = -1;
  host::text::FontStyle guiFontStyle_ = host::text::FontStyle::kNormal;
  int32_t guiFontSize_ = 0;
  host::gpu::Color guiTextColor_{0, 0, 0, 0};
  float scale_ = 1;
  int32_t fontScale_ = 100;
  bool useFontTexture_ = false;

  static inline EngineFont defaultGUIFont_;
  static inline String defaultGUIFontLanguage_;
  static inline std::vector<String> invalidFontNames_;
  static inline bool localizeSettingLock_ = false;
  static inline std::vector<bool> localizeSettingStack_;
  static inline int32_t localizeSettingCount_ = 0;
  static inline int32_t requestFontScale_ = 100;
  static inline float requestFontOffset_ = 0;
  static inline bool LT_DISABLE_TEXTLAYOUT = false;
  static inline std::vector<GuiStyle> guiStyleTable_;
  static inline bool FONT_CANCEL = false;
  // Whether a face's key is one of an earlier language's default faces, by face.
  static inline std::unordered_map<const host::text::Font*, bool> invalidFontCache_;
  // The innermost scope of a layout pass on this thread, or none.
  static inline thread_local PassScope* passScope_ = nullptr;

 private:
  struct Blank {};

 public:
  // Only for Duplicate, which fills every value.
  explicit Font(Blank) {}

 private:
  void InitOnUi();
  void SetOnUi(Ptr<Font> font);
  float MeasureOnUi(Ptr<TextFormat> lf, const String& text);
  // MeasureOnUi of a text that is translated already.
  float MeasureTranslated(Ptr<TextFormat> lf, const String& text);
  // What UpdateGUIFont does to the font, on the UI thread: a style of an earlier language's
  // default face moves to the current one.
  void RefreshGUIStyleOnUi();
  // The style of that id in the table, or none.
  static host::gui::TextStyle* StyleAt(int32_t guiStyleId);
  // Measures a text that is translated and converted already.
  float MeasurePlain(Ptr<TextFormat> lf, std::u16string_view text);
  // Finds how a pass measures texts in this font as it stands, unless the measure knows it; true
  // when the host measures them at once.
  bool SetUpPassMeasure(PassMeasure& measure);
  bool IsInvalid(const GuiStyle& style) const;
};

}  // namespace selka::tessel::ui
