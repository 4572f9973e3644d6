/*
 * Exchanges install-bonus data with the platform's bonus flow and books what comes back.
 * LaunchBonusFlow wraps RunFlow in a save; RunFlow packs the current state, sends it through
 * IbHelper and passes a new bonus on to ExecuteApplyBonus and Provisioning, for which MyInstall
 * has versions that show an event and add medals. ibResult_ and ibBonus_ carry the answer from the
 * listener to RunFlow, and installList_ keeps the last bonus time for each gid_, which is how a
 * repeated answer is recognised. Load and Write have to agree on field order, as the streams hold
 * bare values.
 */
#include "game/online/install/install_manager.h"

#include <algorithm>
#include <mutex>

#include "game/data/fix_event.h"
#include "game/form/sub_form.h"
#include "game/ids/service_flags.h"
#include "game/model/player/player.h"
#include "game/online/install/install_form.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/values/secure_string.h"
#include "library/io/byte_cast.h"
#include "library/io/intent_util.h"
#include "library/io/secure_property.h"
#include "library/io/stream_util.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/service/selka_club.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::system::install::ui {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Log;
using selka::tessel::util::SecureProperty;
using selka::tessel::util::StreamUtil;
using system::form::InstallForm;

namespace {

// Every bonus text after the response code and the message.
constexpr int32_t FLOW_ANSWER_FIELDS = 3;
// The marker byte reads the other way round from a flag: 0 says a table follows, 1 says there is
// none.
constexpr int32_t RATE_TABLE_FOLLOWS = 0;
constexpr int32_t RATE_TABLE_NONE = 1;

}  // namespace

// ---- GameAppliState ----

void GameAppliState::Serialize(Ptr<java::io::OutputStream> os) const {
  StreamUtil::WriteInt(os, gid_);
  StreamUtil::WriteInt(os, flag_);
}

// The fields are read in the order Serialize writes them. The sent packet, the received bonus and
// the save block all use this pair, so a change to it touches all three.
GameAppliState GameAppliState::Read(Ptr<java::io::InputStream> stream) {
  GameAppliState state;
  state.gid_ = StreamUtil::ReadInt(stream);
  state.flag_ = StreamUtil::ReadInt(stream);
  return state;
}

// ---- BonusItem ----

BonusItem::BonusItem(const String& installBonusInfo) {
  Read(selka::tessel::io::ToSigned(
      selka::tessel::util::IntentUtil::UnpackReceivedData(installBonusInfo)));
}

BonusItem::BonusItem(const Array<int8_t>& serverBonusInfo) { Read(serverBonusInfo); }

// Both constructors end here, one with packed text it has unpacked and one with plain bytes. The
// list is cleared before it is filled, so a second read does not append to the first, and a count
// of zero or less leaves it empty.
void BonusItem::Read(const Array<int8_t>& data) {
  Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(data);
  gid_ = StreamUtil::ReadInt(in);
  bonusValue_ = StreamUtil::ReadInt(in);
  receivedTimeMillis_ = StreamUtil::ReadLong(in);
  state_ = StreamUtil::ReadInt(in);
  installDataGid_ = StreamUtil::ReadInt(in);
  const int32_t count = StreamUtil::ReadInt(in);
  gameAppliStateList_.clear();
  for (int32_t i = 0; i < count; ++i) gameAppliStateList_.push_back(GameAppliState::Read(in));
}

// Only the upper end is limited: with a maximum of 100, 250 becomes 100 but -5 stays -5.
void BonusItem::ClampBonusValue(int32_t max) { bonusValue_ = std::min(bonusValue_, max); }

// ---- IbHelper ----

void IbHelper::LaunchBonusFlow(const String& data, int32_t requestCode, const Listener& listener,
                               const String&) {
  // When flow_ is set it takes the place of the platform call and must answer in the same form:
  // response code, message, bonus text.
  const Array<String> answer =
      flow_ ? flow_(data, requestCode)
            : selka::tessel::native::SelkaPlugin::LaunchBonusFlow(data, requestCode);
  if (answer.IsNull() || answer.Length() < FLOW_ANSWER_FIELDS) {
    throw IOException(u"no answer from the install bonus flow");
  }
  Ref<IbResult> result = New<IbResult>(java::lang::JInteger::ParseInt(answer[0]), answer[1]);
  Ref<BonusItem> item;
  const String bonus = answer[2];
  // An empty bonus text is no error at this point. The listener gets a null item, and RunFlow
  // decides what that means.
  if (!bonus.IsNull() && !bonus.IsEmpty()) {
    try {
      item = New<BonusItem>(bonus);
    } catch (const Exception& e) {
      LogError(String(READ_FAILED) + u" " + e.ToString());
      // A bonus that cannot be read replaces the answer's own code and message, and the item stays
      // null. The listener is still called, so RunFlow sees the failure as a result and throws
      // from there.
      result = New<IbResult>(IBHELPER_BAD_RESPONSE, READ_FAILED);
      item = nullptr;
    }
  }
  if (listener) listener(result, item);
}

