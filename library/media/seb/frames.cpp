// Looking records up at a frame, interpolation, the record cache, the current frame and the
// bounding rectangles.

#include <algorithm>
#include <climits>

#include "library/app/i_application.h"
#include "library/media/seb.h"

namespace selka::tessel::ui {

namespace {

// Interpolation runs in units of 1/4096.
constexpr int32_t FIXED_ONE = 4096;
// The cache records carry, after the sprite record, whether they were looked up mirrored.
constexpr int32_t CACHE_MIRROR = Seb::SP_END;

// Fixed-point step from one key to the next. From 10 to 20 over 3 frames, t = 1 gives 13 and t = 2
// gives 16. At t = 3 the cut-off remainder would give 19, but ComputeAt copies a key frame itself
// and never comes here for it. The difference has to stay below 524288, or the product leaves 32
// bits.
int32_t Lerp(int32_t from, int32_t to, int32_t dist, int32_t t) {
  return from + IntDiv(IntDiv((to - from) * FIXED_ONE, dist) * t, FIXED_ONE);
}

int16_t Cut16(int32_t v) { return static_cast<int16_t>(v); }

// Turns the start of a span into its start after mirroring about 0: 4 with size 10 becomes -14. An
// odd size counts as the even one below it, so size 11 gives -14 too.
int32_t Mirror(int32_t pos, int32_t size) { return -pos - 2 * IntDiv(size, 2); }

}  // namespace

// One past the layer's last key. Keys of all layers lie in one array, and a layer ends where the
// next begins or, for the last, at the array's end.
int32_t Seb::LayerEnd(int32_t layer) const {
  return layer + 1 < layerHeads_.Length() ? layerHeads_[layer + 1] : spriteFrames_.Length();
}

Array<int32_t> Seb::Compute(int32_t c, bool mirror, int32_t lineNo, const Array<int32_t>& result,
                            Ptr<WorkStaticValue> statics) {
  const int32_t head = layerHeads_[lineNo];
  const int32_t last = LayerEnd(lineNo) - 1;
  // A layer without keys, or a frame before its first or after its last key, shows nothing. The
  // empty case must be tested first, as the head index would otherwise belong to another layer or
  // lie past the end.
  if (last < head || c < spriteFrames_[head] || c > spriteFrames_[last]) return nullptr;
  int32_t lo = head, hi = last;
  if (c > 1) {
    // Halves the range while the key at lo is not above c and the key at hi not below it, which
    // needs keys in ascending order. For keys 0, 10, 20, 30 and c = 12 it ends at 10 and 20, and
    // the scan below then picks 20.
    while (hi - lo + 1 > 2) {
      const int32_t mid = lo + (hi - lo) / 2;
      const int32_t frame = spriteFrames_[mid];
      if (frame == c) break;
      if (frame < c) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
  }
  for (int32_t i = lo; i <= last; ++i) {
    // If this key lies after c, there is an earlier key in the same layer, since c is not before
    // the first one. ComputeAt relies on that when it reads key - 1.
    if (spriteFrames_[i] >= c) return ComputeAt(c, i, mirror, result, statics, false);
  }
  return nullptr;
}

// Fills result for frame c, where key is the first key at or after c. With keysRead set, the
// caller must already have put the records of key - 1 and key into the two scratch records.
Array<int32_t> Seb::ComputeAt(int32_t c, int32_t key, bool mirror, const Array<int32_t>& result,
                              Ptr<WorkStaticValue> statics, bool keysRead) {
  if (spriteFrames_[key] == c) {
    ConvBufferToSprite(key, result, mirror);
    if (Flip) result[SP_REVERS_U] ^= 1;
    return result;
  }
  // Shared scratch records: result must not be one of them, and the next interpolation overwrites
  // them.
  const Array<int32_t>& p = statics->getSprite_sp1;
  const Array<int32_t>& n = statics->getSprite_sp2;
  if (!keysRead) {
    ConvBufferToSprite(key - 1, p, mirror);
    ConvBufferToSprite(key, n, mirror);
  }
  // The three records are checked once, then read and written through their elements.
  (void)p[SP_END - 1], (void)n[SP_END - 1], (void)result[SP_END - 1];
  const int32_t* from = p.Data();
  const int32_t* to = n.Data();
  int32_t* out = result.Data();
  const int32_t dist = to[SP_FRAME_NO] - from[SP_FRAME_NO];
  const int32_t t = c - from[SP_FRAME_NO];
  // Whatever is not interpolated below, such as the texture, colour and blend, holds the earlier
  // key's value until the next key.
  std::copy(from, from + SP_END, out);
  out[SP_FRAME_NO] = c;
  out[SP_TRANS_X] = Lerp(from[SP_TRANS_X], to[SP_TRANS_X], dist, t);
  out[SP_TRANS_Y] = Lerp(from[SP_TRANS_Y], to[SP_TRANS_Y], dist, t);
  // A shape's four size fields change smoothly between keys. For an image they select the part of
  // the texture, so they stay as they are.
  if (from[SP_TEX_ID] < 0) {
    for (int32_t k : {SP_U, SP_V, SP_W, SP_H}) out[k] = Lerp(from[k], to[k], dist, t);
  }
  if (Flip) out[SP_REVERS_U] ^= 1;
  return result;
}

Array<int32_t> Seb::Lookup(int32_t frameNo, int32_t lineNo, Array<int32_t> work,
                           Ptr<WorkStaticValue> statics) {
  // Frame numbers from FLIP_FRAME up ask for the mirrored form of the frame left by the remainder.
  const int32_t c = frameNo % FLIP_FRAME;
  const bool mirror = frameNo > FLIP_FRAME - 1;
  // Without a cache the record is written into the caller's work record.
  if (cache_.IsNull() || cache_.Length() == 0) return Compute(c, mirror, lineNo, work, statics);
  const int32_t slots = cache_.Length();
  int32_t hit = -1;
  for (int32_t s = 0; s < slots; ++s) {
    const Array<int32_t>& record = cache_[s][lineNo];
    if (record[SP_FRAME_NO] == -1) break;
    // A plain and a mirrored lookup of one frame are different records.
    if (record[SP_FRAME_NO] == c && record[CACHE_MIRROR] == (mirror ? 1 : 0)) {
      hit = s;
      break;
    }
  }
  // On a miss the last slot is reused. Either way the chosen slot moves to the front and those
  // before it move back by one, so the last slot is the one longest out of use.
  const int32_t from = hit >= 0 ? hit : slots - 1;
  Array<Array<int32_t>> taken = cache_[from];
  for (int32_t s = from; s > 0; --s) cache_[s] = cache_[s - 1];
  cache_[0] = taken;
  if (hit >= 0) return taken[lineNo];
  Array<int32_t> record = taken[lineNo];
  // Compute returns null before it writes anything, so on failure the reused record still matches
  // its old frame number and mirror mark.
  if (Compute(c, mirror, lineNo, record, statics).IsNull()) return nullptr;
  record[CACHE_MIRROR] = mirror ? 1 : 0;
  return record;
}

// The record returned belongs to the cache or the work memory. A later look-up of the layer may
// overwrite it, so callers should copy what they need to keep.
Array<int32_t> Seb::GetSprite(int32_t frameNo, int32_t lineNo) {
  Ptr<WorkValue> work = GetWorkValue();
  const int32_t layers = GetLayersNum();
  if (work->works_.IsNull() || work->works_.Length() < layers) {
    work->works_ = Array<Array<int32_t>>(layers);
    for (int32_t i = 0; i < layers; ++i) work->works_[i] = Array<int32_t>(SP_END);
  }
  return Lookup(frameNo, lineNo, work->works_[lineNo], GetWorkStaticValue());
}

Array<Array<int32_t>> Seb::GetSprites(int32_t frameNo) {
  Ptr<WorkValue> work = GetWorkValue();
  const int32_t layers = GetLayersNum();
  // The length has to match exactly, as callers take it for the number of layers. The work records
  // in GetSprite only need to be enough.
  if (work->result_.IsNull() || work->result_.Length() != layers) {
    work->result_ = Array<Array<int32_t>>(layers);
  }
  // Layers with nothing at this frame leave null entries, which keeps the index equal to the layer
  // number.
  for (int32_t layer = 0; layer < layers; ++layer) work->result_[layer] = GetSprite(frameNo, layer);
  return work->result_;
}

Array<Sprite> Seb::Get(int32_t frameNo) {
  Ptr<WorkValue> work = GetWorkValue();
  const Array<Array<int32_t>> records = GetSprites(frameNo);
  if (work->result2_.IsNull() || work->result2_.Length() != records.Length()) {
    work->result2_ = Array<Sprite>(records.Length());
  }
  for (int32_t i = 0; i < records.Length(); ++i) work->result2_[i] = Sprite(records[i]);
  return work->result2_;
}

// Like GetSprite, but the work records are chosen by layer count alone. Sheets with equally many
// layers therefore share them, and a record is good only until the next such look-up of that
// layer.
Array<int32_t> Seb::GetSpriteLocal(int32_t frameNo, int32_t lineNo) {
  Ptr<WorkStaticValue> statics = GetWorkStaticValue();
  const int32_t layers = GetLayersNum();
  // The layer count itself is the index, so the list needs at least one entry more than that.
  if (static_cast<int32_t>(statics->works_.size()) <= layers) {
    statics->works_.resize(static_cast<size_t>(layers) + 5);
  }
  Array<Array<int32_t>>& set = statics->works_[static_cast<size_t>(layers)];
  if (set.IsNull()) {
    set = Array<Array<int32_t>>(layers);
    for (int32_t i = 0; i < layers; ++i) set[i] = Array<int32_t>(SP_END);
  }
  return Lookup(frameNo, lineNo, set[lineNo], statics);
}

Array<Array<int32_t>> Seb::GetSpritesLocal(int32_t frameNo) {
  Ptr<WorkStaticValue> statics = GetWorkStaticValue();
  const int32_t layers = GetLayersNum();
  if (static_cast<int32_t>(statics->result_.size()) <= layers) {
    statics->result_.resize(static_cast<size_t>(layers) + 1);
  }
  Array<Array<int32_t>>& result = statics->result_[static_cast<size_t>(layers)];
  if (result.IsNull()) result = Array<Array<int32_t>>(layers);
  for (int32_t layer = 0; layer < layers; ++layer) result[layer] = GetSpriteLocal(frameNo, layer);
  return result;
}

void Seb::Frame() {
  if (AutoAnimation || !IApplication::commonFramesUpdate_) return;
  // A sheet without frames just counts on, which avoids a remainder by zero.
  currentFrame_ = maxFrame_ > 0 ? (currentFrame_ + 1) % maxFrame_ : currentFrame_ + 1;
}

// Enters the sheet once in the list of those drawn in this application frame, however often it is
// drawn. Returns true only for the call that enters it.
bool Seb::PushThisFrameRender() {
  if (!AutoAnimation || isThisFrameRedner_) return false;
  const int32_t now = IApplication::TotalFrames();
  // A sheet last drawn at frame 10 goes on if drawn at 11 but starts again from 0 at 12.
  if (now - lastRenderFrame_ > 1) currentFrame_ = 0;
  // The list only grows. The separate count marks how much is in use, so its entries are reused
  // from frame to frame.
  if (static_cast<int32_t>(thisFrameRenderSebs_.size()) <= thisFrameRenderSebCount_) {
    thisFrameRenderSebs_.resize(static_cast<size_t>(thisFrameRenderSebCount_) + 1);
  }
  thisFrameRenderSebs_[static_cast<size_t>(thisFrameRenderSebCount_++)] = Ref<Seb>(this);
  isThisFrameRedner_ = true;
  lastRenderFrame_ = now;
  return true;
}

// Advances just the sheets that were drawn in this frame. It has to run before
// ResetThisFrameRender, which empties the list.
void Seb::ThisFrameRenderAnimation() {
  if (!AutoAnimation) return;
  for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
    Ptr<Seb> seb = thisFrameRenderSebs_[static_cast<size_t>(i)];
    if (seb->maxFrame_ > 0) seb->currentFrame_ = (seb->currentFrame_ + 1) % seb->maxFrame_;
  }
}

void Seb::ResetThisFrameRender() {
  if (!AutoAnimation) return;
  for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
    Ref<Seb>& seb = thisFrameRenderSebs_[static_cast<size_t>(i)];
    // Without this the sheet could not enter the list again in the next frame.
    seb->isThisFrameRedner_ = false;
    // The list does not keep a sheet alive past its frame.
    seb = nullptr;
  }
  thisFrameRenderSebCount_ = 0;
}

