// Optimisation tables: an image assembled from pieces of itself or of other images of its set,
// block by block (grid mode) or part by part of a sprite sheet (sprite mode).
//
// Records that fit in bytes are kept in the narrow table and the rest in the wide one; an access
// table gives, for each block and pass, the table and index of its piece. A typical table thus
// costs one byte per value and one per slot.

#include <algorithm>
#include <vector>

#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/scope_guard.h"
#include "library/io/stream_util.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

namespace {

constexpr int32_t kSpriteMarker = 0xFF;
constexpr int32_t kNarrowKind = 0x80;
constexpr int32_t kNarrowIndex = 0x7F;
constexpr int32_t kWideKind = 0x8000;
constexpr int32_t kWideIndex = 0x7FFF;
// The largest record index that a narrow access slot can name beside its empty value.
constexpr int32_t kNarrowAccessMax = 126;

// Reads the table's bytes; a table that ends before its counts say raises EOFException.
class TableReader {
 public:
  explicit TableReader(const Array<uint8_t>& data) : data_(data) {}
  int32_t Unsigned() {
    if (pos_ >= data_.Length()) throw EOFException(u"optimisation table ends early");
    return data_[pos_++];
  }
  int32_t Signed() { return static_cast<int8_t>(Unsigned()); }
  // A count stored as a signed byte; one that reads as negative marks a damaged table.
  int32_t Count() {
    const int32_t n = Signed();
    if (n < 0) throw IOException(u"optimisation table with a negative count");
    return n;
  }
  int32_t Short() {
    const int32_t high = Unsigned();
    const int32_t low = Unsigned();
    return static_cast<int16_t>(high << 8 | low);
  }

 private:
  const Array<uint8_t>& data_;
  int32_t pos_ = 0;
};

using Record = Image::OptRecord;

bool IsNarrow(const Record& r) {
  if (r[Image::OPT_REF] < -128 || r[Image::OPT_REF] > 127) return false;
  for (int32_t i = Image::OPT_X; i < Image::OPT_END; ++i) {
    if (r[i] < 0 || r[i] > 255) return false;
  }
  return true;
}

std::vector<Record> ReadRecords(TableReader& in, int32_t count) {
  std::vector<Record> records(static_cast<size_t>(count));
  for (Record& r : records) {
    for (int32_t& v : r) v = in.Short();
  }
  return records;
}

// A table as read, before it is stored: its blocks' records, pass by pass, and in sprite mode the
// parts' rectangles, a part beyond bytes escaped to the wide part table.
struct ParsedTable {
  bool sprites = false;
  int32_t blockWidth = 0, blockHeight = 0, across = 0, down = 0, passes = 1;
  std::vector<std::vector<Record>> blocks;
  std::vector<int8_t> seb;
  std::vector<int16_t> sebEx;

