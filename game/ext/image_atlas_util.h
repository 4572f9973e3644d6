#pragma once

// Keeps the layout of the run-time texture atlases from one start to the next. At the end of a
// load it writes every atlas's hint text, with the load list it was made for, into a blob that
// the system save keeps; at the next start it reads the blob and tells whether that layout still
// fits the images, so that the loader can set the atlases up again and assign the images by name
// instead of packing them afresh.
//
// The blob: an int count of atlases, each as its id and its hint text, then an int count of load
// list pairs {resource id, atlas size}. Ints are four bytes big-endian; a text is its UTF-8 byte
// count (−1 for none) and the bytes. An empty blob is no hint.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::ui {
class Image;
}

namespace marrowtide::ext::util {

class ImageAtlasUtil {
 public:
  using Image = selka::tessel::ui::Image;

  // One atlas of the blob: its hint text and what the text says.
  class Hint : public Object {
   public:
    // One image region of a hint: "name,x,y,w,h" and fields that do not matter here. x and y
    // are −1 for a region without a placed image.
    class ImageInfo : public Object {
     public:
      explicit ImageInfo(const String& text);
      // `img` is the image that the region was made for: the same name and size.
      bool Check(Ptr<Image> img, int32_t imgCount);

      String name_;
      int32_t x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    };

    // Raises an exception when the text is malformed.
    Hint(int32_t index, const String& text);
    // The atlas's side: it has one height point a column.
    int32_t imgSize() const { return static_cast<int32_t>(heightPointList_.size()); }

    String text_;
    int32_t atlasIndex_ = 0;
    std::vector<std::array<int32_t, 2>> heightPointList_;
    std::vector<Ref<ImageInfo>> imgInfoList_;
  };

  ImageAtlasUtil() = delete;

  // Reads the blob and tells whether it was made for exactly this load list.
  static bool Load(const Array<int8_t>& dat, const Array<Array<int32_t>>& list);
  // Some stored atlas of side `size` holds every region's image among `imgs`.
  static bool Check(int32_t size, const std::vector<Ref<Image>>& imgs);
  static bool Check(Ptr<Hint> hint, const std::vector<Ref<Image>>& imgs);
  // Creates every hinted atlas and gives it its hint; true when there was one.
  static bool SetHint();
  // Each present image with the atlas its name was placed in (−1 for none).
  static std::vector<std::pair<Ref<Image>, int32_t>> GetImgList(const Array<Ref<Image>>& imgs);
  static int32_t GetAtlasIndex(const String& name);
  // The blob of the atlases that exist now and of the loader's current load list.
  static Array<int8_t> Save();

  static inline std::vector<Ref<Hint>> hints_;
  static inline std::vector<std::array<int32_t, 2>> loadList_;
};

}  // namespace marrowtide::ext::util
