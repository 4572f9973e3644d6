/*
 * Checks which Java calls the two web views make, by standing recording objects in for the Android
 * classes. The objects share one log, so a test compares whole call sequences and not just single
 * calls. The newer view has to find the tab builder, the browser helper and the address class
 * before Create succeeds; the older one goes through a single plug-in class. Calls that must do
 * nothing are checked by the log staying empty.
 */
#include "library/platform/web_box_plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/device/java.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/fresh_process.h"

namespace platform_test {
namespace {

namespace java = host::java;
using selka::tessel::native::WebBoxPlugin;
using selka::tessel::native::WebBoxPluginOld;

// A Java object that writes each call as "method(arguments)" into a shared log.
java::ObjectRef Recorder(const std::string& name, std::shared_ptr<std::vector<std::string>> log,
                         const std::vector<std::string>& methods, java::Value result = {}) {
  // The object is made as a Class although an ObjectRef is returned. That is why callers may cast
  // the result back to Class and register it.
  auto object = std::make_shared<java::Class>(name);
  for (const std::string& method : methods) {
    // The log pointer, method name and result are captured by value, so the handler outlives this
    // call. It gives the same result whatever the arguments are.
    object->Define(method, [log, method, result](java::Object&, const java::Args& args) {
      std::string line = method + "(";
      for (size_t i = 0; i < args.size(); ++i) {
        // The comma depends on the position alone, so an argument of a kind not handled below
        // still shows as an empty place. Objects are written as "object", since they have no text
        // to compare.
        if (i > 0) line += ",";
        if (const auto* text = std::get_if<std::string>(&args[i])) line += *text;
        if (const auto* number = std::get_if<int32_t>(&args[i])) line += std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&args[i])) line += *flag ? "true" : "false";
        if (std::holds_alternative<java::ObjectRef>(args[i])) line += "object";
      }
      log->push_back(line + ")");
      return result;
    });
  }
  return object;
}

class WebBoxPluginTest : public PlatformTest {
 protected:
  // The newer custom-tab library only, the helper and the address class.
  void InstallTabs() {
    auto intent = Recorder("android.content.Intent", log_, {"setPackage"});
    auto tabs = Recorder("CustomTabsIntent", log_, {"launchUrl"});
    // The library reaches the intent through this field of the finished tab, and setPackage on it
    // names the browser.
    tabs->Set("intent", intent);
    auto builder =
        std::make_shared<java::Class>("androidx.browser.customtabs.CustomTabsIntent$Builder");
    builder->DefineConstructor([this, tabs](const java::Args&) {
      auto made = std::make_shared<java::Object>("Builder");
      // The builder answers itself; a weak link, or it would own itself for ever.
      const std::weak_ptr<java::Object> self = made;
      // The library chains its calls, so setShowTitle has to hand back the builder. The lock
      // succeeds because the builder is alive while one of its methods runs.
      made->Define("setShowTitle", [this, self](java::Object&, const java::Args& args) {
        log_->push_back(std::string("setShowTitle(") +
                        (java::As<bool>(args[0]) ? "true" : "false") + ")");
        return java::Value(java::ObjectRef(self.lock()));
      });
      // This call is not logged, so the expected sequences below have no entry for it.
      made->Define("build", [tabs](java::Object&, const java::Args&) {
        return java::Value(java::ObjectRef(tabs));
      });
      return made;
    });
    java::RegisterClass(builder);
    // The helper answers "com.browser" for any context, and that name should turn up again in the
    // setPackage entry.
    auto helper = std::static_pointer_cast<java::Class>(
        Recorder("org.chromium.customtabsclient.shared.CustomTabsHelper", log_,
                 {"getPackageNameToUse"}, std::string("com.browser")));
    java::RegisterClass(helper);
    // A plain string takes the place of the address object, which makes it visible in the log as
    // launchUrl's second argument.
    auto uri = std::static_pointer_cast<java::Class>(
        Recorder("android.net.Uri", log_, {"parse"}, std::string("parsed")));
    java::RegisterClass(uri);
  }

