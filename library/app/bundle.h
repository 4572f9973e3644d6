#pragma once

// The key/value extras of the launch intent, parsed from the platform's text.
//
// The text holds keys and values one after the other, separated by spaces, commas or equals
// signs; a value in double quotes keeps everything up to the closing quote (a backslash keeps a
// quote inside), even nothing.

#include <cstdint>
#include <map>

#include "library/core/core.h"

namespace selka::tessel::ui {

class Bundle : public Object {
 public:
  Bundle() = default;
  explicit Bundle(const String& data);

  // Reads the token at `index` into `result`; answers the position after it, or −1 when the
  // text is used up.
  static int32_t GetBundleString(const String& src, int32_t index, String& result);

  Array<String> Keys() const;
  bool ContainsKey(const String& key) const { return data_.count(key) != 0; }
  bool IsEmpty() const { return data_.empty(); }
  void Put(const String& key, const String& value) { data_[key] = value; }

  // A missing key or a value that does not parse raises an error.
  String GetString(const String& key) const;
  String GetString(const String& key, const String& defaultValue) const;
  int32_t GetInt(const String& key) const;
  int64_t GetLong(const String& key) const;
  float GetFloat(const String& key) const;
  // The default when the value does not parse; a missing key still raises, as GetString does.
  int32_t GetInt(const String& key, int32_t defaultValue) const;
  int64_t GetLong(const String& key, int64_t defaultValue) const;
  float GetFloat(const String& key, float defaultValue) const;

 private:
  std::map<String, String> data_;
};

}  // namespace selka::tessel::ui
