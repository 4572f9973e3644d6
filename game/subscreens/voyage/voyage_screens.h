#pragma once

// The voyage screens: departure, land search and sailing, city visits, land maps and areas and
// their event notices, the pirate raid, rank-ups and the low-cost dialog, the quest board, the
// quest results and the quest battles.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::data {
class CourseData;
class LandArea;
class ShipData;
class WharfArea;
}  // namespace marrowtide::data
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::game {
class NetBattle;
class SearchBattle;
}  // namespace marrowtide::game
namespace marrowtide::game::map {
class LandChip;
}

namespace marrowtide::form {

class SubForm;

// The start of a land survey from the search parent `chip` of a survey area.
Ref<SubForm> CreateLandSearchArea(Ptr<game::map::LandChip> chip);
// The pirate ship at world-map chip `shipChip`.
Ref<SubForm> CreatePirateShip(Ptr<game::map::LandChip> shipChip);
// The quest board of port area `area`.
Ref<SubForm> CreateWharfQuest(Ptr<data::WharfArea> area);
// The opening of hidden port area `areaID`.
Ref<SubForm> CreateHideAreaOpen(int32_t areaID);
// The big picture `type` with the lines of `text`, split at "<br>".
Ref<SubForm> CreateBigEvent(int32_t type, const String& text);

// The defeat dialog after the `loseCount`-th loss against `obj` (a pirate's ship model, a survey
// area or a course); its result is LOSE_CONTINUE_SELECT_CONTINUE to try again, else to give up.
Ref<SubForm> CreateLose(int32_t loseCount, Ptr<Object> obj);
// The report of quest course `course` walked to its end.
Ref<SubForm> CreateQuestClear(Ptr<data::CourseData> course);
// The report of land area `area` surveyed.
Ref<SubForm> CreateSurveyClear(Ptr<data::LandArea> area);
// The report of the pirate of ship model `ship` beaten.
Ref<SubForm> CreatePirateClear(Ptr<data::ShipData> ship);
// The large view of field battle `battle` of a walk along `course`, while the player cheers.
Ref<SubForm> CreateQuestBattle(Ptr<game::SearchBattle> battle, Ptr<data::CourseData> course);
// The announcement of the battle against the pirate of ship model `ship`.
Ref<SubForm> CreatePirateBattleStart(Ptr<data::ShipData> ship);
// The beaten pirate ship of model `ship`.
Ref<SubForm> CreatePirateDestroyShip(Ptr<data::ShipData> ship);
// The field battle against the pirate captain; its result is 0 when it was won.
Ref<SubForm> CreatePirateShipBattle(Ptr<game::NetBattle> battle);

// The result box of a won or (by default) lost battle at (x, y) of `form`: its banner and the
// first expedition members.
void DrawWinLoseBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                    bool win = false);

// Fills the rows of the voyage screens.
void RegisterVoyageScreens();

}  // namespace marrowtide::form
