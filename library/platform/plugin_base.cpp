/*
 * Runs Java calls that need no result on the UI thread, class calls taking the same path as object
 * calls.
 */
#include "library/platform/plugin_base.h"

namespace java::native {

void PluginBase::CallStatic(Ptr<JavaClass> javaClass, const char* methodName,
                            const JavaArgs& args) {
  Call(Ptr<JavaObject>(javaClass), methodName, args);
}

void PluginBase::Call(Ptr<JavaObject> javaObject, const char* methodName, const JavaArgs& args) {
  Ref<JavaObject> target = javaObject;
  // Capturing locals by reference relies on OnUiThread blocking until the task has run.
  selka::tessel::native::OnUiThread([&] { target->Call(methodName, args); });
}

}  // namespace java::native
