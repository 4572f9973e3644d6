// The dice board's play rules and the script that plays a throw: the dice fall from the upper
// right corner and gather in a row, the piece hops square by square, and at the end of a throw
// the next die is rolled, or, on the goal, a curtain closes over the sheet and opens on the next.
// The pick-up of what lies on a square is in sugoroku_prizes.cpp.

#include <algorithm>

#include "game/data/sugoroku_data.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/dice.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/dice/sugoroku.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Dice;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t COST = 10;
constexpr int32_t COST_ON_SALE = 5;
constexpr int32_t FIXED_ONE = 4096;

// The dice path of a throw: from the upper right corner down onto the board in three arcs.
constexpr int32_t PATH_X[] = {221, 171, 133, 120};
constexpr int32_t PATH_Y[] = {21, 52, 74, 85};
// One less than the number of points in PATH_X and PATH_Y, because FallDie reads the point of its
// segment and the one after it.
constexpr int32_t PATH_SEGMENTS = 3;
// Dice hang this far apart on the diagonal, and lie this far apart once gathered.
constexpr int32_t DIE_SPACING = 19;
constexpr int32_t GATHERED_SPACING = 30;
constexpr int32_t GATHERED_Y = 72;
constexpr int32_t GATHER_FRAMES = 10;
// The landed dice rest this many frames before they gather.
constexpr int32_t LANDED_REST = 11;
constexpr int32_t EASE_OUT = 80;

// A hop: crouch, take off, fly over 28 pixels, land.
constexpr int32_t HOP_FLIGHT_START = 2;
constexpr int32_t HOP_FLIGHT_END = 10;
constexpr int32_t HOP_LANDING = 11;
constexpr int32_t HOP_REST = 12;
constexpr int32_t HOP_HEIGHT = 30;
constexpr int32_t HOP_LANDING_FRAME = 6;
// The pause before the piece hops, and how long "moves on" shows before it goes on.
constexpr int32_t WAIT_BEFORE_WALK = 10;
constexpr int32_t BACK_MOVE_MESSAGE = 11;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }
Ptr<Dice> TheDice() { return ThePlayer()->dice_; }

int32_t CurtainLastFrame() {
  return std::max(
      AppData::GetInstance()->resWindow_->seb[ResWindow::RESWINDOW_SEB_CURTAIN]->GetMaxFrame() - 1,
      0);
}

// The command leaves the queue, wherever a command it ran left it.
void RemoveCommand(Ptr<SubForm> form, const Array<int32_t>& command) {
  // The record itself is looked up instead of dropping the head: a command may have put another
  // one in front of itself, and position 0 would then be the wrong one to remove.
  Board(form)->script->RemoveElement(command);
}

// The piece stands still on its square.
void ResetPiece(Ptr<SubForm> form) {
  Array<int32_t> c = form->list1_;
  c[SG_CHAR_X] = 0;
  c[SG_CHAR_Y] = 0;
  c[SG_CHAR_SEB] = ResBody::RESBODY_SEB_WALK_RIGHT;
  c[SG_CHAR_FRAME] = 0;
  c[SG_CHAR_ITEM_OFF_Y] = 0;
}

// Waits for the choice between throwing (row 0) and using an item (row 1). The first frame resets
// the row and reads no key. A throw is queued directly behind this command, which then finishes,
// so the dice begin to fall in the same frame.
ScriptStep RunPlayStart(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (command[SCR_FRAME] == 0) {
    form->select_ = 0;
    command[SCR_FRAME] = 1;
    return ScriptStep::Wait;
  }
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = form->select_ == 0 ? 1 : 0;
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->select_ == 1) {
      // Stop leaves this command at the head with its frame counter at 1, so once the item screen
      // has closed the choice goes on from here without the reset of the first frame.
      form->Push(CreateUseSugorokuItem(form));
      return ScriptStep::Stop;
    }
    AddCommandThrowDice(form);
    return ScriptStep::Finish;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = SG_STEP_PLAY_SELECT;
    ClearScript(form);
    form->select_ = 0;
    return ScriptStep::Stop;
  }
  return ScriptStep::Wait;
}

