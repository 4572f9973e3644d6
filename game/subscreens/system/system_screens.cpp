// The rows of the system screens, each made in the file of its screen.

#include "game/subscreens/system/system_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

// The header declares none of these factories, so they are declared here. Each name must match a
// function in this namespace with external linkage, as WebScreen and UpdateInfoScreen have; one
// moved into an unnamed namespace would still compile here but fail at link time.
SubFormScreen StartGameScreen();
SubFormScreen NewGameThreadScreen();
SubFormScreen AutoSaveScreen();
SubFormScreen WebScreen();
SubFormScreen CheckVersionScreen();
SubFormScreen AgreeToHighScoreScreen();
SubFormScreen MoveCameraScreen();
SubFormScreen CameraMoveToEventScreen();
SubFormScreen ConfigScreen();
SubFormScreen MainMenuScreen();
SubFormScreen MainSubMenuScreen();
SubFormScreen NewsScreen();
SubFormScreen InformationScreen();
SubFormScreen InfoScreen();
SubFormScreen LogPageScreen();
SubFormScreen UpdateInfoScreen();
SubFormScreen MigrationScreen();
SubFormScreen MigrationStateScreen();
SubFormScreen DebugCampaignLogScreen();

// Restoring purchases is the shop's own business; the menus open nothing for it.
Ref<SubForm> CreateRestore(bool, Ptr<MyFormBase>) { return nullptr; }

// Calls each factory and files the row it returns under a form type. That type ties a form to its
// behaviour: MakeWeb, for example, builds a SubForm of TYPE_WEB and never names ProWeb. A new
// screen therefore needs both a declaration above and a Set line here.
void RegisterSystemScreens() {
  SubFormScreens::Set(SubForm::TYPE_START_GAME, StartGameScreen());
  SubFormScreens::Set(SubForm::TYPE_NEW_GAME_THREAD, NewGameThreadScreen());
  SubFormScreens::Set(SubForm::TYPE_AUTO_SAVE, AutoSaveScreen());
  // One row serves five ways of leaving the game, told apart by the form's mode_ in ProWeb.
  SubFormScreens::Set(SubForm::TYPE_WEB, WebScreen());
  SubFormScreens::Set(SubForm::TYPE_CHECK_VERSION, CheckVersionScreen());
  SubFormScreens::Set(SubForm::TYPE_AGREE_TO_HIGH_SCORE, AgreeToHighScoreScreen());
  SubFormScreens::Set(SubForm::TYPE_MOVE_CAMERA, MoveCameraScreen());
  SubFormScreens::Set(SubForm::TYPE_CAMERA_MOVE_TO_EVENT, CameraMoveToEventScreen());
  SubFormScreens::Set(SubForm::TYPE_CONFIG, ConfigScreen());
  SubFormScreens::Set(SubForm::TYPE_MAIN_MENU, MainMenuScreen());
  SubFormScreens::Set(SubForm::TYPE_MAIN_SUB_MENU, MainSubMenuScreen());
  SubFormScreens::Set(SubForm::TYPE_NEWS, NewsScreen());
  SubFormScreens::Set(SubForm::TYPE_INFORMATION, InformationScreen());
  SubFormScreens::Set(SubForm::TYPE_INFO, InfoScreen());
  SubFormScreens::Set(SubForm::TYPE_LOG_PAGE, LogPageScreen());
  SubFormScreens::Set(SubForm::TYPE_UPDATE_INFO, UpdateInfoScreen());
  SubFormScreens::Set(SubForm::TYPE_MIGRATION, MigrationScreen());
  SubFormScreens::Set(SubForm::TYPE_MIGRATION_STATE, MigrationStateScreen());
  SubFormScreens::Set(SubForm::TYPE_DEBUG_CAMPAIGN_LOG, DebugCampaignLogScreen());
}

}  // namespace marrowtide::form
