/*
 * Picks which of the publisher's other games to advertise and gets their pictures. Start asks the
 * server for a newer list, using the stamp of the one it has, stores the reply in the cache, then
 * parses the cached list or else the packaged one and lets Choose draw entries by weight. Pictures
 * come from the packaged archive, the cache or the server, in that order. The show counts, indexed
 * by game id, outlive a run through Write and Load and favour entries never shown. In the editor,
 * new lists and pictures are also copied into the project's folder.
 */
#include "library/platform/lineup_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/j_random.h"
#include "library/io/compressor.h"
#include "library/io/jar_inflater.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::lineup {

namespace fs = std::filesystem;
using common::cfg::Config;
using io::Storage;
using java::lang::JSystem;
using java::util::JRandom;
using system::SelkaBase;
using ui::Image;
using util::Compressor;
using util::JarInflater;
using util::Language;
using util::Log;
using util::StreamUtil;
using util::StringUtil;

namespace {

constexpr char16_t ARCHIVE[] = u"lineup.dat";
constexpr char16_t LIST_FILE[] = u"list.bin";
constexpr char16_t STAMP_FILE[] = u"update.txt";
constexpr char16_t CACHE_FOLDER[] = u"lineup/";
constexpr char16_t MIRROR_FOLDER[] = u"Resource/res/lineup";
constexpr char16_t LINK_HEAD[] =
    u"market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D";
constexpr char16_t LINK_TAIL[] = u"_title%26utm_campaign%3Dbanner";
// A never-shown entry marked first outweighs any ratio the list can give.
constexpr int32_t PRIORITY_BOOST = 10'000'000;
// Positions of the fields that an entry separates with @; LineupData::Load shows the whole form.
constexpr int32_t PART_EXPLAIN = 0;
constexpr int32_t PART_LINK = 1;
constexpr int32_t PART_FILE = 2;
constexpr int32_t PART_PRIORITY = 3;
constexpr int32_t PART_RATIO = 4;
constexpr int32_t RATIO_PID = 0;
constexpr int32_t RATIO_VALUE = 1;
constexpr int32_t RATIO_OFF = -1;

void Note(const String& text, const Exception& e) { Log::Info(text, &e); }

// Gives none when the archive is absent. Whoever opens it has to close it, through ArchiveCloser
// or by hand.
Ref<JarInflater> OpenArchive() {
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, ARCHIVE);
  if (data.IsNull()) return nullptr;
  return New<JarInflater>(data);
}

// Closes the archive on every way out of a step.
struct ArchiveCloser {
  Ptr<JarInflater> archive;
  ~ArchiveCloser() {
    if (archive) archive->Close();
  }
};

// Null stays null, because callers take it as the sign that a file is missing and turn to the next
// source.
Array<int8_t> Signed(const Array<uint8_t>& bytes) {
  return bytes.IsNull() ? Array<int8_t>(nullptr) : system::text::Signed(bytes);
}

Ref<Image> MakeImage(const Array<int8_t>& data) {
  return Image::Load(system::text::Unsigned(data));
}

// Loads the entry's picture from the archive or the cache; false when neither holds it.
bool LoadLocalImage(LineupData& entry, Ptr<JarInflater> archive) {
  const String name = entry.GetFileName();
  // The archive comes first, so a packaged picture wins over a cached one of the same name.
  if (archive && archive->Exist(name)) {
    entry.image_ = Image::Load(archive->GetData(name));
    return true;
  }
  if (LineupManager::ExistPreferences(name)) {
    entry.image_ = MakeImage(LineupManager::GetPreferences(name));
    return true;
  }
  return false;
}

// The lines of a list file, each split into its tab-separated fields.
std::vector<Array<String>> ListLines(const Array<int8_t>& data) {
  // The list is stored compressed and holds UTF-8 text once expanded.
  const Array<uint8_t> plain = Compressor::Expand(system::text::Unsigned(data));
  const std::u16string text(
      system::text::View(system::text::FromUtf8(system::text::Signed(plain))));
  std::vector<Array<String>> lines;
  size_t from = 0;
  while (true) {
    const size_t end = text.find(u'\n', from);
    const String line =
        system::text::Sub(text, from, end == std::u16string::npos ? end : end - from);
    lines.push_back(StringUtil::Split(line, u"\t"));
    // The test comes after the line is stored, so a last line without a newline is kept.
    if (end == std::u16string::npos) break;
    from = end + 1;
  }
  return lines;
}

