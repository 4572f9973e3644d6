/*
 * Turns a run of text into a sorted map of strings and reads typed values back out of it. The
 * constructor walks the text with a position that GetBundleString moves forward, taking one token
 * as the key and the next as its value until the position becomes −1. Tokens are collected raw and
 * go through Unescape once they are complete. The number getters fetch their text through
 * GetString, so a missing key ends in the same exception for each of them.
 */
#include "library/app/bundle.h"

#include "library/core/java/lang/j_number.h"

namespace selka::tessel::ui {

using java::lang::JFloat;
using java::lang::JInteger;
using java::lang::JLong;

namespace {

constexpr char16_t IDEOGRAPHIC_SPACE = u'\u3000';

bool IsSeparator(char16_t c) {
  return c == u' ' || c == u',' || c == u'=' || c == IDEOGRAPHIC_SPACE;
}

// Backslash-quote becomes a quote, then a doubled backslash one backslash.
String Unescape(const std::u16string& raw) {
  std::u16string quotes;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == u'\\' && i + 1 < raw.size() && raw[i + 1] == u'"') {
      quotes += u'"';
      ++i;
    } else {
      quotes += raw[i];
    }
  }
  // The second pass works on the result of the first and skips the latter backslash of a pair, so
  // four in a row become two.
  std::u16string out;
  for (size_t i = 0; i < quotes.size(); ++i) {
    out += quotes[i];
    if (quotes[i] == u'\\' && i + 1 < quotes.size() && quotes[i + 1] == u'\\') ++i;
  }
  return String::FromUtf16(out);
}

[[noreturn]] void Missing() { throw IllegalArgumentException(); }

}  // namespace

Bundle::Bundle(const String& data) {
  int32_t index = 0;
  while (index != -1) {
    String key;
    index = GetBundleString(data, index, key);
    String value;
    // For "a=1,b" the positions run 0, 2, 4 and then −1: the key b uses up the text, and this call
    // with −1 only sets the value to empty.
    index = GetBundleString(data, index, value);
    // A text that ends after a key keeps that key with an empty value.
    if (!key.IsEmpty()) data_[key] = value;
  }
}

// Separators before a token are skipped. A quoted token takes everything up to its closing quote,
// even nothing, so an empty quoted value does not swallow the next key.
int32_t Bundle::GetBundleString(const String& src, int32_t index, String& result) {
  std::u16string token;
  result = u"";
  if (index < 0) return -1;
  const int32_t length = src.Length();
  bool quoted = false;
  bool started = false;
  bool ended = false;
  while (index < length) {
    const char16_t c = src[index];
    ++index;
    if (!started) {
      if (IsSeparator(c)) continue;
      started = true;
      if (c == u'"') {
        quoted = true;
        continue;
      }
    }
    // The token still holds its backslashes here, which is how an escaped quote is told from the
    // closing one.
    const bool closes =
        quoted ? (c == u'"' && (token.empty() || token.back() != u'\\')) : IsSeparator(c);
    if (closes) {
      ended = true;
      break;
    }
    token += c;
  }
  result = Unescape(token);
  // A closing character at the very end also gives −1, so "a=1," does not start another round.
  return ended && index < length ? index : -1;
}

Array<String> Bundle::Keys() const {
  Array<String> keys(static_cast<int32_t>(data_.size()));
  int32_t i = 0;
  for (const auto& [key, value] : data_) keys[i++] = key;
  return keys;
}

String Bundle::GetString(const String& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) Missing();
  return it->second;
}

String Bundle::GetString(const String& key, const String& defaultValue) const {
  auto it = data_.find(key);
  // A key stored with an empty value counts as present and does not give the default.
  return it == data_.end() ? defaultValue : it->second;
}

int32_t Bundle::GetInt(const String& key) const { return JInteger::ParseInt(GetString(key)); }
int64_t Bundle::GetLong(const String& key) const { return JLong::ParseLong(GetString(key)); }
float Bundle::GetFloat(const String& key) const { return JFloat::ParseFloat(GetString(key)); }

int32_t Bundle::GetInt(const String& key, int32_t defaultValue) const {
  const String value = GetString(key);
  try {
    return JInteger::ParseInt(value);
  } catch (const NumberFormatException&) {
    return defaultValue;
  }
}

int64_t Bundle::GetLong(const String& key, int64_t defaultValue) const {
  const String value = GetString(key);
  try {
    return JLong::ParseLong(value);
  } catch (const NumberFormatException&) {
    return defaultValue;
  }
}

float Bundle::GetFloat(const String& key, float defaultValue) const {
  const String value = GetString(key);
  try {
    return JFloat::ParseFloat(value);
  } catch (const NumberFormatException&) {
    return defaultValue;
  }
}

}  // namespace selka::tessel::ui
