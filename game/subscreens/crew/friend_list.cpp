// The crew list: every member on pages (the battle teams, the members in no team, the monsters),
// sorted and browsed, with a pop-up command menu for the focused member that leads to its
// detail, equipment, skills, job, items, farewell, battle entry and work orders. In other modes
// the same list picks a free member for a team, the member who leaves, the members an item is
// used on, or shows the monsters.
//
// Slots: `mode_` the FRIEND_LIST_MODE_; `page_` the page shown of `friendList_`; `select_`,
// `scrollValue_`, `camY_` the focused row and the scroll; `processStep_` the step below;
// `ary2_` the command menu; `value1_` its cursor; `value3_` the row view (0 to 4); `value4_`
// cleared as the farewell question opens; `value5_` the power-up's scope (0 the member, 1 the
// page); `value6_` the work-order cursor; `value7_` the sort order of the choosing mode;
// `frame_` the animation counter; `object_` the chosen figure (choosing mode) or the figure to
// focus first (item mode); `useItem_` the item in use; `itemUseHuman_` the last figure an item
// went to; `dialog_` the detail opened for an item use.

#include <algorithm>

#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/panel/main_panel.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::ItemData;
using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Values of `processStep_`. ProFriendList sends any value other than 1, 2 or 3 to StepList, so row
// choosing is also the fallback.
constexpr int32_t FRIEND_LIST_PRO_SELECT = 0;
constexpr int32_t FRIEND_LIST_PRO_COMMAND = 1;
constexpr int32_t FRIEND_LIST_PRO_GOOD_BYE = 2;
constexpr int32_t FRIEND_LIST_PRO_ACTION = 3;

// ROW_H times ROWS_SHOWN must stay equal to LIST_H (40 * 4 = 160): the scroll counts in rows while
// the clip and the touch area use the height in pixels.
constexpr int32_t ROW_H = 40;
constexpr int32_t ROWS_SHOWN = 4;
// A fifth row shows while the list stands between two rows; the drag counts it, so that the last
// member stops at the list's foot.
constexpr int32_t ROWS_DRAWN = ROWS_SHOWN + 1;
constexpr int32_t ROW_VIEWS = 5;
constexpr int32_t MONSTER_ROW_VIEWS = 2;
// The event flag that offers the tutorial of an empty crew.
constexpr int32_t EVENT_FLAG_CREW_TUTORIAL = 4;
constexpr int32_t NAME_LENGTH_MAX = 12;
constexpr int32_t PANEL_INPUT_MODE = 2;

constexpr int32_t LIST_X = 5;
// The tip of the finger left of the chosen row, on the row's frame, as in the former crew's list.
constexpr int32_t FINGER_TIP_X = 8;
constexpr int32_t LIST_Y = 21;
constexpr int32_t LIST_W = 219;
constexpr int32_t LIST_H = 160;
// The strip reaches below this height: FOOTER_Y is 21 + 160 + 13 = 194 and its foot lies at 214,
// against 181 here. DrawFriendList therefore passes the foot separately to RaisedToShowFoot.
constexpr int32_t WINDOW_H = 181;
// The strip under the list, a mini box.
constexpr int32_t FOOTER_Y = LIST_Y + LIST_H + 13;
constexpr int32_t FOOTER_H = 20;

int32_t PageCount(Ptr<SubForm> form) {
  return form->friendList_ == nullptr ? 0 : form->friendList_.Length();
}

// Page `p` of the crew list as a list of figures; empty outside the pages.
Ref<HumanList> Page(Ptr<SubForm> form, int32_t p) {
  // An index outside the pages gives an empty list and not null, so callers take Size() without a
  // check; with two pages, Page(form, 2) simply has size 0.
  if (p < 0 || p >= PageCount(form)) return New<HumanList>();
  return New<HumanList>(form->friendList_[p]->List());
}

Ref<HumanList> ShownPage(Ptr<SubForm> form) { return Page(form, form->page_); }

// The result can be null, since the monster page holds empty entries. Each step that acts on the
// focused member tests for it first.
Ptr<Human> Focused(Ptr<SubForm> form) { return FigureAt(ShownPage(form), form->select_); }

// Key serves the moves of cursors and pages, Pulse the confirming key.
bool Key(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyRepeat(key); }
bool Pulse(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyPulse(key); }
bool Soft(int32_t label) { return AppData::GetInstance()->IsPushSoftLabel(label); }

void Close(Ptr<SubForm> form) { form->Pop(); }

void Open(Ptr<SubForm> form, Ref<SubForm> next) {
  // The step goes back before the child opens, so that the list resumes at its rows, with the menu
  // closed, once the child is gone.
  form->processStep_ = FRIEND_LIST_PRO_SELECT;
  form->Push(next);
}

// The list closes and `next` opens in its place.
void CloseAndOpen(Ptr<SubForm> form, Ref<SubForm> next) {
  // Pop comes first so that `next` takes the list's place and does not stand on top of it. The
  // push goes to the form manager itself, and nothing opens if there is none.
  form->Pop();
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->Push(next);
}

