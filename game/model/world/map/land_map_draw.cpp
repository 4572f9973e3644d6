// The world map's sea, fog and border in the offscreen, and its tiles, pirates, areas and marks in
// the depth-sorted drawing.

#include <climits>
#include <cstdlib>

#include "game/data/city.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game::map {

using selka::tessel::ui::Seb;
using Z = main::ZSortIds;

namespace {

// Paints the world map in two passes. DrawOffScreen lays the flat background into the offscreen,
// where later drawing covers earlier: sea, then fog, then the border. RegistZSort draws nothing
// itself; it hands tiles, pirates and marks to AppData with a depth, so there the depth value
// decides what lies in front. Both passes walk drawChips_, the cells kept by the last SetDrawArea,
// and read the same openState_, so a tile is either fogged in the first pass or registered in the
// second. InsertCursor adds the ring of marks around a point of interest while the cursor is close
// to it.
constexpr int32_t ALPHA_PLAIN = 255;
// Sheets of the world map's set: the sea, the fog and the border.
constexpr int32_t SEA_SHEET = 2;
constexpr int32_t FOG_SHEET = 11;
constexpr int32_t BORDER_SHEET = 37;
// Layers of a border frame: the lower, the right, the left and the upper edge.
constexpr int32_t BORDER_LAST_ROW = 0;
constexpr int32_t BORDER_LAST_COLUMN = 1;
constexpr int32_t BORDER_FIRST_COLUMN = 2;
constexpr int32_t BORDER_FIRST_ROW = 3;
// Marks a tile entry carries in its sheet field: the home base, a city tile, a city's port.
constexpr int32_t MARK_BASE = 1;
constexpr int32_t MARK_CITY = 2;
constexpr int32_t MARK_PORT = 4;
// The arrival flag's frame.
constexpr int32_t ARRIVE_FLAG_FRAME = 1;

// `frame` within a sheet's frames; a sheet without animation shows frame 0.
int32_t Wrap(int32_t frame, int32_t frames) { return frames < 1 ? 0 : frame % frames; }

// The sprite's own translation is added to (x, y), so callers pass the cell's plain draw position.
// A frame without this layer, or with a negative texture id, draws nothing.
void DrawLayer(Ptr<selka::tessel::ui::Graphics> g, Ptr<Seb> seb, int32_t frame, int32_t layer,
               int32_t x, int32_t y) {
  const Array<int32_t> sp = seb->GetSprite(frame, layer);
  if (sp.IsNull() || sp[Seb::SP_TEX_ID] < 0) return;
  g->DrawImage(seb->GetImage(sp[Seb::SP_TEX_ID]), static_cast<float>(x + sp[Seb::SP_TRANS_X]),
               static_cast<float>(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
               static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
}

}  // namespace

void LandMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t, int32_t, int32_t, int32_t,
                            int32_t ofsX, int32_t ofsY) {
  Ptr<selka::tessel::ui::ResourceManager> res = main::AppData::GetInstance()->resLandMap_;
  Ptr<Seb> sea = res->seb[SEA_SHEET];
  const Array<int32_t> tile = sea->GetSprite(0, 0);
  const int32_t tw = tile[Seb::SP_W];
  const int32_t th = tile[Seb::SP_H];
  // The range comes from the map's own camera fields, so the sea covers everything the camera can
  // scroll to. The size tests sit in the loop conditions because a step of 0 would never end. The
  // last tile may overhang: a width of 100 with tiles of 40 draws at 0, 40 and 80.
  for (int32_t y = viewY_; th > 0 && y < viewY_ + viewH_; y += th) {
    for (int32_t x = viewX_; tw > 0 && x < viewX_ + viewW_; x += tw) {
      g->DrawImage(sea->GetImage(tile[Seb::SP_TEX_ID]), static_cast<float>(ofsX + x),
                   static_cast<float>(ofsY + y), tile[Seb::SP_U], tile[Seb::SP_V],
                   static_cast<float>(tw), static_cast<float>(th));
    }
  }
  // Open tiles get no fog here; RegistZSort registers them instead. A half-open tile shows frame
  // 1, a closed one frame 0.
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    Ptr<LandChip> chip = GetAryChip(drawChips_[k].x, drawChips_[k].y);
    if (chip == nullptr || chip->openState_ == LandChip::OPEN_STATE_OPEN) continue;
    res->DrawSeb(g, static_cast<float>(ofsX + chip->GetDrawX()),
                 static_cast<float>(ofsY + chip->GetDrawY()), FOG_SHEET,
                 chip->openState_ == LandChip::OPEN_STATE_HALF ? 1 : 0);
  }
  Ptr<Seb> border = res->seb[BORDER_SHEET];
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  // Chosen once and kept, so the border does not change its look with each redraw. A column's
  // frame serves both its upper and its lower edge, a row's both its left and its right.
  if (sideDrawW_.IsNull()) {
    sideDrawW_ = Array<int32_t>(w);
    sideDrawH_ = Array<int32_t>(h);
    for (int32_t j = 0; j < w; ++j) sideDrawW_[j] = ext::util::Lib::Random(border->GetMaxFrame());
    for (int32_t i = 0; i < h; ++i) sideDrawH_[i] = ext::util::Lib::Random(border->GetMaxFrame());
  }
  // A missing or hidden chip leaves a gap in the border at its cell.
  auto edge = [&](Ptr<LandChip> chip, int32_t frame, int32_t layer) {
    if (chip == nullptr || !chip->IsShow()) return;
    DrawLayer(g, border, frame, layer, ofsX + chip->GetDrawX(), ofsY + chip->GetDrawY());
  };
  for (int32_t j = w - 1; j >= 0; --j) {
    edge(GetAryChip(j, h - 1), sideDrawW_[j], BORDER_LAST_ROW);
    edge(GetAryChip(j, 0), sideDrawW_[j], BORDER_FIRST_ROW);
  }
  // The side edges come after the upper and lower ones and so lie over them at the corners: cell
  // (0, 0) gets its upper edge first, then its left edge.
  for (int32_t i = h - 1; i >= 0; --i) {
    edge(GetAryChip(w - 1, i), sideDrawH_[i], BORDER_LAST_COLUMN);
    edge(GetAryChip(0, i), sideDrawH_[i], BORDER_FIRST_COLUMN);
  }
}

