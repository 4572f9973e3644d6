// The team editor: the player puts members into the battle teams that fight on deck and go on
// quests, chooses their leaders, takes members out, withdraws a team from a running deck battle,
// chooses the sortie teams and reaches each member's equipment, power-ups, skills and job. The
// same screen confirms the teams as a land survey or a pirate-ship battle starts.
//
// Slots: `processStep_` the step below; `select_` the highlighted team, `scrollValue_` and
// `camY_` its scroll; `value1_` the slot in that team (0 the leader); `value2_` the step a
// removal returns to; `value3_` the row of the member commands; `value4_` 1 while the team's
// state refuses changes; `value5_` the power-up's target (0 the member, 1 the team); `value6_`
// 1 marks the sortie teams; `mode_` 0 editing, 1 survey start, 2 battle start; `ary1_` the
// member commands; `frame_` the animation counter; `dialog_` the child whose answer is read
// once it has closed (the crew list's choice, the member menu, a yes/no question).

#include <algorithm>

#include "game/data/fix_event.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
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
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::FixEvent;
using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// ProEditForce sends this step, and any value it has no case for, to StepSelect through its
// default branch.
constexpr int32_t EDIT_FORCE_SELECT = 0;
constexpr int32_t EDIT_FORCE_REMOVE = 1;
constexpr int32_t EDIT_FORCE_SELECT_SEARCH_TEAM = 2;
constexpr int32_t EDIT_FORCE_EDIT = 3;
constexpr int32_t EDIT_FORCE_REMOVE_GROUP = 4;
constexpr int32_t EDIT_FORCE_SUB_MENU = 5;

// The code asks only whether mode_ is MODE_EDIT or, for the button caption, MODE_SURVEY_START, so
// any other value behaves as a battle start.
constexpr int32_t MODE_EDIT = 0;
constexpr int32_t MODE_SURVEY_START = 1;
[[maybe_unused]] constexpr int32_t MODE_BATTLE_START = 2;

// The result of the first button of the yes/no question. The member menu also reports 0, for
// taking the member out, so a result means nothing until the child's type_ has been checked.
constexpr int32_t DIALOG_YES = 0;
// Three rows of 40 fill the list's height of 120 exactly. A fourth is drawn because, with the list
// stopped between two rows, parts of four are in sight.
constexpr int32_t ROW_H = 40;
constexpr int32_t ROWS_CONTROLLED = 3;
constexpr int32_t ROWS_DRAWN = 4;
// Five slots of 42 fill the list's width of 210 exactly.
constexpr int32_t SLOT_W = 42;
// Alpha 0x80 over black. The cast is needed because the literal does not fit a signed 32-bit
// integer.
constexpr int32_t HALF_BLACK = static_cast<int32_t>(0x80000000);

constexpr int32_t LIST_X = 5;
constexpr int32_t LIST_Y = 21;
constexpr int32_t LIST_W = 210;
constexpr int32_t LIST_H = 120;
constexpr int32_t LOWER_Y = LIST_Y + LIST_H + 6;

using Team = java::util::Vector<Human>;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

Ptr<java::util::Vector<Team>> Teams() { return ThePlayer()->GetForce(); }

int32_t TeamCount() { return Teams()->Size(); }

// An index outside the list gives null, so code that works from select_ tests for null. The row
// drawing does without the test because its loops stop at TeamCount().
Ptr<Team> TeamAt(int32_t index) {
  Ptr<java::util::Vector<Team>> teams = Teams();
  if (index < 0 || index >= teams->Size()) return nullptr;
  return teams->ElementAt(index);
}

Ptr<Team> Current(Ptr<SubForm> form) { return TeamAt(form->select_); }

// How many members the team's leader can lead; 0 for an empty team.
int32_t Capacity(Ptr<Team> team) {
  if (team == nullptr || team->IsEmpty()) return 0;
  // The figure is compared with Size(), which includes the leader at element 0, so the leader
  // counts too: a capacity of 1 means a leader alone.
  return team->ElementAt(0)->GetCrew()->GetReaderLv();
}

// The members and, while the leader can lead more, one free slot; an empty team has none.
int32_t SlotCount(Ptr<Team> team) {
  if (team == nullptr || team->IsEmpty()) return 0;
  // These are the slots the cursor can reach. With a capacity of 4 and two members the result is 3
  // (slots 0 and 1 taken, slot 2 free); with four members it is 4 and there is no free slot.
  return team->Size() + (Capacity(team) > team->Size() ? 1 : 0);
}

// Null stands for a free slot or an empty team, and the steps use that to tell "choose somebody"
// from "act on this member".
Ptr<Human> Member(Ptr<SubForm> form) { return FigureAt(Current(form), form->value1_); }

// Cursor moves read their keys through this function, while the confirming KEY_SELECT goes through
// Pulse.
bool Key(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyRepeat(key); }
bool Pulse(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyPulse(key); }
bool Soft(int32_t label) { return AppData::GetInstance()->IsPushSoftLabel(label); }

bool AnyTeamHasMembers() { return ThePlayer()->GetEffectiveForceNum() > 0; }

