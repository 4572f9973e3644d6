// How a battle's frame runs its steps, and the high-speed time that both battles spend while
// they run at high speed.

#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

namespace {

// Runs several logic steps within one frame and charges high-speed time by the clock, not by
// steps.
constexpr int64_t MS_PER_SECOND = 1000;

}  // namespace

int32_t FieldBase::FrameSteps() {
  const BattleHooks& hooks = BattleHooks::Get();
  if (!hooks.frameSteps) MissingHook("BattleHooks::frameSteps");
  return hooks.frameSteps();
}

bool FieldBase::RunSteps(Ptr<form::SubForm> form, int32_t steps, int32_t gaugeUpScrID,
                         const std::function<bool()>& step) {
  const BattleHooks& hooks = BattleHooks::Get();
  bool result = true;
  for (int32_t i = 0; i < steps; ++i) {
    // The gauge moves before the step, so the step sees points just earned.
    BattleCommandUpdate(gaugeUpScrID);
    result = step();
    // The last step leaves before the form check, so a single-step frame never needs that hook.
    // Otherwise a step that opens another form cancels the rest.
    if (!result || i == steps - 1) break;
    if (!hooks.isTopForm) MissingHook("BattleHooks::isTopForm");
    if (!hooks.isTopForm(form)) break;
  }
  return result;
}

void FieldBase::SpendHighSpeedTime(int64_t now) {
  if (highSpeedCounter_ == 0) highSpeedCounter_ = now;
  if (now - highSpeedCounter_ <= MS_PER_SECOND) return;
  // The mark moves even with the mode off, so idle time is not charged later. A gap of 5000 ms
  // still costs one unit.
  highSpeedCounter_ = now;
  Ptr<Player> player = main::AppData::GetInstance()->player_;
  if (!player->IsHighSpeedMode()) return;
  player->highSpeedTime_->Add(-1);
  if (player->highSpeedTime_->Get() < 0) {
    player->highSpeedTime_->Set(0);
    player->highSpeedEnable_->Set(1);
  }
}

}  // namespace marrowtide::game
