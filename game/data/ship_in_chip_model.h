#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "game/ext/ex_int.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

// A facility that can be built inside the ship: floors, stairways, rooms, farms, shops, prisons.
// The record holds its size, costs, effects, harvests and the knowledge a visit gives, and the
// points where walkers visit it; per game it keeps how many the player owns and the level the
// facility type has reached.
class ShipInChipModel : public BaseData {
 public:
  static constexpr int32_t TYPE_FLOOR = 0;
  static constexpr int32_t TYPE_STAIRWAY = 1;
  static constexpr int32_t TYPE_FACILITY = 2;
  static constexpr int32_t TYPE_PLANT = 3;
  static constexpr int32_t TYPE_HOUSE = 4;
  static constexpr int32_t TYPE_RESTAURANT = 5;
  static constexpr int32_t TYPE_TRAINING_ROOM = 6;
  static constexpr int32_t TYPE_LABO = 7;
  static constexpr int32_t TYPE_FARM = 8;
  static constexpr int32_t TYPE_WOOD_TREE = 9;
  static constexpr int32_t TYPE_RANCH = 10;
  static constexpr int32_t TYPE_MONSTER_HOUSE = 11;
  static constexpr int32_t TYPE_WAREHOUSE = 12;
  static constexpr int32_t TYPE_HUGE_WAREHOUSE = 13;
  static constexpr int32_t TYPE_PRISON = 14;

  static constexpr int32_t PARAM_TYPE_COMFORTABLE = 0;
  static constexpr int32_t PARAM_TYPE_TRAINING = 1;
  static constexpr int32_t PARAM_TYPE_ANALYTICAL = 2;
  static constexpr int32_t PARAM_TYPE_HARVEST = 3;

  static constexpr int32_t COST_TYPE_RESOURCES = 0;
  static constexpr int32_t COST_TYPE_MONEY = 1;

  static constexpr int32_t EX_EFF_TYPE_PARAM_COMFORTABLE = 0;
  static constexpr int32_t EX_EFF_TYPE_PARAM_TRAINING = 1;
  static constexpr int32_t EX_EFF_TYPE_PARAM_ANALYTICAL = 2;
  static constexpr int32_t EX_EFF_TYPE_PARAM_HARVEST = 3;
  static constexpr int32_t EX_EFF_TYPE_KNOW_NEAR = 4;
  static constexpr int32_t EX_EFF_TYPE_KNOW_DISTANCE = 5;
  static constexpr int32_t EX_EFF_TYPE_KNOW_SEAMAN = 6;
  static constexpr int32_t EX_EFF_TYPE_KNOW_INQUIRER = 7;
  static constexpr int32_t EX_EFF_TYPE_KNOW_WORKER = 8;
  static constexpr int32_t EX_EFF_TYPE_KNOW_BRAVERY = 9;
  static constexpr int32_t EX_EFF_TYPE_KNOW_SECRET = 10;
  static constexpr int32_t EX_EFF_TYPE_SHOPPING = 11;
  static constexpr int32_t EX_EFF_TYPE_RESOURCES = 12;
  static constexpr int32_t EX_EFF_END = 13;

  static constexpr int32_t BED_TYPE_NORMAL = 0;
  static constexpr int32_t BED_TYPE_ACCESORIES = 1;
  static constexpr int32_t BED_TYPE_ITEM = 2;
  static constexpr int32_t BED_TYPE_WEAPON = 3;
  static constexpr int32_t BED_TYPE_GUARD = 4;
  static constexpr int32_t BED_TYPE_END = 5;

  static constexpr int32_t SHOP_TYPE_NONE = -1;
  static constexpr int32_t SHOP_TYPE_ITEM = 0;
  static constexpr int32_t SHOP_TYPE_WEAPON = 1;
  static constexpr int32_t SHOP_TYPE_GUARD = 2;
  static constexpr int32_t SHOP_TYPE_ACCESORIES = 3;
  static constexpr int32_t SHOP_TYPE_ALL = 4;

  static constexpr int32_t SP_CHIP_FLOOR = 0;
  static constexpr int32_t SP_CHIP_STAIRWAY = 1;
  static constexpr int32_t SP_CHIP_PILLAR = 2;
  static constexpr int32_t STAIRWAY_DOWN = 0;
  static constexpr int32_t STAIRWAY_UP = 1;
  static constexpr int32_t STAIRWAY_FULL = 2;

