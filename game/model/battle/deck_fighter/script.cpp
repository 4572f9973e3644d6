// A deck fighter's tick and its command interpreter: walking into formation, the action wait,
// the choice of a skill, the attack and the spell, stun and guard.

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/config.h"

namespace marrowtide::game {

using data::EquipData;
using data::Skill;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResEffect;
using main::ResEnemy;
using selka::common::cfg::Config;

namespace {

// Ticks a spell is cast before it works, and the guard pose lasts.
constexpr int32_t MAGIC_CAST_TICKS = 11;
constexpr int32_t GUARD_TICKS = 6;
// Ticks the announced skill shows before the strike.
constexpr int32_t SKILL_SHOW_TICKS = 6;
// A person of this birth job cancels spells for the SP it keeps.
constexpr int32_t EX_MAGIC_CANCEL = data::Job::EX_SUMOU;
// Both the least SP a canceller must hold and the amount it pays, so the payment cannot take it
// below zero.
constexpr int32_t CANCEL_SP = 50;
constexpr int32_t CANCEL_STUN = 5;
constexpr int32_t CANCEL_SHOCK = 12;
// A light sword turns a plain attack into a double one.
constexpr int32_t EX_LIGHT_SWORD = data::Job::EX_NINJA;

// The attack phases.
constexpr int32_t PHASE_WIND_UP = 0;
// Entered only when the attack carries a skill; a plain attack goes from the wind-up straight to
// the strike.
constexpr int32_t PHASE_SHOW_SKILL = 1;
constexpr int32_t PHASE_STRIKE = 2;

// Null stands for a plain attack: callers pass -1 when no skill was chosen, and an id outside the
// list is treated the same way.
Ptr<Skill> SkillOf(int32_t id) {
  const Array<Ref<Skill>>& skills = AppData::GetInstance()->skillList_;
  if (skills.IsNull() || id < 0 || id >= skills.Length()) return nullptr;
  return skills[id];
}

Ptr<EquipData> WeaponOf(Ptr<Crew> crew) {
  return Is<Character>(crew) ? Cast<Character>(crew)->GetEquipWeapon() : nullptr;
}

// The result is used as a divisor when the walk frame wraps, so it is kept at 1 or more even for a
// sheet that reports no frames.
int32_t FrameCount(Ptr<selka::tessel::ui::ResourceManager> res, int32_t sheet) {
  const int32_t frames = res->seb[sheet]->GetMaxFrame();
  return frames < 1 ? 1 : frames;
}

bool Holds(CommandQueue& queue, const Array<int32_t>& command) {
  for (int32_t i = 0; i < queue->Size(); i++) {
    if (queue->ElementAt(i) == command) return true;
  }
  return false;
}

// Every fighter of both lines of `group`.
template <typename F>
void ForEachFighter(Ptr<BattleGroup> group, F f) {
  for (int32_t line = 0; line < group->line_.Length() && line < BattleGroup::MAX_LINE; line++) {
    Ptr<BattleGroup::FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) f(fighters->ElementAt(i));
  }
}

}  // namespace

// ---- the tick ----

