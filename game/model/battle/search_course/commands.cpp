// The course walk's commands: what the events ahead queue when the walker reaches them, and the
// interpreter that works through them against the first event: battles, chests, the goal, story
// events, residents, eggs and healing spots.

#include <cmath>

#include "game/data/course_data.h"
#include "game/data/enemy_group.h"
#include "game/data/search_event.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ext/queued_command.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_course/effect_slots.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/util/config.h"

namespace marrowtide::game {

using course_effect::ApproachingEnemy;
using data::SearchEvent;
using ext::util::Lib;
using java::util::Vector;
using main::ResEffect;
using main::ResourceIds;
using selka::common::cfg::Config;

namespace {

// A command's object is within reach from this far, and waits there this many ticks.
constexpr int32_t REACH = 16;
constexpr int32_t REACH_TICKS = 9;
// The approaching enemy shows at this height, counts its approach from this far and strikes
// from this near.
constexpr int32_t ENEMY_Y = 80;
constexpr int32_t ENEMY_NOTICE = 60;
constexpr int32_t ENEMY_STRIKE = 20;
// The battle window closes to make room for a battle, and reopens after a win.
constexpr int32_t BATTLE_WINDOW_FRAMES = 10;
constexpr int32_t REOPEN_FRAMES = 20;
// The goal: a pause before the flag, and the jumps of joy after it.
constexpr int32_t GOAL_PAUSE_TICKS = 20;
constexpr int32_t GOAL_JUMPS = 2;
// A resident talks as this kind of speaker.
constexpr int32_t TALK_RESIDENT = 3;
// A story event started from the walk names no character.
constexpr int32_t EVENT_CHAR_TYPE = -99;
// A course of this type ends in a boss battle.
constexpr int32_t COURSE_TYPE_BOSS = 4;
// The fixed battle is announced by a hit effect this far from its object.
constexpr int32_t ANNOUNCE_X = -5;
constexpr int32_t ANNOUNCE_Y = -10;
// What the lose dialog answers to go on.
constexpr int32_t LOSE_CONTINUE = 0;

// The battle steps, counted from the command's running step.
constexpr int32_t FIGHT = 0;
constexpr int32_t AFTER_WIN = 1;
constexpr int32_t AFTER_LOSS = 2;

// The element of a chest, egg or heal command that counts its ticks in reach.
constexpr int32_t CASKET_WAIT = 2;
constexpr int32_t EGG_WAIT = 3;
constexpr int32_t HEAL_WAIT = 3;

// Both chest kinds that SearchObj looks for on behalf of RunCasket and RunOpenCasket. A new kind
// of chest has to be listed here, or those commands find nothing and end without opening it.
Array<int32_t> Casket() {
  return Array<int32_t>::Of({SearchEvent::SHOW_OBJ_WOOD_CASKET, SearchEvent::SHOW_OBJ_CASKET});
}

void Push(Ref<form::SubForm> screen) {
  PlayerHooks::Call(PlayerHooks::Get().push, "PlayerHooks::push", screen);
}

// OBJ_SHOW is inverted: 1 means hidden, and DrawEventObj skips objects that carry it. The objects
// stay in the event, so their positions can still be read afterwards.
void HideAll(Ptr<SearchCourse::Event> ev) {
  for (int32_t i = 0; i < ev->obj_.Length(); ++i) ev->obj_[i][SearchEvent::OBJ_SHOW] = 1;
}

String Elements(const Array<int32_t>& scr) {
  String text;
  for (int32_t i = 0; i < scr.Length(); ++i) {
    if (i > 0) text = text + u",";
    text = text + String::FromInt(scr[i]);
  }
  return text;
}

}  // namespace

// ---- the queue ----

void SearchCourse::AddCommand(const Array<int32_t>& script) {
  // insertScriptIndex_ is -1 between commands and 1 while Script() runs one. That hands
  // QueueCommand the slot right behind the running command, so a follow-up comes before what was
  // queued earlier.
  ext::util::QueueCommand(*script_, insertScriptIndex_, script);
}

Array<int32_t> SearchCourse::GetFirstScript() {
  return script_->Size() == 0 ? Array<int32_t>() : script_->ElementAt(0);
}

// A running command sits in slot 0 and its follow-ups start at 1. Once the queue is emptied, slot
// 1 would lie past its end, so the index drops to 0. Outside a command the -1 must stay as it is.
void SearchCourse::ClearScript() {
  script_->RemoveAllElements();
  if (insertScriptIndex_ != -1) insertScriptIndex_ = 0;
}

// The zeros are the command's working memory: its step, then the enemy group, which RunBattle
// fills in when it chooses one.
void SearchCourse::AddCommandBattle() { AddCommand(Array<int32_t>::Of({SCR_BATTLE, 0, 0})); }

// Always one of the course's own chests.
void SearchCourse::AddCommandCasket() {
  AddCommand(Array<int32_t>::Of({SCR_CASKET, 0, 0, 1, -1, 0}));
}

void SearchCourse::AddCommandEventEnd() { AddCommand(Array<int32_t>::Of({SCR_EVENT_END})); }

void SearchCourse::AddCommandEventAllClear() {
  AddCommand(Array<int32_t>::Of({SCR_EVENT_ALL_CLEAR, 0, 0, 0}));
}

void SearchCourse::AddCommandOpenCasket(int32_t itemElement) {
  // Slot 1 is the step, slot 2 the ticks in reach and slot 3 the item to show. RunCasket keeps its
  // tick count in slot 2 as well, which is why both can use CASKET_WAIT.
  AddCommand(Array<int32_t>::Of({SCR_OPEN_CASKET, 0, 0, itemElement}));
}

void SearchCourse::AddCommandEvent(int32_t index) {
  AddCommand(Array<int32_t>::Of({SCR_EVENT, index}));
}

void SearchCourse::AddCommandSuspend() { AddCommand(Array<int32_t>::Of({SCR_SUSPEND})); }

void SearchCourse::AddCommandSpecifyBattle(int32_t index) {
  // The layout differs from SCR_BATTLE: here the group comes first and the step second.
  // RunBattleSteps is therefore told which slot holds the step.
  AddCommand(Array<int32_t>::Of({SCR_SPECIFY_BATTLE, index, 0, 0}));
}

void SearchCourse::AddCommandResidentTalk(int32_t index) {
  AddCommand(Array<int32_t>::Of({SCR_RESIDENT_TALK, 0, index}));
}

void SearchCourse::AddCommandEgg() { AddCommand(Array<int32_t>::Of({SCR_EGG, 0, 0, 0})); }

void SearchCourse::AddCommandHeal(bool full) {
  // The last slot is a half flag, the reverse of the argument: full=true stores 0 and heals the
  // whole amount, full=false stores 1 and halves it.
  AddCommand(Array<int32_t>::Of({SCR_HEAL, 0, 0, 0, full ? 0 : 1}));
}

// ---- the interpreter ----

bool SearchCourse::Script() {
  // The result is false when there is no event or a command returns END, and true when a command
  // waits or the queue has been worked off. Finished commands are followed by the next one within
  // the same call, so several can run in one tick.
  if (event_->Size() == 0) return false;
  while (script_->Size() > 0) {
    if (event_->Size() == 0) return false;
    // The interpreter keeps its own handles: a command may clear the queue or the events.
    const Array<int32_t> scr = script_->ElementAt(0);
    Ref<Event> ev = event_->ElementAt(0);
    // From here until the reset to -1, whatever the command queues goes behind it. The reset is
    // needed on the exception path too, or later calls from outside would be queued as if a
    // command were still running.
    insertScriptIndex_ = 1;
    Step step;
    try {
      step = RunCommand(scr, ev);
    } catch (const Exception&) {
      insertScriptIndex_ = -1;
      if (Config::PRINT) Lib::Log(String(u"script=") + Elements(scr));
      throw;
    }
    insertScriptIndex_ = -1;
    // A waiting command stays at the head. The next call runs it again, and it resumes from the
    // step it has written into its own elements.
    if (step == Step::WAIT) return true;
    if (step == Step::END) return false;
    // The command may have cleared or changed the queue itself, so the head is removed only if it
    // is still this command. Removing it blindly could drop a different one.
    if (script_->Size() > 0 && script_->ElementAt(0) == scr) script_->RemoveElementAt(0);
  }
  return true;
}

// The const covers just the array handle: the Run methods write steps and counters into scr's
// elements, and that is how progress survives from tick to tick. Each command has its own slot
// layout, which must match the AddCommand method that builds it.
SearchCourse::Step SearchCourse::RunCommand(const Array<int32_t>& scr, Ptr<Event> ev) {
  switch (scr[0]) {
    case SCR_BATTLE:
      return RunBattle(scr, ev);
    case SCR_CASKET:
      return RunCasket(scr, ev);
    case SCR_EVENT_END:
      return RunEventEnd(ev);
    case SCR_EVENT_ALL_CLEAR:
      return RunEventAllClear(scr, ev);
    case SCR_OPEN_CASKET:
      return RunOpenCasket(scr, ev);
    case SCR_EVENT:
      apdat_->StartEvent(scr[1], EVENT_CHAR_TYPE, 0, u"");
      return Step::DONE;
    case SCR_SUSPEND:
      Suspend();
      // END leaves Script() at once, so nothing queued behind the suspension runs in this call.
      return Step::END;
    case SCR_SPECIFY_BATTLE:
      return RunSpecifyBattle(scr, ev);
    case SCR_RESIDENT_TALK:
      return RunResidentTalk(scr, ev);
    case SCR_EGG:
      return RunEgg(scr, ev);
    case SCR_HEAL:
      return RunHeal(scr, ev);
    default:
      return Step::WAIT;
  }
}

// ---- the helpers of the commands ----

bool SearchCourse::InReach(int32_t x) {
  // The bound is inclusive on both sides: for an object at 100, a walker anywhere from 84 to 116
  // is in reach.
  return std::abs(playerPosX_ - static_cast<float>(x)) <= REACH;
}

// Compares before it counts: starting from 0, nine calls return false and the tenth returns true.
// Callers check InReach first, so ticks spent walking up to the object do not count.
bool SearchCourse::WaitInReach(const Array<int32_t>& scr, int32_t wait) {
  return scr[wait]++ >= REACH_TICKS;
}

// Without a walker the motion counts as one frame long, not zero, so AdvanceMotion still has a
// valid cycle length.
int32_t SearchCourse::MotionFrames(int32_t motion) {
  Ptr<Crew> walker = GetForceFirst();
  return walker == nullptr ? 1 : walker->GetMotionMaxFrame(motion);
}

// True on the tick the frame comes back to 0, which the goal and the healing spot take as one full
// run of the motion.
bool SearchCourse::AdvanceMotion() {
  playerFrame_ = SheetFrame(playerFrame_ + 1, MotionFrames(playerOverwriteMotion_));
  return playerFrame_ == 0;
}

void SearchCourse::SetWalkerMotion(int32_t motion, int32_t frame) {
  playerOverwriteMotion_ = motion;
  playerFrame_ = frame;
}

// ---- battles ----

void SearchCourse::MakeBattle(int32_t groupID, bool isBossBattle) {
  // DrawSearch loads the same resources when it finds them missing. Doing so here as well lets a
  // battle start before the strip has been drawn.
  if (res_ == nullptr) res_ = course_->LoadResource();
  battle_ = New<SearchBattle>(res_, groupID, course_->lv_, isBossBattle);
}

void SearchCourse::PushLose() {
  dialog_ = PlayerHooks::Call(PlayerHooks::Get().loseDialog, "PlayerHooks::loseDialog",
                              continueCount_, Ptr<Object>(course_));
  Push(dialog_);
}

// Step 0 picks the group and shows its leader, step 1 walks until the enemy strikes, step 2 plays
// the strike mark and creates the battle. From 3 on the shared steps take over: 3 fights, 4
// follows a win, 5 a loss.
SearchCourse::Step SearchCourse::RunBattle(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t STEP = 1;
  constexpr int32_t GROUP = 2;
  switch (scr[STEP]) {
    case 0: {
      // Kept in the command because the battle is created two steps later and must use the group
      // whose leader was shown approaching.
      scr[GROUP] = course_->ChoiceEnemyGroupIndex();
      const Array<int32_t> leader = apdat_->enemyGroupList_[scr[GROUP]]->GetGroupLeader();
      AddEffectApperEnemy(ev->obj_[0][SearchEvent::OBJ_X], ENEMY_Y, leader[0], leader[1]);
      scr[STEP] = 1;
      return Step::WAIT;
    }
    case 1: {
      const Array<int32_t> enemy = GetFirstEffect(EFF_TYPE_APPER_ENEMY);
      if (enemy.IsNull()) {
        // Nothing to wait for: the battle starts.
        scr[STEP] = 2;
        return Step::WAIT;
      }
      const float distance = std::abs(playerPosX_ - static_cast<float>(enemy[ApproachingEnemy::X]));
      // STEPS drives the enemy's arc in DrawApproachingEnemy, at 163 per tick up to 4096. The arc
      // is complete at 26 ticks, since 25 give 4075. Beyond a distance of 60 the enemy does not
      // move along it.
      if (distance <= ENEMY_NOTICE) enemy[ApproachingEnemy::STEPS] += 1;
      if (distance <= ENEMY_STRIKE) {
        apdat_->PlaySe(ResourceIds::RESSND_SE_DAMAGE);
        enemy[ApproachingEnemy::APPROACHING] = 0;
        scr[STEP] = 2;
        return Step::WAIT;
      }
      ScriptWalk();
      return Step::WAIT;
    }
    case 2: {
      const Array<int32_t> enemy = GetFirstEffect(EFF_TYPE_APPER_ENEMY);
      // With no enemy effect there is no mark to play, so the battle is created at once. Otherwise
      // the mark's frame is advanced until it wraps to 0, which is also the value at which the
      // drawing leaves the mark out.
      bool struck = true;
      if (!enemy.IsNull()) {
        int32_t& mark = enemy[ApproachingEnemy::HIT_FRAME];
        mark = SheetFrame(mark + 1, SheetFrames(apdat_->resEffect_, ResEffect::RESEFFECT_SEB_HIT));
        struck = mark == 0;
      }
      if (struck) {
        scr[STEP] = 3;
        MakeBattle(scr[GROUP], course_->IsNightmare() && IsLastBattle(ev));
      }
      return Step::WAIT;
    }
    default:
      return RunBattleSteps(scr, ev, STEP, 3, false);
  }
}

// Step 0 places the announcing effect and step 1 waits for it. The shared steps begin at 2, so 2
// fights, 3 follows a win and 4 a loss.
SearchCourse::Step SearchCourse::RunSpecifyBattle(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t GROUP = 1;
  constexpr int32_t STEP = 2;
  switch (scr[STEP]) {
    case 0:
      scr[STEP] = 1;
      AddEffectNormal(ResEffect::RESEFFECT_SEB_HIT, ev->obj_[0][SearchEvent::OBJ_X] + ANNOUNCE_X,
                      ev->obj_[0][SearchEvent::OBJ_Y] + ANNOUNCE_Y);
      return Step::WAIT;
    case 1:
      // Counts plain effects of whatever origin, so another one still playing also delays the
      // battle.
      if (CheckEffectNum(EFF_TYPE_NORMAL) > 0) return Step::WAIT;
      MakeBattle(scr[GROUP], course_->type_ == COURSE_TYPE_BOSS);
      scr[STEP] = 2;
      return Step::WAIT;
    default:
      return RunBattleSteps(scr, ev, STEP, 2, true);
  }
}

// Both battle commands share these steps. `step` is the slot holding the step and `running` its
// value while fighting: a random battle at 5 with running 3 gives 2, AFTER_LOSS. `fixed` marks a
// battle whose objects are hidden after a win.
SearchCourse::Step SearchCourse::RunBattleSteps(const Array<int32_t>& scr, Ptr<Event> ev,
                                                int32_t step, int32_t running, bool fixed) {
  switch (scr[step] - running) {
    case FIGHT:
      return RunFight(scr, ev, step, fixed);
    case AFTER_WIN:
      return OpenWindow(REOPEN_FRAMES) ? Step::DONE : Step::WAIT;
    case AFTER_LOSS:
      return RunAfterLoss(scr, ev, step, running, fixed);
    default:
      return Step::WAIT;
  }
}

SearchCourse::Step SearchCourse::RunFight(const Array<int32_t>& scr, Ptr<Event> ev, int32_t step,
                                          bool fixed) {
  // A battle missing after a load counts as won.
  if (battle_ == nullptr) {
    // Adding the offset is enough because this method runs only at FIGHT, offset 0: the step goes
    // from 3 to 4 in a random battle and from 2 to 3 in a fixed one.
    scr[step] += AFTER_WIN;
    return Step::WAIT;
  }
  Ptr<Player> player = apdat_->player_;
  // Until such a battle has ended, it is handed to a screen of its own and not updated here. Once
  // its state is STATE_BATTLE_END, control falls through to the outcome below.
  if (player->IsCheerBattle() && battle_->state_ != SearchBattle::STATE_BATTLE_END) {
    Push(PlayerHooks::Call(PlayerHooks::Get().questBattle, "PlayerHooks::questBattle",
                           Ptr<SearchBattle>(battle_), Ptr<data::CourseData>(course_)));
    return Step::WAIT;
  }
  CloseWindow(BATTLE_WINDOW_FRAMES);
  // The battle view may hold the battle too; the walk's own handle keeps it while it runs.
  Ref<SearchBattle> battle = battle_;
  if (battle->Update(nullptr)) return Step::WAIT;
  RemoveEffect(EFF_TYPE_APPER_ENEMY);
  switch (battle->battleEndState_) {
    case FieldBase::BATTLE_END_STATE_WIN: {
      // The drops are read from the battle, so they go into the player's reserve before Dispose.
      Ptr<Vector<FieldBase::DropItem>> drops = battle->dropItem_;
      for (int32_t i = 0; drops != nullptr && i < drops->Size(); ++i) {
        Ptr<FieldBase::DropItem> drop = drops->ElementAt(i);
        player->AddReserveCasketBattle(Array<Ref<Object>>::Of(
            {New<java::util::ValueBox<Array<int32_t>>>(drop->info_), Ref<Object>(drop->crew_)}));
      }
      if (fixed) HideAll(ev);
      battle->Dispose();
      battle_ = nullptr;
      scr[step] += AFTER_WIN;
      break;
    }
    case FieldBase::BATTLE_END_STATE_LOSE:
      // A lost battle is kept, because RunAfterLoss restarts that same object if the player
      // continues. The count is raised here and not in PushLose, so showing the dialog again does
      // not count as another loss.
      continueCount_ += 1;
      PushLose();
      scr[step] += AFTER_LOSS;
      break;
    default:
      scr[step] += AFTER_WIN;
      break;
  }
  return Step::WAIT;
}

SearchCourse::Step SearchCourse::RunAfterLoss(const Array<int32_t>& scr, Ptr<Event> ev,
                                              int32_t step, int32_t running, bool fixed) {
  // The step is stored in the command but the dialog is not. If the handle is gone there is no
  // answer to read, so the dialog is shown again.
  if (dialog_ == nullptr) {
    PushLose();
    return Step::WAIT;
  }
  const int32_t answer = ScreenResult(dialog_);
  dialog_ = nullptr;
  if (answer != LOSE_CONTINUE) {
    if (battle_ != nullptr) battle_->Dispose();
    battle_ = nullptr;
    // Queued behind this command, which then ends as DONE, so Script() reaches the suspension in
    // the same call.
    AddCommandSuspend();
    return Step::DONE;
  }
  // The whole party and every monster of the crew are healed, and the same battle starts again
  // at once.
  Ref<Vector<Human>> force = apdat_->player_->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Crew> crew = force->ElementAt(i)->GetCrew();
    crew->battleHP_ = crew->GetHPMax();
    crew->battleSP_ = crew->GetMPMax();
  }
  Ptr<Vector<Human>> walkers =
      apdat_->humans_.IsNull() ? nullptr : apdat_->humans_[main::AppData::HUMAN_CREW];
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Crew> crew = walkers->ElementAt(i)->GetCrew();
    if (crew->Type() != Crew::TYPE_MONSTER) continue;
    crew->battleHP_ = crew->GetHPMax();
    crew->battleSP_ = crew->GetMPMax();
  }
  if (battle_ != nullptr) battle_->ContinueInit(1);
  // The step goes back to fighting, and the health is already refilled, before AutoSave, so it
  // does not run on the defeated state. The call below then plays the first tick of the fight
  // without waiting for the next one.
  scr[step] = running + FIGHT;
  apdat_->AutoSave();
  return RunBattleSteps(scr, ev, step, running, fixed);
}

