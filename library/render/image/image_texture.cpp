// Textures made on first use and released when not drawn for a while: the source list, its
// limits, expiry, disposal and asynchronous creation.

#include <algorithm>
#include <mutex>

#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/numbers.h"
#include "library/input/surface_manager_base.h"
#include "library/io/jar_inflater.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image.h"
#include "library/render/image/image_internal.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using util::Log;
using namespace image_detail;

namespace {

constexpr int32_t kDecodeTries = 3;
// An asynchronous creation waits this long before it first looks at the frame's budget.
constexpr int64_t kAsyncStartMillis = 50;
constexpr int64_t kAsyncPollMillis = 10;
// Milliseconds of UI time a frame may spend on asynchronous creations before the next waits.
constexpr int64_t kAsyncBudgetMillis = 9;
// Eviction weighs age against size: an image a thousand pixels larger counts as ten passes older.
constexpr int64_t kAgeWeight = 1000;
constexpr int64_t kAreaWeight = 100;

// Lets one asynchronous creation run at a time; never destroyed, as workers may hold it at exit.
std::mutex& asyncImageLock_ = *new std::mutex();

bool AtlasesEnabled() { return ImageAtlasManager::GetInstance()->IsEnable(); }

}  // namespace

Image::TouchTask::TouchTask(Ptr<surface::SurfaceBase> surface,
                            Ptr<surface::TouchComponent> component)
    : Surface(surface), Component(component) {
  const float scale = surface->scaleRatio_ / 100;
  auto scaled = [scale](int32_t v) { return FloatToInt(static_cast<float>(v) * scale + 0.01f); };
  component->x = scaled(component->x);
  component->y = scaled(component->y);
  component->width = scaled(component->width);
  component->height = scaled(component->height);
}

bool Image::IsListed() const {
  for (const Ref<Image>& image : sourceImageList_) {
    if (image.Get() == this) return true;
  }
  return false;
}

void Image::JoinSourceList(int64_t pixels) {
  if (IsListed()) return;
  sourceImageList_.push_back(Ref<Image>(this));
  listedPixels_ = pixels;
  sourceImagePixels_ += pixels;
}

void Image::LeaveSourceList() {
  for (auto it = sourceImageList_.begin(); it != sourceImageList_.end(); ++it) {
    if (it->Get() == this) {
      sourceImagePixels_ -= listedPixels_;
      listedPixels_ = 0;
      sourceImageList_.erase(it);
      return;
    }
  }
}

void Image::CheckUse() {
  if (image_ || (atlasRegion_ && atlasRegion_->IsValid())) return;
  try {
    Use();
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(u"imageCheckUse", &e);
  }
}

void Image::Use() {
  if (image_ || (src_.IsNull() && file_.IsNull())) return;
  IApplication::RunOnUiThread([this] { MakeTexture(); }, true);
}

// Bytes of the image's own place: the packaged resources, or its resource archive.
Array<uint8_t> Image::ReadSource(const String& name, bool optional) const {
  if (rsId_ == -1) {
    if (optional && !io::Storage::Exists(io::Storage::MEDIA_RESOURCE, name)) return nullptr;
    return io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, name);
  }
  Ptr<util::JarInflater> jar = ResourceManager::OpenJarCache(rsId_, rcId_);
  if (optional && !jar->Exist(name)) return nullptr;
  return jar->GetData(name);
}

void Image::MakeTexture() {
  if (image_) return;
  Array<uint8_t> bytes = src_;
  if (bytes.IsNull() && !file_.IsNull()) {
    bytes = ReadSource(file_, false);
    if (!bytes.IsNull() && !paletteFile_.IsNull()) {
      OverwritePaletteData(bytes, ReadSource(paletteFile_, false));
    }
  }
  Array<uint8_t> table = optSrc_;
  if (table.IsNull() && !file_.IsNull() && optimize_.IsNull()) {
    table = ReadSource(GetOptionFile(file_), true);
  }
  std::shared_ptr<host::gpu::Texture> texture;
  for (int32_t tryCount = 0; !bytes.IsNull(); ++tryCount) {
    try {
      texture = DecodeByteArray(bytes, Format::Default, Filter::Default);
      break;
    } catch (const std::bad_alloc& e) {
      if (tryCount + 1 >= kDecodeTries) throw;
      CopeOutOfMemory(tryCount, e);
    }
  }
  if (!texture) {
    if (Config::PRINT) {
      String line = String(u"Image.use() 失敗 [") + name_ + u"]";
      if (!file_.IsNull()) line = line + u" file=" + file_;
      Log::Info(line);
    }
    return;
  }
  image_ = texture;
  // The resource set may have given the table its image array already; keep it.
  if (!table.IsNull()) LoadOptimize(table, images_);
  if (alphaType_ == ALPHATYPE_UNKNOWN) {
    const int32_t alphaType = GetAlphaType(bytes);
    if (alphaType != ALPHATYPE_UNKNOWN) alphaType_ = alphaType;
  }
  width_ = texture->Width();
  height_ = texture->Height();
  checkCount_ = Config::checkCount_;
  const int64_t area = static_cast<int64_t>(width_) * height_;
  JoinSourceList(area);
  CountCreatedArea(area);
  EvictOverLimit();
  if (imageAtlasId_ != -1 && AtlasesEnabled()) {
    ImageAtlasManager::GetInstance()->ImageToAtlas(imageAtlasId_, this);
  }
}