// Which sortie slot names team `index`; −1 when none does.
int32_t SortieSlotOf(int32_t index) {
  // Each sortie slot is an array whose entry 0 holds a team index, or −1 while the slot is free.
  // Searching for −1 therefore finds the first free slot, which is how StepSelectSearchTeam uses
  // it.
  Ptr<java::util::Vector<Array<int32_t>>> slots = ThePlayer()->searchForceIndex_;
  for (int32_t i = 0; i < slots->Size(); ++i) {
    if (slots->ElementAt(i)[0] == index) return i;
  }
  return -1;
}

int32_t SortieTeamsNamed() {
  Ptr<java::util::Vector<Array<int32_t>>> slots = ThePlayer()->searchForceIndex_;
  int32_t named = 0;
  for (int32_t i = 0; i < slots->Size(); ++i) {
    const int32_t line = slots->ElementAt(i)[0];
    // The range check leaves out free slots and any index beyond the team list. EmptySortieSlots
    // counts only −1, so the two results need not add up to the number of slots.
    if (line >= 0 && line < TeamCount()) ++named;
  }
  return named;
}

int32_t EmptySortieSlots() {
  Ptr<java::util::Vector<Array<int32_t>>> slots = ThePlayer()->searchForceIndex_;
  int32_t empty = 0;
  for (int32_t i = 0; i < slots->Size(); ++i) {
    if (slots->ElementAt(i)[0] == -1) ++empty;
  }
  return empty;
}

// dialog_ keeps a reference to the child, so its type_, result_ and object_ can still be read
// after it has closed.
void OpenChild(Ptr<SubForm> form, Ref<SubForm> child) {
  form->dialog_ = child;
  form->Push(child);
}

