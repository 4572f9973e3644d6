// The client's life: the singleton, Init with its server choice and boot counters, the start
// sequence, the login, the hook after requests, the access counters, offline mode and restarts.

#include <algorithm>
#include <regex>

#include "host/net/reachability.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/calendar.h"
#include "library/core/settings.h"
#include "library/input/action_replay.h"
#include "library/io/encrypter.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/platform/analytics_tracker.h"
#include "library/platform/notify_manager.h"
#include "library/platform/selka_plugin.h"
#include "library/service/connection_retry.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

using common::cfg::Config;
using io::PlayerPrefs;
using io::Storage;
using java::lang::JThread;
using java::util::JLocale;
using native::NotifyManager;
using native::SelkaPlugin;
using ui::Dialog;
using ui::IApplication;
using util::ClockTime;
using util::Encrypter;
using util::Language;
using util::Log;
using util::StringUtil;

namespace {

// clang-format off
constexpr char16_t NOT_INITIALISED[] = u"SelkaServiceが初期化されていません";
constexpr char16_t SERVER_TITLE[] = u"ﾒｯｾｰｼﾞ";
constexpr char16_t DEV_ACCOUNT[] = u"開発サーバーのユーザーIDです。\n開発サーバーへ接続します。";
constexpr char16_t PUB_ACCOUNT[] = u"本番サーバーのユーザーIDです。\n本番サーバーへ接続します。";
constexpr char16_t PUB_ACCOUNT_ASK[] = u"本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？";
constexpr char16_t PUB_CONFIRM[] = u"本番サーバーへ接続します。";
constexpr char16_t DEV_CONFIRM[] = u"開発サーバーへ接続します。";
constexpr char16_t NETWORK_MESSAGE_JA[] = u"ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていない可能性があります。";
constexpr char16_t NETWORK_MESSAGE_EN[] = u"Network was not detected. \nOr radio waves do not, there is a possibility that the communication is not permitted.";
constexpr char16_t BLOCKED_HOST_WARNING[] = u"』は海外でブロックされる可能性があります。\n別の名前でドメインを登録しましょう。";
// clang-format on
constexpr int32_t LOGIN_LINES = 5;
constexpr int32_t CLOCK_PRECISION = 10;
constexpr int32_t FULL_PROGRESS = 100;
constexpr int32_t TOAST_LONG = 1;
constexpr char16_t APP_LIST_CACHE[] = u"app/list.bin";

void Trace(const String& marker) { SelkaPlugin::LogAndroidOnly(marker); }

void EndApplication() {
  try {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (!app) return;
    Ptr<form::FormManagerBase> manager = app->GetFormManager();
    if (manager) manager->RemoveAllForms();
    app->Terminate();
  } catch (const Exception&) {
  }
}

int32_t AskDialog(int32_t type, const String& message) {
  return IApplication::RunOnUiThread(
      [type, message] {
        Ref<Dialog> dialog = New<Dialog>(type, SERVER_TITLE);
        dialog->SetText(message);
        return dialog->ShowSelection();
      },
      true);
}

// A login argument as a number: decimal, else "0x" and hexadecimal digits, else 0.
int32_t ArgumentNumber(const String& piece) {
  try {
    return text::ParseInt(piece);
  } catch (const NumberFormatException&) {
  }
  if (text::StartsWith(piece, u"0x")) {
    try {
      return java::lang::JInteger::ParseInt(text::Sub(piece.View(), 2), 16);
    } catch (const NumberFormatException&) {
    }
  }
  return 0;
}

}  // namespace

// The placeholder client before the game's exists: it saves nothing.
class SelkaBase::SelkaDummy : public SelkaBase {
 public:
  const char* TypeName() const override { return "SelkaBase.SelkaDummy"; }
};

SelkaBase::SelkaBase() = default;
SelkaBase::~SelkaBase() = default;

SelkaBase::ConnectObject::~ConnectObject() { Dispose(); }

String SelkaBase::AccessCount::ToString() const {
  return name_ + (value_ >= 0 ? String(u"+") : String(u"")) + String::FromInt(value_);
}

Ptr<SelkaBase> SelkaBase::GetInstance() {
  Ref<SelkaBase> client = instance_.Get();
  if (client) return client;
  Ref<SelkaBase> dummy = dummy_.Get();
  if (dummy) return dummy;
  dummy = New<SelkaDummy>();
  dummy->LoadAppList();
  dummy_.Set(dummy);
  return dummy_.Get();
}

