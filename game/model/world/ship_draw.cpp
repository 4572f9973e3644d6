// What the field asks of a ship's outline: its deck's registration for drawing, the boarding
// ladder and whether a point of the field lies on the deck.

#include "game/ids/sheet_ids.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/numbers.h"
#include "library/core/types/point.h"
#include "library/io/resource_manager.h"
#include "library/util/selka_math.h"

namespace marrowtide::game {

namespace {

using selka::tessel::math::SelkaMath;
using PointF = SelkaMath::PointF;

// The drawn anchor of cell (c, r) of `deck`; a cell without a chip has its grid position.
map::GridPoint DrawnAnchor(Ptr<map::DeckMap> deck, int32_t c, int32_t r) {
  if (Ptr<map::ChipBase> chip = deck->GetAryBaseChip(c, r)) {
    return {chip->GetDrawX(), chip->GetDrawY()};
  }
  return deck->GetCellPos(c, r);
}

}  // namespace

void Ship::RegistZSort(int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, int32_t ofsX,
                       int32_t ofsY) {
  const int32_t sx = FloatToInt(x_);
  const int32_t sy = FloatToInt(y_);
  const bool moved = sx != sortOldX_ || sy != sortOldY_;
  deck_->SetDrawArea(viewX, viewY, viewW, viewH, ofsX, ofsY, sx, sy, moved);
  deck_->RegistZSort(-ofsX, -ofsY);
  sortOldX_ = sx;
  sortOldY_ = sy;
}

void Ship::DrawLadder(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y) {
  if (ladderL_ != 0) return;
  const Array<int32_t> cell = deck_->connectPoint_[map::DeckMap::CONNECT_LEFT];
  const map::GridPoint p = deck_->GetCellPos(cell[0] - 1, cell[1]);
  const int32_t lx = x + FloatToInt(x_ + static_cast<float>(p.x));
  const int32_t ly = y + FloatToInt(y_ + static_cast<float>(p.y)) + deck_->waveHeight_ - 64;
  apdat_->resGame_->DrawSeb(g, static_cast<float>(lx), static_cast<float>(ly),
                            main::ResGame::RESGAME_SEB_LADDER);
}

// The deck's outline is the diamond through its four corner chips: the top of the first chip,
// the bottom of the last, the left end of the last row's first chip and the right end of the
// first row's last chip.
bool Ship::HitCheckRough(int32_t x, int32_t y, bool margin) {
  const int32_t rows = deck_->GetHeightNum();
  if (rows < 1) return false;
  const int32_t cols = deck_->GetMapChips()[rows - 1].Length();
  if (cols < 1) return false;
  const float sx = x_;
  const float sy = y_;
  auto corner = [&](int32_t c, int32_t r, int32_t dx, int32_t dy) {
    const map::GridPoint a = DrawnAnchor(deck_, c, r);
    return PointF(sx + static_cast<float>(a.x + dx), sy + static_cast<float>(a.y + dy), 0);
  };
  const int32_t wide = margin ? 90 : 0;
  const int32_t tall = margin ? 45 : 0;
  const PointF top = corner(0, 0, 30, -tall);
  const PointF bottom = corner(cols - 1, rows - 1, 30, 30 + tall);
  const PointF left = corner(0, rows - 1, -wide, 15);
  const PointF right = corner(cols - 1, 0, 60 + wide, 15);
  const PointF p(static_cast<float>(x), static_cast<float>(y), 0);
  return SelkaMath::CheckHitPointTriangle(p, top, left, bottom) ||
         SelkaMath::CheckHitPointTriangle(p, top, right, bottom);
}

}  // namespace marrowtide::game
