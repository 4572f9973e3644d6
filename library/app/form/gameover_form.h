#pragma once

// The game-over screen of the console builds: it only asks the player to restart the game and
// never ends by itself.

#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class GameoverForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 24;

  GameoverForm();
  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return true; }
  bool Finish() override { return LibraryFormBase::Finish(); }

  int32_t frame_ = 0;
};

}  // namespace selka::tessel::form
