// Reading and writing an image's pixels, its filter, wrap and alpha, and resizing it. Image rows
// count from the top and texture rows from the bottom: image rectangle (x, y, w, h) is texture
// rectangle (x, H − y − h, w, h) with its rows in the reverse order.

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>

#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/image/image_internal.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using namespace image_detail;

namespace {

// Moves colours between callers' arrays and the image's texture, and keeps the alpha state and
// size fields in step with it. Most reads pass through ReadTarget, which may lead to an atlas
// texture, while writes go to the image's own texture. Packed-integer variants convert and then
// use the EngineColor ones. SetAlpha, SetTransparentEnabled and GetAlphaType share alphaType_, a
// remembered classification that is measured from the pixels when unknown. Resize swaps in a new
// texture, whereas ThreadedScale rewrites the texture it is given. White stands in for a single
// pixel read from an image without a texture.
constexpr EngineColor kWhite{1, 1, 1, 1};
// The tile side in which alpha is measured, so that a large texture is never copied whole.
constexpr int32_t kAlphaTile = 120;
// Alpha below this counts as fully transparent: in 8-bit terms 2/255 (about 0.008) does, and 3/255
// (about 0.012) does not.
constexpr float kTransparentBelow = 0.01f;
// Alpha from here up counts as opaque. The limit lies above 254/255 (about 0.996), so an 8-bit
// alpha one step short of full is still translucent.
constexpr float kTranslucentBelow = 0.999f;
constexpr int32_t kOpaqueAlpha = 255;

// The rows, end exclusive, that one scaling worker makes.
struct ThreadData {
  int32_t start = 0;
  int32_t end = 0;
};

// Accepts empty rectangles, even at the far edge, but no negative sizes. The limit is written as
// Width() - w because x + w could overflow for a huge x; the sign tests come first, so the
// subtraction cannot. In a texture 64 wide, a rectangle 16 wide may start at x = 48 at most.
void CheckRect(const host::gpu::TextureBase& t, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > t.Width() - w || y > t.Height() - h) {
    throw IndexOutOfBoundsException(u"pixel rectangle outside the image");
  }
}

// Top-row-first colours of an image rectangle from its texture.
std::vector<EngineColor> ReadTopDown(const host::gpu::Texture& t, int32_t x, int32_t y, int32_t w,
                                     int32_t h) {
  CheckRect(t, x, y, w, h);
  // With a texture 100 high, image rows 10 to 29 (y = 10, h = 20) are texture rows 70 to 89. The
  // first row returned, texture row 70, is image row 29, so the loop places it last.
  std::vector<EngineColor> rows = t.GetPixels(x, t.Height() - y - h, w, h);
  std::vector<EngineColor> out(rows.size());
  for (int32_t r = 0; r < h; ++r) {
    std::copy_n(rows.begin() + static_cast<ptrdiff_t>(r) * w, w,
                out.begin() + static_cast<ptrdiff_t>(h - 1 - r) * w);
  }
  return out;
}

// The inverse of ReadTopDown. topDown must hold w * h colours, which callers ensure, since the row
// copies do not check it. Apply is left to the caller.
void WriteTopDown(host::gpu::Texture& t, int32_t x, int32_t y, int32_t w, int32_t h,
                  const std::vector<EngineColor>& topDown) {
  CheckRect(t, x, y, w, h);
  std::vector<EngineColor> rows(topDown.size());
  for (int32_t r = 0; r < h; ++r) {
    std::copy_n(topDown.begin() + static_cast<ptrdiff_t>(r) * w, w,
                rows.begin() + static_cast<ptrdiff_t>(h - 1 - r) * w);
  }
  t.SetPixels(x, t.Height() - y - h, w, h, rows);
}

// Checks that count elements fit from off onwards, again by subtraction so that a large off cannot
// overflow: with length 10 and count 4, off may be 0 to 6.
void CheckArray(int32_t length, int32_t off, int32_t count) {
  if (off < 0 || count < 0 || off > length - count) {
    throw IndexOutOfBoundsException(u"pixel array too short");
  }
}

