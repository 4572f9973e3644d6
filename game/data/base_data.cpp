#include "game/data/base_data.h"

#include "game/data/game_tables.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::data {

BaseData::BaseData() { apdat_ = GameTables::GetInstance(); }

// A plain record keeps nothing per game: the tables that own counts or levels write and read
// their own part.
void BaseData::Save(Ptr<java::io::DataOutputStream>) {}

void BaseData::Load(Ptr<java::io::DataInputStream>) {}

// Each table reads its own columns; the base has none.
void BaseData::DataLoad(Ptr<ext::util::StringArrayStream>) {}

BaseDataExt::BaseDataExt() : num_(New<ext::util::ExInt>(0)) {}

void BaseDataExt::NewGame() {
  find_ = 1;
  new_ = 0;
  num_->Set(0);
  Add(GetFirstGetNum());
}

int32_t BaseDataExt::Clamped(int32_t num) {
  const int32_t max = GetMaxNum();
  if (num > max) num = max;
  return num < 0 ? 0 : num;
}

void BaseDataExt::Add(int32_t num) {
  const int32_t n = Clamped(num_->Get() + num);
  if (n > 0) find_ = 0;
  num_->Set(n);
}

void BaseDataExt::SetNum(int32_t num) {
  const int32_t n = Clamped(num);
  num_->Set(n);
  if (n > 0) find_ = 0;
}

int32_t BaseDataExt::GetNum() {
  num_->Set(Clamped(num_->Get()));
  return num_->Get();
}

bool BaseDataExt::AddCheck(int32_t num) { return num_->Get() + num <= GetMaxNum(); }

bool BaseDataExt::IsMaxNum() { return num_->Get() >= GetMaxNum(); }

void BaseDataExt::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(find_);
  os->WriteByte(new_);
  os->WriteInt(num_->Get());
}

void BaseDataExt::Load(Ptr<java::io::DataInputStream> is) {
  const int8_t find = is->ReadByte();
  const int8_t isNew = is->ReadByte();
  const int32_t num = is->ReadInt();
  find_ = find;
  new_ = isNew;
  num_->Set(num);
}

}  // namespace marrowtide::data
