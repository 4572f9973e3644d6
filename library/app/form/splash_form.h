#pragma once

// The library's start-up screen: a black screen with the mascot and "システム準備中" in a corner,
// a short wait or a fade-in, the trophies' start, the questions about broken save data, the
// automatic-save notice and the question about a cloud save changed on another device. When it
// is done it makes its next screen current and removes itself. One state a step, advanced once
// an update; its creator picks the first state with `SetState`.

#include <atomic>
#include <cstdint>

#include "library/app/form/library_form_base.h"
#include "library/core/java/lang/j_thread.h"

namespace selka::tessel::form {

class DialogForm;

class SplashForm : public LibraryFormBase, public java::lang::JRunnable {
 public:
  static constexpr int32_t FADE_MAX = 8;
  static constexpr int32_t STATE_SPLASHWAIT = 0;
  static constexpr int32_t STATE_FADEIN = 1;
  static constexpr int32_t STATE_CHECKBROKEN = 2;
  static constexpr int32_t STATE_TROPHYINIT = 3;
  static constexpr int32_t STATE_CHECKSPACE = 4;
  static constexpr int32_t STATE_CHECKSPACE_C = 5;
  static constexpr int32_t STATE_RESTART = 6;
  static constexpr int32_t STATE_RESTORE = 7;
  static constexpr int32_t STATE_AUTOSAVE = 8;
  static constexpr int32_t STATE_READY = 9;
  static constexpr int32_t STATE_EXITGAME = 10;
  static constexpr int32_t STATE_ARCADESPLASH = 11;
  static constexpr int32_t STATE_CLOUDLOAD = 12;
  static constexpr int32_t STATE_CLOUDWAIT = 13;
  static constexpr int32_t STATE_RESUMECHECK = 14;

  static const String SOFTLABEL_CANCEL;
  static const String ICLOUD_UPDATE_MESSAGE;
  static const String ICLOUD_YES_RECEIVE;
  static const String ICLOUD_NO_CONTINUE;

  SplashForm();
  const char* TypeName() const override { return "SplashForm"; }

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return true; }
  bool Finish() override;

  void SetState(int32_t state) { ChangeState(state); }
  void ChangeState(int32_t state);
  // Makes the trophy table; -1 skips the trophies' start, which only a debug build honours.
  void SetTrophyData(int32_t trophyMax);
  // Accepted for the platforms that use them; nothing here does.
  void SetSelkaRating(int32_t) {}
  void SetReserveSaveSize(int64_t) {}
  // The cloud check, on its own thread: whether a cloud save changed elsewhere.
  void Run() override;
  String ToString() const override;

  int32_t GetState() const { return state_; }
  // The screen made current when the splash ends; set by the creator.
  Ref<FormBase> nextForm_;
  // The cloud-check thread while it runs.
  Ref<java::lang::JThread> th_;
  std::atomic<bool> tagChange_{false};

 private:
  // The dialog the splash waits for, pushed above it; none otherwise.
  void OpenDialog(int32_t type, const String& message, const String& cmds, bool vertical,
                  bool dimmed);
  // The result of the dialog that covered the splash, and forgets it; -99 when there is none.
  int32_t TakeDialogResult();
  void UpdateResumeCheck();
  void Ready();

  int32_t frame_ = 0;
  int32_t state_ = -1;
  int32_t subState_ = 0;
  int32_t colorBG_;
  int32_t colorFont_;
  int32_t colorBold_;
  Ref<DialogForm> dialogForm_;
  bool trophySkip_ = false;
  bool saveAutoTextLayout_ = false;
  bool isInit_ = false;
};

}  // namespace selka::tessel::form
