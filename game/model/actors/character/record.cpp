// A person's records: the save record and its carry-over form, which leaves the worn equipment
// behind, and the net-battle pack that carries it to other players, which are read as untrusted.

#include <array>
#include <vector>

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew/record_io.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/stream_util.h"

namespace marrowtide::game {

using data::EquipData;
using ext::util::Lib;
using main::AppData;
using selka::tessel::util::StreamUtil;

namespace {

Array<int32_t> EmptySlots(const Array<int32_t>& equip) {
  // A null array stays null, so the record still tells no slots from empty slots.
  if (equip.IsNull()) return nullptr;
  // A new array is needed: filling the given one would take the equipment off the person being
  // saved.
  Array<int32_t> empty(equip.Length());
  for (int32_t i = 0; i < empty.Length(); ++i) empty[i] = -1;
  return empty;
}

}  // namespace

void Character::Save(Ptr<java::io::DataOutputStream> os) { SaveRecord(os, true); }
void Character::SaveTake(Ptr<java::io::DataOutputStream> os) { SaveRecord(os, false); }

// The fields carry no tags, so their order is the format: Load reads them in this same order, and
// a change to one must be made in the other. Both forms share one layout, which lets Load read
// either.
void Character::SaveRecord(Ptr<java::io::DataOutputStream> os, bool keepEquip) {
  SaveBase(os);
  os->WriteInt(jobID_);
  os->WriteInt(birthJobID_);
  os->WriteInt(gender_);
  Lib::WriteIntArray(os, keepEquip ? equip_.Ids() : EmptySlots(equip_.Ids()));
  Lib::WriteIntArray(os, param_);
  crew_record::WriteIdList(os, skill_.Ids());
  crew_record::WriteIdList(os, learnSkill_);
  crew_record::WriteIdList(os, masterJob_);
  os->WriteInt(assistSkillID_);
  StreamUtil::WriteString(os, netBattleTeamName_);
  os->WriteByte(isNetBattler_);
  os->WriteInt(jobMasterAllCount_);
}

void Character::Load(Ptr<java::io::DataInputStream> in, Ptr<Human> human) {
  LoadBase(in, human);
  jobID_ = in->ReadInt();
  birthJobID_ = in->ReadInt();
  gender_ = in->ReadInt();
  // Storing through equip_ and skill_ moves the shared count, so a pace found before the record
  // was read is not kept.
  equip_ = Lib::ReadIntArray(in);
  param_ = Lib::ReadIntArray(in);
  skill_ = crew_record::ReadIdList(in);
  learnSkill_ = crew_record::ReadIdList(in);
  masterJob_ = crew_record::ReadIdList(in);
  assistSkillID_ = in->ReadInt();
  netBattleTeamName_ = StreamUtil::ReadString(in);
  isNetBattler_ = in->ReadByte();
  jobMasterAllCount_ = in->ReadInt();
}

// UnPackReceiveData reads these fields in the same order. It differs from the save record: the
// parameters come before the equipment, and a slot is sent as an id with its level.
void Character::PackSendData(Ptr<java::io::DataOutputStream> os) {
  PackSendDataBase(os);
  os->WriteInt(jobID_);
  os->WriteInt(birthJobID_);
  os->WriteInt(gender_);
  Lib::WriteIntArray(os, param_);
  const int32_t slots = equip_.IsNull() ? 0 : equip_.Length();
  os->WriteInt(slots);
  for (int32_t i = 0; i < slots; ++i) {
    Ptr<EquipData> piece = GetEquip(i);
    // An empty slot is still written, as -1 and -1, so that the later slots keep their positions.
    os->WriteInt(piece == nullptr ? -1 : piece->id_);
    os->WriteInt(piece == nullptr ? -1 : piece->GetLv());
  }
  crew_record::WriteIdList(os, skill_.Ids());
  crew_record::WriteIdList(os, learnSkill_);
  crew_record::WriteIdList(os, masterJob_);
  os->WriteInt(jobMasterAllCount_);
}

// Another player's person: every id must lie within its table, and the arrays must cover what
// the parameters and the slots index, before the person is used.
void Character::UnPackReceiveData(Ptr<java::io::DataInputStream> is) {
  using crew_record::RequireIndex;
  using crew_record::RequireIndexes;
  Ptr<AppData> app = AppData::GetInstance();
  UnPackReceiveDataBase(is);
  jobID_ = is->ReadInt();
  // GetJob and GetBirthJob index the job table with these ids as they stand, so the range has to
  // be settled here.
  RequireIndex(jobID_, app->jobList_.Length(), "a job id");
  birthJobID_ = is->ReadInt();
  RequireIndex(birthJobID_, app->jobList_.Length(), "a birth job id");
  gender_ = is->ReadInt();
  // The gender picks the job's pictures at every draw.
  RequireIndex(gender_, data::CharModel::GENDER_WOMAN + 1, "a gender");
  param_ = Lib::ReadIntArray(is);
  crew_record::RequireLength(param_, AppData::PARAM_END, "parameters");

  const int32_t slots = crew_record::ReadCount(is);
  // Slots are picked by equipment class, so there must be at least CLASS_END of them; more are
  // accepted.
  if (slots < EquipData::CLASS_END) crew_record::Refuse("too few equipment slots");
  // The pairs are read before the arrays are made, so a count larger than the data runs out of
  // stream before arrays of that size are asked for.
  std::vector<std::array<int32_t, 2>> pairs;
  for (int32_t i = 0; i < slots; ++i) {
    const int32_t id = is->ReadInt();
    const int32_t lv = is->ReadInt();
    pairs.push_back({id, lv});
  }
  netEquip_ = Array<Array<int32_t>>(slots);
  equip_ = Array<int32_t>(slots);
  for (int32_t i = 0; i < slots; ++i) {
    // The id and level are kept together as they were sent, while equip_ takes the id alone.
    netEquip_[i] = Array<int32_t>::Of({pairs[i][0], pairs[i][1]});
    equip_[i] = pairs[i][0];
  }

  skill_ = crew_record::ReadIdList(is);
  // The lists are stored first and checked after, so the person is fit for use only once the whole
  // read has ended.
  RequireIndexes(skill_.Ids(), app->skillList_.Length(), "a set skill id");
  learnSkill_ = crew_record::ReadIdList(is);
  RequireIndexes(learnSkill_, app->skillList_.Length(), "a learnt skill id");
  masterJob_ = crew_record::ReadIdList(is);
  RequireIndexes(masterJob_, app->jobList_.Length(), "a mastered job id");
  jobMasterAllCount_ = is->ReadInt();
  // The count sets how many rounds GetAllMasterJobPoint runs for the prices: with 20 jobs, a count
  // of 61 makes (61 - 1) / 20 = 3 rounds. The upper bound keeps that loop short.
  if (jobMasterAllCount_ < 0 || jobMasterAllCount_ > RECEIVED_MASTER_COUNT_MAX) {
    crew_record::Refuse("a mastery count out of range");
  }
}

}  // namespace marrowtide::game
