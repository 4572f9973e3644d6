#pragma once

// The slots of a course walk's effect records, which the walk's own files share: a record is an
// array of ints whose slot 0 is its kind (SearchCourse::EFF_TYPE_...), and whose other slots each
// kind lays out as below. The records are saved with the walk, so the layout is part of the save.

#include <cstdint>

namespace marrowtide::game::course_effect {

constexpr int32_t KIND = 0;

// The phases of an opened chest and of a found egg: two pauses, the gain rising, then its
// sparkle.
constexpr int32_t PHASE_FIRST_PAUSE = 0;
constexpr int32_t PHASE_SECOND_PAUSE = 1;
constexpr int32_t PHASE_RISING = 2;
constexpr int32_t PHASE_RISEN = 3;

// A chest found on the way: its place (the height is the lift once it is lifted), the phase
// (lifting, then sparkling), the ticks of the phase, the ticks before the lift and the chest's
// kind.
struct FoundChest {
  static constexpr int32_t X = 1;
  static constexpr int32_t LIFT = 2;
  static constexpr int32_t PHASE = 3;
  static constexpr int32_t COUNTER = 4;
  static constexpr int32_t DELAY = 5;
  static constexpr int32_t CHEST = 6;
  static constexpr int32_t PHASE_LIFTING = 0;
  static constexpr int32_t PHASE_SPARKLING = 1;
};

// An enemy approaching the walker: its place, whether it is a monster's model (0) or a person's,
// which model, whether it still approaches (1) or has struck (0), the ticks it has come on, and
// the frame of the mark of its strike.
struct ApproachingEnemy {
  static constexpr int32_t X = 1;
  static constexpr int32_t Y = 2;
  static constexpr int32_t MODEL_KIND = 3;
  static constexpr int32_t MODEL = 4;
  static constexpr int32_t APPROACHING = 5;
  static constexpr int32_t STEPS = 6;
  static constexpr int32_t HIT_FRAME = 7;
  static constexpr int32_t MONSTER_MODEL = 0;
};

// A chest opened: its kind, its place, the item element it holds (-1 for none), the phase
// (PHASE_...), the ticks of the sparkle, the chest's frame (0 shut) and the timer of the phase.
struct OpenedChest {
  static constexpr int32_t CHEST = 1;
  static constexpr int32_t X = 2;
  static constexpr int32_t Y = 3;
  static constexpr int32_t ITEM = 4;
  static constexpr int32_t PHASE = 5;
  static constexpr int32_t COUNTER = 6;
  static constexpr int32_t FRAME = 7;
  static constexpr int32_t TIMER = 8;
};

// The goal flag as it is planted, and as it stands after: its place and, while planted, the
// phase (0 before the walker's motion starts).
struct Flag {
  static constexpr int32_t X = 1;
  static constexpr int32_t Y = 2;
  static constexpr int32_t PHASE = 3;
};

// A plain effect: its sheet of the effect set, its place and its frame.
struct PlainEffect {
  static constexpr int32_t SHEET = 1;
  static constexpr int32_t X = 2;
  static constexpr int32_t Y = 3;
  static constexpr int32_t FRAME = 4;
};

// An egg found: the phase (PHASE_...), the ticks of the sparkle, the timer of the phase, the
// egg's colour and its place.
struct FoundEgg {
  static constexpr int32_t PHASE = 1;
  static constexpr int32_t COUNTER = 2;
  static constexpr int32_t TIMER = 3;
  static constexpr int32_t COLOUR = 4;
  static constexpr int32_t X = 5;
  static constexpr int32_t Y = 6;
};

// A heal: its place and its frame.
struct Heal {
  static constexpr int32_t X = 1;
  static constexpr int32_t Y = 2;
  static constexpr int32_t FRAME = 3;
};

}  // namespace marrowtide::game::course_effect
