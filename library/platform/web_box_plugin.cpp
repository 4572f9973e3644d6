/*
 * Drives two web views through Java calls that run as tasks on the UI thread. The tab variant
 * needs Create first: it builds one custom-tab intent and keeps it with the activity, LoadUrl
 * launches that intent for each address, and Dispose releases both. The older variant keeps no
 * state here beyond its class handle and forwards its calls by method name. In the editor neither
 * variant calls Java.
 */
#include "library/platform/web_box_plugin.h"

// The browser tab is built from the platform's custom-tab support: the support library's builder
// where the device has it, else the newer library's, with the browser package that the helper
// class names. The older view is the plug-in's own Java class.

#include "host/phone/phone.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"

namespace selka::tessel::native {

namespace {

constexpr char HELPER_CLASS[] = "org.chromium.customtabsclient.shared.CustomTabsHelper";
constexpr char BUILDER_CLASS[] = "android.support.customtabs.CustomTabsIntent$Builder";
constexpr char NEWER_BUILDER_CLASS[] = "androidx.browser.customtabs.CustomTabsIntent$Builder";
constexpr char URI_CLASS[] = "android.net.Uri";
constexpr char VIEW_CLASS[] = "plugin.WebBox";

// The browser tab's state, written only on the UI thread: the activity that the tab opens over
// and the built custom-tab intent that every page load reuses.
Ref<JavaObject>& activity_ = *new Ref<JavaObject>;
// Both holders are allocated once and never deleted, so no destructor drops a Java handle while
// the program exits.
Ref<JavaObject>& customTabsIntent_ = *new Ref<JavaObject>;

// The older view's class, bound on first use.
Ptr<JavaClass> ViewClass() {
  static Ref<JavaClass>& view = *new Ref<JavaClass>;
  // The handle is stored only after a successful bind; if binding throws, it stays empty and the
  // next call tries again.
  if (!view) view = Guarded([] { return JavaClass::Bind(VIEW_CLASS); });
  return view;
}

// The support library's builder, or else the newer library's; none when neither is there.
Ref<JavaObject> MakeBuilder() {
  for (const char* name : {BUILDER_CLASS, NEWER_BUILDER_CLASS}) {
    // A failure for one name is swallowed so that the next name gets its turn.
    try {
      return Guarded([&] { return JavaClass::Bind(name)->Construct(); });
    } catch (const Exception&) {
    }
  }
  return nullptr;
}

// Answers false instead of throwing when an Exception is raised, so Create can report that there
// is no tab.
bool PrepareTab() {
  // Declared outside the try block so that the catch below can release whichever of them was
  // already bound.
  Ref<JavaClass> player;
  Ref<JavaClass> helper;
  try {
    player = Guarded([] { return JavaClass::Bind(host::phone::ENGINE_PLAYER_CLASS); });
    helper = Guarded([] { return JavaClass::Bind(HELPER_CLASS); });
    Ref<JavaObject> builder = MakeBuilder();
    if (!builder) {
      player->Release();
      helper->Release();
      return false;
    }
    Guarded([&] {
      // The activity comes first because the helper needs it to choose the browser package, and
      // LoadUrl later launches from it.
      activity_ = ObjectFromJava(player->Get("currentActivity"));
      Ref<JavaObject> titled = ObjectFromJava(builder->Call("setShowTitle", {false}));
      customTabsIntent_ = ObjectFromJava(titled->Call("build"));
      Ref<JavaObject> intent = ObjectFromJava(customTabsIntent_->Get("intent"));
      const host::java::Value browser =
          helper->Call("getPackageNameToUse", {ToJava(Ptr<JavaObject>(activity_))});
      // Setting the package on the inner intent ties later launches to that browser. The intent
      // belongs to the kept custom-tab intent, so this is needed once, not at each page load.
      intent->Call("setPackage", {browser});
      return 0;
    });
    builder->Release();
  } catch (const Exception&) {
    if (player) player->Release();
    if (helper) helper->Release();
    return false;
  }
  player->Release();
  helper->Release();
  return true;
}

}  // namespace

bool WebBoxPlugin::Create() {
  // The editor test stands first, so no Java class is bound there.
  return OnUiThread([] { return !IsEditor() && PrepareTab(); });
}

void WebBoxPlugin::SetViewRect(int32_t, int32_t, int32_t, int32_t) {
  // The tab takes no rectangle from here; the empty task leaves just the pass through the UI
  // thread.
  OnUiThread([] {});
}

void WebBoxPlugin::LoadUrl(const String& url) {
  OnUiThread([&] {
    if (IsEditor()) return;
    Ref<JavaClass> uri = Guarded([] { return JavaClass::Bind(URI_CLASS); });
    try {
      // Without a successful Create, or after Dispose, there is no intent to launch, and the
      // caller gets an exception, not a silent return.
      if (!customTabsIntent_) throw IllegalStateException(u"no browser tab prepared");
      Guarded([&] {
        const host::java::Value address = uri->Call("parse", {ToJava(url)});
        return customTabsIntent_->Call("launchUrl", {ToJava(Ptr<JavaObject>(activity_)), address});
      });
    } catch (...) {
      uri->Release();
      throw;
    }
    uri->Release();
  });
}

void WebBoxPlugin::Dispose() {
  OnUiThread([] {
    if (IsEditor()) return;
    if (customTabsIntent_) customTabsIntent_->Release();
    if (activity_) activity_->Release();
    // Clearing the holders makes a second Dispose do nothing and makes LoadUrl refuse until Create
    // has run again.
    customTabsIntent_ = nullptr;
    activity_ = nullptr;
  });
}

bool WebBoxPlugin::Visible() {
  OnUiThread([] {});
  // The tab's state is not asked for: the answer is true even before Create and after Dispose.
  return true;
}

void WebBoxPlugin::SetVisible(bool) {
  OnUiThread([] {});
}

void WebBoxPlugin::SetJavaScriptEnabled(bool) {
  OnUiThread([] {});
}

void WebBoxPlugin::OpenAuthWebView(const String&) {
  OnUiThread([] {});
}

bool WebBoxPluginOld::Create() {
  return OnUiThread([] {
    if (IsEditor()) return false;
    // The Java method's result is not used; true means that the call came back without an
    // exception.
    Guarded([] { return ViewClass()->Call("create"); });
    return true;
  });
}

void WebBoxPluginOld::SetViewRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  OnUiThread([&] {
    if (IsEditor()) return;
    Guarded([&] { return ViewClass()->Call("setViewRect", {x, y, width, height}); });
  });
}

void WebBoxPluginOld::LoadUrl(const String& url) {
  OnUiThread([&] {
    if (IsEditor()) return;
    Guarded([&] { return ViewClass()->Call("loadUrl", {ToJava(url)}); });
  });
}

void WebBoxPluginOld::Dispose() {
  OnUiThread([] {
    if (IsEditor()) return;
    Guarded([] { return ViewClass()->Call("dispose"); });
  });
}

bool WebBoxPluginOld::Visible() {
  return OnUiThread([] {
    if (IsEditor()) return false;
    // Here the Java result matters, so it is converted to bool; the editor answers false without
    // asking.
    return FromJava<bool>(Guarded([] { return ViewClass()->Call("visible"); }));
  });
}

void WebBoxPluginOld::SetVisible(bool visible) {
  OnUiThread([&] {
    if (IsEditor()) return;
    Guarded([&] { return ViewClass()->Call("setVisible", {visible}); });
  });
}

void WebBoxPluginOld::SetJavaScriptEnabled(bool) {
  OnUiThread([] {});
}

void WebBoxPluginOld::OpenAuthWebView(const String&) {
  OnUiThread([] {});
}

}  // namespace selka::tessel::native
