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
// The first slot is also held in the list object itself, refreshed by every change: the walkers
// read the head of their queue every tick, and this spares that read a trip to the backing list.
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
#include <vector>

#include "library/core/collections/slot.h"
#include "library/core/core.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::ext::util {

namespace cache_array_detail {
[[noreturn]] void ThrowArrayOut();
[[noreturn]] void ThrowIndex(int32_t index, int32_t length);
}  // namespace cache_array_detail

template <typename T>
class CacheArray : public Object {
  using S = selka::tessel::util::slot_detail::Slot<T>;

 public:
  using Stored = typename S::Stored;
  using Read = typename S::Read;
  using Param = typename S::Param;

  CacheArray() = default;

  // Every slot of the backing list, the empty ones behind the count included.
  Ref<java::util::Vector<T>> ToVector() const {
    Ref<java::util::Vector<T>> v = New<java::util::Vector<T>>();
    for (size_t i = start_; i < array_.size(); ++i) v->AddElement(S::Get(array_[i]));
    for (size_t i = 0; i < start_; ++i) v->AddElement(S::Get(array_[i]));
    return v;
  }
  void RemoveAllElements() { Reset(); }
  // Empties every slot; the backing list keeps its length.
  void Reset() {
    for (size_t i = start_; i < start_ + filled_; ++i) array_[i] = S::Null();
    start_ = 0;
    count_ = 0;
    filled_ = 0;
    dense_ = true;
    first_ = S::Null();
  }
  void AddElement(Param obj) { Add(obj); }
  void Add(Param obj) {
    const size_t at = static_cast<size_t>(count_);
    if (dense_ && at == filled_ && !S::IsNull(obj)) {
      // The counted slots stay the filled ones.
      if (start_ + at >= array_.size()) Rewind();
      if (at < array_.size()) {
        array_[start_ + at] = Stored(obj);
      } else {
        array_.push_back(Stored(obj));
      }
      filled_ = at + 1;
      if (count_ == 0) first_ = array_[start_];
      ++count_;
      return;
    }
    Rewind();
    dense_ = false;
    if (at < array_.size()) {
      array_[at] = Stored(obj);
    } else {
      array_.push_back(Stored(obj));
    }
    Wrote(at);
    if (count_ == 0) first_ = array_[0];
    ++count_;
  }
  int32_t Size() const { return count_; }
  int32_t Count() const { return count_; }
  Read ElementAt(int32_t index) const {
    if (index == 0 && count_ > 0) return S::Get(first_);
    if (index >= count_ || index >= Length()) cache_array_detail::ThrowArrayOut();
    if (index < 0) cache_array_detail::ThrowIndex(index, Length());
    // A counted slot lies behind the start: the slots in front of it are empty ones.
    return S::Get(array_[start_ + static_cast<size_t>(index)]);
  }
  // The first element as the list holds it, without a handle of its own; only while the count
  // is above 0.
  const Stored& Head() const { return first_; }
  // The list holds its head twice: in the backing list and in the object itself.
  static constexpr int32_t HEAD_HOLDS = 2;
  // Where the counted element at `index` is kept, for a read ahead of its use; null outside the
  // count. Valid until the next change.
  const Stored* SlotOf(int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    const size_t at = start_ + static_cast<size_t>(index);
    return at < array_.size() ? &array_[at] : nullptr;
  }
  // Changes the counted element at `index` in place through `change`, which is given its slot; a
  // changed head is kept again. For an element whose value has more than one form, which the
  // change exchanges for another form of the same value; nothing outside the count.
  template <class Change>
  void ChangeInPlace(int32_t index, Change change) {
    if (index < 0 || index >= count_) return;
    const size_t at = start_ + static_cast<size_t>(index);
    if (at >= array_.size()) return;
    change(array_[at]);
    if (index == 0) first_ = array_[at];
  }
  Read Item(int32_t index) const { return ElementAt(index); }
  void Item(int32_t index, Param value) { SetElementAt(value, index); }
  Read FirstElement() const { return ElementAt(0); }
  // Stores into the backing list; the count is unchanged.
  void SetElementAt(Param obj, int32_t index) {
    Rewind();
    Slot(index) = Stored(obj);
    dense_ = false;
    Wrote(static_cast<size_t>(index));
    if (index == 0) first_ = array_[0];
  }
  // Nothing for an index at or beyond the count.
  void RemoveElementAt(int32_t index) {
    if (index >= count_) return;
    if (index == 0 && dense_) {
      // Closing the gap would move every later element one slot forward: the start moves on
      // instead.
      array_[start_] = S::Null();
      --count_;
      --filled_;
      start_ = count_ == 0 ? 0 : start_ + 1;
      first_ = array_[start_];
      return;
    }
    Rewind();
    Slot(index) = S::Null();
    --count_;
    Sort();
    first_ = array_[0];
  }
  // The first live element equal to `obj`; nothing when there is none.
  void RemoveElement(Param obj) {
    Rewind();
    for (int32_t i = 0; i < count_; ++i) {
      if (S::Equal(array_[static_cast<size_t>(i)], obj)) {
        array_[static_cast<size_t>(i)] = S::Null();
        --count_;
        Sort();
        first_ = array_[0];
        return;
      }
    }
  }
  // Later slots move one place back; the index runs from 0 to the length of the backing list.
  void InsertElementAt(Param obj, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) > array_.size()) {
      cache_array_detail::ThrowIndex(index, Length());
    }
    Rewind();
    // An element inserted among the counted ones keeps the filled slots the counted ones.
    dense_ = dense_ && index <= count_ && !S::IsNull(obj);
    const size_t at = static_cast<size_t>(index);
    const bool keepsLength =
        index <= count_ && static_cast<size_t>(count_) < array_.size() && S::IsNull(array_.back());
    if (keepsLength && filled_ < array_.size()) {
      // The backing list keeps its length: its last, empty slot goes and the element comes in at
      // the index. Every slot from the filled bound on is empty, so only the filled slots from
      // the index on need to move one place back; the empty ones behind them, which a longer
      // queue left, stay where they are.
      const auto from = array_.begin() + index;
      const auto filled = array_.begin() + static_cast<std::ptrdiff_t>(filled_);
      if (at < filled_) std::move_backward(from, filled, filled + 1);
      *from = Stored(obj);
    } else {
      if (keepsLength) array_.pop_back();
      array_.insert(array_.begin() + index, Stored(obj));
    }
    // The slots from the index on moved one place back, the last filled one with them.
    if (at < filled_) ++filled_;
    Wrote(at);
    ++count_;
    first_ = array_[0];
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
    if (index < 0 || static_cast<size_t>(index) > array_.size()) {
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
    if (filled_ + n > array_.size()) array_.resize(filled_ + n, S::Null());
    const auto from = array_.begin() + index;
    const auto filled = array_.begin() + static_cast<std::ptrdiff_t>(filled_);
    std::move_backward(from, filled, filled + static_cast<std::ptrdiff_t>(n));
    std::copy(items, items + n, from);
    filled_ += n;
    count_ += static_cast<int32_t>(n);
    first_ = array_[0];
  }

  // The length of the backing list.
  int32_t Length() const { return static_cast<int32_t>(array_.size()); }

 private:
  // Only while the start is the backing list's front.
  Stored& Slot(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= array_.size()) {
      cache_array_detail::ThrowIndex(index, Length());
    }
    return array_[static_cast<size_t>(index)];
  }

  // Moves the filled slots back to the front of the backing list, where every change but the
  // removal of a head and the addition behind the last element expects them.
  void Rewind() {
    if (start_ == 0) return;
    for (size_t i = 0; i < filled_; ++i) {
      array_[i] = std::move(array_[start_ + i]);
      array_[start_ + i] = S::Null();
    }
    start_ = 0;
  }

  // After a store into slot `at`: the bound of the filled slots takes it in, or, when the last
  // filled slot was emptied, falls back to the filled slot before it.
  void Wrote(size_t at) {
    if (!S::IsNull(array_[at])) {
      if (at >= filled_) filled_ = at + 1;
      return;
    }
    if (at + 1 != filled_) return;
    while (filled_ > 0 && S::IsNull(array_[filled_ - 1])) --filled_;
  }

  // Moves the elements over the empty slots in front of them, keeping their order; the backing
  // list keeps its length. Past the last filled slot there is nothing to move. Afterwards no gap
  // lies among the filled slots.
  void Sort() {
    size_t to = 0;
    for (size_t from = 0; from < filled_; ++from) {
      if (S::IsNull(array_[from])) continue;
      if (from != to) {
        array_[to] = std::move(array_[from]);
        array_[from] = S::Null();
      }
      ++to;
    }
    filled_ = to;
    dense_ = static_cast<size_t>(count_) == filled_;
  }

  std::vector<Stored> array_;
  // Where the backing list starts in `array_`: the slots in front of it are empty, and stand for
  // as many empty slots at the end of the backing list. Only while `dense_` can it be past 0.
  size_t start_ = 0;
  int32_t count_ = 0;
  // One past the last slot of the backing list that holds an element; every slot from here on is
  // empty.
  size_t filled_ = 0;
  // Whether the filled slots are exactly the counted ones, each holding an element.
  bool dense_ = true;
  // The backing list's first slot, as it stands; empty while the list has no slot.
  Stored first_ = S::Null();
};

}  // namespace marrowtide::ext::util