// The editor's copy of the lineup beside the engine's project, when there is one.
fs::path MirrorFolder() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (!app || app->GetDataPath().IsNull()) return {};
  const fs::path data(app->GetDataPath().ToUtf8());
  // Climbs three levels from the data path: /a/b/c/d leads to /a/Resource/res/lineup.
  return data.parent_path().parent_path().parent_path() / String(MIRROR_FOLDER).ToUtf8();
}

// The folder must exist already; it is never created here, so a project without one simply gets no
// copies. The error code keeps an unreadable path from throwing.
bool UseMirror(fs::path& folder) {
  if (!native::IsEditor()) return false;
  folder = MirrorFolder();
  std::error_code ignored;
  return !folder.empty() && fs::is_directory(folder, ignored);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Array<int8_t>& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!data.IsNull()) out.write(reinterpret_cast<const char*>(data.Data()), data.Length());
}

void LogCopy(const fs::path& path) {
  Log::Info(u"<color=#00FFFF>[COPY] " + String::FromUtf8(path.string()) + u"</color>");
}

// Rewrites the list only when its bytes differ from the copy, which leaves an unchanged file
// alone, but writes the stamp each time. A null or empty list counts as different.
void MirrorList(const Array<int8_t>& list, const Array<int8_t>& stamp) {
  fs::path folder;
  if (!UseMirror(folder)) return;
  native::OnUiThread([&] {
    const std::string old = ReadFile(folder / "list.bin");
    const bool same =
        !list.IsNull() && list.Length() > 0 && old.size() == static_cast<size_t>(list.Length()) &&
        std::equal(old.begin(), old.end(), reinterpret_cast<const char*>(list.Data()));
    if (!same) {
      WriteFile(folder / "list.bin", list);
      LogCopy(folder / "list.bin");
    }
    WriteFile(folder / "update.txt", stamp);
  });
}

void MirrorPictures(const Array<int8_t>& list) {
  fs::path folder;
  if (!UseMirror(folder)) return;
  native::OnUiThread([&] {
    std::vector<std::pair<fs::path, String>> missing;
    std::set<fs::path> seen;
    const Array<String> names = LineupManager::CollectFileNames(list);
    for (int32_t i = 0; i < names.Length(); ++i) {
      const fs::path path = folder / names[i].ToUtf8();
      std::error_code ignored;
      // Several entries may share one picture; the set keeps each path from being requested twice.
      if (fs::exists(path, ignored) || !seen.insert(path).second) continue;
      missing.emplace_back(path, names[i]);
    }
    for (const auto& [path, name] : missing) {
      // Caught for each picture, so one failed request does not stop the rest. A failure and an
      // empty reply both end at the log line below, which names the picture the server lacks.
      try {
        Ptr<SelkaBase> client = SelkaBase::GetInstance();
        const SelkaBase::Blocks reply = client ? client->ConnectLineupImage(name) : nullptr;
        if (!reply.IsNull() && reply.Length() > 0) {
          WriteFile(path, reply[0]);
          LogCopy(path);
          continue;
        }
      } catch (const Exception&) {
      }
      Log::Info(u"<color=#FF0000>ラインナップの画像【" + name +
                u"】が開発サーバーに上がっていません。</color>");
    }
  });
}

// An index drawn with the chance of its weight among the weights; none when they are all 0.
std::optional<size_t> DrawWeighted(JRandom& random, const std::vector<int64_t>& weights) {
  int64_t sum = 0;
  for (int64_t w : weights) sum += w;
  if (sum < 1) return std::nullopt;
  // Capped because NextInt takes an int32_t, while the boosted weights are summed in 64 bits.
  const int32_t bound =
      static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  // Brings the draw into 0 to bound - 1, even if it were negative.
  const int64_t r = ((static_cast<int64_t>(random.NextInt(bound)) % bound) + bound) % bound;
  size_t picked = 0;
  // Walks the running total until it passes r. With weights 0, 30 and 70, r = 29 picks index 1 and
  // r = 30 picks index 2; an entry of weight 0 never lifts the total past r, so it cannot be
  // picked.
  for (int64_t total = 0; picked < weights.size(); ++picked) {
    total += weights[picked];
    if (total > r) break;
  }
  return picked;
}

}  // namespace

