#include "library/lang/language.h"

#include "library/core/exception.h"

namespace selka::tessel::util {

String Language::LT(const String&, const String&) { NotBuilt("Language::LT"); }
String Language::LT(const String&, int64_t) { NotBuilt("Language::LT"); }
String Language::TranslateText(const String&, bool) { NotBuilt("Language::TranslateText"); }
bool Language::Japanese() { NotBuilt("Language::Japanese"); }
int32_t Language::Get() { NotBuilt("Language::Get"); }
void Language::SaveNewLanguage() { NotBuilt("Language::SaveNewLanguage"); }
String Language::GetLanguageCode() { NotBuilt("Language::GetLanguageCode"); }
String Language::TranslateSoftLabel(const String&) { NotBuilt("Language::TranslateSoftLabel"); }
bool Language::English() { NotBuilt("Language::English"); }
void Language::Init() { NotBuilt("Language::Init"); }
void Language::SetTranslateEnable(bool) { NotBuilt("Language::SetTranslateEnable"); }
bool Language::JapanesePackage() { NotBuilt("Language::JapanesePackage"); }
String Language::GetFolder() { NotBuilt("Language::GetFolder"); }
Array<uint8_t> Language::ConvertLanguagePack(const String&, const Array<uint8_t>&) {
  NotBuilt("Language::ConvertLanguagePack");
}
bool Language::IsShortWords() { NotBuilt("Language::IsShortWords"); }
String Language::UnicodeToChanakya(const String&) { NotBuilt("Language::UnicodeToChanakya"); }
bool Language::TranslateConsoleText(const String&, String&) {
  NotBuilt("Language::TranslateConsoleText");
}
bool Language::IsJapaneseStyleTextLayout() { NotBuilt("Language::IsJapaneseStyleTextLayout"); }
void Language::ClearCache() { NotBuilt("Language::ClearCache"); }

}  // namespace selka::tessel::util
