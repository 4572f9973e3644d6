// The boot loader's data load: the game's resource sets, the 47 master-data tables of the data
// archive with their fix-ups and links, and the list of free-battle opponents.

#include <exception>
#include <functional>
#include <memory>
#include <system_error>
#include <typeinfo>

#include "game/boot/boot_form.h"
#include "game/data/balloon.h"
#include "game/data/bullet_data.h"
#include "game/data/campaign.h"
#include "game/data/cannon.h"
#include "game/data/char_model.h"
#include "game/data/cheer.h"
#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/drop_item.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/information.h"
#include "game/data/install.h"
#include "game/data/item_data.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/job_rank.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/medal_item.h"
#include "game/data/merchant_data.h"
#include "game/data/name_data.h"
#include "game/data/net_bonus.h"
#include "game/data/prize.h"
#include "game/data/resident.h"
#include "game/data/search_event.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "game/data/talk.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/data/wharf_hide.h"
#include "game/ext/lib.h"
#include "game/ext/thread_load_resource.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/state/app_data.h"
#include "host/clock/thread.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/scope_guard.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/media/sound_base.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::BaseData;
using ext::util::Lib;
using ext::util::StringArrayStream;
using ext::util::ThreadLoadResource;
using java::lang::JSystem;
using java::lang::JThread;
using main::AppData;
using main::ResourceIds;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::SoundBase;
using selka::tessel::util::JarInflater;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;

