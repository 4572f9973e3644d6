#pragma once

// The small registry that lets library code reach types, fields, properties and methods by name:
// the configuration copies settings by name, loading tasks name the slot they fill, the field
// snapshots walk a type's statics, and the framework's singleton components read their settings
// into fields named in a text.
//
// C++ keeps no such table of its own, so each code module lists what it offers once, in one
// explicit registration function (a `ModuleInfo` handed to `Registry::AddModule`); nothing
// registers itself from a static initialiser. A type is found by its full dotted name inside its
// module, a nested type with "+" before its own name ("a.b.Outer+Inner"), and an object's type by
// its dynamic C++ type.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::util::reflection {

struct TypeInfo;

// A value read from or written to a field or property, or passed to and returned by a method.
// The twelve scalar kinds and their arrays are held as they are, objects as a handle, none as the
// empty state, and any other value type (a rectangle, a colour) as an `std::any`.
using Value = std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t,
                           uint32_t, int64_t, uint64_t, float, double, String, Array<bool>,
                           Array<uint8_t>, Array<int8_t>, Array<int16_t>, Array<uint16_t>,
                           Array<int32_t>, Array<uint32_t>, Array<int64_t>, Array<uint64_t>,
                           Array<float>, Array<double>, Array<String>, Ref<Object>, std::any>;

inline bool IsNone(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  if (const Ref<Object>* o = std::get_if<Ref<Object>>(&v)) return *o == nullptr;
  if (const String* s = std::get_if<String>(&v)) return s->IsNull();
  if (const std::any* a = std::get_if<std::any>(&v)) return !a->has_value();
  return std::visit(
      [](const auto& x) {
        if constexpr (requires { x.IsNull(); }) {
          return x.IsNull();
        } else {
          return false;
        }
      },
      v);
}

// Where a member may be reached from.
enum class Access { Public, NonPublic };

// A field of a type. `get` and `set` take the object for an instance field and none for a static
// one. `attributes` carries the marks that the library reads off fields (the editor information of
// a framework component's fields).
struct FieldInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  // The declared C++ type; for a handle, the class it points to.
  std::type_index cppType = typeid(void);
  bool isStatic = false;
  Access access = Access::Public;
  bool readOnly = false;
  bool constant = false;
  std::function<Value(Ptr<Object>)> get;
  std::function<void(Ptr<Object>, const Value&)> set;
  std::vector<std::any> attributes;

  bool IsPublic() const { return access == Access::Public; }
  template <class A>
  const A* Attribute() const {
    for (const std::any& a : attributes) {
      if (const A* found = std::any_cast<A>(&a)) return found;
    }
    return nullptr;
  }
};

// A property: a named getter and setter pair; `set` is empty for a read-only one.
struct PropertyInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  bool isStatic = false;
  Access access = Access::Public;
  std::function<Value(Ptr<Object>)> get;
  std::function<void(Ptr<Object>, const Value&)> set;
};

// A method; `invoke` takes the object (none for a static method) and the arguments, which match
// `params` in number and type.
struct MethodInfo {
  std::string name;
  bool isStatic = false;
  Access access = Access::Public;
  std::vector<const TypeInfo*> params;
  std::function<Value(Ptr<Object>, const std::vector<Value>&)> invoke;
};

// A type as the registry knows it: the scalar kinds and the classes and enumerations that a module
// lists.
struct TypeInfo {
  std::string fullName;
  std::type_index cppType = typeid(void);
  // The type of the elements for an array type.
  const TypeInfo* element = nullptr;
  // True for the twelve scalar kinds and their arrays, which the field snapshots keep.
  bool isScalar = false;
  // True for a class whose instances are counted objects.
  bool isObject = false;
  // A subclass test for object types: the object is of this type or one derived from it.
  std::function<bool(Ptr<Object>)> isInstance;
  // A new instance, for a type that can be made without arguments; empty otherwise.
  std::function<Ref<Object>()> make;
  // The numbered values of an enumeration, none for other types.
  std::vector<std::pair<int32_t, String>> enumValues;
  bool isEnum = false;

