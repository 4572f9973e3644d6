#pragma once

// The friend screens: one screen class whose type chooses the page. The player registers a
// nickname on the maker's service, looks at the friend list, searches a player by id, sends,
// approves and refuses friend requests, removes friends and collects the medals that friends
// bring. A friend screen is pushed over whatever shows (the title, the main screen or a
// sub-screen) and pops itself when done, often pushing the next friend screen first.
//
// Every service request runs on a worker of the screen, which the screen keeps in `th_` and
// which pushes and pops screens itself; while it runs the screen ignores the keys and shows only
// the connection box. The worker holds a handle to its screen, so a screen that it popped stays
// alive until the worker ends; the worker clears `th_` last.
//
// The class's concerns are in the folder beside this header: framework.cpp (the life cycle, the
// workers, the error dialogs and the drawing helpers), nickname.cpp, friend_list.cpp (with the
// explanation of friends), requests.cpp (search, request, approval, refusal and deletion) and
// bonus.cpp (the friend bonus screens).

#include <cstdint>
#include <functional>

#include "game/form/my_form_base.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::lang {
class JThread;
}
namespace selka::tessel::ui {
class ResourceManager;
class TextLayout;
}  // namespace selka::tessel::ui
namespace selka::tessel::form {
class FormBase;
}
namespace marrowtide::system::friends::ui {
class Friend;
class FriendData;
}  // namespace marrowtide::system::friends::ui

namespace marrowtide::system::form {

class FriendForm : public marrowtide::form::MyFormBase {
 public:
  using Friend = friends::ui::Friend;
  using FriendData = friends::ui::FriendData;
  using FormBase = selka::tessel::form::FormBase;

  static constexpr int32_t FORMID_FRIEND = 901;
  static constexpr int32_t TYPE_INPUT_NAME = 0;
  static constexpr int32_t TYPE_RENAME = 1;
  static constexpr int32_t TYPE_FRIEND_LIST = 2;
  static constexpr int32_t TYPE_SEARCH = 3;
  static constexpr int32_t TYPE_APPLY = 4;
  static constexpr int32_t TYPE_APPLY_CONFIRM = 5;
  static constexpr int32_t TYPE_APPROVE = 6;
  static constexpr int32_t TYPE_APPROVE2 = 7;
  static constexpr int32_t TYPE_REFUSE = 8;
  static constexpr int32_t TYPE_REFUSE2 = 9;
  static constexpr int32_t TYPE_ERROR_MSG = 10;
  static constexpr int32_t TYPE_ABOUT_FRIEND = 11;
  static constexpr int32_t TYPE_PLAY_BONUS1 = 12;
  static constexpr int32_t TYPE_PLAY_BONUS2 = 13;
  static constexpr int32_t TYPE_NEW_FRIEND_BONUS1 = 14;
  static constexpr int32_t TYPE_NEW_FRIEND_BONUS2 = 15;
  static constexpr int32_t TYPE_COUNT = 16;

  // The nickname entry: normal, starting with the current nickname, or opened by the web page
  // screen, to which it returns.
  static constexpr int32_t NAME_INPUT_MODE_NORMAL = 0;
  static constexpr int32_t NAME_INPUT_MODE_FORCE = 1;
  static constexpr int32_t NAME_INPUT_MODE_BACK = 2;
  // The friend list: choosing a row, or the sub-command box of the chosen friend.
  static constexpr int32_t FRIEND_LIST_SELECT = 0;
  static constexpr int32_t FRIEND_LIST_COMMAND = 1;
  static constexpr int32_t FRIEND_LIST_MAX = 5;
  // The frames at which a bonus offer answers and a received bonus can be closed.
  static constexpr int32_t PLAY_BONUS_END_FRAME = 24;
  static constexpr int32_t PLAY_BONUS2_END_FRAME = 50;

  // Touch value kinds.
  static constexpr int32_t VALUE_SELECT = 2 << 16;
  static constexpr int32_t VALUE_FOCUS = 22 << 16;
  static constexpr int32_t VALUE_SELECT2 = 1000 << 16;

