/*
 * Ties a random device key to a web account through the system browser and caches the account id
 * that the server returns for it. OpenLoginPage raises a shared flag, starts the login on its own
 * thread and polls until the flag drops. The normal way down is Resume, whose detached thread
 * refreshes the id and then clears the flag; a failed start clears it directly and leaves an
 * exception for the poller to rethrow.
 */
#include "library/service/selka_account.h"

#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/input/canvas.h"
#include "library/io/player_prefs.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::system {

using common::cfg::Config;
using io::PlayerPrefs;
using java::lang::JThread;
using ui::IApplication;
using util::Language;

namespace {

constexpr char16_t CGI_USER_OBJECT_ID[] = u"getUsrObjId.php";
constexpr char16_t CGI_ENC_KEY[] = u"getEncKeyOpenSSL.php";
constexpr char16_t LOGIN_PAGE[] = u"html/login.html";
constexpr int32_t GUID_BYTES = 16;

// Allocated once and not destroyed, so a detached refresh thread that is still inside Key at
// process exit does not lock a dead mutex.
std::mutex& KeyLock() {
  static std::mutex& lock = *new std::mutex;
  return lock;
}

// A random GUID as 32 lower-case hexadecimal digits without separators.
String NewGuidDigits() {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::random_device source;
  std::u16string digits;
  for (int32_t i = 0; i < GUID_BYTES; ++i) {
    // Each draw gives one byte, written high digit first: 0xA7 becomes "a7", so 16 draws make 32
    // digits.
    const auto byte = static_cast<uint32_t>(source()) & 0xFFu;
    digits.push_back(static_cast<char16_t>(DIGITS[byte >> 4]));
    digits.push_back(static_cast<char16_t>(DIGITS[byte & 0xFu]));
  }
  return String::FromUtf16(digits);
}

String ServerError() {
  return Language::LT(u"サーバーエラーが発生しました。", u"") + u"\n(" +
         SelkaAccount::ENC_PID_ERR_01 + u")";
}

}  // namespace

String SelkaAccount::Key() {
  // Held across the read and the store, so two threads on first use cannot make different keys.
  std::lock_guard guard(KeyLock());
  String key = PlayerPrefs::GetString(PREF_KEY, u"");
  if (!key.IsEmpty()) return key;
  const String digits = NewGuidDigits();
  key = String::FromUtf16(digits.View().substr(0, KEY_LENGTH));
  // The next save of the preferences writes it.
  PlayerPrefs::SetString(PREF_KEY, key);
  return key;
}

String SelkaAccount::UserObjectId() {
  String id = userObjectId_.Get();
  // Null means not read yet, while empty means read but without an account, so a device without
  // one does not go back to the preferences each time.
  if (!id.IsNull()) return id;
  id = IApplication::RunOnUiThread([] { return PlayerPrefs::GetString(PREF_USROBJID, u""); }, true);
  // A refresh that finished meanwhile holds the newer id.
  String known = userObjectId_.Get();
  if (!known.IsNull()) return known;
  userObjectId_ = id;
  return id;
}

// The application object runs the post as its server routine, which keeps the reply for
// `GetRetOfSrvProc`. Without one there is nobody to run it, and the post fails.
String SelkaAccount::PostToServer(const String& url, const Array<String>& keys) {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (!app) {
    if (Config::PRINT) util::Log::Info(u"account server post without an application");
    return u"";
  }
  return app->DoProcOnSrv(url, keys);
}

void SelkaAccount::RefreshUserObjectId() {
  Array<String> keys(1);
  keys[0] = Key();
  const String id = PostToServer(Config::NUMB_SERVER + CGI_USER_OBJECT_ID, keys);
  // An empty reply, which also stands for a failed post, keeps the id known so far.
  if (!id.IsEmpty()) {
    IApplication::RunOnUiThread(
        [id] {
          PlayerPrefs::SetString(PREF_USROBJID, id);
          PlayerPrefs::Save();
        },
        true);
    userObjectId_ = id;
  }
}

void SelkaAccount::UpdateUserObjectId() {
  std::thread([] {
    try {
      RefreshUserObjectId();
    } catch (...) {
      // A waiting login-page opening must still come to an end.
      if (Config::PRINT) util::Log::Info(u"the account refresh failed");
    }
    // Comes after the refresh, so the thread released from OpenLoginPage already sees the new id
    // in IsLogined.
    SetIsOpendLoginPage(false);
  }).detach();
}

void SelkaAccount::SetError(std::exception_ptr error) {
  std::lock_guard guard(errorLock_);
  error_ = std::move(error);
}

void SelkaAccount::StartLogin() {
  const String key = Key();
  Array<String> keys(2);
  keys[0] = String::FromInt(Config::PID);
  keys[1] = ENC_KEY_0;
  const String encrypted = PostToServer(Config::NUMB_SERVER + CGI_ENC_KEY, keys);
  if (encrypted.IsEmpty()) {
    SetError(std::make_exception_ptr(Exception(ServerError())));
    SetIsOpendLoginPage(false);
    return;
  }
  // The reply is escaped because it may hold characters with a meaning in a query; a key made here
  // is plain hexadecimal digits.
  const String url = Config::NUMB_SERVER + LOGIN_PAGE + u"?" + u"keyword1=" +
                     java::net::URLEncoder::Encode(encrypted) + u"&keyword2=" + key;
  if (!ui::Canvas::OpenBrowser(url)) {
    // Without a browser the application never leaves the foreground, so nothing else would end
    // the wait.
    SetError(std::make_exception_ptr(Exception(Language::LT(u"通信に失敗しました", u""))));
    SetIsOpendLoginPage(false);
  }
}

bool SelkaAccount::OpenLoginPage() {
  if (IsUiThread()) throw Exception(u"UIスレッドからは開けません");
  // Must precede StartLogin, which lowers the flag on failure; raised afterwards, it would leave
  // the loop waiting.
  SetIsOpendLoginPage(true);
  SetError(nullptr);
  StartLogin();
  while (IsOpendLoginPage()) JThread::Sleep(LOGIN_POLL_MILLIS);
  std::exception_ptr error;
  {
    std::lock_guard guard(errorLock_);
    // Copied out so that the lock is released before the exception is rethrown.
    error = error_;
  }
  if (error) std::rethrow_exception(error);
  return IsLogined();
}

}  // namespace selka::tessel::system