void InitFriendList(Ptr<SubForm> form) {
  // The item mode builds no menu, so it keeps this empty list and `ary2_` is never null after the
  // set-up.
  form->ary2_ = New<SubForm::List>();
  switch (form->mode_) {
    case FRIEND_LIST_MODE_GOODBYE:
      RunTutorial(data::FixEvent::EV_FIRST_OPEN_GOOD_BYE);
      // This menu is final: ChooseMember opens it as it stands in this mode, whereas the normal
      // and monster modes replace theirs for each chosen member.
      form->ary2_ = MakeCommandList(
          {FRIEND_COMMAND_PARAM, FRIEND_COMMAND_LOOK_SKILL, FRIEND_COMMAND_GOOD_BYE});
      break;
    case FRIEND_LIST_MODE_USE_ITEM:
      break;
    default:
      form->ary2_ =
          MakeCommandList({FRIEND_COMMAND_EQUIP, FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_SKILL,
                           FRIEND_COMMAND_JOB, FRIEND_COMMAND_PARAM});
      break;
  }
  // The form stores its pages as untyped lists; Page() wraps them as figure lists again whenever
  // one is needed.
  Array<Ref<HumanList>> pages = GetFriendList(form);
  form->friendList_ = Array<Ref<SubForm::List>>(pages.Length());
  for (int32_t i = 0; i < pages.Length(); ++i) form->friendList_[i] = pages[i]->Untyped();
  // The translated names of the sort orders are prepared once here, with the same indices as
  // `value7_`, which DrawFooter uses to pick one.
  form->CREW_SORT_LIST = Array<String>(CrewSortNames().Length());
  for (int32_t i = 0; i < CrewSortNames().Length(); ++i) {
    form->CREW_SORT_LIST[i] = SubForm::LT(CrewSortNames()[i]);
  }
  // The choosing modes start on the page that NothingToChoose examines: 1 for members in no team,
  // 2 for monsters. The two places must agree.
  switch (form->mode_) {
    case FRIEND_LIST_MODE_SELECT:
      form->page_ = 1;
      // `value7_` has to name the order that the next line sorts by, because the footer shows it
      // and the left and right keys step on from it.
      form->value7_ = CREW_SORT_TYPE_BATTLE;
      SortCrewList(form, Page(form, 1), CREW_SORT_TYPE_BATTLE);
      break;
    case FRIEND_LIST_MODE_GOODBYE:
      form->page_ = 1;
      break;
    case FRIEND_LIST_MODE_MONSTER:
      form->page_ = 2;
      break;
    default:
      break;
  }
  // The pages are searched in order and the first one that holds the figure wins. A figure at
  // index 5 of page 1 gives `page_` 1 and `select_` 5, and the scroll is then adjusted to that
  // row; a figure on no page leaves the focus as it was.
  if (form->mode_ == FRIEND_LIST_MODE_USE_ITEM && form->object_ != nullptr) {
    for (int32_t p = 0; p < PageCount(form); ++p) {
      const int32_t at = form->friendList_[p]->IndexOf(form->object_);
      if (at < 0) continue;
      form->page_ = p;
      form->select_ = at;
      form->ScrollUpdate(form->friendList_[p]->Size(), ROWS_SHOWN, at);
      break;
    }
  }
  // The slot is now free to carry the result: ChooseMember puts the picked member here in the
  // choosing mode, and null has to mean that nobody was picked.
  form->object_ = nullptr;
}

