// The store's install referrer.

#include "library/platform/java_handle.h"
#include "library/platform/java_plugin.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::native {

namespace {

// GetInstallReferrer fetches the referrer text from Java and returns either all of it, for a null
// key, or the one value that ReferrerValue finds for the key. The helpers work on views into that
// text, and only the value found is made into a new String. A key that is not found gives null.
bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string_view Trimmed(std::u16string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The value of `key` among "name=value&..." pairs; values are neither trimmed nor decoded.
String ReferrerValue(std::u16string_view text, std::u16string_view key) {
  size_t position = 0;
  while (position < text.size()) {
    const size_t equals = text.find(u'=', position);
    if (equals == std::u16string_view::npos) break;
    const std::u16string_view name = Trimmed(text.substr(position, equals - position));
    const size_t amp = text.find(u'&', equals + 1);
    const size_t end = amp == std::u16string_view::npos ? text.size() : amp;
    // The first match wins. In "a=1& b=2" with key "b", the second pass starts at 4, trims " b" to
    // "b" and returns "2". A value may itself hold "=", since it runs to the next "&".
    if (name == key) return String::FromUtf16(text.substr(equals + 1, end - equals - 1));
    if (amp == std::u16string_view::npos) break;
    position = amp + 1;
  }
  return nullptr;
}

}  // namespace

String SelkaPlugin::GetInstallReferrer(const String& key) {
  return OnUiThread([&]() -> String {
    if (!IsPhonePlatform()) return nullptr;
    const String text = TextFromJava(Utility->Call("getInstallReferrer"));
    if (text.IsNull() || key.IsNull()) return text;
    return ReferrerValue(text.View(), key.View());
  });
}

}  // namespace selka::tessel::native
