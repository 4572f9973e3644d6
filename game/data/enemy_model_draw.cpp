/*
 * Draws a monster from its animation sheet, layer by layer, and the small attribute icon. In the
 * monster's sheet a sprite's texture field names a layer, and Draw picks the picture for that
 * layer: the monster itself, a mark from the game sheets, a carried item or a carried figure.
 * Body, marks and items then share one drawing path with flip and optional enlargement, while the
 * shadow and the carried figure are drawn on their own. The shadow lines are kept in a static
 * cache that the first drawing fills for every monster.
 */
#include "game/data/carried_figure.h"
#include "game/data/enemy_model.h"
#include "game/data/game_tables.h"
#include "game/data/item_element.h"
#include "game/data/sprite_parts.h"
#include "game/ids/sheet_ids.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data {

using main::ResBody;
using main::ResCom;
using main::ResEnemy;
using main::ResGame;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::Seb;

namespace {

// Compared with SP_TEX_ID of the monster's sprites, so the values must match the numbering used in
// the monster sheets; a sprite with another number is skipped.
constexpr int32_t LAYER_BODY = 0;
constexpr int32_t LAYER_SLEEP = 1;
constexpr int32_t LAYER_GOAL_FLAG = 2;
constexpr int32_t LAYER_BOAT = 3;
constexpr int32_t LAYER_CARRIED = 4;
// A monster drawn large is drawn at 15 / 10 of its size, dimmed.
constexpr int32_t SCALE_NUM = 15;
constexpr int32_t SCALE_DEN = 10;
constexpr int32_t DIM_SRC_RATIO = 200;
constexpr int32_t SHADOW_DX = 40;
constexpr int32_t SHADOW_DY = -9;
constexpr int32_t CAPTIVE_DX = 20;
constexpr int32_t CAPTIVE_DY = 22;

Ptr<Image> MarkImage(Ptr<GameTables> app, int32_t sheet) {
  return app->resGame_->GetImage(sprite_parts::Line(app->resGame_, sheet)[Seb::SP_TEX_ID]);
}

// Multiplies before dividing to keep the half: 7 becomes 105 / 10 = 10, whereas 15 / 10 first
// would give a factor of 1.
int32_t Scaled(int32_t v) { return v * SCALE_NUM / SCALE_DEN; }

}  // namespace

void EnemyModel::DrawIcon(Ptr<Graphics> g, float x, float y) { DrawIcon(g, x, y, attribute_); }

void EnemyModel::DrawIcon(Ptr<Graphics> g, float x, float y, int32_t attribute) {
  auto set = GameTables::GetInstance()->resCom_;
  const Array<int32_t> sp = sprite_parts::Line(set, ResCom::RESCOM_SEB_ATTRIBUTE_ICON);
  // The attribute icons lie side by side in one row, so the attribute picks the column: attribute
  // 3 at width 12 reads from u = 36.
  const int32_t w = sp[Seb::SP_W];
  sprite_parts::DrawPart(
      g, set->GetImage(sp[Seb::SP_TEX_ID]), x + static_cast<float>(sp[Seb::SP_TRANS_X]),
      y + static_cast<float>(sp[Seb::SP_TRANS_Y]), attribute * w, 0, w, sp[Seb::SP_H]);
}

