// A deck cell's floor, wall, building and railing in the depth-sorted drawing, and its hull side.

#include <climits>

#include "game/data/cannon.h"
#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using data::DeckChipModel;
using data::DeckObjModel;
using ext::util::Lib;
using selka::tessel::ui::Seb;
using Z = main::ZSortIds;

namespace {

// Splits a deck cell into pieces and enters each in the game's draw list with its own depth, so
// that other objects can sort between them. Floor and wall sort from the base depth, building and
// railing from the object depth, and the cell's height is added to both. The hull side is drawn
// directly instead. In the flat debug view the floor moves from the list to the hull pass, and
// walls and stairways are left out.
constexpr int32_t ALPHA_PLAIN = 255;
// The cannons' hint shows until the player's first shot has been explained.
constexpr int32_t CANNON_EVENT = 20;
// A stairway's steps rise by this much each, and a railing sorts this far in front of its post.
constexpr int32_t STEP_RISE = 15;
constexpr int32_t RAILING_FRONT = 31;
// The height of a cell's floor on screen, the same 29 that DeckChip::GetBBox adds below the wall.
constexpr int32_t CELL_H = 29;

// `frame` within a sheet's frames; a sheet without animation shows frame 0.
int32_t Wrap(int32_t frame, int32_t frames) { return frames < 1 ? 0 : frame % frames; }

// Whether the cell at (ax, ay) stands on a raised block.
bool Raised(Ptr<DeckMap> map, int32_t ax, int32_t ay) {
  // Places off the deck and cells without a tile hide nothing.
  Ptr<DeckChip> chip = map->GetAryChip(ax, ay);
  return chip != nullptr && chip->GetModel() != nullptr && chip->height_ == 0;
}

}  // namespace

void DeckChip::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) {
  Draw(g, ofx, ofy, 0);
}

void DeckChip::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy, int32_t wave) {
  Ptr<DeckChipModel> model = GetModel();
  if (model == nullptr) return;
  model->Draw(g, static_cast<float>(ofx + GetDrawX()), static_cast<float>(ofy + GetDrawY()),
              floorFrame_, slopeFrame_, heightFrame_, height_ == 0 ? 1 : 0, obj_, wave);
}

void DeckChip::RegistZSort(Ptr<DeckMap> map, int32_t ax, int32_t ay, int32_t ofx, int32_t ofy,
                           int32_t, int32_t baseDepth, int32_t objDepth, int32_t playerShip) {
  Ptr<DeckChipModel> model = GetModel();
  if (model == nullptr) return;
  Ptr<main::AppData> app = main::AppData::GetInstance();
  auto insert = [&](int32_t type, int32_t depth, int32_t seb, int32_t frame, int32_t x, int32_t y,
                    int32_t layer, Ptr<Object> obj) {
    app->InsertGameObject(Z::ZLIST_NORMAL, type, type == Z::GOBJTYPE_DECK_BUILD ? -1 : 0, depth,
                          seb, frame, x, y, 0, layer, ALPHA_PLAIN, obj);
  };
  const bool flat = FlatView();
  // Taken off y and added to the depths: a higher cell is drawn further up the screen, yet sorts
  // further to the front by the same amount. It is 0 in the flat view.
  const int32_t c = GetHeight();
  const int32_t x = ofx + GetDrawX();
  const int32_t y = ofy + GetDrawY() - c;
  const bool anchor = IsBuildParentChip();
  Ptr<DeckObjModel> objModel = anchor ? building_->GetModel() : nullptr;
  // A building whose model has useFloor_ 1 replaces the floor under its anchor only. On its other
  // cells objModel is null, so they still register theirs.
  if (!flat && model->floorSeb_ != DeckChipModel::NO_SEB &&
      (objModel == nullptr || objModel->useFloor_ != 1)) {
    insert(Z::GOBJTYPE_DECK_BASE, baseDepth + c, model->floorSeb_, floorFrame_, x, y, -1, nullptr);
  }
  if (!flat && height_ == 0 && model->heightSeb_ != DeckChipModel::NO_SEB) {
    DrawHeight(nullptr, x, y, ax, ay, map, baseDepth + c, model->heightSeb_, heightFrame_);
  }
  const int32_t q = objDepth + c;
  // In the flat view a stairway, with its cells' railings, is left out.
  if (flat && building_ != nullptr && building_->GetModel()->IsStairway()) return;
  if (objModel != nullptr) {
    Ptr<Seb> sheet = app->resDeckObj_->seb[objModel->seb_];
    const int32_t lift = sheet->GetSprite(0, 0)[Seb::SP_TRANS_Y];
    // A first sprite at -59 gives f = -30, which sorts the building 30 further back. An offset of
    // 0 means no shift, rather than 29.
    int32_t f = lift == 0 ? 0 : lift + CELL_H;
    if (objModel->type_ == DeckObjModel::TYPE_STAIRWAY_LEFT) {
      // Each step of a stairway climbing to the left sorts by its own height.
      const Array<Array<int32_t>> steps = sheet->GetSprites(0);
      // Every second sprite gets an entry. Offsets of 0, -20 and -40 at k = 0, 2 and 4 go with f =
      // 0, 15 and 30, so these steps sort at q, q - 5 and q - 10.
      for (int32_t k = 0; k < steps.Length(); k += 2) {
        if (steps[k].IsNull()) continue;
        const int32_t ty = steps[k][Seb::SP_TRANS_Y];
        if (ty != 0) f += STEP_RISE;
        insert(Z::GOBJTYPE_DECK_BUILD_LAYER, q + f + ty, objModel->seb_, 0, x, y, k + 1, nullptr);
      }
    } else if (objModel->IsCannnon()) {
      Ptr<Ship> ship = map->GetParentShip();
      // Without a ship the first cannon of the list lends its sheet. The sheet entered is the
      // cannon's, while f was taken from the deck object's own sheet.
      const int32_t cannonID = ship == nullptr ? 0 : ship->cannonID_;
      Ptr<data::Cannon> cannon = app->cannonList_[cannonID];
      const int32_t seb =
          objModel->type_ == DeckObjModel::TYPE_CANNON_LEFT ? cannon->deckLSeb_ : cannon->deckRSeb_;
      insert(Z::GOBJTYPE_DECK_BUILD_LAYER, q + f, seb, 0, x, y, -1, nullptr);
      // The length test must stay ahead of the lookup in eventList_.
      const bool hint = ship != nullptr && ship->type_ == Ship::TYPE_PLAYER &&
                        Lib::CheckLength(app->eventList_, CANNON_EVENT) &&
                        !app->eventList_[CANNON_EVENT]->CheckEvent();
      if (hint) {
        const int32_t frames =
            app->resGame_->seb[main::ResGame::RESGAME_SEB_WHARF_CURSOR]->GetMaxFrame();
        // The largest depth puts the cursor at the very front, and x + 30 is the middle of the 60
        // wide cell.
        insert(Z::GOBJTYPE_GAME, INT_MAX, main::ResGame::RESGAME_SEB_WHARF_CURSOR,
               Wrap(MapBase::GetLoopCounter(), frames), x + 30, y, -1, nullptr);
      }
    } else {
      // This entry carries the building itself, and the argument that names a sheet for the other
      // types holds playerShip here.
      insert(Z::GOBJTYPE_DECK_BUILD, q + f, playerShip, 0, x, y, -1, building_);
    }
  }
  // This stands outside the building's branch, so a covered cell can keep its railing. An object
  // from the map file or a set showSlope_ removes it.
  if (obj_ < 0 && model->slopeSeb_ != DeckChipModel::NO_SEB && showSlope_ == 0) {
    const Array<Array<int32_t>> posts =
        app->resDeckBase_->seb[model->slopeSeb_]->GetSprites(slopeFrame_);
    // Again every second sprite gets an entry, sorted by its own offset: -20 gives q + 11.
    for (int32_t k = 0; k < posts.Length(); k += 2) {
      if (posts[k].IsNull()) continue;
      insert(Z::GOBJTYPE_DECK_SLOPE, q + posts[k][Seb::SP_TRANS_Y] + RAILING_FRONT,
             model->slopeSeb_, slopeFrame_, x, y, k + 1, nullptr);
    }
  }
}