Array<int16_t> Seb::FrameRect(int32_t frame) const {
  if (frame < 0 || frame >= boundingRectFrames_) [[unlikely]]
    core_detail::ThrowIndex(frame, boundingRectFrames_);
  // A shared array that the next call overwrites. The values are copied into it, so
  // GetBoundingRect can mirror them without touching the stored tables.
  Array<int16_t> out = GetWorkStaticValue()->getBoundingRect_result;
  if (frame >= boundingRectsExIndex_.Length()) {
    // After the last frame with anything shown.
    for (int32_t i = 0; i < 4; ++i) out[i] = 0;
    return out;
  }
  const int32_t ex = boundingRectsExIndex_[frame];
  // A negative index means the rectangle is held as four signed bytes, within -128 to 127; frame 3
  // starts at element 12. Otherwise the index counts rectangles in boundingRectsEx_.
  if (ex < 0) {
    for (int32_t i = 0; i < 4; ++i) out[i] = boundingRects_[frame * 4 + i];
  } else {
    for (int32_t i = 0; i < 4; ++i) out[i] = boundingRectsEx_[ex * 4 + i];
  }
  return out;
}

// Widens the given edges by the frames from the first up to, but not including, the second number.
// The caller has to set the edges beforehand.
void Seb::UniteFrameRects(int32_t from, int32_t to, int32_t& left, int32_t& top, int32_t& right,
                          int32_t& bottom) const {
  const int32_t held = boundingRectsExIndex_.Length();
  const int8_t* rects = boundingRects_.Data();
  const int32_t* exIndex = boundingRectsExIndex_.Data();
  const auto unite = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
    left = std::min(left, x), top = std::min(top, y);
    right = std::max(right, x + w), bottom = std::max(bottom, y + h);
  };
  for (int32_t f = from; f < std::min(to, held); ++f) {
    const int32_t ex = exIndex[f];
    if (ex < 0) {
      const int8_t* r = rects + static_cast<ptrdiff_t>(f) * 4;
      unite(r[0], r[1], r[2], r[3]);
    } else {
      unite(boundingRectsEx_[ex * 4], boundingRectsEx_[ex * 4 + 1], boundingRectsEx_[ex * 4 + 2],
            boundingRectsEx_[ex * 4 + 3]);
    }
  }
  // Frames past the stored index have a zero rectangle, as in FrameRect, so one union with zero
  // covers them all: from 5 to 12 with 8 held reads frames 5 to 7 and then adds the origin.
  if (std::max(from, held) < to) unite(0, 0, 0, 0);
}

