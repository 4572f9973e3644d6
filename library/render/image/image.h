#pragma once

// The drawable picture of the library. An image wraps at most one GPU texture (a 2D texture with
// readable pixels, or a render texture that an offscreen draws into) and remembers where its
// pixels come from: encoded bytes kept in memory, a file of the packaged resources, or an entry of
// a resource archive. From such a source the texture is made when the image is first drawn and is
// released again when the image has not been drawn for a while or the texture limits are
// exceeded; the next draw makes it again. An image may also live inside a run-time atlas, or be
// assembled from the pieces that an optimisation table (".opt") describes.
//
// Image rows count from the top; texture rows from the bottom. The pixel operations convert.
// Every operation that touches a texture runs on the UI thread (posted there and waited for), so
// loader threads may build, load and convert images.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::surface {
class SurfaceBase;
class TouchComponent;
}  // namespace selka::tessel::surface

namespace selka::tessel::ui {

class AtlasRegion;
class ResourceManager;
class Balloon;
class Font;
class Graphics;
class ImageAtlas;
class ImageAtlasManager;
class Offscreen;
using surface::SurfaceBase;
using surface::TouchComponent;

using EngineColor = host::gpu::Color;

class Image : public Object {
 public:
  // The numbers are the engine's codes for these texture layouts.
  enum class Format : int32_t { Default = -1, ARGB32 = 5, ARGB4444 = 2, RGB24 = 3, RGB565 = 7 };
  enum class Filter : int32_t { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
  // The outcome of placing an image into an atlas.
  enum class Result : int32_t { Success = 0, Failure = 1, Over = 2 };

  static constexpr int32_t ALPHATYPE_UNKNOWN = -1;
  static constexpr int32_t ALPHATYPE_OPAQUE = 0;       // no transparency
  static constexpr int32_t ALPHATYPE_ALPHATEST = 1;    // only fully clear and fully solid pixels
  static constexpr int32_t ALPHATYPE_TRANSPARENT = 2;  // translucent pixels and no solid one
  static constexpr int32_t ALPHATYPE_OPATRANS = 3;     // solid and translucent pixels mixed

  // One piece of an optimised image: the image it comes from (−1 this image, n entry n of
  // `images_`), its place inside its block, and its rectangle in the image it comes from.
  static constexpr int32_t OPT_REF = 0;
  static constexpr int32_t OPT_X = 1;
  static constexpr int32_t OPT_Y = 2;
  static constexpr int32_t OPT_SRCX = 3;
  static constexpr int32_t OPT_SRCY = 4;
  static constexpr int32_t OPT_SRCW = 5;
  static constexpr int32_t OPT_SRCH = 6;
  static constexpr int32_t OPT_END = 7;
  // A sprite-mode entry: the part rectangle in the unoptimised sprite sheet.
  static constexpr int32_t OPTSEB_U = 0;
  static constexpr int32_t OPTSEB_V = 1;
  static constexpr int32_t OPTSEB_W = 2;
  static constexpr int32_t OPTSEB_H = 3;
  static constexpr int32_t OPTSEB_END = 4;

  using OptRecord = std::array<int32_t, OPT_END>;
  using SebEntry = std::array<int32_t, OPTSEB_END>;
  // {width, height}; {offset of the colour table, number of colours}.
  using AreaSize = std::array<int32_t, 2>;
  using PaletteInfo = std::array<int32_t, 2>;
  // Makes the image that an asynchronous placeholder takes over.
  using CreateAsyncMethod = std::function<Ref<Image>()>;

  static inline Format DEFAULT_FORMAT = Format::ARGB32;
  static inline Filter DEFAULT_FILTER = Filter::Point;

