// Reading a sheet file into the packed form, and the sheet's life cycle.

#include <algorithm>
#include <vector>

#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/media/seb.h"

namespace selka::tessel::ui {

namespace {

constexpr int32_t VERSION_0 = 0;
constexpr int32_t VERSION_1 = 1;
constexpr int32_t ESCAPE = -128;
constexpr int32_t BLEND_OPAQUE = 0;
constexpr int32_t BLEND_ALPHA = 1;
constexpr int32_t FULL_ALPHA = 0xFF;
constexpr int32_t HALF_ALPHA = 0x80;
constexpr int32_t FLAG_REVERSE_U = 0x40;
constexpr int32_t FLAG_REVERSE_V = 0x20;
constexpr int32_t FLAG_BLEND_MASK = 0x0F;
constexpr int32_t TAG_LENGTH = 4;
// Interpolation runs in units of 1/4096, as a lookup interpolates.
constexpr int32_t FIXED_ONE = 4096;

// One key record as the file gives it.
struct KeyRecord {
  int32_t frame = 0, tex = 0, u = 0, v = 0, w = 0, h = 0, x = 0, y = 0;
  int32_t reverseU = 0, reverseV = 0, blend = 0;
  int32_t a = 0, r = 0, g = 0, b = 0;
};

bool InByte(int32_t v) { return v >= -128 && v <= 127; }
bool InUnsignedByte(int32_t v) { return v >= 0 && v <= 255; }

// A version-0 record: ten 16-bit values; shapes carry their colour in the reverse-flag words.
KeyRecord ReadVersion0(java::io::DataInputStream& in) {
  KeyRecord k;
  k.frame = in.ReadShort();
  k.tex = in.ReadShort();
  k.u = in.ReadShort();
  k.v = in.ReadShort();
  k.w = in.ReadShort();
  k.h = in.ReadShort();
  k.x = in.ReadShort();
  k.y = in.ReadShort();
  const int32_t word1 = in.ReadShort() & 0xFFFF;
  const int32_t word2 = in.ReadShort() & 0xFFFF;
  k.reverseU = word1 & 1;
  k.reverseV = word2 & 1;
  k.a = k.r = k.g = k.b = FULL_ALPHA;
  if (k.tex < 0) {
    switch (word1 >> 8) {
      case 0x20:
        k.blend = 1, k.a = HALF_ALPHA;
        break;
      case 0x40:
        k.blend = 2, k.a = HALF_ALPHA;
        break;
      case 0x80:
        k.blend = 3, k.a = HALF_ALPHA;
        break;
      default:
        k.blend = BLEND_OPAQUE, k.a = FULL_ALPHA;
        break;
    }
    k.r = word1 & 0xFF;
    k.g = word2 >> 8;
    k.b = word2 & 0xFF;
  }
  return k;
}

// A version-1 record: fields that a kind does not carry keep the previous record's values.
KeyRecord ReadVersion1(java::io::DataInputStream& in, const KeyRecord& last) {
  KeyRecord k;
  k.frame = in.ReadShort();
  k.tex = in.ReadShort();
  k.x = in.ReadShort();
  k.y = in.ReadShort();
  k.blend = in.ReadUnsignedByte();
  k.a = last.a, k.r = last.r, k.g = last.g, k.b = last.b;
  k.u = last.u, k.v = last.v;
  const bool textured = k.tex >= 0;
  if ((k.tex >= -6 && k.tex <= -2) || (textured && k.blend != BLEND_OPAQUE)) {
    k.a = in.ReadUnsignedByte();
    k.r = in.ReadUnsignedByte();
    k.g = in.ReadUnsignedByte();
    k.b = in.ReadUnsignedByte();
  }
  if (textured || k.tex == Seb::TEXID_HIDELINE) {
    k.u = in.ReadShort();
    k.v = in.ReadShort();
  }
  k.w = in.ReadShort();
  k.h = in.ReadShort();
  if (textured) {
    const int32_t flags = in.ReadUnsignedByte();
    k.reverseU = flags & 1;
    k.reverseV = (flags >> 1) & 1;
  }
  return k;
}

bool NeedsExtension(const KeyRecord& k) {
  if (k.blend != BLEND_OPAQUE) return true;
  switch (k.tex) {
    case Seb::TEXID_HIDELINE:
    case Seb::TEXID_LINE:
    case Seb::TEXID_RECT:
    case Seb::TEXID_FRECT:
    case ESCAPE:
      return true;
    default:
      break;
  }
  return !InByte(k.tex) || !InByte(k.x) || !InByte(k.y) || !InUnsignedByte(k.u) ||
         !InUnsignedByte(k.v) || !InUnsignedByte(k.w) || !InUnsignedByte(k.h);
}

// The sheet's records while they are read, before they become the packed arrays.
struct Packer {
  std::vector<int16_t> frames;
  std::vector<int8_t> buffer;
  std::vector<int32_t> exIndex;
  std::vector<int16_t> ex;

