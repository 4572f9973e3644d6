/*
 * Finds type descriptors by C++ type or by name and turns reflected values into text. Built-in
 * scalars, strings and their arrays are answered from static descriptors; other types come from
 * tables that modules fill and empty through the Registry. A value is resolved by what it holds:
 * an object by its runtime type, an std::any by its content. One mutex guards the tables, which
 * store bare pointers, so a module and its types must stay alive while registered and for as long
 * as a caller uses a descriptor it looked up.
 */
#include "library/util/reflection.h"

#include <map>
#include <mutex>

namespace selka::tessel::util::reflection {

namespace {

struct Tables {
  std::mutex lock;
  std::map<std::string, const ModuleInfo*> modules;
  std::map<std::type_index, const TypeInfo*> types;
};

Tables& Registered() {
  // Never destroyed: workers may look types up while the program exits.
  static Tables* tables = new Tables();
  return *tables;
}

template <class T>
TypeInfo MakeScalar(const char* name) {
  TypeInfo info;
  info.fullName = name;
  info.cppType = typeid(T);
  info.isScalar = true;
  return info;
}

// Arrays count as scalars too and are told apart by `element`, which points at the static
// descriptor of the element type.
template <class T>
TypeInfo MakeArray(const char* name) {
  TypeInfo info;
  info.fullName = name;
  info.cppType = typeid(Array<T>);
  info.element = &ScalarType<T>();
  info.isScalar = true;
  return info;
}

}  // namespace

// Each descriptor is built on first use and lives in a function-local static, so its address stays
// the same and can be handed out as a pointer.
#define MT_REFLECTION_SCALAR(T, NAME, ARRAY_NAME)          \
  template <>                                              \
  const TypeInfo& ScalarType<T>() {                        \
    static const TypeInfo info = MakeScalar<T>(NAME);      \
    return info;                                           \
  }                                                        \
  template <>                                              \
  const TypeInfo& ScalarType<Array<T>>() {                 \
    static const TypeInfo info = MakeArray<T>(ARRAY_NAME); \
    return info;                                           \
  }
// A type added here also needs a line in Registry::Find, which has its own list.
MT_REFLECTION_SCALAR(bool, "bool", "bool[]")
MT_REFLECTION_SCALAR(uint8_t, "uint8_t", "uint8_t[]")
MT_REFLECTION_SCALAR(int8_t, "int8_t", "int8_t[]")
MT_REFLECTION_SCALAR(int16_t, "int16_t", "int16_t[]")
MT_REFLECTION_SCALAR(uint16_t, "uint16_t", "uint16_t[]")
MT_REFLECTION_SCALAR(int32_t, "int32_t", "int32_t[]")
MT_REFLECTION_SCALAR(uint32_t, "uint32_t", "uint32_t[]")
MT_REFLECTION_SCALAR(int64_t, "int64_t", "int64_t[]")
MT_REFLECTION_SCALAR(uint64_t, "uint64_t", "uint64_t[]")
MT_REFLECTION_SCALAR(float, "float", "float[]")
MT_REFLECTION_SCALAR(double, "double", "double[]")
MT_REFLECTION_SCALAR(String, "String", "String[]")
#undef MT_REFLECTION_SCALAR

std::string TypeInfo::SimpleName() const {
  // Cuts after the last dot or plus: "a.b.Outer+Inner" gives "Inner". A name without either is
  // returned whole.
  const size_t cut = fullName.find_last_of(".+");
  return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

// Without `access` any access level matches. Only this type's own list is searched, and the result
// points into it.
const FieldInfo* TypeInfo::FindField(const std::string& name, bool isStatic,
                                     std::optional<Access> access) const {
  for (const FieldInfo& f : fields) {
    if (f.name == name && f.isStatic == isStatic && (!access || f.access == *access)) return &f;
  }
  return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(const std::string& name, bool isStatic,
                                           std::optional<Access> access) const {
  for (const PropertyInfo& p : properties) {
    if (p.name == name && p.isStatic == isStatic && (!access || p.access == *access)) return &p;
  }
  return nullptr;
}

// When two names share a number, the first listed wins. A number without a name, or a value
// without a type, is shown as digits.
String EnumValue::Name() const {
  if (type != nullptr) {
    for (const auto& [number, name] : type->enumValues) {
      if (number == value) return name;
    }
  }
  return String::FromInt(value);
}

const TypeInfo* ModuleInfo::FindType(const std::string& fullName) const {
  for (const TypeInfo* type : types) {
    if (type->fullName == fullName) return type;
  }
  return nullptr;
}

// A later registration replaces an earlier one for the same module name or C++ type.
void Registry::AddModule(const ModuleInfo* module) {
  Tables& t = Registered();
  std::lock_guard lock(t.lock);
  t.modules[module->name] = module;
  for (const TypeInfo* type : module->types) t.types[type->cppType] = type;
}

void Registry::RemoveModule(const std::string& name) {
  Tables& t = Registered();
  std::lock_guard lock(t.lock);
  const auto found = t.modules.find(name);
  if (found == t.modules.end()) return;
  for (const TypeInfo* type : found->second->types) {
    const auto entry = t.types.find(type->cppType);
    // Another module may have registered the same C++ type since; its entry holds a different
    // descriptor and must survive this removal.
    if (entry != t.types.end() && entry->second == type) t.types.erase(entry);
  }
  t.modules.erase(found);
}

const ModuleInfo* Registry::FindModule(const std::string& name) {
  Tables& t = Registered();
  std::lock_guard lock(t.lock);
  const auto found = t.modules.find(name);
  // The lock covers the lookup only, not the use of the returned pointer.
  return found == t.modules.end() ? nullptr : found->second;
}

const TypeInfo* Registry::FindType(const std::string& fullName) {
  Tables& t = Registered();
  std::lock_guard lock(t.lock);
  // Modules are walked in name order, so the first by name wins if two hold the same full name.
  // Types added through AddType alone, and the built-in scalars, are not found here.
  for (const auto& [name, module] : t.modules) {
    if (const TypeInfo* type = module->FindType(fullName)) return type;
  }
  return nullptr;
}

// Makes the type known by its C++ type without tying it to a module, so it can be found through
// Find but not by name.
void Registry::AddType(const TypeInfo* type) {
  Tables& t = Registered();
  std::lock_guard lock(t.lock);
  t.types[type->cppType] = type;
}

const TypeInfo* Registry::Find(std::type_index type) {
#define MT_REFLECTION_FIND(T)                     \
  if (type == typeid(T)) return &ScalarType<T>(); \
  if (type == typeid(Array<T>)) return &ScalarType<Array<T>>();
  // Checked before the tables and without the lock, so a registered descriptor cannot replace a
  // built-in one.
  MT_REFLECTION_FIND(bool)
  MT_REFLECTION_FIND(uint8_t)
  MT_REFLECTION_FIND(int8_t)
  MT_REFLECTION_FIND(int16_t)
  MT_REFLECTION_FIND(uint16_t)
  MT_REFLECTION_FIND(int32_t)
  MT_REFLECTION_FIND(uint32_t)
  MT_REFLECTION_FIND(int64_t)
  MT_REFLECTION_FIND(uint64_t)
  MT_REFLECTION_FIND(float)
  MT_REFLECTION_FIND(double)
  MT_REFLECTION_FIND(String)
#undef MT_REFLECTION_FIND
  Tables& t = Registered();
  std::lock_guard lock(t.lock);
  const auto found = t.types.find(type);
  return found == t.types.end() ? nullptr : found->second;
}

const TypeInfo* Registry::TypeOfObject(Ptr<Object> obj) {
  if (obj == nullptr) return nullptr;
  // Applied to a reference to a polymorphic class, typeid names the object's runtime type; applied
  // to `obj` it would name the pointer type.
  const Object& self = *obj;
  return Find(typeid(self));
}

const TypeInfo* Registry::TypeOfValue(const Value& v) {
  if (IsNone(v)) return nullptr;
  if (const Ref<Object>* o = std::get_if<Ref<Object>>(&v)) return TypeOfObject(*o);
  if (const std::any* a = std::get_if<std::any>(&v)) return Find(a->type());
  return std::visit(
      [](const auto& x) -> const TypeInfo* {
        using T = std::decay_t<decltype(x)>;
        // These cases are dealt with above, but the lambda has to compile for every alternative of
        // the variant.
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, Ref<Object>> ||
                      std::is_same_v<T, std::any>) {
          return nullptr;
        } else {
          return &ScalarType<T>();
        }
      },
      v);
}

namespace {

template <class T>
String ScalarText(const T& x) {
  if constexpr (std::is_same_v<T, bool>) {
    return x ? String(u"True") : String(u"False");
  } else if constexpr (std::is_same_v<T, String>) {
    return x.IsNull() ? String(u"null") : x;
  } else if constexpr (std::is_floating_point_v<T>) {
    // The fixed form has six decimals: 2.5 starts as "2.500000" and ends as "2.5". Infinity has no
    // point and is left alone.
    std::string text = std::to_string(x);
    // Drop the trailing zeros of the fixed form, keeping one digit after the point.
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
      while (text.size() > dot + 2 && text.back() == '0') text.pop_back();
      // A whole number loses its point as well: "3.000000" is cut to "3.0" above and to "3" here.
      if (text.back() == '0' && text.size() == dot + 2) text.resize(dot);
    }
    return String::FromUtf8(text);
  } else {
    // The cast makes the one-byte integers print as numbers, not characters.
    return String::FromInt(static_cast<int64_t>(x));
  }
}

}  // namespace

String ValueText(const Value& v) {
  if (IsNone(v)) return u"null";
  return std::visit(
      [&v](const auto& x) -> String {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return u"null";
        } else if constexpr (std::is_same_v<T, Ref<Object>>) {
          return x->ToString();
        } else if constexpr (std::is_same_v<T, std::any>) {
          // Only the type of the content is named, never the content; an unregistered type reads
          // "value".
          const TypeInfo* type = Registry::TypeOfValue(v);
          return type != nullptr ? String::FromUtf8(type->fullName) : String(u"value");
        } else if constexpr (std::is_same_v<T, String>) {
          // Strings are matched before the Length test below, so they give their text and not a
          // type name with a count.
          return ScalarText(x);
        } else if constexpr (requires {
                               x.Length();
                               x.IsNull();
                             }) {
          // An int32_t array of three elements reads "int32_t[](3)".
          return String::FromUtf8(ScalarType<T>().fullName) + u"(" + String::FromInt(x.Length()) +
                 u")";
        } else {
          return ScalarText(x);
        }
      },
      v);
}

}  // namespace selka::tessel::util::reflection