void Ask(Ptr<SubForm> form, const String& question) {
  form->Push(SubForm::LT(question), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
}

// The closed child's answer, taken once; null while none waits.
Ref<SubForm> TakeChild(Ptr<SubForm> form) {
  // Clearing the field makes each answer count once. Left in place, a chosen member would be
  // handed to AddForce again on the next step. The local reference keeps the child alive while the
  // caller reads it.
  Ref<SubForm> child = form->dialog_;
  form->dialog_ = nullptr;
  return child;
}

// No child, a child of another type and the other button all count as "no".
bool AnsweredYes(Ptr<SubForm> child) {
  return child != nullptr && child->type_ == SubForm::TYPE_DIALOG && child->result_ == DIALOG_YES;
}

// The choice comes back through dialog_ to whichever step is current by then: StepEdit after
// picking a leader for an empty team, StepSelect after filling a free slot from the team list.
void OpenMemberChoice(Ptr<SubForm> form, int32_t slot) {
  OpenChild(form, CreateFriendListSelect(slot));
}

// Nothing is taken out here. StepRemove does it on the next step, using select_ and value1_ as
// they stand, so neither may change in between.
void StartRemoval(Ptr<SubForm> form, int32_t returnStep) {
  form->value2_ = returnStep;
  form->processStep_ = EDIT_FORCE_REMOVE;
}

// The step changes while the question is opening, so that StepRemoveGroup receives the answer.
// That step returns to the team list on its first run, whatever it finds, so it has to run only
// after the question has closed.
void AskWithdrawal(Ptr<SubForm> form) {
  Ask(form, u"部隊を解除しますか");
  form->processStep_ = EDIT_FORCE_REMOVE_GROUP;
}

void ShowStateMessage(Ptr<SubForm> form) {
  form->Push(ThePlayer()->GetForceStateStr(form->select_));
}

// The menu opens on its first row with the member, not the team, as the power-up's target.
void OpenCommands(Ptr<SubForm> form) {
  form->processStep_ = EDIT_FORCE_SUB_MENU;
  form->value3_ = 0;
  form->value5_ = 0;
  const int32_t state = ThePlayer()->GetForceState(form->select_);
  // The test takes in every state from MEETING to EVENT_BATTLE, so it depends on the order of
  // those constants. The flag only colours the removal row; RunCommand reads the state again
  // before it acts. It stays with the right team because select_ does not move while the menu is
  // open.
  form->value4_ = state >= Player::FORCE_STATE_MEETING && state <= Player::FORCE_STATE_EVENT_BATTLE;
}

// After the team cursor moved: an empty team has only its leader's slot; otherwise the slot
// stays within the team.
void KeepSlotInTeam(Ptr<SubForm> form) {
  const int32_t slots = SlotCount(Current(form));
  // Going from slot 3 of one team to a team with two slots gives min(3, 1) = 1. Without this the
  // cursor could stand on a slot the new team does not have.
  form->value1_ = slots == 0 ? 0 : std::min(form->value1_, slots - 1);
}

// Left and right go round the slots; a team without slots ignores them.
void MoveSlot(Ptr<SubForm> form) {
  const int32_t slots = SlotCount(Current(form));
  if (slots == 0) {
    form->value1_ = 0;
    return;
  }
  // Adding slots before subtracting 1 keeps the dividend from going negative: from slot 0 of 3, (0
  // + 3 - 1) rem 3 = 2, the last slot.
  if (Key(form, KeyBits::KEY_LEFT)) form->value1_ = IntRem(form->value1_ + slots - 1, slots);
  if (Key(form, KeyBits::KEY_RIGHT)) form->value1_ = IntRem(form->value1_ + 1, slots);
}

void MoveTeamCursor(Ptr<SubForm> form) {
  const int32_t before = form->select_;
  form->select_ = form->SlipScrollControl(TeamCount(), ROWS_CONTROLLED, ROW_H, 1, form->select_);
  // The slot is adjusted only when the team really changed; left and right already keep it in
  // range within one team.
  if (form->select_ != before) KeepSlotInTeam(form);
}

void InitEditForce(Ptr<SubForm> form) {
  Ptr<Player> player = ThePlayer();
  form->select_ = 0;
  player->GetSearceForce(false);
  Ptr<java::util::Vector<Array<int32_t>>> slots = player->searchForceIndex_;
  // The loop runs to the end, so the last valid slot decides: with slots naming teams 2, 5 and −1
  // the screen opens on team 5. With no valid slot it opens on team 0.
  for (int32_t i = 0; i < slots->Size(); ++i) {
    const int32_t line = slots->ElementAt(i)[0];
    if (line >= 0 && line < TeamCount()) form->select_ = line;
  }
  // The order given here is the order of the menu rows. value3_ is only a row number, and
  // CommandAt turns it into the command, so rows can be moved without touching RunCommand.
  form->ary1_ =
      MakeCommandList({FRIEND_COMMAND_EQUIP, FRIEND_COMMAND_POWER_UP, FRIEND_COMMAND_SKILL,
                       FRIEND_COMMAND_JOB, FRIEND_COMMAND_REMOVE_FORCE});
  // The chosen team may lie below the first three rows, so the scroll has to be set to it before
  // the first drawing.
  form->SlipScrollUpdate(form->select_, TeamCount(), ROWS_CONTROLLED, ROW_H);
  RunTutorial(FixEvent::EV_FIRST_OPEN_FORCE);
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<Player> player = ThePlayer();
  // An event battle closes the screen only for plain editing; the two start modes carry on, since
  // there the screen confirms the teams.
  if (player->IsEventBattle() && form->mode_ == MODE_EDIT) {
    form->Pop();
    form->Push(SubForm::LT(u"現在チーム編集できません"));
    return;
  }
  form->SetSoftLabel(AppData::SOFT_HAZUSU,
                     form->mode_ == MODE_EDIT ? AppData::SOFT_MODORU : AppData::SOFT_KAISI);
  // The child's answer is dealt with before any key is read, so the cursor still stands where it
  // was when the child was opened.
  Ref<SubForm> child = TakeChild(form);
  if (child != nullptr && child->type_ == SubForm::TYPE_EDIT_FORCE_MENU && child->result_ == 0) {
    StartRemoval(form, EDIT_FORCE_SELECT);
    return;
  }
  // object_ is null when the list was closed without a choice; here the team then simply stays as
  // it was.
  if (child != nullptr && child->type_ == SubForm::TYPE_FRIEND_LIST && child->object_ != nullptr) {
    player->AddForce(form->select_, Cast<Human>(child->object_));
  }
  MoveTeamCursor(form);
  MoveSlot(form);
  // Team and state are read after the cursor has moved, so a key pressed in the same step acts on
  // the team now highlighted.
  Ptr<Team> team = Current(form);
  const int32_t state = player->GetForceState(form->select_);
  if (Pulse(form, KeyBits::KEY_SELECT) && team != nullptr) {
    if (team->IsEmpty()) {
      RunTutorial(FixEvent::EV_FIRST_OPEN_FORCE_READER);
      // An empty team can only receive a leader. Switching to EDIT_FORCE_EDIT makes StepEdit take
      // the choice and go on to the members under that leader.
      form->value1_ = 0;
      OpenMemberChoice(form, 0);
      form->processStep_ = EDIT_FORCE_EDIT;
    } else if (Member(form) != nullptr) {
      // A member's commands open whatever the team's state is, as equipment and skills are reached
      // from there too. The state matters only for a free slot, which cannot be filled while the
      // team is busy.
      OpenCommands(form);
      form->value2_ = EDIT_FORCE_SELECT;
    } else if (state != Player::FORCE_STATE_NONE) {
      ShowStateMessage(form);
    } else {
      OpenMemberChoice(form, form->value1_);
    }
    return;
  }
  if (Soft(AppData::SOFT_HAZUSU)) {
    // Only a deck battle offers to withdraw the team. Any other busy state just explains itself,
    // and on a free slot of an idle team the key does nothing.
    if (state == Player::FORCE_STATE_DECK_BATTLE) {
      AskWithdrawal(form);
    } else if (state != Player::FORCE_STATE_NONE) {
      ShowStateMessage(form);
    } else if (Member(form) != nullptr) {
      StartRemoval(form, EDIT_FORCE_SELECT);
    }
    return;
  }
  // The label tested has to be the one set at the top of this step for the same mode; otherwise
  // the key would show one thing and answer to another.
  if (Soft(form->mode_ == MODE_EDIT ? AppData::SOFT_MODORU : AppData::SOFT_KAISI)) {
    // The screen stays open until at least one team has members, both when going back and when
    // starting.
    if (AnyTeamHasMembers()) {
      form->Pop();
    } else {
      form->Push(SubForm::LT(u"部隊を設定してください"));
    }
  }
}

// Where the removal goes on: to the step it came from, or to the teams once the team is gone.
void FinishRemoval(Ptr<SubForm> form) {
  Ptr<Team> team = Current(form);
  const bool gone = team == nullptr || team->IsEmpty();
  form->processStep_ = gone ? EDIT_FORCE_SELECT : form->value2_;
  // Taking out a member can shorten the row of slots, and breaking up the team leaves only slot 0,
  // so the cursor is put back in range.
  KeepSlotInTeam(form);
}

// A removal that needs a question takes two runs: the first asks and leaves the step unchanged,
// the second finds the closed dialog and acts on it. Every other removal ends on the first run.
void StepRemove(Ptr<SubForm> form) {
  Ptr<Player> player = ThePlayer();
  Ref<SubForm> child = TakeChild(form);
  if (child != nullptr && child->type_ == SubForm::TYPE_DIALOG) {
    // Neither select_ nor value1_ has changed since the question, so this is still the leader it
    // was about. On "no" nothing is removed and the screen goes back the same way.
    if (AnsweredYes(child)) player->RemoveForce(Member(form));
    FinishRemoval(form);
    return;
  }
  Ptr<Team> team = Current(form);
  Ptr<Human> member = Member(form);
  if (member == nullptr) {
    // Nothing at the slot to take out (an empty team, or its free slot).
    FinishRemoval(form);
    return;
  }
  // Taking out a subordinate, or a leader who is alone, costs nobody else their team and needs no
  // question. Only a leader with others under him falls through to it.
  if (form->value1_ > 0 || team->Size() == 1) {
    player->RemoveForce(member);
    FinishRemoval(form);
    return;
  }
  Ask(form, u"チームが解散しますが\nよろしいですか");
}

void StepSelectSearchTeam(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  MoveTeamCursor(form);
  Ptr<Player> player = ThePlayer();
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    Ptr<java::util::Vector<Array<int32_t>>> slots = player->searchForceIndex_;
    // SELECT works as a switch. With slots {2, −1}, choosing team 4 gives {2, 4}, and choosing
    // team 2 again gives {−1, 4}. Looking for a held slot first keeps this step from entering one
    // team twice.
    const int32_t held = SortieSlotOf(form->select_);
    Ptr<Team> team = Current(form);
    if (held >= 0) {
      slots->ElementAt(held)[0] = -1;
    } else if (team != nullptr && !team->IsEmpty()) {
      const int32_t empty = SortieSlotOf(-1);
      // With no free slot the choice is ignored; the box under the list then tells the player to
      // release another team first.
      if (empty >= 0) slots->ElementAt(empty)[0] = form->select_;
    }
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) {
    // The way out is open only once the sortie teams yield at least one member.
    Ref<Team> sortie = player->GetSearceForce(false);
    if (sortie != nullptr && !sortie->IsEmpty()) {
      form->Pop();
    } else {
      form->Push(SubForm::LT(u"所属メンバーがいません"));
    }
  }
}

