// The rows of the egg and monster screens, each made in the file of its screen.

#include "game/subscreens/eggs/eggs_screens.h"

#include "game/form/sub_form.h"
#include "library/core/exception.h"

namespace marrowtide::form {

// Collects the rows of the egg and monster screens into the table of SubFormScreens, keyed by
// screen type, and keeps the one hook for the new-page notice. The row functions are declared here
// by hand, so a new screen needs both a declaration and a Set line. The notice maker has to be set
// before the first notice is created.
SubFormScreen EggHatchinEventScreen();
SubFormScreen WharfShopEggScreen();
SubFormScreen EggListScreen();
SubFormScreen EggInItemListScreen();
SubFormScreen EggInItemScreen();
SubFormScreen PictureBookScreen();
SubFormScreen PictureBookDetailScreen();
SubFormScreen FinalEvoScreen();
SubFormScreen FinalEvoExeScreen();
SubFormScreen FinalEvoListScreen();
SubFormScreen MonsterLotteryScreen();

namespace {

// The pointer lives inside the function, so it is null from the first use whatever order start-up
// code runs in. Returning it by reference lets the setter replace it.
OpenMonsterBookNotice& BookNotice() {
  static OpenMonsterBookNotice make = nullptr;
  return make;
}

}  // namespace

void SetOpenMonsterBookNotice(OpenMonsterBookNotice make) { BookNotice() = make; }

Ref<SubForm> CreateOpenMonsterBookNotice(Ptr<data::EnemyModel> model) {
  if (BookNotice() == nullptr) MissingHook("SubForm::CreateOpenMonsterBook");
  return BookNotice()(model);
}

void RegisterEggScreens() {
  SubFormScreens::Set(SubForm::TYPE_WHARF_SHOP_EGG, WharfShopEggScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_LIST, EggListScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_IN_ITEM_LIST, EggInItemListScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_IN_ITEM, EggInItemScreen());
  SubFormScreens::Set(SubForm::TYPE_EGG_HATCHIN_EVENT, EggHatchinEventScreen());
  SubFormScreens::Set(SubForm::TYPE_PICTURE_BOOK, PictureBookScreen());
  SubFormScreens::Set(SubForm::TYPE_PICTURE_BOOK_DETAIL, PictureBookDetailScreen());
  SubFormScreens::Set(SubForm::TYPE_FINAL_EVO, FinalEvoScreen());
  SubFormScreens::Set(SubForm::TYPE_FINAL_EVO_EXE, FinalEvoExeScreen());
  SubFormScreens::Set(SubForm::TYPE_FINAL_EVO_LIST, FinalEvoListScreen());
  SubFormScreens::Set(SubForm::TYPE_MONSTER_LOTTERY, MonsterLotteryScreen());
}

}  // namespace marrowtide::form
