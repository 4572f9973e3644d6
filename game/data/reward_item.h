#pragma once

// One entry of the reward lists, [kind, record, count]: points of a kind, an item, equipment,
// money or a dice-board item. The analysis ticker, the dice board, the result screens and the
// campaign notices draw it alike.

#include <cstdint>
#include <functional>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

class RewardItem {
 public:
  // The kinds of element 0.
  static constexpr int32_t KIND_POINTS = 0;
  static constexpr int32_t KIND_ITEM = 1;
  static constexpr int32_t KIND_EQUIP = 2;
  static constexpr int32_t KIND_MONEY = 3;
  static constexpr int32_t KIND_DICE_ITEM = 4;

  // Whether the kind names a record of the item, equipment or dice-item tables.
  static bool IsRecord(int32_t kind) {
    return kind == KIND_ITEM || kind == KIND_EQUIP || kind == KIND_DICE_ITEM;
  }

  // Draws `info` at (x, y) placed by the anchor bits (2 centred, 4 right-aligned); `numSeb` -1 is
  // the usual number sheet. The name is in the small print of the labels (outside Japanese), in
  // its kind's colour when `bold` and white otherwise; with `balloon` it is balloon text, in the
  // kind's colour outlined in white when `bold`, else white outlined in grey. The colour and the
  // font are as they were afterwards. An entry naming what the tables do not hold draws nothing
  // and is noted in the log.
  static void Draw(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& info, float x, float y,
                   int32_t anchor, bool bold, int32_t numSeb, bool balloon);

  // Writes `text` at (x, y) as the field's balloon text, in `color` outlined in `outline`. The
  // balloon is the main screen's, which sets this at start-up.
  using BalloonTextDrawer =
      std::function<void(Ptr<selka::tessel::ui::Graphics> g, const String& text, int32_t x,
                         int32_t y, int32_t anchor, int32_t color, int32_t outline)>;
  static inline BalloonTextDrawer balloonTextDrawer_;
};

}  // namespace marrowtide::data