void IbHelper::LogDebug(const String& msg) {
  if (debugLog_) Log::Info(debugTag_ + u": " + msg);
}

void IbHelper::LogError(const String& msg) {
  if (debugLog_) Log::Error(debugTag_ + u": Install bonus error: " + msg);
}

// ---- InstallManager ----

InstallManager::InstallManager() : installSave_(MakeBlock()) {}

// Nothing is created here; the slot is filled by MyInstall::GetInstance, which has to run first.
Ptr<InstallManager> InstallManager::GetInstance() { return instance_.Get(); }

Array<Ref<SecureProperty>> InstallManager::defInstallSaveP_() {
  return Array<Ref<SecureProperty>>(INSTALLSAVEP_END);
}

Array<int32_t> InstallManager::defInstallSaveI_() { return Array<int32_t>(INSTALLSAVEI_END); }

Array<int64_t> InstallManager::defInstallSaveL_() { return Array<int64_t>(INSTALLSAVEL_END); }

Array<String> InstallManager::defInstallSaveS_() { return Array<String>(INSTALLSAVES_END); }

Array<Array<int8_t>> InstallManager::defInstallSaveB_() {
  Array<Array<int8_t>> bins(INSTALLSAVEB_END);
  // Each bin starts as an empty array, not null; Load takes either to mean that nothing was saved.
  for (int32_t i = 0; i < bins.Length(); ++i) bins[i] = Array<int8_t>(0);
  return bins;
}

Ref<SecureProperty> InstallManager::MakeBlock() {
  return New<SecureProperty>(defInstallSaveP_(), defInstallSaveI_(), defInstallSaveL_(),
                             defInstallSaveS_(), defInstallSaveB_());
}

void InstallManager::Init() {
  app_ = IApplication::GetCurrentApp();
  fm_ = FormManagerBase::GetInstance();
  apdat_ = main::AppData::GetInstance();
  // These are the values of a player with no saved data. Clearing installList_ also forgets which
  // bonuses were granted, so Init belongs before Load, not after it.
  hasReceivedToday_ = true;
  lastReceivedTimeMillis_ = 0;
  ibResult_.Set(nullptr);
  ibBonus_.Set(nullptr);
  state_ = STATE_NONE;
  installList_.clear();
  gameAppliStateList_.clear();
}

Array<Array<int32_t>> InstallManager::GetBonusItemRateTable() {
  if (LAYOUT_ID == LAYOUT_SELKA_POINT_TASTE) {
    return Array<Array<int32_t>>::Of({Array<int32_t>::Of({100})});
  }
  return Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 100}), Array<int32_t>::Of({100, 300})});
}

