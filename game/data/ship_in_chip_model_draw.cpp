/*
 * Draws facilities and the icons of their parameters. One Draw hands a chosen frame and layer to
 * the facility sheet, the other places the sprites one by one so that markers can be left out.
 * Both parameter icon methods share DrawParamCell, which picks a cell from the common sheets. The
 * resources must be loaded before any of these calls.
 */
#include "game/data/game_tables.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/sprite_parts.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::data {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

void ShipInChipModel::Draw(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t layer) {
  apdat_->resShipInChip_->DrawSeb(g, x, y, seb_, frame, layer);
}

// The facility's pictures without its marker sprites.
void ShipInChipModel::Draw(Ptr<Graphics> g, float x, float y) {
  auto set = apdat_->resShipInChip_;
  // seb_ is used without a range check, so this may only be called for a facility that has a
  // sheet.
  const Array<Array<int32_t>> sprites = set->seb[seb_]->GetSprites(0);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    // Markers have negative image indices, which GetImage must not be given.
    if (sp[Seb::SP_TEX_ID] < 0) continue;
    sprite_parts::DrawPart(g, set->GetImage(sp[Seb::SP_TEX_ID]),
                           x + static_cast<float>(sp[Seb::SP_TRANS_X]),
                           y + static_cast<float>(sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
                           sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H], sprite_parts::FlipOf(sp));
  }
}

namespace {
void DrawParamCell(Ptr<Graphics> g, int32_t sheet, int32_t type, float x, float y, bool on) {
  auto set = GameTables::GetInstance()->resCom_;
  const Array<int32_t> sp = sprite_parts::Line(set, sheet);
  const int32_t w = sp[Seb::SP_W];
  const int32_t h = sp[Seb::SP_H];
  sprite_parts::DrawPart(
      g, set->GetImage(sp[Seb::SP_TEX_ID]), x + static_cast<float>(sp[Seb::SP_TRANS_X]),
      y + static_cast<float>(sp[Seb::SP_TRANS_Y]),
      sheet == main::ResCom::RESCOM_SEB_BUILD_ICON ? sp[Seb::SP_U] : (on ? w : 0), type * h, w, h);
}
}  // namespace

void ShipInChipModel::DrawParamIcon(Ptr<Graphics> g, int32_t type, float x, float y) {
  DrawParamCell(g, main::ResCom::RESCOM_SEB_BUILD_ICON, type, x, y, false);
}

void ShipInChipModel::DrawParamGaugeIcon(Ptr<Graphics> g, int32_t type, float x, float y, bool on) {
  DrawParamCell(g, main::ResCom::RESCOM_SEB_BUILD_GAUGE_ICON, type, x, y, on);
}

}  // namespace marrowtide::data
