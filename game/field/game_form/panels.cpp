// The panels of the main screen: the map selector down the left edge, with the enemies on deck
// and the warehouse and prison fill; the hints of crew members still without a house; the
// signboards of the home port's blocks; and the strip of the world map that names what lies
// under the cursor.

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/enemy_model.h"
#include "game/data/land_area.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/touch/surface_base.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/balloon.h"
#include "library/media/text/font.h"
#include "library/media/text/text_layout.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Human;
using game::Player;
using game::WorldVehicle;
using game::map::LandChip;
using game::map::LandMap;
using game::map::WharfChip;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::graph::Graph;
using selka::tessel::graphics::RectangleF;
using selka::tessel::ui::Balloon;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// The map-select rows: {entry id, picture offset, height, frame, colour kind}.
constexpr int32_t ROW_PICTURE_Y = 1;
constexpr int32_t ROW_HEIGHT = 2;
constexpr int32_t ROW_FRAME = 3;
constexpr int32_t ROW_COLOUR = 4;
// The entry of a place the ship cannot reach from where it lies.
constexpr int32_t ENTRY_UNAVAILABLE = -1;
// The world map's strip of information below the field.
constexpr int32_t LAND_INFO_HEIGHT = 57;
// The signboard's post animates one frame every 8.
constexpr int32_t SIGN_POST_FRAMES = 8;

// Restores the drawing origin when it goes, also when drawing fails.
class OriginGuard {
 public:
  explicit OriginGuard(Ptr<Graphics> g) : g_(*g), x_(g->GetOriginFX()), y_(g->GetOriginFY()) {}
  ~OriginGuard() { g_.SetOrigin(x_, y_); }
  OriginGuard(const OriginGuard&) = delete;
  OriginGuard& operator=(const OriginGuard&) = delete;

 private:
  Graphics& g_;
  float x_;
  float y_;
};

bool Near(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1;
}

// The selector's sheet of half-clear sea from x - 30, as wide as the rows and the left inset of
// the screen's safe area, with a pale line and a solid edge down each side.
void DrawSelectorSheet(Ptr<Graphics> g, int32_t x, int32_t y, int32_t inset, int32_t height) {
  Lib::FillAlpha(g, Rgb(0, 157, 236) & 0xFFFFFF, x - 30, y, inset + 94, height, 128);
  g->SetColor(Rgb(139, 205, 236));
  g->FillRect(x - 29, y, 1, height);
  g->FillRect(x + inset + 62, y, 1, height);
  g->SetColor(Rgb(0, 157, 236));
  g->FillRect(x - 28, y, 7, height);
  g->FillRect(x + inset + 55, y, 7, height);
}

// Where the selector's rows came out: the focused row's top and height, and the deck's row's
// top, beside which stands the count of enemies on deck.
struct SelectorRows {
  int32_t focusY;
  int32_t focusH;
  int32_t deckY;
};

