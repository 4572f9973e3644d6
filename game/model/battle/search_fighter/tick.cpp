// A field fighter's tick: its queue of commands, its walking and standing animation, and the
// choice of its next act once the queue runs dry. Every command finds its record by its own
// handle: a hit may put a stun or a guard in front of it, or clear the queue, while it runs.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/search_fighter/dead_record.h"
#include "game/model/battle/search_fighter/sheets.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/core/scope_guard.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using data::Cannon;
using data::Cheer;
using data::Skill;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResEffect;
using main::ResEnemy;
using main::ResourceIds;
using search_fighter::BodySheet;
using search_fighter::EffectSheet;
using search_fighter::EnemySheet;
using search_fighter::FrameCount;
using search_fighter::Wrap;
using selka::tessel::graph::Graph;

namespace {

// Element 1 of a frame's first sprite holds this where a running foot raises dust.
constexpr int32_t RUN_SMOKE_MARK = -99;

// The attack record: its step, pose sheet, pose frame, lunge, counter, hop and skill.
enum Attack : int32_t { A_STEP = 1, A_SEB, A_FRAME, A_OFS_X, A_COUNT, A_OFS_Y, A_SKILL };
enum AttackStep : int32_t {
  STEP_START,
  STEP_WINDUP,
  STEP_LUNGE,
  STEP_STRIKE,
  STEP_HOLD,
  STEP_BACK
};
// Ticks of wind-up and of hold, and the lunge of one tick in pixels.
constexpr int32_t POSE_TICKS = 5;
constexpr int32_t LUNGE_STEP = 3;
constexpr int32_t HOP = -3;
constexpr int32_t POSE_FRAME = 2;
// Motion kinds of the attack poses.
constexpr int32_t MOTION_NORMAL = 0, MOTION_DOUBLE = 1, MOTION_FRONT = 2, MOTION_ALL = 3;
// The movement ex-skill that turns a plain attack into a double strike.
constexpr int32_t EX_MOVE_DOUBLE = data::Job::EX_NINJA;

using Dead = search_fighter::DeadRecord;
constexpr int32_t CURVE_STEP = 341;
constexpr int32_t CURVE_END = 4096;
constexpr int32_t CURVE_HEIGHT = -80;
constexpr int32_t THROW_DISTANCE = 60;
// On a view wider than the column the fallen fly up to this much further.
constexpr int32_t THROW_WIDE_MAX = 30;
constexpr int32_t COLUMN_WIDTH = 240;
// The burst frame at which the body disappears and the spoils fall.
constexpr int32_t BURST_HIDE_FRAME = 2;
constexpr int32_t DROP_CHANCE = 50;
constexpr int32_t LOG_DEFEAT = 0;
constexpr int32_t LOG_ITEM = 2;

// Ticks of casting, and the spells' numbers.
constexpr int32_t CAST_TICKS = 11;
constexpr int32_t EX_SKILL_CANCEL = data::Job::EX_SUMOU;
constexpr int32_t CANCEL_SP = 50;
constexpr int32_t CANCEL_STAN = 5;
constexpr int32_t CANCEL_SHOCK = 12;
constexpr int32_t HEAL_PERCENT = 30;
// A heal of less than this is worth only the small heal.
constexpr int32_t HEAL_SMALL_BELOW = 500;
constexpr int32_t HEAL_SMALL = 5;
constexpr int32_t HEAL_MAX = 50000;
// Enemies beyond this line are out of a spell's reach.
constexpr int32_t SPELL_LINE_MAX = 3;

constexpr int32_t GUARD_TICKS = 6;
constexpr int32_t COMMAND_EFFECT_TICKS = 31;

// The cannon record: its step, frame, shots and recoil.
enum Fire : int32_t { F_STEP = 1, F_FRAME, F_SHOTS, F_SHAKE };
constexpr int32_t RECOIL = 4;
constexpr int32_t RANDOM_LINES = 4;

bool IsPerson(Ptr<Crew> crew) { return Is<Character>(crew); }
bool IsMonster(Ptr<Crew> crew) { return Is<Monster>(crew); }

// Skill `id` of the table, or null when the id lies outside it.
Ptr<Skill> SkillAt(int32_t id) {
  const Array<Ref<Skill>>& skills = AppData::GetInstance()->skillList_;
  if (skills.IsNull() || id < 0 || id >= skills.Length()) return nullptr;
  return skills[id];
}

Ptr<SearchFighter> PickOne(Ptr<FieldBase::FighterList> fighters) {
  return fighters->ElementAt(Lib::Random(fighters->Size()));
}

}  // namespace