void DeckChip::DrawHeight(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t ax,
                          int32_t ay, Ptr<DeckMap> map, int32_t depth, int32_t seb, int32_t frame) {
  // A raised neighbour in front hides the pieces of the wall that it covers.
  const bool row = Raised(map, ax, ay + 1);
  const bool column = Raised(map, ax + 1, ay);
  // On screen the next column lies to the lower right and the next row to the lower left. Frames
  // 0, 1 and 4 are skipped behind a raised column, 3 behind a raised row, and 2, 5 and 6 only when
  // both are raised. Other frames are not skipped.
  if (column && (frame == 0 || frame == 1 || frame == 4)) return;
  if (row && column && (frame == 2 || frame == 5 || frame == 6)) return;
  if (row && frame == 3) return;
  Ptr<main::AppData> app = main::AppData::GetInstance();
  if (g != nullptr) {
    app->resDeckBase_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
    return;
  }
  app->InsertGameObject(Z::ZLIST_NORMAL, Z::GOBJTYPE_DECK_BASE, 0, depth, seb, frame, x, y, 0, -1,
                        ALPHA_PLAIN, nullptr);
}

void DeckChip::DrawBody(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy,
                        int32_t waveFrame, Ptr<DeckMap>) {
  Ptr<DeckChipModel> model = GetModel();
  if (model == nullptr) return;
  Ptr<selka::tessel::ui::ResourceManager> base = main::AppData::GetInstance()->resDeckBase_;
  const auto x = static_cast<float>(ofx + GetDrawX());
  const auto y = static_cast<float>(ofy + GetDrawY());
  if (GetHeight() == 0) {
    // Only the flat view: the floor goes with the hull, and the hull sheets stay away.
    if (model->floorSeb_ != DeckChipModel::NO_SEB)
      base->DrawSeb(g, x, y, model->floorSeb_, floorFrame_);
    return;
  }
  if (model->bodySeb_ == DeckChipModel::NO_SEB) return;
  // BASE_HEIGHT is used and not GetHeight(), so the hull side of a raised cell stays level with
  // that of its neighbours.
  base->DrawSeb(g, x, y - BASE_HEIGHT, model->bodySeb_,
                Wrap(waveFrame, base->seb[model->bodySeb_]->GetMaxFrame()));
}

}  // namespace marrowtide::game::map
