#pragma once

#include <atomic>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::util {

// Run-time translation of the Japanese display texts into the current language.
class Language {
 public:
  Language() = delete;

  // The translation of `text` with its placeholders filled from the tab-separated `arg`.
  static String LT(const String& text, const String& arg);
  // LT(text, the decimal text of value).
  static String LT(const String& text, int64_t value);
  // The translation of one display text; the text itself when translation is off or none exists.
  static String TranslateText(const String& text, bool tabCheck);
  static bool Japanese();
  // The current language number.
  static int32_t Get();
  // Start-up of translation: the language archive and the chosen pack.
  static void Init();
  // A change clears the translation caches.
  static void SetTranslateEnable(bool enable);
  static inline std::atomic<bool> translateEnable_{false};
  // Remembers the number of built-in language packs, so that the new-language mark shows once.
  static void SaveNewLanguage();
  // The loaded pack's language code, else "ja_JP" for Japanese and "en_US" otherwise.
  static String GetLanguageCode();
  // A soft-key label through the soft-label tables.
  static String TranslateSoftLabel(const String& softlabel);
  static bool English();
  // Whether the installed package is the Japanese edition.
  static bool JapanesePackage();

  // The folder of the current language's packaged variants ("Japanese.lproj" or "English.lproj").
  static String GetFolder();
  // For a ".txt" file for which a loaded language pack has rows, the file's bytes with those rows
  // applied; otherwise `data` itself.
  static Array<uint8_t> ConvertLanguagePack(const String& file, const Array<uint8_t>& data);

  // Whether the asset lookup tries the language packs' folders.
  static inline std::atomic<bool> UseResourceLanguage{false};
  // The folders of the loaded language packs, or none.
  static inline Array<String> langPackFolders;
  // Japanese, or a language pack whose font scale is at least 100 percent: captions fit as laid
  // out.
  static bool IsShortWords();
  // Devanagari converted for the legacy Hindi font; other texts unchanged.
  static String UnicodeToChanakya(const String& text);
};

}  // namespace selka::tessel::util
