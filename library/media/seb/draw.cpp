// Drawing a sheet's records, anchoring, and the depth groups of depth-sorted drawing.

#include <algorithm>
#include <climits>
#include <cmath>

#include "host/gpu/gpu.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

namespace {

// Draws one frame of a sprite sheet, either directly or split into depth groups that are each
// drawn at their own depth. The drawing overloads end in DrawRecord, which turns one integer
// record into a shape or a piece of an image. The depth-sorted ones first ask GetDepthInfo for the
// frame's groups, which are built on first demand and then kept per frame, set the depth for each
// group and draw its layers by the same path. Anchored drawing passes its shift through offset_,
// which DrawRecord adds and which is cleared afterwards. Overloads that use currentFrame_ call
// PushThisFrameRender first, because it may set that frame back to 0.
constexpr int32_t FULL = 255;
constexpr int32_t FULL_SQUARED = 65280;  // 255 × 256: at or above it the strength is full

// The three negative texture IDs that put something on screen. CheckEmpty in frames.cpp tests the
// same three by itself, so a new shape has to be added in both places.
bool IsDrawnShape(int32_t tex) {
  return tex == Seb::TEXID_FRECT || tex == Seb::TEXID_RECT || tex == Seb::TEXID_LINE;
}

int32_t Red(int32_t c) { return (c >> 16) & 0xFF; }
int32_t Green(int32_t c) { return (c >> 8) & 0xFF; }
int32_t Blue(int32_t c) { return c & 0xFF; }

}  // namespace

// ---- One record ---------------------------------------------------------------------------------

void Seb::Draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
               const ImageMap* customImages, const Array<int32_t>& sp) {
  // A look-up gives a null record for a layer that has nothing at the frame, and such a layer is
  // skipped here.
  if (sp.IsNull()) return;
  DrawRecord(g, x, y, img, customImages, sp);
}

void Seb::DrawRecord(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
                     const ImageMap* customImages, const Array<int32_t>& sp) {
  const float dx = offset_[0] + static_cast<float>(sp[SP_TRANS_X]);
  const float dy = offset_[1] + static_cast<float>(sp[SP_TRANS_Y]);
  // The shift goes either onto the matrix stack or into x and y, never into both, or the record
  // would be moved twice.
  const bool translated = g->CheckLocalMatrix();
  if (translated) {
    g->PushMatrix(Matrix::TranslateTemporary(dx, dy));
  } else {
    x += dx;
    y += dy;
  }
  // The guards undo only what was really pushed, and they run on each of the early returns below.
  // They unwind in reverse order: flip mode, render mode, matrix.
  ScopeGuard popMatrix([&] {
    if (translated) g->PopMatrix();
  });
  const int32_t blend = sp[SP_BLEND];
  bool pushed = false;
  if (blend >= 1 && blend <= 3) {
    // The top byte of the colour is the strength. The mask removes the sign bits that the shift
    // brings in: 0x80FFFFFF gives 128.
    int32_t s = (sp[SP_COLOR] >> 24) & 0xFF;
    const int32_t r = g->GetRenderModeSrcRatio();
    // Under a replacing mode with a reduced source ratio the two strengths multiply, so 128 inside
    // 128 gives 16384 / 255 = 64. The ratio has to be read before the push below changes the mode.
    if (g->GetRenderModeOperator() == Graphics::OP_REPL && r != FULL) {
      s = r * s >= FULL_SQUARED ? FULL : r * s / FULL;
    }
    // Blend 1 mixes, as the two ratios add up to 255: strength 128 leaves 127 of the background.
    // Blends 2 and 3 keep the background at full ratio and add to it or subtract from it.
    if (blend == 1) g->PushRenderMode(Graphics::OP_ADD, s, FULL - s);
    if (blend == 2) g->PushRenderMode(Graphics::OP_ADD, s, FULL);
    if (blend == 3) g->PushRenderMode(Graphics::OP_SUB, s, FULL);
    pushed = true;
  }
  ScopeGuard popMode([&] {
    if (pushed) g->PopRenderMode();
  });
  const int32_t tex = sp[SP_TEX_ID];
  const int32_t color = sp[SP_COLOR];
  const float w = static_cast<float>(sp[SP_W]), h = static_cast<float>(sp[SP_H]);
  if (tex < 0) {
    // Other negative IDs, such as the depth markers, draw nothing.
    if (!IsDrawnShape(tex)) return;
    g->SetColor(Graphics::GetColorOfRGB(Red(color), Green(color), Blue(color)));
    // For a line, w and h are the distance to its end point, so either may be zero or negative.
    if (tex == TEXID_LINE) g->DrawLine(x, y, x + w, y + h, 1);
    if (tex == TEXID_RECT) g->DrawRect(x, y, w, h);
    if (tex == TEXID_FRECT) g->FillRect(x, y, w, h);
    return;
  }
  Ptr<Image> image;
  // A custom image replaces the one of the same texture ID in img. An entry that holds null does
  // not hide it: the look-up goes on to the array.
  if (customImages != nullptr) {
    const auto it = customImages->find(tex);
    if (it != customImages->end() && it->second) image = it->second;
  }
  if (!image) image = GetImage(img, tex);
  if (!image) return;
  // The two reversal fields combine into one number: U alone gives 1, V alone 2 and both 3.
  const int32_t mode = sp[SP_REVERS_U] + 2 * sp[SP_REVERS_V];
  if (mode != 0) g->SetFlipMode(mode);
  ScopeGuard flipBack([&] {
    if (mode != 0) g->SetFlipMode(Graphics::FLIP_NONE);
  });
  g->DrawImage(image, x, y, sp[SP_U], sp[SP_V], w, h);
}

