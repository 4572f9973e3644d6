// The rows of the port screens, each made in the file of its screen.

#include "game/subscreens/port/port_screens.h"

#include "game/form/sub_form.h"
#include "game/subscreens/eggs/eggs_screens.h"

namespace marrowtide::form {

// These factories are declared here and not in the shared header, so only the linker checks them
// against their definitions: each must keep this exact name and empty parameter list, in this
// namespace and outside any anonymous one.
SubFormScreen AddShipSizeScreen();
SubFormScreen BuildScreen();
SubFormScreen BuildInfoScreen();
SubFormScreen CityInfoScreen();
SubFormScreen CitySizeUpScreen();
SubFormScreen HideAreaOpenScreen();
SubFormScreen WharfShopItemScreen();
SubFormScreen WharfSmithScreen();
SubFormScreen PrizonCrewListScreen();
SubFormScreen CorinaShopScreen();
SubFormScreen WharfSmith2Screen();
SubFormScreen SelectCannonScreen();
SubFormScreen BuildWharfBlockScreen();
SubFormScreen ShipGetEventScreen();
SubFormScreen WharhDestSelectScreen();
SubFormScreen WharfShopSelectScreen();
SubFormScreen WharfBuildEndScreen();
SubFormScreen WharfBlockLvLimitScreen();
SubFormScreen RoyalFamilyScreen();
SubFormScreen TreasurePrizeScreen();
SubFormScreen TreasureLvUpDialogScreen();
SubFormScreen PrizeTermListScreen();
SubFormScreen TreasureListScreen();

// Calls each factory once and files the returned row under its form type. Every factory returns
// the same type, so a row paired with the wrong constant still compiles.
void RegisterPortScreens() {
  // Hands over the function itself; no notice is created at this point.
  SetOpenMonsterBookNotice(CreateOpenMonsterBook);
  SubFormScreens::Set(SubForm::TYPE_ADD_SHIP_SIZE, AddShipSizeScreen());
  SubFormScreens::Set(SubForm::TYPE_BUILD, BuildScreen());
  SubFormScreens::Set(SubForm::TYPE_BUILD_INFO, BuildInfoScreen());
  SubFormScreens::Set(SubForm::TYPE_CITY_INFO, CityInfoScreen());
  SubFormScreens::Set(SubForm::TYPE_CITY_SIZE_UP, CitySizeUpScreen());
  // CreateHideAreaOpen gives its form this same type constant, which ties the form to the row's
  // init, step, draw and finish functions. They read the form's general slots in their own way,
  // `value1_` as the hidden part's index and `object_` as the covers, so another screen's row here
  // would misread them.
  SubFormScreens::Set(SubForm::TYPE_HIDE_AREA_OPEN, HideAreaOpenScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARF_SHOP_ITEM, WharfShopItemScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARF_SMITH, WharfSmithScreen());
  SubFormScreens::Set(SubForm::TYPE_PRIZON_CREW_LIST, PrizonCrewListScreen());
  SubFormScreens::Set(SubForm::TYPE_CORINA_SHOP, CorinaShopScreen());
  // A row separate from TYPE_WHARF_SMITH above, with its own factory; the two names differ only by
  // the 2.
  SubFormScreens::Set(SubForm::TYPE_WHARF_SMITH_2, WharfSmith2Screen());
  SubFormScreens::Set(SubForm::TYPE_SELECT_CANNON, SelectCannonScreen());
  SubFormScreens::Set(SubForm::TYPE_BUILD_WHARF_BLOCK, BuildWharfBlockScreen());
  SubFormScreens::Set(SubForm::TYPE_SHIP_GET_EVENT, ShipGetEventScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARH_DEST_SELECT, WharhDestSelectScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARF_SHOP_SELECT, WharfShopSelectScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARF_BUILD_END, WharfBuildEndScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARF_BLOCK_LV_LIMIT, WharfBlockLvLimitScreen());
  SubFormScreens::Set(SubForm::TYPE_ROYAL_FAMILY, RoyalFamilyScreen());
  SubFormScreens::Set(SubForm::TYPE_TREASURE_PRIZE, TreasurePrizeScreen());
  SubFormScreens::Set(SubForm::TYPE_TREASURE_LV_UP_DIALOG, TreasureLvUpDialogScreen());
  SubFormScreens::Set(SubForm::TYPE_PRIZE_TERM_LIST, PrizeTermListScreen());
  SubFormScreens::Set(SubForm::TYPE_TREASURE_LIST, TreasureListScreen());
}

}  // namespace marrowtide::form
