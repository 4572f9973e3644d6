// The base of every crew record: the fields of the save record that the person's and the
// monster's records begin with, and the shorter base of the net-battle pack.

#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/crew/record_io.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using selka::tessel::util::StreamUtil;

namespace {

// The highest level a received member may carry: the experience curves of higher levels do not
// fit in 32 bits.
constexpr int32_t RECEIVED_LV_TOP = 3000;

}  // namespace

void Crew::SaveBase(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(modelID_);
  StreamUtil::WriteString(os, name_);
  os->WriteInt(type_);
  Lib::WriteIntArray(os, addParam_);
  os->WriteInt(battleHP_);
  os->WriteInt(battleSP_);
  os->WriteInt(battleAura_);
  os->WriteInt(workPow_);
  os->WriteInt(lv_);
  os->WriteInt(exp_);
  Lib::WriteIntArray(os, knowExp_);
  Lib::WriteIntArray(os, knowLv_);
  os->WriteInt(racialLv_);
}

void Crew::LoadBase(Ptr<java::io::DataInputStream> in, Ptr<Human> human) {
  human_ = human;
  modelID_ = in->ReadInt();
  name_ = StreamUtil::ReadString(in);
  SetType(in->ReadInt());
  addParam_ = Lib::ReadIntArray(in);
  battleHP_ = in->ReadInt();
  battleSP_ = in->ReadInt();
  battleAura_ = in->ReadInt();
  workPow_ = in->ReadInt();
  lv_ = in->ReadInt();
  exp_ = in->ReadInt();
  knowExp_ = Lib::ReadIntArray(in);
  knowLv_ = Lib::ReadIntArray(in);
  racialLv_ = in->ReadInt();
}

void Crew::PackSendDataBase(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(modelID_);
  os->WriteInt(type_);
  Lib::WriteIntArray(os, addParam_);
  os->WriteInt(lv_);
  os->WriteInt(exp_);
  os->WriteInt(racialLv_);
}

// The pack comes from another player: the kind must be this member's own, the bonuses must cover
// every parameter and the level must lie on the curves. The model id is checked by each kind
// against its own table. A pack of another kind is refused before the kind is taken, so that
// the member stays of its own kind.
void Crew::UnPackReceiveDataBase(Ptr<java::io::DataInputStream> is) {
  modelID_ = is->ReadInt();
  if (is->ReadInt() != type_) crew_record::Refuse("a crew type of another kind");
  addParam_ = Lib::ReadIntArray(is);
  crew_record::RequireLength(addParam_, AppData::PARAM_END, "parameter bonuses");
  lv_ = is->ReadInt();
  if (lv_ < 1 || lv_ > RECEIVED_LV_TOP) crew_record::Refuse("a level off the curve");
  exp_ = is->ReadInt();
  racialLv_ = is->ReadInt();
}

}  // namespace marrowtide::game