// c1 + (c2 − c1) × t per channel, t not clamped.
EngineColor ColorLerpUnclamped(EngineColor a, EngineColor b, float t) {
  // At t = 0 the result is a, at t = 1 it is b; a channel going from 0.2 to 0.6 at t = 0.25 gives
  // 0.3.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

// Null means that there is no texture yet, which callers treat as nothing to do; a texture of
// another kind is an error and throws.
std::shared_ptr<host::gpu::Texture> Image::GetTexture2D() const {
  if (!image_) return nullptr;
  auto texture = std::dynamic_pointer_cast<host::gpu::Texture>(image_);
  if (!texture) {
    throw IllegalStateException(u"GetTexture2D was called on an image whose texture is not 2D");
  }
  return texture;
}

// Reads follow the image into its atlas, and on through an atlas that lives in another.
Ptr<Image> Image::ReadTarget(int32_t& x, int32_t& y) {
  // x and y are the caller's variables and are shifted at each step: with a region at (8, 16),
  // pixel (2, 3) becomes (10, 19) in the atlas image. The walk ends at the last image that can be
  // reached, so a region whose atlas or atlas image is missing leaves the coordinates as they are.
  Ptr<Image> target = this;
  while (target->atlasRegion_ && target->atlasRegion_->IsValid()) {
    Ptr<AtlasRegion> region = target->atlasRegion_;
    Ptr<ImageAtlas> atlas = region->Atlas.Get();
    if (!atlas || !atlas->GetImage()) break;
    x += region->X;
    y += region->Y;
    target = atlas->GetImage();
  }
  return target;
}

EngineColor Image::GetPixel(int32_t x, int32_t y) {
  Ptr<Image> target = ReadTarget(x, y);
  auto texture = target->GetTexture2D();
  if (!texture) return kWhite;
  // The check comes after ReadTarget, so x and y are compared with the texture that is really
  // read, in its own coordinates.
  CheckRect(*texture, x, y, 1, 1);
  return texture->GetPixel(x, texture->Height() - 1 - y);
}

EngineColor Image::GetPixelBilinear(float x, float y) {
  int32_t dx = 0, dy = 0;
  // The atlas offset is gathered from zero as integers and added afterwards, which keeps the
  // fractional part of x and y intact.
  Ptr<Image> target = ReadTarget(dx, dy);
  auto texture = target->GetTexture2D();
  if (!texture) return kWhite;
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  // The sampler takes coordinates as fractions of the texture size, measured from the bottom. In a
  // texture 100 high, y = 0 becomes 99/100 and y = 99 becomes 0. No rectangle check is made here,
  // unlike in GetPixel.
  return texture->GetPixelBilinear((x + static_cast<float>(dx)) / w,
                                   (h - 1 - (y + static_cast<float>(dy))) / h);
}

int32_t Image::GetRGBPixel(int32_t x, int32_t y) { return Graphics::ColorToRgb(GetPixel(x, y)); }
int32_t Image::GetARGBPixel(int32_t x, int32_t y) { return Graphics::ColorToArgb(GetPixel(x, y)); }
int32_t Image::GetRGBPixelBilinear(float x, float y) {
  return Graphics::ColorToRgb(GetPixelBilinear(x, y));
}
int32_t Image::GetARGBPixelBilinear(float x, float y) {
  return Graphics::ColorToArgb(GetPixelBilinear(x, y));
}

// Does not follow the atlas as GetPixel does: x and y refer to this image's own texture. Each call
// ends in an Apply, so for many pixels SetPixels, with one Apply for the whole block, does less
// work.
void Image::SetPixel(int32_t x, int32_t y, EngineColor color) {
  auto texture = GetTexture2D();
  if (!texture) return;
  CheckRect(*texture, x, y, 1, 1);
  texture->SetPixel(x, texture->Height() - 1 - y, color);
  texture->Apply();
}

void Image::SetRGBPixel(int32_t x, int32_t y, int32_t rgb) {
  SetPixel(x, y, Graphics::RgbToColor(rgb));
}
void Image::SetARGBPixel(int32_t x, int32_t y, int32_t argb) {
  SetPixel(x, y, Graphics::ArgbToColor(argb));
}

// Fills the caller's array from off, or makes one of off + w * h elements when given null. Without
// a texture the array argument comes back untouched, so a null stays null; ConvertedPixels relies
// on that.
Array<EngineColor> Image::GetPixels(int32_t x, int32_t y, int32_t w, int32_t h,
                                    Array<EngineColor> pixels, int32_t off) {
  IApplication::RunOnUiThread(
      [&] {
        // Shifts the captured parameters x and y themselves, so the read below already uses atlas
        // coordinates.
        Ptr<Image> target = ReadTarget(x, y);
        auto texture = target->GetTexture2D();
        if (!texture) return;
        const std::vector<EngineColor> colours = ReadTopDown(*texture, x, y, w, h);
        if (pixels.IsNull()) pixels = Array<EngineColor>(off + w * h);
        CheckArray(pixels.Length(), off, w * h);
        std::copy(colours.begin(), colours.end(), &pixels[0] + off);
      },
      true);
  return pixels;
}

template <typename Convert>
static Array<int32_t> ConvertedPixels(Array<EngineColor> colours, Array<int32_t> pixels,
                                      int32_t off, int32_t count, Convert convert) {
  // Null colours mean that GetPixels found no texture; the caller's array is then returned as it
  // came.
  if (colours.IsNull()) return pixels;
  if (pixels.IsNull()) pixels = Array<int32_t>(off + count);
  CheckArray(pixels.Length(), off, count);
  // off applies to the destination alone, because the colours were fetched into a fresh array that
  // starts at 0.
  for (int32_t i = 0; i < count; ++i) pixels[off + i] = convert(colours[i]);
  return pixels;
}

Array<int32_t> Image::GetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h,
                                    Array<int32_t> pixels, int32_t off) {
  return ConvertedPixels(GetPixels(x, y, w, h), pixels, off, w * h, Graphics::ColorToArgb);
}

