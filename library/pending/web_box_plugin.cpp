// The platform's web views, which the in-game web box drives.

#include "library/platform/web_box_plugin.h"
#include "library/core/exception.h"

namespace selka::tessel::native {

// Create and Visible have no return statement, so they depend on NotBuilt not returning.
bool WebBoxPlugin::Create() { NotBuilt("WebBoxPlugin::Create"); }
// The four numbers stay unnamed because nothing reads them.
void WebBoxPlugin::SetViewRect(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("WebBoxPlugin::SetViewRect");
}
void WebBoxPlugin::LoadUrl(const String&) { NotBuilt("WebBoxPlugin::LoadUrl"); }
void WebBoxPlugin::Dispose() { NotBuilt("WebBoxPlugin::Dispose"); }
bool WebBoxPlugin::Visible() { NotBuilt("WebBoxPlugin::Visible"); }
void WebBoxPlugin::SetVisible(bool) { NotBuilt("WebBoxPlugin::SetVisible"); }
void WebBoxPlugin::SetJavaScriptEnabled(bool) { NotBuilt("WebBoxPlugin::SetJavaScriptEnabled"); }
void WebBoxPlugin::OpenAuthWebView(const String&) { NotBuilt("WebBoxPlugin::OpenAuthWebView"); }

// The second class has the same eight members and parameters but shares no code with WebBoxPlugin,
// so a change to one does not reach the other. The class name in each text given to NotBuilt keeps
// the two apart.
bool WebBoxPluginOld::Create() { NotBuilt("WebBoxPluginOld::Create"); }
void WebBoxPluginOld::SetViewRect(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("WebBoxPluginOld::SetViewRect");
}
void WebBoxPluginOld::LoadUrl(const String&) { NotBuilt("WebBoxPluginOld::LoadUrl"); }
void WebBoxPluginOld::Dispose() { NotBuilt("WebBoxPluginOld::Dispose"); }
bool WebBoxPluginOld::Visible() { NotBuilt("WebBoxPluginOld::Visible"); }
void WebBoxPluginOld::SetVisible(bool) { NotBuilt("WebBoxPluginOld::SetVisible"); }
void WebBoxPluginOld::SetJavaScriptEnabled(bool) {
  NotBuilt("WebBoxPluginOld::SetJavaScriptEnabled");
}
// The address is not read, and no view is opened before NotBuilt is called.
void WebBoxPluginOld::OpenAuthWebView(const String&) {
  NotBuilt("WebBoxPluginOld::OpenAuthWebView");
}

}  // namespace selka::tessel::native
