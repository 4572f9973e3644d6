// The device, the display, orientation, a few application-wide settings, launch arguments and
// the permission requests.

#include <fstream>
#include <iterator>

#include "host/app/app.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/types/point.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/io/player_prefs.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using native::SelkaPlugin;

namespace {

constexpr int32_t CHARGING = 2;
constexpr char16_t IDEOGRAPHIC_SPACE = u'\u3000';

// An empty token counts as blank, which is how runs of spaces produce no arguments.
bool IsBlank(const std::u16string& token) {
  for (char16_t c : token) {
    if (c > u' ' && c != IDEOGRAPHIC_SPACE) return false;
  }
  return true;
}

// Cuts characters up to U+0020 from both ends, control characters included. The ideographic space
// is above that limit and stays.
String Trimmed(const std::u16string& token) {
  size_t begin = 0;
  size_t end = token.size();
  while (begin < end && token[begin] <= u' ') ++begin;
  while (end > begin && token[end - 1] <= u' ') --end;
  return String::FromUtf16(std::u16string_view(token).substr(begin, end - begin));
}

bool DevSwitch(const char16_t* key, const char16_t* fallback) {
  // The match is exact: "ON" or "1" counts as off. The fallback decides when the key has not been
  // stored.
  return io::PlayerPrefs::GetString(String::FromUtf16(key), String::FromUtf16(fallback)) == u"on";
}

host::Orientation ToHost(IApplication::ScreenOrientation o) {
  switch (o) {
    case IApplication::ScreenOrientation::Portrait:
      return host::Orientation::kPortrait;
    case IApplication::ScreenOrientation::LandscapeRight:
      return host::Orientation::kLandscapeRight;
    case IApplication::ScreenOrientation::PortraitUpsideDown:
      return host::Orientation::kPortraitUpsideDown;
    case IApplication::ScreenOrientation::LandscapeLeft:
      return host::Orientation::kLandscapeLeft;
    case IApplication::ScreenOrientation::Auto:
      break;
  }
  // Auto leaves the switch and ends here, as does a number outside the enumeration.
  return host::Orientation::kAuto;
}

}  // namespace

// One plugin query answers both battery methods: slot 1 is the value returned here, slot 0 the
// state compared with CHARGING.
int32_t IApplication::GetBattery() { return SelkaPlugin::GetBatteryInfo()[1]; }
bool IApplication::IsBatteryCharging() { return SelkaPlugin::GetBatteryInfo()[0] == CHARGING; }

int32_t IApplication::GetWidth2() {
  // The ratio is a percentage: a width of 960 at ratio 50 gives 960 * 100 / 50 = 1920. The added
  // 0.01 lifts a quotient that float rounding left just under a whole number, which would
  // otherwise lose a pixel in the conversion.
  return FloatToInt(static_cast<float>(GetWidth()) * 100 / resolutionScaleRatio_ + 0.01f);
}

int32_t IApplication::GetHeight2() {
  return FloatToInt(static_cast<float>(GetHeight()) * 100 / resolutionScaleRatio_ + 0.01f);
}

bool IApplication::IsSide() {
  if (Config::TESSEL_EDITOR || Config::APPLI_TYPE == Config::APPLITYPE_STEAM) return true;
  const int32_t o = GetOrientation();
  return o == ORIENTATION_LANDSCAPE_LEFT || o == ORIENTATION_LANDSCAPE_RIGHT;
}

bool IApplication::IsTablet() {
  // -1 means not asked yet. The answer is kept for the life of the object, so the plugin is asked
  // once.
  if (isTabletResult_ == -1) isTabletResult_ = SelkaPlugin::IsTablet() ? 1 : 0;
  return isTabletResult_ == 1;
}

int32_t IApplication::GetSystemBarHeight() {
  // Cached like the tablet test, so a bar that changes height later is not noticed.
  if (getSystemBarHeightResult_ == -1)
    getSystemBarHeightResult_ = SelkaPlugin::GetSystemBarHeight();
  return getSystemBarHeightResult_;
}

String IApplication::GetPackageName() { return SelkaPlugin::GetPackageName(); }

void IApplication::SetViewport(int32_t width, int32_t height) {
  viewportWidth_ = width;
  viewportHeight_ = height;
}

Array<int32_t> IApplication::GetViewport_result(2);

// One shared array, refilled by each call.
Array<int32_t> IApplication::GetViewport() {
  GetViewport_result[0] = viewportWidth_;
  GetViewport_result[1] = viewportHeight_;
  return GetViewport_result;
}

