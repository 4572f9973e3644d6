#pragma once

// A voyage to a port of a later land from the field of a play-through: the fleet crosses into the
// port's land and the world map shows the port under its cursor, so that a scenario sails there
// from the island page as a player does; and the values with which it follows the call.

#include <string>

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "tests/support/scenario.h"

namespace story_test {

using marrowtide::data::City;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;

// The port by its name in the tables, which does not move as rows are added.
inline Ptr<City> PortNamed(const char* name) {
  for (const Ref<City>& city : AppData::GetInstance()->cityList_) {
    if (city != nullptr && city->name_ == String::FromUtf8(name)) return city;
  }
  return nullptr;
}

// The land whose ports include `city`.
inline int32_t LandOf(Ptr<City> city) {
  const Array<Ref<marrowtide::data::Land>>& lands = AppData::GetInstance()->landList_;
  for (int32_t l = 0; l < lands.Length(); ++l) {
    for (const int32_t c : lands[l]->citys_) {
      if (c == city->id_) return l;
    }
  }
  return -1;
}

// The fleet has crossed into the land of the port named `name` and shows the world map with its
// cursor on the port; the port's first call, `event`, has not been told yet.
inline std::string ReachedLandOf(const char* name, int32_t event) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<City> port = PortNamed(name);
  if (port == nullptr) return "no port";
  Ptr<Player> player = app->player_;
  // Rested, with stamina enough for the voyage to the port.
  const int32_t cost = port->GetUseStamina();
  if (player->GetStaminaMax() < cost) player->AddStaminaExAdd(cost - player->GetStaminaMax());
  player->UseStamina(-player->GetStaminaMax());
  player->ChangeCountry(LandOf(port));
  app->eventList_[event]->SetExeNum(0);
  Ptr<marrowtide::game::map::LandChip> chip = player->landMap_->GetPortChip(port->id_);
  if (chip == nullptr) return "not on the map";
  player->SetShipStorey(Player::STOREY_LAND_MAP);
  app->frmGame_->ResetOffscreen();
  const auto p = player->landMap_->GetCellCenter(chip->GetAX(), chip->GetAY());
  app->frmGame_->SetCursor(p.x, p.y);
  return "reached";
}

inline void AddVoyageValues(scenario::Driver& driver) {
  driver.AddValue("open-first-ship", [] {
    FormManager::GetInstance()->GetTopForm()->Push(New<SubForm>(SubForm::TYPE_SHIP_GET_EVENT));
    return std::string("open");
  });
  driver.AddValue("step", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    if (!Is<SubForm>(top)) return std::string();
    Ptr<SubForm> form = Cast<SubForm>(top);
    return std::to_string(form->type_) + ":" + std::to_string(form->processStep_);
  });
  driver.AddValue("on-top", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->type_) : std::string();
  });
  // Where the ship lies: the port's name while it is moored there, "at sea" otherwise.
  driver.AddValue("moored", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ref<marrowtide::game::WorldVehicle> ship = player->currentShip_->parent_.Lock();
    if (ship == nullptr || !ship->IsVisitCity() || ship->GetCity() == nullptr) {
      return std::string("at sea");
    }
    return ship->GetCity()->name_.ToUtf8();
  });
}

}  // namespace story_test