bool SearchFighter::Update(int32_t index, Ptr<FighterList> target, Ptr<FighterList> ally,
                           bool battle) {
  UpdateStart();
  if (!Script(index, target, ally, battle)) return false;
  UpdataEffect();
  SubEffectTime();
  if (crew_->IsDead()) return true;

  if (overwriteSeb_ == -1) {
    isStop_ = false;
    const bool person = IsPerson(crew_);
    const bool monster = IsMonster(crew_);
    if (vx_ != 0 || vy_ != 0) {
      int32_t count = 1;
      Ptr<selka::tessel::ui::Seb> sheet;
      if (person) sheet = BodySheet(ResBody::RESBODY_SEB_EQUIP_DASH_UP + dir_);
      if (monster) sheet = EnemySheet(ResEnemy::RESENEMY_SEB_DASH_UP + dir_);
      if (person || monster) count = FrameCount(sheet);
      frame_ = Wrap(frame_, count);
      const Array<int32_t> foot = sheet == nullptr ? nullptr : sheet->GetSprite(frame_, 0);
      if (!foot.IsNull() && foot[1] == RUN_SMOKE_MARK) {
        if (Ref<FieldBase> field = field_.Lock()) {
          field->AddEffectRunSmoke(FloatToInt(x_), FloatToInt(y_));
        }
      }
      frame_ = Wrap(frame_ + 1, count);
    } else {
      frame_ = 0;
      isStop_ = true;
      int32_t count = 1;
      if (person) count = FrameCount(BodySheet(ResBody::RESBODY_SEB_EQUIP_WAIT_UP + dir_));
      if (monster) count = FrameCount(EnemySheet(ResEnemy::RESENEMY_SEB_WALK_UP + dir_));
      stopFrame_ = Wrap(stopFrame_ + 1, count);
    }
  }
  x_ += vx_;
  y_ += vy_;
  vx_ = 0;
  vy_ = 0;

  if (battle && script_->Size() == 0) {
    if (IsCannon()) {
      AddCommandCannonWait();
    } else {
      Think();
    }
  }
  return true;
}

bool SearchFighter::Script(int32_t index, Ptr<FighterList> target, Ptr<FighterList> ally,
                           bool battle) {
  tick_ = Tick{target, ally, battle};
  ScopeGuard forget([&] { tick_ = Tick{}; });
  return RunScript(index);
}

ScriptStep SearchFighter::RunCommand(const Array<int32_t>& command, int32_t /*thisIndex*/) {
  switch (command[0]) {
    case SCR_MOVE:
      return CommandMove(command);
    case SCR_ACTION:
      return CommandAction(command);
    case SCR_ATTACK:
      return CommandAttack(command);
    case SCR_STAN:
      return CommandStan(command);
    case SCR_IS_DEAD:
      return CommandIsDead(command);
    case SCR_DEAD_EFFECT:
      return CommandDeadEffect(command);
    case SCR_MAGIC:
      return CommandMagic(command);
    case SCR_NO_ACT_WAIT:
      return CommandNoActWait(command);
    case SCR_GUARD:
      return CommandGuard(command);
    case SCR_JOY:
      return CommandJoy(command);
    case SCR_CANNON_WAIT:
      return CommandCannonWait(command);
    case SCR_CANNON_FIRE:
      return CommandCannonFire(command);
    case SCR_COMMAND_EFFECT:
      return CommandCommandEffect(command);
    default:
      // An unknown record blocks the queue; no builder makes one.
      return ScriptStep::WAIT;
  }
}

