#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::game {

class Character;
class Monster;

// An opponent's team as its upload record describes it: the persons and monsters in record
// order, the cannon of its ship and the first line of its free line-up. The net battle makes its
// fighters from it; the record's crew members belong to the team, not to the play-through.
class NetForce : public Object {
 public:
  // Empty lists, no cannon and no line-up.
  NetForce();

  Ref<java::util::Vector<Character>> human_;
  Ref<java::util::Vector<Monster>> monster_;
  // The ship's cannon, -1 for none.
  int32_t cannonID_ = -1;
  // The sort ids of the free line-up's first line, in order; null for an old record or when
  // none was written.
  Array<int32_t> freeForceLineIDs_;
};

// The record of a net-battle opponent: who uploaded it, under which record number, at which rank,
// the opponent's results, and the team as its expanded payload. The upload record itself is
// three layers: the payload, compressed behind a checksum, scrambled with the battle record key
// (the setting `battle_record_key`), which the free-battle archive shares.
class NetBattleData : public Object {
 public:
  using NetForce = game::NetForce;

  // The version the upload record is written in; the free line-up is read only above 100.
  static constexpr int32_t SEND_DATA_VERSION = 101;
  static constexpr int32_t FREE_LINE_VERSION = 100;
  // The checksum in front of the compressed payload.
  static constexpr int32_t CHECKSUM_BYTES = 8;

  // An empty record, as after Clear.
  NetBattleData();

  // The upload record of the current play-through: its expedition team, its monsters, the
  // current ship's cannon and the free line-up, scrambled and ready to send.
  static Array<int8_t> CreateSendData();
  // The payload of a downloaded upload record, or null when it is too short, its checksum fails
  // or it does not expand. Any bytes may come in: they are another player's.
  static Array<int8_t> Decompress(const Array<int8_t>& data);
  // The team that forceData_ describes. Raises the stream's error on a payload that ends early or
  // names a crew member the master data lacks; the net battle refuses such a record.
  Ref<NetForce> CreateNetForce();

  // No opponent: ids 0, no name, no results, rank 1, no team.
  void Clear();
  // The record as the slot save keeps it; UnPackData clears first, and null or empty data leave
  // the record cleared.
  Array<int8_t> PackData();
  void UnPackData(const Array<int8_t>& dat);
  // The uploader's name followed by the word for a pirate crew.
  String GetName();
  int32_t GetTotalWin();
  int32_t GetTotalLose();
  int32_t GetTotalBattleNum();
  // Whether the record holds a team.
  bool IsEffectiveData();

  int32_t rank_ = 1;
  String name_;
  int32_t localWin_ = 0;
  int32_t localLose_ = 0;
  int32_t netWin_ = 0;
  int32_t netLose_ = 0;
  // The expanded payload; null when the record holds no team.
  Array<int8_t> forceData_;

  // The opponent's user id and game-data row on the service; 0 for a local opponent.
  int32_t friendId_ = 0;
  int32_t recordNumber_ = 0;
};

}  // namespace marrowtide::game