  std::vector<FieldInfo> fields;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;

  // The name after the last "." or "+".
  std::string SimpleName() const;
  const FieldInfo* FindField(const std::string& name, bool isStatic,
                             std::optional<Access> access = std::nullopt) const;
  const PropertyInfo* FindProperty(const std::string& name, bool isStatic,
                                   std::optional<Access> access = std::nullopt) const;
};

// The value of an enumeration by its number; a number that names no declared value keeps it all
// the same, and its name is its number.
struct EnumValue {
  const TypeInfo* type = nullptr;
  int32_t value = 0;
  String Name() const;
};

// A code module: its name and the types it offers.
struct ModuleInfo {
  std::string name;
  std::vector<const TypeInfo*> types;

  const TypeInfo* FindType(const std::string& fullName) const;
};

class Registry {
 public:
  Registry() = delete;
  // Makes the module reachable by its name; a second module of the same name replaces the first.
  // The module must outlive its use.
  static void AddModule(const ModuleInfo* module);
  static void RemoveModule(const std::string& name);
  static const ModuleInfo* FindModule(const std::string& name);
  // The type of that full name in any registered module, or none.
  static const TypeInfo* FindType(const std::string& fullName);
  // The registered type of that C++ type, the scalar kinds included; none when unknown.
  static const TypeInfo* Find(std::type_index type);
  // The type of an object: its dynamic type's, else none.
  static const TypeInfo* TypeOfObject(Ptr<Object> obj);
  // The type of a value: its scalar kind, the dynamic type of its object, none for none.
  static const TypeInfo* TypeOfValue(const Value& v);
  // Registers a class or enumeration type so that it can be found by its C++ type.
  static void AddType(const TypeInfo* type);
};

// The registered types of the scalar kinds and their arrays.
template <class T>
const TypeInfo& ScalarType();
#define MT_REFLECTION_DECLARE_SCALAR(T) \
  template <>                           \
  const TypeInfo& ScalarType<T>();      \
  template <>                           \
  const TypeInfo& ScalarType<Array<T>>();
MT_REFLECTION_DECLARE_SCALAR(bool)
MT_REFLECTION_DECLARE_SCALAR(uint8_t)
MT_REFLECTION_DECLARE_SCALAR(int8_t)
MT_REFLECTION_DECLARE_SCALAR(int16_t)
MT_REFLECTION_DECLARE_SCALAR(uint16_t)
MT_REFLECTION_DECLARE_SCALAR(int32_t)
MT_REFLECTION_DECLARE_SCALAR(uint32_t)
MT_REFLECTION_DECLARE_SCALAR(int64_t)
MT_REFLECTION_DECLARE_SCALAR(uint64_t)
MT_REFLECTION_DECLARE_SCALAR(float)
MT_REFLECTION_DECLARE_SCALAR(double)
MT_REFLECTION_DECLARE_SCALAR(String)
#undef MT_REFLECTION_DECLARE_SCALAR

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};
template <class U>
struct IsRef<Ptr<U>> : std::true_type {};
template <class T, class V>
struct IsAlternative;
template <class T, class... U>
struct IsAlternative<T, std::variant<U...>> : std::bool_constant<(std::is_same_v<T, U> || ...)> {};
// True for the kinds that a value holds as they are.
template <class T>
inline constexpr bool IN_VALUE = IsAlternative<T, Value>::value;
}  // namespace detail

// A value of a C++ variable.
template <class T>
Value ToValue(const T& v) {
  if constexpr (detail::IsRef<T>::value) {
    return Value(Ref<Object>(v));
  } else if constexpr (detail::IN_VALUE<T> && !std::is_same_v<T, std::any>) {
    return Value(v);
  } else {
    return Value(std::any(v));
  }
}

