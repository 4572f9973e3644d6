// The screens that the game object opens on behalf of the screen families above it, and the
// auto-save screen.

#include "game/state/app_data.h"
#include "library/app/form/form_base.h"

namespace marrowtide::main {

AppData::GameScreens& AppData::Screens() {
  static GameScreens screens;
  return screens;
}

bool AppData::AutoSave(bool backAlpha) {
  if (!Screens().autoSave) MissingHook("AppData::GameScreens::autoSave");
  return Push(Screens().autoSave(backAlpha));
}

// Pushed just above `form`, the screen keeps the dimming it is made with.
bool AppData::AutoSave(Ptr<selka::tessel::form::FormBase> form, bool) {
  if (!Screens().autoSave) MissingHook("AppData::GameScreens::autoSave");
  return form->Push(Screens().autoSave(false));
}

}  // namespace marrowtide::main