namespace {

// Load sleeps this long before and again after the collection, 200 ms in all, while the archive
// readers and the resource sets are already at work.
constexpr int64_t SETTLE_MS = 100;
// The text tables among the 47.
constexpr int32_t TABLE_NEWS = 19;
// The four text indices 19, 31, 33 and 46 are exactly the places that Tables() leaves empty.
// LoadTables needs a case for each of them, as it would otherwise read the file and store nothing.
constexpr int32_t TABLE_EVENT_MESSAGE = 31;
constexpr int32_t TABLE_HELP = 33;
constexpr int32_t TABLE_UPDATE_INFO = 46;
// Music that plays once; the rest of the music loops.
constexpr int32_t ONCE_MUSIC[] = {1, 3, 7};

// The resource sets in the order of loading; none goes into an atlas.
constexpr int32_t LOAD_ORDER[] = {1,  4,  9,  10, 8,  12, 11, 27, 25, 26,
                                  13, 14, 15, 16, 17, 18, 22, 28, 29, 2};
// The second number of each pair that PrepareResourceSets hands to the resource loader.
constexpr int32_t NO_ATLAS = -1;

// Where each resource set of the load goes.
Ref<ResourceManager> AppData::*ResourceField(int32_t rsId) {
  // The result is a pointer to a member, so one switch serves both the getter and the setter.
  // Every id in LOAD_ORDER needs a case here: for an unknown id the getter answers null, but the
  // setter raises.
  switch (rsId) {
    case 1:
      return &AppData::resCom_;
    case 2:
      return &AppData::resSound_;
    case 4:
      return &AppData::resGame_;
    case 8:
      return &AppData::resShipInChip_;
    case 9:
      return &AppData::resDeckBase_;
    case 10:
      return &AppData::resDeckObj_;
    case 11:
      return &AppData::resBody_;
    case 12:
      return &AppData::resHead_;
    case 13:
      return &AppData::resEnemy_;
    case 14:
      return &AppData::resWindow_;
    case 15:
      return &AppData::resBullet_;
    case 16:
      return &AppData::resEffect_;
    case 17:
      return &AppData::resItemElement_;
    case 18:
      return &AppData::resLandMap_;
    case 22:
      return &AppData::resWharfChip_;
    case 25:
      return &AppData::resWeapon_;
    case 26:
      return &AppData::resMeal_;
    case 27:
      return &AppData::resArm_;
    case 28:
      return &AppData::resMerchant_;
    case 29:
      return &AppData::resEgg_;
    default:
      return nullptr;
  }
}

// One record table of the archive: how to make a record of its class, and where the records go.
struct RecordTable {
  // Null in the entry of a text table, so it must be tested before it is dereferenced.
  const std::type_info* type = nullptr;
  // Empty for a text table; LoadTables and Samples tell the two kinds of table apart by this.
  std::function<Ref<BaseData>()> make;
  std::function<void(Ptr<AppData>, int32_t count)> allocate;
  std::function<void(Ptr<AppData>, int32_t place, Ref<BaseData>)> store;
};

// The record class is deduced from the field, so the maker, the list and the type used for the
// lookup cannot disagree. The functions hold the member pointer and get the AppData object at each
// call.
template <typename T>
RecordTable Records(Array<Ref<T>> data::GameTables::*field) {
  RecordTable table;
  table.type = &typeid(T);
  table.make = [] { return Ref<BaseData>(New<T>()); };
  // A fresh array replaces the old one, so a repeated load does not mix with earlier records. It
  // must run before the first store, with a count above every place that will be stored.
  table.allocate = [field](Ptr<AppData> app, int32_t count) {
    (*app).*field = Array<Ref<T>>(count);
  };
  // The record comes back as the base class and is cast to the list's own class; it has to be one
  // that this same entry's maker produced.
  table.store = [field](Ptr<AppData> app, int32_t place, Ref<BaseData> record) {
    ((*app).*field)[place] = Ref<T>(Cast<T>(record));
  };
  return table;
}

// The record tables by their index in the archive; the text tables have none.
const std::vector<RecordTable>& Tables() {
  // Built once, on the first call; the language makes that initialisation safe when several
  // threads arrive together.
  static const std::vector<RecordTable> tables = [] {
    // All 47 entries begin empty. An entry's index must match the position of its file name in the
    // archive's list, because LoadTables uses one index for both.
    std::vector<RecordTable> t(BootForm::TABLE_COUNT);
    t[0] = Records(&AppData::deckChipModel_);
    t[1] = Records(&AppData::deckObjModel_);
    t[2] = Records(&AppData::shipInChipModel_);
    t[3] = Records(&AppData::shipList_);
    t[4] = Records(&AppData::equipList_);
    t[5] = Records(&AppData::charList_);
    t[6] = Records(&AppData::enemyModelList_);
    t[7] = Records(&AppData::enemyGroupList_);
    t[8] = Records(&AppData::skillList_);
    t[9] = Records(&AppData::jobList_);
    t[10] = Records(&AppData::bulletData_);
    t[11] = Records(&AppData::itemList_);
    t[12] = Records(&AppData::itemElementList_);
    t[13] = Records(&AppData::landChipModel_);
    t[14] = Records(&AppData::landList_);
    t[15] = Records(&AppData::cityList_);
    t[16] = Records(&AppData::wharfChipModelList_);
    t[17] = Records(&AppData::talkList_);
    t[18] = Records(&AppData::eventList_);
    t[20] = Records(&AppData::wharfAreaList_);
    t[21] = Records(&AppData::wharfBlockList_);
    t[22] = Records(&AppData::searchEventList_);
    t[23] = Records(&AppData::courseDataList_);
    t[24] = Records(&AppData::jobRankList_);
    t[25] = Records(&AppData::nameList_);
    t[26] = Records(&AppData::wharfHideList_);
    t[27] = Records(&AppData::landAreaList_);
    t[28] = Records(&AppData::dropItemList_);
    t[29] = Records(&AppData::prizeList_);
    t[30] = Records(&AppData::treasureList_);
    t[32] = Records(&AppData::informationList_);
    t[34] = Records(&AppData::residentList_);
    t[35] = Records(&AppData::merchantList_);
    t[36] = Records(&AppData::sugorokuList_);
    t[37] = Records(&AppData::sugorokuItem_);
    t[38] = Records(&AppData::fukidashiList_);
    t[39] = Records(&AppData::installList_);
    t[40] = Records(&AppData::medalList_);
    t[41] = Records(&AppData::cannonList_);
    t[42] = Records(&AppData::weeklyBonusList_);
    t[43] = Records(&AppData::netBonusList_);
    t[44] = Records(&AppData::campaignList_);
    t[45] = Records(&AppData::cheerList_);
    return t;
  }();
  return tables;
}

// Java's trim: the units up to the space go from both ends.
String Trim(const String& text) {
  // The comparison is by code unit, so tabs and line breaks go as well as spaces, while the
  // full-width space U+3000 lies above the limit and stays. Text made only of such low units
  // becomes empty.
  std::u16string_view units = text.View();
  while (!units.empty() && units.front() <= u' ') units.remove_prefix(1);
  while (!units.empty() && units.back() <= u' ') units.remove_suffix(1);
  return String::FromUtf16(units);
}

Ref<StringArrayStream> Reader(const String& line) { return New<StringArrayStream>(line); }

// An archive of the resource store, read on a thread of its own from the start of the load.
// Reading waits for the UI thread; begun while the load settles, it is done by the time the
// loader comes to the archive. Without a thread of its own the loader reads it then.
class EarlyRead {
 public:
  // The reading begins in the constructor. The result lives in a block shared with the thread, and
  // the thread captures that block and the record number but not this object, so it can finish
  // even after this object has gone.
  explicit EarlyRead(int32_t record) : record_(record), read_(std::make_shared<Read>()) {
    std::shared_ptr<Read> read = read_;
    thread_ = host::Thread(
        [read, record] {
          try {
            read->data = RecordStore::ReadRecord(SaveIds::RS_RESOURCE, record);
          } catch (...) {
            // Whatever is thrown is kept for Take, so that it surfaces on the loader thread and
            // does not leave the body of the reader.
            read->failure = std::current_exception();
          }
        },
        "archive reader");
    try {
      thread_.Start();
      // Reached only when Start did not throw; otherwise the flag stays false and Take does the
      // read itself.
      started_ = true;
    } catch (const std::system_error&) {
      // Read when it is needed.
    }
  }
  EarlyRead(const EarlyRead&) = delete;
  EarlyRead& operator=(const EarlyRead&) = delete;
  ~EarlyRead() {
    try {
      // This also runs when Take has already joined or when the thread never started, so Join must
      // accept both. When Load ends with an exception, it is this call that waits for a reader
      // still at work.
      thread_.Join();
    } catch (const host::Interrupted&) {
      // The reader ends on its own; what it read is no longer wanted.
    }
  }

