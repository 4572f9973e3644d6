/*
 * Makes the single game object with its work buffers, runs its start-up, and hands out lists and
 * screens that other parts ask for. MakeInstance stores the object, gives it to the helper library
 * and then runs Init; CreateForTools stops before Init. Init sets up configuration, stored files
 * and encryption before it makes the boot, title and main screens through the makers in Screens(),
 * which have to be set by then.
 */
#include "game/state/app_data.h"

#include "game/config/my_config.h"
#include "game/data/translated.h"
#include "game/ext/lib.h"
#include "game/state/campaign_log.h"
#include "game/state/game_lists.h"
#include "game/state/record_key.h"
#include "game/state/record_store_resume.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/io/asset_reader.h"
#include "library/io/encrypter.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::main {

using data::Translated;
using selka::common::cfg::Config;
using selka::tessel::io::AssetReader;
using selka::tessel::io::RecordStore;
using selka::tessel::io::Storage;
using selka::tessel::util::Encrypter;
using selka::tessel::util::Language;
using selka::tessel::util::Log;

namespace {

// The folder of the game's stored files, below the platform's own; the product's code name
// follows it.
constexpr char16_t STORAGE_ROOT[] = u"tovrin/";
// The application property that names the package's source address.
constexpr char16_t JAR_URL_PROPERTY[] = u"MIDlet-Jar-URL";

// A screen that the game object keeps, as a screen of the stack; the object knows no more of its
// class than the name.
template <typename Handle>
Ptr<selka::tessel::form::FormBase> AsScreen(const Handle& screen) {
  return Cast<selka::tessel::form::FormBase>(Ptr<Object>(screen.GetObject()));
}

}  // namespace

Ptr<AppData> AppData::MakeInstance() {
  apdat_ = New<AppData>();
  SetInstance(apdat_);
  ext::util::Lib::Setup(apdat_);
  apdat_->Init();
  return apdat_;
}

// An object that exists already is returned as it is. One made here has empty screen handles, and
// GetInstance then returns it without running Init, until ResetInstance clears the pointer.
Ptr<AppData> AppData::CreateForTools() {
  if (apdat_ == nullptr) {
    apdat_ = New<AppData>();
    SetInstance(apdat_);
    ext::util::Lib::Setup(apdat_);
  }
  return apdat_;
}

AppData::AppData() : selka::tessel::ui::SaveRecorder(false) {
  crossPoint2Tmp_ = Array<Array<int32_t>>(2);
  for (int32_t i = 0; i < crossPoint2Tmp_.Length(); ++i) crossPoint2Tmp_[i] = Array<int32_t>(2);
  gameObjects_ = Array<Array<Array<int32_t>>>(GAME_OBJECT_LAYERS);
  gameOptObj_ = Array<Array<Ref<Object>>>(GAME_OBJECT_LAYERS);
  // The records are allocated up front, 4 layers of 100 records with 11 ints each, and gameOptObj_
  // gets an object slot for the same layer and index.
  for (int32_t layer = 0; layer < GAME_OBJECT_LAYERS; ++layer) {
    gameObjects_[layer] = Array<Array<int32_t>>(GAME_OBJECT_MAX);
    for (int32_t i = 0; i < GAME_OBJECT_MAX; ++i) {
      gameObjects_[layer][i] = Array<int32_t>(GAME_OBJECT_FIELDS);
    }
    gameOptObj_[layer] = Array<Ref<Object>>(GAME_OBJECT_MAX);
  }
  quickSortBuffer_ = New<java::util::Vector<Object>>();
  merchants_ = GameLists::NewMerchants();
  campaignLog_ = New<java::util::Vector<game::CampaignLog>>();
  freeBattleList_ = New<java::util::Vector<int32_t>>();
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  popupBuff_ = New<java::util::Vector<Popup>>();
  popupScriptBuffer_ = New<java::util::Vector<Object>>();
  eventFormStock_ = New<java::util::Vector<Object>>();
  netBattleData_ = GameLists::NewNetBattleData();
  date_ = New<java::util::JDate>();
}

AppData::~AppData() = default;

