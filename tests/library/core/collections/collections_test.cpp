/*
 * Exercises the growable vector, the array helpers and the nested-array maker. The vector tests
 * separate its count from its storage, since reads and the enumerator reach slots behind the
 * count. The array tests cover sorting, searching and editing, where a null comparison selects the
 * natural order or equality and a length of -1 means up to the end. Several helpers accept arrays
 * as well as vectors, and a sort can hand its exchanges to a callback instead of writing to the
 * array.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/core/collections/array_util.h"
#include "library/core/collections/fast_vector.h"
#include "library/core/java/util/j_tool.h"

using selka::tessel::type::Rect;
using selka::tessel::util::ArrayUtil;
using selka::tessel::util::FastVector;

namespace {

// Carries a number to tell instances apart and defines no ordering, so sorting these without a
// comparison is expected to throw.
class Item : public Object {
 public:
  explicit Item(int value) : value_(value) {}
  int value_;
};

// Equal by value.
class Tag : public Object {
 public:
  explicit Tag(int id) : id_(id) {}
  // The cast gives null both for a null argument and for an object of another type, so either case
  // is simply unequal.
  bool Equals(Ptr<Object> other) const override {
    const auto* tag = dynamic_cast<const Tag*>(other.Get());
    return tag != nullptr && tag->id_ == id_;
  }
  int id_;
};

// Copies into a standard vector so that the checks compare contents; == on two arrays only tells
// whether they share elements. A null array throws here, because iterating one does.
std::vector<int32_t> Ints(const Array<int32_t>& a) {
  return std::vector<int32_t>(a.begin(), a.end());
}

}  // namespace

// The default list owns no storage until the first add and then grows by two: 0, 2, 4. With an
// initial capacity of 10 and a step of 5, the eleventh add takes it to 15. A step of 0 can never
// grow, so the second add to a one-slot list throws.
TEST(FastVector, GrowsByItsStep) {
  Ref<FastVector<Item>> v = New<FastVector<Item>>();
  EXPECT_EQ(v->Capacity(), 0);
  v->AddElement(New<Item>(1));
  EXPECT_EQ(v->Capacity(), 2);
  v->AddElement(New<Item>(2));
  v->AddElement(New<Item>(3));
  EXPECT_EQ(v->Capacity(), 4);
  // Asking for 100 leaves the capacity at 4, so a caller cannot count on this call to reserve room
  // ahead of its adds.
  v->EnsureCapacity(100);
  EXPECT_EQ(v->Capacity(), 4);
  Ref<FastVector<Item>> big = New<FastVector<Item>>(10, 5);
  for (int i = 0; i < 11; ++i) big->AddElement(New<Item>(i));
  EXPECT_EQ(big->Capacity(), 15);
  Ref<FastVector<Item>> stuck = New<FastVector<Item>>(1, 0);
  stuck->AddElement(New<Item>(0));
  EXPECT_THROW(stuck->AddElement(New<Item>(1)), IndexOutOfBoundsException);
  // The size in the text is the capacity, not the count: the list holds three items in four slots.
  // The 7 is the length of the expected ending.
  EXPECT_EQ(v->ToString().ToUtf8().substr(v->ToString().ToUtf8().size() - 7), ":size=4");
}

TEST(FastVector, SlotsBehindTheCountKeepTheirElements) {
  Ref<FastVector<Item>> v = New<FastVector<Item>>();
  Ref<Item> a = New<Item>(1), b = New<Item>(2), c = New<Item>(3);
  v->AddElement(a);
  v->AddElement(b);
  v->AddElement(c);
  // Removing slot 0 moves b and c down one place but does not clear the old last slot, so the
  // storage reads b, c, c, null with a count of 2. ElementAt checks against the storage, which is
  // why index 2 still answers c.
  v->RemoveElementAt(0);
  EXPECT_EQ(v->Size(), 2);
  EXPECT_EQ(v->ElementAt(0), b);
  EXPECT_EQ(v->ElementAt(2), c);
  // Only the count returns to zero. The elements stay referenced, and so stay alive, until later
  // adds overwrite them from slot 0.
  v->RemoveAllElementsKeep();
  EXPECT_EQ(v->Size(), 0);
  EXPECT_EQ(v->ElementAt(0), b);
  Ref<Item> x = New<Item>(9);
  v->AddElement(x);
  EXPECT_EQ(v->ElementAt(0), x);
  // The enumerator walks the whole storage.
  int slots = 0;
  for (Ptr<Item> item : *v) {
    (void)item;
    ++slots;
  }
  EXPECT_EQ(slots, 4);
  // Unlike the Keep variant this drops the storage as well, so even index 0 is now out of bounds.
  v->RemoveAllElements();
  EXPECT_EQ(v->Capacity(), 0);
  EXPECT_THROW(v->ElementAt(0), IndexOutOfBoundsException);
}

TEST(FastVector, SizesAndSearches) {
  Ref<FastVector<Tag>> v = New<FastVector<Tag>>();
  Ref<Tag> a = New<Tag>(1), b = New<Tag>(2);
  v->AddElement(a);
  v->AddElement(b);
  // SetSize fixes the count and the capacity together: two items become five slots, the last three
  // null. Those nulls count as elements, so a search for null succeeds.
  v->SetSize(5);
  EXPECT_EQ(v->Capacity(), 5);
  EXPECT_EQ(v->Size(), 5);
  EXPECT_EQ(v->ElementAt(4), nullptr);
  EXPECT_TRUE(v->Contains(nullptr));
  EXPECT_EQ(v->IndexOf(New<Tag>(2)), 1);       // by equality
  EXPECT_EQ(v->IndexOfFast(New<Tag>(2)), -1);  // by identity
  EXPECT_EQ(v->IndexOfFast(b), 1);
  // A start beyond the end, or a negative start for the backward search, means not found and does
  // not throw.
  EXPECT_EQ(v->IndexOfFast(b, 7), -1);
  EXPECT_EQ(v->LastIndexOfFast(b, -1), -1);
  EXPECT_TRUE(v->RemoveElementFast(b));
  EXPECT_FALSE(v->RemoveElementFast(b));
  // Shrinking also cuts the storage to one slot, so the insertion below has to grow it before it
  // can move a up to slot 1.
  v->SetSize(1);
  EXPECT_EQ(v->Capacity(), 1);
  EXPECT_EQ(v->ElementAt(0), a);
  v->InsertElementAt(b, 0);
  EXPECT_EQ(v->ElementAt(0), b);
  EXPECT_EQ(v->ElementAt(1), a);
  v->SetSize(0);
  v->TrimToSize();
  EXPECT_EQ(v->Capacity(), 0);

  Ref<FastVector<String>> texts = New<FastVector<String>>();
  // The two texts are equal by value but are separately made, so only the search by equality finds
  // one through the other.
  texts->AddElement(u"a");
  EXPECT_TRUE(texts->Contains(String::FromUtf8("a")));
  EXPECT_FALSE(texts->ContainsFast(String::FromUtf8("a")));
}

TEST(ArrayUtil, SortsStablyWithOrWithoutAComparison) {
  Array<int32_t> ints = Array<int32_t>::Of({3, 1, 2});
  ArrayUtil::Sort(ints, nullptr);
  EXPECT_EQ(Ints(ints), (std::vector<int32_t>{1, 2, 3}));

  using Pair = std::pair<int, char>;
  Array<Pair> pairs = Array<Pair>::Of({{2, 'a'}, {1, 'b'}, {2, 'c'}});
  // The comparison returns a signed difference, negative when x goes first. The two pairs with key
  // 2 compare as 0 and must keep their given order, a before c.
  ArrayUtil::Sort(pairs, [](const Pair& x, const Pair& y) -> int64_t { return x.first - y.first; });
  EXPECT_EQ(pairs[0], Pair(1, 'b'));
  EXPECT_EQ(pairs[1], Pair(2, 'a'));
  EXPECT_EQ(pairs[2], Pair(2, 'c'));
  // Numbers and texts have a natural order that Sort falls back on, but a pair is refused without
  // a comparison even though std::pair has operator<.
  try {
    ArrayUtil::Sort(pairs, nullptr);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"比較メソッドを指定してください。");
  }
  ArrayUtil::Sort(Array<Pair>(0), nullptr);  // nothing to compare, nothing asked

  Array<int32_t> part = Array<int32_t>::Of({9, 8, 7, 6, 5});
  // The arguments are the start and the length, with -1 for the rest of the array. Only 7, 6, 5
  // are sorted; 9 and 8 stay in front.
  ArrayUtil::Sort(part, 2, -1, nullptr);
  EXPECT_EQ(Ints(part), (std::vector<int32_t>{9, 8, 5, 6, 7}));

  Array<String> texts = Array<String>::Of({u"b", nullptr, u"a"});
  ArrayUtil::Sort(texts, nullptr);
  // A null text sorts before every other text and does not throw.
  EXPECT_TRUE(texts[0].IsNull());
  EXPECT_EQ(texts[1], u"a");

  Array<Ref<Item>> objects(2);
  EXPECT_THROW(ArrayUtil::Sort(objects, nullptr), Exception);
}

TEST(ArrayUtil, ChangeMethodsDoTheExchanges) {
  Array<int32_t> keys = Array<int32_t>::Of({3, 1, 2});
  Array<int32_t> kept = Array<int32_t>::Of({30, 10, 20});
  std::vector<std::pair<int32_t, int32_t>> calls;
  // With a change callback the sort only reports index pairs, and the callback must exchange the
  // keys itself, because later comparisons read them again. Here 3, 1, 2 becomes 1, 3, 2 and then
  // 1, 2, 3, while the parallel array follows the same moves. Each reported pair is a pair of
  // neighbours.
  ArrayUtil::Sort(keys, nullptr, [&](int32_t x, int32_t y) {
    calls.push_back({x, y});
    std::swap(keys[x], keys[y]);
    std::swap(kept[x], kept[y]);
  });
  EXPECT_EQ(Ints(kept), (std::vector<int32_t>{10, 20, 30}));
  for (const auto& [x, y] : calls) EXPECT_EQ(y, x + 1);

  Array<int32_t> untouched = Array<int32_t>::Of({2, 1});
  int exchanges = 0;
  // The callback counts but moves nothing, and the array stays 2, 1, so QuickSort leaves the
  // writing wholly to the callback.
  ArrayUtil::QuickSort(untouched, nullptr, [&](int32_t, int32_t) { ++exchanges; });
  EXPECT_EQ(exchanges, 1);
  EXPECT_EQ(Ints(untouched), (std::vector<int32_t>{2, 1}));
}

TEST(ArrayUtil, QuickSortOrdersRepeatsAndLongListsByTheComparison) {
  Array<int32_t> a = Array<int32_t>::Of({5, 3, 5, 1});
  ArrayUtil::QuickSort(a, nullptr);
  EXPECT_EQ(Ints(a), (std::vector<int32_t>{1, 3, 5, 5}));
  Array<int32_t> same = Array<int32_t>::Of({4, 4, 4});
  ArrayUtil::QuickSort(same, nullptr);
  EXPECT_EQ(Ints(same), (std::vector<int32_t>{4, 4, 4}));
  // A larger shuffled list comes out sorted, by a comparison on objects.
  Ref<java::util::Vector<Item>> items = New<java::util::Vector<Item>>();
  // 7919 shares no factor with 200, so the products modulo 200 visit each value from 0 to 199
  // once: 0, 119, 38 and so on. After sorting, the item at index i must therefore hold i.
  for (int i = 0; i < 200; ++i) items->AddElement(New<Item>((i * 7919) % 200));
  ArrayUtil::QuickSort(items, [](const Ptr<Item>& x, const Ptr<Item>& y) -> int64_t {
    return x->value_ - y->value_;
  });
  for (int i = 0; i < 200; ++i) EXPECT_EQ(items->ElementAt(i)->value_, i);
}

TEST(ArrayUtil, SearchFindsTheFirstMatchInItsRangeOrMinusOne) {
  Array<int32_t> a = Array<int32_t>::Of({4, 7, 7});
  // A null comparison means plain equality, and of the two sevens the first one wins.
  EXPECT_EQ(ArrayUtil::Search(a, 7, nullptr), 1);
  EXPECT_EQ(ArrayUtil::Search(Array<int32_t>(), 7, nullptr), -1);
  // The two numbers are start and length: a length of 0 looks at nothing, while -1 below runs to
  // the end, so starting at 2 finds the second seven.
  EXPECT_EQ(ArrayUtil::Search(a, 7, 0, 0, nullptr), -1);
  EXPECT_EQ(ArrayUtil::Search(a, 7, 2, -1, nullptr), 2);
  // The callback gets the element first and the key second: 7 + 2 equals 9 at index 1. With the
  // arguments the other way round nothing would match.
  EXPECT_EQ(ArrayUtil::Search(a, 9, [](const int32_t& e, const int& k) { return e + 2 == k; }), 1);
}

TEST(ArrayUtil, ShuffleKeepsTheElements) {
  Array<int32_t> empty(0);
  ArrayUtil::Shuffle(empty);
  Array<int32_t> one = Array<int32_t>::Of({5});
  ArrayUtil::Shuffle(one);
  EXPECT_EQ(one[0], 5);
  Array<int32_t> many = Array<int32_t>::Of({1, 2, 3, 4, 5, 6});
  ArrayUtil::Shuffle(many);
  // The shuffled order is not predictable, so the test sorts a copy and checks that no element was
  // lost or repeated.
  std::vector<int32_t> sorted = Ints(many);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(ArrayUtil, EditsMakeNewArraysAndLeaveTheGivenOneAsItWas) {
  Array<int32_t> ab = Array<int32_t>::Of({1, 2});
  EXPECT_EQ(Ints(ArrayUtil::Insert(ab, 1, 9)), (std::vector<int32_t>{1, 9, 2}));
  EXPECT_EQ(Ints(ArrayUtil::Add(ab, 9)), (std::vector<int32_t>{1, 2, 9}));
  EXPECT_EQ(Ints(ArrayUtil::Remove(Array<int32_t>::Of({1, 2, 3}), 0)),
            (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Ints(ab), (std::vector<int32_t>{1, 2}));
  // Insert and Copy pass a null array through as null, whereas Expand throws on one.
  EXPECT_TRUE(ArrayUtil::Insert(Array<int32_t>(), 0, 1).IsNull());
  EXPECT_THROW(ArrayUtil::Remove(ab, 2), IndexOutOfBoundsException);
  // Expand sets the exact length: a smaller one cuts the tail off, a larger one fills up with
  // zeros.
  EXPECT_EQ(Ints(ArrayUtil::Expand(Array<int32_t>::Of({1, 2, 3}), 2)),
            (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Ints(ArrayUtil::Expand(Array<int32_t>::Of({1}), 3)), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_THROW(ArrayUtil::Expand(Array<int32_t>(), 3), NullPointerException);
  EXPECT_TRUE(ArrayUtil::Copy(Array<int32_t>()).IsNull());
  EXPECT_FALSE(ArrayUtil::Copy(ab) == ab);
  EXPECT_TRUE(ArrayUtil::Equals(ab, Array<int32_t>::Of({1, 2})));
  EXPECT_FALSE(ArrayUtil::Equals(ab, Array<int32_t>::Of({1, 3})));
  EXPECT_TRUE(ArrayUtil::Equals(Array<int32_t>(0), Array<int32_t>(0)));
  EXPECT_FALSE(ArrayUtil::Equals(Array<int32_t>(), Array<int32_t>(0)));
  Array<Ref<Tag>> tags = Array<Ref<Tag>>::Of({New<Tag>(1), nullptr});
  // The tags are different instances with the same number, so elements are matched through Equals,
  // and a null matches a null.
  EXPECT_TRUE(ArrayUtil::Equals(tags, Array<Ref<Tag>>::Of({New<Tag>(1), nullptr})));
  // Init writes into the given array, unlike the edits above, so it has to come after the checks
  // that rely on 1, 2.
  ArrayUtil::Init(ab, 7);
  EXPECT_EQ(Ints(ab), (std::vector<int32_t>{7, 7}));
}

TEST(ArrayUtil, ExtremesAndTrimArea) {
  Array<int32_t> a = Array<int32_t>::Of({3, 7, 7, 1});
  // Ties are all listed by the plural form, while the single form gives the first of them.
  EXPECT_EQ(Ints(ArrayUtil::GetHighIndices(a)), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ArrayUtil::GetLowIndex(a), 3);
  EXPECT_EQ(ArrayUtil::GetHighIndex(a), 1);
  // With no elements the results are the opposite extremes of the type, which look like ordinary
  // values; the index forms give -1 or an empty array instead.
  EXPECT_EQ(ArrayUtil::GetHigh(Array<int32_t>(0)), INT32_MIN);
  EXPECT_EQ(ArrayUtil::GetLow(Array<int32_t>(0)), INT32_MAX);
  EXPECT_EQ(ArrayUtil::GetLowIndex(Array<int32_t>(0)), -1);
  EXPECT_EQ(ArrayUtil::GetLowIndices(Array<int32_t>(0)).Length(), 0);

  // The callback answers true for a cell that can be trimmed away. Only (1, 1) and (2, 2) must
  // stay, and the result bounds those two.
  const Rect r = ArrayUtil::GetTrimArea(
      4, 3, [](int32_t x, int32_t y) { return !((x == 1 && y == 1) || (x == 2 && y == 2)); });
  EXPECT_EQ(r, Rect(1, 1, 2, 2));
  // When everything can be trimmed the answer is this fixed rectangle, so a caller recognises the
  // case by the negative origin and not by a zero size.
  EXPECT_EQ(ArrayUtil::GetTrimArea(4, 3, [](int32_t, int32_t) { return true; }),
            Rect(-1, -1, 1, 1));
}

TEST(ArrayUtil, ChangeExchangesInAnyList) {
  Ref<java::util::Vector<Item>> v = New<java::util::Vector<Item>>();
  v->AddElement(New<Item>(1));
  v->AddElement(New<Item>(2));
  ArrayUtil::Change(v, 0, 1);
  EXPECT_EQ(v->ElementAt(0)->value_, 2);
  Ref<FastVector<Item>> f = New<FastVector<Item>>();
  f->AddElement(New<Item>(1));
  // One add gives two slots, so index 1 exists and holds null. The exchange moves the item behind
  // the count, and index 2 lies outside the storage.
  ArrayUtil::Change(f, 0, 1);  // the spare slot is storage too
  EXPECT_EQ(f->ElementAt(0), nullptr);
  EXPECT_EQ(f->ElementAt(1)->value_, 1);
  EXPECT_THROW(ArrayUtil::Change(f, 0, 2), IndexOutOfBoundsException);
}

TEST(JTool, MakesNestedArrays) {
  using Grid = Array<Array<int32_t>>;
  // JTool fills each level for which a length is given, with a separate row per slot. With only
  // the first length given, as in the shallow case below, the rows stay null.
  Grid full = java::util::JTool::MakeArray<Grid>(Array<int32_t>::Of({2, 3}));
  ASSERT_EQ(full.Length(), 2);
  EXPECT_EQ(Ints(full[1]), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_FALSE(full[0] == full[1]);
  Grid shallow = ArrayUtil::MakeArray<Grid>(Array<int32_t>::Of({2}));
  EXPECT_TRUE(shallow[0].IsNull());
  EXPECT_TRUE(java::util::JTool::MakeArray<Grid>(Array<int32_t>(0)).IsNull());
  // The type has three levels but four lengths are given; the surplus 9 is ignored, as the
  // innermost elements are plain bytes.
  auto deep =
      java::util::JTool::MakeArray<Array<Array<Array<int8_t>>>>(Array<int32_t>::Of({1, 2, 3, 9}));
  EXPECT_EQ(deep[0][1].Length(), 3);
}