void SelkaBase::SetInstance(Ptr<SelkaBase> client) { instance_.Set(Ref<SelkaBase>(client)); }

int32_t SelkaBase::IdInt(const String& id) {
  if (id.IsNull() || id.IsEmpty()) return -1;
  return text::ParseInt(id);
}

bool SelkaBase::IsDevelopmentBuild() {
  return Config::DEBUG || ui::ActionReplay::Mode != ui::ActionReplay::Modes::None;
}

void SelkaBase::SetOfflineMode(bool offline) {
  offlineMode_ = offline;
  IsUpdateAppList = !offline;
  IsUpdateLineup = !offline;
}

bool SelkaBase::CheckNetwork() { return host::IsNetworkReachable(); }

// ---- Init ----

void SelkaBase::Init(int32_t ver, const String& devHost, const String& pubHost,
                     const Array<int8_t>& data, int32_t networkLevel) {
  if (init_) return;
  const int32_t reset =
      IApplication::RunOnUiThread([] { return PlayerPrefs::GetInt(PREF_RESET, 0); }, true);
  pubHost_.Set(pubHost);
  Finish();
  appliVersion_ = ver;
  networkLevel_ = networkLevel;
  publicHost_ = pubHost;
  developHost_ = devHost;
  accountType_ = -1;
  {
    std::lock_guard guard(counterLock_);
    accessCounter_.clear();
    userCounter_.clear();
  }
  prgStart_[0] = prgStart_[1] = 0;
  processNow_ = 0;
  processList_.clear();
  processList_.emplace_back(u"login", 2, 2);
  processList_.emplace_back(u"applist", 1, 1);
  processList_.emplace_back(u"start", 1, 1);
  const size_t builtIn = processList_.size();
  OnInit();
  processProgressOn_ = processList_.size() > builtIn;
  processList_.emplace_back(u"end", 1, 1);
  LoadAppList();
  Load(reset == 1 ? nullptr : data);
  if (!ChooseServers(devHost, pubHost)) {
    init_ = true;
    return;
  }
  CountBoots();
  init_ = true;
  Save();
  if (reset == 1) {
    IApplication::RunOnUiThread(
        [] {
          PlayerPrefs::DeleteKey(PREF_RESET);
          PlayerPrefs::Save();
        },
        true);
  }
}

// The account's server decides where the client talks; a development build asks before it
// keeps a production account's player on the production server. False when the player
// cancelled, which ends the application.
bool SelkaBase::ChooseServers(const String& devHost, const String& pubHost) {
  const bool development = IsDevelopmentBuild();
  const int32_t type = accountType_;
  const bool devCommon = type == 0 || (type == -1 && development);
  COMMON_SERVER.Set(
      ::Settings::Global().GetString(devCommon ? KEY_COMMON_DEV_HOST : KEY_COMMON_HOST, u""));
  String host = type == 0 ? devHost : type == 1 ? pubHost : development ? devHost : pubHost;
  if (!OfflineMode() && type == 0 && !development) {
    AskDialog(Dialog::DIALOG_INFO, DEV_ACCOUNT);
  } else if (!OfflineMode() && type == 1 && development) {
    if (Config::GUI_DIALOG) {
      AskDialog(Dialog::DIALOG_INFO, PUB_ACCOUNT);
    } else {
      switch (AskProductionServer()) {
        case ServerChoice::Production:
          break;
        case ServerChoice::Development:
          accountType_ = 0;
          COMMON_SERVER.Set(::Settings::Global().GetString(KEY_COMMON_DEV_HOST, u""));
          host = devHost;
          break;
        case ServerChoice::Cancelled:
          EndApplication();
          return false;
      }
    }
  }
  std::u16string address(text::View(host));
  if (!address.starts_with(u"http")) address = u"http://" + address;
  if (!address.ends_with(u"/")) address += u"/";
  host_.Set(io::Http::GetHttpsUrl(String::FromUtf16(address)));
  return true;
}

// Each choice is confirmed once more; any other answer asks again.
SelkaBase::ServerChoice SelkaBase::AskProductionServer() {
  for (;;) {
    const int32_t answer = AskDialog(Dialog::DIALOG_YESNOCANCEL, PUB_ACCOUNT_ASK);
    if (answer == Dialog::BUTTON_YES) {
      if (AskDialog(Dialog::DIALOG_YESNO, PUB_CONFIRM) == Dialog::BUTTON_YES) {
        return ServerChoice::Production;
      }
    } else if (answer == Dialog::BUTTON_NO) {
      if (AskDialog(Dialog::DIALOG_YESNO, DEV_CONFIRM) == Dialog::BUTTON_YES) {
        return ServerChoice::Development;
      }
    } else if (answer == Dialog::BUTTON_CANCEL) {
      return ServerChoice::Cancelled;
    }
  }
}

