#pragma once

// Run-time translation of the Japanese display texts into the current language.
//
// Every text the library and the game show is written in Japanese and passes through
// `Language` on its way to the screen. The class is static: its tables, the language choice and
// the loaded language pack live as long as the process. A text is looked up, in this order, in
// the translation cache, the game's text table (bucketed by text length), the library's built-in
// tables, the soft labels and the controller variants; an unknown text comes back in its
// normalised form and translation never fails.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/lang/language_config.h"

namespace java::util {
class JLocale;
}
namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::util {

class Language {
 public:
  Language() = delete;

  // One row of a table: column 0 the Japanese source, column 1 (and on) its translations.
  using Row = Array<String>;
  using Table = Array<Row>;
  // A table bucketed by the length of column 0: slot L holds the rows of that length, or null.
  using TextTable = Array<Table>;

  // Language numbers by code (`GetLanguage`).
  enum class Languages : int32_t {
    Japanese = 0,
    English = 1,
    Chinese = 2,
    TraditionalChinese = 3,
    Korean = 4,
    Thai = 5,
    French = 6,
    German = 7,
    Italian = 8,
    Spanish = 9,
    Portuguese = 10,
    Russian = 11,
    Arabic = 12,
    Hindi = 13,
    Turkish = 14,
    Indonesia = 15,
    Other = 16,
  };

  // The file names that stand for the built-in languages, which have no pack file.
  static constexpr char16_t SELKA_JAPANESE[] = u"*Japanese";
  static constexpr char16_t SELKA_ENGLISH[] = u"*English";

  // The analytics tracking id under which the choice of a language pack is counted.
  static constexpr std::string_view KEY_LANG_PACK_TRACKING_ID = "lang_pack_tracking_id";
  static constexpr char16_t DEFAULT_LANG_PACK_TRACKING_ID[] = u"UA-00000000-1";

  static constexpr int32_t LANGUAGENEW_STATE_INIT = 0;
  static constexpr int32_t LANGUAGENEW_STATE_NONE = 1;
  static constexpr int32_t LANGUAGENEW_STATE_DISP = 2;

  // The line and field separators of one resource text file.
  class LangPackFormat : public Object {
   public:
    String File;
    char16_t LineCode = u'\n';
    char16_t SegCode = u'\t';
  };

  struct Position {
    int32_t Line = 0;
    int32_t Segment = 0;
  };

  class LangPackRecord;

  struct RecordPosition {
    int32_t Line = 0;
    int32_t Segment = 0;
    Ref<LangPackRecord> Record;
  };

  // One record of a template joined with its translations: the places where its source texts
  // occur, one source text and one translation per consecutive field.
  class LangPackRecord : public Object {
   public:
    LangPackRecord(int32_t id, const String& file, const String& text);
    void AddPosition(int32_t line, int32_t segment) { Positions.push_back({line, segment}); }

    int32_t Id = 0;
    String File;
    std::vector<Position> Positions;
    std::vector<String> From;
    // Shared between records that refer to one another.
    std::shared_ptr<std::vector<String>> To = std::make_shared<std::vector<String>>();
    bool RefOther = false;
    Ref<LangPackRecord> RefRecord;
  };

  // A source text split into the words a translator translates and a trailing number or sign
  // (`Footer`: "+", "-", digits and the roman numerals Ⅰ to Ⅹ), so that "Sword2" and "Sword10"
  // can share one translation.
  class NameElement : public Object {
   public:
    NameElement(const String& id, const String& src);
    // False exactly for the characters a footer is made of.
    static bool IsLocalize(char16_t c);
    String ToString() const override { return Text + Footer; }

    String Id;
    String Text;
    String Footer;
  };

  // The header of one pack.
  class LanguagePackInfo : public Object {
   public:
    String Author;
    String Code;
    String Title;
    String Appli;
    String Version;
    String Scale;
  };

  // --- Translation -------------------------------------------------------------------------

  // The text in the current language; null and "" come back unchanged.
  static String TranslateText(const String& text, bool tabCheck);
  // The uncached translation with normalisation and retries.
  static String CallTranslateText(const String& text, bool tabCheck);
  // The translation of `text` with its placeholders "<0>" … filled from the tab-separated `arg`.
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t value);
  static String LT(const String& text, int32_t value) { return LT(text, int64_t{value}); }
  static String LT(const String& text, const Exception& e);
  static String TranslateSoftLabel(const String& softlabel);
  static bool TranslateBuiltInMultiLangText(const String& text, String& to);
  static bool TranslateConsoleText(const String& text, String& to);
  // `src` with the colour, size and style tags that it opens and leaves open closed at its end.
  static String AdjustMacroScope(const String& src);
  // Empties the translation cache and the language configuration's settings cache.
  static void ClearCache();
  // The per-frame expiry of cached translations unused for 20 frames.
  static void RemoveExpiredTranslateCache(Ptr<Object> sender);
  // Number of cached translations.
  static int32_t TranslateCacheCount();

  // A change clears the translation caches.
  static void SetTranslateEnable(bool enable);
  static bool TranslateEnabled() { return translateEnable_; }
  static inline std::atomic<bool> translateEnable_{true};
  // `Graphics.DrawString` translates the strings it draws; the text layout clears it while it
  // draws texts that are already translated.
  static inline thread_local bool InternalTranslateEnable = true;
  // Whether the packaged-asset reader on this thread also tries the language pack's folders.
  static inline thread_local bool UseResourceLanguage = false;
  // Registers a loader run instead of reading the built-in English tables' file.
  static void RegistTranslateTable(std::function<void()> method);

  static bool Japanese();
  static bool English();
  // Whether the installed package is the Japanese edition.
  static bool JapanesePackage();
  static bool IsUSA();
  static bool IsJapaneseStyleCalendar();
  static bool IsWakachiStyle();
  static bool IsJapaneseStyleTextLayout();
  // Japanese, or a language pack whose font scale is at least 100 percent: captions fit as laid
  // out.
  static bool IsShortWords();
  // --- Hindi display conversion ------------------------------------------------------------
  //
  // Hindi is drawn with a font in a legacy glyph encoding, in which each glyph of a syllable
  // (consonant halves, conjuncts, vowel signs, the reph) has its own code and the short vowel
  // sign i comes before its consonant. Texts are converted just before they are measured or
  // drawn, and the results are kept while they are used every few frames.

  // The glyph sequence of a Devanagari text while the language is Hindi ("hi") and the switch is
  // on; the text itself otherwise. A text that breaks off inside a syllable comes back converted
  // as far as it goes, and is not kept.
  static String UnicodeToChanakya(const String& text);
  // `UnicodeToChanakya` converts while set; the text layout clears it once a text is converted,
  // so that its pieces are not converted again when they are measured and drawn.
  static inline thread_local bool UnicodeToChanakyaEnable = true;
  // Raises U+0040 to U+007D by 0xC0, where the font's tables list those glyphs.
  static String conv(const String& str);
  // `source` with the first `find` at or after `begin` replaced; unchanged when there is none.
  static String ReplaceOnce(const String& source, int32_t begin, const String& find,
                            const String& replace);

  // A converted text and the frame of its creation or last use.
  struct ChanakyaCache {
    String Text;
    int32_t Frame = 0;
  };
  // The glyph pair table: a Devanagari sequence and the glyphs that replace it.
  static Array<String> HINDI_FROM;
  static Array<String> HINDI_TO;
  // Characters the Hindi font cannot show; a pair whose glyphs hold one is dropped.
  static const Array<char16_t> hindi_empty;
  static inline bool hindi_empty_apply = false;
  static inline std::map<String, ChanakyaCache> chanakyaCacheTable_;
  static inline int32_t chanakyaCacheCheckFrame_ = -1;

  // --- Game text tables --------------------------------------------------------------------

  static void SetSoftLabelTable(const Table& softlabelTable);
  static void SetTextTable(const Table& textTable);
  static void ClearTextTable();
  static void ClearSoftLabelTable();
  // The table bucketed by text length, with the key variants of colour tags and wave dashes.
  static TextTable MakeTextTable(const Table& textTable);

  // --- Language choice ---------------------------------------------------------------------

  // The current language number: 0 Japanese, 1 English, or the chosen pack's priority.
  static int32_t Get();
  static int32_t Get(Ptr<java::util::JLocale> locale);
  static String GetLanguageCode();
  static Languages GetLanguage();
  // The folder of a language's packaged variants ("Japanese.lproj" or "English.lproj").
  static String GetFolder(int32_t language);
  static String GetFolder();
  // Start-up: the language archive, the offered packs, the chosen pack.
  static void Init();
  static void InitStaticFields();
  static Ref<LanguagePackInfo> GetLanguagePackInfo(const Array<uint8_t>& data);
  // Switches to a pack (a system pack's file name, a built-in name, or a custom pack with its
  // bytes); false when it cannot be read, and the language stays as it was.
  static bool SetLanguagePack(const String& file, const Array<uint8_t>& data, bool save);
  static void CheckNewLanguage();
  static void SaveNewLanguage();
  static void DeleteNewLanguage();
  static void SetNewLanguageState(int32_t state);
  static int32_t GetNewLanguageState();
  static void DrawNewLanguage(Ptr<ui::Graphics> g, float x, float y, int32_t yFrame,
                              int32_t sebFrame);
  static Ref<LanguageConfig::Settings> GetSettings();
  static bool IsLanguageSwitch();
  static bool IsLanguageCreate();
  static String GetLanguagePackTitle();
  static String GetLanguagePackAuthor();
  static int32_t GetLanguagePackScale();

  // --- Multi-language and console tables ---------------------------------------------------

  static void MakeBuiltInMultiLangTable();
  static void StartForceTranslation();
  static bool IsJoystickEmulation();
  static bool IsKeyboardEmulation();
  static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(Ptr<ui::Graphics> g, int32_t viewW, int32_t viewH,
                                                  int32_t frame);

  // --- Language packs ----------------------------------------------------------------------

  // Loads a pack, with an optional partial pack read first; null `data` returns to no pack.
  // A failure puts the previous pack state back and reaches the caller.
  static void LoadLanguagePack(const Array<uint8_t>& data, const Array<uint8_t>& partialData);
  // For a ".txt" file for which the loaded pack has rows, the file's bytes with those rows
  // applied; otherwise `data` itself.
  static Array<uint8_t> ConvertLanguagePack(const String& file, const Array<uint8_t>& data);
  using TemplateMap = std::map<String, std::vector<Ref<LangPackRecord>>>;
  using RecordTable = std::vector<Ref<LangPackRecord>>;
  static TemplateMap ReadTemplate(const Array<uint8_t>& bin, RecordTable& records);
  static TemplateMap ReadTemplate(const String& templateSource, RecordTable& records);
  static RecordTable ReadLangPackRecords(const String& langSource);
  static std::map<String, String> GetBuiltInLanguagePack(const String& code, bool jp);
  static String GetTitle(const String& code);
  static Array<String> GetLanguagePackFolders() { return langPackFolders_; }
  static std::vector<Row> GetSystemLanguagePackFiles();
  static String GetLanguagePackFile();
  static String GetCustomLanguagePackLocation();
  // A translation template of every text for version `version`: its file name and text, and
  // with `separate` a copy text as well (none otherwise). `japanese` makes a Japanese template.
  static void MakeLangPackTemplate(bool japanese, int32_t version, String& file, String& orgData,
                                   String& copyData, bool separate);
  static void MakeLangPackTemplate(bool japanese, int32_t version, String& file, String& data);
  // Shortens a pack text for translators against its template text: a text that repeats an
  // earlier one apart from its footer becomes a formula over the earlier record, and rows that
  // the packaged pack best fitting the device's locale already translates take its translations
  // (with `separate`, into `copyText`, which is otherwise left empty). `fileFooter` receives the
  // language suffix of that pack's file name, or null. Raises an error when the text has no
  // records, when a template or pack of the language archive cannot be read, or when a record
  // is left without translations.
  static void OptimizeLanguagePack(const String& data, const String& templateSource,
                                   String& fileFooter, String& originalText, String& copyText,
                                   bool separate);
  // Whether a pack is loaded (neither built-in Japanese nor English).
  static bool LanguagePackLoaded();

  // The resource folder names of the loaded pack, most specific first; null without a pack.
  static inline Array<String> langPackFolders_;

  // --- Built-in tables ---------------------------------------------------------------------

  // Reads the game's soft-label and text tables again from the packaged data archive.
  static void LoadTranslateTable();
};

}  // namespace selka::tessel::util
