/*
 * Runs each text through the language library in the order given, so positions in the result match
 * the input.
 */
#include "game/data/translated.h"

#include "library/lang/language.h"

namespace marrowtide::data {

Array<String> Translated(std::initializer_list<String> texts) {
  Array<String> list(static_cast<int32_t>(texts.size()));
  int32_t i = 0;
  for (const String& text : texts) {
    list[i++] = selka::tessel::util::Language::TranslateText(text, false);
  }
  return list;
}

}  // namespace marrowtide::data
