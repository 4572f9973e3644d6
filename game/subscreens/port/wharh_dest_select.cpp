// The island's destinations (`TYPE_WHARH_DEST_SELECT`): the facility areas of the port where the
// ship lies, as a grid of picture cells, the king's hall first. Choosing a cell closes the grid
// and opens what stands there: building on an empty plot, the menu of a shop, the quest board
// or the king's hall. The main menu shows the grid as the preview of its island entry.
//
// Slots: `ary1_` the listed areas (data::WharfArea), `select_` the chosen cell (a cell past the
// list is empty), `scrollValue_` and `camY_` the scroll.

#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::WeeklyBonus;
using data::WharfArea;
using data::WharfBlock;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The chooser has one step: choosing a cell.
constexpr int32_t WHARF_DEST_SELECT_SELECT = 0;
constexpr int32_t COLUMNS = 2;
constexpr int32_t MIN_CELLS = 4;
constexpr int32_t ROW_H = 80;
constexpr int32_t CELLS_SHOWN = 6;

// {cell outline, header outline, header fill} of a focused and of a plain cell.
constexpr int32_t DEST_COLOR[2][3] = {{Rgb(212, 193, 182), Rgb(255, 235, 158), Rgb(255, 103, 12)},
                                      {Rgb(212, 193, 182), Rgb(158, 175, 255), Rgb(0, 35, 199)}};