void Image::Unuse() {
  if (!image_ || !(isCreateImage_ || !src_.IsNull() || !file_.IsNull())) return;
  IApplication::RunOnUiThread(
      [this] {
        Release();
        LeaveSourceList();
        CountCreatedArea(-static_cast<int64_t>(width_) * height_);
        if (imageAtlasId_ != -1 && AtlasesEnabled()) {
          ImageAtlasManager::GetInstance()->RemoveAtlas(this);
        }
      },
      true);
}

// The texture goes with its last holder: an image made from a loaded atlas only forgets the
// atlas's texture, and materials that still hold a disposed image's texture keep it drawable.
void Image::Release() {
  if (!image_) return;
  IApplication::RunOnUiThread([this] { image_.reset(); }, true);
}

void Image::Dispose() {
  Unuse();
  if (image_) CountCreatedArea(-static_cast<int64_t>(width_) * height_);
  Release();
  // A force-expiring or packed image never leaves the list by Unuse; disposal takes it off.
  LeaveSourceList();
  if (imageAtlasId_ != -1 && AtlasesEnabled()) ImageAtlasManager::GetInstance()->RemoveAtlas(this);
  // An image packed by an atlas directly has no atlas id; it leaves its atlas all the same, or
  // the atlas and the image would hold each other.
  if (atlasRegion_ && AtlasesEnabled()) {
    if (Ptr<ImageAtlas> atlas = atlasRegion_->Atlas.Get()) atlas->RemoveAtlas(this);
  }
  images_ = nullptr;
  optimize_ = nullptr;
  image_.reset();
  src_ = nullptr;
  optSrc_ = nullptr;
  file_ = nullptr;
  paletteFile_ = nullptr;
  for (int32_t i = 0; i < touchTasksNum_; ++i) {
    Ptr<surface::TouchComponent> component = touchTasks_[static_cast<size_t>(i)].Component;
    if (!component) continue;
    --component->hasCount;
    if (component->option) --component->option->hasCount;
  }
  // The queued texts, balloons and touch areas go too: a balloon holds the offscreen that drew
  // it, and the offscreen holds this image, so kept they would keep each other for ever.
  textRenderTasks_.clear();
  balloonRenderTasks_.clear();
  touchTasks_.clear();
  textRenderTasksNum_ = balloonRenderTasksNum_ = touchTasksNum_ = 0;
  width_ = 0;
  height_ = 0;
  isDisposed_ = true;
  Unregister();
}

void Image::ExpireOrRelease() {
  if (isCreateImage_ || isForceExpiration_) {
    Dispose();
  } else {
    Unuse();
  }
}

void Image::UnuseExpirationImages() {
  // Walking down, an entry that leaves the list only moves entries already seen.
  for (int32_t i = static_cast<int32_t>(sourceImageList_.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int32_t>(sourceImageList_.size())) continue;
    Ref<Image> image = sourceImageList_[static_cast<size_t>(i)];
    const int32_t frames = image->localSourceImageValidateFrames_ == -1
                               ? sourceImageValidateFrames_
                               : image->localSourceImageValidateFrames_;
    if (frames > 0 && !image->lockExpiration_ &&
        Config::checkCount_ - image->checkCount_ > frames) {
      image->ExpireOrRelease();
    }
  }
}

// Entries without a texture of their own (packed into an atlas) free nothing when released, so
// they are never chosen; when no other is left the limits stay exceeded until the next texture.
void Image::EvictOverLimit() {
  auto overLimit = [] {
    return (sourceImageMaxCount_ > 0 &&
            static_cast<int64_t>(sourceImageList_.size()) > sourceImageMaxCount_) ||
           (sourceImageMaxPixels_ > 0 && sourceImagePixels_ > sourceImageMaxPixels_);
  };
  while (sourceImageList_.size() > 1 && overLimit()) {
    Ptr<Image> victim;
    int64_t best = 0;
    for (size_t i = 0; i + 1 < sourceImageList_.size(); ++i) {
      Ptr<Image> candidate = sourceImageList_[i];
      if (!candidate->image_) continue;
      const int64_t age = Config::checkCount_ - candidate->checkCount_;
      const int64_t score = age * kAgeWeight - static_cast<int64_t>(candidate->width_) *
                                                   candidate->height_ / kAreaWeight;
      if (!victim || score > best) {
        victim = candidate;
        best = score;
      }
    }
    if (!victim) return;
    if (Config::USE_UNUSE_CHECK && Config::checkCount_ - victim->checkCount_ == 1) {
      Log::Info(String(u"[") + victim->name_ + u"] use-unuse");
    }
    Ref<Image> held = victim;
    held->ExpireOrRelease();
    if (held->IsListed() && held->image_) return;
  }
}

