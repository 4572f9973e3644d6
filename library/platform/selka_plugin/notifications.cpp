// Local notifications, the push token, delivered notification texts, the filter level and the
// background switch, and the platform's permissions.

#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::native {

using java::lang::JSystem;

namespace {

// Device notification and permission calls are handed to the Java class behind Utility, inside
// OnUiThread and only when IsPhonePlatform() holds. Elsewhere setters do nothing and getters
// answer a fixed fallback, so callers need no platform test of their own. A null or empty
// permission name means that no permission is needed: it counts as granted, needs no confirmation
// and is not requested. RequestPermission takes another way, through the current application
// object.
bool IsNoPermission(const String& name) { return name.IsNull() || name.IsEmpty(); }

}  // namespace

void SelkaPlugin::SendNotification(int64_t delay, const String& text, const String& option) {
  OnUiThread([&] {
    if (!IsPhonePlatform()) return;
    // The Java side gets an absolute time in milliseconds, not the delay: at clock 1,000,000 a
    // delay of 60,000 is sent as 1,060,000. A negative delay gives a time already past.
    const int64_t time = JSystem::CurrentTimeMillis() + delay;
    Utility->Call("sendNotification", {time, ToJava(text), ToJava(option)});
  });
}

void SelkaPlugin::CancelNotifications(bool notify, bool ararm) {
  // With both flags false there is nothing to cancel, so the thread switch is spared as well. One
  // true flag is enough to send both on.
  if (!notify && !ararm) return;
  OnUiThread([=] {
    if (IsPhonePlatform()) Utility->Call("cancelNotifications", {notify, ararm});
  });
}

void SelkaPlugin::ClearNotifications(bool notify, bool alarm) {
  CancelNotifications(notify, alarm);
}

void SelkaPlugin::SetNotificationBackground(bool enable) {
  OnUiThread([=] {
    if (IsPhonePlatform()) Utility->Call("setNotificationBackground", {enable});
  });
}

void SelkaPlugin::SetNotificationFilter(int32_t filterLevel) {
  OnUiThread([=] {
    if (IsPhonePlatform()) Utility->Call("setNotificationFilter", {filterLevel});
  });
}

int32_t SelkaPlugin::GetNotificationFilter() {
  return OnUiThread([] {
    // Off the phone the answer is 0, which a caller cannot tell from a level of 0 that was really
    // set.
    if (!IsPhonePlatform()) return 0;
    return FromJava<int32_t>(Utility->Call("getNotificationFilter", {host::java::Value()}));
  });
}

Array<String> SelkaPlugin::GetNotificationData() {
  return OnUiThread([]() -> Array<String> {
    if (!IsPhonePlatform()) return nullptr;
    return TextsFromJava(Utility->Call("getNotificationData"));
  });
}

Array<String> SelkaPlugin::GetNotificationDataDirect() {
  return OnUiThread([]() -> Array<String> {
    // The Java call is the same as in GetNotificationData; the two differ only off the phone,
    // where this one gives an empty array instead of null.
    if (!IsPhonePlatform()) return Array<String>(0);
    return TextsFromJava(Utility->Call("getNotificationData"));
  });
}

void SelkaPlugin::RemoveNotificationData() {
  OnUiThread([] {
    if (IsPhonePlatform()) Utility->Call("removeNotificationData");
  });
}

String SelkaPlugin::GetGCMRegistrationId() {
  return OnUiThread([]() -> String {
    if (!IsPhonePlatform()) return nullptr;
    return TextFromJava(Utility->Call("getGCMRegistrationId"));
  });
}

void SelkaPlugin::SetGCMRegistrationId(const String& regId) {
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("setGCMRegistrationId", {ToJava(regId)});
  });
}

bool SelkaPlugin::CheckPlayServices() {
  return OnUiThread([] {
    if (!IsPhonePlatform()) return false;
    return FromJava<bool>(Utility->Call("checkPlayServices"));
  });
}

// This game asks for no notification permission of its own.
void SelkaPlugin::StartNotificationEnableDialog() {
  OnUiThread([] {});
}
void SelkaPlugin::jumpNotificationSettings() {}
bool SelkaPlugin::CheckNotification() { return true; }
void SelkaPlugin::QuestionDialog_PushNotify() {}

bool SelkaPlugin::HasPermission(const String& permissionName) {
  if (IsNoPermission(permissionName)) return true;
  return OnUiThread([&] {
    // Off the phone every permission counts as granted, so code that waits for one can go on;
    // CheckPermissionConfirmAfter answers false there to match.
    if (!IsPhonePlatform()) return true;
    return FromJava<bool>(Utility->Call("hasPermission", {ToJava(permissionName)}));
  });
}

bool SelkaPlugin::CheckPermissionConfirmAfter(const String& permissionName) {
  if (IsNoPermission(permissionName)) return false;
  return OnUiThread([&] {
    if (!IsPhonePlatform()) return false;
    return FromJava<bool>(Utility->Call("checkPermissionConfirmAfter", {ToJava(permissionName)}));
  });
}

void SelkaPlugin::RequestPermission2(const String& permissionName) {
  if (IsNoPermission(permissionName)) return;
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("requestPermission", {ToJava(permissionName)});
  });
}

void SelkaPlugin::RequestPermission(const String& permissionName, bool changeReboot) {
  // This needs a current application, and unlike RequestPermission2 it passes an empty name on
  // without filtering it.
  ui::IApplication::GetCurrentApp()->RequestPermission(permissionName, nullptr, changeReboot,
                                                       nullptr);
}

void SelkaPlugin::LaunchSetting() {
  OnUiThread([] {
    if (IsPhonePlatform()) Utility->Call("launchSetting");
  });
}

void SelkaPlugin::ShowDetailsSettings() {
  OnUiThread([] {
    if (IsPhonePlatform()) Utility->Call("showDetailsSettings");
  });
}

}  // namespace selka::tessel::native
