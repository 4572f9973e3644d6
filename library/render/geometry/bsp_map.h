#pragma once

// A uniform grid that finds the objects in a rectangle without testing every object: each object
// is registered in every cell that its area touches, and a query gathers the cells that the
// rectangle touches, each object once. The grid grows in all four directions as objects arrive,
// so areas may lie at negative coordinates. One map serves one thread.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace vxl::bsp {

// An inclusive range of cells.
struct BspRange {
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;

  bool Equals(const BspRange& range) const {
    return X1 == range.X1 && Y1 == range.Y1 && X2 == range.X2 && Y2 == range.Y2;
  }
  bool Contains(int32_t x, int32_t y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
};

// One stored object, the cells it occupies and the mark that keeps a query from taking it twice.
class BspContents : public Object {
 public:
  BspContents(Ptr<Object> contents, const BspRange& range) : contents_(contents), range_(range) {}
  const char* TypeName() const override { return "BspContents"; }

  // Borrowed: the map's list owns the object, which owns its key, which owns this entry.
  Ptr<Object> contents_;
  BspRange range_;
  bool check_ = false;
};

// The handle that ties an object to its entry in the map.
class BspKey : public Object {
 public:
  explicit BspKey(Ref<BspContents> contents) : contents_(std::move(contents)) {}
  const char* TypeName() const override { return "BspKey"; }

  Ref<BspContents> contents_;
};

// What an object must tell the map.
class IBspObject {
 public:
  virtual ~IBspObject() = default;
  // The object's current area; false when it has none now.
  virtual bool GetBspRect(host::gpu::Rect& rect) = 0;
  // The key that a map gave the object, or none.
  virtual Ref<BspKey> GetBspKey() = 0;
  virtual void SetBspKey(Ref<BspKey> key) = 0;
};

// One cell: its entries in insertion order.
struct BspNode {
  std::vector<Ref<BspContents>> list_;
};

// T derives from Object and IBspObject.
template <typename T>
class BspMap : public Object {
 public:
  static constexpr int32_t INITIAL_BUFFER = 10;
  static constexpr int32_t CACHED_RESULTS = 10;

  // Cells of width × height units, both above 0; the grid starts as cell (0, 0) alone.
  BspMap(int32_t width, int32_t height) : bspWidth_(width), bspHeight_(height) {
    nodes_.resize(1);
    nodes_[0].resize(1);
    bspList_.reserve(INITIAL_BUFFER);
  }
  const char* TypeName() const override { return "BspMap"; }

  int32_t Count() const { return static_cast<int32_t>(list_.size()); }
  Ref<T> operator[](int32_t index) const { return list_.at(static_cast<size_t>(index)); }

  // Registers the object in the cells of its area; an object without an area is not stored.
  void Add(Ref<T> contents) {
    host::gpu::Rect rect;
    if (!contents->GetBspRect(rect)) return;
    const BspRange range = GetBspPoints(rect);
    Expand(range);
    Ref<BspContents> entry = New<BspContents>(Ptr<Object>(contents), range);
    contents->SetBspKey(New<BspKey>(entry));
    for (int32_t y = range.Y1; y <= range.Y2; y++) {
      for (int32_t x = range.X1; x <= range.X2; x++) Node(x, y).list_.push_back(entry);
    }
    list_.push_back(contents);
  }

  // Unregisters the object; its key stays set.
  void Remove(Ref<T> contents) {
    Ref<BspKey> key = contents->GetBspKey();
    if (key == nullptr) return;
    const Ref<BspContents> entry = key->contents_;
    const BspRange& range = entry->range_;
    for (int32_t y = range.Y1; y <= range.Y2; y++) {
      for (int32_t x = range.X1; x <= range.X2; x++) Unlink(Node(x, y), entry);
    }
    auto it = std::find(list_.begin(), list_.end(), contents);
    if (it != list_.end()) list_.erase(it);
  }

  // Moves the registration to the object's current area; an object without an area now stays
  // where it was.
  void Update(Ref<T> contents) {
    Ref<BspKey> key = contents->GetBspKey();
    if (key == nullptr) {
      Add(contents);
      return;
    }
    host::gpu::Rect rect;
    if (!contents->GetBspRect(rect)) return;
    const BspRange range = GetBspPoints(rect);
    const Ref<BspContents> entry = key->contents_;
    const BspRange old = entry->range_;
    if (range.Equals(old)) return;
    Expand(range);
    for (int32_t y = old.Y1; y <= old.Y2; y++) {
      for (int32_t x = old.X1; x <= old.X2; x++) {
        if (!range.Contains(x, y)) Unlink(Node(x, y), entry);
      }
    }
    for (int32_t y = range.Y1; y <= range.Y2; y++) {
      for (int32_t x = range.X1; x <= range.X2; x++) {
        if (!old.Contains(x, y)) Node(x, y).list_.push_back(entry);
      }
    }
    entry->range_ = range;
  }

