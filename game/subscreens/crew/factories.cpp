// The factories of the crew screens: each makes the screen of its type with the mode and the
// arguments it starts from; the opener pushes it and reads its result after it has closed.

#include <regex>
#include <string>

#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using main::AppData;
using selka::tessel::util::StringUtil;

namespace {

// Event messages 8, 12 and 13 of the data archive.
constexpr int32_t EV_MESSAGE_JOB_CHANGE = 8;
constexpr int32_t EV_MESSAGE_STAR_UP = 12;
constexpr int32_t EV_MESSAGE_ALL_JOB_MASTER = 13;

// Sets just the type and the mode. Everything else keeps the constructor's values, so each factory
// writes the slots in which its screen differs.
Ref<SubForm> Make(int32_t type, int32_t mode) {
  Ref<SubForm> form = New<SubForm>(type);
  form->mode_ = mode;
  return form;
}

// The index goes unchecked, so the message list must be loaded and reach index 13 before the
// factories that announce a job change, a star or full mastery are called.
String EventMessage(int32_t index) { return AppData::GetInstance()->evMessageList_[index]; }

// The members' command menus of the crew detail's follow mode.
Ref<java::util::Vector<Object>> FollowCommands(Ptr<Human> h) {
  Ptr<Object> crew = h == nullptr ? Ptr<Object>() : h->GetCrew();
  if (Is<Character>(crew)) {
    // The same row can mean different commands: row 1 is the power-up here but the battle entry
    // for a monster. Read a choice through `CommandAt`, not by its row number.
    return MakeCommandList({FRIEND_COMMAND_EQUIP, FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_SKILL,
                            FRIEND_COMMAND_JOB, FRIEND_COMMAND_ACTION});
  }
  if (Is<Monster>(crew)) {
    return MakeCommandList({FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_ENTER_BATTLE});
  }
  // An empty list rather than null: the menu has no rows, and `CommandAt` answers -1 for whatever
  // index it is given.
  return MakeCommandList({});
}

Ref<HumanList> ListOf(Ptr<Human> h) {
  Ref<HumanList> list = New<HumanList>();
  list->AddElement(h);
  return list;
}

// The crew member of the first figure of the expedition team, or null for an empty team.
Ref<Crew> FirstOfExpedition() {
  Ref<HumanList> team = AppData::GetInstance()->player_->GetSearceForce(false);
  // The null is handed on as the announcement's `crew_`, so the item and farm messages can open
  // without a crew member.
  if (team == nullptr || team->Size() == 0) return nullptr;
  return Ref<Crew>(Cast<Crew>(team->ElementAt(0)->GetCrew()));
}

// A null text leaves `eventText_` untouched, as for a new or returning friend and for full
// mastery, which fills `textAry_` instead. An empty text that is not null is still stored.
Ref<SubForm> Announcement(int32_t mode, Ptr<Crew> crew, const String& text = nullptr) {
  Ref<SubForm> form = Make(SubForm::TYPE_DECIDE_NEW_FRIEND, mode);
  form->crew_ = crew;
  if (!text.IsNull()) form->eventText_ = text;
  return form;
}

}  // namespace

String WithoutColourTags(const String& text) {
  // Built once, on the first call. It takes out the colour tags and keeps what they enclose:
  // "<co=255,0,0>Free</co>隊列変更" becomes "Free隊列変更". Other tags, such as <br>, stay.
  static const std::wregex TAGS(L"(<co=[0-9a-fA-F,]+>|</co>)");
  std::wstring wide;
  // One UTF-16 unit goes into one wide character and comes back the same way below, so a surrogate
  // pair survives even where wchar_t is 32 bits wide.
  for (int32_t i = 0; i < text.Length(); ++i) wide.push_back(static_cast<wchar_t>(text[i]));
  const std::wstring plain = std::regex_replace(wide, TAGS, L"");
  std::u16string out;
  for (wchar_t c : plain) out.push_back(static_cast<char16_t>(c));
  return String::FromUtf16(out);
}

