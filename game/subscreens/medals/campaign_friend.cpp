// The hunting status: one row a target species of the running missions, with the player's
// defeats of it, in the species' order. It opens over the mission list, whose two hosts it keeps.
//
// Slots: `select_` −1, since no row is focused; `campaignChar_` the two hosts and
// `campaignFriend_` the friends' counts, both from the mission list; `resEvent_` the event set
// whose first sheet is the rows' background.

#include "game/data/campaign.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/campaign_box.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Campaign;
using main::AppData;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t EVENT_SET_CAMPAIGN = 5;
constexpr int32_t ROW_H = 46;
constexpr int32_t ROWS_SHOWN = 4;
constexpr int32_t ROWS_DRAWN = 5;

Ref<java::util::Vector<Campaign>> Rows() {
  Ref<java::util::Vector<Campaign>> active = AppData::GetInstance()->player_->GetActiveCampaign();
  if (active == nullptr) return New<java::util::Vector<Campaign>>();
  return SortActiveCampaign(active);
}

void InitCampaignFriend(Ptr<SubForm> form) {
  form->SetEvent(EVENT_SET_CAMPAIGN);
  form->select_ = -1;
}

bool ProCampaignFriend(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  Ref<java::util::Vector<Campaign>> active = AppData::GetInstance()->player_->GetActiveCampaign();
  if (active == nullptr || active->Size() == 0) {
    form->Pop();
    return true;
  }
  form->SlipScrollControlDirect(SortActiveCampaign(active)->Size(), ROWS_SHOWN, ROW_H, 1, true);
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

void DrawCampaignFriend(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ref<java::util::Vector<Campaign>> rows = Rows();
  const int32_t n = rows->Size();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindowBase(g, 234, 188, 0, -2, SubForm::LT(u"討伐状況"), 24, true);
  DrawCampaignHosts(form, g);
  form->AddTouchSlipScroll(g, 4, 2, 217, 183, ROW_H, n, ROWS_DRAWN, 1);
  form->DrawSlipScroll(g, 224, 3, 183, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  g->PushClip(4, 2, 217, 183);
  for (int32_t r = form->scrollValue_; r < n && r < form->scrollValue_ + ROWS_DRAWN; ++r) {
    const int32_t y = 2 + ROW_H * r - FloatToInt(form->camY_);
    DrawCampaignBox(form, g, rows->ElementAt(r), 4, y, false, r, false, true);
  }
  g->PopClip();
}

}  // namespace

SubFormScreen CampaignFriendScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitCampaignFriend,
                       .step = ProCampaignFriend,
                       .draw = DrawCampaignFriend};
}

}  // namespace marrowtide::form
