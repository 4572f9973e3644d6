#pragma once

// Everything in the world that acts over time is a scripted object: the player's ship, the dock of
// the home port, the ships on the world map, the walking crew, the merchants, the battle groups and
// the fighters. Each has a position on its map with a smoothed draw position, a facing, a sprite,
// a state number, a speech balloon and a queue of commands that its script works through tick by
// tick.
//
// Every tick the owner calls Control (decide: look at the state and queue the next commands,
// normally only while the queue is empty) and then Update (act: run the queue, apply the
// velocity). A command is an int array whose element 0 is its id; each class numbers its own
// commands. While a command runs, whatever is queued goes directly behind it, so a command can
// expand into simpler ones that run next in the same tick.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/model/world/command_queue.h"
#include "game/state/app_data_link.h"
#include "library/core/array.h"
#include "library/core/numbers.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::ext::util {
template <typename T>
class CacheArray;
}  // namespace marrowtide::ext::util

namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main

namespace marrowtide::game::map {
class MapBase;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

// What the handler of one command tells the script loop.
enum class ScriptStep : uint8_t {
  // The command is done: it leaves the queue and the next one runs in the same tick.
  REMOVE,
  // The command is done: it leaves the queue, and what it queued runs in the next tick.
  REMOVE_WAIT,
  // The command stays at the head, possibly changed in place; the queue resumes next tick.
  WAIT,
  // The handler has dealt with the queue itself (cleared it, or put a command in front of its
  // own): nothing is removed and the loop goes on with whatever is now at the head.
  CONTINUE,
  // The object is done with: the command stays, the loop stops and Script answers false, so that
  // the owner of its list removes the object.
  LEAVE,
};

class ScriptObjectBase : public Object {
 public:
  using Script_t = ext::util::CacheArray<Array<int32_t>>;

  // Facings, in the order of the direction table: 0 up (previous row), 1 right, 2 down, 3 left.
  static constexpr int32_t DIR_UP = 0;
  static constexpr int32_t DIR_RIGHT = 1;
  static constexpr int32_t DIR_DOWN = 2;
  static constexpr int32_t DIR_LEFT = 3;

  // Speeds below this stand for the object's own speed (GetMoveSpeed).
  static constexpr float DEFAULT_SPEED_LIMIT = 0.1f;
  // The draw position follows the average of the last two positions unless the object moved
  // further than this in one tick.
  static constexpr float SMOOTH_LIMIT_X = 6.0f;
  static constexpr float SMOOTH_LIMIT_Y = 3.0f;
  // Below this size (2^23) a float has a fraction, and its truncation and what that leaves are
  // exact.
  static constexpr float FRACTION_LIMIT = 8388608.0f;

  ScriptObjectBase();

  // ---- the steps every kind of scripted object answers ----

  // One tick of action. The owner of a list of such objects may remove this one when it answers
  // false.
  virtual bool Update(int32_t thisIndex) = 0;
  // One tick of decision.
  virtual void Control(int32_t thisIndex) = 0;
  // Works through the command queue for this tick.
  virtual bool Script(int32_t thisIndex) = 0;
  virtual void ChangeState(int32_t state) = 0;
  // The object's own speed in map pixels per tick.
  virtual float GetMoveSpeed() = 0;
  // The common save block, written and read in the same order by every kind.
  virtual void SaveBase(Ptr<java::io::DataOutputStream> os);
  virtual void LoadBase(Ptr<java::io::DataInputStream> is);

  // ---- the command queue ----

  // Appends the command, or, while a command runs, inserts it behind the running one (after those
  // that the same handler queued before it).
  void AddCommand(const Array<int32_t>& script);
  // The same for the plain command {id, a, b, c}, which the queue keeps by value until a handle to
  // it is asked for (a walk's moves).
  void AddPlainCommand(int32_t id, int32_t a, int32_t b, int32_t c);
  // The `n` entries in turn, as one AddCommand or AddPlainCommand each would queue them; behind the
  // running command, in one move of the commands behind them (a route's moves).
  void AddCommands(const QueuedCommand* entries, int32_t n);
  // Opens the insertion point behind the head and returns the head; null when the queue is empty.
  Array<int32_t> StartScript();
  // Opens the insertion point behind the head, as StartScript does, for a head that the caller
  // runs from the queue's copy of it.
  void StartScriptFromCopy() { insertScriptIndex_ = 1; }
  // Closes the insertion point: later commands are appended again.
  void EndScript();
  // The head command, or null when the queue is empty.
  Array<int32_t> GetFirstScript();
  // The head command for a reader that only looks at it and never writes into it (a drawing), or
  // null when the queue is empty. Unlike GetFirstScript it hands out no handle for writing: the
  // queue's copy of the head, which the next tick runs and glides from, stands, and a command kept
  // by value stays so (it comes as a fresh array of its elements).
  Array<int32_t> LookAtFirstScript() const;
  // Element 0 of the head command, or -1 when the queue is empty. Others read a neighbour's
  // current activity through it.
  int32_t GetFirstScriptID();
  // The position of the first command with that id, or -1.
  int32_t SearchScript(int32_t id);
  // Empties the queue. Called by a running handler, it moves the insertion point to the front, so
  // that what the handler queues afterwards starts the new queue in order; such a handler answers
  // CONTINUE, since its own command is gone.
  void ClearScript();