// ---- chests ----

SearchCourse::Step SearchCourse::RunCasket(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t STEP = 1;
  constexpr int32_t FROM_COURSE = 3;
  constexpr int32_t DONE_MARK = 5;
  switch (scr[STEP]) {
    case 0: {
      const int32_t chest = SearchObj(ev->obj_, Casket());
      // With no visible chest there is nothing to open, and walking on would have no target, so
      // the command ends.
      if (chest == -1) return Step::DONE;
      if (!InReach(ev->obj_[chest][SearchEvent::OBJ_X])) {
        ScriptWalk();
        return Step::WAIT;
      }
      if (!WaitInReach(scr, CASKET_WAIT)) return Step::WAIT;
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 0);
      const Array<int32_t> info = scr[FROM_COURSE] == 1 ? course_->GetCasketInfo() : casketInfo_;
      if (info.IsNull()) return Step::DONE;
      // The gain is reserved before its animation starts, so it does not depend on the effect
      // playing to its end.
      apdat_->player_->AddReserveCasketNormal(info);
      AddEffectgetCasket(ev->obj_[0][SearchEvent::OBJ_X], 0, ev->obj_[0][SearchEvent::OBJ_TYPE]);
      scr[DONE_MARK] = 0;
      scr[STEP] = 1;
      // The effect draws the chest itself while it is lifted, so the event's own must disappear or
      // it would be seen twice.
      ev->obj_[chest][SearchEvent::OBJ_SHOW] = 1;
      return Step::WAIT;
    }
    case 1:
      if (CheckEffectNum(EFF_TYPE_GET_CASKET) == 0) scr[STEP] = 2;
      return Step::WAIT;
    default:
      SetWalkerMotion(-1, 0);
      return Step::DONE;
  }
}

