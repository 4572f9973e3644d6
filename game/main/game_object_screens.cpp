// The surfaces and the screens that the game object keeps, and the screens and services that the
// modules below them open, start or send to, each made by the module it belongs to.

#include <vector>

#include "game/boot/boot_form.h"
#include "game/boot/title_form.h"
#include "game/ext/game_surface.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/my_form_base.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/player/game_parts.h"
#include "game/online/coin/coin_manager.h"
#include "game/online/news_banner.h"
#include "game/online/news_form.h"
#include "game/online/selka_service.h"
#include "game/online/selka_text.h"
#include "game/online/sp_form.h"
#include "game/state/app_data.h"
#include "game/state/game_lists.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::main {

using selka::tessel::form::FormBase;

// Fills the slots through which the game object and the lower modules make screens, lists and
// service calls without naming the classes behind them. The lambdas capture nothing and look up
// each singleton when a slot is called, not when it is filled. RegisterGameScreens runs this first
// and then adds further makers to the same AppData table, so both passes must have run before the
// game object opens its screens.
void RegisterGameObjectScreens() {
  AppData::GameScreens& screens = AppData::Screens();
  RegisterServiceHooks();
  GameLists& lists = GameLists::Get();
  lists.humans = [] { return New<java::util::Vector<game::Human>>(); };
  lists.merchants = [] { return New<java::util::Vector<game::Merchant>>(); };
  lists.netBattleData = [] { return New<game::NetBattleData>(); };
  game::RegisterGameParts();
  ext::util::GameSurface::find_ = [] {
    return Ptr<ext::util::GameSurface>(surface::GameView::GetInstance());
  };
  // The instance that comes back is dropped; the hook is called only for what GetInstance does on
  // the way.
  surface::SurfaceManager::startServices_ = [] { online::SelkaService::GetInstance(); };
  system::coin::ui::CoinManager::sendPayments_ =
      [](int32_t mode, const std::vector<Ref<system::coin::ui::CoinManager::PaymentRecord>>& list,
         bool async) {
        online::SelkaService::GetInstance()->ConnectPaymemtMoney(mode, list, async);
      };
  screens.surfaces = [] { surface::SurfaceManager::Setup(); };
  screens.boot = [] { return New<form::BootForm>(); };
  screens.title = [] { return New<form::TitleForm>(); };
  screens.game = [] { return New<form::GameForm>(); };
  // Only marks the boot screen it is given; making and showing that screen stays with the caller.
  screens.rebootAfterTransfer = [](Ptr<form::BootForm> boot) { boot->migrationReboot_ = true; };
  ext::util::Lib::pageFailedDialog_ = []() -> Ref<FormBase> {
    return form::SubForm::MakeDialog(system::SelkaText::LT(u"通信に失敗しました"));
  };
  // The null is the error argument: opened from here the support screen has no exception to
  // report, whereas the crash path in Main passes it the one that ended the frame.
  surface::GamePad::supportScreen_ = []() -> Ref<FormBase> { return New<form::SpForm>(nullptr); };
  form::MyFormBase::NewsBannerManage::makeBanner_ = [](int32_t scale,
                                                       int32_t flag) -> Ref<form::NewsBannerView> {
    using Manage = form::MyFormBase::NewsBannerManage;
    // With no active news the maker gives null, so whoever calls the slot must cope with having no
    // banner.
    if (!system::form::NewsForm::GetInstance()->isNewsActive()) return nullptr;
    return New<news::NewsBanner>(
        news::NewsBanner::KeyConfig(Manage::KEY_SCROLL_NEXT, Manage::KEY_SCROLL_PREV,
                                    Manage::KEY_OPEN_BROWSER),
        scale, flag);
  };
}

}  // namespace marrowtide::main