void SelkaBase::CountBoots() {
  if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, u"first_boot", 1, true);
  AccessCounter(ACCESSCOUNT_COMMON, u"boot", 1, true);
  if (startCount_ != INT32_MAX) ++startCount_;
}

// ---- start sequence ----

void SelkaBase::AddStartProcess(const String& name, int32_t taskCount, int32_t weight) {
  processList_.emplace_back(name, taskCount, weight < 0 ? taskCount : weight);
}

void SelkaBase::SetSystemStartProgress(int32_t progress) {
  prgStart_[0] = std::max(prgStart_[0], std::min(progress, FULL_PROGRESS));
}

void SelkaBase::SetOnStartProgress(int32_t progress) {
  prgStart_[1] = std::max(prgStart_[1], std::min(progress, FULL_PROGRESS));
}

int32_t SelkaBase::GetStartProgress() {
  if (!processProgressOn_) return (prgStart_[0] + prgStart_[1]) / 2;
  int64_t total = 0;
  int64_t done = 0;
  for (size_t i = 0; i < processList_.size(); ++i) {
    const StartProcess& step = processList_[i];
    total += step.Weight;
    if (static_cast<int32_t>(i) < processNow_) {
      done += step.Weight;
    } else if (static_cast<int32_t>(i) == processNow_ && step.TaskCount != 0) {
      done += static_cast<int64_t>(step.Weight) * step.TaskIndex / step.TaskCount;
    }
  }
  return total == 0 ? 0 : static_cast<int32_t>(done * FULL_PROGRESS / total);
}

void SelkaBase::Start() {
  Trace(u"[SelkaBase.Start] 1");
  if (!init_) throw IllegalStateException(NOT_INITIALISED);
  if (start_) return;
  prgStart_[0] = prgStart_[1] = 0;
  Trace(u"[SelkaBase.Start] 2");
  if (!OfflineMode()) {
    if (networkLevel_ > NETLEVEL_LOW) {
      const bool reachable = IApplication::RunOnUiThread(
          [this] {
            Trace(u"[SelkaBase.Start] [RunOnUiThread] 2-1");
            try {
              for (int32_t shown = 0;; ++shown) {
                if (CheckNetwork()) return true;
                if (!AskConnectionRetry(shown, NETWORK_MESSAGE_JA, NETWORK_MESSAGE_EN)) {
                  return false;
                }
              }
            } catch (const Exception&) {
              return true;
            }
          },
          true);
      if (!reachable) {
        EndApplication();
        return;
      }
    }
    Trace(u"[SelkaBase.Start] 3");
    if (Config::DEBUG) {
      const String host = pubHost_.Get();
      const String blocked = ::Settings::Global().GetString(KEY_BLOCKED_DOMAIN, u"");
      const bool numeric = std::regex_search(host.ToUtf8(), std::regex(R"([0-9]+\.[0-9.]+)"));
      if (numeric || (!blocked.IsEmpty() && text::Contains(host, blocked.View()))) {
        SelkaPlugin::ShowToast(u"『" + host + BLOCKED_HOST_WARNING, TOAST_LONG);
      }
    }
  }
  Trace(u"[SelkaBase.Start] 4");
  while (processNow_ < static_cast<int32_t>(processList_.size())) {
    RunStartStep(processList_[static_cast<size_t>(processNow_)]);
    ++processNow_;
  }
  Trace(u"[SelkaBase.Start] 7");
}

void SelkaBase::RunStartStep(StartProcess& step) {
  if (step.Name == u"login") {
    const bool retry =
        networkLevel_ >= NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork());
    ConnectLogin(false, retry);
    SetSystemStartProgress(50);
    Trace(u"[SelkaBase.Start] 5");
  } else if (step.Name == u"applist") {
    FetchAppList();
    SetSystemStartProgress(FULL_PROGRESS);
    Trace(u"[SelkaBase.Start] 6");
  } else if (step.Name == u"start") {
    OnStart();
  } else if (step.Name == u"end") {
    SetOnStartProgress(FULL_PROGRESS);
    start_ = true;
    analytics::AnalyticsTracker::DispatchPageView();
  } else {
    OnStart(step.Name);
  }
}

