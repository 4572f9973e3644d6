/*
 * Turns textual type and member names into registry entries, then reads, writes or invokes through
 * them. A type name is split into module and type, the module is looked up in the registry, and
 * the type is searched for inside it. Member look-ups start from that type or from the object's
 * dynamic type, and the access goes through the entry's stored callables. The look-ups throw when
 * nothing matches, so their callers use the returned pointers unchecked.
 */
#include "library/util/reflection_util.h"

#include <regex>

namespace selka::tessel::util {

using reflection::Access;
using reflection::Registry;

namespace {

// Compiled at the first call and deliberately not deleted, so the expression stays usable while
// other statics are being destroyed.
const std::regex& ModulePrefix() {
  static const std::regex* prefix = new std::regex(R"(\[([a-zA-Z0-9_.]+)\]\s*([a-zA-Z0-9_.]+))");
  return *prefix;
}

// The module's name and the type name without a bracketed prefix.
std::pair<std::string, std::string> SplitName(const String& typeFullName) {
  // "[Mod] a.B" gives {"Mod", "a.B"}, "a.b.C" gives {"a", "a.b.C"}, and a name without a dot
  // serves as both module and type.
  const std::string name = typeFullName.ToUtf8();
  std::smatch match;
  if (std::regex_search(name, match, ModulePrefix())) return {match[1].str(), match[2].str()};
  const size_t dot = name.find('.');
  return {dot == std::string::npos ? name : name.substr(0, dot), name};
}

// Only the exact module name "host" is redirected: "host.ImageConversion" goes to "host.image" and
// any other "host." type to "host.core". A bracketed "[host.core]" passes through unchanged.
std::string ModuleOf(const std::string& module, const std::string& type) {
  if (module != ReflectionUtil::ENGINE_NAMESPACE) return module;
  return type == ReflectionUtil::ENGINE_IMAGE_CONVERSION
             ? ReflectionUtil::ENGINE_IMAGE_CONVERSION_MODULE
             : ReflectionUtil::ENGINE_CORE_MODULE;
}

const ReflectionUtil::ModuleInfo* FindModule(const std::string& module, const std::string& type) {
  const std::string name = ModuleOf(module, type);
  const ReflectionUtil::ModuleInfo* found = Registry::FindModule(name);
  if (found == nullptr) throw Exception(u"DLLが見つかりません:" + String::FromUtf8(name));
  return found;
}

String FullName(const ReflectionUtil::TypeInfo* type) { return String::FromUtf8(type->fullName); }

// Types are compared by identity, with no widening or base-class match: an int32_t does not fit an
// int64_t parameter, nor a derived object a parameter of its base class.
bool Fits(const ReflectionUtil::MethodInfo& m, const std::vector<ReflectionUtil::Value>& args) {
  if (m.params.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (reflection::IsNone(args[i])) continue;
    // The null test keeps an argument of unknown type from matching a parameter of unknown type,
    // as both would be null.
    if (m.params[i] == nullptr || Registry::TypeOfValue(args[i]) != m.params[i]) return false;
  }
  return true;
}

}  // namespace

const ReflectionUtil::ModuleInfo* ReflectionUtil::GetAssembly(const String& typeFullName) {
  const auto [module, type] = SplitName(typeFullName);
  return FindModule(module, type);
}

const ReflectionUtil::TypeInfo* ReflectionUtil::GetType(const String& typeFullName) {
  const auto [module, type] = SplitName(typeFullName);
  const ModuleInfo* assembly = FindModule(module, type);
  // For "game.Outer.Inner" the names tried are "game.Outer.Inner", "game.Outer+Inner" and
  // "game+Outer+Inner". Each pass uses up one dot, so the loop ends; `type` stays unchanged for
  // the error message.
  std::string name = type;
  for (;;) {
    if (const TypeInfo* found = assembly->FindType(name)) return found;
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) break;
    name[dot] = '+';
  }
  throw Exception(u"クラスが見つかりません:" + String::FromUtf8(type));
}

// Searches just the type's own method list. The result points into that list, so it is valid only
// while the type's entry stays unchanged.
const ReflectionUtil::MethodInfo* ReflectionUtil::GetMethod(const TypeInfo* type,
                                                            const String& methodName,
                                                            const std::vector<Value>* args) {
  std::string name = methodName.ToUtf8();
  if (const size_t paren = name.rfind('('); paren != std::string::npos) name.resize(paren);
  if (args != nullptr) {
    // The first fit in listing order wins, static or instance. Overloads with equal parameter
    // counts therefore depend on that order when the arguments are none.
    for (const MethodInfo& m : type->methods) {
      if (m.name == name && m.access == Access::Public && Fits(m, *args)) return &m;
    }
  } else {
    for (const bool isStatic : {true, false}) {
      for (const MethodInfo& m : type->methods) {
        if (m.name == name && m.access == Access::Public && m.isStatic == isStatic) return &m;
      }
    }
  }
  throw Exception(u"メソッド名が見つかりません:" + FullName(type) + u"." + String::FromUtf8(name));
}

ReflectionUtil::Value ReflectionUtil::InvokeStatic(const String& typeFullName,
                                                   const String& methodName,
                                                   const std::vector<Value>& args) {
  return GetMethod(typeFullName, methodName, &args)->invoke(nullptr, args);
}