  // ---- position, facing and movement ----

  // Places the object and turns it; the draw position jumps with it and the next move computes
  // its direction afresh.
  void SetPosition(float x, float y, int32_t dir);
  // Records the current position into the two-place ring and recomputes the draw position. Every
  // walker and merchant records once a tick, so it is written out here, where the tick's loops
  // take it in. A figure that stands still is recorded like any other: the average of two equal
  // places is the place itself, so its draw position stays what it was.
  //
  // x and y go through the same steps side by side, as the two lanes of one vector: the average
  // with the older place, the jump beyond SMOOTH_LIMIT_X/Y taken as it is, and RoundToInt. Each
  // lane does exactly the float operations the one-axis steps would, in the same order (an
  // addition, a halving, a difference, its size, a comparison, a truncation and the fraction left
  // by it), so the draw position is the one those steps give to the last bit; only a value that
  // RoundToInt hands to the library's rounding (too large for a fraction, or NaN) leaves the
  // vector. The recording is a share of every tick of a crowded port.
  void RecordPosition() {
    using Lanes = float __attribute__((vector_size(8)));
    using Masks = int32_t __attribute__((vector_size(8)));
    const int32_t newest = positionIndex_;
    const int32_t older = newest ^ 1;
    positionIndex_ = static_cast<int16_t>(older);
    const Lanes at = {x_, y_};
    positionList_[newest][0] = at[0];
    positionList_[newest][1] = at[1];
    Lanes avg = at;
    if (positionListNum_ >= 1) {
      const Lanes before = {positionList_[older][0], positionList_[older][1]};
      avg = (at + before) / Lanes{2.0f, 2.0f};
      positionListNum_ = 2;
    } else {
      positionListNum_ = 1;
    }
    // A float's size is the float without its sign bit.
    const Masks noSign = {INT32_MAX, INT32_MAX};
    auto size = [&noSign](Lanes v) {
      return reinterpret_cast<Lanes>(reinterpret_cast<Masks>(v) & noSign);
    };
    const Lanes limit = {SMOOTH_LIMIT_X, SMOOTH_LIMIT_Y};
    const Lanes drawn = size(avg - at) > limit ? at : avg;
    // Both lanes hold where the comparisons' 64 bits are all set.
    const Masks fits = size(drawn) < Lanes{FRACTION_LIMIT, FRACTION_LIMIT};
    uint64_t bothFit;
    std::memcpy(&bothFit, &fits, sizeof bothFit);
    if (bothFit != ~uint64_t{0}) [[unlikely]] {
      drawX_ = RoundToInt(drawn[0]);
      drawY_ = RoundToInt(drawn[1]);
      return;
    }
    const Masks whole = __builtin_convertvector(drawn, Masks);
    const Lanes fraction = drawn - __builtin_convertvector(whole, Lanes);
    // A comparison's lane is -1 where it holds.
    const Masks rounded =
        whole - (fraction >= Lanes{0.5f, 0.5f}) + (fraction <= Lanes{-0.5f, -0.5f});
    drawX_ = rounded[0];
    drawY_ = rounded[1];
  }
  // The nearest whole number, halves away from zero, as FloatToInt(std::round(v)) gives it
  // (NaN 0, beyond the range its nearest end), without a call into the maths library.
  static int32_t RoundToInt(float v) {
    if (!(std::fabs(v) < FRACTION_LIMIT)) [[unlikely]]
      return FloatToInt(std::round(v));
    // The halves are added as numbers, not taken as branches: a walker's fractions fall either
    // way.
    const int32_t whole = static_cast<int32_t>(v);
    const float fraction = v - static_cast<float>(whole);
    return whole + static_cast<int32_t>(fraction >= 0.5f) - static_cast<int32_t>(fraction <= -0.5f);
  }
  // The facing for a velocity (sx, sy) on `map`: `dir` unchanged without a map, when the object
  // moves at less than half `rapid`, or exactly along a diagonal of the grid.
  int32_t GetDir(int32_t dir, float sx, float sy, float rapid, Ptr<map::MapBase> map);
  // One step toward (x, y) at `rapid` map pixels per tick (0 up to 0.1 the object's own speed; a
  // negative speed jumps there). Sets the velocity that the caller's Update applies; true once the
  // object stands within half a pixel of the goal.
  bool MoveBase(float x, float y, float rapid);