// The override has to exist because the base declares this overload pure virtual.
void LandMap::RegistZSort(int32_t, int32_t) {}

void LandMap::RegistZSort(int32_t ofX, int32_t ofY, Ptr<LandChip> cursor) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  auto insert = [&](int32_t type, int32_t id, int32_t depth, int32_t seb, int32_t frame, int32_t x,
                    int32_t y, Ptr<Object> obj) {
    app->InsertGameObject(Z::ZLIST_NORMAL, type, id, depth, seb, frame, x, y, 0, -1, ALPHA_PLAIN,
                          obj);
  };
  Ptr<data::City> cursorCity = cursor == nullptr ? nullptr : cursor->GetCity();
  Ptr<data::LandArea> cursorArea = cursor == nullptr ? nullptr : cursor->GetArea();
  // From here on cursorArea is set only for an area whose clear_ is 1; the select marks below
  // depend on that.
  if (cursorArea != nullptr && cursorArea->clear_ != 1) cursorArea = nullptr;
  Ptr<LandChip> anchor = GetSearchParent(cursorArea);
  Ptr<Player> player = app->player_;
  // Stays null without a player or a current ship; the fight test and the arrival flag both check
  // for it.
  Ptr<WorldVehicle> vehicle = player == nullptr || player->currentShip_ == nullptr
                                  ? nullptr
                                  : player->currentShip_->parent_.Get();
  // Read once before the loop, so all pirates show the same frame.
  const int32_t pirateFrame =
      app->resGame_->seb[main::ResGame::RESGAME_SEB_NET_SHIP]->GetCurFrame();
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    const GridPoint cell = drawChips_[k];
    Ptr<LandChip> chip = GetAryChip(cell.x, cell.y);
    if (chip == nullptr) continue;
    const int32_t x = ofX + chip->GetDrawX();
    const int32_t y = ofY + chip->GetDrawY();
    const bool clear = chip->openState_ == LandChip::OPEN_STATE_OPEN;
    // A tile still under fog counts as flat, so marks on it sort as if at height 0.
    const int32_t level = clear ? chip->height_ : 0;
    const int32_t lift = clear ? chip->GetHeight() : 0;
    Ptr<data::LandChipModel> model = chip->GetModel();
    Ptr<data::City> city = chip->GetCity();
    const bool ofCursorCity = cursorCity != nullptr && city == cursorCity;
    // An open tile with a model is registered whether or not the cursor is near; one without a
    // model only when it belongs to the cursor's city.
    if (clear && model != nullptr) {
      const int32_t mark = !ofCursorCity ? 0 : (model->port_ == 0 ? MARK_PORT : MARK_CITY);
      // Only models whose sea_ is 0 follow the wave counter: waveFrame_ 13 on a sheet of 4 frames
      // gives frame 1.
      const int32_t frame =
          model->sea_ == 0 ? Wrap(waveFrame_, app->resLandMap_->seb[model->seb_]->GetMaxFrame())
                           : 0;
      insert(Z::GOBJTYPE_LAND_CHIP, 0, y + level + 4, mark, frame, x, y, chip);
    } else if (clear && ofCursorCity) {
      insert(Z::GOBJTYPE_LAND_CHIP, 0, y + level + 4, MARK_CITY, 0, x, y, chip);
    }
    Ptr<data::LandArea> area = chip->GetArea();
    Ptr<data::ShipData> pirate = clear ? chip->GetEnemyPirate() : nullptr;
    if (pirate != nullptr && (area == nullptr || area->clear_ == 0)) {
      // The pirate the player's ship is fighting is registered with id 0, the others with id 1.
      const bool fighting = vehicle != nullptr && vehicle->IsPirateBattle() &&
                            vehicle->arrivePirateIndex_ == pirate->id_;
      insert(Z::GOBJTYPE_GAME, fighting ? 0 : 1, y + level + 4,
             main::ResGame::RESGAME_SEB_PIRATE_ENEMY_SHIP, pirateFrame, x, y, nullptr);
    }
    // Adding the lift puts marks in front of their own tile: with y 100, level 2 and lift 8 the
    // tile sorts at 106 and the mark at 114.
    const int32_t front = y + level + lift + 4;
    if (cell.x == basePos_.x && cell.y == basePos_.y) {
      insert(Z::GOBJTYPE_LAND_CHIP, 0, front, MARK_BASE, 0, x, y, chip);
    }
    // With an anchor, only area tiles within one cell of it are marked; without one, every drawn
    // tile of the area is.
    if (cursorArea != nullptr && area == cursorArea &&
        (anchor == nullptr ||
         (std::abs(cell.x - anchor->GetAX()) <= 1 && std::abs(cell.y - anchor->GetAY()) <= 1))) {
      insert(Z::GOBJTYPE_LAND_SEARCH_SELECT, chip->searchParent_, front, chip->searchParent_,
             searcParentFrame_, x, y, nullptr);
    }
    if (area != nullptr && area->clear_ == 1 && chip->IsSearchParent()) {
      insert(Z::GOBJTYPE_LAND_SEARCH, area->id_, front, 0, searcParentFrame_, x, y, nullptr);
    }
  }
  InsertCursor(cursor, ofX, ofY, basePos_.x, basePos_.y);
  // Runs over all pirate positions, not the draw list, since a ring can reach into view from a
  // cell outside it.
  for (int32_t i = 0; i < piratePos_.Length(); ++i) {
    Ptr<LandChip> chip = GetAryChip(piratePos_[i][0], piratePos_[i][1]);
    if (chip == nullptr || chip->GetEnemyPirate() == nullptr) continue;
    Ptr<data::LandArea> area = chip->GetArea();
    if (area == nullptr || area->clear_ != 1) {
      InsertCursor(cursor, ofX, ofY, piratePos_[i][0], piratePos_[i][1]);
    }
  }
  if (player != nullptr && player->netManager_ != nullptr) {
    const Array<int32_t> pos = player->netManager_->GetNetBattlePos();
    // The position is tested against the grid before it is turned into pixels; outside it neither
    // isle nor ring appears.
    if (!pos.IsNull() && CheckRange(pos[0], pos[1])) {
      const GridPoint at = GetCellPos(pos[0], pos[1]);
      insert(Z::GOBJTYPE_GAME, 0, ofY + at.y + 4, main::ResGame::RESGAME_SEB_FREE_BATTLE_ISLE,
             app->resGame_->seb[main::ResGame::RESGAME_SEB_WEEKLY_BONUS_ADD]->GetCurFrame(),
             ofX + at.x, ofY + at.y, nullptr);
      InsertCursor(cursor, ofX, ofY, pos[0], pos[1]);
    }
  }
  // A -1 in either coordinate means there is no arrival cell.
  if (vehicle != nullptr && vehicle->arriveAx_ != -1 && vehicle->arriveAy_ != -1) {
    const int32_t ax = vehicle->arriveAx_;
    const int32_t ay = vehicle->arriveAy_;
    Ptr<LandChip> chip = GetAryChip(ax, ay);
    const int32_t lift = chip == nullptr ? 0 : chip->GetHeight();
    // INT_MAX keeps the flag in front of everything with a smaller depth. The position is the
    // cell's projection plus one step: cell (7, 3) with lift 4 lies at x 40 + 10 = 50 and y 50 - 4
    // + 5 = 51, before the offsets.
    insert(Z::GOBJTYPE_GAME, 0, INT_MAX, main::ResGame::RESGAME_SEB_GOAL_FLAG, ARRIVE_FLAG_FRAME,
           (ax - ay) * 10 + ofX + 10, ofY + 5 * ay + 5 * ax - lift + 5, nullptr);
  }
}

