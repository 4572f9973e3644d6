// The field's camera over the home port: the cursor and the camera kept inside the map's scroll
// range, the zoom that keeps the view's centre, and a drag that the camera follows and that
// glides on after the finger lets go; and on a ship's storey, the touches of the build states and
// a walker chosen by touch.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/form/sub_form_screens.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_view.h"
#include "game/surface/touch_effect.h"
#include "host/clock/clock.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/keys.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/util/vector3d.h"
#include "tests/support/blank_play.h"
#include "tests/support/fresh_game.h"
#include "tests/support/touch_event.h"

using marrowtide::form::GameForm;
using marrowtide::game::Player;
using marrowtide::game::Wharf;
using marrowtide::game::map::WharfMap;
using marrowtide::main::AppData;
using selka::tessel::surface::TouchEvent;

namespace {

// A play-through before its first ship: the field shows the home port, here a bare map whose
// scroll range is set by hand.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    Ref<Wharf> dock = New<Wharf>();
    map_ = New<WharfMap>();
    dock->wharfMap_ = map_;
    app_->player_->wharf_ = dock;
    SetRange(0, 0, 1000, 800);
    Ptr<marrowtide::surface::GameView> view = marrowtide::surface::GameView::GetInstance();
    view->SetSize(240, 280);
    view->SetScaleRatio(100);
    form_ = New<GameForm>();
    form_->scale_ = 100;
  }
  void SetRange(int32_t x, int32_t y, int32_t w, int32_t h) {
    map_->viewX_ = x;
    map_->viewY_ = y;
    map_->viewW_ = w;
    map_->viewH_ = h;
    map_->bboxX_ = x;
    map_->bboxY_ = y;
    map_->bboxW_ = w;
    map_->bboxH_ = h;
  }
  void Touch(int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    form_->OnTouchCamera(type, 0, test_support::TouchAt(type, x, y, dx, dy));
  }
  Array<int32_t> Cursor() { return app_->player_->GetCursor(); }

  test_support::FreshGame fresh_;
  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Ref<WharfMap> map_;
  Ref<GameForm> form_;
};

TEST_F(CameraTest, TheCursorKeepsClearOfTheFarEdgesAndTheCameraInsideTheRange) {
  // The field is 240 × 255 map units at 100 %.
  ASSERT_EQ(form_->GetGameWidth(), 240);
  ASSERT_EQ(form_->GetGameHeight(), 255);
  form_->SetCursor(5000, 5000, true);
  EXPECT_EQ(Cursor()[0], 994);
  EXPECT_EQ(Cursor()[1], 794);
  EXPECT_EQ(form_->camX_, 760);
  EXPECT_EQ(form_->camY_, 545);
  form_->SetCursor(-50, 100, true);
  EXPECT_EQ(Cursor()[0], 0);
  EXPECT_EQ(form_->camX_, 0);
  // On a map smaller than the field the camera keeps the map's left and top edges.
  SetRange(0, 0, 100, 100);
  form_->SetCursor(60, 60, true);
  EXPECT_EQ(form_->camX_, 0);
  EXPECT_EQ(form_->camY_, 0);
  // Without the limit, the home port's cursor and camera go anywhere.
  form_->SetCursor(5000, 5000, false);
  EXPECT_EQ(Cursor()[0], 5000);
  EXPECT_EQ(form_->camX_, 5000 - 120);
}

// Wherever it is sent, at every zoom, the camera stops at the scroll range's edges, and on a map
// smaller than the field it keeps the map's left and top edges at the field's.
TEST_F(CameraTest, TheCameraStopsAtTheRangesEdgesAtEveryZoom) {
  for (const int32_t zoom : {60, 100, 200}) {
    SCOPED_TRACE(zoom);
    SetRange(0, 0, 1000, 800);
    form_->SetScale(zoom);
    const int32_t w = form_->GetGameWidth();
    const int32_t h = form_->GetGameHeight();
    EXPECT_EQ(w, 240 * 100 / zoom);
    form_->SetCameraPosition(5000, 5000);
    EXPECT_EQ(form_->camX_, 1000 - w);
    EXPECT_EQ(form_->camY_, 800 - h);
    form_->SetCameraPosition(-5000, -5000);
    EXPECT_EQ(form_->camX_, 0);
    EXPECT_EQ(form_->camY_, 0);
    SetRange(0, 0, 100, 80);
    form_->SetCameraPosition(300, 300);
    EXPECT_EQ(form_->camX_, 0);
    EXPECT_EQ(form_->camY_, 0);
  }
}

