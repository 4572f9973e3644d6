// The high-speed time that both battles spend while they run at high speed.

#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/model/battle/field_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

namespace {

constexpr int64_t MS_PER_SECOND = 1000;

}  // namespace

void FieldBase::SpendHighSpeedTime(int64_t now) {
  if (highSpeedCounter_ == 0) highSpeedCounter_ = now;
  if (now - highSpeedCounter_ <= MS_PER_SECOND) return;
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
