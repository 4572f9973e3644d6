#pragma once

#include <cstdint>

#include "game/data/search_event.h"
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
class CourseData;
}  // namespace marrowtide::data
namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

class Crew;
class Egg;
class SearchBattle;

// The walk of the expedition party along a quest course: a side-view strip in a window at the
// left of the main screen, on which the party's leading member walks from left to right, meets
// the course's events one after another (chests, eggs, healing spots, residents, story events,
// random and fixed battles) and ends at a goal flag. The events queue their commands on the walk;
// battles run as field battles inside it. The player's expedition update makes it, starts it when
// the party has gathered, advances it each tick and disposes of it when it is over.
class SearchCourse : public Object, public data::SearchCommands, public CourseWindow {
 public:
  using Script_t = ext::util::CacheArray<Array<int32_t>>;

  // The cheer-battle state carried from one battle of a walk to the next.
  class Cheer : public Object {
   public:
    Cheer() = default;
    void Save(Ptr<java::io::DataOutputStream> os);
    void Load(Ptr<java::io::DataInputStream> ism);

    int32_t cannonStock_ = 0;
    int32_t cannonStockWait_ = 0;
    int32_t useCannonID_ = 0;
    int32_t cheerUpNum_ = 0;
    int32_t commandPoint_ = 0;
    int32_t commandGauge_ = 0;
  };

  // An event still ahead: its id and its objects on the strip, int[8] each.
  struct Event : Object {
    int32_t id_ = 0;
    Array<Array<int32_t>> obj_;
  };

  // An egg lying on the course, and the index of the object that shows it.
  using CourseEgg = data::SearchEvent::WalkEgg;

  // The walker sees an event's objects from this far.
  static constexpr int32_t PLAYER_VIEW_AREA = 72;

  static constexpr int32_t SCR_BATTLE = 0;
  static constexpr int32_t SCR_CASKET = 1;
  static constexpr int32_t SCR_EVENT_END = 2;
  static constexpr int32_t SCR_EVENT_ALL_CLEAR = 3;
  static constexpr int32_t SCR_OPEN_CASKET = 4;
  static constexpr int32_t SCR_EVENT = 5;
  static constexpr int32_t SCR_SUSPEND = 6;
  static constexpr int32_t SCR_SPECIFY_BATTLE = 7;
  static constexpr int32_t SCR_RESIDENT_TALK = 8;
  static constexpr int32_t SCR_EGG = 9;
  static constexpr int32_t SCR_HEAL = 10;

  static constexpr int32_t EFF_TYPE_GET_CASKET = 0;
  static constexpr int32_t EFF_TYPE_APPER_ENEMY = 1;
  static constexpr int32_t EFF_TYPE_OPEN_CASKET = 2;
  static constexpr int32_t EFF_TYPE_CLEAR_FLAG = 3;
  static constexpr int32_t EFF_TYPE_FLAG = 4;
  static constexpr int32_t EFF_TYPE_NORMAL = 5;
  static constexpr int32_t EFF_TYPE_GET_EGG = 6;
  static constexpr int32_t EFF_TYPE_HEAL = 7;

  // A walk to load into.
  SearchCourse();
  // A walk along `course`, idle until started.
  explicit SearchCourse(Ptr<data::CourseData> course);

  // Starts a fresh walk, or restarts one whose events are left from an earlier start.
  void StartSearch();
  void FirstStart();
  void ReStart();
  // One tick of the walk; true when it is over.
  bool ProSearch();
  // Walking and meeting the next event.
  void Control();
  // Works through the queue; false ends the walk.
  bool Script();
  // Gives the walk up: its commands, effects and reserved chests are dropped.
  void Suspend();
  // The walker shown on the strip, or null for an empty party.
  Ptr<Crew> GetForceFirst();
  // One walking step toward the object a command approaches.
  void ScriptWalk();
  void UpdataEventObj();
  int32_t GetPlayerMotion();
  // Whether `target` holds the last random battle ahead with no fresh fixed battle after it.
  bool IsLastBattle(Ptr<Event> target);
  // The first object of `evObj` whose kind is one of `types`, or -1.
  static int32_t SearchObj(const Array<Array<int32_t>>& evObj, const Array<int32_t>& types);

  void SetActiveLength(int32_t length);

  // ---- commands ----

  // Appends, or while a command runs inserts behind it in the order queued.
  void AddCommand(const Array<int32_t>& script);
  // The head command, or null.
  Array<int32_t> GetFirstScript();
  void ClearScript();
  void AddCommandBattle() override;
  void AddCommandCasket() override;
  void AddCommandEventEnd();
  void AddCommandEventAllClear();
  void AddCommandOpenCasket(int32_t itemElement) override;
  // Starts that fixed event when reached.
  void AddCommandEvent(int32_t index) override;
  void AddCommandSuspend();
  // A battle against that enemy group.
  void AddCommandSpecifyBattle(int32_t index) override;
  void AddCommandResidentTalk(int32_t index) override;
  void AddCommandEgg() override;
  void AddCommandHeal(bool full) override;

  // ---- effects and the window ----

