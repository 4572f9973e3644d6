// A voyage played from a new game, by touch and keys: the game with its packed data on the
// headless host, under the virtual clock. A scenario taps the cells of the world map by what lies
// there (`tap-on chip area 0`), as a player taps what the map shows, and reads the voyage's own
// values besides the game's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/char_model.h"
#include "game/data/city.h"
#include "game/data/enemy_group.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/medal_item.h"
#include "game/data/search_event.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/my_form_base.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/assets/assets.h"
#include "host/clock/clock.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/in_locale.h"
#include "tests/support/in_window.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::game::WorldVehicle;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::main::AppData;

// A fleet rank whose stamina pays for a raid on the last land's pirate.
constexpr int32_t RAID_RANK = 30;

Ptr<Player> ThePlayer() {
  Ptr<AppData> app = AppData::GetInstance();
  return app ? app->player_ : nullptr;
}

Ptr<WorldVehicle> TheShip() {
  Ptr<Player> player = ThePlayer();
  return player && player->currentShip_ ? player->currentShip_->parent_.Get() : nullptr;
}

int32_t& FogMark();
int64_t& MedalMark() {
  static int64_t mark = 0;
  return mark;
}
int32_t OpenCells();

void AddVoyageValues(scenario::Driver& driver) {
  driver.AddValue("storey", [] {
    Ptr<Player> player = ThePlayer();
    return player ? std::to_string(player->shipStorey_) : std::string();
  });
  // Where the current ship is bound or lies: "city N", "area N" (by their indices) or "none".
  driver.AddValue("ship", [] {
    Ptr<WorldVehicle> ship = TheShip();
    if (!ship) return std::string("none");
    if (ship->arriveCityIndex_ != -1) return "city " + std::to_string(ship->arriveCityIndex_);
    if (ship->arriveAreaIndex_ != -1) return "area " + std::to_string(ship->arriveAreaIndex_);
    return std::string("none");
  });
  // The survey areas on show that are still to be surveyed, by index ("0 2"), and those
  // surveyed.
  driver.AddValue("areas", [] {
    Ptr<AppData> app = AppData::GetInstance();
    std::string open, surveyed;
    for (int32_t i = 0; app && i < app->landAreaList_.Length(); i++) {
      Ptr<marrowtide::data::LandArea> area = app->landAreaList_[i];
      if (area->show_ != 0) continue;
      std::string& list = area->clear_ == 0 ? surveyed : open;
      list += (list.empty() ? "" : " ") + std::to_string(i);
    }
    return "open " + open + " / surveyed " + surveyed;
  });
  // The same seed plays the same battles from here on.
  driver.AddValue("seeded", [] {
    marrowtide::ext::util::Lib::random().SetSeed(7);
    AppData::random().SetSeed(7);
    return std::string("yes");
  });
  driver.AddValue("stamina", [] {
    Ptr<Player> player = ThePlayer();
    return player ? std::to_string(player->GetStamina()) : std::string();
  });
  driver.AddValue("medals", [] {
    Ptr<Player> player = ThePlayer();
    return player ? std::to_string(player->GetResearchPoint(Player::POINT_MEDAL)) : std::string();
  });
  // Whether the medals grew since the last reading of "medal-mark".
  driver.AddValue("medal-mark", [] {
    MedalMark() = ThePlayer()->GetResearchPoint(Player::POINT_MEDAL);
    return std::string("read");
  });
  driver.AddValue("medals-gained", [] {
    return std::string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL) > MedalMark() ? "yes"
                                                                                        : "no");
  });
  // The UI thread's own sleep is what moves the virtual clock on.
  driver.AddValue("next-day", [] {
    host::Sleep(24LL * 60 * 60 * 1000);
    return std::string("slept");
  });
  driver.AddValue("live", [] {
    Collect();
    return std::to_string(LiveObjects());
  });
  // The current ship's position in whole map pixels, its state, and whether the port's dock
  // lies beside it ("docked") or not ("at sea").
  // Where the current ship lies: "home" on the home port's cell, "berth" at the centre of the
  // cell it was bound for, "sea" anywhere else.
  driver.AddValue("berth", [] {
    Ptr<WorldVehicle> ship = TheShip();
    Ptr<Player> player = ThePlayer();
    if (!ship || !player->landMap_) return std::string("none");
    Ptr<LandChip> under = ship->GetUnderChip();
    Ptr<LandMap> map = player->landMap_;
    if (under && under->GetAX() == map->basePos_.x && under->GetAY() == map->basePos_.y) {
      return std::string("home");
    }
    const GridPoint centre = map->GetCellCenter(ship->arriveAx_, ship->arriveAy_);
    const bool there =
        under && under->GetAX() == ship->arriveAx_ && under->GetAY() == ship->arriveAy_ &&
        static_cast<int32_t>(ship->x_) == centre.x && static_cast<int32_t>(ship->y_) == centre.y;
    return std::string(there ? "berth" : "sea");
  });
  driver.AddValue("ship-state", [] {
    Ptr<WorldVehicle> ship = TheShip();
    return ship ? std::to_string(ship->state_) : std::string("none");
  });
  driver.AddValue("dock", [] {
    Ptr<Player> player = ThePlayer();
    return std::string(player && player->wharf_ ? "docked" : "at sea");
  });
  // Every fighter of the crew falls, as when the boarders have beaten them.
  driver.AddValue("knock-out", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<java::util::Vector<marrowtide::game::Human>> walkers = app->humans_[AppData::HUMAN_CREW];
    for (int32_t i = 0; i < walkers->Size(); i++) {
      if (walkers->ElementAt(i)->IsForce()) walkers->ElementAt(i)->GetCrew()->battleHP_ = 0;
    }
    return std::string("down");
  });
  // How many enemy groups stand on the deck.
  driver.AddValue("boarders", [] {
    Ptr<Player> player = ThePlayer();
    return player ? std::to_string(player->battleGroup_[1]->Size()) : std::string();
  });
  // The survey areas surveyed so far, by index ("0 2"), or "none".
  driver.AddValue("surveyed", [] {
    Ptr<AppData> app = AppData::GetInstance();
    std::string list;
    for (int32_t i = 0; app && i < app->landAreaList_.Length(); i++) {
      if (app->landAreaList_[i]->clear_ == 0) list += (list.empty() ? "" : " ") + std::to_string(i);
    }
    return list.empty() ? std::string("none") : list;
  });
  driver.AddValue("survey", [] {
    Ptr<Player> player = ThePlayer();
    return std::string(player && player->surveyCourse_ ? "on" : "none");
  });
  // The land area that the running survey surveys, by index, or "none".
  driver.AddValue("survey-area", [] {
    Ptr<Player> player = ThePlayer();
    if (!player || !player->surveyCourse_) return std::string("none");
    return std::to_string(player->surveyCourse_->landAreaIndex_);
  });
  // The current ship's destination is cleared, as a new order clears it.
  driver.AddValue("clear-destination", [] {
    Ptr<WorldVehicle> ship = TheShip();
    if (!ship) return std::string("no ship");
    ship->StateClear();
    return std::string("cleared");
  });
  // Whether the fog has lifted from more cells since the last reading of "fog-mark".
  driver.AddValue("fog-mark", [] {
    FogMark() = OpenCells();
    return std::string("read");
  });
  driver.AddValue("fog-lifted", [] { return std::string(OpenCells() > FogMark() ? "yes" : "no"); });
  // The ship crosses to the last land, the Icewhale Reach, its story seen and its stamina full
  // for a raid; the land's name.
  driver.AddValue("to-last-land", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = ThePlayer();
    if (!player) return std::string("none");
    // The story up to there has been seen: nothing opens over the map by itself.
    for (const Ref<marrowtide::data::FixEvent>& event : app->eventList_) {
      if (event != nullptr && event->OneLimit() == 0) event->SetExeNum(1);
    }
    player->stamina_[Player::STAMINA_RANK]->Set(RAID_RANK);
    player->stamina_[Player::STAMINA_EXP]->Set(player->GetStaminaLvExp(RAID_RANK));
    player->stamina_[Player::STAMINA_NOW]->Set(player->GetStaminaMax());
    player->ChangeCountry(app->landList_.Length() - 1);
    return marrowtide::form::MyFormBase::LT(player->GetCountry()->name_).ToUtf8();
  });
  driver.AddValue("medals-spent", [] {
    return std::string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL) < MedalMark() ? "yes"
                                                                                        : "no");
  });
  // Once the expedition's walk is laid out: a fight on it ("yes"). A walk that has drawn no
  // fight this time gets one before its first event, as the random table lays one out on other
  // walks; "none" while no walk is laid out.
  driver.AddValue("fight-on-walk", [] {
    using Event = marrowtide::game::SearchCourse::Event;
    Ptr<Player> player = ThePlayer();
    Ptr<marrowtide::game::SearchCourse> walk = player->searchCourse_;
    if (!walk || walk->event_->Size() == 0) return std::string("none");
    Ptr<java::util::Vector<Event>> events = walk->event_;
    for (int32_t i = 0; i < events->Size(); i++) {
      if (events->ElementAt(i)->id_ == 0) return std::string("yes");
    }
    Ptr<Event> first = events->ElementAt(0);
    const int32_t x =
        first->obj_.Length() > 0 ? first->obj_[0][marrowtide::data::SearchEvent::OBJ_X] / 2 : 0;
    Ref<Event> fight = New<Event>();
    fight->id_ = 0;
    fight->obj_ = AppData::GetInstance()->searchEventList_[0]->GetEventObj(x, 0);
    events->InsertElementAt(fight, 0);
    return std::string("yes");
  });
  // Whether the field is on top ("yes") or a sub-screen over it ("no").
  driver.AddValue("field", [] {
    return std::string(
        Is<SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm()) ? "no" : "yes");
  });
  // The crew's fighters have rested to their full life and skill points, as a rest on board
  // brings them.
  driver.AddValue("rest", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<java::util::Vector<marrowtide::game::Human>> walkers = app->humans_[AppData::HUMAN_CREW];
    for (int32_t i = 0; i < walkers->Size(); i++) {
      Ptr<marrowtide::game::Crew> crew = walkers->ElementAt(i)->GetCrew();
      if (!walkers->ElementAt(i)->IsForce()) continue;
      crew->battleHP_ = crew->GetParam(AppData::PARAM_HP);
      crew->battleSP_ = crew->GetParam(AppData::PARAM_SP);
    }
    return std::string("rested");
  });
  // Whether every fighter of the crew stands ("up") or any has fallen ("down").
  driver.AddValue("crew", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<java::util::Vector<marrowtide::game::Human>> walkers = app->humans_[AppData::HUMAN_CREW];
    for (int32_t i = 0; i < walkers->Size(); i++) {
      if (walkers->ElementAt(i)->IsForce() && walkers->ElementAt(i)->GetCrew()->battleHP_ < 1) {
        return std::string("down");
      }
    }
    return std::string("up");
  });
  // Whether the map shows a pirate ship ("some") or not ("none").
  driver.AddValue("pirate", [] {
    return std::string(scenario::NamedChip("pirate") != nullptr ? "some" : "none");
  });
  // Cheering in quest battles, as bought in the medal shop: a walk's battles open the battle
  // view.
  driver.AddValue("cheer-battle", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->medalList_.Length(); i++) {
      if (app->medalList_[i]->type_ == marrowtide::data::MedalItem::TYPE_CHEER_BATTLE) {
        app->medalList_[i]->buyCount_ = 1;
      }
    }
    return std::string(ThePlayer()->IsCheerBattle() ? "on" : "off");
  });
  // Whether the expedition walks a quest course ("walking") or not ("home").
  driver.AddValue("quest", [] {
    Ptr<Player> player = ThePlayer();
    return std::string(player && player->searchCourse_ ? "walking" : "home");
  });
  // Whether the map's cursor, on which the camera centres, stands on the ship: "yes", or how far
  // off it is.
  driver.AddValue("cursor-on-ship", [] {
    Ptr<Player> player = ThePlayer();
    if (!player || player->currentShip_ == nullptr) return std::string("no ship");
    Ref<marrowtide::game::WorldVehicle> ship = player->currentShip_->parent_.Lock();
    if (ship == nullptr) return std::string("no ship");
    const Array<int32_t> cursor = player->GetCursor();
    const int32_t dx = cursor[0] - static_cast<int32_t>(ship->x_);
    const int32_t dy = cursor[1] - static_cast<int32_t>(ship->y_);
    if (dx * dx + dy * dy <= 4) return std::string("yes");
    return std::to_string(dx) + "," + std::to_string(dy) + " off";
  });
  // The enemy groups aboard and the people that lead them, by name ("2: Whaler pirate, Ice
  // raider").
  driver.AddValue("aboard", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = ThePlayer();
    if (!player) return std::string("none");
    Ptr<java::util::Vector<marrowtide::game::BattleGroup>> groups = player->battleGroup_[1];
    std::set<std::string> people;
    for (Ptr<marrowtide::game::BattleGroup> group : *groups) {
      if (group->enemyGroupID_ < 0) continue;
      const Array<int32_t> leader = app->enemyGroupList_[group->enemyGroupID_]->GetGroupLeader();
      if (leader[0] == marrowtide::data::EnemyGroup::SCR_CHAR) {
        people.insert(marrowtide::form::MyFormBase::LT(app->charList_[leader[1]]->name_).ToUtf8());
      }
    }
    std::string names;
    for (const std::string& name : people) names += (names.empty() ? "" : ", ") + name;
    return std::to_string(groups->Size()) + ": " + names;
  });
}