ScriptStep SearchFighter::Finish(const Array<int32_t>& scr) {
  if (GetFirstScript() == scr) return ScriptStep::REMOVE;
  script_->RemoveElement(scr);
  return ScriptStep::CONTINUE;
}

// ---- moving, acting and striking ----

ScriptStep SearchFighter::CommandMove(Array<int32_t> scr) {
  float speed = GetMoveSpeed();
  if (scr[3] >= 1) speed = speed * static_cast<float>(scr[3]) / 10;
  if (MoveBase(static_cast<float>(scr[1]), static_cast<float>(scr[2]), speed)) return Finish(scr);
  return ScriptStep::WAIT;
}

ScriptStep SearchFighter::CommandAction(Array<int32_t> scr) {
  if (crew_->IsDead()) return Finish(scr);
  if (!tick_.battle) return ScriptStep::WAIT;
  scr[1] -= GetActionSpeed();
  if (scr[1] >= 0) return ScriptStep::WAIT;
  Ptr<Skill> skill = SkillAt(scr[2]);
  if (skill == nullptr || skill->IsAttackSkill()) {
    AddCommandAttack(skill == nullptr ? -1 : scr[2]);
  } else if (skill->IsMagicSkill()) {
    AddCommandMagic(scr[2]);
  }
  return Finish(scr);
}

// What every step of one attack reads: the skill it uses, the cheer that strikes at once, the
// way the lunge goes (+1 toward the enemy on the right) and the person who strikes, if a person
// does.
struct SearchFighter::AttackMove {
  Ptr<Skill> skill;
  Ptr<Cheer> attackNum;
  int32_t way;
  Ptr<Character> person;
};

ScriptStep SearchFighter::CommandAttack(Array<int32_t> scr) {
  if (tick_.battle && (tick_.target == nullptr || crew_->IsDead())) return Finish(scr);
  if (!tick_.battle) {
    if (scr[A_STEP] == STEP_STRIKE) {
      overwriteSeb_ = scr[A_SEB];
      frame_ = scr[A_FRAME];
    }
    return ScriptStep::WAIT;
  }
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr || !field->HasLineFighter(tick_.target, 0)) return Finish(scr);
  frame_ = 0;
  const AttackMove move{
      .skill = SkillAt(scr[A_SKILL]),
      .attackNum = CheckMoveBattleCommand(Cheer::TYPE_ATTACK_NUM_UP, GROUP_TYPE_PLAYER),
      .way = groupType_ == GROUP_TYPE_PLAYER ? 1 : -1,
      .person = IsPerson(crew_) ? Cast<Character>(crew_) : Ptr<Character>(nullptr)};
  switch (scr[A_STEP]) {
    case STEP_START:
      return AttackStart(scr, move);
    case STEP_WINDUP:
      return AttackWindUp(scr, move);
    case STEP_LUNGE:
      return AttackLunge(scr, move);
    case STEP_STRIKE:
      return AttackStrike(scr, move);
    case STEP_HOLD:
      return AttackHold(scr, move);
    case STEP_BACK:
      return AttackBack(scr, move);
    default:
      return ScriptStep::WAIT;
  }
}

void SearchFighter::PayAttackSkill(const AttackMove& move) {
  if (move.skill != nullptr) {
    crew_->battleSP_ = std::max(0, crew_->battleSP_ - move.skill->GetUseSP(crew_));
  }
}

void SearchFighter::ShowAttackWalk(const AttackMove& move) {
  if (move.person != nullptr) overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_DASH_UP + dir_;
  if (IsMonster(crew_)) overwriteSeb_ = ResEnemy::RESENEMY_SEB_WALK_UP + dir_;
}

void SearchFighter::ShowAttackPose(Array<int32_t> scr) {
  scr[A_FRAME] = POSE_FRAME;
  frame_ = POSE_FRAME;
}