int32_t Listed(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

int32_t CellCount(Ptr<SubForm> form) {
  const int32_t n = std::max(Listed(form), MIN_CELLS);
  return (n + 1) / COLUMNS * COLUMNS;
}

Ptr<WharfArea> AreaAt(Ptr<SubForm> form, int32_t i) {
  if (i < 0 || i >= Listed(form)) return nullptr;
  return Cast<WharfArea>(form->ary1_->ElementAt(i));
}

// The open areas of the port in map order, the king's hall in front.
void InitWharfDestSelect(Ptr<SubForm> form) {
  form->processStep_ = WHARF_DEST_SELECT_SELECT;
  form->ary1_ = New<SubForm::List>();
  Ptr<game::Wharf> dock = AppData::GetInstance()->player_->wharf_;
  Ptr<game::map::WharfMap> map = dock != nullptr ? Ptr<game::map::WharfMap>(dock->wharfMap_)
                                                 : Ptr<game::map::WharfMap>(nullptr);
  if (map == nullptr || map->parentChips_ == nullptr) return;
  Ptr<WharfArea> hall;
  for (int32_t i = 0; i < map->parentChips_->Size(); ++i) {
    Ptr<game::map::WharfChip> chip = map->parentChips_->ElementAt(i);
    if (!chip->IsOpenArea()) continue;
    Ptr<WharfArea> area = chip->GetArea();
    if (area == nullptr) continue;
    Ptr<WharfBlock> block = area->GetBlock();
    if (block != nullptr && block->type_ == WharfBlock::TYPE_ROYAL_FAMILY) {
      hall = area;
    } else {
      form->ary1_->AddElement(area);
    }
  }
  if (hall != nullptr) form->ary1_->InsertElementAt(hall, 0);
}

void OpenArea(Ptr<SubForm> form, Ptr<WharfArea> area) {
  Ptr<AppData> app = AppData::GetInstance();
  area->new_ = 1;
  Ptr<WharfBlock> block = area->GetBlock();
  form->Pop();
  if (block == nullptr) return;
  switch (block->type_) {
    case WharfBlock::TYPE_EMPTY:
      form->Push(CreateBuildWharfBlock(area));
      break;
    case WharfBlock::TYPE_SHOP:
      form->Push(CreateWharfShopSelect(area));
      break;
    case WharfBlock::TYPE_SEARCH: {
      Ref<SubForm> busy = app->player_->CheckChangeEventArea();
      form->Push(busy != nullptr
                     ? busy
                     : FieldLinks::Need(FieldLinks::Get().wharfQuest, "wharfQuest")(area));
      break;
    }
    case WharfBlock::TYPE_ROYAL_FAMILY:
      form->Push(New<SubForm>(SubForm::TYPE_ROYAL_FAMILY));
      break;
    default:
      break;
  }
}

bool ProWharfDestSelect(Ptr<SubForm> form, bool update) {
  if (!update) return true;
  form->DrawAllForms();
  form->select_ =
      form->SlipScrollControl(CellCount(form), MIN_CELLS, ROW_H, COLUMNS, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<WharfArea> area = AreaAt(form, form->select_);
    if (area != nullptr) OpenArea(form, area);
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

// The badge of the weekly bonus that favours the area's block today, or −1.
int32_t BonusBadge(Ptr<Player> player, Ptr<WharfBlock> block) {
  const bool shop = block->type_ == WharfBlock::TYPE_SHOP;
  const int32_t kind = block->shopType_;
  if (shop && kind == WharfBlock::SHOP_TYPE_SMITH &&
      player->CheckWeeklyBonus(WeeklyBonus::TYPE_SMITH_EXP_UP)) {
    return ResGame::RESGAME_SEB_WEEKLY_BONUS_ADD;
  }
  const bool sale = (shop && kind == WharfBlock::SHOP_TYPE_SUGOROKU &&
                     player->CheckWeeklyBonus(WeeklyBonus::TYPE_SUGOROKU_COST_DOWN)) ||
                    (block->type_ == WharfBlock::TYPE_EMPTY &&
                     player->CheckWeeklyBonus(WeeklyBonus::TYPE_WHARF_BUILD_PRICE_HALF)) ||
                    (shop && kind == WharfBlock::SHOP_TYPE_POINT &&
                     player->CheckWeeklyBonus(WeeklyBonus::TYPE_POINT_SHOP_SALE)) ||
                    (shop && kind == WharfBlock::SHOP_TYPE_BAR &&
                     player->CheckWeeklyBonus(WeeklyBonus::TYPE_BAR_SALE)) ||
                    (block->IsSaleShop() && player->CheckWeeklyBonus(WeeklyBonus::TYPE_ITEM_SALE));
  if (sale) return ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE;
  if (shop && kind == WharfBlock::SHOP_TYPE_EGG &&
      player->CheckWeeklyBonus(WeeklyBonus::TYPE_EGG_GROWUP)) {
    return ResGame::RESGAME_SEB_BONUS_WEEKLY;
  }
  return -1;
}

// Whether the cell shows the shop's information line: the bar's grade or the goods on sale.
bool ShowsShopInfo(Ptr<WharfBlock> block) {
  if (block->type_ != WharfBlock::TYPE_SHOP) return false;
  const int32_t kind = block->shopType_;
  return (kind >= WharfBlock::SHOP_TYPE_BAR && kind <= WharfBlock::SHOP_TYPE_DECO) ||
         kind == WharfBlock::SHOP_TYPE_POINT;
}

void DrawWharfDestSelectBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<WharfArea> area, int32_t x,
                            int32_t y, int32_t select, int32_t index, bool addTouch) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t(&color)[3] = DEST_COLOR[select == 0 ? 1 : 0];
  Ptr<WharfBlock> block = area->GetBlock();
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 79, 75, color[0]);
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 79, 20, color[1]);
  g->FillRect(static_cast<float>(x + 1), static_cast<float>(y + 1), 78, 18, color[2]);
  const String name = block != nullptr ? block->name_ : String(u"");
  if (SubForm::Jp()) {
    g->DrawString(name, static_cast<float>(x + 40), static_cast<float>(y + 5),
                  Graphics::ANCHOR_CENTER, Graphics::WHITE);
  } else {
    // A long name is set smaller to fit the strip rather than cut at both ends.
    g->DrawString(form->LF(u"10,,+1", g, name, 74), name, static_cast<float>(x + 40),
                  static_cast<float>(y + 4), Graphics::ANCHOR_CENTER, Graphics::WHITE);
  }
  g->FillRect(static_cast<float>(x + 1), static_cast<float>(y + 21), 78, 54, Rgb(115, 196, 255));
  {
    // Within the list's own clip: a card scrolled past the list's edge shows no picture either.
    g->ClipRect(static_cast<float>(x + 1), static_cast<float>(y + 21), 78, 54, true);
    ScopeGuard clip([&] { g->PopClip(); });
    area->DrawBlock(g, static_cast<float>(x + 10), static_cast<float>(y + 30));
    if (block != nullptr) {
      const bool info = area->DrawShopInfo(g, static_cast<float>(x + 40),
                                           static_cast<float>(y + 64), true, true) &&
                        ShowsShopInfo(block);
      const int32_t badge = BonusBadge(app->player_, block);
      if (badge >= 0) {
        app->resGame_->DrawSeb(g, static_cast<float>(x + 40),
                               static_cast<float>(info ? y + 46 : y + 58), badge);
      }
      area->DrawShopInfo(g, static_cast<float>(x + 40), static_cast<float>(y + 64), true, false);
    }
    area->DrawQuestNum(g, static_cast<float>(x + 3), static_cast<float>(y + 65));
    if (area->isBuild_ == WharfArea::BUILDING) {
      g->FillRect(static_cast<float>(x + 1), static_cast<float>(y + 59), 78, 1, Rgb(128, 128, 128));
      g->FillRect(static_cast<float>(x + 1), static_cast<float>(y + 60), 78, 15, Graphics::WHITE);
      // White on the white band, readable by its grey outline; the colour left by the last
      // text drawn made it vanish or took any colour.
      g->SetColor(Graphics::WHITE);
      g->DrawStringBold(form->LF(u"10,,+1"), SubForm::LT(u"建築中"), static_cast<float>(x + 2),
                        static_cast<float>(y + 62), Rgb(128, 128, 128));
      area->DrawBuildTime(g, static_cast<float>(x + 48), static_cast<float>(y + 64));
    }
  }
  if (addTouch) form->AddTouchSlipClick(g, x, y, 80, 76, GameView::VALUE_SELECT | index, false);
}

