/*
 * Fills resource slots found by reflection and runs named loading steps, as one batch off the
 * calling thread. Add queues or replaces tasks, and StartLoading hands the incomplete ones to one
 * worker, which passes each through CallBack to Execute. The task's state is what the two threads
 * share: the worker ends each task as Complete or Failure, while the caller polls until none is
 * Loading and then rethrows the first failure in list order.
 */
#include "library/io/resource_loader.h"

#include "library/app/code_module.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"

namespace selka::tessel::util {

using ui::ResourceManager;

namespace {
constexpr int32_t M3D_VERSION = 3;
}  // namespace

LoadTask::LoadTask(const reflection::FieldInfo* fieldInfo, int32_t resRecord, Ref<::Object> obj,
                   Ref<ResourceManager> res)
    : Object(std::move(obj)),
      FieldInfo(fieldInfo),
      ResRecord(resRecord),
      Resource(std::move(res)) {}

LoadTask::LoadTask(const reflection::FieldInfo* fieldInfo, const String& resDirectory,
                   Ref<::Object> obj, Ref<ResourceManager> res)
    : Object(std::move(obj)),
      FieldInfo(fieldInfo),
      ResDirectory(resDirectory),
      Resource(std::move(res)) {}

LoadTask::LoadTask(TaskMethod method, const String& name) : Name(name), Method(std::move(method)) {}

void LoadTask::Execute() {
  Ref<ResourceManager> set = Resource != nullptr ? Resource : New<ResourceManager>();
  if (FieldInfo == nullptr) {
    if (Method) Method(Name);
    return;
  }
  const Ptr<::Object> target = FieldInfo->isStatic ? nullptr : Ptr<::Object>(Object);
  // A filled slot counts as success: returning without an exception lets CallBack mark the task
  // Complete.
  if (!reflection::IsNone(FieldInfo->get(target))) return;
  if (ResRecord == -1) {
    set->Load(ResDirectory, M3D_VERSION);
  } else {
    set->Load(io::RecordStore::ReadRecord(io::RecordStore::RESOURCE_STORE, ResRecord), M3D_VERSION);
  }
  // Set only after Load has returned, so a load that throws leaves the slot empty and a later
  // StartLoading can try again.
  FieldInfo->set(target, reflection::ToValue(set));
}

void ResourceLoader::Add(Ref<LoadTask> task) {
  for (Ref<LoadTask>& queued : tasks_) {
    const bool same = !task->Name.IsNull()
                          ? queued->Name == task->Name
                          : queued->Name.IsNull() && queued->FieldInfo == task->FieldInfo;
    if (same) {
      // The replacement takes over the old position, and with it the place in the running order.
      queued = task;
      return;
    }
  }
  tasks_.push_back(task);
}

const reflection::FieldInfo* ResourceLoader::FindField(const reflection::TypeInfo* type,
                                                       Ptr<::Object> obj, const std::string& e) {
  const ui::CodeModule* entry = ui::IApplication::GetEntryAssembly();
  const reflection::ModuleInfo* module =
      entry != nullptr ? reflection::Registry::FindModule(entry->fullName) : nullptr;
  const reflection::TypeInfo* declaring =
      type != nullptr && module != nullptr ? module->FindType(type->fullName) : nullptr;
  const size_t dot = e.rfind('.');
  // Only the part after the last dot names the field: "owner.field" looks up "field".
  const std::string name = dot == std::string::npos ? e : e.substr(dot + 1);
  const reflection::FieldInfo* field = nullptr;
  if (declaring != nullptr) {
    field = declaring->FindField(name, true);
    if (field == nullptr) field = declaring->FindField(name, false);
  }
  if (field == nullptr) throw Exception(u"見つかりません");
  if (!field->isStatic && obj == nullptr) {
    // The message names the object the caller has to pass: "a.b.field" gives "b", a bare "field"
    // gives "this".
    std::string owner = "this";
    if (dot != std::string::npos) {
      const std::string before = e.substr(0, dot);
      const size_t start = before.rfind('.');
      owner = start == std::string::npos ? before : before.substr(start + 1);
    }
    throw Exception(String::FromUtf8(owner) + u" を引数 obj に渡して下さい。");
  }
  return field;
}

int32_t ResourceLoader::Progress() const {
  if (tasks_.empty()) return 0;
  int32_t complete = 0;
  for (const Ref<LoadTask>& task : tasks_) {
    if (task->State() == LoadTask::States::Complete) ++complete;
  }
  // Integer division rounds down: 2 of 3 tasks complete gives 66. Failed tasks count in the total
  // but not as complete.
  return std::min(100, complete * 100 / static_cast<int32_t>(tasks_.size()));
}

void ResourceLoader::CallBack(Ptr<LoadTask> task) {
  try {
    task->Execute();
    task->SetState(LoadTask::States::Complete);
  } catch (const Exception&) {
    // The error is stored before the state changes, because the waiting thread reads it as soon as
    // it sees Failure.
    task->SetError(std::current_exception());
    task->SetState(LoadTask::States::Failure);
  }
}

void ResourceLoader::StartLoading() {
  std::vector<Ref<LoadTask>> pending;
  for (const Ref<LoadTask>& task : tasks_) {
    if (task->State() == LoadTask::States::Complete) continue;
    task->SetError(nullptr);
    // Marked before the worker starts; otherwise the wait below could find nothing Loading and end
    // too early. Failed tasks from an earlier call are queued again here.
    task->SetState(LoadTask::States::Loading);
    pending.push_back(task);
  }
  if (!pending.empty()) {
    // One worker: the tasks run one after another, in the order they were queued.
    Ref<java::lang::JThread> worker = New<java::lang::JThread>([pending] {
      for (const Ref<LoadTask>& task : pending) CallBack(task);
    });
    worker->Start();
  }
  for (;;) {
    bool loading = false;
    for (const Ref<LoadTask>& task : tasks_) {
      if (task->State() == LoadTask::States::Loading) loading = true;
    }
    if (!loading) break;
    java::lang::JThread::Sleep(POLL_MILLIS);
  }
  for (const Ref<LoadTask>& task : tasks_) {
    if (task->State() == LoadTask::States::Failure) std::rethrow_exception(task->Error());
  }
}

}  // namespace selka::tessel::util
