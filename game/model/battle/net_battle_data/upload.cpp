// The upload record: the own team written for other players, and another player's record checked,
// expanded and turned back into a team. A record is the payload, compressed behind a checksum and
// scrambled with the battle record key; the free-battle archive holds its opponents the same way.

#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/state/battle_record_key.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::util::Vector;
using selka::common::cfg::Config;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Compressor;
using selka::tessel::util::CRC64;
using selka::tessel::util::Log;

namespace {

// The parameter bonus of a team holds one value a parameter.
constexpr int32_t BONUS_PARAMS = main::AppData::PARAM_END;

// Undoes or applies the key's scrambling; it is its own inverse. `in` holds `count` bytes of a
// record from its byte `from` on, and `out` receives them (un)scrambled; the two may be one.
void Scramble(const int8_t* in, int8_t* out, int32_t count, int32_t from,
              const Array<int8_t>& key) {
  const int8_t* k = key.Data();
  const int32_t n = key.Length();
  for (int32_t i = 0, at = from % n; i < count; ++i, at = at + 1 == n ? 0 : at + 1)
    out[i] = static_cast<int8_t>(in[i] ^ k[at]);
}

void Scramble(Array<int8_t>& bytes, const Array<int8_t>& key) {
  Scramble(bytes.Data(), bytes.Data(), bytes.Length(), 0, key);
}

// The stored checksum in front of a record, read most significant byte first or last.
int64_t ReadChecksum(const uint8_t* bytes, bool bigEndian) {
  uint64_t value = 0;
  for (int32_t i = 0; i < NetBattleData::CHECKSUM_BYTES; ++i) {
    const int32_t at = bigEndian ? i : NetBattleData::CHECKSUM_BYTES - 1 - i;
    value = (value << 8) | bytes[at];
  }
  return static_cast<int64_t>(value);
}

bool HasMonsterMaster(Ptr<Vector<Human>> team) {
  for (Ptr<Human> h : *team) {
    if (Is<Character>(h->GetCrew()) && Cast<Character>(h->GetCrew())->IsMonsterMaster())
      return true;
  }
  return false;
}

// The figures of the main list whose crew members are monsters that go to battle.
std::vector<Ref<Monster>> BattleMonsters(Ptr<main::AppData> app) {
  std::vector<Ref<Monster>> monsters;
  if (app->humans_.IsNull() || app->humans_.Length() == 0 ||
      app->humans_[main::AppData::HUMAN_CREW] == nullptr)
    return monsters;
  for (Ptr<Human> h : *app->humans_[main::AppData::HUMAN_CREW]) {
    if (Is<Monster>(h->GetCrew()) && h->isExtForce_ != 1)
      monsters.push_back(Cast<Monster>(h->GetCrew()));
  }
  return monsters;
}

Array<int32_t> ParamBonus(Ptr<Player> player) {
  const Array<Ref<ext::util::ExInt>>& add = player->paramAdd_;
  if (add.IsNull()) return nullptr;
  Array<int32_t> values(add.Length());
  for (int32_t i = 0; i < add.Length(); ++i) values[i] = add[i] == nullptr ? 0 : add[i]->Get();
  return values;
}

}  // namespace

