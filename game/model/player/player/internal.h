#pragma once

// What the play-through's own files share and callers of the player need not see.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::io {
class DataInputStream;
}  // namespace java::io

namespace marrowtide::game {

class BattleGroup;
class Human;
class Player;

namespace player_detail {

// The device's clock counts milliseconds; the play-through's clock, seconds.
constexpr int64_t MILLIS_PER_SECOND = 1000;

// `value` held to the range of an int: a count or a clock that a long sum carried beyond it stops
// at its end.
inline int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A stream over `bytes`, for the small blocks that the system save keeps apart.
Ref<java::io::DataInputStream> ReadBytes(const Array<int8_t>& bytes);

// Takes group `group` off list `list` (0 own, 1 enemy): its opponent forgets it, it forgets its
// opponent, and for an own group the cached fighter lookup goes with it.
void ForgetBattleGroup(Ptr<Player> player, int32_t list, Ptr<BattleGroup> group);

// Sends the members of a finished own group back to work: the figures of its force line while
// that line exists, else the figures of its fighters.
void ReleaseBattleGroup(Ptr<Player> player, Ptr<BattleGroup> group, int32_t state);

// Puts `h` on the port map at the arrival cell of the king's hall, as a new game places its
// leader; where the hall stands nowhere the figure keeps its position. The port must exist.
void PlaceAtKingsHall(Ptr<Player> player, Ptr<Human> h);

// A reserve casket as the quest's result screen opens it: Player::ProReserveCasket steps it and
// Player::DrawReserveCasket draws the step it is at.
struct CasketOpening {
  // The screen's scratch: a frame counter, the step, and the amount a drop gives.
  static constexpr int32_t COUNTER = 0, STEP = 1, AMOUNT = 2;
  // Element 0 of a battle casket's info: analysed items, a drop, a captured crew member.
  static constexpr int32_t BATTLE_ANALYZE = 0, BATTLE_DROP = 1, BATTLE_CAPTURE = 2;
  // The steps of an egg or of analysed items, which go into the warehouse: the try, the refusal
  // when there is no room, stored, the label's box rising and widening, and the opening.
  static constexpr int32_t STORE_TRY = 0, STORE_REFUSED = 1, STORED = 2, STORE_RISING = 3,
                           STORE_WIDENING = 4, STORE_OPENING = 5;
  // The steps of a casket that opens in place (a normal one, a drop, a capture): shut, its box
  // rising and widening, and the opening.
  static constexpr int32_t SHUT = 0, RISING = 1, WIDENING = 2, OPENING = 3;
  // The reward kinds of a normal casket, element 0 of its info.
  static constexpr int32_t REWARD_POINTS = 0, REWARD_EQUIP = 1, REWARD_ITEM = 2,
                           REWARD_FACILITY = 3, REWARD_MONEY = 4;
  // An analysis casket's count; the drop that the result screen adds to a drop casket, {kind, id,
  // amount, count} from element 3 on, and the drop's kinds.
  static constexpr int32_t GROUP_COUNT = 3;
  static constexpr int32_t DROP_KIND = 3, DROP_ID = 4, DROP_AMOUNT = 5, DROP_COUNT = 6;
  static constexpr int32_t DROP_MONEY = 0, DROP_RESOURCES = 1, DROP_ITEM = 2;
};

// An entry of the analysis ticker as Player::UpdateAnalyzeTelop steps it and
// Player::DrawAnalyzeTelop draws it.
struct TickerEntry {
  // Its state: the phase, the box's offset, a frame counter, the analyst's frame and the step of
  // the reveal.
  static constexpr int32_t PHASE = 0, OFFSET = 1, FRAME = 2, ANALYST_FRAME = 3, SUB_STEP = 4;
  static constexpr int32_t PHASE_SLIDE_IN = 0, PHASE_SHOW = 1, PHASE_REVEAL = 2,
                           PHASE_SLIDE_OUT = 3;
  // A result is chosen, slides into the box and is granted; then the next is chosen.
  static constexpr int32_t REVEAL_CHOOSE = 0, REVEAL_SLIDE = 1, REVEAL_GRANT = 2;
  // Its info: the analyst's job and gender, the item element, its level and the serial number.
  static constexpr int32_t INFO_JOB = 0, INFO_GENDER = 1, INFO_ELEMENT = 2, INFO_LEVEL = 3,
                           INFO_SERIAL = 4;
  // The analyst's pose.
  static constexpr int32_t ANALYST_SEB = 43;
};

}  // namespace player_detail
}  // namespace marrowtide::game
