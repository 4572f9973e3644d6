// Reading a set's list files and loading the files they name.

#include <algorithm>
#include <mutex>
#include <set>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_system.h"
#include "library/io/byte_cast.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/resource_manager/text.h"
#include "library/lang/language.h"
#include "library/media/sound_base.h"
#include "library/media/sound_ogg.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using namespace resource_text;

namespace {

// Loading has two stages: LoadReady reads the seven lists into list_, and LoadStart makes an
// object for each usable line of the first three. While loading, list_, numbers_ and the object
// arrays are indexed by line; Renumber then moves everything to its final number, after which
// option files and atlases are applied and loaded_ is set. Running LoadStart on a loaded set takes
// only the entries that begin with a parent path, which the first pass skipped. Dispose releases
// the objects and returns the set to its empty state.
constexpr int32_t LOADED_KINDS = 3;  // images, sprite sheets, sounds
constexpr int32_t NO_NUMBER = -1;
constexpr int32_t RELEASE_SLICE_MILLIS = 200;
// The three bits combine in recordNameBits_: 3 names images and sheets but not sounds.
constexpr int32_t NAME_BIT_IMAGE = 1;
constexpr int32_t NAME_BIT_SEB = 2;
constexpr int32_t NAME_BIT_SOUND = 4;

bool IsShared(const String& entry) {
  return StartsWith(entry, u"..\\") || StartsWith(entry, u"../");
}

String DirectoryPrefix(Ptr<util::JarInflater> jar) {
  const String dir = jar->GetDirectory();
  return dir.IsNull() ? String(u"") : dir;
}

// A null directory means that the data comes from an archive's bytes rather than from a folder.
bool IsDirectoryMode(Ptr<util::JarInflater> jar) { return !jar->GetDirectory().IsNull(); }

Array<String> ToArray(const std::vector<String>& lines) {
  Array<String> out(static_cast<int32_t>(lines.size()));
  std::copy(lines.begin(), lines.end(), out.begin());
  return out;
}

// How one image entry's options ask for the image to be made.
struct ImageOptions {
  String file;
  String paletteFile;
  bool bin = false;
  bool res = false;
  int32_t filter = -1;
  int32_t format = -1;
  int32_t queue = 0;
  int32_t atlas = -1;
  int32_t width = 0;
  int32_t height = 0;
};

// "WxH" as two numbers; a part that is no number raises NumberFormatException.
std::pair<int32_t, int32_t> ParseResolution(const String& text) {
  const std::vector<String> parts = Split(Lower(text), u'x');
  if (parts.size() != 2)
    throw NumberFormatException(String(u"For input string: \"") + text + u"\"");
  return {java::lang::JInteger::ParseInt(parts[0]), java::lang::JInteger::ParseInt(parts[1])};
}

// Splits "cat.png,bin,q-3" into the file name and its options, which ignore case. A malformed
// number raises NumberFormatException, which LoadSlice passes on, so one bad entry stops the whole
// load.
ImageOptions ParseImageEntry(const String& entry) {
  const std::vector<String> pieces = Split(entry, u',');
  ImageOptions o;
  o.file = pieces[0];
  bool warned = false;
  for (size_t i = 1; i < pieces.size(); ++i) {
    const String& option = pieces[i];
    const String lower = Lower(option);
    const std::u16string_view v = lower.View();
    if (v == u"bin") {
      o.bin = true;
    } else if (v == u"res") {
      o.res = true;
    } else if (v == u"pt" || v == u"bi" || v == u"tri") {
      o.filter = v == u"pt" ? 0 : v == u"bi" ? 1 : 2;
    } else if (v == u"24" || v == u"565" || v == u"32" || v == u"4444") {
      // These numbers, like the filter's above, are cast straight to the Image enums in
      // LoadImageEntry, so they must stay in step with them.
      o.format = v == u"24" ? 3 : v == u"565" ? 7 : v == u"32" ? 5 : 2;
    } else if (EndsWith(lower, u".pal")) {
      // Keeps the option as written, not lower-cased, since it names a file. The test stands
      // before the search for an x so that "box.pal" is not taken for a resolution.
      o.paletteFile = option;
    } else if (StartsWith(lower, u"q+") || StartsWith(lower, u"q-")) {
      const int32_t n = java::lang::JInteger::ParseInt(Substring(lower, 2));
      // "q+3" gives 3 and "q-3" gives -3.
      o.queue = v[1] == u'+' ? n : -n;
    } else if (StartsWith(lower, u"@")) {
      // A bare "@" asks for atlas 0 and "@2" for atlas 2; without the option the value stays -1,
      // which PutIntoAtlases skips.
      o.atlas = v.size() == 1 ? 0 : java::lang::JInteger::ParseInt(Substring(lower, 1));
    } else if (StartsWith(lower, u"e") && Contains(lower, u'x')) {
      const auto [w, h] = ParseResolution(Substring(lower, 1));
      // The numbers are parsed in every language, but used in English only. The last resolution
      // wins: "256x256,e512x512" gives 512 in English and 256 elsewhere, while the reverse order
      // gives 256 in both.
      if (util::Language::English()) o.width = w, o.height = h;
    } else if (Contains(lower, u'x')) {
      const auto [w, h] = ParseResolution(lower);
      o.width = w, o.height = h;
    } else if (!warned && Config::PRINT) {
      // Only the first unknown option of an entry is logged.
      warned = true;
      util::Log::Info(String(u"ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q]"
                             u"[@]のどれにも当てはまりません:") +
                      entry);
    }
  }
  return o;
}

}  // namespace

