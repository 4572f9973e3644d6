/*
 * Paints one deck tile in layers: floor, wall, object, body, slope. Later layers cover earlier
 * ones, so the order of the calls matters.
 */
#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/game_tables.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::data {

void DeckChipModel::Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t floor,
                         int32_t slope, int32_t heightFrame, int32_t height, int32_t obj,
                         int32_t waveFrame) {
  auto base = apdat_->resDeckBase_;
  const bool hasWall = heightSeb_ != NO_SEB || subHeightSeb_ != NO_SEB;
  const int32_t raise = hasWall && height != 0 ? GetHeight(heightFrame, height) : 0;
  // Subtracting moves the tile up the screen: y 100 with a wall of 12 gives 88.
  const float ry = y - static_cast<float>(raise);
  Ptr<DeckObjModel> object =
      obj != NO_SEB ? Ptr<DeckObjModel>(apdat_->deckObjModel_[obj]) : nullptr;

  // An object whose useFloor_ is 1 replaces the floor.
  if (floorSeb_ != NO_SEB && (object == nullptr || object->useFloor_ != 1)) {
    base->DrawSeb(g, x, ry, floorSeb_, floor);
  }
  if (raise != 0 && heightSeb_ != NO_SEB && height != 0) {
    base->DrawSeb(g, x, ry, heightSeb_, heightFrame);
  }
  if (object != nullptr) apdat_->resDeckObj_->DrawSeb(g, x, ry, object->seb_, 0);
  if (bodySeb_ != NO_SEB) {
    const int32_t frames = base->seb[bodySeb_]->GetMaxFrame();
    // The body stays at the unraised y. The frame wraps, so 19 of 8 frames shows 3, and the zero
    // test avoids a remainder by zero.
    base->DrawSeb(g, x, y, bodySeb_, frames == 0 ? waveFrame : waveFrame % frames);
  }
  if (object == nullptr && slopeSeb_ != NO_SEB) base->DrawSeb(g, x, ry, slopeSeb_, slope);
}

}  // namespace marrowtide::data
