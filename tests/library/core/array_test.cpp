/*
 * Pins down how the core array handle behaves as a reference: a null handle differs from an empty
 * array, indexes are checked, copies alias one block of elements, and Clone makes a separate
 * block. Elements start as zero or null. The lifetime test counts live objects around a scope, so
 * the order of its Collect calls matters.
 */
#include <gtest/gtest.h>

#include "library/core/core.h"

namespace {

TEST(Array, NullAndEmptyDiffer) {
  Array<int32_t> null;
  Array<int32_t> empty(0);
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_THROW(null.Length(), NullPointerException);
  EXPECT_THROW(null[0], NullPointerException);
  EXPECT_THROW(for (int v : null)(void) v, NullPointerException);
  EXPECT_TRUE(null == nullptr);
  EXPECT_FALSE(empty == nullptr);
  EXPECT_TRUE(null.Clone().IsNull());
}

TEST(Array, IndexesAreChecked) {
  Array<int8_t> bytes(3);
  // The valid indexes are 0 to 2, so the list holds the nearest miss on either side and both
  // integer extremes.
  for (int i : {-1, 3, INT32_MIN, INT32_MAX}) {
    EXPECT_THROW(bytes[i], IndexOutOfBoundsException) << i;
  }
  try {
    bytes[5] = 1;
  } catch (const IndexOutOfBoundsException& e) {
    EXPECT_EQ(e.Message(), String(u"Index 5 out of bounds for length 3"));
  }
  EXPECT_THROW(Array<int>(-1), IllegalArgumentException);
}

TEST(Array, ElementsStartAtZeroAndNull) {
  Array<double> numbers(4);
  Array<String> texts(2);
  Array<Array<int>> rows(2);
  Array<Ref<Object>> objects(2);
  for (double v : numbers) EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(texts[1].IsNull());
  EXPECT_TRUE(rows[0].IsNull());
  EXPECT_TRUE(objects[1] == nullptr);
}

TEST(Array, CopiesShareElementsAndCloneDoesNot) {
  Array<int> a = Array<int>::Of({1, 2, 3});
  const Array<int> b = a;
  b[0] = 10;  // a const handle still writes the shared elements
  EXPECT_EQ(a[0], 10);
  EXPECT_TRUE(a == b);
  Array<int> c = a.Clone();
  c[1] = 20;
  EXPECT_EQ(a[1], 2);
  EXPECT_FALSE(a == c);
  int sum = 0;
  for (int v : c) sum += v;
  EXPECT_EQ(sum, 33);
}

TEST(Array, ObjectElementsAreReleasedWithTheArray) {
  // Flushes garbage left by earlier tests, so that the later differences count only objects made
  // here.
  Collect();
  const int64_t before = LiveObjects();
  {
    Array<Ref<Object>> objects(3);
    for (auto& slot : objects) slot = New<Object>();
    Array<Array<String>> table(2);
    table[0] = Array<String>::Of({u"a", String::FromUtf8("b")});
  }
  EXPECT_EQ(LiveObjects(), before + 3);  // queued, not yet destroyed
  // Three is the number of New calls alone, so the nested string arrays are not counted as live
  // objects.
  EXPECT_EQ(Collect(), 3);
  EXPECT_EQ(LiveObjects(), before);
}

}  // namespace
