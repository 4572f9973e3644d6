// The OK and NG mark under the finger on a storey of the ship: whether the build modes would do
// what they are asked at the cell, drawn before the player confirms.

#include <gtest/gtest.h>

#include <string>

#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/field/game_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "tests/support/blank_play.h"
#include "tests/support/fresh_game.h"

using marrowtide::data::ShipInChipModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::form::GameForm;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;

namespace {

enum Model : int32_t { FLOOR, HOUSE, MODELS };

class InteriorMarkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    saved_ = app_->shipInChipModel_;
    savedHumans_ = app_->humans_;
    app_->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
        {New<java::util::Vector<marrowtide::game::Human>>()});
    Array<Ref<ShipInChipModel>> models(MODELS);
    for (const auto& [id, type] : {std::pair{FLOOR, ShipInChipModel::TYPE_FLOOR},
                                   std::pair{HOUSE, ShipInChipModel::TYPE_HOUSE}}) {
      models[id] = New<ShipInChipModel>();
      models[id]->id_ = id;
      models[id]->type_ = type;
    }
    models[HOUSE]->buildNone_ = 1;
    app_->shipInChipModel_ = models;
    upper_ = Storey(0);
    lower_ = Storey(1);
    upper_->GetAryChip(3, 3)->Build(upper_, HOUSE, 1);
    upper_->UpdataMapInfo();
    form_ = New<GameForm>();
  }
  void TearDown() override {
    form_ = nullptr;
    upper_ = lower_ = nullptr;
    app_->shipInChipModel_ = saved_;
    app_->humans_ = savedHumans_;
    Collect();
  }
  // A storey of 5 × 5 floor cells; its corners become stairways.
  static Ref<ShipInMap> Storey(int32_t level) {
    std::u16string text = u"5\t5";
    for (int32_t i = 0; i < 25; ++i) text += u"\n0\t0";
    Ref<ShipInMap> map =
        New<ShipInMap>(New<StringArrayStream>(String::FromUtf16(text), u"\n"), level);
    map->UpdataMapInfo();
    return map;
  }
  Ref<AppData> app_;
  Array<Ref<ShipInChipModel>> saved_;
  Array<Ref<java::util::Vector<marrowtide::game::Human>>> savedHumans_;
  Ref<ShipInMap> upper_, lower_;
  Ref<GameForm> form_;
};

// A house carried from (1, 1) of the upper storey: back onto its own place it is refused, but
// the same cell of the other storey takes it, as the confirm does.
TEST_F(InteriorMarkTest, AMovedFacilityIsRefusedOnlyOnItsOwnPlaceOfItsOwnStorey) {
  form_->state_ = GameForm::STATE_REPLACE;
  form_->replaceModel_ = HOUSE;
  form_->replaceX_ = 1;
  form_->replaceY_ = 1;
  form_->replaceLevel_ = upper_->level_;
  EXPECT_FALSE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(1, 1)));
  EXPECT_TRUE(form_->InteriorMarkAllowed(lower_, lower_->GetAryChip(1, 1)));
  EXPECT_TRUE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(2, 1)));
  // An occupied cell is refused: moving never swaps two facilities.
  EXPECT_FALSE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(3, 3)));
}

TEST_F(InteriorMarkTest, PickingAFacilityToMoveNeedsOneThatCanBeMoved) {
  form_->state_ = GameForm::STATE_REPLACE;
  form_->replaceModel_ = -1;
  EXPECT_TRUE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(3, 3)));
  EXPECT_FALSE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(1, 1)));
  app_->shipInChipModel_[HOUSE]->buildNone_ = 0;
  EXPECT_FALSE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(3, 3)));
}

// Placing: a free cell is OK, a built one NG, and a build effect still running shows OK.
TEST_F(InteriorMarkTest, PlacingShowsOkWhileTheBuildEffectRuns) {
  form_->state_ = GameForm::STATE_BUILD;
  form_->buildNo_ = HOUSE;
  EXPECT_TRUE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(2, 3)));
  EXPECT_FALSE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(3, 3)));
  EXPECT_FALSE(form_->InteriorMarkAllowed(upper_, nullptr));
  form_->buildEffectWait_ = 3;
  EXPECT_TRUE(form_->InteriorMarkAllowed(upper_, upper_->GetAryChip(3, 3)));
}

// The flash of a facility just placed on a storey lives 400 milliseconds, and the player may leave
// the storey within them: on the home port (or the deck, or the world map) it draws nothing.
TEST(PlacedFacilityFlashTest, DrawsNothingOnceThePlayerHasLeftTheStorey) {
  test_support::FreshGame fresh;
  test_support::BlankPlay play;
  Ptr<AppData> app = play.App();
  Ref<marrowtide::game::Wharf> dock = New<marrowtide::game::Wharf>();
  dock->wharfMap_ = New<marrowtide::game::map::WharfMap>();
  app->player_->wharf_ = dock;
  app->frmGame_ = New<GameForm>();
  ASSERT_FALSE(Is<ShipInMap>(app->player_->GetCurrentMap()));
  // Nothing is drawn, so no graphics are needed.
  EXPECT_NO_THROW(GameForm::DrawPlacedChip(nullptr, 1, 1, HOUSE, 2, 1.0F, 0, 0));
  app->frmGame_ = nullptr;
}

// Only the walkers in view are registered and decorated: a figure is in view while it stands
// within 20 units of the field's sides and its top lies between the field's top edge and 60 below
// its bottom edge.
TEST(WalkersInViewTest, AFigureIsInViewWhileItsTopLiesInTheField) {
  test_support::FreshGame fresh;
  test_support::BlankPlay play;
  Ptr<marrowtide::surface::GameView> view = marrowtide::surface::GameView::GetInstance();
  view->SetSize(240, 280);
  view->SetScaleRatio(100);
  Ref<GameForm> form = New<GameForm>();
  form->scale_ = 100;
  const int32_t gw = form->GetGameWidth();
  const int32_t gh = form->GetGameHeight();
  const int32_t vx = GameForm::VIEW_X;
  const int32_t vy = GameForm::VIEW_Y;
  constexpr int32_t HEIGHT = 40;
  constexpr int32_t OFS_X = -300;
  constexpr int32_t OFS_Y = -200;
  Ref<marrowtide::game::Human> walker = New<marrowtide::game::Human>();
  walker->drawH_ = HEIGHT * marrowtide::game::walk::HEIGHT_UNIT;
  play.App()->humans_[0]->AddElement(walker);
  struct Case {
    int32_t x, top;
    bool in;
  };
  const Case cases[] = {
      {vx - 20, vy + 50, true},       {vx - 21, vy + 50, false},
      {vx + gw + 20, vy + 50, true},  {vx + gw + 21, vy + 50, false},
      {vx + 100, vy, true},           {vx + 100, vy - 1, false},
      {vx + 100, vy + gh + 60, true}, {vx + 100, vy + gh + 61, false},
  };
  for (const Case& c : cases) {
    // Where the field shows the figure's foot, less the offset of a map point in the field.
    walker->drawX_ = c.x - OFS_X;
    walker->drawY_ = c.top + HEIGHT - OFS_Y;
    walker->isViewArea_ = !c.in;
    form->SetHumanViewArea(OFS_X, OFS_Y);
    EXPECT_EQ(walker->isViewArea_, c.in) << c.x << ", " << c.top;
  }
}

}  // namespace
