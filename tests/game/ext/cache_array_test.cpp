#include <gtest/gtest.h>

#include <functional>
#include <random>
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

namespace {

// The list's slots as the plain rules give them: the gap closed over the whole backing list.
struct PlainSlots {
  std::vector<Command> slots;
  int32_t count = 0;

  void Sort() {
    size_t to = 0;
    for (size_t from = 0; from < slots.size(); ++from) {
      if (slots[from].IsNull()) continue;
      if (from != to) {
        slots[to] = slots[from];
        slots[from] = nullptr;
      }
      ++to;
    }
  }
};

}  // namespace

// Long runs of every change, empty elements and stores behind the count among them, and runs
// that use the list as a queue losing its head, leave the same slots as the plain rules do: the
// bound of the filled slots never hides one that holds an element.
TEST(CacheArray, EveryRunOfChangesLeavesTheSlotsThePlainRulesLeave) {
  std::mt19937 draw(29);
  auto below = [&](int32_t n) {
    return n <= 0 ? 0 : static_cast<int32_t>(draw() % static_cast<uint32_t>(n));
  };
  for (int run = 0; run < 40; ++run) {
    Ref<CacheArray<Command>> q = New<CacheArray<Command>>();
    PlainSlots plain;
    int32_t next = 0;
    for (int step = 0; step < 400; ++step) {
      const int32_t length = static_cast<int32_t>(plain.slots.size());
      // One command in eight is empty, but for the runs that use the list as a walker uses its
      // queue: no empty command, and most removals take the head.
      const bool walk = run % 4 == 1;
      const Command command = !walk && below(8) == 0 ? Command() : Cmd(next++);
      switch (below(run % 4 == 0 ? 7 : 6)) {
        case 0:
        case 1:
          q->Add(command);
          if (plain.count < length) {
            plain.slots[static_cast<size_t>(plain.count)] = command;
          } else {
            plain.slots.push_back(command);
          }
          ++plain.count;
          break;
        case 2: {
          const int32_t at = below(length + 1);
          q->InsertElementAt(command, at);
          if (at <= plain.count && plain.count < length && plain.slots.back().IsNull()) {
            plain.slots.pop_back();
          }
          plain.slots.insert(plain.slots.begin() + at, command);
          ++plain.count;
          break;
        }
        case 3: {
          if (length == 0) break;
          const int32_t at = below(length);
          q->SetElementAt(command, at);
          plain.slots[static_cast<size_t>(at)] = command;
          break;
        }
        case 4:
        case 5: {
          const int32_t at = walk && below(4) != 0 ? 0 : below(plain.count + 1);
          q->RemoveElementAt(at);
          if (at >= plain.count) break;
          plain.slots[static_cast<size_t>(at)] = nullptr;
          --plain.count;
          plain.Sort();
          break;
        }
        default:
          q->Reset();
          for (Command& slot : plain.slots) slot = nullptr;
          plain.count = 0;
          break;
      }
      ASSERT_EQ(q->Size(), plain.count) << "run " << run << " step " << step;
      Ref<java::util::Vector<Command>> slots = q->ToVector();
      ASSERT_EQ(slots->Size(), static_cast<int32_t>(plain.slots.size()))
          << "run " << run << " step " << step;
      for (int32_t i = 0; i < slots->Size(); ++i) {
        ASSERT_EQ(slots->ElementAt(i), plain.slots[static_cast<size_t>(i)])
            << "run " << run << " step " << step << " slot " << i;
      }
      for (int32_t i = 0; i < plain.count; ++i) {
        ASSERT_EQ(q->ElementAt(i), plain.slots[static_cast<size_t>(i)])
            << "run " << run << " step " << step << " element " << i;
      }
    }
  }
}

TEST(CacheArray, InsertingARunAtOnceLeavesWhatInsertingItOneByOneLeaves) {
  std::mt19937 draw(31);
  auto below = [&](int32_t n) {
    return n <= 0 ? 0 : static_cast<int32_t>(draw() % static_cast<uint32_t>(n));
  };
  for (int run = 0; run < 40; ++run) {
    Ref<CacheArray<Command>> atOnce = New<CacheArray<Command>>();
    Ref<CacheArray<Command>> oneByOne = New<CacheArray<Command>>();
    int32_t next = 0;
    // Odd runs use the list as a walker uses its queue: no empty command, and removals mostly of
    // the head, so that the list's start moves on; even runs also insert empty commands.
    const bool walk = run % 2 == 1;
    for (int step = 0; step < 300; ++step) {
      auto command = [&] { return !walk && below(8) == 0 ? Command() : Cmd(next++); };
      switch (below(5)) {
        case 0: {
          const Command c = command();
          atOnce->Add(c);
          oneByOne->Add(c);
          break;
        }
        case 1:
        case 2: {
          // A run of up to 20 at an index up to the backing list's length, at times past the
          // count or longer than the empty slots behind it.
          std::vector<Command> runOf(static_cast<size_t>(below(21)));
          for (Command& c : runOf) c = command();
          const int32_t at = walk ? std::min(1, atOnce->Size()) : below(atOnce->Length() + 1);
          atOnce->InsertElementsAt(runOf.data(), runOf.size(), at);
          for (size_t k = 0; k < runOf.size(); ++k) {
            oneByOne->InsertElementAt(runOf[k], at + static_cast<int32_t>(k));
          }
          break;
        }
        default: {
          const int32_t at = walk && below(4) != 0 ? 0 : below(atOnce->Size() + 1);
          atOnce->RemoveElementAt(at);
          oneByOne->RemoveElementAt(at);
          break;
        }
      }
      ASSERT_EQ(atOnce->Size(), oneByOne->Size()) << "run " << run << " step " << step;
      ASSERT_EQ(atOnce->Head(), oneByOne->Head()) << "run " << run << " step " << step;
      Ref<java::util::Vector<Command>> a = atOnce->ToVector();
      Ref<java::util::Vector<Command>> b = oneByOne->ToVector();
      ASSERT_EQ(a->Size(), b->Size()) << "run " << run << " step " << step;
      for (int32_t i = 0; i < a->Size(); ++i) {
        ASSERT_EQ(a->ElementAt(i), b->ElementAt(i))
            << "run " << run << " step " << step << " slot " << i;
      }
      // The next change sees the same list: an addition lands where it lands in the other.
      ASSERT_EQ(atOnce->Length(), oneByOne->Length()) << "run " << run << " step " << step;
    }
  }
}
