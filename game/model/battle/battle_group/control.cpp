// The battle group's tick: its decisions (the posts of a battle being set up, the end of a fight,
// the wander and escape of idle enemies, the choice of a target and of the side to attack it
// from) and its update of fighters and position.

#include "game/data/deck_obj_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

// An enemy group that has held a target this long without fighting leaves.
constexpr int32_t FORCE_REMOVE_TIME = 3601;
// An enemy group walks at one and a half times the base speed, a player group holding a monster
// at three quarters of it.
constexpr float ENEMY_SPEED = 4.1812496f;
constexpr float MONSTER_TEAM_SPEED = 2.0906248f;

// A group's type doubles as the index of its list, so TYPE_PLAYER and TYPE_ENEMY must stay in step
// with the order of the player's battleGroup_ array.
Ptr<Vector<BattleGroup>> Groups(int32_t list) {
  return AppData::GetInstance()->player_->battleGroup_[list];
}

}  // namespace

// ---- speed and state ----

float BattleGroup::GetRapid() {
  if (type_ == TYPE_ENEMY) return ENEMY_SPEED;
  // One monster in any line slows the whole group. Fighters already moved to deadFighter_ are not
  // looked at, so the group speeds up once its last monster has left the lines.
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) {
      if (Is<Monster>(fighters->ElementAt(i)->crew_)) return MONSTER_TEAM_SPEED;
    }
  }
  return ENEMY_SPEED;
}

float BattleGroup::GetMoveSpeed() { return GetRapid(); }

// Only the state is recorded. The queue and targetGroup_ stay as they are, so code that ends a
// fight must clear the target itself.
void BattleGroup::ChangeState(int32_t state) { state_ = state; }

// The caller's speed factor is ignored; MoveBase is given 0 whatever is passed.
bool BattleGroup::Move(float x, float y, float) { return MoveBase(x, y, 0); }

// ---- the update ----

bool BattleGroup::Update(int32_t index) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  // A group with empty lines lets go of its target at once, though it may live on while deaths
  // play. A player group fighting it then finds no target behind its target and goes back to
  // normal.
  if (IsAllDead()) targetGroup_ = nullptr;
  if (type_ == TYPE_ENEMY) {
    if (targetGroup_.Lock() != nullptr) {
      forceRemoveTime_++;
      // The counter restarts when the escape is queued. Otherwise the next tick would pass the
      // test again, clear the queue and throw away the escape just added.
      if (forceRemoveTime_ >= FORCE_REMOVE_TIME) {
        forceRemoveTime_ = 0;
        ClearScript();
        AddCommandEscape();
      }
    } else {
      forceRemoveTime_ = 0;
    }
  }
  if (!Script(index)) return false;
  // The group outlasts its last living fighter until deadFighter_ is empty too, so that deaths can
  // finish playing.
  if (deadFighter_->Size() == 0 && IsAllDead()) return false;

  for (int32_t i = deadFighter_->Size() - 1; i >= 0; i--) {
    // The size is read again on each pass, so a list shortened during an earlier fighter's update
    // is not read past its end.
    if (i >= deadFighter_->Size()) continue;
    Ref<DeckFighter> f = deadFighter_->ElementAt(i);
    if (f->Update(i, false, nullptr, false, false)) continue;
    // For a one-monster group the player is told only now, after the death has played, and only if
    // the monster's human still exists.
    if (playerForceID_ == PLAYER_MONSTER_ID && f->crew_ != nullptr) {
      Ref<Human> h = f->crew_->human_.Lock();
      if (h != nullptr) player->RemoveBattleGroupProcess(Ptr<BattleGroup>(this), h);
    }
    deadFighter_->RemoveElement(f);
  }

  Ref<BattleGroup> target = targetGroup_.Lock();
  const bool battle = state_ == STATE_BATTLE;
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    for (int32_t i = fighters->Size() - 1; i >= 0; i--) {
      if (i >= fighters->Size()) continue;
      // The strong reference keeps the fighter alive after it leaves its line, since it is still
      // examined, rewarded and perhaps moved to deadFighter_ below.
      Ref<DeckFighter> f = fighters->ElementAt(i);
      if (f->Update(i, battle, target, line == LINE_FRONT, showInfo_)) continue;
      fighters->RemoveElement(f);
      // A fighter that is finished without being dead just leaves the line: it gives no reward and
      // plays no death.
      if (f->crew_ == nullptr || !f->crew_->IsDead()) continue;
      if (type_ == TYPE_ENEMY) {
        if (player->surveyCourse_ != nullptr) {
          int32_t& exp = app->save_->ints[AppData::SAVEI_QUEST_EXP];
          // Integer division with a floor of 5: a value of 400 gives 8, while 200 gives 4 and is
          // raised to 5. This is counted only while a survey course is set.
          exp += std::max(f->GetDefExp() / 50, 5);
        }
        player->AddStaminaExp(f->GetStaminaExp());
        if (Is<Monster>(f->crew_)) Cast<Monster>(f->crew_)->CampaignCount();
      }
      deadFighter_->AddElement(f);
    }
  }

  // The facing is worked out from the velocity before it is applied and cleared. Velocity lasts
  // one tick, so a group that is given none next time stands still.
  dir_ = GetDir(dir_, vx_, vy_, GetRapid(), map_);
  x_ += vx_;
  y_ += vy_;
  vx_ = 0;
  vy_ = 0;
  return true;
}