// One frame of a die on its way down the path; true once it has landed.
bool FallDie(const Array<int32_t>& d, int32_t i, int32_t n) {
  d[DIE_DELAY] -= 1;
  if (d[DIE_DELAY] > 0) return false;
  const int32_t segment = d[DIE_SEGMENT];
  // A landed die comes through here again in each later frame and reports true again, so
  // RunThrowDice can keep asking all dice until the last one is down.
  if (segment >= PATH_SEGMENTS) {
    d[DIE_LANDED] = 1;
    return true;
  }
  d[DIE_FRAME] += 1;
  // The first two arcs advance by 512 a frame and reach 4096 in frame 8; the last advances by 409
  // and ends at 4090 in frame 10. The frame after that passes 4096 and is spent on switching
  // segments, with the position left as it was.
  const int32_t t = d[DIE_FRAME] * (FIXED_ONE / (segment < 2 ? 8 : 10));
  if (t > FIXED_ONE) {
    d[DIE_FRAME] = 0;
    d[DIE_SEGMENT] += 1;
    d[DIE_TUMBLE] += 1;
    return false;
  }
  // k counts the dice to the right of this one. With three dice the first arc starts at x 183, 202
  // and 221 and y 21, 40 and 59, the places where CreateDice hangs them.
  const int32_t k = n - 1 - i;
  const int32_t x1 = PATH_X[segment] - DIE_SPACING * k;
  const int32_t y1 = PATH_Y[segment] + DIE_SPACING * i;
  const int32_t x3 = PATH_X[segment + 1] - DIE_SPACING * k;
  const int32_t y3 = PATH_Y[segment + 1] + DIE_SPACING * i;
  const int32_t x2 = x1 + IntDiv(x3 - x1, 2);
  // The control point lies above the start of the arc by 60, then 30, then 20 pixels, so the
  // bounces get lower towards the end.
  const int32_t y2 = PATH_Y[segment] - IntDiv(60, segment + 1) + DIE_SPACING * i;
  const Array<int32_t> b = Graph::Bezier(x1, y1, x2, y2, x3, y3, t);
  // The dice spread as they come down: the extra gap between neighbours is 2 pixels on the first
  // arc, 4 on the second and 6 on the third.
  d[DIE_X] = b[0] - k * (2 * segment + 2);
  d[DIE_Y] = b[1] + i * (2 * segment + 2);
  d[DIE_LAND_X] = d[DIE_X];
  d[DIE_LAND_Y] = d[DIE_Y];
  return false;
}

// One frame of a landed die moving into the row; true once it is there.
bool GatherDie(const Array<int32_t>& d, int32_t i, int32_t n) {
  // RunThrowDice sets this delay to i, so dice 0 and 1 start together and each further die follows
  // one frame later.
  d[DIE_DELAY] -= 1;
  if (d[DIE_DELAY] > 0) return false;
  d[DIE_FRAME] += 1;
  if (d[DIE_FRAME] > GATHER_FRAMES) return true;
  // The row is centred on x 120 for any number of dice: one goes to 120, two go to 105 and 135,
  // three to 90, 120 and 150.
  const int32_t x = 120 + 15 * (n - 1) - GATHERED_SPACING * (n - 1 - i);
  d[DIE_X] = Graph::Easing(d[DIE_LAND_X], x, GATHER_FRAMES, d[DIE_FRAME], EASE_OUT);
  d[DIE_Y] = Graph::Easing(d[DIE_LAND_Y], GATHERED_Y, GATHER_FRAMES, d[DIE_FRAME], EASE_OUT);
  return false;
}

ScriptStep RunThrowDice(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<SugorokuBoard::Records> dice = Board(form)->dice;
  const int32_t n = dice->Size();
  bool done = true;
  if (command[SCR_STEP] == 0) {
    for (int32_t i = 0; i < n; ++i) {
      if (!FallDie(dice->ElementAt(i), i, n)) done = false;
    }
    if (!done) return ScriptStep::Wait;
    command[SCR_FRAME] += 1;
    if (command[SCR_FRAME] >= LANDED_REST) {
      command[SCR_STEP] = 1;
      // GatherDie uses the same delay and frame slots as FallDie, and they still hold values from
      // the fall, so they have to be reset before the gathering starts.
      for (int32_t i = 0; i < n; ++i) {
        dice->ElementAt(i)[DIE_DELAY] = i;
        dice->ElementAt(i)[DIE_FRAME] = 0;
      }
    }
    return ScriptStep::Wait;
  }
  for (int32_t i = 0; i < n; ++i) {
    if (!GatherDie(dice->ElementAt(i), i, n)) done = false;
  }
  if (!done) return ScriptStep::Wait;
  AddCommandWait(form, WAIT_BEFORE_WALK);
  AddCommandForward(form);
  return ScriptStep::Finish;
}

