/*
 * Holds a font's size, style and face, and measures text with them through the host's GUI styles.
 * Faces sit in a shared style table, and a font refers to its entry by index; when the language
 * changes, the earlier default face is listed as invalid and a font still using it moves to the
 * new one at its next refresh. The general measuring calls run on the UI thread, translate the
 * text where that is allowed, send marked-up text to the text layout and the rest to MeasurePlain.
 * Within a layout pass, a PassScope supplies the scale and default face, and MeasureInPass and
 * MeasureJoined can use a prepared setup instead.
 */
#include "library/media/text/font.h"

#include <algorithm>
#include <cwctype>
#include <unordered_map>

#include "library/app/i_application.h"
#include "library/core/types/size.h"
#include "library/lang/language.h"
#include "library/media/text/text_format.h"
#include "library/media/text/text_layout.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using util::Language;

namespace {

constexpr char16_t kDefaultFont[] = u"Fonts/default";
// The key of a style without a face, so that a failed load can be listed as invalid like a named
// face.
constexpr char16_t kNoFontKey[] = u"*";
constexpr float kLocalizeFactor = 0.83f;
constexpr float kAsiaLocalizeFactor = 0.98f;
constexpr int32_t kEditorTextureScale = 75;
constexpr int32_t kTextureScale = 100;

// Font work touches the GUI's styles and faces, which live on the UI thread: a call from any
// other thread waits there for its result.
template <typename F>
auto OnUi(F work) {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  // Running at once on the UI thread lets these calls nest, as the measuring methods do, without
  // the thread waiting for itself. The caller waits in the other case, so work may capture its
  // locals by reference.
  if (!app || app->CheckUiThread()) return work();
  return IApplication::RunOnUiThread(std::move(work), true);
}

Font::EngineFont LoadFont(const String& name) {
  try {
    return host::text::Font::Load(name.ToUtf8());
  } catch (const host::text::FontError&) {
    // A missing face becomes null, which lets GetDefaultGUIFont go on to its next candidate.
    return nullptr;
  }
}

bool Contains(const String& text, char16_t c) {
  return text.View().find(c) != std::u16string_view::npos;
}

String LowerTrimmed(const String& text) {
  std::u16string units(text.View());
  for (char16_t& c : units) {
    // Letters outside ASCII keep their case; language codes need no more.
    if (c < 128) c = static_cast<char16_t>(std::towlower(c));
  }
  const auto first = units.find_first_not_of(u" \t\r\n");
  if (first == std::u16string::npos) return u"";
  const auto last = units.find_last_not_of(u" \t\r\n");
  return String::FromUtf16(std::u16string_view(units).substr(first, last - first + 1));
}

}  // namespace

float DisplayScale() {
  // Before the application has a screen, logical pixels are device pixels.
  const float r = IApplication::GetScaleRatio(false);
  // The ratio is a percentage and measuring divides by it, so zero must not get through.
  return r > 0 ? r : 100.0f;
}

// Reads the scale and the default face once for a whole pass, so they are not asked for again at
// each measurement. Scopes nest through `outer_` and have to end in the reverse order of their
// start.
Font::PassScope::PassScope()
    : outer_(passScope_), scale_(DisplayScale()), defaultFont_(GetDefaultGUIFont()) {
  passScope_ = this;
}

Font::PassScope::~PassScope() { passScope_ = outer_; }

// ---- creation ----

Font::Font() : fontScale_(requestFontScale_) { Init(); }

Font::Font(Ptr<Font> font) : fontScale_(requestFontScale_) { Set(font); }

Ref<Font> Font::Duplicate(Ptr<Font> font) {
  Ref<Font> copy = New<Font>(Blank{});
  // What making a font from another does beyond its values: that one moves to the current
  // language's face when it had an earlier one, and the style table holds its face.
  OnUi([&] { return GetGUIStyleId(font->UpdateGUIFont()); });
  // Copied after the refresh above, so that the copy receives the style index of the current
  // language's face.
  copy->Copy(font);
  return copy;
}

void Font::Init() {
  OnUi([this] {
    InitOnUi();
    return 0;
  });
}

void Font::InitOnUi() {
  guiStyleId_ = GetGUIStyleId(GetDefaultGUIFont());
  face_ = FACE_PROPORTIONAL;
  SetSize(SIZE_SMALL, true);
  SetStyle(STYLE_PLAIN);
}

