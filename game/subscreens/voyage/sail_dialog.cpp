// The departure dialog: the destination's name and enemy level, its picture over the sea, the
// "set sail" box, what the voyage costs in stamina and the weekly bonus banner. The land survey
// start and the island information draw it.

#include "game/data/city.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;

namespace {

// The dialog stands this much above the centre of the screen.
constexpr int32_t RAISE = 24;
constexpr int32_t FRAME_PORT = 0;
constexpr int32_t FRAME_LAND = 1;
constexpr int32_t WEEKLY_BONUS_STAMINA_HALF = 3;

}  // namespace

// Adding 4 and taking the remainder again handles negative counts, whose remainder is negative in
// C++: -1 becomes 3 and gives -1.
int32_t WaveBob(int32_t count) {
  static constexpr int32_t WAVE[] = {0, 1, 0, -1};
  return WAVE[((count % 4) + 4) % 4];
}

// Lays tiles side by side and shifts them left as scroll grows. With tiles 50 wide, x 38 and
// scroll 130, the first stands at 38 - 30 = 8. Tiles can stick out on both sides of the range, so
// the caller has to clip.
void DrawSeaStrip(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t scroll) {
  Ptr<AppData> app = AppData::GetInstance();
  Array<int32_t> sprite = app->resGame_->seb[ResGame::RESGAME_SEB_EVENT_WAVE]->GetSprite(0, 0);
  const int32_t w = sprite[selka::tessel::ui::Seb::SP_W];
  // A width of 0 would divide by zero in the remainder below, and the loop would never advance.
  if (w <= 0) return;
  for (int32_t sx = x - ((scroll % w) + w) % w; sx < x + width; sx += w) {
    app->resGame_->DrawSeb(g, static_cast<float>(sx), static_cast<float>(y),
                           ResGame::RESGAME_SEB_EVENT_WAVE, 0);
  }
}

// The arguments choose the variant: a null city means a land destination, an enemyLv below 1
// leaves out the level, and a stamina below 1 shows the voyage as free.
void _drawSailDialog(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::City> city, const String& name,
                     int32_t enemyLv, int32_t stamina, int32_t frame, bool isNew) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  Lib::SetCenterOrigin(g);
  g->SetOrigin(static_cast<float>(g->GetOriginX()), static_cast<float>(g->GetOriginY() - RAISE));

  app->DrawSubBox(g, 24, 69, 193, 26);
  if (enemyLv < 1) {
    g->DrawString(name, 120, 77, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  } else if (SubForm::Jp()) {
    g->DrawString(name + u"  敵の強さ Lv" + String::FromInt(enemyLv), 120, 77,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  } else {
    // Other languages go through the text layout, which gets an area of 185 by 14 inside the box,
    // where the Japanese line is drawn directly.
    TextLayout::Draw(g, name + SubForm::LT(u"  敵の強さ Lv") + String::FromInt(enemyLv), 28, 76,
                     185, 14, AppData::COLOR_FONT_WHITE, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
  }

  g->FillRect(0, 99, 240, 55, Rgb(191, 145, 49));
  g->FillRect(0, 100, 240, 53, Rgb(237, 200, 105));
  DrawExBox(g, -2, 99, 244, 53);

  g->DrawRect(37, 98, 63, 57, Rgb(227, 239, 254));
  g->FillRect(38, 99, 62, 56, Rgb(151, 197, 255));
  {
    // The sea strip below is 240 wide and starts left of the panel, so only the clip keeps it
    // within the 62 by 56 picture. The block ends the clip before the select box is drawn.
    g->PushClip(38, 99, 62, 56);
    ScopeGuard unclip([&] { g->PopClip(); });
    // isNew counts only for a land destination; with a city it is ignored.
    if (city != nullptr) {
      app->resWindow_->DrawSeb(g, 71, 143, main::ResWindow::RESWINDOW_SEB_ISLAND_AREA, FRAME_PORT);
      city->DrawIcon(g, 61, 121, frame);
    } else {
      app->resWindow_->DrawSeb(g, 71, 143, main::ResWindow::RESWINDOW_SEB_ISLAND_AREA, FRAME_LAND);
      // The badge is centred on its origin; its corner stands at the panel's, inside the clip.
      if (isNew) {
        app->resCom_->DrawSebAnchor(g, 39, 100, ResCom::RESCOM_SEB_NEW, 0,
                                    Graphics::ANCHOR_TOP_LEFT);
      }
    }
    // The sea bobs by one pixel every 8 frames and scrolls by one every 4: frame 40 gives
    // WaveBob(5) = 1, so y is 156, and a scroll of 10. It comes last so that it covers the foot of
    // the island.
    DrawSeaStrip(g, 38, WaveBob(frame / 8) + 155, 240, frame / 4);
  }

  form->_drawSelectBox(g, SubForm::LT(u"出航する"), 106, 114, true, SubForm::Click());

  app->DrawSubBox(g, 24, 158, 193, 26);
  String cost;
  if (stamina < 1) {
    cost = SubForm::LT(u"ｽﾀﾐﾅはかかりません");
  } else {
    cost = SubForm::LT(u"ｽﾀﾐﾅ <0>　使用", stamina);
    // The check only adds the badge. The cost printed is the stamina argument as passed in, so any
    // reduction must already be in it.
    if (app->player_->CheckWeeklyBonus(WEEKLY_BONUS_STAMINA_HALF)) {
      app->resGame_->DrawSeb(g, 120, 146, ResGame::RESGAME_SEB_BONUS_WEEKLY, 0);
    }
  }
  g->DrawString(cost, 120, 165, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);

  DrawWeeklyBonusBox(form, g, 9, 189);
}

}  // namespace marrowtide::form
