#include "library/platform/lineup_manager.h"

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"
#include "library/render/image/image.h"

namespace selka::tessel::lineup {

using util::StreamUtil;

Ptr<LineupManager> LineupManager::GetInstance() { return instance_.Get(); }

Array<int8_t> LineupManager::Write() {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteShort(os, showCount_.Length());
  for (int32_t i = 0; i < showCount_.Length(); ++i) StreamUtil::WriteByte(os, showCount_[i]);
  return os->ToByteArray();
}

void LineupManager::Load(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  const int32_t length = StreamUtil::ReadShort(in);
  if (length < 0 || length > in->Available()) throw IOException(u"show counts cut short");
  Array<int32_t> counts(length);
  for (int32_t i = 0; i < length; ++i) counts[i] = StreamUtil::ReadByte(in);
  showCount_ = counts;
}

void LineupManager::UnloadImage() {
  for (int32_t i = 0; i < lineupList_.Length(); ++i) {
    if (lineupList_[i] && lineupList_[i]->image_) lineupList_[i]->UnloadImage();
  }
}

void LineupData::UnloadImage() {
  if (image_) image_->Dispose();
  image_ = nullptr;
}

String LineupData::GetFileName() const {
  return u"gm" + String::FromInt(gameId_) + file_ + u".png";
}

}  // namespace selka::tessel::lineup
