#pragma once

// A one-page help over the game on the screen-cursor mode of game controllers: which button
// switches the cursor on and off, how to move it and which buttons act as a touch. It is shown at
// most once a run, and closes when the cursor mode is left, on select, Back or a tap.

#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class ControllerForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 24;

  // Pushes the help unless it was shown in this run already.
  static void Start();
  ControllerForm();

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return LibraryFormBase::Resume(); }
  bool Finish() override { return LibraryFormBase::Finish(); }
  // Every touch is the help's while it is on top.
  bool OnTouchEvent(Ptr<surface::TouchEvent> e) override;

  // The help was shown in this run; never cleared.
  static bool disp;
  int32_t frame_ = 0;
};

}  // namespace selka::tessel::form