void SelkaBase::FetchAppList() {
  try {
    const Array<int8_t> data = ConnectAppList(GetAppListDate());
    if (data.IsNull()) return;
    int32_t date = 0;
    std::vector<appli::GameAppli> list = LoadAppList(data, date);
    SetAppList(std::move(list), date);
    const Array<uint8_t> stored = text::Unsigned(data);
    Encrypter::Encode(stored);
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, APP_LIST_CACHE, stored);
  } catch (const Exception& e) {
    Log::Info(u"applist", &e);
  }
}

// ---- login ----

bool SelkaBase::ConnectLogin(bool enforce, bool retry) {
  StartProcess* step = nullptr;
  if (processNow_ < static_cast<int32_t>(processList_.size()) &&
      processList_[static_cast<size_t>(processNow_)].Name == u"login") {
    step = &processList_[static_cast<size_t>(processNow_)];
  }
  if (!OfflineMode()) {
    const bool keep = io::Http::IsRetryEnable;
    if (retry) io::Http::IsRetryEnable = true;
    Array<String> lines;
    try {
      lines = CgiLogin(userId_.Get(), JLocale::GetDefault()->GetCountry(),
                       SelkaPlugin::GetPackageName(), u"0");
      ParseLogin(lines);
    } catch (const Exception&) {
      io::Http::IsRetryEnable = keep;
      if (enforce || networkLevel_ >= NETLEVEL_HIGH ||
          (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork())) {
        throw;
      }
      return false;
    }
    io::Http::IsRetryEnable = keep;
    SetSystemStartProgress(25);
    if (step) step->TaskIndex = 1;
  }
  if (accountType_ == -1) accountType_ = IsDevelopmentBuild() ? 0 : 1;
  Save();
  login_ = true;
  if (!OfflineMode()) Connect(nullptr);
  SetSystemStartProgress(50);
  if (step) step->TaskIndex = 2;
  return true;
}

// Every line is read before anything is kept, so a short or damaged reply leaves the player's
// account as it was.
void SelkaBase::ParseLogin(const Array<String>& lines) {
  if (lines.IsNull() || lines.Length() < LOGIN_LINES) {
    throw IOException(u"login reply of " + String::FromInt(lines.IsNull() ? 0 : lines.Length()) +
                      u" lines");
  }
  const int32_t latest = text::ParseInt(lines[0]);
  const int64_t serverTime = text::ParseLong(lines[1]);
  const String userId = lines[2];
  const String friendId = lines[3];
  const int32_t package = text::ParseInt(lines[4]);
  Array<String> arguments = arguments_;
  Array<int32_t> numbers = argumentsInt_;
  if (lines.Length() > 6) {
    arguments = StringUtil::Split(lines[6], u",");
    numbers = Array<int32_t>(arguments.Length());
    for (int32_t i = 0; i < arguments.Length(); ++i) numbers[i] = ArgumentNumber(arguments[i]);
  }
  latestVersion_ = latest;
  userId_.Set(userId);
  friendId_.Set(friendId);
  pkgId_ = package;
  arguments_ = arguments;
  argumentsInt_ = numbers;
  ClockTime::SetTime(serverTime, CLOCK_PRECISION);
}

Array<String> SelkaBase::CgiLogin(const String& userid, const String& c, const String& pkg,
                                  const String& r) {
  if (OfflineMode()) return nullptr;
  String cgi = u"login.php" + MakeQuery(u"userid", userid) + MakeQuery(u"c", c) +
               MakeQuery(u"pkg", pkg) + MakeQuery(u"r", r);
  Array<int8_t> body;
  OnPreConnection(cgi, body);
  const Array<int8_t> reply = HttpConnect(MakeUrl(cgi, body), body, true);
  OnPostConnection(cgi, body, reply);
  return StringUtil::Split(text::FromUtf8(reply), u"\n");
}

void SelkaBase::Connected(const String&, const Array<int8_t>&, bool) {
  Ptr<NotifyManager> notify = NotifyManager::GetInstance();
  if (notify && notify->IsPushEnable()) {
    const String token = SelkaPlugin::GetGCMRegistrationId();
    if (!token.IsNull() && !token.IsEmpty() && !(token == gcmId_)) {
      try {
        ConnectNotificationRegist(token);
        gcmId_ = token;
      } catch (const Exception& e) {
        Log::Info(u"notification", &e);
      }
    }
  }
  try {
    ConnectAccessCounter();
  } catch (const Exception&) {
  }
  try {
    ExecuteConnectTask();
  } catch (const Exception&) {
  }
}

