/*
 * Steps a tree of tasks once per Update, and saves or restores it. Update gives the head of the
 * top-level chain to Run, which first recurses into the child chains and then calls the owner's
 * callback for the task itself. A task ends when its id is emptied, and its chain moves on once
 * its children are gone too. The building calls and Run share the insertion point, so an Add made
 * inside the callback lands right behind the running task. Serialize and Deserialize must stay in
 * step, field by field.
 */
#include "library/app/task.h"

#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/i_serializable.h"
#include "library/io/stream_util.h"
#include "library/media/text/text_table.h"
#include "library/util/log.h"
#include "library/util/reflection.h"

namespace selka::tessel::task {

using java::io::InputStream;
using java::io::OutputStream;
using util::StreamUtil;

// ---- Frame checker ------------------------------------------------------------------------------

void TaskFrameChecker::Init(Ptr<Task> task) {
  // Run calls this before each callback, so the spans are always measured afresh from the task's
  // current frame.
  task_ = task;
  frame_ = task->Frame;
  Length = 0;
}

// Uses up its length whether or not it holds, so spans must be tested in order. At task frame 35,
// Check(30) sees 35, fails and leaves 5; Check(20) then holds with Frame 5. A negative rest means
// the span has not begun.
bool TaskFrameChecker::Check(int32_t length) {
  const int32_t f = frame_;
  frame_ = f - length;
  Frame = f;
  Length += length;
  // The range test could never hold for a length of 0, hence the separate case.
  return length == 0 ? f == 0 : 0 <= f && f < length;
}

// Has no upper limit: with 25 frames left over, End(20) holds and Frame is 25. The length is still
// used up, so a later span starts 20 frames on.
bool TaskFrameChecker::End(int32_t length) {
  const int32_t f = frame_;
  frame_ = f - length;
  Frame = f;
  Length += length;
  return length == 0 ? f == 0 : f >= 0;
}

// Counts just the spans tested in this callback: ask after all of them, since with none tested
// Length is 0 and the answer is already true.
bool TaskFrameChecker::IsFinished() const { return task_.Get()->Frame >= Length; }

// ---- Paint information --------------------------------------------------------------------------

void Task::PaintInfo::Reset() {
  Pos = type::PointF(0, 0, 0);
  Seb = -1;
  Frame = -1;
  Dir = -1;
  State = -1;
}

Ptr<Task::PaintInfo> Task::PaintInfo::SetSeb(int32_t seb, int32_t frame) {
  Seb = seb;
  Frame = frame;
  return this;
}

Ptr<Task::PaintInfo> Task::PaintInfo::SetArgs(const Array<int32_t>& args) {
  Args = args;
  return this;
}

Ptr<Task::PaintInfo> Task::PaintInfo::SetRender(RenderMethod render) {
  Render = std::move(render);
  return this;
}

// The order and the array argument 4 are the saved format; Deserialize has to match both.
void Task::PaintInfo::Serialize(Ptr<OutputStream> stream) {
  StreamUtil::WriteFloat(stream, Pos.X);
  StreamUtil::WriteFloat(stream, Pos.Y);
  StreamUtil::WriteFloat(stream, Pos.H);
  StreamUtil::WriteInt(stream, Seb);
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Dir);
  StreamUtil::WriteInt(stream, State);
  StreamUtil::WriteArray(stream, Args, 4);
  StreamUtil::WriteBoolean(stream, AutoReset);
}

void Task::PaintInfo::Deserialize(Ptr<InputStream> stream) {
  // Read into locals first, because C++ does not fix the order in which constructor arguments are
  // evaluated and the coordinates could be swapped.
  const float x = StreamUtil::ReadFloat(stream);
  const float y = StreamUtil::ReadFloat(stream);
  const float h = StreamUtil::ReadFloat(stream);
  Pos = type::PointF(x, y, h);
  Seb = StreamUtil::ReadInt(stream);
  Frame = StreamUtil::ReadInt(stream);
  Dir = StreamUtil::ReadInt(stream);
  State = StreamUtil::ReadInt(stream);
  Args = StreamUtil::ReadArray<int32_t>(stream, 4);
  AutoReset = StreamUtil::ReadBoolean(stream);
}

// ---- Task ---------------------------------------------------------------------------------------

