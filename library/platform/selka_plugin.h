#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::type {
struct Size;
struct SizeF;
enum class Alignment : int32_t;
}  // namespace selka::tessel::type

namespace selka::tessel::ui {
class Bundle;
class Image;
}  // namespace selka::tessel::ui

namespace selka::tessel::form {
class LanguageSelectForm;
}  // namespace selka::tessel::form

namespace selka::tessel::native {

class JavaClass;
class JavaObject;

// The one door through which the library and the game reach the phone: the maker's plug-in, the
// platform's own classes and the engine's screen. It has no instances. Every call runs its
// platform part on the UI thread and waits for it, from whichever thread it is made, and a
// failure on the platform side is raised again in the caller. On the phone the plug-in answers;
// in the development environment and on other platforms each operation gives its stated default.
class SelkaPlugin {
 public:
  SelkaPlugin() = delete;

  static constexpr int32_t SAFEAREA_LEFT = 0;
  static constexpr int32_t SAFEAREA_TOP = 1;
  static constexpr int32_t SAFEAREA_RIGHT = 2;
  static constexpr int32_t SAFEAREA_BOTTOM = 3;
  static constexpr int32_t SAFEAREA_MAX = 4;
  // Results of the library's built-in input field.
  static constexpr int32_t INPUT_IDOK = 1;
  static constexpr int32_t INPUT_IDCANCEL = 2;

  // ---- start-up and parameters ----
  // Binds the plug-in and starts it with the language number and the log switch; once, while the
  // application object is created.
  static void Init(int32_t language, bool log);
  static void Finish();
  static void SetParam(const String& key, const String& value);
  // The empty text off the phone.
  static String GetParam(const String& key);
  static String GetErrMsg();
  static void LogAndroidOnly(const String& text);

  // ---- device and display ----
  static int32_t GetSDK();
  static String GetRelease();
  // The release reduced to digits and dots from its end: "7.1.1 beta" gives "7.1.1", nothing
  // left gives "7.0".
  static String GetReleaseNumber();
  static bool IsTablet();
  static int32_t GetSystemBarHeight();
  static int32_t GetStatusBarHeight();
  static int32_t GetStatusBarPosition();
  // The engine's version text read as digits, dots skipped: 5.6.1p2 gives 561.
  static int32_t GetTesselVarsion();
  static void Fullscreen(bool enable);
  static bool IsFullscreen();
  // The screen's pixel size; while a text-entry panel is open, the size from before it opened.
  static int32_t GetWidth();
  static int32_t GetHeight();
  static int32_t GetAppWidth();
  static int32_t GetAppHeight();
  static void UpdateAppSize();
  static void ResetAppSize();
  static void ResetResolution();
  static type::Size GetSteamScreenSize();
  // Screen pixels per design pixel, times 100; computed at most once a frame for one design size.
  static float GetScaleRatio(int32_t width, int32_t height);
  static String GetPackageName();
  static String GetModel();
  static bool IsOwner();
  static int64_t GetSerialNumberForUser();
  static bool SupportsDepth24();
  static bool IsBezelless();
  // Null where the screen has no housing to avoid.
  static Array<int32_t> GetSafeArea(bool asymmetrical);
  static type::Alignment GetSensorHousing();
  static bool IsDeviceSoundStopOnResume();
  static bool IsWeakDrawDevice();
  static bool IsWeakDrawDevice(bool devNG);
  static bool IsPB();
  static float Get_iOSVersionF();
  static String Get_iOSVersionS();
  static int32_t GetRegionIndex();
  // The argument text the application was started with; empty off the phone.
  static String GetLaunchArguments();
  // The store's install referrer ("name=value&..."), or the value of one of its names; none
  // off the phone or when it has none.
  static String GetInstallReferrer(const String& key);
  // Starts reading the advertising id; `CheckAdvertisingId` tells its state, where 0 and 1 mean
  // the reading has finished and any other value that it goes on.
  static void StartAdvertisingId();
  static int32_t CheckAdvertisingId();
  // The id once read; the machine's name in the development environment, the empty text on
  // other platforms, never none there.
  static String GetAdvertisingId();
  static String GetRegionName();
  static Array<String> GetLanguageCode(bool reCheck);

