#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A block that can stand on a plot of the home port: a shop, a quest office or the royal hall.
// Each level has its own grid of port cells, arrival point, experience need and power. Per game
// the player keeps blocks in stock and may unlock their higher levels.
class WharfBlock : public BaseData {
 public:
  // One level of a block.
  class BlockInfo : public Object {
   public:
    // Rows of home-port cell numbers, −1 for an empty cell.
    Array<Array<int32_t>> block_;
    int32_t arriveX_ = 0;
    int32_t arriveY_ = 0;
    int32_t needExp_ = 0;
    int32_t power_ = 0;
  };

  static constexpr int32_t TYPE_EMPTY = 0;
  static constexpr int32_t TYPE_SHOP = 1;
  static constexpr int32_t TYPE_SEARCH = 2;
  static constexpr int32_t TYPE_ROYAL_FAMILY = 3;

  static constexpr int32_t SHOP_TYPE_BAR = 0;
  static constexpr int32_t SHOP_TYPE_ITEM = 1;
  static constexpr int32_t SHOP_TYPE_WEAPON_SWORD = 2;
  static constexpr int32_t SHOP_TYPE_WEAPON_FAR = 3;
  static constexpr int32_t SHOP_TYPE_WEAPON_SP = 4;
  static constexpr int32_t SHOP_TYPE_GUARD = 5;
  static constexpr int32_t SHOP_TYPE_DECO = 6;
  static constexpr int32_t SHOP_TYPE_EGG = 7;
  static constexpr int32_t SHOP_TYPE_SMITH = 8;
  static constexpr int32_t SHOP_TYPE_HOUSE = 9;
  static constexpr int32_t SHOP_TYPE_SUGOROKU = 10;
  static constexpr int32_t SHOP_TYPE_PRIZON = 11;
  static constexpr int32_t SHOP_TYPE_POINT = 12;
  static constexpr int32_t SHOP_TYPE_CHANGE_ITEM = 13;
  static constexpr int32_t SHOP_TYPE_END = 14;

  // `isUnLock_` while the block is locked, and once unlocked.
  static constexpr int8_t LOCKED = 1;
  static constexpr int8_t UNLOCKED = 0;

  WharfBlock();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  int32_t GetNum() const { return num_; }
  // Changes the stock; nothing bounds it.
  void Add(int32_t num);
  // The build price, halved on the days of the build-price bonus, never 10 or less.
  int32_t GetBuildCost() const;
  // The highest level the block may reach now.
  int32_t GetLvMax() const;
  bool IsSaleShop() const;

  // Draws the grid `info` (null: level 0's) with its cells at isometric steps from (x, y), on
  // snowy islands with the snow sheets where the cells have them.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y,
            Array<Array<int32_t>> info = nullptr, bool isSnow = false);

  String name_;
  int32_t type_ = 0;
  int32_t shopType_ = 0;
  int32_t merchant_ = 0;
  int8_t destruct_ = 0;
  String explain_;
  int32_t firstGetNum_ = 0;
  int32_t buildCost_ = 0;
  int32_t buildTime_ = 0;
  int32_t buildSpeedCost_ = 0;
  int32_t unlockLv_ = 0;
  int32_t unLockPrice_ = 0;
  Array<Ref<BlockInfo>> blockInfo_;

  int8_t new_ = 0;
  int8_t find_ = 1;
  int32_t num_ = 0;
  int8_t isUnLock_ = LOCKED;
  // Screen bookkeeping of the new mark; not saved.
  int8_t newDelete_ = 1;
};

}  // namespace marrowtide::data
