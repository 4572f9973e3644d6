// A deck building on screen: its sheet, and the steering gear with its balloons.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/deck_obj_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game::map {

using data::Balloon;
using data::DeckObjModel;
using selka::tessel::ui::Seb;

namespace {

// The sail call's balloon jumps over t = 4080 − 204 × work frame, in 4096ths.
constexpr int32_t BEZIER_ONE = 4096;
constexpr int32_t SAIL_CALL_T0 = 4080;
constexpr int32_t SAIL_CALL_STEP = 204;

// A game is running whose ship lies idle, with no voyage under way.
bool ShipIdle() {
  Ptr<Player> player = main::AppData::GetInstance()->player_;
  if (player == nullptr || player->currentShip_ == nullptr) return false;
  Ptr<WorldVehicle> vehicle = player->currentShip_->parent_.Get();
  return vehicle != nullptr && vehicle->state_ == WorldVehicle::SHIP_STATE_NONE;
}

}  // namespace

void DeckBuild::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t playerShip) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<DeckObjModel> model = GetModel();
  if (model->type_ != DeckObjModel::TYPE_STEERING_GEAR) {
    const int32_t frame =
        model->type_ == DeckObjModel::TYPE_DOOR ? (workFrame_ > 0 ? 1 : 0) : frame_;
    app->resDeckObj_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), model->seb_, frame);
    return;
  }
  const Array<Array<int32_t>> sprites = app->resDeckObj_->seb[model->seb_]->GetSprites(frame_);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t> sp = sprites[i];
    if (sp.IsNull()) continue;
    const int32_t tex = sp[Seb::SP_TEX_ID];
    if (tex < 0) continue;
    const bool anchor = tex == TEXID_BALLOON_ANCHOR;
    // An enemy's steering gear calls nobody.
    if (anchor && playerShip == 1) continue;
    Ptr<selka::tessel::ui::Image> image =
        anchor ? app->resGame_->GetImage(
                     app->resGame_->seb[main::ResGame::RESGAME_SEB_OPERATOR]->GetSprite(
                         0, 0)[Seb::SP_TEX_ID])
               : app->resDeckObj_->GetImage(tex);
    const int32_t sx = x + sp[Seb::SP_TRANS_X];
    const int32_t sy = y + sp[Seb::SP_TRANS_Y];
    g->DrawImage(image, static_cast<float>(sx), static_cast<float>(sy), sp[Seb::SP_U],
                 sp[Seb::SP_V], static_cast<float>(sp[Seb::SP_W]),
                 static_cast<float>(sp[Seb::SP_H]));
    if (!anchor) continue;
    const int32_t bx = sx + sp[Seb::SP_W] / 2;
    if (workFrame_ < 1) {
      if (!ShipIdle()) continue;
      // It bobs 0, 2 and 4 pixels, ten frames each. While the parrot is on the field the box
      // keeps to the field's left edge, near which the gear stands, its tail still on the parrot.
      const int32_t loop = MapBase::GetLoopCounter();
      const int32_t by = sy + (loop / 10) * 2 - (loop / 30) * 6;
      if (bx >= 0) {
        Balloon::DrawFukidashiRightOf(g, Balloon::FUKIDASHI_IDOU_SHIMASYOU, bx, by, 0);
      } else {
        Balloon::DrawFukidashi(g, Balloon::FUKIDASHI_IDOU_SHIMASYOU, bx, by);
      }
    } else {
      const int32_t t = std::clamp(SAIL_CALL_T0 - SAIL_CALL_STEP * workFrame_, 0, BEZIER_ONE);
      Balloon::DrawFukidashi(g, Balloon::FUKIDASHI_SYUKOU, bx,
                             sy + ext::util::Lib::Bezier(0, -30, 10, t));
    }
  }
}

}  // namespace marrowtide::game::map
