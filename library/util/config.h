#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "library/core/string.h"

namespace selka::common::cfg {

// The platforms the library knows; the application runs on `Android` outside the editor.
enum class Platforms : int32_t { Android = 0, iOS = 1, NSwitch = 2, PS4 = 3, x86 = 4 };

// One setting that an application's configuration type declares, by the name of the setting it
// replaces.
struct ConfigField {
  const char* name;
  std::variant<bool, int32_t, String> value;
};

// An application's configuration type: the settings it changes, in declared order, and whether
// the application's code holds the form editor.
struct ConfigType {
  std::vector<ConfigField> fields;
  bool hasFormEditor = false;
};

// The settings that every layer reads: platform and distribution, product identity, feature and
// debug switches, languages, advertising and the service's addresses, plus the draw statistics of
// the current frame. They are process-wide values: the library's defaults below, the application's
// own values copied over them once at creation (`Create`), and the addresses derived from them
// when the game starts (`Init`). After that only a few switches change at run time, on the UI
// thread; the switches are atomic so that workers may read them meanwhile.
//
// Each list entry is (name, default). The game's configuration changes a setting by naming it.
#define MT_CONFIG_BOOLS(X)       \
  X(TESSEL_EDITOR, true)         \
  X(DEBUG, true)                 \
  X(PTW, false)                  \
  X(PRINT, true)                 \
  X(COUNT_ENABLE, true)          \
  X(USE_UNUSE_CHECK, true)       \
  X(TRACE_URL, true)             \
  X(LOG_COMPRESS, true)          \
  X(LOG_TAPJOY, true)            \
  X(LOG_STORE, true)             \
  X(DEBUG_UID, true)             \
  X(DEBUG_CMD, true)             \
  X(DEBUG_SEND_SC, false)        \
  X(DEBUG_CMD_DEV, true)         \
  X(SHOW_DEBUG, true)            \
  X(SHOW_FPS, true)              \
  X(SHOW_MEM, false)             \
  X(MUTE_SE, true)               \
  X(FPS_UNLIMITED, false)        \
  X(SHOW_GUIDEPOINT, true)       \
  X(DEBUG_SLOW, true)            \
  X(DEBUG_FAST, true)            \
  X(DEBUG_MONEYUP, true)         \
  X(NUMPADCONTROL, false)        \
  X(FAST_BRIGHTNESS, true)       \
  X(USE_MEMORY, true)            \
  X(USE_MEXA_UNIT1, true)        \
  X(ICLOUD_V2, false)            \
  X(MU_VC_APPEND_JA, false)      \
  X(SPOUT_SWITCH, false)         \
  X(PURCHASE_CONSUMABLE, false)  \
  X(POST_MARK, true)             \
  X(TRANSLATE, true)             \
  X(LANG_EN_ENABLE, true)        \
  X(LANG_CN_ENABLE, true)        \
  X(LANG_TW_ENABLE, true)        \
  X(LANG_HK_ENABLE, false)       \
  X(LANG_KR_ENABLE, true)        \
  X(LANG_TH_ENABLE, true)        \
  X(LANG_FR_ENABLE, true)        \
  X(LANG_DE_ENABLE, true)        \
  X(LANG_IT_ENABLE, true)        \
  X(LANG_ES_ENABLE, true)        \
  X(LANG_PT_ENABLE, true)        \
  X(LANG_RU_ENABLE, true)        \
  X(LANG_AR_ENABLE, true)        \
  X(LANG_HI_ENABLE, true)        \
  X(LANG_TR_ENABLE, true)        \
  X(LANG_ID_ENABLE, true)        \
  X(LOCALIZE_FONT_SCALE, true)   \
  X(ASIA_FONT_SCALE, false)      \
  X(SAVEDATA_LOCALIZE, false)    \
  X(FORM_LANGUAGESELECT, false)  \
  X(FULLSCREEN, false)           \
  X(LANDSCAPE_GAME, false)       \
  X(SCREEN_ROTATION, false)      \
  X(LOWDEPTH_TEST, false)        \
  X(JOYSTICK_ENABLE, false)      \
  X(USE_STEAM, false)            \
  X(USE_FORMEDITOR, false)       \
  X(FRAMEWORK, false)            \
  X(FAST_LOADER, false)          \
  X(MULTI_USER_ENABLE, false)    \
  X(MULTIPLE_PACKAGE, false)     \
  X(ICLOUD, false)               \
  X(USE_HEAP_STORAGE, true)      \
  X(INTERNET, true)              \
  X(HTTPS, false)                \
  X(CLOCK_RECEIVER_ENABLE, true) \
  X(JUMP_TO_PLAY_STORE, false)   \
  X(USE_ADVERTISING_ID, false)   \
  X(GUI_INPUTPANEL, false)       \
  X(GUI_DIALOG, false)           \
  X(ADMOB_ENABLE, false)

#define MT_CONFIG_INTS(X)                  \
  X(APPLI_TYPE, APPLITYPE_ANDROID)         \
  X(BUILD_TYPE, BUILDTYPE_NORMAL)          \
  X(APPLI_VERSION, 100)                    \
  X(PID, 25)                               \
  X(RATING_CERTIFICATION, RATINGCERT_CERO) \
  X(LANGUAGE, -1)                          \
  X(SAFEAREA_TYPE_BOTTOM, SAFEAREA_B_NONE) \
  X(TOUCH_EFFECT_FPS, 0)                   \
  X(SPLASH, -1)                            \
  X(AD_SIZE, 0)                            \
  X(AD_LOCATION, 1)

// Texts: `nullptr` is none. The deployment addresses are set by Init; until then they hold only
// their fixed paths (see ApplyDeploymentDefaults).
#define MT_CONFIG_TEXTS(X)                                    \
  X(ROOT_FOLDER, u"")                                         \
  X(MAINPRODUCT_ID, u"")                                      \
  X(BUILD_TIMESTAMP, u"")                                     \
  X(OLD_SAVENAME, u"")                                        \
  X(PID_NAME, u"nMnq")                                        \
  X(APPLI_NAME, u"app_android_ja")                            \
  X(APPLI_TITLE, u"")                                         \
  X(OUTPUT_CSV_NAME, u"output")                               \
  X(APP_ID, nullptr)                                          \
  X(UID, u"7QmRt2VxK9sb")                                     \
  X(CSV_ID, u"")                                              \
  X(CSV_NAMES, u"")                                           \
  X(AD_UNIT_ID, u"")                                          \
  X(SELKA_ACOUNT_SERVER, u"/web/")                            \
  X(NUMB_SERVER, u"/ncmb/")                                   \
  X(SELKA_NOTIFICATION_SERVER, u"/android/notification/cgi/") \
  X(URL_RANKING, nullptr)                                     \
  X(URL_REGIST_SCORE, nullptr)                                \
  X(URL_GET_SCORE, nullptr)                                   \
  X(URL_DATA, nullptr)                                        \
  X(URL_SITE, nullptr)                                        \
  X(URL_VERSIONUP, nullptr)                                   \
  X(URL_SP, nullptr)                                          \
  X(URL_PACKAGE, nullptr)                                     \
  X(URL_REVIEW, nullptr)                                      \
  X(URL_PHP, nullptr)

class Config {
 public:
  static constexpr int32_t APPLITYPE_DOCOMO = 0;
  static constexpr int32_t APPLITYPE_SOFTBANK = 1;
  static constexpr int32_t APPLITYPE_ANDROID = 2;
  static constexpr int32_t APPLITYPE_IPHONE = 3;
  static constexpr int32_t APPLITYPE_STEAM = 4;

