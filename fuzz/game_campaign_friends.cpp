// The friends' campaign data: what the service sends of each friend, the packed snapshots of the
// friends' block in the system save, and the campaign logs that carry them. The service's data
// and the stored blocks may hold anything, so every input must pack, unpack or read as values or
// raise the reader's error: never a crash, a hang or an allocation beyond what the data can hold.
// A friend packs no more pairs than its data can hold, and a log read and written again reads
// back to the same bytes. The first byte of the input chooses the reader.

#include <cstddef>
#include <cstdint>

#include "game/data/campaign.h"
#include "game/state/campaign_log.h"
#include "library/core/core.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"

namespace {

using marrowtide::game::CampaignFriend;
using marrowtide::game::CampaignLog;

Ref<java::io::DataInputStream> Reader(const Array<int8_t>& bytes) {
  return New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes));
}

template <class F>
Array<int8_t> Write(F write) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  write(New<java::io::DataOutputStream>(bytes));
  return bytes->ToByteArray();
}

bool Same(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); i++) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The service's data of one friend, packed and read back.
void PackFriend(const Array<int8_t>& data) {
  const Array<int8_t> packed = Write(
      [&](Ptr<java::io::DataOutputStream> os) { CampaignFriend::Pack(os, 1, data, u"f", 2); });
  Ref<CampaignFriend> f = CampaignFriend::UnPack(Reader(packed));
  if (f->campaignInfo_.IsNull()) return;
  if (f->campaignInfo_.Length() > (data.Length() - 4) / 8) __builtin_trap();
  for (int32_t i = 0; i < f->campaignInfo_.Length(); i++) {
    if (f->campaignInfo_[i].Length() != 2) __builtin_trap();
  }
}

// A friends' block as the hunting-status screen stores it, summed into a log.
void SumFriends(const Array<int8_t>& block) {
  New<CampaignLog>(0, u"UTC", New<java::util::Vector<marrowtide::data::Campaign>>(), block);
}

// A stored log, written again and read back.
void ReadLog(const Array<int8_t>& record) {
  Ref<CampaignLog> log = New<CampaignLog>();
  log->Load(Reader(record));
  const Array<int8_t> once = Write([&](Ptr<java::io::DataOutputStream> os) { log->Save(os); });
  Ref<CampaignLog> back = New<CampaignLog>();
  back->Load(Reader(once));
  const Array<int8_t> twice = Write([&](Ptr<java::io::DataOutputStream> os) { back->Save(os); });
  if (!Same(once, twice)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  Array<int8_t> data(static_cast<int32_t>(size - 1));
  for (size_t i = 1; i < size; ++i)
    data[static_cast<int32_t>(i - 1)] = static_cast<int8_t>(bytes[i]);
  try {
    switch (bytes[0] % 3) {
      case 0:
        PackFriend(data);
        break;
      case 1:
        SumFriends(data);
        break;
      default:
        ReadLog(data);
        break;
    }
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
