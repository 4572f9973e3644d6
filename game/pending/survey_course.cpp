// The bodies of what the rest of the game calls of the land survey before it is built.

#include "game/model/battle/survey_course.h"
#include "library/core/exception.h"

namespace marrowtide::game {

bool SurveyCourse::Process() { NotBuilt("SurveyCourse::Process"); }
bool SurveyCourse::Script() { NotBuilt("SurveyCourse::Script"); }
int32_t SurveyCourse::GetRatio() { NotBuilt("SurveyCourse::GetRatio"); }
bool SurveyCourse::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("SurveyCourse::Draw");
}

}  // namespace marrowtide::game