  static constexpr int32_t BUILDTYPE_NORMAL = 0;
  static constexpr int32_t BUILDTYPE_AMAZON = 1;
  static constexpr int32_t BUILDTYPE_AU = 2;
  static constexpr int32_t BUILDTYPE_SUGO = 3;
  static constexpr int32_t BUILDTYPE_HATCH = 4;
  static constexpr int32_t BUILDTYPE_ARCADE = 5;

  static constexpr int32_t SAFEAREA_B_NONE = 0;
  static constexpr int32_t SAFEAREA_B_PORTRAIT = 1;
  static constexpr int32_t SAFEAREA_B_LANDSCAPE = 2;
  static constexpr int32_t SAFEAREA_B_ALL = 3;

  static constexpr int32_t RATINGCERT_CERO = 0;
  static constexpr int32_t RATINGCERT_IARC = 1;
  static constexpr int32_t RATINGCERT_PS4_UNION = 2;

  // The keys of the deployment values in the settings file; each defaults to empty.
  static constexpr std::string_view KEY_PORTAL_BASE = "portal_base";
  static constexpr std::string_view KEY_ACCESS_SEGMENT = "access_segment";
  static constexpr std::string_view KEY_REVIEW_BASE = "review_base";
  static constexpr std::string_view KEY_ACCOUNT_DEV_BASE = "account_dev_base";
  static constexpr std::string_view KEY_ACCOUNT_BASE = "account_base";
  static constexpr std::string_view KEY_SERVICE_DEV_BASE = "service_dev_base";
  static constexpr std::string_view KEY_NOTIFICATION_BASE = "notification_base";
  static constexpr std::string_view KEY_CAMPAIGN_STAGING_HOST = "campaign_staging_host";
  static constexpr std::string_view KEY_CAMPAIGN_HOST = "campaign_host";
  static constexpr std::string_view KEY_DESKTOP_STORE_PAGE = "desktop_store_page";
  static constexpr std::string_view KEY_AD_UNIT_ID = "ad_unit_id";

