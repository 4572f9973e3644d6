// The number chooser that the shops open over their lists: how many pieces to buy, sell or
// trade. A count row that the left and right keys turn through 1 … the maximum, and a decide row
// below it; the caller's step owns the keys, this only draws the box and its touch areas.

#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Digits;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t BOX_W = 132;
constexpr int32_t STEP = MyFormBase::SELECT_BOX_STEP;
// The rows sit this far below the top of their band.
constexpr int32_t ROW_INSET = (STEP - 20) / 2;
constexpr int32_t DIM_ALPHA = 128;

}  // namespace

void SelectBox(Ptr<SubForm> form, Ptr<Graphics> g, const String& title, int32_t maxNum,
               const String& decideText) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  if (app->CheckQuality()) {
    Ptr<GameView> view = GameView::GetInstance();
    ext::util::Lib::FillAlpha(g, 0x000000, 0, 0, view->GetGameWidth() + 1,
                              view->GetGameHeight() + 1, DIM_ALPHA);
  }
  MyFormBase::DrawSelectBox(g, BOX_W, 2 * STEP + 23);
  const int32_t c = ROW_INSET;
  g->DrawString(title, BOX_W / 2, 5, Graphics::ANCHOR_CENTER, Graphics::WHITE);

  // The count row: a tap only focuses it, the arrows turn it.
  const bool onCount = form->selectY_ == 0;
  form->FillCommandArea(g, onCount, 17, c + 23, 98, 16,
                        MyFormBase::Enter(GameView::VALUE_SELECT_Y));
  const int32_t digits = Digits(maxNum);
  const int32_t w = digits < 3 ? 0 : 8 * digits - 16;
  if (onCount) form->DrawLRArrow(g, 13 - w / 2, c + 31, w + 103);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, form->selectX_, 54,
                    static_cast<float>(c + 26), 0, Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, 63, static_cast<float>(c + 26), ResCom::RESCOM_SEB_NUM_YELLOW_2, 16);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, maxNum, static_cast<float>(w + 93),
                    static_cast<float>(c + 26), 0, Graphics::ANCHOR_RIGHT);
  if (MyFormBase::Jp()) {
    app->resCom_->DrawSeb(g, static_cast<float>(w + 96), static_cast<float>(c + 26),
                          ResCom::RESCOM_SEB_NUM_YELLOW_2, 22);
  }

  // The decide row: a tap focuses it and decides at once.
  g->FillRect(16, STEP + 21, 100, STEP, Rgb(206, 233, 255));
  const bool onDecide = form->selectY_ == 1;
  form->FillCommandArea(g, onDecide, 17, STEP + c + 23, 98, 16,
                        MyFormBase::Slist(GameView::VALUE_SELECT_Y | 1));
  MyFormBase::DrawCommandString(g, onDecide, decideText, BOX_W / 2, STEP + c + 25,
                                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

void AddTapSelects(Ptr<Graphics> g) {
  Ptr<GameView> view = GameView::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                     GameView::KEYID_SELECT);
}

}  // namespace marrowtide::form
