#pragma once

// Sprite sheets: layered key-frame animations read from the sheet files of a resource set.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "library/core/core.h"
#include "library/core/types/point.h"
#include "library/core/types/rect.h"
#include "library/media/depth_info.h"
#include "library/media/sprite.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::ui {

class Graphics;
class Image;
class ResourceManager;

// Replacement images by texture id, which win over a set's own images while they are alive.
using ImageMap = std::map<int32_t, Ref<Image>>;

// A sheet is an animation of several layers over a fixed number of frames. Each layer is a list
// of key records, each saying which part of which texture (or which simple shape) shows at which
// position from its frame on; frames between two keys are interpolated. Every picture of the
// game's screens, maps and figures is drawn from sheets, so the lookups allocate nothing once
// their work areas exist, and the records are kept packed in eight bytes where they fit.
//
// A frame number of 10000 or more asks for the frame mirrored horizontally. The sheet's own
// mirror bits, set once by its resource set, invert that and mirror vertically.
class Seb : public Object {
 public:
  // Indexes of a sprite record.
  static constexpr int32_t SP_FRAME_NO = 0;
  static constexpr int32_t SP_TEX_ID = 1;
  static constexpr int32_t SP_U = 2;
  static constexpr int32_t SP_V = 3;
  static constexpr int32_t SP_W = 4;
  static constexpr int32_t SP_H = 5;
  static constexpr int32_t SP_TRANS_X = 6;
  static constexpr int32_t SP_TRANS_Y = 7;
  static constexpr int32_t SP_REVERS_U = 8;
  static constexpr int32_t SP_REVERS_V = 9;
  static constexpr int32_t SP_BLEND = 10;
  static constexpr int32_t SP_COLOR = 11;
  static constexpr int32_t SP_END = 12;

  // Texture ids below 0: shapes and invisible markers.
  static constexpr int32_t TEXID_NONE = -1;
  static constexpr int32_t TEXID_FRECT = -2;
  static constexpr int32_t TEXID_RECT = -3;
  static constexpr int32_t TEXID_LINE = -4;
  static constexpr int32_t TEXID_HIDELINE = -8;
  static constexpr int32_t TEXID_HIDERECT = -9;

  // Bytes of a packed key record.
  static constexpr int32_t SPBUF_TEX = 0;
  static constexpr int32_t SPBUF_X = 1;
  static constexpr int32_t SPBUF_Y = 2;
  static constexpr int32_t SPBUF_U = 3;
  static constexpr int32_t SPBUF_V = 4;
  static constexpr int32_t SPBUF_W = 5;
  static constexpr int32_t SPBUF_H = 6;
  static constexpr int32_t SPBUF_FLAG = 7;
  static constexpr int32_t SPBUF_END = 8;

  // Values of an extension record.
  static constexpr int32_t SPBUFEX_TEX = 0;
  static constexpr int32_t SPBUFEX_X = 1;
  static constexpr int32_t SPBUFEX_Y = 2;
  static constexpr int32_t SPBUFEX_U = 3;
  static constexpr int32_t SPBUFEX_V = 4;
  static constexpr int32_t SPBUFEX_W = 5;
  static constexpr int32_t SPBUFEX_H = 6;
  static constexpr int32_t SPBUFEX_END = 7;

  // Frames from this number on are mirrored horizontally.
  static constexpr int32_t FLIP_FRAME = 10000;

  // How one record fills a rectangle along one axis.
  enum class WrapModes : int32_t { Repeat = 0, Magnify = 1, Scale = 2, Ratio = 3, Clamp = 4 };

  // The depth of a ground position, for depth-sorted drawing.
  using DepthDelegate = std::function<float(float x, float y)>;

  // The per-sheet work records of the lookups.
  class WorkValue : public Object {
   public:
    Array<Array<int32_t>> works_;
    Array<Array<int32_t>> result_;
    Array<Sprite> result2_;
  };

  // The per-thread work records of the drawing lookups, shared by every sheet of the same layer
  // count on that thread.
  class WorkStaticValue : public Object {
   public:
    WorkStaticValue();
    std::vector<Array<Array<int32_t>>> works_;
    std::vector<Array<Array<int32_t>>> result_;
    Array<int32_t> getBoundingRectI_result = Array<int32_t>(4);
    Array<int16_t> getBoundingRect_result = Array<int16_t>(4);
    Array<int32_t> getSprite_sp1 = Array<int32_t>(SP_END);
    Array<int32_t> getSprite_sp2 = Array<int32_t>(SP_END);
  };