// The choosing modes need a member in no team; the monster list needs a monster.
bool NothingToChoose(Ptr<SubForm> form) {
  switch (form->mode_) {
    case FRIEND_LIST_MODE_SELECT:
    case FRIEND_LIST_MODE_GOODBYE:
      return Page(form, 1)->Size() == 0;
    case FRIEND_LIST_MODE_MONSTER: {
      // Without a third page there is no monster page at all, which counts the same as a page of
      // empty entries.
      if (PageCount(form) < 3) return true;
      Ref<HumanList> monsters = Page(form, 2);
      for (int32_t i = 0; i < monsters->Size(); ++i) {
        // The size of the monster page also counts empty entries, so only an entry that is not
        // null proves there is a monster.
        if (monsters->ElementAt(i) != nullptr) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

String NothingToChooseText(int32_t mode) {
  switch (mode) {
    case FRIEND_LIST_MODE_SELECT:
      return u"未所属の仲間がいません";
    case FRIEND_LIST_MODE_GOODBYE:
      return u"別れられる仲間がいません";
    default:
      return u"仲間がいません";
  }
}

// The members of the shown page without its empty entries.
Ref<HumanList> Members(Ptr<SubForm> form) {
  Ref<HumanList> page = ShownPage(form);
  // Only the monster page is filtered; the others are returned as they are. An index into this
  // result may therefore differ from `select_`.
  if (form->page_ != 2) return page;
  Ref<HumanList> members = New<HumanList>();
  for (int32_t i = 0; i < page->Size(); ++i) {
    if (page->ElementAt(i) != nullptr) members->AddElement(page->ElementAt(i));
  }
  return members;
}

// The focused row, the first row shown, the pixel offset and the drag state are cleared together.
// If one kept its value after a page turn, the focus and the drawn rows would no longer match.
void ResetScroll(Ptr<SubForm> form) {
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
}

// The item's stock ran out, or the player chose the next member, after an item use.
bool ReturnFromItemUse(Ptr<SubForm> form) {
  // A non-null `dialog_` marks that an item detail was opened from here. The result true means
  // that this list has closed and the caller must do nothing more with it.
  if (form->mode_ != FRIEND_LIST_MODE_USE_ITEM || form->dialog_ == nullptr) return false;
  Ref<SubForm> detail = form->dialog_;
  Ref<HumanList> page = ShownPage(form);
  // The detail may have moved on to another member, so the focus follows the last one an item went
  // to. With no such member, or one not on this page, the focus stays.
  const int32_t at = detail->itemUseHuman_ == nullptr ? -1 : page->IndexOf(detail->itemUseHuman_);
  if (at >= 0) {
    form->select_ = at;
    form->ScrollUpdate(page->Size(), ROWS_SHOWN, at);
  }
  // Cleared so that one closed detail is handled once and not again at the next step.
  form->dialog_ = nullptr;
  // With the stock at zero there is nothing left to use: the last member is handed on in this
  // form's own slot and the list closes as well.
  if (form->useItem_ != nullptr && form->useItem_->GetNum() < 1) {
    form->itemUseHuman_ = detail->itemUseHuman_;
    Close(form);
    return true;
  }
  return false;
}

void Rename(Ptr<SubForm> form, Ptr<Human> h) {
  Ptr<Crew> crew = Cast<Crew>(h->GetCrew());
  String label = SubForm::LT(u"仲間の名前");
  if (!vxl::panel::MainPanel::IsSupportsLanguage()) label = u"Crewmate Name";
  Ref<vxl::panel::MainPanel> panel = New<vxl::panel::MainPanel>(
      label, crew->GetName(), NAME_LENGTH_MAX, PANEL_INPUT_MODE, nullptr);
  // The panel calls back later, after this method has returned, so the callback holds counted
  // references to the form and the member to keep both alive until then.
  Ref<SubForm> self(form);
  Ref<Crew> member(crew);
  panel->Show(form->canvas_, [self, member](const String& name) {
    // A null name leaves the member and the stock untouched.
    if (name.IsNull()) return;
    // The old name must be read before `name_` is written: it serves both the comparison and the
    // name change screen.
    const String old = member->GetName();
    member->name_ = name;
    // The comparison is made on what GetName() returns, not on the typed text. If the name reads
    // the same as before, no item is spent and the list stays open.
    if (member->GetName() == old) return;
    self->useItem_->Add(-1);
    CloseAndOpen(self, CreateNameChange(member, old, member->GetName()));
  });
}

// Carries out the choice of a row. The normal, farewell and monster modes open the command menu,
// the choosing mode returns the member and closes, and the item mode falls out of the switch to
// the item handling below.
void ChooseMember(Ptr<SubForm> form, Ptr<Human> h) {
  switch (form->mode_) {
    case FRIEND_LIST_MODE_NORMAL:
      // The scope and the menu cursor start afresh, so that a whole-page scope or a low cursor row
      // left from an earlier menu does not carry over.
      form->value5_ = 0;
      form->value1_ = 0;
      form->processStep_ = FRIEND_LIST_PRO_COMMAND;
      if (Is<Character>(h->GetCrew())) {
        form->ary2_ =
            MakeCommandList({FRIEND_COMMAND_EQUIP, FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_SKILL,
                             FRIEND_COMMAND_JOB, FRIEND_COMMAND_ACTION});
      } else if (Is<Monster>(h->GetCrew())) {
        form->ary2_ = MakeCommandList(
            {FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_PARAM, FRIEND_COMMAND_ENTER_BATTLE});
      } else {
        // A figure that is neither a person nor a monster gets an empty menu; StepCommand guards
        // its cursor arithmetic for that case.
        form->ary2_ = MakeCommandList({});
      }
      return;
    case FRIEND_LIST_MODE_SELECT:
      // The result must be stored before the list closes, since it is read from this slot
      // afterwards.
      form->object_ = h;
      Close(form);
      return;
    case FRIEND_LIST_MODE_GOODBYE:
      form->value5_ = 0;
      form->value1_ = 0;
      form->processStep_ = FRIEND_LIST_PRO_COMMAND;
      return;
    case FRIEND_LIST_MODE_MONSTER:
      form->value5_ = 0;
      form->value1_ = 0;
      form->processStep_ = FRIEND_LIST_PRO_COMMAND;
      form->ary2_ = MakeCommandList(
          {FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_PARAM, FRIEND_COMMAND_ENTER_BATTLE});
      return;
    default:
      break;
  }
  // Only the item mode gets here, and it relies on `useItem_` having been set by whoever opened
  // the list.
  Ptr<ItemData> item = form->useItem_;
  if (item->type_ == ItemData::TYPE_NAME) {
    Rename(form, h);
    return;
  }
  Ref<SubForm> detail =
      CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_USE_ITEM, ShownPage(form), form->select_);
  detail->object_ = item;
  // Birth and star-up items leave the detail as it was created. For a know-up item the second
  // entry is focused beforehand; for the rest the detail starts at step -1 with the stock in
  // `selectX_`, for example 5 when five are held.
  if (item->type_ != ItemData::TYPE_BIRTH && !item->IsStarUp()) {
    if (item->IsKnowUp()) {
      detail->select_ = 1;
      detail->scrollValue_ = 1;
    } else {
      detail->processStep_ = -1;
      detail->selectX_ = item->GetNum();
      detail->selectY_ = 0;
    }
  }
  // Kept as well as pushed, so that ReturnFromItemUse can read from it which member was last
  // served.
  form->dialog_ = detail;
  form->Push(detail);
}

void StepList(Ptr<SubForm> form) {
  // This has to come first: the list may close here, and no key may then act on it.
  if (ReturnFromItemUse(form)) return;
  form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
  Ptr<AppData> app = AppData::GetInstance();
  // The conditions run from left to right, so the tutorial is started only on an empty page 1 with
  // the flag set. If it does start, the rest of the step is skipped.
  if (form->page_ == 1 && ShownPage(form)->Size() == 0 &&
      app->player_->CheckEventFlag(EVENT_FLAG_CREW_TUTORIAL) &&
      RunTutorial(data::FixEvent::EV_FIRST_NO_IN_SHIP_MEMBAR)) {
    return;
  }
  const int32_t pages = PageCount(form);
  switch (form->mode_) {
    case FRIEND_LIST_MODE_NORMAL:
    case FRIEND_LIST_MODE_USE_ITEM:
      if (pages > 0 && (Key(form, KeyBits::KEY_LEFT) || Key(form, KeyBits::KEY_RIGHT))) {
        // Going left adds `pages - 1` instead of subtracting 1, which keeps the remainder from
        // turning negative: with three pages, page 0 becomes (0 + 2) % 3 = 2.
        const int32_t step = Key(form, KeyBits::KEY_LEFT) ? pages - 1 : 1;
        form->page_ = IntRem(form->page_ + step, pages);
        ResetScroll(form);
      }
      break;
    case FRIEND_LIST_MODE_SELECT:
      // The choosing mode stays on its page, so left and right change the sort order here. The
      // farewell and monster modes use neither key.
      if (Key(form, KeyBits::KEY_LEFT) || Key(form, KeyBits::KEY_RIGHT)) {
        const int32_t orders = CrewSortNames().Length();
        const int32_t step = Key(form, KeyBits::KEY_LEFT) ? orders - 1 : 1;
        form->value7_ = IntRem(form->value7_ + step, orders);
        SortCrewList(form, ShownPage(form), form->value7_);
      }
      break;
    default:
      break;
  }
  // Fetched only now, because the keys above may have turned the page.
  Ref<HumanList> page = ShownPage(form);
  form->select_ = form->SlipScrollControl(page->Size(), ROWS_SHOWN, ROW_H, 1, form->select_);
  // Read after the scroll control, so that the select key acts on the row focused in this very
  // step.
  Ptr<Human> h = Focused(form);
  if (Pulse(form, KeyBits::KEY_SELECT) && h != nullptr) {
    ChooseMember(form, h);
    return;
  }
  if (Soft(AppData::SOFT_KIRIKAE)) {
    // All rows share one view number, but its range depends on the focused member. From view 1 a
    // monster returns to 0, while a person goes on to 2 and wraps after 4.
    const int32_t views = h != nullptr && Is<Monster>(h->GetCrew()) ? MONSTER_ROW_VIEWS : ROW_VIEWS;
    form->value3_ = IntRem(form->value3_ + 1, views);
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) {
    // On the way back the item mode reports the focused member to its opener; the other modes
    // clear `object_` to say that nothing was chosen.
    if (form->mode_ == FRIEND_LIST_MODE_USE_ITEM) {
      form->itemUseHuman_ = h;
    } else {
      form->object_ = nullptr;
    }
    Close(form);
  }
}

// Moves the focus to the previous or next member of the page, skipping empty entries, at most
// one round.
void StepMember(Ptr<SubForm> form, int32_t dir, bool skipEmpty) {
  Ref<HumanList> page = ShownPage(form);
  const int32_t n = page->Size();
  if (n == 0) return;
  int32_t at = form->select_;
  for (int32_t i = 0; i < n; ++i) {
    // Adding `n` keeps the sum from turning negative: on a page of four, going back from 0 gives
    // (0 - 1 + 4) % 4 = 3.
    at = IntRem(at + dir + n, n);
    // With a single filled entry the search comes round to where it began. If every entry is
    // empty, the loop ends after `n` tries, also at the starting index.
    if (!skipEmpty || page->ElementAt(at) != nullptr) break;
  }
  form->select_ = at;
  form->_slipScrollUpdate(at, n, ROWS_SHOWN, ROW_H, 1, 1);
}

void OpenItemList(Ptr<SubForm> form, bool wholePage, Ptr<Human> h) {
  form->processStep_ = FRIEND_LIST_PRO_SELECT;
  // The whole page goes over without its empty entries, while a single member goes to a different
  // screen.
  form->Push(wholePage ? CreateTeamUseItem(Members(form)) : CreateDirectUseItem(h));
}

void RunCommand(Ptr<SubForm> form, Ptr<Human> h, int32_t id) {
  Ref<HumanList> page = ShownPage(form);
  const int32_t index = form->select_;
  switch (id) {
    case FRIEND_COMMAND_EQUIP:
      // The tutorial's result is not looked at here: the equipment opens in either case.
      RunTutorial(data::FixEvent::EV_FIRST_OPEN_EQUIP);
      Open(form, CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, page, index));
      return;
    case FRIEND_COMMAND_SKILL:
      Open(form, CreateSetSkill(page, index));
      return;
    case FRIEND_COMMAND_JOB:
      if (Is<Monster>(h->GetCrew())) {
        // The step is not changed, so the command menu is still open after the message.
        form->Push(SubForm::LT(u"モンスターは\nｼﾞｮﾌﾞﾁｪﾝｼﾞできません"));
      } else if (h->IsWharfBuilder()) {
        h->PushWharfBuilderDialog(form);
      } else {
        Open(form, CreateJobChange(Cast<Character>(h->GetCrew())));
      }
      return;
    case FRIEND_COMMAND_PARAM: {
      // The detail gets the list without empty entries, so the index has to be looked up anew.
      // With entries A, empty, B and `select_` at 2, B stands at index 1 of `members`.
      Ref<HumanList> members = Members(form);
      Open(form,
           CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PARAM, members, members->IndexOf(h)));
      return;
    }
    case FRIEND_COMMAND_LOOK_SKILL: {
      Ref<HumanList> one = New<HumanList>();
      one->AddElement(h);
      Open(form, CreateLookSkill(one, 0));
      return;
    }
    case FRIEND_COMMAND_GOOD_BYE:
      form->value4_ = 0;
      form->processStep_ = FRIEND_LIST_PRO_GOOD_BYE;
      return;
    case FRIEND_COMMAND_POWER_UP:
      RunTutorial(data::FixEvent::EV_FIRST_OPEN_POEWR);
      // The scope chosen with left and right decides here between the whole page (1) and the
      // focused member (0).
      OpenItemList(form, form->value5_ == 1, h);
      return;
    case FRIEND_COMMAND_SINGLE_POWER_UP:
      OpenItemList(form, false, h);
      return;
    case FRIEND_COMMAND_ENTER_BATTLE:
      // The menu stays open after the switch, as the step is left alone. The last argument is
      // false only in the monster mode.
      ToggleMonsterBattle(form, h, form->mode_ != FRIEND_LIST_MODE_MONSTER);
      return;
    case FRIEND_COMMAND_ACTION:
      form->value6_ = 0;
      RunTutorial(data::FixEvent::EV_FIRST_OPEN_SIGNAL_COMMAND);
      form->processStep_ = FRIEND_LIST_PRO_ACTION;
      return;
    default:
      return;
  }
}

void StepCommand(Ptr<SubForm> form) {
  form->SetSoftLabel(
      form->mode_ == FRIEND_LIST_MODE_MONSTER ? AppData::SOFT_NONE : AppData::SOFT_TUISEKI,
      AppData::SOFT_MODORU);
  // The size may be 0 for an empty menu, hence the `n > 0` tests below, without which the
  // remainder would divide by zero.
  const int32_t n = form->ary2_->Size();
  if (n > 0 && Key(form, KeyBits::KEY_UP)) form->value1_ = IntRem(form->value1_ + n - 1, n);
  if (n > 0 && Key(form, KeyBits::KEY_DOWN)) form->value1_ = IntRem(form->value1_ + 1, n);
  // Taken after the cursor has moved, so that left and right already go by the newly focused
  // command.
  const int32_t id = CommandAt(form->ary2_, form->value1_);
  Ref<HumanList> page = ShownPage(form);
  const bool left = Key(form, KeyBits::KEY_LEFT);
  const bool right = Key(form, KeyBits::KEY_RIGHT);
  if (left || right) {
    // On the power-up row left and right both flip the scope between 0 and 1. On any other row, or
    // with a single entry on the page, they move to the neighbouring member.
    if (id == FRIEND_COMMAND_POWER_UP && page->Size() > 1) {
      form->value5_ = 1 - form->value5_;
    } else {
      StepMember(form, left ? -1 : 1, true);
    }
  }
  // Read after StepMember, so that the command goes to the member now in focus. The menu itself is
  // not rebuilt when the member changes.
  Ptr<Human> h = Focused(form);
  if (Pulse(form, KeyBits::KEY_SELECT) && h != nullptr) {
    RunCommand(form, h, id);
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) {
    form->processStep_ = FRIEND_LIST_PRO_SELECT;
    return;
  }
  // The mode is tested again because the monster mode shows no pursuit label.
  if (form->mode_ != FRIEND_LIST_MODE_MONSTER && Soft(AppData::SOFT_TUISEKI) && h != nullptr) {
    if (h->IsWharfBuilder()) {
      h->PushWharfBuilderDialog(form);
      return;
    }
    SetPursuit(h);
    Close(form);
  }
}

void StepGoodBye(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  Ptr<Human> h = Focused(form);
  if (Pulse(form, KeyBits::KEY_SELECT) && h != nullptr) {
    // The farewell screen replaces the list, so the player does not come back to a page that still
    // shows the member.
    CloseAndOpen(form, CreateGoodBye(h));
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) form->processStep_ = FRIEND_LIST_PRO_SELECT;
}

void StepAction(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  const int32_t kinds = Human::CREW_WORK_LIST().Length();
  if (Key(form, KeyBits::KEY_UP)) form->value6_ = IntRem(form->value6_ + kinds - 1, kinds);
  if (Key(form, KeyBits::KEY_DOWN)) form->value6_ = IntRem(form->value6_ + 1, kinds);
  // Unlike in the command menu, empty entries are not skipped here, so the test of `h` below is
  // needed before an order is changed.
  if (Key(form, KeyBits::KEY_LEFT)) StepMember(form, -1, false);
  if (Key(form, KeyBits::KEY_RIGHT)) StepMember(form, 1, false);
  Ptr<Human> h = Focused(form);
  if (Pulse(form, KeyBits::KEY_SELECT) && h != nullptr && form->value6_ >= 0 &&
      form->value6_ < kinds) {
    // The cursor row is turned into its flag bit through the work list. The step remains, so
    // several orders can be changed one after another.
    h->ChangeWorkFlag(Human::CREW_WORK_LIST()[form->value6_].bit);
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) form->processStep_ = FRIEND_LIST_PRO_SELECT;
}

bool ProFriendList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // Checked at every step and before any key is handled, so the list also closes when its last
  // suitable member goes while it is open.
  if (NothingToChoose(form)) {
    Close(form);
    form->Push(SubForm::MakeDialog(SubForm::LT(NothingToChooseText(form->mode_))));
    return true;
  }
  // Counts up to COUNTER_WRAP - 1 and then starts again at 0, so the counter cannot overflow
  // however long the list stays open.
  form->frame_ = form->frame_ >= SubForm::COUNTER_WRAP - 1 ? 0 : form->frame_ + 1;
  switch (form->processStep_) {
    case FRIEND_LIST_PRO_COMMAND:
      StepCommand(form);
      break;
    case FRIEND_LIST_PRO_GOOD_BYE:
      StepGoodBye(form);
      break;
    case FRIEND_LIST_PRO_ACTION:
      StepAction(form);
      break;
    default:
      StepList(form);
      break;
  }
  return true;
}

