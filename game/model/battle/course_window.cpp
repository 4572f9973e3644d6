// The slide of the course window.

#include "game/model/battle/course_window.h"

#include <algorithm>

#include "game/model/player/player/hooks.h"

namespace marrowtide::game {

int32_t CourseWindow::WINDOW_WIDTH() { return PlayerHooks::SafeLeft() + 105; }

bool CourseWindow::OpenWindow(int32_t openLength) {
  return MoveWindow(OPEN_STATE_OPEN, openLength);
}

bool CourseWindow::CloseWindow(int32_t closeLength) {
  return MoveWindow(OPEN_STATE_CLOSE, closeLength);
}

bool CourseWindow::MoveWindow(int32_t state, int32_t length) {
  activeLength_ = length;
  int32_t frame = openFrame_ + 1;
  if (openState_ != state) {
    openState_ = state;
    frame = 1;
  }
  // Stopping at `length` keeps a finished window complete: with a length of 8 the eighth call
  // returns true at frame 8, and so does the ninth. A length of 0 completes at once.
  openFrame_ = std::min(frame, length);
  return openFrame_ >= length;
}

}  // namespace marrowtide::game
