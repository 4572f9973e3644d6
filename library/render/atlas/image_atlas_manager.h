#pragma once

// The owner of the run-time atlases, by id. It creates and replaces atlases, packs batches of
// images and lets those that do not fit overflow into the following atlases, holds back texture
// uploads until a batch is done, loads prebuilt atlases and finds images in them by file name,
// moves single images into and out of atlases, and writes dumps of the atlases for checking.
// Resource sets give each image its atlas id and hand the images of each id to the batch packing;
// an image that makes its texture packs itself into its atlas. Every step on atlases runs on the
// UI thread: callers on other threads post it there and wait.

#include <cstdint>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

class ImageAtlas;

class ImageAtlasManager : public Object {
 public:
  static Ptr<ImageAtlasManager> GetInstance();

  // While off, nothing joins or leaves an atlas and `SetImageAtlasId` answers Failure.
  void SetEnable(bool enable) { enable_ = enable; }
  bool IsEnable() const { return enable_; }
  bool IsAtlasLoading() const { return isAtlasLoading_; }
  int32_t GetAtlasCount() const { return static_cast<int32_t>(imageAtlas_.size()); }
  // Entry id, none for an empty entry or an id beyond the list.
  Ptr<ImageAtlas> GetAtlas(int32_t id) const;

  void CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                        Image::Format format = Image::Format::Default,
                        Image::Filter filterMode = Image::Filter::Default);
  // Makes atlas id size × size (512 for a size below 1) unless it exists at that size.
  void CheckAtlas(int32_t id, int32_t size);
  Image::Result ImageToAtlas(int32_t id, Ptr<Image> image);
  void ImageToAtlas(int32_t id, int32_t size, const Array<Ref<Image>>& images, const String& hint);
  // Packs a batch into atlases id to id + max − 1, the overflow moving on.
  void ImageToAtlas(int32_t id, int32_t max, int32_t size, const Array<Ref<Image>>& images,
                    const String& hint);
  void AtlasToImage(Ptr<Image> image);
  void RemoveAtlas(Ptr<Image> image);
  // Id −1 compacts every atlas.
  void Compaction(int32_t id);
  void Dispose();
  void Dispose(int32_t id);
  void LoadImageAtlas(int32_t id, Ptr<Image> image, const String& hint,
                      const Array<String>& excludeFiles);
  Ref<Image> LoadImageFromAtlas(const String& file, const Array<uint8_t>& data);
  // Dumps into the data folder's "atlas/": pictures, hint texts, overflows and duplicates.
  void SavePng();
  void SavePng(int32_t id);
  void SavePng(Ptr<ImageAtlas> atlas);

  bool LockApply = false;
  // Resource sets first ask the prebuilt atlases for their images.
  bool loadAtlas = false;

 private:
  void CreateOnUi(int32_t id, int32_t width, int32_t height, Image::Format format,
                  Image::Filter filterMode);
  void ApplyReserved();
  static void ResetDumpFolder();

  std::vector<Ref<ImageAtlas>> imageAtlas_;
  bool enable_ = true;
  bool isAtlasLoading_ = false;
};

}  // namespace selka::tessel::ui