// The order of the ids is the order of the rows. The label is looked up now, while the id stays in
// the entry for `CommandAt` to return.
Ref<java::util::Vector<Object>> MakeCommandList(std::initializer_list<int32_t> ids) {
  Ref<java::util::Vector<Object>> list = New<java::util::Vector<Object>>();
  for (int32_t id : ids) list->AddElement(New<FriendCommandEntry>(FriendCommandLabel(id), id));
  return list;
}

// Expects a list made by `MakeCommandList`, since the entry is cast without a test. With five
// rows, index 4 gives the last id and index 5 gives -1.
int32_t CommandAt(Ptr<java::util::Vector<Object>> list, int32_t index) {
  if (list == nullptr || index < 0 || index >= list->Size()) return -1;
  return Cast<FriendCommandEntry>(list->ElementAt(index))->id_;
}

Ptr<Human> FigureAt(Ptr<HumanList> list, int32_t index) {
  if (list == nullptr || index < 0 || index >= list->Size()) return nullptr;
  return list->ElementAt(index);
}

// False can mean an id out of range, an empty slot or an event that itself answered false; the
// caller cannot tell these apart.
bool RunTutorial(int32_t id) {
  Ptr<AppData> app = AppData::GetInstance();
  if (id < 0 || id >= app->eventList_.Length() || app->eventList_[id] == nullptr) return false;
  return app->eventList_[id]->ExeEvent();
}

Ref<SubForm> CreateFriendList() { return Make(SubForm::TYPE_FRIEND_LIST, FRIEND_LIST_MODE_NORMAL); }

Ref<SubForm> CreateFriendGoodBye() {
  return Make(SubForm::TYPE_FRIEND_LIST, FRIEND_LIST_MODE_GOODBYE);
}

Ref<SubForm> CreateUseItemFriendList(Ptr<Human> focus, Ptr<data::ItemData> item) {
  Ref<SubForm> form = Make(SubForm::TYPE_FRIEND_LIST, FRIEND_LIST_MODE_USE_ITEM);
  form->object_ = focus;
  form->useItem_ = item;
  return form;
}

// The index is kept as given, for there is no list here to check it against.
Ref<SubForm> CreateFriendListSelect(int32_t index) {
  Ref<SubForm> form = Make(SubForm::TYPE_FRIEND_LIST, FRIEND_LIST_MODE_SELECT);
  form->value2_ = index;
  return form;
}

Ref<SubForm> CreateMonsterList() {
  return Make(SubForm::TYPE_FRIEND_LIST, FRIEND_LIST_MODE_MONSTER);
}

Ref<SubForm> CreateFriendParamDetail(int32_t mode, Ptr<HumanList> list, int32_t index) {
  Ref<SubForm> form = Make(SubForm::TYPE_FRIEND_PARAM_DETAIL, mode);
  form->ary1_ = list == nullptr ? Ref<SubForm::List>() : list->Untyped();
  // An index outside the list falls back to the first figure: with three figures 2 stays, while 3
  // and -1 become 0. A null or empty list also gives 0, so 0 does not prove that there is a
  // figure.
  form->value1_ = list != nullptr && index >= 0 && index < list->Size() ? index : 0;
  form->value2_ = 0;
  return form;
}

Ref<SubForm> CreateFriendParamNewCrew(Ptr<HumanList> vec) {
  Ref<SubForm> form = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PARAM, vec, 0);
  form->humanCharaIndex_ = -1;
  return form;
}

// The figure must exist and have a crew member, because its level is read at once.
Ref<SubForm> CreateFriendAddExp(Ptr<Human> h, int32_t exp, int32_t page, int32_t pageMax) {
  Ref<SubForm> form = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_USE_ITEM, ListOf(h), 0);
  form->value4_ = exp;
  form->value5_ = exp;
  // The level at the moment of creation; this factory does not itself add any experience.
  form->select2_ = Cast<Crew>(h->GetCrew())->GetLv();
  form->value3_ = 0;
  form->pagesNum_ = pageMax;
  form->page_ = page;
  // The screen starts at step 3 instead of the constructor's step.
  form->processStep_ = 3;
  return form;
}

