// The look of the building catalogue: a window of two-column cells under three category tabs,
// the keeper of the point shop or the member whose favourites these are above it, the game
// screen's bottom bar naming the focused facility and its price, and the number chooser of the
// point shop. Drawn as the main menu's preview it shows a banner that a tap opens.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/build.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::ShipInChipModel;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace build {
namespace {

constexpr int32_t LIST_X = 20;
constexpr int32_t LIST_Y = 18;
constexpr int32_t LIST_W = 190;
constexpr int32_t LIST_H = 162;
constexpr int32_t CELL_STEP_X = 95;
constexpr int32_t CELL_W = 94;
constexpr int32_t CELL_H = 53;
constexpr int32_t HALF_ALPHA = 128;

constexpr int32_t COLOR_LABEL = Rgb(201, 220, 104);
constexpr int32_t COLOR_TAB_SHOWN = Rgb(99, 91, 78);
constexpr int32_t COLOR_TAB_HIDDEN = Rgb(234, 208, 150);

const String& Title() {
  static const String empty = u"";
  return empty;
}

bool Buying(Ptr<SubForm> form) {
  return form->mode_ == BUILD_MODE_SHOP && form->value3_ == SHOP_BUY;
}

// Whether the model of an entry can be taken now; the cell is half transparent otherwise.
bool CanTake(Ptr<SubForm> form, Ptr<ShipInChipModel> m) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  switch (form->mode_) {
    case BUILD_MODE_NORMAL:
      return player->GetMoney() >= m->buildCost_->Get() &&
             !(m->noNumLimit_ == 1 && m->GetNum() < 1);
    case BUILD_MODE_SHOP:
      return !Buying(form) || player->GetSelkaPoint() >= m->GetBuyPoint();
    default:
      return m->workFlag_ != 1;
  }
}

// The point-shop keeper's short reply, over the category tabs while it lasts: it is how the shop
// answers a trade it refuses.
void DrawReply(Ptr<SubForm> form, Ptr<Graphics> g) {
  if (form->mode_ != BUILD_MODE_SHOP || form->text_.IsNull() || form->text_.Length() == 0) return;
  AppData::GetInstance()->resCom_->DrawSeb(g, 32, -4, ResCom::RESCOM_SEB_FUKIDASHI_LONG);
  g->DrawString(form->text_, 120, -2, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

// The point shop's heading: the player's points, the week's sale while buying, and the shop's
// sign.
void DrawShopHeading(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  {
    ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
    Lib::SetCenterOrigin(g);
    app->player_->DrawSelkaPointBox(g, 152, 0);
  }
  if (Buying(form) && app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_POINT_SHOP_SALE)) {
    app->resGame_->DrawSeb(g, 114, -23, ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE);
  }
  app->resWindow_->DrawSeb(g, 25, 14, ResWindow::RESWINDOW_SEB_SHOP_SELKA);
}

// The affinity list's heading: the member standing, and whose favourite facilities these are.
void DrawFavouritesHeading(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  {
    const int32_t frames =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT]->GetMaxFrame(), 1);
    g->PushClip(15, -4, 25, 19);
    ScopeGuard clip([&] { g->PopClip(); });
    form->crew_->Draw(g, 28, 17, 0, ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT,
                      form->loopCounter_ % frames);
  }
  g->PushClip(40, -2, 176, 14);
  ScopeGuard clip([&] { g->PopClip(); });
  g->DrawString(SubForm::LT(u"<0>の好きな施設", form->crew_->GetName()), 40, -2,
                Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
}

// Whether category `category` holds a facility that is found, buildable and not yet looked at.
bool HasNewFacility(int32_t category) {
  const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
  for (int32_t k = 0; k < models.Length(); ++k) {
    Ptr<ShipInChipModel> m = models[k];
    if (m != nullptr && m->menuPos_ == category && m->find_ != 1 && m->new_ != 1 &&
        m->buildNone_ != 0 && m->id_ != 0) {
      return true;
    }
  }
  return false;
}

