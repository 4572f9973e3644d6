#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::data {

// A ship type: the player's own ship and the pirate ships of the world map, with the deck and
// interior maps and limits of each extension stage, the enemy groups a pirate ship carries and
// the events of its battle. Per game it remembers whether the pirate ship was sunk.
class ShipData : public BaseData {
 public:
  // The three sets from which a pirate ship draws its enemy groups.
  static constexpr int32_t GROUP_FIRST = 0;
  static constexpr int32_t GROUP_SECOND = 1;
  static constexpr int32_t GROUP_FREE = 2;
  static const Array<int32_t>& GROUP_LIST();

  // `destroy_` while the pirate ship is afloat, and once it has been sunk.
  static constexpr int8_t AFLOAT = 1;
  static constexpr int8_t SUNK = 0;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The enemy groups drawn from set `type`; null for another type or a set the ship lacks.
  Array<int32_t> GetGroup(int32_t type);
  // Every group drawn from the three sets in order, each as a one-element array.
  Ref<java::util::Vector<Array<int32_t>>> GetGroups();
  // The stamina a voyage of this ship type uses after the player's adjustments.
  int32_t GetUseStamina();

  String name_;
  int32_t type_ = 0;
  Array<int32_t> deckMapID_;
  Array<int32_t> maxCrew_;
  Array<int32_t> maxForceNum_;
  Array<int32_t> shipInMap_;
  int32_t cannonID_ = 0;
  int32_t enemyLv_ = 0;
  int32_t stamina_ = 0;
  int32_t groupLeader_ = 0;
  Array<int32_t> firstNum_;
  Array<Array<int32_t>> groupFirst_;
  Array<int32_t> secondNum_;
  Array<Array<int32_t>> groupSecond_;
  Array<int32_t> freeNum_;
  Array<Array<int32_t>> groupFree_;
  Array<int32_t> cannon_;
  int32_t startEvent_ = 0;
  int32_t endEvent_ = 0;

  int8_t destroy_ = AFLOAT;
};

}  // namespace marrowtide::data