  void AddBlock(TableReader& in, int32_t pieces) {
    blocks.push_back(ReadRecords(in, pieces));
    passes = std::max(passes, pieces);
  }
};

// Sprite mode: a count of parts, each its piece count, its rectangle and its records.
void ReadSpriteParts(TableReader& in, ParsedTable& table) {
  table.sprites = true;
  table.blockWidth = -1;
  table.blockHeight = -1;
  const int32_t entries = in.Count();
  for (int32_t i = 0; i < entries; ++i) {
    const int32_t pieces = in.Count();
    int32_t part[Image::OPTSEB_END];
    for (int32_t& v : part) v = in.Unsigned();
    if (part[Image::OPTSEB_U] == kSpriteMarker) {
      const int32_t overflow = static_cast<int32_t>(table.sebEx.size()) / Image::OPTSEB_END;
      for (int32_t v : part) table.sebEx.push_back(static_cast<int16_t>(v));
      table.seb.push_back(static_cast<int8_t>(kSpriteMarker));
      table.seb.push_back(static_cast<int8_t>(overflow));
      table.seb.push_back(0);
      table.seb.push_back(0);
    } else {
      for (int32_t v : part) table.seb.push_back(static_cast<int8_t>(v));
    }
    table.AddBlock(in, pieces);
  }
}

ParsedTable ReadOptimizeTable(TableReader& in) {
  ParsedTable table;
  const int32_t first = in.Unsigned();
  if (first == kSpriteMarker) {
    ReadSpriteParts(in, table);
    return table;
  }
  // Grid mode: the block size and the grid, then each block's records.
  table.blockWidth = first;
  table.blockHeight = in.Unsigned();
  table.across = in.Count();
  table.down = in.Count();
  for (int32_t b = 0; b < table.across * table.down; ++b) table.AddBlock(in, in.Count());
  return table;
}

// The records split into the narrow and the wide table, and the access slot of each block and
// pass: the record's index, with kWideKind for the wide table, or -1 for none.
struct PieceTables {
  std::vector<int8_t> narrow;
  std::vector<int16_t> wide;
  std::vector<int32_t> access;
  int32_t largest = -1;  // the largest index of either table
};

PieceTables SplitPieces(const ParsedTable& table) {
  PieceTables out;
  const auto passes = static_cast<size_t>(table.passes);
  out.access.assign(table.blocks.size() * passes, -1);
  for (size_t b = 0; b < table.blocks.size(); ++b) {
    for (size_t k = 0; k < table.blocks[b].size(); ++k) {
      const Record& r = table.blocks[b][k];
      const bool isNarrow = IsNarrow(r);
      const int32_t index =
          static_cast<int32_t>(isNarrow ? out.narrow.size() : out.wide.size()) / Image::OPT_END;
      // A wide slot keeps its kind in bit 15, so the index must stay below it and off the empty
      // value.
      if (index >= kWideIndex) throw IOException(u"optimisation table with too many pieces");
      if (isNarrow) {
        for (int32_t v : r) out.narrow.push_back(static_cast<int8_t>(v));
      } else {
        for (int32_t v : r) out.wide.push_back(static_cast<int16_t>(v));
      }
      out.largest = std::max(out.largest, index);
      out.access[k + passes * b] = isNarrow ? index : (index | kWideKind);
    }
  }
  return out;
}

template <class T>
Array<T> ToArray(const std::vector<T>& values) {
  Array<T> out(static_cast<int32_t>(values.size()));
  std::copy(values.begin(), values.end(), out.begin());
  return out;
}

// The array of the values, or null for none.
template <class T>
Array<T> ToArrayOrNull(const std::vector<T>& values) {
  return values.empty() ? Array<T>() : ToArray(values);
}

}  // namespace

void Image::LoadOptimize(Ptr<java::io::InputStream> stream, const Array<Ref<Image>>& images) {
  ScopeGuard close([&] { stream->Close(); });
  const Array<int8_t> bytes = util::StreamUtil::Read(stream);
  Array<uint8_t> data(bytes.Length());
  for (int32_t i = 0; i < bytes.Length(); ++i) data[i] = static_cast<uint8_t>(bytes[i]);
  LoadOptimize(data, images);
}

// The tables are built aside and only stored once the whole table has been read, so a damaged
// table leaves the image as it was.
void Image::LoadOptimize(const Array<uint8_t>& data, const Array<Ref<Image>>& images) {
  if (data.IsNull()) return;
  TableReader in(data);
  const ParsedTable table = ReadOptimizeTable(in);
  const PieceTables pieces = SplitPieces(table);

  images_ = images;
  optimizeBlockWidth_ = static_cast<int16_t>(table.blockWidth);
  optimizeBlockHeight_ = static_cast<int16_t>(table.blockHeight);
  optimizeWidthNum_ = table.across;
  optimizeHeightNum_ = table.down;
  optimizePass_ = table.passes;
  optimizeSeb_ = table.sprites ? ToArray(table.seb) : nullptr;
  optimizeSebEx_ = table.sprites ? ToArrayOrNull(table.sebEx) : nullptr;
  // An access table whose indexes all fit in a signed byte is kept in bytes, with the wide kind
  // in bit 7.
  optimizeAccess_ = nullptr;
  optimizeAccessL_ = nullptr;
  const int32_t slots = static_cast<int32_t>(pieces.access.size());
  if (pieces.largest <= kNarrowAccessMax) {
    optimizeAccess_ = Array<int8_t>(slots);
    for (int32_t i = 0; i < slots; ++i) {
      const int32_t slot = pieces.access[static_cast<size_t>(i)];
      optimizeAccess_[i] = static_cast<int8_t>(
          slot == -1 ? -1 : ((slot & kNarrowIndex) | ((slot & kWideKind) ? kNarrowKind : 0)));
    }
  } else {
    optimizeAccessL_ = Array<int16_t>(slots);
    for (int32_t i = 0; i < slots; ++i) {
      optimizeAccessL_[i] = static_cast<int16_t>(pieces.access[static_cast<size_t>(i)]);
    }
  }
  optimize_ = ToArrayOrNull(pieces.narrow);
  optimizeEx_ = ToArrayOrNull(pieces.wide);
}

