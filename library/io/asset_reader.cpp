/*
 * Turns a requested file name into the bytes of a packaged asset. GetAccessFilesList spreads the
 * name into candidate paths; GetData and GetCustomResource try them in order on the UI thread
 * until one loads, and GetData may then decipher the result. Display class, locale, file list and
 * the encryption switch share one State behind a mutex. _init must fill the display class before
 * candidates are built, while exist reads the file list when it is first asked. The mutex is never
 * held while waiting for the UI thread, since work there may need it too.
 */
#include "library/io/asset_reader.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/assets/assets.h"
#include "host/phone/phone.h"
#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/io/byte_cast.h"
#include "library/io/encrypter.h"
#include "library/lang/language.h"
#include "library/util/config.h"

namespace selka::tessel::io {

using selka::common::cfg::Config;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Encrypter;
using selka::tessel::util::Language;

namespace {

constexpr char ASSET_FOLDER[] = "Data/";
constexpr char FILE_LIST[] = "filelist";
constexpr char16_t DEBUG_TEST_DATA[] = u"save.bytes";
// Must equal the length of DPI_FOLDERS, which the candidate loops index up to this bound.
constexpr int DPI_COUNT = 4;
// Density factor 1.0 is 160 dots per inch.
constexpr float DPI_OF_DENSITY_ONE = 160.0f;

// What the first use learns; written once and only read afterwards.
struct State {
  std::mutex lock;
  bool initialised = false;
  String country;
  String language;
  // Index into DPI_FOLDERS; 0 until a display with a known class has been seen.
  int dpi = 0;
  Array<int64_t> crcTable;
  bool encrypt = false;
  // No value means the list has not been read; an empty set means it was read and gave no names,
  // which sends exist to loading the file itself. Names are kept without their last extension.
  std::optional<std::set<std::string>> filelist;
};

// The state is never deleted, so a thread still reading while the process shuts down does not meet
// a destroyed mutex.
State& Get() {
  static State* state = new State();
  return *state;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string CutExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Changes ASCII letters only, whatever the C locale, so the other bytes of UTF-8 text stay intact.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  return text;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string AssetPath(const std::string& name) {
  return std::string(ASSET_FOLDER) + Config::ROOT_FOLDER.ToUtf8() + name;
}

std::string Converted(const String& file) { return Trim(Config::ConvertExtension(file).ToUtf8()); }

Array<uint8_t> ToArray(const std::vector<uint8_t>& bytes) {
  Array<uint8_t> array(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), array.Data());
  return array;
}

// The engine's asset of the name, or that of the name without its last extension (the engine's
// resource names carry none). Must run on the UI thread.
Array<uint8_t> LoadTextAsset(const std::string& name) {
  auto bytes = host::assets::Load(AssetPath(name));
  if (!bytes) bytes = host::assets::Load(AssetPath(CutExtension(name)));
  return bytes ? ToArray(*bytes) : Array<uint8_t>();
}

// Returns only after the work has run: callers pass lambdas that hold references to their locals
// and read the results straight afterwards.
template <typename F>
void OnUiThread(F&& work) {
  IApplication::RunOnUiThread(std::forward<F>(work), true);
}

// A top-level ".dat" or ".bytes" file is a packaged archive that ships scrambled.
bool IsCiphered(const std::string& name) {
  if (name.find('/') != std::string::npos) return false;
  if (!EndsWith(name, ".dat") && !EndsWith(name, ".bytes")) return false;
  return !(Config::DEBUG && String::FromUtf8(name) == String(DEBUG_TEST_DATA));
}

}  // namespace

int AssetReader::DensityClass(float density) {
  // Adding 0.5 rounds to the nearest whole dpi: density 1.5 gives 240 and HDPI, 1.15 gives 184 and
  // falls through to -1.
  const int d = static_cast<int>(density * DPI_OF_DENSITY_ONE + 0.5f);
  if (d <= 139) return DPI_LDPI;
  if (d <= 179) return DPI_MDPI;
  if (d >= 190 && d <= 249) return DPI_HDPI;
  if (d >= 250) return DPI_XHDPI;
  return -1;
}

void AssetReader::_init() {
  State& state = Get();
  // Held for the whole set-up, so a second thread waits and then finds it done. The mutex is not
  // recursive: call _init only without holding it.
  std::lock_guard<std::mutex> hold(state.lock);
  if (state.initialised) return;
  // Displays of 180 to 189 dpi fall between the classes and keep the one they had.
  const int dpi = DensityClass(host::phone::CurrentDisplay().density);
  if (dpi >= 0) state.dpi = dpi;
  Ptr<java::util::JLocale> locale = java::util::JLocale::GetDefault();
  state.language = String::FromUtf8(Lower(locale->GetLanguage().ToUtf8()));
  state.country = String::FromUtf8(Lower(locale->GetCountry().ToUtf8()));
  // Set last, so that an exception above leaves the next call to try again.
  state.initialised = true;
}

void AssetReader::ClearExistCache() {
  State& state = Get();
  std::lock_guard<std::mutex> hold(state.lock);
  // Makes _init read display and locale again too; dpi itself is kept for a display that falls
  // between the classes.
  state.initialised = false;
  state.filelist.reset();
}

void AssetReader::ResetForTest() {
  State& state = Get();
  std::lock_guard<std::mutex> hold(state.lock);
  state.initialised = false;
  state.dpi = 0;
  state.filelist.reset();
  state.encrypt = false;
}

void AssetReader::SetSecurity(const Array<int64_t>& crcTable, bool encrypt) {
  State& state = Get();
  std::lock_guard<std::mutex> hold(state.lock);
  state.crcTable = crcTable;
  state.encrypt = encrypt;
}

Array<String> AssetReader::GetAccessFilesList(const String& file) {
  _init();
  const std::string name = Config::ConvertExtension(file).ToUtf8();
  const size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);

