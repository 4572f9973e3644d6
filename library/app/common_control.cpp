/*
 * Hands out numbered identifiers, gives them names and keys for logs and streams, and passes
 * application events to the current application's receiver. RegistId draws the next number from
 * one counter, and Id::Init builds the key from it, which Regist stores in a process-wide list.
 * Names are found later, on the first call of Name, by asking the declaring type's table which
 * field returns this very object. The five built-in events are made together when one of them is
 * first asked for.
 */
#include "library/app/common_control.h"

#include <mutex>
#include <vector>

#include "library/app/i_application.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace selka::tessel::ui {

namespace {

// The registry of keys and names, shared by every identifier; equal texts share one String.
struct KeyRegistry {
  std::mutex mutex;
  std::vector<String> cache_;
};

KeyRegistry& Registry() {
  // Never deleted, so identifiers used while static objects are being destroyed still find it.
  static KeyRegistry* registry = new KeyRegistry;
  return *registry;
}

// A string in the StreamUtil form: an int length of UTF-8 bytes, −1 for null.
void WriteText(java::io::DataOutputStream& stream, const String& text) {
  if (text.IsNull()) {
    stream.WriteInt(-1);
    return;
  }
  const std::string utf8 = text.ToUtf8();
  stream.WriteInt(static_cast<int32_t>(utf8.size()));
  for (char c : utf8) stream.WriteByte(static_cast<int8_t>(c));
}

String ReadText(java::io::DataInputStream& stream) {
  const int32_t length = stream.ReadInt();
  if (length < 0) return nullptr;
  // The bytes are read one by one, so a damaged length ends at the stream's end instead of
  // asking for that much memory first.
  std::string utf8;
  for (int32_t i = 0; i < length; ++i) utf8.push_back(static_cast<char>(stream.ReadByte()));
  return String::FromUtf8(utf8);
}

Ref<Id> MakeEvent() { return CommonControl::RegistId(); }

}  // namespace

int32_t CommonControl::makeId_ = 0;

// Number 2 of CommonControl gets the key "selka.tessel.ui.CommonControl.2"; without a type the key
// is just "2". The value −1 gets an empty key and adds nothing to the registry.
void Id::Init(int32_t id, const Declarer* type) {
  type_ = type;
  Value = id;
  typeName_ = type != nullptr ? String::FromUtf8(type->fullName) : String(u"");
  if (Value == -1) {
    Key = u"";
  } else {
    const String prefix = type != nullptr ? typeName_ + u"." : String(u"");
    Key = Regist(prefix + String::FromInt(Value));
  }
}

String Id::Regist(const String& s) {
  if (s.IsNull()) return nullptr;
  KeyRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  for (const String& known : registry.cache_) {
    if (known == s) return known;
  }
  registry.cache_.push_back(s);
  return s;
}

String Id::Name() {
  if (!name_.IsNull()) return name_;
  name_ = u"Unknown";
  if (type_ != nullptr) {
    for (const auto& [field, get] : type_->fields) {
      if (get() == this) name_ = String::FromUtf8(field);
    }
  }
  return name_;
}

// Gives, for example, "CommonControl.EVT_SLEEP(2)", keeping only the part of the type name after
// its last dot. The const_cast is needed because Name stores what it finds.
String Id::ToString() const {
  String text = const_cast<Id*>(this)->Name() + u"(" + String::FromInt(Value) + u")";
  const std::u16string_view type = typeName_.IsNull() ? std::u16string_view() : typeName_.View();
  const size_t dot = type.rfind(u'.');
  if (dot == std::u16string_view::npos) return text;
  return String::FromUtf16(type.substr(dot + 1)) + u"." + text;
}

// Two identifiers of different types are equal when their numbers are, in step with GetHashCode,
// which returns the number.
bool Id::Equals(Ptr<Object> obj) const {
  if (Is<Id>(obj)) return Cast<Id>(obj)->Value == Value;
  return obj.GetObject() == this;
}

// Deserialize reads these four items in the same order. Name() is called instead of reading name_,
// which may not have been looked up yet.
void Id::Serialize(java::io::DataOutputStream& stream) {
  WriteText(stream, Name());
  WriteText(stream, typeName_);
  WriteText(stream, Key);
  stream.WriteInt(Value);
}

void Id::Deserialize(java::io::DataInputStream& stream) {
  name_ = Regist(ReadText(stream));
  typeName_ = Regist(ReadText(stream));
  Key = Regist(ReadText(stream));
  Value = stream.ReadInt();
}

Ptr<Id> Id::Empty() {
  static Ref<Id>* empty = new Ref<Id>(New<Id>());
  return *empty;
}

// The events are made in this order at first use, so they take the values 1 to 5.
namespace {
// The numbers depend on the member order and on no RegistId call coming before the first use of an
// event.
struct Events {
  Ref<Id> hidden = MakeEvent();
  Ref<Id> sleep = MakeEvent();
  Ref<Id> browser = MakeEvent();
  Ref<Id> exit = MakeEvent();
  Ref<Id> resume = MakeEvent();
};
Events& TheEvents() {
  static Events* events = new Events;
  return *events;
}
}  // namespace

Ptr<Id> CommonControl::EVT_HIDDEN() { return TheEvents().hidden; }
Ptr<Id> CommonControl::EVT_SLEEP() { return TheEvents().sleep; }
Ptr<Id> CommonControl::EVT_BROWSER() { return TheEvents().browser; }
Ptr<Id> CommonControl::EVT_EXIT() { return TheEvents().exit; }
Ptr<Id> CommonControl::EVT_RESUME() { return TheEvents().resume; }

const Id::Declarer& CommonControl::IdType() {
  // The table holds functions, not identifiers: making an event calls RegistId, which needs this
  // table, so fetching the events here would re-enter the initialisation of `type`.
  static const Id::Declarer* type =
      new Id::Declarer{"selka.tessel.ui.CommonControl",
                       {{"EVT_HIDDEN", [] { return static_cast<const Id*>(EVT_HIDDEN().Get()); }},
                        {"EVT_SLEEP", [] { return static_cast<const Id*>(EVT_SLEEP().Get()); }},
                        {"EVT_BROWSER", [] { return static_cast<const Id*>(EVT_BROWSER().Get()); }},
                        {"EVT_EXIT", [] { return static_cast<const Id*>(EVT_EXIT().Get()); }},
                        {"EVT_RESUME", [] { return static_cast<const Id*>(EVT_RESUME().Get()); }}}};
  return *type;
}

Ref<Id> CommonControl::RegistId() {
  makeId_ += 1;
  return New<Id>(makeId_, &IdType());
}

void CommonControl::DoEvent(Ptr<Id> evtId, int32_t value, const String& key1, Ref<Object> value1,
                            const String& key2, Ref<Object> value2, const String& key3,
                            Ref<Object> value3) {
  std::map<String, Ref<Object>> param;
  // A pair with a null key is left out whatever its value; if two keys are equal, the later pair
  // wins.
  if (!key1.IsNull()) param[key1] = std::move(value1);
  if (!key2.IsNull()) param[key2] = std::move(value2);
  if (!key3.IsNull()) param[key3] = std::move(value3);
  DoEvent(evtId, value, param);
}

void CommonControl::DoEvent(Ptr<Id> evtId, int32_t value,
                            const std::map<String, Ref<Object>>& param) {
  IApplication::GetCurrentApp()->GetCommonControl()->OnEvent(evtId, value, param);
}

}  // namespace selka::tessel::ui
