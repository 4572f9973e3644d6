#include "library/platform/native_dialog.h"

#include "library/platform/platform_call.h"
#include "library/util/log.h"

namespace selka::tessel::native::util {

Array<String> Dialog::ShowTesselDialog(const std::vector<Argument>& args) {
  return ShowTesselDialog(nullptr, args);
}

Array<String> Dialog::ShowTesselDialog(const OnClosed& /*onClosed*/,
                                       const std::vector<Argument>& args) {
  return OnUiThread([&]() -> Array<String> {
    if (IsEditor() && !args.empty()) {
      selka::tessel::util::Log::Info(u"[Dialog] no desktop dialog program: " + args[0].text);
    }
    return nullptr;
  });
}

}  // namespace selka::tessel::native::util