Ref<SubForm> CreateFriendParamPursuit(Ptr<Human> h) {
  Ref<SubForm> form = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PURSUIT, ListOf(h), 0);
  form->ary2_ = FollowCommands(h);
  return form;
}

// Flattens the lines of the group into one list, so that the screen can page through all the
// fighters, and opens it at `h`.
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::BattleGroup> group, Ptr<Human> h) {
  Ref<HumanList> figures = New<HumanList>();
  int32_t at = 0;
  for (int32_t line = 0; line < group->line_.Length(); ++line) {
    Ptr<game::BattleGroup::FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); ++i) {
      Ptr<Crew> crew = fighters->ElementAt(i)->crew_;
      Ptr<Human> figure = crew == nullptr ? Ptr<Human>() : crew->human_.Get();
      // Taken before the figure is added, so the size is its index: after a first line of three,
      // the second fighter of the next line gets 4. Figures are matched by id, not by pointer; the
      // last match counts, and without one the index stays 0.
      if (figure != nullptr && h != nullptr && figure->id_ == h->id_) at = figures->Size();
      // Fighters without a figure are added too, as null, so readers of this list must expect null
      // entries.
      figures->AddElement(figure);
    }
  }
  Ref<SubForm> form = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PURSUIT, figures, at);
  form->ary2_ = FollowCommands(h);
  return form;
}

Ref<SubForm> CreateSetSkill(Ptr<HumanList> v, int32_t index) {
  Ref<SubForm> form = Make(SubForm::TYPE_SET_SKILL, SET_SKILL_MODE_SET);
  form->ary1_ = v->Untyped();
  // Here `page_` is the index of the figure to start with. The list itself must not be null,
  // unlike in `CreateFriendParamDetail`.
  form->page_ = index >= 0 && index < v->Size() ? index : 0;
  return form;
}

Ref<SubForm> CreateLookSkill(Ptr<HumanList> v, int32_t index) {
  Ref<SubForm> form = CreateSetSkill(v, index);
  // Replaces the mode set by `CreateSetSkill`, so both screens share its list and its index check.
  form->mode_ = SET_SKILL_MODE_LOOK;
  return form;
}

Ref<SubForm> CreateGoodBye(Ptr<Human> h) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_GOOD_BYE);
  form->goodByeHuman_ = h;
  return form;
}

Ref<SubForm> CreateJobChange(Ptr<Character> character) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_JOB_CHANGE);
  form->jobChangeChar_ = character;
  return form;
}

// Announces a change already made, whereas the overload above opens the job change screen. Call it
// once the crew member has its new job: the new name is read from the member, and the old one can
// only come from `oldJobID`.
Ref<SubForm> CreateJobChange(Ptr<Crew> crew, int32_t oldJobID) {
  Ptr<AppData> app = AppData::GetInstance();
  // The tabs separate the values for the numbered places of the message: <0> the member, <1> the
  // old job, <2> the new one.
  const String args =
      crew->GetName() + u"\t" + app->jobList_[oldJobID]->name_ + u"\t" + crew->GetJobName();
  return Announcement(DECIDE_NEW_FRIEND_MODE_JOB, crew,
                      SubForm::LT(EventMessage(EV_MESSAGE_JOB_CHANGE), args));
}

Ref<SubForm> CreateJobMaster(Ptr<Crew> c) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_JOB_MASTER);
  form->crew_ = c;
  return form;
}