// The rows of the selector from `rowY` down, `gap` apart, each touched to choose it; the focused
// row slides `slide` pixels right, the others are dimmed, and where the ship cannot reach the
// focused place only the home island stays clear.
SelectorRows DrawSelectorRows(Ptr<Graphics> g, int32_t count, int32_t focus, int32_t x,
                              int32_t rowY, int32_t gap, int32_t slide, bool unavailable) {
  Ptr<ResourceManager> sheet = AppData::GetInstance()->resGame_;
  const auto& rows = GameForm::mapSelectInfoList;
  SelectorRows drawn{rowY, rows[0][ROW_HEIGHT], rowY + 4};
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(rows.size()); i++) {
    const auto& row = rows[i];
    const bool isFocus = i == focus;
    const int32_t xi = x + (isFocus ? slide : 0);
    const int32_t height = row[ROW_HEIGHT];
    if (unavailable && row[0] != GameForm::MAP_CHANGE_HOME_ISLAND) Lib::SetAlpha(g, 64);
    g->SetColor(Rgb(231, 236, 250));
    g->DrawRect(xi, rowY, 63, height - 1);
    g->SetColor(Rgb(96, 117, 115));
    g->DrawRect(xi + 1, rowY + 1, 61, height - 3);
    g->SetColor(row[ROW_COLOUR] == 1 ? Rgb(173, 152, 104) : Rgb(52, 179, 236));
    g->FillRect(xi + 2, rowY + 2, 60, height - 4);
    sheet->DrawSeb(g, xi + 2, rowY + row[ROW_PICTURE_Y] + 2, ResGame::RESGAME_SEB_MAP_CHANGE,
                   row[ROW_FRAME]);
    Lib::ClearAlpha(g);
    if (!isFocus) Lib::FillAlpha(g, true, 0x000000, xi, rowY, 64, height, 64);
    GameView::AddTouch(g, GameView::ID_DLGSEL, xi, rowY, 64, height,
                       GameView::VALUE_SHIP_STOREY | i);
    if (isFocus) {
      drawn.focusY = rowY;
      drawn.focusH = height;
    }
    if (row[0] == GameForm::MAP_CHANGE_DECK_MAP) drawn.deckY = rowY + 4;
    rowY += height + gap;
  }
  return drawn;
}

// The focus frame of five colours around the row at (x, y), `height` high; while the selector has
// the keys (`keys`) arrows bob above and below it, otherwise it is dimmed.
void DrawSelectorFocus(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, bool keys,
                       int32_t loopCounter) {
  constexpr std::array<std::array<int32_t, 3>, 5> frameColours = {
      {{68, 255, 195}, {119, 255, 249}, {119, 255, 249}, {68, 255, 195}, {178, 255, 251}}};
  for (int32_t j = 0; j < 5; j++) {
    g->SetColor(Rgb(frameColours[j][0], frameColours[j][1], frameColours[j][2]));
    g->DrawRect(x - 3 + j, y - 3 + j, 69 - 2 * j, height + 5 - 2 * j);
  }
  if (!keys) {
    Lib::FillAlpha(g, true, 0x000000, x - 3, y - 3, 70, height + 6, 128);
    return;
  }
  Ptr<ResourceManager> arrows = AppData::GetInstance()->resCom_;
  const int32_t bob = loopCounter / 12 % 2;
  arrows->DrawSeb(g, x + 11, y - 4 - bob, ResCom::RESCOM_SEB_SCROLL_ARROW, 2);
  arrows->DrawSeb(g, x + 11, y + height + 4 + bob, ResCom::RESCOM_SEB_SCROLL_ARROW, 3);
}

// How full the warehouse and the prison are, in a box at the bottom right that opens over the
// first four frames of `openFrame`. It stands above the soft keys' bar, lower while the selector
// has the keys (`keys`) than while something is open over it.
void DrawStoresFill(Ptr<Graphics> g, Ptr<Player> player, int32_t openFrame, bool keys) {
  const int32_t w = Graph::Easing(0, 90, 4, openFrame, 100);
  const int32_t h = Graph::Easing(0, 32, 4, openFrame, 100);
  if (w < 1 || h < 1) return;
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const bool sideKeys = view->GetSideSoftWidth(false) > 0;
  const int32_t x =
      view->GetGameWidth() - static_cast<int32_t>(view->GetBezellessSafeArea().Right) - 91;
  const int32_t y = view->GetGameHeight() - view->GetSideSoftHeight(false) + (keys ? -32 : -55) +
                    (sideKeys && !keys ? 4 : 0) + (Config::DEBUG && keys ? -23 : 0);
  g->SetClip(x, y, w, h);
  g->SetColor(Rgb(96, 127, 183));
  g->DrawRect(x, y, w - 1, h - 1);
  g->SetColor(Rgb(211, 241, 254));
  g->DrawRect(x + 1, y + 1, w - 3, h - 3);
  g->SetColor(Rgb(76, 188, 228));
  g->FillRect(x + 2, y + 2, w - 4, h - 4);
  const std::array<std::array<int32_t, 2>, 2> lines = {
      {{player->GetWarehouseItemNum(), player->warehouseMax_->Get()},
       {player->GetPrisonCrewNum(), player->prizonCrewMax_->Get()}}};
  constexpr int32_t digits = ResCom::RESCOM_SEB_NUM_BLUE;
  constexpr int32_t slash = 16;
  for (int32_t k = 0; k < 2; k++) {
    const int32_t ly = y + 4 + 14 * k;
    ap->resGame_->DrawSeb(g, x + 5, ly - 1, ResGame::RESGAME_SEB_MAP_CHANGE_FONT, k);
    ap->DrawNumImage(g, digits, lines[k][0], x + 53, ly, 0, Graphics::ANCHOR_RIGHT);
    ap->resCom_->DrawSeb(g, x + 54, ly - 1, digits, slash);
    ap->DrawNumImage(g, digits, lines[k][1], x + 85, ly, 0, Graphics::ANCHOR_RIGHT);
  }
}

}  // namespace

