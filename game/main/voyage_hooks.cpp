// What a voyage opens of the screens, handed to it once at start-up, since those live above the
// game in progress.

#include "game/data/ship_data.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"

namespace marrowtide::main {

void RegisterVoyageHooks() {
  game::VoyageHooks& hooks = game::VoyageHooks::Get();
  hooks.surveyStart = [](int32_t mode) { return form::CreateSurveyStart(mode); };
  hooks.citySizeUp = [](int32_t index) { return form::CreateCitySizeUp(index); };
  hooks.lose = [](int32_t loseCount, Ptr<data::ShipData> ship) {
    return form::CreateLose(loseCount, ship);
  };
  hooks.pirateBattleStart = [](Ptr<data::ShipData> ship) {
    return form::CreatePirateBattleStart(ship);
  };
  hooks.pirateDestroyShip = [](Ptr<data::ShipData> ship) {
    return form::CreatePirateDestroyShip(ship);
  };
  hooks.pirateShipBattle = [](Ptr<game::NetBattle> battle) {
    return form::CreatePirateShipBattle(battle);
  };
  hooks.result = [](Ptr<form::SubForm> screen) { return screen->result_; };
}

}  // namespace marrowtide::main
