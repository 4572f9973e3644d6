/*
 * Holds one facility type's table values together with the player's count, level and experience
 * for it, and computes costs, rewards and prices from them. DataLoad reads the row, takes the
 * walkers' points out of the sprite sheet through ReadMarkers and ends in NewGame, so the sheets
 * must be loaded before the table. Add changes the count, while AddExp moves experience and level
 * together; the running cost and knowledge amount follow that level. BASE_ROOM_ID and the
 * knowledge buffer are static, hence shared by all facilities.
 */
#include "game/data/ship_in_chip_model.h"

#include <algorithm>

#include "game/data/game_tables.h"
#include "game/data/player_facts.h"
#include "game/data/string_array_stream.h"
#include "game/data/translated.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/media/seb.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::ui::Seb;
using selka::tessel::util::Language;
using selka::tessel::util::StreamUtil;

namespace {

// Image indices of the marker sprites in a facility's sheet.
constexpr int32_t MARK_VISIT = -99;
constexpr int32_t MARK_NODE = -2;
constexpr int32_t MARK_OPTION = -3;
// Knowledge a visit gives on top of the table's base amount.
constexpr int32_t KNOW_BASE_ADD = 50;
// The point-shop sale takes a quarter off; prices never fall below the floor.
constexpr int32_t POINT_SALE_PERCENT = 25;
constexpr int32_t POINT_FLOOR = 5;
constexpr int32_t CHIP_SALE_POINT = 2;
constexpr int32_t SALE_POINT_STEP = 5;
// Running costs rise by one for every so many levels.
constexpr int32_t RESOURCE_COST_LEVELS = 45;
constexpr int32_t MONEY_COST_LEVELS = 2;

Array<Array<int32_t>> ToRows(const std::vector<Array<int32_t>>& rows) {
  Array<Array<int32_t>> result(static_cast<int32_t>(rows.size()));
  for (int32_t i = 0; i < result.Length(); ++i) result[i] = rows[i];
  return result;
}

}  // namespace

// The list is built once, so it keeps the language that was active at the first call.
const Array<String>& ShipInChipModel::GET_LIST() {
  static const Array<String> list =
      Array<String>::Of({Language::TranslateText(u" 知識", false), PlayerFacts::GetPointName(0)});
  return list;
}

// Indexed by PARAM_TYPE_*, as is PARAM_COLOR; the two must stay in the same order.
const Array<String>& ShipInChipModel::PARAM_LIST() {
  static const Array<String> list = Translated({u"快適", u"鍛錬", u"解析", u"収穫"});
  return list;
}

const Array<String>& ShipInChipModel::CATEGORY_STR() {
  static const Array<String> list = Translated({u"設備", u"建物", u"環境"});
  return list;
}

const Array<int32_t>& ShipInChipModel::PARAM_COLOR() {
  static const Array<int32_t> list =
      Array<int32_t>::Of({static_cast<int32_t>(0xFFFCF000), static_cast<int32_t>(0xFFA81E00),
                          static_cast<int32_t>(0xFFFF57BC), static_cast<int32_t>(0xFF315618)});
  return list;
}

ShipInChipModel::ShipInChipModel() = default;

void ShipInChipModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  sortID_ = sa->GetInt();
  menuPos_ = sa->GetInt();
  type_ = sa->GetInt();
  visitNone_ = sa->GetByte();
  selectNone_ = sa->GetByte();
  buildNone_ = sa->GetByte();
  selkaPoint_ = sa->GetInt();
  sizeW_ = sa->GetInt();
  sizeH_ = sa->GetInt();
  seb_ = sa->GetInt();
  noAnime_ = sa->GetByte();
  visitMotion_ = sa->GetDoubleArray();
  explain_ = sa->GetString();
  firstGet_ = sa->GetInt();
  noNumLimit_ = sa->GetInt();
  buildCost_->Set(sa->GetInt());
  buildTime_ = sa->GetInt();
  paramType_ = sa->GetInt();
  paramValue_ = sa->GetInt();
  costType_ = sa->GetInt();
  costValue_ = sa->GetInt();
  areaEffect_ = sa->GetDoubleArray();
  exEffect_ = sa->GetIntArray();
  getKnowTime_ = sa->GetInt();
  getKnow_ = sa->GetIntArray();
  // The bonus is added into the stored row, so a table amount of 10 is 60 for every later reader
  // of getKnow_.
  if (!getKnow_.IsNull() && getKnow_.Length() > 1) getKnow_[1] += KNOW_BASE_ADD;
  harvestTime_ = sa->GetInt();
  harvestNum_ = sa->GetIntArray();
  workPow_ = sa->GetInt();
  healWorkPowFlag_ = sa->GetByte();
  bedRoomType_ = sa->GetInt();

  // Bedroom and shop kinds are numbered differently (accessories are 1 here but 3 as a shop), so
  // the value cannot simply be copied or shifted.
  switch (bedRoomType_) {
    case BED_TYPE_ACCESORIES:
      shopType_ = SHOP_TYPE_ACCESORIES;
      break;
    case BED_TYPE_ITEM:
      shopType_ = SHOP_TYPE_ITEM;
      break;
    case BED_TYPE_WEAPON:
      shopType_ = SHOP_TYPE_WEAPON;
      break;
    case BED_TYPE_GUARD:
      shopType_ = SHOP_TYPE_GUARD;
      break;
    default:
      shopType_ = SHOP_TYPE_NONE;
      break;
  }
  // If several rows are of the normal kind, the last one loaded wins.
  if (bedRoomType_ == BED_TYPE_NORMAL) BASE_ROOM_ID = id_;
  // Needs seb_, and NewGame needs firstGet_, so both calls come after the row has been read.
  ReadMarkers();
  NewGame();
}

// Visit points, route nodes and option points are sprites of the facility's own sheet with
// marker image indices; their pairings are stored relative to the first marker of their kind.
void ShipInChipModel::ReadMarkers() {
  std::vector<Array<int32_t>> visits, nodes, options;
  auto resource = apdat_->resShipInChip_;
  Ptr<Seb> seb;
  // Without a sheet or with seb_ out of range, the three point lists end up empty and IsVisitModel
  // is false.
  if (resource != nullptr && !resource->seb.IsNull() && seb_ >= 0 &&
      seb_ < resource->seb.Length()) {
    seb = resource->seb[seb_];
  }
  if (seb != nullptr) {
    const Array<Array<int32_t>> sprites = seb->GetSprites(0);
    int32_t firstVisit = -1;
    int32_t firstNode = -1;
    for (int32_t i = 0; i < sprites.Length(); ++i) {
      const Array<int32_t>& sp = sprites[i];
      const int32_t dx = sp[Seb::SP_TRANS_X];
      const int32_t dy = sp[Seb::SP_TRANS_Y];
      const int32_t u = sp[Seb::SP_U];
      const int32_t v = sp[Seb::SP_V];
      switch (sp[Seb::SP_TEX_ID]) {
        case MARK_VISIT:
          if (firstVisit < 0) firstVisit = i;
          // The sprite stores its partner as a sprite index. If the first visit marker is sprite 3
          // and v is 5, the pair becomes 2, which is a position in visitPoint_ as long as the
          // visit markers follow one another without gaps.
          visits.push_back(Array<int32_t>::Of({dx, dy, u, v - firstVisit}));
          break;
        case MARK_NODE:
          if (firstNode < 0) firstNode = i;
          // A node has two partners, both counted from the first node marker.
          nodes.push_back(Array<int32_t>::Of({dx, dy, u - firstNode, v - firstNode}));
          break;
        case MARK_OPTION:
          options.push_back(Array<int32_t>::Of({dx, dy, u}));
          break;
        default:
          break;
      }
    }
  }
  visitPoint_ = ToRows(visits);
  nodePoint_ = ToRows(nodes);
  optPoint_ = ToRows(options);
}

void ShipInChipModel::NewGame() {
  new_ = 0;
  find_ = 1;
  num_->Set(0);
  rebuild_ = 1;
  lv_->Set(1);
  exp_->Set(0);
  // Must come last: Add builds on the count of 0 and on find_ being 1, and clears find_ when the
  // facility is owned from the start.
  Add(firstGet_);
}

void ShipInChipModel::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteInt(os, num_->Get());
  StreamUtil::WriteInt(os, lv_->Get());
  StreamUtil::WriteInt(os, exp_->Get());
  StreamUtil::WriteByte(os, rebuild_);
}