ReflectionUtil::Value ReflectionUtil::InvokeOn(Ptr<Object> obj, const String& methodName,
                                               const std::vector<Value>& args) {
  // The search uses the object's dynamic type, not the class of the handle the caller holds.
  return GetMethod(TypeOfObject(obj), methodName, &args)->invoke(obj, args);
}

void ReflectionUtil::Invoke(const String& typeFullName, const String& methodName,
                            const std::vector<Value>& args) {
  InvokeStatic(typeFullName, methodName, args);
}

void ReflectionUtil::Invoke(Ptr<Object> obj, const String& methodName,
                            const std::vector<Value>& args) {
  InvokeOn(obj, methodName, args);
}

const ReflectionUtil::FieldInfo* ReflectionUtil::GetField(const TypeInfo* type,
                                                          const String& fieldName) {
  const std::string name = fieldName.ToUtf8();
  for (const bool isStatic : {true, false}) {
    if (const FieldInfo* f = type->FindField(name, isStatic, Access::Public)) return f;
  }
  throw Exception(u"フィールド名が見つかりません:" + FullName(type) + u"." + fieldName);
}

const ReflectionUtil::PropertyInfo* ReflectionUtil::GetProperty(const TypeInfo* type,
                                                                const String& propertyName) {
  const std::string name = propertyName.ToUtf8();
  for (const bool isStatic : {true, false}) {
    if (const PropertyInfo* p = type->FindProperty(name, isStatic, Access::Public)) return p;
  }
  throw Exception(u"プロパティ名が見つかりません:" + FullName(type) + u"." + propertyName);
}

namespace {

// The member itself, or an error for a member of the wrong kind (static where an instance one is
// wanted, or the other way round).
template <class M>
const M* OfKind(const M* member, bool isStatic) {
  if (member->isStatic != isStatic) throw IllegalArgumentException(String::FromUtf8(member->name));
  return member;
}

void SetProperty(const ReflectionUtil::PropertyInfo* p, Ptr<Object> obj,
                 const ReflectionUtil::Value& value) {
  // Without this test, calling the empty setter of a read-only property would raise
  // std::bad_function_call instead of an error naming the property.
  if (!p->set) throw Exception(u"プロパティに書き込めません:" + String::FromUtf8(p->name));
  p->set(obj, value);
}

}  // namespace

void ReflectionUtil::SetValue(const String& typeFullName, const String& fieldName,
                              const Value& value) {
  // Resolved outside the try, so an unknown module or type is reported as such and does not lead
  // to the property attempt.
  const TypeInfo* type = GetType(typeFullName);
  try {
    // The try covers the look-up, the static check and the write itself, including the value's
    // conversion inside `set`. After an Exception here, an error the caller sees comes from the
    // property attempt below.
    OfKind(GetField(type, fieldName), true)->set(nullptr, value);
    return;
  } catch (const Exception&) {
  }
  SetProperty(OfKind(GetProperty(type, fieldName), true), nullptr, value);
}

void ReflectionUtil::SetValue(Ptr<Object> obj, const String& fieldName, const Value& value) {
  const TypeInfo* type = TypeOfObject(obj);
  try {
    // No kind check here, unlike the overload by type name: a public static field is accepted too,
    // and is preferred to an instance one of the same name.
    GetField(type, fieldName)->set(obj, value);
    return;
  } catch (const Exception&) {
  }
  SetProperty(GetProperty(type, fieldName), obj, value);
}

ReflectionUtil::Value ReflectionUtil::ReadStatic(const String& typeFullName,
                                                 const String& fieldName) {
  const TypeInfo* type = GetType(typeFullName);
  try {
    // Only the raw read is covered. GetValue converts to the requested type after this returns, so
    // a mismatch there does not lead to the property, whereas a failed conversion while setting a
    // field does.
    return OfKind(GetField(type, fieldName), true)->get(nullptr);
  } catch (const Exception&) {
  }
  return OfKind(GetProperty(type, fieldName), true)->get(nullptr);
}

ReflectionUtil::Value ReflectionUtil::ReadMember(Ptr<Object> obj, const String& fieldName) {
  const TypeInfo* type = TypeOfObject(obj);
  try {
    return GetField(type, fieldName)->get(obj);
  } catch (const Exception&) {
  }
  return GetProperty(type, fieldName)->get(obj);
}

reflection::EnumValue ReflectionUtil::GetEnum(const String& typeFullName, int32_t value) {
  const TypeInfo* type = GetType(typeFullName);
  if (!type->isEnum) throw IllegalArgumentException(u"列挙型ではありません:" + typeFullName);
  // The number is not checked against the declared values. The result keeps a pointer to the type,
  // which must outlive it.
  return {type, value};
}

const ReflectionUtil::TypeInfo* ReflectionUtil::TypeOfObject(Ptr<Object> obj) {
  const TypeInfo* type = Registry::TypeOfObject(obj);
  // An unregistered class becomes an exception here, so the member look-ups can dereference the
  // type without a test.
  if (type == nullptr)
    throw Exception(u"クラスが見つかりません:" + String::FromUtf8(obj->TypeName()));
  return type;
}

}  // namespace selka::tessel::util