Array<int32_t> Image::GetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h,
                                   Array<int32_t> pixels, int32_t off) {
  return ConvertedPixels(GetPixels(x, y, w, h), pixels, off, w * h, Graphics::ColorToRgb);
}

// Uses texture coordinates: y counts from the bottom and the rows are not reversed. It reads this
// image's own texture without following the atlas, and returns a new array, or null without a
// texture.
Array<EngineColor> Image::GetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h) {
  return IApplication::RunOnUiThread(
      [&]() -> Array<EngineColor> {
        auto texture = GetTexture2D();
        if (!texture) return nullptr;
        CheckRect(*texture, x, y, w, h);
        const std::vector<EngineColor> colours = texture->GetPixels(x, y, w, h);
        Array<EngineColor> out(static_cast<int32_t>(colours.size()));
        std::copy(colours.begin(), colours.end(), &out[0]);
        return out;
      },
      true);
}

void Image::SetPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<EngineColor>& pixels,
                      int32_t off) {
  IApplication::RunOnUiThread(
      [&] {
        auto texture = GetTexture2D();
        if (!texture) return;
        // Must precede the copy below, which forms its range from raw pointers and has no bounds
        // check of its own. The rectangle itself is checked in WriteTopDown.
        CheckArray(pixels.Length(), off, w * h);
        std::vector<EngineColor> colours(&pixels[0] + off, &pixels[0] + off + w * h);
        WriteTopDown(*texture, x, y, w, h, colours);
        texture->Apply();
      },
      true);
}

template <typename Convert>
static Array<EngineColor> ToColours(const Array<int32_t>& pixels, int32_t off, int32_t count,
                                    Convert convert) {
  // Runs before the allocation, so a bad offset or count raises the library's exception instead of
  // reaching the array constructor.
  CheckArray(pixels.Length(), off, count);
  Array<EngineColor> colours(count);
  for (int32_t i = 0; i < count; ++i) colours[i] = convert(pixels[off + i]);
  return colours;
}

