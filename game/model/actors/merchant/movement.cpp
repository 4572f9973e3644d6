// How a merchant walks: a walk to a point becomes moves along the grid's diagonals, a tick of
// walking, and its speed on each kind of map.

#include <cstdlib>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/core/numbers.h"

namespace marrowtide::game {

namespace {

// A route leg whose run along x is twice its run along y, give or take this, lies on a diagonal
// of the grid and is walked straight.
constexpr int32_t DIAGONAL_SLACK = 5;
// Storey floors that speed a figure up, and by how much of the base speed.
constexpr int32_t MODEL_FAST_FLOOR = 3;
constexpr int32_t MODEL_FASTER_FLOOR = 58;
constexpr float FAST_FLOOR_BONUS = 0.25f;
constexpr float FASTER_FLOOR_BONUS = 0.75f;
// A merchant on the port walks at twice its pace; one beside a building half of it.
constexpr float PORT_PACE = 2.0f;
constexpr int32_t NEXT_CELL_RIGHT_OF = 30;

}  // namespace

Array<int32_t> Merchant::MoveStart(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  Ptr<map::MapBase> map = map_.Get();
  const int32_t sx = FloatToInt(x_);
  const int32_t sy = FloatToInt(y_);
  const int32_t chipOfY = IsShipInMap() ? humanMoveOffset_ : 0;
  Array<int32_t> end = Array<int32_t>::Of({sx, sy});
  if (x == sx && (y == sy || y + chipOfY == sy)) {
    end[0] = x;
    end[1] = y + humanMoveOffset_;
    return end;
  }
  if (map == nullptr) return end;
  std::vector<map::GridPoint> points;
  map::MapBase::MoveStartPoints(map, moveState_, sx, sy, x, y, dir_, offset, 0, chipOfY, points);
  for (const map::GridPoint& w : points) {
    const int32_t run = std::abs((w.x - end[0]) / 2);
    if (std::abs(run - std::abs(w.y - end[1])) < DIAGONAL_SLACK) {
      AddCommandMove(w.x, w.y, rapid);
    } else {
      AddCommandMoveStep(w.x, w.y, rapid);
    }
    end[0] = w.x;
    end[1] = w.y;
  }
  return end;
}

void Merchant::AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rapid,
                              int32_t side) {
  const Array<int32_t> corner = apdat_->GetCrossPoint(x1, y1, x2, y2, side != 0);
  if (corner[0] != x1 || corner[1] != y1) AddCommandMove(corner[0], corner[1], rapid);
  if (corner[0] != x2 || corner[1] != y2) AddCommandMove(x2, y2, rapid);
}

// On the deck a merchant hurries while boarders are there.
bool Merchant::Move(float x, float y, float rapid) {
  float speed = rapid < DEFAULT_SPEED_LIMIT ? GetMoveSpeed() : rapid;
  if (OnMapOf<map::DeckMap>(map_.Get(), map::MapBase::TYPE_DECK) && EnemiesAboard()) speed *= 2;
  return MoveBase(x, y, speed);
}

float Merchant::GetMoveSpeed() {
  Ptr<map::MapBase> map = map_.Get();
  if (map == nullptr || OnMapOf<map::DeckMap>(map, map::MapBase::TYPE_DECK)) return BASE_SPEED;
  if (Is<map::WharfMap>(map)) return BASE_SPEED * PORT_PACE;
  if (!OnMapOf<map::ShipInMap>(map, map::MapBase::TYPE_IN_SHIP)) return BASE_SPEED;
  Ptr<map::ChipBase> under = GetUnderChip();
  if (under == nullptr) return BASE_SPEED;
  Ptr<map::ShipInChip> chip = Cast<map::ShipInChip>(under);
  float a = 1.0f;
  if (chip->GetModelID() == MODEL_FAST_FLOOR) a += FAST_FLOOR_BONUS;
  if (chip->GetModelID() == MODEL_FASTER_FLOOR) a += FASTER_FLOOR_BONUS;
  if (chip->building_ != nullptr) {
    const bool right = x_ > static_cast<float>(chip->GetDrawX() + NEXT_CELL_RIGHT_OF);
    Ptr<map::ShipInChip> next = Cast<map::ShipInMap>(map)->GetAryChip(
        chip->GetAX() + (right ? 1 : 0), chip->GetAY() + (right ? 0 : 1));
    if (next != nullptr && next->building_ != nullptr) a *= 0.5f;
  }
  return a * BASE_SPEED;
}

}  // namespace marrowtide::game