// Fills a team slot by slot: a leader comes first, then each choice moves the cursor on to the
// next slot until the player goes back or the leader can lead nobody else.
void StepEdit(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_HAZUSU, AppData::SOFT_MODORU);
  Ptr<Player> player = ThePlayer();
  Ref<SubForm> child = TakeChild(form);
  if (child != nullptr && child->type_ == SubForm::TYPE_EDIT_FORCE_MENU && child->result_ == 0) {
    StartRemoval(form, EDIT_FORCE_EDIT);
    return;
  }
  if (child != nullptr && child->type_ == SubForm::TYPE_FRIEND_LIST) {
    // Closing the list without a choice ends the filling. The team may still be empty at this
    // point, so the slot is checked again.
    if (child->object_ == nullptr) {
      form->value2_ = EDIT_FORCE_EDIT;
      form->processStep_ = EDIT_FORCE_SELECT;
      KeepSlotInTeam(form);
      return;
    }
    player->AddForce(form->select_, Cast<Human>(child->object_));
    Ptr<Team> team = Current(form);
    // The leader alone already fills a capacity of 1, so there are no subordinates to choose.
    if (Capacity(team) < 2) {
      form->value2_ = EDIT_FORCE_EDIT;
      form->processStep_ = EDIT_FORCE_SELECT;
      KeepSlotInTeam(form);
      return;
    }
    // After a leader with capacity 3 joins an empty team there are two slots, and the cursor goes
    // from 0 to 1. After the third member it would go to 3 but is held at 2, the last slot.
    form->value1_ = std::min(form->value1_ + 1, std::max(SlotCount(team) - 1, 0));
  }
  MoveSlot(form);
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    if (Member(form) == nullptr) {
      OpenMemberChoice(form, form->value1_);
    } else {
      OpenCommands(form);
    }
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) {
    form->processStep_ = EDIT_FORCE_SELECT;
    KeepSlotInTeam(form);
  } else if (Soft(AppData::SOFT_HAZUSU) && Member(form) != nullptr) {
    StartRemoval(form, EDIT_FORCE_EDIT);
  }
}

void StepRemoveGroup(Ptr<SubForm> form) {
  Ref<SubForm> child = TakeChild(form);
  if (AnsweredYes(child)) {
    Ptr<Team> team = Current(form);
    if (team != nullptr) {
      // The order matters: the battle group is removed while the team still has its members, and
      // each member's forceID_ is reset before the list that leads to them is emptied.
      ThePlayer()->RemoveBattleGroup(team);
      for (int32_t i = 0; i < team->Size(); ++i) team->ElementAt(i)->forceID_ = -1;
      // The team is emptied, not taken out of the list, so the indices of the other teams and of
      // the sortie slots stay the same.
      team->RemoveAllElements();
    }
    form->value1_ = 0;
  }
  form->processStep_ = EDIT_FORCE_SELECT;
}

