// What the side-view battles need of the screens that show them, handed to them once at
// start-up, since those live above the game in progress.

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"

namespace marrowtide::main {

void RegisterBattleHooks() {
  game::BattleHooks& hooks = game::BattleHooks::Get();
  // Without the game screen a battle takes one step a frame.
  hooks.frameSteps = [] {
    Ptr<form::GameForm> game = AppData::GetInstance()->frmGame_;
    if (game == nullptr) return 1;
    game->CheckFpsBoost();
    return game->GetFpsSkipNum();
  };
  hooks.isTopForm = [](Ptr<form::SubForm> form) { return AppData::GetInstance()->IsTopForm(form); };
  hooks.clearCheerReserve = [](Ptr<form::SubForm> form) { form->cheerCommandReserve_ = -1; };
  hooks.gameWidth = [] { return surface::GameView::GetInstance()->GetGameWidth(); };
  hooks.gameHeight = [] { return surface::GameView::GetInstance()->GetGameHeight(); };
}

}  // namespace marrowtide::main