// Milliseconds a LoadSlice call may spend before it hands control back. It is checked after an
// entry has loaded, so a slow entry can overrun it.
int32_t ResourceManager::YieldTime = 150;

// A position in this array is the format number LoadSoundEntry passes to LoadSound, so the order
// must agree with constants such as SOUND_OGG.
const Array<String>& ResourceManager::SOUND_EXT() {
  static const Array<String> ext =
      Array<String>::Of({u"mld", u"mmf", u"spf", u"mid", u"wav", u"jet", u"ogg"});
  return ext;
}

// Indexed by resource kind, in the same order as the constructor's parameters. The constructor
// clones it, so renaming one set's list leaves these defaults alone.
const Array<String>& ResourceManager::LIST_FILE() {
  static const Array<String> files = Array<String>::Of(
      {u"img.inf", u"seb.inf", u"snd.inf", u"fig.inf", u"act.inf", u"tex.inf", u"grp.inf"});
  return files;
}

namespace {

// The sets loaded and not yet disposed. The boot's set loader and its pool's workers load and
// dispose sets side by side, so the list is only touched under its lock.
struct LoadedSets {
  std::mutex lock;
  std::vector<Ref<ResourceManager>> sets;
};

LoadedSets& Loaded() {
  static auto* loaded = new LoadedSets();
  return *loaded;
}

}  // namespace

// Returns a copy taken under the lock, so a caller can walk it while other threads load or dispose
// sets.
std::vector<Ref<ResourceManager>> ResourceManager::All() {
  LoadedSets& loaded = Loaded();
  std::lock_guard hold(loaded.lock);
  return loaded.sets;
}

ResourceManager::ResourceManager(const String& imgList, const String& sebList,
                                 const String& sndList, const String& figList,
                                 const String& actList, const String& texList,
                                 const String& grpList)
    : listFile_(LIST_FILE().Clone()) {
  const String given[RES_KINDS] = {imgList, sebList, sndList, figList, actList, texList, grpList};
  for (int32_t kind = 0; kind < RES_KINDS; ++kind) {
    String name = given[kind];
    // A null name keeps the default list file, while an empty one is stored and makes ReadList
    // skip that kind. A name without a dot gets the extension: "stage" becomes "stage.inf".
    if (name.IsNull()) continue;
    if (!name.IsEmpty() && !Contains(name, u'.')) name = name + u".inf";
    listFile_[kind] = name;
  }
  Reset(false);
}

// ---- Sources ------------------------------------------------------------------------------------

void ResourceManager::BeginSource(int32_t rsId, int32_t rcId) {
  // A reused set binds its images and sounds to the source of its own first load only.
  if (loaded_) return;
  rsId_ = rsId;
  rcId_ = rcId;
}

void ResourceManager::LoadAndClose(Ref<util::JarInflater> jar) {
  // The guard closes the archive even when a stage throws, for instance on a malformed number.
  ScopeGuard close([&] { jar->Close(); });
  LoadReady(jar);
  LoadStart(jar);
}

void ResourceManager::Load(const Array<uint8_t>& data, int32_t) {
  BeginSource(-1, -1);
  LoadAndClose(New<util::JarInflater>(data));
}

// Unlike the overloads that open their own archive, this one leaves the jar open; closing it is up
// to the caller.
void ResourceManager::Load(Ptr<util::JarInflater> jar, int32_t) {
  BeginSource(-1, -1);
  LoadReady(jar);
  LoadStart(jar);
}

