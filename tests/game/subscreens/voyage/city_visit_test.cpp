// A notice of the port, the arrivals at ports, the quest board and a surveyed area over the
// play-through: the crew member walks in, bows and walks off, an arrival queues what follows it,
// the board lists its quests and closes on the back key, and the fog lifts from the area, which
// counts as surveyed.

#include <gtest/gtest.h>

#include <string>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/land_area.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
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

// The play-through's ship, docked at city `city` with nothing queued on the player's events.
Ref<SubForm> ArriveAt(int32_t city) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  if (player->currentShip_ == nullptr) voyage_test::GiveShip();
  player->currentShip_->parent_.Get()->arriveCityIndex_ = city;
  player->eventStack_->RemoveAllElements();
  return New<SubForm>(SubForm::TYPE_VISIT_CITY_EVENT);
}

// A prison built on the ship's upper storey, holding one captive of the crew; false when no
// place takes one.
bool TakePrisoner() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::map::ShipInMap> storey = app->player_->currentShip_->inMap_[0];
  int32_t model = -1;
  for (int32_t i = 0; i < app->shipInChipModel_.Length() && model < 0; ++i) {
    Ptr<marrowtide::data::ShipInChipModel> m = app->shipInChipModel_[i];
    if (m != nullptr && m->type_ == marrowtide::data::ShipInChipModel::TYPE_PRISON) model = i;
  }
  for (int32_t y = 0; model >= 0 && y < storey->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
      if (!storey->CheckBuild(app->shipInChipModel_[model], x, y)) continue;
      Ptr<marrowtide::game::map::ShipInChip> chip = storey->GetAryChip(x, y);
      chip->Build(storey, model, 1);
      storey->UpdataMapInfo();
      chip->building_->captureCrew_ = New<java::util::Vector<marrowtide::game::Crew>>();
      chip->building_->captureCrew_->AddElement(app->humans_[0]->ElementAt(0)->GetCrew());
      return app->player_->GetPrisonCrewNum() == 1;
    }
  }
  return false;
}

// The first courses of the table put on the board as six of its own: one not yet cleared, three
// cleared to be walked again at levels 5, 5 and 7, one cleared that cannot be walked again, and
// one still hidden, in the board's order a to f.
void SetUpCourses() {
  Ptr<AppData> app = AppData::GetInstance();
  struct Kind {
    int32_t clears, infinity, level, hide;
  };
  const Kind kinds[] = {{0, 0, 3, 1}, {1, 0, 5, 1}, {1, 1, 9, 1},
                        {1, 0, 5, 1}, {1, 0, 7, 1}, {0, 0, 1, 0}};
  Array<int32_t> board(6);
  for (int32_t i = 0; i < 6; ++i) {
    Ptr<marrowtide::data::CourseData> course = app->courseDataList_[i];
    course->clearNum_ = kinds[i].clears;
    course->infinity_ = static_cast<int8_t>(kinds[i].infinity);
    course->lv_ = kinds[i].level;
    course->hide_ = static_cast<int8_t>(kinds[i].hide);
    board[i] = i;
  }
  Board()->course_ = board;
}

std::string HurtTeam(bool down) {
  Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
  player->EventFlagOn(marrowtide::game::Player::FLAG_GET_SHIP);
  Ref<java::util::Vector<marrowtide::game::Human>> team = player->GetSearceForce(false);
  for (int32_t i = 0; i < team->Size(); ++i) {
    Ptr<marrowtide::game::Crew> crew = team->ElementAt(i)->GetCrew();
    crew->battleHP_ = down ? 0 : crew->GetHPMax();
  }
  return std::to_string(team->Size());
}

// The first survey area that has a place on the land map, with every area's mark "new" again.
Ptr<marrowtide::data::LandArea> NewSurveyArea() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::data::LandArea> chosen;
  for (int32_t i = 0; i < app->landAreaList_.Length(); ++i) {
    Ptr<marrowtide::data::LandArea> area = app->landAreaList_[i];
    area->new_ = 0;
    if (chosen == nullptr && app->player_->landMap_->GetSearchParent(area) != nullptr) {
      chosen = area;
    }
  }
  return chosen;
}

