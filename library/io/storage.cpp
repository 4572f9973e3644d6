/*
 * Carries out whole-file operations on an in-memory heap, on the packaged resources and on two
 * folders on disk. An operation on a name first passes it through Config::ConvertExtension and
 * then switches on the medium; only the folder media go on to Resolve, which turns the name into a
 * path, and to Guarded, which turns host and file-system errors into the library's exceptions. The
 * heap is shared by the whole process and worked on under its lock, while a folder storage keeps
 * just its folder, without which its operations raise IOException. The static forms open a
 * storage, make one call and close it.
 */
#include "library/io/storage.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "host/store/data_folder.h"
#include "host/store/file.h"
#include "host/store/store_error.h"
#include "library/input/action_replay.h"
#include "library/io/asset_reader.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"

namespace selka::tessel::io {

namespace fs = std::filesystem;
using selka::common::cfg::Config;
using selka::tessel::util::NotPermitException;

int Storage::access_ = 0;
int Storage::share_ = 0;
String Storage::root_ = nullptr;

namespace {

// Both names are part of where stored files lie: under another name, files already written would
// no longer be found.
constexpr char16_t RECORD_FOLDER[] = u"rs";
constexpr char16_t DATA_FOLDER[] = u"files";

// The in-memory medium: names and their bytes, in the order first written, for the whole
// process.
struct Heap {
  // Held from Find until the entry has been used, because a position is good only until another
  // thread erases an entry.
  std::mutex lock;
  // The two lists run in parallel: name i belongs to data i, so adding and erasing must touch
  // both.
  std::vector<String> heapName_;
  std::vector<Array<uint8_t>> heapData_;