void ResourceManager::Load(const String& directory, int32_t) {
  const std::u16string_view v = directory.View();
  const size_t dot = v.rfind(u'.');
  // Drops the extension, so "title.bin" opens the folder "title".
  const String folder = dot == std::u16string_view::npos ? directory : Substring(directory, 0, dot);
  BeginSource(-1, -1);
  LoadAndClose(New<util::JarInflater>(folder));
}

void ResourceManager::Load(int32_t rsId, int32_t rcId, int32_t) {
  // Read before BeginSource, so a read that throws leaves the set's source ids untouched.
  const Array<uint8_t> data = io::RecordStore::ReadRecord(rsId, rcId);
  BeginSource(rsId, rcId);
  LoadAndClose(New<util::JarInflater>(data));
}

void ResourceManager::Load(const std::vector<util::JarInflater::EmbeddedResource>& assembly,
                           const String& name) {
  BeginSource(-1, -1);
  LoadAndClose(New<util::JarInflater>(assembly, name));
}

void ResourceManager::Load(const CodeModule&, const String& name) {
  // The game's sets are packaged beside it under their lower-cased names.
  Load(std::vector<util::JarInflater::EmbeddedResource>(), name);
}

void ResourceManager::LoadLibrary(const String& name) {
  Load(std::vector<util::JarInflater::EmbeddedResource>(), name);
}

// Runs the first stage alone. The lists stay in the set after the archive closes, so
// SetLoadFileList can change them before LoadStart is given the data again.
void ResourceManager::LoadReady(const Array<uint8_t>& data) {
  Ref<util::JarInflater> jar = New<util::JarInflater>(data);
  ScopeGuard close([&] { jar->Close(); });
  LoadReady(jar);
}

void ResourceManager::LoadStart(const Array<uint8_t>& data, int32_t) {
  Ref<util::JarInflater> jar = New<util::JarInflater>(data);
  ScopeGuard close([&] { jar->Close(); });
  LoadStart(jar);
}

// ---- List files ---------------------------------------------------------------------------------

void ResourceManager::LoadReady(Ptr<util::JarInflater> jar) {
  // A loaded set keeps its lists: they are already in number order and line up with img, seb and
  // sound, which the next LoadStart relies on.
  if (loaded_) return;
  // Also clears what an interrupted load left behind, since loaded_ is still false then. Lists set
  // earlier through SetLoadFileList are lost here.
  Dispose(false);
  directory_ = String(u"");
  if (IsDirectoryMode(jar)) {
    directory_ = String(u"Data/") + Config::ROOT_FOLDER + jar->GetDirectory();
    // A folder name the caller set beforehand takes precedence over the jar's directory.
    if (folderName_.IsNull()) SetFolderName(jar->GetDirectory());
  }
  loadNum_ = 0;
  for (int32_t kind = 0; kind < RES_KINDS; ++kind) {
    ReadList(jar, kind);
    loadNum_ += list_[kind].Length();
  }
}

void ResourceManager::ReadList(Ptr<util::JarInflater> jar, int32_t kind) {
  const String& file = listFile_[kind];
  // Returning early, here or when the file yields nothing, leaves the empty array that Reset put
  // in place, so later loops need no null check.
  if (file.IsNull() || file.IsEmpty()) return;
  const Array<String> lines = util::StringUtil::LoadStringArray(jar, file);
  if (lines.IsNull()) return;
  std::vector<String> trimmed;
  for (const String& line : lines) trimmed.push_back(Trim(line));
  list_[kind] = ToArray(trimmed);
  const Array<String> folders = util::Language::GetLanguagePackFolders();
  if (!folders.IsNull() && folders.Length() > 0) {
    MergeLanguageVariant(jar, kind);
  }
}