Array<int8_t> InstallManager::WriteSendData() {
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  // The packet has no names or tags, so the order and width of these writes are the format itself.
  // Moving one field shifts the meaning of all that follow.
  StreamUtil::WriteInt(os, Config::PID);
  StreamUtil::WriteString(os, selka::tessel::native::SelkaPlugin::GetPackageName());
  const Array<Array<int32_t>> table = GetBonusItemRateTable();
  if (table.IsNull()) {
    StreamUtil::WriteByte(os, RATE_TABLE_NONE);
  } else {
    StreamUtil::WriteByte(os, RATE_TABLE_FOLLOWS);
    // The table goes out as a row count, then each row as its length and its values. MyInstall's
    // table becomes 2, 2, 0, 1000, 2, 100, 1000.
    StreamUtil::WriteInt(os, table.Length());
    for (int32_t r = 0; r < table.Length(); ++r) {
      StreamUtil::WriteInt(os, table[r].Length());
      for (int32_t k = 0; k < table[r].Length(); ++k) StreamUtil::WriteInt(os, table[r][k]);
    }
  }
  StreamUtil::WriteString(os, BONUS_NAME);
  StreamUtil::WriteBoolean(os, hasReceivedToday_);
  StreamUtil::WriteLong(os, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(os, LAYOUT_ID);
  StreamUtil::WriteByte(os, 1);
  StreamUtil::WriteInt(os, state_);
  StreamUtil::WriteInt(os, BONUS_MAX);
  StreamUtil::WriteShort(os, static_cast<int32_t>(installList_.size()));
  for (const InstallDataInfo& info : installList_) {
    StreamUtil::WriteInt(os, info.gid_);
    StreamUtil::WriteLong(os, info.gottenTime_);
  }
  StreamUtil::WriteInt(os, static_cast<int32_t>(gameAppliStateList_.size()));
  for (const GameAppliState& state : gameAppliStateList_) state.Serialize(os);
  const Array<int8_t> data = os->ToByteArray();
  if (Config::PRINT) {
    Log::Info(u"[writeSendData] GameDataRecord.Data size is " + String::FromInt(data.Length()) +
              u"bytes.");
  }
  return data;
}

Ptr<IbHelper> InstallManager::GetIbHelper() {
  // The helper is made on first use and then kept, so the old result is cleared here only that
  // once; RunFlow clears it again for each flow.
  if (!helper_) {
    helper_ = New<IbHelper>();
    ibResult_.Set(nullptr);
    helper_->EnableDebugLogging(Config::PRINT);
  }
  return helper_;
}

// The companion application may still cover the game; the wait screen shows while it closes.
void InstallManager::WaitForCompanionToClose() {
  // When there was nothing to close, the flow goes on at once, without the wait screen or the
  // sleep.
  if (!selka::tessel::system::SelkaClub::FinishActivity()) return;
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  Ref<InstallForm> wait = New<InstallForm>(InstallForm::TYPE_BOOT_WAIT);
  manager->Push(wait);
  // The forms are drawn straight away, so the wait screen is visible before this thread goes to
  // sleep.
  manager->DrawAllForms(true);
  java::lang::JThread::Sleep(BOOT_WAIT_MILLIS);
  InstallForm::close_ = true;
  // The wait screen closes itself on the flag; only a screen still open is taken away, never
  // the one beneath it.
  if (wait->CheckUsable()) manager->Pop(wait);
}

bool InstallManager::RunFlow() {
  WaitForCompanionToClose();
  // Both slots are emptied first, so an answer left from an earlier flow cannot pass for this
  // one's.
  ibResult_.Set(nullptr);
  ibBonus_.Set(nullptr);
  const String packet =
      selka::tessel::util::SecureString::ToString(selka::tessel::util::IntentUtil::PackSendData(
          selka::tessel::io::ToUnsigned(WriteSendData())));
  // The helper calls the listener before it returns, so the two slots can be read right below. If
  // the call ever became asynchronous, those reads would find them empty.
  GetIbHelper()->LaunchBonusFlow(
      packet, REQUEST_CODE,
      [this](Ref<IbResult> result, Ref<BonusItem> item) {
        ibResult_.Set(result);
        ibBonus_.Set(item);
      },
      String());
  Ref<IbResult> result = ibResult_.Get();
  if (!result) return false;
  // This reference keeps the bonus alive after Provisioning has cleared ibBonus_.
  Ref<BonusItem> item = ibBonus_.Get();
  if (result->response_ != 0) {
    const String text = String::FromInt(result->response_) + u"," + result->message_;
    LogError(text);
    // A missing bonus activity pushes the no-install screen and then still throws when there is no
    // item, so the form that started the flow ends by its failure path.
    if (result->response_ == IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION) {
      FormManagerBase::GetInstance()->Push(New<InstallForm>(InstallForm::TYPE_NO_INSTALL));
    }
    // A nonzero code stops the flow only when no bonus came with it; with one, the checks below go
    // on.
    if (!item) throw IOException(text);
  }
  if (!item) throw IOException(u"install bonus flow answered without a bonus");
  // A bonus already on the books (its sibling's record holds its very time) was granted before:
  // an answer handed over again grants nothing more.
  const InstallDataInfo* known = SearchInstallDataInfo(item->GetInstallDataGid());
  // With gid 5 on record at time 1000, an answer for gid 5 at 1000 is dropped, while one at 2000
  // is granted and moves the record to 2000.
  if (known != nullptr && known->gottenTime_ == item->GetReceivedTimeMillis()) {
    LogDebug(u"bonus already granted");
    ibBonus_.Set(nullptr);
    return true;
  }
  ExecuteApplyBonus(item);
  return true;
}

bool InstallManager::LaunchBonusFlow() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  GetIbHelper();
  // Reserve saving is off while the flow runs. The guard below turns it back on at every way out,
  // exceptions included.
  client->SetReserveSaveEnable(false);
  struct SaveAfter {
    Ptr<SelkaBase> client;
    ~SaveAfter() {
      // The save also runs after a failed flow. An exception leaving a destructor while another is
      // in flight would end the program, so a failed save is only logged.
      try {
        client->Save();
      } catch (const Exception& e) {
        Log::Info(u"install bonus save failed", &e);
      }
      client->SetReserveSaveEnable(true);
    }
  } saveAfter{client};
  return RunFlow();
}

