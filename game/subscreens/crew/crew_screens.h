#pragma once

// The crew screens: the crew list and its sub-menu, the crew detail, the farewell, skills, the
// battle teams and their options, hiring at the bar and former crew, the item list and potions,
// job change and mastery, team experience, the crew signal and the level-up notices. Here are
// what other screens call of them and the register call of their rows; each screen type has a
// file of its own in this folder.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::game {
class BattleGroup;
class Crew;
class Human;
}  // namespace marrowtide::game

namespace marrowtide::form {

class SubForm;

// The crew list.
Ref<SubForm> CreateFriendList();
// The crew list that chooses who leaves.
Ref<SubForm> CreateFriendGoodBye();
// The detail of the figures of `list` in `mode`, starting at `index`.
Ref<SubForm> CreateFriendParamDetail(int32_t mode, Ptr<java::util::Vector<game::Human>> list,
                                     int32_t index);
// The detail of walker `h`, whom the field camera follows; with a battle group, of a fighter in
// a battle.
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::Human> h);
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::BattleGroup> group, Ptr<game::Human> h);
// The item list on tab `page`: equipment 0, items 1, power-ups 2.
Ref<SubForm> CreateItemList(int32_t page);
// The team editor that opens a survey (bit 0 of `mode` set) or a pirate-ship battle.
Ref<SubForm> CreateSurveyStart(int32_t mode);
// After a tab change: the crew detail's equipment tab and the item list follow the new tab.
void ChangeParamDetailEquipTab(Ptr<SubForm> form, bool reset);
void ChangeItemList(Ptr<SubForm> form, bool changed);
// The crew parameter box of `crew` at (x, y), with the added values of `add` when given.
void DrawParamBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Crew> crew,
                  int32_t x, int32_t y, const Array<int32_t>& add = nullptr, int32_t addType = 0,
                  int32_t addValue = 0);

// Fills the rows of the crew screens, and the targets of the shortcut icons, which open the
// crew's equipment among others.
void RegisterCrewScreens();

}  // namespace marrowtide::form