// ---- the decision ----

void BattleGroup::Control(int32_t index) {
  // Decisions wait for an empty queue, so a sequence such as route, turn and start of battle runs
  // to its end before anything new is chosen.
  if (IsAllDead() || script_->Size() != 0) return;
  switch (state_) {
    case STATE_BATTLE_SETUP:
      if (type_ == TYPE_PLAYER) ControlBattleSetup(index);
      return;
    case STATE_BATTLE:
      ControlBattle();
      return;
    case STATE_NORMAL:
      if (type_ == TYPE_ENEMY) {
        ControlIdleEnemy();
      } else {
        // The old target is dropped on each idle decision and chosen afresh, so targetGroup_ stays
        // null when the search finds nobody.
        targetGroup_ = nullptr;
        SearchTarget();
      }
      return;
    default:
      return;
  }
}

void BattleGroup::ControlBattleSetup(int32_t index) {
  if (playerForceID_ != PLAYER_MONSTER_ID) {
    AddCommandGoPost(playerForceID_);
    AddCommandSetupWait();
    return;
  }
  const Array<Array<int32_t>>& posts = map_->enemyPos_;
  if (!posts.IsNull() && posts.Length() > 0) {
    // Groups share the posts in turn: with three posts, index 5 takes post 2.
    const Array<int32_t>& p = posts[IntRem(index, posts.Length())];
    // A monster stands beside its post, on a free cell behind or level with it.
    Ref<Vector<map::DeckChip>> cells = New<Vector<map::DeckChip>>();
    // Up to five cells are tried, the column before the post and the cells above and below it. For
    // post (4, 2) these are (3, 1), (4, 1), (3, 2), (3, 3) and (4, 3).
    for (int32_t dy = -1; dy <= 1; dy++) {
      for (int32_t dx = -1; dx <= 0; dx++) {
        if (dx == 0 && dy == 0) continue;
        Ptr<map::DeckChip> chip = map_->GetAryChip(p[0] + dx, p[1] + dy);
        if (chip != nullptr && chip->GetModel() != nullptr && chip->GetObjModel() == nullptr) {
          cells->AddElement(chip);
        }
      }
    }
    // With no free cell around it, the monster takes the post's own cell.
    int32_t cx = p[0];
    int32_t cy = p[1];
    if (cells->Size() > 0) {
      Ptr<map::DeckChip> chip = cells->ElementAt(Lib::Random(cells->Size()));
      cx = chip->GetAX();
      cy = chip->GetAY();
    }
    const map::GridPoint centre = map_->GetCellCenter(cx, cy);
    AddCommandMoveRoute(centre.x, centre.y, false);
    AddCommandSetDir(DIR_RIGHT);
  }
  // The wait is queued even when the map has no posts, so the queue is filled and this decision is
  // not repeated on the next tick.
  AddCommandSetupWait();
}