bool InstallManager::ExecuteApplyBonus(Ptr<BonusItem> item) {
  item->ClampBonusValue(BONUS_MAX);
  Provisioning(item);
  return true;
}

InstallManager::InstallDataInfo* InstallManager::SearchInstallDataInfo(int32_t gid) {
  for (InstallDataInfo& info : installList_) {
    // The pointer leads into installList_ itself, so it must not be kept past anything that adds
    // to or replaces the list.
    if (info.gid_ == gid) return &info;
  }
  return nullptr;
}

void InstallManager::Provisioning(Ptr<BonusItem> item) {
  // Only the bonus waiting in ibBonus_ is booked. The slot is cleared at the end, so a second call
  // with the same item changes no record here.
  if (item != ibBonus_.Get()) return;
  // The time never moves back: with 2000 stored, a bonus dated 1500 leaves it at 2000.
  lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, item->GetReceivedTimeMillis());
  // The state follows the answer only between STATE_NONE and STATE_RECEIVE; for other values on
  // either side it stays as it is.
  if (state_ == STATE_RECEIVE && item->GetState() == STATE_NONE) {
    state_ = STATE_NONE;
  } else if (state_ == STATE_NONE && item->GetState() == STATE_RECEIVE) {
    state_ = STATE_RECEIVE;
  }
  InstallDataInfo* info = SearchInstallDataInfo(item->GetInstallDataGid());
  if (info != nullptr) {
    // A known gid has its time updated in place, which keeps one entry for each gid and lets the
    // search stop at the first match.
    info->gottenTime_ = item->GetReceivedTimeMillis();
  } else {
    installList_.push_back(
        InstallDataInfo{item->GetInstallDataGid(), item->GetReceivedTimeMillis()});
  }
  // The received list replaces the old one whole; entries missing from the answer are gone
  // afterwards.
  gameAppliStateList_ = item->GetGameAppliStateList();
  ibBonus_.Set(nullptr);
}

void InstallManager::Load(const Array<int8_t>& data) {
  // The data is read into a new block that is swapped in only after its Load returns, so a load
  // that throws leaves the old block in use.
  Ref<SecureProperty> block = MakeBlock();
  block->Load(data);
  installSave_ = block;
  const Array<int8_t> bonus = installSave_->bins[INSTALLSAVEB_INSTALL_BONUS];
  // An empty bin leaves the current members as they are, so values from Init stay in force when
  // nothing was saved.
  if (!bonus.IsNull() && bonus.Length() > 0) {
    Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(bonus);
    hasReceivedToday_ = StreamUtil::ReadBoolean(in);
    lastReceivedTimeMillis_ = StreamUtil::ReadLong(in);
    state_ = StreamUtil::ReadInt(in);
    const int32_t count = StreamUtil::ReadShort(in);
    // The list is built aside and moved in once complete, so a read that throws part way does not
    // leave half a list. The state list below is handled the same way.
    std::vector<InstallDataInfo> list;
    for (int32_t i = 0; i < count; ++i) {
      InstallDataInfo info;
      info.gid_ = StreamUtil::ReadInt(in);
      info.gottenTime_ = StreamUtil::ReadLong(in);
      list.push_back(info);
    }
    installList_ = std::move(list);
  }
  const Array<int8_t> states = installSave_->bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST];
  if (!states.IsNull() && states.Length() > 0) {
    Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(states);
    const int32_t count = StreamUtil::ReadInt(in);
    std::vector<GameAppliState> list;
    for (int32_t i = 0; i < count; ++i) list.push_back(GameAppliState::Read(in));
    gameAppliStateList_ = std::move(list);
  }
}

