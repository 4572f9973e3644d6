#pragma once

// The library's doubly linked list for code that adds and removes all the time without
// allocating: its nodes come from a pool that the list owns. A removed node goes onto a stack of
// free nodes and is handed out again first, the most recent first; clearing makes the whole pool
// available again without touching the nodes. The pool only grows, by EXPAND nodes at a time.
//
// The list trusts its callers to remove only nodes that are linked in it, and each only once.

#include <cstdint>

#include "library/core/collections/slot.h"
#include "library/core/core.h"

namespace selka::tessel::util {

template <typename T>
class FastLinkedListNode : public Object {
  using S = slot_detail::Slot<T>;

 public:
  FastLinkedListNode() = default;
  explicit FastLinkedListNode(typename S::Param value) : Value(value) {}

  typename S::Stored Value = S::Null();
  // Links within one list; the list owns every node through its pool, so these need no count.
  Ptr<FastLinkedListNode> Next;
  Ptr<FastLinkedListNode> Previous;
};

template <typename T>
class FastLinkedList : public Object {
  using S = slot_detail::Slot<T>;
  using Node = FastLinkedListNode<T>;
  using Param = typename S::Param;

 public:
  static constexpr int32_t EXPAND = 50;

  FastLinkedList() : buf_(INITIAL), invalidList_(INITIAL) {
    for (Ref<Node>& node : buf_) node = New<Node>();
    Clear();
  }

  int32_t Count() const { return count_; }
  Ptr<Node> First() const { return first_; }
  Ptr<Node> Last() const { return last_; }

  // Every node becomes free again; the nodes themselves keep what they held.
  void Clear() {
    bufIndex_ = 0;
    invalidListNum_ = 0;
    count_ = 0;
    first_ = nullptr;
    last_ = nullptr;
  }

  Ptr<Node> AddFirst(Param value) {
    Ptr<Node> node = Add(value);
    if (first_ != nullptr) {
      node->Next = first_;
      first_->Previous = node;
    }
    first_ = node;
    if (last_ == nullptr) last_ = node;
    return node;
  }

  Ptr<Node> AddLast(Param value) {
    Ptr<Node> node = Add(value);
    if (last_ != nullptr) {
      node->Previous = last_;
      last_->Next = node;
    }
    last_ = node;
    if (first_ == nullptr) first_ = node;
    return node;
  }

  // After `node`; at the end when `node` is null, and as the only node in an empty list.
  Ptr<Node> AddAfter(Ptr<Node> node, Param value) {
    if (first_ == nullptr) return AddFirst(value);
    if (node == nullptr) return AddLast(value);
    Ptr<Node> at = node;
    Ptr<Node> added = Add(value);
    added->Previous = at;
    added->Next = at->Next;
    if (at->Next != nullptr) at->Next->Previous = added;
    at->Next = added;
    if (last_ == at) last_ = added;
    return added;
  }

  // Before `node`; at the front when `node` is null or the list is empty.
  Ptr<Node> AddBefore(Ptr<Node> node, Param value) {
    if (first_ == nullptr || node == nullptr) return AddFirst(value);
    Ptr<Node> at = node;
    Ptr<Node> added = Add(value);
    added->Next = at;
    added->Previous = at->Previous;
    if (at->Previous != nullptr) at->Previous->Next = added;
    at->Previous = added;
    if (first_ == at) first_ = added;
    return added;
  }

  // Unlinks `node` (nothing for null) and frees it; its own fields are left as they are.
  void Remove(Ptr<Node> node) {
    if (node == nullptr) return;
    Ptr<Node> at = node;
    if (at->Previous != nullptr) at->Previous->Next = at->Next;
    if (at->Next != nullptr) at->Next->Previous = at->Previous;
    if (first_ == at) first_ = at->Next;
    if (last_ == at) last_ = at->Previous;
    PushFree(at);
    --count_;
  }
  void RemoveFirst() {
    if (first_ != nullptr) Remove(first_);
  }
  void RemoveLast() {
    if (last_ != nullptr) Remove(last_);
  }

  // The first node from the front (or the back) whose value equals `value`, or null.
  Ptr<Node> Find(Param value) const {
    for (Ptr<Node> n = first_; n != nullptr; n = n->Next) {
      if (Matches(n, value)) return n;
    }
    return nullptr;
  }
  Ptr<Node> FindLast(Param value) const {
    for (Ptr<Node> n = last_; n != nullptr; n = n->Previous) {
      if (Matches(n, value)) return n;
    }
    return nullptr;
  }

  // The pool's size: every node ever made.
  int32_t PoolSize() const { return buf_.Length(); }

 private:
  static constexpr int32_t INITIAL = 10;

  static bool Matches(Ptr<Node> n, Param value) {
    if constexpr (std::is_polymorphic_v<T>) {
      // The stored value's own equality test.
      if (S::IsNull(n->Value)) return value == nullptr;
      return n->Value->Equals(value);
    } else {
      return S::Equal(n->Value, value);
    }
  }

  // A free node, the most recently removed first, else the next node of the pool.
  Ptr<Node> Add(Param value) {
    Ptr<Node> node;
    if (invalidListNum_ > 0) {
      node = invalidList_[--invalidListNum_];
    } else {
      if (bufIndex_ == buf_.Length()) GrowPool();
      node = buf_[bufIndex_++];
    }
    node->Value = value;
    node->Next = nullptr;
    node->Previous = nullptr;
    ++count_;
    return node;
  }

  void GrowPool() {
    Array<Ref<Node>> grown(buf_.Length() + EXPAND);
    for (int32_t i = 0; i < grown.Length(); ++i) {
      grown[i] = i < buf_.Length() ? buf_[i] : New<Node>();
    }
    buf_ = grown;
  }

  void PushFree(Ptr<Node> node) {
    if (invalidListNum_ == invalidList_.Length()) {
      Array<Ptr<Node>> grown(invalidList_.Length() + EXPAND);
      for (int32_t i = 0; i < invalidListNum_; ++i) grown[i] = invalidList_[i];
      invalidList_ = grown;
    }
    invalidList_[invalidListNum_++] = node;
  }

  int32_t bufIndex_ = 0;
  Array<Ref<Node>> buf_;
  int32_t invalidListNum_ = 0;
  Array<Ptr<Node>> invalidList_;
  int32_t count_ = 0;
  Ptr<Node> first_ = nullptr;
  Ptr<Node> last_ = nullptr;
};

}  // namespace selka::tessel::util