  static constexpr int32_t REPLACE_COST = 20;
  static constexpr int32_t MAX_NUM = 99;
  static constexpr int32_t LV_MAX = 300;
  // Experience a level takes.
  static constexpr int32_t LV_EXP = 150;

  static constexpr int32_t VISIT_SCR_BALLOON = 0;
  static constexpr int32_t VISIT_SCR_MOVE = 1;
  static constexpr int32_t VISIT_SCR_END = 2;
  static constexpr int32_t VISIT_SCR_GOTO = 3;
  static constexpr int32_t VISIT_SCR_WAIT = 4;
  static constexpr int32_t VISIT_SCR_CHIP_FRAME = 5;
  static constexpr int32_t VISIT_SCR_END_WAIT = 6;
  static constexpr int32_t VISIT_SCR_MOVE_LAST_STOP = 7;
  static constexpr int32_t VISTT_SCR_CREATE_ARY = 8;
  static constexpr int32_t VISIT_SCR_SET_ARY = 9;
  static constexpr int32_t VISIT_SCR_CHIP_FRAME_ADD = 10;
  static constexpr int32_t VISIT_SCR_COMP_ARY = 11;
  static constexpr int32_t VISIT_SCR_FIX_MOVE = 12;
  static constexpr int32_t VISIT_SCR_FORCE_BALLOON = 13;
  static constexpr int32_t VISIT_SCR_CANCEL_FIX_MOVE = 14;

  static constexpr int32_t VISIT_MOVE_SWORD = 0;
  static constexpr int32_t VISIT_MOVE_SWIM = 1;
  static constexpr int32_t VISIT_MOVE_DANCE = 2;
  static constexpr int32_t VISIT_MOVE_COOKING = 3;
  static constexpr int32_t VISIT_MOVE_GUN = 4;
  static constexpr int32_t VISIT_MOVE_SWORD_DOUBLE = 5;
  static constexpr int32_t VISIT_MOVE_SIT = 6;
  static constexpr int32_t VISIT_MOVE_ARTIST = 7;
  static constexpr int32_t VISIT_MOVE_WAIT = 8;
  static constexpr int32_t VISIT_MOVE_BATH = 9;
  static constexpr int32_t VISIT_MOVE_DRINK = 10;
  static constexpr int32_t VISIT_MOVE_SIT_MOVE = 11;
  static constexpr int32_t VISIT_MOVE_HARVEST = 12;
  static constexpr int32_t VISIT_MOVE_PAT_ANIMAL = 13;
  static constexpr int32_t VISIT_MOVE_WATER_DRINK = 14;
  static constexpr int32_t VISIT_MOVE_PRAY = 15;
  static constexpr int32_t VISIT_MOVE_CLEANING = 16;
  static constexpr int32_t VISIT_MOVE_SWORD_GET = 17;
  static constexpr int32_t VISIT_MOVE_SIT_JOY = 18;
  static constexpr int32_t VISIT_MOVE_SIT_FALL_INTO = 19;
  static constexpr int32_t VISIT_MOVE_DARTS_0 = 20;
  static constexpr int32_t VISIT_MOVE_DARTS_1 = 21;
  static constexpr int32_t VISIT_MOVE_DARTS_2 = 22;
  static constexpr int32_t VISIT_MOVE_SLEEP = 23;

  // Elements of a visit point, a route node and an option point.
  static constexpr int32_t VISIT_X = 0;
  static constexpr int32_t VISIT_Y = 1;
  static constexpr int32_t VISIT_DIR = 2;
  static constexpr int32_t VISIT_PAIR = 3;
  static constexpr int32_t NODE_X = 0;
  static constexpr int32_t NODE_Y = 1;
  static constexpr int32_t NODE_PAIR_A = 2;
  static constexpr int32_t NODE_PAIR_B = 3;

  // The facility whose bedroom kind is BED_TYPE_NORMAL; −1 until the table names one.
  static inline int32_t BASE_ROOM_ID = -1;

  // Captions, translated when first asked for.
  static const Array<String>& GET_LIST();
  static const Array<String>& PARAM_LIST();
  static const Array<String>& CATEGORY_STR();
  // Colours of comfort, training, analysis and harvest.
  static const Array<int32_t>& PARAM_COLOR();

  ShipInChipModel();

