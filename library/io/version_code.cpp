/*
 * Puts a version header in front of in-memory data and checks it when the data is read back.
 * OpenWrite and OpenRead return streams whose constructors write or read the header, so callers
 * see just the content behind it. A reading stream also works on the stack of the VersionCode that
 * opened it: it pushes the stored version, and its Dispose must run to take it off again.
 */
#include "library/io/version_code.h"

#include <string>

#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/stream_util.h"

namespace selka::common::ver {

using selka::tessel::util::StreamUtil;

Ref<java::io::ByteArrayOutputStream> VersionCode::OpenWrite() {
  return New<VersionOutputStream>(this);
}

Ref<java::io::ByteArrayInputStream> VersionCode::OpenRead(const Array<int8_t>& data) {
  return New<VersionInputStream>(data, this);
}

Ref<java::io::ByteArrayInputStream> VersionCode::OpenRead(Ptr<selka::tessel::util::JarInflater> jar,
                                                          const String& file) {
  if (!jar->Exist(file)) return nullptr;
  return OpenRead(selka::tessel::io::ToSigned(jar->GetData(file)));
}

VersionOutputStream::VersionOutputStream(Ptr<VersionCode> version) : version_(version) {
  StreamUtil::WriteInt(this, version_->Version());
}

void VersionOutputStream::Dispose() { Flush(); }

VersionInputStream::VersionInputStream(const Array<int8_t>& data, Ptr<VersionCode> version)
    : ByteArrayInputStream(data), version_(version) {
  const int32_t stored = StreamUtil::ReadInt(this);
  if (stored > version_->Latest()) {
    // The message is the one players have always been shown.
    // clang-format off
    static constexpr char16_t TOO_NEW[] = u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。データバージョン[";
    // clang-format on
    throw Exception(String(TOO_NEW) + String::FromInt(stored) + u"] > アプリバージョン[" +
                    String::FromInt(version_->Latest()) + u"]");
  }
  version_->Push(stored);
  pushed_ = true;
}

void VersionInputStream::Dispose() {
  // With 5 and then 3 pushed, a second pop would drop the outer reader's 5.
  if (pushed_) version_->Pop();
  pushed_ = false;
  Close();
}

}  // namespace selka::common::ver