// ---- the map selector ----

int32_t GameForm::DrawMapSelect(Ptr<Graphics> g) {
  if (state_ != STATE_MAP_SELECT) return 0;
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t padX = view->GetSidePadX();
  g->PushClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  {
    ScopeGuard clip([&] { g->PopClip(); });
    _drawMapSelect(g, mapSelectPosX_ + padX - 94, 0,
                   view->GetGameHeight() - view->GetSideSoftHeight(false) - VIEW_Y);
  }
  g->ClearClip();
  return mapSelectPosX_ + padX;
}

void GameForm::_drawMapSelect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<GameView> view = GameView::GetInstance();
  const auto safe = view->GetBezellessSafeArea();
  const int32_t inset = static_cast<int32_t>(safe.Left);
  const int32_t screenH = view->GetGameHeight();
  const bool keys = ap->IsTopForm(this);
  const Array<int32_t> entries = GetMapChangeList();
  const int32_t focused = Lib::CheckLength(entries, mapSelectFocus_) ? entries[mapSelectFocus_] : 0;
  const bool unavailable = focused == ENTRY_UNAVAILABLE;

  DrawSelectorSheet(g, x, y, inset, screenH);
  if (unavailable && mapSelectDialog_) {
    OriginGuard origin(g);
    mapSelectDialog_->Draw(g, false);
  }

  // The rows, centred in the usable height; the focused one slides right.
  const int32_t rowsX = x + 17 + inset;
  const int32_t slide = Graph::Easing(0, 9, 4, mapSelectFocusFrame_, 100);
  const int32_t gap = (screenH - view->GetSideSoftHeight(false)) * 100 / 2400;
  const int32_t count = entries.IsNull() ? 0 : entries.Length();
  const int32_t top = VIEW_Y + (h - (count >= 5 ? 188 : 140)) / 2 + 4;
  const SelectorRows rows =
      DrawSelectorRows(g, count, mapSelectFocus_, rowsX, top, gap, slide, unavailable);
  DrawSelectorFocus(g, rowsX + slide, rows.focusY, rows.focusH, keys, loopCounter_);

  if (unavailable) Lib::SetAlpha(g, 64);
  const int32_t padX = view->GetSidePadX();
  ap->resGame_->DrawSeb(g, padX + 86, rows.deckY, ResGame::RESGAME_SEB_MAP_CHANGE_BALLOON_ENEMY);
  ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, player->GetDeckBattleForceNum(1),
                   padX + (Jp() ? 113 : 123), rows.deckY + 3);
  DrawStoresFill(g, player, mapSelectSubOpenFrame_, keys);
  Lib::ClearAlpha(g);
  g->ClearClip();
  if (player->netManager_) {
    const int32_t right = view->GetGameWidth() - static_cast<int32_t>(safe.Right) - 1;
    player->netManager_->DrawNetBattleInfo(g, right, 57, Graphics::ANCHOR_RIGHT);
  }
  g->ClearClip();
}

