// Drawing the markers over facilities whose parameters changed: a sparkle, a rising bar, then a
// label with the parameter's icon and the change.

#include <string>

#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

// A marker: {level, x, y, parameter, change, phase, phase frames, age}.
constexpr int32_t LEVEL = 0, X = 1, Y = 2, PARAM = 3, CHANGE = 4, PHASE = 5, FRAME = 6, AGE = 7;
constexpr int32_t UP_FRAME = 0;
constexpr int32_t DOWN_FRAME = 1;
constexpr int32_t SPARKLE_EFFECT = 24;

// The minus sign counts as a character too: 12 gives 2, -12 gives 3. A falling label therefore
// comes out one place wider than a rising one of the same size.
int32_t Digits(int32_t value) { return static_cast<int32_t>(std::to_string(value).size()); }

}  // namespace

// Markers are only read here; their phase, frame and age have to be advanced elsewhere before the
// next draw. Without a map nothing is drawn, because the level to show is taken from it.
void Player::DrawParamUpEffect(Ptr<Graphics> g, Ptr<map::ShipInMap> map, int32_t ofx, int32_t ofy) {
  if (map == nullptr) return;
  Ptr<AppData> apdat = AppData::GetInstance();
  for (int32_t i = 0; i < paramUpEffect_->Size(); i++) {
    const Array<int32_t> m = paramUpEffect_->ElementAt(i);
    if (m[LEVEL] != map->level_) continue;
    const int32_t x = m[X] + ofx;
    const int32_t y = m[Y] + ofy;
    // The sparkle runs on the marker's age and not on its phase, so it can still be playing while
    // the bar or the label is already shown.
    const int32_t sparkleFrames =
        apdat->resGame_->seb[ResGame::RESGAME_SEB_PARAM_UP]->GetMaxFrame();
    if (m[AGE] < sparkleFrames)
      apdat->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_PARAM_UP, m[AGE]);
    if (m[PHASE] == 1) {
      Lib::DrawWide(g, apdat->resGame_, ResGame::RESGAME_SEB_PARAM_UP_BAR, x,
                    y + Lib::Bezier(0, -40, -30, m[FRAME] * 409), 0);
    } else if (m[PHASE] == 2) {
      const int32_t frame = m[FRAME];
      const int32_t fall = m[CHANGE] < 0;
      // The box is first 65 wide for the icon and the arrow. From frame 14 it is sized to the
      // number: a change of 12 gives 10 * 2 + 49 = 69, and -12 gives 79.
      const int32_t full = frame < 14 ? 65 : 10 * Digits(m[CHANGE]) + 49;
      const int32_t w = Graph::Easing(0, full, 5, frame, 100);
      // Half the width is taken off x, so the box opens evenly to both sides of the marker.
      apdat->DrawBox(g, x - w / 2, y - 40, w, 18);
      // Up to frame 5 the box is still opening and stays empty. Leaving here also holds back the
      // effect at the end, which therefore starts at frame 6 with its own frame 1.
      if (frame <= 5) continue;
      data::ShipInChipModel::DrawParamIcon(g, m[PARAM], x - w / 2 + 4, y - 38);
      if (frame < 14) {
        apdat->resCom_->DrawSeb(g, x + 10, y - 38, ResCom::RESCOM_SEB_UP_DOWN,
                                fall ? DOWN_FRAME : UP_FRAME);
      } else if (fall) {
        apdat->resCom_->DrawSeb(g, x, y - 38, ResCom::RESCOM_SEB_NUM_RED, 15);
        // The amount is negated so that the digits are drawn from a positive number, -12 as 12;
        // the red symbol before it stands apart from the digits.
        apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_3_1, -m[CHANGE], x + 10, y - 38);
      } else {
        apdat->resCom_->DrawSeb(g, x, y - 38, ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
        apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_3_0, m[CHANGE], x + 10, y - 38);
      }
      apdat->DrawEffect(g, static_cast<float>(x), static_cast<float>(y - 30), SPARKLE_EFFECT,
                        frame - 5);
    }
  }
}

}  // namespace marrowtide::game
