// The cheer commands running on the field: the player's cheers raise the own side's attack,
// defence and speed and lower the enemy's, each for as long as its counter on the field runs.

#include "game/data/cheer.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::Cheer;

namespace {

constexpr int32_t FULL = 100;

// The per-cent factor cheer `cheer` puts on parameter `param` of a fighter of side `group`.
int32_t CheerFactor(Ptr<Cheer> cheer, int32_t param, int32_t group) {
  const int32_t r = cheer->GetEffectRatio();
  if (group == FighterBase::GROUP_TYPE_PLAYER) {
    if ((param == main::AppData::PARAM_ATK && cheer->type_ == Cheer::TYPE_ATTACK_UP) ||
        (param == main::AppData::PARAM_DEF && cheer->type_ == Cheer::TYPE_DEFENCE_UP) ||
        (param == main::AppData::PARAM_SPD && cheer->type_ == Cheer::TYPE_HIT_UP)) {
      return FULL + r;
    }
  } else if (group == FighterBase::GROUP_TYPE_ENEMY) {
    if ((param == main::AppData::PARAM_ATK && cheer->type_ == Cheer::TYPE_ATTACK_DOWN) ||
        (param == main::AppData::PARAM_DEF && cheer->type_ == Cheer::TYPE_DEFENCE_DOWN) ||
        (param == main::AppData::PARAM_SPD && cheer->type_ == Cheer::TYPE_HIT_DOWN)) {
      return FULL - r;
    }
  }
  return FULL;
}

}  // namespace

int32_t SearchFighter::GetParam(int32_t paramType) {
  int32_t value = crew_->GetParam(paramType);
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr || field->battleCommandEffect_.IsNull()) return value;
  Ptr<java::util::Vector<Cheer>> cheers = main::AppData::GetInstance()->player_->GetCheerCommand();
  const Array<int32_t>& running = field->battleCommandEffect_;
  for (int32_t i = 0; i < cheers->Size() && i < running.Length(); ++i) {
    if (running[i] <= 0) continue;
    value = value * CheerFactor(cheers->ElementAt(i), paramType, groupType_) / FULL;
  }
  return value;
}

Ptr<Cheer> SearchFighter::CheckMoveBattleCommand(int32_t type, int32_t group) {
  Ref<FieldBase> field = field_.Lock();
  if (group != groupType_ || field == nullptr || field->battleCommandEffect_.IsNull()) {
    return nullptr;
  }
  Ptr<java::util::Vector<Cheer>> cheers = main::AppData::GetInstance()->player_->GetCheerCommand();
  const Array<int32_t>& running = field->battleCommandEffect_;
  for (int32_t i = 0; i < cheers->Size() && i < running.Length(); ++i) {
    Ptr<Cheer> cheer = cheers->ElementAt(i);
    if (running[i] > 0 && cheer->type_ == type) return cheer;
  }
  return nullptr;
}

// An enemy's speed cheer works against it.
int32_t SearchFighter::GetCheerHitRatio() {
  Ptr<Cheer> cheer = CheckMoveBattleCommand(Cheer::TYPE_HIT_UP, groupType_);
  if (cheer == nullptr) return 0;
  return groupType_ == GROUP_TYPE_ENEMY ? -cheer->GetEffectRatio() : cheer->GetEffectRatio();
}

}  // namespace marrowtide::game