void EnemyModel::Draw(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t seb,
                      int32_t frame, int32_t shdowOff, int32_t itemElementID,
                      Ptr<CarriedFigure> itemCapture) {
  // Set up before anything is drawn because the loop reads the flag for each layer; it may fall
  // only when the whole monster is done.
  ScopeGuard once([] { SCALE_DRAW = false; });
  auto app = GameTables::GetInstance();
  auto set = app->resEnemy_;
  if (shadowSp_.IsNull()) {
    Ptr<Seb> shadow = set->seb[ResEnemy::RESENEMY_SEB_SHADOW];
    shadowSp_ = Array<Array<int32_t>>(shadow->GetMaxFrame());
    for (int32_t f = 0; f < shadowSp_.Length(); ++f) {
      shadowSp_[f] = shadow->GetSprite(f, 0).Clone();
    }
  }
  const int32_t base = y + height + 1;
  const int32_t lift = SIZE_OFF_HEIGHT()[size_];
  const Array<Array<int32_t>> lines = set->seb[seb]->GetSprites(frame);
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const Array<int32_t>& sp = lines[i];
    // A layer that shows nothing at this frame.
    if (sp.IsNull()) continue;
    Ptr<Image> image;
    int32_t offset = 0;
    switch (sp[Seb::SP_TEX_ID]) {
      case LAYER_BODY: {
        // Frame 0 of the shadow sheet is passed over: sizes 0 to 2 use frames 1 to 3. The shadow
        // goes down before the body so that it lies beneath, and it ignores `height`, so it stays
        // put when the monster rises.
        const Array<int32_t>& s = shadowSp_[size_ + 1];
        sprite_parts::DrawPart(
            g, set->GetImage(s[Seb::SP_TEX_ID]),
            static_cast<float>(x + SHADOW_DX + sp[Seb::SP_TRANS_X] - s[Seb::SP_W] / 2),
            static_cast<float>(y + shdowOff + SHADOW_DY), s[Seb::SP_U], s[Seb::SP_V], s[Seb::SP_W],
            s[Seb::SP_H]);
        image = set->GetImage(imgID_);
        break;
      }
      case LAYER_SLEEP:
        image = MarkImage(app, ResGame::RESGAME_SEB_ZZZ);
        offset = -lift;
        break;
      case LAYER_GOAL_FLAG:
        image = MarkImage(app, ResGame::RESGAME_SEB_GOAL_FLAG);
        break;
      case LAYER_BOAT:
        image = MarkImage(app, ResGame::RESGAME_SEB_BOAT);
        break;
      case LAYER_CARRIED:
        // A carried figure takes precedence over an item. It draws itself, so the shared path
        // below, with its flip and enlargement, is left out.
        if (itemCapture != nullptr) {
          const int32_t frames = app->resBody_->seb[ResBody::RESBODY_SEB_CAPTURE]->GetMaxFrame();
          itemCapture->Draw(g, static_cast<float>(x + CAPTIVE_DX + sp[Seb::SP_TRANS_X]),
                            static_cast<float>(y + CAPTIVE_DY - lift + sp[Seb::SP_TRANS_Y]), 0,
                            ResBody::RESBODY_SEB_CAPTURE, IntRem(frame, frames));
          continue;
        }
        if (itemElementID == -1) continue;
        image = app->itemElementList_[itemElementID]->GetImg();
        offset = -lift;
        break;
      default:
        continue;
    }
    if (image == nullptr) continue;
    const int32_t flip = sprite_parts::FlipOf(sp);
    if (flip != Graphics::FLIP_NONE) g->SetFlipMode(flip);
    if (SCALE_DRAW) {
      // Offsets and size grow while the origin and the source rectangle stay: a sprite 20 wide at
      // offset -10 is drawn 30 wide at -15.
      g->SetRenderMode(Graphics::OP_REPL, DIM_SRC_RATIO, 0);
      g->DrawScaledImage(image, static_cast<float>(x + Scaled(sp[Seb::SP_TRANS_X])),
                         static_cast<float>(base + offset + Scaled(sp[Seb::SP_TRANS_Y])),
                         static_cast<float>(Scaled(sp[Seb::SP_W])),
                         static_cast<float>(Scaled(sp[Seb::SP_H])), sp[Seb::SP_U], sp[Seb::SP_V],
                         static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
      g->SetRenderMode();
    } else {
      g->DrawImage(image, static_cast<float>(x + sp[Seb::SP_TRANS_X]),
                   static_cast<float>(base + offset + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
                   sp[Seb::SP_V], static_cast<float>(sp[Seb::SP_W]),
                   static_cast<float>(sp[Seb::SP_H]));
    }
    // The flip mode stays on the graphics object, so it is put back before the next layer.
    if (flip != Graphics::FLIP_NONE) g->SetFlipMode(Graphics::FLIP_NONE);
  }
}

}  // namespace marrowtide::data
