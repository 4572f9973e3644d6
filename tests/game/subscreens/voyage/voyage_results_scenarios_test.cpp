// The results of an outing and the big celebration, played in the whole game with its packed data
// from the field of a new play-through and pushed where the game opens them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "game/data/course_data.h"
#include "game/data/item_element.h"
#include "game/data/land_area.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::form::SubFormScreens;
using marrowtide::main::AppData;

// The event message of the celebration of the first ship, and its scene.
constexpr int32_t CELEBRATE_SHIP_MESSAGE = 14;
constexpr int32_t SHIP_SCENE = 1;
// The line of a drop table that gives one of an item.
constexpr int32_t DROP_ITEM_LINE = 2;

// The defeat screen pushed last, read after it has closed.
Ref<marrowtide::form::SubForm>& LastLose() {
  static Ref<marrowtide::form::SubForm> lose;
  return lose;
}

// A defeat against the pirate of the last ship model, the `count`-th of the outing.
std::string PushLose(int32_t count) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::data::ShipData> ship = app->shipList_[app->shipList_.Length() - 1];
  LastLose() = marrowtide::form::CreateLose(count, Ptr<Object>(ship));
  return test_support::PushOnTop(LastLose());
}

// The loot of the outing: a purse of 300 gold and five medals.
void AddLoot() {
  Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
  player->AddReserveCasketNormal(Array<int32_t>::Of({4, 300}));
  player->AddReserveCasketNormal(Array<int32_t>::Of({0, 1, 5}));
}

// A survey area of the land map, out of sight again, as a new area is before the story shows
// it.
Ptr<marrowtide::data::LandArea> HiddenArea() {
  static Ref<marrowtide::data::LandArea> hidden;
  if (hidden != nullptr) return hidden;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::map::LandMap> map = app->player_->landMap_;
  for (int32_t i = app->landAreaList_.Length() - 1; i >= 0; --i) {
    Ptr<marrowtide::data::LandArea> area = app->landAreaList_[i];
    if (map->GetAreaChips(area)->Size() == 0) continue;
    area->show_ = 1;
    return hidden = area;
  }
  return nullptr;
}

// The play-through's first ship, with a cargo hold built on the first place of its upper storey
// that takes one; false when none does.
bool BuildCargoHold() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  if (player->currentShip_ == nullptr) {
    Ref<marrowtide::game::WorldVehicle> vehicle =
        marrowtide::game::WorldVehicle::CreatePlayerShip(0);
    player->ships_->AddElement(vehicle);
    player->currentShip_ = vehicle->GetShip();
  }
  Ptr<marrowtide::game::map::ShipInMap> storey = player->currentShip_->inMap_[0];
  int32_t model = -1;
  for (int32_t i = 0; i < app->shipInChipModel_.Length() && model < 0; ++i) {
    Ptr<marrowtide::data::ShipInChipModel> m = app->shipInChipModel_[i];
    if (m != nullptr && m->type_ == marrowtide::data::ShipInChipModel::TYPE_WAREHOUSE) model = i;
  }
  for (int32_t y = 0; model >= 0 && y < storey->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
      if (!storey->CheckBuild(app->shipInChipModel_[model], x, y)) continue;
      storey->GetAryChip(x, y)->Build(storey, model, 1);
      storey->UpdataMapInfo();
      return true;
    }
  }
  return false;
}

// The wooden crate among the items found in battle, or -1.
int32_t WoodenCrate() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemElementList_.Length(); ++i) {
    if (app->itemElementList_[i]->name_ == u"木箱") return i;
  }
  return -1;
}

// The first office of the table that sends out quests.
Ptr<marrowtide::data::WharfArea> FoundQuestsOffice() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
    if (app->wharfAreaList_[i]->course_.Length() > 0) return app->wharfAreaList_[i];
  }
  return nullptr;
}

