#pragma once

// The link of the player's game to the maker's web account. A button, which a screen draws over
// itself, shows whether the game is linked; releasing it opens the account's own page, or the
// login page when the game is not linked yet, and holding it for five seconds forgets the link
// and opens the login page. The routines post to the key server for encrypted values and open
// the pages in the browser; they run one after another on a worker, each to its end, so that no
// routine takes another's reply. Nothing in the game draws the button yet.

#include <atomic>
#include <cstdint>
#include <functional>

#include "game/form/my_form_base.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace marrowtide::system::form {

class LoginForm : public marrowtide::form::MyFormBase {
 public:
  using TouchEvent = selka::tessel::surface::TouchEvent;

  static constexpr int32_t FORMID_LOGIN = 911;
  static constexpr int32_t TYPE_MYPAGE = 0;
  static constexpr int32_t TYPE_LOGIN = 1;
  static constexpr int32_t TYPE_RESET = 0;
  static constexpr int32_t TYPE_CANCEL = 1;
  static constexpr int32_t WND_TYPE_MYPAGE_RELOGIN = 0;
  static constexpr int32_t WND_TYPE_RESET_CANCEL = 1;
  static constexpr int32_t FILL_MARGIN_W = 4;
  static constexpr int32_t FILL_MARGIN_H = 1;
  // What the key server is asked to encrypt.
  static constexpr char16_t ENC_KEY_0[] = u"0";
  static constexpr char16_t ENC_KEY_1[] = u"1";
  static constexpr char16_t ENC_KEY_2[] = u"2";
  static constexpr char16_t ENC_KEY_3[] = u"3";
  static constexpr char16_t ENC_KEY_4[] = u"4";
  static constexpr char16_t ENC_PID_ERR_01[] = u"E101";
  static constexpr char16_t ENC_PID_ERR_02[] = u"E102";
  static constexpr char16_t ENC_USRID_ERR_01[] = u"E111";
  static constexpr char16_t ENC_USRID_ERR_02[] = u"E112";
  static constexpr char16_t ENC_FRIID_ERR_01[] = u"E121";
  static constexpr char16_t ENC_FRIID_ERR_02[] = u"E122";
  // The button's touch area.
  static constexpr int32_t TOUCH_ID = 3;
  static constexpr int32_t TOUCH_VALUE = 1;
  // Holding the button this long forgets the link.
  static constexpr int64_t RESET_HOLD_MILLIS = 5000;
  static constexpr char16_t PREF_USR_OBJ_ID[] = u"USR_OBJ_ID";
  static constexpr char16_t PREF_KEY[] = u"KEY";
  static constexpr int32_t KEY_LENGTH = 12;

  const char* TypeName() const override { return "LoginForm"; }

  explicit LoginForm(int32_t type);

  bool Init() override;
  bool Update() override { return true; }
  void Draw(Ptr<Graphics>) override {}  // No face of its own: its static button draws.
  bool Finish() override { return MyFormBase::Finish(); }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  // The button at (x, y) of the screen.
  static void DrawButton(Ptr<Graphics> g, int32_t x, int32_t y);
  // A button of the web account: `sheet` of the library's set at half size, a little larger and
  // lighter while touch area (3, `value`) is held.
  static void DrawAccountButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t sheet,
                                int32_t value);
  // The static touch handler of the button (the screens' own OnTouchEvent is another): 0 when
  // the event was the button's, 1 otherwise.
  static int32_t OnButtonTouchEvent(Ptr<TouchEvent> e);
  static bool IsLogined();
  static String GetUsrObjId();
  static void ResetUsrObjId();
  static bool isOpenLoginPage() { return flgLogin.load(); }
  // The device key; one is made and stored the first time it is asked for.
  static String GetKey();
  static void SetKey();

  // ---- the routines ----
  void CheckOpenPage();
  void GetUsrObjIdFromSrv(const String& key);
  void OpenLoginPage();
  void OpenMyPage();
  void OpenFriendSearch();

  // Runs `routine` on the routines' worker once those started before it have ended.
  static void StartRoutine(std::function<void()> routine);
  // Whether a routine runs or waits.
  static bool IsRoutineRunning();
  // The coded error dialog of a routine that got no reply.
  static void ShowServerError(const String& code);
  // Posts `keys` to the key server's script `cgi`; the empty text when no reply came.
  static String Post(const String& cgi, const Array<String>& keys);
  // A page of the web account, opened in the browser.
  static void OpenPage(const String& url);

  int32_t type_ = -1;
  int32_t select_ = 0;
  Array<Array<String>> selectButtons_;

  // When the button was pressed (ms), 0 when it is not held.
  static inline std::atomic<int64_t> touchBegin_{0};
  // A login or my-page address was opened and the id has not been fetched since.
  static inline std::atomic<bool> flgLogin{false};
  static inline Shared<String> msg_;
};

}  // namespace marrowtide::system::form