// The "NEW" badges sit on the cells' top left corners and stand out of them, so they are drawn
// over the cells and the cursor, clipped to the page around the list rather than to the list: a
// cell of the left column or of the top row would lose half its badge. A cell scrolled above the
// list's top shows none.
void DrawNewBadges(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  g->PushClip(10, 14, 223, 168);
  ScopeGuard clip([&] { g->PopClip(); });
  for (int32_t i = form->scrollValue_; i < form->scrollValue_ + CELLS_SHOWN; ++i) {
    Ptr<WharfArea> area = AreaAt(form, i);
    if (area == nullptr || area->new_ != 0) continue;
    const int32_t y = 20 + ROW_H * (i / COLUMNS) - FloatToInt(form->camY_);
    if (y < 18) continue;
    app->resCom_->DrawSeb(g, static_cast<float>(25 + 102 * (i % COLUMNS)), static_cast<float>(y),
                          ResCom::RESCOM_SEB_NEW);
  }
}

void DrawWharfDestSelect(Ptr<SubForm> form, Ptr<Graphics> g, bool current) {
  if (form->processStep_ != WHARF_DEST_SELECT_SELECT) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindowBase(g, 229, 191, 0, MyFormBase::WINDOW_OFFSET_Y,
                       SubForm::LT(u"行き先を選択してください"), 8, true);
  const int32_t cells = CellCount(form);
  if (current) {
    form->AddTouchSlipScroll(g, 21, 18, 212, 164, ROW_H, cells, CELLS_SHOWN, COLUMNS);
    form->DrawSlipScroll(g, 212, 20, 160, cells, CELLS_SHOWN, form->select_, form->scrollValue_,
                         COLUMNS);
  }
  {
    g->PushClip(21, 18, 212, 164);
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t i = form->scrollValue_; i < form->scrollValue_ + CELLS_SHOWN; ++i) {
      Ptr<WharfArea> area = AreaAt(form, i);
      if (area == nullptr) continue;
      DrawWharfDestSelectBox(form, g, area, 25 + 102 * (i % COLUMNS),
                             20 + ROW_H * (i / COLUMNS) - FloatToInt(form->camY_), 0, i, current);
    }
  }
  if (!current) {
    DrawNewBadges(form, g);
    g->DrawRect(22, 87, 185, 21, Rgb(172, 163, 163));
    g->FillRect(23, 88, 184, 20, Rgb(12, 78, 230));
    g->DrawString(SubForm::LT(u"ﾀｯﾁで島の施設を利用"), 115, 93, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
    g->SetOrigin(0, 0);
    // A tap on the field opens the chooser; the status bar above keeps its own buttons.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, GameForm::VIEW_X, GameForm::VIEW_Y,
                       GameForm::VIEW_W, GameForm::VIEW_H, GameView::KEYID_SELECT);
    return;
  }
  {
    g->PushClip(21, 18, 212, 164);
    ScopeGuard clip([&] { g->PopClip(); });
    const int32_t c = form->select_ % COLUMNS;
    const int32_t r = ROW_H * (form->select_ / COLUMNS) - FloatToInt(form->camY_);
    g->DrawRect(static_cast<float>(23 + 102 * c), static_cast<float>(18 + r), 83, 79,
                Rgb(103, 255, 83));
    g->DrawRect(static_cast<float>(24 + 102 * c), static_cast<float>(19 + r), 81, 77,
                Rgb(103, 255, 83));
    app->resCom_->DrawSeb(g, static_cast<float>(111 + 102 * c), static_cast<float>(66 + r),
                          ResCom::RESCOM_SEB_FINGER_L);
  }
  DrawNewBadges(form, g);
  app->DrawSubBox(g, 8, 178, 213, 26);
  Ptr<WharfArea> area = AreaAt(form, form->select_);
  if (area != nullptr && area->GetBlock() != nullptr) {
    const String explain = area->GetBlock()->explain_;
    g->DrawString(form->LF(u"10,,+1", g, explain, 205), explain, 114, 185, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
  }
}

}  // namespace

Ref<SubForm> CreateBuildWharfBlock(Ptr<WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BUILD_WHARF_BLOCK);
  form->wharfArea_ = area;
  return form;
}

Ref<SubForm> CreateWharfShopSelect(Ptr<WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_SHOP_SELECT);
  form->wharfArea_ = area;
  return form;
}

SubFormScreen WharhDestSelectScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfDestSelect,
                       .step = ProWharfDestSelect,
                       .draw = DrawWharfDestSelect};
}

}  // namespace marrowtide::form