// A value as a C++ variable: the plain unboxing or type check of the value. Another kind raises
// ClassCastException; none gives the type's none (0 for numbers).
template <class T>
T FromValue(const Value& v) {
  if constexpr (std::is_same_v<T, Value>) {
    return v;
  } else if constexpr (detail::IsRef<T>::value) {
    using U = std::remove_reference_t<decltype(*std::declval<T>())>;
    if (std::holds_alternative<std::monostate>(v)) return T(nullptr);
    if (const Ref<Object>* o = std::get_if<Ref<Object>>(&v)) return T(Cast<U>(*o));
    throw ClassCastException(u"値の型が違います");
  } else if constexpr (detail::IN_VALUE<T>) {
    if (const T* x = std::get_if<T>(&v)) return *x;
    if (std::holds_alternative<std::monostate>(v)) return T{};
    throw ClassCastException(u"値の型が違います");
  } else {
    if (const std::any* a = std::get_if<std::any>(&v)) {
      if (const T* x = std::any_cast<T>(a)) return *x;
    }
    if (std::holds_alternative<std::monostate>(v)) return T{};
    throw ClassCastException(u"値の型が違います");
  }
}

// The registry's type of a C++ type: the scalar kinds directly, classes and enumerations once they
// are registered; none otherwise.
template <class T>
const TypeInfo* TypeOf() {
  if constexpr (detail::IsRef<T>::value) {
    using U = std::remove_reference_t<decltype(*std::declval<T>())>;
    return Registry::Find(typeid(U));
  } else if constexpr (detail::IN_VALUE<T> && !std::is_same_v<T, std::any> &&
                       !std::is_same_v<T, std::monostate>) {
    return &ScalarType<T>();
  } else {
    return Registry::Find(typeid(T));
  }
}

template <class T>
std::type_index DeclaredType() {
  if constexpr (detail::IsRef<T>::value) {
    return typeid(std::remove_reference_t<decltype(*std::declval<T>())>);
  } else {
    return typeid(T);
  }
}

