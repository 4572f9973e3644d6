/*
 * Runs a queue of int-array commands tick by tick and turns the moves they ask for into a
 * velocity. RunScript opens an insertion point at index 1 before it hands the head to RunCommand,
 * so what a handler queues lands behind its own command in the order it was queued. Each way out
 * of a step closes that point again, or later commands would still be inserted instead of
 * appended. For a walk MoveBase sets only vx_ and vy_; the caller adds them to the position
 * afterwards. Saving and loading must name the same fields in the same order, as the stream
 * carries no labels.
 */
#include "game/model/world/script_object_base.h"

#include <algorithm>
#include <cmath>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/numbers.h"

namespace marrowtide::game {

using ext::util::Lib;

ScriptObjectBase::ScriptObjectBase() { SetupPositionRing(); }

void ScriptObjectBase::SetupPositionRing() {
  for (float(&place)[2] : positionList_) place[0] = place[1] = 0;
  positionIndex_ = 0;
  positionListNum_ = 0;
  // With the count at 0 the position is taken as it is, not averaged with the zeroed places.
  // Afterwards the count is 1 and the next record goes to place 1.
  RecordPosition();
}

// ---- the command queue ----

void ScriptObjectBase::AddCommand(const Array<int32_t>& script) {
  if (insertScriptIndex_ == -1) {
    script_->AddElement(script);
  } else {
    script_->InsertElementAt(script, insertScriptIndex_);
    // Stepping past the new command keeps the order: a handler that queues A and then B leaves
    // head, A, B.
    ++insertScriptIndex_;
  }
}

void ScriptObjectBase::AddPlainCommand(int32_t id, int32_t a, int32_t b, int32_t c) {
  if (insertScriptIndex_ == -1) {
    script_->AddPlain(id, a, b, c);
  } else {
    script_->InsertPlainAt(id, a, b, c, insertScriptIndex_);
    ++insertScriptIndex_;
  }
}

void ScriptObjectBase::AddCommands(const QueuedCommand* entries, int32_t n) {
  if (insertScriptIndex_ == -1) {
    for (int32_t k = 0; k < n; ++k) {
      const QueuedCommand& entry = entries[k];
      // A positive length marks a command held by value in items; otherwise the entry carries it
      // in handle.
      if (entry.length > 0) {
        script_->AddPlain(entry.items[0], entry.items[1], entry.items[2], entry.items[3]);
      } else {
        script_->AddElement(entry.handle);
      }
    }
    return;
  }
  script_->InsertAllAt(entries, n, insertScriptIndex_);
  insertScriptIndex_ += n;
}

Array<int32_t> ScriptObjectBase::StartScript() {
  // The index is 1 even for an empty queue, where null comes back; RunScript calls this only while
  // a command is waiting.
  insertScriptIndex_ = 1;
  return GetFirstScript();
}

void ScriptObjectBase::EndScript() { insertScriptIndex_ = -1; }

Array<int32_t> ScriptObjectBase::GetFirstScript() {
  if (script_->Size() == 0) return nullptr;
  return script_->ElementAt(0);
}

Array<int32_t> ScriptObjectBase::LookAtFirstScript() const {
  if (script_->Size() == 0) return nullptr;
  return script_->CopyAt(0);
}

int32_t ScriptObjectBase::GetFirstScriptID() { return script_.HeadID(); }

int32_t ScriptObjectBase::SearchScript(int32_t id) {
  for (int32_t i = 0; i < script_->Size(); ++i) {
    if (script_->ElementAt(i)[0] == id) return i;
  }
  return -1;
}

void ScriptObjectBase::ClearScript() {
  script_->RemoveAllElements();
  // The old index would lie beyond the end of the emptied queue. A closed insertion point stays at
  // -1, so commands are still appended.
  if (insertScriptIndex_ != -1) insertScriptIndex_ = 0;
}

bool ScriptObjectBase::RunScript(int32_t thisIndex) {
  while (script_->Size() > 0) {
    // The loop keeps its own handle: the handler may clear the queue or put commands in front of
    // its own, and still writes its phase into the command it was given.
    const Array<int32_t> command = StartScript();
    ScriptStep step;
    try {
      step = RunCommand(command, thisIndex);
    } catch (const Exception&) {
      // The text is built from whatever is at the head now, so it must be written before anything
      // else changes the queue.
      ShowScriptException();
      EndScript();
      throw;
    }
    switch (step) {
      case ScriptStep::REMOVE:
        // This drops whatever is at the head, so a handler that cleared the queue or put a command
        // in front must not answer REMOVE: the new head would be lost unrun.
        script_->RemoveElementAt(0);
        EndScript();
        break;
      case ScriptStep::REMOVE_WAIT:
        script_->RemoveElementAt(0);
        EndScript();
        return true;
      case ScriptStep::WAIT:
        EndScript();
        return true;
      case ScriptStep::CONTINUE:
        // Nothing is removed here, so the handler must have changed the queue, or the same command
        // runs again at once.
        EndScript();
        break;
      case ScriptStep::LEAVE:
        EndScript();
        return false;
    }
  }
  return true;
}

// ---- position, facing and movement ----

void ScriptObjectBase::SetPosition(float x, float y, int32_t dir) {
  x_ = x;
  y_ = y;
  dir_ = dir;
  positionIndex_ = 0;
  positionListNum_ = 0;
  // A move toward the old goal at the old speed must aim from here, not along the old line.
  oldRapid_ = 0;
  RecordPosition();
}

int32_t ScriptObjectBase::GetDir(int32_t dir, float sx, float sy, float rapid,
                                 Ptr<map::MapBase> map) {
  // Squares are compared to spare a root: 0.25 is the square of one half.
  if (map == nullptr || sx * sx + sy * sy < rapid * rapid * 0.25f) return dir;
  const float stepX = static_cast<float>(map->STEP_X);
  const float stepY = static_cast<float>(map->STEP_Y);
  // p and q measure the velocity along the two grid diagonals. With steps of 2 and 1, (2, 1) gives
  // p 4 and q 0, so right; (2, -1) gives p 0 and q -2, so up. Both steps are divisors and must not
  // be 0.
  const float p = stepX * sy / stepY + sx;
  const float q = sy - stepY * sx / stepX;
  if (std::fabs(p) > std::fabs(q)) return p < 0 ? DIR_LEFT : DIR_RIGHT;
  if (std::fabs(p) < std::fabs(q)) return q < 0 ? DIR_UP : DIR_DOWN;
  return dir;
}

bool ScriptObjectBase::MoveBase(float x, float y, float rapid) {
  if (rapid >= 0 && rapid < DEFAULT_SPEED_LIMIT) rapid = GetMoveSpeed();
  // Goals are compared as whole numbers, so a change within the same pixel keeps the stored
  // velocity. An oldRapid_ of 0 makes the next step compute it anew.
  if (FloatToInt(x) != FloatToInt(oldGoalX_) || FloatToInt(y) != FloatToInt(oldGoalY_)) {
    oldGoalX_ = x;
    oldGoalY_ = y;
    oldRapid_ = 0;
  }
  if (rapid < 0) {
    x_ = x;
    y_ = y;
    positionListNum_ = 0;
    RecordPosition();
    return true;
  }
  const float dx = x - x_;
  const float dy = y - y_;
  const float d2 = dx * dx + dy * dy;
  if (d2 < 0.25f) {
    oldRapid_ = 0;
    return true;
  }
  if (d2 > rapid * rapid) {
    if (rapid != oldRapid_) {
      oldRapid_ = rapid;
      const float length = std::sqrt(d2);
      // For an offset of (30, 40) and a speed of 5 the length is 50 and the velocity (3, 4).
      oldVx_ = rapid * dx / length;
      oldVy_ = rapid * dy / length;
    }
    vx_ = oldVx_;
    vy_ = oldVy_;
    return false;
  }
  // The goal is within one step, so the velocity is exactly what remains. The answer is still
  // false, as the caller has yet to apply it; the next call finds the object there and answers
  // true.
  oldRapid_ = 0;
  vx_ = dx;
  vy_ = dy;
  return false;
}

// ---- speech balloon ----

void ScriptObjectBase::SetFukidashi(int32_t id, int32_t time, bool /*draw*/) {
  fukidashiTimeMax_ = time;
  fukidashiNo_ = id;
  fukidashiTime_ = 0;
}

void ScriptObjectBase::ClearFukidashi() {
  overwriteSeb_ = -1;
  fukidashiNo_ = -1;
  // A handler that calls this and then queues more sends those commands to the end of the queue,
  // not behind its own.
  insertScriptIndex_ = -1;
}

void ScriptObjectBase::ShowScriptException() {
  String text =
      String(u"state=") + String::FromInt(state_) + u" : script err : " + ToString() + u" : ";
  const Array<int32_t> head = GetFirstScript();
  if (!head.IsNull()) {
    for (int32_t i = 0; i < head.Length(); ++i) {
      if (i > 0) text += u",";
      text += String::FromInt(head[i]);
    }
  }
  errStr_ = text;
  Lib::Log(text);
}

// ---- the common save block ----

void ScriptObjectBase::SaveBase(Ptr<java::io::DataOutputStream> os) {
  os->WriteFloat(x_);
  os->WriteFloat(y_);
  os->WriteFloat(h_);
  os->WriteFloat(vx_);
  os->WriteFloat(vy_);
  // The facing is an int in memory but one byte in the stream, which 0 to 3 fit.
  os->WriteByte(dir_);
  os->WriteInt(frame_);
  os->WriteByte(hide_);
  os->WriteInt(overwriteSeb_);
  os->WriteInt(seb_);
  os->WriteInt(state_);
  os->WriteInt(script_->Size());
  for (int32_t i = 0; i < script_->Size(); ++i) Lib::WriteIntArray(os, script_->CopyAt(i));
  os->WriteInt(fukidashiTime_);
  os->WriteInt(fukidashiTimeMax_);
  os->WriteInt(fukidashiNo_);
}

void ScriptObjectBase::LoadBase(Ptr<java::io::DataInputStream> is) {
  x_ = is->ReadFloat();
  y_ = is->ReadFloat();
  h_ = is->ReadFloat();
  vx_ = is->ReadFloat();
  vy_ = is->ReadFloat();
  dir_ = is->ReadByte();
  frame_ = is->ReadInt();
  hide_ = is->ReadByte();
  overwriteSeb_ = is->ReadInt();
  seb_ = is->ReadInt();
  state_ = is->ReadInt();
  script_.Renew();
  const int32_t count = is->ReadInt();
  for (int32_t i = 0; i < count; ++i) script_->AddElement(Lib::ReadIntArray(is));
  fukidashiTime_ = is->ReadInt();
  fukidashiTimeMax_ = is->ReadInt();
  fukidashiNo_ = is->ReadInt();
  // The ring is not saved, so it starts again from the loaded position; x_ and y_ must have been
  // read by now.
  SetupPositionRing();
  positionListNum_ = 0;
  RecordPosition();
}

}  // namespace marrowtide::game
