#pragma once

// The application-wide event receiver and its named identifiers.
//
// The game may subclass `CommonControl` to hear the library's application events; the
// application object holds one. An `Id` is a typed integer identifier whose key ("Type.Value")
// and name (the static field that holds it) are kept for logs and for the saved form of a task
// tree; equal keys share one text.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "library/core/core.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace selka::tessel::ui {

class Id : public Object {
 public:
  // The class that declares identifiers, and where it keeps them: its static fields by name.
  struct Declarer {
    const char* fullName;
    std::vector<std::pair<const char*, const Id* (*)()>> fields;
  };

  Id() : Id(-1, nullptr) {}
  explicit Id(int32_t id, const Declarer* type = nullptr) { Init(id, type); }

  void Init(int32_t id, const Declarer* type);
  // The registry's string equal to `s`, added when new; null for null.
  static String Regist(const String& s);

  // "Unknown", or the name of the static field of the declaring class that holds this very
  // identifier.
  String Name();
  int32_t Value = -1;
  // The full name of the declaring class, or the empty text.
  String Type() const { return typeName_; }
  void SetType(const String& t) { typeName_ = t; }
  String Key;

  String ToString() const override;
  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override { return Value; }
  void Serialize(java::io::DataOutputStream& stream);
  void Deserialize(java::io::DataInputStream& stream);

  friend bool operator==(const Id& a, const Id& b) { return a.Value == b.Value; }
  friend bool operator==(const Id& a, int32_t b) { return a.Value == b; }
  explicit operator int32_t() const { return Value; }

  static Ptr<Id> Empty();

 private:
  String name_;
  const Declarer* type_ = nullptr;
  String typeName_ = u"";
};

class CommonControl : public Object {
 public:
  static Ptr<Id> EVT_HIDDEN();
  static Ptr<Id> EVT_SLEEP();
  static Ptr<Id> EVT_BROWSER();
  static Ptr<Id> EVT_EXIT();
  static Ptr<Id> EVT_RESUME();
  // The class that identifiers made by RegistId belong to.
  static const Id::Declarer& IdType();

  static Ref<Id> RegistId();
  // Builds the parameters from the pairs whose key is given and hands them to the application's
  // receiver.
  static void DoEvent(Ptr<Id> evtId, int32_t value, const String& key1, Ref<Object> value1,
                      const String& key2 = nullptr, Ref<Object> value2 = nullptr,
                      const String& key3 = nullptr, Ref<Object> value3 = nullptr);
  static void DoEvent(Ptr<Id> evtId, int32_t value, const std::map<String, Ref<Object>>& param);

  virtual void OnEvent(Ptr<Id>, int32_t, const std::map<String, Ref<Object>>&) {}
  template <typename T>
  int32_t ToId(const T&) {
    return -1;
  }
  template <typename T>
  T FromId(int32_t) {
    return T{};
  }

 private:
  static int32_t makeId_;
};

}  // namespace selka::tessel::ui
