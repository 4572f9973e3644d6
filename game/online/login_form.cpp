/*
 * Links the game to a web account through pages in the browser. DrawButton registers a touch area,
 * and OnButtonTouchEvent turns its events into routines: a release checks the link, a long hold
 * resets it and goes to the login page. StartRoutine queues them for a single worker, which runs
 * them in order. The link itself is the id stored under PREF_USR_OBJ_ID, empty when there is none.
 * A page routine that gets an empty reply where it needs a value shows a coded error and opens no
 * page.
 */
#include "game/online/login_form.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <random>

#include "game/config/my_config.h"
#include "game/form/sub_form.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/player_prefs.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_account.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using java::lang::JThread;
using java::net::URLEncoder;
using marrowtide::form::SubForm;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::PlayerPrefs;
using selka::tessel::surface::TouchEvent;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Log;

namespace {

constexpr char16_t CGI_USER_OBJECT_ID[] = u"getUsrObjId.php";
constexpr char16_t CGI_ENC_KEY[] = u"getEncKeyOpenSSL.php";
constexpr char16_t TEXT_RESET[] = u"アカウント連携をリセットしました";
constexpr float BUTTON_SCALE = 0.5f;
constexpr float PRESSED_SCALE = 1.1f;
constexpr int32_t PRESSED_WHITE = 255;
constexpr int32_t PRESSED_ALPHA = 128;
constexpr int32_t SELECT_KIND = 2 << 16;

// The routines wait here for those started before them.
struct Routines {
  std::mutex lock;
  std::deque<std::function<void()>> waiting;
  bool running = false;
};

Routines& Queue() {
  // Allocated once and never freed, so a worker still running while the process shuts down does
  // not meet a destroyed mutex.
  static Routines& routines = *new Routines;
  return routines;
}

void DrainRoutines() {
  while (true) {
    std::function<void()> next;
    {
      std::lock_guard guard(Queue().lock);
      if (Queue().waiting.empty()) {
        // Cleared under the same lock as the empty check: a later StartRoutine sees false and
        // starts a new worker, while an earlier one has left its routine in the queue.
        Queue().running = false;
        return;
      }
      next = std::move(Queue().waiting.front());
      Queue().waiting.pop_front();
    }
    // Runs outside the lock, so touches can queue more work meanwhile and a routine may call
    // StartRoutine itself. An Exception ends only the routine that threw it.
    try {
      next();
    } catch (const Exception& e) {
      Log::Info(u"account routine", &e);
    }
  }
}

String Pid() { return String::FromInt(config::MyConfig::PID); }

String FriendId() {
  Ptr<SelkaBase> session = SelkaBase::GetInstance();
  return session != nullptr ? session->GetFriendId() : String(u"");
}

String Prefs(const String& key) {
  // The value comes back from the UI thread, so the caller waits for it; the worker's routines
  // reach the preferences this way too.
  return IApplication::RunOnUiThread([key] { return PlayerPrefs::GetString(key, u""); }, true);
}

void SetPrefs(const String& key, const String& value) {
  IApplication::RunOnUiThread(
      [key, value] {
        PlayerPrefs::SetString(key, value);
        PlayerPrefs::Save();
      },
      true);
}

}  // namespace

LoginForm::LoginForm(int32_t type) : MyFormBase(FORMID_LOGIN), type_(type) {
  selectButtons_ =
      Array<Array<String>>::Of({Array<String>::Of({String(u"マイページ"), String(u"再ログイン")}),
                                Array<String>::Of({String(u"リセット"), String(u"退会")})});
}

bool LoginForm::Init() {
  MyFormBase::Init();
  return true;
}

