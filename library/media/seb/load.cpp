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

int64_t PackRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  return (static_cast<int64_t>(static_cast<uint16_t>(x)) << 48) |
         (static_cast<int64_t>(static_cast<uint16_t>(y)) << 32) |
         (static_cast<int64_t>(static_cast<uint16_t>(w)) << 16) |
         static_cast<int64_t>(static_cast<uint16_t>(h));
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
      boundingRects_(seb->boundingRects_),
      boundingRectsExIndex_(seb->boundingRectsExIndex_),
      boundingRectsEx_(seb->boundingRectsEx_),
      pixelBoundingRects_(seb->pixelBoundingRects_),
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
  // Frame rectangles are computed unmirrored, whatever the sheet's bits will be.
  const int8_t flip = flip_;
  flip_ = 0;
  Array<int8_t> rects(maxFrame_ * 4);
  Array<int32_t> exIndex(maxFrame_);
  std::vector<int16_t> ex;
  int32_t sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
  Ptr<WorkStaticValue> statics = GetWorkStaticValue();
  Array<int32_t> work(SP_END + 1);
  // Each frame's rectangle holds every shown record of its layers. A layer has records only from
  // its first key frame to its last, so it is looked up at those frames alone: a sheet that
  // claims many frames and many layers without records costs nothing for them.
  struct Bounds {
    bool any = false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };
  std::vector<Bounds> bounds(static_cast<size_t>(std::max(maxFrame_, 0)));
  for (int32_t layer = 0; layer < GetLayersNum(); ++layer) {
    const int32_t head = layerHeads_[layer];
    const int32_t last = LayerEnd(layer) - 1;
    if (last < head) continue;
    const int32_t first = std::max<int32_t>(spriteFrames_[head], 0);
    const int32_t end = std::min<int32_t>(spriteFrames_[last], maxFrame_ - 1);
    // The key frames of a packed sheet's layer ascend: such a layer is swept once, each stretch
    // between two keys from the keys read once. A damaged layer is looked up frame by frame, as
    // any lookup of it would be.
    bool ascending = true;
    for (int32_t i = head + 1; i <= last && ascending; ++i) {
      ascending = spriteFrames_[i - 1] <= spriteFrames_[i];
    }
    int32_t key = head;
    int32_t keysRead = -1;
    for (int32_t f = first; f <= end; ++f) {
      Array<int32_t> sp;
      if (ascending) {
        while (spriteFrames_[key] < f) ++key;
        sp = ComputeAt(f, key, false, work, statics, keysRead == key);
        if (spriteFrames_[key] != f) keysRead = key;
      } else {
        sp = Compute(f, false, layer, work, statics);
      }
      if (sp.IsNull()) continue;
      const int32_t tex = sp[SP_TEX_ID];
      if (tex == TEXID_NONE || tex == TEXID_HIDELINE || tex == TEXID_HIDERECT) continue;
      const int32_t l = sp[SP_TRANS_X], t = sp[SP_TRANS_Y];
      const int32_t r = l + sp[SP_W], b = t + sp[SP_H];
      Bounds& k = bounds[static_cast<size_t>(f)];
      if (!k.any) {
        k = Bounds{true, l, t, r, b};
      } else {
        k.left = std::min(k.left, l), k.top = std::min(k.top, t);
        k.right = std::max(k.right, r), k.bottom = std::max(k.bottom, b);
      }
    }
  }
  for (int32_t f = 0; f < maxFrame_; ++f) {
    const Bounds& k = bounds[static_cast<size_t>(f)];
    const int32_t left = k.left, top = k.top, right = k.right, bottom = k.bottom;
    const int32_t w = right - left, h = bottom - top;
    if (InByte(left) && InByte(top) && InByte(w) && InByte(h) && left != ESCAPE) {
      rects[f * 4] = static_cast<int8_t>(left);
      rects[f * 4 + 1] = static_cast<int8_t>(top);
      rects[f * 4 + 2] = static_cast<int8_t>(w);
      rects[f * 4 + 3] = static_cast<int8_t>(h);
      exIndex[f] = -1;
    } else {
      const int32_t index = static_cast<int32_t>(ex.size() / 4);
      rects[f * 4] = static_cast<int8_t>(ESCAPE);
      rects[f * 4 + 1] = static_cast<int8_t>(index);
      exIndex[f] = index;
      for (int32_t v : {left, top, w, h}) ex.push_back(static_cast<int16_t>(v));
    }
    if (f == 0) {
      sheetLeft = left, sheetTop = top, sheetRight = right, sheetBottom = bottom;
    } else {
      sheetLeft = std::min(sheetLeft, left), sheetTop = std::min(sheetTop, top);
      sheetRight = std::max(sheetRight, right), sheetBottom = std::max(sheetBottom, bottom);
    }
  }
  boundingRects_ = rects;
  boundingRectsExIndex_ = exIndex;
  boundingRectsEx_ = ToArray(ex);
  boundingRect_ = PackRect(sheetLeft, sheetTop, sheetRight - sheetLeft, sheetBottom - sheetTop);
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
    Array<type::Rect> rects(maxFrame_);
    for (int32_t f = 0; f < maxFrame_; ++f) {
      if (f < count) {
        const int32_t x = rectIn->ReadShort();
        const int32_t y = rectIn->ReadShort();
        const int32_t w = rectIn->ReadShort();
        const int32_t h = rectIn->ReadShort();
        rects[f] = type::Rect(x, y, w, h);
      } else {
        const Array<int16_t> r = FrameRect(f);
        rects[f] = type::Rect(r[0], r[1], r[2], r[3]);
      }
    }
    pixelBoundingRects_ = rects;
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
  sprite[SP_FRAME_NO] = spriteFrames_[index];
  const int32_t at = index * SPBUF_END;
  const int8_t* b = spriteBuffer_.Data() + at;
  (void)spriteBuffer_[at + SPBUF_END - 1];  // bounds
  const int32_t flags = b[SPBUF_FLAG] & 0xFF;
  const int32_t ex = spriteExIndex_[index];
  if (ex < 0) {
    sprite[SP_TEX_ID] = b[SPBUF_TEX];
    sprite[SP_TRANS_X] = b[SPBUF_X];
    sprite[SP_TRANS_Y] = b[SPBUF_Y];
    sprite[SP_U] = b[SPBUF_U] & 0xFF;
    sprite[SP_V] = b[SPBUF_V] & 0xFF;
    sprite[SP_W] = b[SPBUF_W] & 0xFF;
    sprite[SP_H] = b[SPBUF_H] & 0xFF;
  } else {
    sprite[SP_COLOR] = static_cast<int32_t>(
        (static_cast<uint32_t>(b[2] & 0xFF) << 24) | (static_cast<uint32_t>(b[3] & 0xFF) << 16) |
        (static_cast<uint32_t>(b[4] & 0xFF) << 8) | static_cast<uint32_t>(b[5] & 0xFF));
    const int32_t e = ex * SPBUFEX_END;
    sprite[SP_TEX_ID] = spritesBufferEx_[e + SPBUFEX_TEX];
    sprite[SP_TRANS_X] = spritesBufferEx_[e + SPBUFEX_X];
    sprite[SP_TRANS_Y] = spritesBufferEx_[e + SPBUFEX_Y];
    sprite[SP_U] = spritesBufferEx_[e + SPBUFEX_U];
    sprite[SP_V] = spritesBufferEx_[e + SPBUFEX_V];
    sprite[SP_W] = spritesBufferEx_[e + SPBUFEX_W];
    sprite[SP_H] = spritesBufferEx_[e + SPBUFEX_H];
  }
  sprite[SP_BLEND] = flags & FLAG_BLEND_MASK;
  sprite[SP_REVERS_U] = (flags & FLAG_REVERSE_U) != 0 ? 1 : 0;
  sprite[SP_REVERS_V] = (flags & FLAG_REVERSE_V) != 0 ? 1 : 0;
  if (flip != IsFlipHorizontal()) {
    sprite[SP_REVERS_U] ^= 1;
    if (sprite[SP_TEX_ID] == TEXID_HIDELINE) {
      sprite[SP_TRANS_X] = -sprite[SP_TRANS_X];
      sprite[SP_U] = -sprite[SP_U];
      sprite[SP_W] = -sprite[SP_W];
    } else {
      sprite[SP_TRANS_X] = -sprite[SP_TRANS_X] - 2 * (static_cast<int16_t>(sprite[SP_W]) / 2);
    }
  }
  if (IsFlipVertical()) {
    sprite[SP_REVERS_V] ^= 1;
    if (sprite[SP_TEX_ID] == TEXID_HIDELINE) {
      sprite[SP_TRANS_Y] = -sprite[SP_TRANS_Y];
      sprite[SP_V] = -sprite[SP_V];
      sprite[SP_H] = -sprite[SP_H];
    } else {
      sprite[SP_TRANS_Y] = -sprite[SP_TRANS_Y] - 2 * (static_cast<int16_t>(sprite[SP_H]) / 2);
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