Ref<SubForm> CreateAllJobMaster(Ptr<Crew> crew) {
  Ref<SubForm> form = Announcement(DECIDE_NEW_FRIEND_MODE_JOB_MASTER, crew);
  const String text = SubForm::LT(EventMessage(EV_MESSAGE_ALL_JOB_MASTER), crew->GetName());
  // Both kinds of line break end up as one before the split, so "A<br>B\nC" gives three lines.
  form->textAry_ = StringUtil::Split(StringUtil::Replace(text, u"<br>", u"\n"), u"\n");
  Ptr<Character> c = As<Character>(crew);
  // Making this form changes the character: its `masterJob_` list is emptied at once, not when the
  // screen closes. Read the list before calling this.
  if (c != nullptr && c->masterJob_ != nullptr) c->masterJob_->RemoveAllElements();
  return form;
}

Ref<SubForm> CreateChangeSkill(Ptr<Crew> crew) {
  Ptr<Character> c = As<Character>(crew);
  // The ability is read now, so the job must already be the new one. Its colour tags are removed
  // before it goes into the message; a monster has no such text and leaves the place empty.
  const String ability = c == nullptr ? String(u"") : WithoutColourTags(c->GetJobExplain());
  return Announcement(DECIDE_NEW_FRIEND_MODE_CHANGE_SKILL, crew,
                      SubForm::LT(u"特殊技能が<br><0>に<br>なりました", ability));
}

Ref<SubForm> CreateStarUp(Ptr<Crew> crew) {
  return Announcement(DECIDE_NEW_FRIEND_MODE_STAR_UP, crew,
                      SubForm::LT(EventMessage(EV_MESSAGE_STAR_UP), crew->GetName()));
}

Ref<SubForm> CreateNameChange(Ptr<Crew> crew, const String& oldName, const String& newName) {
  // The old name must come first, as <0>, and the new one second, as <1>.
  return Announcement(DECIDE_NEW_FRIEND_MODE_NAME_CHANGE, crew,
                      SubForm::LT(u"<0>は<br><1>に<br>改名しました", oldName + u"\t" + newName));
}

Ref<SubForm> CreateEvolution(Ptr<Monster> m) {
  Ref<SubForm> form = Make(SubForm::TYPE_EGG_HATCHIN_EVENT, HATCHIN_EVENT_EVOLUTION);
  form->object_ = m;
  return form;
}

Ref<SubForm> CreateItemMaxAdd(int32_t oldMax, int32_t newMax) {
  return Announcement(DECIDE_NEW_FRIEND_MODE_ITEM_MAX_ADD, FirstOfExpedition(),
                      SubForm::LT(u"アイテムや装備の所持最大数が<br><0>個 ⇒ <1>個に<br>なりました",
                                  String::FromInt(oldMax) + u"\t" + String::FromInt(newMax)));
}

Ref<SubForm> CreateFarmSizeUp(int32_t oldMax, int32_t newMax) {
  return Announcement(DECIDE_NEW_FRIEND_MODE_FARM_SIZE_UP, FirstOfExpedition(),
                      SubForm::LT(u"牧場の最大数が<br><0> ⇒ <1>に<br>なりました",
                                  String::FromInt(oldMax) + u"\t" + String::FromInt(newMax)));
}

Ref<SubForm> CreateDecideNewFriend(Ptr<Crew> crew) {
  return Announcement(DECIDE_NEW_FRIEND_MODE_NEW, crew);
}

Ref<SubForm> CreateDecideGetOldFriend(Ptr<Crew> crew) {
  return Announcement(DECIDE_NEW_FRIEND_MODE_GET_OLD_FRIEND, crew);
}

Ref<SubForm> CreateBarSelectNewCrew(int32_t rank, int32_t cost) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BAR_SELECT_NEW_CREW);
  // The rank goes into two slots, which start out equal.
  form->value1_ = rank;
  form->value2_ = rank;
  form->value3_ = cost;
  return form;
}

Ref<SubForm> CreateGetOldCrew() { return New<SubForm>(SubForm::TYPE_GET_OLD_CREW); }