  // A text drawn over the image when it is drawn.
  struct TextRenderTask {
    TextRenderTask() = default;
    TextRenderTask(const String& text, float x, float y, int32_t anchor, int32_t color,
                   Ptr<ui::Font> font);
    String Text;
    float X = 0, Y = 0;
    int32_t Anchor = 0;
    int32_t Color = 0;  // ARGB
    Ref<ui::Font> Font;
  };
  // A speech balloon drawn over the image; it holds its own copy of the balloon.
  struct BalloonRenderTask {
    BalloonRenderTask() = default;
    BalloonRenderTask(Ptr<ui::Balloon> balloon, float x, float y, Ptr<ui::Offscreen> offscreen);
    Ref<ui::Balloon> Balloon;
    float X = 0, Y = 0;
    Ref<ui::Offscreen> Offscreen;
  };
  // A touch area carried by the image; the component's rectangle is scaled to the surface.
  struct TouchTask {
    TouchTask() = default;
    TouchTask(Ptr<surface::SurfaceBase> surface, Ptr<surface::TouchComponent> component);
    Ref<surface::SurfaceBase> Surface;
    Ref<surface::TouchComponent> Component;
  };

  // ---- Construction ---------------------------------------------------------------------------

  // No texture, no source, 0 × 0.
  Image();
  // Wraps a texture; the size is the texture's.
  explicit Image(std::shared_ptr<host::gpu::TextureBase> image);
  // A new texture holding the RGB pixels (top row first).
  Image(const Array<int32_t>& rgb, int32_t width, int32_t height, Format format, Filter filterMode);
  // Encoded bytes kept as the source; the size is read from their header.
  Image(const Array<uint8_t>& src, Format format, Filter filterMode);
  // A file of the packaged resources (rsId −1) or of the archive in record rcId of record store
  // rsId; 240 × 240 until the texture is made.
  Image(const String& file, Format format, Filter filterMode);
  Image(const String& file, const String& paletteFile, Format format, Filter filterMode);
  Image(int32_t rsId, int32_t rcId, const String& file, const String& paletteFile, Format format,
        Filter filterMode);

  // An image around the decoded bytes, without a source: its texture is never released by Unuse.
  static Ref<Image> Load(const Array<uint8_t>& data, Format format = Format::Default,
                         Filter filterMode = Filter::Default);
  // The same image from pixels that `Decode` made of `data` beforehand.
  static Ref<Image> Load(std::shared_ptr<host::gpu::Texture> decoded, const Array<uint8_t>& data);
  // The pixels of encoded bytes, decoded on the calling thread: the texture is only memory until
  // it is first drawn, so a loader thread may decode while the UI thread draws. Null when the
  // bytes do not decode.
  static std::shared_ptr<host::gpu::Texture> Decode(const Array<uint8_t>& data, Format format,
                                                    Filter filterMode);
  static Ref<Image> Load(Ptr<java::io::InputStream> stream, Format format = Format::Default,
                         Filter filterMode = Filter::Default);
  // A file of the packaged resources.
  static Ref<Image> Load(const String& path, Format format = Format::Default,
                         Filter filterMode = Filter::Default);
  // A blank image made in memory, locked against expiry; Default format is RGB24.
  static Ref<Image> CreateImage(int32_t width, int32_t height, Format format = Format::Default,
                                Filter filterMode = Filter::Default);
  // A texture decoded from PNG or JPEG bytes, clamped, without mipmaps.
  static std::shared_ptr<host::gpu::Texture> DecodeByteArray(const Array<uint8_t>& data,
                                                             Format format, Filter filter);
  // A new empty image, filled later on the UI thread from `method`, with at most about 10 ms of
  // UI time a frame spent on such creations.
  static Ref<Image> CreateAsyncImage(CreateAsyncMethod method);

  // Every live image in creation order.
  static std::vector<Ref<Image>> All();

  // ---- Accessors ------------------------------------------------------------------------------

