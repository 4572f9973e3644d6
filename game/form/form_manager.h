#pragma once

// The game's screen stack. The library's manager does the stack, the life cycle and the pacing;
// this one starts at 20 frames a second, remembers the screen that was on top in the last pass
// so that two conversations in a row with different speakers pause between them, and after each
// update pass runs the player's real-time processing and plays the sounds the pass queued.

#include <cstdint>

#include "library/app/form/form_manager_base.h"
#include "library/core/object.h"

namespace marrowtide::form {

class FormManager : public selka::tessel::form::FormManagerBase {
 public:
  static constexpr int32_t TARGET_FPS = 20;
  // Frames that a conversation waits when it follows one with another speaker.
  static constexpr int32_t TALK_CHANGE_WAIT = 5;

  FormManager();

  const char* TypeName() const override { return "FormManager"; }

  // The single manager, made on first call.
  static Ptr<FormManager> GetInstance();
  // Forgets the single manager (tests that start the game several times in one process).
  static void Reset();

  int32_t GetLastTopFormId() const { return lastTopFormId_; }
  int32_t GetLastTopFormType() const { return lastTopFormType_; }
  int32_t GetLastTopFormChara() const { return lastTopFormChara_; }

 protected:
  void PreUpdate() override;
  void Updated() override;

 private:
  static Ref<FormManager> instance_;

  int32_t lastTopFormId_ = -1;
  int32_t lastTopFormType_ = -1;
  int32_t lastTopFormChara_ = 0;
};

}  // namespace marrowtide::form
