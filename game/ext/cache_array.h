#pragma once

// The list that holds every command queue of the game's scripted objects (ships, walkers,
// merchants, battle groups) and the map's route lists.
//
// A logical count stands in front of a backing list whose slots are kept: removing an element
// empties its slot and closes the gap by moving the empty slot to the end, and a later addition
// fills the first empty slot instead of lengthening the list. An insertion takes back a trailing
// empty slot when there is one, so a queue that is refilled at the front (the interpreters push
// commands with InsertElementAt(command, 0)) keeps the length it has reached. Once a queue has
// its working size, adding and removing commands allocates nothing.
//
// Reading at or beyond the count raises Exception("array out "); writes and insertions leave the
// index check to the backing list, whose error is IndexOutOfBoundsException.
//
// CacheArray, the counted list object, also holds the first slot in itself, refreshed by every
// change: a reader of the head then reads the list object, not the backing list too. A command
// queue, which keeps a copy of its head in its own object, holds the slots alone (CacheSlots).
// The list also knows where its last filled slot lies, so that closing a gap and emptying the
// list go over the filled slots only, not over the empty ones that a longer queue left behind.
//
// A queue mostly loses its head: a walker's walk is dozens of moves, and each arrival removes the
// first. While the filled slots are exactly the counted ones, without a gap among them, closing
// the gap behind a removed head moves every later element one slot forward and leaves the empty
// slot at the end; the list then only steps its start one slot on instead, and the emptied slots
// in front of the start stand for the empty slots at the end of the backing list. Any other
// change first moves the elements back to the front, so it sees the backing list as the rules
// lay it out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "library/core/collections/slot.h"
#include "library/core/core.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::ext::util {

namespace cache_array_detail {
[[noreturn]] void ThrowArrayOut();
[[noreturn]] void ThrowIndex(int32_t index, int32_t length);
}  // namespace cache_array_detail

// The slots and the rules, as a value that its holder keeps inside itself: CacheArray below is
// the counted list object of them, and a command queue, which its object reads at every change,
// holds them in the object's own memory, so that a change reads no list object first. The
// backing list is a buffer of its own rather than a std::vector, so that its place and lengths
// take 16 bytes, not 24; the count and the flag of the filled slots come last, for a holder that
// reads them more often than the rest.
template <typename T>
class CacheSlots {
  using S = selka::tessel::util::slot_detail::Slot<T>;

 public:
  using Stored = typename S::Stored;
  using Read = typename S::Read;
  using Param = typename S::Param;

  CacheSlots() = default;
  ~CacheSlots() { Free(); }
  CacheSlots(const CacheSlots& other) { CopyFrom(other); }
  CacheSlots& operator=(const CacheSlots& other) {
    if (this != &other) {
      CacheSlots copy(other);
      Swap(copy);
    }
    return *this;
  }
  CacheSlots(CacheSlots&& other) noexcept { Swap(other); }
  CacheSlots& operator=(CacheSlots&& other) noexcept {
    CacheSlots gone(std::move(other));
    Swap(gone);
    return *this;
  }