void SelkaBase::ConnectNotificationRegist(const String& gcmId) {
  if (OfflineMode()) return;
  const String cgi = u"notification.php" + MakeQuery(u"friendid", friendId_.Get()) +
                     MakeQuery(u"mode", u"regist") + MakeQuery(u"gcmid", gcmId);
  HttpConnect(MakeUrl(cgi), nullptr, true, false);
}

// ---- access counters ----

void SelkaBase::AccessCounter(int32_t type, const String& name, int64_t up, bool save) {
  {
    std::lock_guard guard(counterLock_);
    auto& list = type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const AccessCount& count) { return count.name_ == name; });
    if (found == list.end()) {
      // The record holds at most this many names; a new one beyond them is not counted.
      if (static_cast<int32_t>(list.size()) >= COUNTER_LIMIT) return;
      list.push_back(AccessCount{name, 0});
      found = list.end() - 1;
    }
    found->value_ += up;
  }
  if (save) {
    try {
      Save();
    } catch (const Exception&) {
    }
  }
}

// The list is swapped for an empty one while its counts travel; a failure merges them back
// with the counts made meanwhile, so none of the known names loses a count. The record holds
// at most COUNTER_LIMIT names, so a name first counted meanwhile is dropped as AccessCounter
// drops one beyond them.
void SelkaBase::UploadCounters(std::vector<AccessCount>& list, const String& cgi,
                               bool withPackage) {
  std::vector<AccessCount> sent;
  {
    std::lock_guard guard(counterLock_);
    if (list.empty()) return;
    sent.swap(list);
  }
  std::u16string joined;
  for (size_t i = 0; i < sent.size(); ++i) {
    if (i > 0) joined += u',';
    joined += sent[i].ToString().View();
  }
  String query = cgi + MakeQuery(u"values", String::FromUtf16(joined));
  if (withPackage) query = query + MakeQuery(u"pkg", SelkaPlugin::GetPackageName());
  try {
    HttpConnect(MakeUrl(query), nullptr, true);
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(cgi, &e);
    std::lock_guard guard(counterLock_);
    for (const AccessCount& fresh : list) {
      auto found = std::find_if(sent.begin(), sent.end(),
                                [&](const AccessCount& c) { return c.name_ == fresh.name_; });
      if (found != sent.end()) {
        found->value_ += fresh.value_;
      } else if (static_cast<int32_t>(sent.size()) < COUNTER_LIMIT) {
        sent.push_back(fresh);
      }
    }
    list.swap(sent);
    throw;
  }
  Save();
}

void SelkaBase::ConnectAccessCounter() {
  if (!login_ || OfflineMode()) return;
  UploadCounters(accessCounter_, u"counter.php", true);
  UploadCounters(userCounter_, u"user_counter.php", false);
}

// ---- per frame, game state, restarts ----

void SelkaBase::Update() { UpdateBackupReserve(); }

void SelkaBase::SetGameState(bool playing) {
  if (isPlaying_.exchange(playing) == playing) return;
  Ptr<NotifyManager> notify = NotifyManager::GetInstance();
  if (!notify) return;
  if (playing) {
    notify->DoCancel();
  } else {
    notify->DoNotify();
  }
}

// The host has no scene of engine objects, so no offer-wall component is ever attached.
Ptr<ITapjoy> SelkaBase::GetTapjoy() { return nullptr; }

void SelkaBase::SetReserveSave(bool all) { reserveSave = std::max(reserveSave, all ? 2 : 1); }

void SelkaBase::Reset() {
  IApplication::RunOnUiThread(
      [] {
        PlayerPrefs::SetInt(PREF_RESET, 1);
        PlayerPrefs::Save();
      },
      true);
}

void SelkaBase::Restart(const String& userId) {
  const bool initialised = init_;
  ExecuteAsyncConnects();
  Reset();
  if (!initialised) return;
  init_ = false;
  start_ = false;
  login_ = false;
  userId_.Set(userId.IsNull() ? String(u"") : userId);
  friendId_.Set(u"");
  netUserId_.Set(u"");
  flag_ = 0;
  IApplication::RunOnUiThread(
      [this] { Init(appliVersion_, developHost_, publicHost_, nullptr, networkLevel_); }, true);
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (app && app->IsTermination()) return;
  Start();
  Save();
}

}  // namespace selka::tessel::system