  // The archive's bytes; a failure of the read is raised here, where the loader reads it.
  Array<uint8_t> Take() {
    // The fallback blocks the calling thread for the whole read, and a failure is thrown directly
    // from here.
    if (!started_) return RecordStore::ReadRecord(SaveIds::RS_RESOURCE, record_);
    // The join must come before either field is looked at: the reader writes them without a lock,
    // and its end is what makes them visible here. An interruption of this wait passes on to the
    // caller.
    thread_.Join();
    if (read_->failure) std::rethrow_exception(read_->failure);
    return read_->data;
  }

 private:
  // A finished reader has filled in either the data or the failure, which is why Take tests the
  // failure first.
  struct Read {
    Array<uint8_t> data;
    std::exception_ptr failure;
  };
  int32_t record_;
  std::shared_ptr<Read> read_;
  host::Thread thread_;
  bool started_ = false;
};

}  // namespace

// Registered with the resource loader as the way to fill the sound set. A sound's place in the set
// is its id, and that is what gets compared with the music lists.
void BootForm::LoadSoundSet(Ptr<ResourceManager> res) {
  res->Load(String(u"sound"), 3);
  for (int32_t id = 0; id < res->sound.Length(); ++id) {
    Ptr<SoundBase> sound = res->sound[id];
    if (!sound) continue;
    bool music = false;
    for (const int32_t bgm : AppData::BGM) music = music || bgm == id;
    if (!music) {
      // An effect gets type 1 and its loop setting is left alone.
      sound->SetSoundType(1);
      continue;
    }
    sound->SetSoundType(0);
    bool once = false;
    for (const int32_t piece : ONCE_MUSIC) once = once || piece == id;
    // If the BGM list holds 3 and 4, both get type 0, but only 4 gets the loop setting, since 3 is
    // among the pieces that play once.
    if (!once) sound->SetLoop(-1);
  }
}

