// Replies of the game service and the records that the client keeps of them: any bytes must be
// read or refused with the readers' own errors. The first byte chooses the reader.
#include <cstddef>
#include <cstdint>

#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/service/game_data_record.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"

namespace {

using selka::tessel::io::HttpObject;
using selka::tessel::system::GameDataRecord;
using selka::tessel::system::SelkaBase;

void ReadAs(uint8_t reader, const Array<int8_t>& bytes) {
  switch (reader % 6) {
    case 0: {
      const HttpObject::Reply reply =
          HttpObject::ReadReply(bytes, (reader & 8) != 0, (reader & 16) != 0);
      if (!reply.error && !reply.blocks.IsNull()) {
        int64_t total = 0;
        for (const Array<int8_t>& block : reply.blocks) total += block.Length();
        // Blocks never hold more than the body.
        if (total > bytes.Length()) __builtin_trap();
      }
      break;
    }
    case 1: {
      const HttpObject::Reply reply = HttpObject::ReadReply(bytes, false, true);
      if (reply.error) break;
      Array<Ref<GameDataRecord>> rows = Array<Ref<GameDataRecord>>::Of(
          {New<GameDataRecord>(1, 0, u"v0,d0,s_name", true), New<GameDataRecord>(2, 0, true)});
      SelkaBase::ApplyGameDataReply(reply.blocks, rows);
      break;
    }
    case 2:
      SelkaBase::ReadGameDataRow(New<java::io::ByteArrayInputStream>(bytes),
                                 Array<String>::Of({u"v0", u"d0"}), (reader & 8) != 0);
      break;
    case 3: {
      int32_t date = 0;
      SelkaBase::LoadAppList(bytes, date);
      break;
    }
    case 4:
      New<SelkaBase>()->Load(bytes);
      break;
    default:
      SelkaBase::Expand(bytes);
      SelkaBase::DecodeUrl(String::FromUtf8(
          std::string_view(reinterpret_cast<const char*>(bytes.Data()), bytes.Length())));
      break;
  }
}

}  // namespace

// An error reply is logged on the console while printing is on: once an input, here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::DEBUG = false;
  selka::common::cfg::Config::PRINT = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Array<int8_t> bytes(static_cast<int32_t>(size - 1));
  for (size_t i = 1; i < size; ++i)
    bytes[static_cast<int32_t>(i - 1)] = static_cast<int8_t>(data[i]);
  try {
    ReadAs(data[0], bytes);
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