// Returns null for a negative ID, a null array or an ID past its end, and DrawRecord then leaves
// the record out. Only the last case is logged, with the ID and the array length.
Ptr<Image> Seb::GetImage(const Array<Ref<Image>>& imgs, int32_t texId) {
  if (texId < 0 || imgs.IsNull()) return nullptr;
  if (texId < imgs.Length()) {
    Ptr<ResourceManager> set = Resource.Get();
    // If the caller passed the bound set's own array, the set is asked for the image instead of
    // the element being read directly.
    if (set && set->img == imgs) return set->GetImage(texId);
    return imgs[texId];
  }
  util::Log::Info(name_ + u" のテクスチャIDが画像配列の範囲外を指しています。" +
                  String::FromInt(texId) + u"/" + String::FromInt(imgs.Length()));
  return nullptr;
}

// ---- Frames -------------------------------------------------------------------------------------

void Seb::_draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
                const ImageMap* customImages, int32_t frame, int32_t lineNo) {
  // A lineNo of -1 stands for all layers. They are drawn in index order, so later layers cover
  // earlier ones.
  if (lineNo != -1) {
    Draw(g, x, y, img, customImages, GetSpriteLocal(frame, lineNo));
    return;
  }
  // These records sit in work memory shared with other sheets, so they are drawn at once and not
  // kept.
  const Array<Array<int32_t>> records = GetSpritesLocal(frame);
  for (int32_t layer = 0; layer < records.Length(); ++layer) {
    Draw(g, x, y, img, customImages, records[layer]);
  }
}

void Seb::Draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
               const ImageMap* customImages, int32_t lineNo) {
  // Must come before currentFrame_ is read, since a sheet that was not drawn in the previous frame
  // restarts at 0 here.
  PushThisFrameRender();
  _draw(g, x, y, img, customImages, currentFrame_, lineNo);
}

// Wraps the plain frame number but keeps the multiple of FLIP_FRAME that asks for mirroring. With
// ten frames, FLIP_FRAME + 23 becomes FLIP_FRAME + 3. A sheet of no frames returns the number as
// it is, which avoids a remainder by zero.
int32_t Seb::WrapFrame(int32_t frame) const {
  if (maxFrame_ == 0) return frame;
  const int32_t plain = frame % FLIP_FRAME;
  return frame - plain + plain % maxFrame_;
}

