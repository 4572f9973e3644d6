#pragma once

// The screens that a voyage opens: they live above the game in progress, so the game hands them
// over once at start-up (`main::RegisterVoyageHooks`). An opener that has not been handed over
// raises MissingHookException when it is called; tests hand over their own.

#include <cstdint>
#include <functional>

#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/core/object.h"

namespace marrowtide::data {
class ShipData;
}  // namespace marrowtide::data

namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

class NetBattle;

struct VoyageHooks {
  // The team editor that opens a survey.
  std::function<Ref<form::SubForm>(int32_t mode)> surveyStart;
  // The enlargement of city `index`.
  std::function<Ref<form::SubForm>(int32_t index)> citySizeUp;
  // The defeat dialog after the `loseCount`-th loss against pirate ship model `ship`.
  std::function<Ref<form::SubForm>(int32_t loseCount, Ptr<data::ShipData> ship)> lose;
  // The announcement and the end of the battle against the pirate of model `ship`.
  std::function<Ref<form::SubForm>(Ptr<data::ShipData> ship)> pirateBattleStart;
  std::function<Ref<form::SubForm>(Ptr<data::ShipData> ship)> pirateDestroyShip;
  // The field battle against the pirate captain.
  std::function<Ref<form::SubForm>(Ptr<NetBattle> battle)> pirateShipBattle;
  // What a closed screen answered.
  std::function<int32_t(Ptr<form::SubForm> screen)> result;

  static VoyageHooks& Get();
};

inline void PushScreen(Ptr<form::SubForm> screen) {
  PlayerHooks::Call(PlayerHooks::Get().push, "PlayerHooks::push", screen);
}

inline int32_t ScreenResult(Ptr<form::SubForm> screen) {
  return PlayerHooks::Call(VoyageHooks::Get().result, "VoyageHooks::result", screen);
}

inline Ref<form::SubForm> OpenLose(int32_t loseCount, Ptr<data::ShipData> ship) {
  return PlayerHooks::Call(VoyageHooks::Get().lose, "VoyageHooks::lose", loseCount, ship);
}

// The game screen draws its field anew; nothing while there is no game screen.
inline void RedrawField() {
  if (const auto& redraw = main::AppData::Screens().resetOffscreen) redraw();
}

}  // namespace marrowtide::game