bool DeckFighter::Update(int32_t index, bool battle, Ptr<BattleGroup> target, bool front,
                         bool showInfo) {
  // The queue runs before the movement below, and a false from it ends the tick there, with no
  // effects, animation or step. A new action is thought of last, once the queue has had its turn
  // and come out empty.
  UpdateStart();
  curShowInfo_ = battle && showInfo && front;
  isFront_ = front;
  if (showRareTime_ > 0) showRareTime_--;
  if (showSignalTime_ > 0) showSignalTime_--;
  if (!Script(index, target, false, battle)) return false;
  UpdataEffect();
  SubEffectTime();
  if (crew_ == nullptr) {
    if (Config::DEBUG) Lib::Log(String(u"null return"));
    return false;
  }
  if (crew_->battleHP_ <= 0) {
    Ref<BattleGroup> group = group_.Lock();
    // Already on the dead list, so no second death may be queued for it; the fighter just skips
    // its movement and thinking.
    if (group != nullptr && group->deadFighter_->Contains(Ptr<DeckFighter>(this))) return true;
    // Fallen without its death being played (a counter-attack, a reflected strike during its
    // own attack, a stun put in front of the queued death): the death plays from the dead list,
    // with the capture chance of the death that was queued.
    int32_t capRatio = 0;
    int32_t fisherman = 1;
    const int32_t queued = SearchScript(SCR_IS_DEAD);
    if (queued != -1) {
      // The capture values have to be read before ClearScript, which drops the queued death along
      // with everything else. Without a queued death the defaults 0 and 1 stand.
      const Array<int32_t> death = script_->ElementAt(queued);
      capRatio = death[1];
      fisherman = death[2];
    }
    ClearScript();
    AddCommandDeadEffect(capRatio, fisherman);
    return false;
  }
  // While a command has put its own sheet in overwriteSeb_, that command also sets the frame, so
  // the walk cycle must leave frame_ alone.
  if (overwriteSeb_ == -1) {
    Ptr<AppData> app = AppData::GetInstance();
    int32_t frames = 1;
    if (crew_->Type() == Crew::TYPE_HUMAN) {
      frames = FrameCount(app->resBody_, ResBody::RESBODY_SEB_EQUIP_WALK_UP + dir_);
    } else if (crew_->Type() == Crew::TYPE_MONSTER) {
      frames = FrameCount(app->resEnemy_, ResEnemy::RESENEMY_SEB_WALK_UP + dir_);
    }
    frame_ = (frame_ + 1) % frames;
  }
  {
    Ref<BattleGroup> group = group_.Lock();
    const float speed = GetMoveSpeed();
    // The facing is worked out from this tick's step, so it must come before the step is zeroed.
    // Since vx_ and vy_ are cleared once applied, a fighter stands still unless something sets
    // them again next tick.
    dir_ =
        GetDir(dir_, vx_, vy_, speed, group == nullptr ? nullptr : Ptr<map::MapBase>(group->map_));
    x_ += vx_;
    y_ += vy_;
    vx_ = 0;
    vy_ = 0;
  }
  // A new action is chosen only in battle and with nothing queued, so a running wait, attack, stun
  // or guard is never doubled.
  if (!battle || script_->Size() != 0) return true;

  Ptr<Skill> skill = ThinkSkill(front);
  // From the back line a spell passes freely, but a plain attack (null) or an attack skill needs
  // reach: a limit-broken monster of nonzero size, a back-attack weapon, or IsWitchFront. Others
  // only wait and think again when the wait is over.
  if ((skill == nullptr || skill->IsAttackSkill()) && !front) {
    bool fromBack = true;
    if (Is<Monster>(crew_)) {
      fromBack = crew_->IsEnemyLvLimitBreak() && Cast<Monster>(crew_)->GetModel()->size_ != 0;
    } else if (Is<Character>(crew_)) {
      Ptr<EquipData> weapon = WeaponOf(crew_);
      fromBack = (weapon != nullptr && weapon->IsBackAttackWeapon()) || IsWitchFront();
    }
    if (!fromBack) {
      AddCommandNoActWait();
      return true;
    }
  }
  // The id -1 comes back as a null skill in ScrAction, which then queues a plain attack.
  AddCommandAction(skill == nullptr ? -1 : skill->id_);
  return true;
}

// Attack skills are rolled first, in list order, so an earlier one has the better chance; spells
// are tried only if none of them won. Null means a plain attack, which Update still checks for
// reach.
Ptr<Skill> DeckFighter::ThinkSkill(bool front) {
  const BattleSkills skills = crew_->GetBattleSkill(groupType_ == GROUP_TYPE_PLAYER);
  Ptr<Character> person = Is<Character>(crew_) ? Cast<Character>(crew_) : Ptr<Character>(nullptr);
  Ptr<EquipData> weapon = person == nullptr ? nullptr : person->GetEquipWeapon();
  if ((front || IsWitchFront()) && skills.attack != nullptr && skills.attack->Size() > 0) {
    int32_t bonus = 0;
    if (weapon != nullptr && weapon->type_ == EquipData::TYPE_SWORD) {
      // A heavier sword makes skills more frequent: weight 2 adds 30 to each ratio. For a
      // limit-broken monster of size 2 the bonus is 15.
      bonus = weapon->weight_ * 10 + 10;
    } else if (Is<Monster>(crew_) && crew_->IsEnemyLvLimitBreak()) {
      bonus = Cast<Monster>(crew_)->GetModel()->size_ * 5 + 5;
    }
    for (int32_t i = 0; i < skills.attack->Size(); i++) {
      Ptr<Skill> s = skills.attack->ElementAt(i);
      // The roll runs from 0 to 100 and a tie wins, so ratio 20 with bonus 30 succeeds on 0 to 50,
      // 51 cases of 101. Even a total of 0 wins on a roll of 0.
      if (Lib::Random(101) <= s->moveRatio_ + bonus) return s;
    }
  }
  if (skills.magic == nullptr || skills.magic->Size() == 0) return nullptr;

  bool hurt = false;
  bool slow = false;
  Ref<BattleGroup> group = group_.Lock();
  if (group != nullptr) {
    // Only living fighters count, the caster among them: one below full HP makes a heal
    // worthwhile, and one without a running speed-up makes that spell worthwhile.
    ForEachFighter(group, [&](Ptr<DeckFighter> f) {
      if (f->crew_ == nullptr || f->crew_->battleHP_ <= 0) return;
      if (f->crew_->GetHPRatio() < 100) hurt = true;
      if (f->speedUpTime_ < 1) slow = true;
    });
  }
  const int32_t factor = weapon != nullptr && weapon->type_ == EquipData::TYPE_WAND ? 2 : 1;
  for (int32_t i = 0; i < skills.magic->Size(); i++) {
    Ptr<Skill> s = skills.magic->ElementAt(i);
    // A lost roll moves on to the next spell, but the first spell to win its roll settles the
    // matter: if nobody needs it, the answer is null and later spells are not tried. A wand
    // doubles the ratio, so 30 wins on 0 to 60.
    if (Lib::Random(101) > s->moveRatio_ * factor) continue;
    if (s->type_ == Skill::TYPE_HEAL && hurt) return s;
    if (s->type_ == Skill::TYPE_SPEED_UP && slow) return s;
    return nullptr;
  }
  return nullptr;
}

