#pragma once

// The console services: sign-in, the network and the player's gamer tag on a console. This
// platform has none of them, so the hooks that the application object calls at creation, every
// frame and at quit do nothing here beyond the stop flag; they are the seams where a console
// build joins its service. The start-up error dialog is built in full, since a console build's
// start-up threads show their failures through it.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {

class Graphics;

class XboxManager {
 public:
  // At the application object's creation.
  static void Create();
  static void Initialize();
  // Once per frame.
  static void Update();
  // At quit: asks the console's service to stop, except inside the editor.
  static void Finish();
  // The title screen's gamer tag; there is none here.
  static void DrawGamerTag(Ptr<Graphics> g);
  static void DrawGamerTag(Ptr<Graphics> g, int32_t offset);
  // Shows a start-up failure as an in-game dialog titled with `title` and `code` in hexadecimal,
  // and returns about a second after the player has dismissed it. Must not be called on the UI
  // thread, which has to run and close the dialog meanwhile.
  static void ShowErrorDialog(const String& title, int32_t code);

  static bool StopExecution() { return stopExecution_; }
  static bool IsInitialized() { return initialized_; }

 private:
  // The console service's dispatch job; none on this platform.
  static Ref<Object> dispatchJob_;
  static bool stopExecution_;
  static String sandboxId_;
  static String serviceConfigId_;
  static uint32_t titleId_;
  static bool networkInitialize_;
  static bool signIn_;
  static bool initialized_;
};

}  // namespace selka::tessel::ui
