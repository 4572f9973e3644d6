#pragma once

// Snapshots of field values, of one object, of one type's statics or of the statics of every type
// of the application's own code module, and their restoration: an application can return its
// static state to the snapshot's without a new process. Every field that a restore changes is
// logged. Fields are reached through the reflection registry; UI thread only.

#include <map>
#include <vector>

#include "library/util/reflection.h"

namespace selka::tessel::util {

class FieldInitializer {
 public:
  FieldInitializer() = delete;

  using TypeInfo = reflection::TypeInfo;

  // One saved field; an array is kept as a copy taken at the snapshot.
  struct Data {
    String name;
    const TypeInfo* type = nullptr;
    reflection::Value value;
  };

  // Restores the object's fields when a snapshot of it exists, else takes one; nothing for none.
  static void Execute(Ptr<Object> obj);
  static bool IsBackupFields(Ptr<Object> obj);
  static void BackupFields(Ptr<Object> obj);
  // Nothing when there is no snapshot of the object.
  static void RestoreFields(Ptr<Object> obj);

  // The same for the static fields of a type.
  static void Execute(const TypeInfo* type);
  static bool IsBackupFields(const TypeInfo* type);
  static void BackupFields(const TypeInfo* type);
  static void RestoreFields(const TypeInfo* type);

  static void ExecuteAll();
  // Snapshots the statics of every type of the application's own code module.
  static void BackupAllFields();
  static void RestoreAllFields();
  static bool IsBackupAllFields() { return backupAssembly_; }

  // Forgets every snapshot (for tests).
  static void Clear();

 private:
  static std::vector<Data> Backup(const TypeInfo* type, Ptr<Object> obj);
  static void Restore(const TypeInfo* type, Ptr<Object> obj, const std::vector<Data>& saved);

  static inline std::map<const TypeInfo*, std::vector<Data>> staticFields_;
  // Keyed by the object; the handle keeps the object alive as long as its snapshot.
  static inline std::map<const Object*, std::pair<Ref<Object>, std::vector<Data>>> instanceFields_;
  static inline bool backupAssembly_ = false;
};

}  // namespace selka::tessel::util
