/*
 * Creates a blank monster with room for two skills and looks up its model through modelID_.
 */
#include "game/model/actors/monster.h"

#include "game/data/enemy_model.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

Monster::Monster() : Crew(TYPE_MONSTER), GetSkillListTmp_(2) {}

Ptr<data::EnemyModel> Monster::GetModel() {
  return main::AppData::GetInstance()->enemyModelList_[modelID_];
}

}  // namespace marrowtide::game
