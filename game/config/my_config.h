#pragma once

#include <cstdint>

#include "library/core/string.h"
#include "library/util/config.h"

namespace marrowtide::config {

// The game's configuration: the settings that the library copies over its own defaults when the
// application is created, the game's service paths, and a few values that only the game reads.
// The shipped game is no editor or developer build, so it turns those switches off.
class MyConfig : public selka::common::cfg::Config {
 public:
  // The settings that replace the library's, by name.
  static const selka::common::cfg::ConfigType& Type();

  // The product id, sent as "&pid=" in the service paths.
  static constexpr int32_t PID = 100;
  static constexpr int32_t APPLI_VERSION = 264;
  static constexpr char16_t APPLI_NAME[] = u"Harbex";
  static constexpr char16_t OUTPUT_CSV_NAME[] = u"Marrowtide QV";
  static constexpr char16_t BUILD_TIMESTAMP[] = u"25/10/20 15:39";
  static constexpr char16_t UID[] = u"NULLGWDOCOMO";

  // Read by the game only.
  static constexpr char16_t APPLICATION_NAME[] = u"マロウタイドQV";
  // Extra height of map chips.
  static inline int32_t mapHeight_ = 0;
  // The height of an advert strip under the pad; this game shows none there.
  static constexpr int32_t PAD_AD_OFF_H = 0;
  // In debug builds, conversation screens skip their text handling while this is set.
  static inline bool noTalk_ = false;
  // Enemy crews above this level count as limit-broken.
  static constexpr int32_t ENEMY_LV_LIMIT_BREAK = 60;
  // The game surface's size as the sub-screens last drew on it; 0 until then.
  static inline int32_t SCREEN_WIDTH = 0;
  static inline int32_t SCREEN_HEIGHT = 0;

  // The build consults this for platform-specific menu and shop entries.
  static bool IsAppliAndroid() { return false; }

  // Sets the library's score paths: relative script names with the product id, no server part.
  static void SetURL();
};

}  // namespace marrowtide::config
