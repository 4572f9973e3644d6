#pragma once

// The dice board's screen (`TYPE_SUGOROKU`) as the other files of the family see it: its steps
// and the piece record, the state it keeps in `object_`, and the script that plays a throw.
//
// A throw is a script: a queue of small int-array commands held by the board, each of which runs
// over several frames and queues the commands that follow it. While a command runs, what it
// queues goes directly behind it, in order, ahead of everything queued before; outside the
// interpreter commands are appended. The card list relies on that: it appends a throw while the
// board waits under it.

#include <cstdint>

#include "game/ext/cache_array.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::game {
class Dice;
}

namespace marrowtide::form {

class SubForm;

// ---- the board's steps, kept in `processStep_` ----
inline constexpr int32_t SG_STEP_SELECT = 0;
inline constexpr int32_t SG_STEP_OPEN_CURTAIN = 1;
inline constexpr int32_t SG_STEP_PLAY_SELECT = 2;
inline constexpr int32_t SG_STEP_THROW_DICE = 3;
inline constexpr int32_t SG_STEP_SEE_MAP = 4;

// ---- the play menu's commands, kept in `focus_` ----
inline constexpr int32_t SG_PLAY_SELECT_THROW_DICE = 0;
inline constexpr int32_t SG_PLAY_SELECT_SEE_MAP = 1;
inline constexpr int32_t SG_PLAY_SELECT_USE_CARD = 2;
// The captions of the play menu, untranslated.
const Array<String>& sgPlayCommandStr_();

// ---- the piece record `list1_` ----
inline constexpr int32_t SG_CHAR_JOB_ID = 0;
inline constexpr int32_t SG_CHAR_GENDER = 1;
// The figure's offset from its square during a hop.
inline constexpr int32_t SG_CHAR_X = 2;
inline constexpr int32_t SG_CHAR_Y = 3;
// The body sheet and frame of the figure.
inline constexpr int32_t SG_CHAR_SEB = 4;
inline constexpr int32_t SG_CHAR_FRAME = 5;
// How far the object rising out of the piece's square stands above it.
inline constexpr int32_t SG_CHAR_ITEM_OFF_Y = 6;
inline constexpr int32_t SG_CHAR_END = 7;

// ---- the card list's modes, kept in `mode_` ----
inline constexpr int32_t SUGOROKU_ITEM_MODE_USE = 0;
inline constexpr int32_t SUGOROKU_ITEM_MODE_LOCK = 1;

// Pixels between two squares of the board strip.
inline constexpr int32_t SQUER_STEP = 28;

// ---- script commands: [0] the id, [1] the step, [2] the frame counter, [3] the argument ----
inline constexpr int32_t SCR_PLAY_START = 0;
inline constexpr int32_t SCR_THROW_DICE = 1;
inline constexpr int32_t SCR_WAIT = 2;
inline constexpr int32_t SCR_FORWARD = 3;
inline constexpr int32_t SCR_GET_PRIZE_MOTION = 4;
inline constexpr int32_t SCR_GOOD_BYE = 5;
inline constexpr int32_t SCR_GET_PRIZE = 6;
inline constexpr int32_t SCR_END = 7;
inline constexpr int32_t SCR_MAP_CHANGE = 8;
inline constexpr int32_t SCR_ADD_SELKA_POINT = 9;
inline constexpr int32_t SCR_GET_END = 10;
inline constexpr int32_t SCR_BACK_MOVE = 11;
inline constexpr int32_t SCR_STEP = 1;
inline constexpr int32_t SCR_FRAME = 2;
inline constexpr int32_t SCR_ARG = 3;
// `SCR_GET_PRIZE` hands over the goal's prize (0) or the square's (1).
inline constexpr int32_t GET_PRIZE_MODE_GOAL = 0;
inline constexpr int32_t GET_PRIZE_MODE_SQUARE = 1;

// ---- a die of the throw: int[10] ----
inline constexpr int32_t DIE_VALUE = 0;
inline constexpr int32_t DIE_X = 1;
inline constexpr int32_t DIE_Y = 2;
// Frames into the current path segment, or into the gathering.
inline constexpr int32_t DIE_FRAME = 3;
inline constexpr int32_t DIE_SEGMENT = 4;
inline constexpr int32_t DIE_LANDED = 5;
// The face changes every this many frames while the die tumbles.
inline constexpr int32_t DIE_TUMBLE = 6;
inline constexpr int32_t DIE_DELAY = 7;
// Where the die landed, from where it gathers.
inline constexpr int32_t DIE_LAND_X = 8;
inline constexpr int32_t DIE_LAND_Y = 9;
inline constexpr int32_t DIE_END = 10;

// What the board keeps beyond the numbered slots: the script and the dice of the throw. Both hold
// handles to their records, so a command that clears the queue still holds its own record.
class SugorokuBoard final : public Object {
 public:
  using Records = ext::util::CacheArray<Array<int32_t>>;
  const char* TypeName() const override { return "SugorokuBoard"; }