void Image::SetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels,
                          int32_t off) {
  // Leaves before the conversion, so an image without a texture neither allocates nor checks the
  // array.
  if (!image_) return;
  // ToColours has already skipped the first off elements, hence the 0 passed on.
  SetPixels(x, y, w, h, ToColours(pixels, off, w * h, Graphics::ArgbToColor), 0);
}

void Image::SetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels,
                         int32_t off) {
  if (!image_) return;
  SetPixels(x, y, w, h, ToColours(pixels, off, w * h, Graphics::RgbToColor), 0);
}

// The counterpart of GetNativePixels, with y counted from the bottom and pixels read from index 0.
// It does not call Apply, so a caller can write several blocks and then call Apply() once.
void Image::SetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h,
                            const Array<EngineColor>& pixels) {
  IApplication::RunOnUiThread(
      [&] {
        auto texture = GetTexture2D();
        if (!texture) return;
        CheckRect(*texture, x, y, w, h);
        CheckArray(pixels.Length(), 0, w * h);
        texture->SetPixels(x, y, w, h, std::span<const EngineColor>(&pixels[0], w * h));
      },
      true);
}

void Image::Apply() {
  IApplication::RunOnUiThread(
      [&] {
        if (auto texture = GetTexture2D()) texture->Apply();
      },
      true);
}

void Image::Clear(int32_t color) { Clear(0, 0, width_, height_, color); }

void Image::Clear(int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
  auto texture = GetTexture2D();
  // An empty or negative size is a quiet no-op here, before CheckRect could throw for the negative
  // one.
  if (!texture || w <= 0 || h <= 0) return;
  CheckRect(*texture, x, y, w, h);
  texture->Fill(x, texture->Height() - y - h, w, h, Graphics::ArgbToColor(color));
  texture->Apply();
}

void Image::EraseColor(int32_t color) {
  IApplication::RunOnUiThread(
      [&] {
        auto texture = GetTexture2D();
        if (!texture) return;
        // Takes the size from the texture, not from width_ and height_, so the whole texture is
        // filled.
        texture->Fill(0, 0, texture->Width(), texture->Height(), Graphics::ArgbToColor(color));
        texture->Apply();
      },
      true);
}

void Image::EraseColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  EraseColor(Graphics::GetColorOfRGB(r, g, b, a));
}

// Replaces the alpha of every pixel with alpha / 255, so 128 gives about 0.502 and any earlier
// variation in alpha is lost. The value is also kept in alpha_, which GetAlphaType consults before
// anything else.
void Image::SetAlpha(int32_t alpha) {
  IApplication::RunOnUiThread(
      [&] {
        auto texture = GetTexture2D();
        if (!texture) return;
        alpha_ = alpha;
        std::vector<EngineColor> colours =
            texture->GetPixels(0, 0, texture->Width(), texture->Height());
        for (EngineColor& c : colours) c.a = static_cast<float>(alpha) / kOpaqueAlpha;
        texture->SetPixels(0, 0, texture->Width(), texture->Height(), colours);
        texture->Apply();
        if (alpha >= kOpaqueAlpha) {
          // At full alpha GetAlphaType no longer answers from alpha_, so the remembered type is
          // dropped and the next query measures the texture.
          alphaType_ = ALPHATYPE_UNKNOWN;
        } else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST) {
          // These two types promise pixels that are opaque or cut out, which no longer holds at
          // reduced alpha; the remaining types are kept.
          alphaType_ = ALPHATYPE_TRANSPARENT;
        }
      },
      true);
}

