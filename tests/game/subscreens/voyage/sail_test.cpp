// Setting out on the main screen of a play-through with its first ship: the sailing screen brings
// the crew aboard and shows the deck, and the departure parade closes on a tap, and on the back
// key once its first updates are over.

#include <gtest/gtest.h>

#include <string>

#include "game/data/land_area.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::main::AppData;

Ptr<marrowtide::game::Player> ThePlayer() { return AppData::GetInstance()->player_; }

class Sail : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("sail", [] { return New<SubForm>(SubForm::TYPE_SAIL); });
    stage_.Open("survey", [this] {
      stamina_ = ThePlayer()->GetStamina();
      Ptr<marrowtide::data::LandArea> area = AppData::GetInstance()->landAreaList_[0];
      return marrowtide::form::CreateLandSearchArea(ThePlayer()->landMap_->GetSearchParent(area));
    });
    stage_.Open("parade", [] { return marrowtide::form::CreateDepartureEvent(u"Gull Rock"); });
    stage_.Value("storey", [] { return std::to_string(ThePlayer()->shipStorey_); });
    stage_.Value("stamina-paid",
                 [this] { return std::to_string(stamina_ - ThePlayer()->GetStamina()); });
    stage_.Value("survey-cost", [] {
      return std::to_string(AppData::GetInstance()->landAreaList_[0]->GetUseStamina());
    });
    stage_.Value("ship",
                 [] { return std::to_string(ThePlayer()->currentShip_->parent_.Get()->state_); });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int32_t stamina_ = 0;
};

TEST_F(Sail, TheSailingShowsTheDeckAndTheParadeEndsOnATap) {
  const scenario::Result result = stage_.Play("sail");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