void Seb::Draw(Ptr<Graphics> g, float x, float y) {
  Ptr<ResourceManager> set = Resource.Get();
  PushThisFrameRender();
  _draw(g, x, y, set->img, &set->CustomImages, currentFrame_, -1);
}

// Draws a frame chosen by the caller, so it neither registers the sheet for automatic animation
// nor touches currentFrame_.
void Seb::Draw(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer) {
  Ptr<ResourceManager> set = Resource.Get();
  _draw(g, x, y, set->img, &set->CustomImages, WrapFrame(frame), layer);
}

// Finds where to draw so that the frame's bounding rectangle, not the sheet's origin, sits at the
// anchor. The rectangle's own left or top is taken off first, but only on an axis that has an
// anchor flag: a left of -10 moves x = 0 to 10. GetAnchorPositionF then works from the width and
// height.
std::array<float, 2> Seb::GetAnchorPosition(float x, float y, int32_t frame, int32_t anchor) {
  const Array<int16_t> r = GetBoundingRect(frame);
  if ((anchor & (Graphics::ANCHOR_LEFT | Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT)) != 0) {
    x -= static_cast<float>(r[0]);
  }
  if ((anchor & (Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) != 0) {
    y -= static_cast<float>(r[1]);
  }
  return Graphics::GetAnchorPositionF(x, y, r[2], r[3], anchor);
}

void Seb::DrawAnchor(Ptr<Graphics> g, float x, float y, int32_t anchor) {
  Ptr<ResourceManager> set = Resource.Get();
  PushThisFrameRender();
  const std::array<float, 2> at = GetAnchorPosition(0, 0, currentFrame_, anchor);
  // DrawRecord adds this offset to each record. The guard clears it when the method is left, so
  // that later plain draws are not shifted.
  SetOffset(at[0], at[1]);
  ScopeGuard clear([&] { ClearOffset(); });
  _draw(g, x, y, set->img, &set->CustomImages, currentFrame_, -1);
}

void Seb::DrawAnchor(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t anchor) {
  DrawAnchor(g, x, y, frame, -1, anchor);
}

void Seb::DrawAnchor(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer,
                     int32_t anchor) {
  // The frame is wrapped before the rectangle is looked up, because FrameRect throws for a frame
  // out of range. Wrapping it again inside Draw changes nothing.
  const int32_t wrapped = WrapFrame(frame);
  // The rectangle is that of the whole frame even when one layer is drawn, so layers drawn one by
  // one still line up.
  const std::array<float, 2> at = GetAnchorPosition(0, 0, wrapped, anchor);
  SetOffset(at[0], at[1]);
  ScopeGuard clear([&] { ClearOffset(); });
  Draw(g, x, y, wrapped, layer);
}

// Reads the texture at (x, y) counted from the record's U and V, without regard to flips, blending
// or the layer's position. A layer with no record, a shape or a missing image gives 0.
int32_t Seb::GetPixel(int32_t frame, int32_t layer, int32_t x, int32_t y) {
  const Array<int32_t> sp = GetSprite(frame, layer);
  if (sp.IsNull() || sp[SP_TEX_ID] < 0) return 0;
  Ptr<Image> image = GetImage(sp[SP_TEX_ID]);
  if (!image) return 0;
  // The engine's colour is four channels from 0 to 1; the sheet speaks packed ARGB.
  const EngineColor c = image->GetPixel(sp[SP_U] + x, sp[SP_V] + y);
  // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The clamp keeps values outside 0 to
  // 1 from spilling into a neighbouring channel.
  auto channel = [](float v) { return FloatToInt(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return Graphics::GetColorOfRGB(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

int32_t Seb::GetTextureColor(int32_t frame, int32_t layer) {
  const Array<int32_t> sp = GetSprite(frame, layer);
  if (sp.IsNull() || sp[SP_TEX_ID] < 0) return Graphics::GetColorOfRGB(0, 0, 0);
  return GetPixel(frame, layer, 0, 0);
}

// ---- Depth groups -------------------------------------------------------------------------------

Array<Ref<DepthInfo>> Seb::GetDepthInfo(int32_t frame, int32_t scale) {
  // INT_MAX as the ignored depth means in practice that no marker value is ignored.
  return GetDepthInfo(frame, scale, defaultDepth_, INT_MAX);
}

Array<Ref<DepthInfo>> Seb::GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth) {
  return GetDepthInfo(frame, scale, defaultDepth, INT_MAX);
}

// Returns the groups of a frame, or null if the frame lies outside the sheet. The array and its
// groups are the cached ones, shared by all who ask for that frame.
Array<Ref<DepthInfo>> Seb::GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                        int32_t ignoreDepth) {
  if (defaultDepth == INT_MAX) defaultDepth = defaultDepth_;
  // Dropping the mirror part lets a mirrored frame share the entry of the plain one.
  frame = frame % FLIP_FRAME;
  if (frame < 0 || frame >= maxFrame_) return nullptr;
  // The list grows to the frames asked for, at least doubling, rather than holding every frame
  // the sheet claims from the first look-up on.
  if (depthInfoList_.IsNull() || frame >= depthInfoList_.Length()) {
    const int32_t had = depthInfoList_.IsNull() ? 0 : depthInfoList_.Length();
    // With 4 entries held, frame 4 asked for and 100 frames in the sheet, the new length is
    // min(100, max(5, 8)) = 8.
    Array<Array<Ref<DepthInfo>>> grown(std::min(maxFrame_, std::max(frame + 1, had * 2)));
    for (int32_t f = 0; f < had; ++f) grown[f] = depthInfoList_[f];
    depthInfoList_ = grown;
  }
  Array<Ref<DepthInfo>> cached = depthInfoList_[frame];
  // Null means not built yet. A frame without groups is kept as an empty array, so it is not built
  // again, and its length is tested before cached[0] is read.
  if (!cached.IsNull()) {
    if (cached.Length() == 0 || cached[0]->scale == scale) return cached;
    for (const Ref<DepthInfo>& group : cached) {
      // The depth is brought back to scale 1 and then to the new scale, in place: 30 at scale 10
      // becomes 9 at scale 3.
      group->depth = IntDiv(group->depth, group->scale) * scale;
      group->scale = scale;
    }
    return cached;
  }
  cached = BuildDepthInfo(frame, scale, defaultDepth, ignoreDepth);
  depthInfoList_[frame] = cached;
  return cached;
}

// Splits the layers into runs at the marker records. A marker sets the depth of the layers after
// it, up to the next marker, and layers before the first marker get the default depth. The layers
// sprite, HIDERECT, sprite, sprite give two groups: layer 0 alone, then layers 2 and 3.
Array<Ref<DepthInfo>> Seb::BuildDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                          int32_t ignoreDepth) {
  const Array<Array<int32_t>> records = GetSprites(frame);
  std::vector<Ref<DepthInfo>> groups;
  Ref<DepthInfo> current = New<DepthInfo>(this);
  current->depth = defaultDepth * scale;
  current->scale = scale;
  current->isDefaultDepth = true;
  int32_t runStart = 0;
  const int32_t layers = records.Length();
  auto closeRun = [&](int32_t end) {
    // Two markers in a row leave an empty run, which makes no group.
    if (end <= runStart) return;
    current->start = runStart;
    current->length = end - runStart;
    bool any = false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    for (int32_t layer = runStart; layer < end; ++layer) {
      const Array<int32_t>& sp = records[layer];
      if (sp.IsNull()) continue;
      const int32_t tex = sp[SP_TEX_ID];
      // Layers that show nothing do not widen the rectangle, though they still count in the run's
      // length.
      if (tex < 0 && !IsDrawnShape(tex)) continue;
      const int32_t l = sp[SP_TRANS_X], t = sp[SP_TRANS_Y];
      const int32_t r = l + sp[SP_W], b = t + sp[SP_H];
      if (!any) {
        left = l, top = t, right = r, bottom = b, any = true;
      } else {
        left = std::min(left, l), top = std::min(top, t);
        right = std::max(right, r), bottom = std::max(bottom, b);
      }
    }
    if (any) current->SetBoundingRect(left, top, right - left + 1, bottom - top + 1);
    groups.push_back(current);
  };
  // The loop takes one step past the last layer so that the final run is closed as well.
  for (int32_t layer = 0; layer <= layers; ++layer) {
    const bool end = layer == layers;
    const Array<int32_t> sp = end ? Array<int32_t>() : records[layer];
    const int32_t tex = sp.IsNull() ? TEXID_NONE : sp[SP_TEX_ID];
    const bool marker = !end && (tex == TEXID_HIDELINE || tex == TEXID_HIDERECT);
    // The run has to be closed before the branches below replace current and runStart, which
    // closeRun reads.
    if (marker || end) closeRun(layer);
    if (end) break;
    if (tex == TEXID_HIDELINE) {
      current = New<DepthInfo>(this);
      current->isDefaultDepth = true;
      current->CreateDepthLines(sp, scale);
      int32_t depth = INT_MAX;
      // Stepping by two from Y1 visits only the Y values. The smallest becomes the depth, and it
      // needs no scaling here because CreateDepthLines has done it.
      for (int32_t i = DepthInfo::DLINE_Y1; i < current->depthLines.Length(); i += 2) {
        depth = std::min(depth, current->depthLines[i]);
      }
      current->depth = depth;
      current->scale = scale;
      runStart = layer + 1;
    } else if (tex == TEXID_HIDERECT) {
      current = New<DepthInfo>(this);
      // A marker one pixel high gives its depth by its Y position, a higher one by its height: Y
      // 40 with height 1 means 40, height 24 means 24.
      const int32_t value = sp[SP_H] == 1 ? sp[SP_TRANS_Y] : sp[SP_H];
      if (value == ignoreDepth) {
        current->isDefaultDepth = true;
        current->depth = defaultDepth * scale;
      } else {
        current->depth = value * scale;
      }
      // The reference point is the middle of the marker's bottom row: X 10, W 20, Y 30, H 5 give
      // (20, 34). RenderLayer hands it to DepthMethod.
      current->x = sp[SP_TRANS_X] + sp[SP_W] / 2;
      current->y = sp[SP_TRANS_Y] + sp[SP_H] - 1;
      current->scale = scale;
      runStart = layer + 1;
    } else if (layer == runStart && (sp.IsNull() || (tex < 0 && !IsDrawnShape(tex)))) {
      runStart = layer + 1;
    }
  }
  Array<Ref<DepthInfo>> out(static_cast<int32_t>(groups.size()));
  for (size_t i = 0; i < groups.size(); ++i) out[static_cast<int32_t>(i)] = groups[i];
  return out;
}

// ---- Depth-sorted drawing -------------------------------------------------------------------

void Seb::DrawGroupLayers(Ptr<Graphics> g, float x, float y, int32_t frame, Ptr<DepthInfo> di) {
  for (int32_t layer = di->start; layer <= di->GetLast(); ++layer) Draw(g, x, y, frame, layer);
}

void Seb::DrawGroupLayersAnchor(Ptr<Graphics> g, float x, float y, int32_t frame, Ptr<DepthInfo> di,
                                int32_t anchor) {
  for (int32_t layer = di->start; layer <= di->GetLast(); ++layer) {
    DrawAnchor(g, x, y, frame, layer, anchor);
  }
}

void Seb::RenderLayer(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame,
                      int32_t layer) {
  // The height lifts only the picture. Depth is worked out from pos.Y without it.
  const float x = pos.X, y = pos.Y - pos.H;
  if (layer != -1) {
    g->SetDepth(depth);
    Draw(g, x, y, frame, layer);
    return;
  }
  // NaN stands for no depth given, and the Y position then serves as the base.
  const float base = std::isnan(depth) ? pos.Y : depth;
  // Shifts the DepthMethod values so that the sheet's own position lands on the given depth. With
  // depth 100 and a value of 80 at pos, the correction is 20, and a group whose point gives 90 is
  // drawn at 110.
  const float correction = DepthMethod && !std::isnan(depth) ? base - DepthMethod(pos.X, pos.Y) : 0;
  const Array<Ref<DepthInfo>> groups = GetDepthInfo(frame, 1);
  // The frame is not wrapped on this path, so one past the sheet's end draws nothing.
  if (groups.IsNull()) return;
  for (const Ref<DepthInfo>& di : groups) {
    g->SetDepth(DepthMethod ? correction + DepthMethod(pos.X + static_cast<float>(di->x),
                                                       pos.Y + static_cast<float>(di->y))
                            : base + static_cast<float>(di->depth));
    DrawGroupLayers(g, x, y, frame, di);
  }
}

void Seb::Render(Ptr<Graphics> g, float x, float y, int32_t frame) {
  RenderLayer(g, type::PointF(x, y, 0), std::nanf(""), frame, -1);
}
void Seb::RenderLayer(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer) {
  RenderLayer(g, type::PointF(x, y, 0), std::nanf(""), frame, layer);
}
void Seb::Render(Ptr<Graphics> g, float x, float y, float depth, int32_t frame) {
  RenderLayer(g, type::PointF(x, y, 0), depth, frame, -1);
}
void Seb::RenderLayer(Ptr<Graphics> g, float x, float y, float depth, int32_t frame,
                      int32_t layer) {
  RenderLayer(g, type::PointF(x, y, 0), depth, frame, layer);
}
void Seb::Render(Ptr<Graphics> g, type::PointF pos, int32_t frame) {
  RenderLayer(g, pos, std::nanf(""), frame, -1);
}
void Seb::RenderLayer(Ptr<Graphics> g, type::PointF pos, int32_t frame, int32_t layer) {
  RenderLayer(g, pos, std::nanf(""), frame, layer);
}
void Seb::Render(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame) {
  RenderLayer(g, pos, depth, frame, -1);
}

// Draws a single group. It must come from the same frame, as its start and length count that
// frame's layers. The depth argument is used only when no DepthMethod is set.
void Seb::Render(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame, Ptr<DepthInfo> di) {
  g->SetDepth(DepthMethod ? DepthMethod(pos.X + static_cast<float>(di->x),
                                        pos.Y + static_cast<float>(di->y))
                          : static_cast<float>(di->depth) + depth);
  DrawGroupLayers(g, pos.X, pos.Y - pos.H, frame, di);
}

// Works like RenderLayer but needs a real depth, as NaN has no special meaning here. The anchor
// moves only the picture: group depths still follow pos.
void Seb::RenderAnchor(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame, int32_t layer,
                       int32_t anchor) {
  const float x = pos.X, y = pos.Y - pos.H;
  if (layer != -1) {
    g->SetDepth(depth);
    DrawAnchor(g, x, y, frame, layer, anchor);
    return;
  }
  const float correction = DepthMethod ? depth - DepthMethod(pos.X, pos.Y) : 0;
  const Array<Ref<DepthInfo>> groups = GetDepthInfo(frame, 1);
  if (groups.IsNull()) return;
  for (const Ref<DepthInfo>& di : groups) {
    g->SetDepth(DepthMethod ? correction + DepthMethod(pos.X + static_cast<float>(di->x),
                                                       pos.Y + static_cast<float>(di->y))
                            : static_cast<float>(di->depth) + depth);
    DrawGroupLayersAnchor(g, x, y, frame, di, anchor);
  }
}

void Seb::RenderAnchor(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame,
                       int32_t anchor) {
  RenderAnchor(g, pos, depth, frame, -1, anchor);
}
void Seb::RenderAnchor(Ptr<Graphics> g, type::PointF pos, float depth, int32_t anchor) {
  PushThisFrameRender();
  RenderAnchor(g, pos, depth, currentFrame_, -1, anchor);
}
void Seb::RenderAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t frame, int32_t layer,
                       int32_t anchor) {
  RenderAnchor(g, type::PointF(x, y, 0), depth, frame, layer, anchor);
}
void Seb::RenderAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t frame,
                       int32_t anchor) {
  RenderAnchor(g, type::PointF(x, y, 0), depth, frame, -1, anchor);
}
void Seb::RenderAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t anchor) {
  RenderAnchor(g, type::PointF(x, y, 0), depth, anchor);
}

