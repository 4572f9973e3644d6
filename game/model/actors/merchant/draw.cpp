// How a merchant is shown: its figure, or its boat on the water, the goods it buys above it, the
// price that jumps when it pays, the experience it brings its home-port area, and its balloon.

#include <algorithm>

#include "game/data/deck_obj_model.h"
#include "game/data/merchant_data.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using selka::tessel::ui::Graphics;

namespace {

// The boat sheets follow the four walking sheets.
constexpr int32_t BOAT_SHEETS = 5;
// The purchase's elements, as visits.cpp writes them.
constexpr int32_t ACTION_STEP = 1;
constexpr int32_t ACTION_TICK = 3;
constexpr int32_t ACTION_PRICE = 4;
constexpr int32_t ACTION_EXP = 5;
constexpr int32_t ACTION_GOODS = 6;
// The purchase's tick runs through negative values before the price appears at tick 0. The goods
// show from -25 to -16 with both ends counted, which is ten ticks.
constexpr int32_t GOODS_SHOWN_FROM = -25;
constexpr int32_t GOODS_SHOWN_TO = -16;
constexpr int32_t EXP_TICKS = 20;
constexpr int32_t BALLOON_HEIGHT = 18;
constexpr int32_t ANCHOR_CENTER = 2;

// A port cell without a model counts as water, and there the merchant is drawn as its boat.
bool IsBoatChip(Ptr<map::ChipBase> chip) { return Is<map::WharfChip>(chip) && chip->IsNullModel(); }

}  // namespace

// Turns the map's own drawing position into one that includes where the ship or port lies. On the
// deck the ship's position is added, on the port the port's. On a map of any other kind the
// position stays relative to that map. The owner's coordinates are cut to whole pixels before they
// are added.
Array<int32_t> Merchant::GetDrawPos() {
  Array<int32_t> pos = Array<int32_t>::Of({drawX_, drawY_});
  Ptr<map::MapBase> map = map_.Get();
  if (Is<map::DeckMap>(map)) {
    Ptr<Ship> ship = Cast<map::DeckMap>(map)->GetParentShip();
    if (ship != nullptr) {
      pos[0] += FloatToInt(ship->GetX());
      pos[1] += FloatToInt(ship->GetY());
    }
  } else if (Is<map::WharfMap>(map)) {
    Ptr<Wharf> wharf = Cast<map::WharfMap>(map)->GetParent();
    if (wharf != nullptr) {
      pos[0] += FloatToInt(wharf->x_);
      pos[1] += FloatToInt(wharf->y_);
    }
  }
  return pos;
}

Array<int32_t> Merchant::GetHeight() { return walk::FigureHeight(*this); }

// The first element picks the sheet and the second the frame. An overwriteSeb_ of -1 means that no
// command has chosen a sheet this tick, so the direction picks it.
Array<int32_t> Merchant::GetDrawInfo() {
  return Array<int32_t>::Of({overwriteSeb_ != -1 ? overwriteSeb_ : dir_, frame_});
}

void Merchant::Draw(Ptr<Graphics> g, int32_t px, int32_t py) {
  Ptr<data::MerchantData> model = GetModel();
  if (model == nullptr) return;
  const auto fx = static_cast<float>(px);
  const auto fy = static_cast<float>(py);
  if (IsBoatChip(GetUnderChip())) {
    // The boat has one frame per direction, so the walking frame and any overwritten sheet are
    // ignored. A dir_ of 1 draws sheet 6.
    model->Draw(g, fx, fy, dir_ + BOAT_SHEETS, 0);
    return;
  }
  const Array<int32_t> info = GetDrawInfo();
  model->Draw(g, fx, fy, info[0], info[1]);
  // The drawing looks at the head without taking it, so that the queue's copy of it stands.
  const Array<int32_t> head =
      GetFirstScriptID() == SCR_VISIT_ACTION ? LookAtFirstScript() : Array<int32_t>();
  // The null test must come first, since the elements are read after it. Goods of -1 mean that
  // there is nothing to show.
  if (!head.IsNull() && head[0] == SCR_VISIT_ACTION && head[ACTION_STEP] == 1 &&
      head[ACTION_GOODS] != -1 && head[ACTION_TICK] >= GOODS_SHOWN_FROM &&
      head[ACTION_TICK] <= GOODS_SHOWN_TO) {
    apdat_->DrawShopGoods(g, px - 19, py - 26, head[ACTION_GOODS]);
  }
}

