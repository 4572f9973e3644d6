/*
 * Keeps the atlases in a list whose index is the atlas id; a slot may be empty, so lookups go
 * through a range check and callers test for null. Work that creates, fills, compacts or disposes
 * an atlas is handed to the UI thread, and the caller waits for it. Batch packing and loading
 * raise `LockApply` while they run, and a scope guard lowers it and applies the atlases that
 * reserved an apply. Overflow is reported as `Over`, which is what makes a batch retry an image or
 * move it to the next id.
 */
#include "library/render/atlas/image_atlas_manager.h"

#include <map>
#include <set>
#include <string>

#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/io/storage.h"
#include "library/render/atlas/image_atlas.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using io::Storage;
using util::Log;

namespace {

// The trailing slash matters, because file names are appended to this directly.
constexpr char16_t kDumpFolder[] = u"atlas/";

// The array is sized by the UTF-8 bytes, not by the characters: a character outside ASCII takes
// two to four of them.
Array<uint8_t> Utf8(const String& text) {
  const std::string bytes = text.ToUtf8();
  Array<uint8_t> out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    out[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  return out;
}

}  // namespace

Ptr<ImageAtlasManager> ImageAtlasManager::GetInstance() {
  // The reference lives on the heap and is never deleted, so the manager stays usable while other
  // statics are destroyed at exit.
  static Ref<ImageAtlasManager>* const instance =
      new Ref<ImageAtlasManager>(New<ImageAtlasManager>());
  return *instance;
}

Ptr<ImageAtlas> ImageAtlasManager::GetAtlas(int32_t id) const {
  if (id < 0 || id >= GetAtlasCount()) return nullptr;
  return imageAtlas_[static_cast<size_t>(id)];
}

// Fills the list with empty slots up to the id: on an empty list, id 2 leaves three slots, of
// which only the last gets an atlas. While the manager is off, or for a negative id, nothing
// happens, so callers have to look the atlas up again afterwards.
void ImageAtlasManager::CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                         Image::Format format, Image::Filter filterMode) {
  if (!enable_ || id < 0) return;
  while (GetAtlasCount() < id + 1) imageAtlas_.push_back(nullptr);
  // Capturing by reference works only because the call waits until the lambda has run.
  IApplication::RunOnUiThread([&] { CreateOnUi(id, width, height, format, filterMode); }, true);
}

// A replaced atlas of kind Create first gives its images their own textures back.
void ImageAtlasManager::CreateOnUi(int32_t id, int32_t width, int32_t height, Image::Format format,
                                   Image::Filter filterMode) {
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
  Ref<ImageAtlas>& entry = imageAtlas_[static_cast<size_t>(id)];
  if (entry) {
    if (entry->GetType() == ImageAtlas::Types::Create) entry->AtlasToImages();
    entry->Dispose();
    // The slot is emptied before the new atlas is built, so the manager never holds both at once.
    entry = nullptr;
  }
  entry = ImageAtlas::CreateImageAtlas(id, width, height, format, filterMode);
}

// A size below 1 accepts whatever atlas exists. Otherwise both sides must equal the size, and a
// larger atlas does not do: a 1024 × 1024 atlas asked for at 512 is replaced by a new one.
void ImageAtlasManager::CheckAtlas(int32_t id, int32_t size) {
  Ptr<ImageAtlas> atlas = GetAtlas(id);
  if (atlas) {
    if (size < 1) return;
    Ptr<Image> image = atlas->GetImage();
    const int32_t width = image ? image->GetWidth() : atlas->AtlasWidth();
    const int32_t height = image ? image->GetHeight() : atlas->AtlasHeight();
    if (width == size && height == size) return;
  }
  const int32_t side = size < 1 ? ImageAtlas::DEFAULT_SIZE : size;
  CreateImageAtlas(id, side, side, Image::Format::ARGB32, Image::Filter::Default);
}

// Packs one image, making a default atlas first if the slot is empty. No region at all means
// Failure, and a region without a valid place means Over.
Image::Result ImageAtlasManager::ImageToAtlas(int32_t id, Ptr<Image> image) {
  return IApplication::RunOnUiThread(
      [&]() -> Image::Result {
        try {
          if (!GetAtlas(id)) {
            CreateImageAtlas(id, ImageAtlas::DEFAULT_SIZE, ImageAtlas::DEFAULT_SIZE,
                             Image::Format::ARGB32, Image::Filter::Default);
          }
          // Looked up again because creation does nothing while the manager is off or when the id
          // is negative.
          Ptr<ImageAtlas> atlas = GetAtlas(id);
          if (!atlas) return Image::Result::Failure;
          Ref<AtlasRegion> region = atlas->ImageToAtlas(image);
          if (!region) return Image::Result::Failure;
          // A region with a hint counts as placed even when it is not valid, so it is not reported
          // as overflow.
          if (region->IsValid() || region->Hint) return Image::Result::Success;
          return Image::Result::Over;
        } catch (const Exception& e) {
          if (Config::PRINT) Log::Info(u"ImageToAtlas", &e);
          return Image::Result::Failure;
        }
      },
      true);
}