void ResourceManager::MergeLanguageVariant(Ptr<util::JarInflater> jar, int32_t kind) {
  Array<String> base;
  {
    // This flag is global, so the read behaves differently for everyone until the guard turns it
    // back on; the block keeps that time as short as the one read.
    util::Language::UseResourceLanguage = false;
    ScopeGuard restore([] { util::Language::UseResourceLanguage = true; });
    base = util::StringUtil::LoadStringArray(jar, listFile_[kind]);
  }
  if (base.IsNull()) return;
  // Works on a copy, written back by the guard on every way out. If a number fails to parse, the
  // base lines appended so far are kept and the error is only logged.
  std::vector<String> merged(list_[kind].begin(), list_[kind].end());
  ScopeGuard keep([&] { list_[kind] = ToArray(merged); });
  try {
    // Numbers a list's non-empty lines as the renumbering will: a TAB gives the number, any
    // other line the previous number + 1.
    auto numberOf = [](const String& line, int32_t previous) {
      const std::vector<String> pieces = Split(line, u'\t');
      return pieces.size() >= 2 ? java::lang::JInteger::ParseInt(pieces[0]) : previous + 1;
    };
    std::set<int32_t> replaced;
    int32_t number = -1;
    for (const String& line : list_[kind]) {
      if (line.IsNull() || line.IsEmpty()) continue;
      number = numberOf(line, number);
      replaced.insert(number);
    }
    number = -1;
    for (const String& raw : base) {
      const String line = Trim(raw);
      if (line.IsNull() || line.IsEmpty()) continue;
      number = numberOf(line, number);
      if (!replaced.contains(number)) merged.push_back(line);
    }
  } catch (const Exception& e) {
    util::Log::Info(String(u"ResourceManager: ") + listFile_[kind], &e);
  }
}

// ---- Loading ------------------------------------------------------------------------------------

void ResourceManager::LoadStart(Ptr<util::JarInflater> jar, int32_t) {
  {
    // The set is listed before anything is loaded, so All can return one that is still loading.
    // Dispose takes it off again.
    LoadedSets& loaded = Loaded();
    std::lock_guard hold(loaded.lock);
    loaded.sets.push_back(Ref<ResourceManager>(this));
  }
  // Remembered up front because it decides both the sizing here and the finishing steps below.
  const bool first = !loaded_;
  if (first) {
    loadCnt_ = 0;
    NumberLines();
    // Sized by line count for now; a number such as 12 in a two-line list gets its room only in
    // Renumber.
    img = Array<Ref<Image>>(list_[RES_IMAGE].Length());
    seb = Array<Ref<Seb>>(list_[RES_SEB].Length());
    sound = Array<Ref<SoundBase>>(list_[RES_SOUND].Length());
  }
  // Runs parallel to seb, so it has to follow the sizing above. LoadSebEntry uses it to find a
  // file that this pass has already read.
  sebFiles_.assign(static_cast<size_t>(seb.Length()), String());
  std::array<int32_t, LOADED_KINDS> positions = {0, 0, 0};
  // Images and sheets on this thread, in one go; then the sounds in slices on the UI thread.
  while (LoadSlice(jar, positions, RES_SOUND)) {
  }
  // The position is tested first, so a set without sounds never goes to the UI thread. Images and
  // sheets are already at their end, which leaves only sounds for these slices.
  while (
      positions[RES_SOUND] < list_[RES_SOUND].Length() &&
      IApplication::RunOnUiThread([&] { return LoadSlice(jar, positions, LOADED_KINDS); }, true)) {
  }
  // A later pass fills slots that are already in number order, so the steps below must not run
  // again.
  if (!first) return;
  // Has to come first: the option files are matched through list_ and handed img, and both must be
  // in their final order.
  Renumber();
  ApplyOptionFiles(jar);
  PutIntoAtlases();
  // Set last. CheckFileEffective reads it throughout the pass, and an exception before this point
  // leaves the set unloaded, so the next LoadReady starts over.
  loaded_ = true;
}

void ResourceManager::NumberLines() {
  numbers_.assign(RES_KINDS, {});
  for (int32_t kind = 0; kind < RES_KINDS; ++kind) {
    const Array<String>& lines = list_[kind];
    for (int32_t i = 0; i < lines.Length(); ++i) {
      const std::vector<String> pieces = Split(lines[i], u'\t');
      int32_t number = NO_NUMBER;
      if (pieces.size() >= 2) {
        number = java::lang::JInteger::ParseInt(pieces[0]);
        if (number < 0) {
          // Refused because Rebuild uses the number as an index, and -1 already marks a line
          // without one.
          throw NumberFormatException(String(u"Negative entry number: ") + lines[i]);
        }
        // Strips the number inside list_ itself, so later steps see only the entry: "12", a TAB
        // and "cat.png,bin" leave "cat.png,bin" here and 12 in numbers_.
        lines[i] = pieces[1];
      }
      // Blank lines get an entry too, which keeps numbers_ the same length as the list.
      numbers_[static_cast<size_t>(kind)].push_back(number);
    }
  }
}

