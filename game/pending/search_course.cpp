// The bodies of what the rest of the game calls of the exploration courses before they are built.

#include "game/model/battle/search_course.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void SearchCourse::AddCommandBattle() { NotBuilt("SearchCourse::AddCommandBattle"); }
void SearchCourse::AddCommandCasket() { NotBuilt("SearchCourse::AddCommandCasket"); }
void SearchCourse::AddCommandOpenCasket(int32_t) { NotBuilt("SearchCourse::AddCommandOpenCasket"); }
void SearchCourse::AddCommandEvent(int32_t) { NotBuilt("SearchCourse::AddCommandEvent"); }
void SearchCourse::AddCommandSpecifyBattle(int32_t) {
  NotBuilt("SearchCourse::AddCommandSpecifyBattle");
}
void SearchCourse::AddCommandResidentTalk(int32_t) {
  NotBuilt("SearchCourse::AddCommandResidentTalk");
}
void SearchCourse::AddCommandEgg() { NotBuilt("SearchCourse::AddCommandEgg"); }
void SearchCourse::AddCommandHeal(bool) { NotBuilt("SearchCourse::AddCommandHeal"); }

}  // namespace marrowtide::game
