/*
 * Saves field values through the reflection registry and writes them back later. Each Execute form
 * saves when no snapshot exists and restores when one does; a restore leaves the snapshot in
 * place, so it can be repeated. Backup and Restore serve objects and types alike: a null object
 * selects the static fields, any other the instance fields.
 */
#include "library/util/field_initializer.h"

#include "library/app/code_module.h"
#include "library/app/i_application.h"
#include "library/io/resource_manager.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using reflection::FieldInfo;
using reflection::IsNone;
using reflection::Registry;
using reflection::Value;

namespace {

// One of the twelve scalar kinds or an array of one.
bool IsSupported(const reflection::TypeInfo* type) { return type != nullptr && type->isScalar; }

bool IsArray(const Value& v) {
  return std::visit(
      [](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // Having Clone() is what marks a value as an array here; String is ruled out by name so
        // that a text never counts as one.
        return requires { x.Clone(); }
        &&!std::is_same_v<T, String>;
      },
      v);
}

// A new array with the same elements; anything else as it is.
Value Copy(const Value& v) {
  // Without the clone, snapshot and live field would share their elements, and a later write to
  // the array would change the saved value too.
  return std::visit(
      [&v](const auto& x) -> Value {
        if constexpr (requires { x.Clone(); }) {
          return Value(x.Clone());
        } else {
          return v;
        }
      },
      v);
}

template <class A>
bool SameElements(const A& a, const A& b) {
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); ++i) {
    // Written as a negated ==, so a NaN element differs even from itself and its array counts as
    // changed.
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

// Scalars by value, texts by their units, arrays element by element; one side none and the other
// not differ; values of any other type count as the same.
bool Same(const Value& a, const Value& b) {
  const bool noneA = IsNone(a);
  const bool noneB = IsNone(b);
  if (noneA || noneB) return noneA == noneB;
  // Past this check both sides hold the same alternative, which the std::get below relies on.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&b](const auto& x) -> bool {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, String>) {
          return x == y;
        } else if constexpr (requires { x.Clone(); }) {
          return SameElements(x, y);
        } else if constexpr (std::is_same_v<T, Ref<Object>> || std::is_same_v<T, std::any> ||
                             std::is_same_v<T, std::monostate>) {
          // Object references are not compared, so for them only a change between none and some
          // value is noticed, by the test at the top.
          return true;
        } else {
          return x == y;
        }
      },
      a);
}

String TypeText(const FieldInfo& f) {
  return f.type != nullptr ? String::FromUtf8(f.type->SimpleName()) : String(u"Object");
}

// The result is never null: an unregistered type raises an exception instead. Backup and Restore
// depend on this, since they read the type's fields unchecked.
const reflection::TypeInfo* TypeOf(Ptr<Object> obj) {
  const reflection::TypeInfo* type = Registry::TypeOfObject(obj);
  if (type == nullptr)
    throw Exception(u"クラスが見つかりません:" + String::FromUtf8(obj->TypeName()));
  return type;
}

}  // namespace

std::vector<FieldInitializer::Data> FieldInitializer::Backup(const TypeInfo* type,
                                                             Ptr<Object> obj) {
  const bool statics = obj == nullptr;
  std::vector<Data> saved;
  for (const FieldInfo& f : type->fields) {
    // Read-only and constant fields are left out because a restore sets each field that has a
    // saved entry and a different value.
    if (f.isStatic != statics || f.readOnly || f.constant) continue;
    const Value value = f.get(obj);
    const bool scalar = f.type != nullptr && IsSupported(f.type) && f.type->element == nullptr &&
                        f.type->cppType != typeid(String);
    // In effect this skips a field of unsupported type that holds something. Such a field is saved
    // only while it is none, for example an object not created yet, since Restore can set it back
    // to none but could not rebuild an object.
    if ((scalar || !IsNone(value)) && !IsSupported(f.type)) continue;
    saved.push_back({String::FromUtf8(f.name), f.type, Copy(value)});
  }
  return saved;
}