std::optional<Image::OptRecord> Image::GetOptimize(int32_t bx, int32_t by,
                                                   int32_t passIndex) const {
  if (bx < 0 || by < 0 || bx >= optimizeWidthNum_ || by >= optimizeHeightNum_) {
    return std::nullopt;
  }
  return GetOptimizeBlock(bx + by * optimizeWidthNum_, passIndex);
}

// A slot beyond the table, like an empty one, gives no piece.
std::optional<Image::OptRecord> Image::GetOptimizeBlock(int32_t block, int32_t passIndex) const {
  if (block < 0 || passIndex < 0 || passIndex >= optimizePass_) return std::nullopt;
  const int64_t slot = passIndex + static_cast<int64_t>(optimizePass_) * block;
  if (!optimizeAccess_.IsNull()) {
    if (slot >= optimizeAccess_.Length()) return std::nullopt;
    const int8_t access = optimizeAccess_[static_cast<int32_t>(slot)];
    if (access == -1) return std::nullopt;
    return GetOptimize(access);
  }
  if (!optimizeAccessL_.IsNull()) {
    if (slot >= optimizeAccessL_.Length()) return std::nullopt;
    const int16_t access = optimizeAccessL_[static_cast<int32_t>(slot)];
    if (access == -1) return std::nullopt;
    return GetOptimize(access);
  }
  return std::nullopt;
}

Image::OptRecord Image::GetOptimize(int8_t access) const {
  return GetOptimize((access & kNarrowKind) ? 1 : 0, access & kNarrowIndex);
}

Image::OptRecord Image::GetOptimize(int16_t access) const {
  return GetOptimize((access & kWideKind) ? 1 : 0, access & kWideIndex);
}

Image::OptRecord Image::GetOptimize(int32_t type, int32_t index) const {
  OptRecord r{};
  const int32_t base = index * OPT_END;
  if (type != 0) {
    for (int32_t i = 0; i < OPT_END; ++i) r[i] = optimizeEx_[base + i];
    return r;
  }
  r[OPT_REF] = optimize_[base + OPT_REF];
  for (int32_t i = OPT_X; i < OPT_END; ++i) r[i] = static_cast<uint8_t>(optimize_[base + i]);
  return r;
}

Image::SebEntry Image::GetOptimizeSeb(int32_t index) const {
  SebEntry e{};
  const int32_t base = index * OPTSEB_END;
  if (static_cast<uint8_t>(optimizeSeb_[base]) == kSpriteMarker) {
    const int32_t overflow = static_cast<uint8_t>(optimizeSeb_[base + 1]) * OPTSEB_END;
    for (int32_t i = 0; i < OPTSEB_END; ++i) e[i] = optimizeSebEx_[overflow + i];
    return e;
  }
  for (int32_t i = 0; i < OPTSEB_END; ++i) e[i] = static_cast<uint8_t>(optimizeSeb_[base + i]);
  return e;
}

int32_t Image::GetOptimizeSebCount() const {
  return optimizeSeb_.IsNull() ? 0 : optimizeSeb_.Length() / OPTSEB_END;
}

// A damaged table may name an image that the set does not have, or the set may have given none.
Ptr<Image> Image::GetOptimizeRef(int32_t ref) {
  if (ref == -1) return this;
  if (ref < 0 || images_.IsNull() || ref >= images_.Length()) return nullptr;
  return images_[ref];
}

}  // namespace selka::tessel::ui