Ptr<LineupManager> LineupManager::GetInstance() { return instance_.Get(); }

// Stores a 16-bit length and then one byte for each count, the layout that Load reads back.
Array<int8_t> LineupManager::Write() {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteShort(os, showCount_.Length());
  for (int32_t i = 0; i < showCount_.Length(); ++i) StreamUtil::WriteByte(os, showCount_[i]);
  return os->ToByteArray();
}

void LineupManager::Load(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  const int32_t length = StreamUtil::ReadShort(in);
  // Each count takes one byte, so a length above what is left means damaged data; the check comes
  // before the array is allocated.
  if (length < 0 || length > in->Available()) throw IOException(u"show counts cut short");
  Array<int32_t> counts(length);
  for (int32_t i = 0; i < length; ++i) counts[i] = StreamUtil::ReadByte(in);
  // Assigned last, so a failed read leaves the earlier counts in place.
  showCount_ = counts;
}

// The suffix becomes part of a file name in the cache and the mirror folder. A suffix such as _a
// passes, while one with a separator, two dots in a row or a control character is refused, since
// it could lead out of the folder.
bool LineupManager::IsSafeSuffix(const String& suffix) {
  const std::u16string_view text = system::text::View(suffix);
  if (text.find(u"..") != std::u16string_view::npos) return false;
  return std::none_of(text.begin(), text.end(), [](char16_t c) {
    return c == u'/' || c == u'\\' || c < u' ' || c == u'\x7F';
  });
}

bool LineupManager::IsWebLink(const String& link) {
  return system::text::StartsWith(link, u"http://") || system::text::StartsWith(link, u"https://");
}

// Has to run before ParseList, which builds store links from this template. The last part of the
// package name goes into the link: com.example.game gives a content tag of game_title, and a name
// without a dot is used whole.
void LineupManager::SetLinkTemplate() {
  const std::u16string package(system::text::View(native::SelkaPlugin::GetPackageName()));
  const size_t dot = package.rfind(u'.');
  const String last =
      String::FromUtf16(dot == std::u16string::npos ? package : package.substr(dot + 1));
  appliLinkUrl_ = String(LINK_HEAD) + last + LINK_TAIL;
}

// Each line holds a game id and then one entry per language. An exception from any entry abandons
// the whole parse, so the result is a complete list or nothing.
Array<Ref<LineupData>> LineupManager::ParseList(const Array<int8_t>& data) const {
  const std::vector<Array<String>> lines = ListLines(data);
  // slots[line][language]: the usable entry, or none.
  std::vector<std::vector<Ref<LineupData>>> slots;
  for (const Array<String>& fields : lines) {
    const int32_t gameId = system::text::ParseInt(fields[0]);
    std::vector<Ref<LineupData>> row;
    for (int32_t k = 1; k < fields.Length(); ++k) {
      Ref<LineupData> entry = New<LineupData>();
      entry->Load(gameId, fields[k]);
      // A link that is not a web address is an id for the store template.
      if (!IsWebLink(entry->url_)) entry->url_ = StringUtil::Replace(appliLinkUrl_, entry->url_);
      // A suffix that leaves the lineup folder names no picture of ours.
      if (!IsSafeSuffix(entry->file_) || entry->GetRatio() <= 0) entry = nullptr;
      // A refused entry is stored as none rather than left out, so the entries after it keep their
      // language's index.
      row.push_back(entry);
    }
    slots.push_back(std::move(row));
  }
  std::vector<Ref<LineupData>> chosen;
  // Falls back by whole languages, not line by line. With language 2, a single usable entry there
  // gives a list of one; only when there is none is language 1 tried, then 0.
  for (int32_t language = Language::Get(); language >= 0 && chosen.empty(); --language) {
    for (const auto& row : slots) {
      if (static_cast<size_t>(language) < row.size() && row[static_cast<size_t>(language)]) {
        chosen.push_back(row[static_cast<size_t>(language)]);
      }
    }
  }
  Array<Ref<LineupData>> out(static_cast<int32_t>(chosen.size()));
  for (size_t i = 0; i < chosen.size(); ++i) out[static_cast<int32_t>(i)] = chosen[i];
  return out;
}