void FieldInitializer::Restore(const TypeInfo* type, Ptr<Object> obj,
                               const std::vector<Data>& saved) {
  const bool statics = obj == nullptr;
  std::vector<String> lines;
  for (const FieldInfo& f : type->fields) {
    if (f.isStatic != statics) continue;
    const String name = String::FromUtf8(f.name);
    // Entries are matched by name. A field without one, such as an object field that was already
    // filled at the snapshot, keeps its current value.
    for (const Data& data : saved) {
      if (data.name != name) continue;
      const Value current = f.get(obj);
      // An unchanged field gets no setter call and no log line.
      if (Same(current, data.value)) continue;
      const bool array = IsArray(data.value) || (f.type != nullptr && f.type->element != nullptr);
      lines.push_back(StringUtil::FormatString(TypeText(f), 15, u' ', true) + u" : " +
                      StringUtil::FormatString(name, 20, u' ', true) + u" ( " +
                      reflection::ValueText(array ? data.value : current) + u" ⇒ " +
                      reflection::ValueText(data.value) + u" )");
      if (IsSupported(f.type)) {
        // Copied again, so that the application's writes to the restored array do not reach the
        // snapshot and spoil the next restore.
        f.set(obj, Copy(data.value));
      } else {
        // Backup keeps values of unsupported types only when they are none, so at this point the
        // field has been filled since. A resource manager is disposed before the field lets go of
        // it; clearing the field alone would not call Dispose here.
        if (f.cppType == typeid(ui::ResourceManager)) {
          if (const Ref<Object>* held = std::get_if<Ref<Object>>(&current); held && *held) {
            Cast<ui::ResourceManager>(*held)->Dispose();
          }
        }
        f.set(obj, Value());
      }
    }
  }
  if (lines.empty()) return;
  String text = u"[RESTORE FIELDS]  " + String::FromUtf8(type->SimpleName()) + u" (" +
                String::FromInt(static_cast<int64_t>(lines.size())) + u")\n";
  for (size_t i = 0; i < lines.size(); ++i)
    text = text + (i == 0 ? String(u"") : String(u"\n")) + lines[i];
  Log::Info(text);
}

void FieldInitializer::Execute(Ptr<Object> obj) {
  if (obj == nullptr) return;
  if (IsBackupFields(obj)) {
    RestoreFields(obj);
  } else {
    BackupFields(obj);
  }
}

bool FieldInitializer::IsBackupFields(Ptr<Object> obj) {
  return instanceFields_.contains(obj.GetObject());
}

// A second call replaces the earlier snapshot. The right side is evaluated before the map entry is
// made, so when TypeOf throws, no empty entry is left for IsBackupFields to find.
void FieldInitializer::BackupFields(Ptr<Object> obj) {
  instanceFields_[obj.GetObject()] = {Ref<Object>(obj), Backup(TypeOf(obj), obj)};
}

void FieldInitializer::RestoreFields(Ptr<Object> obj) {
  const auto found = instanceFields_.find(obj.GetObject());
  if (found == instanceFields_.end()) return;
  Restore(TypeOf(obj), obj, found->second.second);
}

void FieldInitializer::Execute(const TypeInfo* type) {
  if (type == nullptr) return;
  if (IsBackupFields(type)) {
    RestoreFields(type);
  } else {
    BackupFields(type);
  }
}

bool FieldInitializer::IsBackupFields(const TypeInfo* type) { return staticFields_.contains(type); }

void FieldInitializer::BackupFields(const TypeInfo* type) {
  staticFields_[type] = Backup(type, nullptr);
}

void FieldInitializer::RestoreFields(const TypeInfo* type) {
  const auto found = staticFields_.find(type);
  if (found == staticFields_.end()) return;
  Restore(type, nullptr, found->second);
}

namespace {

// Empty when there is no entry module or the registry does not know its full name; the callers'
// loops then do nothing.
std::vector<const reflection::TypeInfo*> ApplicationTypes() {
  const ui::CodeModule* entry = ui::IApplication::GetEntryAssembly();
  if (entry == nullptr) return {};
  const reflection::ModuleInfo* module = Registry::FindModule(entry->fullName);
  return module != nullptr ? module->types : std::vector<const reflection::TypeInfo*>();
}

}  // namespace

void FieldInitializer::ExecuteAll() {
  // The flag decides, not the map, because snapshots of single types go into the same
  // staticFields_.
  if (backupAssembly_) {
    RestoreAllFields();
  } else {
    BackupAllFields();
  }
}

void FieldInitializer::BackupAllFields() {
  for (const TypeInfo* type : ApplicationTypes()) BackupFields(type);
  backupAssembly_ = true;
}

void FieldInitializer::RestoreAllFields() {
  // A type without a snapshot is passed over by RestoreFields.
  for (const TypeInfo* type : ApplicationTypes()) RestoreFields(type);
}

// The flag must fall together with the maps, or the next ExecuteAll would try to restore from
// nothing instead of saving. Dropping the instance entries also releases the objects they held.
void FieldInitializer::Clear() {
  staticFields_.clear();
  instanceFields_.clear();
  backupAssembly_ = false;
}

}  // namespace selka::tessel::util
