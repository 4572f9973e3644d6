/*
 * Runs a save recorder on a live form stack and checks its lock, the thread its saves run on, and
 * how a background save packs a record while the game goes on. The tests drive time themselves: a
 * background save moves forward while frames run, so they poll a condition between frames instead
 * of blocking. Packed slots come from a function each test supplies, and the finished bytes come
 * back through a callback that the test counts. Counters are atomic because packing and delivery
 * may happen off the test's thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "host/clock/thread.h"
#include "library/core/exception.h"
#include "library/io/property.h"
#include "library/io/save_recorder.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/util/not_built.h"

using app_test::FormManagerBase;
using app_test::IApplication;
using java::lang::JThread;
using selka::tessel::ui::SaveRecorder;
using selka::tessel::ui::SaveRecorderBase;
using selka::tessel::util::Property;

namespace {

// A game save object that counts its saves and offers the background save to the tests.
class Recorder : public SaveRecorder {
 public:
  Recorder() : SaveRecorder(true) {}
  using SaveRecorder::CopyProperty;
  using SaveRecorder::SaveGame;

  std::atomic<int> gameSaves_{0};
  std::atomic<int> autoSaves_{0};
  std::atomic<int> systemSaves_{0};
  // Starts true and is and-ed at each save, so a single save off the UI thread leaves it false for
  // good. It also stays true when nothing was saved, so the tests check the counters as well.
  std::atomic<bool> onUiThread_{true};

 protected:
  void OnSaveGame(bool autoSave) override {
    ++(autoSave ? autoSaves_ : gameSaves_);
    onUiThread_ = onUiThread_ && IApplication::GetCurrentApp()->CheckUiThread();
  }
  void OnSaveSystem() override {
    ++systemSaves_;
    onUiThread_ = onUiThread_ && IApplication::GetCurrentApp()->CheckUiThread();
  }
};

// Two equal bytes: Bin(3) is {3, 3}, so either byte tells which value was packed.
Array<int8_t> Bin(int8_t value) { return Array<int8_t>::Of({value, value}); }

class SaveRecorderTest : public app_test::StackTest {
 protected:
  void SetUp() override {
    app_test::StackTest::SetUp();
    Ptr<IApplication> app = app_;
    host::SetUiTaskHook([app] { app->ExecuteUIMethods(); });
    // Making the recorder also makes it the one SaveRecorderBase::GetInstance returns.
    recorder_ = New<Recorder>();
    manager_->Push(Form("bottom"));
    manager_->Push(Form("top"));
    Frame();
    record_ = New<Property>();
    record_->ints = Array<int32_t>::Of({1, 2});
    // Three slots, so the pack functions are asked for ids 0 to 2.
    record_->bins = Array<Array<int8_t>>::Of({Bin(0), Bin(0), Bin(0)});
  }
  void TearDown() override {
    // Ends a save that a test left running (the application's wait needs the canvas).
    for (int i = 0; i < 200 && recorder_->IsAutoSaving(); ++i) Frame();
    // Let go after the wait above, because the callback of StartAutoSave writes into this fixture.
    recorder_ = nullptr;
    record_ = nullptr;
    app_test::StackTest::TearDown();
  }
  // Runs frames until `done` holds, at most a few seconds of play.
  template <typename F>
  bool FramesUntil(F done) {
    for (int i = 0; i < 200 && !done(); ++i) Frame();
    return done();
  }
  // The callback stores the bytes before it raises the count, so a test that sees deliveries_
  // above 0 can read saved_.
  void StartAutoSave(SaveRecorder::PackMethod pack) {
    recorder_->SaveGame(
        true, record_, std::move(pack), nullptr,
        [this](const Array<int8_t>& save) {
          saved_ = save;
          ++deliveries_;
        },
        nullptr, nullptr, false);
  }

  Ref<Recorder> recorder_;
  Ref<Property> record_;
  Array<int8_t> saved_;
  std::atomic<int> deliveries_{0};
};

}  // namespace

TEST_F(SaveRecorderTest, OwnerLockIsReentrantAndForcedReleaseClearsIt) {
  EXPECT_EQ(SaveRecorderBase::GetInstance(), recorder_);
  recorder_->Lock();
  recorder_->Lock();
  // Two locks less one plain unlock leave one hold, enough to keep the other thread out.
  recorder_->Unlock(false);
  // A host thread, so that the virtual clock waits for it to settle in its poll before time
  // moves, and wakes it when time reaches the poll's end.
  auto taken = std::make_shared<std::atomic<bool>>(false);
  // The thread owns copies of this reference and of the flag, so they stay valid even if a failed
  // assertion leaves the test before Join.
  Ref<Recorder> recorder = recorder_;
  host::Thread other([recorder, taken] {
    recorder->Lock();
    *taken = true;
    recorder->Unlock();
  });
  other.Start();
  host::Sleep(50);
  EXPECT_FALSE(*taken) << "the owner still holds it once";
  recorder_->Unlock(true);
  // Time moves only while this thread sleeps: let it run until the waiting thread's next poll.
  for (int i = 0; i < 100 && !*taken; ++i) host::Sleep(10);
  ASSERT_TRUE(*taken) << "the forced release left the lock held";
  other.Join();
}

TEST_F(SaveRecorderTest, SystemSaveRunsOnTheUiThreadFromAnyThread) {
  recorder_->SaveSystem();
  std::atomic<bool> done{false};
  Ref<Recorder> recorder = recorder_;
  // Off the UI thread the save has to be carried over to it, which happens as FramesUntil runs
  // frames. `done` is set once SaveSystem has returned, so the count of 2 covers the direct call
  // and this one.
  Ref<JThread> worker = New<JThread>(std::function<void()>([recorder, &done] {
    recorder->SaveSystem();
    done = true;
  }));
  worker->Start();
  EXPECT_TRUE(FramesUntil([&] { return done.load(); }));
  EXPECT_EQ(recorder_->systemSaves_, 2);
  EXPECT_TRUE(recorder_->onUiThread_);
}

TEST_F(SaveRecorderTest, AGameSaveDuringAPassIsReservedForItsEnd) {
  recorder_->Lock();  // as the frame loop does for a pass
  // The lock is held, so the request is noted and returns without saving; the counter is still 0
  // below.
  recorder_->SaveGame(false, false);
  EXPECT_TRUE(recorder_->IsReserved(false));
  EXPECT_EQ(recorder_->gameSaves_, 0);
  SKIP_IF_NOT_BUILT(recorder_->SaveGame(true, true));
  recorder_->Unlock(true);
  EXPECT_FALSE(recorder_->IsReserved(false));
  // The forced unlock ends the pass. By now the manual and the automatic request have each run
  // once, through separate counters.
  EXPECT_EQ(recorder_->gameSaves_, 1);
  EXPECT_EQ(recorder_->autoSaves_, 1);
}

TEST_F(SaveRecorderTest, AManualSaveOfARecordPacksEverySlotAndPutsThemBack) {
  // A value the pack function never gives: it yields 1, 2 and 3 for ids 0 to 2. Finding 9 here
  // afterwards shows that the packed slots were not left in the record.
  record_->bins[1] = Bin(9);
  recorder_->SaveGame(
      false, record_, [](int32_t id) { return Bin(int8_t(id + 1)); }, nullptr,
      [this](const Array<int8_t>& save) { saved_ = save; }, nullptr, nullptr, false);
  Ref<Property> loaded = New<Property>();
  // No frames run in between: a manual save has delivered its bytes by the time SaveGame returns.
  loaded->Load(saved_);
  ASSERT_EQ(loaded->bins.Length(), 3);
  EXPECT_EQ(loaded->bins[2][0], 3);
  EXPECT_EQ(record_->bins[1][0], 9) << "the record keeps its own slots";
}

TEST_F(SaveRecorderTest, AQuietGameIsSavedInOneTry) {
  StartAutoSave([](int32_t id) { return Bin(int8_t(id)); });
  ASSERT_TRUE(FramesUntil([&] { return deliveries_ > 0; }));
  const SaveRecorder::AutoSaveLogData log = recorder_->GetAutoSaveLog();
  EXPECT_EQ(log.TryCount, 1);
  // No slot changed between its copies, so none has a miss against it.
  for (int32_t miss : log.DataMis) EXPECT_EQ(miss, 0);
  Ref<Property> loaded = New<Property>();
  loaded->Load(saved_);
  EXPECT_EQ(loaded->ints[1], 2);
  EXPECT_EQ(loaded->bins[2][1], 2);
  EXPECT_TRUE(FramesUntil([&] { return !recorder_->IsAutoSaving(); }));
}

// A slot that changes with every packing while passes run in between is packed under the held
// frame loop on the next try and moves to the front.
TEST_F(SaveRecorderTest, AChangingSlotIsPackedWhileTheLoopIsHeld) {
  // Counts the packings of slot 2. The first two wait for a pass and give 1 and 2, the free try
  // fails, and the third gives 3 in the second try.
  std::atomic<int> counter{0};
  Ref<FormManagerBase> manager(manager_);
  StartAutoSave([&, manager](int32_t id) {
    if (id != 2) return Bin(0);
    // In the free try an update pass runs while the slot packs, so neither copy is usable.
    if (counter < 2) {
      // Waits until the update stamp moves, which needs frames from the test's thread. The limit
      // of two matters: with the loop held on the next try the stamp would stand still and this
      // wait would never end.
      const int64_t stamp = manager->GetUpdateStartTime();
      while (manager->GetUpdateStartTime() == stamp) JThread::Sleep(1);
    }
    return Bin(int8_t(++counter));
  });
  ASSERT_TRUE(FramesUntil([&] { return deliveries_ > 0; }));
  const SaveRecorder::AutoSaveLogData log = recorder_->GetAutoSaveLog();
  EXPECT_EQ(log.TryCount, 2);
  EXPECT_EQ(log.DataIds[0], 2);
  EXPECT_EQ(log.DataMis[0], 1);
}

TEST_F(SaveRecorderTest, ASlotThatNeverPacksFailsAfterFiveTries) {
  // Slot 1 yields a null array in every try, which counts as not packed.
  StartAutoSave([](int32_t id) { return id == 1 ? Array<int8_t>() : Bin(1); });
  ASSERT_TRUE(FramesUntil([&] { return recorder_->GetAutoSaveLog().TryCount == 5; }));
  // Gives a late delivery twenty more frames to show up before the count is checked.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(deliveries_, 0);
}

TEST_F(SaveRecorderTest, ARequestDuringASaveStartsItOverOnTheSameThread) {
  std::atomic<int> requests{0};
  recorder_->SaveGame(
      true, record_, [](int32_t) { return Bin(5); }, nullptr,
      [&](const Array<int8_t>&) {
        ++deliveries_;
        // A newer request while the first one delivers: the running save goes round again.
        if (requests++ == 0) {
          // This request passes no callback. The repeat can therefore reach deliveries_ == 2 only
          // with the first call's arguments; with the newer ones the wait would run out. On the
          // second delivery `requests` is already 1, so no third round starts.
          recorder_->SaveGame(
              true, record_, [](int32_t) { return Bin(6); }, nullptr, nullptr, nullptr, nullptr,
              false);
        }
      },
      nullptr, nullptr, false);
  ASSERT_TRUE(FramesUntil([&] { return deliveries_ >= 2; }));
  EXPECT_EQ(requests, 2) << "the first arguments serve the repeat";
}

TEST_F(SaveRecorderTest, ACoveredScreenMakesTheSaveWait) {
  Ref<app_test::TestForm> cover = Form("cover");
  StartAutoSave([](int32_t) { return Bin(1); });
  // Pushed after the save has begun, so it covers the screens the save started with.
  manager_->Push(cover);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(deliveries_, 0) << "the save waits while its screens are covered";
  manager_->Pop(cover);
  EXPECT_TRUE(FramesUntil([&] { return deliveries_ > 0; }));
}

TEST_F(SaveRecorderTest, CancelStopsARunningSave) {
  StartAutoSave([](int32_t) { return Bin(1); });
  SKIP_IF_NOT_BUILT(recorder_->CancelAutoSave());
  // Holds as soon as the cancel returns, without a frame; the ten frames after it show that
  // nothing is delivered late.
  EXPECT_FALSE(recorder_->IsAutoSaving());
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(deliveries_, 0);
}

TEST(SaveRecorderCopy, CopyKeepsArraysOfTheSameLengthAndFollowsNestedRecords) {
  Ref<Property> src = New<Property>();
  src->ints = Array<int32_t>::Of({7, 8});
  src->strs = Array<String>::Of({u"a"});
  src->pros = Array<Ref<Property>>::Of({New<Property>(), nullptr});
  src->pros[0]->lngs = Array<int64_t>::Of({9});
  Ref<Property> dst = New<Property>();
  // A second handle on the array in dst, so the comparison after the copy tells whether the values
  // went into that array or a new one took its place.
  const Array<int32_t> kept(2);
  dst->ints = kept;
  // The source has no lngs, and the copy must carry that over: this array becomes null instead of
  // surviving.
  dst->lngs = Array<int64_t>::Of({1});
  // The nulls sit opposite those of the source. Slot 0 has to gain a record holding 9, and slot 1
  // has to lose the one it has.
  dst->pros = Array<Ref<Property>>::Of({nullptr, New<Property>()});
  Recorder::CopyProperty(dst, src);
  EXPECT_TRUE(dst->ints == kept);
  EXPECT_EQ(dst->ints[1], 8);
  EXPECT_TRUE(dst->lngs.IsNull());
  EXPECT_EQ(dst->strs[0], String(u"a"));
  EXPECT_EQ(dst->pros[0]->lngs[0], 9);
  EXPECT_FALSE(dst->pros[1]);
  Collect();
}
