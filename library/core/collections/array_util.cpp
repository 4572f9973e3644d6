/*
 * Finds extremes in int arrays, the positions where they occur, and the bounding box of a grid's
 * untrimmed cells, and keeps a growable buffer of int pairs. The index methods work in two passes,
 * first finding the extreme and then searching for it. A null array raises NullPointerException in
 * all of the array searches.
 */
#include "library/core/collections/array_util.h"

#include <limits>

namespace selka::tessel::util {

// Both are per thread, so threads never see each other's pairs. The size counts the pairs in use
// and may be smaller than the vector, whose spare slots are overwritten by later pushes.
thread_local int32_t ArrayUtil::quickBufferSize_ = 0;
thread_local std::vector<std::array<int32_t, 2>> ArrayUtil::quickBuffer_;

void array_util_detail::ThrowNoComparison() {
  throw Exception(u"比較メソッドを指定してください。");
}

int64_t array_util_detail::Sign(int64_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

void ArrayUtil::PushQuickBuffer(int32_t v1, int32_t v2) {
  while (quickBuffer_.size() < static_cast<size_t>(quickBufferSize_) + 1)
    quickBuffer_.push_back({});
  quickBuffer_[static_cast<size_t>(quickBufferSize_)] = {v1, v2};
  ++quickBufferSize_;
}

int32_t ArrayUtil::GetHigh(const Array<int32_t>& ary) {
  // Starting from the smallest int lets any element replace it; an empty array returns this start
  // value.
  int32_t high = std::numeric_limits<int32_t>::min();
  for (int32_t v : ary) high = std::max(high, v);
  return high;
}

int32_t ArrayUtil::GetLow(const Array<int32_t>& ary) {
  int32_t low = std::numeric_limits<int32_t>::max();
  for (int32_t v : ary) low = std::min(low, v);
  return low;
}

namespace {

int32_t FirstIndexOf(const Array<int32_t>& ary, int32_t value) {
  for (int32_t i = 0; i < ary.Length(); ++i) {
    if (ary[i] == value) return i;
  }
  return -1;
}

Array<int32_t> IndicesOf(const Array<int32_t>& ary, int32_t value) {
  std::vector<int32_t> found;
  for (int32_t i = 0; i < ary.Length(); ++i) {
    if (ary[i] == value) found.push_back(i);
  }
  Array<int32_t> out(static_cast<int32_t>(found.size()));
  for (size_t i = 0; i < found.size(); ++i) out[static_cast<int32_t>(i)] = found[i];
  return out;
}

}  // namespace

int32_t ArrayUtil::GetHighIndex(const Array<int32_t>& ary) {
  // Ties give the lowest index, so {3, 7, 7} yields 1. An empty array yields -1, as the search has
  // nothing to visit.
  return FirstIndexOf(ary, GetHigh(ary));
}

int32_t ArrayUtil::GetLowIndex(const Array<int32_t>& ary) { return FirstIndexOf(ary, GetLow(ary)); }

Array<int32_t> ArrayUtil::GetHighIndices(const Array<int32_t>& ary) {
  // The result for an empty array is empty, not null; {3, 7, 7} gives {1, 2}.
  return ary.Length() == 0 ? Array<int32_t>(0) : IndicesOf(ary, GetHigh(ary));
}

Array<int32_t> ArrayUtil::GetLowIndices(const Array<int32_t>& ary) {
  return ary.Length() == 0 ? Array<int32_t>(0) : IndicesOf(ary, GetLow(ary));
}

selka::tessel::type::Rect ArrayUtil::GetTrimArea(int32_t width, int32_t height,
                                                 const CheckTrimMethod& method) {
  // The method returns true for a cell that may be trimmed, so a single false makes the column
  // count as content.
  auto columnHasContent = [&](int32_t x) {
    for (int32_t y = 0; y < height; ++y) {
      if (!method(x, y)) return true;
    }
    return false;
  };
  auto rowHasContent = [&](int32_t y) {
    for (int32_t x = 0; x < width; ++x) {
      if (!method(x, y)) return true;
    }
    return false;
  };
  int32_t left = -1;
  for (int32_t x = 0; x < width && left < 0; ++x) {
    if (columnHasContent(x)) left = x;
  }
  int32_t right = -1;
  for (int32_t x = width - 1; x >= 0 && right < 0; --x) {
    if (columnHasContent(x)) right = x;
  }
  int32_t top = -1;
  for (int32_t y = 0; y < height && top < 0; ++y) {
    if (rowHasContent(y)) top = y;
  }
  int32_t bottom = -1;
  for (int32_t y = height - 1; y >= 0 && bottom < 0; --y) {
    if (rowHasContent(y)) bottom = y;
  }
  // Both edges are inclusive, hence the + 1: content in columns 1 to 2 gives left 1 and width 2.
  // If no cell has content, all four edges stay -1 and the result is (-1, -1, 1, 1).
  return selka::tessel::type::Rect(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace selka::tessel::util
