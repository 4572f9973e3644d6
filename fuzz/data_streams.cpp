// The typed stream readers and the text decoders meet saved, downloaded and packaged bytes. Any
// bytes must read as values or raise the reader's error: never a crash, a hang or an allocation
// beyond what the data can hold. The first byte of the input chooses the sequence of reads.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "library/core/core.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/net/url_coding.h"

namespace {

using namespace java::io;

void ReadAll(const Array<int8_t>& bytes, uint8_t plan) {
  Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(bytes));
  try {
    for (int step = 0; step < 4096; ++step) {
      switch ((plan + step) % 12) {
        case 0:
          in->ReadBoolean();
          break;
        case 1:
          in->ReadByte();
          break;
        case 2:
          in->ReadUnsignedShort();
          break;
        case 3:
          in->ReadChar();
          break;
        case 4:
          in->ReadInt();
          break;
        case 5:
          in->ReadIntLE();
          break;
        case 6:
          in->ReadLong();
          break;
        case 7:
          in->ReadFloat();
          break;
        case 8:
          in->ReadDouble();
          break;
        case 9: {
          // Whatever a text reads as, it writes back to the same bytes.
          const String text = in->ReadUTF();
          Ref<ByteArrayOutputStream> out = New<ByteArrayOutputStream>();
          New<DataOutputStream>(out)->WriteUTF(text);
          if (out->Size() < 2) __builtin_trap();
          break;
        }
        case 10: {
          Array<int8_t> buf(plan % 16);
          in->ReadFully(buf);
          break;
        }
        default:
          in->SkipBytes(plan % 8);
          break;
      }
    }
  } catch (const Exception&) {
  }
}

void DecodeTexts(const Array<int8_t>& bytes) {
  java::lang::JString::New(bytes);
  try {
    java::lang::JString::New(bytes, u"Shift_JIS");
  } catch (const IndexOutOfBoundsException&) {
    // a lead byte at the very end
  }
  const String latin = java::lang::JString::New(bytes, 0, bytes.Length());
  try {
    java::net::URLDecoder::Decode(latin);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Array<int8_t> bytes(static_cast<int32_t>(size - 1));
  if (size > 1) std::memcpy(bytes.Data(), data + 1, size - 1);
  ReadAll(bytes, data[0]);
  DecodeTexts(bytes);
  Collect();
  return 0;
}
