#pragma once

// A batch of resource loads run in the background, for loader threads: each `LoadTask` either
// fills a slot that holds a resource set with a set loaded from a packaged directory or from a
// record of store 1, or runs a named loading step of the caller's own. The loader runs its tasks
// one at a time on a worker thread, waits for all of them, reports a percentage and raises the
// first failure.
//
// A slot is a field of a class of the application's own code module, named by its declaring
// class and an expression text ("owner.field", or just "field"); it is found through the
// reflection registry, public or not, static or not.

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "library/core/core.h"
#include "library/util/reflection.h"

namespace selka::tessel::ui {
class ResourceManager;
}

namespace selka::tessel::util {

class LoadTask : public ::Object {
 public:
  enum class States : int32_t { None = 0, Loading = 1, Complete = 2, Failure = 3 };
  // A loading step of the caller, called with the task's name.
  using TaskMethod = std::function<void(const String& name)>;

  // A slot task that loads record `resRecord` of store 1 into `res` (a new set when none).
  LoadTask(const reflection::FieldInfo* fieldInfo, int32_t resRecord, Ref<::Object> obj = nullptr,
           Ref<ui::ResourceManager> res = nullptr);
  // A slot task that loads the packaged directory `resDirectory`.
  LoadTask(const reflection::FieldInfo* fieldInfo, const String& resDirectory,
           Ref<::Object> obj = nullptr, Ref<ui::ResourceManager> res = nullptr);
  // A step task.
  LoadTask(TaskMethod method, const String& name);

  // Runs the task once: a slot that already holds a set keeps it.
  void Execute();

  States State() const { return state_.load(); }
  void SetState(States state) { state_ = state; }
  // The failure of the last run, or none.
  std::exception_ptr Error() const { return error_; }
  void SetError(std::exception_ptr error) { error_ = std::move(error); }

  // The object whose slot is filled; none for a static slot.
  Ref<::Object> Object;
  // The name of a step task; none for a slot task.
  String Name;
  // The slot to fill; none for a step task.
  const reflection::FieldInfo* FieldInfo = nullptr;
  // −1: the task loads from ResDirectory.
  int32_t ResRecord = -1;
  String ResDirectory;
  TaskMethod Method;
  // The set to load into; none for a new set with the default list files.
  Ref<ui::ResourceManager> Resource;

 private:
  std::atomic<States> state_{States::None};
  std::exception_ptr error_;
};

class ResourceLoader : public ::Object {
 public:
  // Queues the task, or puts it in the place of the first queued task that matches it: one of the
  // same name, or for a task without a name one with the same slot.
  void Add(Ref<LoadTask> task);
  void Add(LoadTask::TaskMethod method, const String& name) {
    Add(New<LoadTask>(std::move(method), name));
  }
  // A slot task for the field named by `e` of class `T`, loading the packaged directory.
  template <class T>
  void Add(const std::string& e, const String& resName, Ref<::Object> obj) {
    Add(New<LoadTask>(GetField<T>(obj, e), resName, obj));
  }
  // A slot task for the field named by `e` of class `T`, loading record `resRecord` of store 1
  // into `res` (a new set when none).
  template <class T>
  void Add(const std::string& e, int32_t resRecord, Ref<::Object> obj,
           Ref<ui::ResourceManager> res = nullptr) {
    Add(New<LoadTask>(GetField<T>(obj, e), resRecord, obj, std::move(res)));
  }
  // The field named by `e` of class `T`, looked up by the class's full name in the application's
  // code module. "見つかりません" when there is none; an instance field without `obj` asks for it.
  template <class T>
  static const reflection::FieldInfo* GetField(Ptr<::Object> obj, const std::string& e) {
    return FindField(reflection::TypeOf<T>(), obj, e);
  }

  // Completed tasks × 100 / tasks, at most 100; 0 without tasks.
  int32_t Progress() const;
  // Runs every task that is not complete, one after another on a worker thread, waits for them
  // and raises the first failure in list order. Blocks: call it from a loader thread, never from
  // the UI thread, since loading a set hands its engine work to the UI thread.
  void StartLoading();
  // Runs one task on the worker thread.
  static void CallBack(Ptr<LoadTask> task);

  const std::vector<Ref<LoadTask>>& Tasks() const { return tasks_; }

  // How often the caller of StartLoading looks at its tasks.
  static constexpr int64_t POLL_MILLIS = 10;

 private:
  static const reflection::FieldInfo* FindField(const reflection::TypeInfo* type, Ptr<::Object> obj,
                                                const std::string& e);

  std::vector<Ref<LoadTask>> tasks_;
};

}  // namespace selka::tessel::util
