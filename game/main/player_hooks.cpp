// What the play-through opens and asks of the screens and the medal wallet, handed to it once at
// start-up, since those live above the game in progress.

#include "game/data/wharf_area.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"

namespace marrowtide::main {

using form::FormManager;
using form::GameForm;
using form::SubForm;
using game::PlayerHooks;

namespace {

// Gives the play-through its way up to the screens, the camera and the medal wallet by filling the
// PlayerHooks slots. The maker slots hand back what the form functions return and do not push it
// themselves; showing a screen is the separate push slot's work. The query slots read the screen
// stack, the game screen and the wallet at the moment of the call. Several of them can run while
// the form manager, game screen or player does not exist yet, and then answer false or do nothing.
Ptr<GameForm> Game() { return AppData::GetInstance()->frmGame_; }

// The class is tested first because type_ belongs to SubForm; a screen of another class never
// matches, whatever type is asked for.
bool IsSubFormOfType(Ptr<selka::tessel::form::FormBase> screen, int32_t type) {
  return Is<SubForm>(screen) && Cast<SubForm>(screen)->type_ == type;
}

}  // namespace

void RegisterPlayerHooks() {
  PlayerHooks& hooks = PlayerHooks::Get();
  hooks.subForm = [](int32_t type) { return New<SubForm>(type); };
  hooks.message = [](const String& text) { return SubForm::MakeDialog(text); };
  hooks.cameraMoveToEvent = [](int32_t eventID, Ptr<game::map::MapBase> map, float x, float y) {
    return form::CreateCameraMoveToEvent(eventID, map, x, y);
  };
  hooks.questClear = [](Ptr<data::CourseData> course) { return form::CreateQuestClear(course); };
  hooks.surveyClear = [](Ptr<data::LandArea> area) { return form::CreateSurveyClear(area); };
  hooks.questBattle = [](Ptr<game::SearchBattle> battle, Ptr<data::CourseData> course) {
    return form::CreateQuestBattle(battle, course);
  };
  hooks.loseDialog = [](int32_t loseCount, Ptr<Object> obj) {
    return form::CreateLose(loseCount, obj);
  };
  hooks.talk = [](int32_t msgID, int32_t charType, int32_t talkChar) {
    return SubForm::MakeTalkForm(msgID, charType, talkChar);
  };
  hooks.netBattle = [](Ptr<game::NetBattleData> data) { return form::CreateNetBattle(data); };
  hooks.friendBattle = [](Ptr<game::NetBattleData> data) { return form::CreateFriendBattle(data); };
  hooks.netBattleData = [](int32_t mode, const Array<int32_t>& info) {
    return form::CreateNetBattleData(mode, info);
  };
  hooks.netBattleCrew = [](Ptr<java::util::Vector<game::Character>> crews) {
    return form::CreateNetBattleCrew(crews);
  };
  hooks.visitCityPrison = [] { return form::CreatVisitCityPrizon(); };
  // The caller passes a position in the game object's land area list, not an area, and the list is
  // read when the hook runs. The position must lie within the list.
  hooks.openLandMap = [](int32_t index) {
    return form::CreateOpenLandMap(AppData::GetInstance()->landAreaList_[index]);
  };
  hooks.questClearPrison = [](Ptr<java::util::Vector<game::Crew>> crews) {
    return form::CreateQuestClearPrizon(crews);
  };
  hooks.netBattleWin = [](Ptr<game::NetBattleData> data) { return form::CreateNetBattleWin(data); };
  hooks.netBattleClear = [] { return form::CreateNetBattleClear(); };
  hooks.friendBattleClear = [](const String& name) { return form::CreateFriendBattleClear(name); };
  hooks.netBattleResult = [](bool win, Ptr<data::NetBonus::Bonus> bonus) {
    return form::CreateNetBattleResult(win, bonus);
  };
  hooks.friendBattleResult = [](bool win, Ptr<data::NetBonus::Bonus> bonus) {
    return form::CreateFriendBattleResult(win, bonus);
  };
  hooks.wharfBlockLvUp = [](Ptr<data::WharfArea> area) { return form::CreateWharfBlockLvUp(area); };
  hooks.medalBank = [] { return New<SubForm>(SubForm::TYPE_MEDAL_BANK); };
  hooks.lowCostDialog = [](int32_t mode, const String& text, const String& buttons) {
    Ref<SubForm> screen = New<SubForm>(SubForm::TYPE_LOW_COST_DIALOG);
    // Set before InitDialog, so that the set-up of the text and buttons runs with the caller's
    // mode already on the screen.
    screen->mode_ = mode;
    screen->InitDialog(text, buttons);
    return screen;
  };
  hooks.push = [](Ptr<SubForm> screen) { AppData::GetInstance()->Push(screen); };
  // Searches the whole stack, so a screen covered by others still counts as open: with a medal
  // bank under a low-cost dialog, both types give true.
  hooks.isOpen = [](int32_t type) {
    Ptr<FormManager> manager = FormManager::GetInstance();
    if (manager == nullptr) return false;
    for (int32_t i = 0; i < manager->GetFormsNum(); i++) {
      if (IsSubFormOfType(manager->GetForm(i), type)) return true;
    }
    return false;
  };
  // Unlike isOpen, this looks at the top screen alone. A dialog over the game screen therefore
  // makes it false, even if the game screen below is still in its main state, while a quest battle
  // on top counts as live play.
  hooks.isLivePlay = [] {
    Ptr<FormManager> manager = FormManager::GetInstance();
    if (manager == nullptr) return false;
    Ptr<selka::tessel::form::FormBase> top = manager->GetTopForm();
    if (top == nullptr) return false;
    // The game screen settles the answer by its own state and is never compared with the quest
    // battle type.
    if (Is<GameForm>(top)) return Cast<GameForm>(top)->IsMainState();
    return IsSubFormOfType(top, SubForm::TYPE_QUEST_BATTLE);
  };
  hooks.clearOverlay = [] {
    // The overlay belongs to the game screen, so without that screen there is nothing to clear.
    if (Game() != nullptr) Game()->ClearAlphaImg();
  };
  hooks.centreOnShip = [] {
    Ptr<GameForm> game = Game();
    Ptr<game::Player> player = AppData::GetInstance()->player_;
    // With no game screen, player or current ship the view stays as it is, and the redraw at the
    // end is skipped too.
    if (game == nullptr || player == nullptr || player->currentShip_ == nullptr) return;
    // The ship holds its vehicle by a weak link. The locked reference keeps the vehicle alive
    // while its position is read, and is null if the vehicle is gone.
    Ref<game::WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
    if (vehicle == nullptr) return;
    // On the world map the cursor goes to the ship and the camera centres on it, within the
    // map's limits. Any other map keeps its view: the world map centres on the ship when it is
    // shown.
    Ptr<game::map::MapBase> map = player->GetCurrentMap();
    if (map != nullptr && map->baseType_ == game::map::MapBase::TYPE_LAND) {
      // The casts drop the fraction, so a ship at 12.9, 7.2 puts the cursor at 12, 7.
      game->SetCursor(static_cast<int32_t>(vehicle->x_), static_cast<int32_t>(vehicle->y_));
    }
    // Runs on other maps as well, where the cursor has not moved, and comes after SetCursor so
    // that the redraw on the world map uses the new position.
    game->RedrawFieldOffscreen(false);
  };
  hooks.medalMax = [] { return system::coin::MyCoin::GetInstance()->GetCoinMax(); };
  // Both edges are read from the view on each call, so a changed safe area is picked up at once; a
  // fractional edge is cut towards zero, 44.7 giving 44.
  hooks.safeAreaLeft = [] {
    return static_cast<int32_t>(surface::GameView::GetInstance()->GetBezellessSafeArea().Left);
  };
  hooks.safeAreaRight = [] {
    return static_cast<int32_t>(surface::GameView::GetInstance()->GetBezellessSafeArea().Right);
  };
  hooks.expireMedals = [] { system::coin::MyCoin::GetInstance()->UpdateExpiration(); };
}

}  // namespace marrowtide::main
