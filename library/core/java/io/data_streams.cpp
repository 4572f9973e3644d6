/*
 * Turns numbers and texts into big-endian bytes and back. A read takes its bytes in place from an
 * in-memory source when there is one, and otherwise through the reader's scratch buffer, so the
 * decoders work on a borrowed pointer that they must use up before the next read. A write fills
 * the writer's scratch buffer and sends it on at once. Closing drops the reader or writer, and
 * that missing object is how later fixed-width calls know to raise IOException.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/wrapped_system_stream.h"

namespace java::io {

namespace {

[[noreturn]] void ThrowEnd() {
  throw EOFException(u"Unable to read beyond the end of the stream.");
}

// Reads into `buffer` until `count` bytes have come or the stream ends; returns how many came.
int32_t ReadAll(SystemStream& stream, const Array<int8_t>& buffer, int32_t offset, int32_t count) {
  // One Read may bring fewer bytes than asked for without the stream having ended, so only a
  // result of 0 or less stops the loop.
  int32_t done = 0;
  while (done < count) {
    const int32_t n = stream.Read(buffer, offset + done, count - done);
    if (n <= 0) break;
    done += n;
  }
  return done;
}

// The first byte ends up highest: 0x01, 0x02 gives 0x0102, which is 258. `count` is at most 8, the
// width of the result.
uint64_t BigEndian(const uint8_t* bytes, int32_t count) {
  uint64_t v = 0;
  for (int32_t i = 0; i < count; ++i) v = v << 8 | bytes[i];
  return v;
}

}  // namespace

// `count` must not exceed SCRATCH_SIZE, and the next call overwrites the bytes returned.
const int8_t* detail::BinaryReader::ReadExactly(int32_t count) {
  if (ReadAll(*stream_, scratch_, 0, count) < count) ThrowEnd();
  return scratch_.Data();
}

Array<int8_t> detail::BinaryReader::ReadBytes(int32_t count) {
  // Read in pieces, so that a damaged length cannot make a large buffer before the data runs out.
  constexpr int32_t PIECE = 64 * 1024;
  // The buffer doubles only once it is full: for a count of 200000 it grows from 65536 to 131072
  // to 200000 bytes. A count of 0 skips the loop and returns an empty array.
  Array<int8_t> bytes(std::min(count, PIECE));
  int32_t done = 0;
  while (done < count) {
    if (done == bytes.Length()) {
      Array<int8_t> larger(std::min(count, done * 2));
      std::memcpy(larger.Data(), bytes.Data(), static_cast<size_t>(done));
      bytes = larger;
    }
    const int32_t n = ReadAll(*stream_, bytes, done, bytes.Length() - done);
    // A stream that ends inside a piece still adds what it gave; the following round then gets 0
    // and raises.
    if (n == 0) ThrowEnd();
    done += n;
  }
  return bytes;
}

void detail::BinaryReader::Close() { stream_->Close(); }

void detail::BinaryWriter::Close() { stream_->Close(); }

// Two adapters are made over the same stream: the base class uses one for its untyped reads, `br_`
// the other for typed ones. `stream` is dereferenced here, so it must not be null.
DataInputStream::DataInputStream(Ptr<InputStream> stream)
    : InputStream(New<WrappedSystemStream>(Ref<InputStream>(stream))),
      br_(std::make_unique<detail::BinaryReader>(
          New<WrappedSystemStream>(Ref<InputStream>(stream)))),
      direct_(stream->DirectSource()) {}

const uint8_t* DataInputStream::ReadBytes(int32_t count) {
  // Tested before `direct_`, which Close leaves set, so that in-place reads are refused after
  // closing too.
  if (!br_) throw IOException(u"Cannot access a closed stream.");
  if (direct_) {
    const int8_t* at = nullptr;
    if (direct_->Take(count, at) < count) ThrowEnd();
    return reinterpret_cast<const uint8_t*>(at);
  }
  return reinterpret_cast<const uint8_t*>(br_->ReadExactly(count));
}

bool DataInputStream::ReadBoolean() { return ReadBytes(1)[0] != 0; }

// The byte 0xFF comes back as −1 here and as 255 from ReadUnsignedByte.
int8_t DataInputStream::ReadByte() { return static_cast<int8_t>(ReadBytes(1)[0]); }

int32_t DataInputStream::ReadUnsignedByte() { return ReadBytes(1)[0]; }

char16_t DataInputStream::ReadChar() { return static_cast<char16_t>(BigEndian(ReadBytes(2), 2)); }

// The narrowing cast restores the sign: 0xFFFE is −2 here and 65534 from ReadUnsignedShort.
int16_t DataInputStream::ReadShort() { return static_cast<int16_t>(BigEndian(ReadBytes(2), 2)); }

int32_t DataInputStream::ReadUnsignedShort() {
  return static_cast<int32_t>(BigEndian(ReadBytes(2), 2));
}

int32_t DataInputStream::ReadInt() { return static_cast<int32_t>(BigEndian(ReadBytes(4), 4)); }

int32_t DataInputStream::ReadIntLE() {
  const uint8_t* b = ReadBytes(4);
  // The bytes 01 00 00 00 give 1, where ReadInt would give 16777216. Each byte is widened to
  // unsigned first, so a high top byte is not shifted into the sign of an int.
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 |
                              static_cast<uint32_t>(b[3]) << 24);
}

int64_t DataInputStream::ReadLong() { return static_cast<int64_t>(BigEndian(ReadBytes(8), 8)); }

float DataInputStream::ReadFloat() {
  return std::bit_cast<float>(static_cast<uint32_t>(BigEndian(ReadBytes(4), 4)));
}

double DataInputStream::ReadDouble() { return std::bit_cast<double>(BigEndian(ReadBytes(8), 8)); }

String DataInputStream::ReadUTF() {
  // The length counts bytes, not characters: 00 02 68 69 reads as "hi". This read also raises on a
  // closed stream, before `br_` is used below.
  const int32_t length = ReadUnsignedShort();
  if (direct_) {
    const auto* at = reinterpret_cast<const char*>(ReadBytes(length));
    return String::FromUtf8(std::string_view(at, static_cast<size_t>(length)));
  }
  // The text can be far longer than the scratch buffer, so it gets an array of its own.
  const Array<int8_t> bytes = br_->ReadBytes(length);
  return String::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.Data()), bytes.Length()));
}

void DataInputStream::ReadFully(const Array<int8_t>& b, int32_t off, int32_t len) {
  CheckRange(b, off, len);
  int32_t done = 0;
  // Goes through the untyped Read rather than `br_`, repeating it because one call may return only
  // part of `len`.
  while (done < len) {
    const int32_t n = Read(b, off + done, len - done);
    if (n <= 0) ThrowEnd();
    done += n;
  }
}

void DataInputStream::Close() {
  if (br_) {
    // Dropping `br_` marks the stream closed for typed reads; a second Close skips this part.
    br_->Close();
    br_.reset();
  }
  InputStream::Close();
}

void DataInputStream::Reverse(const Array<int8_t>& data) { std::reverse(data.begin(), data.end()); }

DataOutputStream::DataOutputStream(Ptr<OutputStream> stream)
    : OutputStream(New<WrappedSystemStream>(Ref<OutputStream>(stream))),
      bw_(std::make_unique<detail::BinaryWriter>(
          New<WrappedSystemStream>(Ref<OutputStream>(stream)))) {}

void DataOutputStream::WriteBigEndian(uint64_t bits, int32_t count) {
  if (!bw_) throw IOException(u"Cannot access a closed stream.");
  int8_t* out = bw_->Scratch();
  // Filled from the back, lowest byte last: 0x0102 in 2 bytes becomes 01 02. Bits above `count`
  // bytes are dropped, and `count` may not exceed the scratch size.
  for (int32_t i = count - 1; i >= 0; --i) {
    out[i] = static_cast<int8_t>(bits & 0xFF);
    bits >>= 8;
  }
  bw_->WriteScratch(count);
}

void DataOutputStream::WriteBoolean(bool v) { WriteBigEndian(v ? 1 : 0, 1); }

// Only the low 8 bits are written, so 300 goes out as 44.
void DataOutputStream::WriteByte(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 1); }

void DataOutputStream::WriteChar(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 2); }

// Writes the same bytes as WriteChar and WriteUnsignedShort; the sign matters only to the method
// that reads them back.
void DataOutputStream::WriteShort(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 2); }

void DataOutputStream::WriteUnsignedShort(int32_t v) {
  WriteBigEndian(static_cast<uint32_t>(v), 2);
}

void DataOutputStream::WriteInt(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 4); }

void DataOutputStream::WriteLong(int64_t v) { WriteBigEndian(static_cast<uint64_t>(v), 8); }

void DataOutputStream::WriteFloat(float v) { WriteBigEndian(std::bit_cast<uint32_t>(v), 4); }

void DataOutputStream::WriteDouble(double v) { WriteBigEndian(std::bit_cast<uint64_t>(v), 8); }

void DataOutputStream::WriteUTF(const String& str) {
  if (str.IsNull()) throw NullPointerException(u"WriteUTF: null text");
  const std::string utf8 = str.ToUtf8();
  // Measured in encoded bytes: 40000 letters "é" take 80000 bytes and are refused.
  if (utf8.size() > static_cast<size_t>(MAX_UTF_BYTES)) {
    throw IllegalArgumentException(String::FromUtf8("WriteUTF: " + std::to_string(utf8.size()) +
                                                    " bytes do not fit a 2-byte count"));
  }
  const int32_t length = static_cast<int32_t>(utf8.size());
  Array<int8_t> bytes(length);
  if (length > 0) std::memcpy(bytes.Data(), utf8.data(), utf8.size());
  // Comes first because the reader needs the count before the text, and because it raises on a
  // closed stream before `bw_` is dereferenced. An empty text is written as the count 0 alone.
  WriteUnsignedShort(length);
  bw_->Write(bytes);
}

void DataOutputStream::Close() {
  if (bw_) {
    bw_->Close();
    bw_.reset();
  }
  OutputStream::Close();
}

void DataOutputStream::Reverse(const Array<int8_t>& data) {
  std::reverse(data.begin(), data.end());
}

}  // namespace java::io