Array<int16_t> Seb::GetBoundingRect(int32_t frame) {
  const Array<int16_t> r = FrameRect(frame % FLIP_FRAME);
  // A mirrored frame on a flipped sheet cancels out, so the rectangle is mirrored only when
  // exactly one of the two applies.
  if ((frame > FLIP_FRAME - 1) != IsFlipHorizontal()) r[0] = Cut16(Mirror(r[0], r[2]));
  if (IsFlipVertical()) r[1] = Cut16(Mirror(r[1], r[3]));
  return r;
}

type::Rect Seb::GetBRect(int32_t frame) {
  const Array<int16_t> r = GetBoundingRect(frame);
  return type::Rect(r[0], r[1], r[2], r[3]);
}

Array<int32_t> Seb::GetBoundingRect() {
  Array<int32_t> out = GetWorkStaticValue()->getBoundingRectI_result;
  const type::Rect r = GetBRect();
  out[0] = r.X, out[1] = r.Y, out[2] = r.Width, out[3] = r.Height;
  return out;
}

type::Rect Seb::GetBRect() {
  // The sheet's rectangle is packed in four 16-bit fields, and the casts restore the sign.
  int32_t x = static_cast<int16_t>(boundingRect_ >> 48);
  int32_t y = static_cast<int16_t>(boundingRect_ >> 32);
  const int32_t w = static_cast<int16_t>(boundingRect_ >> 16);
  const int32_t h = static_cast<int16_t>(boundingRect_);
  if (IsFlipHorizontal()) x = Cut16(Mirror(x, w));
  if (IsFlipVertical()) y = Cut16(Mirror(y, h));
  return type::Rect(x, y, w, h);
}