void BattleGroup::ControlBattle() {
  Ref<BattleGroup> target = targetGroup_.Lock();
  bool dropped = false;
  if (type_ == TYPE_PLAYER) {
    Ref<BattleGroup> targetsTarget = target == nullptr ? nullptr : target->targetGroup_.Lock();
    // The fight is over when the target is gone or no longer aims at anyone. The next decision in
    // the normal state then searches again.
    if (targetsTarget == nullptr) {
      targetGroup_ = nullptr;
      AddCommandState(STATE_NORMAL);
      dropped = true;
    } else if (targetsTarget != Ptr<BattleGroup>(this)) {
      // The target fights another group: a free enemy is worth more.
      Ptr<Vector<BattleGroup>> enemies = Groups(TYPE_ENEMY);
      for (int32_t i = 0; i < enemies->Size(); i++) {
        Ptr<BattleGroup> e = enemies->ElementAt(i);
        if (e == Ptr<BattleGroup>(this) || e->script_->Size() != 0 || e->IsAllDead() ||
            e->state_ != STATE_NORMAL) {
          continue;
        }
        targetGroup_ = nullptr;
        AddCommandState(STATE_NORMAL);
        dropped = true;
        break;
      }
    }
  } else {
    // The enemy fights on only while its target is a player group, still in the player's list and
    // itself in battle. The list check catches a group that has been taken out but is still
    // referenced.
    const bool foughtBack = target != nullptr && target->type_ == TYPE_PLAYER &&
                            Groups(TYPE_PLAYER)->Contains(Ptr<BattleGroup>(target)) &&
                            target->state_ == STATE_BATTLE;
    if (!foughtBack) {
      // Several player groups may be aiming at this enemy, so each of them is released, not just
      // the one it was fighting.
      Ptr<Vector<BattleGroup>> players = Groups(TYPE_PLAYER);
      for (int32_t i = 0; i < players->Size(); i++) {
        Ptr<BattleGroup> p = players->ElementAt(i);
        if (p->targetGroup_.Get() != Ptr<BattleGroup>(this)) continue;
        p->AddCommandState(STATE_NORMAL);
        p->targetGroup_ = nullptr;
      }
      AddCommandState(STATE_NORMAL);
      targetGroup_ = nullptr;
      dropped = true;
    }
  }
  // The back line steps up only if the fight goes on. Both indices are read without a check, so a
  // group needs at least two lines.
  if (!dropped && line_[LINE_FRONT]->Size() == 0 && line_[LINE_BACK]->Size() > 0) {
    AddCommandLineChange();
  }
}

void BattleGroup::ControlIdleEnemy() {
  // An enemy that has been picked as a target neither wanders nor counts toward its escape, so it
  // stays where its attacker is heading.
  if (targetGroup_.Lock() != nullptr) return;
  freeMoveNowCount_++;
  escapeCount_++;
  // The wander comes on the 101st idle decision, as the count must exceed 100. If the escape falls
  // due on the same tick the wander goes first; escapeCount_ is not reset, so the escape follows
  // at a later idle decision.
  if (freeMoveNowCount_ > FREE_MOVE_COUNT) {
    freeMoveNowCount_ = 0;
    FreeMove();
  } else if (escapeCount_ >= ESCAPE_TIME) {
    AddCommandEscape();
  }
}

// ---- the deck's cells ----