// Carries out the highlighted command for a member who must not be null. Both the menu's SELECT
// key and the power-up touch shortcut come through here.
void RunCommand(Ptr<SubForm> form, Ptr<Human> member) {
  Ptr<Team> team = Current(form);
  const int32_t at = form->value1_;
  // The step is set back before the new screen opens, so closing that screen leads to the team
  // list and not to this menu.
  auto open = [&](Ref<SubForm> next) {
    form->processStep_ = EDIT_FORCE_SELECT;
    form->Push(next);
  };
  switch (CommandAt(form->ary1_, form->value3_)) {
    case FRIEND_COMMAND_EQUIP:
      RunTutorial(FixEvent::EV_FIRST_OPEN_EQUIP);
      open(CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, team, at));
      return;
    case FRIEND_COMMAND_SKILL:
      open(CreateSetSkill(team, at));
      return;
    case FRIEND_COMMAND_JOB:
      // The monster test has to come before the cast to Character. The refusal does not go through
      // open, so the menu is still there once the message closes.
      if (Is<Monster>(member->GetCrew())) {
        form->Push(SubForm::LT(u"モンスターは\nｼﾞｮﾌﾞﾁｪﾝｼﾞできません"));
      } else {
        open(CreateJobChange(Cast<Character>(member->GetCrew())));
      }
      return;
    case FRIEND_COMMAND_REMOVE_FORCE: {
      const int32_t state = ThePlayer()->GetForceState(form->select_);
      if (state == Player::FORCE_STATE_DECK_BATTLE) {
        AskWithdrawal(form);
      } else if (state != Player::FORCE_STATE_NONE) {
        ShowStateMessage(form);
      } else {
        // value2_ carries the step to return to after the removal; StepSelect sets it when it
        // opens the menu.
        StartRemoval(form, form->value2_);
      }
      return;
    }
    case FRIEND_COMMAND_POWER_UP:
      RunTutorial(FixEvent::EV_FIRST_OPEN_POEWR);
      // value5_ picks the item screen: 1 for the whole team, 0 for the member under the cursor.
      open(form->value5_ == 1 ? CreateTeamUseItem(team) : CreateDirectUseItem(member));
      return;
    default:
      return;
  }
}

void StepSubMenu(Ptr<SubForm> form) {
  form->SetSoftLabel(form->mode_ == MODE_EDIT ? AppData::SOFT_TUISEKI : AppData::SOFT_NONE,
                     AppData::SOFT_MODORU);
  const int32_t rows = form->ary1_->Size();
  if (Key(form, KeyBits::KEY_UP)) form->value3_ = IntRem(form->value3_ + rows - 1, rows);
  if (Key(form, KeyBits::KEY_DOWN)) form->value3_ = IntRem(form->value3_ + 1, rows);
  Ptr<Team> team = Current(form);
  const int32_t members = team == nullptr ? 0 : team->Size();
  // Left and right do two jobs: on the power-up row they switch its target, on every other row
  // they change the member. If both are down, left wins.
  const bool left = Key(form, KeyBits::KEY_LEFT);
  const bool right = Key(form, KeyBits::KEY_RIGHT);
  if (left || right) {
    if (CommandAt(form->ary1_, form->value3_) == FRIEND_COMMAND_POWER_UP) {
      form->value5_ = 1 - form->value5_;
    } else if (members > 0) {
      // The cursor goes round the members only, not the free slot, because each command needs a
      // member: from slot 0 of three members, left gives (0 + 2) rem 3 = 2.
      form->value1_ = IntRem(form->value1_ + (left ? members - 1 : 1), members);
    }
  }
  // Read after the move, so the command applies to the member now shown. With nobody at the slot
  // the menu closes.
  Ptr<Human> member = Member(form);
  if (member == nullptr) {
    form->processStep_ = EDIT_FORCE_SELECT;
    KeepSlotInTeam(form);
    return;
  }
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    RunCommand(form, member);
    return;
  }
  // The mode is tested along with the label because the key carries SOFT_NONE outside editing.
  // Choosing it sets the pursuit and closes the whole screen, not just the menu.
  if (form->mode_ == MODE_EDIT && Soft(AppData::SOFT_TUISEKI)) {
    SetPursuit(member);
    form->Pop();
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) form->processStep_ = EDIT_FORCE_SELECT;
}

bool ProEditForce(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // The counter runs from 0 to COUNTER_WRAP - 1 and starts again, so it cannot overflow while the
  // screen stays open.
  form->frame_ = form->frame_ >= SubForm::COUNTER_WRAP - 1 ? 0 : form->frame_ + 1;
  // processStep_ is read once per call, so a step that changes it hands over on the next call, not
  // within this one.
  switch (form->processStep_) {
    case EDIT_FORCE_REMOVE:
      StepRemove(form);
      break;
    case EDIT_FORCE_SELECT_SEARCH_TEAM:
      StepSelectSearchTeam(form);
      break;
    case EDIT_FORCE_EDIT:
      StepEdit(form);
      break;
    case EDIT_FORCE_REMOVE_GROUP:
      StepRemoveGroup(form);
      break;
    case EDIT_FORCE_SUB_MENU:
      StepSubMenu(form);
      break;
    default:
      StepSelect(form);
      break;
  }
  return true;
}