// The record itself is the counter: a wait of 10 holds for ten frames, from 9 down to 0, and
// finishes at -1 in the eleventh, where the next command starts at once.
ScriptStep RunWait(Ptr<SubForm>, const Array<int32_t>& command) {
  command[SCR_STEP] -= 1;
  return command[SCR_STEP] >= 0 ? ScriptStep::Wait : ScriptStep::Finish;
}

// The figure's frame of the hop at frame counter f.
int32_t HopFrame(int32_t f, int32_t current) {
  if (f == 0) return 0;
  if (f == 1) return 1;
  if (f == 3 || f == 4) return 2;
  if (f >= 5 && f <= 8) return 3;
  if (f == 9 || f == 10) return 4;
  if (f == HOP_LANDING) return HOP_LANDING_FRAME;
  // Counters 2 and 12 end up here and keep the previous picture, the take-off one and the landing
  // one.
  return current;
}

// A hop shows 13 frames, counters 0 to 12, and the call after them moves the piece on by one
// square. The same command starts over while moves remain, so a throw of 4 needs one command, not
// four.
ScriptStep RunForward(Ptr<SubForm> form, const Array<int32_t>& command) {
  Array<int32_t> c = form->list1_;
  c[SG_CHAR_SEB] = ResBody::RESBODY_SEB_HOP;
  const int32_t f = command[SCR_FRAME];
  if (f >= 0 && f <= HOP_REST) {
    c[SG_CHAR_FRAME] = HopFrame(f, c[SG_CHAR_FRAME]);
    if (f >= HOP_FLIGHT_START && f <= HOP_FLIGHT_END) {
      // 512 * f - 1024 turns counters 2 to 10 into 0 to 4096, so the flight begins on the old
      // square and ends exactly one SQUER_STEP further on.
      const Array<int32_t> offset = Graph::Bezier(0, 0, SQUER_STEP / 2, -HOP_HEIGHT, SQUER_STEP, 0,
                                                  std::min(512 * f - 1024, FIXED_ONE));
      c[SG_CHAR_X] = offset[0];
      c[SG_CHAR_Y] = offset[1];
    }
    command[SCR_FRAME] = f + 1;
    return ScriptStep::Wait;
  }
  // The hop is done: the piece stands on the next square.
  Ptr<Dice> dice = TheDice();
  c[SG_CHAR_X] = 0;
  c[SG_CHAR_Y] = 0;
  command[SCR_FRAME] = 0;
  dice->pos_ += 1;
  form->totalMoveNum_ -= 1;
  const int32_t last = dice->GetSheet()->Size() - 1;
  if (dice->pos_ + 1 <= last) {
    if (form->totalMoveNum_ > 0) return ScriptStep::Wait;
    AddCommandGetPrizeMotion(form);
    return ScriptStep::Finish;
  }
  // The goal stops the piece; the squares still to move are walked on the next sheet.
  dice->pos_ = last;
  // totalMoveNum_ is not cleared: a throw of 5 with the goal 2 squares away keeps 3, and RunEnd
  // reads that rest to decide whether the walk goes on.
  AddCommandGetPrizeMotion(form);
  return ScriptStep::Finish;
}

