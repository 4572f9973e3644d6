// The unasked cloud backup every three to seven days and after paid-currency transactions, and
// the service's time and latest version.

#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/j_random.h"
#include "library/core/settings.h"
#include "library/io/compressor.h"
#include "library/io/player_prefs.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::system {

using common::cfg::Config;
using io::PlayerPrefs;
using java::lang::JSystem;
using java::lang::JThread;
using java::util::JRandom;
using native::SelkaPlugin;
using ui::IApplication;
using util::ClockTime;
using util::Compressor;
using util::Log;

namespace {

constexpr int64_t MIN_INTERVAL_MILLIS = 259'200'000;
constexpr int64_t INTERVAL_SPREAD_MILLIS = 345'600'000;
constexpr int64_t SUCCESS_PAUSE_MILLIS = 180'000;
constexpr int64_t NO_DATA_PAUSE_MILLIS = 30'000;
constexpr int64_t FAILURE_PAUSES_MILLIS[] = {300'000, 600'000, 1'800'000, 3'600'000};
constexpr uint8_t ZIP_MARK[] = {'Z', 'I', 'P'};
constexpr int32_t ZIP_MARK_BYTES = 3;
constexpr int32_t CLOCK_PRECISION = 10;
constexpr char16_t OFFLINE_VERSION[] = u"100";

int32_t NowSeconds() { return static_cast<int32_t>(ClockTime::GetTime() / 1000); }

// Preferences are the UI thread's.
template <typename F>
auto OnUi(F work) {
  return IApplication::RunOnUiThread(std::move(work), true);
}

}  // namespace

int64_t SelkaBase::BackupFailurePause(int32_t failures) {
  const int32_t last = static_cast<int32_t>(std::size(FAILURE_PAUSES_MILLIS)) - 1;
  return FAILURE_PAUSES_MILLIS[failures < 0 ? 0 : failures > last ? last : failures];
}

bool SelkaBase::IsAutoBackup() {
  return OnUi([] { return PlayerPrefs::GetInt(BACKUP_AUTO_PREF, 1) == 1; });
}

void SelkaBase::IsAutoBackup(bool on) {
  OnUi([on] {
    PlayerPrefs::SetInt(BACKUP_AUTO_PREF, on ? 1 : 0);
    PlayerPrefs::Save();
  });
}

void SelkaBase::SetBackupMethod(BackupDelegate method) {
  JRandom random(JSystem::CurrentTimeMillis());
  const int32_t r = random.NextInt();
  SetBackupMethod(std::move(method), MIN_INTERVAL_MILLIS + r % INTERVAL_SPREAD_MILLIS);
}

void SelkaBase::SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval) {
  backupMethod_ = std::move(method);
  autoBackupInterval_ = autoBackupInterval;
  if (autoBackupInterval <= 0) return;
  OnUi([autoBackupInterval] {
    if (PlayerPrefs::HasKey(BACKUP_INTERVAL_PREF)) return;
    PlayerPrefs::SetInt(BACKUP_INTERVAL_PREF, static_cast<int32_t>(autoBackupInterval / 1000));
    PlayerPrefs::Save();
  });
}

void SelkaBase::UpdateBackupReserve() {
  if (thBackupThread_.Get() || !start_ || !backupMethod_) return;
  if (IsAutoBackup() && autoBackupInterval_ > 0) {
    const int32_t interval =
        PlayerPrefs::GetInt(BACKUP_INTERVAL_PREF, static_cast<int32_t>(autoBackupInterval_ / 1000));
    const int32_t now = NowSeconds();
    if (!PlayerPrefs::HasKey(BACKUP_LASTTIME_PREF)) {
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::Save();
    }
    const int64_t passed =
        static_cast<int64_t>(now) - PlayerPrefs::GetInt(BACKUP_LASTTIME_PREF, now);
    if (passed < 0) {
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::Save();
    } else if (passed > interval) {
      PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::DeleteKey(BACKUP_INTERVAL_PREF);
      PlayerPrefs::Save();
    }
  }
  if (PlayerPrefs::GetInt(BACKUP_RESERVE_PREF, 0) != 1) return;
  Ref<SelkaBase> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->RunBackupThread(); }));
  thBackupThread_.Set(thread);
  thread->Start();
}

// One attempt, then a pause that holds off the next: no thread starts while this one lives.
void SelkaBase::RunBackupThread() {
  struct Forget {
    Shared<Ref<JThread>>& thread;
    ~Forget() { thread.Set(nullptr); }
  } forget{thBackupThread_};
  try {
    OnUi([] { PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF); });
    if (BackupUpload()) {
      failedBackupCount_ = 0;
      JThread::Sleep(SUCCESS_PAUSE_MILLIS);
    } else {
      BackupUploadReserve();
      JThread::Sleep(NO_DATA_PAUSE_MILLIS);
    }
  } catch (const Exception& e) {
    Log::Info(u"backup", &e);
    try {
      BackupUploadReserve();
      JThread::Sleep(BackupFailurePause(failedBackupCount_));
    } catch (const Exception&) {
    }
    ++failedBackupCount_;
  }
}

