// The screen stack's order of steps, catch-up, waits, and changes from another thread.

#include <atomic>
#include <utility>

#include "library/core/java/lang/j_thread.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using java::lang::JThread;
using Steps_ = std::vector<std::string>;
// A screen starts in INIT, goes to DRAW once its update is complete and back to PREUPDATE once
// drawn. A pop sets FINISH, and the screen stays on the stack until its finish step has run.
constexpr int32_t INIT = FormManagerBase::MODE_INIT;
constexpr int32_t PREUPDATE = FormManagerBase::MODE_PREUPDATE;
constexpr int32_t DRAW = FormManagerBase::MODE_DRAW;
constexpr int32_t FINISH = FormManagerBase::MODE_FINISH;

// Finishing runs top down before initialising runs bottom up, and a frame updates only the top.
TEST_F(StackTest, FinishesTopDownThenInitialisesBottomUp) {
  Ref<TestForm> a = Form("A"), b = Form("B"), c = Form("C");
  manager_->Push(a);
  manager_->Push(b);
  Frame();
  EXPECT_EQ(TakeSteps(), (Steps_{"A.Init", "B.Init", "B.Update", "A.Draw", "B.Draw"}));

  // These four calls run no step of any screen themselves; the next frame carries them all out,
  // the finishes before the initialisations.
  manager_->Pop(b);
  manager_->Pop(a);
  manager_->Push(c);
  manager_->Push(Form("D"));
  Frame();
  EXPECT_EQ(TakeSteps(),
            (Steps_{"B.Finish", "A.Finish", "C.Init", "D.Init", "D.Update", "C.Draw", "D.Draw"}));
  EXPECT_EQ(manager_->GetFormsNum(), 2);
}

TEST_F(StackTest, AScreenIsUpdatedAgainOnlyAfterItWasDrawn) {
  Ref<TestForm> a = Form("A");
  manager_->Push(a);
  manager_->Execute();
  // No draw came between the two calls, so A is still in DRAW and this one leaves it alone.
  manager_->Execute();
  EXPECT_EQ(a->updates_, 1);
  EXPECT_EQ(a->GetProcessMode(), DRAW);
  manager_->OnDraw();
  EXPECT_EQ(a->GetProcessMode(), PREUPDATE);
  manager_->Execute();
  EXPECT_EQ(a->updates_, 2);
}

TEST_F(StackTest, AnUpdateThatAnswersFalseKeepsTheFrameOpen) {
  Ref<TestForm> a = Form("A");
  // Three updates answer false and the fourth true, so a single Execute makes four calls before A
  // may be drawn.
  a->falseUpdates_ = 3;
  manager_->Push(a);
  manager_->Execute();
  EXPECT_EQ(a->updates_, 4);
  EXPECT_EQ(a->GetProcessMode(), DRAW);
}

TEST_F(StackTest, InitOrFinishAnsweringFalseIsRetriedAndToastedOnce) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  a->initResult_ = false;
  b->initResult_ = false;
  manager_->Push(a);
  manager_->Push(b);
  // While initialisation answers false the screens stay in INIT and B gets no update. Two screens
  // failing over two frames still give one toast.
  Frame();
  Frame();
  EXPECT_EQ(a->GetProcessMode(), INIT);
  EXPECT_EQ(manager_->toasts_, 1);
  a->initResult_ = true;
  b->initResult_ = true;
  Frame();
  // B initialises and has its first update within the same frame; a count of 1 also shows that the
  // failing frames made none.
  EXPECT_EQ(b->updates_, 1);
}

