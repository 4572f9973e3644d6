/*
 * Carries a cannon ball from muzzle to removal. Making a ball registers the drawer for balls with
 * the game object, and Updata then moves it until it strikes a deck chip or sinks below the
 * surface. `x_`, `y_` and `h_` hold the flight and `dir_` its heading, while the model's row in
 * the bullet table decides whether it flies and which sheet Draw uses. The caller takes the ball
 * out once Updata returns true.
 */
#include "game/data/bullet_data.h"
#include "game/ids/zsort_ids.h"
#include "game/model/battle/bullet.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game {

using main::AppData;
using main::ZSortIds;
using selka::tessel::ui::Graphics;

namespace {

// The balls are drawn by the depth-sorted renderer; the first ball made for a game object sets
// its drawer.
Weak<AppData>& DrawerSetFor() {
  // Weak, so that remembering the game object does not keep it alive.
  static Weak<AppData> app;
  return app;
}

void SetUpDrawer(Ptr<AppData> app) {
  if (app == nullptr || DrawerSetFor().Get() == app) return;
  DrawerSetFor() = app;
  app->SetZSortDrawer(
      ZSortIds::GOBJTYPE_BULLET, [](Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
        Cast<Bullet>(obj)->Draw(g, entry[ZSortIds::GOBJP_X], entry[ZSortIds::GOBJP_Y]);
      });
}

}  // namespace

Bullet::Bullet() { SetUpDrawer(apdat_); }

Bullet::Bullet(int32_t modelID, float x, float y, float h, int8_t dir) : Bullet() {
  modelID_ = modelID;
  dir_ = dir;
  x_ = x;
  y_ = y;
  h_ = h;
}

Ref<Bullet> Bullet::CreateCannon(float x, float y, int8_t dir) {
  // From -12, sinking 0.25 a frame, `h_` reaches 0 on frame 48, which still flies; frame 49 makes
  // it 0.25 and ends the ball, 392 pixels along x if nothing stopped it.
  return New<Bullet>(0, x, y, -12.0f, dir);
}

bool Bullet::Updata() {
  if (apdat_->bulletData_[modelID_]->type_ != data::BulletData::TYPE_CANNON) return false;
  float sx = 0, sy = 0;
  if (dir_ == 3) {
    sx = -2;
    sy = -1;
  } else if (dir_ == 1) {
    sx = 2;
    sy = 1;
  }
  Ptr<Player> player = apdat_->player_;
  // A frame covers 8 by 4 pixels, tested every 2 by 1, so that the ball does not jump over a chip
  // between two frames.
  for (int32_t step = 0; step < STEPS_PER_FRAME; step++) {
    const float nx = x_ + sx;
    const float ny = y_ + sy;
    Ptr<map::DeckChip> chip = player->GetDeckChip(nx, ny);
    if (chip == nullptr) {
      x_ = nx;
      y_ = ny;
      continue;
    }
    const int32_t px = static_cast<int32_t>(nx);
    const int32_t py = static_cast<int32_t>(ny);
    Ptr<Ship> ship = player->GetDeckParentShip(static_cast<float>(px), static_cast<float>(py));
    const Array<int32_t> slope = chip->GetSlopeInfo();
    if (!slope.IsNull() && ship != nullptr) {
      chip->showSlope_ = 1;
      player->AddEffectFlyingSlope(
          slope[0], slope[1], chip->GetDrawX() + static_cast<int32_t>(ship->x_),
          chip->GetDrawY() - chip->GetHeight() + static_cast<int32_t>(ship->y_), dir_);
    }
    // The burst shows for any chip struck, even one without a slope or a ship.
    player->AddEffect(0, px, py);
    if (ship != nullptr) {
      ship->SetShakeX(dir_ == 3 ? -4 : 4);
      ship->SetShakeY(dir_ == 3 ? -2 : 2);
    }
    return true;
  }
  h_ += G;
  return h_ > 0;
}

void Bullet::Draw(Ptr<Graphics> g, int32_t x, int32_t y) {
  apdat_->resBullet_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                              apdat_->bulletData_[modelID_]->seb_, frame_);
}

void Bullet::Save(Ptr<java::io::DataOutputStream> os) {
  // Load must read the same fields in the same order and widths, since the stream carries no field
  // names.
  os->WriteInt(modelID_);
  os->WriteFloat(x_);
  os->WriteFloat(y_);
  os->WriteFloat(h_);
  os->WriteFloat(vx_);
  os->WriteFloat(vy_);
  os->WriteByte(dir_);
  os->WriteFloat(pow_);
  os->WriteInt(frame_);
}

void Bullet::Load(Ptr<java::io::DataInputStream> var_in) {
  modelID_ = var_in->ReadInt();
  x_ = var_in->ReadFloat();
  y_ = var_in->ReadFloat();
  h_ = var_in->ReadFloat();
  vx_ = var_in->ReadFloat();
  vy_ = var_in->ReadFloat();
  dir_ = var_in->ReadByte();
  pow_ = var_in->ReadFloat();
  frame_ = var_in->ReadInt();
}

}  // namespace marrowtide::game
