#pragma once

// The king's hall's own state, which its steps (royal_family.cpp) and its drawing
// (royal_family_draw.cpp) share: the prizes, the rewards still to hand out, the leaders walking in
// and the lands of the world map.

#include <cstdint>
#include <vector>

#include "game/data/reward_item.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class Land;
class Prize;
}  // namespace marrowtide::data
namespace marrowtide::game {
class Human;
}
namespace marrowtide::form {

class SubForm;

// The steps of the hall.
constexpr int32_t ROYAL_FAMILY_START = 0;
constexpr int32_t ROYAL_FAMILY_SELECT = 1;
constexpr int32_t ROYAL_FAMILY_GET_PRIZE = 2;
constexpr int32_t ROYAL_FAMILY_SELECT_COUNTRY = 3;
constexpr int32_t ROYAL_FAMILY_HIGH_SCORE = 4;

// The sub-steps of the hand-out: the king's opening words, the list of what was achieved, the
// caskets one by one, the king's closing words.
constexpr int32_t GET_PRIZE_OPEN = 0;
constexpr int32_t GET_PRIZE_LIST = 1;
constexpr int32_t GET_PRIZE_HAND_OUT = 2;
constexpr int32_t GET_PRIZE_CLOSE = 3;

// The world map: a chip is 7 pixels square, and the map shows 34 columns at a time (35 drawn).
constexpr int32_t WORLD_CHIP = 7;
constexpr int32_t WORLD_SHOWN = 34;
constexpr int32_t WORLD_DRAWN = 35;
constexpr int32_t WORLD_TOP = 35;

// One prize whose reward waits in a casket. A treasure prize brings its treasure's own talks and
// notices; any other prize a reward descriptor {kind, value…}: kind 0 points {0, type, amount},
// 1 items {1, id, count}, 2 equipment {2, id, count}, 3 money {3, amount}.
struct HallReward {
  static constexpr int32_t REWARD_POINT = data::RewardItem::KIND_POINTS;
  static constexpr int32_t REWARD_ITEM = data::RewardItem::KIND_ITEM;
  static constexpr int32_t REWARD_EQUIP = data::RewardItem::KIND_EQUIP;
  static constexpr int32_t REWARD_MONEY = data::RewardItem::KIND_MONEY;

  bool treasure = false;
  // 0 the casket comes down (or the treasure box slides in), 1 it opens, 2 it waits for a tap.
  int32_t phase = 0;
  int32_t counter = 0;
  int32_t treasureIndex = -1;
  Array<int32_t> descriptor;
  Ref<data::Prize> prize;
};

// A crew leader walking in before the king, from x towards target.
struct HallWalker {
  Ref<game::Human> leader;
  int32_t x = 0;
  int32_t target = 0;
  int32_t frame = 0;
};

class RoyalHall : public Object {
 public:
  RoyalHall();
  ~RoyalHall() override;
  const char* TypeName() const override { return "RoyalHall"; }

  // The prizes the condition list shows: found and not got, then found and got.
  Ref<java::util::Vector<data::Prize>> prizes_;
  // The prizes achieved on this visit, in table order.
  Ref<java::util::Vector<data::Prize>> achieved_;
  // The caskets still to open; none at all when nothing was achieved.
  bool hasRewards_ = false;
  std::vector<HallReward> rewards_;
  std::vector<HallWalker> walkers_;
  // The lands of the world map, by ascending needed power, and their boxes in map pixels
  // {x, y, width, height}.
  Ref<java::util::Vector<data::Land>> lands_;
  std::vector<Array<int32_t>> boxes_;
};

// The hall's state of `form`, a king's hall.
Ptr<RoyalHall> Hall(Ptr<SubForm> form);

// The drawing of the hall; it registers the touch areas.
void DrawRoyalFamily(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

}  // namespace marrowtide::form