  // Sheets of the friend set.
  static constexpr int32_t RESFRIEND_SEB_TRIAL = 0;
  static constexpr int32_t RESFRIEND_SEB_STUDENT = 1;
  static constexpr int32_t RESFRIEND_SEB_OBJ01 = 2;
  static constexpr int32_t RESFRIEND_SEB_EXCLAMATION_MARK00 = 3;
  static constexpr int32_t RESFRIEND_SEB_EFFECT00 = 4;
  static constexpr int32_t RESFRIEND_SEB_FOUNDATION = 5;
  static constexpr int32_t RESFRIEND_SEB_JUMP_ASSIST00 = 6;
  static constexpr int32_t RESFRIEND_SEB_JUMP_ASSIST01 = 7;
  static constexpr int32_t RESFRIEND_SEB_TALK_ASSIST00D = 8;
  static constexpr int32_t RESFRIEND_SEB_TALK_ASSIST00R = 9;
  static constexpr int32_t RESFRIEND_SEB_TALK_ASSIST01D = 10;
  static constexpr int32_t RESFRIEND_SEB_TALK_ASSIST01R = 11;
  static constexpr int32_t RESFRIEND_SEB_CLAP_ASSIST00D = 12;
  static constexpr int32_t RESFRIEND_SEB_CLAP_ASSIST00R = 13;
  static constexpr int32_t RESFRIEND_SEB_CLAP_ASSIST01D = 14;
  static constexpr int32_t RESFRIEND_SEB_CLAP_ASSIST01R = 15;
  static constexpr int32_t RESFRIEND_SEB_TICKET = 16;
  static constexpr int32_t RESFRIEND_SEB_NUM_TICKET = 17;
  static constexpr int32_t RESFRIEND_SEB_GET = 18;

  static constexpr int32_t COLOR_WHITE = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t COLOR_BLACK = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t COLOR_RED = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t COLOR_GREEN = static_cast<int32_t>(0xFF00FF00u);
  static constexpr int32_t COLOR_BLUE = static_cast<int32_t>(0xFF0000FFu);
  static constexpr int32_t COLOR_AQUA = static_cast<int32_t>(0xFF0080FFu);

  // Soft labels {left, right} of each type.
  static constexpr int32_t softLabels_[TYPE_COUNT][2] = {
      {0, 3}, {0, 3}, {38, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 0},
      {0, 3}, {0, 3}, {0, 3},  {0, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};

  const char* TypeName() const override { return "FriendForm"; }

  explicit FriendForm(int32_t type = TYPE_INPUT_NAME);
  ~FriendForm() override;

  static Ref<FriendForm> CreateNameBackInput();
  static Ref<FriendForm> CreateNameForceInput();
  // The error message screen: `msg` laid out in the box, `msgSub` below it, `errCode` the
  // service's code.
  static Ref<FriendForm> MakeErrorMsgForm(const String& msg, const String& msgSub, int32_t errCode);
  // The screen that reports a failed friend request: the service's text `msg` (the default
  // text when null or empty) with `args` for "<0>"; a text of two parts split at "&" gives the
  // error message screen, else a plain message dialog. Reads the calling thread's last error.
  static Ref<FormBase> MakeErrorDialog(const String& msg, const String& args,
                                       Ptr<FriendData> friendData);
  Ref<FormBase> MakeErrorDialog(const String& msg = String(), const String& args = String());

  // Loads the friend set once; a set that cannot be read is tried again at the next call.
  static void LoadResource();
  static Ptr<selka::tessel::ui::ResourceManager> ResFriend();
  // Forgets the friend set, for a test that starts over.
  static void ReleaseResource();
  // The panel that proposes the random candidate; its rectangle, or null when there is none or
  // the set is missing.
  static Array<int32_t> DrawRandomFriend(Ptr<Graphics> g, int32_t center, int32_t top);
  // "<n> ago" for the time since `sec` (Unix seconds), as of the list's server time or `now`.
  String GetBootTime(int64_t sec) const { return GetBootTime(serverUnixTime_, sec); }
  static String GetBootTime(int64_t now, int64_t sec);
  // A number in the digits of sheet `seb` of the friend set.
  static void DrawNumImage(Ptr<Graphics> g, int32_t seb, int32_t value, int32_t x, int32_t y,
                           int32_t padding = 0, int32_t anchor = 1);

  // ---- the life cycle (framework.cpp) ----
  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override { return MyFormBase::Finish(); }
  void SetSoftLabel(int32_t left, int32_t right) override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) override;
  String ToString() const override;
  int32_t GetHashCode() const override {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(this));
  }

  // Whether a worker of this screen runs.
  bool IsWorking() const { return th_.Get() != nullptr; }

