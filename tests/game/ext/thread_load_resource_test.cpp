// The resource loader's list checks, its load phase on the worker pool with progress and
// failures, and the atlas hints it keeps between starts.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "game/ext/image_atlas_util.h"
#include "game/ext/thread_load_resource.h"
#include "library/core/core.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/render/image/image.h"

namespace marrowtide::ext::util {
namespace {

using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::util::StreamUtil;

Array<Array<int32_t>> List(std::initializer_list<std::array<int32_t, 2>> entries) {
  Array<Array<int32_t>> list(static_cast<int32_t>(entries.size()));
  int32_t i = 0;
  for (const auto& [id, size] : entries) list[i++] = Array<int32_t>::Of({id, size});
  return list;
}

// The sets that the loader stored, by id, and the order in which they were filled.
struct Shelf {
  std::mutex lock;
  std::map<int32_t, Ref<ResourceManager>> sets;
  std::vector<int32_t> filled;
};

void InitOn(Shelf& shelf, const Array<Array<int32_t>>& list) {
  ThreadLoadResource::Init(
      list,
      [&shelf](int32_t id) {
        std::lock_guard guard(shelf.lock);
        auto it = shelf.sets.find(id);
        return it == shelf.sets.end() ? Ref<ResourceManager>() : it->second;
      },
      [&shelf](int32_t id, Ref<ResourceManager> res) {
        std::lock_guard guard(shelf.lock);
        shelf.sets[id] = res;
      });
}

TEST(ThreadLoadResource, AtlasSizesAreCheckedAndRoundedUpToAPowerOfTwo) {
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(0), 0);
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(1), 1);
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(256), 256);
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(300), 512);

  Shelf shelf;
  EXPECT_THROW(InitOn(shelf, List({{1, -1}, {4, 100}})), Exception);
  EXPECT_THROW(InitOn(shelf, List({{1, -1}, {4, 256}, {1, -1}})), Exception);
  const Array<Array<int32_t>> list = List({{1, 300}, {4, 256}, {9, -1}});
  InitOn(shelf, list);
  EXPECT_EQ(list[0][1], 512);
  EXPECT_EQ(list[1][1], 256);
  EXPECT_EQ(list[2][1], -1);
}

// The boot's configuration: only loading, one set after another in list order, the sound set
// by its own loader, and the meter ending exactly one step a set further.
TEST(ThreadLoadResource, LoadsEverySetInListOrderAndCountsThem) {
  Shelf shelf;
  InitOn(shelf, List({{1, -1}, {4, -1}, {9, -1}, {2, -1}}));
  auto fill = [&shelf](int32_t id) {
    std::lock_guard guard(shelf.lock);
    shelf.filled.push_back(id);
  };
  ThreadLoadResource::RegistLoadSound(2, [&fill](Ptr<ResourceManager>) { fill(-2); });
  ThreadLoadResource::RegistLoadImage([&fill](int32_t id, Ptr<ResourceManager>) { fill(id); });
  std::atomic<int32_t> count{7}, max{30};
  const Array<int8_t> hint = ThreadLoadResource::Load(Array<int8_t>(), count, max);
  EXPECT_EQ(shelf.filled, (std::vector<int32_t>{1, 4, 9, -2}));
  EXPECT_EQ(shelf.sets.size(), 4u);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(max, 30);
  EXPECT_TRUE(ThreadLoadResource::LOAD_ATLAS_COLOR().IsNull());
  // The hint records the load list even without atlases.
  EXPECT_FALSE(ImageAtlasUtil::Load(hint, List({{1, -1}, {4, -1}, {9, -1}})));
  EXPECT_TRUE(ImageAtlasUtil::Load(hint, List({{1, -1}, {4, -1}, {9, -1}, {2, -1}})));
}

TEST(ThreadLoadResource, AFailingSetLetsTheOthersLoadAndIsRaisedAtTheEnd) {
  Shelf shelf;
  InitOn(shelf, List({{1, -1}, {4, -1}, {9, -1}}));
  ThreadLoadResource::RegistLoadImage([](int32_t id, Ptr<ResourceManager>) {
    if (id == 4) throw IOException(u"archive 4 is damaged");
  });
  std::atomic<int32_t> count{0}, max{3};
  EXPECT_THROW(ThreadLoadResource::Load(Array<int8_t>(), count, max), IOException);
  EXPECT_EQ(shelf.sets.size(), 2u) << "sets 1 and 9 are stored";

  // The next load is not blamed for the earlier failure.
  Shelf again;
  InitOn(again, List({{1, -1}}));
  ThreadLoadResource::RegistLoadImage([](int32_t, Ptr<ResourceManager>) {});
  EXPECT_NO_THROW(ThreadLoadResource::Load(Array<int8_t>(), count, max));
}

