// The net-battle manager's start and its record inside the play-through's save. What is only
// on screen (the pushed screen, the other players' battles since the last fetch, the debug
// mode) is not kept: after a load every waiting step pushes its screen again.

#include "game/ext/lib.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/egg.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/stream_util.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::util::Vector;
using selka::tessel::util::StreamUtil;

namespace {

// The marker is 1 for absent, the reverse of a usual flag; swapping the values would make existing
// saves unreadable.
constexpr int8_t ABSENT = 1;
constexpr int8_t PRESENT = 0;
// Which reward follows a saved bonus.
constexpr int8_t REWARD_INTS = 1;
constexpr int8_t REWARD_EGG = 0;

// Writes a presence byte, one id, a reward-kind byte and then the egg or the numbers. An egg takes
// precedence: reward_ is not saved beside it, just as AddBonus ignores it.
void SaveBonus(Ptr<DataOutputStream> os, Ptr<data::NetBonus::Bonus> bonus) {
  if (bonus == nullptr) {
    os->WriteByte(ABSENT);
    return;
  }
  os->WriteByte(PRESENT);
  // Only the first id is kept. A null or empty array is stored as 0 and comes back as a
  // one-element array.
  os->WriteInt(bonus->id_.IsNull() || bonus->id_.Length() == 0 ? 0 : bonus->id_[0]);
  if (bonus->egg_ != nullptr) {
    os->WriteByte(REWARD_EGG);
    bonus->egg_->Save(os);
  } else {
    os->WriteByte(REWARD_INTS);
    Lib::WriteIntArray(os, bonus->reward_);
  }
}

// Mirrors SaveBonus byte for byte. Anything but ABSENT counts as a bonus, and any reward kind but
// REWARD_INTS is read as an egg.
Ref<data::NetBonus::Bonus> LoadBonus(Ptr<DataInputStream> in) {
  if (in->ReadByte() == ABSENT) return nullptr;
  Ref<data::NetBonus::Bonus> bonus = New<data::NetBonus::Bonus>();
  bonus->id_ = Array<int32_t>::Of({in->ReadInt()});
  if (in->ReadByte() == REWARD_INTS) {
    bonus->reward_ = Lib::ReadIntArray(in);
  } else {
    bonus->egg_ = New<Egg>();
    bonus->egg_->Load(in);
  }
  return bonus;
}

}  // namespace

// The list exists from the start because Save and RemoveSendInfo ask for its size without a null
// check.
NetBattleManager::NetBattleManager() : netBattleSendInfo_(New<Vector<Array<int32_t>>>()) {}

// The fields carry no tags, so their order and widths are the format. Load must read them in the
// same sequence; a field added or moved on one side alone shifts everything after it.
void NetBattleManager::Save(Ptr<DataOutputStream> os) {
  os->WriteInt(netBattleRank_);
  os->WriteInt(netBattleExp_);
  os->WriteInt(netBattleWin_);
  os->WriteInt(netBattleLose_);
  os->WriteInt(localBattleWin_);
  os->WriteInt(localBattleLose_);
  // The count goes first so that Load knows how many arrays follow before the ship's position.
  os->WriteInt(netBattleSendInfo_->Size());
  for (int32_t i = 0; i < netBattleSendInfo_->Size(); ++i) {
    Lib::WriteIntArray(os, netBattleSendInfo_->ElementAt(i));
  }
  os->WriteInt(netBattleShipX_);
  os->WriteInt(netBattleShipY_);
  os->WriteInt(netBattleState_);
  os->WriteInt(netBattleStep_);
  // This is the one 64-bit field among the plain numbers; reading it as an int would misplace the
  // bonus behind it.
  os->WriteLong(nextWeekMonday_);
  SaveBonus(os, netBattleBonus_);
  os->WriteInt(friendBattleStep_);
  os->WriteInt(friendBattleState_);
  if (friendData_ == nullptr) {
    os->WriteByte(ABSENT);
  } else {
    os->WriteByte(PRESENT);
    // The flag given here must match the one Load passes to StreamUtil::Read.
    StreamUtil::Write(os, friendData_->PackData(), true);
  }
  os->WriteInt(friendBattleBonus_);
}

void NetBattleManager::Load(Ptr<DataInputStream> var_in) {
  netBattleRank_ = var_in->ReadInt();
  netBattleExp_ = var_in->ReadInt();
  netBattleWin_ = var_in->ReadInt();
  netBattleLose_ = var_in->ReadInt();
  localBattleWin_ = var_in->ReadInt();
  localBattleLose_ = var_in->ReadInt();
  // A fresh list keeps results queued before the load from mixing with the saved ones.
  netBattleSendInfo_ = New<Vector<Array<int32_t>>>();
  const int32_t sendCount = var_in->ReadInt();
  for (int32_t i = 0; i < sendCount; ++i) netBattleSendInfo_->AddElement(Lib::ReadIntArray(var_in));
  netBattleShipX_ = var_in->ReadInt();
  netBattleShipY_ = var_in->ReadInt();
  netBattleState_ = var_in->ReadInt();
  netBattleStep_ = var_in->ReadInt();
  nextWeekMonday_ = var_in->ReadLong();
  netBattleBonus_ = LoadBonus(var_in);
  friendBattleStep_ = var_in->ReadInt();
  friendBattleState_ = var_in->ReadInt();
  // Emptied first, so that a save without a friend battle does not keep the opponent held before
  // the load.
  friendData_ = nullptr;
  if (var_in->ReadByte() == PRESENT) {
    friendData_ = New<NetBattleData>();
    friendData_->UnPackData(StreamUtil::Read(var_in, true));
  }
  friendBattleBonus_ = var_in->ReadInt();
  // A screen kept from before the load would be taken for one that has closed, and its step would
  // be passed over unseen.
  dialog_ = nullptr;
}

}  // namespace marrowtide::game