  // ---- speech balloon ----

  // Shows balloon `id` for `time` ticks; `draw` is not used.
  void SetFukidashi(int32_t id, int32_t time, bool draw = false);
  // Ends the balloon and the sprite override, and closes any insertion point.
  void ClearFukidashi();

  // Builds "state=... : script err : ..." from the state, the object and the head command, keeps
  // it in errStr_ and writes it to the debug log.
  void ShowScriptException();

  // ---- fields ----
  //
  // The fields lie in two blocks, by how often a tick reads them: beside the object's header what
  // only some ticks read, then what every tick of a walking figure reads, from the queue's list,
  // count and copy of the head on. The second block runs on into the fields of the derived class
  // (a walker's map, state and glide), so that a walker's tick reads few lines of memory, not one
  // for every scattered field: a crowded port ticks hundreds of walkers, one after another. The
  // first block and where the queue's slots lie fill the two lines of a walker (Human, which
  // starts on a line) before its queue's count, so that a tick that glides reads none of them, nor
  // the header.

  // -- read by some ticks only --

  // The text of the last script error.
  String errStr_;
  // A walking figure's planned move points (WalkingFigure), kept only in debug builds that make
  // the list.
  Ref<java::util::Vector<Array<int32_t>>> moveLineCheck_;
  // Set by the game screen while the object lies in the visible area.
  bool isViewArea_ = false;
  // 1 while shown, 0 while hidden.
  int8_t hide_ = 1;
  // A height above the position.
  float h_ = 0;
  int32_t seb_ = 0;
  int32_t state_ = 0;
  int32_t drawH_ = 0;
  // The balloon's age and lifetime in ticks; its id is read every tick, below.
  int32_t fukidashiTime_ = 0;
  int32_t fukidashiTimeMax_ = 0;
  // The goal of the last straight step.
  float oldGoalX_ = 0, oldGoalY_ = 0;

  // -- read by every tick of a walking figure --

  // The command queue, head first. It holds handles to the commands, so a handler that clears the
  // queue still holds its own command. Where its slots lie, which only a change of the queue
  // reads, comes first in it and ends the block above; its count and copy of the head open this
  // one: a busy object's decision and the readers of its current command read nothing else of it.
  CommandQueue script_;

  // Position on the object's map in map pixels.
  float x_ = 0, y_ = 0;
  // This tick's velocity; each Update adds it to the position and clears it.
  float vx_ = 0, vy_ = 0;
  int32_t dir_ = DIR_UP;
  int32_t frame_ = 0;
  // A sprite that replaces the normal one for a moment; -1 for none.
  int32_t overwriteSeb_ = -1;
  // Where new commands go: -1 appends.
  int32_t insertScriptIndex_ = -1;
  // The ring of the last two recorded positions (x, y), for the draw position. It lives in the
  // object beside the position, so that the tick of a crowded port reads no other memory for it.
  // The place to record next (0 or 1) and the places filled (0 to 2) are short: a walker's tick
  // has its fields on three lines to the byte (Human).
  int16_t positionIndex_ = 0;
  int16_t positionListNum_ = 0;
  float positionList_[2][2] = {};
  int32_t drawX_ = 0, drawY_ = 0;
  // The balloon's id (-1 for none).
  int32_t fukidashiNo_ = -1;
  // The speed and the velocity of the last straight step, reused while goal and speed stay.
  float oldRapid_ = 0;
  float oldVx_ = 0, oldVy_ = 0;

  // The game object alive now.
  static inline main::AppDataLink apdat_;

 protected:
  // The handler of one command: a switch on element 0 that calls one function a command. An id
  // the class does not know answers WAIT and blocks the queue.
  virtual ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) = 0;
  // The loop that every Script runs: the head command goes to RunCommand until one waits or the
  // queue is empty. A handler's error is recorded with ShowScriptException and passed on.
  bool RunScript(int32_t thisIndex);

 private:
  // The set-up that construction and loading share: the two-place ring, emptied, with the current
  // position recorded.
  void SetupPositionRing();
};

}  // namespace marrowtide::game