// ---- Depth info ---------------------------------------------------------------------------------

DepthInfo::DepthInfo(Ptr<Seb> seb) : seb_(seb) {}

// Reads (U, V) and (W, H) as two offsets from the marker's position, each giving one line if it is
// not zero. Position (10, 50) with (-10, 5) and (20, -8) gives the lines to (0, 55) and (30, 42).
void DepthInfo::CreateDepthLines(const Array<int32_t>& sp, int32_t scaleBy) {
  const int32_t originX = sp[Seb::SP_TRANS_X], originY = sp[Seb::SP_TRANS_Y];
  const int32_t u = sp[Seb::SP_U], v = sp[Seb::SP_V], w = sp[Seb::SP_W], h = sp[Seb::SP_H];
  const bool first = u != 0 || v != 0;
  const bool second = w != 0 || h != 0;
  const int32_t size = first && second ? 2 * DLINE_SIZE : DLINE_SIZE;
  if (depthLines.IsNull() || depthLines.Length() != size) depthLines = Array<int32_t>(size);
  int32_t at = 0;
  auto put = [&](int32_t x2, int32_t y2) {
    depthLines[at + DLINE_X1] = originX;
    depthLines[at + DLINE_Y1] = originY;
    depthLines[at + DLINE_X2] = x2;
    depthLines[at + DLINE_Y2] = y2;
    at += DLINE_SIZE;
  };
  if (first) put(originX + u, originY + v);
  if (second) put(originX + w, originY + h);
  // With no offset at all there is one line of zeros, written out because a reused array may hold
  // old values.
  if (!first && !second) {
    for (int32_t& value : depthLines) value = 0;
  }
  for (int32_t i = DLINE_Y1; i < depthLines.Length(); i += 2) depthLines[i] *= scaleBy;
}

