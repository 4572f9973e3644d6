#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"

using marrowtide::ext::util::CacheArray;
using marrowtide::ext::util::Lib;

namespace {

using Command = Array<int32_t>;

Command Cmd(int32_t id) { return Array<int32_t>::Of({id}); }

std::vector<int32_t> Live(const CacheArray<Command>& queue) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < queue.Size(); ++i) ids.push_back(queue.ElementAt(i)[0]);
  return ids;
}

class Image : public Object {
 public:
  explicit Image(int area) : area_(area) {}
  int area_;
};

}  // namespace

TEST(CacheArray, RemovalLeavesASlotForTheNextAddition) {
  Ref<CacheArray<Command>> q = New<CacheArray<Command>>();
  q->Add(Cmd(1));
  q->Add(Cmd(2));
  q->AddElement(Cmd(3));
  q->RemoveElementAt(0);
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(q->Length(), 3);
  q->Add(Cmd(4));
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(q->Length(), 3);
  q->RemoveElementAt(5);
  EXPECT_EQ(q->Count(), 3);
  Command held = q->ElementAt(1);
  q->RemoveElement(held);
  q->RemoveElement(Cmd(3));  // arrays match by identity only
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{2, 4}));
}

TEST(CacheArray, ReadingAtTheCountIsAnError) {
  Ref<CacheArray<Command>> q = New<CacheArray<Command>>();
  try {
    q->FirstElement();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"array out ");
  }
  q->Add(Cmd(1));
  q->Add(Cmd(2));
  q->RemoveElementAt(1);
  EXPECT_THROW(q->ElementAt(1), Exception);  // the empty slot behind the count
  EXPECT_THROW(q->ElementAt(-1), IndexOutOfBoundsException);
  EXPECT_THROW(q->SetElementAt(Cmd(5), 2), IndexOutOfBoundsException);
  q->Item(1, Cmd(6));
  EXPECT_EQ(q->Count(), 1);
}

TEST(CacheArray, ResetEmptiesEverySlot) {
  Ref<CacheArray<Command>> q = New<CacheArray<Command>>();
  for (int32_t id : {1, 2, 3}) q->Add(Cmd(id));
  q->Reset();
  EXPECT_EQ(q->Size(), 0);
  Ref<java::util::Vector<Command>> all = q->ToVector();
  EXPECT_EQ(all->Size(), 3);
  EXPECT_TRUE(all->ElementAt(2).IsNull());
  q->Add(Cmd(9));
  EXPECT_EQ(q->Length(), 3);
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{9}));
}

TEST(CacheArray, FrontInsertionsReuseTheTrailingSlots) {
  Ref<CacheArray<Command>> q = New<CacheArray<Command>>();
  q->Add(Cmd(1));
  q->Add(Cmd(2));
  q->InsertElementAt(Cmd(0), 0);
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(q->Item(0)[0], 0);
  EXPECT_EQ(q->Length(), 3);
  // A queue refilled at the front for a long time keeps its working length: here it holds four
  // commands for a moment in every round.
  for (int round = 0; round < 1000; ++round) {
    q->InsertElementAt(Cmd(round), 0);
    q->RemoveElementAt(q->Size() - 1);
  }
  EXPECT_EQ(q->Size(), 3);
  EXPECT_EQ(q->Length(), 4);
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{999, 998, 997}));
  q->RemoveElementAt(0);
  q->InsertElementAt(Cmd(7), q->Size());
  EXPECT_EQ(q->Length(), 4);
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{998, 997, 7}));
  EXPECT_THROW(q->InsertElementAt(Cmd(8), 5), IndexOutOfBoundsException);
}

TEST(Lib, SortsByAKey) {
  Ref<java::util::Vector<Image>> images = New<java::util::Vector<Image>>();
  for (int area : {4, 16, 9}) images->AddElement(New<Image>(area));
  auto area = [](Ptr<Image> image) { return static_cast<double>(image->area_); };
  Lib::Sort<Image>(true, images, area);
  EXPECT_EQ(images->ElementAt(0)->area_, 16);
  EXPECT_EQ(images->ElementAt(2)->area_, 4);
  Lib::Sort<Image>(false, images, area);
  EXPECT_EQ(images->ElementAt(0)->area_, 4);
  EXPECT_EQ(images->ElementAt(2)->area_, 16);
}

// The head, which the list also holds in itself, is the backing list's first slot after every
// kind of change.
TEST(CacheArray, TheHeadFollowsEveryChangeOfTheFirstSlot) {
  Ref<CacheArray<Command>> q = New<CacheArray<Command>>();
  Command two = Cmd(2);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"added to an empty list", [&] { q->Add(Cmd(1)); }},
      {"added behind", [&] { q->Add(two); }},
      {"stored over", [&] { q->SetElementAt(Cmd(3), 0); }},
      {"put in front", [&] { q->InsertElementAt(Cmd(4), 0); }},
      {"the head removed", [&] { q->RemoveElementAt(0); }},
      {"the head removed by identity", [&] { q->RemoveElement(q->ElementAt(0)); }},
      {"emptied and added to",
       [&] {
         q->Reset();
         q->Add(Cmd(5));
       }},
      {"stored behind the count and added",
       [&] {
         q->RemoveElementAt(0);
         q->SetElementAt(Cmd(6), 0);
         q->Add(Cmd(7));
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    ASSERT_GT(q->Size(), 0) << what;
    EXPECT_EQ(q->ElementAt(0), q->ToVector()->ElementAt(0)) << what;
  }
  EXPECT_EQ(Live(*q), (std::vector<int32_t>{7}));
  q->RemoveElementAt(0);
  EXPECT_THROW(q->ElementAt(0), Exception) << "an empty list has no head";
}