void SelkaBase::BackupUploadReserve() {
  OnUi([] {
    PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
    PlayerPrefs::Save();
  });
}

bool SelkaBase::BackupUpload() {
  if (!backupMethod_) return false;
  Array<int8_t> data;
  try {
    data = backupMethod_();
  } catch (const Exception&) {
    return false;
  }
  if (data.IsNull()) return false;
  ConnectSaveSet(data);
  OnUi([] {
    const int32_t now = NowSeconds();
    PlayerPrefs::SetInt(BACKUP_LASTDATE_PREF, now);
    PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
    PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
    PlayerPrefs::Save();
  });
  Save();
  return true;
}

int64_t SelkaBase::GetLastBackupTime() {
  return OnUi(
      [] { return static_cast<int64_t>(PlayerPrefs::GetInt(BACKUP_LASTDATE_PREF, 0)) * 1000; });
}

namespace {

String SaveHost() {
  return ::Settings::Global().GetString(
      SelkaBase::IsDevelopmentBuild() ? SelkaBase::KEY_SAVE_DEV_HOST : SelkaBase::KEY_SAVE_HOST,
      u"");
}

}  // namespace

String SelkaBase::ConnectSaveServer() {
  const String address = SaveHost() + u"cgi/server.php" + MakeQuery(u"pid", Config::PID) +
                         MakeQuery(u"userid", userId_.Get());
  return text::FromUtf8(Connect(address));
}

void SelkaBase::ConnectSaveSet(const Array<int8_t>& given) {
  const Array<int8_t> data = Compress(given, true);
  String base = SaveHost();
  const String server = ConnectSaveServer();
  if (!server.IsNull() && !server.IsEmpty()) base = u"https://" + server + u"/";
  constexpr int32_t NET_USER_PRODUCT = 85;
  const String user = Config::PID == NET_USER_PRODUCT ? netUserId_.Get() : userId_.Get();
  const String address = base + u"cgi/savedata.php" + MakeQuery(u"mode", u"set") +
                         MakeQuery(u"pkg", SelkaPlugin::GetPackageName()) +
                         MakeQuery(u"userid", user);
  Connect(address, data);
}

Array<int8_t> SelkaBase::Compress(const Array<int8_t>& data, bool verify) {
  if (data.IsNull() || data.Length() == 0) return data;
  try {
    const Array<uint8_t> packed = Compressor::Compress(text::Unsigned(data));
    if (packed.Length() >= data.Length()) return data;
    if (verify) {
      const Array<uint8_t> back = Compressor::Expand(packed);
      if (!text::SameBytes(text::Signed(back), data)) return data;
    }
    Array<int8_t> out(packed.Length() + ZIP_MARK_BYTES);
    for (int32_t i = 0; i < ZIP_MARK_BYTES; ++i) out[i] = static_cast<int8_t>(ZIP_MARK[i]);
    for (int32_t i = 0; i < packed.Length(); ++i)
      out[i + ZIP_MARK_BYTES] = static_cast<int8_t>(packed[i]);
    return out;
  } catch (const Exception&) {
    return data;
  }
}

Array<int8_t> SelkaBase::Expand(const Array<int8_t>& data) {
  if (data.IsNull()) return nullptr;
  if (data.Length() <= ZIP_MARK_BYTES) return data;
  for (int32_t i = 0; i < ZIP_MARK_BYTES; ++i) {
    if (static_cast<uint8_t>(data[i]) != ZIP_MARK[i]) return data;
  }
  Array<uint8_t> packed(data.Length() - ZIP_MARK_BYTES);
  for (int32_t i = 0; i < packed.Length(); ++i)
    packed[i] = static_cast<uint8_t>(data[i + ZIP_MARK_BYTES]);
  return text::Signed(Compressor::Expand(packed));
}

String SelkaBase::CgiTime() {
  if (OfflineMode()) return String::FromInt(JSystem::CurrentTimeMillis());
  return text::FromUtf8(HttpConnect(MakeUrl(u"time.php", nullptr), nullptr, true));
}

void SelkaBase::ConnectTime() { ClockTime::SetTime(text::ParseLong(CgiTime()), CLOCK_PRECISION); }

String SelkaBase::CgiVersion() {
  if (OfflineMode()) return OFFLINE_VERSION;
  return text::FromUtf8(HttpConnect(MakeUrl(u"version.php", nullptr), nullptr, true));
}

void SelkaBase::ConnectVersion() { latestVersion_ = text::ParseInt(CgiVersion()); }

}  // namespace selka::tessel::system
