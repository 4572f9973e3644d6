// The bodies of what the rest of the game calls of the crew screens before they are built.

#include "game/subscreens/crew/crew_screens.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreateSurveyStart(int32_t) { NotBuilt("SubForm::CreateSurveyStart"); }
Ref<SubForm> CreateFriendList() { NotBuilt("SubForm::CreateFriendList"); }
Ref<SubForm> CreateFriendGoodBye() { NotBuilt("SubForm::CreateFriendGoodBye"); }
Ref<SubForm> CreateFriendParamDetail(int32_t, Ptr<java::util::Vector<game::Human>>, int32_t) {
  NotBuilt("SubForm::CreateFriendParamDetail");
}
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::Human>) {
  NotBuilt("SubForm::CreateFriendParamPursuit");
}
Ref<SubForm> CreateFriendParamPursuit(Ptr<game::BattleGroup>, Ptr<game::Human>) {
  NotBuilt("SubForm::CreateFriendParamPursuit");
}
Ref<SubForm> CreateItemList(int32_t) { NotBuilt("SubForm::CreateItemList"); }
void ChangeParamDetailEquipTab(Ptr<SubForm>, bool) {
  NotBuilt("SubForm::ChangeParamDetailEquipTab");
}
void ChangeItemList(Ptr<SubForm>, bool) { NotBuilt("SubForm::ChangeItemList"); }
void DrawParamBox(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>, Ptr<game::Crew>, int32_t, int32_t,
                  const Array<int32_t>&, int32_t, int32_t) {
  NotBuilt("SubForm::DrawParamBox");
}

}  // namespace marrowtide::form
