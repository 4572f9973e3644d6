#pragma once

// The player's web account on the maker's portal.
//
// The device has a random key of its own. The player logs in on a web page in the system
// browser, which ties the key to the account; afterwards the client asks the account server
// which account (the "user object id") belongs to the key. Both values are all that stands
// between anyone who reads them and the account, so they are never logged; the preferences keep
// them in files that only their owner may read.

#include <atomic>
#include <exception>
#include <mutex>

#include "library/core/array.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::system {

class SelkaAccount {
 public:
  static constexpr char16_t PREF_USROBJID[] = u"USR_OBJ_ID";
  static constexpr char16_t PREF_KEY[] = u"KEY";
  // Key modes of the account server; the login page uses mode "0".
  static constexpr char16_t ENC_KEY_0[] = u"0";
  static constexpr char16_t ENC_KEY_1[] = u"1";
  static constexpr char16_t ENC_KEY_2[] = u"2";
  static constexpr char16_t ENC_KEY_3[] = u"3";
  static constexpr char16_t ENC_KEY_4[] = u"4";
  static constexpr char16_t ENC_PID_ERR_01[] = u"E101";
  static constexpr char16_t ENC_PID_ERR_02[] = u"E102";
  static constexpr char16_t ENC_USRID_ERR_01[] = u"E111";
  static constexpr char16_t ENC_FRIID_ERR_01[] = u"E121";
  static constexpr char16_t ENC_FRIID_ERR_02[] = u"E122";

  // The device key keeps this many hexadecimal digits of a random GUID.
  static constexpr int32_t KEY_LENGTH = 12;
  // The pause between two looks at the login.
  static constexpr int32_t LOGIN_POLL_MILLIS = 100;

  SelkaAccount() = default;

  // The device key, made and stored on first use.
  static String Key();
  // The user object id, read from the preferences once; empty while the device has no account.
  static String UserObjectId();
  static bool IsLogined() { return !UserObjectId().IsEmpty(); }

  // True from the start of a login-page opening until the user object id has been refreshed.
  static bool IsOpendLoginPage() { return isOpendLoginPage_.load(); }
  static void SetIsOpendLoginPage(bool value) { isOpendLoginPage_.store(value); }

  // Opens the login page in the browser and waits until the player has come back from it and
  // the account is known again; answers whether the device now has an account. Blocks, so it
  // refuses the UI thread, which has to run the opening.
  static bool OpenLoginPage();
  // Starts asking the account server for the user object id and returns at once.
  static void UpdateUserObjectId();
  // The application is in the foreground again after a login-page opening.
  static void Resume() { UpdateUserObjectId(); }

  // Posts `keys` to `url` (upgraded to HTTPS) as the form fields "keyword1", "keyword2", …,
  // through the application object's server post; the reply text, or the empty text when the
  // post failed or timed out, or when there is no application object to run it. It waits
  // frame by frame, so a worker calls it.
  static String PostToServer(const String& url, const Array<String>& keys);

 private:
  static void RefreshUserObjectId();
  static void StartLogin();
  static void SetError(std::exception_ptr error);

  static inline std::atomic<bool> isOpendLoginPage_{false};
  // Null until first read.
  static inline Shared<String> userObjectId_;
  static inline std::mutex errorLock_;
  static inline std::exception_ptr error_;
};

}  // namespace selka::tessel::system