void Font::Set(Ptr<Font> font) {
  OnUi([this, font] {
    SetOnUi(font);
    return 0;
  });
}

// Sizes are worked out anew with this font's own font scale, whereas Copy takes the other font's
// computed values as they stand.
void Font::SetOnUi(Ptr<Font> font) {
  useFontTexture_ = font->useFontTexture_;
  guiStyleId_ = GetGUIStyleId(font->UpdateGUIFont());
  SetSize(font->size_, font->usePreset_);
  SetStyle(font->style_);
}

void Font::Copy(Ptr<Font> font) {
  size_ = font->size_;
  style_ = font->style_;
  face_ = font->face_;
  usedSize_ = font->usedSize_;
  usePreset_ = font->usePreset_;
  guiStyleId_ = font->guiStyleId_;
  guiFontStyle_ = font->guiFontStyle_;
  guiFontSize_ = font->guiFontSize_;
  guiTextColor_ = font->guiTextColor_;
  scale_ = font->scale_;
  fontScale_ = font->fontScale_;
  useFontTexture_ = font->useFontTexture_;
}

// The index -1 makes the measuring methods return 0. The table entry stays, since other fonts with
// the same face use it.
void Font::Dispose() { guiStyleId_ = -1; }

bool Font::Equals(Ptr<Object> other) const {
  if (!Is<Font>(other)) return false;
  const Ptr<Font> font = Cast<Font>(other);
  // The scale, the preset flag and the style index do not count. GetHashCode mixes the same three
  // fields, so equal fonts hash alike; a field added to one must be added to the other.
  return face_ == font->face_ && size_ == font->size_ && style_ == font->style_;
}

int32_t Font::GetHashCode() const {
  const auto mix = [](uint32_t h, int32_t v) { return h * 31u + static_cast<uint32_t>(v); };
  return static_cast<int32_t>(mix(mix(static_cast<uint32_t>(face_), size_), style_));
}

// ---- settings ----

void Font::SetSize(int32_t size, bool usePreset) {
  size_ = size;
  usePreset_ = usePreset;
  // With `usePreset`, 0 to 2 pick a height from the table, and other values are taken as the size
  // itself.
  const int32_t base = usePreset && size >= 0 && size < 3 ? HEIGHT[size] : size;
  // The font scale is a percentage and the fraction is dropped: 12 at 150 gives 18, and 9 at 85
  // gives 7.
  usedSize_ = guiFontSize_ = base * fontScale_ / 100;
}

void Font::SetStyle(int32_t style) {
  style_ = style;
  // `style_` keeps the value as given, while the lookup is clamped: style 5 uses entry 2.
  guiFontStyle_ = STYLE[std::clamp(style, 0, 2)];
}

host::text::FontStyle Font::GetFontStyle() const { return STYLE[std::clamp(style_, 0, 2)]; }

// The requested offset applies to size 12 and shrinks or grows with the size: at 6 it is half.
float Font::GetOffset() const { return requestFontOffset_ * static_cast<float>(usedSize_) / 12.0f; }

Font::GuiStyle Font::GetGUIStyle() const { return GetGUIStyle(guiStyleId_); }

void Font::Draw(Ptr<Graphics> g, const String& text, float x, float y) {
  OnUi([&] {
    g->PushFont(this);
    // The guard restores the previous font even when drawing throws.
    ScopeGuard pop([&] { g->PopFont(); });
    g->DrawString(text, x, y);
    return 0;
  });
}

void Font::UpdateFontScale() {
  if (fontScale_ == requestFontScale_) return;
  fontScale_ = requestFontScale_;
  // Starts again from `size_` and not from the scaled size, so repeated scale changes do not
  // multiply.
  SetSize(size_, true);
}

void Font::AdjustFontSize(float scaleRatio) {
  OnUi([&] {
    UpdateFontScale();
    scale_ = scaleRatio / 100;
    // The scale cancels out, which leaves `usedSize_`, or 0 for a ratio of 0. The 0.01 keeps a
    // float result just under 18 from being cut to 17.
    guiFontSize_ =
        scale_ == 0 ? 0
                    : static_cast<int32_t>(scale_ * static_cast<float>(usedSize_) / scale_ + 0.01f);
    return 0;
  });
}

// ---- the GUI face ----

