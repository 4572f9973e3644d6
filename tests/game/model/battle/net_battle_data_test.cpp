// The net-battle opponent record: its save form, the checks an upload record passes before its
// team is read, and the team read back from a payload.

#include <gtest/gtest.h>

#include <vector>

#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/net_battle_data.h"
#include "game/state/battle_record_key.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetForce;
using marrowtide::main::BattleRecordKey;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Compressor;
using selka::tessel::util::CRC64;

namespace {

// A payload with no crew and no monsters: version, bonus, counts, cannon and line-up.
Array<int8_t> EmptyTeamPayload(int32_t version, const Array<int32_t>& bonus, int32_t cannon,
                               const Array<int32_t>& line) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  os->WriteInt(version);
  Lib::WriteIntArray(os, bonus);
  os->WriteInt(0);
  os->WriteByte(1);
  os->WriteInt(cannon);
  // The comparison is strict: a payload at exactly FREE_LINE_VERSION ends with the cannon. The
  // tests below use 101 for a team with a line-up and 100 for one without.
  if (version > NetBattleData::FREE_LINE_VERSION) Lib::WriteIntArray(os, line);
  return bytes->ToByteArray();
}

// The record as another player's game sends it: checksum in the order given, then the packed
// payload, all scrambled with the key.
Array<int8_t> Seal(const Array<int8_t>& payload, bool bigEndian) {
  // The checksum covers the packed bytes, not the payload, so it has to be taken after compression
  // and before the scrambling below.
  const Array<uint8_t> packed = Compressor::Compress(ToUnsigned(payload));
  const uint64_t crc = static_cast<uint64_t>(CRC64::GetValue(packed));
  Array<int8_t> record(8 + packed.Length());
  for (int32_t i = 0; i < 8; ++i) {
    // Big-endian puts bits 63 to 56 first: i = 0 shifts by 56 and i = 7 by 0. Little-endian runs
    // the other way, from 0 up to 56.
    const int32_t shift = bigEndian ? 8 * (7 - i) : 8 * i;
    record[i] = static_cast<int8_t>(crc >> shift);
  }
  for (int32_t i = 0; i < packed.Length(); ++i) record[8 + i] = static_cast<int8_t>(packed[i]);
  const Array<int8_t> key = BattleRecordKey::Get(Settings::Global());
  // The key repeats over the whole record, checksum included, and the index does not restart at
  // the packed data: byte 8 uses key[8 % key.Length()]. XOR undoes itself, so the same pass with
  // the same key unscrambles the record.
  for (int32_t i = 0; i < record.Length(); ++i)
    record[i] = static_cast<int8_t>(record[i] ^ key[i % key.Length()]);
  return record;
}

// Null equals only null here. A null array and an empty one count as different, so a refused
// record cannot pass for an empty payload.
bool SameBytes(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Six entries, a length the team reader accepts; the last test shows that a null bonus or one of
// three entries is refused.
const Array<int32_t> kBonus = Array<int32_t>::Of({5, 0, 3, 0, 1, 2});

}  // namespace

// The values are picked so that a lost or swapped field shows: rank 9 differs from the cleared
// rank of 1, the name is not ASCII and the team data holds a negative byte. The totals add local
// and net results: 4 + 10 = 14 wins, 2 + 1 = 3 losses, 17 battles.
TEST(NetBattleDataTest, SaveFormRoundTripsAndEmptyDataLeavesTheRecordCleared) {
  Ref<NetBattleData> a = New<NetBattleData>();
  a->friendId_ = 77;
  a->recordNumber_ = 3;
  a->name_ = u"ヨーソロー";
  a->rank_ = 9;
  a->localWin_ = 4;
  a->localLose_ = 2;
  a->netWin_ = 10;
  a->netLose_ = 1;
  a->forceData_ = Array<int8_t>::Of({1, -2, 3});

  Ref<NetBattleData> b = New<NetBattleData>();
  b->UnPackData(a->PackData());
  EXPECT_EQ(b->friendId_, 77);
  EXPECT_EQ(b->recordNumber_, 3);
  EXPECT_EQ(b->name_, String(u"ヨーソロー"));
  EXPECT_EQ(b->rank_, 9);
  EXPECT_EQ(b->GetTotalWin(), 14);
  EXPECT_EQ(b->GetTotalLose(), 3);
  EXPECT_EQ(b->GetTotalBattleNum(), 17);
  EXPECT_TRUE(SameBytes(b->forceData_, a->forceData_));
  EXPECT_TRUE(b->IsEffectiveData());

  // Cleared first, so nothing of the old opponent survives empty or absent data.
  for (const Array<int8_t>& none : {Array<int8_t>(), Array<int8_t>(0)}) {
    // Filled again on each pass, so the null array and the zero-length one both have a full record
    // to clear.
    b->UnPackData(a->PackData());
    b->UnPackData(none);
    EXPECT_EQ(b->friendId_, 0);
    // A cleared rank is 1, not 0 like the other numbers.
    EXPECT_EQ(b->rank_, 1);
    EXPECT_TRUE(b->name_.IsEmpty());
    EXPECT_FALSE(b->IsEffectiveData());
  }

  // A cleared record saves an empty name and no team, and reads back the same.
  Ref<NetBattleData> c = New<NetBattleData>();
  // The packed record is fresh, with no field set, so PackData has to cope with a name and a team
  // that were never given.
  c->UnPackData(New<NetBattleData>()->PackData());
  EXPECT_TRUE(c->name_.IsEmpty());
  EXPECT_FALSE(c->IsEffectiveData());
}