// Closes a throw. On the goal it queues the sheet change, followed by the rest of the walk or by
// another end, and counts no play yet. On other squares it rolls the next dice, uses up one play
// and offers the next throw if plays remain.
ScriptStep RunEnd(Ptr<SubForm> form, const Array<int32_t>&) {
  ResetPiece(form);
  Ptr<Dice> dice = TheDice();
  if (dice->IsGoal()) {
    // The sheet change has to be queued first, so that the walk or the next end already works on
    // the new sheet.
    AddCommandMapChange(form);
    if (form->totalMoveNum_ <= 0) {
      AddCommandEnd(form);
    } else {
      AddCommandWait(form, WAIT_BEFORE_WALK);
      AddCommandForward(form);
    }
    return ScriptStep::Finish;
  }
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  // All stored dice are rolled anew, but a single die with the first value is hung up. The next
  // throw is thus decided before the player presses the key, and totalMoveNum_ already holds it.
  for (int32_t i = 0; i < dice->dicePow_.Length(); ++i) {
    const int32_t value = Lib::GetRand(1, 6);
    dice->dicePow_[i] = value;
  }
  form->totalMoveNum_ = CreateDice(form, Array<int32_t>::Of({dice->dicePow_[0]}));
  // This drops the running command too and sets the insert point to 0, so a play start added below
  // becomes the new head.
  ClearScript(form);
  // Lowered before it is tested: the last play takes the count from 1 to 0, and the board goes
  // back to the play selection.
  SubDicePlayNum();
  if (GetDicePlayNum() < 1) {
    form->processStep_ = SG_STEP_PLAY_SELECT;
  } else {
    AddCommandPlayStart(form, -1);
  }
  return ScriptStep::Stop;
}

// SCR_FRAME follows the curtain: it counts up while the curtain closes, stands still during the
// swap of the sheet in step 1, and counts down while it opens. The swap is thus hidden behind the
// closed curtain.
ScriptStep RunMapChange(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Dice> dice = TheDice();
  switch (command[SCR_STEP]) {
    case 0: {
      command[SCR_FRAME] += 1;
      if (command[SCR_FRAME] <= CurtainLastFrame()) return ScriptStep::Wait;
      dice->level_ += 1;
      // Set before the stage choice is pushed, because this command resumes after that screen has
      // closed. Still at step 0, it would raise the chosen level by one.
      command[SCR_STEP] = 1;
      const bool next = Lib::CheckLength(app->sugorokuList_, dice->level_);
      if (next && !ThePlayer()->CheckEventFlag(Player::FLAG_SG_STAGE_SELECT)) {
        return ScriptStep::Wait;
      }
      form->Push(New<SubForm>(SubForm::TYPE_SUGOROKU_STAGE_SELECT));
      return ScriptStep::Stop;
    }
    case 1:
      dice->ChangeMap();
      if (form->resEvent_ != nullptr) form->resEvent_->Dispose();
      form->resEvent_ = dice->LoadResource();
      command[SCR_STEP] = 2;
      return ScriptStep::Wait;
    default:
      command[SCR_FRAME] -= 1;
      return command[SCR_FRAME] >= 0 ? ScriptStep::Wait : ScriptStep::Finish;
  }
}

ScriptStep RunBackMove(Ptr<SubForm> form, const Array<int32_t>& command) {
  // The distance is replaced, not added to, so any earlier rest is dropped. The text then shows
  // for ten waiting frames, and the eleventh queues the walk.
  if (command[SCR_STEP] == 0) {
    form->text_ = SubForm::LT(u"<0>歩進む", command[SCR_ARG]);
    form->totalMoveNum_ = command[SCR_ARG];
    command[SCR_STEP] = 1;
    return ScriptStep::Wait;
  }
  command[SCR_FRAME] += 1;
  if (command[SCR_FRAME] < BACK_MOVE_MESSAGE) return ScriptStep::Wait;
  AddCommandForward(form);
  return ScriptStep::Finish;
}

ScriptStep RunCommand(Ptr<SubForm> form, const Array<int32_t>& command) {
  switch (command[0]) {
    case SCR_PLAY_START:
      return RunPlayStart(form, command);
    case SCR_THROW_DICE:
      return RunThrowDice(form, command);
    case SCR_WAIT:
      return RunWait(form, command);
    case SCR_FORWARD:
      return RunForward(form, command);
    case SCR_GET_PRIZE_MOTION:
      return RunGetPrizeMotion(form, command);
    case SCR_GOOD_BYE:
      return RunGoodBye(form, command);
    case SCR_GET_PRIZE:
      return RunGetPrize(form, command);
    case SCR_END:
      return RunEnd(form, command);
    case SCR_MAP_CHANGE:
      return RunMapChange(form, command);
    case SCR_ADD_SELKA_POINT:
      return RunAddSelkaPoint(form, command);
    case SCR_GET_END:
      return RunGetEnd(form, command);
    case SCR_BACK_MOVE:
      return RunBackMove(form, command);
    default:
      return ScriptStep::Wait;
  }
}

}  // namespace

