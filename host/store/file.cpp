#include "host/store/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "host/store/store_error.h"

namespace host {

namespace {

constexpr mode_t PRIVATE_FILE = 0600;
constexpr mode_t PRIVATE_FOLDER = 0700;

// Closes a descriptor on every way out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now, so that a failing close is reported rather than ignored.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// The temporary sits beside the target, so that the rename stays on one file
// system. Its name begins with a dot, which no key file of the stores ever
// does, and is short, so that a target of the longest name still has one.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  const std::string name =
      ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

void WriteAll(int fd, std::span<const uint8_t> data, const std::filesystem::path& path) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowStoreError("Cannot write", path, errno);
    }
    done += static_cast<size_t>(n);
  }
}

// Makes the rename itself durable: without it a crash can bring back the old
// directory entry.
void SyncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path dir = folder.empty() ? "." : folder;
  FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowStoreError("Cannot open the folder", dir, errno);
  if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
    ThrowStoreError("Cannot flush the folder", dir, errno);
  }
}

}  // namespace

void ThrowStoreError(const std::string& what, const std::filesystem::path& path, int error) {
  throw StoreError(what + " " + path.string() + ": " + std::strerror(error), error);
}

void WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> data) {
  const std::filesystem::path temporary = TemporaryBeside(path);
  FileDescriptor fd(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PRIVATE_FILE));
  if (fd.Get() < 0) ThrowStoreError("Cannot create", temporary, errno);
  try {
    // The creation mode passes through the umask; the owner-only mode must not.
    if (::fchmod(fd.Get(), PRIVATE_FILE) != 0) ThrowStoreError("Cannot protect", temporary, errno);
    WriteAll(fd.Get(), data, temporary);
    if (::fsync(fd.Get()) != 0) ThrowStoreError("Cannot flush", temporary, errno);
    if (fd.Close() != 0) ThrowStoreError("Cannot close", temporary, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      ThrowStoreError("Cannot replace", path, errno);
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(path.parent_path());
}

bool CreateEmptyFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PRIVATE_FILE));
  if (fd.Get() < 0) {
    if (errno == EEXIST) return false;
    ThrowStoreError("Cannot create", path, errno);
  }
  try {
    if (::fchmod(fd.Get(), PRIVATE_FILE) != 0) ThrowStoreError("Cannot protect", path, errno);
    if (fd.Close() != 0) ThrowStoreError("Cannot close", path, errno);
  } catch (...) {
    ::unlink(path.c_str());
    throw;
  }
  return true;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowStoreError("Cannot open", path, errno);
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) ThrowStoreError("Cannot examine", path, errno);
  if (!S_ISREG(info.st_mode)) ThrowStoreError("Cannot read", path, EISDIR);
  std::vector<uint8_t> data;
  data.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowStoreError("Cannot read", path, errno);
    }
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
  }
  return data;
}

void RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowStoreError("Cannot remove", path, errno);
}

void CreatePrivateFolder(const std::filesystem::path& path) {
  std::filesystem::path partial;
  for (const auto& part : path) {
    partial /= part;
    if (::mkdir(partial.c_str(), PRIVATE_FOLDER) != 0 && errno != EEXIST) {
      ThrowStoreError("Cannot create the folder", partial, errno);
    }
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) ThrowStoreError("Cannot examine", path, errno);
  if (!S_ISDIR(info.st_mode)) ThrowStoreError("Cannot use as a folder", path, ENOTDIR);
}

}  // namespace host