Font::EngineFont Font::GetDefaultGUIFont() {
  return OnUi([]() -> EngineFont {
    const String code = Language::GetLanguageCode();
    // The face is chosen once per language; the stored code is null until the first choice.
    if (!defaultGUIFontLanguage_.IsNull() && defaultGUIFontLanguage_ == code) {
      return defaultGUIFont_;
    }
    if (!defaultGUIFontLanguage_.IsNull()) {
      // Must be done while the old face is still stored. Fonts that hold it are not touched here
      // but find its key in the list at their next refresh.
      invalidFontNames_.push_back(GetFontKey(defaultGUIFont_));
      invalidFontCache_.clear();
    }
    defaultGUIFont_ = nullptr;
    if (!code.IsNull() && !code.IsEmpty()) {
      const std::u16string lower(LowerTrimmed(code).View());
      const auto dash = lower.find(u'-');
      if (dash != std::u16string::npos) {
        // A third part is ignored: "zh-Hant-TW" tries the suffix "-zh-hant" and then "-zh". A code
        // without a dash has a single try.
        const auto dash2 = lower.find(u'-', dash + 1);
        const std::u16string part1 = lower.substr(0, dash);
        const std::u16string part2 = lower.substr(
            dash + 1, dash2 == std::u16string::npos ? std::u16string::npos : dash2 - dash - 1);
        defaultGUIFont_ = LoadFont(String(kDefaultFont) + u"-" + String::FromUtf16(part1) + u"-" +
                                   String::FromUtf16(part2));
        if (!defaultGUIFont_) {
          defaultGUIFont_ = LoadFont(String(kDefaultFont) + u"-" + String::FromUtf16(part1));
        }
      } else {
        defaultGUIFont_ = LoadFont(String(kDefaultFont) + u"-" + String::FromUtf16(lower));
      }
    }
    // The fallbacks run from special to general: the language's own face, the Japanese one for
    // Japanese, then the one without a suffix. If that fails too, the face stays null.
    if (!defaultGUIFont_ && Language::Japanese()) {
      defaultGUIFont_ = LoadFont(String(kDefaultFont) + u"-ja");
    }
    if (!defaultGUIFont_) defaultGUIFont_ = LoadFont(kDefaultFont);
    defaultGUIFontLanguage_ = code.IsNull() ? String(u"") : code;
    const String key = GetFontKey(defaultGUIFont_);
    // Languages can share a face through the fallbacks, and a user can return to an earlier
    // language. Left in the list, the face just chosen would count as invalid.
    std::erase(invalidFontNames_, key);
    // The cached answers and the laid-out texts both rest on the previous faces, so both are
    // dropped.
    invalidFontCache_.clear();
    TextLayout::ClearCache();
    return defaultGUIFont_;
  });
}

// Finds the face's entry or appends one. Fonts keep the index, so entries must not be removed or
// reordered. All fonts with one face share its style, which is why size, style and colour are
// written before the host measures.
int32_t Font::GetGUIStyleId(const EngineFont& font) {
  for (size_t i = 0; i < guiStyleTable_.size(); ++i) {
    if (guiStyleTable_[i]->font == font) return static_cast<int32_t>(i);
  }
  auto style = std::make_shared<host::gui::TextStyle>();
  style->font = font;
  guiStyleTable_.push_back(std::move(style));
  return static_cast<int32_t>(guiStyleTable_.size()) - 1;
}

Font::GuiStyle Font::GetGUIStyle(const EngineFont& font) {
  return GetGUIStyle(GetGUIStyleId(font));
}

Font::GuiStyle Font::GetGUIStyle(int32_t guiStyleId) {
  if (guiStyleId < 0 || guiStyleId >= static_cast<int32_t>(guiStyleTable_.size())) return nullptr;
  return guiStyleTable_[guiStyleId];
}

String Font::GetFontKey(const EngineFont& font) {
  return font ? String::FromUtf8(font->Name()) : String(kNoFontKey);
}

bool Font::IsInvalid(const GuiStyle& style) const {
  // No earlier language's face is known: nothing is invalid, and nothing needs looking up.
  if (invalidFontNames_.empty()) return false;
  const auto listed = [](const String& key) {
    return std::find(invalidFontNames_.begin(), invalidFontNames_.end(), key) !=
           invalidFontNames_.end();
  };
  // Checked by the placeholder key and not cached, as the cache is keyed by the face's address.
  if (!style->font) return listed(kNoFontKey);
  auto& cache = invalidFontCache_;
  auto found = cache.find(style->font.get());
  if (found != cache.end()) return found->second;
  // Building the key converts the face's name to a string; the cache spares that on later
  // measurements.
  const bool invalid = listed(GetFontKey(style->font));
  cache.emplace(style->font.get(), invalid);
  return invalid;
}