void AppData::Init() {
  canvas_ = selka::tessel::ui::Canvas::GetInstance();
  platform_ = Config::GetPlatform();
  Config::Init(selka::tessel::ui::IApplication::GetProperty(JAR_URL_PROPERTY));
  config::MyConfig::SetURL();
  BindResourceArchives();
  SetUpRecordStore();
  Storage::Setup(Storage::ACCESS_PLATFORM, Storage::SHARE_APPLICATION,
                 String(STORAGE_ROOT) + Config::APPLI_NAME);
  Encrypter::SetEncryptionKey(RecordKey::Get(Settings::Global()));
  // The packaged assets carry no checksums to hold them against; they are only unscrambled.
  AssetReader::SetSecurity(nullptr, true);
  Config::ADMOB_ENABLE = false;
  canvas_->UpdateAdMobView();
  GameScreens& screens = Screens();
  // All four makers are checked before the first one runs, so a missing one is reported before any
  // surface or screen is made.
  if (!screens.surfaces) MissingHook("AppData::GameScreens::surfaces");
  if (!screens.boot) MissingHook("AppData::GameScreens::boot");
  if (!screens.title) MissingHook("AppData::GameScreens::title");
  if (!screens.game) MissingHook("AppData::GameScreens::game");
  screens.surfaces();
  frmBoot_ = screens.boot();
  frmTitle_ = screens.title();
  frmGame_ = screens.game();
  ListenForWriteErrors();
}

// The store holds its listener by a plain pointer; the listener lives as long as the process.
void AppData::ListenForWriteErrors() {
  // The cell is made once and never deleted, so no destructor at exit frees the listener. When
  // Init runs for another object, the cell gets a new listener and the store is pointed at it.
  static Ref<RecordStoreResume>* const listener = new Ref<RecordStoreResume>();
  *listener = New<RecordStoreResume>();
  RecordStore::SetListener(listener->Get());
}

void AppData::BindResourceArchives() {
  Array<String> files(RSRES_END);
  for (int32_t i = 0; i < RSRES_END; ++i) files[i] = String::FromUtf16(RSFILENAMESS_RESOURCES[i]);
  RecordStore::SetResourceFiles(files);
}

// A store that cannot be set up is logged and left: the saves then fail where they are used, and
// the boot screen reports that.
void AppData::SetUpRecordStore() {
  try {
    RecordStore::SetPreferenceMode(true);
    // A false result from Setup leads to a new store; an Exception from any of these calls is
    // logged, and Init goes on.
    if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

bool AppData::Push(Ptr<selka::tessel::form::FormBase> form) {
  Ptr<selka::tessel::form::FormManagerBase> manager =
      selka::tessel::form::FormManagerBase::GetInstance();
  return manager->Push(manager->GetCurrentForm(), form);
}

// Counts the thresholds that `value` has reached, an equal value included. Parameter 0 has 85,
// 150, 230, 360, 620 and 1145, so 84 gives 0, 150 gives 2 and 1145 or more gives 6. The rank is
// tested before the table is read, which ends the loop at the row's end; `param` must lie from 0
// to below PARAM_END.
int32_t AppData::GetParamRank(int32_t param, int32_t value) {
  int32_t rank = 0;
  while (rank < PARAM_RANK_END && value >= PARAM_RANK[param][rank]) ++rank;
  return rank;
}

java::util::JRandom& AppData::random() {
  // Callers share one sequence, so an extra draw anywhere shifts the numbers that later callers
  // get. The generator is never deleted.
  static java::util::JRandom* const generator = new java::util::JRandom();
  return *generator;
}

const Array<String>& AppData::KNOW_STR_LIST() {
  // The order is that of the KNOW_ constants, so index 2 is the text of KNOW_SEAMAN. Translated
  // runs once, on the first call, and its result is kept.
  static const Array<String> list = Translated(
      {u"近接ﾊﾞﾄﾙ", u"遠隔ﾊﾞﾄﾙ", u"ふなのり", u"探究心", u"働く心", u"勇敢戦士", u"秘伝"});
  return list;
}

const Array<String>& AppData::SEASONNAME() {
  static const Array<String> list = Array<String>::Of({u"春", u"夏", u"秋", u"冬"});
  return list;
}

const Array<String>& AppData::softLabels_() {
  // The lambda runs once, on the first call; label i belongs to the SOFT_ constant of value i.
  static const Array<String> list = [] {
    Array<String> labels(SOFT_END);
    for (int32_t i = 0; i < SOFT_END; ++i) labels[i] = String::FromUtf16(SOFT_LABEL_TEXTS[i]);
    return labels;
  }();
  return list;
}

Ptr<selka::tessel::form::FormBase> AppData::GetTitleScreen() { return AsScreen(frmTitle_); }

Ptr<selka::tessel::form::FormBase> AppData::GetBootScreenAfterTransfer() {
  if (!Screens().rebootAfterTransfer) MissingHook("AppData::GameScreens::rebootAfterTransfer");
  // The boot screen made by Init is used again, not replaced, so the hook has to reach it before
  // the caller gets it.
  Screens().rebootAfterTransfer(frmBoot_);
  return AsScreen(frmBoot_);
}

}  // namespace marrowtide::main