// The power-up row's shortcuts choose the target and open the item list at once.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // False leaves other touch values unhandled. A power-up touch is reported as handled even when
  // the menu is closed or the slot is free, although nothing then happens.
  if (type != GameView::VALUE_POWERUP) return false;
  Ptr<Human> member = Member(form);
  if (form->processStep_ != EDIT_FORCE_SUB_MENU || member == nullptr) return true;
  form->value5_ = value == 1 ? 1 : 0;
  // RunCommand works from the highlighted row, so the highlight has to be on the power-up row
  // before it is called.
  for (int32_t i = 0; i < form->ary1_->Size(); ++i) {
    if (CommandAt(form->ary1_, i) == FRIEND_COMMAND_POWER_UP) form->value3_ = i;
  }
  RunCommand(form, member);
  return true;
}

// ---- drawing ----

String Title(Ptr<SubForm> form) {
  switch (form->processStep_) {
    case EDIT_FORCE_SELECT_SEARCH_TEAM:
      return SubForm::LT(u"部隊選択 出撃 <0> チーム", String::FromInt(SortieTeamsNamed()));
    case EDIT_FORCE_EDIT:
      // The title stays empty because DrawEditForce draws its own heading for this step.
      return u"";
    default:
      return SubForm::LT(u"戦闘チーム編成　残り <0>ﾁｰﾑ",
                         String::FromInt(TeamCount() - ThePlayer()->GetEffectiveForceNum()));
  }
}

// Three nested orange lines round a sortie team's row.
void DrawSortieFrame(Ptr<Graphics> g, int32_t y) {
  // Each line lies one pixel further in and is two smaller both ways: widths 209, 207 and 205,
  // heights 39, 37 and 35.
  g->DrawRect(F(LIST_X), F(y), F(LIST_W - 1), ROW_H - 1, Rgb(255, 80, 0));
  g->DrawRect(F(LIST_X + 1), F(y + 1), F(LIST_W - 3), ROW_H - 3, Rgb(255, 164, 0));
  g->DrawRect(F(LIST_X + 2), F(y + 2), F(LIST_W - 5), ROW_H - 5, Rgb(255, 80, 0));
}

// The five-line cursor round (x, y, w, h).
void DrawCursor(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t colors[5] = {Rgb(126, 255, 3), Rgb(226, 255, 77), Rgb(226, 255, 77),
                             Rgb(126, 255, 3), Rgb(126, 255, 3)};
  for (int32_t i = 0; i < 5; ++i) {
    // For a slot of 42 by 39 the lines go from 41 by 38 at the outside to 33 by 30 at the inside.
    g->DrawRect(F(x + i), F(y + i), F(w - 1 - 2 * i), h - 1 - 2 * i, colors[i]);
  }
}

void DrawTeamRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t index, int32_t y) {
  Ptr<Team> team = TeamAt(index);
  const int32_t step = form->processStep_;
  const bool edited = step == EDIT_FORCE_EDIT && index == form->select_;
  const int32_t capacity = Capacity(team);
  // An empty team has capacity 0, yet needs one box where its leader can be chosen.
  const int32_t shown = team->IsEmpty() ? 1 : capacity;
  for (int32_t slot = 0; slot < shown; ++slot) {
    const int32_t x = LIST_X + SLOT_W * slot;
    Ptr<Human> member = FigureAt(team, slot);
    if (member != nullptr) {
      const bool focus = index == form->select_ && slot == form->value1_;
      // Only the member under the cursor gets the running counter; the others are drawn at frame
      // 0.
      DrawCharBox(g, member, slot == 0 ? CHAR_BOX_YELLOW : CHAR_BOX_BLUE, x, y,
                  focus ? form->frame_ : 0, !edited, true, false);
    } else {
      DrawCharBox(g, nullptr, CHAR_BOX_BLUE, x, y, 0);
      // The first free slot stays clear and those after it are darkened. With capacity 5 and two
      // members, slot 2 is clear while 3 and 4 are dark, which matches where SlotCount lets the
      // cursor go.
      if (slot > team->Size()) g->FillRect(F(x), F(y), 42, 39, HALF_BLACK);
    }
  }
  // While the sortie is chosen, the quest flag marks each team that goes out (its sheet has the
  // one picture).
  if (step == EDIT_FORCE_SELECT_SEARCH_TEAM && SortieSlotOf(index) >= 0) {
    AppData::GetInstance()->resWindow_->DrawSeb(g, F(LIST_X + LIST_W - 18), F(y + 36),
                                                ResWindow::RESWINDOW_SEB_QUEST, 0);
  }
}

// The "heavy" balloons of a row's members, drawn once every box is: a balloon is wider than
// its box and hangs over the boxes beside and below it.
void DrawTeamRowBalloons(Ptr<Graphics> g, int32_t index, int32_t y) {
  Ptr<Team> team = TeamAt(index);
  if (team->IsEmpty()) return;
  const int32_t capacity = Capacity(team);
  for (int32_t slot = 0; slot < capacity; ++slot) {
    DrawCharBoxBalloon(g, FigureAt(team, slot), LIST_X + SLOT_W * slot, y);
  }
}

