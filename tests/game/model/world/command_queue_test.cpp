// The command queue kept inside its object: its count and its copy of the head follow every way
// the queue or the head can change.

#include "game/model/world/command_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "library/core/exception.h"

using marrowtide::game::CommandQueue;

namespace {

Array<int32_t> Command(std::initializer_list<int32_t> items) { return Array<int32_t>::Of(items); }

// A queue of [0 10 20 30] and [7 3], its head copied.
void Fill(CommandQueue& queue) {
  queue->AddElement(Command({0, 10, 20, 30}));
  queue->AddElement(Command({7, 3}));
  queue->KeepHead();
}

TEST(CommandQueue, TheCopyOfTheHeadHoldsItsFirstElementsAndItsLength) {
  CommandQueue queue;
  EXPECT_EQ(queue->Size(), 0);
  EXPECT_EQ(queue->HeadID(), -1);
  queue->KeepHead();
  EXPECT_EQ(queue->KeptHead().length, 0);

  queue->AddElement(Command({0, 10, 20, 30, 40, 50}));
  queue->KeepHead();
  const CommandQueue::Kept& kept = queue->KeptHead();
  EXPECT_EQ(kept.length, 6);
  EXPECT_EQ(std::vector<int32_t>(kept.items, kept.items + CommandQueue::KEPT_ELEMENTS),
            (std::vector<int32_t>{0, 10, 20, 30}));
  EXPECT_EQ(queue->HeadID(), 0);

  // A head shorter than the copy keeps what it has.
  CommandQueue shortOne;
  shortOne->AddElement(Command({9}));
  shortOne->KeepHead();
  EXPECT_EQ(shortOne->KeptHead().length, 1);
  EXPECT_EQ(shortOne->HeadID(), 9);

  // An empty head or a null one is never copied; the null head's id reads as none.
  CommandQueue odd;
  odd->AddElement(Array<int32_t>(0));
  odd->KeepHead();
  EXPECT_EQ(odd->KeptHead().length, 0);
  odd->SetElementAt(Array<int32_t>(), 0);
  odd->KeepHead();
  EXPECT_EQ(odd->KeptHead().length, 0);
  EXPECT_EQ(odd->HeadID(), -1);
  EXPECT_EQ(odd->Size(), 1);
}

TEST(CommandQueue, EveryChangeAndEveryHandleToTheHeadDropsTheCopy) {
  const std::function<void(CommandQueue&)> cases[] = {
      [](CommandQueue& q) { q->AddElement(Command({5})); },
      [](CommandQueue& q) { q->InsertElementAt(Command({5}), 0); },
      [](CommandQueue& q) { q->InsertElementAt(Command({5}), 2); },
      [](CommandQueue& q) { q->SetElementAt(Command({5}), 0); },
      [](CommandQueue& q) { q->SetElementAt(Command({5}), 1); },
      [](CommandQueue& q) { q->RemoveElementAt(0); },
      [](CommandQueue& q) { q->RemoveElementAt(1); },
      [](CommandQueue& q) { q->RemoveElement(q->ElementAt(1)); },
      [](CommandQueue& q) { q->RemoveAllElements(); },
      [](CommandQueue& q) { q->Renew(); },
      // Whoever is handed the head may write into it.
      [](CommandQueue& q) { q->ElementAt(0)[1] = 11; },
  };
  int32_t index = 0;
  for (const auto& change : cases) {
    SCOPED_TRACE("case " + std::to_string(index++));
    CommandQueue queue;
    Fill(queue);
    ASSERT_EQ(queue->KeptHead().length, 4);
    change(queue);
    EXPECT_EQ(queue->KeptHead().length, 0);
  }
  // Reading a command behind the head leaves the copy.
  CommandQueue queue;
  Fill(queue);
  EXPECT_EQ(queue->ElementAt(1)[0], 7);
  EXPECT_EQ(queue->KeptHead().length, 4);
}

TEST(CommandQueue, TheCountFollowsTheListAndAFailedChangeLeavesIt) {
  CommandQueue queue;
  Fill(queue);
  EXPECT_EQ(queue->Size(), 2);
  queue->InsertElementAt(Command({1}), 1);
  EXPECT_EQ(queue->Size(), 3);
  queue->RemoveElementAt(5);
  EXPECT_EQ(queue->Size(), 3);
  EXPECT_THROW(queue->InsertElementAt(Command({1}), 9), Exception);
  EXPECT_EQ(queue->Size(), 3);
  EXPECT_THROW(queue->ElementAt(3), Exception);
  queue->RemoveAllElements();
  EXPECT_EQ(queue->Size(), 0);
  EXPECT_EQ(queue->HeadID(), -1);
  // A dropped queue answers nothing, as the object it belonged to is gone.
  queue->Drop();
  EXPECT_TRUE(queue == nullptr);
  EXPECT_THROW(queue->Size(), Exception);
  queue->Renew();
  EXPECT_EQ(queue->Size(), 0);
}

// Every way of leaving a queue without commands is counted and names the queue; a change that
// leaves commands, or a failed one, counts nothing.
TEST(CommandQueue, EveryWayOfGoingEmptyIsLogged) {
  struct Case {
    const char* name;
    std::function<void(CommandQueue&)> change;
    bool empties;
  };
  const Case cases[] = {
      {"remove the head", [](CommandQueue& q) { q->RemoveElementAt(0); }, false},
      {"remove both",
       [](CommandQueue& q) {
         q->RemoveElementAt(0);
         q->RemoveElementAt(0);
       },
       true},
      {"remove by handle",
       [](CommandQueue& q) {
         q->RemoveElementAt(1);
         q->RemoveElement(q->ElementAt(0));
       },
       true},
      {"remove all", [](CommandQueue& q) { q->RemoveAllElements(); }, true},
      {"renew", [](CommandQueue& q) { q->Renew(); }, true},
      {"drop", [](CommandQueue& q) { q->Drop(); }, true},
      {"add", [](CommandQueue& q) { q->AddPlain(1, 2, 3, 4); }, false},
      {"insert", [](CommandQueue& q) { q->InsertElementAt(Command({5}), 0); }, false},
      {"set", [](CommandQueue& q) { q->SetElementAt(Command({5}), 0); }, false},
      {"hand out the head", [](CommandQueue& q) { q->ElementAt(0)[1] = 1; }, false},
      {"a failed insert",
       [](CommandQueue& q) { EXPECT_THROW(q->InsertElementAt(Command({1}), 9), Exception); },
       false},
      {"remove past the end", [](CommandQueue& q) { q->RemoveElementAt(5); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandQueue queue;
    Fill(queue);
    const uint64_t before = CommandQueue::Emptyings();
    c.change(queue);
    const uint64_t after = CommandQueue::Emptyings();
    EXPECT_EQ(after - before, c.empties ? 1u : 0u);
    if (c.empties) {
      EXPECT_EQ(CommandQueue::EmptiedAt(after), &queue);
    }
  }
  // The log names the last few queues in the order they went empty.
  CommandQueue queues[CommandQueue::EMPTIED_KEPT + 2];
  for (CommandQueue& q : queues) q->AddPlain(0, 0, 0, 0);
  const uint64_t first = CommandQueue::Emptyings() + 1;
  for (CommandQueue& q : queues) q->RemoveElementAt(0);
  const uint64_t last = CommandQueue::Emptyings();
  ASSERT_EQ(last - first + 1, std::size(queues));
  for (uint64_t n = last - CommandQueue::EMPTIED_KEPT + 1; n <= last; n++) {
    EXPECT_EQ(CommandQueue::EmptiedAt(n), &queues[n - first]);
  }
}

// The list lies in the queue itself; once it is dropped, every read and change raises as a use of
// a list that is gone, and the commands it held are let go.
TEST(CommandQueue, ADroppedQueueRaisesOnEveryUseAndLetsItsCommandsGo) {
  const std::pair<const char*, std::function<void(CommandQueue&)>> uses[] = {
      {"size", [](CommandQueue& q) { q->Size(); }},
      {"element", [](CommandQueue& q) { q->ElementAt(0); }},
      {"copy", [](CommandQueue& q) { q->CopyAt(0); }},
      {"head id", [](CommandQueue& q) { q->HeadID(); }},
      {"head element", [](CommandQueue& q) { q->HeadAt(1); }},
      {"keep the head", [](CommandQueue& q) { q->KeepHead(); }},
      {"add", [](CommandQueue& q) { q->AddElement(Command({1})); }},
      {"add plain", [](CommandQueue& q) { q->AddPlain(1, 2, 3, 4); }},
      {"insert", [](CommandQueue& q) { q->InsertElementAt(Command({1}), 0); }},
      {"insert plain", [](CommandQueue& q) { q->InsertPlainAt(1, 2, 3, 4, 0); }},
      {"insert a run",
       [](CommandQueue& q) {
         const marrowtide::game::QueuedCommand run[] = {CommandQueue::Plain(1, 2, 3, 4)};
         q->InsertAllAt(run, 1, 0);
       }},
      {"set", [](CommandQueue& q) { q->SetElementAt(Command({1}), 0); }},
      {"remove at", [](CommandQueue& q) { q->RemoveElementAt(0); }},
      {"remove", [](CommandQueue& q) { q->RemoveElement(Command({1})); }},
      {"remove all", [](CommandQueue& q) { q->RemoveAllElements(); }},
  };
  for (const auto& [what, use] : uses) {
    SCOPED_TRACE(what);
    CommandQueue queue;
    Array<int32_t> held = Command({0, 10, 20, 30});
    queue->AddElement(held);
    ASSERT_EQ(held.UseCount(), 2);
    queue->Drop();
    EXPECT_EQ(held.UseCount(), 1);
    EXPECT_THROW(use(queue), NullPointerException);
    EXPECT_TRUE(queue.IsNull());
    queue->Renew();
    EXPECT_EQ(queue->Size(), 0);
  }
}

// A look at the head's phase answers what its handle would show, from the copy or from the list,
// and hands out nothing: the copy stands.
TEST(CommandQueue, TheHeadsElementsReadAsItsHandleShowsThem) {
  struct Case {
    const char* name;
    std::function<void(CommandQueue&)> fill;
    int32_t first, second, fourth;
  };
  Array<int32_t> shared = Command({14, 3, 8, 9, 1});
  const Case cases[] = {
      {"empty", [](CommandQueue&) {}, -1, -1, -1},
      {"plain", [](CommandQueue& q) { q->AddPlain(0, 10, 20, 30); }, 10, 20, -1},
      {"array",
       [](CommandQueue& q) {
         q->AddElement(Command({12, 2, 5, 6, 7}));
       },
       2, 5, 7},
      {"short",
       [](CommandQueue& q) {
         q->AddElement(Command({16, 1}));
       },
       1, -1, -1},
      {"one element", [](CommandQueue& q) { q->AddElement(Command({6})); }, -1, -1, -1},
      {"null", [](CommandQueue& q) { q->AddElement(Array<int32_t>()); }, -1, -1, -1},
      {"shared", [&shared](CommandQueue& q) { q->AddElement(shared); }, 3, 8, 1},
  };
  for (const Case& c : cases) {
    for (const bool keep : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (keep ? ", kept" : ""));
      CommandQueue queue;
      c.fill(queue);
      if (queue->Size() > 0) queue->AddElement(Command({7, 99, 99, 99, 99}));
      if (keep) queue->KeepHead();
      const int32_t kept = queue->KeptHead().length;
      EXPECT_EQ(queue->HeadAt(1), c.first);
      EXPECT_EQ(queue->HeadAt(2), c.second);
      EXPECT_EQ(queue->HeadAt(4), c.fourth);
      EXPECT_EQ(queue->KeptHead().length, kept);
    }
  }
  // A write through another handle shows at once.
  CommandQueue queue;
  queue->AddElement(shared);
  shared[1] = 4;
  EXPECT_EQ(queue->HeadAt(1), 4);
}

TEST(CommandQueue, AHeadThatAnotherHandleSharesIsNotCopied) {
  CommandQueue queue;
  Array<int32_t> held = Command({0, 10, 20, 30});
  queue->AddElement(held);
  queue->KeepHead();
  EXPECT_EQ(queue->KeptHead().length, 0);
  // The id still reads from the list, and sees a write through the other handle.
  held[0] = 4;
  EXPECT_EQ(queue->HeadID(), 4);
  held = nullptr;
  queue->KeepHead();
  EXPECT_EQ(queue->KeptHead().length, 4);
  EXPECT_EQ(queue->HeadID(), 4);
}

// A plain command kept by value reads, changes and leaves the queue as its array would, in every
// place of the queue and whichever way it is reached.
TEST(CommandQueue, APlainCommandActsAsTheArrayItStandsFor) {
  CommandQueue queue;
  queue->AddPlain(0, 10, 20, 30);
  queue->AddElement(Command({7, 3}));
  queue->InsertPlainAt(5, 1, 2, 3, 1);
  ASSERT_EQ(queue->Size(), 3);
  EXPECT_EQ(queue->HeadID(), 0);
  queue->KeepHead();
  EXPECT_EQ(queue->KeptHead().length, 4);
  EXPECT_EQ(std::vector<int32_t>(queue->KeptHead().items, queue->KeptHead().items + 4),
            (std::vector<int32_t>{0, 10, 20, 30}));

  // A look at a command hands out no handle to it and leaves the copy of the head.
  const Array<int32_t> look = queue->CopyAt(1);
  ASSERT_EQ(look.Length(), 4);
  EXPECT_EQ(look[0], 5);
  EXPECT_EQ(look[3], 3);
  EXPECT_EQ(queue->KeptHead().length, 4);

  // The first handle is the one every later reader gets, and it sees what its holder writes.
  Array<int32_t> second = queue->ElementAt(1);
  second[2] = 22;
  EXPECT_TRUE(queue->ElementAt(1) == second);
  EXPECT_EQ(queue->CopyAt(1)[2], 22);
  Array<int32_t> head = queue->ElementAt(0);
  EXPECT_EQ(queue->KeptHead().length, 0);
  head[1] = 11;
  EXPECT_EQ(queue->ElementAt(0)[1], 11);
  // While the handle is held elsewhere the head is not copied; once it is let go, it is again.
  queue->KeepHead();
  EXPECT_EQ(queue->KeptHead().length, 0);
  head = nullptr;
  queue->KeepHead();
  EXPECT_EQ(queue->KeptHead().items[1], 11);

  // Only the handle handed out finds its command; an equal array made elsewhere finds none.
  queue->RemoveElement(Command({5, 1, 22, 3}));
  EXPECT_EQ(queue->Size(), 3);
  queue->RemoveElement(second);
  ASSERT_EQ(queue->Size(), 2);
  EXPECT_EQ(queue->CopyAt(1)[0], 7);
  // A plain command behind a null one is no null itself.
  queue->RemoveAllElements();
  queue->AddPlain(9, 0, 0, 0);
  queue->RemoveElement(Array<int32_t>());
  EXPECT_EQ(queue->Size(), 1);
  queue->RemoveElementAt(0);
  EXPECT_EQ(queue->HeadID(), -1);
  EXPECT_THROW(queue->CopyAt(0), Exception);
}

// A walk of plain moves that loses its head at every arrival reads each move in turn, as many
// times as the list is laid out again and commands come in front of it.
TEST(CommandQueue, AWalkOfPlainMovesIsReadInItsOrder) {
  CommandQueue queue;
  for (int32_t round = 0; round < 3; ++round) {
    for (int32_t i = 0; i < 30; ++i) queue->AddPlain(0, round, i, 0);
    if (round == 1) queue->InsertElementAt(Command({8, 1}), 0);
    if (round == 1) {
      EXPECT_EQ(queue->HeadID(), 8);
      queue->RemoveElementAt(0);
    }
    for (int32_t i = 0; i < 30; ++i) {
      queue->KeepHead();
      const CommandQueue::Kept& kept = queue->KeptHead();
      ASSERT_EQ(kept.length, 4);
      EXPECT_EQ(kept.items[1], round);
      EXPECT_EQ(kept.items[2], i);
      queue->RemoveElementAt(0);
    }
    EXPECT_EQ(queue->Size(), 0);
  }
}

}  // namespace