// The attack begins with its wind-up, or lunges at once under the cheer that strikes at once.
ScriptStep SearchFighter::AttackStart(Array<int32_t> scr, const AttackMove& move) {
  scr[A_FRAME] = 0;
  scr[A_OFS_X] = 0;
  scr[A_COUNT] = 0;
  scr[A_STEP] = STEP_WINDUP;
  if (move.attackNum != nullptr) {
    PayAttackSkill(move);
    scr[A_STEP] = STEP_LUNGE;
    scr[A_COUNT] = 2;
  }
  return ScriptStep::WAIT;
}

// The wind-up pose, held for POSE_TICKS; the skill is paid as it ends.
ScriptStep SearchFighter::AttackWindUp(Array<int32_t> scr, const AttackMove& move) {
  ShowAttackWalk(move);
  ShowAttackPose(scr);
  if (++scr[A_COUNT] >= POSE_TICKS) {
    PayAttackSkill(move);
    scr[A_COUNT] = 0;
    scr[A_STEP] = STEP_LUNGE;
  }
  return ScriptStep::WAIT;
}

// Two hops toward the enemy, then the strike's pose by the skill's motion.
ScriptStep SearchFighter::AttackLunge(Array<int32_t> scr, const AttackMove& move) {
  ShowAttackWalk(move);
  const int32_t count = scr[A_COUNT]++;
  if (count < 2) {
    ShowAttackPose(scr);
    scr[A_OFS_X] += LUNGE_STEP * move.way;
    scr[A_OFS_Y] = count == 0 ? HOP : 0;
    return ScriptStep::WAIT;
  }
  scr[A_FRAME] = 0;
  frame_ = 0;
  int32_t kind = MOTION_NORMAL;
  if (move.skill != nullptr) {
    if (move.skill->type_ == Skill::TYPE_DOUBLE_ATTACK) kind = MOTION_DOUBLE;
    if (move.skill->type_ == Skill::TYPE_FRONT_ATTAK) kind = MOTION_FRONT;
    if (move.skill->type_ == Skill::TYPE_ALL_ATTACK) kind = MOTION_ALL;
  }
  if (IsMonster(crew_)) {
    scr[A_SEB] = overwriteSeb_ = Cast<Monster>(crew_)->GetAttackSebHead(kind) + dir_;
  } else if (move.person != nullptr) {
    if (kind == MOTION_NORMAL &&
        move.person->CheckMoveExSkill(EX_MOVE_DOUBLE, move.person->GetEquipWeapon())) {
      kind = MOTION_DOUBLE;
    }
    const int32_t weightSub = move.attackNum == nullptr ? 0 : move.attackNum->GetEffectRatio();
    scr[A_SEB] = overwriteSeb_ =
        move.person->GetMotionSebHead(kind == MOTION_DOUBLE, true, weightSub) +
        (dir_ == DIR_DOWN ? 1 : 0);
  }
  scr[A_STEP] = STEP_STRIKE;
  return ScriptStep::WAIT;
}

// The strike plays its frames and hits; under the cheer that strikes at once the attack ends
// there.
ScriptStep SearchFighter::AttackStrike(Array<int32_t> scr, const AttackMove& move) {
  if (scr[A_SEB] == -1) return Finish(scr);
  HitScript(move.skill, scr, A_SEB, A_FRAME, tick_.target);
  if (scr[A_FRAME] != 0) return ScriptStep::WAIT;
  if (move.attackNum != nullptr) return Finish(scr);
  scr[A_STEP] = STEP_HOLD;
  scr[A_COUNT] = 0;
  return ScriptStep::WAIT;
}

// The pose after the strike, held for POSE_TICKS.
ScriptStep SearchFighter::AttackHold(Array<int32_t> scr, const AttackMove& move) {
  ShowAttackWalk(move);
  ShowAttackPose(scr);
  if (++scr[A_COUNT] >= POSE_TICKS) {
    scr[A_COUNT] = 0;
    scr[A_STEP] = STEP_BACK;
  }
  return ScriptStep::WAIT;
}

// Two hops back to the fighter's place, which end the attack.
ScriptStep SearchFighter::AttackBack(Array<int32_t> scr, const AttackMove& move) {
  ShowAttackWalk(move);
  const int32_t count = scr[A_COUNT]++;
  if (count >= 2) return Finish(scr);
  ShowAttackPose(scr);
  scr[A_OFS_X] -= LUNGE_STEP * move.way;
  scr[A_OFS_Y] = count == 0 ? HOP : 0;
  return ScriptStep::WAIT;
}