// With a maximum of 1 the overflow gets its second try in the same atlas and is then given up.
void ImageAtlasManager::ImageToAtlas(int32_t id, int32_t size, const Array<Ref<Image>>& images,
                                     const String& hint) {
  ImageToAtlas(id, 1, size, images, hint);
}

// Images that overflow an atlas get one more try after its height map was raised; the rest move
// on to the next atlas, where they are tried as they are and then once more after raising.
void ImageAtlasManager::ImageToAtlas(int32_t id, int32_t max, int32_t size,
                                     const Array<Ref<Image>>& images, const String& hint) {
  LockApply = true;
  // The guard also covers the early return and exceptions, so the lock cannot stay set after a
  // batch.
  ScopeGuard release([this] {
    LockApply = false;
    ApplyReserved();
  });
  CheckAtlas(id, size);
  if (!hint.IsNull()) {
    // The hint goes to the first atlas only, and before any image is packed.
    if (Ptr<ImageAtlas> atlas = GetAtlas(id)) atlas->SetHint(hint, nullptr);
  }
  if (images.IsNull()) return;
  ImageAtlas::SortForAtlas(images);
  std::vector<Ref<Image>> over;
  for (int32_t i = 0; i < images.Length(); ++i) {
    Ptr<Image> image = images[i];
    // Only Over is collected for another try; an image that answers Failure is dropped from the
    // batch.
    if (image && image->SetImageAtlasId(id) == Image::Result::Over) over.push_back(image);
  }
  const int32_t last = id + max - 1;
  bool raise = true;
  // With id 3 and max 2, the overflow of atlas 3 is retried there after raising, then tried in
  // atlas 4 as it is, then in atlas 4 after raising. Id 5 lies past the last one, so whatever is
  // left stays unplaced.
  while (!over.empty()) {
    if (raise) {
      if (Ptr<ImageAtlas> atlas = GetAtlas(id)) atlas->RaiseHeightMap();
    }
    std::vector<Ref<Image>> still;
    for (const Ref<Image>& image : over) {
      if (image->SetImageAtlasId(id) == Image::Result::Over) still.push_back(image);
    }
    over = std::move(still);
    if (over.empty()) break;
    if (raise) {
      ++id;
      // Leaving before the check keeps an atlas outside the batch's range from being created or
      // replaced.
      if (id > last) break;
      CheckAtlas(id, size);
      raise = false;
    } else {
      raise = true;
    }
  }
}

void ImageAtlasManager::ApplyReserved() {
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (atlas && atlas->IsReservedApply()) atlas->Apply();
  }
}

// An image that already has its own picture only gives up its place; otherwise the atlas has to
// hand the picture back. An image without a region, or whose region no longer has an atlas, is
// left alone.
void ImageAtlasManager::AtlasToImage(Ptr<Image> image) {
  IApplication::RunOnUiThread(
      [&] {
        Ptr<AtlasRegion> region = image->atlasRegion_;
        if (!region) return;
        Ptr<ImageAtlas> atlas = region->Atlas.Get();
        if (!atlas) return;
        if (image->GetImage()) {
          atlas->RemoveAtlas(image);
        } else {
          atlas->AtlasToImage(image);
        }
      },
      true);
}

void ImageAtlasManager::RemoveAtlas(Ptr<Image> image) {
  IApplication::RunOnUiThread(
      [&] {
        Ptr<AtlasRegion> region = image->atlasRegion_;
        if (!region) return;
        if (Ptr<ImageAtlas> atlas = region->Atlas.Get()) atlas->RemoveAtlas(image);
      },
      true);
}

// An id beyond the list compacts nothing.
void ImageAtlasManager::Compaction(int32_t id) {
  if (!enable_) return;
  IApplication::RunOnUiThread(
      [&] {
        if (id == -1) {
          for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
            if (atlas) atlas->Compaction();
          }
        } else if (Ptr<ImageAtlas> atlas = GetAtlas(id)) {
          atlas->Compaction();
        }
      },
      true);
}