// Builds the entry of a class in a module's registration function:
//
//   static TypeInfo info = TypeBuilder<Crate>("game.Crate")
//       .Field("weight_", &Crate::weight_, Access::NonPublic)
//       .Static("count_", &Crate::count_)
//       .Build();
//
// Field types are resolved when the builder runs, so the classes of fields are registered first
// (a field of an unregistered class has no type).
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string fullName) {
    info_.fullName = std::move(fullName);
    info_.cppType = typeid(C);
    if constexpr (std::is_base_of_v<Object, C>) {
      info_.isObject = true;
      info_.isInstance = [](Ptr<Object> o) { return Is<C>(o); };
      if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
        info_.make = [] { return Ref<Object>(New<C>()); };
      }
    }
    if constexpr (std::is_enum_v<C>) info_.isEnum = true;
  }

  template <class T, class CC = C>
  TypeBuilder& Field(std::string name, T CC::*member, Access access = Access::Public,
                     std::vector<std::any> attributes = {}) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeOf<T>();
    f.cppType = DeclaredType<T>();
    f.access = access;
    f.get = [member](Ptr<Object> o) { return ToValue<T>((*Self(o)).*member); };
    f.set = [member](Ptr<Object> o, const Value& v) { (*Self(o)).*member = FromValue<T>(v); };
    f.attributes = std::move(attributes);
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class T, class CC = C>
  TypeBuilder& ReadOnlyField(std::string name, const T CC::*member,
                             Access access = Access::Public) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeOf<T>();
    f.access = access;
    f.readOnly = true;
    f.get = [member](Ptr<Object> o) { return ToValue<T>((*Self(o)).*member); };
    f.set = [name = f.name](Ptr<Object>, const Value&) { ThrowReadOnly(name); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class T>
  TypeBuilder& Static(std::string name, T* variable, Access access = Access::Public) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeOf<T>();
    f.cppType = DeclaredType<T>();
    f.isStatic = true;
    f.access = access;
    f.get = [variable](Ptr<Object>) { return ToValue<T>(*variable); };
    f.set = [variable](Ptr<Object>, const Value& v) { *variable = FromValue<T>(v); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class T>
  TypeBuilder& Constant(std::string name, const T* variable, Access access = Access::Public) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeOf<T>();
    f.isStatic = true;
    f.access = access;
    f.constant = true;
    f.get = [variable](Ptr<Object>) { return ToValue<T>(*variable); };
    f.set = [name = f.name](Ptr<Object>, const Value&) { ThrowReadOnly(name); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // An instance property; `set` may be left out for a read-only one.
  template <class T>
  TypeBuilder& Property(std::string name, std::function<T(Ptr<C>)> get,
                        std::function<void(Ptr<C>, T)> set = nullptr,
                        Access access = Access::Public) {
    PropertyInfo p;
    p.name = std::move(name);
    p.type = TypeOf<T>();
    p.access = access;
    p.get = [get](Ptr<Object> o) { return ToValue<T>(get(Self(o))); };
    if (set) p.set = [set](Ptr<Object> o, const Value& v) { set(Self(o), FromValue<T>(v)); };
    info_.properties.push_back(std::move(p));
    return *this;
  }
  template <class T>
  TypeBuilder& StaticProperty(std::string name, std::function<T()> get,
                              std::function<void(T)> set = nullptr,
                              Access access = Access::Public) {
    PropertyInfo p;
    p.name = std::move(name);
    p.type = TypeOf<T>();
    p.isStatic = true;
    p.access = access;
    p.get = [get](Ptr<Object>) { return ToValue<T>(get()); };
    if (set) p.set = [set](Ptr<Object>, const Value& v) { set(FromValue<T>(v)); };
    info_.properties.push_back(std::move(p));
    return *this;
  }
  // An instance method: any callable taking the object first, then the arguments.
  template <class R, class... A>
  TypeBuilder& Method(std::string name, std::function<R(Ptr<C>, A...)> method,
                      Access access = Access::Public) {
    MethodInfo m;
    m.name = std::move(name);
    m.access = access;
    m.params = {TypeOf<std::decay_t<A>>()...};
    m.invoke = [method](Ptr<Object> o, const std::vector<Value>& args) {
      return Call<R, A...>([&](A... a) { return method(Self(o), a...); }, args,
                           std::index_sequence_for<A...>());
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  template <class R, class... A>
  TypeBuilder& StaticMethod(std::string name, std::function<R(A...)> method,
                            Access access = Access::Public) {
    MethodInfo m;
    m.name = std::move(name);
    m.isStatic = true;
    m.access = access;
    m.params = {TypeOf<std::decay_t<A>>()...};
    m.invoke = [method](Ptr<Object>, const std::vector<Value>& args) {
      return Call<R, A...>(method, args, std::index_sequence_for<A...>());
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  // The values of an enumeration, in declared order.
  TypeBuilder& Values(std::vector<std::pair<int32_t, String>> values) {
    info_.enumValues = std::move(values);
    return *this;
  }

  TypeInfo Build() { return std::move(info_); }

 private:
  static Ptr<C> Self(Ptr<Object> o) {
    if constexpr (std::is_base_of_v<Object, C>) {
      return Cast<C>(o);
    } else {
      throw IllegalStateException(u"インスタンスのない型です");
    }
  }
  [[noreturn]] static void ThrowReadOnly(const std::string& name);
  template <class R, class... A, class F, size_t... I>
  static Value Call(F&& f, const std::vector<Value>& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) throw IllegalArgumentException(u"引数の数が違います");
    if constexpr (std::is_void_v<R>) {
      f(FromValue<std::decay_t<A>>(args[I])...);
      return Value();
    } else {
      return ToValue<R>(f(FromValue<std::decay_t<A>>(args[I])...));
    }
  }

  TypeInfo info_;
};

template <class C>
void TypeBuilder<C>::ThrowReadOnly(const std::string& name) {
  throw IllegalStateException(u"読み取り専用のフィールドです:" + String::FromUtf8(name));
}

// The text form of a value, as the logs show it: numbers in decimal, a text as it is, none as
// "null", an array as its type and length.
String ValueText(const Value& v);

}  // namespace selka::tessel::util::reflection