void AddVoyageValues(scenario::Driver& driver) {
  driver.AddValue("push-land-area", [] {
    return test_support::PushOnTop(marrowtide::form::CreateOpenLandArea(HiddenArea()));
  });
  driver.AddValue("hidden-area", [] {
    return HiddenArea() == nullptr ? std::string("none") : std::string("some");
  });
  driver.AddValue("in-sight", [] {
    return std::string(HiddenArea() != nullptr && HiddenArea()->show_ == 0 ? "yes" : "no");
  });
  driver.AddValue("push-quest-clear", [] {
    AddLoot();
    return test_support::PushOnTop(
        marrowtide::form::CreateQuestClear(AppData::GetInstance()->courseDataList_[0]));
  });
  // A quest's clear whose only loot is a wooden crate found in a battle, which goes to the
  // warehouse.
  driver.AddValue("push-crate-clear", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!BuildCargoHold()) return std::string("no cargo hold");
    const int32_t crate = WoodenCrate();
    if (crate < 0) return std::string("no crate");
    app->player_->AddReserveCasketBattle(Array<Ref<Object>>::Of(
        {New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({0, crate, 0})),
         Ref<Object>(nullptr)}));
    return test_support::PushOnTop(marrowtide::form::CreateQuestClear(app->courseDataList_[0]));
  });
  // A purse of gold, and behind it a wooden crate found in a battle, with no cargo hold aboard.
  driver.AddValue("push-purse-and-crate-clear", [] {
    Ptr<AppData> app = AppData::GetInstance();
    const int32_t crate = WoodenCrate();
    if (crate < 0) return std::string("no crate");
    app->player_->AddReserveCasketNormal(Array<int32_t>::Of({4, 300}));
    app->player_->AddReserveCasketBattle(Array<Ref<Object>>::Of(
        {New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({0, crate, 0})),
         Ref<Object>(nullptr)}));
    return test_support::PushOnTop(marrowtide::form::CreateQuestClear(app->courseDataList_[0]));
  });
  // The step of the casket that the clear report is opening: 5 once its name box is full.
  driver.AddValue("casket-step", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    if (!Is<marrowtide::form::SubForm>(top)) return std::string();
    const Array<int32_t>& scratch = Cast<marrowtide::form::SubForm>(top)->list1_;
    return scratch.IsNull() || scratch.Length() < 2 ? std::string() : std::to_string(scratch[1]);
  });
  // A pirate's clear with three draws of the first drop table's item line and five items to
  // examine (three of the first kind at level 1, two of the second at level 0, interleaved) for a
  // cargo hold with room for three.
  driver.AddValue("push-loot-clear", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Player> player = app->player_;
    if (!BuildCargoHold()) return std::string("no cargo hold");
    player->warehouseMax_->Set(player->GetWarehouseItemNum() + 3);
    const auto battleCasket = [&](std::initializer_list<int32_t> info) {
      player->AddReserveCasketBattle(Array<Ref<Object>>::Of(
          {New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of(info)),
           Ref<Object>(nullptr)}));
    };
    for (int32_t i = 0; i < 3; ++i) battleCasket({1, DROP_ITEM_LINE, 0});
    for (const int32_t kind : {0, 1, 0, 0, 1}) battleCasket({0, kind, kind == 0 ? 1 : 0});
    return test_support::PushOnTop(
        marrowtide::form::CreatePirateClear(app->shipList_[app->shipList_.Length() - 1]));
  });
  // The loot queue, a casket a part: its kind and descriptor; a drawn drop without its id.
  driver.AddValue("loot", [] {
    Ptr<java::util::Vector<marrowtide::game::Player::ReserveCasket>> queue =
        AppData::GetInstance()->player_->reserveCasket_;
    std::string text;
    for (int32_t i = 0; i < queue->Size(); ++i) {
      const Array<int32_t>& info = queue->ElementAt(i)->info;
      text += i == 0 ? "" : "; ";
      text += std::to_string(queue->ElementAt(i)->kind) + ":";
      for (int32_t k = 0; !info.IsNull() && k < info.Length(); ++k) {
        if (info[0] == 1 && k == 4) continue;
        text += " " + std::to_string(info[k]);
      }
    }
    return text;
  });
  driver.AddValue("loot-line", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    return Is<marrowtide::form::SubForm>(top)
               ? Cast<marrowtide::form::SubForm>(top)->text2_.ToUtf8()
               : std::string();
  });
  driver.AddValue("push-pirate-clear", [] {
    AddLoot();
    Ptr<AppData> app = AppData::GetInstance();
    return test_support::PushOnTop(
        marrowtide::form::CreatePirateClear(app->shipList_[app->shipList_.Length() - 1]));
  });
  driver.AddValue("quest-score", [] {
    return std::to_string(AppData::GetInstance()->courseDataList_[0]->questScore_->Get());
  });
  driver.AddValue("push-lose", [] { return PushLose(1); });
  driver.AddValue("push-friend-delete", [] {
    return test_support::PushOnTop(
        New<marrowtide::form::SubForm>(marrowtide::form::SubForm::TYPE_FRIEND_DELETE));
  });
  driver.AddValue("push-sixth-lose", [] { return PushLose(6); });
  driver.AddValue("lose-result", [] { return std::to_string(LastLose()->result_); });
  driver.AddValue("lose-cost", [] { return std::to_string(LastLose()->value2_); });
  driver.AddValue("medals", [] {
    return std::to_string(
        AppData::GetInstance()->player_->GetResearchPoint(marrowtide::game::Player::POINT_MEDAL));
  });
  driver.AddValue("give-medals", [] {
    AppData::GetInstance()->player_->AddResearchPoint(marrowtide::game::Player::RESEARCH_ADD_GAME,
                                                      marrowtide::game::Player::POINT_MEDAL, 5);
    return std::string("given");
  });
  // The courses of the home quay's office found at once, as a notice of found quests opens them.
  driver.AddValue("push-found-quests", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::data::WharfArea> office = FoundQuestsOffice();
    Ref<java::util::Vector<Object>> found = New<java::util::Vector<Object>>();
    for (int32_t index : office->course_) {
      app->courseDataList_[index]->hide_ = 0;
      found->AddElement(app->courseDataList_[index]);
    }
    return test_support::PushOnTop(marrowtide::form::CreateOpenQuestList(office, found));
  });
  driver.AddValue("found-quests-shown", [] {
    Ptr<AppData> app = AppData::GetInstance();
    int32_t shown = 0;
    for (int32_t index : FoundQuestsOffice()->course_) {
      if (app->courseDataList_[index]->hide_ != 0) ++shown;
    }
    return std::to_string(shown) + " of " + std::to_string(FoundQuestsOffice()->course_.Length());
  });
  driver.AddValue("push-big-event", [] {
    return test_support::PushOnTop(marrowtide::form::CreateBigEvent(
        SHIP_SCENE, AppData::GetInstance()->evMessageList_[CELEBRATE_SHIP_MESSAGE]));
  });
}

