/*
 * Builds the table of named settings once and hands out that same table on each call; the three
 * score paths are not in the table and keep their earlier values until SetURL runs.
 */
#include "game/config/my_config.h"

namespace marrowtide::config {

using selka::common::cfg::ConfigType;

namespace {

constexpr char16_t PID_PARAMETER[] = u"&pid=";

// The script name must bring its own "?", because the parameter starts with "&": "ranking.php?"
// becomes "ranking.php?&pid=100".
String ScorePath(std::u16string_view script) {
  return String::FromUtf16(script) + PID_PARAMETER + String::FromInt(MyConfig::PID);
}

}  // namespace

const ConfigType& MyConfig::Type() {
  // Built on the first call and never deleted, so the returned reference stays valid even while
  // other static objects are being destroyed at exit.
  static const ConfigType* const type = new ConfigType{{
      {"TESSEL_EDITOR", false},
      {"DEBUG_CMD_DEV", false},
      {"DEBUG_SLOW", false},
      {"APPLI_TYPE", Config::APPLITYPE_ANDROID},
      {"DEBUG", false},
      {"PTW", false},
      {"COUNT_ENABLE", false},
      {"PRINT", false},
      {"USE_UNUSE_CHECK", false},
      {"LANGUAGE", -1},
      {"BUILD_TIMESTAMP", String(BUILD_TIMESTAMP)},
      {"APPLI_VERSION", APPLI_VERSION},
      {"PURCHASE_CONSUMABLE", true},
      {"LOWDEPTH_TEST", false},
      {"FULLSCREEN", false},
      {"ICLOUD", false},
      {"LOCALIZE_FONT_SCALE", false},
      {"AD_SIZE", 0},
      {"AD_UNIT_ID", String(u"")},
      {"ADMOB_ENABLE", false},
      {"HTTPS", true},
      {"TRACE_URL", true},
      {"DEBUG_UID", true},
      {"UID", String(UID)},
      {"SHOW_DEBUG", false},
      {"SHOW_FPS", false},
      {"SHOW_MEM", false},
      {"DEBUG_CMD", false},
      {"PID", PID},
      {"APPLI_NAME", String(APPLI_NAME)},
      {"OUTPUT_CSV_NAME", String(OUTPUT_CSV_NAME)},
      {"TOUCH_EFFECT_FPS", 20},
  }};
  return *type;
}

void MyConfig::SetURL() {
  URL_RANKING = ScorePath(u"ranking.php?");
  URL_REGIST_SCORE = ScorePath(u"regist_score.php?");
  URL_GET_SCORE = ScorePath(u"get_score.php?");
}

}  // namespace marrowtide::config