// Moves item i to slot numbers[i]; each number must lie below length. With numbers 2, 0 and length
// 3, the first item lands in slot 2, the second in slot 0, and slot 1 stays default. If two lines
// share a number, the later one takes the slot.
template <class T>
static Array<T> Rebuild(const Array<T>& items, const std::vector<int32_t>& numbers,
                        int32_t length) {
  Array<T> out(length);
  for (size_t i = 0; i < numbers.size(); ++i) out[numbers[i]] = items[static_cast<int32_t>(i)];
  return out;
}

// Gives each unnumbered line the lowest free number. All explicit numbers are collected first, so
// a later line's claim is respected: 3, none, 0, none becomes 3, 1, 0, 2.
void ResourceManager::Renumber() {
  for (int32_t kind = 0; kind < RES_KINDS; ++kind) {
    std::vector<int32_t>& numbers = numbers_[static_cast<size_t>(kind)];
    std::set<int32_t> held;
    int32_t highest = -1;
    for (int32_t n : numbers) {
      if (n == NO_NUMBER) continue;
      held.insert(n);
      highest = std::max(highest, n);
    }
    int32_t next = 0;
    for (int32_t& n : numbers) {
      if (n != NO_NUMBER) continue;
      while (held.contains(next)) ++next;
      n = next;
      held.insert(next);
      highest = std::max(highest, next);
    }
    // Repeated numbers can make the line count exceed the highest number + 1, and gaps do the
    // opposite: two lines numbered 5 and none become 5 and 0 and need six slots. An empty list
    // gives 0.
    const int32_t length = std::max(static_cast<int32_t>(numbers.size()), highest + 1);
    list_[kind] = Rebuild(list_[kind], numbers, length);
    if (kind == RES_IMAGE) img = Rebuild(img, numbers, length);
    if (kind == RES_SEB) seb = Rebuild(seb, numbers, length);
    if (kind == RES_SOUND) sound = Rebuild(sound, numbers, length);
  }
}

// Resumes from positions, which the caller keeps between calls. True means the time ran out and it
// should be called again, even if that was the last entry; false means that all the kinds asked
// for are finished.
bool ResourceManager::LoadSlice(Ptr<util::JarInflater> jar,
                                std::array<int32_t, LOADED_KINDS>& positions, int32_t kinds) {
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  for (int32_t kind = 0; kind < kinds; ++kind) {
    int32_t& position = positions[static_cast<size_t>(kind)];
    while (position < list_[kind].Length()) {
      const int32_t index = position;
      const String entry = list_[kind][index];
      bool loaded = false;
      if (CheckFileEffective(entry)) {
        try {
          if (kind == RES_IMAGE) LoadImageEntry(jar, index);
          if (kind == RES_SEB) LoadSebEntry(jar, index);
          if (kind == RES_SOUND) LoadSoundEntry(index);
          loaded = true;
        } catch (const NumberFormatException&) {
          // A malformed number stops the whole load, whereas other exceptions are logged and cost
          // only their own entry, whose slot stays empty.
          throw;
        } catch (const Exception& e) {
          static const char16_t* const failures[LOADED_KINDS] = {
              u"loadImageに失敗:", u"loadSebに失敗:", u"loadSoundに失敗:"};
          util::Log::Error(
              String::FromUtf16(
                  failures[kind],
                  static_cast<int32_t>(std::char_traits<char16_t>::length(failures[kind]))) +
                  entry,
              &e);
        }
      }
      // Advanced after failed and skipped entries too, so that none is tried twice.
      ++position;
      ++loadCnt_;
      // Skipped and failed entries do not end a slice, however long it has run.
      if (loaded && java::lang::JSystem::CurrentTimeMillis() - start >= YieldTime) return true;
    }
  }
  return false;
}

