/*
 * Ends three application calls in NotBuilt; the function given to RunOnUiThread is unnamed there,
 * so it is not run.
 */
#include "library/app/i_application.h"

#include "library/core/exception.h"

namespace selka::tessel::ui {

void IApplication::RunOnUiThread(std::function<void()>, bool) {
  NotBuilt("IApplication::RunOnUiThread");
}
String IApplication::GetProperty(const String&) { NotBuilt("IApplication::GetProperty"); }
int IApplication::GetScaleRatio(bool) { NotBuilt("IApplication::GetScaleRatio"); }

}  // namespace selka::tessel::ui