// A texture without alpha is swapped for one with alpha before the key colour can be cut out,
// and back for one without when the key is switched off.
void Image::SetTransparentEnabled(bool enabled) {
  auto texture = GetTexture2D();
  if (!texture) return;
  const int32_t w = texture->Width(), h = texture->Height();
  // Has to be read before any swap, because the replacement texture starts blank and is refilled
  // from this array.
  Array<int32_t> pixels = GetARGBPixels(0, 0, w, h);
  const bool hasAlpha = IsAlphaFormat(FromTextureFormat(texture->Format()));
  auto replace = [&](host::gpu::TextureFormat format) {
    // The local variable texture still holds the old texture, so its filter carries over. The
    // setters called later look up image_ afresh and therefore write to the new one.
    IApplication::RunOnUiThread([&] { image_ = NewTexture(w, h, format, texture->Filter()); },
                                true);
  };
  if (!enabled) {
    if (hasAlpha) replace(host::gpu::TextureFormat::kRgb24);
    SetRGBPixels(0, 0, w, h, pixels);
    alphaType_ = ALPHATYPE_OPAQUE;
    return;
  }
  // The key is compared by its low 24 bits, so alpha plays no part in the match.
  const int32_t key = transparentColor_ & 0xFFFFFF;
  if (!hasAlpha) {
    replace(host::gpu::TextureFormat::kArgb32);
    for (int32_t i = 0; i < pixels.Length(); ++i) {
      // Makes each pixel explicitly opaque before the key is cut out, so that pixels of other
      // colours stay visible in the new texture.
      pixels[i] = static_cast<int32_t>(static_cast<uint32_t>(pixels[i]) | 0xFF000000u);
    }
  }
  for (int32_t i = 0; i < pixels.Length(); ++i) {
    // Clears the alpha and keeps the colour: with key 0xFF00FF, pixel 0xFFFF00FF becomes
    // 0x00FF00FF.
    if ((pixels[i] & 0xFFFFFF) == key) pixels[i] &= 0xFFFFFF;
  }
  SetARGBPixels(0, 0, w, h, pixels);
  // A type that already allows for transparency, or is still unknown, stays as it is.
  if (alphaType_ == ALPHATYPE_OPAQUE) alphaType_ = ALPHATYPE_ALPHATEST;
}

// A texture not made yet answers OPAQUE without remembering it, so that a PNG asked before its
// first draw is measured once its texture exists.
int32_t Image::GetAlphaType() {
  // An alpha set for the whole image decides first: 0 means that nothing shows, 1 to 254 that the
  // image blends. Other values fall through to the remembered type and then to measuring.
  if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
  if (alpha_ > 0 && alpha_ < kOpaqueAlpha) return ALPHATYPE_TRANSPARENT;
  if (alphaType_ != ALPHATYPE_UNKNOWN) return alphaType_;
  // Casts directly instead of calling GetTexture2D, which would throw for a texture that is not
  // 2D; here such a texture answers OPAQUE.
  auto texture = std::dynamic_pointer_cast<host::gpu::Texture>(image_);
  if (!texture) return ALPHATYPE_OPAQUE;
  alphaType_ = IApplication::RunOnUiThread([&] { return MeasureAlphaType(*texture); }, true);
  return alphaType_;
}

// Sorts pixels into transparent, translucent and the opaque rest, then classifies by which groups
// occur. It returns the result without storing it; GetAlphaType does that.
int32_t Image::MeasureAlphaType(const host::gpu::Texture& texture) const {
  const int32_t w = texture.Width(), h = texture.Height();
  int64_t transparent = 0, translucent = 0;
  for (int32_t ty = 0; ty < h; ty += kAlphaTile) {
    for (int32_t tx = 0; tx < w; tx += kAlphaTile) {
      // Tiles at the right and top edges are cut to what is left: a width of 250 is read as 120,
      // 120 and 10.
      for (const EngineColor& c :
           texture.GetPixels(tx, ty, std::min(kAlphaTile, w - tx), std::min(kAlphaTile, h - ty))) {
        if (c.a < kTransparentBelow) {
          ++transparent;
        } else if (c.a < kTranslucentBelow) {
          ++translucent;
        }
      }
    }
  }
  if (translucent == 0) return transparent == 0 ? ALPHATYPE_OPAQUE : ALPHATYPE_ALPHATEST;
  // True when no pixel is opaque. Of 100 pixels with 30 translucent, 70 transparent ones give 70
  // == 70 and TRANSPARENT; with 60 transparent, 10 are opaque and the answer is OPATRANS.
  if (static_cast<int64_t>(w) * h - translucent == transparent) return ALPHATYPE_TRANSPARENT;
  return ALPHATYPE_OPATRANS;
}