// Unpacks the four 16-bit fields; the casts to int16_t bring back negative positions. Flips are
// applied about the sheet's origin before px and py are added: X 5 with width 20 becomes -25.
Array<int32_t> DepthInfo::GetBoundingRect(int32_t px, int32_t py) {
  Array<int32_t> r(4);
  r[0] = static_cast<int16_t>(bound >> 48);
  r[1] = static_cast<int16_t>(bound >> 32);
  r[2] = static_cast<int16_t>(bound >> 16);
  r[3] = static_cast<int16_t>(bound);
  Ptr<Seb> sheet = seb_.Get();
  if (sheet && sheet->IsFlipHorizontal()) r[0] = -(r[2] / 2) * 2 - r[0];
  if (sheet && sheet->IsFlipVertical()) r[1] = -(r[3] / 2) * 2 - r[1];
  r[0] += px;
  r[1] += py;
  return r;
}

// Each value goes through uint16_t first, or the sign bits of a negative one would overwrite the
// fields above it. Only the low 16 bits are kept.
void DepthInfo::SetBoundingRect(int32_t bx, int32_t by, int32_t width, int32_t height) {
  bound = (static_cast<int64_t>(static_cast<uint16_t>(bx)) << 48) |
          (static_cast<int64_t>(static_cast<uint16_t>(by)) << 32) |
          (static_cast<int64_t>(static_cast<uint16_t>(width)) << 16) |
          static_cast<int64_t>(static_cast<uint16_t>(height));
}

}  // namespace selka::tessel::ui