// ---- crew members without a house ----

void GameForm::DrawNoHouseInfo(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, int32_t x,
                               int32_t y) {
  if (model == nullptr) return;
  int32_t kind = 0;
  if (model->type_ == data::ShipInChipModel::TYPE_HOUSE) {
    kind = game::Crew::TYPE_HUMAN;
  } else if (model->type_ == data::ShipInChipModel::TYPE_MONSTER_HOUSE) {
    kind = game::Crew::TYPE_MONSTER;
  } else {
    return;
  }
  Ptr<AppData> ap = AppData::GetInstance();
  int32_t count = 0;
  if (!ap->humans_.IsNull() && ap->humans_.Length() > 0 && ap->humans_[0]) {
    Ptr<java::util::Vector<Human>> walkers = ap->humans_[0];
    for (int32_t i = 0; i < walkers->Size(); i++) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (h->GetCrew() && h->GetCrew()->Type() == kind && h->GetHouseChip() == nullptr) count++;
    }
  }
  if (count < 1) return;
  constexpr int32_t digits = ResCom::RESCOM_SEB_NUM_BLUE;
  ap->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_HOUSE_WAIT);
  if (Jp()) {
    ap->DrawNumImage(g, digits, count, x + 37, y + 1, 0, Graphics::ANCHOR_RIGHT);
    ap->resCom_->DrawSeb(g, x + 38, y + 1, digits, kind == game::Crew::TYPE_HUMAN ? 21 : 20);
  } else {
    ap->DrawNumImage(g, digits, count, x + 42, y + 1, 0, Graphics::ANCHOR_RIGHT);
  }
}