// Sets filled ahead of the load: in list order, off the caller's thread and before `Load` is
// called, yet stored and counted only by `Load`, which raises a failure of the filling once the
// other sets are stored.
TEST(ThreadLoadResource, SetsFilledAheadAreStoredAndCountedOnlyByTheLoad) {
  Shelf shelf;
  std::condition_variable changed;
  std::set<std::thread::id> fillers;
  InitOn(shelf, List({{1, -1}, {4, -1}, {9, -1}, {2, -1}}));
  auto fill = [&](int32_t id) {
    std::lock_guard guard(shelf.lock);
    shelf.filled.push_back(id);
    fillers.insert(std::this_thread::get_id());
    changed.notify_all();
  };
  ThreadLoadResource::RegistLoadSound(2, [&fill](Ptr<ResourceManager>) { fill(-2); });
  ThreadLoadResource::RegistLoadImage([&fill](int32_t id, Ptr<ResourceManager>) {
    fill(id);
    if (id == 9) throw IOException(u"archive 9 is damaged");
  });
  ThreadLoadResource::LoadAhead();
  {
    std::unique_lock guard(shelf.lock);
    ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(60),
                                 [&] { return shelf.filled.size() == 4; }));
    EXPECT_EQ(shelf.filled, (std::vector<int32_t>{1, 4, 9, -2}));
    EXPECT_TRUE(shelf.sets.empty()) << "nothing is stored before the load";
    EXPECT_FALSE(fillers.contains(std::this_thread::get_id()));
  }
  std::atomic<int32_t> count{0}, max{4};
  EXPECT_THROW(ThreadLoadResource::Load(Array<int8_t>(), count, max), IOException);
  EXPECT_EQ(shelf.filled.size(), 4u) << "no set is filled twice";
  EXPECT_EQ(shelf.sets.size(), 3u) << "sets 1, 4 and 2 are stored";

  // A new list drops what was filled for the old one; its load fills its own sets.
  Shelf again;
  auto record = [&again](int32_t id, Ptr<ResourceManager>) {
    std::lock_guard guard(again.lock);
    again.filled.push_back(id);
  };
  InitOn(again, List({{1, -1}}));
  ThreadLoadResource::RegistLoadImage(record);
  ThreadLoadResource::LoadAhead();
  InitOn(again, List({{4, -1}}));
  ThreadLoadResource::RegistLoadImage(record);
  EXPECT_NO_THROW(ThreadLoadResource::Load(Array<int8_t>(), count, max));
  EXPECT_EQ(again.filled.back(), 4);
  ASSERT_EQ(again.sets.size(), 1u);
  EXPECT_TRUE(again.sets.contains(4));
}

TEST(ThreadLoadResource, LoadWithoutAListOrCallbacksIsRefused) {
  ThreadLoadResource::Init(List({{1, -1}}), nullptr, nullptr);
  std::atomic<int32_t> count{0}, max{0};
  EXPECT_THROW(ThreadLoadResource::Load(Array<int8_t>(), count, max), Exception);
}

// A blob of one atlas with the given hint text, made for `list`.
Array<int8_t> Blob(const String& hint, const Array<Array<int32_t>>& list) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteInt(out, 1);
  StreamUtil::WriteInt(out, 3);
  StreamUtil::WriteString(out, hint);
  StreamUtil::WriteInt(out, list.Length());
  for (const Array<int32_t>& entry : list) {
    StreamUtil::WriteInt(out, entry[0]);
    StreamUtil::WriteInt(out, entry[1]);
  }
  return out->ToByteArray();
}

// An atlas of side 4 (four height points) with two regions; the second is not placed.
constexpr char16_t HINT[] =
    u"4\n0,0\n1,0\n2,0\n3,0\n2\nsail.png,0,0,240,240,x\nflag.png,-1,-1,16,8\n";

TEST(ImageAtlasUtil, AHintIsUsedOnlyForItsOwnListAndImages) {
  const Array<Array<int32_t>> list = List({{1, 256}, {4, -1}});
  ASSERT_TRUE(ImageAtlasUtil::Load(Blob(HINT, list), list));
  ASSERT_EQ(ImageAtlasUtil::hints_.size(), 1u);
  EXPECT_EQ(ImageAtlasUtil::hints_[0]->imgSize(), 4);
  EXPECT_EQ(ImageAtlasUtil::hints_[0]->imgInfoList_[1]->x_, -1);
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex(u"flag.png"), 3);
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex(u"mast.png"), -1);

  EXPECT_FALSE(ImageAtlasUtil::Load(Blob(HINT, list), List({{1, 512}, {4, -1}})));
  EXPECT_FALSE(ImageAtlasUtil::Load(Blob(HINT, list), List({{1, 256}, {5, -1}})));

  // An image of the same name but another size does not match; the hint needs every region.
  ASSERT_TRUE(ImageAtlasUtil::Load(Blob(HINT, list), list));
  // A packaged picture not yet read is 240 × 240.
  Ref<Image> sail = New<Image>(u"sail.png", Image::Format::Default, Image::Filter::Default);
  sail->SetName(u"sail.png");
  EXPECT_FALSE(ImageAtlasUtil::Check(4, {sail})) << "flag.png is missing";
  EXPECT_FALSE(ImageAtlasUtil::Check(8, {sail}));
  ASSERT_TRUE(
      ImageAtlasUtil::Load(Blob(u"4\n0,0\n1,0\n2,0\n3,0\n1\nsail.png,0,0,240,240\n", list), list));
  EXPECT_TRUE(ImageAtlasUtil::Check(4, {sail}));
  ASSERT_TRUE(
      ImageAtlasUtil::Load(Blob(u"4\n0,0\n1,0\n2,0\n3,0\n1\nsail.png,0,0,16,16\n", list), list));
  EXPECT_FALSE(ImageAtlasUtil::Check(4, {sail}));
}

TEST(ImageAtlasUtil, ADamagedBlobIsNoHint) {
  const Array<Array<int32_t>> list = List({{1, 256}});
  const Array<int8_t> whole = Blob(HINT, list);
  Array<int8_t> half(whole.Length() / 2);
  for (int32_t i = 0; i < half.Length(); ++i) half[i] = whole[i];
  EXPECT_FALSE(ImageAtlasUtil::Load(half, list));
  EXPECT_TRUE(ImageAtlasUtil::hints_.empty());
  EXPECT_FALSE(ImageAtlasUtil::Load(Blob(u"4\n0,0\n", list), list)) << "a hint cut short";
  EXPECT_FALSE(ImageAtlasUtil::Load(Array<int8_t>(), list));
}

}  // namespace
}  // namespace marrowtide::ext::util
