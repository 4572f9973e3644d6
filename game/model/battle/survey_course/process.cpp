// One tick of the survey: the window opens, the progress runs and calls the area's enemies on
// deck and at the end its boss, a defeat offers a continue, and the window closes on the result.

#include <algorithm>

#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;

namespace {

// The window slides over this many frames, and out over fewer while the boss is fought.
constexpr int32_t WINDOW_FRAMES = 20;
constexpr int32_t BATTLE_WINDOW_FRAMES = 10;
// The fixed event that follows a withdrawal from a deck defeat.
constexpr int32_t EVENT_SURVEY_WITHDRAW = 101;
// The sailing animation's counter wraps here.
constexpr int32_t ANIME_WRAP = 2147483647;
// These two are the indexes of the sides in the player's battleGroup_, which GroupCount reads.
constexpr int32_t PLAYER_GROUPS = 0;
constexpr int32_t ENEMY_GROUPS = 1;
// The boss battle's steps.
constexpr int32_t BOSS_GATHER = 0;
// The current step is kept in the queued command's own array at index 1, so it is saved and loaded
// with the queue.
constexpr int32_t BOSS_WALK = 1;
constexpr int32_t BOSS_MAKE = 2;
constexpr int32_t BOSS_FIGHT = 3;
constexpr int32_t BOSS_LOST = 4;
// Any other answer from the defeat dialog counts as a withdrawal.
constexpr int32_t LOSE_CONTINUE = 0;

// Null while there are no human lists, so callers test the pointer in their loop conditions.
Ptr<Vector<Human>> Walkers() {
  Ptr<main::AppData> app = SurveyCourse::apdat_;
  return app->humans_.IsNull() ? nullptr
                               : Ptr<Vector<Human>>(app->humans_[main::AppData::HUMAN_CREW]);
}

// Calls `fn` for every walker of the battle force whose crew member still stands.
template <class Fn>
void ForLivingForce(Fn fn) {
  Ptr<Vector<Human>> walkers = Walkers();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Human> h = walkers->ElementAt(i);
    if (h->IsForce() && !h->GetCrew()->IsDead()) fn(h);
  }
}

void Heal(Ptr<Crew> crew) {
  crew->battleHP_ = crew->GetHPMax();
  crew->battleSP_ = crew->GetMPMax();
}

// A missing group table and a missing side both count as 0, so callers can compare the result
// without null checks of their own.
int32_t GroupCount(Ptr<Player> player, int32_t side) {
  if (player->battleGroup_.IsNull() || player->battleGroup_[side] == nullptr) return 0;
  return player->battleGroup_[side]->Size();
}

void Push(Ref<form::SubForm> screen) {
  PlayerHooks::Call(PlayerHooks::Get().push, "PlayerHooks::push", screen);
}

}  // namespace

// The length passed on is at least 1, even for an area whose length is 0.
int32_t SurveyCourse::GetRatio() {
  const int32_t ratio = Lib::GetRatio(progress_, std::max(GetLandArea()->length_, 1));
  // Holding the ratio at 99 also holds back the boss: SurveyTick compares its call at 100 with
  // this value, so it falls due only when no enemy group is left.
  return ratio == 100 && GroupCount(apdat_->player_, ENEMY_GROUPS) > 0 ? 99 : ratio;
}