// Empties the slots from the last to the first but keeps the list's length, so ids and the count
// stay as they were. Unlike a replacement, it does not call `AtlasToImages` first.
void ImageAtlasManager::Dispose() {
  IApplication::RunOnUiThread(
      [&] {
        for (size_t i = imageAtlas_.size(); i-- > 0;) {
          if (!imageAtlas_[i]) continue;
          imageAtlas_[i]->Dispose();
          imageAtlas_[i] = nullptr;
        }
      },
      true);
}

void ImageAtlasManager::Dispose(int32_t id) {
  IApplication::RunOnUiThread(
      [&] {
        if (id < 0 || id >= GetAtlasCount() || !imageAtlas_[static_cast<size_t>(id)]) return;
        imageAtlas_[static_cast<size_t>(id)]->Dispose();
        imageAtlas_[static_cast<size_t>(id)] = nullptr;
      },
      true);
}

void ImageAtlasManager::LoadImageAtlas(int32_t id, Ptr<Image> image, const String& hint,
                                       const Array<String>& excludeFiles) {
  // Declared ahead of the enable check, so the flags are reset and reserved applies run on that
  // exit too.
  ScopeGuard release([this] {
    isAtlasLoading_ = false;
    LockApply = false;
    ApplyReserved();
  });
  if (!enable_) return;
  isAtlasLoading_ = true;
  LockApply = true;
  // The atlas is square and sized from the longer side: a 700 × 300 image passes 700 on for
  // rounding.
  CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->GetWidth(), image->GetHeight())));
  if (Ptr<ImageAtlas> atlas = GetAtlas(id)) atlas->Load(image, hint, excludeFiles);
}

// Asks only atlases of kind Load, in id order, so the lowest id that knows the file wins.
Ref<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const Array<uint8_t>& data) {
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (!atlas || atlas->GetType() != ImageAtlas::Types::Load) continue;
    if (Ref<Image> image = atlas->LoadImageFromAtlas(file, data)) return image;
  }
  return nullptr;
}

// Deleting the folder first removes the files of earlier dumps, even when only one atlas is dumped
// next.
void ImageAtlasManager::ResetDumpFolder() {
  Storage::Delete(Storage::MEDIA_DATAFOLDER, kDumpFolder);
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, kDumpFolder, nullptr);
}

void ImageAtlasManager::SavePng() {
  ResetDumpFolder();
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (atlas && !atlas->Regions().empty()) SavePng(Ptr<ImageAtlas>(atlas));
  }
}

void ImageAtlasManager::SavePng(int32_t id) {
  ResetDumpFolder();
  Ptr<ImageAtlas> atlas = GetAtlas(id);
  if (atlas && !atlas->Regions().empty()) SavePng(atlas);
}

// Beside the pictures and the hint, the images that found no room and those that were given to
// the atlas more than once, which waste its space.
void ImageAtlasManager::SavePng(Ptr<ImageAtlas> atlas) {
  const String base = String(kDumpFolder) + atlas->GetImage()->GetName();
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, base + u".png", atlas->GetPng(true));
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, base + u"_check.png", atlas->GetPng(false));
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, base + u".txt", Utf8(atlas->GetHint()));
  String over;
  String duplicates;
  std::map<std::string, int32_t> seen;
  for (const Ref<AtlasRegion>& region : atlas->Regions()) {
    Ptr<Image> image = region->Image;
    if (!image) continue;
    const String fullName = image->GetFullName();
    if (!region->IsValid()) over = over.IsNull() ? fullName : over + u"\n" + fullName;
    if (fullName.IsNull() || fullName.IsEmpty()) continue;
    // The size is part of the key, so one name at 32 × 32 and at 64 × 64 is no duplicate.
    const std::string key = fullName.ToUtf8() + "," + std::to_string(region->Width) + "," +
                            std::to_string(region->Height);
    // Testing for exactly 2 lists a name once, however often it recurs.
    if (++seen[key] == 2) {
      duplicates = duplicates + fullName + u" (" + String::FromInt(region->Width) + u"x" +
                   String::FromInt(region->Height) + u")\n";
    }
  }
  if (!over.IsNull() && !over.IsEmpty()) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, base + u"_over.txt", Utf8(over));
  }
  if (!duplicates.IsNull() && !duplicates.IsEmpty()) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, base + u"_重複.txt", Utf8(duplicates));
  }
}

}  // namespace selka::tessel::ui
