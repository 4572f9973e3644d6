/*
 * Turns the layout of the texture atlases into a byte blob and back, and matches a stored layout
 * against loaded images. Load parses the blob into the static hints_ and loadList_, and the Check
 * overloads, SetHint, GetImgList and GetAtlasIndex then work from hints_, so Load has to run
 * before them. Save uses neither list: it takes the hint texts from the live atlas manager and the
 * pairs from ThreadLoadResource. Save and Load have to agree on the order and type of each value,
 * because the blob carries no field names or version.
 */
#include "game/ext/image_atlas_util.h"

#include <string_view>

#include "game/ext/thread_load_resource.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_number.h"
#include "library/io/stream_util.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::ext::util {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::lang::JInteger;
using selka::common::cfg::Config;
using selka::tessel::ui::ImageAtlas;
using selka::tessel::ui::ImageAtlasManager;
using selka::tessel::util::Log;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

constexpr char16_t READ_FAILED[] = u"ImageAtlasのヒントの読込に失敗しました";
constexpr char16_t NAMELESS_IMAGE[] = u"画像読込時に画像名を消さないでください";

// A decimal number with white space around it.
int32_t ParseTrimmed(const String& s) {
  // Cuts every character up to and including the space, so a carriage return left at a line's end
  // goes too: " 12\r" is parsed as "12".
  std::u16string_view v = s.View();
  while (!v.empty() && v.front() <= u' ') v.remove_prefix(1);
  while (!v.empty() && v.back() <= u' ') v.remove_suffix(1);
  return JInteger::ParseInt(String::FromUtf16(v));
}

// The line at `at`, or a parse error when the text ends before it.
const String& LineAt(const Array<String>& lines, int32_t at) {
  if (at >= lines.Length()) throw IllegalArgumentException(u"hint text cut short");
  return lines[at];
}

}  // namespace

ImageAtlasUtil::Hint::ImageInfo::ImageInfo(const String& text) {
  const Array<String> fields = StringUtil::Split(text, u",", false, false, false);
  // Fields past the fifth are ignored. The name is kept untrimmed, so a space beside it counts
  // when names are compared.
  if (fields.Length() < 5) throw IllegalArgumentException(u"image region with too few fields");
  name_ = fields[0];
  x_ = ParseTrimmed(fields[1]);
  y_ = ParseTrimmed(fields[2]);
  w_ = ParseTrimmed(fields[3]);
  h_ = ParseTrimmed(fields[4]);
}

bool ImageAtlasUtil::Hint::ImageInfo::Check(Ptr<Image> img, int32_t) {
  if (!img) return false;
  const String name = img->GetName();
  if (name.IsNull() || name.IsEmpty()) {
    Log::Info(NAMELESS_IMAGE);
    return false;
  }
  // A different name is the normal case while a list is searched, so it is not logged; the right
  // name with another size is, as the image's size ("org") and then the stored one ("atl").
  if (name != name_) return false;
  if (img->GetWidth() == w_ && img->GetHeight() == h_) return true;
  Log::Info(u"org " + name + u" : " + String::FromInt(img->GetWidth()) + u"," +
            String::FromInt(img->GetHeight()));
  Log::Info(u"atl " + name_ + u" : " + String::FromInt(w_) + u"," + String::FromInt(h_));
  return false;
}

// Reads a count, that many height points, a second count and that many regions, with `at` moving
// on one line per read. "2\n0,0\n1,0\n1\nhero,0,0,2,2" gives two points, so imgSize() is 2, and
// one region named hero.
ImageAtlasUtil::Hint::Hint(int32_t index, const String& text) : text_(text), atlasIndex_(index) {
  const Array<String> lines = StringUtil::Split(text, u"\n", false, false, false);
  int32_t at = 0;
  const int32_t points = ParseTrimmed(LineAt(lines, at++));
  for (int32_t i = 0; i < points; ++i) {
    const Array<String> xy = StringUtil::Split(LineAt(lines, at++), u",", false, false, false);
    if (xy.Length() < 2) throw IllegalArgumentException(u"height point without two numbers");
    heightPointList_.push_back({ParseTrimmed(xy[0]), ParseTrimmed(xy[1])});
  }
  const int32_t regions = ParseTrimmed(LineAt(lines, at++));
  for (int32_t i = 0; i < regions; ++i) {
    imgInfoList_.push_back(New<ImageInfo>(LineAt(lines, at++)));
  }
}

