#pragma once

// The voyage screens: departure, land search and sailing, city visits, land maps and areas and
// their event notices, the pirate raid, rank-ups and the low-cost dialog, the quest board, the
// quest results and the quest battles.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace marrowtide::data {
class City;
class CourseData;
class Land;
class LandArea;
class ShipData;
class WharfArea;
}  // namespace marrowtide::data
namespace selka::tessel::ui {
class Graphics;
class Offscreen;
}  // namespace selka::tessel::ui
namespace marrowtide::game {
class FieldBase;
class NetBattle;
class NetBattleData;
class SearchFighter;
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

// The clear screen that grants the net-battle ship's bonus.
Ref<SubForm> CreateNetBattleClear();
// The clear screen of a won friend battle against the friend called `name`.
Ref<SubForm> CreateFriendBattleClear(const String& name);

// The result box of a won or (by default) lost battle at (x, y) of `form`: its banner and the
// first expedition members.
void DrawWinLoseBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                    bool win = false);
// The notices that medal-shop goods have taken effect: the stamina refilled, another quest team,
// high-speed mode, the free line-up, a faster cheer, cheering in quest battles, more monsters
// aboard and a faster analysis.
Ref<SubForm> CreateHealStamina();
Ref<SubForm> CreateAddQuestTeam();
Ref<SubForm> CreateHighSpeedMode();
Ref<SubForm> CreateFreeEditOpen();
Ref<SubForm> CreateCheerUp();
Ref<SubForm> CreateCheerBattle();
Ref<SubForm> CreateAddMonsterEvent();
Ref<SubForm> CreateAnalysisUp();
// The arrival at newly reached land `land`.
Ref<SubForm> CreateArriveNewLand(Ptr<data::Land> land);
// The challenge of the net-battle opponent `data`.
Ref<SubForm> CreateChangeNetForce(Ptr<game::NetBattleData> data);

// The fog lifting from land area `landArea` once it has been surveyed.
Ref<SubForm> CreateOpenLandMap(Ptr<data::LandArea> landArea);
// The states of the fighters `fighters` of a quest battle.
Ref<SubForm> CreateQuestBattleList(Ptr<java::util::Vector<Object>> fighters);
// The reveal of the courses `courses` just found at port area `area`.
Ref<SubForm> CreateOpenQuestList(Ptr<data::WharfArea> area,
                                 Ptr<java::util::Vector<Object>> courses);

// The departure parade of the expedition to the course called `text`; the quest board opens it
// once it has sent the expedition.
Ref<SubForm> CreateDepartureEvent(const String& text);

// The black fade over the whole screen at `frame` of its 10: to black when `darken`, else back
// from black.
void FadeEffect(Ptr<selka::tessel::ui::Graphics> g, bool darken, int32_t frame);
// The departure dialog for port `city`, or a survey area when null, called `name`, with its enemy
// level (none below 1), its stamina cost (none below 1), the animation `frame` and, for an area,
// the NEW mark when `isNew`; its "set sail" box clicks the select key.
void _drawSailDialog(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<data::City> city,
                     const String& name, int32_t enemyLv, int32_t stamina, int32_t frame,
                     bool isNew);
// The bob of the sea under the voyage's pictures at `count`: 0, 1, 0, −1 in turn.
int32_t WaveBob(int32_t count);
// The sea strip of the game sheet across `width` from (x, y), scrolled left by `scroll`.
void DrawSeaStrip(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t width,
                  int32_t scroll);
// The golden band box of w × h at (x, y).
void DrawExBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h);

// The number keys of the cheer commands, command i answering to row i: {key id, key bit}.
constexpr int32_t CHEER_COMMAND_KEYS = 6;
constexpr int32_t CHEER_COMMAND_KEY[CHEER_COMMAND_KEYS][2] = {{2, 4},  {3, 8},   {5, 32},
                                                              {6, 64}, {7, 128}, {8, 256}};
// Fires the cheer commands of `field` whose keys were pressed, or the one under the cursor of
// `form` when `select`, while the points last; true only when it opened the battle item list,
// which is paid for once an item is chosen.
bool ExeBattleCommand(Ptr<SubForm> form, Ptr<game::FieldBase> field, bool select);
// The battle item list of `battle`.
Ref<SubForm> CreateNetBattleItemList(Ptr<game::FieldBase> battle);
// The cheer-command bar at (x, y) of `form` for `battle`; `dummy` draws it without a battle's
// gauge and dimming, with `selectIndex` blinking; `fontDraw` adds the texts and touch areas.
void DrawCheerButton(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                     Ptr<game::FieldBase> battle, bool dummy = false, int32_t selectIndex = -1,
                     bool fontDraw = true);
// The net battle view (type 91): the battle's picture from `form`'s offscreen, the fighter boxes,
// the names and the clock, the command telop and the cheer bar while the dark fade has opened;
// then the dark fade in every case.
void DrawNetBattle(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g);
// The render callback of the net battle's offscreen: false, drawing nothing, while `form` is not
// the top screen; else the battle of `form->netBattle_`.
bool NetBattleRenderScreen(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                           Ptr<selka::tessel::ui::Offscreen> offscreen);
// The layout callback of the net battle's offscreen: the game view's size.
void NetBattleScreenLayout(int32_t& width, int32_t& height, int32_t& format, int32_t& filterMode);
// The texts and touch areas of the cheer buttons alone, over the battle's picture.
void DrawCheerButtonFont(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                         int32_t y, Ptr<game::FieldBase> battle);
// The 28 × 33 box of fighter `s` at (x, y): its gauges and figure.
void DrawFighterBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::SearchFighter> s, int32_t x,
                    int32_t y);
// The telop of the cheer command or battle item at the head of `field`'s queue.
void DrawBattleCommandTelop(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::FieldBase> field);

// Fills the rows of the voyage screens.
void RegisterVoyageScreens();

}  // namespace marrowtide::form
