#pragma once

// Asks the player once to review the game in the store. The game starts the scheduler with a wait
// in frames and steps it once a frame from its main screen; when the wait is over the review
// screen is pushed, and once the player has reviewed or declined the prompt is finished for good.
// The state survives restarts in the preferences; the wait itself is not kept, so a prompt that
// was waiting or showing comes back at the first step after a restart.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::form {
class ReviewForm;
}

namespace selka::tessel::ui {

class ReviewManager {
 public:
  ReviewManager() = delete;

  static constexpr char16_t PREF_STATE[] = u"@REVIEW_MANAGER_STATE";
  // The frame counter.
  static constexpr char16_t PREF_FRAME[] = u"@REVIEW_MANAGER_WAIT";
  static constexpr int32_t STATE_NONE = 0;
  static constexpr int32_t STATE_START = 1;
  static constexpr int32_t STATE_SHOW = 2;
  static constexpr int32_t STATE_FINISH = 3;
  static constexpr int32_t DEFAULT_WAIT = 0;

  static void Initialize();
  // Starts the wait unless a prompt was ever started; -1 shows the screen at once, without a
  // fade, and finishes the prompt.
  static void Start(int32_t wait);
  // Once a frame; true in the frame that shows the screen.
  static bool Update();
  static void Show();
  // Back to the state before any start.
  static void Reset();
  static void ChangeState(int32_t state, int32_t frame);
  static void Save();
  static bool IsFinish() { return state_ == STATE_FINISH; }

  static inline int32_t state_ = STATE_NONE;
  // Frames counted while waiting.
  static inline int32_t frame_ = 0;
  static inline int32_t wait_ = DEFAULT_WAIT;
  static inline Ref<form::ReviewForm> form_;
  static inline bool initialized_ = false;
};

}  // namespace selka::tessel::ui