// Reads in the order Save writes. The count is set directly rather than through Add, so loading
// raises no new-build flag.
void ShipInChipModel::Load(Ptr<java::io::DataInputStream> is) {
  new_ = StreamUtil::ReadByte(is);
  find_ = StreamUtil::ReadByte(is);
  num_->Set(StreamUtil::ReadInt(is));
  lv_->Set(StreamUtil::ReadInt(is));
  exp_->Set(StreamUtil::ReadInt(is));
  rebuild_ = StreamUtil::ReadByte(is);
}

// Here find_ is 1 until the first copy is owned. It is never set back by losing copies, so selling
// the last one and buying again raises no second flag. Anything above the limit is dropped: 97
// plus 5 gives 99.
void ShipInChipModel::Add(int32_t num) {
  num_->Set(std::clamp(num_->Get() + num, 0, MAX_NUM));
  if (num_->Get() < 1 || find_ == 0) return;
  find_ = 0;
  // There may be no player yet, as DataLoad also gets here through NewGame; find_ is cleared in
  // that case too.
  Ptr<PlayerFacts> player = apdat_ != nullptr ? apdat_->GetPlayer() : nullptr;
  if (player != nullptr) player->EventFlagOn(PlayerFacts::FLAG_NEW_BUILD);
}

int32_t ShipInChipModel::GetNodeStartIndex(int32_t) const { return -1; }

bool ShipInChipModel::IsHarvestChip() const {
  return type_ == TYPE_FARM || type_ == TYPE_WOOD_TREE || type_ == TYPE_RANCH;
}

bool ShipInChipModel::IsLvup() const {
  switch (type_) {
    case TYPE_FLOOR:
    case TYPE_STAIRWAY:
    case TYPE_HOUSE:
    case TYPE_MONSTER_HOUSE:
    case TYPE_WAREHOUSE:
    case TYPE_HUGE_WAREHOUSE:
    case TYPE_PRISON:
      return false;
    default:
      return true;
  }
}

// Relies on the types from TYPE_MONSTER_HOUSE to TYPE_PRISON being numbered consecutively. Unlike
// IsLvup, it accepts TYPE_HOUSE.
bool ShipInChipModel::IsParamUpChip() const {
  return type_ != TYPE_FLOOR && type_ != TYPE_STAIRWAY &&
         (type_ < TYPE_MONSTER_HOUSE || type_ > TYPE_PRISON);
}

bool ShipInChipModel::IsShop() const {
  return bedRoomType_ >= BED_TYPE_ACCESORIES && bedRoomType_ <= BED_TYPE_GUARD;
}

// A facility with no base cost stays free at every level. Divisions round down: a money cost of 10
// at level 7 is 13, a resource cost of 3 at level 90 is 5.
int32_t ShipInChipModel::GetUseCost() const {
  if (costValue_ == 0) return 0;
  switch (costType_) {
    case COST_TYPE_RESOURCES:
      return costValue_ + GetLv() / RESOURCE_COST_LEVELS;
    case COST_TYPE_MONEY:
      return costValue_ + GetLv() / MONEY_COST_LEVELS;
    default:
      return costValue_;
  }
}

// The next call on any facility overwrites the returned buffer, so read or copy the values first.
// getKnow_ must hold two elements. A base of 60 at level 50 gives 60 + 25 + 30 = 115.
Array<int32_t> ShipInChipModel::GetKnowValue() const {
  if (!IsGetKnowChip()) return nullptr;
  if (getKnowValue_tmp.IsNull()) getKnowValue_tmp = Array<int32_t>(2);
  const int32_t base = getKnow_[1];
  const int32_t lv = GetLv();
  getKnowValue_tmp[0] = getKnow_[0];
  getKnowValue_tmp[1] = base + lv / 2 + base * lv / 100;
  return getKnowValue_tmp;
}

int32_t ShipInChipModel::GetLvExp(int32_t lv) { return lv * LV_EXP - LV_EXP; }

// Inverse of GetLvExp: 299 experience is level 2, 300 is level 3. It is not capped at LV_MAX;
// AddExp does that.
int32_t ShipInChipModel::GetExpLv() const { return exp_->Get() / LV_EXP + 1; }

int32_t ShipInChipModel::AddExp(int32_t exp) {
  if (GetLv() >= LV_MAX) {
    // At the top level, experience is pinned to that level's start, 44850, which also trims any
    // excess left by the call that reached it.
    exp_->Set(GetLvExp(LV_MAX));
    lv_->Set(LV_MAX);
    return 0;
  }
  exp_->Add(exp);
  const int32_t before = GetLv();
  // One call can gain several levels: from level 1 with 140, adding 200 makes 340, which is level
  // 3, so 2 is returned.
  const int32_t reached = std::min(GetExpLv(), LV_MAX);
  if (reached <= before) return 0;
  lv_->Set(reached);
  return reached - before;
}