void ResourceManager::LoadImageEntry(Ptr<util::JarInflater> jar, int32_t index) {
  const ImageOptions o = ParseImageEntry(GetFileName(list_[RES_IMAGE][index]));
  const auto format = static_cast<Image::Format>(o.format);
  const auto filter = static_cast<Image::Filter>(o.filter);
  auto palette = [&](const Array<uint8_t>& src) {
    // Without a palette, or when its file yields nothing, the source bytes pass through unchanged.
    if (o.paletteFile.IsNull() || src.IsNull()) return src;
    const Array<uint8_t> pal = jar->GetData(o.paletteFile);
    return pal.IsNull() ? src : Image::OverwritePaletteData(src, pal);
  };
  // On the first pass this is true without looking. On a later pass a file absent from the jar
  // raises the IOException below, and LoadSlice logs it.
  const bool available = !loaded_ || jar->Exist(o.file);
  Ref<Image> image;
  // The order of cases matters: a record source wins over the res and bin options. These first two
  // cases hand the image its names and read no bytes here.
  if (rsId_ != -1) {
    image = New<Image>(rsId_, rcId_, o.file, o.paletteFile, format, filter);
  } else if (o.res) {
    image = New<Image>(DirectoryPrefix(jar) + o.file, o.paletteFile, format, filter);
  } else if (!available) {
    throw IOException(String(u"No such file: ") + o.file);
  } else if (o.bin) {
    image = New<Image>(palette(jar->GetData(o.file)), format, filter);
  } else {
    const Array<uint8_t> src = jar->GetData(o.file);
    Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
    if (atlases->loadAtlas) {
      // The atlases are the UI thread's.
      image = IApplication::RunOnUiThread(
          [&]() -> Ref<Image> {
            // With folder name "title", "bg.png" is looked up as "title/bg.png" first and then as
            // plain "bg.png", so a folder's own picture goes before a shared name.
            Ref<Image> found;
            if (!folderName_.IsNull() && !folderName_.IsEmpty()) {
              found = atlases->LoadImageFromAtlas(folderName_ + u"/" + o.file, src);
            }
            return found ? found : atlases->LoadImageFromAtlas(o.file, src);
          },
          true);
    }
    if (!image) image = LoadImage(palette(src), o.format, o.filter);
  }
  image->SetResource(this);
  image->SetStandardResolution(o.width, o.height);
  image->useBin_ = o.bin;
  image->renderQueue_ = o.queue;
  image->imageAtlasId_ = o.atlas;
  if ((recordNameBits_ & NAME_BIT_IMAGE) != 0) image->SetName(o.file);
  // Stored only once fully set up, so an exception above leaves the slot empty.
  img[index] = image;
}

void ResourceManager::LoadSebEntry(Ptr<util::JarInflater> jar, int32_t index) {
  const std::vector<String> pieces = Split(GetFileName(list_[RES_SEB][index]), u',');
  const String& file = pieces[0];
  bool u = false, v = false;
  int32_t cache = 0;
  for (size_t i = 1; i < pieces.size(); ++i) {
    const String& option = pieces[i];
    if (option.IsEmpty()) continue;
    // Only the first letter of an option counts, and in lower case: u and v are the two flags for
    // Reverse, and "c8" sets a cache size of 8.
    if (option[0] == u'u') u = true;
    if (option[0] == u'v') v = true;
    if (option[0] == u'c') cache = java::lang::JInteger::ParseInt(Substring(option, 1));
  }
  sebFiles_[static_cast<size_t>(index)] = file;
  Ref<Seb> sheet;
  // A file listed twice is read from the jar once: later entries are built from the earlier sheet
  // and then take their own options. An earlier entry that failed has a null slot and is passed
  // over.
  for (int32_t earlier = 0; earlier < index && !sheet; ++earlier) {
    if (sebFiles_[static_cast<size_t>(earlier)] == file && seb[earlier]) {
      sheet = New<Seb>(Ptr<Seb>(seb[earlier]));
    }
  }
  if (!sheet) sheet = LoadSeb(jar->GetData(file));
  if ((recordNameBits_ & NAME_BIT_SEB) != 0) sheet->SetName(file);
  sheet->SetResource(this);
  sheet->Reverse(u, v);
  if (cache > 0) sheet->SetCacheSize(cache);
  seb[index] = sheet;
}

void ResourceManager::LoadSoundEntry(int32_t index) {
  const String name = Config::ConvertExtension(Lower(list_[RES_SOUND][index]));
  int32_t format = -1;
  for (int32_t kind = 0; kind < SOUND_EXT().Length() && format < 0; ++kind) {
    if (EndsWith(name, SOUND_EXT()[kind].View())) format = kind;
  }
  // An entry with an unknown extension is left out silently, and its slot stays null.
  if (format < 0) return;
  Ref<SoundBase> s = LoadSound(directory_ + name, format);
  if ((recordNameBits_ & NAME_BIT_SOUND) != 0) {
    // LoadSound returns null for kinds other than ogg. With names recorded that becomes a logged
    // failure, since there is nothing to name; without them the null is simply stored.
    if (!s) throw IOException(String(u"Sound kind not played: ") + name);
    s->SetName(name);
  }
  sound[index] = s;
}

