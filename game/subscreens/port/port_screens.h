#pragma once

// The port screens: building the ship's interior and its facility information, the ship's
// extension and the new-ship event, the cannon choice, the island's destinations, facility menu,
// building, hidden areas and enlargement, the item shop, the smithy and item strengthening, the
// exchange post, the king's hall, treasures and their rewards, the prize conditions and the
// prison. Here are what other screens call of them and the register call of their rows; each
// screen type has a file of its own in this folder.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class City;
class CourseData;
class EnemyModel;
class ItemData;
class Land;
class Prize;
class Treasure;
class WharfArea;
}  // namespace marrowtide::data
namespace marrowtide::game {
class Crew;
}
namespace marrowtide::game::map {
class ShipInBuild;
}

namespace marrowtide::form {

class SubForm;

// The information of island `city`; null is the home port.
Ref<SubForm> CreateCityInfo(Ptr<data::City> city);
// The information of the interior facility `build`, placed or not.
Ref<SubForm> CreateBuildInfo(Ptr<game::map::ShipInBuild> build);
// The point shop of island facility `area`: pieces of interior facilities for points.
Ref<SubForm> CreateSelkaShop(Ptr<data::WharfArea> area);
// The favourite facilities of crew member `crew`, and whether one stands near the member's room.
Ref<SubForm> CreateShipInAffinity(Ptr<game::Crew> crew);
// Building on the empty plot of port area `area`, and the shop choice of a shop area.
Ref<SubForm> CreateBuildWharfBlock(Ptr<data::WharfArea> area);
Ref<SubForm> CreateWharfShopSelect(Ptr<data::WharfArea> area);
// The island's shops that the facility menu opens: the bar, the item shop of a sale shop's area
// and the home port's prisoner office.
Ref<SubForm> CreateWharfShopBar(Ptr<data::WharfArea> area);
Ref<SubForm> CreateWharfItem(Ptr<data::WharfArea> area);
Ref<SubForm> CreatePrizonShop();
// The prisoners: those just taken on a quest or survey, `prisoners` being the list that the
// event stack holds (the hired and the released leave it), and those aboard as the ship comes
// home, to be hired, released or handed over for their bounties.
Ref<SubForm> CreateQuestClearPrizon(Ref<java::util::Vector<game::Crew>> prisoners);
Ref<SubForm> CreatVisitCityPrizon();
// The smithy's special strengthening with smithing ticket `item`.
Ref<SubForm> CreateWharfSmith2(Ptr<data::ItemData> item);
// The reveal of hidden part `areaID` of a port.
Ref<SubForm> CreateHideAreaOpen(int32_t areaID);
// The notices of facility `area`: its level cap raised by an investment, and its level up.
Ref<SubForm> CreateWharfBlockLvLimit(Ptr<data::WharfArea> area);
Ref<SubForm> CreateWharfBlockLvUp(Ptr<data::WharfArea> area);
// The notice that the block being built on `area` is finished; opening it finishes the work.
Ref<SubForm> CreateWharfBuildEnd(Ptr<data::WharfArea> area);
// The notice that the egg of farm entry `farmEntry` (a `game::Player::FarmEntry`) is about to
// hatch; confirming it opens the hatching scene.
Ref<SubForm> CreateEggHatching(Ptr<Object> farmEntry);
// The notice that monster `model` has its page in the monster book now.
Ref<SubForm> CreateOpenMonsterBook(Ptr<data::EnemyModel> model);
// The notices of new goods in the recommended shop, and of the net item `item` used.
Ref<SubForm> CreateMedalShopNewItem();
Ref<SubForm> CreateUseNetItem(Ptr<data::ItemData> item);
// The notice that the level-up of `treasure` is done.
Ref<SubForm> CreateTreasureLvUpDialog(Ptr<data::Treasure> treasure);
// The prize conditions: the known prizes not yet received, then those received.
Ref<SubForm> CreateShowPrizeTermList();
// The conditions of the prizes `prizes` in mode `mode`, in the order they are given.
Ref<SubForm> CreatePrizeTermList(int32_t mode, Ref<java::util::Vector<data::Prize>> prizes);
// The news that the courses `courses` open at port area `area`.
Ref<SubForm> CreateOpenQuest(Ptr<data::WharfArea> area,
                             Ref<java::util::Vector<data::CourseData>> courses);
// A row of a facility list, 212 × 53 at (x, y), for `data` of the kind that `blockType` and
// `shopType` name: a quest course (data::CourseData) for the quest board's block type 2, a
// hiring tier (a boxed int pair {grade, medal cost}) for the bar (block type 1, shop type 0), a
// cannon (data::Cannon) for block type −1 with the cannon shop's mode as the shop type.
void DrawWharfListSelectBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                            int32_t y, int32_t blockType, int32_t shopType, Ptr<Object> data);
// The list window of facility area `area`, 229 × 182, headed by its block, with the rows of
// `vec` (entries of the kind that the block's row draws); `front` makes it live and frames the
// row `select_` of `form`. The quest board's window stands `boardDrop` lower, below what the
// board shows over it.
void DrawWharfDestSelectListWindow(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                                   Ptr<data::WharfArea> area, Ptr<java::util::Vector<Object>> vec,
                                   bool front, int32_t boardDrop = 0);
