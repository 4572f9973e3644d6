#pragma once

// The main game screen, where a loaded game is played. It is made with the global game object, so
// it exists from the start; it runs only once a game is in progress.

#include <cstdint>

#include "game/form/my_form_base.h"

namespace marrowtide::form {

class GameForm : public MyFormBase {
 public:
  // The screen's states; the build states place, move or demolish facilities.
  static constexpr int32_t STATE_MAIN = 0;
  static constexpr int32_t STATE_BUILD = 1;
  static constexpr int32_t STATE_DESTRUCT = 2;
  static constexpr int32_t STATE_MAP_SELECT = 3;
  static constexpr int32_t STATE_MAP = 4;
  static constexpr int32_t STATE_BUILD_ROAD = 5;
  static constexpr int32_t STATE_REPLACE = 6;
  static constexpr int32_t STATE_LOG_PAGE = 7;
  static constexpr int32_t STATE_AREA_DESTRUCT = 8;
  // The frames averaged by the logic-tick catch-up.
  static constexpr int32_t FPS_AVERAGE_FRAMES = 5;

  // The field's rectangle on the logical screen; the width and height follow the field.
  static inline int32_t VIEW_X = 0;
  static inline int32_t VIEW_Y = 25;
  static inline int32_t VIEW_W = 0;
  static inline int32_t VIEW_H = 0;

  GameForm();
  const char* TypeName() const override { return "GameForm"; }

  bool Init() override;
  // Asks for a full redraw of the field and the top bar at the next draw; nothing before a game
  // is in progress.
  void ResetOffscreen(bool limit = true);
  // Redraws the field into its offscreen once a game is in progress.
  void RedrawFieldOffscreen(bool limit);
  bool IsBuildState() const;
  // Whether the field camera is idle: no drag, fling or zoom under way.
  bool IsCameraNoneState();
  void ChangeState(int32_t state);
  // Restarts the frame-rate averaging of the logic-tick catch-up; the tick list stays.
  void InitFpsBoost();

  int32_t state_ = STATE_MAIN;
  // Set while a sub-screen that closes asks for the field to be drawn again.
  bool resetOffscreenSubFormFinish_ = false;
  int32_t fpsAveFocus_ = 0;
  int64_t nextTime_ = 0;
  int32_t fpsCount_ = 0;
  int32_t skipFps_ = 0;
  int32_t aveFps_ = 0;
  int32_t skipCount_ = 0;
  bool frameSkip_ = false;
  Array<int32_t> fpsAve_ = Array<int32_t>(FPS_AVERAGE_FRAMES);
};

}  // namespace marrowtide::form