  // ---- dialogs, text input and device services ----
  // Blocks until the player has answered; the answer is a button code of the dialog class.
  static int32_t ShowDialog(int32_t type, const String& title, const String& msg,
                            const String& buttons);
  // Blocks until the player has typed a text; cancelling gives the text unchanged.
  static String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode);
  static void ShowToast(const String& text, int32_t duration);
  // A text rendered by the platform's own font renderer into a new image, or none; the outlined
  // variant draws an outline of the given width and quality around the glyphs.
  static Ref<ui::Image> MakeFontTexture(const String& text, int32_t color, int32_t size);
  static Ref<ui::Image> MakeFontTextureBold(const String& text, int32_t color, int32_t size,
                                            int32_t outlineWidth, int32_t outlineQuality);
  // The renderer's pixel data (width, height, then ARGB rows from the top) as an image; none for
  // no data.
  static Ref<ui::Image> MakeFontTexture(const Array<int8_t>& data);
  // The size in device pixels of a text as `MakeFontTexture` renders it at that size; zero
  // where no renderer answers.
  static type::SizeF GetFontTextureSize(const String& text, int32_t size);
  static void StartLanguagePanel(const Array<String>& languages, int32_t index,
                                 const String& customPackLocation, int32_t mode);
  static bool IsLanguagePanelFinish();
  // Item 0 a decimal number (−2 download, −3 web page, −1 custom pack in item 1, else the chosen
  // index), or null for no choice.
  static Array<String> GetLanguagePanelResult();
  static void startInputPanel(const String& title, const String& text, int32_t maxLength);
  static bool isEndInputPanel();
  static String getResultInputPanel();
  static bool SetClockTime(int64_t time, int32_t precision);
  static int64_t GetClockTime();
  // {charging state (2 = charging), charge level}.
  static Array<int32_t> GetBatteryInfo();
  static void Vibrator(const Array<int64_t>& pattern);

  // ---- the companion application ----
  static bool IsInstalledSelkaClub();
  // Closes the maker's companion application; false where there is none to close (true in the
  // development environment).
  static bool CloseSelkaClub();
  // Opens the companion application's chat (type 0) or ranking (type 1) screen with the packed
  // `data`; where the companion application cannot be reached, its guide page opens in the
  // browser instead.
  static void LaunchLobi(const String& data, int32_t type, int32_t number);
  // The platform intent that opens the companion's chat or ranking screen with `data`; none off
  // the phone.
  static Ref<JavaObject> CreateLobiIntent(const String& data, int32_t type, int32_t number);
  // The companion's account, read from its table; none when it is not installed or has none.
  static String GetAccount();
  // The account's data kept by the companion service; none without an account or data. A failed
  // request raises its error.
  static Array<int8_t> GetCloudData();
  static void SetCloudData(const Array<int8_t>& data);
  // The setting that names the companion service's host.
  static constexpr std::string_view KEY_COMPANION_HOST = "companion_service_host";

