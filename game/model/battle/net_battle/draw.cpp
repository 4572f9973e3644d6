// The net battle on screen: the sea between the two ships, which sail in while the battle
// opens, the hit-point gauges of both sides and the fighters on their decks.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResGame;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t SHIP_SAIL = 120;
constexpr int32_t SAIL_FRAMES = 20;
constexpr int32_t EASING_EDGE = 80;
constexpr int32_t COLUMN_WIDTH = 240;
// The sea sprite is drawn 1.5 times its height less SEA_TRIM: a height of 40 becomes 48.
constexpr float SEA_STRETCH = 1.25f * 1.2f;
constexpr int32_t SEA_TRIM = 12;
constexpr float SHIP_HEIGHT = 1.2f;

}  // namespace

void NetBattle::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> app = AppData::GetInstance();
  // Loaded on the first draw and again after Dispose, which sets the pointer back to null.
  if (res_ == nullptr) {
    res_ = New<selka::tessel::ui::ResourceManager>();
    res_->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_NET_BATTLE);
  }
  const auto& width = BattleHooks::Get().gameWidth;
  if (!width) MissingHook("BattleHooks::gameWidth");
  const int32_t gameWidth = width();

  const Array<int32_t> sea = res_->seb[RESNETBATTLE_SEB_SEA]->GetSprite(0, 0);
  const int32_t w = sea[Seb::SP_W];
  const int32_t h = sea[Seb::SP_H];
  // Guards the division below against a sprite without width.
  if (w > 0) {
    const int32_t n = gameWidth / w;
    // One tile starts left of the screen and one covers the remainder at the right: with a width
    // of 240 and tiles of 100, they start at -100, 0, 100 and 200.
    for (int32_t i = -1; i <= n; ++i) {
      g->DrawScaledImage(res_->GetImage(sea[Seb::SP_TEX_ID]), static_cast<float>(i * w),
                         static_cast<float>(ofsY), static_cast<float>(w),
                         static_cast<float>(h) * SEA_STRETCH - SEA_TRIM, sea[Seb::SP_U],
                         sea[Seb::SP_V], static_cast<float>(w), static_cast<float>(h));
    }
  }

  const Array<int32_t> head = script_->Size() > 0 ? script_->ElementAt(0) : Array<int32_t>();
  // Keeps the ships apart in the start state even before the opening command heads the script;
  // without it they would show in place and then jump out.
  int32_t shipOffX = state_ == STATE_BATTLE_START ? SHIP_SAIL : 0;
  const bool opening = !head.IsNull() && head[0] == SCR_BATTLE_START;
  // Entry 2 of the command is the frame reached, so the offset eases from 120 to 0 over 20 frames.
  if (opening) shipOffX = Graph::Easing(SHIP_SAIL, 0, SAIL_FRAMES, head[2], EASING_EDGE);
  // The offset is subtracted for the left ship and added for the right, so they close in from
  // opposite sides.
  Lib::DrawScaleSeb(g, res_, ofsX - shipOffX, ofsY - 12, RESNETBATTLE_SEB_SHIP, 0, 1.0f,
                    SHIP_HEIGHT);
  Lib::DrawScaleSeb(g, res_, ofsX + shipOffX + COLUMN_WIDTH, ofsY - 12, RESNETBATTLE_SEB_SHIP, 0,
                    1.0f, SHIP_HEIGHT);
  app->resGame_->DrawSeb(g, static_cast<float>(ofsX + 108), static_cast<float>(ofsY + 2),
                         ResGame::RESGAME_SEB_VS);

  int32_t player = GetForceHP(FORCE_PLAYER);
  int32_t enemy = GetForceHP(FORCE_ENEMY);
  // The gauges fill from empty in step with the ships. Only the local values shown change, not the
  // fighters' hit points.
  if (opening) {
    player = Graph::Easing(0, player, SAIL_FRAMES, head[2], EASING_EDGE);
    enemy = Graph::Easing(0, enemy, SAIL_FRAMES, head[2], EASING_EDGE);
  }
  // The maximum was summed when the side was set up. ContinueInit renews only the player's, so the
  // enemy gauge keeps its scale across a continued battle.
  Lib::DrawMater(g, app->resGame_, ResGame::RESGAME_SEB_SEARCH_BATTLE_GAUGE_PLAYER, ofsX + 11,
                 ofsY + 4, Lib::GetRatio(player, hpMax_[FORCE_PLAYER]));
  Lib::DrawMaterReverse(g, app->resGame_, ResGame::RESGAME_SEB_SEARCH_BATTLE_GAUGE_ENEMY,
                        ofsX + 145, ofsY + 4, Lib::GetRatio(enemy, hpMax_[FORCE_ENEMY]));

  // The shared list is emptied first so that nothing registered earlier is drawn again.
  // Registering must come before sorting, and sorting before drawing.
  app->ClearZSortObjects(AppData::ZLIST_NORMAL);
  // The ships' offset is passed on so that the fighters can move with their decks.
  RegistZSort(ofsX, ofsY, shipOffX, 0, 0, true);
  app->Zsort(AppData::ZLIST_NORMAL);
  app->DrawZSortObjects(g, AppData::ZLIST_NORMAL);
}

}  // namespace marrowtide::game
