/*
 * Carries calls and values between the library and the Java side. Each call into the bridge and
 * each conversion back runs under Guarded, so its failures leave here as the library's
 * JavaException, while the library's own exceptions pass through. Null survives in both directions
 * and stays distinct from an empty text or array.
 */
#include "library/platform/java_handle.h"

namespace selka::tessel::native {

namespace java = host::java;

namespace {

// An empty optional marks a null item, so a text array can hold null beside empty texts.
std::optional<std::string> Utf8OrNull(const String& text) {
  if (text.IsNull()) return std::nullopt;
  return text.ToUtf8();
}

}  // namespace

void ThrowJava(const java::JavaException& e) { throw JavaException(String::FromUtf8(e.what())); }

// The prefix keeps the rule that a JavaException's message begins with a Java class name.
void ThrowJavaFromHost(const std::runtime_error& e) {
  throw JavaException(u"java.lang.RuntimeException: " + String::FromUtf8(e.what()));
}

// Turns use after Release into a library exception; Guarded passes it on unchanged.
java::ObjectRef& JavaObject::Checked() {
  if (!object_) throw NullPointerException(u"the Java object was released");
  return object_;
}

java::Value JavaObject::Call(const char* method, const JavaArgs& args) {
  return Guarded([&] { return Checked()->Call(method, args); });
}

java::Value JavaObject::Get(const char* field) {
  return Guarded([&] { return Checked()->Get(field); });
}

void JavaObject::Set(const char* field, java::Value value) {
  Guarded([&] {
    Checked()->Set(field, std::move(value));
    return 0;
  });
}

// The lookup is guarded too, so callers can catch a class the platform lacks as an ordinary
// library Exception.
Ref<JavaClass> JavaClass::Bind(const char* name) {
  return New<JavaClass>(Guarded([&] { return java::FindClass(name); }));
}

Ref<JavaObject> JavaClass::Construct(const JavaArgs& args) {
  if (!class_) throw NullPointerException(u"the Java class was released");
  return New<JavaObject>(Guarded([&] { return class_->New(args); }));
}

java::Value ToJava(const String& text) {
  if (text.IsNull()) return java::Value();
  return text.ToUtf8();
}

java::Value ToJava(const Array<String>& texts) {
  if (texts.IsNull()) return java::Value();
  java::TextArray items;
  for (const String& text : texts) items.push_back(Utf8OrNull(text));
  return items;
}

java::Value ToJava(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return java::Value();
  std::vector<uint8_t> out(static_cast<size_t>(bytes.Length()));
  // The cast keeps the bits: -1 crosses as 255, and BytesFromJava turns 255 back into -1.
  for (int32_t i = 0; i < bytes.Length(); ++i) out[i] = static_cast<uint8_t>(bytes[i]);
  return out;
}

java::Value ToJava(const Array<int64_t>& values) {
  if (values.IsNull()) return java::Value();
  return std::vector<int64_t>(values.begin(), values.end());
}

java::Value ToJava(Ptr<JavaObject> object) {
  if (!object) return java::Value();
  return object->Handle();
}

String TextFromJava(const java::Value& value) {
  const auto text = Guarded([&] { return java::As<std::optional<std::string>>(value); });
  return text ? String::FromUtf8(*text) : String();
}

Array<String> TextsFromJava(const java::Value& value) {
  // Java null gives a null array, while a Java array without items gives one of length 0.
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  const auto items = Guarded([&] { return java::As<java::TextArray>(value); });
  Array<String> out(static_cast<int32_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    // A null item is skipped and its slot keeps what a new array holds.
    if (items[i]) out[static_cast<int32_t>(i)] = String::FromUtf8(*items[i]);
  }
  return out;
}

Array<int8_t> BytesFromJava(const java::Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  const auto bytes = Guarded([&] { return java::As<std::vector<uint8_t>>(value); });
  Array<int8_t> out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    out[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  return out;
}

Array<int32_t> IntsFromJava(const java::Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  const auto ints = Guarded([&] { return java::As<std::vector<int32_t>>(value); });
  Array<int32_t> out(static_cast<int32_t>(ints.size()));
  for (size_t i = 0; i < ints.size(); ++i) out[static_cast<int32_t>(i)] = ints[i];
  return out;
}

Ref<JavaObject> ObjectFromJava(const java::Value& value) {
  auto object = Guarded([&] { return java::As<java::ObjectRef>(value); });
  // Returning none here lets callers test the handle itself, instead of meeting the exception of
  // Checked at their first call.
  if (!object) return nullptr;
  return New<JavaObject>(std::move(object));
}

}  // namespace selka::tessel::native