SearchCourse::Step SearchCourse::RunOpenCasket(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t STEP = 1;
  constexpr int32_t ITEM = 3;
  // Past step 0 the command has nothing left to do but outlast its effect.
  if (scr[STEP] != 0) return CheckEffectNum(EFF_TYPE_OPEN_CASKET) > 0 ? Step::WAIT : Step::DONE;
  const int32_t chest = SearchObj(ev->obj_, Casket());
  if (chest == -1) return Step::DONE;
  const Array<int32_t> obj = ev->obj_[chest];
  if (!InReach(obj[SearchEvent::OBJ_X])) {
    ScriptWalk();
    return Step::WAIT;
  }
  if (!WaitInReach(scr, CASKET_WAIT)) return Step::WAIT;
  obj[SearchEvent::OBJ_SHOW] = 1;
  // The item is passed on for display: DrawOpenedChest looks it up in itemElementList_ and draws
  // none if the number is out of range. This method adds nothing to the player's reserve.
  AddEffectOpenCasket(obj[SearchEvent::OBJ_TYPE], obj[SearchEvent::OBJ_X], obj[SearchEvent::OBJ_Y],
                      scr[ITEM]);
  scr[STEP] = 1;
  return Step::WAIT;
}

// ---- the end of an event and the goal ----

