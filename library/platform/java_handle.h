#pragma once

// Handles on the phone platform's Java side, as the engine's bridge gives them: a class bound by
// its full name, through which static methods are called and static fields read, and a reference
// to one Java object. The values that cross are those of the bridge (host/device/java.h); the
// helpers below turn the library's texts and arrays into them and back.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/device/java.h"
#include "library/core/core.h"

namespace selka::tessel::native {

// The positional arguments of one Java call.
using JavaArgs = std::vector<host::java::Value>;

class JavaObject : public Object {
 public:
  explicit JavaObject(host::java::ObjectRef object) : object_(std::move(object)) {}

  host::java::Value Call(const char* method, const JavaArgs& args = {});
  host::java::Value Get(const char* field);
  void Set(const char* field, host::java::Value value);
  // Drops the reference on the Java side; the handle is unusable afterwards.
  void Release() { object_.reset(); }
  const host::java::ObjectRef& Handle() const { return object_; }

 protected:
  host::java::ObjectRef& Checked();
  host::java::ObjectRef object_;
};

class JavaClass : public JavaObject {
 public:
  // Binds the class by its full name; a class that the platform lacks raises the Java failure.
  static Ref<JavaClass> Bind(const char* name);
  explicit JavaClass(host::java::ClassRef javaClass)
      : JavaObject(javaClass), class_(std::move(javaClass)) {}
  // A new instance through the class's constructor.
  Ref<JavaObject> Construct(const JavaArgs& args = {});

 private:
  host::java::ClassRef class_;
};

// Converting library values to Java values and back. A null text or array travels as Java null.
host::java::Value ToJava(const String& text);
host::java::Value ToJava(const Array<String>& texts);
host::java::Value ToJava(const Array<int8_t>& bytes);
host::java::Value ToJava(const Array<int64_t>& values);
host::java::Value ToJava(Ptr<JavaObject> object);

String TextFromJava(const host::java::Value& value);
Array<String> TextsFromJava(const host::java::Value& value);
Array<int8_t> BytesFromJava(const host::java::Value& value);
Array<int32_t> IntsFromJava(const host::java::Value& value);
// None for a Java null.
Ref<JavaObject> ObjectFromJava(const host::java::Value& value);

// A failure raised on the Java side; the message begins with the Java class's name.
class JavaException : public Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const override { return "JavaException"; }
};

[[noreturn]] void ThrowJava(const host::java::JavaException& e);
// A failure of the host's own work behind a Java call (a store that cannot be written), raised
// as the failure of that call.
[[noreturn]] void ThrowJavaFromHost(const std::runtime_error& e);

// Runs the body and raises a failure of the Java side as the library's JavaException, so that
// general handlers and the UI-thread queue carry it like any other failure. The library's own
// failures, raised from a callback that the Java side ran, pass unchanged.
template <typename F>
auto Guarded(F&& body) {
  try {
    return body();
  } catch (const host::java::JavaException& e) {
    ThrowJava(e);
  } catch (const Exception&) {
    throw;
  } catch (const std::runtime_error& e) {
    ThrowJavaFromHost(e);
  }
}

// Converts a Java result to T (int, bool, long, float, text, text array, byte array, int array or
// object handle); a value of another type raises ClassCastException.
template <typename T>
T FromJava(const host::java::Value& value) {
  if constexpr (std::is_same_v<T, String>) {
    return TextFromJava(value);
  } else if constexpr (std::is_same_v<T, Array<String>>) {
    return TextsFromJava(value);
  } else if constexpr (std::is_same_v<T, Array<int8_t>>) {
    return BytesFromJava(value);
  } else if constexpr (std::is_same_v<T, Array<int32_t>>) {
    return IntsFromJava(value);
  } else if constexpr (std::is_same_v<T, Ref<JavaObject>>) {
    return ObjectFromJava(value);
  } else {
    return Guarded([&] { return host::java::As<T>(value); });
  }
}

}  // namespace selka::tessel::native
