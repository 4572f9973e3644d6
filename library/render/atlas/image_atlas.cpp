/*
 * Packs many images into one large picture and tracks where each lies, so that they can be drawn
 * from a shared texture. Pack tries a saved hint, then a tight free rectangle, then a height map
 * of the columns, then a looser free rectangle. A coarse grid of cells lists the placed, reserved
 * and free rectangles, so a collision test looks at nearby ones alone. Removing an image turns its
 * place into a free rectangle, and Compaction repacks everything once something has changed. The
 * layout can be written out as hint text and read back, either to repeat it or to serve images
 * from a prebuilt picture.
 */
#include "library/render/atlas/image_atlas.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>

#include "library/app/i_application.h"
#include "library/core/collections/key_split.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/numbers.h"
#include "library/core/scope_guard.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image_internal.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using util::Log;
using namespace image_detail;

namespace {

// A free rectangle that leaves at most this much (× 1001) beside an image is taken at once.
constexpr int64_t kSpaceScoreWeight = 1001;
// In whole numbers the wasted width times the wasted height may be at most 4: 4 × 1001 = 4004
// passes, 5 × 1001 = 5005 does not. An exact fit in one direction scores 0 however much the other
// wastes, so a 64 × 200 rectangle is taken at once for a 64 × 10 image.
constexpr int64_t kSpaceTakeBelow = 5000;
// The height map's order: low rows first, and 100 columns further right count as a row lower.
constexpr int32_t kRowWeight = 100;
// Larger images are packed first: height weighs a hundred times the width.
constexpr int32_t kSizeRowWeight = 100;
constexpr int32_t kTransparentBlack = 0;

// A point at column 250 in row 0 has key 250 and one at column 0 in row 2 has key 200, so the
// second is tried first. The 64-bit product keeps tall atlases from overflowing.
int64_t HeightKey(const Ref<HeightPoint>& p) {
  return static_cast<int64_t>(p->Y) * kRowWeight + p->X;
}

// A 64 × 32 image gets 3264 and a 300 × 30 image 3300, so the wide one is packed first here
// although it is lower.
int32_t SizeKey(int32_t width, int32_t height) { return width + height * kSizeRowWeight; }

// The texture rectangle of an image rectangle: rows from the bottom.
int32_t TextureRow(Ptr<Image> atlasImage, int32_t y, int32_t h) {
  // Regions count rows from the top. In a picture 1024 high, a region at y 10 with height 20
  // starts at texture row 994.
  return atlasImage->GetHeight() - y - h;
}

// The parts are views into the text, which must outlive them. Empty parts are kept, so "a,,b"
// gives three and an empty text gives one.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return parts;
    start = end + 1;
  }
}

// Trailing carriage returns and spaces are cut off first, so hint text with Windows line ends can
// be read as well.
int32_t ParseField(std::u16string_view field) {
  while (!field.empty() && (field.back() == u'\r' || field.back() == u' ')) field.remove_suffix(1);
  return java::lang::JInteger::ParseInt(String::FromUtf16(field));
}

}  // namespace

// Free rectangles are made with a null atlas; they belong to no image and serve as placeholders in
// the grid.
AtlasRegion::AtlasRegion(Ptr<ImageAtlas> atlas) : Atlas(atlas ? Ref<ImageAtlas>(atlas) : nullptr) {}

void AtlasRegion::Dispose() {
  // The image may already point to a newer region, so its link is cleared only when it still leads
  // here.
  if (Image && Image->atlasRegion_.Get() == this) Image->atlasRegion_ = nullptr;
  Pixels = nullptr;
  Valid = false;
  Hint = false;
  Atlas = nullptr;
  Image = nullptr;
}

// One rectangle object is reused for each grid query; see GetBspRect.
ImageAtlas::ImageAtlas(int32_t id) : id_(id), GetBspRect_Result(New<graphics::Rectangle>()) {}

Ref<ImageAtlas> ImageAtlas::CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                             Image::Format format, Image::Filter filterMode) {
  width = Image::GetPowerOf2Value(width);
  height = Image::GetPowerOf2Value(height);
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
  Ref<ImageAtlas> atlas = New<ImageAtlas>(id);
  // The requested size is stored apart from the picture, because a prebuilt atlas has no picture
  // until Load and the height map and the grid are sized now.
  atlas->width_ = width;
  atlas->height_ = height;
  // A prebuilt atlas brings its own picture.
  if (!ImageAtlasManager::GetInstance()->IsAtlasLoading()) {
    // The lambda refers to this method's locals, so the UI task must have finished before the
    // method returns.
    IApplication::RunOnUiThread(
        [&] {
          auto texture =
              NewTexture(width, height, ToTextureFormat(format), ToFilterMode(filterMode));
          atlas->imgAtlas_ = New<Image>(std::static_pointer_cast<host::gpu::TextureBase>(texture));
          atlas->imgAtlas_->SetName(String(u"ImageAtlas") + String::FromInt(id));
          atlas->imgAtlas_->Clear(kTransparentBlack);
        },
        true);
  }
  atlas->ResetHeightMap();
  atlas->MakeGrid(width, height);
  return atlas;
}