// The power-up row's shortcuts: the item list for the member or for the whole page.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // False leaves other kinds of touch unhandled. A power-up touch is reported as handled even when
  // the menu is closed or no member is focused.
  if (type != GameView::VALUE_POWERUP) return false;
  Ptr<Human> h = Focused(form);
  if (form->processStep_ != FRIEND_LIST_PRO_COMMAND || h == nullptr) return true;
  // The scope comes from the touched shortcut alone; `value5_` is neither read nor changed.
  OpenItemList(form, value == 1, h);
  return true;
}

// ---- drawing ----

String Title(Ptr<SubForm> form) {
  Ptr<game::Player> player = AppData::GetInstance()->player_;
  switch (form->mode_) {
    case FRIEND_LIST_MODE_SELECT:
      return SubForm::LT(u"仲間を選択してください");
    case FRIEND_LIST_MODE_GOODBYE:
      return SubForm::LT(u"別れる仲間の選択");
    case FRIEND_LIST_MODE_USE_ITEM:
      return SubForm::LT(u"アイテムを使う");
    case FRIEND_LIST_MODE_MONSTER:
      return SubForm::LT(u"仲間一覧");
    default:
      break;
  }
  Ref<HumanList> page = ShownPage(form);
  if (form->page_ == 2) {
    // The four values are joined by tabs in the order of the numbered places: monsters present,
    // entries on the page, monsters in battle and their maximum. Three monsters on a page of ten
    // entries show as 3/10.
    return SubForm::LT(u"ﾓﾝｽﾀｰ <0>/<1>体 戦闘 <2>/<3>体 ",
                       String::FromInt(Members(form)->Size()) + u"\t" +
                           String::FromInt(page->Size()) + u"\t" +
                           String::FromInt(player->GetBattleMonsterNum()) + u"\t" +
                           String::FromInt(player->GetBattleMonsterMax()));
  }
  return SubForm::LT(form->page_ == 0 ? String(u"戦闘ﾒﾝﾊﾞｰ ") : String(u"船内ﾒﾝﾊﾞｰ ")) +
         String::FromInt(page->Size()) + SubForm::LT(u"人  ");
}