host::gui::TextStyle* Font::StyleAt(int32_t guiStyleId) {
  if (guiStyleId < 0 || guiStyleId >= static_cast<int32_t>(guiStyleTable_.size())) return nullptr;
  return guiStyleTable_[guiStyleId].get();
}

void Font::RefreshGUIStyleOnUi() {
  if (FONT_CANCEL) return;
  EngineFont asked;
  // Outside a pass this call also notices a language change and fills the list that IsInvalid
  // reads, so it has to come first. `asked` is declared outside the expression to keep the face
  // alive for the reference.
  const EngineFont& defaultFont =
      passScope_ ? passScope_->defaultFont_ : (asked = GetDefaultGUIFont());
  if (guiStyleId_ < 0 || guiStyleId_ >= static_cast<int32_t>(guiStyleTable_.size())) return;
  if (IsInvalid(guiStyleTable_[guiStyleId_])) guiStyleId_ = GetGUIStyleId(defaultFont);
}

Font::EngineFont Font::UpdateGUIFont() {
  return OnUi([this]() -> EngineFont {
    if (FONT_CANCEL) return nullptr;
    RefreshGUIStyleOnUi();
    const host::gui::TextStyle* style = StyleAt(guiStyleId_);
    return style ? style->font : nullptr;
  });
}

// ---- localised scaling ----

void Font::PushLocalizeSetting(bool scale) {
  // The count, not the vector's size, marks the top. After two pushes and a pop the vector still
  // has two slots, and the next push overwrites the second.
  if (localizeSettingCount_ == static_cast<int32_t>(localizeSettingStack_.size())) {
    localizeSettingStack_.push_back(scale);
  } else {
    localizeSettingStack_[localizeSettingCount_] = scale;
  }
  ++localizeSettingCount_;
}

void Font::PopLocalizeSetting() {
  // A pop without a push is ignored.
  if (localizeSettingCount_ > 0) --localizeSettingCount_;
}

bool Font::IsNeedLocalizeScale() const {
  // The innermost pushed setting overrides the configuration.
  const bool on = localizeSettingCount_ > 0 ? localizeSettingStack_[localizeSettingCount_ - 1]
                                            : Config::LOCALIZE_FONT_SCALE.load();
  if (!on || localizeSettingLock_ || Language::Japanese()) return false;
  // Sizes of 5 and less are not shrunk further.
  return usedSize_ > 5;
}

int32_t Font::GetLocalizeScale() const {
  float f = kLocalizeFactor;
  if (Config::ASIA_FONT_SCALE) {
    const String code = LowerTrimmed(Language::GetLanguageCode());
    if (code.View().starts_with(u"ko") || code.View().starts_with(u"zh")) f = kAsiaLocalizeFactor;
  }
  // The 0.1 lifts results just short of a whole number: 12 gives 9.96, then 10.06, and so 10.
  const auto s = static_cast<int32_t>(f * static_cast<float>(usedSize_) + 0.1f);
  // Small sizes lose one step at most: 9 works out at 7 and is returned as 8.
  if (usedSize_ < 10 && s < usedSize_ - 1) return usedSize_ - 1;
  return s;
}

int32_t Font::GetFontTextureScale() {
  return Config::TESSEL_EDITOR ? kEditorTextureScale : kTextureScale;
}

// ---- measuring ----

float Font::StringWidthF(Ptr<TextFormat> lf, const String& text) {
  // Covers null text and a disposed font.
  if (text.IsNull() || guiStyleId_ == -1) return 0;
  return OnUi([&] { return MeasureOnUi(lf, text); });
}

float Font::MeasureView(std::u16string_view text) {
  if (guiStyleId_ == -1) return 0;
  // Outside a layout pass the text may need translating, and it is measured as any text is.
  if (!LT_DISABLE_TEXTLAYOUT) return StringWidthF(nullptr, String::FromUtf16(text));
  return OnUi([&] {
    if (Graphics::PeekAutoTextLayout() && text.find(u'<') != std::u16string_view::npos) {
      return StringWidthF2(nullptr, String::FromUtf16(text));
    }
    if (Language::UnicodeToChanakyaEnable) {
      // Held in a local because MeasurePlain gets a view into it.
      const String converted = Language::UnicodeToChanakya(String::FromUtf16(text));
      return MeasurePlain(nullptr, converted.View());
    }
    return MeasurePlain(nullptr, text);
  });
}

