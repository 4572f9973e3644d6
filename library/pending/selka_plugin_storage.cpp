/*
 * Preference and toast calls end in NotBuilt, which receives the member's name; keys, bytes and
 * texts are not read.
 */
#include "library/core/exception.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::native {

void SelkaPlugin::PutPreference(const String&, const Array<int8_t>&) {
  NotBuilt("SelkaPlugin::PutPreference");
}
// No return statement follows, so NotBuilt must not come back here.
Array<int8_t> SelkaPlugin::GetPreference(const String&) { NotBuilt("SelkaPlugin::GetPreference"); }
void SelkaPlugin::RemovePreference(const String&) { NotBuilt("SelkaPlugin::RemovePreference"); }
Array<String> SelkaPlugin::GetPreferenceKeys() { NotBuilt("SelkaPlugin::GetPreferenceKeys"); }
void SelkaPlugin::ShowToast(const String&, int32_t) { NotBuilt("SelkaPlugin::ShowToast"); }

}  // namespace selka::tessel::native
