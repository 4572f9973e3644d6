// The main screen's links to the screens and services it opens but cannot include: each family
// calls the main screen back, so the entry hands the main screen their openers once at start-up.

#include "game/field/field_links.h"
#include "game/main/entry.h"
#include "game/model/player/player.h"
#include "game/online/billing/apply_task.h"
#include "game/online/billing/my_billing.h"
#include "game/online/friends/my_friend.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"

namespace marrowtide::main {

using form::FieldLinks;
using form::SubForm;

// Fills the shared FieldLinks object in place; it is held by reference because a copy would be
// lost on return. No screen is opened here: the fields store callables for later use, so a second
// call just assigns the same openers again.
void RegisterFieldLinks() {
  FieldLinks& links = FieldLinks::Get();
  links.cityInfo = form::CreateCityInfo;
  links.landSearchArea = form::CreateLandSearchArea;
  links.pirateShip = form::CreatePirateShip;
  links.checkVersion = form::CreateCheckVersion;
  links.netBattleEntrance = form::CreateNetBattleEntrance;
  links.netBattleData = [](int32_t mode) { return form::CreateNetBattleData(mode); };
  // The group decides: when it is null the screen is made from the human alone, otherwise both are
  // passed on. The two makers are overloads of one name, so the lambda settles which of them runs.
  links.friendParamPursuit = [](Ptr<game::BattleGroup> group, Ptr<game::Human> h) {
    return group ? form::CreateFriendParamPursuit(group, h) : form::CreateFriendParamPursuit(h);
  };
  links.buildInfo = form::CreateBuildInfo;
  links.cannonLvUp = form::CreateCannonLvUp;
  links.buildWharfBlock = form::CreateBuildWharfBlock;
  links.wharfShopSelect = form::CreateWharfShopSelect;
  links.wharfQuest = form::CreateWharfQuest;
  links.wharfBuildEnd = form::CreateWharfBuildEnd;
  links.treasureLvUp = form::CreateTreasureLvUpDialog;
  links.eggHatching = form::CreateEggHatching;
  links.monsterLottery = form::CreateMonsterLottery;
  links.information = form::CreateInformation;
  links.moveCamera = form::CreateMoveCamera;
  links.cameraMoveToEvent = form::CreateCameraMoveToEvent;
  // The service object is fetched when the link is called, not while the links are being filled.
  links.updatePlayTime = [] { system::friends::MyFriend::GetInstance()->UpdatePlayTime(); };
  // Builds a task from the value and queues it only if the task reports itself enabled. False
  // means that nothing was queued; true means that the task was handed to the billing service, and
  // tells nothing of its outcome.
  links.addGiftTask = [](const String& value) {
    Ref<system::billing::ui::ApplyTask> task = New<system::billing::ui::ApplyTask>(value);
    if (!task->Enable()) return false;
    system::billing::MyBilling::GetInstance()->AddApplyTask(task, true);
    return true;
  };
  links.runGiftTasks = [] { system::billing::MyBilling::GetInstance()->UpdateApplyTask(true); };
}

}  // namespace marrowtide::main
