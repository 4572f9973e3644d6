#pragma once

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::game {

// One run of a fixed story event that waits or is under way: which event, the next line of its
// script, the ticks it still waits, whether it has ended, and the character and text its lines
// refer to. The play-through keeps a stack of them, which the event runner advances once a tick
// and which is saved with the play-through.
class DelayEvent : public Object {
 public:
  // No character.
  static constexpr int32_t CHAR_TYPE_NONE = -99;

  // An empty event, to be read by Load.
  DelayEvent();
  // Event `eventID`, for no character and with no text.
  explicit DelayEvent(int32_t eventID);
  // Event `eventID` for a character, with the text that replaces its placeholders.
  DelayEvent(int32_t eventID, int32_t charType, int32_t charIndex, const String& repPara);
  void _init(int32_t eventID, int32_t charType, int32_t charIndex, const String& repPara);

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_is);

  // The index of the fixed event in AppData's `eventList_`.
  int32_t eventID_ = 0;
  // The next line of the event's script.
  int32_t exeLine_ = 0;
  // 1 once the event has run all its lines.
  int8_t active_ = 0;
  // Ticks still to wait before the next line.
  int32_t delayFrame_ = 0;
  int32_t charType_ = CHAR_TYPE_NONE;
  int32_t charIndex_ = 0;
  // Replaces the placeholders of the event's texts.
  String repParam_ = u"";
};

}  // namespace marrowtide::game