Array<int8_t> InstallManager::Write() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  // The service flag is switched on only if it is not set yet, so later writes leave it alone.
  if (!client->Check(main::ServiceFlags::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA))
    client->On(main::ServiceFlags::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  Ref<ByteArrayOutputStream> bonus = New<ByteArrayOutputStream>();
  // The order and widths here mirror the reads in Load: boolean, long, int, then a short count and
  // an int and a long for each entry. A field added on one side alone would make older and newer
  // data unreadable.
  StreamUtil::WriteBoolean(bonus, hasReceivedToday_);
  StreamUtil::WriteLong(bonus, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(bonus, state_);
  // The count is stored as a short while the state list below uses an int; Load reads each with
  // the matching width.
  StreamUtil::WriteShort(bonus, static_cast<int32_t>(installList_.size()));
  for (const InstallDataInfo& info : installList_) {
    StreamUtil::WriteInt(bonus, info.gid_);
    StreamUtil::WriteLong(bonus, info.gottenTime_);
  }
  installSave_->bins[INSTALLSAVEB_INSTALL_BONUS] = bonus->ToByteArray();
  Ref<ByteArrayOutputStream> states = New<ByteArrayOutputStream>();
  StreamUtil::WriteInt(states, static_cast<int32_t>(gameAppliStateList_.size()));
  for (const GameAppliState& state : gameAppliStateList_) state.Serialize(states);
  installSave_->bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST] = states->ToByteArray();
  return installSave_->ToByteArray();
}

Array<int8_t> InstallManager::WriteGame() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  if (!client->Check(main::ServiceFlags::FLAG_INSTALL_BONUS_GAME_SAVE_DATA))
    client->On(main::ServiceFlags::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  // There is no game data to store for the bonus, so the block is empty; raising the flag is the
  // only effect.
  return Array<int8_t>(0);
}

void InstallManager::LogDebug(const String& msg) {
  if (Config::PRINT) Log::Info(u"InstallManager: " + msg);
}

void InstallManager::LogError(const String& msg) {
  if (Config::PRINT) Log::Error(u"InstallManager error: " + msg);
}

}  // namespace marrowtide::system::install::ui

namespace marrowtide::system::install {

MyInstall::MyInstall() {
  // WriteSendData puts all three values into the packet, so they are set here, before a flow can
  // start.
  LAYOUT_ID = LAYOUT_PIRATE_TASTE;
  BONUS_NAME = game::Player::GetPointName(game::Player::POINT_MEDAL);
  BONUS_MAX = 100;
}

Ptr<MyInstall> MyInstall::GetInstance() {
  static std::mutex lock;
  // The lock spans the check and the store, so InstallForm's worker and another thread cannot both
  // create the manager.
  std::lock_guard guard(lock);
  Ref<InstallManager> current = instance_.Get();
  if (!current) {
    current = New<MyInstall>();
    instance_.Set(current);
  }
  // The slot is typed for the base class and is the one InstallManager::GetInstance reads, so both
  // calls give the same object.
  return Cast<MyInstall>(Ptr<InstallManager>(current));
}

Array<Array<int32_t>> MyInstall::GetBonusItemRateTable() {
  return Array<Array<int32_t>>::Of(
      {Array<int32_t>::Of({0, 1000}), Array<int32_t>::Of({100, 1000})});
}

bool MyInstall::ExecuteApplyBonus(Ptr<ui::BonusItem> item) {
  // The event script is three numbers: the event type, the point kind and the amount. A bonus of
  // -5 is shown as 0, the same figure Provisioning adds.
  const Array<int32_t> script =
      Array<int32_t>::Of({data::FixEvent::EVENT_TYPE_GET_POINT, game::Player::POINT_MEDAL,
                          std::max(0, item->GetBonusValue())});
  selka::tessel::form::FormManagerBase::GetInstance()->Push(
      marrowtide::form::SubForm::CretateGetEvent(
          script, false, marrowtide::form::SubForm::GET_EVENT_MODE_NO_BONUS));
  Provisioning(item);
  return true;
}

// Another application's packet decides the value; a negative one must never spend medals.
void MyInstall::Provisioning(Ptr<ui::BonusItem> item) {
  main::AppData::GetInstance()->AddMedal(std::max(0, item->GetBonusValue()), LOGTYPE_INSTALL,
                                         nullptr);
  // The base version records the bonus time and clears the waiting item. Without this call RunFlow
  // would not know the same answer again and would pay it twice.
  InstallManager::Provisioning(item);
}

}  // namespace marrowtide::system::install