void Image::SetFilterMode(Filter filterMode) {
  IApplication::RunOnUiThread(
      [&] {
        if (image_) image_->SetFilter(ToFilterMode(filterMode));
      },
      true);
}

void Image::SetWrapMode(bool repeat) {
  IApplication::RunOnUiThread(
      [&] {
        if (image_) {
          image_->SetWrap(repeat ? host::gpu::WrapMode::kRepeat : host::gpu::WrapMode::kClamp);
        }
      },
      true);
}

// scaleRatio is a percentage: 50 turns 200 by 120 into 100 by 60.
void Image::Resize(int32_t scaleRatio) {
  Resize(IntDiv(width_ * scaleRatio, 100), IntDiv(height_ * scaleRatio, 100), 0, 0, width_,
         height_);
}

void Image::Resize(int32_t width, int32_t height) { Resize(width, height, 0, 0, width_, height_); }

// Samples the source rectangle, given in image coordinates, into a new texture of the same format
// and filter. The image's fields change only after the new texture is filled, so a size that
// NewTexture refuses leaves the image as it was.
void Image::Resize(int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                   int32_t srcHeight) {
  if (atlasRegion_) throw IllegalStateException(u"アトラス化されています");
  IApplication::RunOnUiThread(
      [&] {
        auto texture = GetTexture2D();
        if (!texture) return;
        const int32_t W = texture->Width(), H = texture->Height();
        auto resized = NewTexture(width, height, texture->Format(), texture->Filter());
        std::vector<EngineColor> colours(static_cast<size_t>(width) * height);
        for (int32_t r = 0; r < height; ++r) {
          // r counts texture rows, from the bottom. With H and srcHeight 100, srcY 0 and height
          // 50, r = 0 gives (100 - 100) / 100 = 0 and r = 49 gives (100 - 2) / 100 = 0.98.
          const float v = static_cast<float>(H - srcY - IntDiv(srcHeight * (height - r), height)) /
                          static_cast<float>(H);
          for (int32_t c = 0; c < width; ++c) {
            const float u =
                static_cast<float>(srcX + IntDiv(srcWidth * c, width)) / static_cast<float>(W);
            colours[static_cast<size_t>(r) * width + c] = texture->GetPixelBilinear(u, v);
          }
        }
        resized->SetPixels(0, 0, width, height, colours);
        resized->Apply();
        // The difference in area, negative when shrinking: 100 by 100 to 50 by 50 gives -7500. It
        // is computed in 64 bits, and both counters of a listed image move by the same amount so
        // that they stay consistent.
        const int64_t change = static_cast<int64_t>(width) * height - static_cast<int64_t>(W) * H;
        if (IsListed()) {
          sourceImagePixels_ += change;
          listedPixels_ += change;
        }
        CountCreatedArea(change);
        image_ = resized;
        width_ = width;
        height_ = height;
      },
      true);
}

// Scales tex itself in place and leaves this image's fields alone; any filter other than Point
// scales bilinearly.
void Image::Resize(const std::shared_ptr<host::gpu::Texture>& tex, int32_t newWidth,
                   int32_t newHeight, Filter filter) {
  ThreadedScale(tex, newWidth, newHeight, filter != Filter::Point);
}