  // The number n of distinct objects in the cells that the rectangle touches; `list` receives the
  // map's own result buffer, whose first n entries they are.
  int32_t GetRange(float x, float y, float width, float height, Array<Ref<T>>& list) {
    const BspRange range = GetBspPoints(host::gpu::Rect{x, y, width, height});
    bspList_.clear();
    const int32_t rows = static_cast<int32_t>(nodes_.size());
    const int32_t cols = static_cast<int32_t>(nodes_[0].size());
    for (int32_t cy = range.Y1; cy <= range.Y2; cy++) {
      const int32_t row = cy + offsetY_;
      if (row < 0 || row >= rows) continue;
      for (int32_t cx = range.X1; cx <= range.X2; cx++) {
        const int32_t col = cx + offsetX_;
        if (col < 0 || col >= cols) continue;
        for (const Ref<BspContents>& entry : nodes_[row][col].list_) {
          if (entry->check_) continue;
          entry->check_ = true;
          bspList_.push_back(entry);
        }
      }
    }
    const int32_t n = static_cast<int32_t>(bspList_.size());
    if (bspResult_.Length() < n) bspResult_ = Array<Ref<T>>(n);
    for (int32_t k = 0; k < n; k++) {
      bspList_[k]->check_ = false;
      bspResult_[k] = Cast<T>(bspList_[k]->contents_);
    }
    list = bspResult_;
    return n;
  }

  // The same objects in an array of exactly their number. Below CACHED_RESULTS the array is
  // shared: the next query with the same count overwrites it.
  Array<Ref<T>> GetRange(float x, float y, float width, float height) {
    Array<Ref<T>> found;
    const int32_t n = GetRange(x, y, width, height, found);
    if (getRangeResult_.empty()) {
      for (int32_t i = 0; i < CACHED_RESULTS; i++) getRangeResult_.emplace_back(i);
    }
    Array<Ref<T>> result = n < CACHED_RESULTS ? getRangeResult_[n] : Array<Ref<T>>(n);
    for (int32_t k = 0; k < n; k++) result[k] = found[k];
    return result;
  }

  // The cells that the rectangle touches; its right and bottom edges lie outside it.
  BspRange GetBspPoints(const host::gpu::Rect& rect) const {
    return {Cell(rect.x, bspWidth_), Cell(rect.y, bspHeight_),
            Cell(rect.x + rect.width - 1, bspWidth_), Cell(rect.y + rect.height - 1, bspHeight_)};
  }

  // Grows the grid to hold the range; nodes keep their entries and move to their new places.
  void Expand(const BspRange& range) {
    const int32_t oldRows = static_cast<int32_t>(nodes_.size());
    const int32_t oldCols = static_cast<int32_t>(nodes_[0].size());
    const int32_t offsetY = std::max(offsetY_, -range.Y1);
    const int32_t offsetX = std::max(offsetX_, -range.X1);
    const int32_t rows = offsetY + std::max(oldRows - offsetY_, range.Y2 + 1);
    const int32_t cols = offsetX + std::max(oldCols - offsetX_, range.X2 + 1);
    if (offsetY == offsetY_ && offsetX == offsetX_ && oldRows >= rows && oldCols >= cols) return;
    std::vector<std::vector<BspNode>> grown(static_cast<size_t>(rows));
    for (int32_t i = 0; i < rows; i++) {
      grown[i].resize(static_cast<size_t>(cols));
      const int32_t oldRow = i - offsetY + offsetY_;
      if (oldRow < 0 || oldRow >= oldRows) continue;
      for (int32_t j = 0; j < cols; j++) {
        const int32_t oldCol = j - offsetX + offsetX_;
        if (oldCol >= 0 && oldCol < oldCols) grown[i][j] = std::move(nodes_[oldRow][oldCol]);
      }
    }
    nodes_ = std::move(grown);
    offsetY_ = offsetY;
    offsetX_ = offsetX;
  }

  // The cell of a coordinate: truncated, then floored by the cell size.
  static int32_t Cell(float coordinate, int32_t size) {
    const int32_t v = static_cast<int32_t>(coordinate);
    return v >= 0 ? v / size : -((-v) / size) - 1;
  }

 private:
  BspNode& Node(int32_t x, int32_t y) { return nodes_[y + offsetY_][x + offsetX_]; }
  static void Unlink(BspNode& node, const Ref<BspContents>& entry) {
    auto it = std::find(node.list_.begin(), node.list_.end(), entry);
    if (it != node.list_.end()) node.list_.erase(it);
  }

  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  int32_t bspWidth_;
  int32_t bspHeight_;
  std::vector<std::vector<BspNode>> nodes_;
  std::vector<Ref<T>> list_;
  std::vector<Ref<BspContents>> bspList_;
  Array<Ref<T>> bspResult_{INITIAL_BUFFER};
  std::vector<Array<Ref<T>>> getRangeResult_;
};

}  // namespace vxl::bsp
