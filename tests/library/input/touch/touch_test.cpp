/*
 * Sends hand-made finger motions through the touch system and checks the events that come out. A
 * fixture plays frames: areas are registered, motions are stored by the surface, and the manager's
 * update turns the two into events, which a recording surface keeps as text in the order received.
 * Tests then compare whole frames, from taps and drags to pinches and overlapping areas. Records,
 * pooled options and coordinate conversion are tested on their own, without frames. The expected
 * lists give event types as numbers, and their order is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "library/app/i_application.h"
#include "library/core/core.h"
#include "library/input/canvas.h"
#include "library/input/touch/motion_event.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/input/touch/touch_component.h"
#include "library/util/config.h"

using selka::tessel::surface::MotionEvent;
using selka::tessel::surface::SurfaceBase;
using selka::tessel::surface::SurfaceManagerBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::surface::TouchOption;

namespace {

// Keeps what it is given as "type@id" so that tests compare whole passes.
class RecordingSurface : public SurfaceBase {
 public:
  void OnTouchEvent(Ptr<TouchEvent> e) override {
    // The type is kept as a number, so types that have no name in ToString can be compared as
    // well.
    received.push_back(std::to_string(e->type) + "@" + std::to_string(e->component->id));
    // Copies the fields into an event of its own, so that `last` stays as delivered whatever
    // becomes of `e` after the call.
    last = New<TouchEvent>();
    last->type = e->type;
    last->dx = e->dx;
    last->dy = e->dy;
    last->pinch = e->pinch;
  }
  void Draw(Ptr<selka::tessel::ui::Graphics>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}

  std::vector<std::string> received;
  Ref<TouchEvent> last;
};

// Spells an expected event the way RecordingSurface writes it: type 5 on area 1 is "5@1".
std::string Ev(int32_t type, int32_t id) { return std::to_string(type) + "@" + std::to_string(id); }

// One surface of 480 × 320 under one manager. `areas` stays as it is from frame to frame until a
// test sets it again, as a screen would register the same areas on each draw.
class TouchPass : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = New<RecordingSurface>();
    surface->SetSize(480, 320);
    manager = New<SurfaceManagerBase>();
    manager->surfaceList_.push_back(surface);
  }

  // One frame: the screen registers its areas, then the motions arrive, then the update runs.
  void Frame(const std::vector<Ref<MotionEvent>>& motions) {
    // Areas last for one frame, so the old ones are cleared before the new are registered between
    // Begin and End.
    manager->ClearTouchComponent();
    manager->BeginTouchRegist(nullptr);
    for (const Area& a : areas) surface->AddTouchComponent(a.id, a.x, a.y, a.w, a.h, 0, a.option);
    manager->EndTouchRegist(nullptr);
    // The surface only takes the motions in here; several in one list reach the same update, which
    // is how a tap can begin and end within one pass.
    for (const Ref<MotionEvent>& m : motions) surface->OnReceiveTouchEvent(Ptr<MotionEvent>(m));
    // Cleared just before the update, so that `received` holds this frame's events and nothing
    // older. Tests that need more than one frame must gather them.
    surface->received.clear();
    manager->DoEvents();
  }

  // The single finger has the id 0, in all motions, so consecutive frames continue the same touch.
  static Ref<MotionEvent> Finger(int32_t action, float x, float y) {
    return New<MotionEvent>(action, Array<int32_t>::Of({0}), Array<float>::Of({x, y}),
                            Array<float>(), false);
  }
  // Positions are interleaved, x0, y0, x1, y1, in the order of the ids.
  static Ref<MotionEvent> Fingers(int32_t action, float x0, float y0, float x1, float y1) {
    return New<MotionEvent>(action, Array<int32_t>::Of({0, 1}), Array<float>::Of({x0, y0, x1, y1}),
                            Array<float>(), false);
  }
  // The second finger (id 1) alone, as the touch screen reports it landing or leaving.
  static Ref<MotionEvent> SecondFinger(int32_t action, float x, float y) {
    return New<MotionEvent>(action, Array<int32_t>::Of({1}), Array<float>::Of({x, y}),
                            Array<float>(), false);
  }

  // What AddTouchComponent is given on every frame. The option may be null; where there is one,
  // the area holds a reference to it between frames.
  struct Area {
    int32_t id, x, y, w, h;
    Ref<TouchOption> option;
  };
  std::vector<Area> areas;
  Ref<RecordingSurface> surface;
  Ref<SurfaceManagerBase> manager;
};

}  // namespace

TEST(TouchRecords, KeysPrioritiesAndEventNames) {
  // The id fills the upper 32 bits of the key and the value the lower 32, so an id of -1 reads as
  // ffffffff in the upper half.
  const int64_t key = TouchComponent::GetKey(-1, 5);
  EXPECT_EQ(static_cast<uint64_t>(key) >> 32, 0xffffffffu);
  EXPECT_EQ(TouchComponent::GetId(key), -1);
  EXPECT_EQ(TouchComponent::GetValue(key), 5);
  // A negative value must not reach into the id: -3 widened to 64 bits has all upper bits set, and
  // joining it unmasked would turn the id 7 into -1.
  EXPECT_EQ(TouchComponent::GetId(TouchComponent::GetKey(7, -3)), 7);

  Ref<TouchComponent> area = New<TouchComponent>();
  // Without an option no flag is set, and the check has to cope with the null.
  EXPECT_FALSE(area->Check(TouchOption::FLAG_SAME_ID));
  area->hasCount = 2;
  EXPECT_EQ(area->GetPriority(), -10);
  area->option = New<TouchOption>();
  // The flag replaces the count: hasCount is still 2, which gave -10 a moment ago, but the
  // priority is now 0.
  area->option->flag = TouchOption::FLAG_MIN_PRIORITY;
  EXPECT_EQ(area->GetPriority(), 0);
  // With both priority flags set, the top one wins and gives 3.
  area->option->flag |= TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_SAME_ID;
  // A denied flag reads as unset in Check even though it is set in `flag`.
  area->option->denyFlag = TouchOption::FLAG_SAME_ID;
  EXPECT_EQ(area->GetPriority(), 3);
  EXPECT_FALSE(area->Check(TouchOption::FLAG_SAME_ID));
  area->option->denyFlag = TouchOption::FLAG_TOP_PRIORITY;  // denied bits leave the priority
  EXPECT_EQ(area->GetPriority(), 3);
  EXPECT_FALSE(area->Check(TouchOption::FLAG_TOP_PRIORITY));

  // The two lists together cover -1 to 14, so a new or renumbered type in that range has to be
  // sorted into one of them.
  for (int32_t type : {-1, 1, 3, 5, 6, 10, 11, 12, 13, 14})
    EXPECT_FALSE(TouchEvent::IsPositive(type));
  for (int32_t type : {0, 2, 4, 7, 8, 9}) EXPECT_TRUE(TouchEvent::IsPositive(type));

  Ref<TouchEvent> e = New<TouchEvent>(TouchEvent::TYPE_PINCH, area);
  area->id = 4;
  area->value = 9;
  // TYPE_PINCH has no name in the text and shows its number instead. The pair in brackets is the
  // area's id and value, read when the text is made, as they were set after the event was created.
  EXPECT_EQ(e->ToString().ToUtf8(), "TouchEvent:NONE[12] (4,9)");
  e->type = TouchEvent::TYPE_ON;
  EXPECT_EQ(e->ToString().ToUtf8(), "TouchEvent:TYPE_ON (4,9)");
}

TEST(TouchRecords, PooledOptionsComeBackClearedAfterTheRelease) {
  // Both options stay in use until the buffer is released, so the second must be another object.
  Ptr<TouchOption> first = TouchOption::Create(TouchOption::FLAG_THROUGH);
  Ptr<TouchOption> second = TouchOption::Create();
  EXPECT_NE(first.Get(), second.Get());
  first->Keys(3);
  const Array<int32_t> buffer = first->keys;
  // A second call writes over the first key and keeps the same array, so setting keys on each
  // frame allocates nothing new.
  first->Keys(8);
  EXPECT_EQ(first->keys, buffer);
  EXPECT_EQ(first->keys[0], 8);
  // The arguments are bits that add up: 1 | 4 = 5.
  first->Collision(1)->Collision(4);
  EXPECT_EQ(first->collisionBits, 5);
  // An index of -1 takes the button away again.
  first->Button(2, 0, 0, 0, 100)->Button(-1, 0, 0, 0, 0);
  EXPECT_TRUE(first->button.IsNull());

  // From here on the pool hands out its objects again, starting at the front, so pointers taken
  // before the release may now share an option with someone else.
  TouchOption::ReleaseBuffer();
  Ptr<TouchOption> again = TouchOption::Create();
  EXPECT_EQ(again.Get(), TouchOption::buffer.front().Get());
  // The flag and collision bits set on an option before the release must not show up on a reused
  // one.
  EXPECT_EQ(again->flag, 0);
  EXPECT_EQ(again->collisionBits, 0);
}

TEST(TouchRecords, ARecordKeepsItsArraysUntilThePointerCountChanges) {
  Ref<RecordingSurface> surface = New<RecordingSurface>();
  Ref<SurfaceBase::MotionEventRecord> record = New<SurfaceBase::MotionEventRecord>();
  EXPECT_TRUE(record->IsEmpty());
  record->Copy(surface, New<MotionEvent>(2, Array<int32_t>::Of({0, 1}),
                                         Array<float>::Of({1, 2, 3, 4}), Array<float>(), false));
  // Positions take two numbers a pointer and deltas three, so two pointers need 6 and one needs 3.
  EXPECT_EQ(record->pointerDelta.Length(), 6);
  EXPECT_EQ(record->GetY(1), 4);
  // Going from two pointers to one gives all arrays new lengths. The finger went from x 1 to x 5,
  // but the movement starts at 0 and is not taken across the change.
  record->Copy(surface, New<MotionEvent>(0, Array<int32_t>::Of({0}), Array<float>::Of({5, 6}),
                                         Array<float>(), true));
  EXPECT_EQ(record->pointerIds.Length(), 1);
  EXPECT_EQ(record->pointerPos.Length(), 2);
  EXPECT_EQ(record->pointerDelta.Length(), 3);
  EXPECT_EQ(record->GetDeltaX(), 0);
}

TEST_F(TouchPass, ATapWithinOnePassDownsClicksAndReleases) {
  areas = {{1, 10, 10, 100, 50, nullptr}};
  Frame({Finger(0, 20, 20), Finger(1, 20, 20)});
  // Down (0), click (5) and up (1) come in one update. The entering and held events, 2 and 13, do
  // not appear, since the finger is already gone when the pass ends.
  EXPECT_EQ(surface->received,
            (std::vector<std::string>{Ev(0, 1), Ev(5, 1), Ev(1, 1), Ev(3, 1), Ev(6, 1)}));
}

TEST_F(TouchPass, ATouchOverFramesEntersIsHeldAndClicksOnRelease) {
  areas = {{1, 10, 10, 100, 50, nullptr}};
  Frame({Finger(0, 20, 20)});
  // Entering and being held come before the down event here, and the touch stays readable through
  // CheckTouch until the release.
  EXPECT_EQ(surface->received, (std::vector<std::string>{Ev(2, 1), Ev(13, 1), Ev(0, 1)}));
  EXPECT_TRUE(surface->CheckTouch(1, 0));
  // No motion arrives, yet the resting finger still reports being held.
  Frame({});
  EXPECT_EQ(surface->received, (std::vector<std::string>{Ev(13, 1)}));
  // The finger leaves 14 pixels from where it landed, which still counts as a click; at 15 it no
  // longer does.
  Frame({Finger(1, 34, 20)});
  EXPECT_EQ(surface->received, (std::vector<std::string>{Ev(5, 1), Ev(1, 1), Ev(3, 1), Ev(6, 1)}));
  EXPECT_FALSE(surface->CheckTouch(1, 0));
}

TEST_F(TouchPass, AReleaseFifteenPixelsAwayDragsInsteadOfClicking) {
  areas = {{1, 0, 0, 200, 200, nullptr}};
  Frame({Finger(0, 20, 20)});
  // 35 - 20 = 15 pixels, the first distance that is a drag, even though the finger never reported
  // a move before lifting.
  Frame({Finger(1, 35, 20)});
  ASSERT_FALSE(surface->received.empty());
  EXPECT_EQ(surface->received.front(), Ev(TouchEvent::TYPE_DRAG, 1));
}

TEST_F(TouchPass, ADragReportsTheMovementFromWhereItBegan) {
  areas = {{1, 0, 0, 200, 200, nullptr}};
  Frame({Finger(0, 20, 20)});
  Frame({Finger(2, 50, 60)});
  // The drag comes before the held event, so a handler knows of the movement first.
  EXPECT_EQ(surface->received, (std::vector<std::string>{Ev(7, 1), Ev(13, 1)}));
  EXPECT_EQ(surface->received.size(), 2u);
  // This move adds 5 pixels, fewer than a drag needs to begin, but one already under way goes on.
  Frame({Finger(2, 55, 60)});
  ASSERT_EQ(surface->received.front(), Ev(7, 1));
}

TEST_F(TouchPass, GridDragStepsWholeCellsAndMovesItsBase) {
  // The two arguments are the cell sizes across and down: 0 leaves the x axis without a grid, 10
  // makes steps of ten pixels in y.
  areas = {{1, 0, 0, 200, 200, TouchOption::Drag(0.0f, 10.0f)}};
  Frame({Finger(0, 50, 100)});
  // From 100 to 125 are 25 pixels, two whole cells, so the grid event comes first.
  Frame({Finger(2, 50, 125)});
  ASSERT_FALSE(surface->received.empty());
  EXPECT_EQ(surface->received.front(), Ev(TouchEvent::TYPE_GRID_DRAG, 1));
  areas = {{1, 0, 0, 200, 200, TouchOption::Drag(0.0f, 10.0f)}};
  // Had the base stayed at 100, the 29 pixels would hold two cells again and give another grid
  // drag. Measured from the moved base less than one cell is left, and a plain drag comes instead.
  Frame({Finger(2, 50, 129)});
  EXPECT_EQ(surface->received.front(), Ev(TouchEvent::TYPE_DRAG, 1));
}

TEST_F(TouchPass, TwoFingersSpreadingPinchTheAreaUnderBoth) {
  areas = {{1, 0, 0, 480, 320, nullptr}};
  // The pass in which the second finger lands and moves starts the pinch; its downs are held back.
  Frame({Finger(0, 100, 100), Fingers(261, 100, 100, 200, 100), Fingers(2, 100, 100, 260, 100)});
  EXPECT_EQ(surface->received, (std::vector<std::string>{Ev(11, 1), Ev(12, 1), Ev(13, 1)}));
  // Closing from 160 to 140 is reported by the same type as spreading; the frame after it widens
  // again to 150.
  Frame({Fingers(2, 100, 100, 240, 100)});
  EXPECT_EQ(surface->received.front(), Ev(12, 1));
  EXPECT_EQ(surface->last->type, TouchEvent::TYPE_ON);
  Frame({Fingers(2, 100, 100, 250, 100)});
  ASSERT_EQ(surface->received.front(), Ev(12, 1));
}

// A touch that a second finger joined is no tap: whichever way the fingers leave, the area gets
// its up event but no click, and the next one-finger touch clicks again.
TEST_F(TouchPass, ATouchASecondFingerJoinedNeverClicks) {
  constexpr int32_t SECOND_DOWN = MotionEvent::ACTION_POINTER_DOWN | 512;
  constexpr int32_t SECOND_UP = MotionEvent::ACTION_POINTER_UP | 512;
  using Frames = std::vector<std::vector<Ref<MotionEvent>>>;
  // Here the second finger lands, and the pinch starts, in the same pass as the first finger's
  // down.
  const Frames pinch = {
      {Finger(0, 100, 100), Fingers(261, 100, 100, 200, 100), Fingers(2, 100, 100, 260, 100)},
      {Fingers(2, 100, 100, 240, 100)}};
  // Here the first finger has been down for a frame and is moving when the second lands; the
  // landing comes as a motion with that finger alone, beside the first one's own move.
  const Frames joined = {{Finger(0, 100, 100)},
                         {SecondFinger(SECOND_DOWN, 200, 100), Finger(2, 102, 100)},
                         {Fingers(2, 103, 100, 240, 100)}};
  const struct {
    const char* order;
    Frames before;
    std::vector<Ref<MotionEvent>> release;
  } cases[] = {
      {"a pinch, then the first finger lifts alone", pinch, {Finger(1, 100, 100)}},
      {"a pinch, then both fingers lift together",
       pinch,
       {SecondFinger(SECOND_UP, 240, 100), Finger(1, 100, 100)}},
      {"a second finger joins a moving one, then the first lifts", joined, {Finger(1, 103, 100)}},
      {"the second finger lifts while the first moves, then the first lifts",
       {joined[0], joined[1], joined[2], {SecondFinger(SECOND_UP, 240, 100), Finger(2, 104, 100)}},
       {Finger(1, 104, 100)}},
  };
  areas = {{1, 0, 0, 480, 320, nullptr}};
  // All cases run on the same surface and manager, so whatever one leaves behind would disturb the
  // next. The tap at the end of each case shows that the mark of a joined touch is gone.
  for (const auto& c : cases) {
    // Frame() empties `received`, so the events of all frames are gathered here; a click in an
    // early frame counts as much as one at the release.
    std::vector<std::string> seen;
    for (const auto& frame : c.before) {
      Frame(frame);
      seen.insert(seen.end(), surface->received.begin(), surface->received.end());
    }
    Frame(c.release);
    // Exactly one up event, in the frame where the last finger leaves, even where the second
    // finger lifted a frame earlier.
    EXPECT_EQ(std::count(surface->received.begin(), surface->received.end(), Ev(1, 1)), 1)
        << c.order;
    seen.insert(seen.end(), surface->received.begin(), surface->received.end());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Ev(5, 1)), 0) << c.order;

    // A plain tap with 2 pixels of movement, well within a click's tolerance.
    Frame({Finger(0, 50, 50)});
    Frame({Finger(1, 52, 50)});
    EXPECT_EQ(surface->received, (std::vector<std::string>{Ev(5, 1), Ev(1, 1), Ev(3, 1), Ev(6, 1)}))
        << "a tap after " << c.order;
  }
}

TEST_F(TouchPass, TheHigherPriorityAreaTakesTheTouchAndThroughAreasPassItOn) {
  areas = {{1, 0, 0, 200, 200, nullptr},
           {2, 0, 0, 200, 200, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY)}};
  Frame({Finger(0, 20, 20), Finger(1, 20, 20)});
  // The text from the @ on is the area's id; the lower area must get nothing at all, not merely no
  // click.
  for (const std::string& e : surface->received) EXPECT_EQ(e.substr(e.find('@')), "@1");
  areas = {{1, 0, 0, 200, 200, nullptr},
           {2, 0, 0, 200, 200,
            TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_THROUGH)}};
  Frame({Finger(0, 20, 20), Finger(1, 20, 20)});
  // A tap within one pass gives an area five events, so ten means that both areas got the full
  // set: the upper one took the touch and let it through.
  EXPECT_EQ(surface->received.size(), 10u);
}

TEST_F(TouchPass, RegistrationOutsideDrawingGivesNone) {
  // While registration is off, AddTouchComponent gives null, so a caller that goes on to use the
  // area has to check for it.
  surface->SetTouchRegistEnable(false);
  EXPECT_FALSE(surface->AddTouchComponent(1, 0, 0, 10, 10, 0, nullptr));
  // The left and top edges belong to the rectangle, the right and bottom ones do not: from 10 with
  // a width of 5 it covers 10 to 14, and 15 is outside.
  EXPECT_TRUE(SurfaceBase::CheckHitPointRect(10, 10, 10, 10, 5, 5));
  EXPECT_FALSE(SurfaceBase::CheckHitPointRect(15, 10, 10, 10, 5, 5));
  // At 200 percent and an offset of 40, a touch at 45 is (45 - 40) / 2 = 2.5, cut to 2. At 39 it
  // is -0.5, which is cut toward zero and gives 0, not -1. The width of 480 becomes 240.
  surface->SetScaleRatio(200);
  surface->SetX(40);
  surface->SetSize(480, 100);
  EXPECT_EQ(surface->ScreenTouchToLocal(45, 0)[0], 2);
  EXPECT_EQ(surface->ScreenTouchToLocal(39, 0)[0], 0);
  EXPECT_EQ(surface->GetGameWidth(), 240);
}

namespace {

// A desktop application whose mouse was the last input device.
class CursorApp : public selka::tessel::ui::IApplication {
 public:
  // Registers the object as the current application, which is how a surface finds the cursor
  // without being given the app. IApplication::Reset has to undo this before the object goes.
  CursorApp() { Init(this); }
  void OnUpdate() override {}
  void OnDraw() override {}
};

}  // namespace

// The mouse cursor in the surface's pixels, and the map point under it for a zoomed view; without
// a cursor the view's own cursor stands for it.
TEST(TouchSurface, TheMouseCursorReadsInLocalPixelsAndOnTheMap) {
  using selka::common::cfg::Config;
  using selka::tessel::type::Point;
  using selka::tessel::ui::Canvas;
  // Both settings are static, so they are saved here and put back at the end for the tests that
  // follow.
  const int32_t appliType = Config::APPLI_TYPE;
  const Canvas::InputDevices device = Canvas::lastInputDevice_;
  Ref<RecordingSurface> surface = New<RecordingSurface>();
  surface->SetLocation(40, 10);
  surface->SetScaleRatio(200);
  // No application exists yet, so there is no cursor, and the map form falls back on the view's
  // own cursor (70, 80), its third and fourth arguments.
  EXPECT_TRUE(surface->GetMouseCursor().IsEmpty());
  EXPECT_EQ(surface->GetMouseCursor(5, 5, 70, 80, 100, 200, 50), Point(70, 80, 0));

  Ref<CursorApp> app = New<CursorApp>();
  // The cursor counts only with this application type and with the mouse as the last device used,
  // so both are set before it is read.
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  Canvas::lastInputDevice_ = Canvas::InputDevices::Mouse;
  app->SetMouseCursor(Point(61, 50, 7));
  // (61 - 40) / 2 = 10.5, cut to 10, and (50 - 10) / 2 = 20; the third coordinate passes through
  // unscaled.
  EXPECT_EQ(surface->GetMouseCursor(), Point(10, 20, 7));
  // The local point (10, 20) lies (5, 15) from the view's corner at (5, 5). At a zoom of 50
  // percent that is (10, 30) on the map, and added to the map origin (100, 200) it gives (110,
  // 230).
  EXPECT_EQ(surface->GetMouseCursor(5, 5, 70, 80, 100, 200, 50), Point(110, 230, 0));

  Config::APPLI_TYPE = appliType;
  Canvas::lastInputDevice_ = device;
  // Done while `app` still holds the object, so no pointer to a destroyed application is left
  // registered.
  selka::tessel::ui::IApplication::Reset();
}