  // An application's configuration type derives from Config; the class itself holds nothing.
  Config() = default;

#define MT_CONFIG_DECLARE_BOOL(name, value) static inline std::atomic<bool> name{value};
#define MT_CONFIG_DECLARE_INT(name, value) static inline int32_t name = value;
#define MT_CONFIG_DECLARE_TEXT(name, value) static inline String name{value};
  MT_CONFIG_BOOLS(MT_CONFIG_DECLARE_BOOL)
  MT_CONFIG_INTS(MT_CONFIG_DECLARE_INT)
  MT_CONFIG_TEXTS(MT_CONFIG_DECLARE_TEXT)
#undef MT_CONFIG_DECLARE_BOOL
#undef MT_CONFIG_DECLARE_INT
#undef MT_CONFIG_DECLARE_TEXT

  // The draw statistics of the current draw pass, kept by the UI thread only.
  static inline int32_t drawImageCount_ = 0;
  static inline int32_t drawStringCount_ = 0;
  static inline int32_t drawShapeCount_ = 0;
  static inline int32_t drawImageArea_ = 0;
  static inline int32_t drawSourceImageArea_ = 0;
  // Pixels of every image that holds a texture now.
  static inline int32_t createImageArea_ = 0;
  // The draw-pass counter with which images tell how long they have not been drawn.
  static inline int32_t checkCount_ = 0;

  // Copies the application's values over the defaults, once at creation; none leaves every
  // setting as it is. A hosted application (`rootApplication` false) may not change the debug
  // switches, and outside the editor the application type stays the library's.
  static void Create(const ConfigType* config, bool rootApplication = true);
  // Derives the site and service addresses from the settings; `sourceUrl` is the package's
  // source address, used only by application types 0 and 1.
  static void Init(const String& sourceUrl);
  // The value of `key` in the editor's configuration file, or none.
  static String GetConfigValue(const String& key);

  // Outside the editor always `Android`; in the editor the platform that Init found.
  static Platforms Platform();
  // The device's platform text, asked of the application once.
  static String GetPlatform();
  // For the phone and desktop types, picture and music names take the formats of those builds.
  static String ConvertExtension(const String& file);
  static bool IsConsole();
  static bool IsPS4() { return Platform() == Platforms::PS4; }
  static bool IsXboxConsole() { return false; }
  static bool IsXboxDesktop() { return false; }
  static bool IsXbox() { return false; }
  static bool IsMacEditor();
  static bool CheckVRAM() { return false; }

  // Advances the draw-pass counter, wrapping to 0 where it would reach the largest int.
  static void AdvanceCheckCount();

  // The settings that a hosted application may not override.
  static const std::vector<std::string_view>& SKIP_OVERRIDE_STATIC_FIELD_NAMES();

  // The platform found by Init in the editor; −1 for none.
  static inline int32_t editorPlatform_ = -1;

 private:
  // Fills the defaults that come from the deployment settings, once.
  static void ApplyDeploymentDefaults();
  static void FindEditorPlatform();
};

}  // namespace selka::common::cfg