void GameForm::DrawNoHouseHumanBar(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model,
                                   Ptr<Human> human) {
  if (model == nullptr || human == nullptr) return;
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  OriginGuard origin(g);
  const int32_t s = view->GetSideSoftWidth(false);
  g->SetOrigin(static_cast<float>(s), static_cast<float>(view->GetGameHeight() - 239));
  Lib::DrawWide(g, ap->resGame_, ResGame::RESGAME_SEB_BTMBAR, 0, 218, view->GetGameWidth() - 2 * s);

  int64_t cost = model->buildCost_->Get();
  if (cost > 0 && ap->player_->GetMoney() < cost) {
    data::Balloon::DrawFukidashiRightOf(g, 4, 32, 221, 0);
    cost = -cost;
  }
  ap->resCom_->DrawSeb(g, 10, 223, ResCom::RESCOM_SEB_ROLL_MONEY);
  Lib::DrawCommaNum(g, cost, 28, 224, Graphics::ANCHOR_LEFT, true, false, true);

  ap->resWindow_->DrawSeb(g, ap->isEN() || ap->isTH() ? 86 : 92, 224,
                          ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, human->IsForce() ? 0 : 1);
  g->PushClip(123, 220, 26, 17);
  DrawBarFigure(g, human->GetCrew(), 135, 243);
  g->PopClip();
  g->SetColor(Graphics::WHITE);
  g->DrawString(human->GetCrew()->GetName(), 149, 224,
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
}

// ---- the home port's signboards ----

namespace {

// A board hangs this far above its post's foot, or, where that would leave the top of the view,
// this far.
constexpr int32_t BOARD_RISE = 44;
constexpr int32_t BOARD_LOW_RISE = 15;
// A board reaches this far past its name on either side together; its wood shows in its top
// rows, its shadow the last of them.
constexpr int32_t BOARD_MARGIN = 30;
constexpr int32_t BOARD_WOOD_HEIGHT = 19;
// The quest count stands this far left of the post and this far above the board's top, and shows
// from 4 rows above that place to 7 below it, over some 80 pixels.
constexpr int32_t COUNT_LEFT = 7;
constexpr int32_t COUNT_RISE = 12;
constexpr int32_t COUNT_TOP = -4;
constexpr int32_t COUNT_HEIGHT = 11;
constexpr int32_t COUNT_WIDTH = 80;
// Where the count would run onto a neighbour's board it stands this much lower, down against its
// own board's top.
constexpr int32_t COUNT_DROP = 5;

// Whether the port shows this block's board wherever the cursor stands: the voyage office's and
// the King's hall's, which a player looks for first.
bool AlwaysBoarded(Ptr<data::WharfBlock> block) {
  return block != nullptr && (block->type_ == data::WharfBlock::TYPE_SEARCH ||
                              block->type_ == data::WharfBlock::TYPE_ROYAL_FAMILY);
}

// The foot of an area's post on the screen: its x and y.
std::array<int32_t, 2> PostFoot(Ptr<WharfChip> area, int32_t ofsX, int32_t ofsY) {
  Ptr<game::Wharf> wharf = AppData::GetInstance()->player_->wharf_;
  return {ofsX + static_cast<int32_t>(wharf->x_) + area->GetDrawX(),
          ofsY + static_cast<int32_t>(wharf->y_) + area->GetDrawY() - area->GetHeight()};
}

// Whether an area's board would leave the top of the view at its usual height.
bool LeavesView(Ptr<WharfChip> area, int32_t ofsX, int32_t ofsY, int32_t viewTop) {
  return PostFoot(area, ofsX, ofsY)[1] - BOARD_RISE < viewTop;
}

// An area's board at its usual height or hung lower: the post's foot x and the board's top.
std::array<int32_t, 2> BoardAt(Ptr<WharfChip> area, int32_t ofsX, int32_t ofsY, bool low) {
  const std::array<int32_t, 2> foot = PostFoot(area, ofsX, ofsY);
  return {foot[0], foot[1] - (low ? BOARD_LOW_RISE : BOARD_RISE)};
}

// Whether two boards, each at its place (the post's foot x and the board's top) with the width
// of its name, would cover each other: boards are centred 30 pixels right of their post.
bool BoardsMeet(const std::array<int32_t, 2>& a, int32_t nameA, const std::array<int32_t, 2>& b,
                int32_t nameB) {
  const int32_t reach = (nameA + nameB) / 2 + BOARD_MARGIN;
  return std::abs(a[0] - b[0]) < reach && std::abs(a[1] - b[1]) < BOARD_WOOD_HEIGHT;
}

// Whether a quest count at (x, y) would stand on the wood of a board at `place` with a name
// `name` wide.
bool CountMeetsBoard(int32_t x, int32_t y, const std::array<int32_t, 2>& place, int32_t name) {
  const int32_t left = place[0] + BOARD_MARGIN - (name + BOARD_MARGIN) / 2;
  const int32_t top = y + COUNT_TOP;
  return x < left + name + BOARD_MARGIN && left < x + COUNT_WIDTH &&
         top < place[1] + BOARD_WOOD_HEIGHT && place[1] < top + COUNT_HEIGHT;
}

}  // namespace

// A board hung lower for the top of the view can land on the row of a board the port always
// shows, beside it: the King's hall's then covers half the voyage office's, in any size of face.
// That neighbour then hangs lower with it, as both do a little nearer the top, so that the two
// keep their rows; everywhere else a board keeps the port's own place.
std::array<int32_t, 2> GameForm::SignboardPlace(Ptr<Graphics> g, Ptr<WharfChip> area, int32_t ofsX,
                                                int32_t ofsY) {
  if (LeavesView(area, ofsX, ofsY, VIEW_Y)) return BoardAt(area, ofsX, ofsY, true);
  const std::array<int32_t, 2> usual = BoardAt(area, ofsX, ofsY, false);
  Ptr<game::map::WharfMap> port = AppData::GetInstance()->player_->wharf_->wharfMap_;
  Ptr<data::WharfArea> record = area->GetArea();
  if (record == nullptr || !port || !port->parentChips_) return usual;
  const int32_t name = g->StringWidth(record->GetBlock()->name_);
  for (int32_t i = 0; i < port->parentChips_->Size(); i++) {
    Ptr<WharfChip> other = port->parentChips_->ElementAt(i);
    if (other == area || !other->IsOpenArea() || other->GetArea() == nullptr) continue;
    Ptr<data::WharfBlock> block = other->GetArea()->GetBlock();
    if (!AlwaysBoarded(block) || !LeavesView(other, ofsX, ofsY, VIEW_Y)) continue;
    if (BoardsMeet(usual, name, BoardAt(other, ofsX, ofsY, true), g->StringWidth(block->name_))) {
      return BoardAt(area, ofsX, ofsY, true);
    }
  }
  return usual;
}

// The voyage office's count stands a row below the King's hall's board and ran onto its corner
// ("QUEST" over the end of "King's hall"); a count that would meet a board the port always shows
// stands lower, between that board and its own.
int32_t GameForm::QuestCountY(Ptr<Graphics> g, Ptr<WharfChip> area,
                              const std::array<int32_t, 2>& place, int32_t ofsX, int32_t ofsY) {
  const int32_t x = place[0] - COUNT_LEFT;
  const int32_t y = place[1] - COUNT_RISE;
  Ptr<game::map::WharfMap> port = AppData::GetInstance()->player_->wharf_->wharfMap_;
  if (!port || !port->parentChips_) return y;
  for (int32_t i = 0; i < port->parentChips_->Size(); i++) {
    Ptr<WharfChip> other = port->parentChips_->ElementAt(i);
    if (other == area || !other->IsOpenArea() || other->GetArea() == nullptr) continue;
    Ptr<data::WharfBlock> block = other->GetArea()->GetBlock();
    if (!AlwaysBoarded(block)) continue;
    if (CountMeetsBoard(x, y, SignboardPlace(g, other, ofsX, ofsY), g->StringWidth(block->name_))) {
      return y + COUNT_DROP;
    }
  }
  return y;
}

// Signboards show while the ship lies in port, or before the first ship.
bool GameForm::SignboardsShown() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (!player->wharf_) return false;
  if (!player->currentShip_) return true;
  Ptr<WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
  return vehicle == nullptr || vehicle->state_ == WorldVehicle::SHIP_STATE_VISIT_CITY;
}

