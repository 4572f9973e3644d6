#pragma once

#include "library/core/string.h"

namespace selka::tessel::io {

// The library's only way into the engine's key-value preferences; every key takes the prefix of
// the current application.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  static String GetString(const String& key, const String& defaultValue);
  static void SetString(const String& key, const String& value);
  static void DeleteKey(const String& key);
  // Writes the preferences to permanent storage.
  static void Save();
};

}  // namespace selka::tessel::io