String Caption(int32_t page) {
  switch (page) {
    case 0:
      return u"ｸｴｽﾄや甲板で戦闘をするﾒﾝﾊﾞｰ";
    case 1:
      return u"ｱｲﾃﾑを拾い・解析もするﾒﾝﾊﾞｰ";
    default:
      return u"戦闘やｱｲﾃﾑを拾うﾒﾝﾊﾞｰ";
  }
}

void DrawRowsClipped(Ptr<SubForm> form, Ptr<Graphics> g, Ref<HumanList> page, bool listStep,
                     Ptr<ItemData> item) {
  const int32_t n = page->Size();
  g->PushClip(F(LIST_X), F(LIST_Y), F(LIST_W), F(LIST_H));
  // The clip is released by the guard on every way out, so nothing drawn later is cut to the list.
  ScopeGuard unclip([&] { g->PopClip(); });
  for (int32_t i = 0; i < ROWS_DRAWN && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    // `camY_` is the scroll in pixels. With it at 60, row 3 stands at 21 + 120 - 60 = 81 and row 1
    // at 1, half hidden by the clip.
    const int32_t y = LIST_Y + ROW_H * index - FloatToInt(form->camY_);
    const bool focus = index == form->select_;
    // Rows take touches only while a row is being chosen; under an open menu or question they are
    // drawn but cannot be touched.
    if (listStep) {
      // The row number is packed into the touch value beside its kind.
      form->AddTouchSlipClick(g, LIST_X, y, LIST_W, ROW_H, GameView::VALUE_SELECT | index, false);
    }
    if (focus) {
      g->FillRect(F(LIST_X), F(y + 1), F(LIST_W), ROW_H - 1, Rgb(255, 246, 214));
    }
    DrawCharLongBox(form, g, page->ElementAt(index), LIST_X - 2, y, focus, form->value3_,
                    form->frame_, item);
    if (focus) {
      // Three nested frames, each one pixel further in, are drawn after the row's contents so that
      // these do not cover them.
      g->DrawRect(F(LIST_X), F(y + 1), F(LIST_W - 1), ROW_H - 2, Rgb(236, 130, 61));
      g->DrawRect(F(LIST_X + 1), F(y + 2), F(LIST_W - 3), ROW_H - 4, Rgb(236, 130, 61));
      g->DrawRect(F(LIST_X + 2), F(y + 3), F(LIST_W - 5), ROW_H - 6, Rgb(255, 211, 117));
    }
  }
}

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<HumanList> page = ShownPage(form);
  const int32_t n = page->Size();
  const bool listStep = form->processStep_ == FRIEND_LIST_PRO_SELECT;
  if (listStep) {
    form->AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, LIST_X + LIST_W + 1, LIST_Y + 2, LIST_H - 4, n, ROWS_DRAWN,
                         form->select_, form->scrollValue_, 1);
  }
  if (n == 0) {
    g->DrawString(SubForm::LT(u"船内ﾒﾝﾊﾞｰがいません"), F(LIST_X + IntDiv(LIST_W, 2)),
                  F(LIST_Y + IntDiv(LIST_H, 2)), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE,
                  AppData::COLOR_FONT_BLACK);
    return;
  }
  // Outside the item mode the rows get null, even if `useItem_` still holds something.
  Ptr<ItemData> item = form->mode_ == FRIEND_LIST_MODE_USE_ITEM ? form->useItem_ : nullptr;
  DrawRowsClipped(form, g, page, listStep, item);
  // The finger left of the chosen row lies outside the list's clip, which hid it whole: it is
  // drawn unclipped, while the row's middle is in sight.
  const int32_t y = LIST_Y + ROW_H * form->select_ - FloatToInt(form->camY_);
  // Tests the row's middle line. A row at y = 1 has it at 21, the first line of the list, and
  // shows the finger; at y = 0 it does not. At the foot, y = 160 is the last position that shows
  // it.
  if (listStep && y + ROW_H / 2 >= LIST_Y && y + ROW_H / 2 < LIST_Y + LIST_H) {
    app->resCom_->DrawSeb(g, F(FINGER_TIP_X), F(y + 20), ResCom::RESCOM_SEB_FINGER_R, 0);
  }
}

