#pragma once

// The crew screens: the crew list and its sub-menu, the crew detail, the farewell, skills, the
// battle teams and their options, hiring at the bar and former crew, the item list and potions,
// job change and mastery, team experience, the crew signal and the level-up notices. Here are
// what other screens call of them and the register call of their rows; each screen type has a
// file of its own in this folder.
//
// Every crew screen sees the crew as lists of walking figures: the members in a battle team,
// the free members and the monsters, and draws them with the same boxes: a portrait box, a long
// list row, a parameter box, skill slots and the pop-up command menu of a member.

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
namespace marrowtide::game {
class BattleGroup;
class Character;
class Crew;
class Human;
class Monster;
}  // namespace marrowtide::game
namespace marrowtide::data {
class BaseDataExt;
class Cannon;
class Cheer;
class EquipData;
class ItemData;
}  // namespace marrowtide::data

namespace marrowtide::form {

class SubForm;

using HumanList = java::util::Vector<game::Human>;

// ---- modes of the crew screens, kept in `mode_` ----
// The crew list (`TYPE_FRIEND_LIST`).
inline constexpr int32_t FRIEND_LIST_MODE_NORMAL = 0;
inline constexpr int32_t FRIEND_LIST_MODE_SELECT = 1;
inline constexpr int32_t FRIEND_LIST_MODE_GOODBYE = 2;
inline constexpr int32_t FRIEND_LIST_MODE_USE_ITEM = 3;
inline constexpr int32_t FRIEND_LIST_MODE_MONSTER = 4;
// The crew detail (`TYPE_FRIEND_PARAM_DETAIL`).
inline constexpr int32_t FRIEND_PARAM_DETAIL_MODE_PARAM = 0;
inline constexpr int32_t FRIEND_PARAM_DETAIL_MODE_EQUIP = 1;
inline constexpr int32_t FRIEND_PARAM_DETAIL_MODE_USE_ITEM = 2;
inline constexpr int32_t FRIEND_PARAM_DETAIL_MODE_PURSUIT = 3;
// Skill setting (`TYPE_SET_SKILL`).
inline constexpr int32_t SET_SKILL_MODE_SET = 0;
inline constexpr int32_t SET_SKILL_MODE_LOOK = 1;
// The item list (`TYPE_ITEM_LIST`) and its tabs.
inline constexpr int32_t IETM_LIST_MODE_NORMAL = 0;
inline constexpr int32_t ITEM_LIST_MODE_DIRECT = 1;
inline constexpr int32_t ITEM_LIST_MODE_TEAM = 2;
inline constexpr int32_t ITEM_LIST_MODE_EGG_IN = 3;
inline constexpr int32_t ITEM_LIST_MODE_SMITH = 4;
inline constexpr int32_t ITEM_LIST_MODE_JOB_CHANGE = 5;
inline constexpr int32_t ITEM_LIST_TAB_EQUIP = 0;
inline constexpr int32_t ITEM_LIST_TAB_ITEM = 1;
inline constexpr int32_t ITEM_LIST_TAB_POWER_UP = 2;
// The team experience (`TYPE_TEAM_GET_EXP`).
inline constexpr int32_t TEAM_GET_EXP_MODE_QUEST = 0;
inline constexpr int32_t TEAM_GET_EXP_MODE_ITEM = 1;
// The free line-up (`TYPE_FREE_EDIT_FORCE`).
inline constexpr int32_t FREE_EDIT_FORCE_MODE_QUEST = 0;
inline constexpr int32_t FREE_EDIT_FORCE_MODE_NET_BATTLE = 1;
// The battle options a quest team offers.
inline constexpr int32_t BATTLE_OPT_CHEER_BATTLE = 0;
inline constexpr int32_t BATTLE_OPT_FORCE_EDIT = 1;
inline constexpr int32_t BATTLE_OPT_CHEER_COMMAND = 2;
inline constexpr int32_t BATTLE_OPT_CANNON = 3;
// The one-page announcements (`TYPE_DECIDE_NEW_FRIEND`).
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_NEW = 0;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_JOB = 1;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_STAR_UP = 2;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_JOB_MASTER = 3;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_CHANGE_SKILL = 4;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_ITEM_MAX_ADD = 5;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_FARM_SIZE_UP = 6;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_NAME_CHANGE = 7;
inline constexpr int32_t DECIDE_NEW_FRIEND_MODE_GET_OLD_FRIEND = 8;
// The hatching event (`TYPE_EGG_HATCHIN_EVENT`) shown as an evolution.
inline constexpr int32_t HATCHIN_EVENT_EVOLUTION = 1;

// ---- the crew as lists ----
// The sort orders of the crew lists, index into `CREW_SORT_LIST`.
inline constexpr int32_t CREW_SORT_TYPE_LV = 0;
inline constexpr int32_t CREW_SORT_TYPE_STAR = 1;
inline constexpr int32_t CREW_SORT_TYPE_BATTLE = 2;
inline constexpr int32_t CREW_SORT_TYPE_JOB = 3;
// The untranslated names of the sort orders; a screen keeps them translated in `CREW_SORT_LIST`.
const Array<String>& CrewSortNames();

// The commands of a member's pop-up menu, each {label, id}; screens build their menus as lists
// of these rows of `FriendCommand()`.
inline constexpr int32_t FRIEND_COMMAND_EQUIP = 0;
inline constexpr int32_t FRIEND_COMMAND_SKILL = 1;
inline constexpr int32_t FRIEND_COMMAND_JOB = 2;
inline constexpr int32_t FRIEND_COMMAND_PARAM = 3;
inline constexpr int32_t FRIEND_COMMAND_PURSUIT = 4;
inline constexpr int32_t FRIEND_COMMAND_LOOK_SKILL = 5;
inline constexpr int32_t FRIEND_COMMAND_GOOD_BYE = 6;
inline constexpr int32_t FRIEND_COMMAND_REMOVE_FORCE = 7;
inline constexpr int32_t FRIEND_COMMAND_POWER_UP = 8;
inline constexpr int32_t FRIEND_COMMAND_SINGLE_POWER_UP = 9;
inline constexpr int32_t FRIEND_COMMAND_ENTER_BATTLE = 10;
inline constexpr int32_t FRIEND_COMMAND_ACTION = 11;
inline constexpr int32_t FRIEND_COMMAND_COUNT = 12;
// The command's untranslated label.
String FriendCommandLabel(int32_t id);

// The crew of the play-through as pages of figures, for crew list screen `form` (its `mode_`
// and `useItem_` choose what is offered): 0 the members in a battle team by team, 1 the free
// members by level, and, while monsters are enabled, 2 the monsters padded with null entries up
// to the farm's keeping size.
Array<Ref<HumanList>> GetFriendList(Ptr<SubForm> form);
// Sorts the figures of `vec` in place, best first, by sort order `type`; monsters keep their
// places and equal keys keep their order. Resets the list scroll of `form`, even for an
// unknown order.
void SortCrewList(Ptr<SubForm> form, Ptr<HumanList> vec, int32_t type);
// The same for members without a figure (the former crew): each gets a new figure and the
// member a back link to it. Returns the figures in their new order; the caller keeps them for
// as long as it shows the members.
Ref<HumanList> SortCrewList2(Ptr<SubForm> form, Ptr<java::util::Vector<game::Crew>> vec,
                             int32_t type);
// Three new bar candidates of the bar rank `value2_` of `form` into its `ary1_`.
void SuffleBarChar(Ptr<SubForm> form);
// The main screen's camera follows `h` on the storey it stands on.
void SetPursuit(Ptr<game::Human> h);
// Marks in `list2_` of `form` the weapon types of which the player owns no piece.
void SetWeaponSituation(Ptr<SubForm> form);
// After a tab change: the crew detail's equipment tab and the item list follow the new tab.
void ChangeParamDetailEquipTab(Ptr<SubForm> form, bool change);
void ChangeItemList(Ptr<SubForm> form, bool changed);
// An entry of the item lists: the tab it belongs to (0 equipment, 1 item, 2 power-up) and its
// record, an equipment or an item.
class ItemListEntry : public Object {
 public:
  ItemListEntry(int32_t kind, Ref<data::BaseDataExt> record)
      : kind_(kind), record_(std::move(record)) {}
  const char* TypeName() const override { return "ItemListEntry"; }
  int32_t kind_;
  Ref<data::BaseDataExt> record_;
};
// The entries of tab `tab` for the item list `form` in its `mode_`, in the order shown: what
// the player has found, by sort id (the job change's knowledge items first, the power-ups
// owned first). Recounts the wearers of each piece of equipment, and resets the list scroll.
Ref<java::util::Vector<ItemListEntry>> GetItemList(Ptr<SubForm> form, int32_t tab);
// A person puts on its best owned piece in every equipment slot.
void RecommendedEquip(Ptr<game::Crew> crew);
// The figure that the item list applies items to in its direct and job-change modes.
Ptr<game::Human> UseItemHuman();
void SetUseItemHuman(Ptr<game::Human> human);

// ---- factories; the opener pushes the screen and reads its result after it closed ----
// The crew list.
Ref<SubForm> CreateFriendList();
// The crew list that chooses who leaves.
Ref<SubForm> CreateFriendGoodBye();
// The crew list that chooses on whom `item` is used, starting at `focus` when given.
Ref<SubForm> CreateUseItemFriendList(Ptr<game::Human> focus, Ptr<data::ItemData> item);
// The free members, one of whom the team editor puts into slot `index`; the chosen figure is
// left in `object_` (null when the player backed out).
Ref<SubForm> CreateFriendListSelect(int32_t index);
// The monsters.
Ref<SubForm> CreateMonsterList();
// The detail of the figures of `list` in `mode`, starting at `index`.
Ref<SubForm> CreateFriendParamDetail(int32_t mode, Ptr<HumanList> list, int32_t index);
// The new members `vec` presented one after another.
Ref<SubForm> CreateFriendParamNewCrew(Ptr<HumanList> vec);
// `exp` experience given to `h`, shown as page `page` of `pageMax`.
Ref<SubForm> CreateFriendAddExp(Ptr<game::Human> h, int32_t exp, int32_t page, int32_t pageMax);
// The detail of walker `h`, whom the field camera follows; with a battle group, of a fighter in
// a battle.
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::Human> h);
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::BattleGroup> group, Ptr<game::Human> h);
// Skill setting, and skill viewing, over the figures of `v` starting at `index`.
Ref<SubForm> CreateSetSkill(Ptr<HumanList> v, int32_t index);
Ref<SubForm> CreateLookSkill(Ptr<HumanList> v, int32_t index);
// The farewell of `h`, who leaves the ship when its last page is read.
Ref<SubForm> CreateGoodBye(Ptr<game::Human> h);
// The job chooser of person `character`, and the notice that `crew` left job `oldJobID`.
Ref<SubForm> CreateJobChange(Ptr<game::Character> character);
Ref<SubForm> CreateJobChange(Ptr<game::Crew> crew, int32_t oldJobID);
// The notice that `c` mastered its job, and the one that it mastered every job, which clears
// its mastered jobs as it is made.
Ref<SubForm> CreateJobMaster(Ptr<game::Crew> c);
Ref<SubForm> CreateAllJobMaster(Ptr<game::Crew> crew);
// The notices of a new special ability, a new star, a new name and a monster's evolution.
Ref<SubForm> CreateChangeSkill(Ptr<game::Crew> crew);
Ref<SubForm> CreateStarUp(Ptr<game::Crew> crew);
Ref<SubForm> CreateNameChange(Ptr<game::Crew> crew, const String& oldName, const String& newName);
Ref<SubForm> CreateEvolution(Ptr<game::Monster> m);
// The notices of a larger stock limit and a larger farm.
Ref<SubForm> CreateItemMaxAdd(int32_t oldMax, int32_t newMax);
Ref<SubForm> CreateFarmSizeUp(int32_t oldMax, int32_t newMax);
// A new member joins, and a former member comes back.
Ref<SubForm> CreateDecideNewFriend(Ptr<game::Crew> crew);
Ref<SubForm> CreateDecideGetOldFriend(Ptr<game::Crew> crew);
// The bar's three candidates of `rank` for `cost` medals, and the former crew.
Ref<SubForm> CreateBarSelectNewCrew(int32_t rank, int32_t cost);
Ref<SubForm> CreateGetOldCrew();
// The item list on tab `page`: equipment 0, items 1, power-ups 2; the item list that uses items
// on `human`, on every member of `v`, on `human` while it changes jobs (on `tab`), and the
// smith's.
Ref<SubForm> CreateItemList(int32_t page);
Ref<SubForm> CreateDirectUseItem(Ptr<game::Human> human);
Ref<SubForm> CreateTeamUseItem(Ptr<HumanList> v);
Ref<SubForm> CreateDirectUseJobChangeItem(Ptr<game::Human> human, int32_t tab);
Ref<SubForm> CreateSmithUseItem();
// The use of potion or whistle `item`.
Ref<SubForm> CreateUseDrugItem(Ptr<data::ItemData> item);
// `num` power-up items `item` given to every member of `v`, and quest experience `exp`.
Ref<SubForm> CreateTeamAddExp(Ptr<HumanList> v, Ptr<data::ItemData> item, int32_t num);
Ref<SubForm> CreateTeamGetQuestExp(Ptr<HumanList> v, int32_t exp);
// The team editor that opens a survey (bit 0 of `mode` set) or a pirate-ship battle; the
// member exchange with sortie marks; the sortie team choice.
Ref<SubForm> CreateSurveyStart(int32_t mode);
// Whether team editor `form` confirms the teams as a survey or a pirate-ship battle starts.
bool IsSurveyEdit(Ptr<SubForm> form);
Ref<SubForm> CreateQuestEdit();
Ref<SubForm> CreateSelectSearchTeam();
// The quest team choice titled `title` whose decide row reads `decide`.
Ref<SubForm> CreateEditQuestForce(const String& title, const String& decide, bool deadCheck,
                                  bool isQuest);