bool ImageAtlasUtil::Load(const Array<int8_t>& dat, const Array<Array<int32_t>>& list) {
  hints_.clear();
  loadList_.clear();
  if (dat.IsNull() || dat.Length() == 0) return false;
  try {
    Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(dat);
    const int32_t atlases = StreamUtil::ReadInt(in);
    for (int32_t i = 0; i < atlases; ++i) {
      // The id is read in its own statement because C++ does not fix the order in which call
      // arguments are evaluated, and the id comes before the text in the stream.
      const int32_t id = StreamUtil::ReadInt(in);
      hints_.push_back(New<Hint>(id, StreamUtil::ReadString(in)));
    }
    const int32_t pairs = StreamUtil::ReadInt(in);
    for (int32_t i = 0; i < pairs; ++i) {
      const int32_t rsId = StreamUtil::ReadInt(in);
      loadList_.push_back({rsId, StreamUtil::ReadInt(in)});
    }
  } catch (const Exception& e) {
    if (Config::DEBUG) {
      Log::Info(&e);
      Log::Info(READ_FAILED);
    }
    // Drops whatever was parsed before the failure, so that no half-read layout is left for
    // SetHint.
    hints_.clear();
    loadList_.clear();
    return false;
  }
  // The pairs must agree in number, order and both values; the same pairs in another order do not
  // fit. A mismatch returns false but leaves hints_ filled, so callers have to go by the result.
  if (list.IsNull() || static_cast<int32_t>(loadList_.size()) != list.Length()) return false;
  for (int32_t i = 0; i < list.Length(); ++i) {
    if (loadList_[i][0] != list[i][0] || loadList_[i][1] != list[i][1]) return false;
  }
  return true;
}

bool ImageAtlasUtil::Check(int32_t size, const std::vector<Ref<Image>>& imgs) {
  for (const Ref<Hint>& hint : hints_) {
    if (hint->imgSize() == size && Check(hint, imgs)) return true;
  }
  return false;
}

// Each region needs a matching image, but surplus images do no harm, and a hint without regions
// passes.
bool ImageAtlasUtil::Check(Ptr<Hint> hint, const std::vector<Ref<Image>>& imgs) {
  for (const Ref<Hint::ImageInfo>& region : hint->imgInfoList_) {
    bool found = false;
    for (const Ref<Image>& img : imgs) {
      if (region->Check(img, static_cast<int32_t>(imgs.size()))) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

bool ImageAtlasUtil::SetHint() {
  Ptr<ImageAtlasManager> manager = ImageAtlasManager::GetInstance();
  for (const Ref<Hint>& hint : hints_) {
    // The atlas is created before GetAtlas looks it up by the same index. It is square, with the
    // number of height points as both sides.
    manager->CreateImageAtlas(hint->atlasIndex_, hint->imgSize(), hint->imgSize(),
                              Image::Format::ARGB32, Image::Filter::Default);
    manager->GetAtlas(hint->atlasIndex_)->SetHint(hint->text_);
  }
  return !hints_.empty();
}

std::vector<std::pair<Ref<ImageAtlasUtil::Image>, int32_t>> ImageAtlasUtil::GetImgList(
    const Array<Ref<Image>>& imgs) {
  std::vector<std::pair<Ref<Image>, int32_t>> out;
  if (imgs.IsNull()) return out;
  for (const Ref<Image>& img : imgs) {
    // Null images are skipped, so positions in the result can differ from those in `imgs`.
    if (img) out.emplace_back(img, GetAtlasIndex(img->GetName()));
  }
  return out;
}

int32_t ImageAtlasUtil::GetAtlasIndex(const String& name) {
  for (const Ref<Hint>& hint : hints_) {
    for (const Ref<Hint::ImageInfo>& region : hint->imgInfoList_) {
      // When a name occurs in several hints, the first in blob order wins.
      if (region->name_ == name) return hint->atlasIndex_;
    }
  }
  return -1;
}

Array<int8_t> ImageAtlasUtil::Save() {
  Ptr<ImageAtlasManager> manager = ImageAtlasManager::GetInstance();
  std::vector<std::pair<int32_t, String>> atlases;
  for (int32_t id = 0; id < manager->GetAtlasCount(); ++id) {
    // Ids without an atlas are left out, and each id is stored beside its text, so gaps survive:
    // atlases 0 and 2 are written as count 2, then ids 0 and 2. They are collected first because
    // the count precedes them in the blob.
    if (Ptr<ImageAtlas> atlas = manager->GetAtlas(id)) atlases.emplace_back(id, atlas->GetHint());
  }
  Ref<ByteArrayOutputStream> out = New<ByteArrayOutputStream>();
  StreamUtil::WriteInt(out, static_cast<int32_t>(atlases.size()));
  for (const auto& [id, hint] : atlases) {
    StreamUtil::WriteInt(out, id);
    StreamUtil::WriteString(out, hint);
  }
  const Array<Array<int32_t>> list = ThreadLoadResource::loadList_.Get();
  // A null load list is written as zero pairs.
  const int32_t pairs = list.IsNull() ? 0 : list.Length();
  StreamUtil::WriteInt(out, pairs);
  for (int32_t i = 0; i < pairs; ++i) {
    StreamUtil::WriteInt(out, list[i][0]);
    StreamUtil::WriteInt(out, list[i][1]);
  }
  return out->ToByteArray();
}

}  // namespace marrowtide::ext::util
