/*
 * Makes an asynchronous platform task look like a plain call: the caller is held until the task
 * has ended, with each Java call made inside OnUiThread.
 */
#include "library/platform/async_thread.h"

#include "library/platform/platform_call.h"

namespace selka::tessel::native::util {

String AsyncThread::CallStatic(Ptr<JavaClass> javaClass, const char* methodName,
                               const JavaArgs& args) {
  Ref<JavaClass> target = javaClass;
  Ref<JavaObject> task = OnUiThread([&]() -> Ref<JavaObject> {
    if (!IsPhonePlatform()) return nullptr;
    return ObjectFromJava(target->Call(methodName, args));
  });
  if (!task) return nullptr;
  String result;
  bool ended = false;
  while (!ended) {
    ended = OnUiThread([&] {
      // Ends the wait without asking the task, which could not answer off the phone.
      if (!IsPhonePlatform()) return true;
      if (FromJava<bool>(task->Call("isRunning"))) return false;
      result = TextFromJava(task->Call("getResult"));
      return true;
    });
  }
  // Released only here, since every poll and the reading of the result need the handle.
  task->Release();
  return result;
}

}  // namespace selka::tessel::native::util
