#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"

namespace selka::tessel::form {
class FormBase;
}  // namespace selka::tessel::form

namespace marrowtide::data {

// A treasure: levels, each with its own reward, its own cost, paid in instalments, and a
// level-up that takes a set number of real-time minutes once the cost is paid. Obtaining a level
// shows its talks and reward notices; some rewards only raise the player's pending ship
// extensions or home-port enlargements.
class Treasure : public BaseData {
 public:
  // Reward kinds of a level, [kind, value 1, value 2].
  static constexpr int32_t GET_TYPE_CHIP = 0;
  static constexpr int32_t GET_TYPE_REBUILD = 1;
  static constexpr int32_t GET_TYPE_STAMINA = 2;
  static constexpr int32_t GET_TYPE_RESOURCES = 3;
  static constexpr int32_t GET_TYPE_SHIP_SPEED = 4;
  static constexpr int32_t GET_TYPE_ALL_STATE = 5;
  static constexpr int32_t GET_TYPE_BASE_SIZE_UP = 6;
  static constexpr int32_t GET_TYPE_NONE = 7;

  // Script commands of a level.
  static constexpr int32_t SCR_GET_EVENT = 0;
  static constexpr int32_t SCR_TALK = 1;

  // Cost kinds of a level-up, [kind, amount] or [COST_TYPE_FOOD, item, count].
  static constexpr int32_t COST_TYPE_MONEY = 0;
  static constexpr int32_t COST_TYPE_RESOURCES = 1;
  static constexpr int32_t COST_TYPE_MEDAL = 2;
  static constexpr int32_t COST_TYPE_FOOD = 3;

  // The anchor bits DrawCost reads.
  static constexpr int32_t ANCHOR_CENTER = 2;
  static constexpr int32_t ANCHOR_RIGHT = 4;

  // One level of a treasure.
  class TreasureInfo : public Object {
   public:
    // [reward kind, value 1, value 2].
    Array<int32_t> getInfo_;
    // Rows [SCR_GET_EVENT] or [SCR_TALK, talk message].
    Array<Array<int32_t>> script_;
    int32_t clearPoint_ = 0;
    // Real-time minutes of the level-up to the next level.
    int32_t lvupTime_ = 0;
    Array<int32_t> costInfo_;
    String explain_;
  };

  Treasure();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: bytes new_, find_, isGet_, ints lv_, subCost_, byte lvupStart_, int lvupTime_;
  // 16 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The current level; a level past the last is set back to the last.
  Ptr<TreasureInfo> GetInfo();
  bool IsLvMax();
  // What is still to pay for the current level-up; negative after overpaying.
  int64_t GetCostMax();
  // Starts the level-up once the cost is paid; whether it started.
  bool StartLvUp();
  // Obtains the current level; returns the screens to show, first one first.
  Ref<java::util::Vector<selka::tessel::form::FormBase>> GetGetEvent();
  // The value that the reward notice puts into its text.
  String GetReplaceParam();
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  Array<int32_t> DrawMyCost(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                            int32_t anchor);
  // Draws a cost and returns the shared box [left, right]; a type outside 0 to 3 draws nothing
  // and returns the previous box.
  static Array<int32_t> DrawCost(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t index,
                                 int64_t num, int32_t x, int32_t y, int32_t anchor, bool shortName);

  int32_t sortID_ = 0;
  String name_;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  Array<Ref<TreasureInfo>> info_;

  int8_t new_ = 0;
  // 0 once found.
  int8_t find_ = 1;
  // 0 once the current level has been obtained.
  int8_t isGet_ = 1;
  int32_t lv_ = 0;
  // The amount of the level-up cost paid so far.
  int32_t subCost_ = 0;
  // 0 while a level-up is running.
  int8_t lvupStart_ = 1;
  // Seconds of the running level-up still to wait.
  int32_t lvupTime_ = 0;
  int8_t newDelete_ = 1;

  static const Array<int32_t>& drawCost_tmp();

 private:
  static constexpr int32_t SECONDS_PER_MINUTE = 60;
};

}  // namespace marrowtide::data
