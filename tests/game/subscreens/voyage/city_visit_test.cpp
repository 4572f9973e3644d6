// A notice of the port, the quest board and a surveyed area over the play-through: the crew
// member walks in, bows and walks off, the board lists its quests and closes on the back key, and
// the fog lifts from the area, which counts as surveyed.

#include <gtest/gtest.h>

#include <string>

#include "game/data/course_data.h"
#include "game/data/land_area.h"
#include "game/data/wharf_area.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::main::AppData;

// The first port area with quests on its board.
Ptr<marrowtide::data::WharfArea> Board() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
    Ptr<marrowtide::data::WharfArea> area = app->wharfAreaList_[i];
    if (!area->course_.IsNull() && area->course_.Length() > 0) return area;
  }
  return nullptr;
}

class CityVisit : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("notice", [] { return marrowtide::form::CreateBuyedMedalReceive(); });
    stage_.Open("board", [] { return marrowtide::form::CreateWharfQuest(Board()); });
    stage_.Open("fog", [] {
      return marrowtide::form::CreateOpenLandMap(AppData::GetInstance()->landAreaList_[0]);
    });
    stage_.Value("surveyed", [] {
      Ptr<marrowtide::data::LandArea> area = AppData::GetInstance()->landAreaList_[0];
      return std::string(area->open_ == 0 && area->clear_ == 0 && area->show_ == 0 ? "yes" : "no");
    });
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

TEST_F(CityVisit, TheNoticeWalksItsCrewMemberThroughAndTheBoardClosesOnBack) {
  const scenario::Result result = stage_.Play("city_visit");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