void LineupManager::LoadLineupList(const Array<int8_t>& data) {
  try {
    // ParseList returns only on success, so after a failure the earlier list stays in use.
    lineupList_ = ParseList(data);
  } catch (const Exception& e) {
    Note(u"lineup list", e);
  }
}

// Takes the entries of all languages and does not look at their ratio, unlike ParseList, so the
// mirror also gets pictures that this game would not show. Names may repeat.
Array<String> LineupManager::CollectFileNames(const Array<int8_t>& data) {
  std::vector<String> names;
  for (const Array<String>& fields : ListLines(data)) {
    const int32_t gameId = system::text::ParseInt(fields[0]);
    for (int32_t k = 1; k < fields.Length(); ++k) {
      LineupData entry;
      entry.Load(gameId, fields[k]);
      if (IsSafeSuffix(entry.file_)) names.push_back(entry.GetFileName());
    }
  }
  Array<String> out(static_cast<int32_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) out[static_cast<int32_t>(i)] = names[i];
  return out;
}

// Null data is written as an empty file, so the key exists afterwards.
void LineupManager::PutPreferences(const String& key, const Array<int8_t>& data) {
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, CACHE_FOLDER + key,
                 data.IsNull() ? Array<uint8_t>(0) : system::text::Unsigned(data));
}

Array<int8_t> LineupManager::GetPreferences(const String& key) {
  return Signed(Storage::Read(Storage::MEDIA_DATAFOLDER, true, CACHE_FOLDER + key));
}

// The storage is closed on both ways out, and a failure still reaches the caller.
bool LineupManager::ExistPreferences(const String& key) {
  Ref<Storage> storage = Storage::Open(Storage::MEDIA_DATAFOLDER, true);
  try {
    const bool exists = storage->Exists(CACHE_FOLDER + key);
    storage->Close();
    return exists;
  } catch (...) {
    storage->Close();
    throw;
  }
}

// Each source has its own handler, so a failed read or request moves on to the next source instead
// of ending the start. Library exceptions end in the log here and do not reach the caller.
void LineupManager::Start(int32_t num) {
  Ref<JarInflater> archive;
  try {
    SetLinkTemplate();
    archive = OpenArchive();
    if (!archive) return;
    // Lives until the end of the outer block, because Choose still reads pictures from the
    // archive.
    ArchiveCloser closer{archive};

    String stamp = u"";
    try {
      const Array<int8_t> cached = GetPreferences(STAMP_FILE);
      if (!cached.IsNull()) stamp = system::text::FromUtf8(cached);
    } catch (const Exception& e) {
      Note(u"lineup stamp", e);
    }
    // The packaged stamp belongs to the packaged list, so a first start can still tell the server
    // which list it has.
    if (stamp.IsEmpty()) {
      try {
        if (archive->Exist(STAMP_FILE))
          stamp = system::text::FromUtf8(Signed(archive->GetData(STAMP_FILE)));
      } catch (const Exception& e) {
        Note(u"lineup packaged stamp", e);
        stamp = u"";
      }
    }

    try {
      Ptr<SelkaBase> client = SelkaBase::GetInstance();
      const SelkaBase::Blocks reply = client ? client->ConnectLineupList(stamp) : nullptr;
      if (!reply.IsNull()) {
        // The list goes in before its stamp. If writing the list throws, the old stamp remains and
        // the next start asks for the list again; the other order would mark a list as current
        // that was never stored.
        PutPreferences(LIST_FILE, reply[0]);
        PutPreferences(STAMP_FILE, reply[1]);
        MirrorList(reply[0], reply[1]);
      }
    } catch (const Exception& e) {
      Note(u"lineup list request", e);
    }

    Array<int8_t> list;
    try {
      // Read back from the cache rather than taken from the reply, so a start without a new list
      // takes the same path.
      list = GetPreferences(LIST_FILE);
    } catch (const Exception& e) {
      Note(u"lineup cached list", e);
    }
    if (list.IsNull()) {
      try {
        list = Signed(archive->GetData(LIST_FILE));
      } catch (const Exception& e) {
        Note(u"lineup packaged list", e);
      }
    }
    if (list.IsNull()) return;

    LoadLineupList(list);
    MirrorPictures(list);
    Choose(num, archive);
  } catch (const Exception& e) {
    Note(u"lineup", e);
  }
}

