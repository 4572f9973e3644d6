#pragma once

// The main game screen, where a loaded game is played. It is made with the global game object, so
// it exists from the start; it runs only once a game is in progress.

#include <cstdint>

#include "game/form/my_form_base.h"

namespace marrowtide::form {

class GameForm : public MyFormBase {
 public:
  GameForm();
  const char* TypeName() const override { return "GameForm"; }

  bool Init() override;
  // Asks for a full redraw of the field and the top bar at the next draw; nothing before a game
  // is in progress.
  void ResetOffscreen(bool limit = true);
};

}  // namespace marrowtide::form