class CityVisit : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("notice", [] { return marrowtide::form::CreateBuyedMedalReceive(); });
    stage_.Open("board", [] { return marrowtide::form::CreateWharfQuest(Board()); });
    // The home port is city 0, which has no arrival event; the next port has one.
    stage_.Open("arrive-home", [] { return ArriveAt(0); });
    stage_.Open("arrive-home-with-prisoner", [] {
      Ref<SubForm> notice = ArriveAt(0);
      return TakePrisoner() ? notice : nullptr;
    });
    stage_.Open("arrive-next-port", [] { return ArriveAt(1); });
    // The player's queued events by type; an event of the event table with its index, or with
    // "arrival" when it is the next port's arrival event.
    stage_.Value("events", [] {
      Ptr<java::util::Vector<marrowtide::game::Player::GameEvent>> events =
          AppData::GetInstance()->player_->eventStack_;
      std::string text;
      for (int32_t i = 0; i < events->Size(); ++i) {
        Ptr<marrowtide::game::Player::GameEvent> event = events->ElementAt(i);
        text += (i == 0 ? "" : " ") + std::to_string(event->info[0]);
        if (Is<java::lang::JInteger>(event->object)) {
          const int32_t index = Cast<java::lang::JInteger>(event->object)->IntValue();
          text += index == AppData::GetInstance()->cityList_[1]->arriveEvent_
                      ? std::string(":arrival")
                      : ":" + std::to_string(index);
        }
      }
      return text.empty() ? std::string("none") : text;
    });
    stage_.Open("set-board", [] {
      SetUpCourses();
      return marrowtide::form::CreateWharfQuest(Board());
    });
    stage_.Value("select", [] {
      Ptr<selka::tessel::form::FormBase> top =
          marrowtide::form::FormManager::GetInstance()->GetTopForm();
      return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->select_) : std::string();
    });
    // The board's rows by the courses' letters.
    stage_.Value("rows", [] {
      Ptr<selka::tessel::form::FormBase> top =
          marrowtide::form::FormManager::GetInstance()->GetTopForm();
      if (!Is<SubForm>(top) || Cast<SubForm>(top)->ary1_ == nullptr) return std::string();
      Ptr<java::util::Vector<Object>> rows = Cast<SubForm>(top)->ary1_;
      std::string text;
      for (int32_t i = 0; i < rows->Size(); ++i) {
        const int32_t id = Cast<marrowtide::data::CourseData>(rows->ElementAt(i))->id_;
        text += std::string(i == 0 ? "" : " ") + static_cast<char>('a' + id);
      }
      return text;
    });
    // The team choice closes on "Depart" for the board on top.
    stage_.Value("depart", [] {
      Ptr<SubForm> board =
          Cast<SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm());
      board->dialog_ = New<SubForm>(SubForm::TYPE_EDIT_QUEST_FORCE);
      board->dialog_->result_ = 0;
      return std::string("chosen");
    });
    // Every member of the expedition badly hurt (or well again), after the first ship.
    stage_.Value("team-down", [] { return HurtTeam(true); });
    stage_.Value("team-up", [] { return HurtTeam(false); });
    stage_.Value("stamina",
                 [] { return std::to_string(AppData::GetInstance()->player_->GetStamina()); });
    stage_.Value("spend-stamina", [] {
      Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
      player->UseStamina(player->GetStamina() - 1);
      return std::string("spent");
    });
    stage_.Value("refill-stamina", [] {
      Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
      player->UseStamina(player->GetStamina() - player->GetStaminaMax());
      return std::string("full");
    });
    stage_.Open("survey-start", [] {
      Ptr<marrowtide::data::LandArea> area = NewSurveyArea();
      return marrowtide::form::CreateLandSearchArea(
          AppData::GetInstance()->player_->landMap_->GetSearchParent(area));
    });
    // How many survey areas still show as new, and whether the first on the map is among them.
    stage_.Value("new-areas", [] {
      Ptr<AppData> app = AppData::GetInstance();
      int32_t count = 0;
      bool first = false;
      bool seen = false;
      for (int32_t i = 0; i < app->landAreaList_.Length(); ++i) {
        Ptr<marrowtide::data::LandArea> area = app->landAreaList_[i];
        if (area->new_ == 0) ++count;
        if (!seen && app->player_->landMap_->GetSearchParent(area) != nullptr) {
          seen = true;
          first = area->new_ == 0;
        }
      }
      return std::to_string(count) + " of " + std::to_string(app->landAreaList_.Length()) +
             (first ? ", the first too" : ", not the first");
    });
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

// Once the crew member has walked off, an arrival at the home port queues the prison (when anyone
// is held) before the king's hall; a port with an arrival event queues that event.
TEST_F(CityVisit, AnArrivalQueuesThePrisonTheKingsHallAndThePortsEvent) {
  const scenario::Result result = stage_.Play("city_arrival");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The board lists the quests not cleared first, then the cleared ones that can be walked again,
// highest level first (the two of level 5 change places), then the cleared ones that cannot,
// which do not start.
TEST_F(CityVisit, TheBoardOrdersItsQuestsAndACompletedOneDoesNotStart) {
  const scenario::Result result = stage_.Play("board_order");
  EXPECT_TRUE(result.passed) << result.Report();
}

// With the team chosen the board checks again: a team all badly hurt does not depart, nor one
// whose stamina no longer suffices; otherwise the stamina is paid and the parade opens.
TEST_F(CityVisit, TheBoardChecksTheChosenTeamBeforeItDeparts) {
  const scenario::Result result = stage_.Play("board_depart");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Leaving the survey's sail-out dialog without sailing still takes the "new" mark off its area,
// and off no other.
TEST_F(CityVisit, TheSurveyDialogClearsTheNewMarkOfItsAreaOnly) {
  const scenario::Result result = stage_.Play("survey_start");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(CityVisit, TheNoticeWalksItsCrewMemberThroughAndTheBoardClosesOnBack) {
  const scenario::Result result = stage_.Play("city_visit");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