  static Heap& Get() {
    static Heap heap;
    return heap;
  }
  // The position of the name, or -1.
  int Find(const String& name) const {
    // The caller holds the lock; the search itself takes none.
    for (size_t i = 0; i < heapName_.size(); ++i) {
      if (heapName_[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
};

bool EndsWithSlash(const std::string& s) { return !s.empty() && (s.back() == '/'); }

// A relative name may name sub-folders, never a way out of the storage's folder.
void CheckRelative(const std::string& name) {
  // Compares whole components: "a/../b" is split into "a", ".." and "b" and refused at the second,
  // while "a..b" is one component and passes.
  size_t start = 0;
  // The start may equal the size, for an empty name or after a closing "/": one last empty
  // component is compared, and the next start lies past the end.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0) {
      throw IOException(u"Storage: a name may not leave its folder: " + String::FromUtf8(name));
    }
    start = end + 1;
  }
}

// Raises the library's error for a refused file operation: permission failures as
// NotPermitException of type Storage, everything else as IOException, the cause kept inside.
[[noreturn]] void RaiseFileError(const std::exception& cause, bool permission) {
  const String message = String::FromUtf8(cause.what());
  // This is the exception being handled, so the function has to be called from inside a catch
  // block; elsewhere the inner cause would be null.
  std::exception_ptr inner = std::current_exception();
  if (permission) {
    throw NotPermitException(NotPermitException::PermissionType::Storage, message, inner);
  }
  throw IOException(message, inner);
}

// Runs the operation and hands back its result. Only the two error types below are translated; a
// library exception raised inside, such as one from a nested Exists, passes through unchanged.
template <typename F>
auto Guarded(F&& operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (const host::StoreError& error) {
    RaiseFileError(error, error.Code() == EACCES || error.Code() == EPERM);
  } catch (const fs::filesystem_error& error) {
    RaiseFileError(error, error.code() == std::errc::permission_denied ||
                              error.code() == std::errc::operation_not_permitted);
  }
}

fs::path ToPath(const std::string& utf8) { return fs::path(utf8); }

}  // namespace

// Where a name leads on the record folder or the data folder.
struct Storage::Path {
  std::string full;  // the whole path
  bool absolute = false;
  // The name denotes a folder (its last component is empty).
  bool folder = false;
};

Storage::Storage(const String& folder, int media, bool security)
    : Storage(folder, media, security, nullptr) {}

Storage::Storage(const String& folder, int media, bool security, const String& assemblyName)
    : media_(media), security_(security) {
  // The folder stays null, the same state that Close leaves behind, so Resolve refuses to work
  // with it.
  if (folder.IsNull()) {
    return;
  }
  // An assemblyName of "demo" gives the root "demo/", and JoinRoot drops that slash: the folder
  // "/d/files" becomes "/d/files/demo".
  const String root =
      !assemblyName.IsNull() && !assemblyName.IsEmpty() ? assemblyName + u"/" : Config::ROOT_FOLDER;
  folder_ = JoinRoot(folder, root);
}

// The root's "/" are dropped: each hosted application gets one sub-folder named after it.
String Storage::JoinRoot(const String& folder, const String& root) {
  // Slashes inside the root go as well as the last one, so "a/b/" becomes "ab". A null root leaves
  // the folder with its closing "/".
  std::string path = folder.ToUtf8();
  if (!EndsWithSlash(path)) path.push_back('/');
  if (!root.IsNull()) {
    for (char c : root.ToUtf8()) {
      if (c != '/') path.push_back(c);
    }
  }
  return String::FromUtf8(path);
}

void Storage::Setup(int access, int share, const String& root) {
  access_ = access;
  share_ = share;
  std::string text = root.IsNull() ? std::string() : root.ToUtf8();
  if (!EndsWithSlash(text)) text.push_back('/');
  root_ = String::FromUtf8(text);
}

String Storage::GetFolder(int media) {
  if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE) {
    return nullptr;
  }
  std::string base = host::DataFolder::Current().Files().string();
  if (!EndsWithSlash(base)) base.push_back('/');
  return String::FromUtf8(base) +
         (media == MEDIA_RECORDSTORE ? String(RECORD_FOLDER) : String(DATA_FOLDER));
}

// The assembly name matters only for the two folder media; the heap and the resources have no
// folder to put it in.
Ref<Storage> Storage::Open(int media, bool security, const String& assemblyName) {
  switch (media) {
    case MEDIA_HEAP:
      if (!Config::USE_HEAP_STORAGE) {
        throw IOException(u"media not found");
      }
      return New<Storage>(nullptr, media, security);
    case MEDIA_RESOURCE:
      return New<Storage>(nullptr, media, security);
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      return New<Storage>(GetFolder(media), media, security, assemblyName);
    default:
      return nullptr;
  }
}

Storage::Path Storage::Resolve(const String& filename) const {
  if (folder_.IsNull()) {
    throw IOException(u"Storage: the storage is closed");
  }
  const std::string name = filename.IsNull() ? std::string() : filename.ToUtf8();
  Path path;
  // A name that arrives empty stands for the storage's own folder, so Delete with such a name
  // removes that folder and its contents, and Read answers null.
  path.folder = name.empty() || EndsWithSlash(name);
  // Both tests must hold: "/x" has no colon and "a:b" does not start at a root, so both are joined
  // to the storage's folder below.
  if (name.find(':') != std::string::npos && fs::path(name).is_absolute()) {
    path.absolute = true;
    path.full = name;
    return path;
  }
  CheckRelative(name);
  std::string folder = folder_.ToUtf8();
  while (EndsWithSlash(folder)) folder.pop_back();
  // With its closing slashes dropped, the folder "/d/files/demo" and the name "sub/a.dat" meet at
  // exactly one separator.
  path.full = folder + "/" + name;
  return path;
}

Array<uint8_t> Storage::Read(const String& name) {
  const String filename = Config::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      Heap& heap = Heap::Get();
      std::lock_guard<std::mutex> hold(heap.lock);
      const int at = heap.Find(filename);
      // The stored array is handed out without a clone, just as Write takes it in without one. A
      // missing name gives a null array, not an empty one.
      return at < 0 ? Array<uint8_t>() : heap.heapData_[at];
    }
    case MEDIA_RESOURCE:
      return AssetReader::GetData(filename);
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      break;
    default:
      return nullptr;
  }
  const Path path = Resolve(filename);
  // Exists converts the name a second time, so this relies on a converted name converting to
  // itself.
  if (!path.absolute && !Exists(filename)) {
    return nullptr;
  }
  return Guarded([&]() -> Array<uint8_t> {
    if (path.folder) return nullptr;
    const auto bytes = host::ReadWholeFile(ToPath(path.full));
    // The earlier test is no promise that bytes come back here; a read without any counts as a
    // missing file.
    if (!bytes) return nullptr;
    Array<uint8_t> data(static_cast<int32_t>(bytes->size()));
    std::copy(bytes->begin(), bytes->end(), data.Data());
    return data;
  });
}

