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
Ref<SubForm> CreateBuyedMedalReceive() { NotBuilt("SubForm::CreateBuyedMedalReceive"); }

}  // namespace marrowtide::form
