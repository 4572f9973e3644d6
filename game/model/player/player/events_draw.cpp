// The backdrop box of expeditions and surveys, and the box of the player's Selka points.

#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;

namespace {

constexpr int32_t PERCENT_FRAME = 10;
constexpr int32_t TIMES_FRAME = 13;

}  // namespace

// Draws the box with its top left corner at ofsX, ofsY. The ratio is a whole percentage:
// DrawSailing keeps hundredths and passes 4200 / 100 = 42. camX is handed on to the strip of
// scenery, which is drawn last and clipped to the frame.
void Player::DrawSearchBack(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t ofsX, int32_t ofsY,
                            int32_t ratio, int32_t camX, const String& title, int32_t casketNum) {
  Ptr<AppData> apdat = AppData::GetInstance();
  g->SetColor(132, 74, 65);
  g->DrawRect(ofsX, ofsY, 104, 51);
  apdat->resGame_->DrawSeb(g, ofsX, ofsY, ResGame::RESGAME_SEB_SEARCH_BACK);
  g->SetColor(255, 255, 255);
  g->DrawRect(ofsX, ofsY + 17, 102, 33);
  g->SetColor(97, 54, 47);
  g->FillRect(ofsX, ofsY + 52, 105, 1);
  // The number is anchored at its right end, so 7 and 100 both finish just before the percent
  // sign, which never has to move.
  apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_PERCENT, ratio, ofsX + 25, ofsY + 5, 0,
                      Graphics::ANCHOR_RIGHT);
  apdat->resCom_->DrawSeb(g, ofsX + 26, ofsY + 5, ResCom::RESCOM_SEB_NUM_PERCENT, PERCENT_FRAME);
  // Only a null title brings up the casket count; a title that is present but empty would leave
  // that place blank.
  if (!title.IsNull()) {
    g->DrawString(title, ofsX + 72, ofsY + 3, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                  Graphics::WHITE);
  } else {
    apdat->resGame_->DrawSeb(g, ofsX + 53, ofsY + 3, ResGame::RESGAME_SEB_QUEST_GET_CASKET);
    apdat->resCom_->DrawSeb(g, ofsX + 67, ofsY + 5, ResCom::RESCOM_SEB_NUM_YELLOW_2, TIMES_FRAME);
    apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, casketNum, ofsX + 76, ofsY + 5);
  }
  const bool atEdge = ofsX == PlayerHooks::SafeLeft();
  // At the screen's left edge the clip starts 2 further in and is 2 narrower, so its right end
  // stays put: 2 + 101 and 0 + 103 both give 103. DrawSailing repeats the same sums for the ship,
  // so change them together.
  g->SetClip(ofsX + (atEdge ? 2 : 0), ofsY + 18, atEdge ? 101 : 103, 32);
  // Without a resource the box is drawn with no scenery in it.
  if (res != nullptr) apdat->DrawRepeat(g, res, 0, 0, ofsX + 2, ofsY + 2, -1, 103, camX);
  // The clip belongs to the graphics object, so leaving it set would cut off whatever is drawn
  // next.
  g->ClearClip();
}

// Leaves the title to the version above, which shows the casket count when it finds the title
// null.
void Player::DrawSearchBack(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t ofsX, int32_t ofsY,
                            int32_t ratio, int32_t camX, int32_t casketNum) {
  DrawSearchBack(g, res, ofsX, ofsY, ratio, camX, String(), casketNum);
}

void Player::DrawSelkaPointBox(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> apdat = AppData::GetInstance();
  apdat->resWindow_->DrawSeb(g, x, y, ResWindow::RESWINDOW_SEB_SELKA_POINT_BOX);
  // Anchored at the right, so a growing number of points spreads to the left into the box and not
  // out of it.
  Lib::DrawCommaNum(g, GetSelkaPoint(), x + 80, y + 7, Graphics::ANCHOR_RIGHT, false, true);
}

}  // namespace marrowtide::game
