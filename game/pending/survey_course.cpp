// The bodies of what the rest of the game calls of the land survey before it is built.

#include "game/model/battle/survey_course.h"
#include "library/core/exception.h"

namespace marrowtide::game {

SurveyCourse::SurveyCourse() { NotBuilt("SurveyCourse::SurveyCourse"); }
SurveyCourse::SurveyCourse(int32_t) { NotBuilt("SurveyCourse::SurveyCourse"); }
int32_t SurveyCourse::WINDOW_WIDTH() { NotBuilt("SurveyCourse::WINDOW_WIDTH"); }
int32_t SurveyCourse::GetFirstScriptID() { NotBuilt("SurveyCourse::GetFirstScriptID"); }
void SurveyCourse::LoadResBattle() { NotBuilt("SurveyCourse::LoadResBattle"); }
Ptr<data::LandArea> SurveyCourse::GetLandArea() { NotBuilt("SurveyCourse::GetLandArea"); }
bool SurveyCourse::Process() { NotBuilt("SurveyCourse::Process"); }
bool SurveyCourse::OpenWindow(int32_t) { NotBuilt("SurveyCourse::OpenWindow"); }
bool SurveyCourse::CloseWindow(int32_t) { NotBuilt("SurveyCourse::CloseWindow"); }
bool SurveyCourse::MoveWindow(int32_t, int32_t) { NotBuilt("SurveyCourse::MoveWindow"); }
bool SurveyCourse::Script() { NotBuilt("SurveyCourse::Script"); }
int32_t SurveyCourse::GetRatio() { NotBuilt("SurveyCourse::GetRatio"); }
bool SurveyCourse::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("SurveyCourse::Draw");
}
void SurveyCourse::Control() { NotBuilt("SurveyCourse::Control"); }
void SurveyCourse::AddCommandCallEnemy() { NotBuilt("SurveyCourse::AddCommandCallEnemy"); }
void SurveyCourse::AddCommandCallBoss() { NotBuilt("SurveyCourse::AddCommandCallBoss"); }

}  // namespace marrowtide::game
