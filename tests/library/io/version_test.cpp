/*
 * Checks how data carries its version, and how enums, vectors, secure holders and old texts are
 * stored. VersionCode puts a four-byte version ahead of the data, while StreamUtil's mark starts
 * with the letters VER. Both keep the current version on a stack: opening or reading versioned
 * data pushes a version, and disposing of the stream or scope takes it off again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "library/core/collections/enum_array.h"
#include "library/io/stream_util.h"
#include "library/io/version_code.h"
#include "library/util/vector3d.h"
#include "tests/library/io/bytes.h"

using selka::common::ver::VersionCode;
using namespace selka::tessel::util;
using selka::tessel::secure::XInt;
using selka::tessel::secure::XString;

namespace {

using io_test::B;
using io_test::Hex;

// The values have gaps, so an enum's position in the table cannot pass for its number.
enum class Sail { Square = 0, Lateen = 2, Junk = 9 };

Ref<java::io::ByteArrayInputStream> In(const Array<int8_t>& bytes) {
  return New<java::io::ByteArrayInputStream>(bytes);
}

}  // namespace

template <>
struct selka::tessel::util::EnumValues<Sail> {
  // Junk has no entry and is therefore stored by its number, as the enum test shows.
  static constexpr EnumEntry<Sail> entries[] = {{Sail::Square, u"Square"},
                                                {Sail::Lateen, u"Lateen"}};
};

TEST(VersionCode, StackAndHeader) {
  Ref<VersionCode> code = New<VersionCode>(5);
  EXPECT_EQ(code->Version(), 5);
  code->Push(3);
  EXPECT_EQ(code->Version(), 3);
  code->Pop();
  // One Pop more than there were pushes leaves the first version, 5, in place.
  code->Pop();
  EXPECT_EQ(code->Version(), 5);

  Ref<VersionCode> two = New<VersionCode>(2);
  // OpenWrite has already written the version when it returns, so the caller's 7 follows the four
  // bytes of 2.
  Ref<java::io::ByteArrayOutputStream> out = two->OpenWrite();
  StreamUtil::WriteByte(out, 7);
  out->Dispose();
  EXPECT_EQ(Hex(out->ToByteArray()), (std::vector<int>{0, 0, 0, 2, 7}));

  // Older data is accepted, and its version 1 is the current one until the stream is disposed of.
  // The second Dispose must not pop again.
  Ref<java::io::ByteArrayInputStream> in = two->OpenRead(B({0, 0, 0, 1, 7}));
  EXPECT_EQ(two->Version(), 1);
  EXPECT_EQ(StreamUtil::ReadByte(in), 7);
  in->Dispose();
  in->Dispose();
  EXPECT_EQ(two->Version(), 2);

  try {
    two->OpenRead(B({0, 0, 0, 3}));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。"
              u"データバージョン[3] > アプリバージョン[2]");
  }
  // The refused open must not leave the data's version 3 on the stack.
  EXPECT_EQ(two->Version(), 2);
  // Three bytes are too few for the version itself.
  EXPECT_THROW(two->OpenRead(B({0, 0, 1})), EOFException);
}

TEST(VersionCode, StreamMarks) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  // The mark is the three letters and the version as an int: 1000 is 0x3E8.
  StreamUtil::WriteVersion(out, 1000)->Dispose();
  EXPECT_EQ(Hex(out->ToByteArray()), (std::vector<int>{'V', 'E', 'R', 0, 0, 3, 0xE8}));

  Ref<java::io::ByteArrayInputStream> in = In(out->ToByteArray());
  // Reading takes the whole mark from the stream and makes 1000 its version until the scope is
  // disposed of.
  Ref<StreamUtil::VersionObject> scope = StreamUtil::ReadVersion(in);
  EXPECT_EQ(in->Version(), 1000);
  EXPECT_EQ(in->Available(), 0);
  scope->Dispose();
  EXPECT_EQ(in->Version(), 0);
  // This version belongs to someone else; a scope that popped twice would remove it.
  in->PushVersion(4);
  scope->Dispose();  // a second disposal pops nothing
  EXPECT_EQ(in->Version(), 4);

  // 0x3E9 is 1001, one above the version accepted earlier, and is not taken for a mark. All seven
  // bytes stay available as ordinary data, as do the six of the short mark below.
  Ref<java::io::ByteArrayInputStream> foreign = In(B({'V', 'E', 'R', 0, 0, 3, 0xE9}));
  StreamUtil::ReadVersion(foreign);
  EXPECT_EQ(foreign->Version(), 0);
  EXPECT_EQ(foreign->Available(), 7);
  Ref<java::io::ByteArrayInputStream> shortData = In(B({'V', 'E', 'R', 0, 0, 1}));
  StreamUtil::ReadVersion(shortData);
  EXPECT_EQ(shortData->Available(), 6);
}

TEST(StreamUtil, EnumsByName) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  // A named value is stored as a string, its length 6 and then the letters. Junk becomes the text
  // "9", which reads back as the number.
  StreamUtil::WriteEnum(out, Sail::Lateen);
  StreamUtil::WriteEnum(out, Sail::Junk);
  EXPECT_EQ(Hex(out->ToByteArray()),
            (std::vector<int>{0, 0, 0, 6, 'L', 'a', 't', 'e', 'e', 'n', 0, 0, 0, 1, '9'}));
  Ref<java::io::ByteArrayInputStream> in = In(out->ToByteArray());
  EXPECT_EQ(StreamUtil::ReadEnum<Sail>(in), Sail::Lateen);
  EXPECT_EQ(StreamUtil::ReadEnum<Sail>(in), Sail::Junk);
  // "x" is neither a name in the table nor a number, so it raises.
  EXPECT_THROW(StreamUtil::ReadEnum<Sail>(In(B({0, 0, 0, 1, 'x'}))), IllegalArgumentException);
}

TEST(StreamUtil, VectorsAndSecureHolders) {
  // These are ten-thousandths again: 10000, 0 and -10000 give 1, 0 and -1.
  Ref<selka::tessel::m3d4::util3d::Vector3D> old = StreamUtil::ReadVector3D_iOS_OLD(
      In(B({0, 0, 0x27, 0x10, 0, 0, 0, 0, 0xFF, 0xFF, 0xD8, 0xF0})));
  EXPECT_EQ(old->x_, 1.0f);
  EXPECT_EQ(old->y_, 0.0f);
  EXPECT_EQ(old->z_, -1.0f);
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteVector3D(out, old);
  EXPECT_EQ(StreamUtil::ReadVector3D(In(out->ToByteArray()))->z_, -1.0f);

  Ref<java::io::ByteArrayOutputStream> holders = New<java::io::ByteArrayOutputStream>();
  // Holders are stored as the plain values they hold: a length of -1 for the null string, a count
  // of 2 with the ints 1 and -1, then length 1 and "a".
  StreamUtil::WriteString(holders, Ptr<XString>());
  StreamUtil::WriteArray(holders, Array<XInt>::Of({XInt(1), XInt(-1)}), 4);
  StreamUtil::WriteObject(holders, Ref<XString>(New<XString>(u"a")));
  EXPECT_EQ(Hex(holders->ToByteArray()),
            (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0,    0, 0, 2, 0, 0,  0,
                              1,    0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 'a'}));
  Ref<java::io::ByteArrayInputStream> in = In(holders->ToByteArray());
  EXPECT_TRUE(StreamUtil::ReadObjectOf<Ref<XString>>(in) == nullptr);
  EXPECT_EQ(StreamUtil::ReadArray<XInt>(in, 4)[1].Value(), -1);
  EXPECT_EQ(StreamUtil::ReadObjectOf<Ref<XString>>(in)->Value(), u"a");
}

// 0x82 cannot begin a character in UTF-8, so the first pair of bytes is read as Shift_JIS.
TEST(StreamUtil, StoredShiftJisTextsStillRead) {
  // "あ" in Shift_JIS.
  EXPECT_EQ(StreamUtil::ReadString(In(B({0, 0, 0, 2, 0x82, 0xA0}))), u"あ");
  // The same letter in UTF-8 takes three bytes, and must not be mistaken for Shift_JIS.
  EXPECT_EQ(StreamUtil::ReadString(In(B({0, 0, 0, 3, 0xE3, 0x81, 0x82}))), u"あ");
}