// The free line-up and the battle options, of a quest or not.
Ref<SubForm> CreateFreeEditForce(bool quest);
Ref<SubForm> CreateBattleOption(bool isQuest);
// The battle options that `form` offers (BATTLE_OPT_... as boxed ints, in the order shown), made
// once and kept in its `battleOption_`.
Ref<java::util::Vector<Object>> GetBattleOption(Ptr<SubForm> form, bool isQuest);
// The level-up celebrations of a cheer and of a cannon: value `state` rose from `oldParam`.
Ref<SubForm> CreateCheerCmdLvUp(Ptr<data::Cheer> cheer, int32_t state, int32_t oldParam);
Ref<SubForm> CreateCannonLvUp(Ptr<data::Cannon> cannon, int32_t state, int32_t oldParam);
// What the next level of kind `state` (0 cost, 1 limit, 2 effect) of `cheer` costs in items,
// at (x, y).
void DrawCheerCommandLvUpCostBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                                 int32_t y, int32_t state, Ptr<data::Cheer> cheer);

// ---- the cheer commands as the screens show them ----
// Cheer command `c` as a 30 × 30 tile at (x, y), touched with `touch` when given.
void DrawCheerCommandBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                         int32_t y, Ptr<data::Cheer> c, const Array<int32_t>& touch);
// Every cheer command of the master data as a list from (px, py), with its slot, cost, limit
// and effect, the explanation of the one on `select_` of `form` below it; with `front` the list
// scrolls and its rows are touched. Returns the highlighted command among those drawn.
Ptr<data::Cheer> DrawCheerCmdList(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t px,
                                  int32_t py, bool front);

