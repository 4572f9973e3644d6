/*
 * Checks Vector and VList, including lists reached through typed and untyped handles. A handle
 * made with Untyped shares the list it came from, so a write through one is seen by the other, and
 * a foreign element is refused when it is read, not when it is stored. The list keeps a change
 * count that writes move, and a walk fails once the list changes under it. The tests build short
 * lists and follow their contents step by step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "library/core/java/util/vector.h"

using java::lang::JInteger;
using java::util::Vector;
using java::util::VList;

namespace {

// Adds no equality of its own, unlike Tag below, so the tests look items up by the same object.
class Item : public Object {
 public:
  explicit Item(int value) : value_(value) {}
  int value_;
};

class Other : public Object {};

// Equal by value, as a class with its own equality is.
class Tag : public Object {
 public:
  explicit Tag(int id) : id_(id) {}
  // A null or an object of another class fails the cast and counts as unequal.
  bool Equals(Ptr<Object> other) const override {
    const auto* tag = dynamic_cast<const Tag*>(other.Get());
    return tag != nullptr && tag->id_ == id_;
  }
  int id_;
};

// A null element shows as -1.
std::vector<int> Values(Ptr<Vector<Item>> v) {
  std::vector<int> out;
  for (Ptr<Item> item : *v) out.push_back(item ? item->value_ : -1);
  return out;
}

}  // namespace

TEST(Vector, AddsInsertsAndRemovesInJavaOrder) {
  Ref<Vector<Item>> v = New<Vector<Item>>();
  Ref<Item> a = New<Item>(1), b = New<Item>(2), c = New<Item>(3);
  v->AddElement(a);
  v->Add(c);
  v->Add(1, b);  // index first
  EXPECT_EQ(Values(v), (std::vector<int>{1, 2, 3}));
  v->Set(c, 0);  // element first
  EXPECT_EQ(Values(v), (std::vector<int>{3, 2, 3}));
  // Inserting at Size() appends, giving 3, 2, 3, 1; one past that is refused and leaves the list
  // alone.
  v->InsertElementAt(a, v->Size());
  EXPECT_THROW(v->InsertElementAt(a, v->Size() + 1), IndexOutOfBoundsException);
  EXPECT_EQ(v->Size(), 4);
  v->RemoveElementAt(0);
  EXPECT_EQ(Values(v), (std::vector<int>{2, 3, 1}));
  EXPECT_TRUE(v->RemoveElement(c));
  EXPECT_FALSE(v->RemoveElement(New<Item>(9)));
  EXPECT_EQ(Values(v), (std::vector<int>{2, 1}));
  EXPECT_THROW(v->ElementAt(2), IndexOutOfBoundsException);
  EXPECT_THROW(v->ElementAt(-1), IndexOutOfBoundsException);
  EXPECT_THROW(v->RemoveElementAt(2), IndexOutOfBoundsException);
  EXPECT_THROW(v->SetElementAt(a, 2), IndexOutOfBoundsException);
  v->Clear();
  EXPECT_TRUE(v->IsEmpty());
  // An empty Vector answers null here, or 0 for ints, where an empty VList throws.
  EXPECT_EQ(v->FirstElement(), nullptr);
  EXPECT_EQ(v->LastElement(), nullptr);
}

TEST(Vector, IntElementsMatchByValue) {
  Ref<Vector<int32_t>> v = New<Vector<int32_t>>();
  EXPECT_EQ(v->FirstElement(), 0);
  v->AddElement(5);
  v->AddElement(7);
  EXPECT_TRUE(v->Contains(7));
  EXPECT_EQ(v->IndexOf(7), 1);
  EXPECT_FALSE(v->RemoveElement(9));
  EXPECT_EQ(v->Size(), 2);
  v->Remove(0);  // by index for an int vector
  EXPECT_EQ(v->ElementAt(0), 7);
  // An untyped handle may put a null or a foreign element into the shared list.
  Ref<Vector<>> any = v->Untyped();
  any->AddElement(nullptr);
  any->AddElement(New<Item>(1));
  EXPECT_EQ(v->ElementAt(0), 7);
  EXPECT_THROW(v->ElementAt(1), NullPointerException);
  EXPECT_THROW(v->ElementAt(2), ClassCastException);
  any->AddElement(New<JInteger>(7));
  // A JInteger stored through the untyped handle counts as the int 7.
  EXPECT_EQ(v->LastIndexOf(7), 3);
}

TEST(Vector, SearchesByEquality) {
  Ref<Vector<Tag>> v = New<Vector<Tag>>();
  v->AddElement(New<Tag>(1));
  v->AddElement(nullptr);
  v->AddElement(New<Tag>(2));
  v->AddElement(New<Tag>(1));
  EXPECT_EQ(v->IndexOf(New<Tag>(1)), 0);
  // The list is 1, null, 2, 1. The second argument is where the search starts: from 1 it finds
  // index 3; from 4, the size, it finds nothing; 5 is out of range.
  EXPECT_EQ(v->IndexOf(New<Tag>(1), 1), 3);
  EXPECT_EQ(v->IndexOf(nullptr), 1);
  EXPECT_EQ(v->IndexOf(New<Tag>(1), 4), -1);
  EXPECT_THROW(v->IndexOf(New<Tag>(1), 5), IndexOutOfBoundsException);
  EXPECT_EQ(v->LastIndexOf(New<Tag>(1)), 3);
  // Searches backwards from index 2, past the 2 and the null, to 0. In an empty list a start of 0
  // is already out of range.
  EXPECT_EQ(v->LastIndexOf(New<Tag>(1), 2), 0);
  EXPECT_THROW(New<Vector<Tag>>()->LastIndexOf(New<Tag>(1), 0), IndexOutOfBoundsException);

  Ref<Vector<String>> s = New<Vector<String>>();
  s->AddElement(u"abc");
  s->AddElement(nullptr);
  EXPECT_EQ(s->IndexOf(String::FromUtf8("abc")), 0);
  EXPECT_EQ(s->IndexOf(nullptr), 1);
  EXPECT_TRUE(s->ElementAt(1).IsNull());
  EXPECT_EQ(s->Untyped()->ElementAt(0)->ToString(), u"abc");
}

TEST(Vector, HandlesShareTheirList) {
  Ref<Vector<Item>> typed = New<Vector<Item>>();
  Ref<Vector<>> untyped = typed->Untyped();
  untyped->AddElement(New<Item>(4));
  EXPECT_EQ(typed->Size(), 1);
  EXPECT_TRUE(typed == untyped);
  EXPECT_TRUE(Ptr<Vector<Item>>(typed) == Ptr<Vector<>>(untyped));
  EXPECT_TRUE(typed->Equals(untyped));
  EXPECT_TRUE(untyped->Equals(typed));
  Ref<Vector<Item>> other = New<Vector<Item>>();
  // Two empty lists still differ: equality means sharing one list, not holding equal elements.
  EXPECT_FALSE(other == New<Vector<Item>>());
  EXPECT_FALSE(other->Equals(New<Vector<Item>>()));
  Ref<Vector<Item>> none;
  EXPECT_TRUE(none == nullptr);
  EXPECT_FALSE(other == nullptr);
  EXPECT_FALSE(none == other);

  untyped->AddElement(New<Other>());
  EXPECT_THROW(typed->ElementAt(1), ClassCastException);
  EXPECT_EQ(typed->ElementAt(0)->value_, 4);  // the checked path still reads the rest
}

TEST(Vector, AWalkFailsAfterAChangeThroughAnyHandle) {
  Ref<Vector<Item>> v = New<Vector<Item>>();
  v->AddElement(New<Item>(1));
  v->AddElement(New<Item>(2));
  Ref<Vector<>> other = v->Untyped();
  int seen = 0;
  EXPECT_THROW(
      for (Ptr<Item> item
           : *v) {
        ++seen;
        // This happens in the first pass; the step to the second element then throws, so seen
        // stays 1.
        if (item->value_ == 1) other->AddElement(New<Item>(3));
      },
      IllegalStateException);
  EXPECT_EQ(seen, 1);
  auto walk = v->GetEnumerator();
  EXPECT_THROW(walk.Reset(), UnsupportedOperationException);
  walk.Dispose();
  // The list holds three elements, but a walk that was disposed of gives none of them.
  EXPECT_FALSE(walk.MoveNext());
}

// Callers keep what they derived from a list while its change count stays: reads and walks must
// leave it, and every kind of write, through any handle, must move it.
TEST(Vector, TheChangeCountMovesOnEveryWriteAndOnlyThen) {
  Ref<Vector<Item>> v = New<Vector<Item>>();
  Ref<Vector<>> other = v->Untyped();
  Ref<Item> kept = New<Item>(1);
  v->AddElement(kept);
  int64_t last = v->Changes();
  // Moves last forward after each check, so a call covers just the writes since the previous one.
  // It tests for a difference, not for a rise.
  auto expectMoved = [&](const char* what) {
    EXPECT_NE(v->Changes(), last) << what;
    EXPECT_EQ(other->Changes(), v->Changes()) << what;
    last = v->Changes();
  };
  v->ElementAt(0);
  Values(v);
  EXPECT_EQ(v->IndexOf(kept), 0);
  // More room does not alter the contents, so the count stays.
  v->EnsureCapacity(64);
  EXPECT_EQ(v->Changes(), last);
  v->AddElement(New<Item>(2));
  expectMoved("add");
  v->InsertElementAt(New<Item>(3), 0);
  expectMoved("insert");
  v->SetElementAt(kept, 1);
  expectMoved("set, even to the same element");
  other->AddElement(New<Other>());
  expectMoved("add through another handle");
  // Index 3 is the foreign object just added, behind the items 3, 1 and 2.
  v->RemoveElementAt(3);
  expectMoved("remove at");
  EXPECT_TRUE(v->RemoveElement(kept));
  expectMoved("remove");
  v->SetSize(4);
  expectMoved("grow");
  v->RemoveAllElements();
  expectMoved("clear");
  EXPECT_EQ(v->List()->Changes(), last);
}

TEST(Vector, SizesAndCopies) {
  Ref<Vector<Item>> v = New<Vector<Item>>(10, 5);
  EXPECT_EQ(v->Capacity(), 10);
  EXPECT_THROW(New<Vector<Item>>(-1), IndexOutOfBoundsException);
  Ref<Item> e = New<Item>(1);
  v->AddElement(e);
  v->SetSize(3);
  // Growing fills the new places with null.
  EXPECT_EQ(Values(v), (std::vector<int>{1, -1, -1}));
  Array<Ref<Item>> two(2);
  // The array is shorter than the list: what fits is copied and the third element is left out.
  v->CopyInto(two);
  EXPECT_EQ(two[0].Get(), e.Get());
  v->SetSize(1);
  Array<Ref<Item>> keep(2);
  keep[1] = New<Item>(8);
  // The list has one element, so slot 1 of the longer array is not cleared. A null array is
  // accepted without an error.
  v->CopyInto(keep);
  EXPECT_EQ(keep[1]->value_, 8);
  v->CopyInto(nullptr);
  EXPECT_EQ(v->ToArray().Length(), 1);
  v->SetSize(0);
  EXPECT_TRUE(v->IsEmpty());
  EXPECT_THROW(v->SetSize(-1), IndexOutOfBoundsException);
  v->EnsureCapacity(40);
  EXPECT_EQ(v->Capacity(), 40);
  v->TrimToSize();
  EXPECT_EQ(v->Capacity(), 0);

  Ref<Vector<int32_t>> ints = New<Vector<int32_t>>();
  ints->SetSize(2);
  // Places added by growing an int vector read as 0, while a null stored through an untyped handle
  // throws when read.
  EXPECT_EQ(ints->ElementAt(1), 0);
}

TEST(VList, EmptyEndsAreErrors) {
  Ref<VList<Item>> list = New<VList<Item>>();
  EXPECT_THROW(list->FirstElement(), IndexOutOfBoundsException);
  EXPECT_THROW(list->LastElement(), IndexOutOfBoundsException);
  Ref<Item> a = New<Item>(1);
  list->AddElement(a);
  list->InsertElementAt(New<Item>(0), 0);
  EXPECT_EQ(list->FirstElement()->value_, 0);
  EXPECT_TRUE(list->RemoveElement(a));
  EXPECT_EQ(list->Size(), 1);
  Ref<VList<int32_t>> ints = New<VList<int32_t>>(std::vector<int32_t>{3, 4});
  ints->Set(9, 1);
  EXPECT_EQ(ints->LastElement(), 9);
  // 5 is matched as a value, not taken as an index.
  EXPECT_FALSE(ints->RemoveElement(5));
}