Array<int8_t> IApplication::LoadBytes(const String& path) {
  std::ifstream in(path.ToUtf8(), std::ios::binary);
  // A file that cannot be opened throws, whereas an empty file gives an array of length 0.
  if (!in) throw IOException(u"cannot read " + path);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is read whole first because the array needs its length up front. Bytes from 0x80 up
  // turn negative: 0xFF becomes -1.
  Array<int8_t> data(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    data[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  return data;
}

int32_t IApplication::GetOrientation() {
  // Steam does not ask the host, so IsSide and this method agree there.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) return ORIENTATION_LANDSCAPE_RIGHT;
  switch (host::ScreenOrientation()) {
    case host::Orientation::kPortraitUpsideDown:
      return ORIENTATION_PORTRAIT_UPSIDE_DOWN;
    case host::Orientation::kLandscapeLeft:
      return ORIENTATION_LANDSCAPE_LEFT;
    case host::Orientation::kLandscapeRight:
      return ORIENTATION_LANDSCAPE_RIGHT;
    // Covers portrait and also a host that reports no fixed orientation.
    default:
      return ORIENTATION_PORTRAIT;
  }
}

void IApplication::SetOrientation(int32_t orientation) {
  // Takes either a quarter-turn index or degrees, so 1 and 90 both mean landscape right. Other
  // numbers, such as -1 or 360, hand the choice to the device.
  switch (orientation) {
    case 0:
      orientation_ = ScreenOrientation::Portrait;
      break;
    case 1:
    case 90:
      orientation_ = ScreenOrientation::LandscapeRight;
      break;
    case 2:
    case 180:
      orientation_ = ScreenOrientation::PortraitUpsideDown;
      break;
    case 3:
    case 270:
      orientation_ = ScreenOrientation::LandscapeLeft;
      break;
    default:
      orientation_ = ScreenOrientation::Auto;
      break;
  }
  host::RequestOrientation(ToHost(orientation_));
}

// Tells what was last requested, not how the device is being held.
bool IApplication::IsAutoOrientation() { return orientation_ == ScreenOrientation::Auto; }

void IApplication::ResetOrientation() {
  // HandleCreate records the default after OnAwake, so an orientation chosen there is what this
  // returns to.
  orientation_ = defaultOrientation_;
  host::RequestOrientation(ToHost(orientation_));
}

void IApplication::SetScreenLimit(bool enable) {
  screenLimit_ = enable;
  // The layout is redone at once so that the new limit shows without waiting for a resize. Before
  // a surface manager exists the flag alone is kept.
  Ptr<surface::SurfaceManagerBase> surfaces = Canvas::GetInstance()->GetSurfaceManager();
  if (surfaces) surfaces->DoAdjustSurfaceLayout();
}

type::Point IApplication::GetMouseCursor() {
  // The stored position is handed out while the mouse is the last device used. After a key or a
  // touch callers get Point::Null, though mouseCursor_ keeps its value.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM &&
      Canvas::lastInputDevice_ == Canvas::InputDevices::Mouse) {
    return mouseCursor_;
  }
  return type::Point::Null;
}

void IApplication::SetMouseCursor(const type::Point& p) { mouseCursor_ = p; }

bool IApplication::IsPaintModeEnable() {
  if (!Config::TESSEL_EDITOR) return false;
  // Read from the preferences once, so a change to this switch takes effect at the next start. The
  // two switches below are read on every call in the editor.
  if (IsPaintModeEnable_result == -1) {
    IsPaintModeEnable_result = DevSwitch(u"DEVCMD_PAINTMODE", u"off") ? 1 : 0;
  }
  return IsPaintModeEnable_result == 1;
}

bool IApplication::IsMetaKeyEnable() {
  // Outside the editor the meta key is enabled whatever the preferences hold; time skip below is
  // the reverse and stays off there.
  return !Config::TESSEL_EDITOR || DevSwitch(u"DEVCMD_METAKEY", u"on");
}

bool IApplication::IsTimeSkipEnable() {
  return Config::TESSEL_EDITOR && DevSwitch(u"DEVCMD_TIMESKIP", u"on");
}

Array<String> IApplication::GetLaunchArguments() {
  // Null means not parsed yet. The parser returns an empty array even for null text, so the work
  // is done once.
  if (launchArguments_.IsNull())
    launchArguments_ = ParseLaunchArguments(SelkaPlugin::GetLaunchArguments());
  return launchArguments_;
}

// Spaces separate tokens outside quotes; a quoted token is taken whole, even empty.
Array<String> IApplication::ParseLaunchArguments(const String& text) {
  std::vector<String> tokens;
  if (!text.IsNull()) {
    std::u16string token;
    bool quoted = false;
    // For the text a "b c" "" the space ends a, the quotes give b c with its space kept, and the
    // last pair gives an empty string: three arguments.
    for (char16_t c : text.View()) {
      if (quoted) {
        if (c == u'"') {
          tokens.push_back(String::FromUtf16(token));
          token.clear();
          quoted = false;
        } else {
          token += c;
        }
      } else if (c == u' ' || c == IDEOGRAPHIC_SPACE) {
        if (!IsBlank(token)) tokens.push_back(Trimmed(token));
        token.clear();
      } else if (c == u'"') {
        // An opening quote also ends the token before it, so x"y" gives x and y.
        if (!IsBlank(token)) tokens.push_back(Trimmed(token));
        token.clear();
        quoted = true;
      } else {
        token += c;
      }
    }
    // Takes the last token. A quote left open ends up here too, so its text is trimmed and dropped
    // when blank, unlike a closed one.
    if (!IsBlank(token)) tokens.push_back(Trimmed(token));
  }
  Array<String> out(static_cast<int32_t>(tokens.size()));
  for (size_t i = 0; i < tokens.size(); ++i) out[static_cast<int32_t>(i)] = tokens[i];
  return out;
}

// ---- permissions ----

String IApplication::GetPermissionName(Permissions p) {
  if (p == Permissions::WRITE_EXTERNAL_STORAGE) return u"android.permission.WRITE_EXTERNAL_STORAGE";
  // Other permissions have no platform name. The empty string makes RequestPermission skip its
  // counting.
  return u"";
}

void IApplication::RequestPermission(Permissions permission, const String& message, bool reboot,
                                     OnRequestPermissionResult method) {
  RequestPermission(GetPermissionName(permission), message, reboot, std::move(method));
}

void IApplication::RequestPermission(const String& permissionName, const String& message,
                                     bool reboot, OnRequestPermissionResult method) {
  if (SelkaPlugin::HasPermission(permissionName)) {
    if (method) RunOnUiThread([method] { method(true); }, true);
    return;
  }
  if (!permissionName.IsEmpty()) {
    const std::u16string_view name = permissionName.View();
    const size_t dot = name.rfind(u'.');
    // The last part of the name makes the key: android.permission.WRITE_EXTERNAL_STORAGE is
    // counted under REQUEST_WRITE_EXTERNAL_STORAGE.
    const String key =
        u"REQUEST_" +
        String::FromUtf16(dot == std::u16string_view::npos ? name : name.substr(dot + 1));
    // The count starts at 1, so the first request reads 1 and stores 2. From the second on, the
    // plugin may report that asking again is no use, and the refusal is then answered here without
    // a system prompt.
    const int32_t count = io::PlayerPrefs::GetInt(key, 1);
    io::PlayerPrefs::SetInt(key, count + 1);
    io::PlayerPrefs::Save();
    if (count > 1 && SelkaPlugin::CheckPermissionConfirmAfter(permissionName)) {
      if (method) {
        bool show = false;
        // The callback writes to a local variable by reference, so it must have run before show is
        // read on the next line.
        RunOnUiThread([&show, method] { show = method(false); }, true);
        if (show) ShowPermissionError(permissionName, message);
      }
      return;
    }
  }
  if (!message.IsNull()) {
    Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"確認");
    dialog->SetText(message);
    dialog->ShowSelection();
  }
  // Recorded before the platform is asked, because OnPermit and OnNotPermit find the callback by
  // name and drop an answer that has no record.
  requestPermissionTable_.push_back({permissionName, reboot, false, std::move(method)});
  SelkaPlugin::RequestPermission2(permissionName);
}