SearchCourse::Step SearchCourse::RunEventEnd(Ptr<Event> ev) {
  // Effects still playing belong to the event that is ending, so it is held until the list is
  // empty.
  if (effect_->Size() > 0) return Step::WAIT;
  SetWalkerMotion(-1, 0);
  apdat_->searchEventList_[ev->id_]->exeNum_ += 1;
  ClearEffect();
  // The last event is not removed. Script() stops at once when there are no events, so the goal
  // sequence would not run, and it also needs that event to hide its objects.
  if (event_->Size() >= 2) {
    event_->RemoveElementAt(0);
  } else {
    AddCommandEventAllClear();
  }
  return Step::DONE;
}

SearchCourse::Step SearchCourse::RunEventAllClear(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t STEP = 1;
  constexpr int32_t COUNTER = 2;
  switch (scr[STEP]) {
    case 0:
      HideAll(ev);
      playerFrame_ = 0;
      scr[STEP] = 1;
      scr[COUNTER] = 0;
      return Step::WAIT;
    case 1:
      if (scr[COUNTER]++ >= GOAL_PAUSE_TICKS) {
        // Zero means set: DrawSearch shows the course as 100 percent done once clearFlag_ is 0.
        // With the pause counted from 0, this happens on the 21st tick of the step.
        clearFlag_ = 0;
        scr[STEP] = 2;
        scr[COUNTER] = 0;
        AddEffectClearFlag(FloatToInt(playerPosX_), 0);
      }
      return Step::WAIT;
    case 2:
      if (CheckEffectNum(EFF_TYPE_CLEAR_FLAG) > 0) return Step::WAIT;
      playerFrame_ = 0;
      scr[STEP] = 3;
      scr[COUNTER] = 0;
      return Step::WAIT;
    default:
      playerOverwriteMotion_ = Crew::MOTION_JOY_JUMP;
      // The order matters: the counter moves only when a jump has finished. It is compared before
      // it is raised, so with GOAL_JUMPS at 2 the counts 0 and 1 go on and the third finished jump
      // ends the course.
      if (AdvanceMotion() && scr[COUNTER]++ >= GOAL_JUMPS) {
        courseClear_ = 0;
        event_->RemoveAllElements();
        ClearScript();
        return Step::END;
      }
      return Step::WAIT;
  }
}

