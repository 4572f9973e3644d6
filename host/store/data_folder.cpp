/*
 * Finds, locks and opens the folder that holds the player's data, and hands the process-wide
 * instance to whoever asks for it. The constructor takes the lock before it builds the two stores,
 * and the lock lasts until the descriptor closes. SetCurrent, Current and HasCurrent share one
 * pointer behind a mutex.
 */
#include "host/store/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "host/store/file.h"
#include "host/store/store_error.h"

namespace host {

namespace {

constexpr const char* FOLDER_NAME = "marrowtide";
constexpr const char* LOCK_FILE = ".lock";

std::mutex currentLock;
std::shared_ptr<DataFolder> current;

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
  // A relative XDG_DATA_HOME is ignored, as desktops agree.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return std::filesystem::path(data) / FOLDER_NAME;
  }
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / FOLDER_NAME;
  }
  throw StoreError("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
  CreatePrivateFolder(root_);
  const std::filesystem::path lock = root_ / LOCK_FILE;
  // The lock belongs to this open descriptor, so a second DataFolder on the same root is refused
  // even within one process. O_CLOEXEC keeps started programs from inheriting it and holding the
  // lock on.
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) ThrowStoreError("Cannot write to the data folder", root_, errno);
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (error == EWOULDBLOCK) {
      throw FolderInUseError(
          "Another copy of Marrowtide is already running "
          "with the data folder " +
          root_.string() + "; close it first.");
    }
    ThrowStoreError("Cannot lock the data folder", root_, error);
  }
  // The stores delete leftover temporaries as they open, which must not happen while another copy
  // is writing. The destructor does not run when a constructor throws, so the descriptor is closed
  // here.
  try {
    CreatePrivateFolder(Files());
    pluginPreferences_ = std::make_unique<KeyValueStore>(root_ / "plugin");
    enginePreferences_ = std::make_unique<Preferences>(root_ / "settings");
  } catch (...) {
    ::close(lockFd_);
    throw;
  }
}

DataFolder::~DataFolder() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

void DataFolder::SetCurrent(std::shared_ptr<DataFolder> folder) {
  std::lock_guard guard(currentLock);
  current = std::move(folder);
}

DataFolder& DataFolder::Current() {
  std::lock_guard guard(currentLock);
  if (!current) throw StoreError("No data folder is open");
  // The reference outlives the guard, so it is good only while the folder stays owned.
  return *current;
}

bool DataFolder::HasCurrent() {
  std::lock_guard guard(currentLock);
  return current != nullptr;
}

}  // namespace host
