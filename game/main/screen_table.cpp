// The call list of the screen table: each family of sub-screens fills its own rows. A new family
// adds its register call here; a new screen only touches its own folder.

#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"

namespace marrowtide::main {

void RegisterScreens() {
  form::RegisterSystemScreens();
  form::RegisterCrewScreens();
  form::RegisterPortScreens();
  form::RegisterVoyageScreens();
  form::RegisterDiceScreens();
  form::RegisterMedalScreens();
  form::RegisterEggScreens();
  form::RegisterNetBattleScreens();
  game::Human::pushDialog_ = [](Ptr<form::SubForm> form, const String& text) {
    return form->Push(form::SubForm::MakeDialog(text));
  };
  RegisterGameScreens();
  RegisterPlayerHooks();
  RegisterRecordHooks();
  RegisterVoyageHooks();
  RegisterBattleHooks();
  RegisterMedalWallet();
  RegisterFieldLinks();
  RegisterPortLinks();
}

}  // namespace marrowtide::main
