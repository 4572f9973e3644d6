#pragma once

// The input recorder of development builds. It records the mouse of every key step, writes the
// recording at quit into a replay file together with a copy of the record-store files, and on a
// later run plays that file back in place of the live mouse after putting the recorded record
// files in place, so that a session can be repeated exactly. Three switches in the engine's
// preferences drive it; at quit the player's own record files come back.
//
// While it is not idle the storage layer writes no files, the debug overlays stay off and the
// random generators start from a fixed seed, so that a replayed run takes the same course.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::ui {

class ActionReplay {
 public:
  enum class Modes { None = 0, Record = 1, Play = 2 };

  // One key step of mouse input. Positions are screen pixels from the bottom-left corner.
  struct Record {
    std::array<float, 2> scrollDelta_{};
    std::array<float, 3> position_{};
    // Primary and secondary button: held, went down, went up in this step.
    std::array<bool, 2> button_{};
    std::array<bool, 2> buttonDown_{};
    std::array<bool, 2> buttonUp_{};
    // The "Mouse ScrollWheel" axis.
    float wheel_ = 0;
    // A screenshot was requested in this step.
    bool capture_ = false;
  };

  // The switches, text values of the engine's preferences.
  static constexpr char16_t DEVCMD_REPLAY_RECORD[] = u"DEVCMD_REPLAY_RECORD";
  static constexpr char16_t DEVCMD_REPLAY_PLAY[] = u"DEVCMD_REPLAY_PLAY";
  static constexpr char16_t DEVCMD_REPLAY_CAPTURE[] = u"DEVCMD_REPLAY_CAPTURE";
  static constexpr char16_t SWITCH_ON[] = u"on";
  static constexpr char16_t SWITCH_OFF[] = u"off";
  // The folder of replay files, relative to the working folder, and the name a recording gets.
  static constexpr char REPLAY_FOLDER[] = "Assets/Resources/Replay";
  static constexpr char REPLAY_EXTENSION[] = ".bin";
  static constexpr char RECORD_FILE[] = "default.bin";
  // The version that recordings are written with; a first int from OLD_FORMAT_MIN on is the
  // record count of the old format, which has no wheel, no capture and no files.
  static constexpr int32_t VERSION = 1;
  static constexpr int32_t OLD_FORMAT_MIN = 11;

  // What the recorder does in this run, as the switches read by `Create` decide: Record when the
  // record switch is "on", else Play when a replay file was there, else None. Other layers ask it
  // to behave reproducibly; it is fixed once `Create` has run.
  static inline std::atomic<Modes> Mode{Modes::None};

  // The active mode, taken over from `reserveMode_` by the first `Start`.
  static inline Modes mode_ = Modes::None;
  static inline Modes reserveMode_ = Modes::None;
  // The records of this run, and those still to play.
  static inline std::vector<Record> records_;
  static inline std::vector<Record> replay_;
  // Replayed records carry their screenshot requests.
  static inline bool captureEnable_ = false;
  static inline bool oldVersion_ = false;
  // An old-format replay, held back until the first screen other than boot and title.
  static inline std::optional<std::vector<Record>> oldReplay_;
  static inline bool start_ = false;
  // The player's record files that a replay replaced, by file name.
  static inline std::map<String, Array<uint8_t>> backup_;
  static inline bool backupExist_ = false;
  static inline String devcmdReplayRecord_;
  static inline bool checkReplayFile_ = false;

  // Reads the record switch and looks for a replay file; the application calls it before its
  // configuration is made.
  static void Create();
  // A replay file is named by the play switch and is there.
  static bool CheckReplayFile();
  // Chooses the mode and loads the replay, during start-up.
  static void Init();
  // Called when a screen other than the boot screen becomes current; the first call starts the
  // chosen mode, and an old-format replay begins once the title is behind.
  static void Start(Ptr<form::FormBase> form);
  // Records the live mouse of this key step (or, while an old-format replay is rewritten, the
  // record that the step plays).
  static void Push(bool capture);
  // The next record to play, or none when the replay is over.
  static std::optional<Record> Pop();
  // The replay file of this run's records and the current record-store files.
  static Array<uint8_t> Save();
  // Reads a replay file into `replay_`. A new-format replay then moves the player's record files
  // into `backup_` and writes its own; it is read whole and checked first, so a damaged replay, or
  // one that names a file outside the record folder, raises IOException with nothing touched.
  static void Load(const Array<uint8_t>& data);
  // Puts the backed-up record files back in place of the replayed ones.
  static void Restore();

  // The replay file that the play switch names.
  static std::filesystem::path ReplayFile();
  // The folder of the record-store files.
  static std::filesystem::path RecordStoreFolder();
};

}  // namespace selka::tessel::ui
