/*
 * Tests a doubly linked list that takes its nodes from a pool of its own. The helpers read the
 * list once along each direction, so a link that is mended on one side only shows up as a
 * difference. Callers hold on to nodes for insertion and removal, and because removed nodes are
 * handed out again, a kept node may later stand for another value.
 */
#include "library/core/collections/fast_linked_list.h"

#include <gtest/gtest.h>

#include <vector>

using selka::tessel::util::FastLinkedList;
using selka::tessel::util::FastLinkedListNode;

namespace {

std::vector<int> Forward(Ptr<FastLinkedList<int>> list) {
  std::vector<int> values;
  for (Ptr<FastLinkedListNode<int>> n = list->First(); n != nullptr; n = n->Next) {
    values.push_back(n->Value);
  }
  return values;
}

// Walks from the last node and inserts each value at the front, so intact Previous links give the
// same order as Forward.
std::vector<int> Backward(Ptr<FastLinkedList<int>> list) {
  std::vector<int> values;
  for (Ptr<FastLinkedListNode<int>> n = list->Last(); n != nullptr; n = n->Previous) {
    values.insert(values.begin(), n->Value);
  }
  return values;
}

class Name : public Object {
 public:
  explicit Name(int id) : id_(id) {}
  bool Equals(Ptr<Object> other) const override {
    // The type test comes first, so the cast is reached only for another Name.
    return Is<Name>(other) && Cast<Name>(other)->id_ == id_;
  }
  int id_;
};

}  // namespace

TEST(FastLinkedList, LinksBothWays) {
  Ref<FastLinkedList<int>> list = New<FastLinkedList<int>>();
  auto two = list->AddLast(2);
  list->AddFirst(1);
  list->AddAfter(two, 4);
  list->AddBefore(list->Last(), 3);
  // Without a reference node, AddAfter appends at the end and AddBefore puts the value at the
  // front. The list 1, 2, 3, 4 thus gains 5 behind and 0 ahead.
  list->AddAfter(nullptr, 5);
  list->AddBefore(nullptr, 0);
  EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Backward(list), Forward(list));
  EXPECT_EQ(list->Count(), 6);

  // Removing by node needs no search. It takes 2 out of the middle, and the two calls after it
  // take off 0 and 5.
  list->Remove(two);
  list->RemoveFirst();
  list->RemoveLast();
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(Backward(list), Forward(list));
  EXPECT_EQ(list->Find(3)->Value, 3);
  EXPECT_TRUE(list->Find(9) == nullptr);
}

TEST(FastLinkedList, AnEmptyListIgnoresRemovalsAndTakesANodeBesideNone) {
  Ref<FastLinkedList<int>> list = New<FastLinkedList<int>>();
  list->Remove(nullptr);
  list->RemoveFirst();
  list->RemoveLast();
  EXPECT_EQ(list->Count(), 0);
  // In an empty list there is no end to append to, so the new node must become both first and
  // last.
  list->AddAfter(nullptr, 7);
  EXPECT_EQ(Forward(list), (std::vector<int>{7}));
  list->RemoveFirst();
  EXPECT_TRUE(list->First() == nullptr);
  EXPECT_TRUE(list->Last() == nullptr);
  list->AddBefore(nullptr, 8);
  EXPECT_EQ(Forward(list), (std::vector<int>{8}));
}

TEST(FastLinkedList, ReusesItsPool) {
  Ref<FastLinkedList<int>> list = New<FastLinkedList<int>>();
  // Keeps the nodes themselves, because the checks below compare which node is handed out and not
  // which value it holds.
  std::vector<Ptr<FastLinkedListNode<int>>> nodes;
  for (int i = 0; i < 10; ++i) nodes.push_back(list->AddLast(i));
  EXPECT_EQ(list->PoolSize(), 10);
  // Ten nodes use up the pool, and the eleventh add enlarges it by fifty.
  nodes.push_back(list->AddLast(10));
  EXPECT_EQ(list->PoolSize(), 60);

  // The most recently removed node comes back first.
  list->Remove(nodes[3]);
  // Node 7 is freed after node 3, so the free nodes come back as a stack: 7 first, then 3.
  list->Remove(nodes[7]);
  EXPECT_TRUE(list->AddLast(20) == nodes[7]);
  EXPECT_TRUE(list->AddLast(21) == nodes[3]);

  // After clearing, handing out starts again at the pool's first node.
  list->Clear();
  EXPECT_TRUE(list->AddFirst(30) == nodes[0]);
  EXPECT_EQ(Forward(list), (std::vector<int>{30}));
}

TEST(FastLinkedList, FindsObjectsByTheirEquality) {
  Ref<FastLinkedList<Name>> list = New<FastLinkedList<Name>>();
  list->AddLast(New<Name>(1));
  auto second = list->AddLast(New<Name>(2));
  auto third = list->AddLast(New<Name>(2));
  Ref<Name> probe = New<Name>(2);
  // The probe is a separate object equal to two entries. Find meets the earlier one from the
  // front, FindLast the later one from the back.
  EXPECT_TRUE(list->Find(probe) == second);
  EXPECT_TRUE(list->FindLast(probe) == third);
}