// The sample serves only to name a class: the result is a new default record, and nothing is
// copied from the sample. A null sample, such as Samples() holds for a text table, gives null.
Ref<BaseData> BootForm::CreateInstance(Ptr<BaseData> sample) {
  if (!sample) return nullptr;
  const BaseData& record = *sample;
  for (const RecordTable& table : Tables()) {
    // The match is on the exact runtime class, so a class derived from a record class is not found
    // and ends in the exception below.
    if (table.type && *table.type == typeid(record)) return table.make();
  }
  throw IllegalArgumentException(u"CreateInstance: not a table record: " +
                                 String::FromUtf8(sample->TypeName()));
}

void BootForm::Load() {
  loadMax_ = LOAD_MAX;
  loadCnt_ = 0;
  const int64_t start = JSystem::CurrentTimeMillis();
  // Both readers are locals of this method, so every way out of it, an exception included, first
  // runs their destructors and waits for the threads.
  EarlyRead dataArchive(ResourceIds::RSRES_XLS);
  EarlyRead opponents(ResourceIds::RSRES_QV_FREE_BATTLE);
  // The sets fill while the load settles; they are stored, and the gauge counts them, in their
  // turn below.
  PrepareResourceSets();
  JThread::Sleep(SETTLE_MS);
  JSystem::Gc();
  JThread::Sleep(SETTLE_MS);
  // Only the debug statistics read the free memory, and asking for it waits for the UI thread.
  const int64_t freeBefore = Config::DEBUG ? java::lang::JRuntime::GetRuntime()->FreeMemory() : 0;

  // The order matters: the links need all the tables in place. An exception from the sets or the
  // tables leaves this method at once, and the later steps do not run.
  LoadResourceSets();
  LoadTables(dataArchive.Take());
  LinkWorld();
  LoadFreeBattle(opponents.Take());
  // A failed campaign conversion does not fail the boot. Everything else is loaded by then, and
  // the early return skips nothing but the debug statistics.
  try {
    AppData::GetInstance()->ConvCampaignQV();
  } catch (const Exception& e) {
    if (Config::DEBUG) Lib::Log(u"QV用キャンペーンデータ 変換失敗" + e.ToString());
    return;
  }
  if (Config::DEBUG) {
    // The fall in free memory, logged in units of 1024 bytes: 3145728 bytes give 3072. The number
    // is negative when more memory is free at the end than before.
    const int64_t used = freeBefore - java::lang::JRuntime::GetRuntime()->FreeMemory();
    Lib::Log(u"free=" + String::FromInt(used / 1024));
    Lib::Log(u"load end" + String::FromInt(JSystem::CurrentTimeMillis() - start) + u"ms");
  }
}

// The load list and the callbacks have to be in place before the load ahead begins, and this whole
// method has to run before LoadResourceSets.
void BootForm::PrepareResourceSets() {
  Array<Array<int32_t>> list(static_cast<int32_t>(std::size(LOAD_ORDER)));
  for (int32_t i = 0; i < list.Length(); ++i) {
    // The first entry becomes {1, -1} and the last {2, -1}.
    list[i] = Array<int32_t>::Of({LOAD_ORDER[i], NO_ATLAS});
  }
  ThreadLoadResource::Init(list, nullptr, nullptr);
  // The instance is fetched at each call and not captured, so the callbacks hold no reference of
  // their own to the game's data.
  ThreadLoadResource::RegistGetFunc([](int32_t rsId) -> Ref<ResourceManager> {
    Ref<ResourceManager> AppData::*field = ResourceField(rsId);
    if (!field) return nullptr;
    return (*AppData::GetInstance()).*field;
  });
  ThreadLoadResource::RegistSetFunc([](int32_t rsId, Ref<ResourceManager> res) {
    Ref<ResourceManager> AppData::*field = ResourceField(rsId);
    if (!field) throw IllegalArgumentException(u"未対応のリソースID : " + String::FromInt(rsId));
    (*AppData::GetInstance()).*field = std::move(res);
  });
  ThreadLoadResource::RegistLoadSound(ResourceIds::RSRES_SOUND, &BootForm::LoadSoundSet);
  ThreadLoadResource::LoadAhead();
}