bool BattleGroup::IsPassable(int32_t ax, int32_t ay, int32_t dir) {
  Ptr<map::DeckChip> chip = map_->GetAryChip(ax, ay);
  // A negative route cost marks the way out of this cell in that direction as closed.
  if (chip == nullptr || chip->neighborRouteCost_[map::ChipBase::NROUTE_DIJKSTRA][dir] < 0) {
    return false;
  }
  const Array<int32_t>& step = Lib::DIR_LIST()[dir];
  Ptr<map::DeckChip> next = map_->GetAryChip(ax + step[0], ay + step[1]);
  if (next == nullptr) return false;
  // Cells of equal height connect freely; a step to another height is allowed only when the cell
  // being entered is a stairway.
  if (next->height_ == chip->height_) return true;
  Ptr<data::DeckObjModel> building = next->GetObjModel();
  return building != nullptr && building->IsStairway();
}

bool BattleGroup::IsCellTaken(int32_t ax, int32_t ay, Ptr<BattleGroup> except) {
  for (int32_t list = TYPE_PLAYER; list <= TYPE_ENEMY; list++) {
    Ptr<Vector<BattleGroup>> groups = Groups(list);
    for (int32_t i = 0; i < groups->Size(); i++) {
      Ptr<BattleGroup> g = groups->ElementAt(i);
      if (g == Ptr<BattleGroup>(this) || g == except) continue;
      // Cells are compared by ax_ and ay_, which SetTarget moves to the goal before the walk
      // starts, so a cell counts as taken while its group is still on the way.
      if (g->ax_ == ax && g->ay_ == ay) return true;
    }
  }
  return false;
}

void BattleGroup::FreeMove() {
  bool open[4] = {false, false, false, false};
  bool any = false;
  for (int32_t d = 3; d >= 0; d--) {
    open[d] = IsPassable(ax_, ay_, d);
    any = any || open[d];
  }
  if (!any) return;
  // The usable directions are packed to the front so that one random index picks among them
  // evenly: with only 0 and 3 usable, choices starts {0, 3} and count is 2.
  Array<int32_t> choices(4);
  int32_t count = 0;
  for (int32_t d = 0; d < 4; d++) {
    if (!open[d]) continue;
    const Array<int32_t>& step = Lib::DIR_LIST()[d];
    if (IsCellTaken(ax_ + step[0], ay_ + step[1], nullptr)) continue;
    choices[count++] = d;
  }
  if (count == 0) return;
  const Array<int32_t>& step = Lib::DIR_LIST()[choices[Lib::Random(count)]];
  const map::GridPoint centre = map_->GetCellCenter(ax_ + step[0], ay_ + step[1]);
  AddCommandMoveRoute(centre.x, centre.y, false);
}

// ---- targets ----

void BattleGroup::SearchTarget() {
  // The buckets rank the enemies: 0 for idle ones without a target, 1 for idle ones that have one,
  // 2 for those in battle. Enemies on another map or with commands queued are left out.
  Array<Ref<Vector<TargetInfo>>> buckets(3);
  for (int32_t b = 0; b < 3; b++) buckets[b] = New<Vector<TargetInfo>>();
  Ptr<Vector<BattleGroup>> enemies = Groups(TYPE_ENEMY);
  for (int32_t i = 0; i < enemies->Size(); i++) {
    Ptr<BattleGroup> e = enemies->ElementAt(i);
    if (e == Ptr<BattleGroup>(this) || e->map_ != map_ || e->script_->Size() != 0 || e->IsAllDead())
      continue;
    int32_t bucket;
    if (e->state_ == STATE_NORMAL) {
      bucket = e->targetGroup_.Lock() == nullptr ? 0 : 1;
    } else if (e->state_ == STATE_BATTLE) {
      bucket = 2;
    } else {
      continue;
    }
    Ref<TargetInfo> info = New<TargetInfo>();
    info->group_ = e;
    buckets[bucket]->AddElement(info);
  }
  for (int32_t b = 0; b < 3; b++) {
    // Distance counts only within a bucket, so a far idle enemy with a usable side is taken before
    // a near one already fighting.
    if (SetTarget(buckets[b])) return;
  }
}