  // Every slot of the backing list, the empty ones behind the count included.
  Ref<java::util::Vector<T>> ToVector() const {
    Ref<java::util::Vector<T>> v = New<java::util::Vector<T>>();
    for (uint32_t i = start_; i < length_; ++i) v->AddElement(S::Get(data_[i]));
    for (uint32_t i = 0; i < start_; ++i) v->AddElement(S::Get(data_[i]));
    return v;
  }
  // Empties every slot; the backing list keeps its length.
  void Reset() {
    for (uint32_t i = start_; i < start_ + filled_; ++i) data_[i] = S::Null();
    start_ = 0;
    count_ = 0;
    filled_ = 0;
    dense_ = true;
  }
  void Add(Param obj) {
    const uint32_t at = static_cast<uint32_t>(count_);
    if (dense_ && at == filled_ && !S::IsNull(obj)) {
      // The counted slots stay the filled ones.
      if (start_ + at >= length_) Rewind();
      if (at < length_) {
        data_[start_ + at] = Stored(obj);
      } else {
        PushBack(obj);
      }
      filled_ = at + 1;
      ++count_;
      return;
    }
    Rewind();
    dense_ = false;
    if (at < length_) {
      data_[at] = Stored(obj);
    } else {
      PushBack(obj);
    }
    Wrote(at);
    ++count_;
  }
  int32_t Size() const { return count_; }
  Read ElementAt(int32_t index) const {
    if (index == 0 && count_ > 0) return S::Get(data_[start_]);
    if (index >= count_ || index >= Length()) cache_array_detail::ThrowArrayOut();
    if (index < 0) cache_array_detail::ThrowIndex(index, Length());
    // A counted slot lies behind the start: the slots in front of it are empty ones.
    return S::Get(data_[start_ + static_cast<uint32_t>(index)]);
  }
  // The backing list's first slot as it stands, without a handle of its own; only while the
  // backing list has a slot.
  const Stored& Head() const { return data_[start_]; }
  // Where the counted element at `index` is kept; null outside the count. Valid until the next
  // change.
  const Stored* SlotOf(int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    const uint32_t at = start_ + static_cast<uint32_t>(index);
    return at < length_ ? &data_[at] : nullptr;
  }
  // Changes the counted element at `index` in place through `change`, which is given its slot.
  // For an element whose value has more than one form, which the change exchanges for another
  // form of the same value; nothing outside the count. True when the slot was given.
  template <class Change>
  bool ChangeInPlace(int32_t index, Change change) {
    if (index < 0 || index >= count_) return false;
    const uint32_t at = start_ + static_cast<uint32_t>(index);
    if (at >= length_) return false;
    change(data_[at]);
    return true;
  }
  // Stores into the backing list; the count is unchanged.
  void SetElementAt(Param obj, int32_t index) {
    Rewind();
    Slot(index) = Stored(obj);
    dense_ = false;
    Wrote(static_cast<uint32_t>(index));
  }
  // Nothing for an index at or beyond the count.
  void RemoveElementAt(int32_t index) {
    if (index >= count_) return;
    if (index == 0 && dense_) {
      // Closing the gap would move every later element one slot forward: the start moves on
      // instead.
      data_[start_] = S::Null();
      --count_;
      --filled_;
      start_ = count_ == 0 ? 0 : start_ + 1;
      return;
    }
    Rewind();
    Slot(index) = S::Null();
    --count_;
    Sort();
  }
  // The first live element equal to `obj`; nothing when there is none. True when one went.
  bool RemoveElement(Param obj) {
    Rewind();
    for (int32_t i = 0; i < count_; ++i) {
      if (S::Equal(data_[static_cast<uint32_t>(i)], obj)) {
        data_[static_cast<uint32_t>(i)] = S::Null();
        --count_;
        Sort();
        return true;
      }
    }
    return false;
  }
  // Later slots move one place back; the index runs from 0 to the length of the backing list.
  void InsertElementAt(Param obj, int32_t index) {
    if (index < 0 || static_cast<uint32_t>(index) > length_) {
      cache_array_detail::ThrowIndex(index, Length());
    }
    Rewind();
    // An element inserted among the counted ones keeps the filled slots the counted ones.
    dense_ = dense_ && index <= count_ && !S::IsNull(obj);
    const uint32_t at = static_cast<uint32_t>(index);
    const bool keepsLength =
        index <= count_ && static_cast<uint32_t>(count_) < length_ && S::IsNull(data_[length_ - 1]);
    if (keepsLength && filled_ < length_) {
      // The backing list keeps its length: its last, empty slot goes and the element comes in at
      // the index. Every slot from the filled bound on is empty, so only the filled slots from
      // the index on need to move one place back; the empty ones behind them, which a longer
      // queue left, stay where they are.
      Stored value(obj);
      if (at < filled_) std::move_backward(data_ + at, data_ + filled_, data_ + filled_ + 1);
      data_[at] = std::move(value);
    } else {
      Stored value(obj);
      if (keepsLength) PopBack();
      Reserve(length_ + 1);
      if (at == length_) {
        std::construct_at(data_ + at, std::move(value));
      } else {
        std::construct_at(data_ + length_, std::move(data_[length_ - 1]));
        std::move_backward(data_ + at, data_ + length_ - 1, data_ + length_);
        data_[at] = std::move(value);
      }
      ++length_;
    }
    // The slots from the index on moved one place back, the last filled one with them.
    if (at < filled_) ++filled_;
    Wrote(at);
    ++count_;
  }