void LandMap::InsertCursor(Ptr<LandChip> cursor, int32_t ofX, int32_t ofY, int32_t targetX,
                           int32_t targetY) {
  // Diagonal neighbours count as near, so the cursor may be on any of the nine cells around and
  // including the target.
  if (cursor == nullptr || std::abs(cursor->GetAX() - targetX) > 1 ||
      std::abs(cursor->GetAY() - targetY) > 1) {
    return;
  }
  Ptr<main::AppData> app = main::AppData::GetInstance();
  // Cells outside the grid are skipped, so a target at (0, 0) gets at most four marks. The centre
  // is registered with id 0, its neighbours with id 1.
  for (int32_t i = -1; i <= 1; ++i) {
    for (int32_t j = -1; j <= 1; ++j) {
      Ptr<LandChip> chip = GetAryChip(targetX + j, targetY + i);
      if (chip == nullptr) continue;
      const bool centre = i == 0 && j == 0;
      const int32_t y = ofY + chip->GetDrawY();
      // The outer marks sort with their own cell's tile, in front of it.
      const int32_t depth = centre ? INT_MAX : y + chip->height_ + chip->GetHeight() + 4;
      app->InsertGameObject(Z::ZLIST_NORMAL, Z::GOBJTYPE_LAND_SEARCH_SELECT, centre ? 0 : 1, depth,
                            0, searcParentFrame_, ofX + chip->GetDrawX(), y, 0, -1, ALPHA_PLAIN,
                            nullptr);
    }
  }
}

}  // namespace marrowtide::game::map