// The touch areas of a row: each slot while teams are chosen or filled, the whole row while the
// sortie is chosen. Registered after the row's drawing, which a registration would cut short.
void AddRowTouches(Ptr<SubForm> form, Ptr<Graphics> g, int32_t index, int32_t y) {
  const int32_t step = form->processStep_;
  if (step == EDIT_FORCE_SELECT_SEARCH_TEAM) {
    form->AddTouchSlipClick(g, LIST_X, y, LIST_W, ROW_H, GameView::VALUE_SELECT | index, false);
    return;
  }
  const bool edited = step == EDIT_FORCE_EDIT && index == form->select_;
  // While a team is being filled only its own row takes touches, and in the command menu or during
  // a removal none of the rows do.
  if (step != EDIT_FORCE_SELECT && !edited) return;
  Ptr<Team> team = TeamAt(index);
  const int32_t shown = team->IsEmpty() ? 1 : Capacity(team);
  for (int32_t slot = 0; slot < shown; ++slot) {
    // Team and slot share one number, index * 100 + slot: team 3, slot 2 gives 302. The slot must
    // stay below 100, and the number must not reach the bits of VALUE_EDIT_FORCE.
    form->AddTouchSlipClick(g, LIST_X + SLOT_W * slot, y, SLOT_W, ROW_H,
                            GameView::VALUE_EDIT_FORCE | (index * 100 + slot), false);
  }
}

void DrawTeamList(Ptr<SubForm> form, Ptr<Graphics> g, bool top, int32_t& pointerY);

void DrawTeams(Ptr<SubForm> form, Ptr<Graphics> g, bool top) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t step = form->processStep_;
  const int32_t n = TeamCount();
  // In the other two steps the chosen team must stay put, so the list offers neither dragging nor
  // a scroll bar.
  const bool scrolls = step != EDIT_FORCE_EDIT && step != EDIT_FORCE_SUB_MENU;
  if (scrolls) {
    // The drag counts the row drawn below the three whole ones, so that the last team stops at
    // the list's foot.
    form->AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, LIST_X + LIST_W + 3, LIST_Y + 2, LIST_H - 4, n, ROWS_DRAWN,
                         form->select_, form->scrollValue_, 1);
  }
  // The pointer at the right end of the chosen row stands out of the list: it is drawn once the
  // list's clip is gone, while the row is in sight.
  int32_t pointerY = -1;
  {
    g->PushClip(F(LIST_X), F(LIST_Y), F(LIST_W), F(LIST_H));
    // The guard takes the clip off at the end of this block, before the pointer is drawn.
    ScopeGuard unclip([&] { g->PopClip(); });
    DrawTeamList(form, g, top, pointerY);
  }
  // The test uses the pointer's own height, 20 below the top of the row, against the range 21 to
  // 140. The starting value −1 gives 19 and so draws nothing; moving LIST_Y up to 19 or less would
  // break that.
  if (pointerY + 20 >= LIST_Y && pointerY + 20 < LIST_Y + LIST_H) {
    app->resCom_->DrawSeb(g, F(LIST_X + LIST_W - 4), F(pointerY + 20), ResCom::RESCOM_SEB_FINGER_L,
                          0);
  }
}

// The rows of the teams in the list's clip, with their marks and cursor; `pointerY` gets the
// top of the row that the sortie choice points at.
void DrawTeamList(Ptr<SubForm> form, Ptr<Graphics> g, bool top, int32_t& pointerY) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t step = form->processStep_;
  const int32_t n = TeamCount();
  // The frames show while the sortie is being chosen; in the plain team list they show only when
  // value6_ asks for them.
  const bool marks =
      step == EDIT_FORCE_SELECT_SEARCH_TEAM || (step == EDIT_FORCE_SELECT && form->value6_ == 1);
  for (int32_t i = 0; i < ROWS_DRAWN && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    // camY_ is the scroll in pixels, so a row may stand between two places: at camY_ 80, row 2 is
    // at 21 + 80 - 80 = 21 and row 3 at 61.
    const int32_t y = LIST_Y + ROW_H * index - FloatToInt(form->camY_);
    DrawTeamRow(form, g, index, y);
    if (marks && SortieSlotOf(index) >= 0) DrawSortieFrame(g, y);
    if (index != form->select_) continue;
    // Here the cursor frames a single slot, because the slot matters; in the steps below it frames
    // the whole row. The finger appears only while this screen is the active one.
    if (step == EDIT_FORCE_SELECT) {
      const int32_t x = LIST_X + SLOT_W * form->value1_;
      DrawCursor(g, x, y, SLOT_W, ROW_H - 1);
      if (top) app->resCom_->DrawSeb(g, F(x + 21), F(y + 34), ResCom::RESCOM_SEB_FINGER_D, 0);
    } else if (step == EDIT_FORCE_EDIT || step == EDIT_FORCE_SELECT_SEARCH_TEAM) {
      DrawCursor(g, LIST_X, y, LIST_W, ROW_H - 1);
      if (step == EDIT_FORCE_SELECT_SEARCH_TEAM && top) pointerY = y;
    }
  }
  // Balloons and touch areas get passes of their own, over the same rows at the same heights, so
  // that no later box covers a balloon and no registration comes before the drawing has finished.
  for (int32_t i = 0; i < ROWS_DRAWN && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    DrawTeamRowBalloons(g, index, LIST_Y + ROW_H * index - FloatToInt(form->camY_));
  }
  for (int32_t i = 0; i < ROWS_DRAWN && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    AddRowTouches(form, g, index, LIST_Y + ROW_H * index - FloatToInt(form->camY_));
  }
}

