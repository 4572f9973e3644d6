#pragma once

// The notice windows of the port (a finished building, a treasure's finished improvement) slide
// in from the left over the screens below, with the notice's sound as they start.

#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::form {

class SubForm;

// Where the window starts, left of the screen.
inline constexpr int32_t NOTICE_SLIDE_FROM = -240;
// The notice's steps: sliding in, then waiting for the player.
inline constexpr int32_t NOTICE_STEP_SLIDE = 0;
inline constexpr int32_t NOTICE_STEP_WAIT = 1;

// One update of a notice: the screens below are drawn again and, while `processStep_` is the
// slide, the window moves on (`value1_` marks the sound as played, `frame_` counts the slide);
// true while it still slides, so that the step reads no key yet. The opener sets `windowAddX_`
// to NOTICE_SLIDE_FROM.
bool StepNoticeSlide(Ptr<SubForm> form);

}  // namespace marrowtide::form
