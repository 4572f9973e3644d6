// What the slot saves and the carry-over into a next game call of the player, the walkers, the
// merchants, the crew, the eggs and the line-up record before those are built.

#include "game/actors/character.h"
#include "game/actors/human.h"
#include "game/actors/merchant.h"
#include "game/actors/monster.h"
#include "game/battle/force_edit_data.h"
#include "game/player/egg.h"
#include "game/player/player.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Defines the save and load entry points that slot saving needs from Player, Human, Merchant,
// Character, Monster, Egg and ForceEditData, each raising NotBuiltException with its own name. No
// byte is written or read here. A save or load sequence therefore stops at the first of these
// calls it reaches, and whatever the caller wrote before that stays in its stream.
void Player::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::Save"); }
void Player::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Player::Load"); }
void Player::LoadFinal() { NotBuilt("Player::LoadFinal"); }
void Player::SaveOldCrews(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveOldCrews"); }
// Takes a byte array although SaveOldCrews writes to a stream, so a caller must gather the written
// bytes before handing them back. The cheer-command and lottery pairs have the same shape, while
// LoadTakeData takes a stream directly.
void Player::LoadOldCrews(const Array<int8_t>&) { NotBuilt("Player::LoadOldCrews"); }
void Player::SaveCheerCommand(Ptr<java::io::DataOutputStream>) {
  NotBuilt("Player::SaveCheerCommand");
}
void Player::LoadCheerCommand(const Array<int8_t>&) { NotBuilt("Player::LoadCheerCommand"); }
void Player::SaveLottery(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveLottery"); }
void Player::LoadLottery(const Array<int8_t>&) { NotBuilt("Player::LoadLottery"); }
void Player::SaveTakeData(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveTakeData"); }
void Player::LoadTakeData(Ptr<java::io::DataInputStream>) { NotBuilt("Player::LoadTakeData"); }

void Human::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Human::Save"); }
void Human::Load(Ptr<java::io::DataInputStream>, int32_t) { NotBuilt("Human::Load"); }
void Human::DeserializeFinal() { NotBuilt("Human::DeserializeFinal"); }
// Carries its own text, so the exception names Merchant and cannot be mistaken for the one from
// Human::DeserializeFinal.
void Merchant::DeserializeFinal() { NotBuilt("Merchant::DeserializeFinal"); }
void Character::SaveTake(Ptr<java::io::DataOutputStream>) { NotBuilt("Character::SaveTake"); }
void Monster::LoadTakeData(Ptr<java::io::DataInputStream>) { NotBuilt("Monster::LoadTakeData"); }
void Egg::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Egg::Load"); }

// Raises instead of returning a null pointer, so an expression such as GetInstance()->Pack() stops
// here and reports GetInstance, not Pack.
Ptr<ForceEditData> ForceEditData::GetInstance() { NotBuilt("ForceEditData::GetInstance"); }
Array<int8_t> ForceEditData::Pack() { NotBuilt("ForceEditData::Pack"); }
// Accepts the array type that Pack returns, so the two exchange bytes without a stream between
// them.
void ForceEditData::UnPack(const Array<int8_t>&) { NotBuilt("ForceEditData::UnPack"); }

}  // namespace marrowtide::game