Task::Task() : Id(ui::Id::Empty()) {}

Task::Task(Ptr<ui::Id> id, const Array<int32_t>& param) : Id(id) {
  if (param.IsNull()) return;
  I = Array<secure::XInt>(param.Length());
  for (int32_t i = 0; i < param.Length(); ++i) I[i] = secure::XInt(param[i]);
}

Task::Task(Ptr<ui::Id> id, const Array<int32_t>& ints, const Array<int64_t>& longs,
           const Array<float>& floats, const Array<String>& strs, Ref<Object> option)
    : Task(id, ints) {
  if (!longs.IsNull()) {
    L = Array<secure::XLong>(longs.Length());
    for (int32_t i = 0; i < longs.Length(); ++i) L[i] = secure::XLong(longs[i]);
  }
  if (!floats.IsNull()) F = floats;
  if (!strs.IsNull()) S = strs;
  Opt = std::move(option);
}

String Task::ToString() const {
  const String id = Id != nullptr ? Id->ToString() : ui::Id::Empty()->ToString();
  return u"[" + id + u",Frame=" + String::FromInt(Frame) + u"] ";
}

namespace {

// The option's registered type when the option writes itself and can be made again by name.
const util::reflection::TypeInfo* SavableType(Ptr<Object> opt) {
  // An option that fails either test is saved as absent, and the restored task has none.
  if (opt == nullptr || dynamic_cast<util::ISerializable*>(opt.GetObject()) == nullptr) {
    return nullptr;
  }
  const util::reflection::TypeInfo* type = util::reflection::Registry::TypeOfObject(opt);
  return type != nullptr && type->make ? type : nullptr;
}

}  // namespace

// The frame checker is left out because Run sets it up again before each callback.
void Task::Serialize(Ptr<OutputStream> stream) {
  StreamUtil::WriteBoolean(stream, Id != nullptr);
  if (Id != nullptr) {
    Ref<java::io::DataOutputStream> data = New<java::io::DataOutputStream>(stream);
    Id->Serialize(*data);
  }
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Count);
  StreamUtil::WriteArray(stream, I, 4);
  StreamUtil::WriteArray(stream, L, 4);
  StreamUtil::WriteArray(stream, F, 4);
  StreamUtil::WriteArray(stream, S, 4);
  const util::reflection::TypeInfo* optType = SavableType(Opt);
  StreamUtil::WriteBoolean(stream, optType != nullptr);
  if (optType != nullptr) {
    // The number written is an index into the text table, so loading needs a table that gives the
    // same name for it.
    StreamUtil::WriteInt(stream, ui::TextTable::Regist(String::FromUtf8(optType->fullName)));
    StreamUtil::WriteObject(
        stream, Ptr<util::ISerializable>(dynamic_cast<util::ISerializable*>(Opt.GetObject())));
  }
  StreamUtil::WriteBoolean(stream, Next != nullptr);
  // Writes the whole rest of the chain by recursion, so the depth grows with the chain's length.
  if (Next != nullptr) Next->Serialize(stream);
  StreamUtil::WriteInt(stream, static_cast<int32_t>(Childs.size()));
  for (const Ref<Task>& child : Childs) child->Serialize(stream);
  StreamUtil::WriteBoolean(stream, Paint != nullptr);
  if (Paint != nullptr) Paint->Serialize(stream);
}