// Either fills all num places or leaves showLineups_ as it was.
void LineupManager::Choose(int32_t num, Ptr<JarInflater> archive) {
  int32_t largest = 0;
  for (int32_t i = 0; i < lineupList_.Length(); ++i)
    largest = std::max(largest, lineupList_[i]->gameId_);
  // Counts are indexed by game id, so the array must reach the largest one: ids up to 12 need 13
  // slots. Existing counts are copied and the array never shrinks.
  if (largest + 1 > showCount_.Length()) {
    Array<int32_t> grown(largest + 1);
    for (int32_t i = 0; i < showCount_.Length(); ++i) grown[i] = showCount_[i];
    showCount_ = grown;
  }

  std::vector<int64_t> weights(static_cast<size_t>(lineupList_.Length()));
  for (int32_t i = 0; i < lineupList_.Length(); ++i) {
    LineupData& entry = *lineupList_[i];
    int64_t weight = entry.GetRatio();
    // With a ratio of 30 and a priority of 1, a never-shown entry weighs 10,000,030 and is all but
    // sure to be drawn before ordinary ones; once shown it falls back to 30.
    if (showCount_[entry.gameId_] == 0 && entry.priority_ >= 1) weight += PRIORITY_BOOST;
    // Comes after the boost so that the running game cannot be drawn for itself.
    if (entry.gameId_ == Config::PID) weight = 0;
    weights[static_cast<size_t>(i)] = weight;
  }

  JRandom random(JSystem::CurrentTimeMillis());
  std::vector<Ref<LineupData>> chosen;
  while (static_cast<int32_t>(chosen.size()) < num) {
    const std::optional<size_t> drawn = DrawWeighted(random, weights);
    if (!drawn) break;
    const size_t picked = *drawn;
    LineupData& entry = *lineupList_[static_cast<int32_t>(picked)];
    try {
      if (!LoadLocalImage(entry, archive)) {
        Ptr<SelkaBase> client = SelkaBase::GetInstance();
        const SelkaBase::Blocks reply =
            client ? client->ConnectLineupImage(entry.GetFileName()) : nullptr;
        if (!reply.IsNull() && reply.Length() > 0) {
          // Stored before it is decoded, so later starts find the picture without a request.
          PutPreferences(entry.GetFileName(), reply[0]);
          entry.image_ = MakeImage(reply[0]);
        }
      }
    } catch (const Exception& e) {
      Note(u"lineup picture " + entry.GetFileName(), e);
    }
    // An entry without a picture is passed over and another is drawn in its place.
    if (entry.image_) chosen.push_back(lineupList_[static_cast<int32_t>(picked)]);
    // A drawn entry loses its weight whether it was taken or not, so none is drawn twice and the
    // loop ends at the latest when all weights are 0.
    weights[picked] = 0;
  }

  if (static_cast<int32_t>(chosen.size()) >= num) {
    Array<Ref<LineupData>> shown(num);
    for (int32_t i = 0; i < num; ++i) {
      shown[i] = chosen[static_cast<size_t>(i)];
      // Counted only once all places are filled; an entry drawn in a failed attempt still counts
      // as never shown.
      showCount_[shown[i]->gameId_] += 1;
    }
    showLineups_ = shown;
  } else {
    // Too few pictures: those already loaded are given up again.
    UnloadImage();
  }
}

// Loads the list on demand from the cache or the package, without a request and without pictures.
// A missing archive gives the empty list, but a list that cannot be read gives null, so callers
// have to handle both.
Array<Ref<LineupData>> LineupManager::GetLineups() {
  if (lineupList_.Length() > 0) return lineupList_;
  SetLinkTemplate();
  Ref<JarInflater> archive = OpenArchive();
  if (!archive) return lineupList_;
  ArchiveCloser closer{archive};
  Array<int8_t> list;
  try {
    list = GetPreferences(LIST_FILE);
  } catch (const Exception& e) {
    Note(u"lineup cached list", e);
  }
  try {
    if (list.IsNull()) list = Signed(archive->GetData(LIST_FILE));
  } catch (const Exception& e) {
    Note(u"lineup packaged list", e);
    return nullptr;
  }
  if (list.IsNull()) return nullptr;
  LoadLineupList(list);
  return lineupList_;
}

