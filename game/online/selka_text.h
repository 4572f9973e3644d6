#pragma once

#include <atomic>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/string.h"

namespace marrowtide::system {

// The translation of the service screens' texts (connection overlay, friends, shop, migration,
// install bonus, support, rankings). The game's translation comes first; where it has no entry
// and the language is not Japanese, a few built-in English texts stand in, so that the service
// screens read in English even without a language pack.
class SelkaText {
 public:
  SelkaText() = default;

  static String LT(const String& text);
  // With "<0>", "<1>", … filled from the tab-separated `arg`.
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int32_t arg);

 private:
  // The built-in rows, Japanese then English; after the first lookup in another language their
  // line breaks read "<br>", so a text matches whichever way its breaks are written.
  static inline Array<Array<String>> TRANSLATE_TABLE = Array<Array<String>>::Of({
      Array<String>::Of({u"しばらくお待ちください", u"Please wait..."}),
      Array<String>::Of({u"マロウタイド", u"Marrowtide"}),
  });
  static inline std::atomic<bool> convertTranslateTable_{false};
};

}  // namespace marrowtide::system