TEST_F(CameraTest, AZoomKeepsTheViewsCentreAndTheSameZoomChangesNothing) {
  form_->SetCursor(500, 400, true);
  const int32_t centreX = form_->camX_ + form_->GetGameWidth() / 2;
  const int32_t centreY = form_->camY_ + form_->GetGameHeight() / 2;
  form_->SetScale(200);
  EXPECT_EQ(form_->GetScale(), 200);
  EXPECT_EQ(form_->GetGameWidth(), 120);
  EXPECT_NEAR(form_->camX_ + form_->GetGameWidth() / 2, centreX, 1);
  EXPECT_NEAR(form_->camY_ + form_->GetGameHeight() / 2, centreY, 1);
  form_->SetScale(500);
  EXPECT_EQ(form_->GetScale(), 200);
  const int32_t camX = form_->camX_;
  form_->SetScale(200);
  EXPECT_EQ(form_->camX_, camX);
}

TEST_F(CameraTest, ADragMovesTheViewWithTheFingerAndGlidesOnWithItsLastStep) {
  form_->SetCursor(500, 400, true);
  const int32_t camX = form_->camX_;
  const int32_t camY = form_->camY_;
  Touch(TouchEvent::TYPE_DOWN, 120, 140);
  // Three pixels are no drag yet.
  Touch(TouchEvent::TYPE_GRID_DRAG, 123, 140, 3, 0);
  EXPECT_EQ(form_->camX_, camX);
  Touch(TouchEvent::TYPE_GRID_DRAG, 130, 140, 7, 0);
  Touch(TouchEvent::TYPE_GRID_DRAG, 140, 135, 10, -5);
  // The content follows the finger: the camera moves against it.
  EXPECT_EQ(form_->camX_, camX - 17);
  EXPECT_EQ(form_->camY_, camY + 5);
  Touch(TouchEvent::TYPE_UP, 140, 135);
  EXPECT_FLOAT_EQ(form_->touchCameraSpeed_->x_, -10);
  EXPECT_FLOAT_EQ(form_->touchCameraSpeed_->z_, 5);
  // A tap after a drag does nothing.
  Touch(TouchEvent::TYPE_CLICK, 140, 135);
  // The glide runs down by 1.75 a frame and stops below half a unit.
  const int32_t released = form_->camX_;
  int32_t frames = 0;
  while ((form_->touchCameraSpeed_->x_ != 0 || form_->touchCameraSpeed_->z_ != 0) && frames < 50) {
    EXPECT_TRUE(form_->MoveCursor());
    frames++;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_LT(form_->camX_, released - 10);
  EXPECT_FALSE(form_->MoveCursor());
}

TEST_F(CameraTest, AWheelNotchAlwaysStartsAGestureWhileAPinchGoesOnWithinItsPause) {
  host::UseVirtualClock(1'700'000'000'000);
  form_->pinchScaleValue_ = 120;
  const auto pinch = [&](int32_t by) {
    Ref<TouchEvent> e = New<TouchEvent>();
    e->type = TouchEvent::TYPE_PINCH;
    e->pinch = by;
    form_->OnTouchCamera(TouchEvent::TYPE_PINCH, 0, e);
  };
  // Two fingers: the first event snaps out of the dead band, the next one 100 ms later goes on.
  pinch(10);
  EXPECT_EQ(form_->pinchScaleValue_, 150);
  EXPECT_EQ(form_->GetScale(), 110);
  host::Sleep(100);
  pinch(-30);
  EXPECT_EQ(form_->pinchScaleValue_, 120);
  EXPECT_EQ(form_->GetScale(), 100);
  // The wheel: every notch is a gesture of its own, so it leaves the band at once.
  selka::tessel::ui::KInput::mouseWheelMove_ = true;
  pinch(-10);
  EXPECT_EQ(form_->pinchScaleValue_, 90);
  EXPECT_EQ(form_->GetScale(), 90);
  selka::tessel::ui::KInput::mouseWheelMove_ = false;
  host::UseRealClock();
}

// The game's row of a screen type.
marrowtide::form::SubFormScreen Screen(int32_t type) {
  if (marrowtide::form::SubFormScreens::Find(type) == nullptr) {
    marrowtide::form::RegisterSystemScreens();
  }
  return *marrowtide::form::SubFormScreens::Find(type);
}

// The glide of the cursor to a chip: each frame eases on from where the cursor stands, for the
// glide's length less one frame, and the frame that reaches the length closes the screen and
// leaves the cursor where it stood, close to the point but not on it.
TEST_F(CameraTest, AGlideOfTwentyFramesEasesTheCursorNineteenTimesTowardItsPoint) {
  app_->frmGame_ = form_;
  form_->SetCursor(100, 100, true);
  Ref<marrowtide::form::SubForm> glide = marrowtide::form::CreateMoveCamera(700, 500, 20);
  const marrowtide::form::SubFormScreen screen =
      Screen(marrowtide::form::SubForm::TYPE_MOVE_CAMERA);
  screen.init(glide);
  EXPECT_FALSE(glide->backAlpha_);
  int32_t lastX = Cursor()[0], lastY = Cursor()[1];
  for (int32_t frame = 1; frame <= 19; ++frame) {
    SCOPED_TRACE(frame);
    screen.step(glide, true);
    EXPECT_GE(Cursor()[0], frame == 1 ? lastX + 1 : lastX);
    EXPECT_GE(Cursor()[1], frame == 1 ? lastY + 1 : lastY);
    EXPECT_LE(Cursor()[0], 700);
    EXPECT_LE(Cursor()[1], 500);
    lastX = Cursor()[0];
    lastY = Cursor()[1];
  }
  // Each frame's easing is cut to whole units, so the cursor stops a unit short.
  EXPECT_EQ(Cursor()[0], 699);
  EXPECT_EQ(Cursor()[1], 499);
  screen.step(glide, true);
  EXPECT_EQ(glide->frame_, 20);
  EXPECT_EQ(Cursor()[0], lastX);
  EXPECT_EQ(Cursor()[1], lastY);
}

// A glide to an event on the map already shown runs no fade: 10 frames of zoom to 100 %, 40 of
// glide that end on the point, the event (none here, its id is outside the table), then 10
// frames of zoom back to where the field stood.
TEST_F(CameraTest, AGlideToAnEventOnTheShownMapZoomsGlidesAndZoomsBackWithoutAFade) {
  app_->frmGame_ = form_;
  form_->SetScale(60);
  ASSERT_EQ(form_->GetScale(), 60);
  form_->SetCursor(300, 300, true);
  Ref<marrowtide::form::SubForm> glide =
      marrowtide::form::CreateCameraMoveToEvent(1 << 20, map_, 500.7f, 400.2f);
  EXPECT_EQ(glide->endX_, 500);
  EXPECT_EQ(glide->endY_, 400);
  const marrowtide::form::SubFormScreen screen =
      Screen(marrowtide::form::SubForm::TYPE_CAMERA_MOVE_TO_EVENT);
  screen.init(glide);
  EXPECT_EQ(glide->processStep_, 2);
  EXPECT_EQ(glide->orgScale_, 60);
  for (int32_t frame = 0; frame < 10; ++frame) screen.step(glide, true);
  EXPECT_EQ(form_->GetScale(), 100);
  // The glide's last eased frame is its 39th of 40: close to the point.
  for (int32_t frame = 0; frame < 39; ++frame) screen.step(glide, true);
  EXPECT_EQ(glide->processStep_, 2);
  EXPECT_NEAR(Cursor()[0], 500, 3);
  EXPECT_NEAR(Cursor()[1], 400, 3);
  screen.step(glide, true);
  EXPECT_EQ(glide->processStep_, 3);
  EXPECT_EQ(form_->GetScale(), 100);
  for (int32_t frame = 0; frame < 10; ++frame) screen.step(glide, true);
  EXPECT_EQ(form_->GetScale(), 60);
  // The last frame refreshes the map information (the port's shops too) and closes the screen.
  app_->player_->wharfShopLv_ = Array<int32_t>(4);
  const Array<Ref<marrowtide::data::WharfArea>> areas = app_->wharfAreaList_;
  app_->wharfAreaList_ = Array<Ref<marrowtide::data::WharfArea>>(0);
  screen.step(glide, true);
  EXPECT_EQ(form_->GetScale(), 60);
  app_->wharfAreaList_ = areas;
}

// The ship's upper storey, 6 × 6 floor cells, on the field at 100 %: the build states' touches
// and a walker touched on it.
class StoreyTouchTest : public CameraTest {
 protected:
  using ShipInMap = marrowtide::game::map::ShipInMap;
  using ShipInChipModel = marrowtide::data::ShipInChipModel;
  using TouchEffect = marrowtide::surface::TouchEffect;
  using TouchEffectManager = marrowtide::surface::TouchEffectManager;

  void SetUp() override {
    CameraTest::SetUp();
    models_ = app_->shipInChipModel_;
    // A floor, and the model the storey's corners take.
    app_->shipInChipModel_ =
        Array<Ref<ShipInChipModel>>::Of({New<ShipInChipModel>(), New<ShipInChipModel>()});
    app_->shipInChipModel_[0]->type_ = ShipInChipModel::TYPE_FLOOR;
    std::u16string text = u"6\t6";
    for (int32_t i = 0; i < 36; ++i) text += u"\n0\t0";
    storey_ = New<ShipInMap>(
        New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 0);
    storey_->UpdataMapInfo();
    ship_ = New<marrowtide::game::Ship>(0);
    ship_->inMap_ = Array<Ref<ShipInMap>>::Of({storey_});
    app_->player_->currentShip_ = ship_;
    app_->player_->EventFlagOn(Player::FLAG_GET_SHIP);
    app_->player_->shipStorey_ = Player::STOREY_IN_UP_MAP;
    form_->scaleShipInMapU_ = 100;
    // No road is being laid, as entering a build mode leaves it.
    form_->buildRoadStartX_ = form_->buildRoadStartY_ = -1;
    moveCamera_ = marrowtide::form::FieldLinks::Get().moveCamera;
    marrowtide::form::FieldLinks::Get().moveCamera = [](int32_t x, int32_t y, int32_t frames) {
      glides_.push_back({x, y, frames});
      return Ref<marrowtide::form::SubForm>();
    };
    glides_.clear();
    TouchEffectManager::GetInstance()->Clear();
    Keys() = 0;
  }
  void TearDown() override {
    marrowtide::form::FieldLinks::Get().moveCamera = moveCamera_;
    TouchEffectManager::GetInstance()->Clear();
    Keys() = 0;
    app_->shipInChipModel_ = models_;
    app_->player_->currentShip_ = nullptr;
  }
  static int32_t& Keys() {
    return selka::tessel::ui::Canvas::GetInstance()->GetFocusKeypad()->keyEventState_;
  }
  bool SelectClicked() { return (Keys() & selka::tessel::ui::KeyBits::KEY_SELECT) != 0; }
  // A touch on the surface at the map point of the centre of cell (x, y), with the finger's move
  // since the last event.
  void TouchCell(int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    const marrowtide::game::map::GridPoint c = storey_->GetCellCenter(x, y);
    Touch(type, c.x - form_->camX_, c.y - form_->camY_ + GameForm::VIEW_Y, dx, dy);
  }
  void CursorOnCell(int32_t x, int32_t y) {
    const marrowtide::game::map::GridPoint c = storey_->GetCellCenter(x, y);
    form_->SetCursor(c.x, c.y, true);
  }
  std::vector<int32_t> CursorCell() {
    const Array<int32_t> cell = form_->GetCurCellLocation();
    return {cell[0], cell[1]};
  }

  Array<Ref<ShipInChipModel>> models_;
  Ref<ShipInMap> storey_;
  Ref<marrowtide::game::Ship> ship_;
  Ref<marrowtide::form::SubForm> (*moveCamera_)(int32_t, int32_t, int32_t) = nullptr;
  static inline std::vector<std::vector<int32_t>> glides_;
};

// A touch that goes down on the build cursor's cell takes the cursor: a tap there confirms the
// build at the cursor and shows the chip placed, and a drag carries the cursor under the finger
// while the view stands still.
TEST_F(StoreyTouchTest, ATouchOnTheBuildCursorsCellTakesTheCursor) {
  form_->state_ = GameForm::STATE_BUILD;
  CursorOnCell(2, 2);
  ASSERT_EQ(CursorCell(), (std::vector<int32_t>{2, 2}));
  const Array<int32_t> anchor = form_->GetBuildRoadLastLocation();
  EXPECT_EQ((std::vector<int32_t>{anchor[0], anchor[1]}), (std::vector<int32_t>{2, 2}));
  TouchCell(TouchEvent::TYPE_DOWN, 2, 2);
  EXPECT_TRUE(form_->touchBuildDrag_);
  EXPECT_FALSE(form_->touchDragCamera_);
  TouchCell(TouchEvent::TYPE_UP, 2, 2);
  TouchCell(TouchEvent::TYPE_CLICK, 2, 2);
  EXPECT_TRUE(SelectClicked());
  Ptr<TouchEffectManager> effects = TouchEffectManager::GetInstance();
  ASSERT_EQ(effects->Size(), 1);
  EXPECT_EQ(effects->Get(0)->id_, TouchEffect::ID_MAPCHIP);
  Ptr<TouchEffect::MapChip> placed = Cast<TouchEffect::MapChip>(effects->Get(0)->arg_);
  EXPECT_EQ((std::vector<int32_t>{placed->x_, placed->y_, placed->model_}),
            (std::vector<int32_t>{2, 2, form_->buildNo_}));
  EXPECT_TRUE(glides_.empty());

  // The drag: the cursor follows the finger to (4, 3); the camera stays; the tap after it is none.
  Keys() = 0;
  effects->Clear();
  const int32_t camX = form_->camX_;
  const int32_t camY = form_->camY_;
  TouchCell(TouchEvent::TYPE_DOWN, 2, 2);
  TouchCell(TouchEvent::TYPE_GRID_DRAG, 4, 3, 10, 10);
  EXPECT_EQ(CursorCell(), (std::vector<int32_t>{4, 3}));
  EXPECT_EQ(form_->camX_, camX);
  EXPECT_EQ(form_->camY_, camY);
  TouchCell(TouchEvent::TYPE_UP, 4, 3);
  TouchCell(TouchEvent::TYPE_CLICK, 4, 3);
  EXPECT_FALSE(SelectClicked());
  EXPECT_EQ(effects->Size(), 0);
}

// Laying a road, the touch that takes the cursor fixes the road's start as it goes down, and its
// tap is no second confirm; the cursor then anchors at the road's far end.
TEST_F(StoreyTouchTest, ARoadsStartIsFixedAsTheTouchGoesDownAndItsTapConfirmsNothingMore) {
  form_->state_ = GameForm::STATE_BUILD_ROAD;
  CursorOnCell(1, 2);
  TouchCell(TouchEvent::TYPE_DOWN, 1, 2);
  EXPECT_TRUE(form_->touchBuildDrag_);
  EXPECT_TRUE(SelectClicked());
  Keys() = 0;
  TouchCell(TouchEvent::TYPE_UP, 1, 2);
  TouchCell(TouchEvent::TYPE_CLICK, 1, 2);
  EXPECT_FALSE(SelectClicked());
  // The start as the confirm key fixes it; the cursor moved on along the row.
  form_->buildRoadStartX_ = 1;
  form_->buildRoadStartY_ = 2;
  CursorOnCell(4, 2);
  Array<int32_t> anchor = form_->GetBuildRoadLastLocation();
  EXPECT_EQ((std::vector<int32_t>{anchor[0], anchor[1]}), (std::vector<int32_t>{4, 2}));
  // Once the start is fixed a touch on the far end takes the cursor with no confirm of its own.
  TouchCell(TouchEvent::TYPE_DOWN, 4, 2);
  EXPECT_TRUE(form_->touchBuildDrag_);
  EXPECT_FALSE(SelectClicked());
}

// A tap away from the build cursor builds nothing: the camera glides to the chip tapped, over 20
// frames, to the chip's drawing point and one step on.
TEST_F(StoreyTouchTest, ATapAwayFromTheBuildCursorGlidesTheCameraToTheChip) {
  for (const int32_t state :
       {GameForm::STATE_BUILD, GameForm::STATE_DESTRUCT, GameForm::STATE_REPLACE}) {
    SCOPED_TRACE(state);
    form_->state_ = state;
    glides_.clear();
    CursorOnCell(1, 1);
    TouchCell(TouchEvent::TYPE_DOWN, 4, 4);
    EXPECT_FALSE(form_->touchBuildDrag_);
    EXPECT_TRUE(form_->touchDragCamera_);
    TouchCell(TouchEvent::TYPE_UP, 4, 4);
    TouchCell(TouchEvent::TYPE_CLICK, 4, 4);
    EXPECT_FALSE(SelectClicked());
    Ptr<marrowtide::game::map::ChipBase> chip = storey_->GetAryBaseChip(4, 4);
    EXPECT_EQ(glides_,
              (std::vector<std::vector<int32_t>>{
                  {chip->GetDrawX() + storey_->STEP_X, chip->GetDrawY() + storey_->STEP_Y, 20}}));
    EXPECT_EQ(CursorCell(), (std::vector<int32_t>{1, 1}));
  }
}

// The build cursor's cell takes a touch a margin beyond its diamond's side corners, the wider the
// farther out the field is zoomed: 1000 / zoom map units.
TEST_F(StoreyTouchTest, TheBuildCursorsCellTakesATouchWithinAMarginThatGrowsAsTheZoomShrinks) {
  Ptr<marrowtide::game::map::ChipBase> chip = storey_->GetAryBaseChip(2, 2);
  const int32_t x0 = chip->GetDrawX();
  const int32_t y = chip->GetDrawY() - chip->GetHeight() - 2 + storey_->STEP_Y;
  for (const auto& [zoom, margin] : {std::pair{60, 16}, std::pair{100, 10}, std::pair{200, 5}}) {
    SCOPED_TRACE(zoom);
    form_->SetScale(zoom);
    ASSERT_EQ(form_->GetScale(), zoom);
    EXPECT_TRUE(form_->CheckTouchCell(2, 2, x0 - margin + 1, y));
    EXPECT_FALSE(form_->CheckTouchCell(2, 2, x0 - margin - 1, y));
    EXPECT_TRUE(form_->CheckTouchCell(2, 2, x0 + storey_->CHIP_W + margin - 1, y));
    EXPECT_FALSE(form_->CheckTouchCell(2, 2, x0 + storey_->CHIP_W + margin + 1, y));
  }
}

// A walker touched in the main state becomes the chosen one with a mark and the camera still; a
// tap on it then has the camera follow it; a tap on it while followed is the confirm key, which
// opens its details; a touch beside every walker lets it go.
TEST_F(StoreyTouchTest, ATouchedWalkerIsChosenThenFollowedThenConfirmed) {
  form_->state_ = GameForm::STATE_MAIN;
  Ref<marrowtide::game::Human> walker = New<marrowtide::game::Human>();
  walker->map_ = Weak<marrowtide::game::map::MapBase>(storey_);
  const marrowtide::game::map::GridPoint foot = storey_->GetCellCenter(3, 3);
  walker->drawX_ = foot.x;
  walker->drawY_ = foot.y;
  app_->humans_[0]->AddElement(walker);
  CursorOnCell(1, 1);
  // The figure's box is 13 left of its foot to 14 right, and 31 above it.
  const int32_t sx = foot.x - form_->camX_;
  const int32_t sy = foot.y - form_->camY_ + GameForm::VIEW_Y;
  Touch(TouchEvent::TYPE_DOWN, sx, sy - 10);
  EXPECT_EQ(form_->focus_.Get(), Ptr<marrowtide::game::Human>(walker));
  EXPECT_EQ(form_->cameraMode_, GameForm::CAMERA_MODE_NORMAL);
  Ptr<TouchEffectManager> effects = TouchEffectManager::GetInstance();
  ASSERT_EQ(effects->Size(), 1);
  EXPECT_EQ(effects->Get(0)->id_, TouchEffect::ID_HUMAN);
  EXPECT_EQ(effects->Get(0)->arg_.Get(), static_cast<Object*>(walker.Get()));
  Touch(TouchEvent::TYPE_UP, sx, sy - 10);
  Touch(TouchEvent::TYPE_CLICK, sx, sy - 10);
  EXPECT_EQ(form_->cameraMode_, GameForm::CAMERA_MODE_PURSUIT);
  EXPECT_FALSE(SelectClicked());

  // Followed, the camera brings the cursor onto the figure; the next tap on it confirms, with no
  // new mark.
  form_->SetCursor(foot.x, foot.y - 10, true);
  const int32_t fx = foot.x - form_->camX_;
  const int32_t fy = foot.y - form_->camY_ + GameForm::VIEW_Y;
  Touch(TouchEvent::TYPE_DOWN, fx, fy - 10);
  Touch(TouchEvent::TYPE_UP, fx, fy - 10);
  Touch(TouchEvent::TYPE_CLICK, fx, fy - 10);
  EXPECT_TRUE(SelectClicked());
  EXPECT_EQ(form_->focus_.Get(), Ptr<marrowtide::game::Human>(walker));
  EXPECT_EQ(effects->Size(), 1);

  // Beside the figure: none chosen, and the point stays marked for 40 frames after release.
  Keys() = 0;
  Touch(TouchEvent::TYPE_DOWN, fx + 14, fy - 10);
  EXPECT_FALSE(form_->focus_.Get());
  EXPECT_EQ(form_->cameraMode_, GameForm::CAMERA_MODE_NORMAL);
  Touch(TouchEvent::TYPE_UP, fx + 14, fy - 10);
  ASSERT_FALSE(form_->drugEndPos_.IsNull());
  EXPECT_EQ(form_->drugEndPos_[2], 40);
  app_->humans_[0]->RemoveAllElements();
}

// A walker is chosen where it shows on the storey shown: one hidden, building, on another
// storey, on a map that is gone or beside the point is passed over for the next in the list.
TEST_F(StoreyTouchTest, TheWalkerChosenAtAPointIsTheFirstThatShowsThereOnTheStoreyShown) {
  std::u16string text = u"6\t6";
  for (int32_t i = 0; i < 36; ++i) text += u"\n0\t0";
  Ref<ShipInMap> below = New<ShipInMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 1);
  Ref<ShipInMap> gone = New<ShipInMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 1);
  const marrowtide::game::map::GridPoint foot = storey_->GetCellCenter(3, 3);
  auto walker = [&](Ptr<marrowtide::game::map::MapBase> map, int32_t dx) {
    Ref<marrowtide::game::Human> h = New<marrowtide::game::Human>();
    h->map_ = Weak<marrowtide::game::map::MapBase>(map);
    h->drawX_ = foot.x + dx;
    h->drawY_ = foot.y;
    return h;
  };
  struct Case {
    const char* what;
    std::function<void(marrowtide::game::Human&)> passedOver;
  };
  const Case cases[] = {
      {"hidden", [](marrowtide::game::Human& h) { h.hide_ = 0; }},
      {"hidden for a while", [](marrowtide::game::Human& h) { h.hideCount_ = 1; }},
      {"building in the port", [](marrowtide::game::Human& h) { h.wharfBuildAreaID_ = 2; }},
      {"on the storey below",
       [&](marrowtide::game::Human& h) { h.map_ = Weak<marrowtide::game::map::MapBase>(below); }},
      {"on a map that is gone",
       [&](marrowtide::game::Human& h) { h.map_ = Weak<marrowtide::game::map::MapBase>(gone); }},
      {"beside the point", [&](marrowtide::game::Human& h) { h.drawX_ = foot.x + 10; }},
  };
  Ref<marrowtide::game::Human> shown = walker(storey_, 0);
  std::vector<Ref<marrowtide::game::Human>> others;
  for (const Case& c : cases) {
    others.push_back(walker(storey_, 0));
    c.passedOver(*others.back());
    app_->humans_[0]->AddElement(others.back());
  }
  gone = nullptr;
  Collect();
  // The walker the cursor takes up at x on the map, 10 above the feet.
  form_->state_ = GameForm::STATE_MAIN;
  app_->canvas_ = selka::tessel::ui::Canvas::GetInstance();
  auto chosen = [&](int32_t x) {
    form_->focus_ = nullptr;
    form_->SetCursor(x, foot.y - 10, true);
    form_->Key();
    return form_->focus_.Get();
  };
  EXPECT_FALSE(chosen(foot.x)) << "none of them is chosen";
  app_->humans_[0]->AddElement(shown);
  EXPECT_EQ(chosen(foot.x), Ptr<marrowtide::game::Human>(shown));
  EXPECT_FALSE(chosen(foot.x + 20)) << "past the one beside the point";
  app_->canvas_ = nullptr;
  app_->humans_[0]->RemoveAllElements();
}

// The map selector's rows change the storey shown; a row past the list's end changes nothing.
TEST_F(StoreyTouchTest, AMapSelectorRowPastTheListChangesNothing) {
  const Array<int32_t> list = form_->GetMapChangeList();
  const int32_t focus = form_->mapSelectFocus_;
  form_->SetTouchValue(0x1c0000, list.Length());
  form_->SetTouchValue(0x1c0000, -1);
  EXPECT_EQ(form_->mapSelectFocus_, focus);
  EXPECT_EQ(app_->player_->shipStorey_, Player::STOREY_IN_UP_MAP);
}

}  // namespace
