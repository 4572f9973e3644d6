// A viewer of the campaign log for development, which no screen of the game opens: it shows the
// count of logged entries and closes on the back key.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "library/core/java/util/vector.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::ui::Graphics;

namespace {

bool ProDebugCampaignLog(Ptr<SubForm> form, bool) {
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

void DrawDebugCampaignLog(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = app->campaignLog_ == nullptr ? 0 : app->campaignLog_->Size();
  form->DrawWindow(g, 200, 60, String(u"CampaignLog"), 8, 8, 8, MyFormBase::WNDFLAG_BOX);
  g->DrawString(String(u"entries ") + String::FromInt(n), 100, 30,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

}  // namespace

SubFormScreen DebugCampaignLogScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProDebugCampaignLog,
                       .draw = DrawDebugCampaignLog};
}

}  // namespace marrowtide::form
