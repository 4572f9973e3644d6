// Font textures: texts rendered once by the platform's font renderer and kept by text, size,
// colour and style, most recently used first, so that texts drawn every frame are found at the
// front of the lookup.

#include "library/app/i_application.h"
#include "library/media/font.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

namespace {

// More entries than this allow one eviction per miss.
constexpr size_t kCacheLimit = 100;
// An entry used within this many frames is never evicted at a miss.
constexpr int32_t kEvictGuardFrames = 5;
// An entry not used for more than this many frames expires.
constexpr int32_t kExpiryFrames = 40;

std::vector<Ref<Graphics::FontTexture>>& Cache() {
  static std::vector<Ref<Graphics::FontTexture>> cache;
  return cache;
}

}  // namespace

Graphics::FontTexture::FontTexture(const String& text, Ptr<ui::Image> image, EngineColor color,
                                   int32_t size)
    : Text(text), Image(image), Color(color), Size(size), LastFrame(IApplication::TotalFrames()) {}

void Graphics::FontTexture::Dispose() {
  if (Image) Image->Dispose();
  Image = nullptr;
}

Ptr<Image> Graphics::FindFontTexture(const String& str, bool bold) {
  const int32_t now = IApplication::TotalFrames();
  const String text = str.IsNull() ? String(u"null") : str;
  const int32_t size = guiStyle_.size * Font::GetFontTextureScale() / 100;
  const EngineColor colour = guiStyle_.color;
  auto& cache = Cache();
  for (size_t i = 0; i < cache.size(); ++i) {
    const Ref<FontTexture> entry = cache[i];
    if (entry->Bold != bold || entry->Size != size || entry->Color.r != colour.r ||
        entry->Color.g != colour.g || entry->Color.b != colour.b || !(entry->Text == text)) {
      continue;
    }
    entry->LastFrame = now;
    if (i != 0) {
      cache.erase(cache.begin() + static_cast<std::ptrdiff_t>(i));
      cache.insert(cache.begin(), entry);
    }
    return entry->Image;
  }
  if (cache.size() > kCacheLimit && now - cache.back()->LastFrame > kEvictGuardFrames) {
    cache.back()->Dispose();
    cache.pop_back();
  }
  const Ref<Image> image =
      bold ? native::SelkaPlugin::MakeFontTextureBold(
                 text, ColorToArgb(colour), size,
                 static_cast<int32_t>(outlineWidth_ * scale_ / 100), outlineQuality_)
           : native::SelkaPlugin::MakeFontTexture(text, ColorToArgb(colour), size);
  if (!image) return nullptr;
  Ref<FontTexture> entry = New<FontTexture>(text, image, colour, size);
  entry->LastFrame = now;
  entry->Bold = bold;
  cache.insert(cache.begin(), entry);
  return entry->Image;
}

Ptr<Image> Graphics::GetFontTexture(const String& text) { return FindFontTexture(text, false); }

Ptr<Image> Graphics::GetFontTextureBold(const String& text) { return FindFontTexture(text, true); }

void Graphics::PushFontTexture(bool use) {
  useFontTextureStack_.Push(font_->useFontTexture_);
  font_->useFontTexture_ = use;
}

void Graphics::PopFontTexture() { useFontTextureStack_.Pop(font_->useFontTexture_); }

void Graphics::RemoveExpiredFontTextures() {
  const int32_t now = IApplication::TotalFrames();
  auto& cache = Cache();
  for (size_t i = cache.size(); i-- > 0;) {
    if (now - cache[i]->LastFrame > kExpiryFrames) {
      cache[i]->Dispose();
      cache.erase(cache.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

int32_t Graphics::FontTextureCount() { return static_cast<int32_t>(Cache().size()); }

}  // namespace selka::tessel::ui