// The category tabs, touched while the list is chosen from (`listing`); in the normal mode a
// tab with a new facility is marked.
void DrawCategoryTabs(Ptr<SubForm> form, Ptr<Graphics> g, bool listing) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<String>& labels = ShipInChipModel::CATEGORY_STR();
  for (int32_t i = 0; i < CATEGORIES; ++i) {
    const bool shown = i == form->buildCategory_;
    app->resWindow_->DrawSeb(g, static_cast<float>(39 + 53 * i), -4,
                             ResWindow::RESWINDOW_SEB_BUILD_TAB, shown ? 0 : 1);
    // A long label outside Japanese is narrowed to the tab; the outer tabs leave room for the
    // page arrows that stand at their edges while the list is chosen from, with a gap that holds
    // in every window size.
    const int32_t room = i == 0 || i == CATEGORIES - 1 ? 35 : 48;
    g->DrawString(form->LF(u"10,,+1", g, labels[i], room), labels[i],
                  static_cast<float>(65 + 53 * i), -1, Graphics::ANCHOR_CENTER,
                  shown ? COLOR_TAB_SHOWN : COLOR_TAB_HIDDEN);
    if (listing) {
      form->AddTouch(g, 39 + 53 * i, -4, 52, 18,
                     MyFormBase::Enter(GameView::VALUE_BUILDCATEGORY | i),
                     Array<int32_t>::Of({0, 0, 30, 0}));
    }
    if (form->mode_ == BUILD_MODE_NORMAL && HasNewFacility(i)) {
      app->resCom_->DrawSeb(g, static_cast<float>(40 + 53 * i), -7, ResCom::RESCOM_SEB_NEW);
    }
  }
}

void DrawHeader(Ptr<SubForm> form, Ptr<Graphics> g, bool current) {
  if (form->mode_ == BUILD_MODE_SHOP) {
    DrawShopHeading(form, g);
  } else if (form->mode_ == BUILD_MODE_AFFINITY && form->crew_ != nullptr) {
    DrawFavouritesHeading(form, g);
  }
  if (form->mode_ == BUILD_MODE_AFFINITY) return;
  const bool listing = current && form->processStep_ == BUILD_STEP_SELECT;
  DrawCategoryTabs(form, g, listing);
  if (listing) {
    // The page arrows beside the tabs bob out a pixel every 12 frames and back every 36.
    const int32_t bob = form->draw_ / 12 - 3 * (form->draw_ / 36);
    Ptr<selka::tessel::ui::Seb> arrows =
        AppData::GetInstance()->resCom_->seb[ResCom::RESCOM_SEB_BARW];
    GameView::AddTouch(g, GameView::ID_ARROW, 40 - bob, 5, arrows, 3,
                       GameView::VALUE_BUILDCATEGORY_LEFT);
    GameView::AddTouch(g, GameView::ID_ARROW, 194 + bob, 5, arrows, 1,
                       GameView::VALUE_BUILDCATEGORY_RIGHT);
  }
  DrawReply(form, g);
}