void Storage::Write(const String& name, const Array<uint8_t>& data) {
  const String filename = Config::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      // Storing an empty array in place of null keeps an empty file, of size 0, apart from a
      // missing one, which Read answers with null.
      const Array<uint8_t> bytes = data.IsNull() ? Array<uint8_t>(0) : data;
      Heap& heap = Heap::Get();
      std::lock_guard<std::mutex> hold(heap.lock);
      const int at = heap.Find(filename);
      if (at >= 0) {
        // Replacing in place keeps the entry's position, so GetFiles goes on listing names in the
        // order first written.
        heap.heapData_[at] = bytes;
      } else {
        heap.heapName_.push_back(filename);
        heap.heapData_.push_back(bytes);
      }
      return;
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      break;
    default:
      // A write to the packaged resources is silently ignored; Delete does the same.
      return;
  }
  const Path path = Resolve(filename);
  // Resolve has run by now, so a closed storage or a refused name raises even when nothing would
  // be written. Heap writes returned earlier and are not held back by the recorder.
  if (selka::tessel::ui::ActionReplay::Mode != selka::tessel::ui::ActionReplay::Modes::None) {
    return;
  }
  Guarded([&] {
    const fs::path target = ToPath(path.full);
    // A name ending in "/" only creates the folder, and its data is ignored. For a file, the
    // parent is created first so that the write has a place to go.
    host::CreatePrivateFolder(path.folder ? target : target.parent_path());
    if (!path.folder) {
      const uint8_t* bytes = data.IsNull() ? nullptr : data.Data();
      const size_t length = data.IsNull() ? 0 : static_cast<size_t>(data.Length());
      host::WriteFileAtomic(target, {bytes, length});
    }
  });
}

bool Storage::Exists(const String& name) {
  const String filename = Config::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      Heap& heap = Heap::Get();
      std::lock_guard<std::mutex> hold(heap.lock);
      return heap.Find(filename) >= 0;
    }
    case MEDIA_RESOURCE:
      return AssetReader::Exist(filename);
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      break;
    default:
      return false;
  }
  const Path path = Resolve(filename);
  return Guarded([&] {
    const fs::path target = ToPath(path.full);
    // The kind of entry must fit the name: when "sub" is a folder on disk, "sub/" exists and "sub"
    // does not. A missing parent folder simply means no.
    if (!fs::is_directory(path.folder ? target : target.parent_path())) return false;
    return path.folder || fs::is_regular_file(target);
  });
}

int32_t Storage::GetSize(const String& name) {
  const String filename = Config::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      Heap& heap = Heap::Get();
      std::lock_guard<std::mutex> hold(heap.lock);
      const int at = heap.Find(filename);
      return at < 0 ? -1 : heap.heapData_[at].Length();
    }
    case MEDIA_RESOURCE: {
      // The whole resource is loaded just to learn its length, so a caller that needs the bytes
      // too does better to Read once.
      const Array<uint8_t> data = AssetReader::GetData(filename);
      return data.IsNull() ? -1 : data.Length();
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      break;
    default:
      return -1;
  }
  const Path path = Resolve(filename);
  if (path.folder || (!path.absolute && !Exists(filename))) {
    return -1;
  }
  return Guarded([&] {
    // The error_code form does not throw: a file that vanished since the test gives -1 instead of
    // an exception.
    std::error_code error;
    const auto size = fs::file_size(ToPath(path.full), error);
    return error ? -1 : static_cast<int32_t>(size);
  });
}

