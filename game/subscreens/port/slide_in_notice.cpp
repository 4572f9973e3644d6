/*
 * Drives a notice's slide from counters held in the form, which must start at zero for the sound
 * and the full travel.
 */
#include "game/subscreens/port/slide_in_notice.h"

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/util/graph.h"

namespace marrowtide::form {

namespace {

constexpr int32_t SLIDE_FRAMES = 10;
constexpr int32_t SE_NOTICE = 26;

}  // namespace

bool StepNoticeSlide(Ptr<SubForm> form) {
  form->DrawAllForms();
  if (form->processStep_ != NOTICE_STEP_SLIDE) return false;
  if (form->value1_ == 0) {
    form->value1_ = 1;
    main::AppData::GetInstance()->PlaySe(SE_NOTICE);
  }
  ++form->frame_;
  // Updates 1 to 9 ease from -240 towards 0; the 10th lands on exactly 0 and still returns true.
  if (form->frame_ < SLIDE_FRAMES) {
    form->windowAddX_ =
        selka::tessel::graph::Graph::Easing(NOTICE_SLIDE_FROM, 0, SLIDE_FRAMES, form->frame_, 100);
  } else {
    form->windowAddX_ = 0;
    form->processStep_ = NOTICE_STEP_WAIT;
  }
  return true;
}

}  // namespace marrowtide::form
