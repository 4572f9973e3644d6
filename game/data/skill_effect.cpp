/*
 * Plays a table of int rows as a timed sequence of sprite animations. The table in scriptData_
 * stays as loaded, while PushScript clones its rows into the queue script_; Script takes commands
 * from the head of that queue and turns them into rows of effect_, whose counters UpdataEffect
 * advances and DrawEffect reads. PushScript is what creates both lists, so it has to run before
 * commands are added and before Updata or DrawEffect. A row starts with a code that decides how
 * its other ints are read, so its writer and its readers must agree on the layout.
 */
#include "game/data/skill_effect.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "library/util/graph.h"

namespace marrowtide::data {

namespace {

// Positions in the running effects.
namespace seb_effect {
// Index 0 of a running row holds its EFF_TYPE_ code. STARTED stays 0 until the effect has been
// through its first update.
constexpr int32_t SEB = 1, X = 2, Y = 3, FRAME = 4, STARTED = 5;
}
namespace stop_move {
// COUNT is 10 because AddEffectStopMove writes the start point a second time at 8 and 9. SEB_FRAME
// is one fixed sprite frame, held during the whole move.
constexpr int32_t SEB = 1, SEB_FRAME = 2, MOVE_FRAME = 3, START_X = 4, START_Y = 5, END_X = 6,
                  END_Y = 7, COUNT = 10;
}
namespace seb_move {
// COUNT counts updates along the path and FRAME the sprite's own animation, so the two run
// independently. SEB and MOVE_FRAME must keep the same indices as in bezier, since UpdataEffect
// reads both kinds of row through these two names.
constexpr int32_t SEB = 1, MOVE_FRAME = 2, START_X = 3, START_Y = 4, END_X = 5, END_Y = 6,
                  COUNT = 7, FRAME = 8;
}
namespace bezier {
constexpr int32_t SEB = 1, MOVE_FRAME = 2, START_X = 3, START_Y = 4, POW_X = 5, POW_Y = 6,
                  END_X = 7, END_Y = 8, COUNT = 9, FRAME = 10;
}
// The wait count of a wait command.
constexpr int32_t WAIT_COUNT = 1;
// The bulge of the eased moves.
constexpr int32_t MOVE_EDGING = 80;
// The curve parameter that stands for the whole path, as a fixed-point one.
constexpr int32_t CURVE_ONE = 4096;

// The operands of a command, after its code.
SkillEffect::Row Operands(const SkillEffect::Row& command) {
  // The row must hold at least its code, as an empty one would give a length of -1; PushScript
  // lets no empty row through.
  SkillEffect::Row operands(command.Length() - 1);
  for (int32_t i = 1; i < command.Length(); ++i) operands[i - 1] = command[i];
  return operands;
}

}  // namespace

Ref<SkillEffect> SkillEffect::UnPack(const String& s) {
  auto effect = New<SkillEffect>();
  // The text is a row count, then each row behind its own length: the fields 2, 2, 1, 10, 4, 0, 7,
  // 5, 6 give [1, 10] and [0, 7, 5, 6], a wait of 10 and then sprite 7 at (5, 6).
  effect->scriptData_ = New<ext::util::StringArrayStream>(s)->GetDoubleArray();
  return effect;
}

Ref<SkillEffect> SkillEffect::GetCopy() const {
  // Only the script table is carried over, row by row so that the two effects share no storage.
  // Target, user and running state start at their defaults, and the copy needs its own PushScript.
  auto copy = New<SkillEffect>();
  if (!scriptData_.IsNull()) {
    copy->scriptData_ = Array<Array<int32_t>>(scriptData_.Length());
    for (int32_t i = 0; i < scriptData_.Length(); ++i) {
      copy->scriptData_[i] = scriptData_[i].IsNull() ? Row() : scriptData_[i].Clone();
    }
  }
  return copy;
}

void SkillEffect::SetTarget(int32_t type, int32_t index, float x, float y, float z) {
  hitType_ = type;
  hitIndex_ = index;
  x_ = x;
  y_ = y;
  z_ = z;
}

void SkillEffect::SetUserInfo(int32_t type, int32_t index, int32_t skillID, float x, float y,
                              float z) {
  userType_ = type;
  userIndex_ = index;
  userSkillID_ = skillID;
  userX_ = x;
  userY_ = y;
  userZ_ = z;
}

void SkillEffect::PushScript() {
  // Fresh lists drop whatever was still queued or running. They are made even without a table, so
  // that commands can be added by hand and Updata can report the end.
  script_ = New<List>();
  effect_ = New<List>();
  if (scriptData_.IsNull()) return;
  for (int32_t i = 0; i < scriptData_.Length(); ++i) {
    const Row& row = scriptData_[i];
    if (row.IsNull() || row.Length() == 0) continue;
    switch (row[0]) {
      case SCRDATA_SEB:
      case SCRDATA_WAIT:
      case SCRDATA_SEB_STOP_MOVE:
      case SCRDATA_FLASH:
      case SCRDATA_SEB_MOVE:
      case SCRDATA_BEZIER:
        // The clone matters because Script counts a wait down inside its row; without it a second
        // PushScript would find the waits used up. The row keeps its SCRDATA_ code and Script
        // compares it with SCR_, so the two sets of constants must stay equal.
        script_->AddElement(row.Clone());
        break;
      default:
        break;
    }
  }
}

void SkillEffect::AddCommandSeb(int32_t seb, int32_t x, int32_t y) {
  script_->AddElement(Row::Of({SCR_SEB, seb, x, y}));
}

void SkillEffect::AddCommandWait(int32_t wait) { script_->AddElement(Row::Of({SCR_WAIT, wait})); }

void SkillEffect::AddCommandSebStopMove(int32_t seb, int32_t sebFrame, int32_t moveFrame,
                                        int32_t startX, int32_t startY, int32_t endX,
                                        int32_t endY) {
  script_->AddElement(
      Row::Of({SCR_SEB_STOP_MOVE, seb, sebFrame, moveFrame, startX, startY, endX, endY}));
}

void SkillEffect::AddCommandFlash() { script_->AddElement(Row::Of({SCR_FLASH})); }

void SkillEffect::AddCommandSebMove(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                                    int32_t endX, int32_t endY) {
  script_->AddElement(Row::Of({SCR_SEB_MOVE, seb, moveFrame, startX, startY, endX, endY}));
}

void SkillEffect::AddCommandBezier(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                                   int32_t powX, int32_t powY, int32_t endX, int32_t endY) {
  script_->AddElement(
      Row::Of({SCR_BEZIER, seb, moveFrame, startX, startY, powX, powY, endX, endY}));
}

void SkillEffect::InsertCommandWait(int32_t wait) {
  // Goes in front of the whole queue, even of a wait already counting down, so the two then run in
  // turn. Effects already running go on meanwhile.
  script_->InsertElementAt(Row::Of({SCR_WAIT, wait}), 0);
}

void SkillEffect::AddEffectSeb(int32_t seb, int32_t x, int32_t y) {
  effect_->AddElement(Row::Of({EFF_TYPE_SEB, seb, x, y, 0, 0}));
}

void SkillEffect::AddEffectStopMove(int32_t seb, int32_t sebFrame, int32_t moveFrame,
                                    int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
  effect_->AddElement(Row::Of({EFF_TYPE_STOP_MOVE, seb, sebFrame, moveFrame, startX, startY, endX,
                               endY, startX, startY, 0}));
}

void SkillEffect::AddEffectSebMove(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                                   int32_t endX, int32_t endY) {
  effect_->AddElement(
      Row::Of({EFF_TYPE_SEB_MOVE, seb, moveFrame, startX, startY, endX, endY, 0, 0}));
}

void SkillEffect::AddEffectBezier(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                                  int32_t powX, int32_t powY, int32_t endX, int32_t endY) {
  effect_->AddElement(
      Row::Of({EFF_TYPE_BEZIER, seb, moveFrame, startX, startY, powX, powY, endX, endY, 0, 0}));
}

bool SkillEffect::Script() {
  // Commands are taken until a wait holds the queue, so sprites listed without a wait between them
  // start in the same update.
  while (script_->Size() > 0) {
    Row command = script_->ElementAt(0);
    const Row op = Operands(command);
    switch (command[0]) {
      case SCR_SEB:
        AddEffectSeb(op[0], op[1], op[2]);
        break;
      case SCR_WAIT:
        // The count is kept in the queued row itself. A wait of 3 returns at 2 and at 1, then
        // reaches 0 on the third update and lets the following commands run in that same call; a
        // wait of 1 or less delays nothing.
        if (--command[WAIT_COUNT] > 0) return true;
        break;
      case SCR_SEB_STOP_MOVE:
        AddEffectStopMove(op[0], op[1], op[2], op[3], op[4], op[5], op[6]);
        break;
      case SCR_SEB_MOVE:
        AddEffectSebMove(op[0], op[1], op[2], op[3], op[4], op[5]);
        break;
      case SCR_BEZIER:
        AddEffectBezier(op[0], op[1], op[2], op[3], op[4], op[5], op[6], op[7]);
        break;
      // Leaves the queue without starting an effect.
      case SCR_FLASH:
        break;
      default:
        return true;
    }
    script_->RemoveElementAt(0);
  }
  return true;
}

void SkillEffect::UpdataEffect() {
  auto app = GameTables::GetInstance();
  // Runs from the end so that removing element i does not shift the elements still to be visited.
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    Row e = effect_->ElementAt(i);
    switch (e[0]) {
      case EFF_TYPE_SEB: {
        // The first update only marks the effect, so that frame 0 is still there for the drawing
        // that follows.
        if (e[seb_effect::STARTED] == 0) {
          e[seb_effect::STARTED] = 1;
          break;
        }
        const int32_t max = app->GetEffectMaxFrame(e[seb_effect::SEB]);
        hitTiming_ = app->CheckEffectHit(e[seb_effect::SEB], e[seb_effect::FRAME]);
        // Wrapping to 0 is the sign that the animation has played once. With 3 frames, the updates
        // after the first move it to 1, to 2 and then to 0, where it is removed.
        e[seb_effect::FRAME] = IntRem(e[seb_effect::FRAME] + 1, max);
        if (e[seb_effect::FRAME] == 0) effect_->RemoveElementAt(i);
        break;
      }
      case EFF_TYPE_STOP_MOVE:
        // The test comes before the increment: with MOVE_FRAME 2 the count goes to 1, 2 and 3, and
        // the fourth update removes the effect.
        if (e[stop_move::MOVE_FRAME] < e[stop_move::COUNT]) {
          effect_->RemoveElementAt(i);
        } else {
          ++e[stop_move::COUNT];
        }
        break;
      case EFF_TYPE_SEB_MOVE:
      case EFF_TYPE_BEZIER: {
        const bool curve = e[0] == EFF_TYPE_BEZIER;
        const int32_t frame = curve ? bezier::FRAME : seb_move::FRAME;
        const int32_t count = curve ? bezier::COUNT : seb_move::COUNT;
        const int32_t max = app->GetEffectMaxFrame(e[seb_move::SEB]);
        // Here a wrap to 0 just repeats the sprite's animation; the end of the move alone ends the
        // effect.
        e[frame] = IntRem(e[frame] + 1, max);
        if (e[seb_move::MOVE_FRAME] < e[count]) {
          effect_->RemoveElementAt(i);
        } else {
          ++e[count];
        }
        break;
      }
      default:
        break;
    }
  }
}

