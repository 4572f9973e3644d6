/*
 * Draws a cannon from the battle sheet for its facing and, when a flash frame is given, lays the
 * explosion sheet over the muzzle. The muzzle's place comes from the offsets of a second sprite in
 * the same picture, so the flash follows whichever picture was drawn.
 */
#include "game/data/cannon.h"
#include "game/data/game_tables.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::data {

using selka::tessel::ui::Seb;

namespace {
// The sprite of a battle picture that marks the muzzle.
constexpr int32_t MUZZLE_LINE = 1;
}  // namespace

void Cannon::Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, bool right,
                  int32_t fireFrame) {
  const int32_t sheet = right ? battleRSeb_ : battleLSeb_;
  auto set = apdat_->resDeckObj_;
  set->DrawSeb(g, x, y, sheet, 0);
  if (fireFrame == -1) return;
  const Array<Array<int32_t>> sprites = set->seb[sheet]->GetSprites(0);
  // A picture with one sprite carries no muzzle mark, so it is shown without a flash.
  if (sprites.Length() <= MUZZLE_LINE) return;
  const Array<int32_t>& muzzle = sprites[MUZZLE_LINE];
  const int32_t flash = right ? main::ResEffect::RESEFFECT_SEB_CANNON_EXPLOSION_R
                              : main::ResEffect::RESEFFECT_SEB_CANNON_EXPLOSION_L;
  apdat_->DrawEffect(g, FloatToInt(x + static_cast<float>(muzzle[Seb::SP_TRANS_X])),
                     FloatToInt(y + static_cast<float>(muzzle[Seb::SP_TRANS_Y])), flash, fireFrame);
}

}  // namespace marrowtide::data