void DrawTool(Ptr<Graphics> g, int32_t kind, int32_t cx, int32_t cy) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (kind) {
    case TOOL_MOVE: {
      const bool poor = app->player_->GetMoney() < ShipInChipModel::REPLACE_COST;
      if (poor) Lib::SetAlpha(g, HALF_ALPHA);
      ScopeGuard clear([&] { Lib::ClearAlpha(g); });
      app->resCom_->DrawSeb(g, static_cast<float>(cx + 31), static_cast<float>(cy + 8),
                            ResCom::RESCOM_SEB_MAPCHIP_CHANGE);
      break;
    }
    case TOOL_REMOVE:
      app->resGame_->DrawSeb(g, static_cast<float>(cx + 37), static_cast<float>(cy + 20),
                             ResGame::RESGAME_SEB_DESTRUCT);
      break;
    default: {
      const int32_t x = cx + 37;
      const int32_t y = cy + 20;
      app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                             ResGame::RESGAME_SEB_DESTRUCT);
      static constexpr int32_t AROUND[4][2] = {{30, -15}, {30, 15}, {-30, 15}, {-30, -15}};
      for (const auto& d : AROUND) {
        app->resGame_->DrawSeb(g, static_cast<float>(x + d[0]), static_cast<float>(y + d[1]),
                               ResGame::RESGAME_SEB_AREA_CURSOR, 0);
      }
      // Red letters in a white outline: the outline takes the call's colour, the letters the
      // current one.
      g->SetColor(Rgb(255, 0, 0));
      g->DrawStringBold(SubForm::LT(u"範囲撤去"), static_cast<float>(cx + 67),
                        static_cast<float>(cy + 8), Graphics::WHITE, Graphics::ANCHOR_CENTER);
      break;
    }
  }
}

// The strip across the foot of a cell: a grey outline over a translucent blue band, with a dark
// box at its left for an icon.
void DrawStrip(Ptr<Graphics> g, int32_t cx, int32_t cy, bool box) {
  g->DrawRect(static_cast<float>(cx + 20), static_cast<float>(cy + 36), 93, 16, Rgb(160, 160, 160));
  Lib::FillAlpha(g, Rgb(56, 56, 255), cx + 21, cy + 37, 92, 15, HALF_ALPHA);
  if (box)
    g->FillRect(static_cast<float>(cx + 21), static_cast<float>(cy + 37), 20, 15, Rgb(80, 80, 80));
}

void DrawCount(Ptr<Graphics> g, Ptr<ShipInChipModel> m, int32_t cx, int32_t cy) {
  if (m->noNumLimit_ != 1 || m->type_ == ShipInChipModel::TYPE_FLOOR) return;
  AppData::GetInstance()->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_4_0, u":", m->GetNum(), u"",
                                       static_cast<float>(cx + 110), static_cast<float>(cy + 6), 0,
                                       Graphics::ANCHOR_RIGHT);
}

// The knowledge that a visit gives, shown only for a levelling facility that gives any.
void DrawKnowledge(Ptr<Graphics> g, Ptr<ShipInChipModel> m, int32_t x, int32_t y) {
  if (!m->IsLvup() || !m->IsGetKnowChip()) return;
  const Array<int32_t> know = m->GetKnowValue();
  if (know.IsNull() || know.Length() < 1) return;
  AppData::DrawKnowIcon(g, know[0], x, y);
}