  std::shared_ptr<host::gpu::TextureBase> GetImage() const { return image_; }
  // The plain 2D texture, or none; an IllegalStateException when the image holds a render
  // texture.
  std::shared_ptr<host::gpu::Texture> GetTexture2D() const;
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int32_t GetAlpha() const { return alpha_; }
  int32_t GetTransparentColor() const { return transparentColor_; }
  void SetTransparentColor(int32_t color) { transparentColor_ = color; }
  String GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  // The resource set's folder name, "/" and the name; the name alone without a folder.
  String GetFullName() const;
  bool IsDisposed() const { return isDisposed_; }
  int32_t ImageAtlasId() const { return imageAtlasId_; }
  Ptr<ResourceManager> GetResource() const { return Resource.Get(); }
  void SetResource(Ptr<ResourceManager> resource) { Resource = resource; }
  bool GetIsRenderBalloon() const { return IsRenderBalloon; }
  void SetIsRenderBalloon(bool render) { IsRenderBalloon = render; }
  void SetAlphaType(int32_t alphaType) { alphaType_ = alphaType; }
  void SetStandardResolution(int32_t width, int32_t height);

  bool Equals(Ptr<Object> obj) const override { return obj.Get() == this; }
  int32_t GetHashCode() const override { return Object::GetHashCode(); }
  String ToString() const override;

  // ---- Formats and headers (static, on encoded bytes) -----------------------------------------

  // "gif", "png", "jpg" or none, by the signature alone.
  static String GetFileFormat(const Array<uint8_t>& data);
  // The size that the header gives; {0, 0} when it cannot be read.
  static AreaSize GetAreaSize(const Array<uint8_t>& data);
  // Where the GIF colour table lies, or none.
  static std::optional<PaletteInfo> GetPaletteInfo(const Array<uint8_t>& data);
  // Copies RGB triples of `palette` into the colour table of the GIF bytes, in place; never past
  // the end of either. Returns `image`.
  static Array<uint8_t> OverwritePaletteData(const Array<uint8_t>& image,
                                             const Array<uint8_t>& palette);
  static Array<uint8_t> OverwritePaletteData(const Array<uint8_t>& image,
                                             const Array<uint8_t>& palette, int32_t imageOffset,
                                             int32_t paletteOffset, int32_t colors);
  // ALPHATEST for GIF, OPAQUE for JPEG, else unknown (a PNG is measured).
  static int32_t GetAlphaType(const Array<uint8_t>& data);
  static bool IsAlphaFormat(Format format);
  static host::gpu::TextureFormat GetRenderTextureFormat(Format format);
  static int32_t GetPowerOf2Value(int32_t value);
  // The optimisation table beside a file: bg/sea.png,1 gives bg/sea.opt.
  static String GetOptionFile(const String& file);

  // ---- Pixels ---------------------------------------------------------------------------------
  // Reads go through the atlas the image lives in; writes touch the image's own texture only.
  // Without a texture, single reads give white and array reads give the array given (or none).