  // The `n` elements from `items` at `index`, `index + 1` and so on: the list comes out exactly as
  // n InsertElementAt calls would leave it. A walker's route puts its dozens of moves behind the
  // running command, and one by one each would move every command behind it one place back.
  // While the filled slots are the counted ones, each of those calls takes one of two ways: as
  // long as an empty slot is left behind the filled ones, the last empty slot goes and the filled
  // slots from the index on move one place back; once none is left, the backing list grows by
  // the slot inserted. Either way the filled slots from the index on end up `n` places further
  // back, behind the new elements, and the backing list keeps its length or grows to just hold
  // them, so one move of them by `n` places does the same. Any other list takes the calls one by
  // one.
  void InsertElementsAt(const Stored* items, size_t n, int32_t index) {
    if (n == 0) return;
    if (index < 0 || static_cast<uint32_t>(index) > length_) {
      cache_array_detail::ThrowIndex(index, Length());
    }
    Rewind();
    const bool oneMove =
        dense_ && index <= count_ &&
        std::none_of(items, items + n, [](const Stored& s) { return S::IsNull(s); });
    if (!oneMove) {
      for (size_t k = 0; k < n; ++k) {
        InsertElementAt(S::Get(items[k]), index + static_cast<int32_t>(k));
      }
      return;
    }
    const uint32_t more = static_cast<uint32_t>(n);
    if (filled_ + more > length_) {
      // The backing list grows by empty slots to just hold the run.
      Reserve(filled_ + more);
      std::uninitialized_fill(data_ + length_, data_ + filled_ + more, S::Null());
      length_ = filled_ + more;
    }
    Stored* const from = data_ + index;
    std::move_backward(from, data_ + filled_, data_ + filled_ + more);
    std::copy(items, items + n, from);
    filled_ += more;
    count_ += static_cast<int32_t>(n);
  }

  // The length of the backing list.
  int32_t Length() const { return static_cast<int32_t>(length_); }

 private:
  // Only while the start is the backing list's front.
  Stored& Slot(int32_t index) {
    if (index < 0 || static_cast<uint32_t>(index) >= length_) {
      cache_array_detail::ThrowIndex(index, Length());
    }
    return data_[static_cast<uint32_t>(index)];
  }

  // Moves the filled slots back to the front of the backing list, where every change but the
  // removal of a head and the addition behind the last element expects them.
  void Rewind() {
    if (start_ == 0) return;
    for (uint32_t i = 0; i < filled_; ++i) {
      data_[i] = std::move(data_[start_ + i]);
      data_[start_ + i] = S::Null();
    }
    start_ = 0;
  }

  // After a store into slot `at`: the bound of the filled slots takes it in, or, when the last
  // filled slot was emptied, falls back to the filled slot before it.
  void Wrote(uint32_t at) {
    if (!S::IsNull(data_[at])) {
      if (at >= filled_) filled_ = at + 1;
      return;
    }
    if (at + 1 != filled_) return;
    while (filled_ > 0 && S::IsNull(data_[filled_ - 1])) --filled_;
  }

  // Moves the elements over the empty slots in front of them, keeping their order; the backing
  // list keeps its length. Past the last filled slot there is nothing to move. Afterwards no gap
  // lies among the filled slots.
  void Sort() {
    uint32_t to = 0;
    for (uint32_t from = 0; from < filled_; ++from) {
      if (S::IsNull(data_[from])) continue;
      if (from != to) {
        data_[to] = std::move(data_[from]);
        data_[from] = S::Null();
      }
      ++to;
    }
    filled_ = to;
    dense_ = static_cast<uint32_t>(count_) == filled_;
  }

  // ---- the backing list's buffer: its first `length_` slots hold the backing list, and the rest
  // of its room holds nothing yet ----

  // Room for `length` slots; the slots keep their places relative to the front.
  void Reserve(uint32_t length) {
    if (length <= capacity_) return;
    const uint32_t capacity = std::max({length, capacity_ * 2, MIN_CAPACITY});
    Stored* data = std::allocator<Stored>().allocate(capacity);
    std::uninitialized_move(data_, data_ + length_, data);
    const uint32_t kept = length_;
    Free();
    data_ = data;
    length_ = kept;
    capacity_ = capacity;
  }
  void Free() {
    if (data_ == nullptr) return;
    std::destroy(data_, data_ + length_);
    std::allocator<Stored>().deallocate(data_, capacity_);
    data_ = nullptr;
    length_ = 0;
    capacity_ = 0;
  }
  void PushBack(Param obj) {
    Stored value(obj);
    Reserve(length_ + 1);
    std::construct_at(data_ + length_, std::move(value));
    ++length_;
  }
  void PopBack() { std::destroy_at(data_ + --length_); }
  void CopyFrom(const CacheSlots& other) {
    if (other.capacity_ > 0) {
      data_ = std::allocator<Stored>().allocate(other.capacity_);
      std::uninitialized_copy(other.data_, other.data_ + other.length_, data_);
    }
    length_ = other.length_;
    capacity_ = other.capacity_;
    start_ = other.start_;
    filled_ = other.filled_;
    count_ = other.count_;
    dense_ = other.dense_;
  }
  void Swap(CacheSlots& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(length_, other.length_);
    std::swap(capacity_, other.capacity_);
    std::swap(start_, other.start_);
    std::swap(filled_, other.filled_);
    std::swap(count_, other.count_);
    std::swap(dense_, other.dense_);
  }
  static constexpr uint32_t MIN_CAPACITY = 4;