type::Rect Seb::GetBRect(int32_t frame, int32_t layer) {
  const Array<int32_t> sp = GetSprite(frame, layer);
  if (sp.IsNull()) return type::Rect::Null;
  int32_t x = sp[SP_TRANS_X], y = sp[SP_TRANS_Y];
  const int32_t w = sp[SP_W], h = sp[SP_H];
  if ((frame > FLIP_FRAME - 1) != IsFlipHorizontal()) x = Cut16(Mirror(x, w));
  if (IsFlipVertical()) y = Cut16(Mirror(y, h));
  return type::Rect(x, y, w, h);
}

type::Rect Seb::GetPixelRect(int32_t frame) {
  const int32_t f = frame % FLIP_FRAME;
  // A frame that the chunk gives no rectangle of has its frame rectangle.
  if (pixelBoundingRects_.IsNull() || f < 0 || f >= pixelBoundingRects_.Length()) {
    return GetBRect(frame);
  }
  type::Rect r = pixelBoundingRects_[f];
  if ((frame > FLIP_FRAME - 1) != IsFlipHorizontal()) r.X = Cut16(Mirror(r.X, r.Width));
  if (IsFlipVertical()) r.Y = Cut16(Mirror(r.Y, r.Height));
  return r;
}

type::Rect Seb::GetPixelRect() {
  if (pixelBoundingRects_.IsNull()) return GetBRect();
  // The union is worked out on first use and stored without flips. Mirroring is applied to the
  // copy below, so a later change of flip needs no new union.
  if (pixelBoundingRect_.IsEmpty()) {
    int32_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const type::Rect& r : pixelBoundingRects_) {
      left = std::min(left, r.X), top = std::min(top, r.Y);
      right = std::max(right, r.X + r.Width), bottom = std::max(bottom, r.Y + r.Height);
    }
    // The frames after those the chunk gives stand with their frame rectangles.
    UniteFrameRects(pixelBoundingRects_.Length(), pixelBoundingRectFrames_, left, top, right,
                    bottom);
    // With no frames the edges would still be at their extremes, and the subtraction below would
    // overflow.
    if (pixelBoundingRectFrames_ == 0) left = top = right = bottom = 0;
    pixelBoundingRect_ = type::Rect(left, top, right - left, bottom - top);
  }
  type::Rect r = pixelBoundingRect_;
  if (IsFlipHorizontal()) r.X = Cut16(Mirror(r.X, r.Width));
  if (IsFlipVertical()) r.Y = Cut16(Mirror(r.Y, r.Height));
  return r;
}

bool Seb::CheckEmpty(int32_t frame) {
  const int32_t f = frame % FLIP_FRAME;
  for (int32_t layer = 0; layer < GetLayersNum(); ++layer) {
    const Array<int32_t> sp = GetSprite(f, layer);
    if (sp.IsNull()) continue;
    const int32_t tex = sp[SP_TEX_ID];
    const bool shape = tex == TEXID_FRECT || tex == TEXID_RECT || tex == TEXID_LINE;
    if (tex < 0 && !shape) continue;
    // Only a record with both sizes zero counts as empty: a level line has height 0 and still
    // shows.
    if (sp[SP_W] == 0 && sp[SP_H] == 0) continue;
    return false;
  }
  return true;
}

}  // namespace selka::tessel::ui
