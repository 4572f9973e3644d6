#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "host/store/key_value_store.h"

namespace host {

// The engine's key-value preferences: small typed settings (texts, ints,
// floats) such as the push token, the analytics queue, the permission request
// counts and the persistent log. Each key is one file of its folder, written
// all-or-nothing at the moment it is set, so Save has nothing left to do but is
// kept for callers that mark the point where settings must be on disk. Reading
// a key as another type than it was stored with gives the default, as a missing
// key does.
class Preferences {
 public:
  // Loads every key of the folder; a damaged file is dropped with its key.
  explicit Preferences(std::filesystem::path folder);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  // Every change is already written when its setter returns.
  void Save() {}

 private:
  using Value = std::variant<std::string, int, float>;
  // The value of a key stored as a T, or the default.
  template <typename T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);

  KeyValueStore files_;
  mutable std::mutex lock_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace host