  void AddEffectgetCasket(int32_t x, int32_t y, int32_t type);
  void AddEffectApperEnemy(int32_t x, int32_t y, int32_t modelType, int32_t modelID);
  void AddEffectOpenCasket(int32_t casket, int32_t x, int32_t y, int32_t itemElement);
  void AddEffectClearFlag(int32_t x, int32_t y);
  void AddEffectFlag(int32_t x, int32_t y);
  void AddEffectNormal(int32_t index, int32_t x, int32_t y);
  void AddEffectGetEgg(int32_t eggColor, int32_t x, int32_t y);
  void AddEffectHeal(int32_t x, int32_t y);
  // The first record of a kind, or null.
  Array<int32_t> GetFirstEffect(int32_t type);
  void RemoveEffect(int32_t type);
  int32_t CheckEffectNum(int32_t type);
  void ClearEffect();
  void UpdataEffect();
  // Draws the window; true while it is open at all.
  bool DrawSearch(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);
  void DrawEventObj(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);

  // Releases the course's sprite set.
  void Dispose();
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_is);
  void LoadFinal();

  // ---- fields ----

  static inline main::AppDataLink apdat_;
  Ref<data::CourseData> course_;
  // The course's sprite set, loaded on first drawing or on load.
  Ref<selka::tessel::ui::ResourceManager> res_;
  // The events still ahead, in walking order.
  Ref<java::util::Vector<Event>> event_;
  // The walker's place on the strip; x grows to the right.
  float playerPosX_ = 0, playerPosY_ = 0;
  int32_t playerMotion_ = 0;
  int32_t playerFrame_ = 0;
  // A motion that replaces the base one; -1 for none.
  int32_t playerOverwriteMotion_ = -1;
  Ref<java::util::Vector<Array<int32_t>>> effect_;
  Ref<Script_t> script_;
  int32_t insertScriptIndex_ = -1;
  // 0 while a walk runs; 1 when idle or finished.
  int8_t active_ = 1;
  // The contents of a chest that is none of the course's own; null unless a record held one.
  Array<int32_t> casketInfo_;
  // While not 0 the event objects and the effects advance each tick.
  int8_t forceEnd_ = 1;
  int32_t processStep_ = 0;
  // The running field battle, or null.
  Ref<SearchBattle> battle_;
  // 1 once the walk was given up.
  int8_t perfect_ = 0;
  // 0 when the course was cleared in this walk.
  int8_t courseClear_ = 1;
  // 0 once the goal flag is planted.
  int8_t clearFlag_ = 1;
  // Battles lost and continued in this walk.
  int32_t continueCount_ = 0;
  // The open lose dialog, or null.
  Ref<form::SubForm> dialog_;
  Ref<form::SubForm> battleForm_;
  Ref<java::util::Vector<CourseEgg>> eggs_;
  Ref<Cheer> cheer_;

 private:
  // What one command tells the interpreter.
  enum class Step : uint8_t {
    // Done: it leaves the queue and the next one runs in the same tick.
    DONE,
    // It stays at the head; the walk goes on next tick.
    WAIT,
    // The walk is over.
    END,
  };

  // The command handlers, one an id; `ev` is the event the walker has reached.
  Step RunCommand(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunBattle(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunCasket(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunEventEnd(Ptr<Event> ev);
  Step RunEventAllClear(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunOpenCasket(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunSpecifyBattle(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunResidentTalk(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunEgg(const Array<int32_t>& scr, Ptr<Event> ev);
  Step RunHeal(const Array<int32_t>& scr, Ptr<Event> ev);
  // The battle that a random or fixed battle command runs; `step` is the element that holds its
  // step, which counts from `running`: running, after a win, after a loss.
  void MakeBattle(int32_t groupID, bool isBossBattle);
  Step RunBattleSteps(const Array<int32_t>& scr, Ptr<Event> ev, int32_t step, int32_t running,
                      bool fixed);
  Step RunFight(const Array<int32_t>& scr, Ptr<Event> ev, int32_t step, bool fixed);
  Step RunAfterLoss(const Array<int32_t>& scr, Ptr<Event> ev, int32_t step, int32_t running,
                    bool fixed);
  void PushLose();
  // The band stands open and the walker enters at `x`, walking, in its own motion.
  void EnterWalk(float x);
  // A command within reach of its object waits there ten ticks, counted in element `wait`; true
  // on the tick it may go on.
  bool WaitInReach(const Array<int32_t>& scr, int32_t wait);
  // Whether the walker stands within reach of an object at `x`.
  bool InReach(int32_t x);
  // The frame count of a motion of the walker on the strip, 1 without one.
  int32_t MotionFrames(int32_t motion);
  // Advances the walker's frame in its replacing motion; true when it wrapped to 0.
  bool AdvanceMotion();
  // The walker's replacing motion and frame, which some effects set.
  void SetWalkerMotion(int32_t motion, int32_t frame);
  // One tick of each kind of effect; true when the record is done.
  bool UpdateGetCasket(const Array<int32_t>& e);
  bool UpdateOpenCasket(const Array<int32_t>& e);
  bool UpdateClearFlag(const Array<int32_t>& e);
  bool UpdateGetEgg(const Array<int32_t>& e);
  // An opened chest's or a found egg's course through its phases, in the record's slots: two
  // pauses, the gain rising, then its sparkle; true once the sparkle has ended. The chest's lid,
  // at `lidSlot` (-1 for none), opens as the rise begins.
  bool RiseGain(const Array<int32_t>& e, int32_t phaseSlot, int32_t timerSlot, int32_t counterSlot,
                int32_t lidSlot);
  // Whether a sparkle that has run `counter` ticks is over.
  static bool SparkleEnded(int32_t counter);
  void DrawEffectRecord(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& e, int32_t ofx,
                        int32_t ofy);
};

}  // namespace marrowtide::game