int32_t ImageAtlas::AtlasWidth() const { return imgAtlas_ ? imgAtlas_->GetWidth() : width_; }
int32_t ImageAtlas::AtlasHeight() const { return imgAtlas_ ? imgAtlas_->GetHeight() : height_; }

// Cells are stored row after row: column c of row r is at r * bspColumns_ + c. Integer division
// drops a partial cell at the right or bottom edge.
void ImageAtlas::MakeGrid(int32_t width, int32_t height) {
  bspColumns_ = width / BSP_WIDTH;
  bspRows_ = height / BSP_HEIGHT;
  bspMap_.assign(static_cast<size_t>(bspColumns_) * bspRows_, {});
}

// There is one point for each pixel column, holding the lowest row thought free there. After a
// reset they stand in column order at row 0, which is also their sorted order.
void ImageAtlas::ResetHeightMap() {
  const int32_t columns = width_;
  if (static_cast<int32_t>(heightMap_.size()) != columns) {
    heightMap_.clear();
    for (int32_t i = 0; i < columns; ++i) heightMap_.push_back(New<HeightPoint>(i, 0));
    return;
  }
  // The points keep their objects: the map is rebuilt in place at every reset.
  for (int32_t i = 0; i < columns; ++i) heightMap_[static_cast<size_t>(i)]->Set(i, 0);
}

void ImageAtlas::SortHeightMap() {
  // The quick sort of util::ArrayUtil step for step, which is not stable: points of equal keys
  // (a column 100 further right in the row below) keep the order it gives them, and with it the
  // place of every later image. Each point's key is read once, not at every comparison.
  const int32_t n = static_cast<int32_t>(heightMap_.size());
  if (n < 1) return;
  // The keys are a snapshot, so the heights must not change during the sort. The callback below
  // moves the points along with their keys.
  std::vector<int64_t> keys(heightMap_.size());
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = HeightKey(heightMap_[i]);
  std::vector<std::array<int32_t, 2>> ranges{{0, n - 1}};
  while (!ranges.empty()) {
    const auto [l, r] = ranges.back();
    ranges.pop_back();
    const int32_t split = util::SplitByKeys(
        keys, l, r, [this](int32_t x, int32_t y) { std::swap(heightMap_[x], heightMap_[y]); });
    // A negative split means that this range needs no further work.
    if (split < 0) continue;
    // The right part is pushed first, so the left part is taken from the stack next, and an
    // explicit stack replaces recursion over the ranges.
    ranges.push_back({split, r});
    ranges.push_back({l, split - 1});
  }
}

// The saved points were written in sorted order and are copied in that order, so no sort follows.
// Columns beyond the saved ones keep their values, and with no hint nothing changes.
void ImageAtlas::CopyHintHeightMap() {
  const size_t n = std::min(heightMap_.size(), hintHeightMap_.size());
  for (size_t i = 0; i < n; ++i) heightMap_[i]->Set(hintHeightMap_[i]->X, hintHeightMap_[i]->Y);
}

const std::vector<Ref<AtlasRegion>>& ImageAtlas::Cell(int32_t column, int32_t row) const {
  return bspMap_.at(static_cast<size_t>(row) * bspColumns_ + column);
}

// Returns inclusive cell bounds widened towards the neighbours: starting at x - 1 brings in the
// cell to the left when x lies on a cell border, and the right bound reaches one cell past the one
// with x + width. The upper bounds are clamped to the grid. The result is a shared object that the
// next call overwrites, so use it up before asking again.
Ptr<graphics::Rectangle> ImageAtlas::GetBspRect(int32_t x, int32_t y, int32_t width,
                                                int32_t height) {
  GetBspRect_Result->Set(std::max(0, IntDiv(x - 1, BSP_WIDTH)),
                         std::max(0, IntDiv(y - 1, BSP_HEIGHT)),
                         std::min(IntDiv(x + width + BSP_WIDTH, BSP_WIDTH), bspColumns_ - 1),
                         std::min(IntDiv(y + height + BSP_HEIGHT, BSP_HEIGHT), bspRows_ - 1));
  return GetBspRect_Result;
}

