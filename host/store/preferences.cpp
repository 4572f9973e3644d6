/*
 * Keeps typed settings in memory, backed by one file for each key. The constructor decodes the
 * whole folder once; from then on the getters answer from the map alone, while setters and
 * deletions change the files first and the map second, under one lock. Encode and Decode are the
 * two ends of the stored form and must change together.
 */
#include "host/store/preferences.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>

namespace host {

namespace {

// A stored value is one tag byte and the value: a text as UTF-8, a number in
// decimal, a float by its 32 bits in decimal so that it comes back exactly.
constexpr char TAG_STRING = 's';
constexpr char TAG_INT = 'i';
constexpr char TAG_FLOAT = 'f';

// The whole text must be one number within T's range: "42" parses, while "", "42x", " 42" and an
// overflowing number give nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The int 42 is stored as "i42", the float 1.0 as "f1065353216" (its bits, 0x3F800000), and an
// empty text as "s" alone.
std::string Encode(const std::variant<std::string, int, float>& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return TAG_STRING + *text;
  if (const auto* number = std::get_if<int>(&value)) return TAG_INT + std::to_string(*number);
  return TAG_FLOAT + std::to_string(std::bit_cast<uint32_t>(std::get<float>(value)));
}

std::optional<std::variant<std::string, int, float>> Decode(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  // Skips the tag. The check for empty input must come first, or size() - 1 would wrap round.
  const std::string_view body(reinterpret_cast<const char*>(bytes.data()) + 1, bytes.size() - 1);
  switch (bytes[0]) {
    case TAG_STRING:
      return std::string(body);
    case TAG_INT:
      if (auto number = ParseNumber<int>(body)) return *number;
      return std::nullopt;
    case TAG_FLOAT:
      if (auto bits = ParseNumber<uint32_t>(body)) return std::bit_cast<float>(*bits);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : files_(std::move(folder)) {
  for (const std::string& key : files_.Keys()) {
    const auto bytes = files_.Get(key);
    if (!bytes) continue;
    if (auto value = Decode(*bytes)) {
      values_.emplace(key, std::move(*value));
    } else {
      files_.Remove(key);
    }
  }
}

bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard guard(lock_);
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  std::lock_guard guard(lock_);
  // If removing the file throws, the map still holds the key and agrees with the disk.
  files_.Remove(key);
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void Preferences::DeleteAll() {
  std::lock_guard guard(lock_);
  for (const std::string& key : files_.Keys()) files_.Remove(key);
  values_.clear();
}

// Returns a copy made under the lock, so a later Set cannot change what the caller holds. No
// conversion takes place: an int read as a float gives the default.
template <typename T>
T Preferences::Get(std::string_view key, T defaultValue) const {
  std::lock_guard guard(lock_);
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  // T is deduced from the default, so the view has to become a std::string, the type that Value
  // holds.
  return Get(key, std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  return Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  return Get(key, defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::Set(std::string_view key, Value value) {
  const std::string encoded = Encode(value);
  std::lock_guard guard(lock_);
  // The tag makes the encoded value at least one byte long, so Put takes its synced path even for
  // an empty text. If it throws, the map keeps the earlier value.
  files_.Put(key, std::span(reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size()));
  values_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace host