int32_t ShipInChipModel::GetNextExpRatio() const {
  if (GetLv() >= LV_MAX) return 100;
  // The first argument is the experience gained since the current level began: at level 3 with 340
  // it is 340 - 450 + 150 = 40, out of 150.
  return Lib::GetRatio(static_cast<int64_t>(exp_->Get()) - GetLv() * LV_EXP + LV_EXP,
                       static_cast<int64_t>(LV_EXP));
}

int32_t ShipInChipModel::GetNextExp() const {
  if (GetLv() >= LV_MAX) return 0;
  return GetLv() * LV_EXP - exp_->Get();
}

int32_t ShipInChipModel::GetBuyPoint() const {
  // A price of 0 stays 0 and is not lifted to the floor.
  if (selkaPoint_ == 0) return 0;
  int32_t point = selkaPoint_;
  Ptr<PlayerFacts> player = apdat_->GetPlayer();
  if (player != nullptr && player->CheckWeeklyBonus(WeeklyBonus::TYPE_POINT_SHOP_SALE)) {
    // The discount rounds down, so 30 costs 23 during the sale.
    point -= point * POINT_SALE_PERCENT / 100;
  }
  return point <= POINT_FLOOR ? POINT_FLOOR : point;
}

// Pays in multiples of SALE_POINT_STEP and at least one step. It starts from the current buying
// price, so a weekly sale lowers the share as well: a price of 1000 gives 20, and 15 during the
// sale.
int32_t ShipInChipModel::GetSalePoint() const {
  const int32_t share = GetBuyPoint() * CHIP_SALE_POINT / 100;
  return std::max(SALE_POINT_STEP, SALE_POINT_STEP * Lib::GetPageMax(share, SALE_POINT_STEP));
}

// Motions with a sprite for each direction add dir to a base number. Only dancing and patting
// check dir, so for the others callers must pass 0 to 3, or they get a sprite of another motion.
int32_t ShipInChipModel::GetVisitMotionSeb(int32_t motionID, int32_t dir) {
  const bool facing = dir >= 0 && dir <= 3;
  switch (motionID) {
    case VISIT_MOVE_SWORD:
      return 104 + dir;
    case VISIT_MOVE_SWIM:
      return 70 + dir;
    case VISIT_MOVE_DANCE:
      return facing ? (dir < 2 ? 74 : 75) : -1;
    case VISIT_MOVE_COOKING:
      return 76;
    case VISIT_MOVE_GUN:
      return 164 + dir;
    case VISIT_MOVE_SWORD_DOUBLE:
      return 116 + dir;
    case VISIT_MOVE_SIT:
      return 8 + dir;
    case VISIT_MOVE_ARTIST:
      return 83;
    case VISIT_MOVE_WAIT:
      return 56 + dir;
    case VISIT_MOVE_BATH:
      return 81;
    case VISIT_MOVE_DRINK:
      return 82;
    case VISIT_MOVE_SIT_MOVE:
      return 77 + dir;
    case VISIT_MOVE_HARVEST:
      return 84;
    case VISIT_MOVE_PAT_ANIMAL:
      return facing ? (dir < 2 ? 86 : 85) : -1;
    case VISIT_MOVE_WATER_DRINK:
      return 87;
    case VISIT_MOVE_PRAY:
      return 88;
    case VISIT_MOVE_CLEANING:
      return 89;
    case VISIT_MOVE_SWORD_GET:
      return 90;
    case VISIT_MOVE_SIT_JOY:
      return 95;
    case VISIT_MOVE_SIT_FALL_INTO:
      return 96;
    case VISIT_MOVE_DARTS_0:
    case VISIT_MOVE_DARTS_1:
    case VISIT_MOVE_DARTS_2:
      // Uses the motion instead of the direction, giving 97 to 99; the three darts ids must stay
      // consecutive.
      return 97 + motionID - VISIT_MOVE_DARTS_0;
    case VISIT_MOVE_SLEEP:
      return 18;
    default:
      return -1;
  }
}

}  // namespace marrowtide::data
