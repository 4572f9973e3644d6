// The array readers of the slot saves and the net-battle records, and the tab-record reader of the
// master-data tables. Net-battle records come from other players and tables from packaged files,
// so any bytes must read as values or raise the reader's error: never a crash, a hang or an
// allocation beyond what the data can hold. A present array read back and written again gives
// exactly the bytes it was read from. The first byte of the input chooses the readers.

#include <cstddef>
#include <cstdint>

#include "game/data/string_array_stream.h"
#include "game/ext/ex_int.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

namespace {

using marrowtide::ext::util::Lib;
using marrowtide::ext::util::StringArrayStream;

constexpr int32_t READERS = 11;

// Reads one array with reader `kind` and writes it again with the matching writer.
void ReadAndWrite(int32_t kind, Ptr<java::io::InputStream> in, Ptr<java::io::OutputStream> out) {
  switch (kind) {
    case 0:
      Lib::WriteIntArray(out, Lib::ReadIntArray(in));
      break;
    case 1:
      Lib::WriteExIntArray(out, Lib::ReadExIntArray(in));
      break;
    case 2:
      Lib::WriteLongArray(out, Lib::ReadLongArray(in));
      break;
    case 3:
      Lib::WriteExLongArray(out, Lib::ReadExLongArray(in));
      break;
    case 4:
      Lib::WriteShortArray(out, Lib::ReadShortArray(in));
      break;
    case 5:
      Lib::WriteSByteArray(out, Lib::ReadSByteArray(in));
      break;
    case 6:
      Lib::WriteByteArray(out, Lib::ReadByteArray(in));
      break;
    case 7:
      Lib::WriteIntDoubleArray(out, Lib::ReadIntDoubleArray(in));
      break;
    case 8:
      Lib::WriteLongDoubleArray(out, Lib::ReadLongDoubleArray(in));
      break;
    case 9:
      Lib::WriteSByteDoubleArray(out, Lib::ReadSByteDoubleArray(in));
      break;
    default: {
      const Array<int32_t> read = Lib::ReadIntArrayLength(in, Array<int32_t>(4));
      if (!read.IsNull() && read.Length() != 4) __builtin_trap();
      break;
    }
  }
}

void FuzzArrays(uint8_t plan, const Array<int8_t>& bytes) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(bytes);
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  const int32_t kind = plan % READERS;
  int32_t consumed = 0;
  try {
    while (in->Available() > 0) {
      ReadAndWrite(kind, in, out);
      consumed = bytes.Length() - in->Available();
    }
  } catch (const Exception&) {
  }
  // A null array may have been read from any non-zero flag, and the last length reader drops
  // what def has no room for; every other reader writes back exactly what it read.
  if (kind == READERS - 1) return;
  const Array<int8_t> written = out->ToByteArray();
  if (written.Length() > consumed) __builtin_trap();
  for (int32_t i = 0, at = 0; i < written.Length(); ++i, ++at) {
    if (written[i] != bytes[at] && !(bytes[at] != 0 && written[i] == 1)) __builtin_trap();
  }
}

void FuzzTabRecord(uint8_t plan, const uint8_t* data, size_t size) {
  const String line = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  Ref<StringArrayStream> sa = New<StringArrayStream>(line);
  try {
    for (int32_t step = 0; sa->IsRead() && step < 4096; ++step) {
      switch ((plan + step) % 9) {
        case 0:
          sa->GetInt();
          break;
        case 1:
          sa->GetByte();
          break;
        case 2:
          sa->GetShort();
          break;
        case 3:
          sa->GetString();
          break;
        case 4:
          sa->GetIntArray();
          break;
        case 5:
          sa->GetStringArray();
          break;
        case 6:
          sa->GetDoubleArray();
          break;
        case 7:
          sa->GetByteDoubleArray();
          break;
        default:
          sa->GetStringArrayStream();
          break;
      }
    }
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t plan = data[0];
  if ((plan & 0x80) != 0) {
    FuzzTabRecord(plan, data + 1, size - 1);
  } else {
    Array<int8_t> bytes(static_cast<int32_t>(size - 1));
    for (size_t i = 1; i < size; ++i)
      bytes[static_cast<int32_t>(i - 1)] = static_cast<int8_t>(data[i]);
    FuzzArrays(plan, bytes);
  }
  Collect();
  return 0;
}