void DrawModel(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInChipModel> m, int32_t cx, int32_t cy,
               bool focused) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  {
    const bool dim = !CanTake(form, m);
    const bool dark = form->mode_ == BUILD_MODE_AFFINITY && m->find_ == 1;
    if (dark) {
      Lib::SetHalfDarkAlpha(g);
    } else if (dim) {
      Lib::SetAlpha(g, HALF_ALPHA);
    }
    ScopeGuard clear([&] { Lib::ClearAlpha(g); });
    // A tall facility's picture stays in its own cell, within the list's clip.
    g->ClipRect(static_cast<float>(LIST_X + cx), static_cast<float>(cy), CELL_W, CELL_H, true);
    ScopeGuard unclip([&] { g->PopClip(); });
    m->Draw(g, static_cast<float>(cx + 37), static_cast<float>(cy + 20));
  }
  const bool assist = AssistOn();
  switch (form->mode_) {
    case BUILD_MODE_NORMAL: {
      if (app->frmGame_ != nullptr) app->frmGame_->DrawNoHouseInfo(g, m, cx + 43, cy + 35);
      if (m->new_ == 0) {
        const int32_t nx = cx + 32 + (m->IsLvup() && assist ? 5 : 0);
        app->resCom_->DrawSeb(g, static_cast<float>(nx), static_cast<float>(cy + 6),
                              ResCom::RESCOM_SEB_NEW);
      }
      DrawCount(g, m, cx, cy);
      if (assist) DrawKnowledge(g, m, cx + 22, cy + 2);
      if (assist && focused && m->IsLvup() && m->type_ != ShipInChipModel::TYPE_FLOOR) {
        DrawStrip(g, cx, cy, true);
        ShipInChipModel::DrawParamIcon(g, m->paramType_, static_cast<float>(cx + 23),
                                       static_cast<float>(cy + 37));
        for (int32_t j = 0; !m->areaEffect_.IsNull() && j < m->areaEffect_.Length(); ++j) {
          ShipInChipModel::DrawParamIcon(g, m->areaEffect_[j][0],
                                         static_cast<float>(cx + 52 + 28 * j),
                                         static_cast<float>(cy + 37));
          app->resCom_->DrawSeb(g, static_cast<float>(cx + 63 + 28 * j),
                                static_cast<float>(cy + 40), ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
        }
      }
      break;
    }
    case BUILD_MODE_SHOP: {
      DrawKnowledge(g, m, cx + 22, cy + 2);
      DrawCount(g, m, cx, cy);
      DrawStrip(g, cx, cy, true);
      app->resWindow_->DrawSeb(g, static_cast<float>(cx + 22), static_cast<float>(cy + 37),
                               ResWindow::RESWINDOW_SEB_SELKA_PT);
      const int32_t price = Buying(form) ? m->GetBuyPoint() : m->GetSalePoint();
      const bool short_ = Buying(form) && player->GetSelkaPoint() < price;
      Lib::DrawCommaNum(g, short_ ? -static_cast<int64_t>(price) : price,
                        static_cast<float>(cx + 110), static_cast<float>(cy + 39),
                        Graphics::ANCHOR_RIGHT, true, true, true);
      break;
    }
    default:
      if (focused) {
        DrawStrip(g, cx, cy, false);
        const char16_t* note = m->find_ == 1       ? u"未発見"
                               : m->workFlag_ == 1 ? u"近くになし"
                                                   : u"近くにあり";
        g->DrawString(SubForm::LT(String::FromUtf16(note)), static_cast<float>(cx + 67),
                      static_cast<float>(cy + 38), Graphics::ANCHOR_CENTER, Graphics::WHITE);
      }
      break;
  }
}

void DrawList(Ptr<SubForm> form, Ptr<Graphics> g, bool current) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Array<int32_t>> entries = Entries(form);
  const bool listing = current && form->processStep_ == BUILD_STEP_SELECT;
  if (listing) {
    // The drag reaches the last row of cells, whole, also when the last entry is alone in it.
    form->AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H, Cells(form), CELLS_SHOWN,
                             COLUMNS);
    form->DrawSlipScroll(g, 219, 20, 160, entries.Length(), CELLS_SHOWN, form->select_,
                         form->scrollValue_, COLUMNS);
  }
  g->PushClip(LIST_X, LIST_Y, LIST_W, LIST_H);
  ScopeGuard clip([&] { g->PopClip(); });
  const int32_t cells = Cells(form);
  for (int32_t i = form->scrollValue_; i < form->scrollValue_ + CELLS_SHOWN && i < cells; ++i) {
    const int32_t cx = CELL_STEP_X * (i % COLUMNS);
    const int32_t cy = LIST_Y + ROW_H * (i / COLUMNS) - FloatToInt(form->camY_);
    const bool focused = i == form->select_;
    app->resWindow_->DrawSeb(g, static_cast<float>(LIST_X + cx), static_cast<float>(cy),
                             ResWindow::RESWINDOW_SEB_BUILD_FRAME, focused ? 0 : 1);
    if (listing) {
      form->AddTouchSlipClick(g, LIST_X + cx, cy, CELL_W, CELL_H, GameView::VALUE_SELECT | i,
                              form->mode_ != BUILD_MODE_AFFINITY);
    }
    const Array<int32_t> entry = EntryAt(form, i);
    if (!entry.IsNull()) {
      if (entry[0] < 0) {
        DrawTool(g, entry[0], cx, cy);
      } else if (Ptr<ShipInChipModel> m = ModelOf(entry)) {
        DrawModel(form, g, m, cx, cy, focused);
      }
    }
    if (listing && focused) {
      app->resCom_->DrawSeb(g, static_cast<float>(cx + 98), static_cast<float>(cy + 28),
                            ResCom::RESCOM_SEB_FINGER_L);
    }
  }
}

