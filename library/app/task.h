#pragma once

// A small frame-driven scheduler: a `TaskController` runs a tree of `Task` records once a frame
// through one callback of its owner. Tasks of a chain run one after another (a task's `Next`
// starts when it ends); the children of a task run side by side, each the head of a chain of its
// own, and a task with children ends only when all of them have. A `TaskFrameChecker` lets the
// callback cut a task's life into consecutive spans of frames. Tasks carry typed parameters and
// optional drawing information, and a whole tree can be saved and restored. One thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "library/app/common_control.h"
#include "library/core/core.h"
#include "library/core/types/point.h"
#include "library/core/values/x_number.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::task {

class Task;

// Cuts a task's life into spans: inside one callback, `Check(30)` holds during the task's frames
// 0 to 29 with `Frame` 0 to 29, a following `Check(20)` during frames 30 to 49 with `Frame` 0 to
// 19, and `IsFinished()` from frame 50 on.
class TaskFrameChecker {
 public:
  void Init(Ptr<Task> task);
  // True while the task is inside this span of `length` frames; a span of 0 holds only in the
  // frame where it begins.
  bool Check(int32_t length);
  // True from the start of this span on.
  bool End(int32_t length);
  // The task has lived through every span tested so far.
  bool IsFinished() const;

  // The position inside the span last tested.
  int32_t Frame = 0;
  // The total length of the spans tested so far.
  int32_t Length = 0;
  operator int32_t() const { return Frame; }  // NOLINT: reads as the frame inside the span

 private:
  // The checker lives inside its task, so the link back does not own it.
  Weak<Task> task_;
  int32_t frame_ = 0;
};

class Task : public Object {
 public:
  // Where and what a task draws. `Render` is never saved.
  class PaintInfo : public Object {
   public:
    using RenderMethod = std::function<void(Ptr<ui::Graphics> g, float x, float y, float h,
                                            int32_t seb, int32_t frame)>;

    explicit PaintInfo(bool autoReset = false) : AutoReset(autoReset) {}

    // The position and the four numbers back to a new record's; the arguments, the reset switch
    // and the drawing callback stay.
    void Reset();
    Ptr<PaintInfo> SetSeb(int32_t seb, int32_t frame);
    Ptr<PaintInfo> SetArgs(const Array<int32_t>& args);
    Ptr<PaintInfo> SetRender(RenderMethod render);
    void Serialize(Ptr<java::io::OutputStream> stream);
    void Deserialize(Ptr<java::io::InputStream> stream);

    type::PointF Pos{0, 0, 0};
    int32_t Seb = -1;
    int32_t Frame = -1;
    int32_t Dir = -1;
    int32_t State = -1;
    Array<int32_t> Args;
    // Reset before every run of the task.
    bool AutoReset = false;
    RenderMethod Render;
  };

  Task();
  Task(Ptr<ui::Id> id, const Array<int32_t>& param);
  Task(Ptr<ui::Id> id, const Array<int32_t>& ints, const Array<int64_t>& longs,
       const Array<float>& floats, const Array<String>& strs, Ref<Object> option);

  // The int parameters, read and written as ints.
  int32_t GetI(int32_t index) const { return I[index].Value(); }
  void SetI(int32_t index, int32_t value) { I[index] = secure::XInt(value); }
  int32_t ILength() const { return I.Length(); }

  bool IsEmptyId() const { return Id == nullptr || Id->Value == ui::Id::Empty()->Value; }
  TaskFrameChecker& FrameChecker() { return frameChecker_; }

  void Serialize(Ptr<java::io::OutputStream> stream);
  // Rebuilds the tree below the task; a stored option is made again by its type's name, which
  // the text table keeps.
  void Deserialize(Ptr<java::io::InputStream> stream);
  // "[" + the id's text + ",Frame=" + Frame + "] "
  String ToString() const override;

  // What the task does; the empty id marks a finished task or one that only groups children.
  Ref<ui::Id> Id;
  // −1 until the first run, which sees 0.
  int32_t Frame = -1;
  int32_t Count = -1;
  Array<secure::XInt> I;
  Array<secure::XLong> L;
  Array<float> F;
  Array<String> S;
  // Saved only when it writes itself and its type is registered for reflection.
  Ref<Object> Opt;
  Ref<Task> Next;
  // The heads of the child chains.
  std::vector<Ref<Task>> Childs;
  Ref<PaintInfo> Paint;

 private:
  TaskFrameChecker frameChecker_;
};

class TaskController : public Object {
 public:
  using DoTaskDelegate = std::function<void(Ptr<TaskController>, Ptr<Task>, bool& finish)>;

  explicit TaskController(DoTaskDelegate method = nullptr) : DoTask(std::move(method)) {}
  void SetDoTaskMethod(DoTaskDelegate method) { DoTask = std::move(method); }

  Ptr<Task> First() const { return first_; }
  // The first task's id, or the empty id.
  Ptr<ui::Id> FirstId() const;
  bool Empty() const { return first_ == nullptr; }
  // The last task of the top-level chain, or none.
  Ptr<Task> Last() const;

  // Links the task in after the insertion point (at the end of the top-level chain without one,
  // at its head after BeginInsert) and makes it the insertion point.
  virtual Ptr<Task> Add(Ref<Task> add);
  void BeginInsert() { beginInsert_ = true; }
  // The task ends at its next run, once its children are done; its callback is not called again.
  void Remove(Ptr<Task> task);
  // Opens a child chain under the insertion point: the tasks added next form it.
  void BeginChilds();
  // Goes back to the insertion point before the matching BeginChilds.
  void EndChilds();

  // The first task whose id has that value, depth first, or none.
  Ptr<Task> Search(int32_t id) const { return Search(first_, id); }
  static Ptr<Task> Search(Ptr<Task> task, int32_t id);
  std::vector<Ref<Task>> SearchAll(int32_t id) const;
  static void SearchAll(Ptr<Task> task, int32_t id, std::vector<Ref<Task>>& list);

  // One frame of scheduling. An error of the callback is logged and passes on.
  void Update();
  virtual void Clear();
  // The number of tasks in the top-level chain.
  int32_t GetTotal() const;
  String ToString() const override;
  virtual void OnBeginTask() {}
  virtual void OnEndTask() {}
  // The tree; the insertion point, its stack and the callback are not saved.
  virtual void Serialize(Ptr<java::io::OutputStream> stream);
  virtual void Deserialize(Ptr<java::io::InputStream> stream);

  DoTaskDelegate DoTask;

 private:
  bool Run(Ptr<Task> task);

  Ref<Task> first_;
  Ref<Task> pointer_;
  std::vector<Ref<Task>> stack_;
  bool beginInsert_ = false;
};

}  // namespace selka::tessel::task
