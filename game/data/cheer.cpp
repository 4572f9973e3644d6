/*
 * Combines a cheer's fixed table row with the levels the player has gained to give its cost, speed
 * and effect, and the items the next level asks for. The values are worked out from the levels on
 * each call, so levels are saved and results are not. Lvup neither tests the limit nor redraws the
 * items. Its caller has to ask IsLvMax first, and to call GetLvUpCost with `init` afterwards for a
 * new set of items.
 */
#include "game/data/cheer.h"

#include <vector>

#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::StreamUtil;

namespace {
// Each further item slot asks for three quarters of the slot before it; a share that falls
// below 2 % (before the division) asks for one percent.
constexpr int32_t SLOT_SHARE_PERCENT = 75;
constexpr int32_t SLOT_SHARE_FLOOR = 200;
// Tries for an item that the other parameters do not already ask for in the same slot.
constexpr int32_t DISTINCT_TRIES = 1000;
constexpr int32_t NO_ITEM = -1;
// `firstEquip_` of a cheer that starts a game without the new mark.
constexpr int8_t FIRST_EQUIP_SEEN = -1;

// The lists are empty rather than null. Their length 0 differs from any positive `lvUpTypes_`, so
// the first GetLvUpCost draws the items.
Array<Array<int32_t>> EmptyLists() {
  Array<Array<int32_t>> lists(Cheer::STATE_END);
  for (int32_t i = 0; i < lists.Length(); ++i) lists[i] = Array<int32_t>(0);
  return lists;
}
}  // namespace

const Array<String>& Cheer::NAME_LIST() {
  static const Array<String> list = Array<String>::Of({u"CP", u"ﾘﾐｯﾄ", u"効果"});
  return list;
}

const Array<Array<int32_t>>& Cheer::COLOR() {
  static const Array<Array<int32_t>> list = Array<Array<int32_t>>::Of(
      {Array<int32_t>::Of({236, 96, 52}), Array<int32_t>::Of({52, 96, 236})});
  return list;
}

Cheer::Cheer() : lvUpItems_(EmptyLists()) {}

// Reads by position, so the order must match the table's columns. Each of the three parameters
// comes as base value, limit and price step.
void Cheer::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  firstEquip_ = sa->GetByte();
  name_ = sa->GetString();
  effectName_ = sa->GetString();
  nameColor_ = sa->GetInt();
  type_ = sa->GetInt();
  explain_ = sa->GetString();
  lvUpTypes_ = sa->GetInt();
  costDef_ = sa->GetInt();
  costMax_ = sa->GetInt();
  costMul_ = sa->GetInt();
  speedDef_ = sa->GetInt();
  speedMax_ = sa->GetInt();
  speedMul_ = sa->GetInt();
  effectDef_ = sa->GetInt();
  effectMax_ = sa->GetInt();
  effectMul_ = sa->GetInt();
}

void Cheer::NewGame() {
  costLv_ = speedLv_ = effectLv_ = 0;
  new_ = firstEquip_ == FIRST_EQUIP_SEEN ? 0 : 1;
  lvUpItems_ = EmptyLists();
}

// Order and widths here are the save format; Load must read the same fields in the same order.
void Cheer::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteInt(os, costLv_);
  StreamUtil::WriteInt(os, speedLv_);
  StreamUtil::WriteInt(os, effectLv_);
  Lib::WriteIntDoubleArray(os, lvUpItems_);
}

void Cheer::Load(Ptr<java::io::DataInputStream> is) {
  new_ = StreamUtil::ReadByte(is);
  costLv_ = StreamUtil::ReadInt(is);
  speedLv_ = StreamUtil::ReadInt(is);
  effectLv_ = StreamUtil::ReadInt(is);
  lvUpItems_ = Lib::ReadIntDoubleArray(is);
}

int32_t Cheer::GetCost() const {
  const int32_t cost = costDef_ - costLv_;
  // Each level takes one off, down to 1: a base of 5 costs 2 at level 3 and 1 from level 4 on.
  return cost < 2 ? 1 : cost;
}

// Levels move the speed toward its limit, from below or from above.
int32_t Cheer::GetSpeed() const {
  // With base 10 and limit 4, level 3 gives 7; with limit 15 it gives 13. The limit sets the
  // direction but does not clamp the result. IsSpeedLvMax tests for equality, so a level taken
  // past the limit would no longer count as full.
  const int32_t speed = speedMax_ >= speedDef_ ? speedDef_ + speedLv_ : speedDef_ - speedLv_;
  return speed < 2 ? 1 : speed;
}

int32_t Cheer::GetShowParam(int32_t state) const {
  switch (state) {
    case STATE_COST:
      return GetCost();
    case STATE_SPEED:
      // Speed is shown turned round, so a lower value reads as a higher one: a speed of 7 shows as
      // 13.
      return GetShowSpeed();
    case STATE_EFFECT:
      return GetEffectRatio();
    default:
      return 0;
  }
}