void BootForm::LoadResourceSets() {
  const int64_t start = JSystem::CurrentTimeMillis();
  Ptr<AppData> app = AppData::GetInstance();
  // A reference into the system save, so the assignment below changes the save itself.
  Array<Array<int8_t>>& bins = app->sysSave_->bins;
  // The saved entry goes in and the result replaces it. If the load throws, the entry keeps its
  // old content and the save is not written. The gauge counters are passed along so that the
  // loader can move them.
  bins[AppData::SYSSAVEB_IMG_ATLAS] =
      ThreadLoadResource::Load(bins[AppData::SYSSAVEB_IMG_ATLAS], loadCnt_, loadMax_);
  // This write comes before the tables are read, so a change that LoadUpdateInfo makes to the save
  // is not part of it.
  app->SaveSystem();

  const String time = String::FromInt(JSystem::CurrentTimeMillis() - start);
  Log::Info(u"load= " + time);
  if (Config::DEBUG) selka::tessel::native::SelkaPlugin::ShowToast(u"load= " + time, 0);
}

void BootForm::LoadTables(const Array<uint8_t>& archive) {
  Ref<JarInflater> jar = New<JarInflater>(archive);
  // Closes the archive on the normal way out and when a table throws.
  ScopeGuard close([&] { jar->Close(); });
  // One step for the opened archive and one for each table make 48 steps in this method.
  loadCnt_ += 1;
  Ptr<AppData> app = AppData::GetInstance();
  // Both indices are declared outside the try block so that the handler can log them. Table -1
  // means that the list of files failed; table 5 with line -1 means that table 5 failed outside
  // its lines, for example because its file is missing.
  int32_t tableIndex = -1;
  int32_t lineIndex = -1;
  try {
    // The list names one file per table in the order of the table indices. It needs at least 47
    // names; further ones are not read.
    Array<String> files = StringUtil::LoadStringArray(jar, u"scr.inf", true);
    if (files.IsNull()) throw IOException(u"scr.inf is missing");
    for (tableIndex = 0; tableIndex < TABLE_COUNT; ++tableIndex) {
      lineIndex = -1;
      loadCnt_ += 1;
      Array<String> lines = StringUtil::LoadStringArray(jar, files[tableIndex], true);
      if (lines.IsNull()) throw IOException(u"missing table " + files[tableIndex]);
      const RecordTable& table = Tables()[static_cast<size_t>(tableIndex)];
      if (table.make) {
        // The list gets one place per line, and a table without lines gives an empty list, not
        // null.
        table.allocate(app, lines.Length());
        for (lineIndex = 0; lineIndex < lines.Length(); ++lineIndex) {
          Ref<BaseData> record = table.make();
          // The record is put in its place first and filled afterwards through the same object. A
          // line that fails to parse therefore leaves its partly read record in the list.
          table.store(app, lineIndex, record);
          record->DataLoad(Reader(lines[lineIndex]));
          // The text of a table and its records are never both held whole.
          lines[lineIndex] = nullptr;
        }
        lineIndex = -1;
        // The fix-ups need the complete table, as they address records by place. The line is back
        // at -1 by now, so a failure here is not blamed on the last line.
        FixUp(tableIndex);
        continue;
      }
      switch (tableIndex) {
        case TABLE_NEWS:
          app->newsHeadLine_ = Array<String>(lines.Length());
          app->newsText_ = Array<String>(lines.Length());
          for (lineIndex = 0; lineIndex < lines.Length(); ++lineIndex) {
            Ref<StringArrayStream> sa = Reader(lines[lineIndex]);
            // Reads advance through the line, so the leading number has to be consumed for the
            // next two to yield the headline and the text.
            sa->GetInt();
            app->newsHeadLine_[lineIndex] = sa->GetString();
            app->newsText_[lineIndex] = sa->GetString();
          }
          break;
        case TABLE_EVENT_MESSAGE:
          app->evMessageList_ = Array<String>(lines.Length());
          for (lineIndex = 0; lineIndex < lines.Length(); ++lineIndex) {
            Ref<StringArrayStream> sa = Reader(lines[lineIndex]);
            // Two leading numbers are skipped here, against one in the news table.
            sa->GetInt();
            sa->GetInt();
            app->evMessageList_[lineIndex] = sa->GetString();
          }
          break;
        case TABLE_HELP:
          lineIndex = 0;
          // Only the first line counts, and its fields are the help entries. A table without lines
          // gives BuildHelpText an empty array.
          app->helpText_ = BuildHelpText(lines.Length() > 0 ? Reader(lines[0])->GetStringArray()
                                                            : Array<String>(0));
          break;
        case TABLE_UPDATE_INFO:
          LoadUpdateInfo(lines, lineIndex);
          break;
        default:
          break;
      }
    }
  } catch (const Exception&) {
    // The handler only adds the position to the debug log. The exception goes on unchanged, and
    // the tables read so far stay in AppData.
    if (Config::DEBUG) {
      Lib::Log(u"xls load err : " + String::FromInt(tableIndex) + u" line=" +
               String::FromInt(lineIndex));
    }
    throw;
  }
}

