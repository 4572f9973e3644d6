/*
 * Builds images from a ready texture, RGB pixels, encoded bytes or a file name, and enters them in
 * a process-wide list guarded by a lock. The encoded-bytes and file constructors only store the
 * source and a provisional or header size; they make no texture here. The Load overloads instead
 * end in encoded bytes, which Decode turns into a texture and the texture constructor wraps.
 * Textures are created through NewTexture, so they share one wrap mode and one kind of error.
 * Text, balloon and touch tasks are merely queued on the image for later drawing.
 */
#include "library/render/image/image.h"

#include <mutex>

#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/media/balloon.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image_internal.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;

namespace {

// Before the texture is made, an image known only by its file name reports this size.
constexpr int32_t kUnknownFileSize = 240;
// Decoding that runs out of memory is tried this many times before the failure is passed on.
constexpr int32_t kDecodeTries = 3;

// Every live image, in creation order. Loader threads make images too, hence the lock.
struct Registry {
  std::mutex lock;
  std::vector<Ref<Image>> images;
};
Registry& AllImages() {
  // Allocated once and never deleted, so the lock and the list stay usable even while other static
  // objects are being destroyed at exit.
  static Registry* const registry = new Registry();
  return *registry;
}

}  // namespace

namespace image_detail {

// Default has no case of its own and would end up as ARGB32. Callers therefore replace it first
// with the default that suits them, which is RGB24 for blank images and DEFAULT_FORMAT for decoded
// ones.
host::gpu::TextureFormat ToTextureFormat(Image::Format format) {
  switch (format) {
    case Image::Format::ARGB4444:
      return host::gpu::TextureFormat::kArgb4444;
    case Image::Format::RGB24:
      return host::gpu::TextureFormat::kRgb24;
    case Image::Format::RGB565:
      return host::gpu::TextureFormat::kRgb565;
    default:
      return host::gpu::TextureFormat::kArgb32;
  }
}

// Not a full inverse: an engine format without a case here is reported as ARGB32.
Image::Format FromTextureFormat(host::gpu::TextureFormat format) {
  switch (format) {
    case host::gpu::TextureFormat::kArgb4444:
      return Image::Format::ARGB4444;
    case host::gpu::TextureFormat::kRgb24:
      return Image::Format::RGB24;
    case host::gpu::TextureFormat::kRgb565:
      return Image::Format::RGB565;
    default:
      return Image::Format::ARGB32;
  }
}

host::gpu::FilterMode ToFilterMode(Image::Filter filter) {
  switch (filter) {
    case Image::Filter::Bilinear:
      return host::gpu::FilterMode::kBilinear;
    case Image::Filter::Trilinear:
      return host::gpu::FilterMode::kTrilinear;
    default:
      return host::gpu::FilterMode::kPoint;
  }
}

std::shared_ptr<host::gpu::Texture> NewTexture(int32_t width, int32_t height,
                                               host::gpu::TextureFormat format,
                                               host::gpu::FilterMode filter) {
  try {
    auto texture = host::gpu::Texture::Create(width, height, format, filter);
    texture->SetWrap(host::gpu::WrapMode::kClamp);
    return texture;
  } catch (const host::gpu::GpuError& e) {
    // Only GPU errors are translated. A std::bad_alloc passes through unchanged, which Decode
    // relies on for its retries.
    throw IllegalArgumentException(String::FromUtf8(e.what()));
  }
}

void CountCreatedArea(int64_t area) {
  if (Config::COUNT_ENABLE) Config::createImageArea_ += static_cast<int32_t>(area);
}

}  // namespace image_detail

using namespace image_detail;

Image::TextRenderTask::TextRenderTask(const String& text, float x, float y, int32_t anchor,
                                      int32_t color, Ptr<ui::Font> font)
    : Text(text), X(x), Y(y), Anchor(anchor), Color(color), Font(font) {}

Image::BalloonRenderTask::BalloonRenderTask(Ptr<ui::Balloon> balloon, float x, float y,
                                            Ptr<ui::Offscreen> offscreen)
    : Balloon(New<ui::Balloon>(balloon)), X(x), Y(y), Offscreen(offscreen) {}

Image::Image() { Register(); }

Image::Image(std::shared_ptr<host::gpu::TextureBase> image) : image_(std::move(image)) {
  if (image_) {
    width_ = image_->Width();
    height_ = image_->Height();
    // Widened before multiplying, so that the product itself cannot overflow 32 bits.
    CountCreatedArea(static_cast<int64_t>(width_) * height_);
  }
  Register();
}