// `x` on the 240-wide layout, moved with the bar's right end on a wider screen.
int32_t BarX(Ptr<GameForm> game, int32_t x) { return game != nullptr ? game->ANCRX(x) : x; }

// The bar's line for a tool or a facility in the normal mode: its cost (in red with the
// balloon where the money falls short) and its name, with the knowledge it teaches where a
// facility that levels up teaches one.
void DrawBuildLabel(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<GameForm> game,
                    const Array<int32_t>& entry, Ptr<ShipInChipModel> m, int32_t labelY) {
  Ptr<AppData> app = AppData::GetInstance();
  String label;
  int64_t cost = 0;
  switch (entry[0]) {
    case TOOL_MOVE:
      label = SubForm::LT(u"配置交換");
      cost = ShipInChipModel::REPLACE_COST;
      break;
    case TOOL_REMOVE:
      label = SubForm::LT(u"撤去");
      break;
    case TOOL_AREA_REMOVE:
      label = SubForm::LT(u"範囲撤去");
      break;
    default:
      if (m == nullptr) return;
      label = m->name_;
      cost = m->buildCost_->Get();
      break;
  }
  if (cost > 0) {
    const bool poor = app->player_->GetMoney() < cost;
    app->resCom_->DrawSeb(g, 10, static_cast<float>(form->GetBarY(223)),
                          ResCom::RESCOM_SEB_ROLL_MONEY);
    Lib::DrawCommaNum(g, poor ? -cost : cost, 28, static_cast<float>(labelY), Graphics::ANCHOR_LEFT,
                      true, true, true);
    if (poor) data::Balloon::DrawFukidashiRightOf(g, 4, 32, form->GetBarY(221), 0);
  }
  if (entry[0] < 0 || m == nullptr || !m->IsLvup() || !m->IsGetKnowChip()) {
    g->DrawString(label, static_cast<float>(BarX(game, 232)), static_cast<float>(labelY),
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, COLOR_LABEL);
    return;
  }
  g->DrawString(form->LF(u"10,,+1"), label, 80, static_cast<float>(labelY),
                Graphics::ANCHOR_TOP_LEFT, COLOR_LABEL);
  g->DrawString(form->LF(u"10,+5,+1"), SubForm::LT(u"獲得知識"),
                static_cast<float>(BarX(game, 212)), static_cast<float>(labelY),
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, COLOR_LABEL);
  AppData::DrawKnowIcon(g, m->getKnow_[0], BarX(game, 220), labelY - 1);
}

// The bar's line for a facility in the other modes: its name and what it does, centred in
// Japanese and shrunk to fit the bar in the longer languages.
void DrawBuildExplain(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<GameForm> game,
                      Ptr<ShipInChipModel> m, int32_t labelY) {
  const String text = SubForm::LT(m->name_) + (SubForm::Jp() ? String(u":") : String(u": ")) +
                      SubForm::LT(m->explain_);
  if (SubForm::Jp()) {
    g->DrawString(text, static_cast<float>(BarX(game, 240) / 2), static_cast<float>(labelY),
                  Graphics::ANCHOR_CENTER, COLOR_LABEL);
  } else {
    g->DrawString(form->LF(u"10,,+1", g, text, 232), text, 4, static_cast<float>(labelY),
                  Graphics::ANCHOR_TOP_LEFT, COLOR_LABEL);
  }
}