// The line index belongs to LoadTables and is passed by reference so that its handler can name the
// line that failed here.
void BootForm::LoadUpdateInfo(const Array<String>& lines, int32_t& lineIndex) {
  Ptr<AppData> app = AppData::GetInstance();
  Array<String> texts(lines.Length());
  for (lineIndex = 0; lineIndex < lines.Length(); ++lineIndex) {
    Ref<StringArrayStream> sa = Reader(lines[lineIndex]);
    const int32_t version = sa->GetInt();
    // The first line's version stands for the whole table. The number is still read on the other
    // lines, because the text follows it.
    if (lineIndex == 0) app->updateInfoVer_ = version;
    texts[lineIndex] = sa->GetString();
  }
  app->updateInfo_ = BuildUpdateInfo(texts);
  // The next write of the system save keeps the news of an update.
  Array<int32_t>& ints = app->sysSave_->ints;
  // With 260 in the save and 264 on the first line, the save takes 264 and the second entry goes
  // to 0. With an equal or higher number in the save, both entries stay as they are.
  if (ints[AppData::SYSSAVEI_UPDATE_INFO_VER] < app->updateInfoVer_) {
    ints[AppData::SYSSAVEI_UPDATE_INFO_VER] = app->updateInfoVer_;
    ints[AppData::SYSSAVEI_UPDATE_INFO_NEW] = 0;
  }
}

// Each record learns which record owns it; of two owners the later one is kept.
void BootForm::LinkWorld() {
  Ptr<AppData> app = AppData::GetInstance();
  // The lists of ids are used directly as places in the next table, so each must lie within it. If
  // land 2 lists cities 4 and 7, both cities get land index 2; a city that no land lists keeps the
  // value it had.
  for (int32_t i = 0; i < app->landList_.Length(); ++i) {
    for (const int32_t city : app->landList_[i]->citys_) app->cityList_[city]->landIndex_ = i;
  }
  // A city reaches its wharf areas through its wharf entries, and all the entries of one city give
  // the same city index.
  for (int32_t i = 0; i < app->cityList_.Length(); ++i) {
    for (Ptr<data::City::WharfInfo> info : app->cityList_[i]->wharfInfo_) {
      for (const int32_t area : info->area_) app->wharfAreaList_[area]->cityIndex_ = i;
    }
  }
  // The courses take the place of their area, not of the city; a course's city is found through
  // that area.
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
    for (const int32_t course : app->wharfAreaList_[i]->course_) {
      app->courseDataList_[course]->areaIndex_ = i;
    }
  }
  // The passes write different fields and none reads what another wrote, so their order does not
  // matter.
  for (int32_t i = 0; i < app->cityList_.Length(); ++i) {
    for (Ptr<data::City::WharfInfo> info : app->cityList_[i]->wharfInfo_) {
      for (const int32_t hide : info->hide_) app->wharfHideList_[hide]->cityIndex_ = i;
    }
  }
}

