// What a field fighter answers about itself: its speed, its cannon and its line. The field
// drives it through the four-argument update; the base's one-argument forms have nothing to do.

#include "game/data/cannon.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

bool SearchFighter::Update(int32_t) { return true; }

bool SearchFighter::Script(int32_t) { return false; }

void SearchFighter::Control(int32_t) {}

void SearchFighter::ChangeState(int32_t) {}

float SearchFighter::GetMoveSpeed() { return DEFAULT_SPEED; }

bool SearchFighter::IsCannon() { return cannonID_ != -1; }

Ptr<data::Cannon> SearchFighter::GetCannon() {
  const Array<Ref<data::Cannon>>& cannons = main::AppData::GetInstance()->cannonList_;
  if (cannons.IsNull() || cannonID_ < 0 || cannonID_ >= cannons.Length()) return nullptr;
  return cannons[cannonID_];
}

bool SearchFighter::IsFrontLine() { return lineX_ == 0; }

bool SearchFighter::IsBackLine() { return lineX_ > 0; }

int32_t SearchFighter::StanScrID() { return SCR_STAN; }

}  // namespace marrowtide::game
