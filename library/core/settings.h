#pragma once

// Values that a player's machine, a test or a service operator may need to change without a new
// build: built-in keys, service hosts, the CA file, analytics ids.
//
// They come from one small file in the user's configuration folder,
// $XDG_CONFIG_HOME/marrowtide/settings.ini (~/.config when the variable is unset), one
// `key = value` a line; blank lines and lines starting with '#' or ';' are ignored. Every key has
// a default, given by the code that reads it; a key missing from the file, or whose value does not
// parse as the type asked for, reads as that default. The module that uses a key declares the
// key and its default once, as constants in its header, so that `pack` and the game agree; hosts
// and ids default to empty.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "library/core/array.h"
#include "library/core/string.h"

class Settings {
 public:
  // The settings of this user, read from the file at first use.
  static Settings& Global();
  // Where Global() reads from.
  static std::string DefaultPath();

  // Empty settings: every key reads as its default.
  Settings() = default;
  // Reads a settings file; a missing file gives empty settings. Raises IOException when the file
  // exists but cannot be read.
  static Settings FromFile(const std::string& path);
  // Reads settings text, for tests and tools.
  static Settings FromText(std::string_view text);

  Settings(const Settings& other);
  Settings& operator=(const Settings& other);

  String GetString(std::string_view key, const String& fallback) const;
  int32_t GetInt(std::string_view key, int32_t fallback) const;
  int64_t GetLong(std::string_view key, int64_t fallback) const;
  // true, yes, on and 1 are true; false, no, off and 0 are false (any case).
  bool GetBool(std::string_view key, bool fallback) const;
  // A comma-separated list of integers, such as a built-in key table.
  Array<int32_t> GetInts(std::string_view key, const Array<int32_t>& fallback) const;

  // Whether the file set the key.
  bool Has(std::string_view key) const;
  // Sets a value in memory (tests, command-line overrides); the file is not written.
  void Set(std::string_view key, std::string_view value);

 private:
  // The raw UTF-8 value, or nothing when the key is not set.
  std::optional<std::string> Find(std::string_view key) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> values_;
};
