// The screens that the game object opens for the fixed events, the new game and the auto-save,
// each made by the family it belongs to.

#include "game/data/reward_item.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/online/billing/billing_form.h"
#include "game/online/connect_form.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/item_max_up.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/touch_effect.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/media/text/balloon.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"

namespace marrowtide::main {

using form::SubForm;
using selka::tessel::form::FormBase;

void RegisterGameScreens() {
  RegisterGameObjectScreens();
  AppData::GameScreens& screens = AppData::Screens();
  screens.talk = [](int32_t talk, int32_t charType, int32_t charIndex,
                    const String& rep) -> Ref<FormBase> {
    return SubForm::MakeTalkForm(talk, charType, charIndex, rep);
  };
  screens.news = [](int32_t news, const String& rep) -> Ref<FormBase> {
    return form::MakeNews(news, rep);
  };
  screens.hideAreaOpen = [](int32_t hide) -> Ref<FormBase> {
    return form::CreateHideAreaOpen(hide);
  };
  screens.shipGet = []() -> Ref<FormBase> { return New<SubForm>(SubForm::TYPE_SHIP_GET_EVENT); };
  // The reward is granted when its screen closes; the event saves nothing itself.
  screens.getEvent = [](const Array<int32_t>& reward) -> Ref<FormBase> {
    return SubForm::CretateGetEvent(reward, false, 0);
  };
  screens.openQuest = [](Ptr<data::WharfArea> area,
                         Ref<java::util::Vector<data::CourseData>> courses) -> Ref<FormBase> {
    return form::CreateOpenQuest(area, courses);
  };
  screens.openLandArea = [](Ptr<data::LandArea> area) -> Ref<FormBase> {
    return form::CreateOpenLandArea(area);
  };
  screens.prizeTermList = [](int32_t mode,
                             Ref<java::util::Vector<data::Prize>> prizes) -> Ref<FormBase> {
    return form::CreatePrizeTermList(mode, prizes);
  };
  screens.bigEvent = [](int32_t picture, const String& text) -> Ref<FormBase> {
    return form::CreateBigEvent(picture, text);
  };
  screens.autoSave = [](bool backAlpha) -> Ref<FormBase> {
    Ref<SubForm> save = New<SubForm>(SubForm::TYPE_AUTO_SAVE);
    save->backAlpha_ = backAlpha;
    return save;
  };
  screens.buyedMedalReceive = [] { return form::CreateBuyedMedalReceive(); };
  screens.resetOffscreen = [] { AppData::GetInstance()->frmGame_->ResetOffscreen(); };
  surface::TouchEffect::mapChipDrawer_ = [](Ptr<selka::tessel::ui::Graphics> g,
                                            const surface::TouchEffect::MapChip& chip, int32_t b,
                                            float k, float sx, float sy) {
    form::GameForm::DrawPlacedChip(g, chip.x_, chip.y_, chip.model_, b, k, sx, sy);
  };
  // The balloon writes a reward's name in the print the label was measured in, so that the count
  // after the name stands clear of it.
  data::RewardItem::balloonTextDrawer_ = [](Ptr<selka::tessel::ui::Graphics> g, const String& text,
                                            int32_t x, int32_t y, int32_t anchor, int32_t color,
                                            int32_t outline) {
    Ptr<selka::tessel::ui::Balloon> balloon = form::GameForm::balloon();
    const int32_t balloonSize = balloon->FontSize;
    ScopeGuard restore([&] { balloon->FontSize = balloonSize; });
    balloon->FontSize = g->GetFont()->GetSize();
    AppData::GetInstance()->frmGame_->DrawBalloonText(g, text, x, y, color, anchor, true, outline);
  };
  screens.centreField = [](int32_t x, int32_t y) {
    Ptr<form::GameForm> game = AppData::GetInstance()->frmGame_;
    game->ScaleReset();
    game->SetCameraPosition(x, y);
  };
  // The shop's pages: the medal shop, the recommended shop and the how-to-play pages.
  form::OnlineScreens online = form::GetOnlineScreens();
  online.shopScreen = [](int32_t type) -> Ref<form::MyFormBase> {
    using system::billing::ui::BillingForm;
    if (type < 0 || type >= BillingForm::TYPE_COUNT) return nullptr;
    return New<BillingForm>(type);
  };
  online.healStamina = []() -> Ref<form::MyFormBase> {
    return system::billing::ui::BillingForm::CreateHealStamina();
  };
  online.itemMaxUp = []() -> Ref<form::MyFormBase> {
    return system::billing::ui::BillingForm::CreateItemMaxUp();
  };
  form::SetOnlineScreens(online);
  form::SetItemMaxUpScreen(online.itemMaxUp);
  // The net battles ask the online friends for the beaten player and send it a request.
  using system::friends::ui::Friend;
  using system::friends::ui::FriendData;
  form::NetBattleFriendService friends;
  friends.searchFriend = [](const String& id) {
    return FriendData::GetInstance()->CgiSearchFriend(id);
  };
  friends.isFriend = [](Ptr<Friend> candidate) {
    for (Ptr<Friend> f : FriendData::GetInstance()->GetFriendList()) {
      if (f->GetFriendId() == candidate->GetFriendId()) return true;
    }
    return false;
  };
  friends.applyFriend = [](Ptr<Friend> candidate) {
    FriendData::GetInstance()->CgiApplyFriend(candidate->GetFriendId());
  };
  friends.applyConfirm = [](Ptr<Friend> candidate) -> Ref<FormBase> {
    Ref<system::form::FriendForm> confirm =
        New<system::form::FriendForm>(system::form::FriendForm::TYPE_APPLY_CONFIRM);
    confirm->friend_ = candidate;
    return confirm;
  };
  // On the request's worker, whose refusal text the service left on it: the reason the player
  // reads, as the friend screens show it.
  friends.errorDialog = [](Ptr<Friend> candidate) -> Ref<FormBase> {
    return system::form::FriendForm::MakeErrorDialog(
        selka::tessel::io::Http::PopErrorText(), candidate->GetName(), FriendData::GetInstance());
  };
  form::SetNetBattleFriendService(friends);
  system::billing::ui::BillingForm::drawConnect_ = [](Ptr<selka::tessel::ui::Graphics> g) {
    system::form::ConnectForm::DrawConnect(g);
  };
}

}  // namespace marrowtide::main