// A region is listed in each cell that its widened rectangle covers, so one region can appear in
// several.
void ImageAtlas::RegistBSP(Ptr<AtlasRegion> region) {
  Ptr<graphics::Rectangle> r = GetBspRect(region->X, region->Y, region->Width, region->Height);
  for (int32_t row = r->top; row <= r->bottom; ++row) {
    for (int32_t col = r->left; col <= r->right; ++col) {
      bspMap_[static_cast<size_t>(row) * bspColumns_ + col].push_back(region);
    }
  }
}

// The cells are found from the region's present rectangle, so its position and size must be the
// same as when it was registered. One entry is removed from each cell.
void ImageAtlas::UnregistBSP(Ptr<AtlasRegion> region) {
  Ptr<graphics::Rectangle> r = GetBspRect(region->X, region->Y, region->Width, region->Height);
  for (int32_t row = r->top; row <= r->bottom; ++row) {
    for (int32_t col = r->left; col <= r->right; ++col) {
      auto& cell = bspMap_[static_cast<size_t>(row) * bspColumns_ + col];
      auto it = std::find(cell.begin(), cell.end(), Ref<AtlasRegion>(region));
      if (it != cell.end()) cell.erase(it);
    }
  }
}

void ImageAtlas::ClearCells() {
  for (auto& cell : bspMap_) cell.clear();
}

bool ImageAtlas::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                              int32_t y2, int32_t w2, int32_t h2) {
  // Both ends count as inside. A span from 0 with width 10 ends at 9, so it hits one starting at 9
  // and misses one starting at 10.
  return x2 + w2 - 1 >= x1 && y2 + h2 - 1 >= y1 && x1 + w1 - 1 >= x2 && y1 + h1 - 1 >= y2;
}

// The size is part of the key, so an image that keeps its name but changes its size no longer
// matches its old hint.
std::string ImageAtlas::HintKey(const String& name, int32_t width, int32_t height) {
  return name.ToUtf8() + "," + std::to_string(width) + "," + std::to_string(height);
}

Ptr<AtlasRegion> ImageAtlas::FindRegion(Ptr<Image> image) const {
  for (const Ref<AtlasRegion>& region : regions_) {
    if (region->Image == image) return region;
  }
  return nullptr;
}

Ref<AtlasRegion> ImageAtlas::ImageToAtlas(Ptr<Image> image) {
  // A region that found no place also counts as existing, so a repeated call does not pack it
  // again; Compaction does that.
  if (Ptr<AtlasRegion> existing = FindRegion(image)) return existing;
  Ref<AtlasRegion> region = Pack(image, 0, 0);
  if (region->IsValid()) {
    if (ImageAtlasManager::GetInstance()->LockApply) {
      // With applying locked the upload is only noted, so that many images can share one.
      reservedApply_ = true;
    } else {
      Apply();
    }
  }
  return region;
}

Ref<AtlasRegion> ImageAtlas::Pack(Ptr<Image> image, int32_t width, int32_t height) {
  // Zero for both sizes means the image's own size.
  if (width == 0 && height == 0) {
    width = image->GetWidth();
    height = image->GetHeight();
  }
  // The result is dropped, but the question is put while the image still has its own texture,
  // which Finish may release. GetHint reads the alpha type later.
  image->GetAlphaType();
  Ref<AtlasRegion> region = New<AtlasRegion>(this);
  region->Image = image;
  region->Width = width;
  region->Height = height;
  // The region joins the list before a place is sought and stays there on failure, so that a later
  // Compaction can try it again.
  regions_.push_back(region);
  image->atlasRegion_ = region;
  Pack(region);
  return region;
}

// A candidate collides with any region, hint or free rectangle within one pixel of it; only the
// regions listed in the cells around it are looked at.
bool ImageAtlas::Collides(int32_t px, int32_t py, int32_t w, int32_t h) {
  bspList_.clear();
  Ptr<graphics::Rectangle> r = GetBspRect(px, py, w, h);
  for (int32_t row = r->top; row <= r->bottom; ++row) {
    for (int32_t col = r->left; col <= r->right; ++col) {
      for (const Ref<AtlasRegion>& listed : bspMap_[static_cast<size_t>(row) * bspColumns_ + col]) {
        // A region spans several cells, so it is gathered once before the comparison.
        if (std::find(bspList_.begin(), bspList_.end(), listed) == bspList_.end()) {
          bspList_.push_back(listed);
        }
      }
    }
  }
  for (const Ref<AtlasRegion>& other : bspList_) {
    // Free rectangles are marked valid and hints carry their own flag, so both block a candidate
    // just as a placed image does.
    if (!other->Valid && !other->Hint) continue;
    // With a margin of one pixel, a neighbour covering columns 0 to 9 blocks a candidate at 10,
    // because 9 >= 9, but not one at 11. One empty column therefore stays between them.
    if (other->X + other->Width - 1 >= px - MARGIN && other->Y + other->Height - 1 >= py - MARGIN &&
        other->X <= px + w && other->Y <= py + h) {
      return true;
    }
  }
  return false;
}