void GameForm::DrawWharfBlockSignboard(Ptr<Graphics> g, Ptr<WharfChip> chip, int32_t ofsX,
                                       int32_t ofsY) {
  if (chip == nullptr || !SignboardsShown()) return;
  Ptr<WharfChip> area = chip->areaParent_.Lock();
  if (area == nullptr || !area->IsOpenArea()) return;
  Ptr<AppData> ap = AppData::GetInstance();
  const std::array<int32_t, 2> foot = PostFoot(area, ofsX, ofsY);
  const int32_t frames = ap->resGame_->seb[ResGame::RESGAME_SEB_SELECT_2_2]->GetMaxFrame();
  const int32_t step = loopCounter_ / SIGN_POST_FRAMES;
  ap->resGame_->DrawSeb(g, foot[0], foot[1], ResGame::RESGAME_SEB_SELECT_2_2,
                        frames == 0 ? step : step % frames);

  Ptr<data::WharfArea> record = area->GetArea();
  if (record == nullptr) return;
  const std::array<int32_t, 2> place = SignboardPlace(g, area, ofsX, ofsY);
  const int32_t w = g->StringWidth(record->GetBlock()->name_);
  Lib::DrawWide(g, ap->resGame_, ResGame::RESGAME_SEB_DIV_INFORBAR, place[0] + 30, place[1], w + 30,
                Graphics::ANCHOR_CENTER);
  record->DrawQuestNum(g, static_cast<float>(place[0] - COUNT_LEFT),
                       static_cast<float>(QuestCountY(g, area, place, ofsX, ofsY)));
}

