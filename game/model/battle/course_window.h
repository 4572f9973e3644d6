#pragma once

#include <cstdint>

namespace marrowtide::game {

// The small window at the left edge of the main screen in which a walk along a quest course
// (SearchCourse) and the survey of a land area (SurveyCourse) show themselves. It slides open or
// shut over a number of frames, and a turn of direction starts the count again; how far open it
// looks at a frame is each one's own drawing, which keeps the width it drew in `openWidth_`.
class CourseWindow {
 public:
  static constexpr int32_t OPEN_STATE_OPEN = 0;
  static constexpr int32_t OPEN_STATE_CLOSE = 1;

  // The window's width: the view's left safe inset and 105.
  static int32_t WINDOW_WIDTH();

  // One frame of a window move; true once it is complete.
  bool OpenWindow(int32_t openLength);
  bool CloseWindow(int32_t closeLength);
  bool MoveWindow(int32_t state, int32_t length);

  int32_t openState_ = OPEN_STATE_OPEN;
  int32_t openFrame_ = 0;
  int32_t openWidth_ = 0;
  // The length in frames of the window's current move; 0 while it has never shown.
  int32_t activeLength_ = 0;
};

}  // namespace marrowtide::game