// ---- the interpreter ----

bool DeckFighter::Script(int32_t thisIndex, Ptr<BattleGroup> target, bool, bool battle) {
  // The command handlers read the target and battle flag from these fields instead of taking them
  // as arguments. The guard drops the target on every way out, a throw included, so no handler
  // sees it after the tick.
  scriptTarget_ = target;
  scriptBattle_ = battle;
  ScopeGuard forget([&] { scriptTarget_ = nullptr; });
  try {
    return RunScript(thisIndex);
  } catch (const Exception&) {
    if (Config::DEBUG) {
      const Array<int32_t> head = GetFirstScript();
      String text = u"script=";
      for (int32_t i = 0; !head.IsNull() && i < head.Length(); i++) {
        if (i > 0) text = text + u",";
        text = text + String::FromInt(head[i]);
      }
      Lib::Log(text);
    }
    // The log only adds the failing command's numbers; the exception still goes on to the caller.
    throw;
  }
}

ScriptStep DeckFighter::RunCommand(const Array<int32_t>& command, int32_t) {
  const ScriptStep step = RunFighterCommand(command);
  // A strike or a spell may have changed the queue under the running command: a reflected kill
  // empties it, a stun or a guard goes in front. The command is settled by its own handle.
  const bool atHead = script_->Size() > 0 && script_->ElementAt(0) == command;
  // Still at the head, so the step can be passed on as it is.
  if (atHead) return step;
  switch (step) {
    case ScriptStep::REMOVE:
    case ScriptStep::REMOVE_WAIT:
      // Another command may now be at the head, so this one is taken out by handle and the answer
      // turned into CONTINUE or WAIT; passing REMOVE on would ask for a second removal.
      script_->RemoveElement(command);
      return step == ScriptStep::REMOVE ? ScriptStep::CONTINUE : ScriptStep::WAIT;
    case ScriptStep::WAIT:
      // Gone from the queue: what now stands at its head runs at once.
      return Holds(script_, command) ? ScriptStep::WAIT : ScriptStep::CONTINUE;
    default:
      return step;
  }
}

