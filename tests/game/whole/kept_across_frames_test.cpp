// The late game's tick keeps, from one tick to the next, the walkers it read from the crew's list,
// the cells of each storey that have something to do, and in each walker the map, storey cell
// and crew member its glide and pace were worked out for. Whatever a player does between two
// frames may free what those point at: members part and are hired, facilities are pulled down
// and built, the storeys grow new grids, and a saved game is loaded over the one in play. Here
// each of those happens between frames of the grown late game, whose frames then run on: a
// sanitizer build sees any read or write of what went, and its debug checks any count the tick
// keeps that a change left behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bench/game/support/late_game.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/whole/grown_late_game.h"
#include "tests/game/whole/whole_game.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::SubForm;
using marrowtide::game::Human;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;

constexpr int CREW = 200;
// The seed of both of the game's generators once the late game is grown.
constexpr int64_t SEED = 29;
// Walkers that part, facilities pulled down, hands hired at each turn.
constexpr int32_t PARTING = 12;
constexpr int32_t PULLED_DOWN = 8;
constexpr int32_t HIRED = 12;

Ptr<java::util::Vector<Human>> Crew() { return bench_game::CrewWalkers(); }

// Members leave the crew as the farewell screen lets them go, every few walkers of those it
// offers: persons in no battle line and not building on the island.
std::string Part() {
  Ptr<java::util::Vector<Human>> walkers = Crew();
  std::vector<Ptr<Human>> leaving;
  for (int32_t i = 1; i < walkers->Size() && static_cast<int32_t>(leaving.size()) < PARTING;
       i += 7) {
    Ptr<Human> h = walkers->ElementAt(i);
    if (h->IsForce() || h->IsWharfBuilder() || !Is<marrowtide::game::Character>(h->GetCrew())) {
      continue;
    }
    leaving.push_back(h);
  }
  for (Ptr<Human> h : leaving) {
    Ptr<marrowtide::game::Crew> crew = h->GetCrew();
    if (crew != nullptr) crew->GoodBye();
    h->Clear();
    Ptr<ShipInChip> bed = h->GetHouseChip();
    if (bed != nullptr) bed->building_->humanHouseID_ = -1;
    walkers->RemoveElement(h);
  }
  return leaving.empty() ? "nobody to part" : "done";
}

// Facilities are pulled down across the storeys, as the field's destruction does.
std::string PullDown() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Ship> ship = app->player_->currentShip_;
  int32_t pulled = 0;
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<ShipInMap> storey = ship->inMap_[level];
    for (int32_t y = 0; y < storey->GetHeightNum() && pulled < PULLED_DOWN; y += 3) {
      for (int32_t x = 0; x < storey->GetWidthNum() && pulled < PULLED_DOWN; x += 2) {
        Ptr<ShipInChip> chip = storey->GetAryChip(x, y);
        if (chip == nullptr || !chip->IsBuildParentChip() || !chip->IsDestruct()) continue;
        chip->Destruct();
        ++pulled;
      }
    }
  }
  app->player_->UpdataMapInfo();
  return pulled == 0 ? "nothing to pull down" : "done";
}

// The storeys grow by the enlargement's step: every storey takes a new grid, and its facilities
// are built again on it.
std::string Grow() {
  marrowtide::form::AddShipInMap();
  return "done";
}

// New hands come aboard, and the ship is fitted out again where facilities went.
std::string HireAndBuild() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  const int32_t characters = app->charList_.Length();
  for (int32_t i = 0; i < HIRED && characters > 0 && player->IsCrewAddCheck(); i++) {
    player->AddWharfCrew(New<marrowtide::game::Character>(app->charList_[i % characters], 1));
  }
  bench_game::FitOutShip(player->currentShip_);
  player->UpdataMapInfo();
  Ptr<java::util::Vector<Human>> walkers = Crew();
  for (int32_t i = 0; i < walkers->Size(); i++) player->SetMyRoom(walkers->ElementAt(i));
  return "done";
}

// The game in play is saved and that save loaded over it, as "Continue" loads: every walker,
// storey and member is made anew, and the field with them.
std::string SaveAndLoad() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<FormManager> forms = FormManager::GetInstance();
  if (forms->GetTopForm() != app->frmGame_) return "the field is not on top";
  app->_saveGame(false);
  app->LoadGame(AppData::currentSaveSlot_, nullptr, false);
  app->frmGame_ = New<GameForm>();
  forms->ChangeCurrentForm(app->frmGame_, false);
  return "done";
}

void AddUpheavals(scenario::Driver& driver) {
  driver.AddValue("late-game", [] { return whole_test::GrowTheLateGameOnTheField(CREW, SEED); });
  // The field on top, with whatever opened over it closed.
  driver.AddValue("field", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<FormManager> forms = FormManager::GetInstance();
    Ptr<selka::tessel::form::FormBase> top = forms->GetTopForm();
    if (top == app->frmGame_) return std::string("on top");
    if (Is<SubForm>(top)) Cast<SubForm>(top)->Pop();
    return std::string("covered");
  });
  driver.AddValue("part", Part);
  driver.AddValue("pull-down", PullDown);
  driver.AddValue("grow", Grow);
  driver.AddValue("hire", HireAndBuild);
  driver.AddValue("reload", SaveAndLoad);
}

TEST(KeptAcrossFrames, TheLateGameRunsOnThroughWhatThePlayerChangesBetweenFrames) {
  std::string script = std::string(whole_test::CONTINUE_BY_TOUCH) + "until 3000 late-game grown\n";
  for (int round = 0; round < 2; round++) {
    for (const char* change : {"part", "pull-down", "grow", "hire", "reload"}) {
      script += "frames 120\n";
      script += "until 200 field on top\n";
      script += std::string("expect ") + change + " done\n";
    }
  }
  script += "frames 120\n";
  const int status = whole_test::InChild([&] {
    const scenario::Result result = whole_test::Play(
        "kept-across-frames", script,
        std::filesystem::path(MT_FIXTURES_DIR) / "campaign" / "whale_graveyard", AddUpheavals);
    std::cout << result.Report();
    return result.passed;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