  // The recorders hold shares of this log, and it is emptied with clear rather than replaced, so
  // they keep writing to the list that the tests read.
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(WebBoxPluginTest, WithoutTheCustomTabSupportNoTabIsMade) {
  EXPECT_FALSE(WebBoxPlugin::Create());
  // Visible answers true even though no tab was made, so it can't be used to find out whether
  // Create worked. LoadUrl throws in that state.
  EXPECT_TRUE(WebBoxPlugin::Visible());
  EXPECT_ANY_THROW(WebBoxPlugin::LoadUrl(u"https://example.com/"));
  UseEditor();
  EXPECT_FALSE(WebBoxPlugin::Create());
  EXPECT_TRUE(WebBoxPlugin::Visible());
}

TEST_F(WebBoxPluginTest, TheNewerBuilderMakesATabForTheNamedBrowser) {
  InstallTabs();
  ASSERT_TRUE(WebBoxPlugin::Create());
  // The title is switched off first, then the helper is asked for a browser with an object
  // argument, and its answer goes into the intent.
  EXPECT_EQ(*log_, (std::vector<std::string>{"setShowTitle(false)", "getPackageNameToUse(object)",
                                             "setPackage(com.browser)"}));
  log_->clear();
  // A custom tab has no counterpart for these four calls. They must be accepted without reaching
  // Java, so that callers can treat both views alike.
  WebBoxPlugin::SetViewRect(1, 2, 3, 4);
  WebBoxPlugin::SetVisible(false);
  WebBoxPlugin::SetJavaScriptEnabled(false);
  WebBoxPlugin::OpenAuthWebView(u"https://example.com/auth");
  EXPECT_TRUE(log_->empty());
  WebBoxPlugin::LoadUrl(u"https://example.com/page");
  EXPECT_EQ(*log_, (std::vector<std::string>{"parse(https://example.com/page)",
                                             "launchUrl(object,parsed)"}));
  WebBoxPlugin::Dispose();
  // A second Dispose must be harmless. After it LoadUrl throws, just as it does before a tab is
  // made.
  WebBoxPlugin::Dispose();
  EXPECT_ANY_THROW(WebBoxPlugin::LoadUrl(u"https://example.com/page"));
}

// The library binds the older view's class once a process, so the class that this test registers
// is bound in a process of its own.
TEST_F(WebBoxPluginTest, TheOlderViewIsDrivenThroughItsClassOutsideTheEditor) {
  test_support::ExpectInAFreshProcess([&] {
    // Every recorded method answers true, so a true from Create or Visible shows that the class
    // was asked.
    auto view = std::static_pointer_cast<java::Class>(
        Recorder("plugin.WebBox", log_,
                 {"create", "setViewRect", "loadUrl", "dispose", "visible", "setVisible"}, true));
    java::RegisterClass(view);
    // The class is already registered here, so the false answers and the empty log come from the
    // editor check and not from a missing class.
    UseEditor();
    EXPECT_FALSE(WebBoxPluginOld::Create());
    EXPECT_FALSE(WebBoxPluginOld::Visible());
    WebBoxPluginOld::SetViewRect(1, 2, 3, 4);
    WebBoxPluginOld::LoadUrl(u"https://example.com/");
    WebBoxPluginOld::SetVisible(true);
    WebBoxPluginOld::Dispose();
    EXPECT_TRUE(log_->empty());

    UsePhone();
    EXPECT_TRUE(WebBoxPluginOld::Create());
    WebBoxPluginOld::SetViewRect(10, 20, 300, 400);
    WebBoxPluginOld::LoadUrl(u"https://example.com/");
    // This true is the recorder's fixed answer and not a state kept by the view, so it says
    // nothing about an earlier SetVisible.
    EXPECT_TRUE(WebBoxPluginOld::Visible());
    WebBoxPluginOld::SetVisible(false);
    // The recorder defines no method for these two calls, and they must leave no entry between
    // setVisible and dispose.
    WebBoxPluginOld::SetJavaScriptEnabled(true);
    WebBoxPluginOld::OpenAuthWebView(u"https://example.com/auth");
    WebBoxPluginOld::Dispose();
    EXPECT_EQ(*log_, (std::vector<std::string>{"create()", "setViewRect(10,20,300,400)",
                                               "loadUrl(https://example.com/)", "visible()",
                                               "setVisible(false)", "dispose()"}));
  });
}

}  // namespace
}  // namespace platform_test