  EngineColor GetPixel(int32_t x, int32_t y);
  EngineColor GetPixelBilinear(float x, float y);
  int32_t GetRGBPixel(int32_t x, int32_t y);
  int32_t GetARGBPixel(int32_t x, int32_t y);
  int32_t GetRGBPixelBilinear(float x, float y);
  int32_t GetARGBPixelBilinear(float x, float y);
  void SetPixel(int32_t x, int32_t y, EngineColor color);
  void SetRGBPixel(int32_t x, int32_t y, int32_t rgb);
  void SetARGBPixel(int32_t x, int32_t y, int32_t argb);
  // The rectangle top row first, from index off of `pixels` (made when none).
  Array<EngineColor> GetPixels(int32_t x, int32_t y, int32_t w, int32_t h,
                               Array<EngineColor> pixels = nullptr, int32_t off = 0);
  Array<int32_t> GetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h,
                               Array<int32_t> pixels = nullptr, int32_t off = 0);
  Array<int32_t> GetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h,
                              Array<int32_t> pixels = nullptr, int32_t off = 0);
  // The texture's own colours of the rectangle, bottom row first; none without a texture.
  Array<EngineColor> GetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h);
  void SetPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<EngineColor>& pixels,
                 int32_t off = 0);
  void SetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels,
                     int32_t off = 0);
  void SetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels,
                    int32_t off = 0);
  // Writes bottom-row-first colours; no upload.
  void SetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h,
                       const Array<EngineColor>& pixels);
  // Uploads the changed pixels.
  void Apply();
  void Clear(int32_t color);
  void Clear(int32_t x, int32_t y, int32_t w, int32_t h, int32_t color);
  void EraseColor(int32_t color);
  void EraseColor(int32_t r, int32_t g, int32_t b, int32_t a);
  // Sets every pixel's alpha to alpha ÷ 255.
  void SetAlpha(int32_t alpha);
  // Makes the pixels of `transparentColor_` clear, or all pixels solid again.
  void SetTransparentEnabled(bool enabled);
  // The alpha type, measured from the pixels when unknown.
  int32_t GetAlphaType();
  void SetFilterMode(Filter filterMode);
  void SetWrapMode(bool repeat);
  // scaleRatio in percent.
  void Resize(int32_t scaleRatio);
  void Resize(int32_t width, int32_t height);
  void Resize(int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
              int32_t srcHeight);
  // Scales a bare texture, its rows shared among the processors.
  static void Resize(const std::shared_ptr<host::gpu::Texture>& tex, int32_t newWidth,
                     int32_t newHeight, Filter filter);
  static void ThreadedScale(const std::shared_ptr<host::gpu::Texture>& tex, int32_t newWidth,
                            int32_t newHeight, bool useBilinear);
  // A new drawing context bound to this image; none without a texture.
  Ref<Graphics> GetGraphics();

  // ---- Render tasks ---------------------------------------------------------------------------

  void AddTextRenderTask(const TextRenderTask& task);
  void AddBalloonRenderTask(const BalloonRenderTask& task);
  void AddTouchTask(const TouchTask& task);

  // ---- Textures, use and expiry ---------------------------------------------------------------

  // Makes the texture when the image has neither one nor a valid atlas region; errors are logged.
  void CheckUse();
  // Makes the texture from the source when there is none.
  void Use();
  // Releases a texture that can be made again (or was made in memory), leaving the source list.
  void Unuse();
  // Destroys or forgets the texture.
  void Release();
  void Dispose();
  void SetExpiration(bool yes, int32_t validateFrames);
  bool IsExpiration() const { return !lockExpiration_; }
  // Releases or disposes the images not drawn within their expiry; once after every draw pass.
  static void UnuseExpirationImages();
  static void SetSourceImageMaxCount(int32_t max) { sourceImageMaxCount_ = max; }
  static void SetSourceImageMaxPixels(int32_t max) { sourceImageMaxPixels_ = max; }
  static void SetSourceImageValidateFrames(int32_t frames) { sourceImageValidateFrames_ = frames; }
  // The images whose textures count against the limits, oldest first.
  static const std::vector<Ref<Image>>& SourceImageList() { return sourceImageList_; }
  static int64_t SourceImagePixels() { return sourceImagePixels_; }
  // Moves the image into atlas id (−1: out of every atlas).
  Result SetImageAtlasId(int32_t id);

  // ---- Optimisation tables --------------------------------------------------------------------

  bool HasOptimize() const { return optimizePass_ != 0; }
  void LoadOptimize(const Array<uint8_t>& data, const Array<Ref<Image>>& images);
  void LoadOptimize(Ptr<java::io::InputStream> stream, const Array<Ref<Image>>& images);
  // The record of pass passIndex of grid block (bx, by), or none for an empty slot.
  std::optional<OptRecord> GetOptimize(int32_t bx, int32_t by, int32_t passIndex) const;
  // The record of pass passIndex of block (or sprite entry) `block`, or none.
  std::optional<OptRecord> GetOptimizeBlock(int32_t block, int32_t passIndex) const;
  // The record that a narrow or a wide access slot names.
  OptRecord GetOptimize(int8_t access) const;
  OptRecord GetOptimize(int16_t access) const;
  // Record index of the wide table when type is not 0, else of the narrow one.
  OptRecord GetOptimize(int32_t type, int32_t index) const;
  // The part rectangle of sprite entry index.
  SebEntry GetOptimizeSeb(int32_t index) const;
  int32_t GetOptimizeSebCount() const;
  // The image that a record's OPT_REF names: this image for −1, entry n of `images_`, or none
  // when the table names an image that is not there.
  Ptr<Image> GetOptimizeRef(int32_t ref);

  // ---- Hooks without effect on drawing --------------------------------------------------------

  static void DisposeBrightnessImages() {}
  static void CopeOutOfMemory(int32_t tryCount, const std::exception& error);
  static void SetCopeOutOfMemoryEnable(bool enable) { copeOutOfMemoryEnable_ = enable; }

  // ---- Fields ---------------------------------------------------------------------------------

  std::shared_ptr<host::gpu::TextureBase> image_;
  // The set that loaded the image; the set owns its images, so this is a back link.
  Weak<ResourceManager> Resource;
  String name_ = u"";
  int32_t width_ = 0, height_ = 0;
  Format format_ = static_cast<Format>(0);
  Filter filter_ = static_cast<Filter>(0);
  Format requestFormat_ = Format::Default;
  Filter requestFilter_ = static_cast<Filter>(0);
  Array<uint8_t> src_;
  Array<uint8_t> optSrc_;
  String file_;
  String paletteFile_;
  int32_t rsId_ = -1, rcId_ = -1;
  bool useBin_ = false;
  bool lockExpiration_ = false;
  int32_t localSourceImageValidateFrames_ = -1;
  int32_t standardWidth_ = 0, standardHeight_ = 0;

  Array<int8_t> optimize_;
  Array<int16_t> optimizeEx_;
  Array<int8_t> optimizeAccess_;
  Array<int16_t> optimizeAccessL_;
  int32_t optimizeWidthNum_ = 0, optimizeHeightNum_ = 0;
  int32_t optimizePass_ = 0;
  Array<int8_t> optimizeSeb_;
  Array<int16_t> optimizeSebEx_;
  Array<Ref<Image>> images_;
  int16_t optimizeBlockWidth_ = 0, optimizeBlockHeight_ = 0;

  int32_t checkCount_ = 0;
  int32_t transparentColor_ = 0;
  bool isDisposed_ = false;
  bool isCreateImage_ = false;
  bool isForceExpiration_ = false;
  int32_t alpha_ = 255;
  int32_t alphaType_ = ALPHATYPE_UNKNOWN;
  int32_t renderQueue_ = 0;
  int32_t imageAtlasId_ = -1;
  Ref<AtlasRegion> atlasRegion_;
  std::vector<TextRenderTask> textRenderTasks_;
  int32_t textRenderTasksNum_ = 0;
  std::vector<BalloonRenderTask> balloonRenderTasks_;
  int32_t balloonRenderTasksNum_ = 0;
  bool IsRenderBalloon = true;
  std::vector<TouchTask> touchTasks_;
  int32_t touchTasksNum_ = 0;

  static inline std::vector<Ref<Image>> sourceImageList_;
  static inline int64_t sourceImagePixels_ = 0;
  static inline int32_t sourceImageMaxCount_ = 0;
  static inline int32_t sourceImageMaxPixels_ = 0;
  static inline int32_t sourceImageValidateFrames_ = 0;
  static inline bool copeOutOfMemoryEnable_ = true;
  // Milliseconds of UI time spent on asynchronous creations this frame; the application object
  // sets it to 0 at the start of every frame.
  static inline std::atomic<int64_t> asyncImageTime_{0};

 private:
  void Register();
  void Unregister();
  void MakeTexture();
  void EvictOverLimit();
  void ExpireOrRelease();
  void JoinSourceList(int64_t pixels);
  void LeaveSourceList();
  bool IsListed() const;
  void GiveUpAfterTakeOver();
  // The pixels this image added to `sourceImagePixels_` when it joined the list.
  int64_t listedPixels_ = 0;
  Ptr<Image> ReadTarget(int32_t& x, int32_t& y);
  int32_t MeasureAlphaType(const host::gpu::Texture& texture) const;
  Array<uint8_t> ReadSource(const String& name, bool optional) const;
  void TakeOver(Ptr<Image> from);
};

}  // namespace selka::tessel::ui
