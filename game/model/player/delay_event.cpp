// A delayed event: its making and its saved record.

#include "game/model/player/delay_event.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::game {

using selka::tessel::util::StreamUtil;

DelayEvent::DelayEvent() = default;

DelayEvent::DelayEvent(int32_t eventID) { _init(eventID, CHAR_TYPE_NONE, 0, u""); }

DelayEvent::DelayEvent(int32_t eventID, int32_t charType, int32_t charIndex,
                       const String& repPara) {
  _init(eventID, charType, charIndex, repPara);
}

// Leaves `exeLine_`, `active_` and `delayFrame_` alone: a newly built event has them at 0 from the
// header, while a call on an event already under way would keep its progress.
void DelayEvent::_init(int32_t eventID, int32_t charType, int32_t charIndex,
                       const String& repPara) {
  eventID_ = eventID;
  charType_ = charType;
  charIndex_ = charIndex;
  repParam_ = repPara;
}

// The record carries no tags or version, so Load must read the same seven fields in the same order
// and widths; `active_` alone is a single byte, and the text comes last.
void DelayEvent::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(eventID_);
  os->WriteInt(exeLine_);
  os->WriteByte(active_);
  os->WriteInt(delayFrame_);
  os->WriteInt(charType_);
  os->WriteInt(charIndex_);
  StreamUtil::WriteString(os, repParam_);
}

void DelayEvent::Load(Ptr<java::io::DataInputStream> var_is) {
  eventID_ = var_is->ReadInt();
  exeLine_ = var_is->ReadInt();
  active_ = var_is->ReadByte();
  delayFrame_ = var_is->ReadInt();
  charType_ = var_is->ReadInt();
  charIndex_ = var_is->ReadInt();
  repParam_ = StreamUtil::ReadString(var_is);
}

}  // namespace marrowtide::game
