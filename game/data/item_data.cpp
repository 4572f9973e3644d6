/*
 * Loads an item's row and works out prices, experience and crafting from it. The price and
 * experience getters start from the table's value and adjust it for the weekly bonus in force at
 * the moment of the call, so results shouldn't be kept across days. Bonus checks and the owned
 * maximum go through PlayerOrNull and fall back to no bonus and DEFAULT_MAX_NUM while there is no
 * player.
 */
#include "game/data/item_data.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::Language;

namespace {
constexpr int32_t PRICE_FLOOR = 5;
constexpr int32_t SALE_DIVISOR = 80;
constexpr int32_t KNOW_KIND_LAST = 6;
constexpr int32_t RECIPE_ITEM = 0;
constexpr int32_t RECIPE_COUNT = 1;

Ptr<PlayerFacts> PlayerOrNull() {
  auto app = GameTables::GetInstance();
  return app != nullptr ? app->GetPlayer() : nullptr;
}

bool BonusActive(int32_t type) {
  auto player = PlayerOrNull();
  return player != nullptr && player->CheckWeeklyBonus(type);
}
}  // namespace

void ItemData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  id_ = sa->GetInt();
  name_ = sa->GetString();
  firstGet_ = sa->GetInt();
  sortID_ = sa->GetInt();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  smithType_ = sa->GetInt();
  smithValue_ = sa->GetInt();
  type_ = sa->GetInt();
  birthJobID_ = sa->GetInt();
  allType_ = sa->GetInt();
  allValue_ = sa->GetInt();
  shopLv_ = sa->GetInt();
  shopPrice_->Set(sa->GetInt());
  effectLimit_ = sa->GetInt();
  addExp_ = sa->GetIntArray();
  addParam_ = sa->GetDoubleArray();
  explain_ = sa->GetString();
  eggColor_ = sa->GetIntArray();
  eggHatchingTime_ = sa->GetInt();
  changeScript_ = sa->GetDoubleArray();
  difficulty_ = sa->GetInt();
  // Comes after the row is read, so that GetFirstGetNum already returns this row's firstGet_.
  NewGame();
}

int32_t ItemData::GetMaxNum() {
  auto player = PlayerOrNull();
  return player != nullptr ? player->GetItemMaxNum() : DEFAULT_MAX_NUM;
}

String ItemData::GetTypeName() const {
  return Language::TranslateText(type_ == TYPE_POWER_UP ? String(u"ﾊﾟﾜｰｱｯﾌﾟ") : String(u"ｱｲﾃﾑ"),
                                 false);
}

int32_t ItemData::GetBuyPrice() const {
  int32_t price = shopPrice_->Get();
  // The sale halves the price before the floor is applied: 9 becomes 4 and is then raised to 5.
  if (BonusActive(WeeklyBonus::TYPE_ITEM_SALE)) price /= 2;
  return price < PRICE_FLOOR ? PRICE_FLOOR : price;
}

int32_t ItemData::GetSalePrice() const {
  const int32_t price = shopPrice_->Get();
  // Selling brings an eightieth of the full shop price, rounded down but at least 1: 79 gives 1
  // and 200 gives 2. The item sale doesn't lower it.
  return price < SALE_DIVISOR ? 1 : price / SALE_DIVISOR;
}

int32_t ItemData::GetAddExp() const {
  const int32_t exp = Lib::GetRand(addExp_[0], addExp_[1]);
  // The drawn value counts double, or two and a half times under the bonus: 7 gives 14 or 17, as
  // the fraction is dropped.
  return BonusActive(WeeklyBonus::TYPE_POWERUP_EXP_UP) ? exp * 25 / 10 : exp * 2;
}

bool ItemData::IsKnowUp() const {
  // A value from 0 to 6 names a single knowledge kind and ALL_KNOW_TYPE stands for all of them; 7,
  // for one, is refused.
  return type_ == TYPE_DRUG && allType_ == DRUG_KNOW_UP &&
         ((allValue_ >= 0 && allValue_ <= KNOW_KIND_LAST) || allValue_ == ALL_KNOW_TYPE);
}

bool ItemData::CheckCreate() const {
  // An item without a recipe can't be crafted, so an empty script must not pass as having nothing
  // left to check.
  if (changeScript_.IsNull() || changeScript_.Length() == 0) return false;
  const auto& items = apdat_->itemList_;
  for (int32_t i = 0; i < changeScript_.Length(); ++i) {
    const Array<int32_t>& row = changeScript_[i];
    if (items[row[RECIPE_ITEM]]->GetNum() < row[RECIPE_COUNT]) return false;
  }
  return true;
}

}  // namespace marrowtide::data
