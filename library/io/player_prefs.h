#pragma once

#include "library/core/string.h"

namespace selka::tessel::io {

// The library's only way into the engine's key-value preferences. Every key takes the prefix of
// the current application, so that applications sharing one package, or hosted in one process,
// keep their preferences apart: Config::ROOT_FOLDER with its "/" turned into "_", else "root_"
// while Config::MULTIPLE_PACKAGE is on, else nothing.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  static bool HasKey(const String& key);
  // The value, or the default when the key holds none (0, 0 and "" for the short forms).
  static int GetInt(const String& key, int defaultValue = 0);
  static float GetFloat(const String& key, float defaultValue = 0.0f);
  static String GetString(const String& key, const String& defaultValue = u"");
  static void SetInt(const String& key, int value);
  static void SetFloat(const String& key, float value);
  static void SetString(const String& key, const String& value);
  static void DeleteKey(const String& key);
  // Writes the preferences to permanent storage.
  static void Save();
  // Removes every preference. Applications sharing one package would lose each other's, so with
  // Config::MULTIPLE_PACKAGE on it raises Exception "DeleteAll は使えません。" and deletes nothing.
  static void DeleteAll();
  static bool IsFileSystem() { return false; }

  // The key under which the engine keeps `key`.
  static String GetKey(const String& key);
};

}  // namespace selka::tessel::io