void Image::SetExpiration(bool yes, int32_t validateFrames) {
  if (src_.IsNull() && file_.IsNull() && !isCreateImage_) {
    isForceExpiration_ = true;
    if (!yes) {
      LeaveSourceList();
    } else if (image_ && !IsListed()) {
      JoinSourceList(0);
      checkCount_ = Config::checkCount_;
    }
  }
  lockExpiration_ = !yes;
  localSourceImageValidateFrames_ = validateFrames;
}

Image::Result Image::SetImageAtlasId(int32_t id) {
  Ptr<ImageAtlasManager> manager = ImageAtlasManager::GetInstance();
  if (!manager->IsEnable()) return Result::Failure;
  CheckUse();
  manager->AtlasToImage(this);
  imageAtlasId_ = id;
  if (id == -1) return Result::Success;
  if (!image_) return Result::Failure;
  return manager->ImageToAtlas(id, this);
}

void Image::TakeOver(Ptr<Image> from) {
  name_ = from->name_;
  Resource = from->Resource;
  width_ = from->width_;
  height_ = from->height_;
  format_ = from->format_;
  filter_ = from->filter_;
  requestFormat_ = from->requestFormat_;
  requestFilter_ = from->requestFilter_;
  src_ = from->src_;
  optSrc_ = from->optSrc_;
  file_ = from->file_;
  paletteFile_ = from->paletteFile_;
  rsId_ = from->rsId_;
  rcId_ = from->rcId_;
  useBin_ = from->useBin_;
  lockExpiration_ = from->lockExpiration_;
  standardWidth_ = from->standardWidth_;
  standardHeight_ = from->standardHeight_;
  optimize_ = from->optimize_;
  optimizeEx_ = from->optimizeEx_;
  optimizeAccess_ = from->optimizeAccess_;
  optimizeAccessL_ = from->optimizeAccessL_;
  optimizeWidthNum_ = from->optimizeWidthNum_;
  optimizeHeightNum_ = from->optimizeHeightNum_;
  optimizePass_ = from->optimizePass_;
  optimizeSeb_ = from->optimizeSeb_;
  optimizeSebEx_ = from->optimizeSebEx_;
  images_ = from->images_;
  optimizeBlockWidth_ = from->optimizeBlockWidth_;
  optimizeBlockHeight_ = from->optimizeBlockHeight_;
  checkCount_ = from->checkCount_;
  transparentColor_ = from->transparentColor_;
  isDisposed_ = from->isDisposed_;
  isCreateImage_ = from->isCreateImage_;
  isForceExpiration_ = from->isForceExpiration_;
  alpha_ = from->alpha_;
  alphaType_ = from->alphaType_;
  renderQueue_ = from->renderQueue_;
  imageAtlasId_ = from->imageAtlasId_;
  image_ = from->image_;
}

// The made image hands its place on the source list to the placeholder and is then disposed
// without touching the texture that both now name.
void Image::GiveUpAfterTakeOver() {
  LeaveSourceList();
  image_.reset();
  imageAtlasId_ = -1;
  Dispose();
}

Ref<Image> Image::CreateAsyncImage(CreateAsyncMethod method) {
  Ref<Image> placeholder = New<Image>();
  auto worker = New<JThread>(std::function<void()>([placeholder, method] {
    JThread::Sleep(kAsyncStartMillis);
    while (asyncImageTime_.load() > kAsyncBudgetMillis) JThread::Sleep(kAsyncPollMillis);
    std::lock_guard<std::mutex> hold(asyncImageLock_);
    const int64_t start = JSystem::CurrentTimeMillis();
    IApplication::RunOnUiThread(
        [&] {
          Ref<Image> made = method();
          if (!made) return;
          placeholder->TakeOver(made);
          const bool listed = made->IsListed();
          const int64_t pixels = made->listedPixels_;
          made->LeaveSourceList();
          made->GiveUpAfterTakeOver();
          if (listed) placeholder->JoinSourceList(pixels);
        },
        true);
    const int64_t elapsed = JSystem::CurrentTimeMillis() - start;
    if (elapsed > 0) asyncImageTime_ += elapsed;
  }));
  worker->Start();
  return placeholder;
}

}  // namespace selka::tessel::ui
