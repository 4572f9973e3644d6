// The expeditions of a new play-through, played against the whole game with its packed data on
// the headless host: the party sets out on a quest course and walks it to its end, and the first
// ship surveys the first area of the sea, fighting its boarders on deck and its boss at the end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::SurveyCourse;
using marrowtide::game::WorldVehicle;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;

constexpr int32_t MONSTER_LEVEL = 40;
// The survey's crew: monsters of the first models, strong enough for the first area.
constexpr int32_t SURVEY_CREW = 4;
constexpr int32_t SURVEY_AREA = 0;

// A play-through of a new game with its home port and a crew of one monster, which stands on the
// port in the first battle team.
void StartGame(Ptr<AppData> app) {
  test_support::MakeHomePort();
  Ptr<Player> player = app->player_;
  // The monster table rates each parameter with one value, where a model's row holds its base
  // and its limit: the limit is taken as three times the base until the table gives one.
  for (int32_t m = 0; m < app->enemyModelList_.Length(); ++m) {
    Array<Array<int32_t>>& rows = app->enemyModelList_[m]->param_;
    for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); ++i) {
      if (rows[i].Length() == 1) rows[i] = Array<int32_t>::Of({rows[i][0], rows[i][0] * 3});
    }
  }
  Ref<Monster> monster = New<Monster>(app->enemyModelList_[0], MONSTER_LEVEL);
  monster->battleHP_ = monster->GetHPMax();
  monster->battleSP_ = monster->GetMPMax();
  Ref<Human> walker = New<Human>(monster);
  walker->isExtForce_ = 0;
  app->humans_[AppData::HUMAN_CREW]->AddElement(walker);
  Ptr<marrowtide::game::map::WharfMap> port = player->wharf_->wharfMap_;
  walker->SetMap(port);
  const auto centre = port->GetCellCenter(port->portPoint_.x, port->portPoint_.y);
  walker->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
  player->AddForce(0, walker);
  // The harbour's guide has shown the player round already.
  test_support::MarkStorySeen();
}

// The first ship, anchored on a cell of survey area `area` with the crew on its deck, begins the
// survey of the area, as the ship's survey command does once the survey-start screen has closed.
void StartSurvey(Ptr<AppData> app, int32_t area) {
  Ptr<Player> player = app->player_;
  Ref<WorldVehicle> vehicle = WorldVehicle::CreatePlayerShip(0);
  player->ships_->AddElement(vehicle);
  player->currentShip_ = vehicle->GetShip();
  player->EventFlagOn(Player::FLAG_GET_SHIP);
  player->shipStorey_ = Player::STOREY_DECK_MAP;
  // The port's monster goes aboard with the others.
  Ptr<java::util::Vector<Human>> crew = app->humans_[AppData::HUMAN_CREW];
  for (int32_t k = 1; k < SURVEY_CREW; ++k) {
    Ref<Monster> monster = New<Monster>(app->enemyModelList_[k], MONSTER_LEVEL);
    monster->battleHP_ = monster->GetHPMax();
    monster->battleSP_ = monster->GetMPMax();
    Ref<Human> walker = New<Human>(monster);
    walker->isExtForce_ = 0;
    crew->AddElement(walker);
    player->AddForce(0, walker);
  }
  Ptr<marrowtide::game::map::DeckMap> deck = player->currentShip_->deck_;
  Ref<java::util::Vector<marrowtide::game::map::DeckChip>> cells = deck->GetEmptyChip();
  for (int32_t k = 0; k < crew->Size(); ++k) {
    Ptr<marrowtide::game::map::DeckChip> cell = cells->ElementAt(k % cells->Size());
    const auto centre = deck->GetCellCenter(cell->GetAX(), cell->GetAY());
    crew->ElementAt(k)->SetMap(deck);
    crew->ElementAt(k)->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
  }
  Ptr<marrowtide::game::map::LandMap> land = player->landMap_;
  Ptr<marrowtide::data::LandArea> target = app->landAreaList_[area];
  for (int32_t y = 0; y < land->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < land->GetWidthNum(); ++x) {
      Ptr<marrowtide::game::map::LandChip> chip = land->GetAryChip(x, y);
      if (chip == nullptr || chip->GetArea() != target) continue;
      const auto centre = land->GetCellCenter(x, y);
      vehicle->SetPosition(static_cast<float>(centre.x), static_cast<float>(centre.y),
                           vehicle->dir_);
      x = land->GetWidthNum();
      y = land->GetHeightNum();
    }
  }
  // The player sails at double speed.
  app->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
  vehicle->arriveAreaIndex_ = area;
  vehicle->state_ = WorldVehicle::SHIP_STATE_ARRIVE_AREA;
  player->surveyCourse_ = New<SurveyCourse>(area);
}

// Whether a survey's boss battle has been fought in any frame so far.
bool& BossFought() {
  static bool fought = false;
  return fought;
}