void Expect(const std::string& file, bool story = false,
            const std::vector<test_support::ShotCheck>& shots = {}) {
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, file, "marrowtide-voyage", AddVoyageValues, story, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// Each test plays in a process of its own, as ctest runs them.
class VoyageResultsScenario : public ::testing::Test {
 protected:
  void TearDown() override { SubFormScreens::Reset(); }
  test_support::FreshGame fresh_;
};

// The opening story of a new game ends in the celebration of the first ship.
TEST_F(VoyageResultsScenario, ANewGamesStoryCelebratesTheFirstShip) {
  Expect("opening_story", true);
}

// A retry without the medals for it opens the shortage screen; with them it pays and closes with
// result 0.
TEST_F(VoyageResultsScenario, ADefeatIsRetriedForMedals) { Expect("lose"); }

// A retreat is confirmed first; the sixth defeat of an outing cannot be retried.
TEST_F(VoyageResultsScenario, ADefeatInJapaneseIsGivenUpOrOverAfterFiveRetries) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("lose_ja");
}

// A quest course's first clear: the banner, the report, the caskets opening one by one and
// paying out, the quest experience and the score, which the course keeps.
TEST_F(VoyageResultsScenario, AQuestsClearReportOpensTheCasketsAndScoresTheFirstClear) {
  Expect("quest_clear");
}