// ---- the boxes every crew screen draws; they only draw and register touch areas ----
// The colour types of the portrait box.
inline constexpr int32_t CHAR_BOX_GREEN = 0;
inline constexpr int32_t CHAR_BOX_BLUE = 1;
inline constexpr int32_t CHAR_BOX_YELLOW = 2;
inline constexpr int32_t CHAR_BOX_RED = 3;
// The parameter box's size.
inline constexpr int32_t PARAM_BOX_W = 197;
inline constexpr int32_t PARAM_BOX_H = 52;
// The frame of a parameter box, 197 × 52: the rounded edge, the title band and the light body
// that the crew's, the monster book's and the eggs' boxes divide into cells of their own.
void DrawParamBoxFrame(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
// The empty parameter frame, 197 × 52, of the crew's parameter box and of the monster book;
// `slash` adds a slash in each of its two wide cells.
void DrawParamBoxEmpty(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool slash);

// An inner frame.
void DrawWindowSubFrame(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                        int32_t h);
// The 42 × 39 portrait of `human` (null: an empty box) animated by `frame`, with the battle and
// expedition marks where asked. Showing a new figure marks it seen. A box drawn among others
// that would cover its "heavy" balloon leaves it out (`balloon` false); the caller draws it over
// them all with `DrawCharBoxBalloon`.
void DrawCharBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Human> human, int32_t colorType,
                 int32_t x, int32_t y, int32_t frame, bool isDeckBattle = true,
                 bool isSearch = true, bool balloon = true);