// A screen with its own update rate runs 1 and 2 updates by turns under a target of 20.
TEST_F(StackTest, UpdateRateAboveTheFrameRateAlternates) {
  Ref<TestForm> a = Form("A");
  // The second argument is the update rate: 30 updates over 20 frames is 1.5 a frame, so six
  // frames make nine updates.
  a->SetFrameRate(-1, 30, false);
  manager_->Push(a);
  std::vector<int> perFrame;
  for (int i = 0; i < 6; ++i) {
    const int before = a->updates_;
    Frame();
    perFrame.push_back(a->updates_ - before);
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

// One case: the milliseconds since the previous frame, whether the screen allows frame skipping,
// and the updates expected in that frame.
struct CatchUp {
  int64_t gap;
  bool frameSkip;
  int updates;
};

class CatchUpTest : public StackTest, public ::testing::WithParamInterface<CatchUp> {};

// The budget is two frames; a gap of a second or more is not caught up.
TEST_P(CatchUpTest, SlowFramesAreCaughtUpWithinTwoFrames) {
  Ref<TestForm> a = Form("A");
  a->SetFrameRate(GetParam().frameSkip);
  manager_->Push(a);
  // Two ordinary frames come first, so the gap is measured on a screen that was already on top and
  // updated.
  Frame();
  Frame();
  const int before = a->updates_;
  Frame(GetParam().gap);
  EXPECT_EQ(a->updates_ - before, GetParam().updates);
  if (GetParam().updates == 2) {
    EXPECT_EQ(a->frameSkipped_.back(), true);
  }
}

// At 20 frames a second a frame lasts 50 ms. A gap of 50 gives one update and 120 gives two; 300
// would cover six but stops at the budget of two. At 1000 the lost time is dropped, and without
// frame skipping 120 gives one.
INSTANTIATE_TEST_SUITE_P(Gaps, CatchUpTest,
                         ::testing::Values(CatchUp{50, true, 1}, CatchUp{120, true, 2},
                                           CatchUp{300, true, 2}, CatchUp{1000, true, 1},
                                           CatchUp{120, false, 1}));

TEST_F(StackTest, NoCatchUpWhenAnotherScreenWasOnTopOrAfterDeactivation) {
  Ref<TestForm> a = Form("A");
  a->SetFrameRate(true);
  manager_->Push(a);
  Frame();
  // The same 300 ms gap gives two updates in the cases above; deactivating in between drops the
  // lost time, so one is left.
  manager_->Deactivate();
  const int before = a->updates_;
  Frame(300);
  EXPECT_EQ(a->updates_ - before, 1);
}

// The screen below is updated in the same frame when the top one pops itself.
TEST_F(StackTest, ATopScreenThatPopsItselfHandsTheFrameOn) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  Frame();
  manager_->Push(b);
  Frame();
  TakeSteps();
  Ptr<TestForm> popping = b;
  b->onUpdate_ = [popping] { popping->Pop(); };
  Frame();
  // B has no draw step, because it finishes and leaves the stack before the frame is drawn.
  EXPECT_EQ(TakeSteps(), (Steps_{"B.Update", "B.Finish", "A.Update", "A.Draw"}));
}

TEST_F(StackTest, APoppedScreenStaysReadableUntilItFinished) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  manager_->Push(b);
  Frame();
  // Pop just marks the screen, so the count stays 2 until the pass below runs the finish step and
  // removes it.
  manager_->Pop();
  EXPECT_EQ(manager_->GetFormsNum(), 2);
  EXPECT_EQ(b->GetProcessMode(), FINISH);
  manager_->ExecuteInitAndFinish();
  EXPECT_EQ(manager_->GetFormsNum(), 1);
}

TEST_F(StackTest, PopUncoversAScreenWaitingToBeDrawn) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  Frame();
  manager_->Execute();  // A waits to be drawn
  manager_->Push(b);
  manager_->Pop(b);
  // A was in DRAW before B covered it. Uncovering it puts it back to PREUPDATE, so it can be
  // updated again without first being drawn.
  EXPECT_EQ(a->GetProcessMode(), PREUPDATE);
}

TEST_F(StackTest, PushingAScreenAgainMovesItAndKeepsItsMode) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  manager_->Push(b);
  Frame();
  manager_->Push(a);
  EXPECT_EQ(manager_->GetTopForm(), a);
  EXPECT_EQ(a->GetProcessMode(), PREUPDATE);
  TakeSteps();
  Frame();
  // There is no A.Init, since the move kept A's mode, and B is now drawn first because it lies
  // below A.
  EXPECT_EQ(TakeSteps(), (Steps_{"A.Update", "B.Draw", "A.Draw"}));
}