// ---- residents, eggs and healing spots ----

SearchCourse::Step SearchCourse::RunResidentTalk(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t SHOWN = 1;
  constexpr int32_t MESSAGE = 2;
  // The talk is opened on the first run and the command ends on the next one. Without this mark
  // the same talk would be pushed again.
  if (scr[SHOWN] != 0) return Step::DONE;
  scr[SHOWN] = 1;
  Push(PlayerHooks::Call(PlayerHooks::Get().talk, "PlayerHooks::talk", scr[MESSAGE], TALK_RESIDENT,
                         ev->obj_[0][SearchEvent::OBJ_INDEX]));
  return Step::WAIT;
}

// The egg's place is the event's first object, and its OBJ_INDEX is matched against number_ in
// eggs_. If no entry matches, the place is still hidden and the command ends without a gain.
SearchCourse::Step SearchCourse::RunEgg(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t STEP = 1;
  if (scr[STEP] != 0) return CheckEffectNum(EFF_TYPE_GET_EGG) > 0 ? Step::WAIT : Step::DONE;
  const Array<int32_t> obj = ev->obj_[0];
  if (!InReach(obj[SearchEvent::OBJ_X])) {
    ScriptWalk();
    return Step::WAIT;
  }
  if (!WaitInReach(scr, EGG_WAIT)) return Step::WAIT;
  obj[SearchEvent::OBJ_SHOW] = 1;
  for (int32_t i = eggs_->Size() - 1; i >= 0; --i) {
    Ref<CourseEgg> entry = eggs_->ElementAt(i);
    if (entry->number_ != obj[SearchEvent::OBJ_INDEX]) continue;
    const int32_t colour = entry->egg_->GetImgIndex();
    apdat_->player_->AddReserveCasketEgg(entry->egg_);
    eggs_->RemoveElementAt(i);
    // An egg without an image has already been added to the reserve, but there is nothing to draw,
    // so the effect and its wait are skipped.
    if (colour == -1) return Step::DONE;
    AddEffectGetEgg(colour, obj[SearchEvent::OBJ_X], obj[SearchEvent::OBJ_Y]);
    scr[STEP] = 1;
    return Step::WAIT;
  }
  return Step::DONE;
}