void ImageAtlas::CopyPixels(Ptr<AtlasRegion> region) {
  // Pixels saved by Compaction take precedence, since by then the image may have no texture of its
  // own. Otherwise they are read from the image.
  if (region->Pixels.IsNull()) {
    region->Pixels = region->Image->GetNativePixels(0, 0, region->Width, region->Height);
  }
  if (region->Pixels.IsNull()) return;
  imgAtlas_->SetNativePixels(region->X, TextureRow(imgAtlas_, region->Y, region->Height),
                             region->Width, region->Height, region->Pixels);
}

// From now on the image is drawn from the atlas.
void ImageAtlas::Finish(Ptr<AtlasRegion> region) {
  region->Pixels = nullptr;
  region->Valid = true;
  // An image that already draws from the atlas has no texture of its own to release.
  if (region->Image->GetImage()) region->Image->Release();
}

void ImageAtlas::PlaceInSpace(Ptr<AtlasRegion> region, Ptr<AtlasRegion> space) {
  region->X = space->X;
  region->Y = space->Y;
  CopyPixels(region);
  // The space leaves the grid while its rectangle can still be read, and then the list. It is used
  // up whole, even when the image is smaller. The height map needs no change, because these
  // columns were raised when the place was first filled.
  UnregistBSP(space);
  spaces_.erase(std::find(spaces_.begin(), spaces_.end(), Ref<AtlasRegion>(space)));
  Finish(region);
  RegistBSP(region);
  change_ = true;
}

// A region that found no place during compaction gets its saved pixels back as its own texture.
void ImageAtlas::GiveBackTexture(Ptr<AtlasRegion> region) {
  Ptr<Image> image = region->Image;
  // A newly added image has no saved pixels and normally still has its texture, so this does
  // something just for regions that lived in the atlas.
  if (region->Pixels.IsNull() || !image || image->GetImage()) return;
  auto texture = NewTexture(region->Width, region->Height, host::gpu::TextureFormat::kArgb32,
                            host::gpu::FilterMode::kPoint);
  texture->SetPixels(0, 0, region->Width, region->Height,
                     std::span<const AtlasColor>(&region->Pixels[0], region->Pixels.Length()));
  texture->Apply();
  image->image_ = texture;
}

// Looks for a place in a fixed order and takes the first that works. On success the region is
// valid and its pixels are in the picture; on failure it stays invalid and the image keeps or
// regains its own texture. The picture is not uploaded here, which is left to the caller.
void ImageAtlas::Pack(Ptr<AtlasRegion> region) {
  const int32_t W = AtlasWidth(), H = AtlasHeight();
  const int32_t w = region->Width, h = region->Height;

  if (!hintRegions_.empty()) {
    auto hint = hintRegions_.find(HintKey(region->Image->GetFullName(), w, h));
    // A hint that would put the image outside the picture is damaged and is not followed.
    if (hint != hintRegions_.end() && hint->second->X != -1 &&
        (hint->second->X < 0 || hint->second->Y < 0 || hint->second->X > W - w ||
         hint->second->Y > H - h)) {
      hint = hintRegions_.end();
    }
    if (hint != hintRegions_.end()) {
      region->Hint = true;
      region->X = hint->second->X;
      region->Y = hint->second->Y;
      // The saved layout had no room for this image, so no other place is tried.
      if (region->X == -1) {
        region->Valid = false;
        return;
      }
      // The hint region with the same rectangle is in the grid already.
      CopyPixels(region);
      Finish(region);
      return;
    }
  }

  // From here on no hint applies, and the region stays invalid unless Finish is reached.
  region->Valid = false;
  Ptr<AtlasRegion> space;
  int64_t best = 0;
  for (const Ref<AtlasRegion>& free : spaces_) {
    if (free->Width < w || free->Height < h) continue;
    const int64_t score =
        static_cast<int64_t>(free->Width - w) * (free->Height - h) * kSpaceScoreWeight;
    // On equal scores the earlier rectangle stays chosen.
    if (!space || score < best) {
      space = free;
      best = score;
    }
  }
  // Tight fits are used before new ground; a looser one waits until the height map has been tried.
  if (space && best < kSpaceTakeBelow) {
    PlaceInSpace(region, space);
    return;
  }

  for (const Ref<HeightPoint>& point : heightMap_) {
    // Copied out because this point is itself one of the columns raised below, and the sort then
    // reorders the list being walked.
    const int32_t px = point->X, py = point->Y;
    // In an atlas 1024 wide an image of width 24 still fits at column 1000, since its last column
    // is 1023.
    if (px + w - 1 >= W || py + h - 1 >= H) continue;
    if (Collides(px, py, w, h)) continue;
    region->X = px;
    region->Y = py;
    CopyPixels(region);
    for (const Ref<HeightPoint>& column : heightMap_) {
      // An image of height 32 at row 0 lifts its columns to 33, which leaves row 32 empty as the
      // gap to the next image.
      if (column->X >= px && column->X <= px + w - 1) column->Set(py + h + 1);
    }
    // The next search takes the first point that fits, so the order has to be restored before
    // returning.
    SortHeightMap();
    Finish(region);
    RegistBSP(region);
    change_ = true;
    return;
  }

  // No point on the height map worked, so the best free rectangle is taken whatever it wastes.
  if (space) {
    PlaceInSpace(region, space);
    return;
  }

  GiveBackTexture(region);
  region->Pixels = nullptr;
  // A failure counts as a change too, so the next Compaction does not return early and gives the
  // image another chance.
  change_ = true;
}

