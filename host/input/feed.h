#pragma once

// How the loop hands window events to the input state. Host sources only.

#include <vector>

union SDL_Event;

namespace host::input::detail {

// Game-area geometry, to turn window coordinates into game-area pixels (y up).
struct Area {
  float x = 0, y = 0, width = 1, height = 1;  // in window coordinates, from the top-left
  float scaleX = 1, scaleY = 1;               // game pixels per window coordinate
};
void SetArea(const Area& area);

// Starts a frame: what happened since the last call becomes this frame's state.
void NewFrame();
void Feed(const SDL_Event& event);
// Forgets held keys and buttons (focus lost).
void ReleaseAll();

// Pointer events of the frame for the GUI calls, in game-area pixels from the top-left.
enum class PointerKind { kDown, kUp, kDrag };
struct PointerEvent {
  PointerKind kind;
  float x, y;
  int button;
};
const std::vector<PointerEvent>& FramePointerEvents();

}  // namespace host::input::detail