// ---- play rules ----

int32_t GetSugorokuCost() {
  Ptr<Player> player = ThePlayer();
  const int32_t base =
      player->CheckWeeklyBonus(data::WeeklyBonus::TYPE_SUGOROKU_COST_DOWN) ? COST_ON_SALE : COST;
  // The player's reduction may be larger than the base price, so the price stops at 1: 5 less 7
  // gives 1, not -2.
  return std::max(base - player->GetSubSugorokuCost(), 1);
}

bool CheckThrowDice() { return ThePlayer()->sugorokuSetNum_->Get() > 0; }

int32_t GetDicePlayNum() { return ThePlayer()->sugorokuPlayNum_->Get(); }

void SubDicePlayNum() {
  Ptr<Player> player = ThePlayer();
  player->sugorokuPlayNum_->Set(std::max(player->sugorokuPlayNum_->Get() - 1, 0));
}

// Exchanges one set for a full count of plays and notes the time. It does not test whether a set
// is left and would grant the plays even at 0, so CheckThrowDice has to be asked first.
void PaySugoroku() {
  Ptr<Player> player = ThePlayer();
  player->sugorokuLastTime_->Set(player->GetTime());
  player->sugorokuPlayNum_->Set(Player::SUGOROKU_PLAY_NUM);
  player->sugorokuSetNum_->Set(std::max(player->sugorokuSetNum_->Get() - 1, 0));
}

// The dice hang in a diagonal line from the upper right corner, the first on the first point of
// the path; die i waits 2i frames before it falls.
int32_t CreateDice(Ptr<SubForm> form, const Array<int32_t>& num) {
  Ref<SugorokuBoard::Records> dice = New<SugorokuBoard::Records>();
  const int32_t n = num.Length();
  int32_t sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    dice->AddElement(Array<int32_t>::Of({num[i], 240 - DIE_SPACING * n + DIE_SPACING * i,
                                         21 + DIE_SPACING * i, 0, 0, 0, 1, 2 * i, 0, 0}));
    sum += num[i];
  }
  Board(form)->dice = dice;
  return sum;
}

int32_t GetSugorokuCameraMax() {
  Ptr<Player> player = ThePlayer();
  if (player == nullptr || player->dice_ == nullptr) return 0;
  return SQUER_STEP * player->dice_->GetSheet()->Size() - 215;
}

// ---- the queue ----

void ClearScript(Ptr<SubForm> form) {
  Board(form)->script->RemoveAllElements();
  // While a command runs, the head it inserts behind has just been removed, so insertion restarts
  // at the front. The value -1 means that no command is running, and it stays.
  if (form->insertScriptIndex_ != -1) form->insertScriptIndex_ = 0;
}

// Outside the interpreter a command goes to the end of the queue. While one is running, new ones
// go behind it but ahead of those already waiting, and keep their order: X adding A and B to [X,
// Y] gives [X, A, B, Y].
void AddCommand(Ptr<SubForm> form, const Array<int32_t>& script) {
  Ptr<SugorokuBoard::Records> queue = Board(form)->script;
  if (form->insertScriptIndex_ == -1) {
    queue->AddElement(script);
    return;
  }
  queue->InsertElementAt(script, std::min(form->insertScriptIndex_, queue->Size()));
  form->insertScriptIndex_ += 1;
}