SearchCourse::Step SearchCourse::RunHeal(const Array<int32_t>& scr, Ptr<Event> ev) {
  constexpr int32_t STEP = 1;
  constexpr int32_t HALF = 4;
  switch (scr[STEP]) {
    case 0: {
      const Array<int32_t> obj = ev->obj_[0];
      if (!InReach(obj[SearchEvent::OBJ_X])) {
        ScriptWalk();
        return Step::WAIT;
      }
      if (!WaitInReach(scr, HEAL_WAIT)) return Step::WAIT;
      obj[SearchEvent::OBJ_SHOW] = 1;
      SetWalkerMotion(Crew::MOTION_JOY_JUMP, 0);
      AddEffectHeal(FloatToInt(playerPosX_), FloatToInt(playerPosY_));
      apdat_->PlaySe(ResourceIds::RESSND_SE_KIRAN);
      scr[STEP] = 1;
      return Step::WAIT;
    }
    case 1:
      // The jump plays through once before the healing is applied in the last step.
      if (AdvanceMotion()) scr[STEP] = 2;
      return Step::WAIT;
    default: {
      const int32_t divisor = scr[HALF] == 1 ? 2 : 1;
      Ref<Vector<Human>> force = apdat_->player_->GetSearceForce(false);
      for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
        Ptr<Crew> crew = force->ElementAt(i)->GetCrew();
        // The dead are passed over, so a healing spot does not revive, unlike continuing after a
        // lost battle, which refills the whole party.
        if (crew->IsDead()) continue;
        // Parameter 0 sizes the HP gain and parameter 1 the SP gain. With a value of 80, a full
        // heal adds 80 and a half heal 40.
        crew->AddBattleHP(crew->GetParam(0) / divisor);
        crew->AddBattleSP(crew->GetParam(1) / divisor);
      }
      return Step::DONE;
    }
  }
}

}  // namespace marrowtide::game
