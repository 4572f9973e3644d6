/*
 * Maps each key to one file and each file name back to its key, so the folder itself is the only
 * index. Operations on a single key go through PathOf, which spells the key and checks its length
 * before the lock is taken; Keys runs the spelling backwards over the directory listing. Values
 * are not cached, so each Get reads the disk.
 */
#include "host/store/key_value_store.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "host/store/file.h"
#include "host/store/store_error.h"

namespace host {

namespace {

// The file name of the empty key: "=" never comes out of the spelling, which
// writes it as %3D.
constexpr std::string_view EMPTY_KEY_FILE = "=";
// File names are limited to 255 bytes on the usual file systems.
constexpr size_t MAX_FILE_NAME = 255;

// Unlike isalnum, this does not depend on the locale, so a key keeps its file name from run to
// run. FileNameOf and KeyOf both rely on this set: changing it orphans files already stored.
bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Takes upper-case digits only, as FileNameOf writes them: "%2F" is a slash, "%2f" is no key's
// name.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  CreatePrivateFolder(folder_);
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder_.c_str()));
  if (!dir) ThrowStoreError("Cannot list", folder_, errno);
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    // This would also take the temporary of a write under way, so no other store may be writing to
    // the folder at this moment.
    if (name.starts_with(".tmp-")) RemoveFile(folder_ / std::string(name));
  }
}

std::string KeyValueStore::FileNameOf(std::string_view key) {
  if (key.empty()) return std::string(EMPTY_KEY_FILE);
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string name;
  // "save/1" becomes "save%2F1". The byte must be unsigned: a negative char would make c >> 4 a
  // negative index into HEX.
  for (const unsigned char c : key) {
    if (IsPlain(c)) {
      name += static_cast<char>(c);
    } else {
      name += '%';
      name += HEX[c >> 4];
      name += HEX[c & 15];
    }
  }
  return name;
}

std::optional<std::string> KeyValueStore::KeyOf(std::string_view fileName) {
  if (fileName == EMPTY_KEY_FILE) return std::string();
  if (fileName.empty()) return std::nullopt;
  std::string key;
  for (size_t i = 0; i < fileName.size(); ++i) {
    const unsigned char c = fileName[i];
    if (IsPlain(c)) {
      key += static_cast<char>(c);
      continue;
    }
    // An escape needs two more characters: in "a%2" the sign is at 1, and 1 + 2 reaches the size
    // 3. A dot fails here as well, which keeps ".", ".." and temporaries out of Keys.
    if (c != '%' || i + 2 >= fileName.size()) return std::nullopt;
    const int high = HexValue(fileName[i + 1]);
    const int low = HexValue(fileName[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const unsigned char decoded = static_cast<unsigned char>(high * 16 + low);
    // Only the one spelling of each key counts: a plain byte written as %XX is
    // a stranger's file.
    if (IsPlain(decoded)) return std::nullopt;
    key += static_cast<char>(decoded);
    i += 2;
  }
  return key;
}

std::filesystem::path KeyValueStore::PathOf(std::string_view key) const {
  const std::string name = FileNameOf(key);
  // The limit applies to the spelled name, where an escaped byte takes three characters: 255 plain
  // bytes fit, but only 85 escaped ones.
  if (name.size() > MAX_FILE_NAME) {
    throw StoreError("The key is too long to be stored in " + folder_.string() + ": " +
                     std::string(key.substr(0, 40)) + "...");
  }
  return folder_ / name;
}

void KeyValueStore::Put(std::string_view key, std::span<const uint8_t> value) {
  const std::filesystem::path path = PathOf(key);
  std::lock_guard guard(lock_);
  // A new key with an empty value reserves the key and holds nothing that a crash could lose.
  if (value.empty() && CreateEmptyFile(path)) return;
  // Also reached by an empty value whose key exists, since the old contents must still be
  // replaced.
  WriteFileAtomic(path, value);
}

std::optional<std::vector<uint8_t>> KeyValueStore::Get(std::string_view key) const {
  const std::filesystem::path path = PathOf(key);
  std::lock_guard guard(lock_);
  return ReadWholeFile(path);
}

bool KeyValueStore::Exists(std::string_view key) const {
  const std::filesystem::path path = PathOf(key);
  std::lock_guard guard(lock_);
  std::error_code error;
  const bool found = std::filesystem::is_regular_file(path, error);
  // A missing file is a plain false; other errors must not pass for one.
  if (error && error != std::errc::no_such_file_or_directory) {
    ThrowStoreError("Cannot examine", path, error.value());
  }
  return found;
}

void KeyValueStore::Remove(std::string_view key) {
  const std::filesystem::path path = PathOf(key);
  std::lock_guard guard(lock_);
  RemoveFile(path);
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::lock_guard guard(lock_);
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder_.c_str()));
  if (!dir) ThrowStoreError("Cannot list", folder_, errno);
  std::vector<std::string> keys;
  // readdir returns null both at the end and on failure, and only errno tells them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (auto key = KeyOf(entry->d_name)) keys.push_back(std::move(*key));
  }
  if (errno != 0) ThrowStoreError("Cannot list", folder_, errno);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace host
