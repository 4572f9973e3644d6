// A deck's draw area, which follows its ship, its registration for the depth-sorted drawing and
// its hull.

#include "game/data/deck_obj_model.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "library/core/numbers.h"

namespace marrowtide::game::map {

namespace {

constexpr int32_t HULL_WAVE_TICKS = 20;

}  // namespace

// Hands the base the ship's position so that the visible cells are picked relative to the ship.
// Without a ship the offset is zero and nothing is forced.
void DeckMap::SetDrawArea(int32_t x, int32_t y, int32_t w, int32_t h, int32_t camX, int32_t camY) {
  Ptr<Ship> ship = GetParentShip();
  if (ship == nullptr) {
    MapBase::SetDrawArea(x, y, w, h, camX, camY, 0, 0, false);
    return;
  }
  const int32_t sx = FloatToInt(ship->GetX());
  const int32_t sy = FloatToInt(ship->GetY());
  // Whole-number positions are compared, so drift that leaves both rounded coordinates the same
  // does not count as a move.
  const bool moved = sx != ship->sortOldX_ || sy != ship->sortOldY_;
  MapBase::SetDrawArea(x, y, w, h, camX, camY, sx, sy, moved);
}

void DeckMap::RegistZSort(int32_t ofX, int32_t ofY) {
  Ptr<Ship> ship = GetParentShip();
  const int32_t sx = ship == nullptr ? 0 : FloatToInt(ship->GetX());
  const int32_t sy = ship == nullptr ? 0 : FloatToInt(ship->GetY());
  const int32_t hide = ship != nullptr && ship->type_ != Ship::TYPE_PLAYER ? 1 : 0;
  const GridPoint shipCell = GetCellLocation(sx, sy);
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    const GridPoint cell = drawChips_[k];
    Ptr<DeckChip> chip = GetAryChip(cell.x, cell.y);
    if (chip == nullptr || chip->IsNullModel()) continue;
    int32_t w = 1, h = 1;
    if (Ptr<data::DeckObjModel> model = chip->GetObjModel()) {
      w = model->sizeW_;
      h = model->sizeH_;
    }
    // The 58 is two rows of 29 and cancels the footprint of a 1 by 1 chip. A 2 by 3 building gets
    // -5 * 29 + 58, so it sorts 87 lower than a single cell there.
    const int32_t depth = (cell.x + cell.y + shipCell.x + shipCell.y - w - h) * 29 +
                          chip->GetDrawY() + waveHeight_ + sy + 58;
    chip->RegistZSort(this, cell.x, cell.y, ofX + sx, ofY + waveHeight_ + sy, 0, depth, depth,
                      hide);
  }
}

// Walks the same draw list with the same skips as RegistZSort and adds the same wave offset, so
// hull and deck rise together. The hull's own wave moves on every twenty counts: frame_ 47 gives
// step 2.
void DeckMap::DrawBody(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y) {
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    Ptr<DeckChip> chip = GetAryChip(drawChips_[k].x, drawChips_[k].y);
    if (chip == nullptr || chip->IsNullModel()) continue;
    chip->DrawBody(g, x, y + waveHeight_, frame_ / HULL_WAVE_TICKS, this);
  }
}

}  // namespace marrowtide::game::map
