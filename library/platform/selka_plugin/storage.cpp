// The plug-in's key-value store of byte values, saving captured pictures, reading files and
// copying save folders. Device backup and cloud saves are entry points of other platforms and
// empty here.

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/store/data_folder.h"
#include "host/store/file.h"
#include "host/store/store_error.h"
#include "library/app/i_application.h"
#include "library/lang/language.h"
#include "library/platform/java_handle.h"
#include "library/platform/native_string_util.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/util/log.h"

namespace selka::tessel::native {

namespace fs = std::filesystem;
using Cfg = common::cfg::Config;
using tessel::util::Language;
using tessel::util::Log;

namespace {

String Namespaced(const String& key) { return Cfg::ROOT_FOLDER + key; }

// The device's local time as yyyyMMdd-HHmmss.
String DateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return String::FromUtf8(text);
}

// A name without "." is an extension; every "{date}" becomes the date text.
String ApplyNameRules(const String& file) {
  const String date = DateText();
  std::u16string name(file.View());
  if (name.find(u'.') == std::u16string::npos) name = std::u16string(date.View()) + u"." + name;
  const std::u16string placeholder = u"{date}";
  for (size_t at = name.find(placeholder); at != std::u16string::npos;
       at = name.find(placeholder, at + date.Length())) {
    name.replace(at, placeholder.size(), date.View());
  }
  return String::FromUtf16(name);
}

fs::path DataFolderPath() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (app && !app->GetDataPath().IsNull()) return fs::path(app->GetDataPath().ToUtf8());
  return host::DataFolder::Current().Root();
}

fs::path PathOf(const String& text) { return fs::path(text.ToUtf8()); }

// The name of a picture is one file name of its folder: a separator, "." or ".." would place the
// file elsewhere, and an absolute name would replace the folder.
fs::path FileIn(const fs::path& folder, const String& name) {
  const fs::path file = PathOf(name);
  const std::string text = file.string();
  if (text.empty() || text == "." || text == ".." || text.find('/') != std::string::npos) {
    throw IOException(String(u"not a file name of ") + String::FromUtf8(folder.string()) + u": " +
                      name);
  }
  return folder / file;
}

// The bytes replace the file whole or not at all: they are written beside it and renamed over it,
// so a write cut short leaves the old file as it was.
void WriteLocalFile(const fs::path& folder, const String& name, const Array<int8_t>& data) {
  const fs::path file = FileIn(folder, name);
  const uint8_t* bytes = data.IsNull() ? nullptr : reinterpret_cast<const uint8_t*>(data.Data());
  const size_t length = data.IsNull() ? 0 : static_cast<size_t>(data.Length());
  try {
    fs::create_directories(folder);
    host::WriteFileAtomic(file, {bytes, length});
  } catch (const host::StoreError& error) {
    throw IOException(String::FromUtf8(error.what()));
  } catch (const fs::filesystem_error& error) {
    throw IOException(String::FromUtf8(error.what()));
  }
  Log::Info(String::FromUtf8(file.string()));
}

fs::path CaptureFolder() { return DataFolderPath() / "tmp" / "capture"; }

}  // namespace

void SelkaPlugin::PutPreference(const String& key, const Array<int8_t>& data) {
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("putPreference", {ToJava(Namespaced(key)), ToJava(data)});
  });
}

Array<int8_t> SelkaPlugin::GetPreference(const String& key) {
  return OnUiThread([&]() -> Array<int8_t> {
    if (!IsPhonePlatform()) return nullptr;
    const String stored = Namespaced(key);
    if (!FromJava<bool>(Utility->Call("existPreference", {ToJava(stored)}))) return nullptr;
    return BytesFromJava(Utility->Call("getPreference", {ToJava(stored)}));
  });
}

void SelkaPlugin::RemovePreference(const String& key) {
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("removePreference", {ToJava(Namespaced(key))});
  });
}

// Only the keys of the running assembly, without its prefix; the application's own keys are
// those without "/".
Array<String> SelkaPlugin::GetPreferenceKeys() {
  return OnUiThread([]() -> Array<String> {
    if (!IsPhonePlatform()) return Array<String>(0);
    const String listed = TextFromJava(Utility->Call("getPreferenceKeys"));
    if (listed.IsNull() || listed.IsEmpty()) return Array<String>(0);
    const String root = Cfg::ROOT_FOLDER;
    const bool own = root.IsNull() || root.IsEmpty();
    std::vector<String> kept;
    for (const String& key : util::StringUtil::GetStrArray(listed)) {
      if (key.IsNull()) continue;
      const std::u16string_view view = key.View();
      if (own) {
        if (view.find(u'/') == std::u16string_view::npos) kept.push_back(key);
      } else if (view.starts_with(root.View())) {
        kept.push_back(String::FromUtf16(view.substr(root.View().size())));
      }
    }
    Array<String> out(static_cast<int32_t>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) out[static_cast<int32_t>(i)] = kept[i];
    return out;
  });
}