bool SurveyCourse::Process() {
  // The counter returns to 0 instead of taking the value 2147483647, so adding 1 to it can never
  // overflow.
  drawSailingAnime_ = drawSailingAnime_ + 1 >= ANIME_WRAP ? 0 : drawSailingAnime_ + 1;
  switch (processStep_) {
    case PRO_OPEN_WINDOW:
      if (OpenWindow(WINDOW_FRAMES)) {
        processStep_ = PRO_SURVEY;
        // These boarders come on top of the calls in event_. The progress starts to run only after
        // this command has left the queue.
        AddCommandCallEnemy();
      }
      return true;
    case PRO_SURVEY:
      SurveyTick();
      return true;
    case PRO_CLOSE_WINDOW:
      if (CloseWindow(WINDOW_FRAMES)) {
        processStep_ = PRO_END;
        // The step is set before the save, so a record written here holds PRO_END and a loaded
        // survey goes straight on to its outcome.
        apdat_->AutoSave();
      }
      return true;
    case PRO_END: {
      // The flag is 0 only after a boss victory. A survey given up after a defeat ends here with
      // no clear screen and leaves the force as it is.
      if (clearFlag_ != 0) return false;
      Push(PlayerHooks::Call(PlayerHooks::Get().surveyClear, "PlayerHooks::surveyClear",
                             GetLandArea()));
      Ref<Vector<Human>> force = apdat_->player_->GetQuestForce(true, false);
      for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
        Ptr<Human> h = force->ElementAt(i);
        h->ClearScript();
        h->ChangeState(Human::STATE_NORMAL);
        h->hide_ = 1;
      }
      return false;
    }
    default:
      return true;
  }
}

void SurveyCourse::SurveyTick() {
  // A running boss battle has its own defeat handling in RunAfterBossLoss. If CheckDefeat ran as
  // well, it would take the answer from dialog_ first.
  if (battle_ == nullptr && CheckDefeat()) return;
  // A tick either advances the progress or works on the queue, so the ship makes no headway while
  // a command waits.
  if (script_->Size() == 0) {
    progress_ = std::min(progress_ + 1, GetLandArea()->length_);
    // Walking backwards lets a call be removed without shifting the entries still to be visited.
    for (int32_t i = event_->Size() - 1; i >= 0; --i) {
      const Array<int32_t> call = event_->ElementAt(i);
      // A call is due once the ratio reaches or passes its percentage. With a length of 4 the
      // ratio moves in steps of 25, so the call at 20 is made at 25.
      if (call[1] > GetRatio()) continue;
      if (call[0] == EVENT_CALL_BOSS) {
        AddCommandCallBoss();
      } else {
        AddCommandCallEnemy();
      }
      event_->RemoveElementAt(i);
    }
    return;
  }
  if (!Script()) processStep_ = PRO_CLOSE_WINDOW;
}

bool SurveyCourse::CheckDefeat() {
  if (dialog_ != nullptr) {
    const int32_t answer = ScreenResult(dialog_);
    dialog_ = nullptr;
    if (answer != LOSE_CONTINUE) {
      apdat_->eventList_[EVENT_SURVEY_WITHDRAW]->ExeEvent();
      processStep_ = PRO_CLOSE_WINDOW;
    } else {
      Ptr<Vector<Human>> walkers = Walkers();
      // The loop goes over the whole battle force instead of using ForLivingForce, because the
      // fallen are the ones who must be refilled.
      for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
        if (walkers->ElementAt(i)->IsForce()) Heal(walkers->ElementAt(i)->GetCrew());
      }
      apdat_->AutoSave();
    }
    return true;
  }
  bool standing = false;
  ForLivingForce([&](Ptr<Human>) { standing = true; });
  // The force is beaten only when no living walker of it is left and no player group remains. With
  // no walkers at all, the groups alone decide.
  if (standing || GroupCount(apdat_->player_, PLAYER_GROUPS) > 0) return false;
  continueCount_ += 1;
  PushLose();
  return true;
}

void SurveyCourse::PushLose() {
  // The screen is kept in dialog_ so that a later tick can read its answer. Callers raise
  // continueCount_ first when the defeat is a new one.
  dialog_ = PlayerHooks::Call(PlayerHooks::Get().loseDialog, "PlayerHooks::loseDialog",
                              continueCount_, Ptr<Object>(GetLandArea()));
  Push(dialog_);
}

// ---- the commands ----

