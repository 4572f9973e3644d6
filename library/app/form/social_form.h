#pragma once

// A small screen for trying the platform's social services: its score boards and achievements.
// Scores can be shown, loaded and sent, achievements shown, loaded, unlocked and reset. Loading
// scores runs on a worker thread, whose answer comes in a dialog. Without a signed-in player every
// entry only says how to sign in.

#include <atomic>
#include <cstdint>

#include "library/app/form/library_form_base.h"
#include "library/core/shared.h"

namespace java::lang {
class JThread;
}

namespace selka::tessel::ui {
class Image;
}

namespace selka::tessel::system::social {
class Achievement;
class Leaderboard;
}  // namespace selka::tessel::system::social

namespace selka::tessel::form {

class DialogForm;

class SocialForm : public LibraryFormBase {
 public:
  static constexpr int32_t STATE_MENU = 0;
  static constexpr int32_t STATE_LOADING = 3;
  static constexpr int32_t MENU_SHOW_SCORES = 0;
  static constexpr int32_t MENU_LOAD_SCORES = 1;
  static constexpr int32_t MENU_SEND_SCORE = 2;
  static constexpr int32_t MENU_SHOW_ACHIEVEMENTS = 3;
  static constexpr int32_t MENU_LOG_ACHIEVEMENTS = 4;
  static constexpr int32_t MENU_UNLOCK_ACHIEVEMENT = 5;
  static constexpr int32_t MENU_RESET_ACHIEVEMENT = 6;
  static constexpr int32_t MENU_COUNT = 7;

  SocialForm();
  const char* TypeName() const override { return "SocialForm"; }
  String ToString() const override;

  void ChangeState(int32_t state);
  void SetState(int32_t state) { ChangeState(state); }
  int32_t GetState() const { return state_; }
  // Whether a player is signed in to the platform's game service.
  static bool IsLogin();
  // Tells the player how to sign in.
  void MakeInductionDialog();
  // Score-board entries need score boards, "Unlock Achievement" needs achievements.
  bool IsEnabledMenu(int32_t menuIndex) const;
  // The key shown under an entry: the chosen score board's or achievement's; none for the rest.
  String GetMenuStringID(int32_t menuIndex) const;
  // The ranking load, on the worker thread.
  void Run();
  // Draws an image centred on (buttonX, buttonY), enlarged and lightened when focused.
  static void DrawButtonImage(Ptr<ui::Graphics> g, Ptr<ui::Image> img, float buttonX, float buttonY,
                              float buttonW, float buttonH, bool focus);

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return LibraryFormBase::Resume(); }
  bool Finish() override;

  int32_t GetSelectLeaderboard() const { return selectLDB_; }
  int32_t GetSelectAchievement() const { return selectACV_; }

  const Array<String> menus_;

 private:
  int32_t TableSize(bool leaderboard) const;
  void Choose(int32_t entry);
  void UpdateMenu();
  void UpdateLoading();
  void DrawMenu(Ptr<ui::Graphics> g, float w, float h);
  void DrawListPanel(Ptr<ui::Graphics> g, float w, float h);

  int32_t state_ = -1;
  int32_t frame_ = 0;
  int32_t selectLDB_ = 0;
  int32_t selectACV_ = 0;
  bool hasLeaderboards_ = false;
  bool hasAchievements_ = false;
  // The worker's result dialog, pushed by the worker.
  Shared<Ref<DialogForm>> dialogForm_;
  Shared<Ref<java::lang::JThread>> th_;
};

}  // namespace selka::tessel::form