Image::Image(const Array<int32_t>& rgb, int32_t width, int32_t height, Format format,
             Filter filterMode)
    : requestFormat_(format), requestFilter_(filterMode) {
  // Only the parameters are resolved; requestFormat_ and requestFilter_ were set before the body
  // and keep Default if that was asked for.
  if (format == Format::Default) format = Format::RGB24;
  if (filterMode == Filter::Default) filterMode = DEFAULT_FILTER;
  IApplication::RunOnUiThread(
      [&] {
        image_ = NewTexture(width, height, ToTextureFormat(format), ToFilterMode(filterMode));
      },
      true);
  // Set by hand, since this constructor does not go through the one that takes the size from a
  // texture.
  width_ = width;
  height_ = height;
  SetRGBPixels(0, 0, width, height, rgb, 0);
  Register();
}

Image::Image(const Array<uint8_t>& src, Format format, Filter filterMode)
    : requestFormat_(format), requestFilter_(filterMode), src_(src) {
  // Only the header is read, so bytes with an unreadable header give a 0 × 0 image rather than an
  // error.
  const AreaSize size = GetAreaSize(src);
  width_ = size[0];
  height_ = size[1];
  Register();
}

Image::Image(const String& file, Format format, Filter filterMode)
    : Image(-1, -1, file, nullptr, format, filterMode) {}

Image::Image(const String& file, const String& paletteFile, Format format, Filter filterMode)
    : Image(-1, -1, file, paletteFile, format, filterMode) {}

Image::Image(int32_t rsId, int32_t rcId, const String& file, const String& paletteFile,
             Format format, Filter filterMode)
    : width_(kUnknownFileSize),
      height_(kUnknownFileSize),
      requestFormat_(format),
      requestFilter_(filterMode),
      file_(file),
      paletteFile_(paletteFile),
      rsId_(rsId),
      rcId_(rcId) {
  Register();
}

// Called as the last step of construction, so that a thread walking All() does not meet an image
// whose fields are still being filled. The entry is a Ref, so the list itself holds on to the
// image until Unregister removes it.
void Image::Register() {
  Registry& all = AllImages();
  std::lock_guard<std::mutex> hold(all.lock);
  all.images.push_back(Ref<Image>(this));
}

// Erasing in place keeps the creation order of the rest. An image that is not listed is left
// alone.
void Image::Unregister() {
  Registry& all = AllImages();
  std::lock_guard<std::mutex> hold(all.lock);
  for (auto it = all.images.begin(); it != all.images.end(); ++it) {
    if (it->Get() == this) {
      all.images.erase(it);
      return;
    }
  }
}

std::vector<Ref<Image>> Image::All() {
  Registry& all = AllImages();
  std::lock_guard<std::mutex> hold(all.lock);
  // Returns a copy made under the lock: the caller can walk it unlocked while other threads add or
  // remove images, and its Refs hold the images meanwhile.
  return all.images;
}

std::shared_ptr<host::gpu::Texture> Image::Decode(const Array<uint8_t>& data, Format format,
                                                  Filter filterMode) {
  for (int32_t tryCount = 0;; ++tryCount) {
    try {
      return DecodeByteArray(data, format, filterMode);
    } catch (const std::bad_alloc& e) {
      // With three tries, failures at tryCount 0 and 1 loop again and the one at 2 is rethrown,
      // since 2 + 1 reaches kDecodeTries. Exceptions other than std::bad_alloc leave at once.
      if (tryCount + 1 >= kDecodeTries) throw;
      CopeOutOfMemory(tryCount, e);
    }
  }
}

Ref<Image> Image::Load(std::shared_ptr<host::gpu::Texture> decoded, const Array<uint8_t>& data) {
  // A null texture is accepted and gives an image of 0 × 0 without a texture, which is how
  // undecodable bytes come out of Load.
  Ref<Image> image = New<Image>(std::static_pointer_cast<host::gpu::TextureBase>(decoded));
  const int32_t alphaType = GetAlphaType(data);
  if (alphaType != ALPHATYPE_UNKNOWN) image->alphaType_ = alphaType;
  return image;
}

Ref<Image> Image::Load(const Array<uint8_t>& data, Format format, Filter filterMode) {
  // Decoding happens on the UI thread here. A loader that wants to keep that work on its own
  // thread calls Decode first and passes the result to the overload above.
  return IApplication::RunOnUiThread(
      [&]() -> Ref<Image> { return Load(Decode(data, format, filterMode), data); }, true);
}