  // ---- other applications and the store ----
  static bool IsInstalledApplication(const String& packageName);
  // The plug-in's list of installed applications, unparsed; none off the phone.
  static String InstalledApplicationList();
  // Starts the application `pkg` with `args`; when it does not start and `notInstalledMarket`
  // is set, its store page opens instead. Answers whether it started.
  static bool LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket);
  // Store jumps serve other platforms; this game makes none.
  static void jumpStore(int64_t /*ID*/) {}
  static void JumpStore(const String& /*appID*/) {}
  static void jumpStoreTovrin() {}

  // ---- install bonus, launch data, start intent and result ----
  // Runs the sibling applications' install-bonus flow with the packed `data` and waits for it:
  // {response code, message, bonus text or null}. Where no phone platform runs the flow it
  // answers {"-2", "", null}, as for a missing bonus activity. A result of fewer than three
  // fields raises IllegalStateException.
  static Array<String> LaunchBonusFlow(const String& data, int32_t requestCode);
  // Whether the application was started by an intent that has not been handled yet. The getters
  // answer none without one.
  static bool HasIntent();
  static String GetIntentAction();
  static String GetIntentPackage();
  static String GetIntentScheme();
  static Ref<ui::Bundle> GetIntentExtras();
  // Forgets the start intent, so that it is handled once.
  static void setEmptyIntent();
  // Hands `resultCode` and the [key, value] pairs of `extras` (none for none) back to the
  // application that started this one, in the form its bundle reader parses. Values are texts.
  static void SetResult(int32_t resultCode, const Array<Array<String>>& extras);
  // The text `SetResult` sends for `extras`.
  static String ResultText(const Array<Array<String>>& extras);

  // ---- sharing and the offerwall ----
  // Opens the platform's share chooser for a text, an address and a picture file (each may be
  // none); the picture's file must exist.
  static void ShowShareChooser(const String& text, const String& url, const String& imagePath);
  static void Share(const String& text, const String& url, const String& textureUrl);
  // The offerwall is never restricted in this game.
  static bool IsTapjoyRestriction() { return false; }

  // ---- text-entry panel ----
  // {null for the negative button, else any text; the entered text}.
  static Array<String> ShowFepPanel(const String& title, const String& text, int32_t mode,
                                    const String& positive, const String& negative,
                                    int32_t maxLength);
  static void StartFepPanel(const String& title, const String& text, int32_t mode,
                            const String& positive, const String& negative, int32_t maxLength);
  static bool IsFepPanelFinish();
  static Array<String> GetFepPanelResult();

  // ---- the plug-in's SQL tables ----
  // A row: column names and their values in insertion order. A value is none (null), or a boxed
  // 32-bit integer, text or byte array (java::util::ValueBox of int32_t, String, Array<int8_t>).
  using SqlRecord = std::vector<std::pair<String, Ref<Object>>>;
  // The packed form in which a row travels; a value of any other kind raises
  // ClassCastException.
  static Array<int8_t> PackRecords(const SqlRecord& records);
  static void InsertSQL(const String& table, const SqlRecord& records);
  static void UpdateSQL(const String& table, const SqlRecord& records, const String& where,
                        const Array<String>& whereArgs);
  static void DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs);
  // Whether the table answers at all; `where` is none or holds an "=".
  static bool ExistsSQL(const String& table, const String& where);
  // The rows, or none when the plug-in answered none; a damaged result set raises IOException.
  static std::optional<std::vector<SqlRecord>> SelectSQL(const String& table, const String& get,
                                                         const String& where);
  // The rows of a result set: each a length and a packed record.
  static std::vector<SqlRecord> ReadResultSet(const Array<int8_t>& data);

  // ---- preferences and files ----
  // Keys are namespaced by Config::ROOT_FOLDER. A missing key reads as null, an empty value as
  // an empty array.
  static void PutPreference(const String& key, const Array<int8_t>& data);
  static Array<int8_t> GetPreference(const String& key);
  static void RemovePreference(const String& key);
  // Never null.
  static Array<String> GetPreferenceKeys();
  static bool SaveToSd(const String& file, const Array<int8_t>& data, String& save);
  static bool SaveToSd(const String& file, const Array<int8_t>& data);
  static bool SaveToTmpCaptureDirectory(const String& file, const Array<int8_t>& data,
                                        String& save);
  static void DeleteTmpCaptureDirectory();
  static bool FileExists(const String& path);
  static Array<int8_t> ReadFile(const String& path);
  static bool ExistsSaveDirectory(const String& dirName);
  static void CopyDirectory(const String& src, const String& dst);
  static bool CopySaveDirectory(const String& src, const String& dst);
  static void BackupCreate();
  static bool BackupExists();
  static bool BackupRestore();
  static void iCloudLoadStart(const String& key);
  static int32_t iCloudLoadingCount();
  static void iCloudLoadEnded();
  static void iCloudSave(const String& key, const Array<int8_t>& dat);
  static bool iCloudCheckUpdateSync();

  // ---- notifications and permissions ----
  static void SendNotification(int64_t delay, const String& text, const String& option);
  static void CancelNotifications(bool notify, bool ararm);
  static void ClearNotifications(bool notify, bool alarm);
  static void SetNotificationBackground(bool enable);
  static void SetNotificationFilter(int32_t filterLevel);
  static int32_t GetNotificationFilter();
  static Array<String> GetNotificationData();
  static Array<String> GetNotificationDataDirect();
  static void RemoveNotificationData();
  static String GetGCMRegistrationId();
  static void SetGCMRegistrationId(const String& regId);
  static bool CheckPlayServices();
  static void StartNotificationEnableDialog();
  static void jumpNotificationSettings();
  static bool CheckNotification();
  static void QuestionDialog_PushNotify();
  static bool HasPermission(const String& permissionName);
  static bool CheckPermissionConfirmAfter(const String& permissionName);
  static void RequestPermission2(const String& permissionName);
  static void RequestPermission(const String& permissionName, bool changeReboot);
  static void LaunchSetting();
  static void ShowDetailsSettings();

  // ---- game services: trophies, achievements and score boards ----
  // The sign-in, the score boards and the achievements go to the platform's game service
  // (`GameService`), which this desktop lacks: the one in place answers as a service without a
  // signed-in player.
  static void TrophyInitialise() {}
  static void TrophyTerminate() {}
  static void TrophyUnlock(int32_t /*trophyId*/) {}
  static bool TrophyIsUnlock(int32_t /*trophyId*/) { return false; }
  static void AuthenticateNativeUser() {}
  static bool IsAuthenticateNativeUser();
  static String GetAuthenticateNativeUserName() { return nullptr; }
  static Ref<ui::Image> GetAuthenticateNativeUserImage();
  static void ShowScores();
  static void SendScore(const String& scoreID, int64_t score);
  static void StartRankingLoad(const String& scoreIDs);
  // -1 while the ranking loads, then the outcome's code.
  static int32_t IsEndRankingLoad();
  static String GetResultRankingLoad();
  static void AchievementShow();
  static void AchievementSend(const String& achievementID, int32_t progress);
  static void AchievementLoad();
  // Asks the game service to reset every achievement, and logs the outcome.
  static void AchievementResetAll();
  static int64_t GetServerResponseTime() { return 0; }
  static void StartArcadeSplash(int32_t /*type*/, int32_t /*color1*/, int32_t /*color2*/) {}
  // The platform's start-up splash has ended: there is none.
  static bool IsEndArcadeSplash() { return true; }

  // ---- state shared by the operations ----
  static Ref<JavaClass> Config;
  static Ref<JavaClass> Utility;
  static Ref<JavaClass> VERSION;
  static Ref<form::LanguageSelectForm> languageDialog_;
  static Array<String> languageResults_;
  static Array<String> langPanelResult_;
  static int32_t sdk_;
  static String release_;
  static int32_t isTablet_;
  static int32_t systemBarHeight_;
  static int32_t tesselVarsion_;
  static int32_t statusBarPosition_;
  static bool _fullscreen_param1;
  static int32_t lastCanvasWidth_;
  static int32_t lastCanvasHeight_;
  static int32_t appWidth_;
  static int32_t appHeight_;
  static float scaleRatio_;
  static int32_t scaleRatioReqWidth_;
  static int32_t scaleRatioReqHeight_;
  static int32_t scaleRatioAppWidth_;
  static int32_t scaleRatioAppHeight_;
  static int32_t scaleRatioFrame_;
  static float scaleRatioBase_;
  static String packageName_;
  static type::Alignment sensorHousingAlignment_;
  static String fepTitle_;
  static String fepText_;
  static int32_t fepMode_;
  static String fepPositive_;
  static String fepNegative_;
  static int32_t fepMaxLength_;
  // "jp", "us", "eu", "asia", "hk", "ko", "tw"; index 0 is the current region.
  static Array<String> REGION_NAMES;
};

}  // namespace selka::tessel::native
