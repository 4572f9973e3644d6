// The main menu's bar and its panels and the options, run by their own steps over a play-through
// made for the tables alone.

#include <gtest/gtest.h>

#include <vector>

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/main_menu.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/property.h"
#include "tests/support/fresh_game.h"

namespace marrowtide::form {
namespace {

using main::AppData;
using selka::tessel::ui::Canvas;
using selka::tessel::util::Property;

class SystemMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    canvas_->BuildKeyGroups();
    SubFormScreens::Reset();
    main::RegisterScreens();
    app_->InitSystemSaveData();
    app_->save_ = New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                                AppData::defSaveS_(), AppData::defSaveB_());
    app_->player_ = New<game::Player>();
    app_->frmGame_ = New<GameForm>();
    view_ = surface::SurfaceManager::view_;
    if (view_ == nullptr) surface::SurfaceManager::view_ = surface::GameView::GetInstance();
  }
  void TearDown() override {
    SubFormScreens::Reset();
    surface::SurfaceManager::view_ = view_;
  }

  Ref<SubForm> Open(Ref<SubForm> form) {
    form->canvas_ = canvas_;
    form->Init();
    // The first updates of a new screen see no key.
    for (int32_t i = 0; i < 3; ++i) Step(form);
    return form;
  }
  void Step(Ptr<SubForm> form, int32_t key = 0) {
    canvas_->DecideKeyState();
    if (key != 0) canvas_->KeyClick(key);
    canvas_->DecideKeyState();
    form->Update(true);
  }
  static std::vector<String> Captions(Ptr<SubForm> bar) {
    std::vector<String> out;
    for (int32_t i = 0; i < bar->ary1_->Size(); ++i) {
      out.push_back(Cast<MainMenuEntry>(bar->ary1_->ElementAt(i))->caption_);
    }
    return out;
  }

  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  Ref<Canvas> canvas_ = Canvas::GetInstance();
  Ref<surface::GameView> view_;
};

// Before the first ship the building button is grey; the next menu opens on the entry chosen
// last, and the focus wraps at the ends of the bar. (The crew's panel draws on a picture of the
// archives, which a play-through made for the tables alone has not loaded: these menus stay off
// it.)
TEST_F(SystemMenusTest, TheBarGreysTheBuildingAndWrapsAtItsEnds) {
  app_->frmGame_->oldMenuForcus_ = MAIN_SUB_MENU_ITEM;
  Ref<SubForm> menu = Open(New<SubForm>(SubForm::TYPE_MAIN_MENU));
  EXPECT_EQ(Captions(menu), (std::vector<String>{u"島内", u"建築", u"仲間", u"ｱｲﾃﾑ", u"ｼｽﾃﾑ"}));
  EXPECT_FALSE(Cast<MainMenuEntry>(menu->ary1_->ElementAt(0))->Disabled());
  EXPECT_TRUE(Cast<MainMenuEntry>(menu->ary1_->ElementAt(1))->Disabled());
  EXPECT_EQ(menu->focus_, 3);
  for (int32_t i = 0; i < 6; ++i) Step(menu);
  Step(menu, Canvas::KEY_RIGHT);
  EXPECT_EQ(menu->focus_, 4);
  for (int32_t i = 0; i < 5; ++i) Step(menu);
  Step(menu, Canvas::KEY_RIGHT);
  EXPECT_EQ(menu->focus_, 0) << "right of the last button is the first";
  EXPECT_EQ(app_->frmGame_->oldMenuForcus_, SubForm::TYPE_WHARH_DEST_SELECT);
  menu->Finish();

  app_->frmGame_->oldMenuForcus_ = MAIN_SUB_MENU_SYSTEM;
  Ref<SubForm> again = Open(New<SubForm>(SubForm::TYPE_MAIN_MENU));
  EXPECT_EQ(again->focus_, 4);
  again->Finish();
}

// Before the first ship the information list holds only what a new game can use.
TEST_F(SystemMenusTest, TheSystemListBeforeTheFirstShip) {
  Ref<SubForm> list = Open(CreateMainSubMenu(MAIN_SUB_MENU_SYSTEM));
  std::vector<int32_t> rows;
  for (int32_t i = 0; i < list->ary1_->Size(); ++i) {
    rows.push_back(Cast<java::util::ValueBox<int32_t>>(list->ary1_->ElementAt(i))->Value());
  }
  std::vector<int32_t> expected = {0, 27, 1, 21, 5};
  if (selka::common::cfg::Config::DEBUG) expected.push_back(10);
  expected.push_back(9);
  EXPECT_EQ(rows, expected);
}

// The quit row asks first, with "no" preselected; its answer is the main menu's to act on.
TEST_F(SystemMenusTest, TheQuitRowHandsAConfirmationToTheMenu) {
  Ref<SubForm> list = Open(CreateMainSubMenu(MAIN_SUB_MENU_SYSTEM));
  list->select_ = list->ary1_->Size() - 1;
  Step(list, Canvas::KEY_SELECT);
  ASSERT_NE(list->dialog_, nullptr);
  EXPECT_EQ(list->dialog_->type_, SubForm::TYPE_DIALOG);
  EXPECT_EQ(list->dialog_->dialogId_, SubForm::DIALOG_ID_APPLI_END);
  EXPECT_EQ(list->dialog_->select_, 1);
  Step(list);
  EXPECT_EQ(list->dialog_, nullptr) << "the choice is held for one step";
}

// The options change at once and wrap at their ends.
TEST_F(SystemMenusTest, TheOptionsWrapAndTakeEffectAtOnce) {
  Ref<SubForm> options = Open(New<SubForm>(SubForm::TYPE_CONFIG));
  app_->save_->ints[AppData::SAVEI_QUALITY] = 0;
  Step(options, Canvas::KEY_LEFT);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_QUALITY], 2) << "the fast picture";
  Step(options, Canvas::KEY_LEFT);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_QUALITY], 0) << "the fine picture";

  options->select_ = 2;
  app_->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL] = 5;
  Step(options, Canvas::KEY_RIGHT);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL], 0);
  Step(options, Canvas::KEY_UP);
  EXPECT_EQ(options->select_, 1);
  Step(options, Canvas::KEY_RIGHT);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_VIEW_MODE], 0) << "OFF wraps to ON";
}

// Reading the update notes to their end marks them as read.
TEST_F(SystemMenusTest, ClosingTheUpdateNotesMarksThemRead) {
  app_->updateInfo_ = Array<String>::Of({u"1", u"2", u"3"});
  app_->sysSave_->ints[AppData::SYSSAVEI_UPDATE_INFO_NEW] = 0;
  Ref<SubForm> notes = Open(New<SubForm>(SubForm::TYPE_UPDATE_INFO));
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_UPDATE_INFO_NEW], 0);
  Step(notes, Canvas::KEY_SELECT);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_UPDATE_INFO_NEW], 1);
}

}  // namespace
}  // namespace marrowtide::form