bool SurveyCourse::Script() {
  while (script_->Size() > 0) {
    // The handle shares its numbers with the queued command, so a step written through it is what
    // the next tick reads.
    const Array<int32_t> scr = script_->ElementAt(0);
    // While a command runs, AddCommand inserts from index 1 on. RunCallBoss relies on this: its
    // boss battle lands right behind it and becomes the head when the call is removed.
    insertScriptIndex_ = 1;
    Step step = Step::WAIT;
    try {
      switch (scr[0]) {
        case SCR_CALL_ENEMY:
          step = RunCallEnemy();
          break;
        case SCR_CALL_BOSS:
          step = RunCallBoss();
          break;
        case SCR_BOSS_BATTLE:
          step = RunBossBattle(scr);
          break;
        case SCR_AUTO_SAVE:
          apdat_->AutoSave();
          step = Step::DONE;
          break;
        default:
          break;
      }
    } catch (const Exception&) {
      // Without this reset, commands added after the exception would still be inserted as if a
      // command were running.
      insertScriptIndex_ = -1;
      throw;
    }
    insertScriptIndex_ = -1;
    switch (step) {
      case Step::DONE:
        // The head is compared first because the handler may have changed the queue; only the
        // command that has just run may be removed.
        if (script_->Size() > 0 && script_->ElementAt(0) == scr) script_->RemoveElementAt(0);
        break;
      case Step::AGAIN:
        break;
      case Step::WAIT:
        return true;
      case Step::END:
        return false;
    }
  }
  return true;
}

SurveyCourse::Step SurveyCourse::RunCallEnemy() {
  // The enemies come from the area under the ship's vehicle, not from landAreaIndex_. If any link
  // of the chain is missing, the command ends without calling anyone.
  Ptr<Ship> ship = apdat_->player_->currentShip_;
  Ref<WorldVehicle> vehicle = ship == nullptr ? nullptr : ship->parent_.Lock();
  Ptr<map::LandChip> chip = vehicle == nullptr ? nullptr : vehicle->GetUnderChip();
  Ptr<data::LandArea> area = chip == nullptr ? nullptr : chip->GetArea();
  if (area != nullptr) apdat_->player_->CallUpperDeckEnemy(area);
  return Step::DONE;
}

SurveyCourse::Step SurveyCourse::RunCallBoss() {
  Ptr<Player> player = apdat_->player_;
  // The boss waits until the deck is free of enemies, then until the player's own groups are gone
  // too. Until then the command is tried again each tick.
  if (GroupCount(player, ENEMY_GROUPS) > 0) return Step::WAIT;
  player->RemoveAllBattleForce();
  if (GroupCount(player, PLAYER_GROUPS) > 0) return Step::WAIT;
  apdat_->AddPopup(selka::tessel::util::Language::TranslateText(u"ボス出現!!", false));
  AddCommandBossBattle();
  return Step::DONE;
}

SurveyCourse::Step SurveyCourse::RunBossBattle(const Array<int32_t>& scr) {
  constexpr int32_t STEP = 1;
  switch (scr[STEP]) {
    case BOSS_GATHER: {
      Ptr<Ship> ship = apdat_->player_->currentShip_;
      Ptr<map::DeckMap> deck = ship == nullptr ? nullptr : Ptr<map::DeckMap>(ship->deck_);
      // A walker called to the boss leaves whatever it was doing, its place in a line too.
      ForLivingForce([&](Ptr<Human> h) {
        h->Clear();
        h->ChangeState(Human::STATE_DECK_BATTLE);
        if (deck != nullptr && !deck->bossPos_.IsNull()) {
          h->AddCommandChangeMapRoute(deck, deck->bossPos_[0], deck->bossPos_[1]);
        }
      });
      scr[STEP] = BOSS_WALK;
      return Step::WAIT;
    }
    case BOSS_WALK: {
      bool walking = false;
      ForLivingForce([&](Ptr<Human> h) { walking = walking || h->script_->Size() > 0; });
      if (!walking) scr[STEP] = BOSS_MAKE;
      return Step::WAIT;
    }
    case BOSS_MAKE:
      // After a continued defeat the old battle is still there and is used again, which is how the
      // boss keeps its wounds.
      if (battle_ == nullptr) {
        Ptr<data::LandArea> area = GetLandArea();
        battle_ = New<SearchBattle>(resBattle_, area->bossGroup_, area->enemyLv_, int8_t{0});
      }
      scr[STEP] = BOSS_FIGHT;
      return Step::WAIT;
    case BOSS_FIGHT:
      return RunBossFight(scr);
    case BOSS_LOST:
      return RunAfterBossLoss(scr);
    default:
      return Step::WAIT;
  }
}

