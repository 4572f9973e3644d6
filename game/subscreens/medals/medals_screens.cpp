// The rows of the medal screens, each made in the file of its screen.

#include "game/subscreens/medals/medals_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

// Ties the medal screen types to the records that describe them: the factories are declared here
// by hand and called by one register function. A declaration must match its definition in name,
// namespace and signature, or the program does not link.
SubFormScreen LoginBonusScreen();
SubFormScreen InstallBonusScreen();
SubFormScreen MedalBankScreen();
SubFormScreen CampaignScreen();
SubFormScreen CampaignFriendScreen();
SubFormScreen GetTapJoyScreen();
SubFormScreen MedalShopScreen();
SubFormScreen MedalHistoryScreen();
SubFormScreen MedalHistory2Screen();

// A new screen needs a declaration above and a Set here; the type constant is the key.
void RegisterMedalScreens() {
  SubFormScreens::Set(SubForm::TYPE_LOGIN_BONUS, LoginBonusScreen());
  SubFormScreens::Set(SubForm::TYPE_INSTALL_BONUS, InstallBonusScreen());
  SubFormScreens::Set(SubForm::TYPE_MEDAL_BANK, MedalBankScreen());
  SubFormScreens::Set(SubForm::TYPE_CAMPAIGN, CampaignScreen());
  SubFormScreens::Set(SubForm::TYPE_CAMPAIGN_FRIEND, CampaignFriendScreen());
  SubFormScreens::Set(SubForm::TYPE_GET_TAP_JOY, GetTapJoyScreen());
  SubFormScreens::Set(SubForm::TYPE_MEDAL_SHOP, MedalShopScreen());
  SubFormScreens::Set(SubForm::TYPE_MEDAL_HISTORY, MedalHistoryScreen());
  SubFormScreens::Set(SubForm::TYPE_MEDAL_HISTORY_2, MedalHistory2Screen());
}

}  // namespace marrowtide::form