ScriptStep SearchFighter::CommandStan(Array<int32_t> scr) {
  frame_ = 0;
  if (IsPerson(crew_)) overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_SHOCK_UP + dir_;
  if (--scr[1] < 0) return Finish(scr);
  return ScriptStep::WAIT;
}

// ---- falling ----

// The fighter leaves its line; its death plays on from the field's list of the fallen.
ScriptStep SearchFighter::CommandIsDead(Array<int32_t> scr) {
  frame_ = 0;
  AddCommandDeadEffect(scr[1], scr[2]);
  script_->RemoveElement(scr);
  return ScriptStep::LEAVE;
}

ScriptStep SearchFighter::CommandDeadEffect(Array<int32_t> scr) {
  if (crew_ == nullptr) {
    script_->RemoveElement(scr);
    return ScriptStep::LEAVE;
  }
  frame_ = 0;
  if (IsPerson(crew_)) {
    scr[Dead::SPIN] = (scr[Dead::SPIN] + 1) % 8;
    overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_SHOCK_UP + (dir_ + scr[Dead::SPIN] / 2) % 4;
  }
  if (scr[Dead::PHASE] == 0) {
    if (scr[Dead::COUNT] == 0) AppData::GetInstance()->PlaySe(ResourceIds::RESSND_SE_DEATH);
    scr[Dead::COUNT] += CURVE_STEP;
    if (scr[Dead::COUNT] >= CURVE_END) {
      scr[Dead::COUNT] = 0;
      scr[Dead::PHASE] = 1;
      return ScriptStep::WAIT;
    }
    const auto& width = BattleHooks::Get().gameWidth;
    const int32_t w = width ? width() : COLUMN_WIDTH;
    const int32_t e = std::clamp(w - COLUMN_WIDTH, 0, THROW_WIDE_MAX);
    const int32_t end = groupType_ == GROUP_TYPE_PLAYER ? -THROW_DISTANCE - e : THROW_DISTANCE + e;
    const Array<int32_t> p = Graph::Bezier(0, 0, end / 2, CURVE_HEIGHT, end, 0, scr[Dead::COUNT]);
    scr[Dead::OFS_X] = p[0];
    scr[Dead::OFS_Y] = p[1];
    return ScriptStep::WAIT;
  }
  scr[Dead::COUNT] =
      Wrap(scr[Dead::COUNT] + 1, FrameCount(EffectSheet(ResEffect::RESEFFECT_SEB_DOWN_SMOKE)));
  if (scr[Dead::COUNT] == BURST_HIDE_FRAME) {
    scr[Dead::BODY] = 0;
    LeaveSpoils(scr);
  }
  if (scr[Dead::COUNT] == 0) {
    script_->RemoveElement(scr);
    return ScriptStep::LEAVE;
  }
  return ScriptStep::WAIT;
}

// Only a fallen enemy leaves anything, and nothing in a net battle: a person may be captured,
// else it drops its analysis item or, by chance, a small item.
void SearchFighter::LeaveSpoils(Array<int32_t> scr) {
  if (groupType_ != GROUP_TYPE_ENEMY) return;
  Ptr<AppData> app = AppData::GetInstance();
  if (app->player_ != nullptr) app->player_->AddBattleLog(crew_, LOG_DEFEAT);
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr || field->IsNetBattle()) return;
  const int32_t id = GetDropItemID(scr[Dead::FISHERMAN]);
  const bool drop = id != -1 || Lib::Random(100) < DROP_CHANCE;
  const int32_t x = FloatToInt(x_) + scr[Dead::OFS_X];
  const int32_t y = FloatToInt(y_) + scr[Dead::OFS_Y];
  if (IsPerson(crew_) && Lib::Random(101) <= scr[Dead::CAPTURE]) {
    Cast<Character>(crew_)->DivParam();
    field->AddDropCrew(crew_, x, y);
    return;
  }
  if (!drop) return;
  if (id != -1) {
    field->AddAnalyzeItem(id, dropAnalyzeItemLv_, x, y);
    if (app->player_ != nullptr) {
      app->player_->AddBattleLog(crew_, LOG_ITEM, id, dropAnalyzeItemLv_);
    }
  } else {
    field->AddMiniItem(crew_->racialLv_, x, y);
  }
}