void Task::Deserialize(Ptr<InputStream> stream) {
  if (StreamUtil::ReadBoolean(stream)) {
    Ref<ui::Id> id = New<ui::Id>();
    Ref<java::io::DataInputStream> data = New<java::io::DataInputStream>(stream);
    id->Deserialize(*data);
    Id = id;
  } else {
    Id = ui::Id::Empty();
  }
  Frame = StreamUtil::ReadInt(stream);
  Count = StreamUtil::ReadInt(stream);
  I = StreamUtil::ReadArray<secure::XInt>(stream, 4);
  L = StreamUtil::ReadArray<secure::XLong>(stream, 4);
  F = StreamUtil::ReadArray<float>(stream, 4);
  S = StreamUtil::ReadArray<String>(stream, 4);
  // Cleared first, so a task that is loaded over does not keep its former option when the stream
  // holds none.
  Opt = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    const String name = ui::TextTable::Get(StreamUtil::ReadInt(stream));
    const util::reflection::TypeInfo* type =
        name.IsNull() ? nullptr : util::reflection::Registry::FindType(name.ToUtf8());
    // Without the type nothing can read the option's data, and the fields behind it would be read
    // from the wrong place; loading stops instead.
    if (type == nullptr || !type->make) {
      throw IllegalStateException(u"タスクの保存データの型が見つかりません:" +
                                  (name.IsNull() ? String(u"null") : name));
    }
    Ref<Object> opt = type->make();
    auto* serializable = dynamic_cast<util::ISerializable*>(opt.GetObject());
    if (serializable == nullptr) throw ClassCastException(name);
    // A byte other than 1 marks no object, and the option stays empty.
    if (StreamUtil::ReadByte(stream) == 1) {
      serializable->Deserialize(stream);
      Opt = opt;
    }
  }
  Next = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    Next = New<Task>();
    Next->Deserialize(stream);
  }
  const int32_t count = StreamUtil::ReadInt(stream);
  // Each child takes more than one byte, so a count above the bytes left must be wrong. Checking
  // here stops a damaged count before any child is made.
  if (count < 0 || count > stream->Available()) {
    throw IllegalArgumentException(u"タスクの子の数が不正です:" + String::FromInt(count));
  }
  Childs.clear();
  for (int32_t i = 0; i < count; ++i) {
    Ref<Task> child = New<Task>();
    child->Deserialize(stream);
    Childs.push_back(child);
  }
  Paint = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    Paint = New<PaintInfo>();
    Paint->Deserialize(stream);
  }
}

// ---- Controller ---------------------------------------------------------------------------------

Ptr<ui::Id> TaskController::FirstId() const {
  return first_ != nullptr && first_->Id != nullptr ? Ptr<ui::Id>(first_->Id) : ui::Id::Empty();
}

Ptr<Task> TaskController::Last() const {
  Ptr<Task> task = first_;
  if (task == nullptr) return nullptr;
  while (task->Next != nullptr) task = task->Next;
  return task;
}

// With the chain A, B and the insertion point at A, adding C and then D gives A, C, D, B.
// BeginInsert affects a single Add. Pass a task without a Next of its own, as linking at the
// insertion point overwrites it.
Ptr<Task> TaskController::Add(Ref<Task> add) {
  if (beginInsert_) {
    if (first_ != nullptr) add->Next = first_;
    first_ = add;
    beginInsert_ = false;
  } else if (first_ == nullptr) {
    first_ = add;
  } else if (pointer_ != nullptr) {
    add->Next = pointer_->Next;
    pointer_->Next = add;
  } else {
    Last()->Next = add;
  }
  pointer_ = add;
  return add;
}

// The node stays linked, so a walk in progress is not broken; Run drops it later.
void TaskController::Remove(Ptr<Task> task) { task->Id = ui::Id::Empty(); }

void TaskController::BeginChilds() {
  // An empty controller gets a task with the empty id, which merely holds the children.
  if (Empty()) Add(New<Task>());
  // Without an insertion point the children go to the first task, not the last.
  if (pointer_ == nullptr) pointer_ = first_;
  stack_.push_back(pointer_);
  // An empty head gives the following Add calls something to link behind. Run finds it finished at
  // once and goes on to its Next in the same frame.
  Ref<Task> head = New<Task>();
  pointer_->Childs.push_back(head);
  pointer_ = head;
}

void TaskController::EndChilds() {
  // An EndChilds without a matching BeginChilds changes nothing.
  if (stack_.empty()) return;
  pointer_ = stack_.back();
  stack_.pop_back();
}

// Looks at a task, then at its children's chains, then at its Next. Finished or removed tasks are
// not found by their former id, since it has been emptied.
Ptr<Task> TaskController::Search(Ptr<Task> task, int32_t id) {
  for (Ptr<Task> t = task; t != nullptr; t = t->Next) {
    if (t->Id != nullptr && t->Id->Value == id) return t;
    for (const Ref<Task>& child : t->Childs) {
      if (Ptr<Task> found = Search(child, id); found != nullptr) return found;
    }
  }
  return nullptr;
}

std::vector<Ref<Task>> TaskController::SearchAll(int32_t id) const {
  std::vector<Ref<Task>> list;
  SearchAll(first_, id, list);
  return list;
}