Ref<SubForm> CreateDirectUseItem(Ptr<Human> human) {
  Ref<SubForm> form = Make(SubForm::TYPE_ITEM_LIST, ITEM_LIST_MODE_DIRECT);
  form->tab_ = ITEM_LIST_TAB_POWER_UP;
  // The target is not passed with the form but set apart from it, so merely making the form
  // already changes who the item is for. The job change variant below does the same.
  SetUseItemHuman(human);
  return form;
}

Ref<SubForm> CreateTeamUseItem(Ptr<HumanList> v) {
  Ref<SubForm> form = Make(SubForm::TYPE_ITEM_LIST, ITEM_LIST_MODE_TEAM);
  // The team goes into `ary2_`, not into `ary1_` as on the other screens that take a list.
  form->ary2_ = v->Untyped();
  form->tab_ = ITEM_LIST_TAB_POWER_UP;
  form->value1_ = 1;
  return form;
}

Ref<SubForm> CreateDirectUseJobChangeItem(Ptr<Human> human, int32_t tab) {
  Ref<SubForm> form = Make(SubForm::TYPE_ITEM_LIST, ITEM_LIST_MODE_JOB_CHANGE);
  form->tab_ = tab;
  SetUseItemHuman(human);
  return form;
}

Ref<SubForm> CreateSurveyStart(int32_t mode) {
  // Only the lowest bit counts: 1 and 3 give mode 1, 0 and 2 give mode 2. The result is never 0,
  // which `IsSurveyEdit` relies on.
  return Make(SubForm::TYPE_EDIT_FORCE, (mode & 1) != 0 ? 1 : 2);
}

// The other team editor factories here set no mode, so the test needs the constructor to leave
// `mode_` at 0.
bool IsSurveyEdit(Ptr<SubForm> form) {
  return form->type_ == SubForm::TYPE_EDIT_FORCE && form->mode_ != 0;
}

Ref<SubForm> CreateSelectSearchTeam() {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EDIT_FORCE);
  // Skips ahead to step 2 of the team editor, where the quest team's row for choosing sortie teams
  // leads.
  form->processStep_ = 2;
  return form;
}

Ref<SubForm> CreateQuestEdit() {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EDIT_FORCE);
  // Sets this editor apart from the one for sortie teams: same type, but the constructor's step
  // and `value6_` at 1.
  form->value6_ = 1;
  return form;
}

Ref<SubForm> CreateItemList(int32_t page) {
  Ref<SubForm> form = Make(SubForm::TYPE_ITEM_LIST, IETM_LIST_MODE_NORMAL);
  // The page picks the tab; `page_` itself is not set.
  form->tab_ = page;
  return form;
}

Ref<SubForm> CreateSmithUseItem() {
  Ref<SubForm> form = Make(SubForm::TYPE_ITEM_LIST, ITEM_LIST_MODE_SMITH);
  form->tab_ = ITEM_LIST_TAB_ITEM;
  return form;
}

Ref<SubForm> CreateUseDrugItem(Ptr<data::ItemData> item) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_USE_DRUG_ITEM);
  form->useItem_ = item;
  return form;
}

Ref<SubForm> CreateTeamAddExp(Ptr<HumanList> v, Ptr<data::ItemData> item, int32_t num) {
  Ref<SubForm> form = Make(SubForm::TYPE_TEAM_GET_EXP, TEAM_GET_EXP_MODE_ITEM);
  form->ary1_ = v->Untyped();
  // With an item, the item and its number are handed over; the quest variant below gives a plain
  // amount in `value1_` instead. The mode tells which slots are filled.
  form->object_ = item;
  form->value3_ = num;
  return form;
}

Ref<SubForm> CreateTeamGetQuestExp(Ptr<HumanList> v, int32_t exp) {
  Ref<SubForm> form = Make(SubForm::TYPE_TEAM_GET_EXP, TEAM_GET_EXP_MODE_QUEST);
  form->ary1_ = v->Untyped();
  form->value1_ = exp;
  return form;
}

}  // namespace marrowtide::form
