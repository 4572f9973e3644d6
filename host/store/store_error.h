#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {

// A file of the data folder could not be read, written or removed. The message
// names the file and the system's reason, so that one line tells the player
// what went wrong.
//
// Code() is the system's error number (EACCES, ENOSPC, ...) of the failure, or 0 when the
// failure had none; callers tell a refused permission from other failures by it.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message, int code = 0)
      : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// The data folder is already in use by another copy of the game. Two copies
// writing one set of saves would overwrite each other's records, so the second
// one is refused.
class FolderInUseError : public StoreError {
 public:
  using StoreError::StoreError;
};

// "<what> <path>: <reason of errno>".
[[noreturn]] void ThrowStoreError(const std::string& what, const std::filesystem::path& path,
                                  int error);

}  // namespace host
