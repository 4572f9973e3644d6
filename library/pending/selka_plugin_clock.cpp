/*
 * Neither clock member reads its arguments or touches a clock: control passes straight to
 * NotBuilt, which must not return.
 */
#include "library/core/exception.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::native {

bool SelkaPlugin::SetClockTime(int64_t, int32_t) { NotBuilt("SelkaPlugin::SetClockTime"); }
int64_t SelkaPlugin::GetClockTime() { NotBuilt("SelkaPlugin::GetClockTime"); }

}  // namespace selka::tessel::native
