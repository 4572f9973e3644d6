/*
 * Both touch component members leave their argument unread and pass their own name to NotBuilt, so
 * no list is kept here.
 */
#include "library/core/exception.h"
#include "library/input/surface_manager_base.h"

namespace selka::tessel::surface {

bool SurfaceBase::ExistTouchComponent(Ptr<TouchComponent>) {
  NotBuilt("SurfaceBase::ExistTouchComponent");
}
void SurfaceBase::AddTouchComponent(Ptr<TouchComponent>) {
  NotBuilt("SurfaceBase::AddTouchComponent");
}

}  // namespace selka::tessel::surface
