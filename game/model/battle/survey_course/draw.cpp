// The survey's window at the left of the main screen: the progress with the ship sailing along
// its strip, and the band of the boss battle while it runs.

#include <cstdlib>

#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using main::ResGame;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::util::Language;

namespace {

constexpr int32_t WINDOW_EDGING = 80;
constexpr int32_t WINDOW_SNAP = 2;
// The sailing images are set 03 of the search backgrounds' record.
constexpr int32_t SAIL_SET_MODE = 3;
// The ship crosses this much of the strip from 0 to 100 per cent.
constexpr int32_t SHIP_RUN = 60;
// The lookout in the crow's nest.
constexpr int32_t RESGAME_SEB_LOOKOUT = 72;
constexpr int32_t BATTLE_Y = 240;

}  // namespace

bool SurveyCourse::Draw(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY) {
  if (activeLength_ == 0) return false;
  if (resSail_ == nullptr) {
    resSail_ = New<selka::tessel::ui::ResourceManager>(u"img03.inf", u"seb.inf");
    resSail_->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_SEARCH_BACK, SAIL_SET_MODE);
  }
  const int32_t w = WINDOW_WIDTH();
  const bool opening = openState_ == OPEN_STATE_OPEN;
  const int32_t to = opening ? w : 0;
  int32_t width = Graph::Easing(opening ? 0 : w, to, activeLength_, openFrame_, WINDOW_EDGING);
  if (std::abs(width - w) <= WINDOW_SNAP) width = to;
  openWidth_ = width;
  const int32_t x = ofsX + width - w;
  const int32_t ratio = GetRatio();
  const String title =
      Language::TranslateText(ratio == 100 ? String(u"ボス") : String(u"測量中"), false);
  Player::DrawSearchBack(g, resSail_, x, ofsY, ratio, drawSailingAnime_ / 4, title);

  const bool atEdge = x == PlayerHooks::SafeLeft();
  const int32_t clipX = atEdge ? x + 2 : x;
  const int32_t clipW = atEdge ? 101 : 103;
  const int32_t bob = (drawSailingAnime_ / 20) % 2;
  const int32_t shipX = x + ratio * SHIP_RUN / 100;
  Ptr<main::AppData> app = apdat_;
  g->SetClip(clipX, ofsY + 18, clipW, 32);
  app->resGame_->DrawSeb(g, static_cast<float>(shipX), static_cast<float>(ofsY + bob + 50),
                         ResGame::RESGAME_SEB_EVENT_SHIP, 1);
  g->SetClip(clipX, ofsY + bob + 18, clipW, 18);
  app->resGame_->DrawSeb(g, static_cast<float>(shipX + 13), static_cast<float>(ofsY + bob + 41),
                         RESGAME_SEB_LOOKOUT);
  g->SetClip(clipX, ofsY + 18, clipW, 32);
  app->DrawRepeat(g, resSail_, 0, 0, x + 2, ofsY + bob - 18, 1, 102, drawSailingAnime_ / 8);
  g->ClearClip();
  if (battle_ != nullptr) battle_->Draw(g, 0, BATTLE_Y);
  return openWidth_ > 0;
}

}  // namespace marrowtide::game
