#pragma once

// The first screen of the game. It loads or restores the system save, sets up the service
// session and starts the loader thread; while that thread loads the game's resource sets and its
// master data, the screen shows a harbour scene with a progress gauge, and when the load is done
// it opens the title screen, or an error dialog when the load failed. After a data migration
// between devices the screen is entered again and only replays the gauge.
//
// Two threads share the screen. The loader publishes its state, the gauge counters and the error
// text; the UI thread reads them and alone touches the canvas, the soft labels and the text
// counter. The select key reaches the loader through a flag that the UI thread sets.

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/form/my_form_base.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace selka::tessel::ui {
class ResourceManager;
}
namespace marrowtide::data {
class BaseData;
class FixEvent;
}  // namespace marrowtide::data

namespace marrowtide::form {

class BootForm : public MyFormBase, public java::lang::JRunnable {
 public:
  // The sprite sheets of the boot screen's own set, "load.dat".
  static constexpr int32_t RESLOAD_COMPANY = 0;
  static constexpr int32_t RESLOAD_GAUGE = 1;
  static constexpr int32_t RESLOAD_LAYOUT = 2;
  static constexpr int32_t RESLOAD_SEA_GULL = 3;
  static constexpr int32_t RESLOAD_SEA_SELKA = 4;
  static constexpr int32_t RESLOAD_BACK = 5;

  static constexpr int32_t STATE_BOOT = 0;
  static constexpr int32_t STATE_LOAD = 1;
  static constexpr int32_t STATE_ERROR = 3;
  static constexpr int32_t STATE_FINISH = 4;

  // The kinds of the parts of the harbour scene.
  static constexpr int32_t TYPE_STOP_CLOUD = 0;
  static constexpr int32_t TYPE_MOVE_CLOUD = 1;
  static constexpr int32_t TYPE_SHIP = 2;
  static constexpr int32_t TYPE_SEA_GULL = 3;
  static constexpr int32_t TYPE_WAVE_1 = 4;
  static constexpr int32_t TYPE_WAVE_2 = 5;
  static constexpr int32_t TYPE_WAVE_3 = 6;
  static constexpr int32_t TYPE_CASKET = 7;
  static constexpr int32_t TYPE_SEA_SELKA = 8;
  // The entries of a part's state.
  static constexpr int32_t TYPE = 0;
  static constexpr int32_t OFF_X = 1;
  static constexpr int32_t OFF_Y = 2;
  static constexpr int32_t FRAME = 3;
  static constexpr int32_t END = 4;

  // The version of the game that the system save and the service are told of.
  static constexpr int32_t VERSION = 264;
  // The master-data tables of the data archive.
  static constexpr int32_t TABLE_COUNT = 47;
  // The gauge's maximum while loading; it fills before the last tables are read.
  static constexpr int32_t LOAD_MAX = 32;
  // The gauge replayed after a migration: steps of 10 ms.
  static constexpr int32_t REPLAY_MAX = 30;
  static constexpr int64_t REPLAY_STEP_MS = 10;
  // The closing wait: rounds of 50 ms, cut short by the select key.
  static constexpr int32_t BOW_ROUNDS = 5;
  static constexpr int64_t ROUND_MS = 50;

  BootForm();
  ~BootForm() override;

  const char* TypeName() const override { return "BootForm"; }
  String ToString() const override;
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

  bool Init() override;
  void Draw(Ptr<Graphics> g) override;
  bool Update() override;
  bool Resume() override { return true; }
  bool Finish() override;
  // The loader thread's body.
  void Run() override;

  // The start-up steps on the UI thread.
  void LoadSystem();
  void InitApp();
  void Init2();
  // Publishes a new state; the UI thread resets the text counter when it sees it.
  void ChangeState(int32_t state);
  int32_t GetState() const { return state_.load(std::memory_order_acquire); }
  void LoadBox(Ptr<Graphics> g, const String& text, int32_t cnt, int32_t num);
  // The loader has finished: the title screen becomes the only screen.
  void EnterTitle();

  // ---- the master data (boot_form_load.cpp), on the loader thread ----
  // Makes one object of each of the game's heavier classes, once a process.
  void ClassLoad();
  // Resource sets, master-data tables and the free-battle opponents. Raises when a set or a
  // table cannot be loaded.
  void Load();
  // The sound set: music is the BGM list, and of it all but a few pieces loop; everything else
  // is an effect.
  static void LoadSoundSet(Ptr<selka::tessel::ui::ResourceManager> res);
  static Ref<data::BaseData> CreateInstance(Ptr<data::BaseData> sample);
  // The fixed events re-indexed by id.
  static Array<Ref<data::FixEvent>> AdjustDataList(Ptr<data::BaseData> sample,
                                                   const Array<Ref<data::FixEvent>>& list);
  // The help text: entries replaced by the built-in texts or left out, split into lines.
  static Array<String> BuildHelpText(const Array<String>& entries);
  // The update information: colours carried over line breaks, texts joined and split into lines.
  static String CarryColour(const String& text);
  static Array<String> BuildUpdateInfo(const Array<String>& texts);
  // One default record of each record table, by its index in the archive; null for the text
  // tables.
  static const Array<Ref<data::BaseData>>& Samples();
  // The archives of the resource store that the boot cannot do without, by record: the data
  // archive, the resource sets of the load (the sound set is a folder, not an archive) and the
  // title's set, which the boot opens next. The free-battle opponents may be left out.
  static std::vector<int32_t> NeededArchives();

  // Set by the migration screen before it makes this screen current again.
  std::atomic<bool> migrationReboot_{false};

  std::atomic<int32_t> loadCnt_{0};
  std::atomic<int32_t> loadMax_{0};

 private:
  struct LayoutPart {
    Array<int32_t> state;
    Array<int32_t> sprite;
  };

  void StartLoader();
  void BuildLayout();
  void RunLoader();
  void RaiseVersion();
  // Starts decoding the title's opening music in the background.
  void DecodeTitleMusicAhead();
  void ReplayGauge();
  void ClosingWait();
  void FailLoad(const Exception& e, bool dataLoad);
  void ShowError();
  String LoadingText();
  void DrawBackground(Ptr<Graphics> g, int32_t a, int32_t h);
  void DrawPart(Ptr<Graphics> g, LayoutPart& part, int32_t place, int32_t a, int32_t w);
  void SetBackupMethod();
  // The load list and the loader's callbacks; the sets begin to fill ahead of their load.
  void PrepareResourceSets();
  void LoadResourceSets();
  // The data archive's master-data tables; `archive` is the archive's bytes.
  void LoadTables(const Array<uint8_t>& archive);
  void LoadUpdateInfo(const Array<String>& lines, int32_t& lineIndex);
  // The game's own texts for a few records of a table just read.
  void FixUp(int32_t tableIndex);
  void LinkWorld();
  // The free-battle opponents' list from their archive's bytes (none when the archive is not
  // there).
  void LoadFreeBattle(const Array<uint8_t>& archive);

  std::atomic<int32_t> state_{STATE_BOOT};
  // The state whose labels the UI thread has shown; the text counter restarts with each.
  int32_t shownState_ = -1;
  int32_t frame_ = 0;
  std::atomic<int32_t> bowWait_{0};
  // A press of the select key, handed from the UI thread to the closing wait.
  std::atomic<bool> selectPressed_{false};
  Shared<String> error_;
  Shared<Ref<java::lang::JThread>> th_;
  Ref<selka::tessel::ui::ResourceManager> resLoad_;
  std::vector<LayoutPart> layout_;

  static Ref<Object> classLoad_;
};

}  // namespace marrowtide::form