void LineupManager::UnloadImage() {
  for (int32_t i = 0; i < lineupList_.Length(); ++i) {
    if (lineupList_[i] && lineupList_[i]->image_) lineupList_[i]->UnloadImage();
  }
}

void LineupData::UnloadImage() {
  // Disposed before the reference is dropped; the cleared field lets LoadImage load the picture
  // anew.
  if (image_) image_->Dispose();
  image_ = nullptr;
}

// An entry reads explanation@link@suffix@priority@pairs, with pairs written as id,value and joined
// by &. From Text@abc@_a@1@0,30&12,50 come priority 1, the suffix _a and the pairs 0,30 and 12,50.
void LineupData::Load(int32_t gameId, const String& src) {
  gameId_ = gameId;
  const Array<String> parts = StringUtil::Split(src, u"@");
  explain_ = parts[PART_EXPLAIN];
  url_ = parts[PART_LINK];
  file_ = parts[PART_FILE];
  priority_ = system::text::ParseInt(parts[PART_PRIORITY]);
  std::vector<Array<int32_t>> pairs;
  const Array<String> items = StringUtil::Split(parts[PART_RATIO], u"&");
  for (int32_t i = 0; i < items.Length(); ++i) {
    if (items[i].IsEmpty()) continue;
    const Array<String> pair = StringUtil::Split(items[i], u",");
    pairs.push_back(Array<int32_t>::Of(
        {system::text::ParseInt(pair[RATIO_PID]), system::text::ParseInt(pair[RATIO_VALUE])}));
  }
  ratio_ = Array<Array<int32_t>>(static_cast<int32_t>(pairs.size()));
  for (size_t i = 0; i < pairs.size(); ++i) ratio_[static_cast<int32_t>(i)] = pairs[i];
}

// Gives 0, which keeps the entry out of the list, for an entry without text or link, for the
// running game and for a game the client does not list. Without a client all entries give 0, so
// the client has to exist before the list is parsed.
int32_t LineupData::GetRatio() {
  if (explain_.IsEmpty() || url_.IsEmpty()) return 0;
  if (gameId_ == Config::PID) return 0;
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  if (!client) return 0;
  bool listed = false;
  for (const auto& appli : client->GetAppList(true, true)) listed = listed || appli.Pid == gameId_;
  if (!listed) return 0;
  // Pair 0 is the default and its id is not read; later pairs hold for the game they name. With
  // 0,30 and 12,50, game 12 gets 50 and the others 30. A value of -1 is passed over.
  for (int32_t i = 1; i < ratio_.Length(); ++i) {
    if (ratio_[i][RATIO_PID] == Config::PID && ratio_[i][RATIO_VALUE] != RATIO_OFF) {
      return ratio_[i][RATIO_VALUE];
    }
  }
  // An entry without pairs is a fault of the list, which the list's load reports.
  if (ratio_.Length() == 0) throw IndexOutOfBoundsException(u"lineup entry without ratio");
  return std::max(0, ratio_[0][RATIO_VALUE]);
}

// Looks only in the archive and the cache, never on the server. A failure is logged and answered
// with false, and a picture already loaded is kept.
bool LineupData::LoadImage() {
  if (image_) return true;
  Ref<JarInflater> archive;
  try {
    archive = OpenArchive();
    if (!archive) return false;
    LoadLocalImage(*this, archive);
  } catch (const Exception& e) {
    Note(u"lineup picture " + GetFileName(), e);
  }
  if (archive) archive->Close();
  return image_ != nullptr;
}

// Game 12 with the suffix _a gives gm12_a.png, the one name used in the archive, the cache and the
// server request.
String LineupData::GetFileName() const {
  return u"gm" + String::FromInt(gameId_) + file_ + u".png";
}

}  // namespace selka::tessel::lineup
