#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class EnemyGroup;

// An exploration area of a land: its icon on the land map, the stamina and length of its survey
// walk, its enemies (level, frequency, how many board the ship, the list they come from, the
// boss) and the events of its arrival and its clearing.
class LandArea : public BaseData {
 public:
  // Frames between boarding attacks, by enemy frequency.
  static constexpr int32_t INTERVAL_FEW = 1200;
  static constexpr int32_t INTERVAL_SOME = 900;
  static constexpr int32_t INTERVAL_MANY = 400;

  static const Array<int32_t>& moveTable_();
  // The three enemy-frequency names, translated at first use.
  static const Array<String>& nameList();

  LandArea();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: bytes open_, clear_, show_, int questScore_, byte new_; 8 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  int32_t GetEnemyInterval() const;
  String GetEnemyIntervalStr() const { return nameList()[enemyInterval_]; }
  Ptr<EnemyGroup> ChoiceEnemyGroup();
  int32_t GetUseStamina();
  // The name with the enemy level in front; in Japanese always with the level.
  String GetNameA(bool dispLV = true);
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t frame);

  String name_;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  int8_t defShow_ = 0;
  int32_t useStamina_ = 0;
  int32_t length_ = 0;
  int32_t enemyLv_ = 0;
  // 0, 1 or 2: few, some or many enemies.
  int32_t enemyInterval_ = 0;
  // [minimum, maximum] added into the number of boarding groups.
  Array<int32_t> enemyAppearNum_;
  int32_t enemyListID_ = 0;
  int32_t arriveEvent_ = 0;
  int32_t bossGroup_ = 0;
  int32_t clearEvent_ = 0;

  // 0 = opened, cleared, shown.
  int8_t open_ = 1;
  int8_t clear_ = 1;
  int8_t show_ = 1;
  // The best quest score reached in the area.
  Ref<ext::util::ExInt> questScore_;
  int8_t new_ = 0;
  int8_t newDelete_ = 1;
};

}  // namespace marrowtide::data