bool Font::SetUpPassMeasure(PassMeasure& m) {
  // The setup is reused while the font's fields are unchanged. The switches tested below can
  // change without the font doing so, and are therefore read on each call.
  if (m.ready_ && m.size_ == size_ && m.usedSize_ == usedSize_ && m.guiStyleId_ == guiStyleId_ &&
      m.guiFontSize_ == guiFontSize_ && m.usePreset_ == usePreset_ &&
      m.useFontTexture_ == useFontTexture_ && m.guiFontStyle_ == guiFontStyle_) {
    return m.direct_ && LT_DISABLE_TEXTLAYOUT && !Graphics::PeekAutoTextLayout() &&
           !Language::UnicodeToChanakyaEnable;
  }
  m.ready_ = true;
  // Tells MeasureJoined to start its line again, as the face or size may differ.
  m.fresh_ = true;
  m.direct_ = false;
  m.style_ = nullptr;
  m.pixelSize_ = 0;
  // The host measures as MeasurePlain does where nothing of the text is rewritten or resized on
  // the way: within a layout pass, on the UI thread, in a font of the GUI's own faces that is not
  // localised.
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (passScope_ != nullptr && LT_DISABLE_TEXTLAYOUT && guiStyleId_ != -1 && !useFontTexture_ &&
      (!app || app->CheckUiThread()) && !IsNeedLocalizeScale()) {
    // May change `guiStyleId_`, so the fields are recorded after it; recorded earlier, they would
    // not match on the next call.
    RefreshGUIStyleOnUi();
    m.direct_ = true;
    m.scale_ = passScope_->scale_;
    m.style_ = GetGUIStyle(guiStyleId_);
    // Without a style the pixel size stays 0, and both callers return 0 when they find the style
    // null.
    if (m.style_) {
      m.pixelSize_ =
          static_cast<int32_t>(m.scale_ * static_cast<float>(guiFontSize_) / 100 + 0.001f);
    }
  }
  m.size_ = size_;
  m.usedSize_ = usedSize_;
  m.guiStyleId_ = guiStyleId_;
  m.guiFontSize_ = guiFontSize_;
  m.usePreset_ = usePreset_;
  m.useFontTexture_ = useFontTexture_;
  m.guiFontStyle_ = guiFontStyle_;
  return m.direct_ && !Graphics::PeekAutoTextLayout() && !Language::UnicodeToChanakyaEnable;
}

float Font::MeasureInPass(PassMeasure& m, std::u16string_view text) {
  // Whatever would rewrite, resize or lay out the text goes the general way.
  if (!SetUpPassMeasure(m)) return MeasureView(text);
  host::gui::TextStyle* style = m.style_.get();
  if (style == nullptr) return 0;
  // What MeasurePlain leaves in the style, and how the host measures with it.
  style->size = m.pixelSize_;
  style->style = guiFontStyle_;
  style->color = guiTextColor_;
  // Back from device pixels to logical ones: 36 at a scale of 200 gives 18.
  return host::gui::CalcWidth(text, *style) * 100 / m.scale_;
}

// Gives the width of `measured` followed by `c` without measuring the whole text again: `line_`
// keeps what was appended before, and just the new part is added. The comparison is by length, not
// content, so successive calls on one PassMeasure must pass texts that extend each other.
float Font::MeasureJoined(PassMeasure& m, std::u16string_view measured, char16_t c) {
  if (!SetUpPassMeasure(m)) {
    std::u16string joined(measured);
    joined += c;
    return MeasureView(joined);
  }
  host::gui::TextStyle* style = m.style_.get();
  if (style == nullptr) return 0;
  style->size = m.pixelSize_;
  style->style = guiFontStyle_;
  style->color = guiTextColor_;
  // Leaves before a line is started with a size of zero.
  if (m.pixelSize_ <= 0) return 0;
  // The built-in face stands in for a missing one, so that Holds compares the face that is really
  // used.
  const host::text::Font* face =
      style->font ? style->font.get() : host::text::Font::Builtin().get();
  if (m.fresh_ || !m.line_.Holds(face, m.pixelSize_, guiFontStyle_) ||
      m.line_.Length() > measured.size()) {
    m.fresh_ = false;
    m.line_.Start(style->font ? style->font : host::text::Font::Builtin(), m.pixelSize_,
                  guiFontStyle_);
  }
  // With "ab" in the line and "abcd" passed in, "cd" is appended.
  m.line_.Append(measured.substr(m.line_.Length()));
  return m.line_.WidthWith(c) * 100 / m.scale_;
}