// Whether the week's bonus strip under the quest board's list window, whose top stands at
// `windowTop` in the game's view, shows whole above the view's foot.
bool QuestBoardStripFits(int32_t windowTop);
// The reward box titled `title`: in `mode` 0 the reward of kind `type` (the fixed-event reward
// kinds), in mode 1 a treasure's; `index` names the thing and `value` its amount.
void DrawGetBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, const String& title,
                int32_t mode, int32_t type, int32_t index, int32_t value);

// The number chooser of the shops, drawn over the screen `form` with `title` above it: the count
// `selectX_` of 1 … `maxNum` and the row `decideText`, the focus in `selectY_` (0 the count, 1
// the decide row). The caller's step turns the count with the left and right keys and decides
// on SELECT; a tap on the decide row focuses it and presses SELECT. The origin of `g` is kept.
void SelectBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, const String& title,
               int32_t maxNum, const String& decideText);

// A tap anywhere on the screen presses SELECT: the whole game screen is one touch area, whatever
// the origin of `g`, which is kept.
void AddTapSelects(Ptr<selka::tessel::ui::Graphics> g);

// ---- the king's hall, the treasures and the prizes ----
// The modes of the prize condition list: every found prize, the prizes achieved on this visit
// of the king's hall, and the prizes of a group that an event has just opened.
constexpr int32_t PRIZE_TERM_LIST_MODE_NORMAL = 0;
constexpr int32_t PRIZE_TERM_LIST_MODE_GET = 1;
constexpr int32_t PRIZE_TERM_LIST_MODE_FIND = 2;
// The notice of the arrival in land `land`, which the king's hall opens after the voyage (a
// voyage screen).
Ref<SubForm> CreateArriveNewLand(Ptr<data::Land> land);
// The factor in per cent of the play-point score: more on the harder plays.
int32_t GetPlayPointRatio();
// Sorts prizes (or treasures) in place by ascending sort id, in the order the lists show.
void PrizeSort(Ptr<java::util::Vector<data::Prize>> list);
void TreasureSort(Ptr<java::util::Vector<data::Treasure>> list);
// The prizes known so far, as the king's hall and the prize list show them: those not yet received
// first, then those received, each part in PrizeSort's order.
Ref<java::util::Vector<data::Prize>> PrizesInListOrder();
// The box of treasure `treasure` (null for an empty cell), 56 × 67 at (x, y): its picture
// background, the casket open with sparkles and the treasure bobbing over it when `isFocus`,
// and the level when `showLv`.
void DrawTreasureBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                     Ptr<data::Treasure> treasure, int32_t x, int32_t y, bool showCasket = true,
                     bool showLv = false, bool isFocus = true);
// The tiled picture behind a treasure, clipped to the box (x, y, w, h).
void DrawTreasureBack(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                      int32_t h);

// Grows every storey of the player's ship by a row and two columns, carrying its facilities,
// prisoners and stored goods one column to the right, and gives the housed figures their rooms
// back. The crew are sent ashore to the port first.
void AddShipInMap();

// Builds the player's ship out to its next size, the one that its extension count names: the
// next larger deck, moored to the port's quay, and the storeys grown once, or twice at an even
// count. The battles on deck, the finds and the merchants on board are cleared first.
void ExtendShip();

// Fills the rows of the port screens.
void RegisterPortScreens();

}  // namespace marrowtide::form
