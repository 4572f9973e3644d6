#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// An offer of the medal shop, bought with medals. It is listed from a stamina rank on, may be
// limited in purchases, and keeps its purchase count per game and across the carry-over.
class MedalItem : public BaseData {
 public:
  static constexpr int32_t TYPE_CONTINUE = 0;
  static constexpr int32_t TYPE_ITEM = 1;
  static constexpr int32_t TYPE_ADD_FORCE = 2;
  static constexpr int32_t TYPE_HEAL_STAMINA = 3;
  static constexpr int32_t TYPE_MEDAL_BUY = 4;
  static constexpr int32_t TYPE_HIGH_SPEED = 5;
  static constexpr int32_t TYPE_ITEM_MAX_UP = 6;
  static constexpr int32_t TYPE_FREE_FORCE = 7;
  static constexpr int32_t TYPE_NET_BATTLE_ITEM = 8;
  static constexpr int32_t TYPE_CHEER_BATTLE = 9;
  static constexpr int32_t TYPE_MONSTER_ADD = 10;
  static constexpr int32_t TYPE_ANALYSIS_UP = 11;

  static constexpr int32_t SCR_ITEM = 0;
  static constexpr int32_t SCR_EQUIP = 1;
  static constexpr int32_t SCR_MONEY = 2;

  static constexpr int32_t NO_LIMIT = -1;

  MedalItem();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The price in medals; an analysis upgrade costs more with every purchase.
  int32_t price_() const;
  // Whether the offer is shown now; once shown it stays listed whatever the rank.
  bool IsListUp();
  bool IsNew();
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y);
  static void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t iconU,
                       int32_t iconV);

  String name_;
  int32_t sortID_ = 0;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  int32_t limitNum_ = NO_LIMIT;
  int32_t priceOrg_ = 0;
  int32_t rankLimit_ = 0;
  int32_t type_ = 0;
  Array<Array<int32_t>> script_;
  int32_t itemMaxAdd_ = 0;
  String explain_;

  int32_t buyCount_ = 0;
  int8_t new_ = 0;
  int8_t isListup_ = 1;
  // Screen bookkeeping of the new mark; not saved.
  int8_t newDelete_ = 1;
};

}  // namespace marrowtide::data