  // ---- the worker protocol (framework.cpp) ----
  // Which text a failed worker reports: the default text, or the service's own text (the
  // worker thread's last HTTP error text).
  enum class ErrorText { DEFAULT, SERVICE };
  using WorkerStep = std::function<void(Ptr<FriendForm> self)>;
  // Starts `body` on a worker of this screen. A failure pushes the screen that
  // `MakeErrorDialog(text, errorArg)` makes and then runs `afterError` on the worker.
  void StartWorker(WorkerStep body, ErrorText text, const String& errorArg = String(),
                   WorkerStep afterError = nullptr);

  // ---- the nickname screens (nickname.cpp) ----
  void InitInputName();
  // Opens the text entry of the nickname; an empty answer keeps it.
  void OpenNameEntry();
  // Whether `text_` can be registered; else a dialog says why.
  bool CheckNickname();
  void StartRegistration();
  bool ProInputName();
  void DrawInputName(Ptr<Graphics> g);
  bool ProRename();
  void DrawRename(Ptr<Graphics> g);

  // ---- the friend list and the explanation (friend_list.cpp) ----
  void InitFriendList();
  bool ProFriendList();
  bool StepFriendCommand();
  void StepFriendRows();
  void ChooseFriendRow();
  void DrawFriendList(Ptr<Graphics> g);
  void DrawFriendCommand(Ptr<Graphics> g);
  void StartFriendBattle();
  // The invitation mail with the player's own friend id.
  void SendInvitation();
  void InitAboutFriend();
  bool ProAboutFriend();
  void DrawAboutFriend(Ptr<Graphics> g);

  // ---- search, requests, approval and deletion (requests.cpp) ----
  bool ProSearch();
  void DrawSearch(Ptr<Graphics> g);
  bool ProConfirm();
  // The left command of a confirmation.
  void ConfirmLeft();
  void StartRefusal();
  void DrawConfirm(Ptr<Graphics> g);
  bool ProApprove();
  bool ProApprove2();
  void DrawApprove2(Ptr<Graphics> g);

  // ---- the friend bonus screens (bonus.cpp) ----
  bool ProBonusOffer();
  bool ProBonusReceived();
  void DrawBonusOffer(Ptr<Graphics> g);
  // The parts of the bonus's offer over the band centred on `c`: its title plate, sliding in
  // across a view `viewW` wide; its panel at `x2`, with the two assistants, what the bonus
  // brings and how much; and its two choices once the assistants clap.
  void DrawBonusTitle(Ptr<Graphics> g, int32_t c, int32_t viewW, bool play);
  void DrawBonusPanel(Ptr<Graphics> g, int32_t x2, int32_t c, bool play);
  void DrawBonusChoices(Ptr<Graphics> g, int32_t x2, int32_t c, bool play);
  void DrawBonusReceived(Ptr<Graphics> g);

  // ---- the error message screen (framework.cpp) ----
  bool ProErrorMsg();
  void DrawErrorMsg(Ptr<Graphics> g);

  // A command button centred at x in `color`, animated by this screen's frame counter; its {x, y,
  // width, height}.
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y, bool active,
                             int32_t margin, int32_t color = COLOR_BLACK);
  // The whole screen as one "touch anywhere to go on" area.
  static void AddScreenTouch(Ptr<Graphics> g, int32_t flag = 0);

  int32_t type_ = TYPE_INPUT_NAME;
  int32_t frame_ = 0;
  int32_t select_ = 0;
  int32_t select2_ = 0;
  int32_t page_ = 0;
  int32_t value1_ = 0;
  int32_t mode_ = NAME_INPUT_MODE_NORMAL;
  int32_t focus_ = 0;
  int32_t processStep_ = FRIEND_LIST_SELECT;
  bool autoSoftLabelUpdate_ = true;
  // The screen that the answer screen opened and waits for.
  Ref<FriendForm> next_;
  String text_;
  String text2_;
  Ref<selka::tessel::ui::TextLayout> textLay_;
  // The friend manager, taken at Init.
  Ref<FriendData> friendData_;
  // The friend or request that the screen is about.
  Ref<Friend> friend_;
  int64_t serverUnixTime_ = 0;
  Ref<Friend> selectFriend_;

 private:
  bool StepType();
  void DrawType(Ptr<Graphics> g);
  void SetTypeSoftLabel();

  // The running worker, null when none; written by the worker's own thread when it ends.
  Shared<Ref<java::lang::JThread>> th_;
};

}  // namespace marrowtide::system::form
