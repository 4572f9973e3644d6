// The field's two small effects: the smoke from which an enemy hops onto the field, and the dust
// of a running fighter.

#include "game/ext/lib.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game {

using ext::util::Lib;
using selka::tessel::ui::ResourceManager;

namespace {

// The sheets the two effects are drawn from: the dust in the game set, the smoke in the effect set.
constexpr int32_t RUN_SMOKE_SEB = 41;
constexpr int32_t UPPER_SMOKE_SEB = 21;
// The elements of an upper smoke {kind, enemy, frame, wait, playing, rise step}.
constexpr int32_t UPPER_ENEMY = 1, UPPER_FRAME = 2, UPPER_WAIT = 3, UPPER_PLAYING = 4,
                  UPPER_STEP = 5;
// The elements of a run smoke {kind, x, y, frame}.
constexpr int32_t RUN_FRAME = 3;
// The hop: a quadratic curve over 4096, peaking at half the control height.
constexpr int32_t HOP_STEP_T = 292;
constexpr int32_t HOP_T_MAX = 4096;
constexpr int32_t HOP_HEIGHT = -80;
constexpr int32_t HOP_END_STEP = 15;

int32_t FrameCount(Ptr<ResourceManager> res, int32_t seb) {
  if (res == nullptr || res->seb.IsNull() || seb < 0 || seb >= res->seb.Length() ||
      res->seb[seb] == nullptr) {
    return 0;
  }
  return res->seb[seb]->GetMaxFrame();
}

int32_t NextFrame(int32_t frame, int32_t count) { return count > 0 ? (frame + 1) % count : 0; }

}  // namespace

void FieldBase::AddEffectUpperSmoke(int32_t index, int32_t wait) {
  effect_->AddElement(Array<int32_t>::Of({EFFECT_UPPER_SMOKE, index, 0, wait, 1, 0}));
}

void FieldBase::AddEffectRunSmoke(int32_t x, int32_t y) {
  effect_->AddElement(Array<int32_t>::Of({EFFECT_RUN_SMOKE, x, y, 0}));
}

// Walked from the last entry, so that removing one leaves the rest in place.
void FieldBase::UpdateEffect() {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<FighterList> enemies;
  if (!force_.IsNull()) enemies = force_[FORCE_ENEMY];
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    Array<int32_t> e = effect_->ElementAt(i);
    if (e[0] == EFFECT_RUN_SMOKE) {
      e[RUN_FRAME] = NextFrame(e[RUN_FRAME], FrameCount(app->resGame_, RUN_SMOKE_SEB));
      if (e[RUN_FRAME] == 0) effect_->RemoveElementAt(i);
      continue;
    }
    if (e[0] != EFFECT_UPPER_SMOKE) continue;
    const int32_t index = e[UPPER_ENEMY];
    if (enemies == nullptr || index < 0 || index >= enemies->Size()) {
      effect_->RemoveElementAt(i);
      continue;
    }
    Ptr<SearchFighter> enemy = enemies->ElementAt(index);
    // The later enemies of a large group appear at once.
    if (index >= UPPER_SMOKE_LIMIT) {
      enemy->hide_ = 1;
      effect_->RemoveElementAt(i);
      continue;
    }
    if (--e[UPPER_WAIT] > 0) continue;
    e[UPPER_FRAME] = NextFrame(e[UPPER_FRAME], FrameCount(app->resEffect_, UPPER_SMOKE_SEB));
    if (e[UPPER_PLAYING] == 1 && app->CheckEffectHit(UPPER_SMOKE_SEB, e[UPPER_FRAME])) {
      e[UPPER_PLAYING] = 0;
    }
    if (e[UPPER_PLAYING] == 1) continue;
    enemy->hide_ = 1;
    const int32_t step = ++e[UPPER_STEP];
    if (step * HOP_STEP_T <= HOP_T_MAX) {
      enemy->drawH_ = Lib::Bezier(0, HOP_HEIGHT, 0, step * HOP_STEP_T);
    }
    if (step >= HOP_END_STEP) effect_->RemoveElementAt(i);
  }
}

}  // namespace marrowtide::game