// Lifts all columns to the highest one: heights 33, 65 and 10 all become 65. This gives a second
// packing pass an even edge with new candidate places, tried from left to right.
void ImageAtlas::RaiseHeightMap() {
  int32_t top = 0;
  for (const Ref<HeightPoint>& p : heightMap_) top = std::max(top, p->Y);
  for (const Ref<HeightPoint>& p : heightMap_) p->Set(top);
  std::stable_sort(
      heightMap_.begin(), heightMap_.end(),
      [](const Ref<HeightPoint>& a, const Ref<HeightPoint>& b) { return a->X < b->X; });
}

void ImageAtlas::RemoveRegion(Ptr<AtlasRegion> region) {
  auto it = std::find(regions_.begin(), regions_.end(), Ref<AtlasRegion>(region));
  if (it != regions_.end()) regions_.erase(it);
}

// In a loaded atlas the picture is the only copy of its files, so a region is only detached. A
// rectangle that a hint reserves stays reserved: it never joins the free list.
void ImageAtlas::RemoveAtlas(Ptr<Image> image) {
  Ref<AtlasRegion> region = FindRegion(image);
  if (region) {
    if (type_ == Types::Create && region->Valid) {
      if (!region->Hint) {
        Ref<AtlasRegion> free = New<AtlasRegion>(nullptr);
        free->X = region->X;
        free->Y = region->Y;
        free->Width = region->Width;
        free->Height = region->Height;
        // Marked valid so that Collides keeps other images out; the place can be filled only
        // through the list of free rectangles.
        free->Valid = true;
        spaces_.push_back(free);
        for (auto& cell : bspMap_) {
          for (Ref<AtlasRegion>& listed : cell) {
            // The free rectangle takes over the grid entries of the region. Its equal position and
            // size let UnregistBSP find the same cells later.
            if (listed == region) listed = free;
          }
        }
      }
      imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, kTransparentBlack);
      change_ = true;
    }
    region->Dispose();
    RemoveRegion(region);
  }
  // The atlas id is cleared even when no region was found, so the image no longer counts as part
  // of an atlas.
  image->imageAtlasId_ = -1;
}

void ImageAtlas::AtlasToImage(Ptr<Image> image) {
  if (image->IsDisposed()) return;
  Ptr<AtlasRegion> region = FindRegion(image);
  if (!region) return;
  // An image that still has its own texture needs no copy and is only detached.
  if (region->Valid && !image->GetImage()) {
    auto texture = NewTexture(region->Width, region->Height, host::gpu::TextureFormat::kArgb32,
                              host::gpu::FilterMode::kPoint);
    image->image_ = texture;
    image->SetFilterMode(Image::Filter::Point);
    image->SetNativePixels(
        0, 0, region->Width, region->Height,
        imgAtlas_->GetNativePixels(region->X, TextureRow(imgAtlas_, region->Y, region->Height),
                                   region->Width, region->Height));
    image->Apply();
  }
  // This comes after the copy, because in a created atlas it wipes the region's pixels.
  RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
  // Walks a copy, because each AtlasToImage takes a region out of the real list.
  const std::vector<Ref<AtlasRegion>> regions = regions_;
  for (const Ref<AtlasRegion>& region : regions) {
    if (region->Image) AtlasToImage(region->Image);
  }
}

void ImageAtlas::Apply() {
  reservedApply_ = false;
  if (imgAtlas_) imgAtlas_->Apply();
}