ScriptStep DeckFighter::RunFighterCommand(const Array<int32_t>& command) {
  const bool idle = !scriptBattle_ || scriptTarget_ == nullptr;
  // A fighter whose crew member could not be bound acts no more; its group drops it after this
  // tick.
  const bool acts = command[0] == SCR_ACTION || command[0] == SCR_NO_ACT_WAIT ||
                    command[0] == SCR_ATTACK || command[0] == SCR_MAGIC;
  // The handlers of these four commands use crew_ without testing it, so they must not be reached
  // with a null one.
  if (acts && crew_ == nullptr) return ScriptStep::REMOVE;
  switch (command[0]) {
    case SCR_MOVE:
      return Move(static_cast<float>(command[1]), static_cast<float>(command[2]), 0)
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    case SCR_WAIT:
      // Counters are kept in the command's own array, which the queue shares, so they last from
      // tick to tick. A wait of 3 holds for three ticks and is removed on the fourth.
      command[1]--;
      return command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    case SCR_DIR:
      dir_ = command[1];
      return ScriptStep::REMOVE;
    case SCR_DELAY_MOVE:
      // The move starts in the same tick the delay runs out: a delay of 2 waits two ticks and
      // walks on the third. The count then stays at -1, so later ticks go straight to Move.
      if (command[1] >= 0) {
        command[1]--;
        if (command[1] >= 0) return ScriptStep::WAIT;
      }
      return Move(static_cast<float>(command[2]), static_cast<float>(command[3]), 0)
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    case SCR_ACTION:
      return ScrAction(command, idle);
    case SCR_NO_ACT_WAIT:
      if (idle) return ScriptStep::REMOVE;
      // The wait shrinks by the fighter's action speed, so faster fighters act sooner: 100 at
      // speed 30 goes 70, 40, 10, -20 and ends on the fourth tick.
      command[1] -= GetActionSpeed();
      return command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    case SCR_ATTACK:
      return ScrAttack(command, idle);
    case SCR_STAN:
      frame_ = 0;
      if (crew_ != nullptr && crew_->Type() == Crew::TYPE_HUMAN) {
        overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_SHOCK_UP + dir_;
      }
      command[1]--;
      return command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    case SCR_GUARD:
      // Unlike the other timers this one counts up: starting from 0, the guard holds for five
      // ticks and is removed on the sixth.
      command[1]++;
      frame_ = 0;
      if (crew_ != nullptr && crew_->Type() == Crew::TYPE_HUMAN) {
        overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_GUARD_UP + dir_;
      }
      return command[1] < GUARD_TICKS ? ScriptStep::WAIT : ScriptStep::REMOVE;
    // No idle test here: a spell goes on without a battle or a target, and ScrMagic checks the
    // target itself where it needs one.
    case SCR_MAGIC:
      return ScrMagic(command);
    case SCR_IS_DEAD:
      frame_ = 0;
      AddCommandDeadEffect(command[1], command[2]);
      // The command takes itself out once its two values are handed on, so it answers LEAVE and
      // not REMOVE.
      script_->RemoveElement(command);
      return ScriptStep::LEAVE;
    case SCR_DEAD_EFFECT:
      return ScrDeadEffect(command);
    default:
      return ScriptStep::WAIT;
  }
}

// Counts down the wait in command[1], then turns the skill id in command[2] into an attack or a
// spell. A skill of neither kind queues nothing, which leaves Update to choose again.
ScriptStep DeckFighter::ScrAction(const Array<int32_t>& command, bool idle) {
  if (idle) return ScriptStep::REMOVE;
  command[1] -= GetActionSpeed();
  if (command[1] >= 0) return ScriptStep::WAIT;
  Ptr<Skill> skill = SkillOf(command[2]);
  if (skill == nullptr) {
    AddCommandAttack(-1);
  } else if (skill->IsAttackSkill()) {
    AddCommandAttack(skill->id_);
  } else if (skill->IsMagicSkill()) {
    AddCommandMagic(skill->id_);
  }
  return ScriptStep::REMOVE;
}

// Runs over many ticks with its state in the command: phase in [1], sheet in [2], frame in [3],
// skill id in [4] and the ticks the skill has been shown in [5].
ScriptStep DeckFighter::ScrAttack(const Array<int32_t>& command, bool idle) {
  Ptr<Skill> skill = SkillOf(command[4]);
  Ref<BattleGroup> own = group_.Lock();
  // Tested every tick, so an attack is dropped even in mid-swing once either group has commands of
  // its own, the target group leaves the battle state or its front has fallen. The idle test must
  // stay first, as it keeps a null target from being used.
  if (idle || scriptTarget_->script_->Size() != 0 ||
      scriptTarget_->state_ != BattleGroup::STATE_BATTLE || scriptTarget_->IsFrontAllDead() ||
      own == nullptr || own->script_->Size() != 0) {
    return ScriptStep::REMOVE;
  }
  frame_ = command[3];
  switch (command[1]) {
    case PHASE_WIND_UP: {
      int32_t kind = 0;
      if (skill != nullptr) {
        kind = skill->type_ == Skill::TYPE_DOUBLE_ATTACK ? 1
               : skill->type_ == Skill::TYPE_FRONT_ATTAK ? 2
               : skill->type_ == Skill::TYPE_ALL_ATTACK  ? 3
                                                         : 0;
      }
      int32_t head = -1;
      if (Is<Character>(crew_)) {
        Ptr<Character> person = Cast<Character>(crew_);
        // Only a plain attack is turned into a double one; a front or all attack keeps its kind.
        if (kind == 0 && person->CheckMoveExSkill(EX_LIGHT_SWORD, person->GetEquipWeapon())) {
          kind = 1;
        }
        head = person->GetMotionSebHead(kind == 1, false);
      } else if (Is<Monster>(crew_)) {
        head = Cast<Monster>(crew_)->GetAttackSebHead(kind);
      }
      if (head != -1) {
        command[2] = head + dir_;
        overwriteSeb_ = command[2];
      }
      command[1] = PHASE_STRIKE;
      if (skill != nullptr) {
        // The SP is paid once, since the phase changes in this same tick; an attack dropped later
        // has already paid.
        crew_->UseBattleSP(skill->GetUseSP(crew_));
        command[1] = PHASE_SHOW_SKILL;
        command[5] = 0;
      }
      return ScriptStep::WAIT;
    }
    case PHASE_SHOW_SKILL:
      command[5]++;
      // Six ticks are spent here, and the strike begins on the tick after.
      if (command[5] >= SKILL_SHOW_TICKS) command[1] = PHASE_STRIKE;
      return ScriptStep::WAIT;
    case PHASE_STRIKE:
      // No attack sheet was found in the wind-up, so there is nothing to play and the attack ends
      // without a hit.
      if (command[2] == -1) return ScriptStep::REMOVE;
      // The 2 and 3 are the places of the sheet and the frame within the command. A frame of 0
      // after the call means the animation has come round, which ends the attack.
      HitScript(skill, command, 2, 3, Ptr<Object>(scriptTarget_));
      return command[3] == 0 ? ScriptStep::REMOVE : ScriptStep::WAIT;
    default:
      return ScriptStep::WAIT;
  }
}