// The rows are shared among the processors. A neighbour beyond the last column or row is that
// column or row, so a texture one pixel wide or high scales too; each worker is joined however it
// ends, and the first failure is passed on.
void Image::ThreadedScale(const std::shared_ptr<host::gpu::Texture>& tex, int32_t newWidth,
                          int32_t newHeight, bool useBilinear) {
  const int32_t W = tex->Width(), H = tex->Height();
  if (newWidth < 1 || newHeight < 1) throw IllegalArgumentException(u"scaled size below 1");
  // Workers read this copy and never touch the texture, which is used on the calling thread alone.
  const std::vector<EngineColor> texColors = tex->GetPixels(0, 0, W, H);
  std::vector<EngineColor> newColors(static_cast<size_t>(newWidth) * newHeight);
  // Bilinear steps span W - 1 gaps between columns: from 3 to 4 columns the step is 1 / (4 / 2) =
  // 0.5, so x = 3 lands at 1.5, halfway between columns 1 and 2. When W is 1, the float division
  // by zero gives infinity and the step becomes 0, which keeps each sample on the single column.
  const float ratioX = useBilinear ? 1.0f / (static_cast<float>(newWidth) / (W - 1))
                                   : static_cast<float>(W) / newWidth;
  const float ratioY = useBilinear ? 1.0f / (static_cast<float>(newHeight) / (H - 1))
                                   : static_cast<float>(H) / newHeight;
  auto source = [&](int32_t x, int32_t y) {
    return texColors[static_cast<size_t>(std::min(y, H - 1)) * W + std::min(x, W - 1)];
  };
  auto scaleRows = [&](ThreadData rows) {
    for (int32_t y = rows.start; y < rows.end; ++y) {
      for (int32_t x = 0; x < newWidth; ++x) {
        EngineColor out;
        if (useBilinear) {
          const float fx = x * ratioX, fy = y * ratioY;
          const int32_t xf = static_cast<int32_t>(std::floor(fx));
          const int32_t yf = static_cast<int32_t>(std::floor(fy));
          const float tx = fx - xf, ty = fy - yf;
          out = ColorLerpUnclamped(
              ColorLerpUnclamped(source(xf, yf), source(xf + 1, yf), tx),
              ColorLerpUnclamped(source(xf, yf + 1), source(xf + 1, yf + 1), tx), ty);
        } else {
          // Row and column are folded into one index. Scaling 4 by 4 to 2 by 2 has ratios of 2, so
          // x = 1, y = 1 gives 4 * 2 + 2 = 10, which is row 2, column 2. The clamp below keeps the
          // index inside the array.
          const int32_t index =
              FloatToInt(W * FloatToInt(y * ratioY) + static_cast<float>(x) * ratioX);
          out = texColors[static_cast<size_t>(std::clamp(index, 0, W * H - 1))];
        }
        // Each worker owns separate rows, so these writes never meet and need no lock.
        newColors[static_cast<size_t>(y) * newWidth + x] = out;
      }
    }
  };
  // hardware_concurrency may return 0, which the outer max turns into one worker. Capping at
  // newHeight gives each worker at least one row.
  const int32_t workers = std::max<int32_t>(
      1, std::min<int32_t>(static_cast<int32_t>(std::thread::hardware_concurrency()), newHeight));
  const int32_t slice = newHeight / workers;
  std::vector<std::thread> threads;
  // Sized before any thread starts, so each worker can store into its own slot without the vector
  // moving.
  std::vector<std::exception_ptr> failures(static_cast<size_t>(workers));
  for (int32_t k = 0; k + 1 < workers; ++k) {
    // k is captured by value because the loop changes it while the thread runs.
    threads.emplace_back([&, k] {
      try {
        scaleRows({k * slice, (k + 1) * slice});
      } catch (...) {
        failures[static_cast<size_t>(k)] = std::current_exception();
      }
    });
  }
  try {
    // The calling thread takes the last slice and the remainder: 10 rows among 4 workers give 2,
    // 2, 2 and 4.
    scaleRows({(workers - 1) * slice, newHeight});
  } catch (...) {
    // Caught here so that the joins below are still reached; destroying a thread that is still
    // joinable ends the program.
    failures.back() = std::current_exception();
  }
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  // Reached only when all rows succeeded, so a failed worker leaves the texture as it was. The
  // resize must come before SetPixels, whose rectangle has the new size.
  if (!tex->Resize(newWidth, newHeight)) throw IllegalArgumentException(u"texture resize failed");
  tex->SetPixels(0, 0, newWidth, newHeight, newColors);
  tex->Apply();
}

}  // namespace selka::tessel::ui
