// The screen stack's screenshots, which the key step asks for on desktops.

#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"

namespace selka::tessel::form {

void FormManagerBase::Capture(Ptr<surface::SurfaceBase>, Array<String>, OnCaptureCompleted, bool,
                              bool) {
  NotBuilt("FormManagerBase::Capture");
}

}  // namespace selka::tessel::form
