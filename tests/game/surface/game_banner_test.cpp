// The bottom banner: off screen it shows nothing and takes no touch; the friend banner's page is
// the site's friend page for this game.

#include "game/surface/game_banner.h"

#include <gtest/gtest.h>

#include "library/app/i_application.h"
#include "library/util/config.h"
#include "tests/support/pixel_frame.h"

using marrowtide::surface::GameBanner;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;

namespace {

TEST(GameBanner, AStripBelowTheScreenShowsNothing) {
  Ptr<GameBanner> banner = GameBanner::GetInstance();
  std::optional<std::string> missing;
  // Both results start at values the checks below reject, so the test cannot pass unless the draw
  // callback really ran.
  bool visible = true;
  int32_t areas = -1;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        // A top edge at y equal to the screen height puts the whole strip just past the last
        // visible row.
        banner->SetLocation(0, selka::tessel::ui::IApplication::GetHeight());
        banner->SetSize(240, 50);
        banner->ClearTouchComponent();
        // Registration is open during the draw, so a count of zero means that the banner itself
        // added no area.
        banner->SetRegistTouch(true);
        visible = banner->Visible();
        banner->Draw(g);
        areas = banner->GetComponentLength();
        banner->SetRegistTouch(false);
      },
      missing);
  ASSERT_FALSE(missing) << *missing;
  EXPECT_FALSE(visible);
  EXPECT_EQ(areas, 0);
  EXPECT_EQ(GameBanner::image_, nullptr);
  EXPECT_EQ(banner->current_, -1);
}

TEST(GameBanner, TheFriendPageIsTheSitesFriendPage) {
  const String site = Config::URL_SITE;
  Config::URL_SITE = u"https://example.test/portal/?&from=gm25";
  // The site's own query is dropped: "/portal/?&from=gm25" becomes "/portal/friend/" with a new
  // query built from PID.
  EXPECT_EQ(GameBanner::FriendInvitationUrl(), String(u"https://example.test/portal/friend/?gm=") +
                                                   String::FromInt(Config::PID) + u"&dl=store");
  // EXPECT_EQ does not end the test on a mismatch, so the shared address is still put back.
  Config::URL_SITE = site;
}

}  // namespace