bool SkillEffect::Updata() {
  // Cleared first, so that a hit is reported for a single update.
  hitTiming_ = false;
  // Runs before UpdataEffect, so an effect started now also gets its first update now.
  Script();
  UpdataEffect();
  return script_->Size() == 0 && effect_->Size() == 0;
}

void SkillEffect::DrawEffect(Ptr<selka::tessel::ui::Graphics> g) {
  DrawEffect(g, FloatToInt(x_), FloatToInt(y_));
}

void SkillEffect::DrawEffect(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) {
  using selka::tessel::graph::Graph;
  auto app = GameTables::GetInstance();
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    const Row e = effect_->ElementAt(i);
    switch (e[0]) {
      case EFF_TYPE_SEB:
        app->DrawEffect(g, ofx + e[seb_effect::X], ofy + e[seb_effect::Y], e[seb_effect::SEB],
                        e[seb_effect::FRAME]);
        break;
      case EFF_TYPE_STOP_MOVE: {
        const int32_t x = Graph::Easing(e[stop_move::START_X], e[stop_move::END_X],
                                        e[stop_move::MOVE_FRAME], e[stop_move::COUNT], MOVE_EDGING);
        const int32_t y = Graph::Easing(e[stop_move::START_Y], e[stop_move::END_Y],
                                        e[stop_move::MOVE_FRAME], e[stop_move::COUNT], MOVE_EDGING);
        app->DrawEffect(g, ofx + x, ofy + y, e[stop_move::SEB], e[stop_move::SEB_FRAME]);
        break;
      }
      case EFF_TYPE_SEB_MOVE: {
        const int32_t x = Graph::Easing(e[seb_move::START_X], e[seb_move::END_X],
                                        e[seb_move::MOVE_FRAME], e[seb_move::COUNT], MOVE_EDGING);
        const int32_t y = Graph::Easing(e[seb_move::START_Y], e[seb_move::END_Y],
                                        e[seb_move::MOVE_FRAME], e[seb_move::COUNT], MOVE_EDGING);
        app->DrawEffect(g, ofx + x, ofy + y, e[seb_move::SEB], e[seb_move::FRAME]);
        break;
      }
      case EFF_TYPE_BEZIER: {
        const int32_t moveFrame = e[bezier::MOVE_FRAME];
        // The guard avoids a division by zero for a move of no length. The step is rounded down:
        // with 30 updates it is 4096 / 30 = 136, so count 15 gives 2040, slightly under half the
        // curve.
        const int32_t t = moveFrame == 0 ? 0 : e[bezier::COUNT] * (CURVE_ONE / moveFrame);
        const Array<int32_t> p =
            Graph::Bezier(e[bezier::START_X], e[bezier::START_Y], e[bezier::POW_X],
                          e[bezier::POW_Y], e[bezier::END_X], e[bezier::END_Y], t);
        app->DrawEffect(g, ofx + p[0], ofy + p[1], e[bezier::SEB], e[bezier::FRAME]);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace marrowtide::data
