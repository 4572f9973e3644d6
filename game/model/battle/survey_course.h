#pragma once

#include <cstdint>

#include "game/model/battle/course_window.h"
#include "game/state/app_data_link.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
class ResourceManager;
}  // namespace selka::tessel::ui
namespace marrowtide::ext::util {
template <typename T>
class CacheArray;
}  // namespace marrowtide::ext::util
namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main
namespace marrowtide::data {
class LandArea;
}  // namespace marrowtide::data
namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

class SearchBattle;

// The survey of one land area by the player's ship. While the ship lies at the area a progress
// counter runs up to the area's length; at fixed points of it the area's enemies board the ship
// and are fought on deck, and at the end the area's boss is fought in a field battle. A defeat
// offers a continue; beating the boss clears the survey. A small window at the left edge shows
// the progress with a sailing ship. The ship's survey command makes it and the ship's control
// advances it each tick until Process answers false.
class SurveyCourse : public Object, public CourseWindow {
 public:
  using Script_t = ext::util::CacheArray<Array<int32_t>>;

  static constexpr int32_t PRO_OPEN_WINDOW = 0;
  static constexpr int32_t PRO_SURVEY = 1;
  static constexpr int32_t PRO_CLOSE_WINDOW = 2;
  static constexpr int32_t PRO_END = 3;

  static constexpr int32_t SCR_CALL_ENEMY = 0;
  static constexpr int32_t SCR_CALL_BOSS = 1;
  static constexpr int32_t SCR_BOSS_BATTLE = 2;
  static constexpr int32_t SCR_AUTO_SAVE = 3;

  // The kinds of a pending call.
  static constexpr int32_t EVENT_CALL_ENEMY = 0;
  static constexpr int32_t EVENT_CALL_BOSS = 1;

  // A survey to load into.
  SurveyCourse();
  // A fresh survey of land area `index`: enemies at 20, 40, 60 and 80 per cent, the boss at 100.
  explicit SurveyCourse(int32_t index);

  // The head command's id, -1 for none; the main screen marks the boss's post during the boss
  // battle.
  int32_t GetFirstScriptID();
  // Releases the battle backgrounds and loads them anew.
  void LoadResBattle();
  Ptr<data::LandArea> GetLandArea();
  // One tick; false when the survey is over.
  bool Process();
  // Works through the queue; false when the survey must close.
  bool Script();
  // The progress in per cent; 99 while boarders are still on deck.
  int32_t GetRatio();
  // Draws the window; true while it is at least partly open.
  bool Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY);
  void Control();

  // Appends, or while a command runs inserts behind it in the order queued.
  void AddCommand(const Array<int32_t>& script);
  void AddCommandCallEnemy();
  void AddCommandCallBoss();
  void AddCommandBossBattle();
  void AddCommandAutoSave();
  // Puts the save in front of everything queued.
  void InsertCommandAutoSave();
  void ClearScript();
  // Releases the sailing and battle sets; when the survey ends or is abandoned.
  void Dispose();

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_is);
  void LoadFinal();

  static inline main::AppDataLink apdat_;
  int32_t landAreaIndex_ = 0;
  // Steps through the area, up to its length.
  int32_t progress_ = 0;
  int32_t processStep_ = PRO_OPEN_WINDOW;
  Ref<Script_t> script_;
  int32_t insertScriptIndex_ = -1;
  // Pending calls {kind, per cent}.
  Ref<java::util::Vector<Array<int32_t>>> event_;
  // Defeats so far.
  int32_t continueCount_ = 0;
  // The defeat screen while it is open.
  Ref<form::SubForm> dialog_;
  // 1 until the boss is beaten.
  int8_t clearFlag_ = 1;
  // The running boss battle, or null.
  Ref<SearchBattle> battle_;
  Ref<selka::tessel::ui::ResourceManager> resBattle_;
  // The sailing animation's counter, shared by every survey.
  static inline int32_t drawSailingAnime_ = 0;
  Ref<selka::tessel::ui::ResourceManager> resSail_;

 private:
  // What one command tells the interpreter.
  enum class Step : uint8_t {
    // Done: it leaves the queue and the next one runs in the same call.
    DONE,
    // It stays at the head; the survey goes on next tick.
    WAIT,
    // It put a command in front of itself, which runs next.
    AGAIN,
    // The survey must close.
    END,
  };

  // One tick of the survey proper: the progress and its calls, or the commands.
  void SurveyTick();
  // True when the tick ends here: the force has fallen on deck, or the player has just answered
  // the defeat dialog.
  bool CheckDefeat();
  Step RunCallEnemy();
  Step RunCallBoss();
  Step RunBossBattle(const Array<int32_t>& scr);
  Step RunBossFight(const Array<int32_t>& scr);
  Step RunAfterBossLoss(const Array<int32_t>& scr);
  void PushLose();
};

}  // namespace marrowtide::game