TEST_F(StackTest, PushRelativeToAScreenThatIsNotAlive) {
  Ref<TestForm> a = Form("A"), b = Form("B"), c = Form("C"), d = Form("D");
  manager_->Push(a);
  Frame();
  manager_->Push(b);  // still initialising
  // B has not initialised yet, so it does not serve as an anchor: C goes to the top of the stack,
  // and D below goes to the very bottom rather than directly under B.
  manager_->Push(b, c, false);
  EXPECT_EQ(manager_->GetTopForm(), c);
  manager_->Push(b, d, true);
  EXPECT_EQ(manager_->GetDownForm(), d);
  manager_->Push(a, Form("E"), false);
  EXPECT_EQ(manager_->GetForm(2)->GetProcessMode(), INIT);
  // From the bottom the stack is now D, A, E, B, C: A moved to index 1 because of D, and E sits
  // directly above it at index 2.
  EXPECT_EQ(manager_->GetFormIndex(a), 1);
}

TEST_F(StackTest, ChangeCurrentFormKeepsAScreenAlreadyOnTheStack) {
  Ref<TestForm> a = Form("A"), b = Form("B"), c = Form("C");
  manager_->Push(a);
  manager_->Push(b);
  manager_->Push(c);
  Frame();
  TakeSteps();
  manager_->ChangeCurrentForm(a);
  EXPECT_EQ(manager_->GetTopForm(), a);
  EXPECT_EQ(b->GetProcessMode(), FINISH);
  EXPECT_EQ(c->GetProcessMode(), FINISH);
  EXPECT_EQ(a->GetProcessMode(), PREUPDATE);
  Frame();
  // A is neither finished nor initialised again; the screens above it finish from the top down.
  EXPECT_EQ(TakeSteps(), (Steps_{"C.Finish", "B.Finish", "A.Update", "A.Draw"}));
}

// A screen that replaces the stack with itself from its own step starts over.
TEST_F(StackTest, ChangeCurrentFormFromItsOwnUpdateInitialisesAgain) {
  Ref<TestForm> s = Form("S"), other = Form("O");
  manager_->Push(other);
  manager_->Push(s);
  Frame();
  TakeSteps();
  Ptr<FormManagerBase> manager = manager_;
  Ptr<TestForm> self = s;
  bool once = true;
  s->onUpdate_ = [manager, self, &once] {
    // The flag limits the change to the first update. S is updated a second time in this same
    // frame, and without the flag it would replace the stack again.
    if (std::exchange(once, false)) manager->ChangeCurrentForm(self);
  };
  Frame();
  // S starts over without a finish step of its own; O is the one that finishes.
  EXPECT_EQ(TakeSteps(), (Steps_{"S.Update", "O.Finish", "S.Init", "S.Update", "S.Draw"}));
}

TEST_F(StackTest, RemoveAllDialogsStopsAtTheTopmostMainWindowAndSparesTheBottom) {
  Ref<TestForm> bottom = Form("Bottom", false), game = Form("Game"), sub = Form("Sub", false);
  manager_->Push(bottom);
  manager_->Push(game);
  manager_->Push(sub);
  Frame();
  // The sweep goes down from the top and ends at Game, so Bottom stays although it is not a main
  // window either.
  manager_->RemoveAllDialogs();
  EXPECT_EQ(sub->GetProcessMode(), FINISH);
  EXPECT_NE(game->GetProcessMode(), FINISH);
  EXPECT_NE(bottom->GetProcessMode(), FINISH);
}

// A wait set by the top screen counts passes and holds the updates meanwhile.
TEST_F(StackTest, AWaitHoldsUpdatesForItsCount) {
  Ref<TestForm> a = Form("A");
  manager_->Push(a);
  Frame();
  Ptr<FormManagerBase> manager = manager_;
  bool once = true;
  a->onUpdate_ = [manager, &once] {
    if (std::exchange(once, false)) manager->SetWait(3);
  };
  Frame();
  // The wait is set during update 2. The next frame makes no update, and the one after it ends the
  // wait and makes update 3 in the same pass.
  EXPECT_EQ(a->updates_, 2);
  EXPECT_TRUE(manager_->IsWait());
  Frame();
  EXPECT_EQ(a->updates_, 2);
  Frame();
  EXPECT_FALSE(manager_->IsWait());
  EXPECT_EQ(a->updates_, 3);
}

