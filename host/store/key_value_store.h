#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A store of byte values under text keys, one file a key in one folder: the
// phone plug-in keeps its preferences here, and the record store keeps the
// saves here in its preference mode. Every write is all-or-nothing
// (WriteFileAtomic), so a save interrupted by a crash leaves the record as it
// was, and durable before `Put` returns; only a new key with an empty value,
// which holds nothing yet, is created without waiting for the disk. An empty
// value is a value; a missing key reads as nothing.
//
// Keys are any text, "/" and ".." included: a key is spelled into its file name
// with every byte outside [A-Za-z0-9_-] written as %XX, so no key can reach
// outside the folder, and none collides with the temporaries, whose names begin
// with a dot.
//
// Safe to use from several threads; every failure of the file system is raised
// as StoreError.
class KeyValueStore {
 public:
  // Creates the folder when missing and clears temporaries left by an
  // interrupted write.
  explicit KeyValueStore(std::filesystem::path folder);

  void Put(std::string_view key, std::span<const uint8_t> value);
  std::optional<std::vector<uint8_t>> Get(std::string_view key) const;
  bool Exists(std::string_view key) const;
  // Removing a missing key does nothing.
  void Remove(std::string_view key);
  // Every stored key, in ascending byte order.
  std::vector<std::string> Keys() const;

  const std::filesystem::path& Folder() const { return folder_; }

  // The file name that holds `key`, and back; nothing for a name that no key
  // produces.
  static std::string FileNameOf(std::string_view key);
  static std::optional<std::string> KeyOf(std::string_view fileName);

 private:
  std::filesystem::path PathOf(std::string_view key) const;

  std::filesystem::path folder_;
  mutable std::mutex lock_;
};

}  // namespace host