  // Reads a sheet from the bytes of its file. Raises EOFException for a file that ends early
  // and IOException for a version other than 0 and 1.
  explicit Seb(const Array<int8_t>& data);
  // Reads a sheet from the stream, which stays open.
  explicit Seb(Ptr<java::io::InputStream> stream);
  // A second sheet over the same frame data, with its own frame, mirror bits, cache and offset.
  explicit Seb(Ptr<Seb> seb);

  String ToString() const override;

  // ---- Loading and life cycle (format and loader) ----------------------------------------

  void _load(const Array<int8_t>& data);
  void _load(Ptr<java::io::InputStream> stream);
  void Dispose();
  void Reverse(bool u, bool v);
  void SetCacheSize(int32_t size);
  Array<int32_t> ConvBufferToSprite(int32_t index, const Array<int32_t>& sprite, bool flip);

  String GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  int32_t GetMaxFrame() const { return maxFrame_; }
  int32_t Length() const { return maxFrame_; }
  int32_t GetLayersNum() const { return layerHeads_.IsNull() ? 0 : layerHeads_.Length(); }
  Ptr<ResourceManager> GetManager() const { return Resource.Get(); }
  void SetResource(Ptr<ResourceManager> resource) { Resource = resource; }
  // The owning set's images, or none.
  Array<Ref<Image>> img() const;
  Ptr<Image> GetImage(int32_t texId) const;
  Ptr<WorkValue> GetWorkValue();
  static Ptr<WorkStaticValue> GetWorkStaticValue();

  // ---- Frames and lookups -------------------------------------------------------------------

  Array<int32_t> GetSprite(int32_t frameNo, int32_t lineNo);
  Array<Array<int32_t>> GetSprites(int32_t frameNo);
  Sprite Get(int32_t frameNo, int32_t lineNo) { return Sprite(GetSprite(frameNo, lineNo)); }
  Array<Sprite> Get(int32_t frameNo);
  Sprite operator()(int32_t frameNo, int32_t lineNo) { return Get(frameNo, lineNo); }
  Array<int32_t> GetSpriteLocal(int32_t frameNo, int32_t lineNo);
  Array<Array<int32_t>> GetSpritesLocal(int32_t frameNo);

  static bool IsFlipFrame(int32_t frame) { return frame > FLIP_FRAME - 1; }
  static int32_t GetRemoveFlipFrame(int32_t frame) { return frame % FLIP_FRAME; }
  static int32_t GetFlipFrame(int32_t frame, bool flip) {
    return flip ? frame % FLIP_FRAME + FLIP_FRAME : frame % FLIP_FRAME;
  }
  bool IsFlipHorizontal() const { return (flip_ & 2) != 0; }
  bool IsFlipVertical() const { return (flip_ & 1) != 0; }

  int32_t GetCurFrame() const { return currentFrame_; }
  void SetCurFrame(int32_t frame) { currentFrame_ = frame; }
  void Frame();

  // Whether sheets drawn at their current frame advance by themselves; nothing switches it on.
  static inline bool AutoAnimation = false;
  bool PushThisFrameRender();
  static void ThisFrameRenderAnimation();
  static void ResetThisFrameRender();

  type::Rect GetBRect(int32_t frame);
  Array<int16_t> GetBoundingRect(int32_t frame);
  type::Rect GetBRect();
  Array<int32_t> GetBoundingRect();
  type::Rect GetBRect(int32_t frame, int32_t layer);
  type::Rect GetPixelRect(int32_t frame);
  type::Rect GetPixelRect();
  bool CheckEmpty(int32_t frame);

  // ---- Drawing and depth --------------------------------------------------------------------

  void SetOffset(float x, float y) {
    offset_[0] = x;
    offset_[1] = y;
  }
  void ClearOffset() { SetOffset(0, 0); }