// ---- spells, waits and poses ----

ScriptStep SearchFighter::CommandMagic(Array<int32_t> scr) {
  if (++scr[2] < CAST_TICKS) return ScriptStep::WAIT;
  Ptr<Skill> skill = SkillAt(scr[1]);
  if (skill == nullptr) return Finish(scr);
  crew_->battleSP_ = std::max(0, crew_->battleSP_ - skill->GetUseSP(crew_));
  if (tick_.target != nullptr) {
    Ref<FighterList> cancellers = New<FighterList>();
    for (Ptr<SearchFighter> f : *tick_.target) {
      if (IsPerson(f->crew_) && Cast<Character>(f->crew_)->CheckExSkill(EX_SKILL_CANCEL) &&
          f->crew_->battleSP_ >= CANCEL_SP) {
        cancellers->AddElement(f);
      }
    }
    if (cancellers->Size() > 0) {
      Ptr<SearchFighter> canceller = PickOne(cancellers);
      canceller->crew_->battleSP_ = std::max(0, canceller->crew_->battleSP_ - CANCEL_SP);
      script_->RemoveElement(scr);
      SetFlash();
      InsertCommandStan(CANCEL_STAN);
      AddEffectNormal(ResEffect::RESEFFECT_SEB_PARALYSIS);
      AddEffectHitInfoCancel();
      damageShock_ = CANCEL_SHOCK;
      return ScriptStep::CONTINUE;
    }
  }
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr || groupType_ < 0) return Finish(scr);
  const bool heal = skill->type_ == Skill::TYPE_HEAL;
  for (Ptr<SearchFighter> f : *field->force_[groupType_]) {
    if (f->crew_->IsDead() || (f->groupType_ == GROUP_TYPE_ENEMY && f->lineX_ > SPELL_LINE_MAX)) {
      continue;
    }
    f->AddEffectNormal(heal ? ResEffect::RESEFFECT_SEB_HEAL : ResEffect::RESEFFECT_SEB_SPEED_UP);
    if (skill->type_ == Skill::TYPE_SPEED_UP) f->speedUpTime_ = SPEED_UP_TIME;
    if (heal) {
      const int32_t m = f->GetParam(AppData::PARAM_HP);
      const int32_t h = m * HEAL_PERCENT >= HEAL_SMALL_BELOW ? m * HEAL_PERCENT / 100 : HEAL_SMALL;
      f->crew_->battleHP_ = std::min(m, f->crew_->battleHP_ + std::min(h, HEAL_MAX));
    }
  }
  return Finish(scr);
}

ScriptStep SearchFighter::CommandNoActWait(Array<int32_t> scr) {
  scr[1] -= GetActionSpeed();
  if (scr[1] < 0 || crew_->IsDead()) return Finish(scr);
  return ScriptStep::WAIT;
}

ScriptStep SearchFighter::CommandGuard(Array<int32_t> scr) {
  frame_ = 0;
  overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_GUARD_UP + dir_;
  if (++scr[1] >= GUARD_TICKS) return Finish(scr);
  return ScriptStep::WAIT;
}

// A monster facing neither side has no joy sheet: its joy ends at once, so that the end of a
// battle, which waits for the winners' joy, is not held up by it.
ScriptStep SearchFighter::CommandJoy(Array<int32_t> scr) {
  int32_t n = 1;
  if (IsPerson(crew_)) {
    n = FrameCount(BodySheet(ResBody::RESBODY_SEB_BANZAI_UP + dir_));
  } else if (IsMonster(crew_)) {
    n = dir_ == DIR_DOWN    ? FrameCount(EnemySheet(ResEnemy::RESENEMY_SEB_JOY_JUMP_LEFT))
        : dir_ == DIR_RIGHT ? FrameCount(EnemySheet(ResEnemy::RESENEMY_SEB_JOY_JUMP_RIGHT))
                            : 0;
  }
  if (n <= 0) return Finish(scr);
  scr[1] = (scr[1] + 1) % n;
  if (scr[1] == 0) return Finish(scr);
  return ScriptStep::WAIT;
}

