#pragma once

// The egg and monster screens: the monster farm (the port's egg shop) and the warehouse egg list,
// the monster book, awakening and the monster fortune, egg feeding and hatching.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.
//
// An egg is found in a warehouse facility of the ship, placed into a numbered slot of the farm,
// fed with items and equipment until it has taken its allowance, and then hatches after a wait in
// real time into a monster that stays in the same slot. A farm entry (`Player::FarmEntry`) is
// shared by the farm, its lists and the hatching scene, which change it in place.

#include <cstdint>
#include <utility>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class BaseData;
class EnemyModel;
class WharfArea;
}  // namespace marrowtide::data
namespace marrowtide::game {
class Egg;
class Monster;
}  // namespace marrowtide::game

namespace marrowtide::form {

class SubForm;

// ---- modes, kept in `mode_` ----
// The hatching event (`TYPE_EGG_HATCHIN_EVENT`): an egg of the farm hatches, or a monster is
// received as a gift; the evolution is HATCHIN_EVENT_EVOLUTION of the crew screens.
inline constexpr int32_t HATCHIN_EVENT_HATCHING = 0;
inline constexpr int32_t HATCHIN_EVENT_GET_MONSTER = 2;
// The warehouse egg list (`TYPE_EGG_LIST`): sells an egg, or chooses one for the farm.
inline constexpr int32_t EGG_LIST_MODE_SALE = 0;
inline constexpr int32_t EGG_LIST_MODE_SELECT = 1;

// An egg stored in a warehouse facility of the current ship: the storey and the facility's cell.
class WarehouseEgg : public Object {
 public:
  WarehouseEgg(int32_t storey, int32_t x, int32_t y, Ref<game::Egg> egg)
      : storey_(storey), x_(x), y_(y), egg_(std::move(egg)) {}
  const char* TypeName() const override { return "WarehouseEgg"; }
  int32_t storey_;
  int32_t x_;
  int32_t y_;
  Ref<game::Egg> egg_;
};

// ---- factories; the opener pushes the screen ----
// The hatching of the egg of farm entry `farmEntry`, whose time is up.
Ref<SubForm> CreateHatchingEvent(Ptr<Object> farmEntry);
// The monster farm of port area `area`, the island's egg shop.
Ref<SubForm> CreateWharfShopEgg(Ptr<data::WharfArea> area);
// The monster book's page of entry `index` of `models`.
Ref<SubForm> CreatePictureBookDetail(Ref<java::util::Vector<data::EnemyModel>> models,
                                     int32_t index);
// The monster fortune: from its start, or where a fortune already paid for stopped.
Ref<SubForm> CreateMonsterLottery();
// The fortune's price in medals, lower on the day of its weekly bonus.
int32_t GetLotteryCost();
// The new monster `monster` of a prize, shown as it joins the farm.
Ref<SubForm> CreateGetMonster(Ptr<game::Monster> monster);
// The awakening of one of the farm's monsters that can awaken, `farmEntries` their farm entries
// (`Player::FarmEntry`, at least one).
Ref<SubForm> CreateFinalEvo(Ptr<java::util::Vector<Object>> farmEntries);
// The awakening of `monster`, a farm monster that has passed the checks of the choice.
Ref<SubForm> CreateFinalEvoExe(Ptr<game::Monster> monster);
// The farm monsters that may stand in for the material of farm entry `material` in the
// awakening of `monster`.
Ref<SubForm> CreateFinalEvoList(Ptr<game::Monster> monster, Ptr<Object> material);
// Why `monster` cannot awaken yet, the first missing material in its species' order; empty when
// nothing is missing.
String GetFinalEvoCheckText(Ptr<game::Monster> monster);

// The notice of a species' new page in the book, which the port's notices make; set once at
// start-up by their register call.
using OpenMonsterBookNotice = Ref<SubForm> (*)(Ptr<data::EnemyModel> model);
void SetOpenMonsterBookNotice(OpenMonsterBookNotice make);
// Raises MissingHookException while nobody has set it.
Ref<SubForm> CreateOpenMonsterBookNotice(Ptr<data::EnemyModel> model);
// The feeding of `egg`, which must not have started hatching.
Ref<SubForm> CreateInEggUseItem(Ptr<game::Egg> egg);
// The feeding of `egg` with several of the first material of `items` at once.
Ref<SubForm> CreateEggInItem(Ptr<game::Egg> egg, Ptr<java::util::Vector<data::BaseData>> items);
// The warehouse eggs `list` (WarehouseEgg rows, at least one), to choose one for the farm (left
// in `object_`, null when the player backed out) or to sell them.
Ref<SubForm> CreateEggListModeSelect(Ptr<java::util::Vector<Object>> list);
Ref<SubForm> CreateEggListModeSale(Ptr<java::util::Vector<Object>> list);

// Every egg in the warehouses of the current ship as WarehouseEgg rows: storey by storey, each
// warehouse in its storey's order, its eggs in stored order.
Ref<java::util::Vector<Object>> GetEggList();

// ---- the boxes the egg screens share ----
// The egg information box, 197 × 52 at (x, y): the frame alone without `egg`; with it, the egg as
// it will be once the materials `items` (null for none) are fed, or the change `add` of one
// material ({six colour changes, 0 for a star-up item else 1, the hatching-time change}, null for
// none).
void DrawEggItemBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, Ptr<game::Egg> egg,
                    Ptr<java::util::Vector<data::BaseData>> items = nullptr,
                    const Array<int32_t>& add = nullptr);
// The egg's rank and its six colours, in the frame of the information box.
void DrawEggColorbox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Egg> egg, int32_t x, int32_t y);
// `time` seconds as hours:minutes:seconds, the hours right-aligned at x; `sign` draws a signed
// change in the rising or falling digits.
void DrawTime(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t time, bool sign);
// The name of egg colour `i` in white, outlined in the colour's own colour.
void DrawEggColorName(Ptr<selka::tessel::ui::Graphics> g, int32_t i, int32_t x, int32_t y);
// The small framed egg of the egg list's rows.
void DrawEggBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Egg> egg, int32_t x, int32_t y);
// The question about one egg or monster `obj` over the darkened screen: a band with it, one
// button a caption of `commands`, touched as `valueID | row` with the cursor on `focus`, and a
// message line `text` when it is not empty. Restores the drawing origin, also when drawing fails.
void _drawObjDialog(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<Object> obj,
                    const Array<String>& commands, const String& text, int32_t focus,
                    int32_t valueID);

// The question about an egg, and about a monster.
void DrawEggDialog(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Egg> egg,
                   const Array<String>& commands, const String& text, int32_t focus,
                   int32_t valueID);
void DrawMonsterDialog(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                       Ptr<game::Monster> monster, const Array<String>& commands,
                       const String& text, int32_t focus, int32_t valueID);

// Fills the rows of the egg and monster screens.
void RegisterEggScreens();

}  // namespace marrowtide::form