float Font::MeasureOnUi(Ptr<TextFormat> lf, const String& source) {
  return MeasureTranslated(lf,
                           LT_DISABLE_TEXTLAYOUT ? source : Language::TranslateText(source, true));
}

float Font::MeasureTranslated(Ptr<TextFormat> lf, const String& text) {
  // Marked-up text goes to the layout unconverted, so this test comes before the conversion.
  if (Graphics::PeekAutoTextLayout() && Contains(text, u'<')) return StringWidthF2(lf, text);
  if (!Language::UnicodeToChanakyaEnable) return MeasurePlain(lf, text.View());
  const String converted = Language::UnicodeToChanakya(text);
  return MeasurePlain(lf, converted.View());
}

float Font::MeasurePlain(Ptr<TextFormat> lf, std::u16string_view text) {
  int32_t kept = -1;
  // A size set in the format replaces the font's own, except in Japanese. The localised size below
  // applies when the format sets none, so at most one of the two blocks runs and `kept` holds the
  // original size.
  if (lf && lf->font_ != -1 && lf->font_ != size_ && !Language::Japanese()) {
    kept = size_;
    SetSize(lf->font_, true);
  }
  if ((!lf || lf->font_ == -1) && IsNeedLocalizeScale()) {
    kept = size_;
    SetSize(GetLocalizeScale(), true);
  }
  // Runs on all returns, including the one for a missing style, and after the width has been
  // computed.
  ScopeGuard restore([&] {
    if (kept != -1) SetSize(kept, true);
  });
  // Measuring runs on the UI thread already, and needs the style, not a handle on its face.
  RefreshGUIStyleOnUi();
  const float r = passScope_ ? passScope_->scale_ : DisplayScale();
  host::gui::TextStyle* style = StyleAt(guiStyleId_);
  if (!style) return 0;
  // The pixel size is whole: 9 at a ratio of 150 is 13.5 and becomes 13. The 0.001 guards exact
  // products against float error.
  style->size = static_cast<int32_t>(r * static_cast<float>(guiFontSize_) / 100 + 0.001f);
  style->style = guiFontStyle_;
  style->color = guiTextColor_;
  float w = 0;
  if (useFontTexture_) {
    w = native::SelkaPlugin::GetFontTextureSize(String::FromUtf16(text),
                                                style->size * GetFontTextureScale() / 100)
            .Width;
  } else {
    // Spaces are measured as they are drawn, trailing ones too: full stops in their place would
    // measure short, since our faces' full stops are wider than their spaces and kern with the
    // letters beside them.
    w = host::gui::CalcWidth(text, *style);
  }
  return w * 100 / r;
}

int32_t Font::StringWidth(Ptr<TextFormat> lf, const String& source) {
  if (source.IsNull() || guiStyleId_ == -1) return 0;
  return OnUi([&] {
    const String text = Language::TranslateText(source, true);
    if (Graphics::PeekAutoTextLayout() && Contains(text, u'<')) return StringWidth2(lf, text);
    // The width is that of the text translated once more; a text that translating left as it
    // was comes back as it is, so it is measured at once.
    if (text == source) return static_cast<int32_t>(MeasureTranslated(lf, text) + 0.01f);
    // The fraction is cut, and 0.01 first lifts values such as 41.995, which gives 42 instead of
    // 41.
    return static_cast<int32_t>(StringWidthF(lf, text) + 0.01f);
  });
}

float Font::StringWidthF2(Ptr<TextFormat> lf, const String& text) {
  if (text.IsNull() || guiStyleId_ == -1) return 0;
  return OnUi([&] { return TextLayout::StringWidthF(lf, this, text); });
}

int32_t Font::StringWidth2(Ptr<TextFormat> lf, const String& text) {
  if (text.IsNull() || guiStyleId_ == -1) return 0;
  return static_cast<int32_t>(StringWidthF2(lf, text) + 0.01f);
}

}  // namespace selka::tessel::ui
