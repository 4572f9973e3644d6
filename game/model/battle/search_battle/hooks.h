#pragma once

// What the side-view battles need of the screens that show them: the pacing of the game screen,
// the top of the screen stack, the cheer command a screen holds back and the size of the view.
// Those live above the game in progress, so the game hands them over once at start-up
// (`main::RegisterBattleHooks`); a hook that has not been handed over raises MissingHookException
// when it is called, and tests hand over their own.

#include <cstdint>
#include <functional>

#include "library/core/object.h"

namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

struct BattleHooks {
  // The logic steps due in this frame by the game screen's pacing.
  std::function<int32_t()> frameSteps;
  // Whether `form` is the top screen.
  std::function<bool(Ptr<form::SubForm> form)> isTopForm;
  // `form` may start another cheer command: its reserved one has been worked.
  std::function<void(Ptr<form::SubForm> form)> clearCheerReserve;
  // The logical size of the game view.
  std::function<int32_t()> gameWidth;
  std::function<int32_t()> gameHeight;

  static BattleHooks& Get();
};

}  // namespace marrowtide::game