void Storage::Delete(const String& name) {
  const String filename = Config::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      Heap& heap = Heap::Get();
      std::lock_guard<std::mutex> hold(heap.lock);
      const int at = heap.Find(filename);
      if (at >= 0) {
        heap.heapName_.erase(heap.heapName_.begin() + at);
        heap.heapData_.erase(heap.heapData_.begin() + at);
      }
      return;
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      break;
    default:
      return;
  }
  const Path path = Resolve(filename);
  Guarded([&] {
    const fs::path target = ToPath(path.full);
    if (path.folder) {
      // A folder that is not there is skipped without an error, as is a missing file below.
      if (fs::is_directory(target)) fs::remove_all(target);
    } else if (path.absolute ? fs::is_regular_file(target) : Exists(filename)) {
      host::RemoveFile(target);
    }
  });
}

Array<String> Storage::GetFiles() {
  switch (media_) {
    case MEDIA_HEAP: {
      Heap& heap = Heap::Get();
      std::lock_guard<std::mutex> hold(heap.lock);
      Array<String> names(static_cast<int32_t>(heap.heapName_.size()));
      std::copy(heap.heapName_.begin(), heap.heapName_.end(), names.Data());
      return names;
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE:
      break;
    default:
      return nullptr;
  }
  // The listing takes no name and so does not pass through Resolve; it has to test for a closed
  // storage itself.
  if (folder_.IsNull()) {
    throw IOException(u"Storage: the storage is closed");
  }
  return Guarded([&] {
    std::string folder = folder_.ToUtf8();
    while (EndsWithSlash(folder)) folder.pop_back();
    std::vector<String> names;
    // A folder not yet created gives an empty array, not null. The iterator promises no order for
    // the names it finds.
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().string();
        const size_t at = name.find(folder);
        // With the folder "/d/files/demo", the path "/d/files/demo/sub/a.dat" is cut to
        // "/sub/a.dat", and dropping the leading separators leaves "sub/a.dat", a name that Read
        // can resolve again.
        name = at == std::string::npos ? name : name.substr(at + folder.size());
        const size_t first = name.find_first_not_of("/\\");
        names.push_back(String::FromUtf8(first == std::string::npos ? "" : name.substr(first)));
      }
    }
    Array<String> result(static_cast<int32_t>(names.size()));
    std::copy(names.begin(), names.end(), result.Data());
    return result;
  });
}

void Storage::Close() { folder_ = nullptr; }

// The medium must be one that Open knows, 1 to 4, since its result is used untested. When the
// operation raises, Close is skipped, but no file handle is left behind: Close only drops the
// folder.
Array<uint8_t> Storage::Read(int media, bool security, const String& filename) {
  Ref<Storage> storage = Open(media, security);
  const Array<uint8_t> data = storage->Read(filename);
  storage->Close();
  return data;
}

void Storage::Write(int media, bool security, const String& filename, const Array<uint8_t>& data) {
  Ref<Storage> storage = Open(media, security);
  storage->Write(filename, data);
  storage->Close();
}

bool Storage::Exists(int media, const String& filename) {
  Ref<Storage> storage = Open(media, false);
  const bool exists = storage->Exists(filename);
  storage->Close();
  return exists;
}

void Storage::Delete(int media, const String& filename) {
  Ref<Storage> storage = Open(media, false);
  storage->Delete(filename);
  storage->Close();
}

}  // namespace selka::tessel::io
