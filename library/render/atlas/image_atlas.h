#pragma once

// One run-time texture atlas: a large texture with power-of-two sides into which many small
// images are copied, so that they are drawn from one texture. An atlas is built at run time by
// packing (kind `Create`) or loaded from a prebuilt picture with a hint text that says where each
// file lies (kind `Load`).
//
// Packing first tries the free rectangles that removed images left, then the height map: one
// point per pixel column giving the lowest free row of that column, ordered so that low rows and
// left columns come first. Overlap tests look only at the regions listed in the 32 × 32-pixel
// cells around a candidate, and keep a one-pixel gap between images. A hint text records a layout
// so that a later run places the same files at the same positions. Region rectangles, like every
// image rectangle, count rows from the top of the atlas picture. The manager owns the atlases and
// calls this on the UI thread; `SetHint` and `GetHint` may run on a loader thread before the atlas
// is filled.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

using AtlasColor = host::gpu::Color;

class ImageAtlas;

// Where an image lies in an atlas; with no atlas, a free rectangle left by a removed image.
class AtlasRegion : public Object {
 public:
  explicit AtlasRegion(Ptr<ImageAtlas> atlas);
  bool IsValid() const { return Valid; }
  // Detaches the region from its image and atlas.
  void Dispose();
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

  Weak<ImageAtlas> Atlas;
  Ref<ui::Image> Image;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  // Held only while pixels move (packing and compaction), bottom row first.
  Array<AtlasColor> Pixels;
  // The image's pixels are in the atlas at the rectangle.
  bool Valid = false;
  // The position came from a hint.
  bool Hint = false;
  int32_t AlphaType = 0;
};

class HeightPoint : public Object {
 public:
  HeightPoint(int32_t x, int32_t y) : X(x), Y(y) {}
  void Set(int32_t x, int32_t y) {
    X = x;
    Y = y;
  }
  void Set(int32_t y) { Y = y; }
  int32_t X = 0, Y = 0;
};

class ImageAtlas : public Object {
 public:
  enum class Types : int32_t { Create = 0, Load = 1 };

  static constexpr int32_t BSP_WIDTH = 32;
  static constexpr int32_t BSP_HEIGHT = 32;
  // Pixels kept free between packed images, so that filtering never bleeds one into another.
  static constexpr int32_t MARGIN = 1;
  static constexpr int32_t DEFAULT_SIZE = 512;

  using AtlasRegion = ui::AtlasRegion;
  using HeightPoint = ui::HeightPoint;

  explicit ImageAtlas(int32_t id);

  // A new atlas of kind `Create`; its sides are rounded up to powers of two.
  static Ref<ImageAtlas> CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                          Image::Format format, Image::Filter filterMode);

  // The image's region, packing it first when the atlas has none for it.
  Ref<AtlasRegion> ImageToAtlas(Ptr<ui::Image> image);
  // Width and height 0 mean the image's size.
  Ref<AtlasRegion> Pack(Ptr<ui::Image> image, int32_t width, int32_t height);
  void Pack(Ptr<AtlasRegion> region);
  // Lifts every point to the highest one, so that the next image goes above everything.
  void RaiseHeightMap();
  void RemoveAtlas(Ptr<ui::Image> image);
  // Gives the image its own texture back from the atlas pixels, then removes it.
  void AtlasToImage(Ptr<ui::Image> image);
  void AtlasToImages();
  void Apply();
  void Reset();
  void Dispose();
  void Compaction();

  String GetHint() const;
  void SetHint(const String& data, const Array<String>& excludeFiles = nullptr);
  void Load(Ptr<ui::Image> image, const String& hint, const Array<String>& excludeFiles);
  // A new image around the atlas texture for the file that the hint places; none otherwise.
  Ref<ui::Image> LoadImageFromAtlas(const String& file, const Array<uint8_t>& data);
  // The atlas as PNG, trimmed to its valid regions when `trim`.
  Array<uint8_t> GetPng(bool trim = false);
  Ptr<ui::Image> GetImage() const { return imgAtlas_; }

  struct AtlasInfo {
    int64_t totalPixels = 0, usedPixels = 0, fragmentPixels = 0;
    int32_t totalImages = 0, atlasImages = 0;
  };
  AtlasInfo GetAtlasInfo() const;

  // Larger images first (width + height × 100, images without an atlas id last); stable.
  static Array<Ref<ui::Image>> SortForAtlas(const Array<Ref<ui::Image>>& images);
  void RegistBSP(Ptr<AtlasRegion> region);
  void UnregistBSP(Ptr<AtlasRegion> region);
  // The cells around a rectangle, one cell past it on each side (inclusive edges).
  Ptr<graphics::Rectangle> GetBspRect(int32_t x, int32_t y, int32_t width, int32_t height);
  // The two rectangles share a pixel.
  static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                           int32_t w2, int32_t h2);

  Ptr<AtlasRegion> FindRegion(Ptr<ui::Image> image) const;
  const std::vector<Ref<AtlasRegion>>& Regions() const { return regions_; }
  const std::vector<Ref<AtlasRegion>>& Spaces() const { return spaces_; }
  const std::vector<Ref<HeightPoint>>& HeightMap() const { return heightMap_; }
  int32_t GetId() const { return id_; }
  Types GetType() const { return type_; }
  bool IsReservedApply() const { return reservedApply_; }
  bool IsChanged() const { return change_; }
  // The regions listed in cell (column, row).
  const std::vector<Ref<AtlasRegion>>& Cell(int32_t column, int32_t row) const;
  int32_t CellColumns() const { return bspColumns_; }
  int32_t CellRows() const { return bspRows_; }

 private:
  static std::string HintKey(const String& name, int32_t width, int32_t height);
  void MakeGrid(int32_t width, int32_t height);
  void ResetHeightMap();
  void SortHeightMap();
  void CopyHintHeightMap();
  bool Collides(int32_t px, int32_t py, int32_t w, int32_t h);
  void CopyPixels(Ptr<AtlasRegion> region);
  void Finish(Ptr<AtlasRegion> region);
  void PlaceInSpace(Ptr<AtlasRegion> region, Ptr<AtlasRegion> space);
  void GiveBackTexture(Ptr<AtlasRegion> region);
  void RemoveRegion(Ptr<AtlasRegion> region);
  void ClearCells();
  void ParseHint(const String& data, const Array<String>& excludeFiles);
  int32_t AtlasWidth() const;
  int32_t AtlasHeight() const;

  int32_t id_ = 0;
  std::vector<Ref<AtlasRegion>> regions_;
  std::vector<Ref<AtlasRegion>> spaces_;
  Ref<ui::Image> imgAtlas_;
  std::vector<Ref<HeightPoint>> heightMap_;
  bool change_ = false;
  bool reservedApply_ = false;
  Types type_ = Types::Create;
  std::vector<std::vector<Ref<AtlasRegion>>> bspMap_;
  int32_t bspColumns_ = 0, bspRows_ = 0;
  std::vector<Ref<AtlasRegion>> bspList_;
  std::map<std::string, Ref<AtlasRegion>> hintRegions_;
  std::vector<Ref<HeightPoint>> hintHeightMap_;
  Ref<graphics::Rectangle> GetBspRect_Result;
  int32_t width_ = 0, height_ = 0;

  friend class ImageAtlasManager;
};

}  // namespace selka::tessel::ui
