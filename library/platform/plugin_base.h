#pragma once

// The generic way of calling the Java side by name, for bridges that need no more than a call:
// every operation runs on the UI thread and waits for it. It does not test the platform case;
// its caller does, and using it with a released handle is a failure raised to the caller.

#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"

namespace java::native {

class PluginBase {
 public:
  PluginBase() = delete;

  using JavaClass = selka::tessel::native::JavaClass;
  using JavaObject = selka::tessel::native::JavaObject;
  using JavaArgs = selka::tessel::native::JavaArgs;

  static void CallStatic(Ptr<JavaClass> javaClass, const char* methodName, const JavaArgs& args);
  static void Call(Ptr<JavaObject> javaObject, const char* methodName, const JavaArgs& args);

  template <typename T>
  static T CallStatic(Ptr<JavaClass> javaClass, const char* methodName, const JavaArgs& args) {
    Ref<JavaClass> target = javaClass;
    return selka::tessel::native::OnUiThread(
        [&] { return selka::tessel::native::FromJava<T>(target->Call(methodName, args)); });
  }
  template <typename T>
  static T Call(Ptr<JavaObject> javaObject, const char* methodName, const JavaArgs& args) {
    Ref<JavaObject> target = javaObject;
    return selka::tessel::native::OnUiThread(
        [&] { return selka::tessel::native::FromJava<T>(target->Call(methodName, args)); });
  }
  template <typename T>
  static T GetStatic(Ptr<JavaClass> javaClass, const char* fieldName) {
    return Get<T>(Ptr<JavaObject>(javaClass), fieldName);
  }
  template <typename T>
  static T Get(Ptr<JavaObject> javaObject, const char* fieldName) {
    Ref<JavaObject> target = javaObject;
    return selka::tessel::native::OnUiThread(
        [&] { return selka::tessel::native::FromJava<T>(target->Get(fieldName)); });
  }
};

}  // namespace java::native
