// The recommended shop's list: the offers on sale now, one quest-team tier only, ordered by the
// shop's exchange sort on sortID, whose ties do not keep the table's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/medal_item.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "tests/support/kept.h"

namespace marrowtide::system::billing::ui {
namespace {

using data::MedalItem;
using main::AppData;

// The shop lists an offer that is on sale once shown, whatever the player's rank.
Ref<MedalItem> Offer(const char16_t* name, int32_t type, int32_t sortID, int32_t limit = -1,
                     int32_t bought = 0) {
  Ref<MedalItem> offer = New<MedalItem>();
  offer->name_ = String::FromUtf16(std::u16string_view(name));
  offer->type_ = type;
  offer->sortID_ = sortID;
  offer->limitNum_ = limit;
  offer->buyCount_ = bought;
  offer->isListup_ = 0;
  offer->newDelete_ = 0;
  return offer;
}

TEST(ExShopList, OneQuestTeamTierOnSaleOrderedByTheExchangeSort) {
  Ptr<AppData> app = AppData::CreateForTools();
  const test_support::Kept medals(app->medalList_);
  app->medalList_ = Array<Ref<MedalItem>>::Of({
      Offer(u"banner", MedalItem::TYPE_ADD_FORCE, 5),
      Offer(u"biscuits", MedalItem::TYPE_ITEM, 3),
      Offer(u"great banner", MedalItem::TYPE_ADD_FORCE, 1),
      Offer(u"stew", MedalItem::TYPE_ITEM, 3),
      Offer(u"sold", MedalItem::TYPE_ITEM, 0, 1, 1),
      Offer(u"cordial", MedalItem::TYPE_HEAL_STAMINA, 3),
  });
  Ref<BillingForm> shop = New<BillingForm>(BillingForm::TYPE_EX_SHOP);
  // No key is held: the list keeps its first row selected.
  shop->canvas_ = selka::tessel::ui::Canvas::GetInstance();
  shop->UpdateExShopList();
  EXPECT_EQ(shop->select_, 0);
  std::vector<std::string> listed;
  for (int32_t i = 0; i < shop->ary1_->Size(); ++i) {
    EXPECT_EQ(shop->ary1_->ElementAt(i)->kind_, BillingForm::EX_TYPE_ITEM);
    listed.push_back(shop->ary1_->ElementAt(i)->item_->name_.ToUtf8());
  }
  // The later quest-team tier and the offer bought to its limit stay out; the first swap brings
  // the last of the three equal offers to the front.
  EXPECT_EQ(listed, (std::vector<std::string>{"cordial", "biscuits", "stew", "banner"}));
  // Every offer walked starts its new-mark bookkeeping afresh, listed or not.
  for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
    EXPECT_EQ(app->medalList_[i]->newDelete_, 1) << i;
  }
  shop = nullptr;
}

}  // namespace
}  // namespace marrowtide::system::billing::ui
