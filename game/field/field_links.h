#pragma once

// What the main screen reaches of the screens and services that sit beside or above it: the
// sub-screens it opens from the field (what lies under the cursor: a city, a search area, a
// pirate, a facility, a block of the home port), the notices of the tick (a treasure's level, a
// finished block, a hatching egg), the camera's glides, the online friends' play time and the
// medal gifts of the purchase engine. Those families call the main screen back, so it reaches
// them through this table, which the entry fills once at start-up; a link that nothing set
// raises MissingHookException.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::data {
class Cannon;
class City;
class Treasure;
class WharfArea;
}  // namespace marrowtide::data
namespace marrowtide::game {
class BattleGroup;
class Human;
}  // namespace marrowtide::game
namespace marrowtide::game::map {
class LandChip;
class MapBase;
class ShipInBuild;
}  // namespace marrowtide::game::map

namespace marrowtide::form {

class MyFormBase;
class SubForm;

struct FieldLinks {
  Ref<SubForm> (*cityInfo)(Ptr<data::City> city) = nullptr;
  Ref<SubForm> (*landSearchArea)(Ptr<game::map::LandChip> chip) = nullptr;
  Ref<SubForm> (*pirateShip)(Ptr<game::map::LandChip> shipChip) = nullptr;
  Ref<SubForm> (*checkVersion)(Ptr<MyFormBase> form) = nullptr;
  Ref<SubForm> (*netBattleEntrance)(Ptr<game::map::LandChip> chip) = nullptr;
  Ref<SubForm> (*netBattleData)(int32_t mode) = nullptr;
  // The detail of a walker the camera follows; with a battle group, of a fighter in a battle.
  Ref<SubForm> (*friendParamPursuit)(Ptr<game::BattleGroup> group, Ptr<game::Human> h) = nullptr;
  Ref<SubForm> (*buildInfo)(Ptr<game::map::ShipInBuild> build) = nullptr;
  Ref<SubForm> (*buildWharfBlock)(Ptr<data::WharfArea> area) = nullptr;
  Ref<SubForm> (*wharfShopSelect)(Ptr<data::WharfArea> area) = nullptr;
  Ref<SubForm> (*wharfQuest)(Ptr<data::WharfArea> area) = nullptr;
  // The celebration of a cannon's value upgraded, which the cannon shop opens.
  Ref<SubForm> (*cannonLvUp)(Ptr<data::Cannon> cannon, int32_t state, int32_t oldParam) = nullptr;
  Ref<SubForm> (*wharfBuildEnd)(Ptr<data::WharfArea> area) = nullptr;
  Ref<SubForm> (*treasureLvUp)(Ptr<data::Treasure> treasure) = nullptr;
  Ref<SubForm> (*eggHatching)(Ptr<Object> farmEntry) = nullptr;
  Ref<SubForm> (*monsterLottery)() = nullptr;
  Ref<SubForm> (*information)(const Array<String>& strs) = nullptr;
  Ref<SubForm> (*moveCamera)(int32_t posX, int32_t posY, int32_t wait) = nullptr;
  Ref<SubForm> (*cameraMoveToEvent)(int32_t eventID, Ptr<game::map::MapBase> map, float x,
                                    float y) = nullptr;

  // Counts the play time of the online friends' record.
  void (*updatePlayTime)() = nullptr;
  // Hands a medal gift named by a notification value to the purchase engine; false when the
  // value names no valid gift.
  bool (*addGiftTask)(const String& value) = nullptr;
  // Lets the purchase engine grant the gifts it holds.
  void (*runGiftTasks)() = nullptr;

  // The table, filled by the entry.
  static FieldLinks& Get();
  // The link, or MissingHookException naming it when nothing set it.
  template <typename F>
  static F Need(F link, const char* name) {
    if (link == nullptr) Unlinked(name);
    return link;
  }

 private:
  [[noreturn]] static void Unlinked(const char* name);
};

}  // namespace marrowtide::form
