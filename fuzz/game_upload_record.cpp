// Upload records of other players and of the free-battle archive: the record is checked and
// expanded, the payload it holds is read as a team, and a net battle is set up against that team
// and fought for a while. Another player may send any bytes, so every input must give a battle or
// the refusal (no payload, or the reader's error, with which the battle screen cancels the net
// battle): never a crash, a hang or an allocation beyond what the bytes can hold. The first byte
// of the input chooses what the rest is: 0 a record as it arrives, 1 a payload that passed the
// checks, 2 a payload that is sealed as the own game seals it and must come back unchanged from
// the check.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/data/cannon.h"
#include "game/data/item_element.h"
#include "game/data/medal_item.h"
#include "game/ext/lib.h"
#include "game/main/entry.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/battle_record_key.h"
#include "library/core/core.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/config.h"
#include "tests/game/model/actors/crew_tables.h"
#include "tests/library/media/sheet_bytes.h"

namespace {

using marrowtide::game::FieldBase;
using marrowtide::game::NetBattle;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetForce;
using marrowtide::main::AppData;

// The steps of a battle fought per input: enough for the lines to meet and strike.
constexpr int32_t BATTLE_STEPS = 400;
constexpr int64_t BATTLE_SEED = 20261230;
// At most this many gunners man the cannons of a side.
constexpr int32_t GUNNERS_MAX = 3;
// Every sprite sheet of the sets that a battle reads.
constexpr int32_t SHEETS = 160;
constexpr int32_t STRIKE_FRAMES = 4;
constexpr int32_t PLAIN_FRAMES = 16;
constexpr int32_t STRIKE_FRAME = 2;
// The texture id of a sheet record that marks where a pose strikes.
constexpr int32_t HIT_MARK = -99;

enum Mode : uint8_t { RECORD = 0, PAYLOAD = 1, SEALED = 2 };

// The battle log's lines as every input finds them.
std::vector<Ref<marrowtide::game::Player::BattleLog>> startLog;
// The game's random numbers as every battle starts them: seeded once, and copied for each
// battle rather than seeded anew.
const java::util::JRandom seededRandom(BATTLE_SEED);

bool Same(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  if (a.Length() != b.Length()) return false;
  return a.Length() == 0 || std::memcmp(a.Data(), b.Data(), static_cast<size_t>(a.Length())) == 0;
}

// The record of a payload as the own game writes it: the checksum in front of the compressed
// payload, the whole scrambled with the battle record key.
Array<int8_t> Seal(const Array<int8_t>& payload) {
  const Array<uint8_t> packed =
      selka::tessel::util::Compressor::Compress(selka::tessel::io::ToUnsigned(payload));
  const uint64_t crc = static_cast<uint64_t>(selka::tessel::util::CRC64::GetValue(packed));
  constexpr int32_t head = NetBattleData::CHECKSUM_BYTES;
  Array<int8_t> record(head + packed.Length());
  int8_t* out = record.Data();
  for (int32_t i = 0; i < head; ++i) out[i] = static_cast<int8_t>(crc >> (8 * (head - 1 - i)));
  if (packed.Length() > 0)
    std::memcpy(out + head, packed.Data(), static_cast<size_t>(packed.Length()));
  const Array<int8_t> key = marrowtide::main::BattleRecordKey::Get(Settings::Global());
  const int8_t* k = key.Data();
  const int32_t n = key.Length();
  for (int32_t i = 0, at = 0; i < record.Length(); ++i, at = at + 1 == n ? 0 : at + 1)
    out[i] = static_cast<int8_t>(out[i] ^ k[at]);
  return record;
}

// Every input starts from the same battle log. A fallen opponent's line keeps its team's name,
// which the input made; carried over to later inputs, such lines would leave one input more
// allocations than it frees and the next fewer, and the fuzzer answers the first by running it
// again and scanning the whole heap for leaks.
void RestoreLog() {
  Ptr<java::util::Vector<marrowtide::game::Player::BattleLog>> log =
      AppData::GetInstance()->player_->logBattleInfo_;
  log->RemoveAllElements();
  for (const Ref<marrowtide::game::Player::BattleLog>& line : startLog) log->AddElement(line);
}

// A net battle against the team of a payload, set up as the battle screen sets it up and fought
// for a while; a refusal is the reader's error.
void Fight(const Array<int8_t>& payload) {
  Ref<NetBattleData> nb = New<NetBattleData>();
  nb->forceData_ = payload;
  // The same input fights the same battle.
  marrowtide::ext::util::Lib::random() = seededRandom;
  Ref<NetBattle> battle = New<NetBattle>(nb);
  int64_t now = 1;
  battle->clock_ = [&now] { return now; };
  try {
    battle->Init();
    Ptr<NetForce> force = battle->netForce_;
    const int32_t members = force->human_->Size() + force->monster_->Size();
    // Every member was read from bytes of its own, and each of them stands on side 1.
    if (members > payload.Length()) __builtin_trap();
    Ptr<FieldBase::FighterList> side = battle->force_[FieldBase::FORCE_ENEMY];
    if (side->Size() != members) __builtin_trap();
    int32_t gunners = 0;
    for (Ptr<marrowtide::game::SearchFighter> f : *side) gunners += f->IsCannon() ? 1 : 0;
    if (gunners > GUNNERS_MAX) __builtin_trap();
    for (int32_t step = 0; step < BATTLE_STEPS; ++step) {
      now += 11;
      if (!battle->_update(nullptr)) break;
    }
  } catch (const Exception&) {
  }
  battle->Dispose();
}

// A pose sheet of four frames, whose frame 2 carries the hit mark, so that every pose strikes
// once; or a sheet of sixteen plain frames, for every effect, digit and word.
Ref<selka::tessel::ui::Seb> Sheet(Ptr<selka::tessel::ui::ResourceManager> res, bool strike) {
  const int32_t frames = strike ? STRIKE_FRAMES : PLAIN_FRAMES;
  media_test::SheetBytes b;
  b.Version1(1, frames).S16(frames);
  for (int32_t f = 0; f < frames; ++f) {
    if (strike && f == STRIKE_FRAME) {
      // A marker: frame, texture, x, y, blend, width and height.
      b.S16(f).S16(HIT_MARK).S16(0).S16(0).U8(0).S16(1).S16(1);
    } else {
      b.Textured(f, 0, 0, 0, 0, 0, 8, 8);
    }
  }
  Ref<selka::tessel::ui::Seb> seb = New<selka::tessel::ui::Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

// A sprite set of `count` sheets, each of them that sheet.
Ref<selka::tessel::ui::ResourceManager> SheetSet(int32_t count, bool strike) {
  Ref<selka::tessel::ui::ResourceManager> res = New<selka::tessel::ui::ResourceManager>();
  res->seb = Array<Ref<selka::tessel::ui::Seb>>(count);
  Ref<selka::tessel::ui::Seb> sheet = Sheet(res, strike);
  for (int32_t i = 0; i < count; ++i) res->seb[i] = sheet;
  return res;
}

// The play-through that fights: one sailor in the expedition team, on a ship without cannon, and
// a cannon that fires for the opponent's gunners.
void SetUpPlayer() {
  Ptr<AppData> app = crew_tables::Install();
  app->InitSystemSaveData();
  Ref<marrowtide::data::Cannon> cannon = New<marrowtide::data::Cannon>();
  cannon->effect_ = marrowtide::data::Cannon::EFFECT_NORMAL;
  app->cannonList_ = Array<Ref<marrowtide::data::Cannon>>::Of({cannon});
  app->medalList_ = Array<Ref<marrowtide::data::MedalItem>>(0);
  // The analysis item that a fallen opponent may leave, in three levels of no rows.
  Ref<marrowtide::data::ItemElement> element = New<marrowtide::data::ItemElement>();
  element->items_ = Array<Array<Array<int32_t>>>::Of(
      {Array<Array<int32_t>>(0), Array<Array<int32_t>>(0), Array<Array<int32_t>>(0)});
  app->itemElementList_ = Array<Ref<marrowtide::data::ItemElement>>::Of({element});
  // The fighters' poses; the hit animations, numbers and words.
  app->resBody_ = SheetSet(SHEETS, true);
  app->resEnemy_ = SheetSet(SHEETS, true);
  app->resEffect_ = SheetSet(SHEETS, false);
  app->resGame_ = SheetSet(SHEETS, false);
  app->resCom_ = SheetSet(SHEETS, false);
  app->resWindow_ = SheetSet(SHEETS, false);
  app->player_ = New<marrowtide::game::Player>();
  app->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
      {New<java::util::Vector<marrowtide::game::Human>>()});
  Ref<marrowtide::game::Character> sailor = New<marrowtide::game::Character>(app->charList_[0], 20);
  Ref<marrowtide::game::Human> walker = New<marrowtide::game::Human>(sailor);
  app->humans_[0]->AddElement(walker);
  app->player_->AddForce(0, walker);
  // A fallen opponent writes to the player's battle log, which keeps its newest LOG_MAX lines.
  // Every input finds it one line short of full (see RestoreLog): the first line of a battle
  // fills it, and every later one takes the place of the oldest.
  for (int32_t i = 1; i < marrowtide::game::Player::LOG_MAX; ++i) {
    app->player_->AddBattleLog(sailor, marrowtide::game::Player::BATTLE_LOG_DOWN);
    app->player_->logBattleInfo_->ElementAt(0)->name = String(u"Sailor ") + String::FromInt(i);
  }
  for (Ptr<marrowtide::game::Player::BattleLog> line : *app->player_->logBattleInfo_)
    startLog.emplace_back(line);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::DEBUG = false;
  selka::common::cfg::Config::PRINT = false;
  // The game object makes its lists and players through the makers that the start-up hands
  // over.
  marrowtide::main::RegisterGameObjectScreens();
  SetUpPlayer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  Array<int8_t> data(static_cast<int32_t>(size - 1));
  if (size > 1) std::memcpy(data.Data(), bytes + 1, size - 1);
  switch (bytes[0] % 3) {
    case RECORD: {
      const Array<int8_t> payload = NetBattleData::Decompress(data);
      if (!payload.IsNull()) {
        Fight(payload);
        RestoreLog();
      }
      break;
    }
    case PAYLOAD:
      Fight(data);
      RestoreLog();
      break;
    case SEALED:
      if (data.Length() == 0) break;
      if (!Same(NetBattleData::Decompress(Seal(data)), data)) __builtin_trap();
      break;
  }
  Collect();
  return 0;
}