Ref<Image> Image::Load(Ptr<java::io::InputStream> stream, Format format, Filter filterMode) {
  const Array<int8_t> bytes = util::StreamUtil::Read(stream);
  Array<uint8_t> data(bytes.Length());
  // Converts signed bytes to unsigned ones with the same bits: −119 becomes 137.
  for (int32_t i = 0; i < bytes.Length(); ++i) data[i] = static_cast<uint8_t>(bytes[i]);
  return Load(data, format, filterMode);
}

Ref<Image> Image::Load(const String& path, Format format, Filter filterMode) {
  return Load(io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, path), format, filterMode);
}

Ref<Image> Image::CreateImage(int32_t width, int32_t height, Format format, Filter filterMode) {
  if (format == Format::Default) format = Format::RGB24;
  if (filterMode == Filter::Default) filterMode = DEFAULT_FILTER;
  return IApplication::RunOnUiThread(
      [&]() -> Ref<Image> {
        auto texture = NewTexture(width, height, ToTextureFormat(format), ToFilterMode(filterMode));
        Ref<Image> image = New<Image>(std::static_pointer_cast<host::gpu::TextureBase>(texture));
        image->isCreateImage_ = true;
        image->lockExpiration_ = true;
        image->checkCount_ = Config::checkCount_;
        // Counts the blank image against the source limits although it has no source. The cast
        // keeps large areas exact: 50000 × 50000 is 2,500,000,000, beyond int32_t.
        image->JoinSourceList(static_cast<int64_t>(width) * height);
        return image;
      },
      true);
}

// A texture that cannot be decoded is not made: the image stays without one, as if its source
// could not be read.
std::shared_ptr<host::gpu::Texture> Image::DecodeByteArray(const Array<uint8_t>& data,
                                                           Format format, Filter filter) {
  // A null array means there was no source; an empty one goes on to LoadImage as a zero-length
  // span.
  if (data.IsNull()) return nullptr;
  if (format == Format::Default) format = DEFAULT_FORMAT;
  if (filter == Filter::Default) filter = DEFAULT_FILTER;
  // The real size is not known before decoding, so the texture starts as 1 × 1.
  auto texture = NewTexture(1, 1, ToTextureFormat(format), ToFilterMode(filter));
  // Element 0 does not exist in an empty array, so its address is taken only when there is one.
  const std::span<const uint8_t> bytes(data.Length() == 0 ? nullptr : &data[0],
                                       static_cast<size_t>(data.Length()));
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

String Image::GetFullName() const {
  Ptr<ResourceManager> resource = GetResource();
  if (!resource) return name_;
  const String folder = resource->GetFolderName();
  // A null or empty folder name falls through to the bare name, which avoids a leading slash.
  if (!folder.IsNull() && !folder.IsEmpty()) return folder + u"/" + name_;
  return name_;
}

void Image::SetStandardResolution(int32_t width, int32_t height) {
  standardWidth_ = width;
  standardHeight_ = height;
}

String Image::ToString() const { return String(u"[") + name_ + u"] " + Object::ToString(); }

// Does nothing, so Decode's next try follows immediately with no memory released in between.
void Image::CopeOutOfMemory(int32_t, const std::exception&) {}

// Each array grows by exactly one entry when full, as the drawing that replays them expects few.
template <typename T>
static void AddTask(std::vector<T>& tasks, int32_t& count, const T& task) {
  // The count, not the vector's size, says how many tasks are valid. With count 2 and size 2 the
  // vector grows to 3 and slot 2 is filled; with count 0 and size 3 slot 0 is overwritten and
  // nothing grows.
  if (count >= static_cast<int32_t>(tasks.size())) tasks.resize(static_cast<size_t>(count) + 1);
  tasks[static_cast<size_t>(count)] = task;
  ++count;
}

void Image::AddTextRenderTask(const TextRenderTask& task) {
  AddTask(textRenderTasks_, textRenderTasksNum_, task);
}

void Image::AddBalloonRenderTask(const BalloonRenderTask& task) {
  AddTask(balloonRenderTasks_, balloonRenderTasksNum_, task);
}

void Image::AddTouchTask(const TouchTask& task) { AddTask(touchTasks_, touchTasksNum_, task); }

}  // namespace selka::tessel::ui