// The images keep their atlas id and get no texture back: each makes one from its source at its
// next draw and is packed again.
void ImageAtlas::Reset() {
  // Disposing first cuts the link from each image to its region; clearing the list alone would
  // leave those links in place.
  for (const Ref<AtlasRegion>& region : regions_) region->Dispose();
  regions_.clear();
  spaces_.clear();
  ClearCells();
  ResetHeightMap();
  for (const auto& [key, hint] : hintRegions_) {
    // Reserved places return to the emptied grid. A hint with X = -1 has no place to reserve.
    if (hint->X != -1) RegistBSP(hint);
  }
  // The saved heights go over the fresh map, so new images start beyond the saved layout and not
  // on top of it.
  CopyHintHeightMap();
  change_ = false;
}

void ImageAtlas::Dispose() {
  // The hints go first, or Reset would register them again.
  hintRegions_.clear();
  hintHeightMap_.clear();
  // The images take their pixels back while the picture still exists. A loaded atlas skips this,
  // as does a program that is shutting down.
  if (type_ == Types::Create && !java::lang::JThread::abort_) AtlasToImages();
  Reset();
  if (imgAtlas_) imgAtlas_->Dispose();
  imgAtlas_ = nullptr;
  type_ = Types::Create;
}

void ImageAtlas::Compaction() {
  if (!ImageAtlasManager::GetInstance()->IsEnable()) return;
  IApplication::RunOnUiThread(
      [this] {
        if (!change_) return;
        // Runs on each way out from here, also after an exception, so the saved pixels never
        // outlive the compaction and the picture is uploaded.
        ScopeGuard done([this] {
          for (const Ref<AtlasRegion>& region : regions_) region->Pixels = nullptr;
          if (imgAtlas_) imgAtlas_->Apply();
        });
        try {
          for (const Ref<AtlasRegion>& region : regions_) {
            // All pixels are saved before the picture is cleared below: placed images live only in
            // the atlas, the others are read from themselves.
            region->Pixels =
                region->Valid ? imgAtlas_->GetNativePixels(
                                    region->X, TextureRow(imgAtlas_, region->Y, region->Height),
                                    region->Width, region->Height)
                              : region->Image->GetNativePixels(0, 0, region->Width, region->Height);
          }
          // A sorted copy sets the packing order, while regions_ keeps its own order.
          std::vector<Ref<AtlasRegion>> order = regions_;
          std::stable_sort(order.begin(), order.end(),
                           [](const Ref<AtlasRegion>& a, const Ref<AtlasRegion>& b) {
                             return SizeKey(a->Width, a->Height) > SizeKey(b->Width, b->Height);
                           });
          ResetHeightMap();
          spaces_.clear();
          ClearCells();
          // Hint reservations survive compaction, as they survive a reset.
          for (const auto& [key, hint] : hintRegions_) {
            if (hint->X != -1) RegistBSP(hint);
          }
          CopyHintHeightMap();
          for (const Ref<AtlasRegion>& region : order) region->Valid = false;
          imgAtlas_->Clear(kTransparentBlack);
          bool failed = false;
          for (const Ref<AtlasRegion>& region : order) {
            Pack(region);
            // A failed region has its own texture again by now, so a second attempt can read its
            // pixels from there.
            failed = failed || !region->Valid;
          }
          if (failed) {
            RaiseHeightMap();
            for (const Ref<AtlasRegion>& region : order) {
              if (!region->Valid) Pack(region);
            }
          }
          // Reset last, because packing itself sets the flag. When memory runs out this line is
          // not reached and a later call tries again.
          change_ = false;
        } catch (const std::bad_alloc&) {
          if (Config::PRINT) Log::Info(u"ImageAtlas.Compaction : OutOfMemory");
        }
      },
      true);
}

// Writes the number of columns and one "x,y" line for each, then the number of images and one line
// each of name, x, y, width, height and alpha type. A 64 × 32 image "btn" at the origin begins
// "btn,0,0,64,32,". ParseHint reads the same order.
String ImageAtlas::GetHint() const {
  std::u16string text;
  const auto number = [&text](int64_t value) { text += String::FromInt(value).View(); };
  number(static_cast<int64_t>(heightMap_.size()));
  for (const Ref<HeightPoint>& p : heightMap_) {
    text += u'\n';
    number(p->X);
    text += u',';
    number(p->Y);
  }
  // Unnamed images are sorted out first, because the count has to stand before the lines and a
  // hint is found again by name.
  std::vector<Ptr<AtlasRegion>> named;
  for (const Ref<AtlasRegion>& region : regions_) {
    if (!region->Image || region->Image->GetName().IsNull() || region->Image->GetName().IsEmpty()) {
      if (Config::PRINT) Log::Info(u"GetHint : 名前が設定されてないイメージがあります");
      continue;
    }
    named.push_back(region);
  }
  text += u'\n';
  number(static_cast<int64_t>(named.size()));
  for (Ptr<AtlasRegion> region : named) {
    const bool valid = region->Valid;
    text += u'\n';
    const String name = region->Image->GetFullName();
    if (!name.IsNull()) text += name.View();
    // An image without a place is written with -1 for x and y, which Pack and LoadImageFromAtlas
    // read as no place.
    for (const int64_t value :
         {int64_t{valid ? region->X : -1}, int64_t{valid ? region->Y : -1}, int64_t{region->Width},
          int64_t{region->Height}, int64_t{region->Image->GetAlphaType()}}) {
      text += u',';
      number(value);
    }
  }
  return String::FromUtf16(text);
}

