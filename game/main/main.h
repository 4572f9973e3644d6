#pragma once

// The game's application object: what the engine makes when the program starts.
//
// The library's base does what all of the maker's games share (engine callbacks, key polling,
// task queues, pause and quit). This class adds the game's world: at creation the viewport, the
// global game object, the boot screen and the translation tables; every frame one pass of the
// game's screen stack at 20 frames a second, with a crash dialog (and a crash log while a game is
// in progress) for an error that escapes it. It also owns the jingle, the short fanfare that
// holds the music down while it plays.

#include <cstdint>
#include <exception>

#include "game/state/jingle.h"
#include "library/app/i_application.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class SoundBase;
}
namespace selka::tessel::util {
class NotPermitException;
}

namespace marrowtide::main {

class Main : public selka::tessel::ui::IApplication {
 public:
  // The frame rate that the game's screens are paced to.
  static constexpr int32_t TARGET_FPS = 20;
  // The crash log of the system save keeps this many characters, the newest.
  static constexpr int32_t CRASH_LOG_MAX = 10240;
  // Frames after a jingle stops before the music comes back; the jingle request uses it.
  static constexpr int32_t JINGLE_WAIT = Jingle::WAIT;
  // Debug frame rates.
  static constexpr int32_t FPS_UNLIMITED_RATE = 120;
  static constexpr int32_t FPS_FAST_RATE = 400;
  static constexpr int32_t FPS_SLOW_RATE = 2;

  // Registers the new object as the library's application.
  Main();
  ~Main() override;

  const char* TypeName() const override { return "Main"; }

  // The registered application; null before one is made.
  static Ptr<Main> GetInstance();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnResume() override;
  void OnSuspend() override;
  void OnDestroy() override;
  Ptr<selka::tessel::form::FormManagerBase> GetFormManager() override;

  // Holds the music down while `sound` plays (null ends the jingle and restores the music at
  // the saved level); the music returns `wait` + 1 frames after the jingle has stopped.
  static void SetJingle(Ptr<selka::tessel::ui::SoundBase> sound, int32_t wait);
  static Ptr<selka::tessel::ui::SoundBase> GetJingle();

  // What the crash path appends to the system save's crash log: the error's text, a colon and
  // every screen of the stack, bottom first, each followed by a line break; cut to its last
  // CRASH_LOG_MAX characters.
  static String AppendCrashLog(const String& log, const String& error,
                               const Array<String>& screens);

 private:
  void RunFrame();
  void ApplyDebugFrameRate();
  // The dialog and the screen clean-up of an error that escaped the frame.
  void OnFrameError(const Exception& e, std::exception_ptr error);
  void OnPermissionRefused(const selka::tessel::util::NotPermitException& e);
  void WriteCrashLog(const Exception& e);
  // The soft-key and text tables of the data archive.
  void LoadTextTables();
};

}  // namespace marrowtide::main