// Counts the cast in command[2]; from 0 the spell works on the eleventh tick. The opposing group
// may cancel it first, otherwise it reaches every living fighter of the caster's own group.
ScriptStep DeckFighter::ScrMagic(const Array<int32_t>& command) {
  command[2]++;
  if (command[2] < MAGIC_CAST_TICKS) return ScriptStep::WAIT;
  Ptr<Skill> skill = SkillOf(command[1]);
  if (skill == nullptr) return ScriptStep::REMOVE;
  // Paid before the cancel is looked for, so a cancelled spell costs its SP all the same.
  crew_->UseBattleSP(skill->GetUseSP(crew_));

  if (scriptTarget_ != nullptr) {
    Ref<BattleGroup::FighterList> cancellers = New<BattleGroup::FighterList>();
    ForEachFighter(scriptTarget_, [&](Ptr<DeckFighter> f) {
      if (!Is<Character>(f->crew_)) return;
      if (Cast<Character>(f->crew_)->CheckExSkill(EX_MAGIC_CANCEL) &&
          f->crew_->battleSP_ >= CANCEL_SP) {
        cancellers->AddElement(f);
      }
    });
    if (cancellers->Size() > 0) {
      // When several could cancel, one is drawn at random and only that one pays.
      Ptr<DeckFighter> canceller = cancellers->ElementAt(Lib::Random(cancellers->Size()));
      canceller->crew_->UseBattleSP(CANCEL_SP);
      // The spell removes itself before the stun goes in, and CONTINUE lets the stun now in the
      // queue run without another removal being asked for.
      script_->RemoveElement(command);
      SetFlash();
      InsertCommandStan(CANCEL_STUN);
      AddEffectNormal(ResEffect::RESEFFECT_SEB_PARALYSIS);
      AddEffectHitInfoCancel();
      damageShock_ = CANCEL_SHOCK;
      return ScriptStep::CONTINUE;
    }
  }

  Ref<BattleGroup> own = group_.Lock();
  if (own == nullptr) return ScriptStep::REMOVE;
  const bool heal = skill->type_ == Skill::TYPE_HEAL;
  ForEachFighter(own, [&](Ptr<DeckFighter> f) {
    if (f->crew_ == nullptr || f->crew_->battleHP_ < 1) return;
    f->AddEffectNormal(heal ? ResEffect::RESEFFECT_SEB_HEAL : ResEffect::RESEFFECT_SEB_SPEED_UP);
    // Set, not added, so casting again refills the time instead of stacking it.
    if (skill->type_ == Skill::TYPE_SPEED_UP) f->speedUpTime_ = SPEED_UP_TIME;
    if (heal) {
      const int32_t h = f->GetParam(AppData::PARAM_HP);
      // Heals 30 percent of the fighter's HP parameter, at least 5 and at most 50000. With 200 the
      // amount is 60; with 16 the product 480 is under 500 and would divide down to 4, so 5 is
      // given.
      int32_t amount = h * 30 > 499 ? h * 30 / 100 : 5;
      if (amount > 50000) amount = 50000;
      f->crew_->AddBattleHP(amount);
    }
  });
  return ScriptStep::REMOVE;
}

}  // namespace marrowtide::game
