#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "game/ext/ex_int.h"
#include "library/core/array.h"

namespace marrowtide::data {

// An item or power-up the player owns in counts: its price, its effect, the experience it gives,
// and the recipe it is crafted from.
class ItemData : public BaseDataExt {
 public:
  static constexpr int32_t SMITH_TYPE_WEAPON = 0;
  static constexpr int32_t SMITH_TYPE_HEAD = 1;
  static constexpr int32_t SMITH_TYPE_BODY = 2;
  static constexpr int32_t SMITH_TYPE_OPT = 3;

  static constexpr int32_t TYPE_ITEM = 0;
  static constexpr int32_t TYPE_POWER_UP = 1;
  static constexpr int32_t TYPE_DRUG = 2;
  static constexpr int32_t TYPE_BIRTH = 3;
  static constexpr int32_t TYPE_WHISTLE = 4;
  static constexpr int32_t TYPE_NAME = 5;

  static constexpr int32_t DRUG_HP = 0;
  static constexpr int32_t DRUG_SP = 1;
  static constexpr int32_t DRUG_AURA = 2;
  static constexpr int32_t DRUG_SPEED = 3;
  static constexpr int32_t DRUG_STAR_UP = 4;
  static constexpr int32_t DRUG_KNOW_UP = 5;
  // `allValue_` of a drug that raises every knowledge kind.
  static constexpr int32_t ALL_KNOW_TYPE = -99;

  // The position of the egg-growth item.
  static constexpr int32_t EX_ID_EGG_GROW_UP = 61;
  static constexpr int32_t DEFAULT_MAX_NUM = 20;

  // Reads the row and starts the owned count as for a new game.
  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  String GetName() override { return name_; }
  int32_t GetMaxNum() override;
  int32_t GetFirstGetNum() override { return firstGet_; }
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y) override;

  String GetTypeName() const;
  bool IsSmithItem() const { return smithType_ != -1; }
  int32_t GetBuyPrice() const;
  int32_t GetSalePrice() const;
  int32_t GetEffectLimitParam() const { return effectLimit_ * 10 + 10; }
  // A random experience of a power-up, raised on the days of the power-up bonus.
  int32_t GetAddExp() const;
  bool IsKnowUp() const;
  bool IsStarUp() const { return type_ == TYPE_DRUG && allType_ == DRUG_STAR_UP; }
  bool IsAllKnowUp() const { return allValue_ == ALL_KNOW_TYPE; }
  int32_t GetKnowUpType() const { return allValue_; }
  // Whether the player owns every ingredient of the recipe.
  bool CheckCreate() const;

  String name_;
  int32_t firstGet_ = 0;
  int32_t sortID_ = 0;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  int32_t smithType_ = -1;
  int32_t smithValue_ = 0;
  int32_t type_ = 0;
  int32_t birthJobID_ = 0;
  int32_t allType_ = 0;
  int32_t allValue_ = 0;
  int32_t shopLv_ = -1;
  Ref<ext::util::ExInt> shopPrice_ = New<ext::util::ExInt>();
  int32_t effectLimit_ = 0;
  Array<int32_t> addExp_;
  Array<Array<int32_t>> addParam_;
  String explain_;
  Array<int32_t> eggColor_;
  int32_t eggHatchingTime_ = 0;
  Array<Array<int32_t>> changeScript_;
  int32_t difficulty_ = 0;

  // Not saved.
  int32_t workEquipNum_ = 0;
};

}  // namespace marrowtide::data