SurveyCourse::Step SurveyCourse::RunBossFight(const Array<int32_t>& scr) {
  // Called on every tick of the fight, this slides the window out while processStep_ stays at
  // PRO_SURVEY.
  CloseWindow(BATTLE_WINDOW_FRAMES);
  // The battle view may hold the battle too; this handle keeps it while it runs.
  Ref<SearchBattle> battle = battle_;
  if (battle->Update(nullptr)) return Step::WAIT;
  switch (battle->battleEndState_) {
    case FieldBase::BATTLE_END_STATE_LOSE:
      continueCount_ += 1;
      PushLose();
      scr[1] = BOSS_LOST;
      return Step::WAIT;
    case FieldBase::BATTLE_END_STATE_WIN: {
      Ptr<Vector<FieldBase::DropItem>> drops = battle->dropItem_;
      for (int32_t i = 0; drops != nullptr && i < drops->Size(); ++i) {
        Ptr<FieldBase::DropItem> drop = drops->ElementAt(i);
        // The drops go into the player's reserve before the battle that holds them is disposed of.
        apdat_->player_->AddReserveCasketBattle(Array<Ref<Object>>::Of(
            {New<java::util::ValueBox<Array<int32_t>>>(drop->info_), Ref<Object>(drop->crew_)}));
      }
      clearFlag_ = 0;
      battle->Dispose();
      battle_ = nullptr;
      ClearScript();
      return Step::END;
    }
    default:
      return Step::WAIT;
  }
}

SurveyCourse::Step SurveyCourse::RunAfterBossLoss(const Array<int32_t>& scr) {
  // The dialog is not part of the record, so a survey loaded at this step has none. It is shown
  // again without counting another defeat.
  if (dialog_ == nullptr) {
    PushLose();
    return Step::WAIT;
  }
  const int32_t answer = ScreenResult(dialog_);
  dialog_ = nullptr;
  if (answer != LOSE_CONTINUE) {
    if (battle_ != nullptr) battle_->Dispose();
    battle_ = nullptr;
    ClearScript();
    return Step::END;
  }
  // Every team and every monster is refilled and walks to the boss again, who keeps its wounds.
  Ptr<Vector<Vector<Human>>> forces = apdat_->player_->GetForce();
  for (int32_t i = 0; forces != nullptr && i < forces->Size(); ++i) {
    Ptr<Vector<Human>> team = forces->ElementAt(i);
    for (int32_t j = 0; team != nullptr && j < team->Size(); ++j)
      Heal(team->ElementAt(j)->GetCrew());
  }
  Ptr<Vector<Human>> walkers = Walkers();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Human> h = walkers->ElementAt(i);
    if (h->GetCrew()->Type() != Crew::TYPE_MONSTER) continue;
    h->hide_ = 1;
    Heal(h->GetCrew());
  }
  // The window is set to the last frame of its opening, 10 of 10, so it is back at once and the
  // next fight can slide it out again.
  openState_ = OPEN_STATE_OPEN;
  openFrame_ = BATTLE_WINDOW_FRAMES;
  activeLength_ = BATTLE_WINDOW_FRAMES;
  if (battle_ != nullptr) battle_->ContinueInit(0);
  // The step is reset before the save is queued, so the record starts again from the gathering.
  // The queue is then the save followed by this command, which Step::AGAIN runs in that order.
  scr[1] = BOSS_GATHER;
  InsertCommandAutoSave();
  return Step::AGAIN;
}

}  // namespace marrowtide::game