  std::vector<std::string> languages;
  if (Language::UseResourceLanguage) {
    const Array<String> packs = Language::langPackFolders_;
    if (!packs.IsNull()) {
      for (const String& pack : packs) languages.push_back(pack.ToUtf8() + "/");
    }
  }
  // Within each density folder the language packs come first, then the current language, then the
  // empty entry that stands for no language folder.
  languages.push_back(Language::GetFolder().ToUtf8() + "/");
  languages.emplace_back();

  std::vector<std::string> candidates;
  auto addDensity = [&](int c) {
    const std::string dpiFolder = std::string(DPI_FOLDERS[c]) + "/";
    for (const std::string& l : languages) candidates.push_back(folder + dpiFolder + l + leaf);
  };
  const int dpi = Get().dpi;
  // Starting from class 2 the folders are tried in the order 2, 3, 1, 0, so a larger picture is
  // preferred to a smaller one.
  for (int c = dpi; c < DPI_COUNT; ++c) addDensity(c);
  for (int c = dpi - 1; c >= 0; --c) addDensity(c);
  for (const std::string& l : languages) candidates.push_back(folder + l + leaf);

  Array<String> list(static_cast<int32_t>(candidates.size()));
  for (size_t i = 0; i < candidates.size(); ++i) {
    list[static_cast<int32_t>(i)] = String::FromUtf8(candidates[i]);
  }
  return list;
}

// Does not switch threads itself; callers wrap it in OnUiThread.
Array<uint8_t> AssetReader::_getData(const String& file) { return LoadTextAsset(Converted(file)); }

bool AssetReader::exist(const String& file) {
  State& state = Get();
  bool listed = false;
  {
    std::lock_guard<std::mutex> hold(state.lock);
    listed = state.filelist.has_value();
  }
  if (!listed) {
    std::set<std::string> names;
    try {
      OnUiThread([&names] {
        const Array<uint8_t> list = LoadTextAsset(FILE_LIST);
        if (list.IsNull()) return;
        const std::string text(list.Data(), list.Data() + list.Length());
        size_t start = 0;
        // The bound includes text.size() so that a last line without a newline is handled like the
        // others: find then yields npos, min cuts it to the size, and start moves past the end.
        while (start <= text.size()) {
          const size_t end = std::min(text.find('\n', start), text.size());
          const std::string line = Trim(text.substr(start, end - start));
          if (!line.empty()) names.insert(CutExtension(line));
          start = end + 1;
        }
      });
    } catch (const Exception&) {
      // A list that cannot be read counts for as far as it got.
    }
    std::lock_guard<std::mutex> hold(state.lock);
    // Two threads may both have read the list; the first to get here stores its names and the
    // other's are dropped.
    if (!state.filelist) state.filelist = std::move(names);
  }
  const std::string name = Converted(file);
  _init();
  bool empty = false;
  bool found = false;
  {
    std::lock_guard<std::mutex> hold(state.lock);
    empty = state.filelist->empty();
    // Listed "img/a.png" is stored as "img/a", so a request for "img/a.png" matches through the
    // cut name. The uncut test serves requests that carry no extension but contain a dot.
    found = state.filelist->count(name) > 0 || state.filelist->count(CutExtension(name)) > 0;
  }
  if (!empty) return found;
  Array<uint8_t> data;
  OnUiThread([&] { data = _getData(file); });
  return !data.IsNull();
}

bool AssetReader::Exist(const String& file) { return exist(file); }

Array<uint8_t> AssetReader::GetData(const String& file) {
  _init();
  const Array<String> candidates = GetAccessFilesList(file);
  Array<uint8_t> data;
  OnUiThread([&] {
    for (const String& candidate : candidates) {
      data = _getData(candidate);
      // Leaves only the lambda; the first candidate that loads wins, and data stays null if none
      // does.
      if (!data.IsNull()) return;
    }
  });
  // The cipher test uses the requested name, not the candidate that loaded: "a.dat" found in a
  // density folder still counts as top-level, whereas its candidate path contains a slash.
  const std::string name = Converted(file);
  bool encrypt = false;
  {
    State& state = Get();
    std::lock_guard<std::mutex> hold(state.lock);
    encrypt = state.encrypt;
  }
  if (!data.IsNull() && encrypt && IsCiphered(name)) {
    Encrypter::Decode(data);
  }
  return data;
}

Ref<java::io::InputStream> AssetReader::GetInputStream(const String& file) {
  if (!Exist(file)) return nullptr;
  const Array<uint8_t> data = GetData(file);
  // A listed file can still fail to load, so a positive Exist does not replace this test.
  if (data.IsNull()) return nullptr;
  return New<java::io::ByteArrayInputStream>(ToSigned(data));
}

Array<uint8_t> AssetReader::GetCustomResource(const String& customFolder, const String& file) {
  _init();
  const Array<String> candidates = GetAccessFilesList(file);
  Array<uint8_t> data;
  OnUiThread([&] {
    for (const String& candidate : candidates) {
      std::string path = customFolder.ToUtf8() + "/" + candidate.ToUtf8();
      // Asset paths use forward slashes, while customFolder may arrive with backslashes.
      std::replace(path.begin(), path.end(), '\\', '/');
      data = LoadTextAsset(path);
      if (!data.IsNull()) return;
    }
  });
  return data;
}

}  // namespace selka::tessel::io
