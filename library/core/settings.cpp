/*
 * Parses `key = value` text into a string map and converts a value to the type asked for at each
 * read. Text reaches the map through FromFile and FromText, or one key at a time through Set; the
 * typed getters go through Find, which copies the raw string out under the mutex. Parsing happens
 * after the lock is released, and a value that does not convert yields the caller's fallback
 * instead of an error.
 */
#include "library/core/settings.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "library/core/exception.h"

namespace {

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

// Succeeds only if the whole trimmed text is one decimal number that fits N: "12px" fails, and
// "3000000000" fails for int32_t but parses for int64_t.
template <typename N>
bool ParseNumber(std::string_view text, N* out) {
  text = Trim(text);
  // std::from_chars accepts a minus sign but no plus sign, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// If reading the file throws, the static stays uninitialised and the next call tries again.
Settings& Settings::Global() {
  // Never destroyed: workers may read settings while the program exits.
  static Settings* settings = new Settings(FromFile(DefaultPath()));
  return *settings;
}

std::string Settings::DefaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME.
  if (config != nullptr && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home != nullptr ? home : "") + "/.config";
  }
  return folder + "/marrowtide/settings.ini";
}

Settings Settings::FromFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno == ENOENT || errno == ENOTDIR) return Settings();
    throw IOException(String::FromUtf8(path + ": " + std::strerror(errno)));
  }
  std::string text;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
  const bool failed = std::ferror(file) != 0;
  // Saved before fclose, which may change errno.
  const int error = errno;
  std::fclose(file);
  if (failed) throw IOException(String::FromUtf8(path + ": " + std::strerror(error)));
  return FromText(text);
}

// Splits each line at its first '=', so "a = b=c" gives key "a" and value "b=c". A later duplicate
// replaces the earlier value, "a =" stores an empty string that still counts as set, and a line
// without '=' or without a key is skipped.
Settings Settings::FromText(std::string_view text) {
  Settings settings;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) continue;
    settings.values_[std::string(key)] = std::string(Trim(line.substr(equals + 1)));
  }
  return settings;
}

// The mutex cannot be copied, so the new object gets its own and only the source is locked.
Settings::Settings(const Settings& other) {
  std::lock_guard lock(other.mutex_);
  values_ = other.values_;
}

Settings& Settings::operator=(const Settings& other) {
  if (this != &other) {
    // Takes both mutexes without deadlock when two threads assign in opposite directions. The self
    // check above keeps one mutex from being locked twice.
    std::scoped_lock lock(mutex_, other.mutex_);
    values_ = other.values_;
  }
  return *this;
}

// Returns a copy, so a concurrent Set cannot change the string while a getter parses it.
std::optional<std::string> Settings::Find(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

String Settings::GetString(std::string_view key, const String& fallback) const {
  const auto value = Find(key);
  return value ? String::FromUtf8(*value) : fallback;
}

int32_t Settings::GetInt(std::string_view key, int32_t fallback) const {
  const auto value = Find(key);
  int32_t n;
  // n is uninitialised until ParseNumber succeeds; the && keeps it from being read otherwise.
  return value && ParseNumber(*value, &n) ? n : fallback;
}

int64_t Settings::GetLong(std::string_view key, int64_t fallback) const {
  const auto value = Find(key);
  int64_t n;
  return value && ParseNumber(*value, &n) ? n : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const auto value = Find(key);
  if (!value) return fallback;
  for (const char* yes : {"true", "yes", "on", "1"}) {
    if (EqualsIgnoringCase(*value, yes)) return true;
  }
  for (const char* no : {"false", "no", "off", "0"}) {
    if (EqualsIgnoringCase(*value, no)) return false;
  }
  return fallback;
}

// All or nothing: "1, 2" gives two numbers, but "1,,2" or "1,2," has an empty item and returns the
// whole fallback.
Array<int32_t> Settings::GetInts(std::string_view key, const Array<int32_t>& fallback) const {
  const auto value = Find(key);
  if (!value) return fallback;
  std::vector<int32_t> numbers;
  std::string_view rest = *value;
  // A key set to blank means an empty list, unlike a missing key, which gives the fallback.
  if (Trim(rest).empty()) return Array<int32_t>(0);
  for (;;) {
    const size_t comma = rest.find(',');
    int32_t n;
    if (!ParseNumber(rest.substr(0, comma), &n)) return fallback;
    numbers.push_back(n);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  Array<int32_t> result(static_cast<int32_t>(numbers.size()));
  for (size_t i = 0; i < numbers.size(); ++i) result[static_cast<int32_t>(i)] = numbers[i];
  return result;
}

bool Settings::Has(std::string_view key) const { return Find(key).has_value(); }

void Settings::Set(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_[std::string(key)] = std::string(value);
}