void TaskController::SearchAll(Ptr<Task> task, int32_t id, std::vector<Ref<Task>>& list) {
  for (Ptr<Task> t = task; t != nullptr; t = t->Next) {
    if (t->Id != nullptr && t->Id->Value == id) list.emplace_back(t);
    for (const Ref<Task>& child : t->Childs) SearchAll(child, id, list);
  }
}

void TaskController::Update() {
  if (first_ == nullptr) return;
  OnBeginTask();
  // When the head is done its successor runs in the same frame, so no frame is lost between two
  // tasks. An exception from the callback leaves this method before OnEndTask.
  while (Run(first_)) {
    first_ = first_->Next;
    if (first_ == nullptr) break;
  }
  OnEndTask();
}

// Runs the children, then the task's own step; true once the task and all its children are done.
bool TaskController::Run(Ptr<Task> task) {
  for (;;) {
    // The index advances only if the slot remains, because erasing moves the next child into
    // position i.
    for (size_t i = 0; i < task->Childs.size();) {
      Ref<Task> child = task->Childs[i];
      bool removed = false;
      while (Run(child)) {
        if (child->Next == nullptr) {
          task->Childs.erase(task->Childs.begin() + static_cast<std::ptrdiff_t>(i));
          removed = true;
          break;
        }
        child = child->Next;
        // The slot must follow the chain, so that the next frame resumes at the current task and
        // not at the finished one.
        task->Childs[i] = child;
      }
      if (!removed) ++i;
    }
    // A grouping or ended task skips the callback and merely waits for its children.
    if (task->IsEmptyId()) break;
    pointer_ = task;
    // Counts runs, not updates: a callback that opens its first children at Frame 0 is called
    // again with Frame 1 within the same Update.
    ++task->Frame;
    ++task->Count;
    if (task->Paint != nullptr && task->Paint->AutoReset) task->Paint->Reset();
    // With no callback set, a task ends at its first run instead of holding up its chain.
    if (!DoTask) {
      task->Id = ui::Id::Empty();
      pointer_ = nullptr;
      break;
    }
    task->FrameChecker().Init(task);
    // Taken before the callback, to tell afterwards whether it opened the task's first children.
    const size_t children = task->Childs.size();
    bool finish = false;
    try {
      DoTask(this, task, finish);
    } catch (const Exception& e) {
      util::Log::Info(u"タスクの実行に失敗しました:" + task->ToString() + u" : " + e.ToString());
      // Cleared so that a later Add does not land behind the failed task. The task keeps its id
      // and is run again by the next Update.
      pointer_ = nullptr;
      throw;
    }
    if (finish) {
      // Tested before the case of new children: a task that opens children and finishes at once is
      // not called again, but stays until they are done.
      task->Id = ui::Id::Empty();
    } else if (children == 0 && !task->Childs.empty()) {
      // The callback opened children: they start in this frame, and the task runs again after.
      pointer_ = nullptr;
      continue;
    }
    pointer_ = nullptr;
    break;
  }
  return task->IsEmptyId() && task->Childs.empty();
}

void TaskController::Clear() {
  first_ = nullptr;
  pointer_ = nullptr;
  stack_.clear();
}

int32_t TaskController::GetTotal() const {
  int32_t total = 0;
  for (Ptr<Task> t = first_; t != nullptr; t = t->Next) ++total;
  return total;
}

String TaskController::ToString() const {
  String text = u"";
  int32_t index = 0;
  for (Ptr<Task> t = first_; t != nullptr; t = t->Next, ++index) {
    if (index > 0) text = text + u"\n";
    text = text + u"[" + String::FromInt(index) + u"] " + t->ToString();
  }
  return text;
}

void TaskController::Serialize(Ptr<OutputStream> stream) {
  StreamUtil::WriteBoolean(stream, first_ != nullptr);
  if (first_ != nullptr) first_->Serialize(stream);
}

void TaskController::Deserialize(Ptr<InputStream> stream) {
  // Also drops the insertion point and its stack, which would refer to the old tree. The callback
  // stays as the owner set it.
  Clear();
  if (!StreamUtil::ReadBoolean(stream)) return;
  first_ = New<Task>();
  first_->Deserialize(stream);
}

}  // namespace selka::tessel::task
