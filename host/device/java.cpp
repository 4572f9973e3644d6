/*
 * Looks up methods, fields and classes by name and raises the matching Java exception when one is
 * missing. Classes live in one process-wide registry under its own lock, while an object guards
 * its methods and fields with a lock of its own. A caller usually finds a class first, then calls
 * its static methods or makes an instance with New.
 */
#include "host/device/java.h"

namespace host::java {

namespace {

std::mutex registryLock;
// std::less<> lets find take a string_view without building a string.
std::map<std::string, ClassRef, std::less<>>& Registry() {
  static std::map<std::string, ClassRef, std::less<>> classes;
  return classes;
}

}  // namespace

Value Object::Call(std::string_view method, const Args& args) {
  Method body;
  {
    std::lock_guard guard(lock_);
    const auto found = methods_.find(method);
    if (found == methods_.end()) {
      throw JavaException("java.lang.NoSuchMethodError", className_ + "." + std::string(method));
    }
    // The function is copied, so it stays valid if Define replaces it during the call.
    body = found->second;
  }
  // Run outside the lock: a method may call back into its own object.
  return body(*this, args);
}

Value Object::Get(std::string_view field) const {
  std::lock_guard guard(lock_);
  const auto found = fields_.find(field);
  if (found == fields_.end()) {
    throw JavaException("java.lang.NoSuchFieldError", className_ + "." + std::string(field));
  }
  // Returns a copy: changing a returned array leaves the field as it was, whereas an object handle
  // still refers to the same object.
  return found->second;
}

void Object::Set(std::string_view field, Value value) {
  std::lock_guard guard(lock_);
  fields_.insert_or_assign(std::string(field), std::move(value));
}

void Object::Define(std::string name, Method method) {
  std::lock_guard guard(lock_);
  methods_.insert_or_assign(std::move(name), std::move(method));
}

bool Object::HasMethod(std::string_view name) const {
  std::lock_guard guard(lock_);
  return methods_.find(name) != methods_.end();
}

ObjectRef Class::New(const Args& args) {
  if (!constructor_) throw JavaException("java.lang.InstantiationException", ClassName());
  return constructor_(args);
}

ClassRef FindClass(std::string_view name) {
  std::lock_guard guard(registryLock);
  const auto found = Registry().find(name);
  if (found == Registry().end()) {
    throw JavaException("java.lang.ClassNotFoundException", std::string(name));
  }
  // The caller shares ownership, so the class outlives its replacement or removal from the
  // registry.
  return found->second;
}

void RegisterClass(ClassRef javaClass) {
  std::lock_guard guard(registryLock);
  Registry().insert_or_assign(javaClass->ClassName(), std::move(javaClass));
}

void ClearClasses() {
  std::lock_guard guard(registryLock);
  Registry().clear();
}

std::string TypeNameOf(const Value& value) {
  // The order must follow the alternatives of Value, since the variant's index picks the name: a
  // std::string has index 5, "String".
  static const char* const NAMES[] = {"null",     "boolean", "int",    "long",   "float", "String",
                                      "String[]", "int[]",   "long[]", "byte[]", "Object"};
  return NAMES[value.index()];
}

}  // namespace host::java
