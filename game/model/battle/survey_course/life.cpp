// The survey's life: made fresh for a land area or empty for a record, and its sprite sets.

#include "game/data/land_area.h"
#include "game/ext/cache_array.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game {

using java::util::Vector;
using main::AppData;

namespace {

// The battle backgrounds are set 02 of the search backgrounds' record, read as the course walks
// read theirs.
constexpr int32_t BATTLE_SET_MODE = 3;
// A fresh survey calls enemies at these percentages of the area and the boss at its end.
constexpr int32_t ENEMY_CALLS[] = {20, 40, 60, 80};
constexpr int32_t BOSS_CALL = 100;

}  // namespace

SurveyCourse::SurveyCourse() : script_(New<Script_t>()), event_(New<Vector<Array<int32_t>>>()) {}

SurveyCourse::SurveyCourse(int32_t index) : SurveyCourse() {
  progress_ = 0;
  processStep_ = PRO_OPEN_WINDOW;
  landAreaIndex_ = index;
  for (const int32_t percent : ENEMY_CALLS) {
    event_->AddElement(Array<int32_t>::Of({EVENT_CALL_ENEMY, percent}));
  }
  event_->AddElement(Array<int32_t>::Of({EVENT_CALL_BOSS, BOSS_CALL}));
  LoadResBattle();
  apdat_->player_->RemoveReserveCasket();
  apdat_->save_->ints[AppData::SAVEI_QUEST_EXP] = 0;
}

int32_t SurveyCourse::GetFirstScriptID() {
  return script_->Size() == 0 ? -1 : script_->ElementAt(0)[0];
}

void SurveyCourse::LoadResBattle() {
  if (resBattle_ != nullptr) resBattle_->Dispose();
  resBattle_ = New<selka::tessel::ui::ResourceManager>(u"img02.inf", u"seb.inf");
  resBattle_->Load(AppData::RS_RESOURCE, main::ResourceIds::RSRES_SEARCH_BACK, BATTLE_SET_MODE);
}

Ptr<data::LandArea> SurveyCourse::GetLandArea() { return apdat_->landAreaList_[landAreaIndex_]; }

// The ship's control advances the survey through Process; the survey decides nothing itself.
void SurveyCourse::Control() {}

void SurveyCourse::AddCommandCallEnemy() { AddCommand(Array<int32_t>::Of({SCR_CALL_ENEMY})); }

void SurveyCourse::AddCommandCallBoss() { AddCommand(Array<int32_t>::Of({SCR_CALL_BOSS})); }

}  // namespace marrowtide::game
