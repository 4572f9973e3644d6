// A monster's records: the save record of the play-through and of the carry-over data, whose
// flag bytes only newer records carry, and the net-battle pack, read as untrusted.

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/crew/record_io.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/property.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::SaveIds;

namespace {

// A container's marker of 0 says its records carry the flag bytes.
constexpr int32_t MARKER_FLAGS_SAVED = 0;
// The marker of a container that has none to read.
constexpr int32_t MARKER_NONE = 1;

int32_t MarkerOf(Ptr<selka::tessel::util::Property> save, int32_t index) {
  if (save == nullptr || save->ints.IsNull() || index >= save->ints.Length()) return MARKER_NONE;
  return save->ints[index];
}

}  // namespace

void Monster::Save(Ptr<java::io::DataOutputStream> os) {
  SaveBase(os);
  Lib::WriteIntDoubleArray(os, param_);
  os->WriteInt(evolutionCount_);
  os->WriteByte(finalEvoFlag_);
  os->WriteByte(nightmareFlag_);
}

void Monster::Load(Ptr<java::io::DataInputStream> in, Ptr<Human> human) {
  LoadBase(in, human);
  LoadRecord(in, MarkerOf(AppData::GetInstance()->save_, SaveIds::SAVEI_ADD_SAVE_DATA));
}

void Monster::LoadTakeData(Ptr<java::io::DataInputStream> in) {
  LoadBase(in, nullptr);
  LoadRecord(in, MarkerOf(AppData::GetInstance()->sysSave_, SaveIds::SYSSAVEI_ADD_TAKE_SAVE_DATA));
}

// Older records were written on a flatter curve: their progress in the level is carried over to
// the current one.
void Monster::LoadRecord(Ptr<java::io::DataInputStream> in, int32_t marker) {
  param_ = Lib::ReadIntDoubleArray(in);
  evolutionCount_ = in->ReadInt();
  if (marker == MARKER_FLAGS_SAVED) {
    finalEvoFlag_ = in->ReadByte();
    nightmareFlag_ = in->ReadByte();
  }
  if (exp_ >= GetLvExp(lv_)) return;
  if (lv_ < GetLvMax()) {
    const int32_t oldBase = GetOldLvExp(lv_);
    const int32_t ratio = Lib::GetRatio(exp_ - oldBase, GetOldLvExp(lv_ + 1) - oldBase);
    exp_ = GetLvExp(lv_);
    exp_ += static_cast<int32_t>(int64_t{ratio} * GetNextExp() / 100);
  } else {
    exp_ = GetLvExp(GetLvMax());
    lv_ = GetLvMax();
  }
}

void Monster::PackSendData(Ptr<java::io::DataOutputStream> os) {
  PackSendDataBase(os);
  Lib::WriteIntDoubleArray(os, param_);
}

// Another player's monster: its model must be one of the table's, and its parameter rows must be
// the model's, each with its current value and its limit.
void Monster::UnPackReceiveData(Ptr<java::io::DataInputStream> is) {
  UnPackReceiveDataBase(is);
  crew_record::RequireIndex(modelID_, AppData::GetInstance()->enemyModelList_.Length(),
                            "a monster model id");
  param_ = Lib::ReadIntDoubleArray(is);
  const int32_t rows = GetModel()->param_.Length();
  if (param_.IsNull() || param_.Length() != rows || rows < AppData::PARAM_END) {
    crew_record::Refuse("parameter rows unlike the model's");
  }
  for (const Array<int32_t>& row : param_) {
    crew_record::RequireLength(row, PARAM_LIMIT + 1, "a parameter row");
  }
}

}  // namespace marrowtide::game