// The "heavy" balloon of the box of `human` at (x, y), when its gear is too heavy for it.
void DrawCharBoxBalloon(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Human> human, int32_t x,
                        int32_t y);
// One 40-pixel crew list row of `human` in info mode `mode` (0 name, 1 parameters, 2 knowledge,
// 3 bedroom and work, 4 special ability); the knowledge targets of `item` blink.
void DrawCharLongBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Human> human,
                     int32_t x, int32_t y, bool focus, int32_t mode, int32_t frame,
                     Ptr<data::ItemData> item = nullptr);
// The part of that row right of the portrait box: what info mode `mode` shows of `human`.
void DrawCharLongInfo(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Human> human,
                      int32_t x, int32_t y, int32_t mode, int32_t frame,
                      Ptr<data::ItemData> item = nullptr);
// The parameter box of `crew` (null: the empty box) at (x, y); the six values of `addParam`
// rise into place one after another as `frame` counts; `prizeParam` adds the player's prize
// bonus to a member without a figure.
void DrawParamBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Crew> crew, int32_t x, int32_t y,
                  const Array<int32_t>& addParam = nullptr, int32_t frame = 0,
                  bool prizeParam = false);
void DrawParamBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Human> human, int32_t x, int32_t y,
                  const Array<int32_t>& addParam = nullptr, int32_t frame = 0);