  // Reads the row, derives the shop kind and the marker points from the facility's sheet, and
  // starts the per-game part as for a new game.
  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // Changes the owned count within 0 to MAX_NUM; the first one owned raises the new-build flag.
  void Add(int32_t num);
  int32_t GetNum() const { return num_->Get(); }
  bool IsMaxNum() const { return GetNum() > MAX_NUM - 1; }
  bool IsBigChip() const { return sizeW_ >= 2 || sizeH_ > 1; }
  int32_t GetWidthNum() const { return sizeW_; }
  int32_t GetHeightNum() const { return sizeH_; }
  int32_t Category() const { return menuPos_; }
  int32_t GetNodeStartIndex(int32_t mode) const;
  bool IsPrizon() const { return type_ == TYPE_PRISON; }
  bool IsHarvestChip() const;
  bool IsLvup() const;
  bool IsParamUpChip() const;
  bool IsGetKnowChip() const { return !getKnow_.IsNull() && getKnow_.Length() > 0; }
  bool IsVisitModel() const { return !visitPoint_.IsNull() && visitPoint_.Length() > 0; }
  bool IsShop() const;
  bool CheckBedType(int32_t type) const { return bedRoomType_ == type; }

  // The running cost of one use at the facility's level.
  int32_t GetUseCost() const;
  // [knowledge kind, amount] a visit gives at the facility's level, in a shared buffer; null for
  // a facility that gives none.
  Array<int32_t> GetKnowValue() const;
  int32_t GetLv() const { return lv_->Get(); }
  // Adds experience and returns the levels gained.
  int32_t AddExp(int32_t exp);
  // The experience at which level `lv` begins.
  static int32_t GetLvExp(int32_t lv);
  int32_t GetExpLv() const;
  int32_t GetNextExpRatio() const;
  int32_t GetNextExp() const;
  bool IsLvMax() const { return GetLv() > LV_MAX - 1; }
  // The point-shop price, and what selling one gives back.
  int32_t GetBuyPoint() const;
  int32_t GetSalePoint() const;

  // The body sprite of a visitor's motion facing `dir`; −1 for an unknown motion or direction.
  static int32_t GetVisitMotionSeb(int32_t motionID, int32_t dir);

  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t frame, int32_t layer);
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y);
  static void DrawParamIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t type, float x, float y);
  static void DrawParamGaugeIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t type, float x, float y,
                                 bool on);

  String name_;
  int32_t sortID_ = 0;
  int32_t menuPos_ = 0;
  int32_t type_ = 0;
  int8_t visitNone_ = 0;
  int8_t selectNone_ = 0;
  int8_t buildNone_ = 0;
  int32_t selkaPoint_ = 0;
  int32_t sizeW_ = 1;
  int32_t sizeH_ = 1;
  int32_t seb_ = 0;
  int8_t noAnime_ = 0;
  Array<Array<int32_t>> visitMotion_;
  String explain_;
  int32_t firstGet_ = 0;
  int32_t noNumLimit_ = 0;
  Ref<ext::util::ExInt> buildCost_ = New<ext::util::ExInt>();
  int32_t buildTime_ = 0;
  int32_t paramType_ = 0;
  int32_t paramValue_ = 0;
  int32_t costType_ = 0;
  int32_t costValue_ = 0;
  Array<Array<int32_t>> areaEffect_;
  Array<int32_t> exEffect_;
  int32_t getKnowTime_ = 0;
  Array<int32_t> getKnow_;
  int32_t harvestTime_ = 0;
  Array<int32_t> harvestNum_;
  int32_t workPow_ = 0;
  int8_t healWorkPowFlag_ = 0;
  int32_t bedRoomType_ = -1;

  int32_t shopType_ = SHOP_TYPE_NONE;
  Array<Array<int32_t>> visitPoint_;
  Array<Array<int32_t>> nodePoint_;
  Array<Array<int32_t>> optPoint_;

  int8_t new_ = 0;
  int8_t find_ = 1;
  Ref<ext::util::ExInt> num_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> lv_ = New<ext::util::ExInt>(1);
  Ref<ext::util::ExInt> exp_ = New<ext::util::ExInt>();
  int8_t rebuild_ = 1;
  // A mark the map code keeps while it works; not saved.
  int8_t workFlag_ = 1;

 private:
  void ReadMarkers();
  static inline Array<int32_t> getKnowValue_tmp;
};

}  // namespace marrowtide::data
