#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {
class Egg;
}  // namespace marrowtide::game

namespace marrowtide::data {

// The walk of a quest course as an event's script sees it: the commands that the script queues
// on it. The course walk implements it.
class SearchCommands {
 public:
  virtual ~SearchCommands() = default;
  virtual void AddCommandBattle() = 0;
  virtual void AddCommandCasket() = 0;
  virtual void AddCommandOpenCasket(int32_t itemElement) = 0;
  // Starts that fixed event when reached.
  virtual void AddCommandEvent(int32_t index) = 0;
  // A battle against that enemy group.
  virtual void AddCommandSpecifyBattle(int32_t index) = 0;
  virtual void AddCommandResidentTalk(int32_t index) = 0;
  virtual void AddCommandEgg() = 0;
  virtual void AddCommandHeal(bool full) = 0;
};

// An exploration event of a quest course: the objects it shows where it stands on the walk
// (chests, enemies, residents, eggs, hearts) and the commands it queues on the walk when the
// party reaches it. Some run only once per game.
class SearchEvent : public BaseData {
 public:
  static constexpr int32_t SHOW_OBJ_NONE = 0;
  static constexpr int32_t SHOW_OBJ_WOOD_CASKET = 1;
  static constexpr int32_t SHOW_OBJ_CASKET = 2;
  static constexpr int32_t SHOW_OBJ_ENEMY = 3;
  static constexpr int32_t SHOW_OBJ_RESIDENT = 4;
  static constexpr int32_t SHOW_OBJ_EGG = 5;
  static constexpr int32_t SHOW_OBJ_MINI_HEART = 6;
  static constexpr int32_t SHOW_OBJ_BIG_HEART = 7;

  // Script commands, [command, argument].
  static constexpr int32_t SCR_BATTLE = 0;
  static constexpr int32_t SCR_CASKET = 1;
  static constexpr int32_t SCR_OPEN_CASKET = 2;
  static constexpr int32_t SCR_EVENT = 3;
  static constexpr int32_t SCR_SPECIFY_BATTLE = 4;
  static constexpr int32_t SCR_RESIDENT_TALK = 5;
  static constexpr int32_t SCR_EGG = 6;
  static constexpr int32_t SCR_HARF_HEAL = 7;
  static constexpr int32_t SCR_FULL_HEAL = 8;

  // The fields of an event object, which the quest walk reads as it goes.
  static constexpr int32_t OBJ_TYPE = 0;
  static constexpr int32_t OBJ_X = 1;
  static constexpr int32_t OBJ_Y = 2;
  static constexpr int32_t OBJ_FRAME = 3;
  // The enemy group, resident or egg it shows.
  static constexpr int32_t OBJ_INDEX = 4;
  // 1 while hidden.
  static constexpr int32_t OBJ_SHOW = 5;
  static constexpr int32_t OBJ_STATE = 6;
  // 1 until the walker first comes within the walk's view of it.
  static constexpr int32_t OBJ_VIEW_AREA = 7;
  static constexpr int32_t OBJ_SIZE = 8;

  // An egg found on a walk, with the number of the event object that shows it.
  class WalkEgg : public Object {
   public:
    Ref<game::Egg> egg_;
    int32_t number_ = 0;
  };

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override { exeNum_ = 0; }
  // Saved part: int exeNum_; 4 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // Whether the event may run now.
  bool Check() const { return oneLimit_ != 0 || exeNum_ < 1; }
  // The event's objects, placed relative to (ofx, ofy).
  Array<Array<int32_t>> GetEventObj(int32_t ofx, int32_t ofy);
  // Draws one event object; an egg object draws the walk's eggs of its number.
  static void Draw(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& obj, int32_t ofx,
                   int32_t ofy, Ptr<java::util::Vector<WalkEgg>> eggs);
  // The chest frame layer of an object type, or -1.
  static int32_t GetCasketType(int32_t type);
  void AddCommandScript(Ptr<SearchCommands> area) { AddCommand(area, script_); }
  // Queues every command row on the course walk, in order; unknown commands are skipped.
  static void AddCommand(Ptr<SearchCommands> area, const Array<Array<int32_t>>& script);

  // 0: runs once per game; 1: on every walk.
  int8_t oneLimit_ = 0;
  // Rows [object type, values by type].
  Array<Array<int32_t>> showObj_;
  // Rows [command, argument].
  Array<Array<int32_t>> script_;

  // How often the event has run.
  int32_t exeNum_ = 0;
  Array<int32_t> tmpPos_ = Array<int32_t>(2);
};

}  // namespace marrowtide::data
