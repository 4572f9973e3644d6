#pragma once

// The elements of a fighter's effect records (FighterBase::effect_), whose element 0 is the kind
// (FighterBase::EFFECT_…), and what drawing and stepping them share. Used only by the fighters'
// own files.

#include <cstdint>

#include "game/model/battle/fighter_base.h"

namespace marrowtide::game::fighter_effect {

// A damage number: the points, the frame of its rise, the ticks before it rises, the sheet of its
// digits and its place in the stack of texts over the fighter.
namespace damage_num {
constexpr int32_t POINTS = 1, RISE = 2, DELAY = 3, SHEET = 4, STACK = 5, LENGTH = 6;
}

// The strike's effect on the struck: its offset from the fighter, its sheet and frame, 1 on the
// tick it is made (it does not step then), 0 for a critical blow, 1 once its sound has played,
// and the striker's weapon type for that sound (-1 for none).
namespace damage {
constexpr int32_t DX = 1, DY = 2, SHEET = 3, FRAME = 4, FRESH = 5, NORMAL = 6, SOUNDED = 7,
                  WEAPON = 8, LENGTH = 9;
}

// A gun's smoke: where it rises, the gun's facing, its frame and 1 on the tick it is made.
namespace smoke {
constexpr int32_t X = 1, Y = 2, DIR = 3, FRAME = 4, FRESH = 5, LENGTH = 6;
}

// A plain effect: its sheet, its frame and 1 on the tick it is made.
namespace normal {
constexpr int32_t SHEET = 1, FRAME = 2, FRESH = 3, LENGTH = 4;
}

// A rising text: the steps it has risen, the ticks before it rises and its place in the stack.
namespace text {
constexpr int32_t RISE = 1, DELAY = 2, STACK = 3;
}
// The verdict of a blow as a rising word (HIT_INFO_…), and 1 once its sound has played.
namespace hit_info {
constexpr int32_t SOUNDED = 4, VERDICT = 5, LENGTH = 6;
}
// Money gained or strength lost as a rising number.
namespace number {
constexpr int32_t VALUE = 4, LENGTH = 5;
}

// The frame of a verdict's word in the skill font.
inline int32_t VerdictFrame(int32_t verdict) {
  switch (verdict) {
    case FighterBase::HIT_INFO_GUARD:
      return 3;
    case FighterBase::HIT_INFO_REFLECT:
      return 4;
    case FighterBase::HIT_INFO_CANCEL:
      return 5;
    default:
      return 7;
  }
}

}  // namespace marrowtide::game::fighter_effect
