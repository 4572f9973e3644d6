#pragma once

// Look-ups of types, fields, properties and methods by name, with one search order for the whole
// library and Japanese messages for what is not found. A type name is a full dotted name,
// optionally preceded by its module's name in square brackets ("[Mod] a.B"); without one the
// module is the text before the first ".". Names in the engine's namespace are found in the
// engine's core module, except its image-conversion class, which has a module of its own.

#include <string>
#include <vector>

#include "library/util/reflection.h"

namespace selka::tessel::util {

class ReflectionUtil {
 public:
  ReflectionUtil() = delete;

  using Value = reflection::Value;
  using TypeInfo = reflection::TypeInfo;
  using FieldInfo = reflection::FieldInfo;
  using PropertyInfo = reflection::PropertyInfo;
  using MethodInfo = reflection::MethodInfo;
  using ModuleInfo = reflection::ModuleInfo;

  // The engine's namespace and the modules that hold its types.
  static constexpr const char* ENGINE_NAMESPACE = "host";
  static constexpr const char* ENGINE_CORE_MODULE = "host.core";
  static constexpr const char* ENGINE_IMAGE_CONVERSION = "host.ImageConversion";
  static constexpr const char* ENGINE_IMAGE_CONVERSION_MODULE = "host.image";

  // The module of a type name; "DLLが見つかりません:" + the module name when it is not registered.
  static const ModuleInfo* GetAssembly(const String& typeFullName);
  // The type; a name that the module does not hold is tried again with "+" in place of each "."
  // from the right, for nested types; "クラスが見つかりません:" + the name when none is found.
  static const TypeInfo* GetType(const String& typeFullName);
  // With `args`, the public method of that name whose parameters take the arguments' types in
  // order (a none argument fits any); without, the public static method, else the public instance
  // method. A parameter list after the name ("Run(int)") is ignored.
  static const MethodInfo* GetMethod(const TypeInfo* type, const String& methodName,
                                     const std::vector<Value>* args = nullptr);
  static const MethodInfo* GetMethod(const String& typeFullName, const String& methodName,
                                     const std::vector<Value>* args = nullptr) {
    return GetMethod(GetType(typeFullName), methodName, args);
  }

  // Calls the static method; the result is dropped.
  static void Invoke(const String& typeFullName, const String& methodName,
                     const std::vector<Value>& args = {});
  // Calls the method of the object's type on the object; the result is dropped.
  static void Invoke(Ptr<Object> obj, const String& methodName,
                     const std::vector<Value>& args = {});
  template <class T>
  static T Invoke(const String& typeFullName, const String& methodName,
                  const std::vector<Value>& args = {}) {
    return reflection::FromValue<T>(InvokeStatic(typeFullName, methodName, args));
  }
  template <class T>
  static T Invoke(Ptr<Object> obj, const String& methodName, const std::vector<Value>& args = {}) {
    return reflection::FromValue<T>(InvokeOn(obj, methodName, args));
  }

  // The public static field of that name, else the public instance field.
  static const FieldInfo* GetField(const TypeInfo* type, const String& fieldName);
  static const FieldInfo* GetField(const String& typeFullName, const String& fieldName) {
    return GetField(GetType(typeFullName), fieldName);
  }
  // The public static property of that name, else the public instance property.
  static const PropertyInfo* GetProperty(const TypeInfo* type, const String& propertyName);
  static const PropertyInfo* GetProperty(const String& typeFullName, const String& propertyName) {
    return GetProperty(GetType(typeFullName), propertyName);
  }

  // Sets the static field of that name; when that fails in any way, the static property.
  static void SetValue(const String& typeFullName, const String& fieldName, const Value& value);
  // Sets the object's field of that name; when that fails in any way, its property.
  static void SetValue(Ptr<Object> obj, const String& fieldName, const Value& value);
  // The static field's value; when reading the field fails in any way, the static property's.
  template <class T>
  static T GetValue(const String& typeFullName, const String& fieldName) {
    return reflection::FromValue<T>(ReadStatic(typeFullName, fieldName));
  }
  template <class T>
  static T GetValue(Ptr<Object> obj, const String& fieldName) {
    return reflection::FromValue<T>(ReadMember(obj, fieldName));
  }

  // The value of the enumeration type with the number `value`.
  static reflection::EnumValue GetEnum(const String& typeFullName, int32_t value);

 private:
  static Value InvokeStatic(const String& typeFullName, const String& methodName,
                            const std::vector<Value>& args);
  static Value InvokeOn(Ptr<Object> obj, const String& methodName, const std::vector<Value>& args);
  static Value ReadStatic(const String& typeFullName, const String& fieldName);
  static Value ReadMember(Ptr<Object> obj, const String& fieldName);
  static const TypeInfo* TypeOfObject(Ptr<Object> obj);
};

}  // namespace selka::tessel::util
