// The merchant's record in the game save: the script-object block, its numbers, the address of
// its map, its visit and the shops it has visited.

#include "game/ext/lib.h"
#include "game/model/actors/merchant.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// A visit-log entry: storey, cell x and cell y.
constexpr int32_t LOG_ENTRY = 3;

}  // namespace

// The order and width of these writes are the record's format. Load reads the same sequence, so a
// change to one must be made in both, or everything after it is misread.
void Merchant::Save(Ptr<java::io::DataOutputStream> os) {
  Ptr<Player> player = apdat_->player_;
  SaveBase(os);
  for (const int32_t v : {areaID_, modelID_, flag_, hideCount_, state_, moveState_, processStep_}) {
    os->WriteInt(v);
  }
  // A merchant without a map writes three times -1, so the address is written in either case.
  Lib::WriteIntArray(os, map_ == nullptr ? Array<int32_t>::Of({-1, -1, -1})
                                         : player->MapIndexOf(map_.Get()).Clone());
  for (const int16_t v :
       {visitModelID_, visitChipAx_, visitChipAy_, visitLevel_, visitQueueIndex_}) {
    os->WriteShort(v);
  }
  os->WriteByte(visitQueueDir_);
  os->WriteShort(visitBuildIndex_);
  os->WriteByte(modeReturn_);
  os->WriteInt(visitLog_->Size());
  for (int32_t i = 0; i < visitLog_->Size(); ++i) {
    const Array<int32_t> entry = visitLog_->ElementAt(i);
    for (int32_t j = 0; j < LOG_ENTRY; ++j) os->WriteInt(entry[j]);
  }
}

// A count that the bytes left cannot hold is a damaged record.
void Merchant::Load(Ptr<java::io::DataInputStream> is) {
  LoadBase(is);
  for (int32_t* v :
       {&areaID_, &modelID_, &flag_, &hideCount_, &state_, &moveState_, &processStep_}) {
    *v = is->ReadInt();
  }
  loadFinalMapInfo_ = Lib::ReadIntArray(is);
  for (int16_t* v :
       {&visitModelID_, &visitChipAx_, &visitChipAy_, &visitLevel_, &visitQueueIndex_}) {
    *v = is->ReadShort();
  }
  visitQueueDir_ = is->ReadByte();
  visitBuildIndex_ = is->ReadShort();
  modeReturn_ = is->ReadByte();
  const int32_t count = is->ReadInt();
  // An entry takes twelve bytes, so with 30 bytes left a count of 2 passes and 3 throws. Dividing
  // the bytes left, rather than multiplying the count, keeps a huge count from overflowing.
  if (count < 0 || count > is->Available() / (LOG_ENTRY * 4)) {
    throw IOException(u"a merchant's visit log is longer than its record");
  }
  visitLog_ = New<java::util::Vector<Array<int32_t>>>();
  for (int32_t i = 0; i < count; ++i) {
    Array<int32_t> entry(LOG_ENTRY);
    for (int32_t j = 0; j < LOG_ENTRY; ++j) entry[j] = is->ReadInt();
    visitLog_->AddElement(entry);
  }
}

void Merchant::DeserializeFinal() {
  // Without a pending address the current map stays as it is. This covers a merchant that was not
  // loaded and a second call.
  if (loadFinalMapInfo_.IsNull()) return;
  Ptr<Player> player = apdat_->player_;
  const Array<int32_t> address = loadFinalMapInfo_;
  // An address that is too short, or a missing player, gives no map. Update then puts the merchant
  // on the port.
  map_ = address.Length() < 3 || player == nullptr
             ? nullptr
             : player->GetMap(address[0], address[1], address[2]);
  loadFinalMapInfo_ = nullptr;
}

}  // namespace marrowtide::game