  // The command queue; the head (index 0) is the running command.
  Ref<Records> script = New<Records>();
  // The dice of the current throw, one record each.
  Ref<Records> dice = New<Records>();
};

// The board's state; the board screen `form` must have been set up.
Ptr<SugorokuBoard> Board(Ptr<SubForm> form);

// ---- play rules ----
// The medal price of one paid play.
int32_t GetSugorokuCost();
// Whether a paid play is left today.
bool CheckThrowDice();
// The throws left of the current paid play.
int32_t GetDicePlayNum();
void SubDicePlayNum();
// Buys a paid play of three throws; the caller takes the medals.
void PaySugoroku();
// Lays out one die a value of `num` on the board `form`; returns the sum of the values.
int32_t CreateDice(Ptr<SubForm> form, const Array<int32_t>& num);
// The camera offset at which the goal comes into view at the right edge; 0 without a board.
int32_t GetSugorokuCameraMax();

// ---- the script queue of board `form` ----
void ClearScript(Ptr<SubForm> form);
void AddCommand(Ptr<SubForm> form, const Array<int32_t>& script);
void AddCommandPlayStart(Ptr<SubForm> form, int32_t itemID);
void AddCommandThrowDice(Ptr<SubForm> form);
void AddCommandWait(Ptr<SubForm> form, int32_t wait);
void AddCommandForward(Ptr<SubForm> form);
void AddCommandGetPrizeMotion(Ptr<SubForm> form);
void AddCommandGoodBye(Ptr<SubForm> form);
void AddCommandGetPrize(Ptr<SubForm> form, int32_t mode);
void AddCommandEnd(Ptr<SubForm> form);
void AddCommandMapChange(Ptr<SubForm> form);
void AddCommandAddSelkaPoint(Ptr<SubForm> form, int32_t point);
void AddCommandGetEnd(Ptr<SubForm> form, int32_t pos);
void AddCommandBackMove(Ptr<SubForm> form, int32_t backNum);
// Puts the farewell question in front of the running command, whatever the insert point.
void InsertCommandGoodBye(Ptr<SubForm> form);
Array<int32_t> StartScript(Ptr<SubForm> form);
void EndScript(Ptr<SubForm> form);
// The head command, null when the queue is empty.
Array<int32_t> GetFirstScript(Ptr<SubForm> form);
// The head command's id, −1 when the queue is empty.
int32_t GetFirstScriptID(Ptr<SubForm> form);
// The index of the first command with this id, −1 when there is none.
int32_t SearchScript(Ptr<SubForm> form, int32_t id);

// Runs the head commands of board `form` for this frame. A failure is logged with the head
// command and passed on.
bool SugorkuScript(Ptr<SubForm> form);
void ShowScriptException(Ptr<SubForm> form);

// ---- the pick-up commands (sugoroku_prizes.cpp) ----
// How a command ends its frame.
enum class ScriptStep : int8_t {
  // The frame is over; the command stays at the head.
  Wait,
  // The command leaves the queue and the next one runs in the same frame.
  Finish,
  // The command leaves the queue; the next one runs next frame.
  FinishAndWait,
  // The frame is over: the command has handed over to a pushed screen, or dealt with the queue
  // itself.
  Stop,
};
ScriptStep RunGetPrizeMotion(Ptr<SubForm> form, const Array<int32_t>& command);
ScriptStep RunGetPrize(Ptr<SubForm> form, const Array<int32_t>& command);
ScriptStep RunGoodBye(Ptr<SubForm> form, const Array<int32_t>& command);
ScriptStep RunAddSelkaPoint(Ptr<SubForm> form, const Array<int32_t>& command);
ScriptStep RunGetEnd(Ptr<SubForm> form, const Array<int32_t>& command);
// The display text of prize entry `get`.
String GetSugorokuPrizeStr(const Array<int32_t>& get);

// ---- drawing (sugoroku_draw.cpp) ----
// The board strip of `dice` with the piece record `c` at (x, y): `camX` scrolls it, `camDef`
// makes it follow the piece (and keeps the map view's camera of `form` in its limits),
// `getFrame` is the pick-up effect on the piece's square (−1 none).
void DrawDiceMap(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Dice> dice,
                 const Array<int32_t>& c, int32_t x, int32_t y, int32_t camX, bool camDef,
                 int32_t getFrame);

}  // namespace marrowtide::form
