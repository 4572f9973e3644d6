/*
 * Looks a text up in the game's language pack first and, when that returns it unchanged and the
 * language is not Japanese, in a small built-in table; a text found in neither comes back as
 * given.
 */
#include "game/online/selka_text.h"

#include <atomic>
#include <string>

#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace marrowtide::system {

using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;

namespace {

String WithBreakTags(const String& text) { return StringUtil::Replace(text, u"\n", u"<br>"); }

}  // namespace

String SelkaText::LT(const String& text) {
  const String translated = Language::TranslateText(text, true);
  if (!(translated == text)) return translated;
  if (Language::Japanese()) return text;
  Array<Array<String>>& table = TRANSLATE_TABLE;
  // Running the conversion twice gives the same table, so it needs no lock.
  if (!convertTranslateTable_) {
    for (const Array<String>& row : table) {
      for (int32_t i = 0; i < row.Length(); ++i) row[i] = WithBreakTags(row[i]);
    }
    convertTranslateTable_ = true;
  }
  // The rows hold "<br>" by now, so a text written with line feeds has to be turned the same way
  // before it can match.
  const String key = WithBreakTags(text);
  for (const Array<String>& row : table) {
    if (row.Length() >= 2 && row[0] == key) return row[1];
  }
  return text;
}

String SelkaText::LT(const String& text, const String& arg) {
  return StringUtil::Replace(LT(text), arg);
}

String SelkaText::LT(const String& text, int32_t arg) { return LT(text, String::FromInt(arg)); }

}  // namespace marrowtide::system