// The report draws the drop tables' caskets at once and merges them by what they give, to open
// first; the items to examine fill the warehouse's room, merged by kind and level, and the rest
// become one casket that holds them all. The loot line counts the caskets as they came.
TEST_F(VoyageResultsScenario, AClearsLootIsMergedAndWhatTheWarehouseCannotHoldIsOneCasket) {
  Expect("loot_clear");
}

// A crate found in battle opens in the report under its name in the game's language, set in
// white edged in grey as the names of the content boxes are.
TEST_F(VoyageResultsScenario, ACrateFoundInBattleOpensUnderItsName) {
  const std::vector<test_support::ShotCheck> shots = {
      {"crate.png", "the crate's label edged in grey", 60, 74, 180, 94,
       [](int r, int g, int b) {
         return r > 100 && r < 160 && g > 100 && g < 160 && b > 100 && b < 160;
       },
       40, 600},
  };
  Expect("crate_clear", false, shots);
}

// The casket that opens alone plays its steps: the crate waiting behind the purse stays in its
// place, where it vanished behind the grumble of a full hold while the purse's box rose.
TEST_F(VoyageResultsScenario, ACasketWaitingItsTurnStaysShut) {
  const auto crate = [](int r, int g, int b) { return r == 0xC4 && g == 0x83 && b == 0x3F; };
  const std::vector<test_support::ShotCheck> shots = {
      {"purse_rises.png", "the crate waiting in the row", 42, 4, 72, 29, crate, 30, 400},
      {"purse_open.png", "the crate waiting in the row", 42, 4, 72, 29, crate, 30, 400},
  };
  Expect("crate_waits", false, shots);
}

// Held down, the select key hurries a pirate's report but stops at its experience.
TEST_F(VoyageResultsScenario, APiratesClearReportInJapaneseIsHurriedButNotSkipped) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("pirate_clear_ja");
}

// The removal from the friend lists closes once its request has ended, also when it failed: no
// service is set here.
TEST_F(VoyageResultsScenario, TheFriendRemovalClosesWhenItsRequestFails) {
  Expect("friend_delete");
}

TEST_F(VoyageResultsScenario, TheCelebrationTypesItsLinesAndClosesOnTheSelectKey) {
  Expect("big_event");
}

TEST_F(VoyageResultsScenario, TheCelebrationInJapaneseIsHurriedOnByTouch) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("big_event_ja");
}

// Quests found at an office slide into the list one after another and are on its board from then
// on; the list closes on a tap once the last has come in.
TEST_F(VoyageResultsScenario, FoundQuestsSlideInAndStayOnTheBoard) { Expect("found_quests"); }

// The list comes scrolled to its end; the bar's thumb, taken by the finger, turns orange and goes
// up with it, and stays at the top, dark, when the finger lets go. The tap anywhere that closes
// the list lay over the bar, so the finger could not take it.
TEST_F(VoyageResultsScenario, TheFoundQuestsScrollByTheirBar) {
  const auto dark = [](int r, int g, int b) { return r == 72 && g == 33 && b == 35; };
  const auto held = [](int r, int g, int b) { return r == 240 && g == 130 && b == 0; };
  const std::vector<test_support::ShotCheck> shots = {
      {"bar.png", "the thumb at the list's top", 225, 62, 230, 98, dark, 0, 40},
      {"bar_held.png", "the held thumb", 225, 100, 230, 180, held, 250, 400},
      {"bar_dragged.png", "the held thumb drawn up", 225, 62, 230, 98, held, 120, 180},
      {"bar_let_go.png", "the thumb at the list's top", 225, 62, 230, 98, dark, 150, 180},
  };
  Expect("found_quests_bar", false, shots);
}

// A new survey area comes into sight on the land map in a wave; one already in sight closes at
// once.
TEST_F(VoyageResultsScenario, ANewSurveyAreaComesIntoSightOnce) { Expect("land_area", true); }

}  // namespace