TEST_F(StackTest, ScreensBelowAreDrawnOnlyWhenMainWindowsOrShownThrough) {
  Ref<TestForm> game = Form("Game"), mid = Form("Mid", false), top = Form("Top", false);
  manager_->Push(game);
  manager_->Push(mid);
  manager_->Push(top);
  manager_->Execute();
  manager_->Draw(nullptr);  // the pushes asked for a full draw
  // The steps of the full draw are thrown away, so the next list shows what an ordinary draw does:
  // Mid, a dialog between Game and Top, is left out.
  TakeSteps();
  manager_->Draw(nullptr);
  EXPECT_EQ(TakeSteps(), (Steps_{"Game.Draw", "Top.Draw"}));
  top->showLower_ = true;
  manager_->Draw(nullptr);
  EXPECT_EQ(TakeSteps(), (Steps_{"Game.Draw", "Mid.Draw", "Top.Draw"}));
}

// A failing step reaches the application's update hook; the stack is left usable.
TEST_F(StackTest, AFailingUpdatePropagatesAndTheStackGoesOn) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  manager_->Push(b);
  Frame();
  bool fail = true;
  b->onUpdate_ = [&fail] {
    if (std::exchange(fail, false)) throw IllegalStateException(u"storm");
  };
  EXPECT_THROW(manager_->Execute(), IllegalStateException);
  // The exception leaves B on the stack as the current screen, so it can still be popped in the
  // normal way.
  EXPECT_EQ(manager_->GetCurrentForm(), b);
  manager_->Pop(b);
  Frame();
  EXPECT_EQ(manager_->GetTopForm(), a);
  // A was covered by B from the start, so its single update is the one in the frame that finished
  // B.
  EXPECT_EQ(a->updates_, 1);
}

TEST_F(StackTest, PauseAndFrameAdvance) {
  Ref<TestForm> a = Form("A");
  manager_->Push(a);
  Frame();
  manager_->SetPause(true);
  Frame();
  Frame();
  EXPECT_EQ(a->updates_, 1);
  // One advance allows one update: the first of the two frames uses it up, the second makes none,
  // and the pause stays on.
  manager_->FrameAdvance();
  Frame();
  Frame();
  EXPECT_EQ(a->updates_, 2);
  EXPECT_TRUE(manager_->IsPause());
}

TEST_F(StackTest, UpdateLockCountsAndGivesBackTheTimeHeld) {
  manager_->LockUpdate();
  manager_->LockUpdate();
  // An inner unlock answers 0 because a lock is still held. The outermost one answers the time
  // held, which may itself be 0, hence the check for at least 0.
  EXPECT_EQ(manager_->UnlockUpdate(), 0);
  EXPECT_GE(manager_->UnlockUpdate(), 0);
  EXPECT_EQ(manager_->UnlockUpdate(), 0);  // more unlocks than locks leave it at zero
  manager_->LockUpdate();
  EXPECT_GE(manager_->UnlockUpdate(), 0);
}

// ---- other threads ----

class ThreadStackTest : public StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    Ptr<IApplication> app = app_;
    // The host runs the application's queued UI methods through this hook, which is how work
    // handed over by a worker gets done on the UI thread.
    host::SetUiTaskHook([app] { app->ExecuteUIMethods(); });
  }
};

TEST_F(ThreadStackTest, PushAndPopFromAWorkerRunOnTheUiThread) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  Frame();
  std::atomic<bool> pushed{false}, popped{false};
  Ref<FormManagerBase> manager(manager_);
  Ref<JThread> worker = New<JThread>(std::function<void()>([manager, b, &pushed, &popped] {
    manager->Push(b);
    pushed = true;
    while (b->updates_ == 0) JThread::Sleep(5);
    manager->Pop(b);
    popped = true;
  }));
  worker->Start();
  // The test's own thread plays the UI thread, so frames must keep running for the worker to get
  // on. The limit turns a stuck worker into a failed check rather than an endless loop.
  for (int i = 0; i < 100 && !popped; ++i) Frame();
  ASSERT_TRUE(popped);
  // The worker's pop may have come after the last pass, so one more frame lets B finish and leave
  // the stack.
  Frame();
  EXPECT_EQ(manager_->GetTopForm(), a);
  EXPECT_EQ(b->updates_ >= 1, true);
}