void ImageAtlas::SetHint(const String& data, const Array<String>& excludeFiles) {
  hintRegions_.clear();
  hintHeightMap_.clear();
  // With the hints already cleared, this empties the regions and the grid, so that the new layout
  // starts from nothing.
  Reset();
  try {
    ParseHint(data, excludeFiles);
  } catch (const Exception& e) {
    Log::Info(e.ToString());
    // Entries read before the error are thrown away, so a damaged text acts like no hint and is
    // never followed in part.
    hintRegions_.clear();
    hintHeightMap_.clear();
    Reset();
    return;
  }
  for (const auto& [key, hint] : hintRegions_) {
    if (hint->X != -1) RegistBSP(hint);
  }
  CopyHintHeightMap();
}

void ImageAtlas::ParseHint(const String& data, const Array<String>& excludeFiles) {
  if (data.IsNull()) throw IllegalArgumentException(u"no hint text");
  std::vector<std::u16string> excluded;
  if (!excludeFiles.IsNull()) {
    for (int32_t i = 0; i < excludeFiles.Length(); ++i) {
      if (excludeFiles[i].IsNull()) continue;
      const std::u16string name(excludeFiles[i].View());
      excluded.push_back(name);
      // A name without a dot also excludes the .png file: "icon" leaves out "ui/icon.png", because
      // the last part of a path is compared too.
      if (name.find(u'.') == std::u16string::npos) excluded.push_back(name + u".png");
    }
  }
  auto isExcluded = [&excluded](std::u16string_view name) {
    const size_t slash = name.find_last_of(u"/\\");
    const std::u16string_view last =
        slash == std::u16string_view::npos ? name : name.substr(slash + 1);
    return std::any_of(excluded.begin(), excluded.end(),
                       [&](const std::u16string& e) { return e == name || e == last; });
  };

  const std::vector<std::u16string_view> lines = Split(data.View(), u'\n');
  size_t next = 0;
  auto line = [&]() -> std::u16string_view {
    // A count larger than the lines that follow ends in an exception instead of a read past the
    // list.
    if (next >= lines.size()) throw IllegalArgumentException(u"hint text ends early");
    return lines[next++];
  };
  const int32_t points = ParseField(line());
  for (int32_t i = 0; i < points; ++i) {
    const std::vector<std::u16string_view> xy = Split(line(), u',');
    if (xy.size() < 2) throw IllegalArgumentException(u"hint point without y");
    hintHeightMap_.push_back(New<HeightPoint>(ParseField(xy[0]), ParseField(xy[1])));
  }
  const int32_t regions = ParseField(line());
  for (int32_t i = 0; i < regions; ++i) {
    const std::vector<std::u16string_view> fields = Split(line(), u',');
    // Each comma separates fields, so a name must not contain one. The sixth field is optional,
    // and the alpha type is 0 without it.
    if (fields.size() < 5) throw IllegalArgumentException(u"hint line with too few fields");
    // An excluded file gets no hint and reserves no place, but its line has been read, so the
    // count still fits.
    if (isExcluded(fields[0])) continue;
    Ref<AtlasRegion> hint = New<AtlasRegion>(this);
    hint->X = ParseField(fields[1]);
    hint->Y = ParseField(fields[2]);
    hint->Width = ParseField(fields[3]);
    hint->Height = ParseField(fields[4]);
    hint->AlphaType = fields.size() > 5 ? ParseField(fields[5]) : 0;
    hint->Hint = true;
    // When name and size occur twice, the later line replaces the earlier one.
    hintRegions_[HintKey(String::FromUtf16(fields[0]), hint->Width, hint->Height)] = hint;
  }
}

void ImageAtlas::Load(Ptr<Image> image, const String& hint, const Array<String>& excludeFiles) {
  // The old picture is disposed of unless the same one is handed in again.
  if (imgAtlas_ && imgAtlas_ != image) imgAtlas_->Dispose();
  imgAtlas_ = image;
  imgAtlas_->SetName(String(u"ImageAtlas") + String::FromInt(id_));
  // In this state removed regions are not wiped or reused, and LoadImageFromAtlas may answer.
  type_ = Types::Load;
  SetHint(hint, excludeFiles);
  change_ = false;
  reservedApply_ = false;
}

