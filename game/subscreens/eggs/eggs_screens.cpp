// The rows of the egg and monster screens, each made in the file of its screen.

#include "game/subscreens/eggs/eggs_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

SubFormScreen EggHatchinEventScreen();
SubFormScreen WharfShopEggScreen();
SubFormScreen EggListScreen();
SubFormScreen EggInItemListScreen();

void RegisterEggScreens() {
  SubFormScreens::Set(SubForm::TYPE_WHARF_SHOP_EGG, WharfShopEggScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_LIST, EggListScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_IN_ITEM_LIST, EggInItemListScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_HATCHIN_EVENT, EggHatchinEventScreen());
}

}  // namespace marrowtide::form
