// The bodies of what the rest of the game calls of the cannon balls before they are built.

#include "game/model/battle/bullet.h"
#include "library/core/exception.h"

namespace marrowtide::game {

Bullet::Bullet() { NotBuilt("Bullet::Bullet"); }
Bullet::Bullet(int32_t, float, float, float, int8_t) { NotBuilt("Bullet::Bullet"); }
Ref<Bullet> Bullet::CreateCannon(float, float, int8_t) { NotBuilt("Bullet::CreateCannon"); }
bool Bullet::Updata() { NotBuilt("Bullet::Updata"); }
void Bullet::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) { NotBuilt("Bullet::Draw"); }
void Bullet::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Bullet::Save"); }
void Bullet::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Bullet::Load"); }

}  // namespace marrowtide::game
