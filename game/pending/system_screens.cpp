// The bodies of what the rest of the game calls of the system screens before they are built.

#include "game/subscreens/system/system_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

using selka::tessel::ui::Graphics;

Ref<SubForm> MakeNews(int32_t, const String&) { NotBuilt("SubForm::MakeNews"); }
Ref<SubForm> CreateInformation(const Array<String>&) { NotBuilt("SubForm::CreateInformation"); }
void DrawReceivedNews(Ptr<SubForm>, Ptr<Graphics>, int32_t, int32_t, int32_t, bool) {
  NotBuilt("SubForm::DrawReceivedNews");
}
Ref<SubForm> CreateMainSubMenu(int32_t) { NotBuilt("SubForm::CreateMainSubMenu"); }
int32_t DrawNoHouseAllCrew(Ptr<SubForm>, Ptr<Graphics>, int32_t, int32_t, bool) {
  NotBuilt("SubForm::DrawNoHouseAllCrew");
}
Ref<SubForm> CreateCheckVersion(Ptr<MyFormBase>) { NotBuilt("SubForm::CreateCheckVersion"); }
Ref<SubForm> CreateWeb(const String&) { NotBuilt("SubForm::CreateWeb"); }
Ref<SubForm> CreateChatView() { NotBuilt("SubForm::CreateChatView"); }
Ref<SubForm> CreateTapjoy() { NotBuilt("SubForm::CreateTapjoy"); }
Ref<SubForm> CreateAppliEnd() { NotBuilt("SubForm::CreateAppliEnd"); }
Ref<SubForm> CreateGoTitle() { NotBuilt("SubForm::CreateGoTitle"); }
Ref<SubForm> CreateNotesPage() { NotBuilt("SubForm::CreateNotesPage"); }
Ref<SubForm> CreateThisAppliPage() { NotBuilt("SubForm::CreateThisAppliPage"); }
Ref<SubForm> CreateAgreeToHighScore(Ref<SentHighScore>) {
  NotBuilt("SubForm::CreateAgreeToHighScore");
}
Ref<SubForm> CreateMoveCamera(int32_t, int32_t, int32_t) { NotBuilt("SubForm::CreateMoveCamera"); }
Ref<SubForm> CreateCameraMoveToEvent(int32_t, Ptr<game::map::MapBase>, float, float) {
  NotBuilt("SubForm::CreateCameraMoveToEvent");
}
Ref<SubForm> CreateCitySizeUp(int32_t) { NotBuilt("SubForm::CreateCitySizeUp"); }
Ref<SubForm> CreateOpenLandArea(Ptr<data::LandArea>) { NotBuilt("SubForm::CreateOpenLandArea"); }
Ref<SubForm> CreateBuyedMedalReceive() { NotBuilt("SubForm::CreateBuyedMedalReceive"); }

}  // namespace marrowtide::form
