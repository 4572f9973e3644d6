// The parameter box's frame, which the crew, the monster book and the eggs divide into cells, and
// the empty parameter box: a title band over two wide cells for HP and SP and four narrow ones
// for the other parameters.

#include "game/form/screen_shorthands.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;

namespace {

// The slash between a value and its maximum, a frame of the blue digits.
constexpr int32_t SLASH_FRAME = 16;

}  // namespace

void DrawParamBoxFrame(Ptr<Graphics> g, int32_t x, int32_t y) {
  const int32_t edge = Rgb(140, 202, 255);
  g->FillRect(F(x + 2), F(y), 193, 1, edge);
  g->FillRect(F(x + 2), F(y + 51), 193, 1, edge);
  g->FillRect(F(x), F(y + 2), 1, 48, edge);
  g->FillRect(F(x + 196), F(y + 2), 1, 48, edge);
  g->DrawRect(F(x + 1), F(y + 1), 194, 49, Rgb(116, 171, 255));
  g->FillRect(F(x + 1), F(y + 1), 1, 1, edge);
  g->FillRect(F(x + 195), F(y + 1), 1, 1, edge);
  g->FillRect(F(x + 1), F(y + 50), 1, 1, edge);
  g->FillRect(F(x + 195), F(y + 50), 1, 1, edge);
  g->FillRect(F(x + 2), F(y + 2), 193, 16, Rgb(12, 78, 230));
  g->FillRect(F(x + 2), F(y + 18), 193, 32, Rgb(150, 233, 255));
}

void DrawParamBoxEmpty(Ptr<Graphics> g, int32_t x, int32_t y, bool slash) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawParamBoxFrame(g, x, y);
  const int32_t cell = Rgb(225, 243, 248);
  for (int32_t k = 0; k < 2; ++k) {
    g->DrawRect(F(x + 2 + 96 * k), F(y + 18), 96, 15, cell);
    app->resWindow_->DrawSeb(g, F(x + 4 + 96 * k), F(y + 19),
                             ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, k);
    if (slash)
      app->resCom_->DrawSeb(g, F(x + 54 + 96 * k), F(y + 20), main::ResCom::RESCOM_SEB_NUM_BLUE,
                            SLASH_FRAME);
  }
  for (int32_t k = 0; k < 4; ++k) {
    g->DrawRect(F(x + 2 + 48 * k), F(y + 34), 48, 15, cell);
    app->resWindow_->DrawSeb(g, F(x + 4 + 48 * k), F(y + 35),
                             ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, k + 2);
  }
}

}  // namespace marrowtide::form
