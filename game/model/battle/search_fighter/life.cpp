// Making a field fighter: an empty one to load into, a player-side one for a walker, an enemy
// of the master data and an opponent of an uploaded team.

#include "game/model/actors/crew.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

SearchFighter::SearchFighter() : FighterBase(GROUP_TYPE_NONE, nullptr) {}

SearchFighter::SearchFighter(Ptr<Human> h, Ptr<FieldBase> field, int32_t cannonID)
    : FighterBase(GROUP_TYPE_PLAYER, h), field_(field), cannonID_(cannonID) {}

Ref<SearchFighter> SearchFighter::CreateEnemy(Ptr<FieldBase> field, int32_t modelType,
                                              int32_t modelID, int32_t lv) {
  Ref<SearchFighter> f = New<SearchFighter>();
  f->groupType_ = GROUP_TYPE_ENEMY;
  f->field_ = field;
  f->CreateEnemyCrew(modelType, modelID, lv);
  return f;
}

// An uploaded member comes rested: full HP and SP, no aura.
Ref<SearchFighter> SearchFighter::CreateNetFighter(Ptr<FieldBase> field, Ptr<Crew> crew,
                                                   int32_t cannonID) {
  Ref<SearchFighter> f = New<SearchFighter>();
  f->groupType_ = GROUP_TYPE_ENEMY;
  f->field_ = field;
  f->crew_ = crew;
  f->SetDropAnalyzeItemLv(crew->GetLv());
  f->cannonID_ = cannonID;
  crew->battleAura_ = 0;
  crew->battleHP_ = crew->GetParam(main::AppData::PARAM_HP);
  crew->battleSP_ = crew->GetParam(main::AppData::PARAM_SP);
  return f;
}

}  // namespace marrowtide::game