  void Add(const KeyRecord& k) {
    frames.push_back(static_cast<int16_t>(k.frame));
    const int32_t flags = (k.reverseU != 0 ? FLAG_REVERSE_U : 0) |
                          (k.reverseV != 0 ? FLAG_REVERSE_V : 0) | (k.blend & FLAG_BLEND_MASK);
    if (!NeedsExtension(k)) {
      for (int32_t v : {k.tex, k.x, k.y, k.u, k.v, k.w, k.h, flags}) {
        buffer.push_back(static_cast<int8_t>(v));
      }
      exIndex.push_back(-1);
      return;
    }
    const int32_t index = static_cast<int32_t>(ex.size() / Seb::SPBUFEX_END);
    for (int32_t v : {ESCAPE, index, k.a, k.r, k.g, k.b, k.h, flags}) {
      buffer.push_back(static_cast<int8_t>(v));
    }
    exIndex.push_back(index);
    for (int32_t v : {k.tex, k.x, k.y, k.u, k.v, k.w, k.h}) ex.push_back(static_cast<int16_t>(v));
  }
};

template <class T>
Array<T> ToArray(const std::vector<T>& values) {
  Array<T> out(static_cast<int32_t>(values.size()));
  std::copy(values.begin(), values.end(), out.begin());
  return out;
}

// The rectangle of a frame's shown records, while they are gathered.
struct Bounds {
  bool any = false;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Whether a record of this texture counts towards its frame's rectangle.
bool Shown(int32_t tex) {
  return tex != Seb::TEXID_NONE && tex != Seb::TEXID_HIDELINE && tex != Seb::TEXID_HIDERECT;
}

// Widens a rectangle to hold another.
void Merge(Bounds& k, const Bounds& other) {
  if (!k.any) {
    k = other;
  } else {
    k.left = std::min(k.left, other.left), k.top = std::min(k.top, other.top);
    k.right = std::max(k.right, other.right), k.bottom = std::max(k.bottom, other.bottom);
  }
}

// Adds a shown record's rectangle.
void AddBounds(Bounds& k, int32_t x, int32_t y, int32_t w, int32_t h) {
  Merge(k, Bounds{true, x, y, x + w, y + h});
}

int64_t PackRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  return (static_cast<int64_t>(static_cast<uint16_t>(x)) << 48) |
         (static_cast<int64_t>(static_cast<uint16_t>(y)) << 32) |
         (static_cast<int64_t>(static_cast<uint16_t>(w)) << 16) |
         static_cast<int64_t>(static_cast<uint16_t>(h));
}

// The bounds of the frames from `first` on, while they are gathered.
struct GatheredBounds {
  int32_t first = 0;
  std::vector<Bounds> frames;

