#pragma once

// What a person's walking pace follows: its job, its set skills and its worn equipment. Each is
// held in a field that reads as the plain value did, and every change made through it, by
// whichever code, moves one count shared by all persons. A person keeps the pace it last found
// together with the count at that moment, and finds it again once the count has moved; changes
// are rare (a job change, a skill set, a piece put on, a record read) and the walkers read their
// pace every tick.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::game {

namespace gear {

// Starts at 1, so that a count of 0 stands for a pace never found.
inline std::atomic<uint64_t> changes{1};

inline uint64_t Count() { return changes.load(std::memory_order_relaxed); }
inline void Changed() { changes.fetch_add(1, std::memory_order_relaxed); }

}  // namespace gear

// The index of the person's current job in the job table.
class JobField {
 public:
  JobField() = default;
  JobField(const JobField& other) : id_(other.id_) { gear::Changed(); }
  JobField& operator=(const JobField& other) { return *this = other.id_; }
  JobField& operator=(int32_t id) {
    id_ = id;
    gear::Changed();
    return *this;
  }
  operator int32_t() const { return id_; }

 private:
  int32_t id_ = 0;
};

// The worn equipment by equipment class: an index of the equipment table, -1 for none. It may be
// null, as the record readers leave it for a record without slots.
class EquipSlots {
 public:
  // One slot: reads as its index; a store moves the count.
  class Slot {
   public:
    operator int32_t() const { return ids_[index_]; }
    Slot& operator=(int32_t id) {
      ids_[index_] = id;
      gear::Changed();
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = static_cast<int32_t>(other); }

   private:
    friend class EquipSlots;
    Slot(const Array<int32_t>& ids, int32_t index) : ids_(ids), index_(index) {}
    const Array<int32_t>& ids_;
    int32_t index_;
  };

  EquipSlots() = default;
  EquipSlots(const EquipSlots& other) : ids_(other.ids_) { gear::Changed(); }
  // The slots share their storage with `other`, as two handles of one array do.
  EquipSlots& operator=(const EquipSlots& other) { return *this = other.ids_; }
  EquipSlots& operator=(Array<int32_t> ids) {
    ids_ = std::move(ids);
    gear::Changed();
    return *this;
  }
  EquipSlots& operator=(std::nullptr_t) { return *this = Array<int32_t>(); }

  bool IsNull() const { return ids_.IsNull(); }
  bool operator==(std::nullptr_t) const { return ids_.IsNull(); }
  int32_t Length() const { return ids_.Length(); }
  Slot operator[](int32_t index) const {
    // The index is checked here, as the array checks it, before the slot is used.
    static_cast<void>(ids_[index]);
    return Slot(ids_, index);
  }
  const int32_t* begin() const { return Ids().begin(); }
  const int32_t* end() const { return Ids().end(); }
  Array<int32_t> Clone() const { return ids_.Clone(); }
  // The array itself, for code that only reads it: a store through it would not be seen.
  const Array<int32_t>& Ids() const { return ids_; }

 private:
  Array<int32_t> ids_;
};

// The ids of the set skills, in slot order. It is used as the list handle was (`skill_->Size()`):
// the arrow reaches the same reads and changes, and the changes move the count.
class SkillList {
 public:
  SkillList() = default;
  SkillList(const SkillList& other) : ids_(other.ids_) { gear::Changed(); }
  explicit SkillList(Ref<java::util::Vector<int32_t>> ids);
  SkillList& operator=(const SkillList& other) { return *this = other.ids_; }
  SkillList& operator=(Ref<java::util::Vector<int32_t>> ids);

  SkillList* operator->() { return this; }
  const SkillList* operator->() const { return this; }

  int32_t Size() const;
  int32_t ElementAt(int32_t index) const;
  bool Contains(int32_t id) const;
  int32_t IndexOf(int32_t id) const;
  void AddElement(int32_t id);
  void InsertElementAt(int32_t id, int32_t index);
  void RemoveElementAt(int32_t index);
  // The list itself, for code that only reads it: a change through it would not be seen.
  Ptr<java::util::Vector<int32_t>> Ids() const { return ids_; }

 private:
  Ref<java::util::Vector<int32_t>> ids_;
};

}  // namespace marrowtide::game