Ref<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const Array<uint8_t>& data) {
  if (type_ != Types::Load || !imgAtlas_) return nullptr;
  // The file's data gives just the size for the lookup; the pixels come from the atlas, so a file
  // whose size has changed is not found.
  const Image::AreaSize size = Image::GetAreaSize(data);
  auto found = hintRegions_.find(HintKey(file, size[0], size[1]));
  if (found == hintRegions_.end() || found->second->X == -1) return nullptr;
  Ptr<AtlasRegion> hint = found->second;
  // The new image shares the atlas texture and gets no copy of the pixels.
  Ref<Image> image = New<Image>(imgAtlas_->GetImage());
  image->SetName(file);
  image->alphaType_ = hint->AlphaType;
  Ref<AtlasRegion> region = New<AtlasRegion>(this);
  region->Image = image;
  region->X = hint->X;
  region->Y = hint->Y;
  region->Width = hint->Width;
  region->Height = hint->Height;
  region->Valid = true;
  // Marked as a hint because its rectangle stays reserved.
  region->Hint = true;
  regions_.push_back(region);
  image->atlasRegion_ = region;
  image->imageAtlasId_ = id_;
  RegistBSP(region);
  return image;
}

namespace {

Array<uint8_t> EncodePng(Ptr<Image> image) {
  auto texture = image ? image->GetTexture2D() : nullptr;
  if (!texture) return nullptr;
  const std::vector<uint8_t> png = texture->EncodeToPng();
  Array<uint8_t> out(static_cast<int32_t>(png.size()));
  // The address of the first element exists only in a non-empty array, so an empty result skips
  // the copy.
  if (!png.empty()) std::copy(png.begin(), png.end(), &out[0]);
  return out;
}

}  // namespace

// Trimming cuts at the far edges of the placed images and keeps the top left corner: images at (0,
// 0) of 64 × 32 and at (65, 0) of 32 × 48 give 97 × 48. If trimming throws an Exception, the whole
// picture is returned.
Array<uint8_t> ImageAtlas::GetPng(bool trim) {
  auto whole = [this] { return EncodePng(imgAtlas_); };
  if (!trim) return whole();
  int32_t right = 0, bottom = 0;
  for (const Ref<AtlasRegion>& region : regions_) {
    if (!region->Valid) continue;
    right = std::max(right, region->X + region->Width);
    bottom = std::max(bottom, region->Y + region->Height);
  }
  // Nothing placed: there is no box to cut, so the whole picture is the answer.
  if (right == 0 || bottom == 0) return whole();
  try {
    Array<AtlasColor> pixels = imgAtlas_->GetPixels(0, 0, right, bottom);
    Ref<Image> trimmed = Image::CreateImage(right, bottom, Image::Format::ARGB32);
    // The helper image is disposed of on each way out, after its PNG has been made.
    ScopeGuard dispose([&] { trimmed->Dispose(); });
    trimmed->SetPixels(0, 0, right, bottom, pixels);
    return EncodePng(trimmed);
  } catch (const Exception& e) {
    Log::Info(e.ToString());
    return whole();
  }
}

ImageAtlas::AtlasInfo ImageAtlas::GetAtlasInfo() const {
  AtlasInfo info;
  // Widened before the multiplication, so that large sizes do not overflow 32 bits.
  info.totalPixels = static_cast<int64_t>(AtlasWidth()) * AtlasHeight();
  for (const Ref<AtlasRegion>& region : regions_) {
    ++info.totalImages;
    if (!region->Valid) continue;
    ++info.atlasImages;
    // Only the images' own pixels count; the empty margins between them do not.
    info.usedPixels += static_cast<int64_t>(region->Width) * region->Height;
  }
  for (const Ref<AtlasRegion>& space : spaces_) {
    info.fragmentPixels += static_cast<int64_t>(space->Width) * space->Height;
  }
  return info;
}

// Puts the largest images first and writes the new order into the array that was passed in, which
// is also the one returned.
Array<Ref<Image>> ImageAtlas::SortForAtlas(const Array<Ref<Image>>& images) {
  if (images.IsNull()) return images;
  std::vector<Ref<Image>> order;
  for (int32_t i = 0; i < images.Length(); ++i) order.push_back(images[i]);
  auto key = [](const Ref<Image>& image) {
    // Null entries and images without an atlas id get 0 and move behind the others, and the stable
    // sort keeps their order.
    return image && image->ImageAtlasId() != -1 ? SizeKey(image->GetWidth(), image->GetHeight())
                                                : 0;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const Ref<Image>& a, const Ref<Image>& b) { return key(a) > key(b); });
  for (int32_t i = 0; i < images.Length(); ++i) images[i] = order[static_cast<size_t>(i)];
  return images;
}

}  // namespace selka::tessel::ui