// Puts the merchant in the drawing order of the one map it stands on; a call for another map does
// nothing.
void Merchant::RegistZSort(Ptr<map::MapBase> map, int32_t index, int32_t ofX, int32_t ofY) {
  if (!Visible() || map_.Get() != map) return;
  const Array<int32_t> p = GetDrawPos();
  const Array<int32_t> height = GetHeight();
  drawOfs_[0] = ofX;
  drawOfs_[1] = ofY;
  // The depth is asked for height[0] below the position, while the figure is drawn height[0] above
  // it. With p[1] at 100 and a height of {6, 2}, the depth is taken at 106, then raised by 2, and
  // the figure goes to ofY + 94.
  depth_ = map->GetDepth(p[0], p[1] + height[0]) + height[1];
  apdat_->InsertGameObject(main::ZSortIds::ZLIST_NORMAL, main::ZSortIds::GOBJTYPE_MERCHANT, index,
                           depth_, 0, dir_, ofX + p[0], ofY + p[1] - height[0]);
}

// The price jumps above the merchant as it pays; the area's gauge fills with the experience it
// brings, counting down what is left to give.
void Merchant::DrawOpt(Ptr<Graphics> g, int32_t ofX, int32_t ofY) {
  // The first two tests are the opposite of Visible(), so a hidden merchant shows no price, gauge
  // or balloon either.
  if (hide_ == 0 || hideCount_ >= 1 || map_ == nullptr) return;
  const Array<int32_t> p = GetDrawPos();
  const int32_t x = ofX + p[0];
  // This is the top of the figure, from which the price, gauge and balloon are all placed. drawH_
  // is kept in finer units and is divided down to pixels.
  const int32_t y = ofY + p[1] - drawH_ / walk::HEIGHT_UNIT - GetHeight()[0];
  const Array<int32_t> head =
      GetFirstScriptID() == SCR_VISIT_ACTION ? LookAtFirstScript() : Array<int32_t>();
  if (!head.IsNull() && head[0] == SCR_VISIT_ACTION) {
    const int32_t step = head[ACTION_STEP];
    const int32_t t = head[ACTION_TICK];
    // The lower bound matters because the tick is negative while the goods are shown, and the
    // table must not be read there. At tick 4 the jump is 6, so the price stands at y - 38. From
    // tick 18 on, past the table's end, it is no longer drawn.
    if (step == 1 && t >= 0 && t < jumpTable().Length()) {
      Lib::DrawCommaNum(g, head[ACTION_PRICE], static_cast<float>(x),
                        static_cast<float>(y - jumpTable()[t] - 32), ANCHOR_CENTER, true, false);
    } else if ((step == 2 || step == 3) && !apdat_->IsViewMode()) {
      // The area number is checked before it is used as an index, because an empty merchant has
      // -1. Without an area the experience label is still drawn, but the gauge and the number are
      // left out.
      Ptr<data::WharfArea> area = areaID_ >= 0 && areaID_ < apdat_->wharfAreaList_.Length()
                                      ? Ptr<data::WharfArea>(apdat_->wharfAreaList_[areaID_])
                                      : nullptr;
      apdat_->resGame_->DrawSeb(g, static_cast<float>(x - 27), static_cast<float>(y - 32),
                                ResGame::RESGAME_SEB_EXP);
      if (area != nullptr) {
        Ptr<data::WharfBlock::BlockInfo> info = area->GetBlockInfo();
        const bool top = area->IsLvMax();
        // An area at its top level, or one without block information, shows a full gauge. The test
        // also keeps needExp_ from being read through a null pointer.
        const int32_t ratio =
            top || info == nullptr ? 100 : Lib::GetRatio(area->exp_->Get(), info->needExp_);
        Lib::DrawMater(g, ResCom::RESCOM_SEB_KNOW_MATER, x - 8, y - 32, ratio);
        if (top) {
          apdat_->resCom_->DrawSeb(g, static_cast<float>(x + 4), static_cast<float>(y - 32),
                                   ResCom::RESCOM_SEB_MAX);
        } else {
          // Step 2 shows the whole amount standing still. Step 3 eases it down to 0 over
          // EXP_TICKS, following the command's own tick.
          const int32_t left =
              step == 2 ? head[ACTION_EXP]
                        : selka::tessel::graph::Graph::Easing(head[ACTION_EXP], 0, EXP_TICKS, t, 0);
          Lib::DrawCommaNum(g, left, static_cast<float>(x + 19), static_cast<float>(y - 32),
                            ANCHOR_CENTER, true, false);
        }
      }
    }
  }
  if (fukidashiNo_ != -1) {
    // The balloon sinks one pixel every four ticks and jumps back after sixteen. At time 13 the
    // offset is 3, so it is drawn at y - 15; at time 16 it is back at y - 18.
    DrawBalloon(g, fukidashiNo_, x, y - BALLOON_HEIGHT + IntRem(IntDiv(fukidashiTime_, 4), 4));
  }
}

}  // namespace marrowtide::game