bool SelkaPlugin::SaveToSd(const String& file, const Array<int8_t>& data, String& save) {
  save = nullptr;
  return OnUiThread([&] {
    const String name = ApplyNameRules(file);
    if (IsPhonePlatform()) {
      if (!FromJava<bool>(Utility->Call("saveToSd", {ToJava(name), ToJava(data)}))) return false;
      save = name;
      return true;
    }
    if (IsEditor()) {
      fs::path folder = DataFolderPath() / "sd";
      if (!Language::Japanese()) folder /= PathOf(Language::GetLanguageCode());
      WriteLocalFile(folder, name, data);
    }
    return false;
  });
}

bool SelkaPlugin::SaveToSd(const String& file, const Array<int8_t>& data) {
  String save;
  return SaveToSd(file, data, save);
}

bool SelkaPlugin::SaveToTmpCaptureDirectory(const String& file, const Array<int8_t>& data,
                                            String& save) {
  save = nullptr;
  OnUiThread([&] {
    const String name = ApplyNameRules(file);
    if (IsEditor()) WriteLocalFile(CaptureFolder(), name, data);
  });
  return false;
}

void SelkaPlugin::DeleteTmpCaptureDirectory() {
  OnUiThread([] {
    if (IsEditor() && fs::exists(CaptureFolder())) fs::remove_all(CaptureFolder());
  });
}

bool SelkaPlugin::FileExists(const String& path) {
  return OnUiThread([&] {
    if (IsPhonePlatform()) return FromJava<bool>(Utility->Call("fileExists", {ToJava(path)}));
    // A folder is no file: reading it would answer an empty file.
    std::error_code error;
    return fs::is_regular_file(PathOf(path), error);
  });
}

Array<int8_t> SelkaPlugin::ReadFile(const String& path) {
  if (!FileExists(path)) return nullptr;
  return OnUiThread([&]() -> Array<int8_t> {
    if (IsPhonePlatform()) return BytesFromJava(Utility->Call("readFile", {ToJava(path)}));
    std::optional<std::vector<uint8_t>> bytes;
    try {
      bytes = host::ReadWholeFile(PathOf(path));
    } catch (const host::StoreError& error) {
      throw IOException(String::FromUtf8(error.what()));
    }
    if (!bytes) return nullptr;
    Array<int8_t> out(static_cast<int32_t>(bytes->size()));
    for (size_t i = 0; i < bytes->size(); ++i)
      out[static_cast<int32_t>(i)] = static_cast<int8_t>((*bytes)[i]);
    return out;
  });
}

// The name is joined to the data folder as text, so a leading "/" does not leave it; a name that
// climbs out of the folder names no save folder of the game.
bool SelkaPlugin::ExistsSaveDirectory(const String& dirName) {
  std::string name = dirName.IsNull() ? std::string() : dirName.ToUtf8();
  name.erase(0, name.find_first_not_of('/'));
  const fs::path inside = fs::path(name).lexically_normal();
  if (!inside.empty() && *inside.begin() == "..") return false;
  std::error_code error;
  return fs::is_directory(DataFolderPath() / inside, error);
}

namespace {

void CopyTree(const fs::path& from, const fs::path& to) {
  fs::create_directory(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory()) {
      CopyTree(entry.path(), target);
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace

// The copy is made beside the destination and only then takes its place, so a copy cut short
// (a full disk) leaves the old destination as it was.
void SelkaPlugin::CopyDirectory(const String& src, const String& dst) {
  const fs::path from = PathOf(src);
  fs::path to = PathOf(dst);
  if (!fs::exists(from)) return;
  if (!to.has_filename()) to = to.parent_path();
  if (to.has_parent_path()) fs::create_directories(to.parent_path());
  static std::atomic<unsigned> counter{0};
  const fs::path copy = to.parent_path() / (".copy-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter.fetch_add(1)));
  try {
    CopyTree(from, copy);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    throw;
  }
  if (!fs::exists(to)) {
    fs::rename(copy, to);
    return;
  }
  // The two trees change places in one step; the old one then goes.
  if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) {
    const int error = errno;
    if (error == EINVAL || error == ENOSYS) {
      // A file system that cannot exchange: the old tree steps aside first.
      const fs::path old = copy.string() + "-old";
      fs::rename(to, old);
      fs::rename(copy, to);
      fs::remove_all(old);
      return;
    }
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    throw IOException(
        String::FromUtf8("cannot replace " + to.string() + ": " + std::strerror(error)));
  }
  fs::remove_all(copy);
}

bool SelkaPlugin::CopySaveDirectory(const String& /*src*/, const String& /*dst*/) { return false; }

void SelkaPlugin::BackupCreate() {}
bool SelkaPlugin::BackupExists() { return false; }
bool SelkaPlugin::BackupRestore() { return false; }
void SelkaPlugin::iCloudLoadStart(const String& /*key*/) {}
int32_t SelkaPlugin::iCloudLoadingCount() { return 0; }
void SelkaPlugin::iCloudLoadEnded() {}
void SelkaPlugin::iCloudSave(const String& /*key*/, const Array<int8_t>& /*dat*/) {}
bool SelkaPlugin::iCloudCheckUpdateSync() { return false; }

}  // namespace selka::tessel::native