bool BattleGroup::SetTarget(Ptr<Vector<TargetInfo>> target) {
  if (target->Size() == 0) return false;
  // Walking backwards lets an entry be removed without shifting those still to be visited. Sides
  // start at 1 and become 0 only where the way out of the target's cell is open.
  for (int32_t i = target->Size() - 1; i >= 0; i--) {
    Ptr<TargetInfo> info = target->ElementAt(i);
    Ref<BattleGroup> g = info->group_.Lock();
    bool any = false;
    for (int32_t d : dirList_) {
      if (g != nullptr && IsPassable(g->ax_, g->ay_, d)) {
        info->angle_[d] = 0;
        any = true;
      }
    }
    if (!any) target->RemoveElementAt(i);
  }
  if (target->Size() == 0) return false;
  // Sides held by other groups are now closed as well, and targets left with none are dropped, so
  // each remaining candidate has a side to attack from.
  for (int32_t i = target->Size() - 1; i >= 0; i--) {
    Ptr<TargetInfo> info = target->ElementAt(i);
    CheckGroupDirInfo(info->group_.Lock(), info->angle_);
    bool free = false;
    for (int32_t d = 0; d < 4; d++) free = free || info->angle_[d] == 0;
    if (!free) target->RemoveElementAt(i);
  }
  if (target->Size() == 0) return false;

  Ptr<TargetInfo> nearest;
  int64_t best = 0;
  for (int32_t i = 0; i < target->Size(); i++) {
    Ptr<TargetInfo> info = target->ElementAt(i);
    Ref<BattleGroup> g = info->group_.Lock();
    const int64_t length = Lib::Length(ax_, ay_, g->ax_, g->ay_);
    // The strict comparison keeps the earlier candidate when two are equally far.
    if (nearest == nullptr || length < best) {
      nearest = info;
      best = length;
    }
  }
  Ref<BattleGroup> chosen = nearest->group_.Lock();
  // The first free side in dirList_ order is taken, even if another lies nearer to this group.
  for (int32_t d : dirList_) {
    if (nearest->angle_[d] == 1) continue;
    targetGroup_ = chosen;
    // Only a target without an opponent is made to aim back and turned toward this group. One
    // already engaged keeps its opponent, which is the case ControlBattle looks for when it
    // prefers a free enemy.
    if (chosen->targetGroup_.Lock() == nullptr) {
      chosen->targetGroup_ = Ptr<BattleGroup>(this);
      AddCommandSetTargetDir(d);
    }
    const Array<int32_t>& step = Lib::DIR_LIST()[d];
    // The cell is claimed before the group has walked there, so that other groups choosing on the
    // same tick see it as taken.
    ax_ = chosen->ax_ + step[0];
    ay_ = chosen->ay_ + step[1];
    const map::GridPoint centre = map_->GetCellCenter(ax_, ay_);
    AddCommandMoveRoute(centre.x, centre.y, false);
    // The group turns to face its target from the side it stands on: side 3 gives (3 + 2) % 4 = 1.
    // The turn is queued behind the route, and the battle starts after both.
    AddCommandSetDir((d + 2) % 4);
    AddCommandStartBattle();
    return true;
  }
  return false;
}

void BattleGroup::CheckGroupDirInfo(Ptr<BattleGroup> target, Array<int8_t> angle) {
  // A null target leaves the sides as they are. Otherwise sides are only ever closed here, never
  // reopened, and the caller sees the changes in its own array.
  if (target == nullptr) return;
  for (int32_t d = 0; d < 4; d++) {
    if (angle[d] == 1) continue;
    const Array<int32_t>& step = Lib::DIR_LIST()[d];
    // The target is passed as the exception, so neither it nor this group can block a side.
    if (IsCellTaken(target->ax_ + step[0], target->ay_ + step[1], target)) angle[d] = 1;
  }
}

void BattleGroup::CheckGroupDirInfo(Array<int8_t> angle) {
  for (int32_t d = 0; d < 4; d++) {
    if (angle[d] == 1) continue;
    const Array<int32_t>& step = Lib::DIR_LIST()[d];
    if (IsCellTaken(ax_ + step[0], ay_ + step[1], nullptr)) angle[d] = 1;
  }
}

}  // namespace marrowtide::game
