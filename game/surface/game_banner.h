#pragma once

// The bottom banner: the third touch surface, a strip of the advert's height just below the game
// and the pad. While it is on screen and the platform's advert has not loaded, it shows one of the
// game's own house banners from the archive "banner.dat", changes it every 20 seconds and opens
// the maker's site when tapped. Ten seconds after it was made it starts the platform advert once;
// when that has loaded, the house banner goes.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "library/core/object.h"
#include "library/input/touch/surface_base.h"

namespace java::util {
class JRandom;
}
namespace selka::tessel::ui {
class Graphics;
class Image;
class IApplication;
class Canvas;
}  // namespace selka::tessel::ui

namespace marrowtide::surface {

class TouchEffectManager;

class GameBanner : public selka::tessel::surface::SurfaceBase {
 public:
  // The house banners in "banner.dat"; a missing file is never chosen. Index 0 is the friend
  // invitation, which is always shown first.
  static constexpr int32_t FRIEND_BANNER = 0;
  static constexpr std::array<std::u16string_view, 6> FILENAMES = {
      u"friend_banner_00.png", u"park_banner_00.png", u"park_banner_01.png",
      u"park_banner_02.png",   u"park_banner_03.png", u"park_banner_04.png"};
  static constexpr int64_t ROTATE_MS = 20000;
  static constexpr int64_t ADVERT_DELAY_MS = 9999;

  GameBanner();
  ~GameBanner() override;

  // The single banner, made on first use.
  static Ptr<GameBanner> GetInstance();

  // Whether the strip is on screen and has no loaded advert over it.
  bool Visible();
  // Shows the next house banner: the friend banner when none is shown, otherwise another present
  // banner at random; none when no other is present.
  void Load();
  // Stops showing the house banner.
  void Unload();

  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> evt) override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}  // The banner keeps no marker to clear on a turn.

  // The invitation page of the friend banner: the site's friend page for this game.
  static String FriendInvitationUrl();

  static inline Ref<selka::tessel::ui::Image> image_;
  Ref<selka::tessel::ui::IApplication> app_;
  Ref<selka::tessel::ui::Canvas> canvas_;
  Ref<TouchEffectManager> effMan_;
  int32_t current_ = -1;
  int64_t currentBeginTime_ = 0;
  int64_t showBeginTime_ = 0;
  std::unique_ptr<java::util::JRandom> random_;
  bool useAdmob_ = true;
  String friendBanner_;
};

}  // namespace marrowtide::surface