// Without the opponents' archive the game still boots, with no free-battle opponents; the
// campaign conversion that follows does not depend on them. A package may leave the archive
// out; that is looked for rather than met as a failure.
void BootForm::LoadFreeBattle(const Array<uint8_t>& archive) {
  Ptr<AppData> app = AppData::GetInstance();
  // The three lists become empty rather than null, so code that runs over their length finds
  // nothing to do.
  auto none = [&app] {
    app->freeBattleDataFileName_ = Array<String>(0);
    app->freeBattleDataRank_ = Array<int32_t>(0);
    app->freeBattleDataUserName_ = Array<String>(0);
  };
  if (archive.IsNull() || archive.Length() == 0) {
    none();
    return;
  }
  try {
    Ref<JarInflater> jar = New<JarInflater>(archive);
    ScopeGuard close([&] { jar->Close(); });
    Array<String> lines = StringUtil::LoadStringArray(jar, u"data.inf", true);
    if (lines.IsNull()) throw IOException(u"data.inf is missing");
    // The lines are read into local arrays that reach AppData only after the last line, so a
    // failure halfway cannot leave lists of different lengths. The same place in all three belongs
    // to one opponent.
    Array<String> files(lines.Length());
    Array<int32_t> ranks(lines.Length());
    Array<String> users(lines.Length());
    for (int32_t i = 0; i < lines.Length(); ++i) {
      Ref<StringArrayStream> sa = Reader(lines[i]);
      files[i] = sa->GetString();
      ranks[i] = sa->GetInt();
      // The name is trimmed before it goes through LT, so LT sees it without surrounding blanks.
      users[i] = LT(Trim(sa->GetString()));
    }
    app->freeBattleDataFileName_ = files;
    app->freeBattleDataRank_ = ranks;
    app->freeBattleDataUserName_ = users;
  } catch (const Exception& e) {
    // Unlike in LoadTables the exception ends here, and the boot goes on with the empty lists.
    if (Config::DEBUG) Lib::Log(u"LandMap.create() : 読込に失敗=" + e.ToString());
    none();
  }
}

}  // namespace marrowtide::form

namespace marrowtide::form {

// The list follows LOAD_ORDER, so a set added there becomes a needed archive without a change
// here.
std::vector<int32_t> BootForm::NeededArchives() {
  std::vector<int32_t> records = {ResourceIds::RSRES_XLS};
  for (const int32_t rsId : LOAD_ORDER) {
    if (rsId != ResourceIds::RSRES_SOUND) records.push_back(rsId);
  }
  records.push_back(ResourceIds::RSRES_TITLE);
  return records;
}

const Array<Ref<BaseData>>& BootForm::Samples() {
  // Kept for the life of the process; a worker may still read them while the program ends.
  static const Array<Ref<BaseData>>* samples = [] {
    auto* made = new Array<Ref<BaseData>>(TABLE_COUNT);
    for (int32_t i = 0; i < TABLE_COUNT; ++i) {
      const RecordTable& table = Tables()[static_cast<size_t>(i)];
      // Places 19, 31, 33 and 46 stay null, so a reader of the samples has to test for that.
      if (table.make) (*made)[i] = table.make();
    }
    return made;
  }();
  return *samples;
}

}  // namespace marrowtide::form
