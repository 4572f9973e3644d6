// The medal shop's entry among the sub-screens: it hands over at once to the shop screen of the
// purchase service, behind the version check. Without that service it says that the shop is not
// available.
//
// Slots: `crew_` the first expedition member's crew, who serves in the shop.

#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using main::AppData;

namespace {

// The shop screen's type of the medal shop.
constexpr int32_t SHOP_MEDAL_SHOP = 4;

void InitMedalShop(Ptr<SubForm> form) {
  Ref<java::util::Vector<game::Human>> force =
      AppData::GetInstance()->player_->GetSearceForce(false);
  if (force != nullptr && force->Size() > 0 && force->ElementAt(0) != nullptr) {
    form->crew_ = force->ElementAt(0)->GetCrew();
  }
}

bool ProMedalShop(Ptr<SubForm> form, bool) {
  form->Pop();
  const OnlineScreens& online = GetOnlineScreens();
  Ref<MyFormBase> shop =
      online.shopScreen == nullptr ? nullptr : online.shopScreen(SHOP_MEDAL_SHOP);
  if (shop == nullptr) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"この機能は準備中です")));
  } else {
    form->Push(CreateCheckVersion(shop));
  }
  return true;
}

}  // namespace

SubFormScreen MedalShopScreen() {
  return SubFormScreen{.init = InitMedalShop, .step = ProMedalShop};
}

}  // namespace marrowtide::form