  int32_t End() const { return first + static_cast<int32_t>(frames.size()) - 1; }
  Bounds& operator[](int32_t f) { return frames[static_cast<size_t>(f - first)]; }
  const Bounds& operator[](int32_t f) const { return frames[static_cast<size_t>(f - first)]; }
};

// Adds the record that moves from key record `p` towards key record `n` to the frames from..stop:
// its position (and a shape's size) moves by the same step a frame as a lookup interpolates.
void AddInterpolatedBounds(const int32_t* p, const int32_t* n, int32_t from, int32_t stop,
                           GatheredBounds& bounds) {
  const int32_t dist = n[Seb::SP_FRAME_NO] - p[Seb::SP_FRAME_NO];
  const bool shape = p[Seb::SP_TEX_ID] < 0;
  auto step = [&](int32_t k) { return IntDiv((n[k] - p[k]) * FIXED_ONE, dist); };
  const int32_t stepX = step(Seb::SP_TRANS_X), stepY = step(Seb::SP_TRANS_Y);
  const int32_t stepW = shape ? step(Seb::SP_W) : 0, stepH = shape ? step(Seb::SP_H) : 0;
  for (int32_t f = from; f <= stop; ++f) {
    const int32_t t = f - p[Seb::SP_FRAME_NO];
    const int32_t x = p[Seb::SP_TRANS_X] + IntDiv(stepX * t, FIXED_ONE);
    const int32_t y = p[Seb::SP_TRANS_Y] + IntDiv(stepY * t, FIXED_ONE);
    const int32_t w = shape ? p[Seb::SP_W] + IntDiv(stepW * t, FIXED_ONE) : p[Seb::SP_W];
    const int32_t h = shape ? p[Seb::SP_H] + IntDiv(stepH * t, FIXED_ONE) : p[Seb::SP_H];
    AddBounds(bounds[f], x, y, w, h);
  }
}

// Adds a record looked up or read at its key frame, if it is shown.
void AddRecordBounds(Bounds& k, const int32_t* r) {
  if (Shown(r[Seb::SP_TEX_ID])) {
    AddBounds(k, r[Seb::SP_TRANS_X], r[Seb::SP_TRANS_Y], r[Seb::SP_W], r[Seb::SP_H]);
  }
}

// The frame rectangles in the sheet's packed form.
struct PackedRects {
  Array<int8_t> rects;
  Array<int32_t> exIndex;
  Array<int16_t> ex;
  int64_t sheet = 0;
};

// The arrays hold the frames up to the last with shown records: 4 rectangle bytes and one index
// each. A frame without shown records has the rectangle 0, 0, 0, 0 (which the new arrays hold, and
// FrameRect gives past their end), and counts towards the sheet's rectangle once for all such
// frames.
PackedRects PackFrameRects(const GatheredBounds& bounds, int32_t maxFrame) {
  int32_t held = 0, shownFrames = 0;
  for (int32_t f = bounds.first; f <= bounds.End(); ++f) {
    if (bounds[f].any) held = f + 1, ++shownFrames;
  }
  PackedRects packed;
  packed.rects = Array<int8_t>(held * 4);
  packed.exIndex = Array<int32_t>(held);
  int8_t* rect = packed.rects.Data();
  int32_t* rectEx = packed.exIndex.Data();
  if (held > 0) std::fill(rectEx, rectEx + held, -1);
  // A rectangle beyond signed bytes is escaped: its values go to the 16-bit table, which is
  // filled once its size is known.
  int32_t escaped = 0;
  Bounds sheet;
  for (int32_t f = bounds.first; f < held; ++f) {
    const Bounds& k = bounds[f];
    if (!k.any) continue;
    const int32_t w = k.right - k.left, h = k.bottom - k.top;
    int8_t* r = rect + static_cast<ptrdiff_t>(f) * 4;
    if (InByte(k.left) && InByte(k.top) && InByte(w) && InByte(h) && k.left != ESCAPE) {
      r[0] = static_cast<int8_t>(k.left);
      r[1] = static_cast<int8_t>(k.top);
      r[2] = static_cast<int8_t>(w);
      r[3] = static_cast<int8_t>(h);
    } else {
      r[0] = static_cast<int8_t>(ESCAPE);
      ++escaped;
    }
    Merge(sheet, k);
  }
  // Only an escaped rectangle begins with the escape: a shown one in bytes never does, and an
  // empty one is 0, 0, 0, 0.
  packed.ex = Array<int16_t>(escaped * 4);
  int16_t* e = packed.ex.Data();
  for (int32_t f = bounds.first, index = 0; index < escaped; ++f) {
    int8_t* r = rect + static_cast<ptrdiff_t>(f) * 4;
    if (r[0] != ESCAPE) continue;
    const Bounds& k = bounds[f];
    r[1] = static_cast<int8_t>(index);
    rectEx[f] = index;
    e[0] = static_cast<int16_t>(k.left);
    e[1] = static_cast<int16_t>(k.top);
    e[2] = static_cast<int16_t>(k.right - k.left);
    e[3] = static_cast<int16_t>(k.bottom - k.top);
    e += 4;
    ++index;
  }
  if (sheet.any && shownFrames < maxFrame) Merge(sheet, Bounds{true, 0, 0, 0, 0});
  packed.sheet =
      PackRect(sheet.left, sheet.top, sheet.right - sheet.left, sheet.bottom - sheet.top);
  return packed;
}

}  // namespace

std::vector<Ref<Seb>> Seb::thisFrameRenderSebs_;
int32_t Seb::thisFrameRenderSebCount_ = 0;
int32_t Seb::defaultDepth_ = 0;
Seb::DepthDelegate Seb::DepthMethod;

Seb::Seb(const Array<int8_t>& data) : threadLocal_(New<WorkValue>()) { _load(data); }

Seb::Seb(Ptr<java::io::InputStream> stream) : threadLocal_(New<WorkValue>()) { _load(stream); }

Seb::Seb(Ptr<Seb> seb)
    : Resource(seb->Resource),
      name_(seb->name_),
      maxFrame_(seb->maxFrame_),
      layerHeads_(seb->layerHeads_),
      spriteFrames_(seb->spriteFrames_),
      spriteBuffer_(seb->spriteBuffer_),
      spriteExIndex_(seb->spriteExIndex_),
      spritesBufferEx_(seb->spritesBufferEx_),
      boundingRect_(seb->boundingRect_),
      boundingRectFrames_(seb->boundingRectFrames_),
      boundingRects_(seb->boundingRects_),
      boundingRectsExIndex_(seb->boundingRectsExIndex_),
      boundingRectsEx_(seb->boundingRectsEx_),
      pixelBoundingRects_(seb->pixelBoundingRects_),
      pixelBoundingRectFrames_(seb->pixelBoundingRectFrames_),
      pixelBoundingRect_(seb->pixelBoundingRect_),
      threadLocal_(New<WorkValue>()) {}

String Seb::ToString() const { return String(u"[") + name_ + u"] " + Object::ToString(); }

void Seb::_load(const Array<int8_t>& data) {
  Ref<java::io::InputStream> stream = New<java::io::ByteArrayInputStream>(data);
  try {
    _load(Ptr<java::io::InputStream>(stream));
  } catch (...) {
    stream->Close();
    throw;
  }
  stream->Close();
}

void Seb::_load(Ptr<java::io::InputStream> stream) {
  Dispose();
  ReadSheet(stream);
  ComputeBoundingRects();
  ReadChunks(stream);
}

void Seb::ReadSheet(Ptr<java::io::InputStream> stream) {
  Ref<java::io::DataInputStream> in = New<java::io::DataInputStream>(stream);
  const int32_t h = in->ReadByte();
  int32_t version = VERSION_0;
  int32_t layers = 0;
  if (h < 0) {
    version = -h;
    if (version != VERSION_1) {
      throw IOException(String(u"Unknown sprite-sheet version ") + String::FromInt(version));
    }
    layers = in->ReadShort();
  } else {
    layers = h * 256 + in->ReadUnsignedByte();
  }
  const int32_t frames = in->ReadShort();
  Array<int32_t> heads(layers);
  Packer packer;
  KeyRecord last;
  for (int32_t layer = 0; layer < layers; ++layer) {
    heads[layer] = static_cast<int32_t>(packer.frames.size());
    const int32_t count = in->ReadShort();
    if (version == VERSION_0) in->ReadShort();
    for (int32_t i = 0; i < count; ++i) {
      KeyRecord k = version == VERSION_0 ? ReadVersion0(*in) : ReadVersion1(*in, last);
      last = k;
      if (k.blend == BLEND_ALPHA && k.a == FULL_ALPHA) k.blend = BLEND_OPAQUE;
      packer.Add(k);
    }
  }
  maxFrame_ = frames;
  layerHeads_ = heads;
  spriteFrames_ = ToArray(packer.frames);
  spriteBuffer_ = ToArray(packer.buffer);
  spriteExIndex_ = ToArray(packer.exIndex);
  spritesBufferEx_ = packer.ex.empty() ? Array<int16_t>() : ToArray(packer.ex);
}

void Seb::ComputeBoundingRects() {
  // A negative frame count is refused as the rectangle arrays would refuse it.
  if (maxFrame_ < 0) core_detail::ThrowNegativeLength(int64_t{maxFrame_} * 4);
  // Frame rectangles are computed unmirrored, whatever the sheet's bits will be.
  const int8_t flip = flip_;
  flip_ = 0;
  Ptr<WorkStaticValue> statics = GetWorkStaticValue();
  Array<int32_t> work(SP_END + 1);
  // Each frame's rectangle holds every shown record of its layers. A layer has records only from
  // its first key frame to its last, so it is looked up at those frames alone: a sheet that
  // claims many frames and many layers without records costs nothing for them, and the frames
  // gathered are those from the first layer's first key to the last layer's last.
  struct LayerSpan {
    int32_t head, last;  // the layer's first and last record
    int32_t first, end;  // the frames from its first key to its last, inside the sheet
  };
  const auto spanOf = [&](int32_t layer) {
    LayerSpan span{layerHeads_[layer], LayerEnd(layer) - 1, 0, -1};
    if (span.last < span.head) return span;
    span.first = std::max<int32_t>(spriteFrames_[span.head], 0);
    span.end = std::min<int32_t>(spriteFrames_[span.last], maxFrame_ - 1);
    return span;
  };
  int32_t spanFirst = maxFrame_, spanEnd = -1;
  for (int32_t layer = 0; layer < GetLayersNum(); ++layer) {
    const LayerSpan span = spanOf(layer);
    if (span.last < span.head || span.first > span.end) continue;
    spanFirst = std::min(spanFirst, span.first);
    spanEnd = std::max(spanEnd, span.end);
  }
  GatheredBounds bounds{
      spanFirst, std::vector<Bounds>(static_cast<size_t>(std::max(spanEnd - spanFirst + 1, 0)))};
  for (int32_t layer = 0; layer < GetLayersNum(); ++layer) {
    const auto [head, last, first, end] = spanOf(layer);
    if (last < head) continue;
    // The key frames of a packed sheet's layer ascend: such a layer is swept once, each stretch
    // between two keys from the keys read once. A damaged layer is looked up frame by frame, as
    // any lookup of it would be.
    const int16_t* keyFrames = spriteFrames_.Data();
    if (!std::is_sorted(keyFrames + head, keyFrames + last + 1)) {
      for (int32_t f = first; f <= end; ++f) {
        // The record is the work array, of SP_END + 1 elements.
        const Array<int32_t> sp = Compute(f, false, layer, work, statics);
        if (!sp.IsNull()) AddRecordBounds(bounds[f], sp.Data());
      }
      continue;
    }
    // Each frame takes the first key at or after it: the key's own record at the key's frame,
    // and between it and the key before, the before's record moved towards the key's.
    const Array<int32_t>& before = statics->getSprite_sp1;
    const Array<int32_t>& after = statics->getSprite_sp2;
    int32_t f = first;
    for (int32_t key = head; key <= last && f <= end; ++key) {
      const int32_t keyFrame = keyFrames[key];
      if (keyFrame < f) continue;
      if (f < keyFrame) {
        ConvBufferToSprite(key - 1, before, false);
        ConvBufferToSprite(key, after, false);
        const int32_t stop = std::min(keyFrame - 1, end);
        if (Shown(before[SP_TEX_ID])) {
          AddInterpolatedBounds(before.Data(), after.Data(), f, stop, bounds);
        }
        f = stop + 1;
      }
      if (f == keyFrame && f <= end) {
        ConvBufferToSprite(key, work, false);
        AddRecordBounds(bounds[f], work.Data());
        ++f;
      }
    }
  }
  const PackedRects packed = PackFrameRects(bounds, maxFrame_);
  boundingRectFrames_ = maxFrame_;
  boundingRects_ = packed.rects;
  boundingRectsExIndex_ = packed.exIndex;
  boundingRectsEx_ = packed.ex;
  boundingRect_ = packed.sheet;
  flip_ = flip;
}

void Seb::ReadChunks(Ptr<java::io::InputStream> stream) {
  Ref<java::io::DataInputStream> in = New<java::io::DataInputStream>(stream);
  while (stream->Available() > 0) {
    const int32_t length = in->ReadInt();
    if (length < 0) throw IOException(u"Negative chunk length in a sprite sheet");
    const Array<int8_t> chunk = util::StreamUtil::Read(stream, length);
    if (length < TAG_LENGTH) continue;
    const bool isRect = chunk[0] == 'R' && chunk[1] == 'E' && chunk[2] == 'C' && chunk[3] == 'T';
    if (!isRect) continue;
    Ref<java::io::InputStream> body =
        New<java::io::ByteArrayInputStream>(chunk, TAG_LENGTH, length - TAG_LENGTH);
    Ref<java::io::DataInputStream> rectIn = New<java::io::DataInputStream>(body);
    const int32_t count = rectIn->ReadShort();
    // The chunk gives the first frames' rectangles; every frame after them takes its frame
    // rectangle (GetPixelRect).
    const int32_t given = std::clamp(count, 0, maxFrame_);
    Array<type::Rect> rects(given);
    for (type::Rect& r : rects) {
      const int32_t x = rectIn->ReadShort();
      const int32_t y = rectIn->ReadShort();
      const int32_t w = rectIn->ReadShort();
      const int32_t h = rectIn->ReadShort();
      r = type::Rect(x, y, w, h);
    }
    pixelBoundingRects_ = rects;
    pixelBoundingRectFrames_ = maxFrame_;
  }
}

void Seb::Dispose() {
  currentFrame_ = 0;
  maxFrame_ = 0;
  cache_ = nullptr;
  pixelBoundingRects_ = nullptr;
  layerHeads_ = nullptr;
  spriteFrames_ = nullptr;
  spriteBuffer_ = nullptr;
  spriteExIndex_ = nullptr;
  spritesBufferEx_ = nullptr;
}

void Seb::Reverse(bool u, bool v) {
  flip_ = static_cast<int8_t>((u ? 2 : 0) + (v ? 1 : 0));
  if (cache_.IsNull()) return;
  for (const Array<Array<int32_t>>& slot : cache_) {
    for (const Array<int32_t>& record : slot) record[SP_FRAME_NO] = -1;
  }
}

void Seb::SetCacheSize(int32_t size) {
  const int32_t layers = GetLayersNum();
  Array<Array<Array<int32_t>>> cache(size);
  for (int32_t s = 0; s < size; ++s) {
    Array<Array<int32_t>> slot(layers);
    for (int32_t layer = 0; layer < layers; ++layer) {
      slot[layer] = Array<int32_t>(SP_END + 1);
      slot[layer][SP_FRAME_NO] = -1;
    }
    cache[s] = slot;
  }
  cache_ = cache;
}

Array<int32_t> Seb::ConvBufferToSprite(int32_t index, const Array<int32_t>& sprite, bool flip) {
  // Every array is checked once for the whole record, then filled through its elements.
  (void)sprite[SP_END - 1];
  int32_t* s = sprite.Data();
  s[SP_FRAME_NO] = spriteFrames_[index];
  const int32_t at = index * SPBUF_END;
  (void)spriteBuffer_[at + SPBUF_END - 1];  // bounds
  const int8_t* b = spriteBuffer_.Data() + at;
  const int32_t flags = b[SPBUF_FLAG] & 0xFF;
  const int32_t ex = spriteExIndex_[index];
  if (ex < 0) {
    s[SP_TEX_ID] = b[SPBUF_TEX];
    s[SP_TRANS_X] = b[SPBUF_X];
    s[SP_TRANS_Y] = b[SPBUF_Y];
    s[SP_U] = b[SPBUF_U] & 0xFF;
    s[SP_V] = b[SPBUF_V] & 0xFF;
    s[SP_W] = b[SPBUF_W] & 0xFF;
    s[SP_H] = b[SPBUF_H] & 0xFF;
  } else {
    s[SP_COLOR] = static_cast<int32_t>(
        (static_cast<uint32_t>(b[2] & 0xFF) << 24) | (static_cast<uint32_t>(b[3] & 0xFF) << 16) |
        (static_cast<uint32_t>(b[4] & 0xFF) << 8) | static_cast<uint32_t>(b[5] & 0xFF));
    const int32_t e = ex * SPBUFEX_END;
    (void)spritesBufferEx_[e + SPBUFEX_END - 1];
    const int16_t* x = spritesBufferEx_.Data() + e;
    s[SP_TEX_ID] = x[SPBUFEX_TEX];
    s[SP_TRANS_X] = x[SPBUFEX_X];
    s[SP_TRANS_Y] = x[SPBUFEX_Y];
    s[SP_U] = x[SPBUFEX_U];
    s[SP_V] = x[SPBUFEX_V];
    s[SP_W] = x[SPBUFEX_W];
    s[SP_H] = x[SPBUFEX_H];
  }
  s[SP_BLEND] = flags & FLAG_BLEND_MASK;
  s[SP_REVERS_U] = (flags & FLAG_REVERSE_U) != 0 ? 1 : 0;
  s[SP_REVERS_V] = (flags & FLAG_REVERSE_V) != 0 ? 1 : 0;
  if (flip != IsFlipHorizontal()) {
    s[SP_REVERS_U] ^= 1;
    if (s[SP_TEX_ID] == TEXID_HIDELINE) {
      s[SP_TRANS_X] = -s[SP_TRANS_X];
      s[SP_U] = -s[SP_U];
      s[SP_W] = -s[SP_W];
    } else {
      s[SP_TRANS_X] = -s[SP_TRANS_X] - 2 * (static_cast<int16_t>(s[SP_W]) / 2);
    }
  }
  if (IsFlipVertical()) {
    s[SP_REVERS_V] ^= 1;
    if (s[SP_TEX_ID] == TEXID_HIDELINE) {
      s[SP_TRANS_Y] = -s[SP_TRANS_Y];
      s[SP_V] = -s[SP_V];
      s[SP_H] = -s[SP_H];
    } else {
      s[SP_TRANS_Y] = -s[SP_TRANS_Y] - 2 * (static_cast<int16_t>(s[SP_H]) / 2);
    }
  }
  return sprite;
}

Array<Ref<Image>> Seb::img() const {
  Ptr<ResourceManager> set = Resource.Get();
  return set ? set->img : Array<Ref<Image>>();
}

Ptr<Image> Seb::GetImage(int32_t texId) const {
  Ptr<ResourceManager> set = Resource.Get();
  return set ? set->GetImage(texId) : Ptr<Image>();
}

Ptr<Seb::WorkValue> Seb::GetWorkValue() {
  if (!threadLocal_) threadLocal_ = New<WorkValue>();
  return threadLocal_;
}

Seb::WorkStaticValue::WorkStaticValue() { works_.emplace_back(); }

Ptr<Seb::WorkStaticValue> Seb::GetWorkStaticValue() {
  // Each thread keeps its own; the first use makes it. A thread's work area lives as long as
  // the thread, and is not an object of the frame's web.
  thread_local Ref<WorkStaticValue> threadLocalStatic_;
  if (!threadLocalStatic_) threadLocalStatic_ = New<WorkStaticValue>();
  return threadLocalStatic_;
}

}  // namespace selka::tessel::ui
