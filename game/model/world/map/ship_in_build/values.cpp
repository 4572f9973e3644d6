// What a facility gives the walkers who visit or work there: its parameter, its knowledge, its
// harvest, and the extra bonuses of its neighbours.

#include <algorithm>

#include "game/data/ship_in_chip_model.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/state/app_data.h"
#include "library/lang/language.h"

namespace marrowtide::game::map {

using data::ShipInChipModel;
using selka::tessel::util::Language;

namespace {

// The facility's own level lifts its parameter, its area effects and its harvest by these shares.
constexpr int32_t PARAM_LEVEL_SHARE = 2;
// The shares are divisors of the level, and the remainder is dropped: level 9 adds 4 to the
// parameter, 1 to an area effect and nothing to the harvest.
constexpr int32_t AREA_LEVEL_SHARE = 5;
constexpr int32_t HARVEST_LEVEL_SHARE = 10;
// The knowledge effects follow the parameter effects among the extra effect types.
constexpr int32_t KNOW_EFFECT_FIRST = ShipInChipModel::EX_EFF_TYPE_KNOW_NEAR;

// The cap of each extra-effect kind's bonus, by kind.
constexpr int32_t EX_EFF_CAP[ShipInChipModel::EX_EFF_END] = {500, 500, 500, 500, 100, 100, 100,
                                                             100, 100, 100, 100, 50,  5};

String T(const String& text) { return Language::TranslateText(text, false); }

}  // namespace

bool ShipInBuild::HasRoad() {
  // A facility shown on its own, without a cell, counts as reached by a road.
  Ptr<ShipInChip> parent = parentChip_.Get();
  // The flag reads the other way round from its name: noRoad_ is nonzero while the cell has road
  // access.
  return parent == nullptr || parent->noRoad_ != 0;
}

int32_t ShipInBuild::GetParamType() { return GetModel()->paramType_; }

// A type other than the model's gives 0, even without a road, unless `force` skips that test; the
// value is then still that of the model's own parameter.
int32_t ShipInBuild::GetParamValue(int32_t type, bool force) {
  Ptr<ShipInChipModel> model = GetModel();
  if (!force && type != model->paramType_) return 0;
  // A base of 20 at level 7 with a bonus of 5 gives 20 + 3 + 5 = 28, if the maximum allows it.
  const int32_t value = std::min(
      PARAM_VALUE_MAX, model->paramValue_ + model->GetLv() / PARAM_LEVEL_SHARE + paramAdd_);
  // Without a road the level and the bonuses count for nothing, and the value is a flat 1.
  return HasRoad() ? value : 1;
}

int32_t ShipInBuild::GetAreaEffectLength() {
  const auto& effects = GetModel()->areaEffect_;
  return effects.IsNull() ? 0 : effects.Length();
}

// `index` must lie below GetAreaEffectLength. The answer is a new array, so the level's lift never
// builds up in the model: at level 10, {3, 8} is answered as {3, 10}.
Array<int32_t> ShipInBuild::GetAreaEffect(int32_t index) {
  Ptr<ShipInChipModel> model = GetModel();
  const Array<int32_t> effect = model->areaEffect_[index];
  return Array<int32_t>::Of({effect[0], effect[1] + model->GetLv() / AREA_LEVEL_SHARE});
}

// Answers the kind, the amount and the neighbours' bonus, kept apart; null when the model gives no
// knowledge. Without a road the amount falls to 1 and the bonus to 0.
Array<int32_t> ShipInBuild::GetKnowValue() {
  Ptr<ShipInChipModel> model = GetModel();
  const Array<int32_t> know = model->GetKnowValue();
  if (know.IsNull()) return nullptr;
  if (!HasRoad()) return Array<int32_t>::Of({know[0], 1, 0});
  return Array<int32_t>::Of({know[0], know[1], GetExKnow(know[0])});
}

// Shifts a knowledge kind, counted from 0, to its place among the extra effects, the reverse of
// ConvExKnow; a kind out of range has no bonus.
int32_t ShipInBuild::GetExKnow(int32_t type) {
  return type >= 0 && type <= ShipInChipModel::EX_EFF_TYPE_KNOW_SECRET - KNOW_EFFECT_FIRST
             ? exAddParam_[type + KNOW_EFFECT_FIRST]
             : 0;
}

// Both harvest numbers get the same lift, so their distance stays: {3, 6} at level 25 becomes {5,
// 8}. The neighbours' bonus comes third, not added in, and road access plays no part.
Array<int32_t> ShipInBuild::GetHarvestValue() {
  Ptr<ShipInChipModel> model = GetModel();
  if (!model->IsHarvestChip()) return nullptr;
  const int32_t lift = model->GetLv() / HARVEST_LEVEL_SHARE;
  return Array<int32_t>::Of({model->harvestNum_[0] + lift, model->harvestNum_[1] + lift,
                             exAddParam_[ShipInChipModel::EX_EFF_TYPE_RESOURCES]});
}

void ShipInBuild::AddExOtherParam(const Array<int32_t>& scr) {
  if (scr.IsNull() || scr.Length() != 2) return;
  const int32_t type = scr[0];
  if (type < 0 || type >= ShipInChipModel::EX_EFF_END) return;
  // Summed in 64 bits, so a large change can't overflow before it is clamped.
  const int64_t sum = std::max<int64_t>(0, int64_t{exAddParam_[type]} + scr[1]);
  // The limits apply at each call, so order can matter: under a cap of 500, 480 + 50 - 50 ends at
  // 450, but 480 - 50 + 50 at 480.
  exAddParam_[type] = static_cast<int32_t>(std::min<int64_t>(sum, EX_EFF_CAP[type]));
}

int32_t ShipInBuild::ConvExParam(int32_t type) {
  return type >= ShipInChipModel::EX_EFF_TYPE_PARAM_COMFORTABLE &&
                 type <= ShipInChipModel::EX_EFF_TYPE_PARAM_HARVEST
             ? type
             : -1;
}

int32_t ShipInBuild::ConvExKnow(int32_t type) {
  return type >= ShipInChipModel::EX_EFF_TYPE_KNOW_NEAR &&
                 type <= ShipInChipModel::EX_EFF_TYPE_KNOW_SECRET
             ? type - KNOW_EFFECT_FIRST
             : -1;
}

String ShipInBuild::GetExEffectExplain() {
  // The text shows the model's own amount, with no lift from the level.
  const Array<int32_t> effect = GetModel()->exEffect_;
  if (effect.IsNull() || effect.Length() != 2) return u"";
  const int32_t type = effect[0];
  const String amount = String::FromInt(effect[1]);
  // Compared with -1 because 0 can be a valid answer of the two converters.
  if (ConvExParam(type) != -1) {
    return T(u"周辺に") + T(ShipInChipModel::PARAM_LIST()[type]) + u" +" + amount + T(u" ボーナス");
  }
  if (ConvExKnow(type) != -1) {
    // The knowledge names are indexed by the shifted kind, the parameter names above by the effect
    // type itself.
    return T(u"周辺に知識") + T(main::AppData::KNOW_STR_LIST()[ConvExKnow(type)]) + u" +" + amount +
           T(u" ボーナス");
  }
  if (type == ShipInChipModel::EX_EFF_TYPE_SHOPPING) {
    return T(u"周辺のお店の<co=255,248,64>商品</co>の価格+") + amount + T(u"Ｇ");
  }
  if (type == ShipInChipModel::EX_EFF_TYPE_RESOURCES)
    return T(u"周辺の収穫数 +") + amount + T(u" 個ボーナス");
  // A type outside the four groups gets the same empty text as a model without an effect.
  return u"";
}

}  // namespace marrowtide::game::map