void DrawBlueBox(Ptr<Graphics> g, const String& line1, int32_t color1, const String& line2) {
  SubForm::DrawMiniBox(g, 7, LOWER_Y, 214);
  SubForm::DrawMiniBox(g, 7, LOWER_Y + 18, 214);
  // The boxes start at 7 and are 214 wide, so 114 is their middle.
  g->DrawString(line1, 114, F(LOWER_Y + 3), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, color1);
  g->DrawString(line2, 114, F(LOWER_Y + 21), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_BLACK);
}

void DrawLowerBox(Ptr<SubForm> form, Ptr<Graphics> g) {
  if (form->processStep_ == EDIT_FORCE_SELECT_SEARCH_TEAM) {
    const int32_t empty = EmptySortieSlots();
    // With every sortie slot taken, the box says to release another team first; otherwise it gives
    // the number still to choose.
    if (empty == 0) {
      DrawBlueBox(g, SubForm::LT(u"他のチームを解除してから"), Rgb(200, 160, 0),
                  SubForm::LT(u"もう一度選択して下さい。"));
    } else {
      DrawBlueBox(g, SubForm::LT(u"あと<0>チーム選択して", String::FromInt(empty)),
                  AppData::COLOR_FONT_BLACK, SubForm::LT(u"出撃部隊を決定して下さい"));
    }
    return;
  }
  Ptr<Human> member = Member(form);
  if (member != nullptr) {
    DrawParamBox(g, member, 16, LOWER_Y);
    Ptr<Character> person = member->GetCharacter();
    if (form->mode_ == MODE_EDIT && person != nullptr) {
      DrawJobExSkillBox(g, person, 7, LOWER_Y + PARAM_BOX_H + 2);
    }
    return;
  }
  // Reached only for a free slot. The count and the prompt below both depend on whether a leader
  // (slot 0) or a subordinate is wanted.
  const int32_t free = ThePlayer()->GetUnbelongedMember(form->value1_ == 0);
  DrawBlueBox(
      g, SubForm::LT(u"未所属ﾒﾝﾊﾞｰ:　<0>人", String::FromInt(free)), AppData::COLOR_FONT_BLACK,
      SubForm::LT(form->value1_ == 0 ? String(u"ﾀｯﾁでﾘｰﾀﾞｰを選出") : String(u"ﾀｯﾁで部下を配属")));
}

// The member commands; taking out reads "team break-up" where it frees the whole team, and
// shows red while the team's state refuses changes.
void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Human> member = Member(form);
  // In a deck battle, taking out any member goes through the withdrawal, which empties the whole
  // team, so the label says so for subordinates too.
  const bool breakUp = form->value1_ == 0 || (member != nullptr && member->IsDeckBattle());
  Ref<java::util::Vector<Object>> rows = New<java::util::Vector<Object>>();
  for (int32_t i = 0; i < form->ary1_->Size(); ++i) {
    const int32_t id = CommandAt(form->ary1_, i);
    String label = Cast<FriendCommandEntry>(form->ary1_->ElementAt(i))->label_;
    if (id == FRIEND_COMMAND_REMOVE_FORCE && breakUp) label = u"チーム解散";
    // The rows are built anew for each drawing, so the changed label does not end up in ary1_; the
    // id stays the same and the command still works.
    rows->AddElement(New<FriendCommandEntry>(label, id));
  }
  // The last argument names the command to show in red; −1 matches none.
  DrawSubCommand(form, g, rows, GameView::VALUE_3, form->value3_, Current(form), form->value1_,
                 form->value5_ == 1, form->value4_ == 1 ? FRIEND_COMMAND_REMOVE_FORCE : -1);
}

void DrawEditForce(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  // A removal step draws nothing of this screen, not even behind its question.
  if (form->processStep_ == EDIT_FORCE_REMOVE) return;
  const bool top = form->Active();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // The guard puts the origin back however the function ends, so what this drawing does to it does
  // not reach the caller.
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y, Title(form));
  if (form->processStep_ == EDIT_FORCE_EDIT) {
    SubForm::DrawMiniBox(g, 7, 0, 214);
    g->DrawString(SubForm::LT(u"部下を決めてください"), 114, 3,
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, Rgb(200, 40, 0));
  }
  DrawWindowSubFrame(g, LIST_X - 2, LIST_Y - 2, LIST_W + 4, LIST_H + 4);
  DrawTeams(form, g, top);
  DrawLowerBox(form, g);
  // The button appears only in the team list, the one step that listens for the start key, and it
  // sends the right soft key's id.
  if (form->mode_ != MODE_EDIT && form->processStep_ == EDIT_FORCE_SELECT) {
    const String caption = form->mode_ == MODE_SURVEY_START ? u"測量開始" : u"戦闘開始";
    form->DrawExButton(g, SubForm::LT(caption), AppData::COLOR_FONT_WHITE, 114, 212,
                       Graphics::ANCHOR_CENTER, true, GameView::KEYID_SOFT2, false);
  }
  // The commands come last so that they lie over the list and the lower box.
  if (form->processStep_ == EDIT_FORCE_SUB_MENU) DrawCommands(form, g);
}

}  // namespace

// Ties the functions above to the form. The labels given here are only the first ones; the steps
// that listen to soft keys set their own each time they run.
SubFormScreen EditForceScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_HAZUSU,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitEditForce,
                       .step = ProEditForce,
                       .draw = DrawEditForce,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