void ResourceManager::ApplyOptionFiles(Ptr<util::JarInflater> jar) {
  for (int32_t i = 0; i < img.Length(); ++i) {
    // Slots are null for gaps in the numbering and for images that failed to load.
    if (!img[i]) continue;
    const String option = Image::GetOptionFile(GetFileName(Split(list_[RES_IMAGE][i], u',')[0]));
    if (!jar->Exist(option)) continue;
    const Array<uint8_t> data = jar->GetData(option);
    if (!data.IsNull()) img[i]->LoadOptimize(data, img);
  }
}

void ResourceManager::PutIntoAtlases() {
  Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
  if (!atlases->IsEnable()) return;
  std::map<int32_t, std::vector<Ref<Image>>> groups;
  for (const Ref<Image>& image : img) {
    // Takes images that asked for an atlas and do not already have a region in one. They are
    // gathered by id so that each atlas is filled in one call: ids 0, 2, 0, -1 give atlas 0 two
    // images, atlas 2 one, and leave the last out.
    if (image && image->imageAtlasId_ != -1 && !image->atlasRegion_) {
      groups[image->imageAtlasId_].push_back(image);
    }
  }
  for (const auto& [atlasId, images] : groups) {
    // Clang 14 does not let a lambda capture a structured binding.
    const int32_t id = atlasId;
    Array<Ref<Image>> group(static_cast<int32_t>(images.size()));
    std::copy(images.begin(), images.end(), group.begin());
    IApplication::RunOnUiThread([&] { atlases->ImageToAtlas(id, -1, group, String()); }, true);
  }
}

// ---- Release --------------------------------------------------------------------------------

void ResourceManager::StartAsyncTask(int32_t yieldTime, const AsyncProcessMethod& method) {
  // Both locals are captured by reference and more is tested right after each hand-over, so this
  // relies on RunOnUiThread returning only once the slice has run. Between slices the UI thread is
  // free for other work.
  int32_t index = 0;
  bool more = true;
  while (more) {
    IApplication::RunOnUiThread(
        [&] {
          const int64_t start = java::lang::JSystem::CurrentTimeMillis();
          do {
            // The method receives 0, 1, 2 and so on across all slices and returns whether another
            // step remains. At least one step runs per slice, so even a tiny yieldTime makes
            // progress.
            more = method(index++);
          } while (more && java::lang::JSystem::CurrentTimeMillis() - start < yieldTime);
        },
        true);
  }
}

void ResourceManager::Dispose(bool keepFileList) {
  const Array<Ref<SoundBase>> sounds = sound;
  const Array<Ref<Seb>> sheets = seb;
  const Array<Ref<Image>> images = img;
  const int32_t total = sounds.Length() + sheets.Length() + images.Length();
  // A set that holds nothing has nothing to release on the UI thread, and does not wait for it.
  if (total > 0)
    StartAsyncTask(RELEASE_SLICE_MILLIS, [&](int32_t i) {
      // One index runs over sounds, then sheets, then images. With 2 sounds, 3 sheets and 4
      // images, 0 and 1 are sounds, 2 to 4 sheets and 5 to 8 images.
      if (i >= total) return false;
      if (i < sounds.Length()) {
        if (sounds[i]) sounds[i]->Dispose();
      } else if (i < sounds.Length() + sheets.Length()) {
        if (const Ref<Seb>& s = sheets[i - sounds.Length()]) s->Dispose();
      } else if (const Ref<Image>& image = images[i - sounds.Length() - sheets.Length()]) {
        image->Dispose();
      }
      return i + 1 < total;
    });
  {
    LoadedSets& loaded = Loaded();
    std::lock_guard hold(loaded.lock);
    const auto it = std::find(loaded.sets.begin(), loaded.sets.end(), Ref<ResourceManager>(this));
    if (it != loaded.sets.end()) loaded.sets.erase(it);
  }
  // Comes after the release because it drops the arrays without disposing what they hold.
  Reset(keepFileList);
}

void ResourceManager::Reset(bool keepFileList) {
  img = Array<Ref<Image>>(0);
  seb = Array<Ref<Seb>>(0);
  sound = Array<Ref<SoundBase>>(0);
  if (!keepFileList || list_.IsNull()) {
    list_ = Array<Array<String>>(RES_KINDS);
    for (int32_t kind = 0; kind < RES_KINDS; ++kind) list_[kind] = Array<String>(0);
  }
  loaded_ = false;
  loadNum_ = 0;
  loadCnt_ = 0;
  CustomImages = ImageMap();
}

// ---- Small operations -----------------------------------------------------------------------