// Starts a new game on the first frame that shows the title and, once the field has run a
// while, sends the party out: `send` is what the player chose.
std::unique_ptr<host::AppCallbacks> StartExpedition(std::unique_ptr<host::AppCallbacks> game,
                                                    std::function<void(Ptr<AppData>)> send) {
  constexpr int32_t SETTLE_FRAMES = 200;
  constexpr int64_t SEED = 5;
  auto fieldFrames = std::make_shared<int32_t>(0);
  return std::make_unique<test_support::StartOnTitle>(
      std::move(game), [] { StartGame(AppData::GetInstance()); },
      [send, fieldFrames] {
        Ptr<AppData> app = AppData::GetInstance();
        if (app->player_ == nullptr) return;
        if (app->player_->surveyCourse_ != nullptr &&
            app->player_->surveyCourse_->battle_ != nullptr) {
          BossFought() = true;
        }
        if (++*fieldFrames == SETTLE_FRAMES + 1) {
          // The same expedition every time: its events are laid out and fought from a fixed
          // seed.
          marrowtide::ext::util::Lib::random().SetSeed(SEED);
          send(app);
        }
      });
}

std::filesystem::path Output(const std::string& file) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("marrowtide-expedition-" + std::to_string(getpid())) / file;
  std::filesystem::create_directories(out);
  return out;
}

// Plays `file` from the start that `send` makes, and checks the pixels of its screenshots.
void Expect(const std::string& file, std::function<void(Ptr<AppData>)> send,
            const std::vector<test_support::ShotCheck>& shots = {}) {
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      [send]() -> std::unique_ptr<host::AppCallbacks> {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return StartExpedition(IApplication::MakeEngineCallbacks(game), send);
      },
      Output(file));
  scenario::AddGameValues(driver);
  driver.AddValue("walking", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    return player != nullptr && player->searchCourse_ != nullptr ? "1" : "0";
  });
  driver.AddValue("goal", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    return player != nullptr && player->searchCourse_ != nullptr &&
                   player->searchCourse_->clearFlag_ == 0
               ? "1"
               : "0";
  });
  // The survey: whether it is under way, its progress in per cent, the enemy groups aboard, and
  // whether its boss battle is being fought.
  driver.AddValue("surveying", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    return player != nullptr && player->surveyCourse_ != nullptr ? "1" : "0";
  });
  driver.AddValue("survey-ratio", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    if (player == nullptr || player->surveyCourse_ == nullptr) return std::string("none");
    return std::to_string(player->surveyCourse_->GetRatio());
  });
  driver.AddValue("boarders", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    return std::to_string(player == nullptr ? 0 : player->battleGroup_[1]->Size());
  });
  driver.AddValue("boss-battle", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    return player != nullptr && player->surveyCourse_ != nullptr &&
                   player->surveyCourse_->battle_ != nullptr
               ? "1"
               : "0";
  });
  driver.AddValue("boss-fought", [] { return BossFought() ? "1" : "0"; });
  // An egg found a little ahead of the walker, already risen out of its nest and sparkling.
  driver.AddValue("found-egg", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    Ptr<marrowtide::game::SearchCourse> walk = player ? player->searchCourse_ : nullptr;
    if (walk == nullptr) return std::string("no walk");
    walk->AddEffectGetEgg(0, static_cast<int32_t>(walk->playerPosX_) + 24, 0);
    Array<int32_t> egg = walk->effect_->ElementAt(walk->effect_->Size() - 1);
    egg[1] = 3;
    egg[3] = 4096;
    return std::string("found");
  });
  const scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << Output(file).string();
  const bool held = !result.passed || test_support::ShotsHold(Output(file), shots);
  EXPECT_TRUE(held) << "screenshots in " << Output(file).string();
  // A run that passes keeps its screenshots only while MT_KEEP_SCREENSHOTS is set.
  if (result.passed && held && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(Output(file).parent_path());
  }
}

class ExpeditionScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(ExpeditionScenario, ThePartyWalksTheFirstCourseToItsEnd) {
  Expect("course_walk", [](Ptr<AppData> app) { app->player_->GoSearchArea(0); });
}

// The egg rises 15 pixels out of its nest, which stays on the walk's ground: it rose with the egg.
TEST_F(ExpeditionScenario, AnEggFoundOnTheWayRisesOutOfItsNest) {
  auto straw = [](int r, int g, int b) { return r == 196 && g == 131 && b == 63; };
  Expect("walk_egg", [](Ptr<AppData> app) { app->player_->GoSearchArea(0); },
         {{"egg.png", "the nest on the ground", 40, 64, 90, 76, straw, 20, 200},
          {"egg.png", "the nest risen with the egg", 40, 46, 90, 62, straw, 0, 0}});
}

// The survey's window names what it does beside its progress: "Surveying" in white on the
// window's dark title band.
TEST_F(ExpeditionScenario, TheFirstShipSurveysTheFirstAreaToItsClear) {
  auto light = [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; };
  Expect(
      "land_survey", [](Ptr<AppData> app) { StartSurvey(app, SURVEY_AREA); },
      {{"window.png", "the survey's title beside its progress", 40, 22, 104, 36, light, 30, 400}});
}

}  // namespace
