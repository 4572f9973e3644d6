#pragma once

// What the net-battle screens share among themselves: the rows that the register call puts in the
// table, the workers' bodies and the helpers of the data exchange, and the redraw every step asks.

#include <cstdint>

#include "game/form/sub_form.h"
#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::system {
class GameDataRecord;
}

namespace marrowtide::form {

// The free-battle opponent given out: its archive index (−1 for none), its directory, its name
// and tier.
struct FreeBattlePick {
  int32_t index = -1;
  String file;
  String name;
  int32_t rank = 1;
};
// Takes the next opponent off the free-battle queue, rebuilding the queue for the player's tier
// when it is empty or the tier changed, and records it as the last one given out. UI thread.
FreeBattlePick TakeNextFreeBattleOpponent();
// The expanded team of another player's upload record, or null when the record fails its check
// or its team does not read.
Array<int8_t> ReadOpponentTeam(const Array<int8_t>& upload);
// A column of another player's game-data row: 0, or the empty text, where the service left it
// out or answered it without a value.
int32_t RowInt(Ptr<selka::tessel::system::GameDataRecord> row, const String& name);
String RowText(Ptr<selka::tessel::system::GameDataRecord> row, const String& name);
// The data exchange's worker: the step in `form->mode_`.
void NetBattleThreadProcess(Ptr<SubForm> form);
// The ranking's worker: the top rows into `ary1_`, the player's own place into `list1_`.
void ReloadNetRankData(Ptr<SubForm> form);

// The archive opponent that the debug entrance chooses; −1 for none.
inline int32_t freeBattleSelectID_ = -1;
// The entrance's drawing, in a file of its own.
void DrawNetBattleEntrance(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);
void DrawNetBattleStart(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

SubFormScreen NetBattleDataScreen();
SubFormScreen NetBattleEntranceScreen();
SubFormScreen NetBattleStartScreen();
SubFormScreen NetBattleScreen();
SubFormScreen NetBattleResultScreen();
SubFormScreen NetRankUpScreen();
SubFormScreen NetBattleBonusScreen();
SubFormScreen NetBattleGetCrewScreen();
SubFormScreen NetBattleRankScreen();
SubFormScreen NetBattleItemListScreen();

}  // namespace marrowtide::form
