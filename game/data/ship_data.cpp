/*
 * Draws random enemy groups for a ship from the weighted rows of its table record, and keeps one
 * saved byte telling whether that ship is still afloat. DataLoad fills the record; GetGroup then
 * picks a count and rows from one set, and GetGroups joins the sets in GROUP_LIST order. Results
 * are not stored, so a caller that needs the same groups twice must keep what it got. NewGame,
 * Save and Load touch only destroy_.
 */
#include "game/data/ship_data.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::StreamUtil;

namespace {
constexpr int32_t GROUP_TRIES = 1000;
// A candidate row is accepted when a draw of 0 to 100 does not pass a draw below its weight.
constexpr int32_t ACCEPT_RANGE = 101;
constexpr int32_t ROW_WEIGHT = 0;
constexpr int32_t ROW_GROUP = 1;

// Walks the rows in table order, starting over when they run out, and takes the first one
// accepted, so earlier rows are favoured. With weight 50 the bar is 0 to 49 and, if draws are
// uniform, one try succeeds about one time in four. With no rows, or after GROUP_TRIES failures,
// the result is 0.
int32_t DrawGroup(const Array<Array<int32_t>>& rows) {
  if (rows.Length() == 0) return 0;
  for (int32_t j = 0; j < GROUP_TRIES; ++j) {
    const Array<int32_t>& row = rows[j % rows.Length()];
    const int32_t roll = Lib::Random(ACCEPT_RANGE);
    const int32_t bar = Lib::Random(row[ROW_WEIGHT]);
    if (roll <= bar) return std::max(0, row[ROW_GROUP]);
  }
  return 0;
}
}  // namespace

const Array<int32_t>& ShipData::GROUP_LIST() {
  static const Array<int32_t> list = Array<int32_t>::Of({GROUP_FIRST, GROUP_SECOND, GROUP_FREE});
  return list;
}

// Values are taken by position, so the order of these calls must match the column order of the
// table.
void ShipData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  deckMapID_ = sa->GetIntArray();
  maxCrew_ = sa->GetIntArray();
  maxForceNum_ = sa->GetIntArray();
  shipInMap_ = sa->GetIntArray();
  cannonID_ = sa->GetInt();
  enemyLv_ = sa->GetInt();
  stamina_ = sa->GetInt();
  groupLeader_ = sa->GetInt();
  firstNum_ = sa->GetIntArray();
  groupFirst_ = sa->GetDoubleArray();
  secondNum_ = sa->GetIntArray();
  groupSecond_ = sa->GetDoubleArray();
  freeNum_ = sa->GetIntArray();
  groupFree_ = sa->GetDoubleArray();
  cannon_ = sa->GetIntArray();
  startEvent_ = sa->GetInt();
  endEvent_ = sa->GetInt();
}

void ShipData::NewGame() { destroy_ = AFLOAT; }

void ShipData::Save(Ptr<java::io::DataOutputStream> os) { StreamUtil::WriteByte(os, destroy_); }

void ShipData::Load(Ptr<java::io::DataInputStream> is) { destroy_ = StreamUtil::ReadByte(is); }

Array<int32_t> ShipData::GetGroup(int32_t type) {
  Array<int32_t> range;
  Array<Array<int32_t>> rows;
  switch (type) {
    case GROUP_FIRST:
      range = firstNum_, rows = groupFirst_;
      break;
    case GROUP_SECOND:
      range = secondNum_, rows = groupSecond_;
      break;
    case GROUP_FREE:
      range = freeNum_, rows = groupFree_;
      break;
    default:
      return nullptr;
  }
  if (range.IsNull() || rows.IsNull()) return nullptr;
  // A negative count becomes an empty array, which differs from the null returned for a missing
  // set.
  const int32_t count = Lib::GetRand(range[0], range[1]);
  Array<int32_t> groups(std::max(0, count));
  for (int32_t i = 0; i < groups.Length(); ++i) groups[i] = DrawGroup(rows);
  return groups;
}

Ref<java::util::Vector<Array<int32_t>>> ShipData::GetGroups() {
  auto result = New<java::util::Vector<Array<int32_t>>>();
  for (int32_t i = 0; i < GROUP_LIST().Length(); ++i) {
    const Array<int32_t> groups = GetGroup(GROUP_LIST()[i]);
    // A missing set adds nothing. Draws are independent, so the same group can be listed more than
    // once.
    if (groups.IsNull()) continue;
    for (int32_t j = 0; j < groups.Length(); ++j) {
      result->AddElement(Array<int32_t>::Of({groups[j]}));
    }
  }
  return result;
}

int32_t ShipData::GetUseStamina() {
  return GameTables::GetInstance()->GetPlayer()->GetSubSailingStamina(stamina_);
}

}  // namespace marrowtide::data