  void Draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
            const ImageMap* customImages, const Array<int32_t>& sp);
  void Draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
            const Array<int32_t>& sp) {
    Draw(g, x, y, img, nullptr, sp);
  }
  void _draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
             const ImageMap* customImages, int32_t frame, int32_t lineNo);
  void _draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img, int32_t frame,
             int32_t lineNo) {
    _draw(g, x, y, img, nullptr, frame, lineNo);
  }
  void DrawFrame(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
                 const ImageMap* customImages, int32_t frame, int32_t lineNo) {
    _draw(g, x, y, img, customImages, frame, lineNo);
  }
  void DrawFrame(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img, int32_t frame,
                 int32_t lineNo) {
    _draw(g, x, y, img, nullptr, frame, lineNo);
  }
  // At the current frame; registers the sheet for automatic animation.
  void Draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
            const ImageMap* customImages, int32_t lineNo);
  void Draw(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img, int32_t lineNo) {
    Draw(g, x, y, img, nullptr, lineNo);
  }
  // With the owning set's images: at the current frame, or at `frame` wrapped to the sheet.
  void Draw(Ptr<Graphics> g, float x, float y);
  void Draw(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer);
  void DrawAnchor(Ptr<Graphics> g, float x, float y, int32_t anchor);
  void DrawAnchor(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t anchor);
  void DrawAnchor(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer, int32_t anchor);
  std::array<float, 2> GetAnchorPosition(float x, float y, int32_t frame, int32_t anchor);
  std::array<float, 2> GetAnchorPositionF(float x, float y, int32_t frame, int32_t anchor) {
    return GetAnchorPosition(x, y, frame, anchor);
  }
  Ptr<Image> GetImage(const Array<Ref<Image>>& imgs, int32_t texId);
  int32_t GetPixel(int32_t frame, int32_t layer, int32_t x, int32_t y);
  int32_t GetTextureColor(int32_t frame, int32_t layer);
  void SetClip(int32_t, int32_t, int32_t, int32_t) {}
  Array<int32_t> GetClip() { return nullptr; }
  void ClearClip() {}

  static void SetDefaultDepth(int32_t depth) { defaultDepth_ = depth; }
  static DepthDelegate DepthMethod;
  Array<Ref<DepthInfo>> GetDepthInfo(int32_t frame, int32_t scale);
  Array<Ref<DepthInfo>> GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth);
  Array<Ref<DepthInfo>> GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                     int32_t ignoreDepth);

  void RenderLayer(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame, int32_t layer);
  void Render(Ptr<Graphics> g, float x, float y, int32_t frame);
  void RenderLayer(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer);
  void Render(Ptr<Graphics> g, float x, float y, float depth, int32_t frame);
  void RenderLayer(Ptr<Graphics> g, float x, float y, float depth, int32_t frame, int32_t layer);
  void Render(Ptr<Graphics> g, type::PointF pos, int32_t frame);
  void RenderLayer(Ptr<Graphics> g, type::PointF pos, int32_t frame, int32_t layer);
  void Render(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame);
  void Render(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame, Ptr<DepthInfo> di);
  void RenderAnchor(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame, int32_t layer,
                    int32_t anchor);
  void RenderAnchor(Ptr<Graphics> g, type::PointF pos, float depth, int32_t frame, int32_t anchor);
  void RenderAnchor(Ptr<Graphics> g, type::PointF pos, float depth, int32_t anchor);
  void RenderAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t frame, int32_t layer,
                    int32_t anchor);
  void RenderAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t frame, int32_t anchor);
  void RenderAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t anchor);

  // ---- Stretched drawing --------------------------------------------------------------------

  void DrawRepeat(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height, int32_t frame);
  void DrawRepeatLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                       int32_t frame, int32_t layer);
  void DrawRatio(Ptr<Graphics> g, float x, float y, float widthRatio, float heightRatio,
                 int32_t frame);
  void DrawRatioLayer(Ptr<Graphics> g, float x, float y, float widthRatio, float heightRatio,
                      int32_t frame, int32_t layer);
  void DrawRect(Ptr<Graphics> g, float x, float y, float width, float height, int32_t frame,
                WrapModes horizontalWrap, WrapModes verticalWrap);
  void DrawRectLayer(Ptr<Graphics> g, float x, float y, float width, float height, int32_t frame,
                     int32_t layer, WrapModes horizontalWrap, WrapModes verticalWrap);
  void DrawHorizontalLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t frame,
                           int32_t headLayer);
  void DrawVerticalLayer(Ptr<Graphics> g, float x, float y, int32_t height, int32_t frame,
                         int32_t headLayer);
  void DrawHorizontalRectLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                               int32_t frame, int32_t headLayer);
  void DrawVerticalRectLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                             int32_t frame, int32_t headLayer);
  void DrawRectLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                     int32_t frame, int32_t headLayer);
  void DrawHorizontal(Ptr<Graphics> g, float x, float y, int32_t width, int32_t head);
  void DrawVertical(Ptr<Graphics> g, float x, float y, int32_t height, int32_t head);
  void DrawHorizontalRect(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                          int32_t head);
  void DrawVerticalRect(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                        int32_t head);
  void DrawRect(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height, int32_t head);

  // Fills the whole display with the desktop background sheet of the library's set, repeated
  // both ways.
  static void DrawDesktopBackground(Ptr<Graphics> g);

  Weak<ResourceManager> Resource;
  // Every record a lookup gives has its horizontal reverse flag inverted, positions unchanged.
  bool Flip = false;

 private:
  void Reset();
  void ReadSheet(Ptr<java::io::InputStream> stream);
  void ComputeBoundingRects();
  void ReadChunks(Ptr<java::io::InputStream> stream);
  int32_t LayerEnd(int32_t layer) const;
  // The lookup shared by the sheet's own and the drawing lookups: `work` receives the result
  // unless the cache serves it.
  Array<int32_t> Lookup(int32_t frameNo, int32_t lineNo, Array<int32_t> work,
                        Ptr<WorkStaticValue> statics);
  Array<int32_t> Compute(int32_t c, bool mirror, int32_t lineNo, const Array<int32_t>& result,
                         Ptr<WorkStaticValue> statics);
  // The record of frame `c` of a layer whose first key record at or after `c` is `key`: that
  // record, or the frame between it and the key before, which are read into the statics' two
  // records unless `keysRead` says that they hold them from the call before.
  Array<int32_t> ComputeAt(int32_t c, int32_t key, bool mirror, const Array<int32_t>& result,
                           Ptr<WorkStaticValue> statics, bool keysRead);
  Array<int16_t> FrameRect(int32_t frame) const;
  // Widens the rectangle by the frame rectangles of frames [from, to).
  void UniteFrameRects(int32_t from, int32_t to, int32_t& left, int32_t& top, int32_t& right,
                       int32_t& bottom) const;
  int32_t WrapFrame(int32_t frame) const;
  void DrawRecord(Ptr<Graphics> g, float x, float y, const Array<Ref<Image>>& img,
                  const ImageMap* customImages, const Array<int32_t>& sp);
  void DrawPiece(Ptr<Graphics> g, const Array<int32_t>& r, float dx, float dy, float dw, float dh,
                 int32_t sx, int32_t sy, float sw, float sh, bool scaled);
  void DrawGroupLayers(Ptr<Graphics> g, float x, float y, int32_t frame, Ptr<DepthInfo> di);
  void DrawGroupLayersAnchor(Ptr<Graphics> g, float x, float y, int32_t frame, Ptr<DepthInfo> di,
                             int32_t anchor);
  Array<Ref<DepthInfo>> BuildDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                       int32_t ignoreDepth);

  String name_ = u"";
  int32_t currentFrame_ = 0;
  int32_t maxFrame_ = 0;
  Array<int32_t> layerHeads_;
  Array<int16_t> spriteFrames_;
  Array<int8_t> spriteBuffer_;
  // The extension index of each packed record, or -1 for a compact one. Held beside the packed
  // bytes because one byte cannot name more than 256 extension records.
  Array<int32_t> spriteExIndex_;
  Array<int16_t> spritesBufferEx_;
  int8_t flip_ = 0;
  // Slots of one record per layer, slot 0 the most recently used; each record carries one more
  // value than a sprite record: whether it was looked up mirrored.
  Array<Array<Array<int32_t>>> cache_;
  int64_t boundingRect_ = 0;
  // The frames that the rectangles stand for, the sheet's frame count when they were made. The
  // arrays hold the frames up to the last one with anything shown; every later frame's rectangle
  // is 0, 0, 0, 0.
  int32_t boundingRectFrames_ = 0;
  Array<int8_t> boundingRects_;
  // The group index in `boundingRectsEx_` of each frame whose rectangle is escaped, else -1.
  Array<int32_t> boundingRectsExIndex_;
  Array<int16_t> boundingRectsEx_;
  // The pixel rectangles of a RECT chunk, for the frames it gives; each of the following frames
  // up to `pixelBoundingRectFrames_` takes its frame rectangle.
  Array<type::Rect> pixelBoundingRects_;
  int32_t pixelBoundingRectFrames_ = 0;
  type::Rect pixelBoundingRect_ = type::Rect::Null;
  // Made frame by frame as they are asked for, up to the sheet's frame count.
  Array<Array<Ref<DepthInfo>>> depthInfoList_;
  std::array<float, 2> offset_ = {0, 0};
  bool isThisFrameRedner_ = false;
  int32_t lastRenderFrame_ = 0;
  Ref<WorkValue> threadLocal_;

  static int32_t defaultDepth_;
  static std::vector<Ref<Seb>> thisFrameRenderSebs_;
  static int32_t thisFrameRenderSebCount_;
};

}  // namespace selka::tessel::ui
