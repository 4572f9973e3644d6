#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class ResourceManager;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

class WharfArea;

// A quest course: a walk of fixed length that the exploring party makes from a home-port area,
// with its cost, its rank, its enemies, its fixed and random events and the rewards of its
// treasure chests. The course walk of the exploration code reads it and counts its clears.
class CourseData : public BaseData {
 public:
  // Background image sets of the walk.
  static constexpr int32_t IMG_GRASSLAND = 0;
  static constexpr int32_t IMG_CAVE = 1;
  static constexpr int32_t IMG_DECK = 2;
  static constexpr int32_t IMG_SEA = 3;
  static constexpr int32_t IMG_MARINE = 4;
  static constexpr int32_t IMG_MOUNTAIN = 5;
  static constexpr int32_t IMG_DESERT = 6;
  static constexpr int32_t IMG_CASTLE = 7;
  static constexpr int32_t IMG_WALL = 8;
  static constexpr int32_t IMG_FOREST = 9;
  static constexpr int32_t IMG_SNOW = 10;

  static constexpr int32_t COST_TYPE_RESOURCES = 0;
  static constexpr int32_t COST_TYPE_STAMINA = 1;

  // Reward kinds of the chest table.
  static constexpr int32_t GET_EVENT_POINT = 0;
  static constexpr int32_t GET_EVENT_EQUIP = 1;
  static constexpr int32_t GET_EVENT_ITEM = 2;
  static constexpr int32_t GET_EVENT_SHIP_IN_CHIP = 3;
  static constexpr int32_t GET_EVENT_MONEY = 4;

  // The first rank of each rank group.
  static constexpr int32_t RANK_F = 0;
  static constexpr int32_t RANK_E = 10;
  static constexpr int32_t RANK_D = 20;
  static constexpr int32_t RANK_C = 30;
  static constexpr int32_t RANK_B = 40;
  static constexpr int32_t RANK_A = 50;
  static constexpr int32_t RANK_S = 60;
  // Seven groups of four level thresholds.
  static const Array<Array<int32_t>>& RANK_LIST();
  // The egg rank of each rank group.
  static const Array<int32_t>& EGG_RANK_LIST();

  // The course type whose boss events can make it a nightmare course.
  static constexpr int32_t TYPE_NIGHTMARE_BOSS = 4;

  CourseData();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: byte hide_, int clearNum_, byte new_, int questScore_; 10 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  bool IsClear() const { return clearNum_ > 0; }
  int32_t GetCost();
  bool IsRankLock();
  Ptr<WharfArea> GetArea();
  int32_t GetLength() const { return length_; }
  // The distance the party walks on each step.
  float GetMoveSpeed() const { return MOVE_SPEED; }
  int32_t ChoiceEnemyGroupIndex();
  Array<int32_t> GetCasketInfo() { return GetInfo(getCasket_); }
  // A reward descriptor drawn from a chest table; null for a missing or empty table or a row of
  // an unknown kind. The table must hold a row of weight 0 or more.
  static Array<int32_t> GetInfo(const Array<Array<int32_t>>& info);
  int32_t GetRank() const { return GetRank(lv_); }
  static int32_t GetRank(int32_t lv);
  static int32_t GetEggRank(int32_t lv);
  bool IsNightmare();
  // A new resource set with the walk's background; the caller owns and disposes it.
  Ref<selka::tessel::ui::ResourceManager> LoadResource();
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);

  String name_;
  String explain_;
  // The course type, also the column of its type icon.
  int32_t type_ = 0;
  int32_t lv_ = 0;
  // 0: walked any number of times; 1: until cleared.
  int8_t infinity_ = 0;
  int8_t defHide_ = 0;
  int32_t imgID_ = 0;
  // The stamina rank the player needs; 0 or less for none.
  int32_t costRank_ = 0;
  int32_t costType_ = 0;
  int32_t costValue_ = 0;
  int32_t length_ = 0;
  int32_t surpriseEnemy_ = 0;
  Array<int32_t> eventNum_;
  Array<int32_t> eventInterval_;
  // Rows [position in percent of the length, place of a search event].
  Array<Array<int32_t>> fixEvent_;
  // Rows [chance in percent, place of a search event or -1].
  Array<Array<int32_t>> randomEvent_;
  int32_t battleGroupID_ = 0;
  // Rows [weight 0 to 100, reward kind, values ...].
  Array<Array<int32_t>> getCasket_;

  int32_t clearNum_ = 0;
  int8_t new_ = 1;
  // 0 while the course is hidden.
  int8_t hide_ = 1;
  Ref<ext::util::ExInt> questScore_;
  int8_t newDelete_ = 1;
  // The home-port area whose course list names this course; set by the loader.
  int32_t areaIndex_ = -1;

 private:
  static constexpr float MOVE_SPEED = 1.625f;
  static constexpr int32_t CHEST_WEIGHT_DRAW = 101;
  static constexpr int32_t RESOURCE_MODE = 3;
};

}  // namespace marrowtide::data