int32_t& FogMark() {
  static int32_t mark = 0;
  return mark;
}

// How many cells of the world map the fog has left.
int32_t OpenCells() {
  Ptr<Player> player = ThePlayer();
  if (!player || !player->landMap_) return 0;
  Ptr<LandMap> map = player->landMap_;
  int32_t open = 0;
  for (int32_t y = 0; y < map->GetHeightNum(); y++) {
    for (int32_t x = 0; x < map->GetWidthNum(); x++) {
      Ptr<LandChip> chip = map->GetAryChip(x, y);
      if (chip && chip->openState_ == LandChip::OPEN_STATE_OPEN) open++;
    }
  }
  return open;
}

std::string ReadScenario(const std::string& file) {
  std::ifstream in(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays the scenarios of `files` one after the other on a new game, started as the new-game
// set-up starts it once the title's questions are answered: first its opening, the day's notices
// and the story to the deck, which every voyage here starts from. Its screenshots are in a
// folder named for the last; the pixel checks of `shots` are made on them, measured on shots of
// `shotW` x `shotH`.
scenario::Result Play(const std::vector<std::string>& files,
                      const std::vector<test_support::ShotCheck>& shots = {}, int shotW = 240,
                      int shotH = 280) {
  const std::string file = files.back();
  const std::filesystem::path out = test_support::MakeTempFolder("marrowtide-voyage-" + file + "-");
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      []() -> std::unique_ptr<host::AppCallbacks> {
        Ref<selka::tessel::ui::IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<test_support::StartOnTitle>(
            selka::tessel::ui::IApplication::MakeEngineCallbacks(game),
            [] { test_support::MakeNewGame(); });
      },
      out);
  scenario::AddGameValues(driver);
  AddVoyageValues(driver);
  std::string script = ReadScenario("opening");
  for (const std::string& part : files) script += ReadScenario(part);
  scenario::Result result = driver.Run(script);
  host::assets::SetRoot({});
  if (result.passed && !test_support::ShotsHold(out, shots, shotW, shotH)) {
    result.passed = false;
    result.failures.push_back("a pixel check of the screenshots failed");
  }
  if (result.passed && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(out);
  } else {
    result.failures.push_back("screenshots in " + out.string());
  }
  return result;
}

// Each test plays in a process of its own, as ctest runs them.
class VoyagePlay : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

// The ship sets sail for the first survey area, arrives and meets the boarders on deck. The
// fighters' hit-point gauges float over their heads: 30 pixels above the feet, the captain's lay
// across the crown of his hat, and the crab's over its eyes.
TEST_F(VoyagePlay, ANewGameSetsSailForItsFirstSurvey) {
  auto trough = [](int r, int g, int b) { return r == 63 && g == 58 && b == 92; };
  const scenario::Result result = Play(
      {"voyage_from_new_game"},
      {{"deck_battle.png", "the gauge over the captain's hat", 86, 92, 106, 99, trough, 0, 0},
       {"deck_battle.png", "the gauge above the captain", 86, 84, 106, 92, trough, 8, 40},
       {"deck_battle.png", "the gauge over the crab's eyes", 108, 101, 126, 107, trough, 0, 0}});
  EXPECT_TRUE(result.passed) << result.Report();
}

// The ship undocks at home, sails to a port under the lifting fog, docks and hears the port's
// welcome, and sails home again to dock there; the arrival's autosave holds the docked ship.
// The crew falls to the boarders of the first survey; the player retreats, and the survey ends
// without its clear screen.
TEST_F(VoyagePlay, ARetreatFromTheFirstSurveyLeavesTheDeckClear) {
  const scenario::Result result = Play({"voyage_from_new_game", "survey_retreat"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// Bound for the first survey area, the ship takes no other order; a destination cleared while
// the survey-start screen is open leaves the survey to the area the ship arrived at.
TEST_F(VoyagePlay, TheSurveyIsOfTheAreaTheShipWasBoundFor) {
  const scenario::Result result = Play({"survey_course_kept"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// The next day brings the login bonus once, and a second start that day none.
TEST_F(VoyagePlay, TheNextDaysLoginBonusIsGivenOnce) {
  const scenario::Result result = Play({"next_day"});
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(VoyagePlay, TheShipSailsToAPortAndHome) {
  const scenario::Result result = Play({"port_and_home"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// The one voyage of a new game: the ship sets sail and finds a land, where the crew falls to the
// boarders and is healed for another try, and falls again and retreats; it visits a city, meets a
// pirate, and the expedition takes a quest from the board and fights its battle in the battle
// view to the clear screen.
TEST_F(VoyagePlay, ANewGamesVoyageFindsALandVisitsACityMeetsAPirateAndClearsAQuest) {
  const scenario::Result result =
      Play({"voyage_from_new_game", "survey_defeat", "quest_from_board", "city_and_pirate"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// Bound for a pirate, the ship takes no other order; the raid opens on the pirate it was bound
// for.
TEST_F(VoyagePlay, TheRaidIsOnThePirateTheShipWasBoundFor) {
  const scenario::Result result = Play({"pirate_course_kept"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// In the Icewhale Reach the whalers' ship waits on the map: tapped, it is raided, and its
// captain's men and raiders come aboard.
TEST_F(VoyagePlay, TheIcewhalePirateShipIsRaidedAndItsWhalersBoard) {
  const scenario::Result result = Play({"icefang_raid"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// In Japanese: the expedition of a new game takes the first quest from the board, fights in the
// battle view and comes home to the clear screen.
TEST_F(VoyagePlay, AQuestFromTheBoardIsFoughtInTheBattleViewToItsClearInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = Play({"quest_from_board"});
  EXPECT_TRUE(result.passed) << result.Report();
}

// In a window tall enough for it, the quest board shows the week's bonus in its strip under the
// courses' list, whose Left and Right keys page it; the board drew its own rows without it.
// The first course's "NEW" badge stands whole inside the list: left of its letters lies only its
// own red, where the list's edge had cut its "N" in half; as it bobs up, its top stands over the
// list's top edge, which cut it off.
TEST_F(VoyagePlay, TheQuestBoardShowsTheWeeksBonusUnderItsCourses) {
  const test_support::InWindow inWindow("480x640");
  const auto strip = [](int r, int g, int b) { return r < 40 && g < 50 && b > 80; };
  const auto letter = [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; };
  const auto red = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
  const scenario::Result result =
      Play({"quest_from_board"},
           {{"board.png", "the week's bonus", 40, 480, 440, 540, strip, 15000, 24000},
            {"board.png", "letters left of the badge's N", 18, 136, 30, 160, letter, 0, 0},
            {"board.png", "the badge's three letters", 28, 136, 68, 160, letter, 200, 260},
            {"board_bob_1.png", "the top of the risen badge", 26, 130, 62, 140, red, 60, 200}},
           480, 640);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