// A change of the current screen from another thread parks the frame loop while it works.
TEST_F(ThreadStackTest, ChangeCurrentFormFromAWorkerParksTheFrameLoop) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  Frame();
  std::atomic<bool> changed{false};
  // Starting at -1 keeps a worker that never took its measurement from passing as the expected 0.
  std::atomic<int> updatesWhileParked{-1};
  Ref<FormManagerBase> manager(manager_);
  Ref<JThread> worker = New<JThread>(std::function<void()>([&, manager, a, b] {
    // From here to EndSynchronize the frame loop is held, so A's update count must not move during
    // the 200 ms sleep.
    manager->BeginSynchronize();
    const int before = a->updates_;
    JThread::Sleep(200);
    updatesWhileParked = a->updates_ - before;
    manager->EndSynchronize();
    manager->ChangeCurrentForm(b);
    changed = true;
  }));
  worker->Start();
  for (int i = 0; i < 100 && !changed; ++i) Frame();
  ASSERT_TRUE(changed);
  EXPECT_EQ(updatesWhileParked, 0);
  Frame();
  EXPECT_EQ(manager_->GetTopForm(), b);
  EXPECT_EQ(manager_->GetFormsNum(), 1);
  EXPECT_GE(b->updates_, 1);
}

TEST_F(ThreadStackTest, WaitLateUpdateReturnsAfterAPass) {
  manager_->Push(Form("A"));
  std::atomic<bool> released{false};
  Ref<FormManagerBase> manager(manager_);
  Ref<JThread> worker =
      New<JThread>(std::function<void()>([&, manager] { released = manager->WaitLateUpdate(); }));
  worker->Start();
  // The flag takes the call's answer, so it stays false both when the wait has not returned and
  // when it answers false.
  for (int i = 0; i < 20 && !released; ++i) Frame();
  EXPECT_TRUE(released);
}

// Termination aborts every library thread at its next sleep and finishes the screens; the
// application quits once the stack is empty.
TEST_F(ThreadStackTest, AnOrderlyQuitWithWorkersRunning) {
  Ref<TestForm> a = Form("A"), b = Form("B");
  manager_->Push(a);
  manager_->Push(b);
  Frame();
  std::atomic<int> ended{0};
  std::vector<Ref<JThread>> workers;
  for (int i = 0; i < 4; ++i) {
    Ref<FormManagerBase> manager(manager_);
    workers.push_back(New<JThread>(std::function<void()>([&ended, manager] {
      struct Count {
        std::atomic<int>& n;
        // The loop below has no exit of its own, so the count is kept by a destructor, which also
        // runs when the abort unwinds the thread out of its sleep.
        ~Count() { ++n; }
      } count{ended};
      for (;;) {
        // The lock is given back before the sleep, where the abort strikes, so an ended worker
        // does not leave updates locked.
        manager->LockUpdate();
        manager->UnlockUpdate();
        JThread::Sleep(7);
      }
    })));
    workers.back()->Start();
  }
  Frame();
  app_->Terminate();
  // The second call must change nothing: the application still quits exactly once, as checked at
  // the end.
  app_->Terminate();
  EXPECT_EQ(a->GetProcessMode(), FINISH);
  EXPECT_EQ(b->GetProcessMode(), FINISH);
  // Terminating marks the screens but does not run their finish steps; these frames do, while the
  // workers reach their next sleep and end.
  for (int i = 0; i < 50 && ended < 4; ++i) Frame();
  EXPECT_EQ(ended, 4);
  EXPECT_EQ(manager_->GetFormsNum(), 0);
  EXPECT_TRUE(app_->TerminateCheck(false));
  EXPECT_EQ(app_->quits_, 1);
}

}  // namespace
}  // namespace app_test