int32_t ResourceManager::GetProgLevel() const {
  // A percentage: 3 of 12 entries give 25. Multiplying first keeps the integer division from
  // losing the fraction, and a set without entries reports 0.
  return loadNum_ == 0 ? 0 : IntDiv(loadCnt_ * 100, loadNum_);
}

void ResourceManager::SetLoadFileList(int32_t type, const Array<String>& list) {
  // The old list's length comes off and the new one's goes on, which keeps loadNum_ equal to the
  // total of all lists. Call this between LoadReady and LoadStart, while the arrays have not yet
  // been sized; a null list empties the kind.
  loadNum_ -= list_[type].Length();
  std::vector<String> lines;
  if (!list.IsNull()) {
    for (const String& line : list) lines.push_back(Trim(line));
  }
  list_[type] = ToArray(lines);
  loadNum_ += list_[type].Length();
}

Ptr<ResourceManager> ResourceManager::SetRecordNameBits(int32_t bits) {
  // Has to be set before loading, since names are given as each entry is made.
  recordNameBits_ = bits;
  return this;
}

void ResourceManager::SetFolderName(const String& folderName) {
  if (folderName.IsNull()) {
    folderName_ = folderName;
    return;
  }
  const std::u16string_view v = folderName.View();
  size_t cut = v.rfind(u'.');
  // The slash counts only when there is no dot: "title.bin" gives "title", "ui/title" gives "ui",
  // and "title" stays whole.
  if (cut == std::u16string_view::npos) cut = v.rfind(u'/');
  folderName_ = cut == std::u16string_view::npos ? folderName : Substring(folderName, 0, cut);
}

bool ResourceManager::CheckFileEffective(const String& file) const {
  if (file.IsNull() || file.IsEmpty()) return false;
  // Splits the work between passes: a set's own files load while loaded_ is false, and parent-path
  // entries only once it is true. Blank lines and gaps load in neither.
  return IsShared(file) ? loaded_ : !loaded_;
}

String ResourceManager::GetFileName(const String& file) {
  if (file.IsNull()) return file;
  String name = file;
  // Only parent-path entries lose their folders: "../common/cat.png,bin" becomes "cat.png,bin",
  // while "ui/cat.png" keeps its path. Both separators are cut, since an entry may mix them.
  if (IsShared(name)) {
    const std::u16string_view v = name.View();
    const size_t back = v.rfind(u'\\');
    if (back != std::u16string_view::npos) name = Substring(name, back + 1);
    const size_t slash = name.View().rfind(u'/');
    if (slash != std::u16string_view::npos) name = Substring(name, slash + 1);
  }
  return Trim(name);
}

// ---- Loaders that need no set ---------------------------------------------------------------

// Decoded on the calling thread: the picture reaches the GPU only when it is first drawn.
Ref<Image> ResourceManager::LoadImage(const Array<uint8_t>& src, int32_t format,
                                      int32_t filterMode) {
  return Image::Load(Image::Decode(src, static_cast<Image::Format>(format),
                                   static_cast<Image::Filter>(filterMode)),
                     src);
}

Ref<Image> ResourceManager::LoadImage(Ptr<java::io::InputStream> stream, int32_t format,
                                      int32_t filterMode) {
  return Image::Load(stream, static_cast<Image::Format>(format),
                     static_cast<Image::Filter>(filterMode));
}

Ref<Seb> ResourceManager::LoadSeb(const Array<uint8_t>& src) {
  // Turns missing data into a named error, which LoadSlice logs with the entry before it goes on
  // to the next.
  if (src.IsNull()) throw NullPointerException(u"No sprite-sheet data");
  return New<Seb>(io::ToSigned(src));
}

Ref<Seb> ResourceManager::LoadSeb(Ptr<java::io::InputStream> stream) { return New<Seb>(stream); }

Ref<SoundBase> ResourceManager::LoadSound(const String& file, int32_t format) {
  const String name = Config::ConvertExtension(file);
  // Other formats are recognised by extension but give null, so callers must check the result.
  if (format == SOUND_OGG) return SoundOGG::Load(name);
  return nullptr;
}

Ref<SoundBase> ResourceManager::LoadSound(const Array<uint8_t>&, int32_t) {
  throw Exception(u"loadSound:バイナリからのロードは対応していません。");
}

Ref<SoundBase> ResourceManager::LoadSound(Ptr<java::io::InputStream>, int32_t) {
  throw Exception(u"loadSound:ストリームからのロードは対応していません。");
}

}  // namespace selka::tessel::ui