// The skill slots of `c` from (x, y), leaving out its skill at `changeIndex` (−1: none).
void DrawSkillSlot(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Character> c, int32_t x, int32_t y,
                   int32_t changeIndex = -1);
// An empty skill box (13 × 13) and equipment box (15 × 15).
void DrawSkillBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
void DrawEquipBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
// The strip with the special ability of `c`'s birth job, 232 wide or `w` wide.
void DrawJobExSkillBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Character> c, int32_t x,
                       int32_t y);
void DrawJobExSkillBox2(Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Character> c, int32_t x,
                        int32_t y, int32_t w);
// The parameters of piece `equip` for `crew` in job `job`; a shield strip cycles through its
// parameters, explanation and damage cut as the screen's frames count. The six parameters stand
// `pitch` apart: a screen with something at the strip's right end packs them closer.
inline constexpr int32_t EQUIP_PARAM_PITCH = 37;
void DrawEquipParamBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                       Ptr<data::EquipData> equip, int32_t job, Ptr<game::Crew> crew, int32_t x,
                       int32_t y, bool isShield, int32_t pitch = EQUIP_PARAM_PITCH);
// An item list's tab label, 56 wide, or 164 with `direct`; and, in the plain item list
// (`mode` 0), the button with the largest number of each item the player may own.
void DrawTab(Ptr<selka::tessel::ui::Graphics> g, const String& s, int32_t x, int32_t y, bool focus,
             bool direct);
void _drawExItemButton(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t mode);
// The hint "tap to use" with the stock of `item`.
void DrawUseItemNumBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                       Ptr<data::BaseDataExt> item);
// The pop-up command menu of figure `humanIndex` of `human`: one row a {label, id} command of
// `command`, touched as `focusType | row`, the cursor on `focus`; the farewell and command
// `alarmCommand` read in red. Restores the drawing origin, also when drawing fails.
void DrawSubCommand(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                    Ptr<java::util::Vector<Object>> command, int32_t focusType, int32_t focus,
                    Ptr<HumanList> human, int32_t humanIndex, bool teamPowerup,
                    int32_t alarmCommand = -1);
// The work orders of `h` (or of the whole crew, `flag`, with a confirm row), touched as
// `valueID | row`.
void DrawSubCommandCheckBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                            const String& title, Ptr<game::Human> h, int32_t focus,
                            int32_t valueID);
void DrawSubCommandAllCrewCheckBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                                   const String& title, int32_t flag, int32_t focus,
                                   int32_t valueID);
// The "farewell" button; a tap anywhere presses the select key.
void DrawGoodByeCommandBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, const String& s,
                           int32_t x, int32_t y, bool focus);
// The icon of command `command` at (x, y); none for a command without one.
void DrawSubCommandMenuIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t command, int32_t x,
                            int32_t y);
// A command button with a margin of 4, registered with touch command `touch`; returns its
// rectangle.
Array<int32_t> DrawCommand(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, const String& str,
                           int32_t x, int32_t y, int32_t anchor, bool active, bool cursor,
                           const Array<int32_t>& touch);

// Fills the rows of the crew screens, and the targets of the shortcut icons, which open the
// crew's equipment among others.
void RegisterCrewScreens();

}  // namespace marrowtide::form