void DrawFooter(Ptr<SubForm> form, Ptr<Graphics> g) {
  const int32_t y = FOOTER_Y;
  if (form->mode_ == FRIEND_LIST_MODE_USE_ITEM && form->useItem_ != nullptr) {
    DrawUseItemNumBox(g, 7, y, form->useItem_);
    return;
  }
  SubForm::DrawMiniBox(g, 7, y, 214);
  if (form->mode_ == FRIEND_LIST_MODE_SELECT) {
    // The clamp keeps the index within the names whatever `value7_` holds.
    const int32_t order = std::clamp(form->value7_, 0, form->CREW_SORT_LIST.Length() - 1);
    g->DrawString(form->CREW_SORT_LIST[order], 114, F(y + 3),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
    form->DrawLRArrow(g, 40, y + 9, 148);
    return;
  }
  g->DrawString(SubForm::LT(Caption(form->page_)), 114, F(y + 3),
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
}

// The farewell question: the member in a yellow band and, for a person, the farewell button.
void DrawGoodByeQuestion(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Human> h = Focused(form);
  Ptr<Crew> crew = h == nullptr ? Ptr<Crew>() : Cast<Crew>(h->GetCrew());
  // The origin is saved before it is moved to the screen's corner for the full-screen shade; the
  // guard puts it back on the early return too.
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  SubForm::DrawSelectBox(g, 152, 104);
  if (crew == nullptr) return;
  // 76 is half of the box's width of 152, so the name and the figure below it stand on its middle
  // line.
  g->DrawString(crew->GetName(), 76, 5, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  g->DrawRect(8, 24, 135, 45, Rgb(233, 167, 39));
  g->DrawRect(9, 25, 133, 43, Rgb(249, 237, 113));
  Lib::FillGradationRectV(g, 10, 26, 132, 21, Rgb(255, 240, 154), Rgb(248, 213, 43), 1);
  Lib::FillGradationRectV(g, 10, 47, 132, 21, Rgb(255, 253, 217), Rgb(255, 250, 118), 1);
  DrawCharWalker(form, g, crew, 76, 64);
  if (!Is<Monster>(crew)) DrawGoodByeCommandBox(form, g, SubForm::LT(u"別れる…"), 25, 76, true);
}

void DrawFriendList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  // Only these two modes can turn pages, so only they give the window a page number and count; the
  // others pass 0 for both.
  const bool paged =
      form->mode_ == FRIEND_LIST_MODE_NORMAL || form->mode_ == FRIEND_LIST_MODE_USE_ITEM;
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  // The strip under the list, with the page's caption or the count of the item in use, is the
  // window's foot.
  const int32_t addY =
      MyFormBase::WINDOW_OFFSET_Y - (form->mode_ == FRIEND_LIST_MODE_SELECT ? 13 : 0);
  form->DrawWindow(g, 229, WINDOW_H, 0, RaisedToShowFoot(WINDOW_H, addY, FOOTER_Y + FOOTER_H),
                   Title(form), paged ? form->page_ : 0, paged ? PageCount(form) : 0);
  DrawWindowSubFrame(g, LIST_X - 2, LIST_Y - 2, LIST_W + 4, LIST_H + 4);
  DrawRows(form, g);
  DrawFooter(form, g);
  // The menu and the question come last so that they lie over the window, rows and footer.
  switch (form->processStep_) {
    case FRIEND_LIST_PRO_COMMAND:
      DrawSubCommand(form, g, form->ary2_, GameView::VALUE_1, form->value1_, ShownPage(form),
                     form->select_, form->value5_ == 1);
      break;
    case FRIEND_LIST_PRO_ACTION:
      DrawSubCommandCheckBox(form, g, nullptr, Focused(form), form->value6_, GameView::VALUE_6);
      break;
    case FRIEND_LIST_PRO_GOOD_BYE:
      DrawGoodByeQuestion(form, g);
      break;
    default:
      break;
  }
}

}  // namespace

int32_t RaisedToShowFoot(int32_t height, int32_t addY, int32_t foot) {
  const int32_t gameH = GameView::GetInstance()->GetGameHeight();
  // The window is centred in the game height and shifted by `addY`; `foot` is measured from its
  // top. For a height of 181, a foot of 214, `addY` 0 and a game height of 240, the bottom is 29 +
  // 214 = 243.
  const int32_t bottom = addY + IntDiv(gameH - height, 2) + foot;
  // Only the part beyond the screen is taken off: 243 against 240 gives -3. With a game height of
  // 320 the bottom is 283, and `addY` comes back unchanged.
  return addY - std::max(0, bottom - gameH);
}

SubFormScreen FriendListScreen() {
  // These labels match those StepList sets; the other steps put their own in place through
  // SetSoftLabel.
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .inset = SubFormScreen::Inset::RaiseWhole,
                       .init = InitFriendList,
                       .step = ProFriendList,
                       .draw = DrawFriendList,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