int32_t Cheer::GetLv(int32_t state) const {
  switch (state) {
    case STATE_COST:
      return costLv_;
    case STATE_SPEED:
      return speedLv_;
    case STATE_EFFECT:
      return effectLv_;
    default:
      return 0;
  }
}

void Cheer::Lvup(int32_t state) {
  switch (state) {
    case STATE_COST:
      ++costLv_;
      break;
    case STATE_SPEED:
      ++speedLv_;
      break;
    case STATE_EFFECT:
      ++effectLv_;
      break;
    default:
      break;
  }
}

bool Cheer::IsLvMax(int32_t state) const {
  switch (state) {
    case STATE_COST:
      return IsCostLvMax();
    case STATE_SPEED:
      return IsSpeedLvMax();
    case STATE_EFFECT:
      return IsEffectRatioMax();
    default:
      return false;
  }
}

// The price is the next level times the price step, reduced for later slots. At cost level 3 with
// step 2 the full price is 4 × 2 = 8; slot 0 asks for 8, slot 1 for 75 % or 6, and slot 2 for 56 %
// of 8, which rounds down to 4.
int32_t Cheer::GetLvUpCostNum(int32_t state, int32_t itemLv) const {
  int32_t count = 1;
  int32_t mul = 0;
  switch (state) {
    case STATE_COST:
      count = costLv_ + 1, mul = costMul_;
      break;
    case STATE_SPEED:
      count = speedLv_ + 1, mul = speedMul_;
      break;
    case STATE_EFFECT:
      count = effectLv_ + 1, mul = effectMul_;
      break;
    default:
      break;
  }
  // A step of 0 or less would make the level-up free or negative, so it counts as 1.
  if (mul < 2) mul = 1;
  int32_t percent = 100;
  int32_t product = 0;
  for (int32_t i = 0; i < itemLv; ++i) {
    product = percent * SLOT_SHARE_PERCENT;
    percent = product / 100;
  }
  // Rounding down at each slot would bring the share to 0 at slot 14; from slot 13 on it is held
  // at 1.
  if (itemLv >= 1 && product < SLOT_SHARE_FLOOR) percent = 1;
  return count * mul * percent / 100;
}

Array<int32_t> Cheer::GetLvUpCost(int32_t type, bool init) {
  // The drawn list is kept, so repeated calls name the same items until `init` or a changed slot
  // count asks for new ones.
  if (init || lvUpItems_[type].IsNull() || lvUpItems_[type].Length() != lvUpTypes_) {
    lvUpItems_[type] = DrawLvUpItems();
  }
  return lvUpItems_[type];
}

// Slot k asks for an item of difficulty k + 1; the first three slots avoid the items that the
// other parameters already ask for in the same slot.
Array<int32_t> Cheer::DrawLvUpItems() const {
  auto items = GameTables::GetInstance()->itemList_;
  Array<int32_t> result(std::max(0, lvUpTypes_));
  for (int32_t k = 0; k < result.Length(); ++k) {
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < items.Length(); ++i) {
      if (items[i]->difficulty_ == k + 1) candidates.push_back(items[i]->id_);
    }
    if (candidates.empty()) continue;
    const int32_t size = static_cast<int32_t>(candidates.size());
    if (k >= lvUpItems_.Length()) {
      result[k] = candidates[Lib::Random(size)];
      continue;
    }
    // The list being redrawn is among these, so its own old item in this slot is avoided too.
    std::vector<int32_t> taken;
    for (int32_t s = 0; s < lvUpItems_.Length(); ++s) {
      const Array<int32_t>& list = lvUpItems_[s];
      taken.push_back(!list.IsNull() && k < list.Length() ? list[k] : NO_ITEM);
    }
    bool found = false;
    // The tries are bounded because every candidate may be taken. With two items of this
    // difficulty and both in use, the loop gives up and a repeat is accepted below.
    for (int32_t t = 0; t < DISTINCT_TRIES && !found; ++t) {
      const int32_t pick = candidates[Lib::Random(size)];
      if (std::find(taken.begin(), taken.end(), pick) == taken.end()) {
        result[k] = pick;
        found = true;
      }
    }
    if (!found) result[k] = candidates[Lib::Random(size)];
  }
  return result;
}

String Cheer::GetFullTagName() const {
  const bool japanese = selka::tessel::util::Language::Japanese();
  // `nameColor_` is a row of COLOR and must be 0 or 1.
  const Array<int32_t>& rgb = COLOR()[nameColor_];
  // Outside Japanese, a space parts the name from the caption.
  const String open = japanese ? String(u"<co=") : String(u" <co=");
  return name_ + open + String::FromInt(rgb[0]) + u"," + String::FromInt(rgb[1]) + u"," +
         String::FromInt(rgb[2]) + u">" + effectName_ + u"</co>";
}

}  // namespace marrowtide::data
