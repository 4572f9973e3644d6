#include "library/lang/language.h"

#include "library/core/exception.h"

namespace selka::tessel::util {

String Language::LT(const String&, const String&) { NotBuilt("Language::LT"); }
String Language::LT(const String&, int64_t) { NotBuilt("Language::LT"); }
String Language::TranslateText(const String&, bool) { NotBuilt("Language::TranslateText"); }
bool Language::Japanese() { NotBuilt("Language::Japanese"); }
bool Language::English() { NotBuilt("Language::English"); }
bool Language::JapanesePackage() { NotBuilt("Language::JapanesePackage"); }

}  // namespace selka::tessel::util