  Stored* data_ = nullptr;
  // The backing list's length, and the slots the buffer has room for.
  uint32_t length_ = 0;
  uint32_t capacity_ = 0;
  // Where the backing list starts in the buffer: the slots in front of it are empty, and stand
  // for as many empty slots at the end of the backing list. Only while `dense_` can it be past 0.
  uint32_t start_ = 0;
  // One past the last slot of the backing list that holds an element; every slot from here on is
  // empty.
  uint32_t filled_ = 0;
  int32_t count_ = 0;
  // Whether the filled slots are exactly the counted ones, each holding an element.
  bool dense_ = true;
};

template <typename T>
class CacheArray : public Object {
  using S = selka::tessel::util::slot_detail::Slot<T>;

 public:
  using Stored = typename S::Stored;
  using Read = typename S::Read;
  using Param = typename S::Param;

  CacheArray() = default;

  // Every slot of the backing list, the empty ones behind the count included.
  Ref<java::util::Vector<T>> ToVector() const { return slots_.ToVector(); }
  void RemoveAllElements() { Reset(); }
  // Empties every slot; the backing list keeps its length.
  void Reset() {
    slots_.Reset();
    first_ = S::Null();
  }
  void AddElement(Param obj) { Add(obj); }
  void Add(Param obj) {
    const bool wasEmpty = slots_.Size() == 0;
    slots_.Add(obj);
    if (wasEmpty) KeepFirst();
  }
  int32_t Size() const { return slots_.Size(); }
  int32_t Count() const { return slots_.Size(); }
  Read ElementAt(int32_t index) const {
    if (index == 0 && slots_.Size() > 0) return S::Get(first_);
    return slots_.ElementAt(index);
  }
  // The first element as the list holds it, without a handle of its own; only while the count
  // is above 0.
  const Stored& Head() const { return first_; }
  // Where the counted element at `index` is kept, for a read ahead of its use; null outside the
  // count. Valid until the next change.
  const Stored* SlotOf(int32_t index) const { return slots_.SlotOf(index); }
  // Changes the counted element at `index` in place through `change`, which is given its slot; a
  // changed head is kept again. For an element whose value has more than one form, which the
  // change exchanges for another form of the same value; nothing outside the count.
  template <class Change>
  void ChangeInPlace(int32_t index, Change change) {
    if (slots_.ChangeInPlace(index, change) && index == 0) KeepFirst();
  }
  Read Item(int32_t index) const { return ElementAt(index); }
  void Item(int32_t index, Param value) { SetElementAt(value, index); }
  Read FirstElement() const { return ElementAt(0); }
  // Stores into the backing list; the count is unchanged.
  void SetElementAt(Param obj, int32_t index) {
    slots_.SetElementAt(obj, index);
    if (index == 0) KeepFirst();
  }
  // Nothing for an index at or beyond the count.
  void RemoveElementAt(int32_t index) {
    if (index >= slots_.Size()) return;
    slots_.RemoveElementAt(index);
    KeepFirst();
  }
  // The first live element equal to `obj`; nothing when there is none.
  void RemoveElement(Param obj) {
    if (slots_.RemoveElement(obj)) KeepFirst();
  }
  // Later slots move one place back; the index runs from 0 to the length of the backing list.
  void InsertElementAt(Param obj, int32_t index) {
    slots_.InsertElementAt(obj, index);
    KeepFirst();
  }
  // The `n` elements from `items` at `index`, `index + 1` and so on, as n InsertElementAt calls
  // would leave the list (see CacheSlots).
  void InsertElementsAt(const Stored* items, size_t n, int32_t index) {
    if (n == 0) return;
    slots_.InsertElementsAt(items, n, index);
    KeepFirst();
  }

  // The length of the backing list.
  int32_t Length() const { return slots_.Length(); }

 private:
  // The backing list's first slot, as it stands after a change; empty while it has no slot.
  void KeepFirst() { first_ = slots_.Length() > 0 ? slots_.Head() : S::Null(); }

  CacheSlots<T> slots_;
  // The backing list's first slot, as it stands; empty while the list has no slot.
  Stored first_ = S::Null();
};

}  // namespace marrowtide::ext::util
