// The port screens' links to the widgets of the voyage and medal screens, which open port screens
// themselves: the entry hands them over once at start-up.

#include "game/subscreens/port/port_links.h"
#include "game/main/entry.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"

namespace marrowtide::main {

void RegisterPortLinks() {
  form::PortLinks& links = form::PortLinks::Get();
  links.drawSailDialog = form::_drawSailDialog;
  links.drawWeeklyBonusBox = form::DrawWeeklyBonusBox;
  links.keyUpdateWeeklyBonusBox = form::KeyUpdateWeeklyBonusBox;
  links.weeklyBonusTouchValue = form::WeeklyBonusTouchValue;
  links.drawCheerButton = form::DrawCheerButton;
}

}  // namespace marrowtide::main
