/*
 * Loads a conversation as a talker list and one text, and supplies two translated speaker names.
 */
#include "game/data/talk.h"

#include "game/data/string_array_stream.h"
#include "library/lang/language.h"

namespace marrowtide::data {

namespace {
// The marker in the table for a conversation that names no talker.
constexpr int32_t NO_TALKER = -1;
}  // namespace

Talk::Talk() : txt_(u"") {}

void Talk::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  charIndex_ = sa->GetIntArray();
  const Array<String> pages = sa->GetStringArray();
  String text = u"";
  if (!pages.IsNull()) {
    for (int32_t i = 0; i < pages.Length(); ++i) {
      // The first page is taken alone so that the text has no leading tab; pages A and B become A,
      // tab, B.
      text = i == 0 ? pages[i] : text + u"\t" + pages[i];
    }
  }
  txt_ = text;
}

int32_t Talk::GetTalkType() const {
  // The null and length tests must come before the access to element 0.
  if (charIndex_.IsNull() || charIndex_.Length() == 0 || charIndex_[0] == NO_TALKER) {
    return TALK_DEFAULT;
  }
  return charIndex_[0];
}

const String& Talk::operatorName() {
  // Translated on the first call and then kept, so a later language change does not alter it.
  static const String name = selka::tessel::util::Language::TranslateText(u"汐見こより", false);
  return name;
}

const String& Talk::apprenticeName() {
  static const String name = selka::tessel::util::Language::TranslateText(u"見習い少年", false);
  return name;
}

}  // namespace marrowtide::data
