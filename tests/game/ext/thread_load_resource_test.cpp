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
#include "host/clock/thread.h"
#include "library/core/core.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/render/image/image.h"
#include "tests/library/render/image/image_fixture.h"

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

// A new list dropped by a thread that was interrupted: the set being filled ahead still ends in
// the loader's slots, which stay until it is done, and the interruption reaches the caller's next
// wait.
TEST(ThreadLoadResource, AnInterruptedDropWaitsForTheSetBeingFilled) {
  Shelf shelf;
  std::condition_variable changed;
  bool filling = false;
  bool open = false;
  InitOn(shelf, List({{1, -1}, {4, -1}}));
  ThreadLoadResource::RegistLoadImage([&](int32_t id, Ptr<ResourceManager>) {
    std::unique_lock guard(shelf.lock);
    shelf.filled.push_back(id);
    filling = true;
    changed.notify_all();
    changed.wait(guard, [&] { return open; });
  });
  ThreadLoadResource::LoadAhead();
  {
    std::unique_lock guard(shelf.lock);
    ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(60), [&] { return filling; }));
  }
  // The set opens once the drop waits for it, or once a drop that gave up waiting has freed what
  // the set is written into.
  const host::Thread caller = host::Thread::Current();
  std::atomic<bool> dropped{false};
  std::thread opener([&] {
    while (caller.State() != host::ThreadState::kBlocked && !dropped) std::this_thread::yield();
    std::lock_guard guard(shelf.lock);
    open = true;
    changed.notify_all();
  });
  host::Thread::Current().Interrupt();
  InitOn(shelf, List({{9, -1}}));
  dropped = true;
  opener.join();
  EXPECT_THROW(host::Thread::Current().Join(0), host::Interrupted) << "the interruption is kept";
  EXPECT_EQ(shelf.filled, (std::vector<int32_t>{1})) << "the thread stopped after its set";
}

TEST(ThreadLoadResource, LoadWithoutAListOrCallbacksIsRefused) {
  ThreadLoadResource::Init(List({{1, -1}}), nullptr, nullptr);
  std::atomic<int32_t> count{0}, max{0};
  EXPECT_THROW(ThreadLoadResource::Load(Array<int8_t>(), count, max), Exception);
}

// The atlas phase: the images of the atlased sets, largest first, fill atlases of their set's side
// and run on into new ones; every set starts on an atlas of its own; a name that two images share
// and an image as wide as the side stay out; the meter is the caller's again afterwards. Loaded
// again with the hint this load left, the images go to the same atlases.
class ThreadLoadResourceAtlas : public image_test::ImageTest {};

TEST_F(ThreadLoadResourceAtlas, ImagesFillTheirSetsAtlasesInTurn) {
  std::map<String, Ref<Image>> images;
  auto picture = [&images](int32_t id, const String& name, int32_t w, int32_t h) {
    Ref<Image> img = New<Image>(image_test::SolidPng(w, h, 0xFF808080), Image::Format::Default,
                                Image::Filter::Default);
    img->SetName(name);
    images[String::FromInt(id) + u" " + name] = img;
    return img;
  };
  std::map<int32_t, std::vector<std::array<int32_t, 2>>> sizes = {
      {10, {{40, 40}, {200, 200}, {8, 8}, {256, 16}, {200, 180}}},
      {11, {{8, 8}, {8, 8}}},
      {12, {{8, 8}}}};
  std::map<int32_t, std::vector<String>> names = {
      {10, {u"small", u"sail", u"flag", u"wide", u"deck"}},
      {11, {u"flag", u"mast"}},
      {12, {u"rope"}}};
  const Array<Array<int32_t>> list = List({{10, 256}, {11, 256}, {12, -1}});
  auto fillSets = [&](int32_t id, Ptr<ResourceManager> res) {
    res->img = Array<Ref<Image>>(static_cast<int32_t>(names[id].size()) + 1);
    for (size_t i = 0; i < names[id].size(); ++i) {
      // Place 0 stays empty, as an archive's unused places do.
      res->img[static_cast<int32_t>(i) + 1] =
          picture(id, names[id][i], sizes[id][i][0], sizes[id][i][1]);
    }
  };
  Shelf shelf;
  InitOn(shelf, list);
  ThreadLoadResource::RegistLoadImage(fillSets);
  std::atomic<int32_t> count{3}, max{30};
  const Array<int8_t> hint = ThreadLoadResource::Load(Array<int8_t>(), count, max);

  auto atlasOf = [&](const String& name) { return images.at(name)->ImageAtlasId(); };
  auto expectPlaces = [&](const char* when) {
    // Largest first: the sail takes atlas 0, the deck runs on into atlas 1 and the small one
    // follows it there; set 11 starts on atlas 2 although atlas 1 has room.
    EXPECT_EQ(atlasOf(u"10 sail"), 0) << when;
    EXPECT_EQ(atlasOf(u"10 deck"), 1) << when;
    EXPECT_EQ(atlasOf(u"10 small"), 1) << when;
    EXPECT_EQ(atlasOf(u"11 mast"), 2) << when;
    EXPECT_EQ(atlasOf(u"10 flag"), -1) << when << ": two sets name a flag";
    EXPECT_EQ(atlasOf(u"11 flag"), -1) << when << ": two sets name a flag";
    EXPECT_EQ(atlasOf(u"10 wide"), -1) << when << ": as wide as the atlas";
    EXPECT_EQ(atlasOf(u"12 rope"), -1) << when << ": its set is only loaded";
  };
  expectPlaces("packed");
  EXPECT_EQ(count, 6) << "one step a set on top of 3; the atlas phase's steps are its own";
  EXPECT_EQ(max, 30);
  EXPECT_TRUE(ThreadLoadResource::LOAD_ATLAS_COLOR().IsNull());

  // The same sets again, with the hint of the first load.
  images.clear();
  image_test::ImageTest::Clean();
  Shelf again;
  InitOn(again, list);
  ThreadLoadResource::RegistLoadImage(fillSets);
  ThreadLoadResource::Load(hint, count, max);
  expectPlaces("from the hint");
  EXPECT_EQ(max, 30);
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