int32_t LoginForm::GetTouchValue(int32_t type, int32_t index) {
  if ((type & static_cast<int32_t>(0xFFFF0000u)) == SELECT_KIND) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void LoginForm::SetTouchValue(int32_t type, int32_t value) {
  if ((type & static_cast<int32_t>(0xFFFF0000u)) == SELECT_KIND) {
    select_ = value & 0xFFFF;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

// ---- the link ----

bool LoginForm::IsLogined() { return !GetUsrObjId().IsEmpty(); }

String LoginForm::GetUsrObjId() { return Prefs(PREF_USR_OBJ_ID); }

void LoginForm::ResetUsrObjId() {
  // An empty id is what IsLogined takes for no link. PREF_KEY stays, so the next login uses the
  // same device key.
  SetPrefs(PREF_USR_OBJ_ID, u"");
  if (Config::PRINT) Log::Info(TEXT_RESET);
}

// A device without a key gets one of its own, made and stored as SetKey does: with the empty key
// every such device would share one account.
String LoginForm::GetKey() { return selka::tessel::system::SelkaAccount::Key(); }

void LoginForm::SetKey() {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::random_device source;
  std::u16string key;
  while (static_cast<int32_t>(key.size()) < KEY_LENGTH) {
    // The mask keeps four bits, so the 16 digits are equally likely: a source value of 0x2B gives
    // index 11, the digit b.
    key.push_back(static_cast<char16_t>(DIGITS[static_cast<uint32_t>(source()) & 0xFu]));
  }
  SetPrefs(PREF_KEY, String::FromUtf16(key));
}

// ---- the button ----

void LoginForm::DrawButton(Ptr<Graphics> g, int32_t x, int32_t y) {
  using R::Library::Zudovave;
  DrawAccountButton(g, x, y, IsLogined() ? Zudovave::LINKED : Zudovave::UNLINKED, TOUCH_VALUE);
}

void LoginForm::DrawAccountButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t sheet,
                                  int32_t value) {
  using R::Library::Zudovave;
  Ptr<selka::tessel::ui::ResourceManager> set = IApplication::GetResource();
  // LINKED must exist even when another sheet is drawn, because the touch area below may come from
  // it. Without the sheets neither the button nor its touch area is made.
  if (set == nullptr || set->seb.IsNull() ||
      set->seb.Length() <= std::max(sheet, Zudovave::LINKED)) {
    return;
  }
  g->PushOrigin(0, 0, false);
  ScopeGuard origin([g] { g->PopOrigin(); });
  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  const bool pressed = view != nullptr && view->CheckTouch(TOUCH_ID, value);
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  const float scale = pressed ? BUTTON_SCALE * PRESSED_SCALE : BUTTON_SCALE;
  if (pressed) {
    g->PushBlendMode(Graphics::BLEND_COLOR, PRESSED_WHITE, PRESSED_WHITE, PRESSED_WHITE,
                     PRESSED_ALPHA);
  }
  // A pushed matrix scales what is drawn about the point it is drawn at.
  g->PushMatrix(selka::tessel::ui::Matrix::ScaleTemporary(scale, scale));
  set->DrawSeb(g, px, py, sheet);
  g->PopMatrix();
  if (pressed) g->PopBlendMode();
  // The area is the linked sheet's first frame, whichever sheet shows.
  const int32_t areaSheet = sheet == Zudovave::UNLINKED ? Zudovave::LINKED : sheet;
  const Array<int32_t> area = set->seb[areaSheet]->GetSprite(0, 0);
  using selka::tessel::ui::Seb;
  // Offsets and sizes are halved to match BUTTON_SCALE: a 200 by 80 sprite gives a 100 by 40 area.
  // A change of that scale needs the same change here.
  surface::GameView::AddTouch(g, TOUCH_ID, x + area[Seb::SP_TRANS_X] / 2,
                              y + area[Seb::SP_TRANS_Y] / 2, area[Seb::SP_W] / 2,
                              area[Seb::SP_H] / 2, value);
}

// The release after a reset queues the check behind the login routine, so the check never takes
// the login routine's replies.
int32_t LoginForm::OnButtonTouchEvent(Ptr<TouchEvent> e) {
  if (e == nullptr || e->component == nullptr || e->component->id != TOUCH_ID ||
      e->component->value != TOUCH_VALUE) {
    return 1;
  }
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  switch (e->type) {
    case TouchEvent::TYPE_DOWN:
      touchBegin_ = now;
      return 0;
    case TouchEvent::TYPE_ON: {
      const int64_t begin = touchBegin_;
      // Strictly more than the limit: for a press at 1000 the reset can come at 6001, not at 6000.
      // Zero means that no hold is being timed.
      if (begin > 0 && now - begin > RESET_HOLD_MILLIS) {
        // Stops the same press from resetting again on its next held event.
        touchBegin_ = 0;
        ResetUsrObjId();
        // The routines are members, so they need a form; this one is not put on the form stack,
        // and the lambda's reference keeps it alive until the routine has run.
        Ref<LoginForm> form = New<LoginForm>(-1);
        StartRoutine([form] { form->OpenLoginPage(); });
        return 1;
      }
      return 0;
    }
    case TouchEvent::TYPE_UP: {
      Ref<LoginForm> form = New<LoginForm>(-1);
      StartRoutine([form] { form->CheckOpenPage(); });
      return 0;
    }
    default:
      return 0;
  }
}

// ---- the routines ----

void LoginForm::StartRoutine(std::function<void()> routine) {
  {
    std::lock_guard guard(Queue().lock);
    Queue().waiting.push_back(std::move(routine));
    // The running worker will reach the new routine, since it checks the queue under this lock
    // before it stops.
    if (Queue().running) return;
    Queue().running = true;
  }
  New<JThread>(std::function<void()>(DrainRoutines))->Start();
}

bool LoginForm::IsRoutineRunning() {
  std::lock_guard guard(Queue().lock);
  return Queue().running;
}

String LoginForm::Post(const String& cgi, const Array<String>& keys) {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (app == nullptr) return u"";
  return app->DoProcOnSrv(Config::NUMB_SERVER + cgi, keys);
}

void LoginForm::OpenPage(const String& url) { selka::tessel::ui::Canvas::OpenBrowser(url); }

void LoginForm::ShowServerError(const String& code) {
  const String message = LT(u"サーバーエラーが発生しました。") +
                         selka::tessel::util::StringUtil::Replace(String(u"\n(<0>)"), u"<0>", code);
  msg_.Set(message);
  Ptr<FormManagerBase> stack = FormManagerBase::GetInstance();
  if (stack != nullptr) stack->Push(SubForm::MakeDialog(message));
}

void LoginForm::CheckOpenPage() {
  // The server is asked first, so a login finished in the browser since the last check is picked
  // up before the page is chosen.
  GetUsrObjIdFromSrv(GetKey());
  if (IsLogined()) {
    OpenMyPage();
  } else {
    OpenLoginPage();
  }
}

void LoginForm::GetUsrObjIdFromSrv(const String& key) {
  const String reply = Post(CGI_USER_OBJECT_ID, Array<String>::Of({key}));
  // An empty reply leaves the stored id alone: a failed request does not unlink a game, and it
  // does not link one either.
  if (!reply.IsEmpty()) SetPrefs(PREF_USR_OBJ_ID, reply);
  flgLogin = false;
  if (Config::PRINT) Log::Info(u"★" + reply);
}

void LoginForm::OpenLoginPage() {
  const String key = GetKey();
  // Each value has its own error code, and the first failure ends the routine, so the code tells
  // which request got no reply.
  const String pid = Post(CGI_ENC_KEY, Array<String>::Of({Pid(), String(ENC_KEY_0)}));
  if (pid.IsEmpty()) return ShowServerError(ENC_PID_ERR_01);
  const String friendId = Post(CGI_ENC_KEY, Array<String>::Of({FriendId(), String(ENC_KEY_4)}));
  if (friendId.IsEmpty()) return ShowServerError(ENC_FRIID_ERR_01);
  // Set only once both values are in hand, just before the page opens; GetUsrObjIdFromSrv clears
  // it.
  flgLogin = true;
  OpenPage(Config::NUMB_SERVER + u"html/login.html?keyword1=" + URLEncoder::Encode(pid) +
           u"&keyword2=" + key + u"&keyword3=" + URLEncoder::Encode(friendId));
}

// The page takes the login page's three values under the same names, plus the encrypted user id as
// keyword. CheckOpenPage comes here only when an id is stored.
void LoginForm::OpenMyPage() {
  const String key = GetKey();
  const String user = Post(CGI_ENC_KEY, Array<String>::Of({GetUsrObjId(), String(ENC_KEY_3)}));
  if (user.IsEmpty()) return ShowServerError(ENC_USRID_ERR_01);
  const String pid = Post(CGI_ENC_KEY, Array<String>::Of({Pid(), String(ENC_KEY_0)}));
  if (pid.IsEmpty()) return ShowServerError(ENC_PID_ERR_02);
  const String friendId = Post(CGI_ENC_KEY, Array<String>::Of({FriendId(), String(ENC_KEY_4)}));
  if (friendId.IsEmpty()) return ShowServerError(ENC_FRIID_ERR_02);
  flgLogin = true;
  OpenPage(Config::SELKA_ACOUNT_SERVER + u"mypage.php?keyword=" + URLEncoder::Encode(user) +
           u"&keyword1=" + URLEncoder::Encode(pid) + u"&keyword2=" + key + u"&keyword3=" +
           URLEncoder::Encode(friendId));
}

// Works as OpenMyPage does but sends no friend id and leaves flgLogin as it is. Both use the codes
// E111 and E102, so a code alone does not tell which of them failed.
void LoginForm::OpenFriendSearch() {
  const String key = GetKey();
  const String user = Post(CGI_ENC_KEY, Array<String>::Of({GetUsrObjId(), String(ENC_KEY_3)}));
  if (user.IsEmpty()) return ShowServerError(ENC_USRID_ERR_01);
  const String pid = Post(CGI_ENC_KEY, Array<String>::Of({Pid(), String(ENC_KEY_0)}));
  if (pid.IsEmpty()) return ShowServerError(ENC_PID_ERR_02);
  OpenPage(Config::SELKA_ACOUNT_SERVER + u"friend_find.php?keyword=" + URLEncoder::Encode(user) +
           u"&keyword1=" + URLEncoder::Encode(pid) + u"&keyword2=" + key);
}

}  // namespace marrowtide::system::form
