#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The desktop's stand-in for the engine's bridge to the phone platform's Java
// classes. The platform layer reaches the phone's plug-in and the platform's
// own classes by class name, method name and positional arguments, exactly as
// it would on the phone; here the classes are C++ objects that the phone
// stand-in (phone.h) registers, and tests may register their own.
namespace host::java {

class Object;
using ObjectRef = std::shared_ptr<Object>;
// A text array; an item without a value is a Java null.
using TextArray = std::vector<std::optional<std::string>>;

// One Java value. monostate is null (a null text, array or object); texts are
// UTF-8.
using Value =
    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, TextArray,
                 std::vector<int32_t>, std::vector<int64_t>, std::vector<uint8_t>, ObjectRef>;
using Args = std::vector<Value>;

// An exception raised on the Java side; `javaClass` is its class name.
class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, const std::string& message)
      : std::runtime_error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}
  const std::string& JavaClass() const { return javaClass_; }

 private:
  std::string javaClass_;
};

// A Java object: methods and fields looked up by name. A method that was not
// defined raises java.lang.NoSuchMethodError, a field
// java.lang.NoSuchFieldError.
class Object {
 public:
  using Method = std::function<Value(Object& self, const Args& args)>;

  explicit Object(std::string className) : className_(std::move(className)) {}
  virtual ~Object() = default;

  const std::string& ClassName() const { return className_; }

  Value Call(std::string_view method, const Args& args = {});
  Value Get(std::string_view field) const;
  void Set(std::string_view field, Value value);

  void Define(std::string name, Method method);
  bool HasMethod(std::string_view name) const;

 private:
  std::string className_;
  mutable std::mutex lock_;
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, Value, std::less<>> fields_;
};

// A Java class: its static methods and fields are those of the Object; `New`
// makes an instance through the constructor that was given, if any.
class Class : public Object {
 public:
  using Constructor = std::function<ObjectRef(const Args& args)>;
  using Object::Object;

  void DefineConstructor(Constructor constructor) { constructor_ = std::move(constructor); }
  ObjectRef New(const Args& args = {});

 private:
  Constructor constructor_;
};
using ClassRef = std::shared_ptr<Class>;

// The class registered under its full name ("selka.android.plugin.Utility").
// Raises java.lang.ClassNotFoundException when there is none.
ClassRef FindClass(std::string_view name);
// Registers (or replaces) a class; the phone stand-in and tests use it.
void RegisterClass(ClassRef javaClass);
// Forgets every class; for tests that set up a world of their own.
void ClearClasses();

// A value's type, for messages: "int", "String", "null", ...
std::string TypeNameOf(const Value& value);

// Unpacks a value as T, raising java.lang.ClassCastException for another type.
// A null unpacks as an empty optional, text array, array or object handle where
// T allows it.
template <typename T>
T As(const Value& value) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  } else {
    if (const T* found = std::get_if<T>(&value)) return *found;
    if constexpr (std::is_same_v<T, ObjectRef> || std::is_same_v<T, TextArray> ||
                  std::is_same_v<T, std::vector<int32_t>> ||
                  std::is_same_v<T, std::vector<int64_t>> ||
                  std::is_same_v<T, std::vector<uint8_t>>) {
      if (std::holds_alternative<std::monostate>(value)) return T{};
    }
  }
  throw JavaException("java.lang.ClassCastException", "cannot use " + TypeNameOf(value));
}

// The argument at `index`, unpacked; a missing argument is an error of the
// call.
template <typename T>
T Arg(const Args& args, size_t index) {
  if (index >= args.size()) {
    throw JavaException("java.lang.IllegalArgumentException",
                        "missing argument " + std::to_string(index));
  }
  return As<T>(args[index]);
}

}  // namespace host::java
