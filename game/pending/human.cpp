// The bodies of what the rest of the game calls of the walking figures before they are built.

#include "game/model/actors/human.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Supplies script handlers of the walking figures, which share one shape: a const int32_t array
// comes in and a ScriptStep goes out. Each raises before it reads the array, so its length and
// contents do not matter yet and no step result reaches the script.
ScriptStep Human::RunBuild(const Array<int32_t>&) { NotBuilt("Human::RunBuild"); }
ScriptStep Human::RunCatchItem(const Array<int32_t>&) { NotBuilt("Human::RunCatchItem"); }
ScriptStep Human::RunWarehouseAddItem(const Array<int32_t>&) {
  NotBuilt("Human::RunWarehouseAddItem");
}
ScriptStep Human::RunThrowAwayItem(const Array<int32_t>&) { NotBuilt("Human::RunThrowAwayItem"); }
ScriptStep Human::RunGetDropItem(const Array<int32_t>&) { NotBuilt("Human::RunGetDropItem"); }
// The text repeats the method's spelling letter for letter, so a search for the raised name leads
// straight to this line.
ScriptStep Human::RunPrizonAdd(const Array<int32_t>&) { NotBuilt("Human::RunPrizonAdd"); }
ScriptStep Human::RunGoDeckBattle(const Array<int32_t>&) { NotBuilt("Human::RunGoDeckBattle"); }
ScriptStep Human::RunSearchMeeting(const Array<int32_t>&) { NotBuilt("Human::RunSearchMeeting"); }
ScriptStep Human::RunSearchArraive(const Array<int32_t>&) { NotBuilt("Human::RunSearchArraive"); }
ScriptStep Human::RunSearchGoPort(const Array<int32_t>&) { NotBuilt("Human::RunSearchGoPort"); }
ScriptStep Human::RunSearchPortMeeting(const Array<int32_t>&) {
  NotBuilt("Human::RunSearchPortMeeting");
}
ScriptStep Human::RunWharfShop(const Array<int32_t>&) { NotBuilt("Human::RunWharfShop"); }

}  // namespace marrowtide::game
