// The campaign table as the game plays it: the rows keep the counts of the larger original game,
// and this edition asks for fewer defeats, names the monster to beat and drops one campaign.

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/state/app_data.h"

namespace marrowtide::main {

using data::Campaign;

namespace {

// The medal campaign that asks for the same count whatever its row says.
constexpr int32_t FIXED_MEDAL_SORT = 20;
constexpr int32_t FIXED_MEDAL_TARGET = 200;
constexpr int32_t MEDAL_DIVISOR = 10;
// Monster campaigns by sort id: the first six ask for a 25th of their count, the next six a 5th.
constexpr int32_t LARGE_HUNTS_END = 5;
constexpr int32_t SMALL_HUNTS_END = 11;
constexpr int32_t LARGE_HUNT_DIVISOR = 25;
constexpr int32_t SMALL_HUNT_DIVISOR = 5;
// A monster prize's count entry: above this it becomes one monster, else none.
constexpr int32_t PRIZE_COUNT = 2;
constexpr int32_t PRIZE_COUNT_LIMIT = 2;
// The campaign that this edition leaves out, as if its prize had been received.
constexpr int32_t LEFT_OUT_SORT = 1510;

}  // namespace

void AppData::ConvCampaignQV() {
  if (campaignList_.IsNull()) return;
  const auto target = [this](const Campaign& c) -> Ptr<data::EnemyModel> {
    if (enemyModelList_.IsNull() || c.target1_ < 0 || c.target1_ >= enemyModelList_.Length()) {
      return nullptr;
    }
    return enemyModelList_[c.target1_];
  };
  const auto rename = [](Campaign& c, Ptr<data::EnemyModel> monster) {
    c.name_ = ext::util::Lib::LT(u"<0>を<1>体倒せ!",
                                 monster->name_ + u"\t" + String::FromInt(c.targetNum_));
  };
  for (Ptr<Campaign> campaign : campaignList_) {
    if (!campaign) continue;
    Campaign& c = *campaign;
    const int32_t kind = c.bonus_.IsNull() || c.bonus_.Length() == 0 ? -1 : c.bonus_[0];
    if (kind == Campaign::BONUS_MEDAL) {
      if (Ptr<data::EnemyModel> monster = target(c)) {
        if (c.sortID_ == FIXED_MEDAL_SORT) c.targetNum_ = FIXED_MEDAL_TARGET;
        c.targetNum_ /= MEDAL_DIVISOR;
        rename(c, monster);
      }
    } else if (kind == Campaign::BONUS_MONSTER) {
      if (c.bonus_.Length() > PRIZE_COUNT) {
        c.bonus_[PRIZE_COUNT] = c.bonus_[PRIZE_COUNT] > PRIZE_COUNT_LIMIT ? 1 : 0;
      }
      bool divided = true;
      if (c.sortID_ >= 0 && c.sortID_ <= LARGE_HUNTS_END) {
        c.targetNum_ /= LARGE_HUNT_DIVISOR;
      } else if (c.sortID_ > LARGE_HUNTS_END && c.sortID_ <= SMALL_HUNTS_END) {
        c.targetNum_ /= SMALL_HUNT_DIVISOR;
      } else {
        divided = false;
      }
      if (Ptr<data::EnemyModel> monster = target(c); divided && monster) rename(c, monster);
    }
    if (c.sortID_ == LEFT_OUT_SORT) {
      c.omit_ = 0;  // 0: out of the list
      c.get_ = 0;   // 0: received
    }
  }
}

}  // namespace marrowtide::main
