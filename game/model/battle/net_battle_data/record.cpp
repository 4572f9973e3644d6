// The opponent record as the slot save and the net-battle manager keep it, and what the
// net-battle screens read of it: the uploader's crew name and results.

#include "game/ext/lib.h"
#include "game/model/battle/net_battle_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using selka::tessel::util::Language;
using selka::tessel::util::StreamUtil;

// The saved team is the expanded payload, neither compressed nor scrambled.
Array<int8_t> NetBattleData::PackData() {
  // The fields carry no tags or version, so their order and widths must match UnPackData exactly;
  // a field added here has to be read there at the same place.
  Ref<ByteArrayOutputStream> bytes = New<ByteArrayOutputStream>();
  Ref<DataOutputStream> os = New<DataOutputStream>(bytes);
  os->WriteInt(friendId_);
  os->WriteInt(recordNumber_);
  StreamUtil::WriteString(os, name_.IsNull() ? String(u"") : name_);
  os->WriteInt(rank_);
  os->WriteInt(localWin_);
  os->WriteInt(localLose_);
  os->WriteInt(netWin_);
  os->WriteInt(netLose_);
  Lib::WriteSByteArray(os, forceData_);
  return bytes->ToByteArray();
}

void NetBattleData::UnPackData(const Array<int8_t>& dat) {
  Clear();
  if (dat.IsNull() || dat.Length() == 0) return;
  Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(dat));
  friendId_ = in->ReadInt();
  recordNumber_ = in->ReadInt();
  name_ = StreamUtil::ReadString(in);
  // Keeps name_ non-null after a load, as Clear does, so GetName can append to it.
  if (name_.IsNull()) name_ = u"";
  rank_ = in->ReadInt();
  localWin_ = in->ReadInt();
  localLose_ = in->ReadInt();
  netWin_ = in->ReadInt();
  netLose_ = in->ReadInt();
  forceData_ = Lib::ReadSByteArray(in);
}

// The suffix is translated at each call and never stored, so name_ and the saved record keep the
// bare name. CreateNetForce gives the result to its crew members as their team name.
String NetBattleData::GetName() { return name_ + Language::TranslateText(u"海賊団", true); }

int32_t NetBattleData::GetTotalWin() { return localWin_ + netWin_; }

int32_t NetBattleData::GetTotalLose() { return localLose_ + netLose_; }

// Equals GetTotalWin plus GetTotalLose: 3 wins and 1 loss locally with 10 and 4 on the net make
// 18.
int32_t NetBattleData::GetTotalBattleNum() { return localWin_ + localLose_ + netWin_ + netLose_; }

// Only null counts as no team, which is also what Decompress returns for a record it refuses; the
// payload itself is not examined here.
bool NetBattleData::IsEffectiveData() { return !forceData_.IsNull(); }

}  // namespace marrowtide::game
