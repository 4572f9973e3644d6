// The field's entries in the depth-sorted drawing: the fallen, both forces, what lies dropped
// on the field and the two small effects.

#include "game/ids/zsort_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using main::ZSortIds;

namespace {

// Everything goes into this one list, so that fighters, drops and effects are sorted against each
// other.
constexpr int32_t ZLIST = 0;
// These two sheets must stay the same as those in effects.cpp, where the frames stored in the
// effect records are counted.
constexpr int32_t RUN_SMOKE_SEB = 41;
constexpr int32_t UPPER_SMOKE_SEB = 21;
// Dust lies just behind the feet that raised it.
constexpr int32_t RUN_SMOKE_DEPTH = -2;

bool IsNightmareMonster(Ptr<SearchFighter> f) {
  return Is<Monster>(f->crew_) && Cast<Monster>(f->crew_)->nightmareFlag_ == 0;
}

}  // namespace

// minX and maxX both 0 leave the field unclipped.
void FieldBase::RegistZSort(int32_t ofx, int32_t ofy, int32_t shipOffX, int32_t minX, int32_t maxX,
                            bool nightmare) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  // The fallen are neither clipped nor shifted by shipOffX.
  for (int32_t i = deadFighter_->Size() - 1; i >= 0; --i) {
    deadFighter_->ElementAt(i)->RegistZSort(ofx, ofy);
  }
  const bool unclipped = minX == 0 && maxX == 0;
  for (int32_t side = 0; !force_.IsNull() && side < force_.Length(); ++side) {
    // The sides shift in opposite directions: with ofx 100 and shipOffX 20, the player's side is
    // drawn from 80 and the enemy's from 120.
    const int32_t ofsX = side == FORCE_PLAYER ? ofx - shipOffX : ofx + shipOffX;
    for (Ptr<SearchFighter> f : *force_[side]) {
      if (IsNightmareMonster(f) && !nightmare) continue;
      // Clipping tests the shifted position, not the field position, and both limits are included.
      const int32_t at = ofsX + static_cast<int32_t>(f->x_);
      if (unclipped || (at >= minX && at <= maxX)) f->RegistZSort(ofsX, ofy);
    }
  }
  for (Ptr<DropItem> drop : *dropItem_) {
    Ref<main::AppData::ZSortDrop> shown = New<main::AppData::ZSortDrop>();
    shown->kind_ = drop->info_[0];
    shown->id_ = drop->info_[1];
    shown->level_ = drop->info_[2];
    shown->crew_ = drop->crew_;
    const int32_t x = drop->info_[3], y = drop->info_[4];
    // Drops shift with the enemy's side. Their depth is the field y without ofy.
    app->InsertGameObject(ZLIST, ZSortIds::GOBJTYPE_SEARCH_DROP_ITEM, y, ofx + shipOffX + x,
                          ofy + y, shown);
  }
  for (int32_t i = 0; i < effect_->Size(); ++i) {
    const Array<int32_t> e = effect_->ElementAt(i);
    if (e[0] == EFFECT_RUN_SMOKE) {
      // Dust raised at y 50 sorts at 48.
      app->InsertGameObject(ZLIST, ZSortIds::GOBJTYPE_GAME, 0, e[2] + RUN_SMOKE_DEPTH,
                            RUN_SMOKE_SEB, e[3], ofx + e[1], ofy + e[2]);
    } else if (e[0] == EFFECT_UPPER_SMOKE && !force_.IsNull() && e[1] >= 0 &&
               e[1] < force_[FORCE_ENEMY]->Size()) {
      // The record holds only the enemy's index, hence the range test above. The smoke takes its
      // place and depth from that enemy's draw position.
      Ptr<SearchFighter> enemy = force_[FORCE_ENEMY]->ElementAt(e[1]);
      app->InsertGameObject(ZLIST, ZSortIds::GOBJTYPE_EFFECT, 0, enemy->drawY_, UPPER_SMOKE_SEB,
                            e[2], ofx + enemy->drawX_, ofy + enemy->drawY_);
    }
  }
}

}  // namespace marrowtide::game
