/*
 * Reads, writes and deletes engine preferences under names built by GetKey, so a value set through
 * one method is found again by the others. GetKey works on the library's own text type, and Utf8
 * converts its result just before the engine is called. Nothing is cached here.
 */
#include "library/io/player_prefs.h"

#include <string>

#include "host/store/data_folder.h"
#include "library/core/exception.h"
#include "library/util/config.h"

namespace selka::tessel::io {

using selka::common::cfg::Config;

namespace {

constexpr char16_t SHARED_PACKAGE_PREFIX[] = u"root_";

host::Preferences& Engine() { return host::DataFolder::Current().EnginePreferences(); }

// A null text reaches the engine as an empty string.
std::string Utf8(const String& key) { return key.IsNull() ? std::string() : key.ToUtf8(); }

}  // namespace

// A root folder of "a/b/" and the key "vol" give "a_b_vol". No separator is added, so with "a/b"
// the name is "a_bvol". A change to this rule would leave stored values unreachable under their
// old names.
String PlayerPrefs::GetKey(const String& key) {
  const String root = Config::ROOT_FOLDER;
  if (!root.IsNull() && !root.IsEmpty()) {
    std::u16string prefix(root.View());
    for (char16_t& c : prefix) {
      if (c == u'/') c = u'_';
    }
    return String::FromUtf16(prefix) + key;
  }
  if (Config::MULTIPLE_PACKAGE) return String(SHARED_PACKAGE_PREFIX) + key;
  return key;
}

bool PlayerPrefs::HasKey(const String& key) { return Engine().HasKey(Utf8(GetKey(key))); }

int PlayerPrefs::GetInt(const String& key, int defaultValue) {
  return Engine().GetInt(Utf8(GetKey(key)), defaultValue);
}

float PlayerPrefs::GetFloat(const String& key, float defaultValue) {
  return Engine().GetFloat(Utf8(GetKey(key)), defaultValue);
}

String PlayerPrefs::GetString(const String& key, const String& defaultValue) {
  const std::string name = Utf8(GetKey(key));
  host::Preferences& engine = Engine();
  // Returning early hands the caller's default back as it is; a null default would otherwise
  // become "" in Utf8.
  if (!engine.HasKey(name)) return defaultValue;
  return String::FromUtf8(engine.GetString(name, Utf8(defaultValue)));
}

void PlayerPrefs::SetInt(const String& key, int value) {
  Engine().SetInt(Utf8(GetKey(key)), value);
}

void PlayerPrefs::SetFloat(const String& key, float value) {
  Engine().SetFloat(Utf8(GetKey(key)), value);
}

void PlayerPrefs::SetString(const String& key, const String& value) {
  Engine().SetString(Utf8(GetKey(key)), Utf8(value));
}

void PlayerPrefs::DeleteKey(const String& key) { Engine().DeleteKey(Utf8(GetKey(key))); }

void PlayerPrefs::Save() { Engine().Save(); }

void PlayerPrefs::DeleteAll() {
  if (Config::MULTIPLE_PACKAGE) throw Exception(u"DeleteAll は使えません。");
  Engine().DeleteAll();
}

}  // namespace selka::tessel::io