Array<int8_t> NetBattleData::CreateSendData() {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ref<ByteArrayOutputStream> bytes = New<ByteArrayOutputStream>();
  Ref<DataOutputStream> os = New<DataOutputStream>(bytes);
  os->WriteInt(SEND_DATA_VERSION);
  Lib::WriteIntArray(os, ParamBonus(player));

  Ref<Vector<Human>> team = player->GetSearceForce(false);
  os->WriteInt(team->Size());
  for (Ptr<Human> h : *team) h->GetCrew()->PackSendData(os);
  const bool master = HasMonsterMaster(team);
  os->WriteByte(master ? 0 : 1);
  if (master) {
    const std::vector<Ref<Monster>> monsters = BattleMonsters(app);
    os->WriteInt(static_cast<int32_t>(monsters.size()));
    for (const Ref<Monster>& m : monsters) m->PackSendData(os);
  }

  const bool hasShip = player->currentShip_ != nullptr;
  os->WriteInt(hasShip ? player->currentShip_->cannonID_ : -1);
  Array<int32_t> line;
  if (hasShip && player->IsForceFreeEdit()) {
    Ptr<ForceEditData> edit = ForceEditData::GetInstance();
    edit->Init();
    if (!edit->pirateForce_.IsNull() && edit->pirateForce_.Length() > 0)
      line = edit->pirateForce_[0];
  }
  Lib::WriteIntArray(os, line);

  const Array<uint8_t> packed = Compressor::Compress(ToUnsigned(bytes->ToByteArray()));
  const int64_t checksum = CRC64::GetValue(packed);
  Array<int8_t> record(CHECKSUM_BYTES + packed.Length());
  for (int32_t i = 0; i < CHECKSUM_BYTES; ++i) {
    record[i] =
        static_cast<int8_t>(static_cast<uint64_t>(checksum) >> (8 * (CHECKSUM_BYTES - 1 - i)));
  }
  for (int32_t i = 0; i < packed.Length(); ++i)
    record[CHECKSUM_BYTES + i] = static_cast<int8_t>(packed[i]);
  Scramble(record, main::BattleRecordKey::Get(Settings::Global()));
  return record;
}

// The record comes from another player or the archive: a short one, a wrong checksum and a
// payload that does not expand all end in no team.
Array<int8_t> NetBattleData::Decompress(const Array<int8_t>& data) {
  if (data.IsNull() || data.Length() < CHECKSUM_BYTES) return nullptr;
  const Array<int8_t> key = main::BattleRecordKey::Get(Settings::Global());
  // The checksum and the packed payload, unscrambled once for both byte orders of the checksum.
  uint8_t head[CHECKSUM_BYTES];
  Scramble(data.Data(), reinterpret_cast<int8_t*>(head), CHECKSUM_BYTES, 0, key);
  Array<uint8_t> packed(data.Length() - CHECKSUM_BYTES);
  Scramble(data.Data() + CHECKSUM_BYTES, reinterpret_cast<int8_t*>(packed.Data()), packed.Length(),
           CHECKSUM_BYTES, key);
  const int64_t computed = CRC64::GetValue(packed);
  for (const bool bigEndian : {false, true}) {
    const int64_t stored = ReadChecksum(head, bigEndian);
    if (Config::PRINT) {
      Log::Info(u"[ crc : " + String::FromInt(computed) + u" : " + String::FromInt(stored) + u" ]");
    }
    if (computed != stored) continue;
    try {
      return ToSigned(Compressor::Expand(packed));
    } catch (const Exception&) {
      if (Config::DEBUG) Log::Info(u"NetBattleData.decompress()解凍失敗");
    }
  }
  return nullptr;
}

Ref<NetForce> NetBattleData::CreateNetForce() {
  Ref<NetForce> force = New<NetForce>();
  Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(forceData_));
  const int32_t version = in->ReadInt();
  const Array<int32_t> bonus = Lib::ReadIntArray(in);
  // Every crew member adds the bonus to its own six parameters.
  if (bonus.IsNull() || bonus.Length() != BONUS_PARAMS) {
    throw IOException(u"the parameter bonus of an upload record holds six values");
  }
  const int32_t crewCount = in->ReadInt();
  // The uploader's crew name, made once the first member has been read and shared by all.
  String teamName;
  for (int32_t i = 0; i < crewCount; ++i) {
    Ref<Character> c = New<Character>();
    c->UnPackReceiveData(in);
    if (i == 0) teamName = GetName();
    c->netBattleTeamName_ = teamName;
    c->isNetBattler_ = 0;
    force->human_->AddElement(c);
  }
  if (in->ReadByte() == 0) {
    const int32_t monsterCount = in->ReadInt();
    for (int32_t i = 0; i < monsterCount; ++i) {
      Ref<Monster> m = New<Monster>();
      m->UnPackReceiveData(in);
      force->monster_->AddElement(m);
    }
  }
  force->cannonID_ = in->ReadInt();
  if (version > FREE_LINE_VERSION) force->freeForceLineIDs_ = Lib::ReadIntArray(in);
  for (Ptr<Character> c : *force->human_) c->netBattleAddParam_ = bonus;
  for (Ptr<Monster> m : *force->monster_) m->netBattleAddParam_ = bonus;
  return force;
}

}  // namespace marrowtide::game