void IApplication::RemovePermissionRecord(const String& name,
                                          std::optional<RequestPermissionRecord>& out) {
  // Takes the first match only, so two requests for one name are answered in the order they were
  // made. With no match, out stays empty.
  for (auto it = requestPermissionTable_.begin(); it != requestPermissionTable_.end(); ++it) {
    if (it->name_ == name) {
      out = std::move(*it);
      requestPermissionTable_.erase(it);
      return;
    }
  }
}

void IApplication::OnPermit(const String& permissionName) {
  lastPermitPermissionName_ = permissionName;
  std::optional<RequestPermissionRecord> record;
  RemovePermissionRecord(permissionName, record);
  if (!record) return;
  // The record has already left the table, so the callback may ask for another permission without
  // disturbing it.
  if (record->method_) record->method_(true);
  if (!record->reboot_ && !record->alwaysReboot_) return;
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"確認");
  dialog->SetText(u"アプリを再起動してください。");
  if (Config::GUI_DIALOG) {
    Ref<IApplication> self(this);
    dialog->Show([self](int32_t) { self->RestartAfterPermission(); });
    return;
  }
  dialog->ShowSelection();
  RestartAfterPermission();
}

void IApplication::RestartAfterPermission() {
  Ptr<form::FormManagerBase> manager = GetFormManager();
  if (manager) manager->RemoveAllForms();
  // Terminates at once when no screen remains. Screens that are still on the stack after the
  // removal put the exit off.
  if (!manager || manager->GetFormsNum() == 0) Terminate();
}

void IApplication::OnNotPermit(const String& permissionName) {
  lastNotPermitPermissionName_ = permissionName;
  std::optional<RequestPermissionRecord> record;
  RemovePermissionRecord(permissionName, record);
  if (!record) return;
  // The callback decides by its return value whether the user sees the error. The message given
  // with the request is not in the record, so the general text is shown.
  if (record->method_ && record->method_(false)) ShowPermissionError(permissionName, nullptr);
  if (record->alwaysReboot_) RestartAfterPermission();
}

void IApplication::ShowPermissionError(const String&, const String& message) {
  if (!message.IsNull()) {
    Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"確認");
    dialog->SetText(message);
    dialog->ShowSelection();
    // With a message of its own the dialog leads on to the system settings; the general text below
    // just tells the user where to go.
    SelkaPlugin::ShowDetailsSettings();
    return;
  }
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"ｴﾗｰ");
  dialog->SetText(u"アプリ情報>権限から権限を許可して頂く必要があります。");
  dialog->ShowSelection();
}

}  // namespace selka::tessel::ui
