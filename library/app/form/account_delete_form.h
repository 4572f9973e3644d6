#pragma once

// The account-deletion screen: it leads the player through four pages of warnings and
// confirmations, one of which is unlocked by releasing four locks in the window's corners, shows a
// confirmation code made from the player's service identifiers, then on a worker thread asks the
// service to delete the user and wipes the local records. Once that has succeeded it tells the
// player that the game ends, and ends it by removing every screen.

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>

#include "library/app/form/library_form_base.h"

namespace java::lang {
class JThread;
}

namespace selka::tessel::ui {
class TextLayout;
}

namespace selka::tessel::form {

class DialogForm;

class AccountDeleteForm : public LibraryFormBase {
 public:
  static constexpr int32_t PAGE_0_SELECT = 0;
  static constexpr int32_t PAGE_1_FOURCORNERS = 1;
  static constexpr int32_t PAGE_2_FINALANSWER = 2;
  static constexpr int32_t PAGE_3_DELETE = 3;
  static constexpr int32_t PAGE_4_EXIT = 4;
  static constexpr int32_t SELECT_YES = 0;
  static constexpr int32_t SELECT_NO = 1;
  static constexpr int32_t RESLUT_NONE = -1;
  static constexpr int32_t RESLUT_CANCEL = 0;
  static constexpr int32_t RESLUT_DELETE = 1;
  static constexpr int32_t TYPE_GAME_ACCOUNT = 0;
  static constexpr int32_t DEFAULT_WINDOW_W = 212;
  static constexpr int32_t DEFAULT_WINDOW_H = 200;
  static constexpr int32_t BUTTON_PADING = 6;
  static constexpr int32_t THMODE_DELETE = 0;
  static constexpr int32_t THSTATE_NONE = -1;
  static constexpr int32_t THSTATE_RUN = 0;
  static constexpr int32_t THSTATE_SUCCEED = 1;
  static constexpr int32_t THSTATE_FAILURE = 2;
  static constexpr int32_t LOCKS = 4;

  AccountDeleteForm();
  // `touchDlgCmd` and `touchSwitch` are the touch ids of the window's buttons and of its locks.
  AccountDeleteForm(int32_t type, const String& operationMode, const String& other,
                    int32_t touchDlgCmd, int32_t touchSwitch);
  const char* TypeName() const override { return "AccountDeleteForm"; }

  void ResizeWindow(int32_t windowW, int32_t windowH, int32_t lineSpace);
  void ChangePage(int32_t page);
  void SetText(const String& message);
  void StartThread(int32_t thMode);
  // The confirmation code of page 0: 16 lower-case hexadecimal digits.
  static String MakePassword();
  // The worker's body.
  void Run();

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return LibraryFormBase::Resume(); }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(Ptr<surface::TouchEvent> e) override;
  void OnTouchLock(int32_t type, int32_t v, Ptr<surface::TouchEvent> e);

  int32_t GetPage() const { return page_; }
  int32_t GetResult() const { return result_; }
  int32_t GetThreadState() const { return thState_.load(); }
  bool IsLocked(int32_t i) const { return lock_[i]; }
  bool IsUnlocked() const;

  static const String TITLE_MESSAGE;
  static const String PAGE_0_MESSAGE;
  static const String PAGE_1_MESSAGE;
  static const String PAGE_2_MESSAGE;
  static const String PAGE_3_MESSAGE;
  static const String PAGE_4_MESSAGE;
  static const String PAGE_0_MESSAGE_PASSWORD;
  static const String PAGE_0_MESSAGE_DELETE_ID;

 private:
  void Close();
  void PageBack();
  void HandleWorker();
  void DrawPassword(Ptr<ui::Graphics> g, int32_t wx, int32_t wy);
  void DrawLocks(Ptr<ui::Graphics> g, int32_t wx, int32_t wy);
  void DrawButtons(Ptr<ui::Graphics> g, int32_t wx, int32_t wy);

  int32_t type_ = TYPE_GAME_ACCOUNT;
  int32_t page_ = PAGE_0_SELECT;
  int32_t result_ = RESLUT_NONE;
  std::array<bool, LOCKS> lock_{true, true, true, true};
  Ref<ui::TextLayout> textLay_;
  int32_t buttonWidth_ = 0;
  Array<String> buttonTexts_;
  std::array<int32_t, 2> windowSize_{};
  std::array<int32_t, 2> messageSize_{};
  Ref<java::lang::JThread> thread_;
  int32_t thMode_ = THMODE_DELETE;
  std::atomic<int32_t> thState_{THSTATE_NONE};
  std::exception_ptr thException_;
  String thError_;
  Ref<DialogForm> dialogForm_;
  String sendInfoOperationMode_;
  String sendInfoOther_;
  int32_t TOUCH_ID_DLGCMD = ID_DLGCMD;
  int32_t TOUCH_ID_SWITCH = ID_SWITCH;
};

}  // namespace selka::tessel::form