// The pose stays until the field has seen every fighter's pose through and removes them all.
ScriptStep SearchFighter::CommandCommandEffect(Array<int32_t> scr) {
  if (scr[2] == 0 && ++scr[3] >= COMMAND_EFFECT_TICKS) scr[2] = 1;
  return ScriptStep::WAIT;
}

// ---- the cannon ----

ScriptStep SearchFighter::CommandCannonWait(Array<int32_t> scr) {
  Ptr<Cannon> cannon = GetCannon();
  if (cannon == nullptr || crew_->IsDead()) return Finish(scr);
  if (!tick_.battle) return ScriptStep::WAIT;
  scr[1] -= cannon->GetActionSpeed(Ptr<FighterBase>(this));
  if (scr[1] >= 0) return ScriptStep::WAIT;
  AddCommandCannonFire();
  return Finish(scr);
}

// A shot at a line that has fallen empty hits nobody, and still counts.
ScriptStep SearchFighter::CommandCannonFire(Array<int32_t> scr) {
  Ptr<Cannon> cannon = GetCannon();
  if (cannon == nullptr || crew_->IsDead()) return Finish(scr);
  if (!tick_.battle) return ScriptStep::WAIT;
  if (scr[F_STEP] == 0) {
    if (scr[F_FRAME] == 0) {
      AppData::GetInstance()->PlaySe(ResourceIds::RESSND_SE_GUN);
      scr[F_SHAKE] = RECOIL;
    } else {
      scr[F_SHAKE] /= 2;
    }
    scr[F_FRAME] = Wrap(scr[F_FRAME] + 1,
                        FrameCount(EffectSheet(ResEffect::RESEFFECT_SEB_CANNON_EXPLOSION_L)));
    if (scr[F_FRAME] == 0) scr[F_STEP] = 1;
    return ScriptStep::WAIT;
  }
  if (scr[F_STEP] != 1) return ScriptStep::WAIT;
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr || tick_.target == nullptr) return Finish(scr);
  auto volley = [&](int32_t shots) {
    if (++scr[F_SHOTS] >= shots) return Finish(scr);
    scr[F_STEP] = 0;
    return ScriptStep::WAIT;
  };
  switch (cannon->effect_) {
    case Cannon::EFFECT_NORMAL:
    case Cannon::EFFECT_STAN: {
      Ref<FighterList> front = field->GetLineFighter(tick_.target, 0);
      if (front->Size() > 0) CannonDamage(PickOne(front), cannon, 0);
      return Finish(scr);
    }
    case Cannon::EFFECT_THROUGH:
    case Cannon::EFFECT_S_THROUGH:
      for (int32_t line = 0; line < 2; ++line) {
        Ref<FighterList> fighters = field->GetLineFighter(tick_.target, line);
        if (fighters->Size() > 0) CannonDamage(PickOne(fighters), cannon, line);
      }
      return volley(cannon->effect_ == Cannon::EFFECT_THROUGH ? 1 : 2);
    case Cannon::EFFECT_RANDOM:
    case Cannon::EFFECT_S_RANDOM: {
      Ref<FighterList> fighters = field->GetLineFighter(tick_.target, Lib::Random(RANDOM_LINES));
      for (int32_t pick = 0; pick < fighters->Size(); ++pick) {
        Ptr<SearchFighter> f = PickOne(fighters);
        if (f->crew_->IsDead()) continue;
        CannonDamage(f, cannon, 0);
        break;
      }
      return volley(cannon->effect_ == Cannon::EFFECT_RANDOM ? 3 : 6);
    }
    default:
      return Finish(scr);
  }
}

}  // namespace marrowtide::game