void GameForm::DrawWharfBlockSignboardFont(Ptr<Graphics> g, Ptr<WharfChip> chip, int32_t ofsX,
                                           int32_t ofsY) {
  if (chip == nullptr || !SignboardsShown()) return;
  Ptr<WharfChip> area = chip->areaParent_.Lock();
  if (area == nullptr || !area->IsOpenArea()) return;
  Ptr<data::WharfArea> record = area->GetArea();
  if (record == nullptr) return;
  Ptr<AppData> ap = AppData::GetInstance();
  const std::array<int32_t, 2> place = SignboardPlace(g, area, ofsX, ofsY);
  const String name = record->GetBlock()->name_;
  const int32_t colour = Rgb(74, 49, 16);
  g->SetColor(colour);
  if (Jp()) {
    g->DrawString(name, place[0] + 30, place[1] + g->GetFont()->GetHeight() / 2,
                  Graphics::ANCHOR_CENTER);
  } else if (ap->isTH()) {
    DrawBalloonText(g, name, place[0] + 30, place[1] - 2, g->GetColor(), Graphics::ANCHOR_CENTER,
                    false, -1);
  } else {
    const int32_t w = g->StringWidth(name);
    TextLayout::Draw(g, name, place[0] + 34 - (w + 30) / 2, place[1], w + 24, 24, colour, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
  }
}

// The shared balloon at its smallest, with the text written over its middle.
void GameForm::DrawBalloonText(Ptr<Graphics> g, const String& text, int32_t x, int32_t y,
                               int32_t color, int32_t anchor, bool bold, int32_t boldColor) {
  Ptr<Balloon> b = balloon();
  b->SetSpace(0, 0, 0, 0,
              [text, color, anchor, bold, boldColor](Ptr<Graphics> bg, float by,
                                                     Ptr<RectangleF> left, Ptr<RectangleF> right) {
                bg->SetColor(color);
                const float cx = (left->left + right->right) / 2 + 1;
                if (bold) {
                  bg->DrawStringBold(text, cx, by - 4, boldColor, anchor);
                } else {
                  bg->DrawString2(text, cx, by + 2, anchor);
                }
              });
  b->Draw(g, static_cast<float>(x), static_cast<float>(y));
}

Ptr<Balloon> GameForm::balloon() {
  static Ref<Balloon> tmpBalloon_ = [] {
    Ref<Balloon> b = New<Balloon>(String(u""), Graphics::GetColorOfRGB(52, 23, 23));
    b->FontSize = 12;
    // No sheet: the owners draw the texts, and the plates where they want them.
    b->Seb = nullptr;
    return b;
  }();
  return tmpBalloon_;
}

// ---- the world map's information strip ----

namespace {

// Whether a screen of `type` is open anywhere in the stack, under a dialog it opened too.
bool IsOpenInTheStack(int32_t type) {
  Ptr<selka::tessel::form::FormManagerBase> forms =
      selka::tessel::form::FormManagerBase::GetInstance();
  for (int32_t i = 0; i < forms->GetFormsNum(); ++i) {
    Ptr<selka::tessel::form::FormBase> form = forms->GetForm(i);
    if (Is<SubForm>(form) && Cast<SubForm>(form)->type_ == type) return true;
  }
  return false;
}

// Screens over the world map that tell what the strip would, in panels of their own that cover
// only part of it: the free battles' entrance names the rival and its rank in a panel that in a
// short window ends a few rows above the strip's rank line, and the island information's window
// and its weekly bonus box, placed from the top, leave the foot of the strip's lines showing in a
// tall one. Under them the strip keeps its text to itself.
bool IsStripToldAbove() {
  return IsOpenInTheStack(SubForm::TYPE_NET_BATTLE_ENTRANCE) ||
         IsOpenInTheStack(SubForm::TYPE_CITY_INFO);
}

}  // namespace

void GameForm::DrawLandMapInfo(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();
  const int32_t keepW = VIEW_W;
  const int32_t keepH = VIEW_H;
  ScopeGuard restore([&] {
    VIEW_W = keepW;
    VIEW_H = keepH;
    g->ClearClip();
  });
  VIEW_H -= LAND_INFO_HEIGHT;
  const int32_t B = VIEW_Y + VIEW_H;

  g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  Ptr<ResourceManager> land = ap->resLandMap_;
  constexpr int32_t corners = 3;
  land->DrawSeb(g, VIEW_X, VIEW_Y, corners, 0);
  land->DrawSeb(g, VIEW_X + gw, VIEW_Y, corners, 1);
  land->DrawSeb(g, VIEW_X, B, corners, 2);
  land->DrawSeb(g, VIEW_X + gw, B, corners, 3);
  g->ClearClip();
  Lib::DrawWide(g, ap->resGame_, ResGame::RESGAME_SEB_INFO_FRAME, VIEW_X, B, gw + 1);

  Ptr<LandChip> chip = Cast<LandChip>(Is<LandChip>(GetCursorChip()) ? GetCursorChip() : nullptr);
  if (chip == nullptr || IsFormOpenLand() || IsStripToldAbove()) return;
  Ptr<LandMap> map = player->landMap_;
  if (map == nullptr) return;
  const int32_t ox = (gw - 240) / 2;
  const int32_t y = gh - 240 - (state_ == STATE_MAIN ? player->GetBattleHeight() : 0);
  g->SetColor(Rgb(255, 229, 159));
  const int32_t ax = chip->GetAX();
  const int32_t ay = chip->GetAY();
  Ptr<data::LandArea> area = chip->GetArea();

  if (Near(ax, ay, map->basePos_.x, map->basePos_.y)) {
    if (Lib::CheckLength(ap->cityList_, 0)) ap->cityList_[0]->DrawCityInfo(g, ox, y + 80, gw, 0);
    return;
  }
  if (area != nullptr && area->clear_ == 1 && area->show_ == 0) {
    g->DrawString(area->GetNameA(), ox + 120, y + 207, Graphics::ANCHOR_CENTER);
    return;
  }
  if (area != nullptr && (area->clear_ != 0 || area->show_ != 0)) return;
  if (Ptr<data::City> city = chip->GetCity(); city != nullptr) {
    city->DrawCityInfo(g, ox, y + 80, gw, 0);
    return;
  }

  // The free-battle spot, when it lies next to the cursor.
  if (!player->netManager_) return;
  const Array<int32_t> spot = player->netManager_->GetNetBattlePos();
  if (spot.IsNull() || spot.Length() < 2) return;
  Ptr<game::map::ChipBase> spotChip = map->GetAryBaseChip(spot[0], spot[1]);
  if (!Is<LandChip>(spotChip) || !Near(spotChip->GetAX(), spotChip->GetAY(), ax, ay)) return;
  Ptr<game::NetBattleData> rival = ap->netBattleData_;
  if (rival != nullptr && rival->IsEffectiveData()) {
    Lib::DrawString2(g, rival->GetName(), gw / 2, B + 17, MyFormBase::ANCHOR_CENTER_MIDDLE, 0);
    const String label = LT(u"Free海賊ﾗﾝｸ");
    TextLayout::Draw(g, label, 20, B + 34, gw - 55, 12, g->GetColor(), 0,
                     MyFormBase::ANCHOR_CENTER_MIDDLE, false);
    Lib::DrawFreeBattleRank(g, rival->rank_, gw / 2 + g->StringWidth(label) / 2, B + 34);
  } else {
    g->DrawString(LT(u"対戦相手を探す"), gw / 2, B + 28, MyFormBase::ANCHOR_CENTER_MIDDLE);
  }
}

}  // namespace marrowtide::form