void AddCommandPlayStart(Ptr<SubForm> form, int32_t itemID) {
  AddCommand(form, Array<int32_t>::Of({SCR_PLAY_START, itemID, 0}));
}
void AddCommandThrowDice(Ptr<SubForm> form) {
  AddCommand(form, Array<int32_t>::Of({SCR_THROW_DICE, 0, 0}));
}
void AddCommandWait(Ptr<SubForm> form, int32_t wait) {
  AddCommand(form, Array<int32_t>::Of({SCR_WAIT, wait}));
}
void AddCommandForward(Ptr<SubForm> form) {
  AddCommand(form, Array<int32_t>::Of({SCR_FORWARD, 0, 0}));
}
void AddCommandGetPrizeMotion(Ptr<SubForm> form) {
  AddCommand(form, Array<int32_t>::Of({SCR_GET_PRIZE_MOTION, 0, 0}));
}
void AddCommandGoodBye(Ptr<SubForm> form) {
  AddCommand(form, Array<int32_t>::Of({SCR_GOOD_BYE, 0}));
}
void AddCommandGetPrize(Ptr<SubForm> form, int32_t mode) {
  AddCommand(form, Array<int32_t>::Of({SCR_GET_PRIZE, 0, 0, mode}));
}
void AddCommandEnd(Ptr<SubForm> form) { AddCommand(form, Array<int32_t>::Of({SCR_END, 0})); }
void AddCommandMapChange(Ptr<SubForm> form) {
  AddCommand(form, Array<int32_t>::Of({SCR_MAP_CHANGE, 0, 0}));
}
void AddCommandAddSelkaPoint(Ptr<SubForm> form, int32_t point) {
  AddCommand(form, Array<int32_t>::Of({SCR_ADD_SELKA_POINT, 0, 0, point}));
}
void AddCommandGetEnd(Ptr<SubForm> form, int32_t pos) {
  AddCommand(form, Array<int32_t>::Of({SCR_GET_END, pos}));
}
void AddCommandBackMove(Ptr<SubForm> form, int32_t backNum) {
  AddCommand(form, Array<int32_t>::Of({SCR_BACK_MOVE, 0, 0, backNum, 0}));
}

void InsertCommandGoodBye(Ptr<SubForm> form) {
  Board(form)->script->InsertElementAt(Array<int32_t>::Of({SCR_GOOD_BYE, 0}), 0);
}

Array<int32_t> StartScript(Ptr<SubForm> form) {
  form->insertScriptIndex_ = 1;
  return GetFirstScript(form);
}

void EndScript(Ptr<SubForm> form) { form->insertScriptIndex_ = -1; }

Array<int32_t> GetFirstScript(Ptr<SubForm> form) {
  Ptr<SugorokuBoard::Records> queue = Board(form)->script;
  return queue->Size() == 0 ? Array<int32_t>() : queue->ElementAt(0);
}

int32_t GetFirstScriptID(Ptr<SubForm> form) {
  const Array<int32_t> head = GetFirstScript(form);
  return head.IsNull() ? -1 : head[0];
}

int32_t SearchScript(Ptr<SubForm> form, int32_t id) {
  Ptr<SugorokuBoard::Records> queue = Board(form)->script;
  for (int32_t i = 0; i < queue->Size(); ++i) {
    if (queue->ElementAt(i)[0] == id) return i;
  }
  return -1;
}

// ---- the interpreter ----

// Each command holds its own record while it runs, since it may clear the queue, put a command
// in front of itself or leave the queue and then still write its own step.
bool SugorkuScript(Ptr<SubForm> form) {
  // Runs on every way out, exceptions included. With the insert point left open, commands added
  // later from outside would land in second place instead of at the end.
  ScopeGuard closeInsertPoint([&] { EndScript(form); });
  try {
    // Finished commands follow each other within one frame; the loop ends at the first one that
    // waits or stops, or when the queue is empty.
    for (;;) {
      const Array<int32_t> command = StartScript(form);
      if (command.IsNull()) break;
      const ScriptStep step = RunCommand(form, command);
      if (step == ScriptStep::Finish) {
        RemoveCommand(form, command);
        continue;
      }
      if (step == ScriptStep::FinishAndWait) RemoveCommand(form, command);
      break;
    }
  } catch (const Exception&) {
    ShowScriptException(form);
    throw;
  }
  return true;
}

void ShowScriptException(Ptr<SubForm> form) {
  String text = String(u"script err : ") + form->ToString() + u" : ";
  const Array<int32_t> head = GetFirstScript(form);
  for (int32_t i = 0; !head.IsNull() && i < head.Length(); ++i) {
    if (i > 0) text = text + u",";
    text = text + String::FromInt(head[i]);
  }
  Lib::Log(text);
}

}  // namespace marrowtide::form
