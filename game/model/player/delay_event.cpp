// The making of a delayed event.

#include "game/model/player/delay_event.h"

namespace marrowtide::game {

DelayEvent::DelayEvent() = default;

DelayEvent::DelayEvent(int32_t eventID) { _init(eventID, CHAR_TYPE_NONE, 0, u""); }

DelayEvent::DelayEvent(int32_t eventID, int32_t charType, int32_t charIndex,
                       const String& repPara) {
  _init(eventID, charType, charIndex, repPara);
}

void DelayEvent::_init(int32_t eventID, int32_t charType, int32_t charIndex,
                       const String& repPara) {
  eventID_ = eventID;
  charType_ = charType;
  charIndex_ = charIndex;
  repParam_ = repPara;
}

}  // namespace marrowtide::game