// The bar along the bottom with the build assist's button over it, shrunk with the side view,
// and on it the line of the focused cell.
void DrawBuildBottomBar(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  Ptr<GameForm> game = app->frmGame_;
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  bool local = false;
  ScopeGuard restore([&] {
    if (local) {
      g->EndLocalCoordination();
      g->PopMatrix();
    }
    g->SetOrigin(ox, oy);
  });
  const int32_t side = view->GetSideSoftWidth(false);
  g->SetOrigin(static_cast<float>(side), static_cast<float>(view->GetGameHeight() - 239));
  if (form->mode_ == BUILD_MODE_NORMAL && game != nullptr) {
    game->DrawBuildAssistButton(g, 0, side > 0 ? 0 : 14);
  }
  MyFormBase::BAR_OFF_Y = 218;
  const float r = form->GetSideViewRatio();
  int32_t barY = 218;
  int32_t width = view->GetGameWidth() - 2 * side;
  if (r > 0) {
    // Shrunk with the side view about the bar's top, which becomes the local origin: the bar
    // lies at 0 and its texts at their rows less the bar offset (GetBarY).
    g->PushMatrix(selka::tessel::ui::Matrix::Scale(r, r, 0, 0));
    g->BeginLocalCoordination(0, static_cast<float>(219 + FloatToInt((1 - r) * 22)));
    local = true;
    barY = 0;
    width = 240;
  }
  Lib::DrawWide(g, app->resGame_, ResGame::RESGAME_SEB_BTMBAR, 0, barY, width);
  const Array<int32_t> entry = EntryAt(form, form->select_);
  if (entry.IsNull()) return;
  const int32_t labelY = form->GetBarY(224);
  Ptr<ShipInChipModel> m = ModelOf(entry);
  if (form->mode_ == BUILD_MODE_NORMAL) {
    DrawBuildLabel(form, g, game, entry, m, labelY);
    return;
  }
  if (entry[0] < 0 || m == nullptr) return;
  if (form->mode_ == BUILD_MODE_AFFINITY && m->find_ == 1) return;
  DrawBuildExplain(form, g, game, m, labelY);
}

void DrawPreviewBanner(Ptr<Graphics> g) {
  AddTapSelects(g);
  g->DrawRect(22, 87, 185, 21, Rgb(172, 163, 163));
  g->FillRect(23, 88, 184, 20, Rgb(12, 78, 230));
  g->DrawString(SubForm::LT(u"ﾀｯﾁで建築選択"), 115, 92, Graphics::ANCHOR_CENTER, Graphics::WHITE);
}

}  // namespace

void DrawBuild(Ptr<SubForm> form, Ptr<Graphics> g, bool current) {
  if (form->processStep_ == BUILD_STEP_SELECT_MODE) {
    String title = u"";
    if (form->wharfArea_ != nullptr && form->wharfArea_->GetBlock() != nullptr) {
      title = form->wharfArea_->GetBlock()->name_;
    }
    form->DrawSubCommandBox(g, title,
                            Array<String>::Of({SubForm::LT(u"買う"), SubForm::LT(u"売る")}),
                            form->value3_, GameView::VALUE_3);
    return;
  }
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindowBase(g, 229, form->mode_ == BUILD_MODE_NORMAL ? 191 : 183, 0, 0, Title(), 8,
                       true);
  DrawHeader(form, g, current);
  DrawList(form, g, current);
  if (!current) {
    DrawPreviewBanner(g);
    return;
  }
  DrawBuildBottomBar(form, g);
  if (form->processStep_ == BUILD_STEP_SELECT_NUM) {
    Ptr<ShipInChipModel> m = ModelOf(EntryAt(form, form->select_));
    SelectBox(form, g, m != nullptr ? m->name_ : String(u""), form->value2_, SubForm::LT(u"決定"));
  }
}

}  // namespace build
}  // namespace marrowtide::form