// Decompress has to undo Seal without being told which checksum order was used, so the same
// payload must come back from both forms.
TEST(NetBattleDataTest, DecompressAcceptsEitherChecksumOrderAndRefusesDamage) {
  const Array<int8_t> payload = EmptyTeamPayload(101, kBonus, 2, Array<int32_t>::Of({1, 0}));
  for (const bool bigEndian : {true, false}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const Array<int8_t> record = Seal(payload, bigEndian);
    EXPECT_TRUE(SameBytes(NetBattleData::Decompress(record), payload));
    // Any single changed byte fails the checksum in both orders.
    for (int32_t i = 0; i < record.Length(); ++i) {
      // Copied from the intact record each time, so that exactly one byte differs and earlier
      // damage does not add up.
      Array<int8_t> damaged(record.Length());
      for (int32_t k = 0; k < record.Length(); ++k) damaged[k] = record[k];
      // Flipping one bit is sure to change the byte, and through the XOR with the key the same bit
      // flips in the unscrambled data. Bytes 0 to 7 damage the stored checksum and later ones the
      // packed data; both must be refused.
      damaged[i] = static_cast<int8_t>(damaged[i] ^ 0x40);
      EXPECT_TRUE(NetBattleData::Decompress(damaged).IsNull()) << "byte " << i;
    }
  }
  // Too short to hold the checksum, or nothing at all.
  EXPECT_TRUE(NetBattleData::Decompress(Array<int8_t>()).IsNull());
  // Lengths 0 to 7 stop short of the 8 checksum bytes that Seal puts in front.
  for (int32_t n = 0; n < 8; ++n) EXPECT_TRUE(NetBattleData::Decompress(Array<int8_t>(n)).IsNull());
}

TEST(NetBattleDataTest, TheChecksumBytesAreFourZerosAndTheChecksumMostSignificantFirst) {
  const Array<int8_t> record = Seal(Array<int8_t>::Of({'a', 'b', 'c'}), true);
  const Array<int8_t> key = BattleRecordKey::Get(Settings::Global());
  Array<uint8_t> head(8);
  // Seal wraps the key at key.Length(), so the 6 written here must agree with that length for
  // bytes 6 and 7 to unscramble properly.
  for (int32_t i = 0; i < 8; ++i) head[i] = static_cast<uint8_t>(record[i] ^ key[i % 6]);
  // In big-endian order these are the upper 32 bits, so zeros mean the checksum fits in the lower
  // half.
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(head[i], 0) << i;
  // A fixed value for the raw three bytes, not for their packed form. Seal uses the same CRC
  // routine, so a change to it could go unnoticed in the round trips but not here.
  EXPECT_EQ(CRC64::GetValue(Array<uint8_t>::Of({'a', 'b', 'c'})), 0x359A67D0);
}

TEST(NetBattleDataTest, TeamOfAPayloadReadsCannonAndLineUpByVersion) {
  Ref<NetBattleData> nb = New<NetBattleData>();
  // The team is read from the plain payload: forceData_ holds neither the checksum nor the
  // scrambling that Seal adds.
  nb->forceData_ = EmptyTeamPayload(101, kBonus, 4, Array<int32_t>::Of({2, 0, 1}));
  Ref<NetForce> force = nb->CreateNetForce();
  // A team without members still has both lists, empty rather than null.
  EXPECT_EQ(force->human_->Size(), 0);
  EXPECT_EQ(force->monster_->Size(), 0);
  EXPECT_EQ(force->cannonID_, 4);
  ASSERT_FALSE(force->freeForceLineIDs_.IsNull());
  EXPECT_EQ(force->freeForceLineIDs_.Length(), 3);
  EXPECT_EQ(force->freeForceLineIDs_[0], 2);

  // An old record carries no line-up.
  nb->forceData_ = EmptyTeamPayload(100, kBonus, -1, Array<int32_t>());
  // The same force variable is read anew, so the cannon of -1 and the null line-up must replace
  // the 4 and the three IDs of the first team.
  force = nb->CreateNetForce();
  EXPECT_EQ(force->cannonID_, -1);
  EXPECT_TRUE(force->freeForceLineIDs_.IsNull());
}

TEST(NetBattleDataTest, APayloadThatEndsEarlyOrBreaksTheBonusIsRefused) {
  Ref<NetBattleData> nb = New<NetBattleData>();
  const Array<int8_t> whole = EmptyTeamPayload(101, kBonus, 4, Array<int32_t>());
  // The cuts run from 0 to one byte short of the whole, so every proper prefix must throw,
  // wherever in a field it ends.
  for (int32_t cut = 0; cut < whole.Length(); ++cut) {
    Array<int8_t> part(cut);
    for (int32_t i = 0; i < cut; ++i) part[i] = whole[i];
    nb->forceData_ = part;
    EXPECT_THROW(nb->CreateNetForce(), Exception) << "cut at " << cut;
  }
  // These payloads are complete apart from the bonus, so the exception comes from the bonus itself
  // and not from data that runs out.
  for (const Array<int32_t>& bonus : {Array<int32_t>(), Array<int32_t>::Of({1, 2, 3})}) {
    nb->forceData_ = EmptyTeamPayload(101, bonus, 4, Array<int32_t>());
    EXPECT_THROW(nb->CreateNetForce(), Exception);
  }
}
