/*
 * Checks that the switched-off offer wall refuses each way of showing something, while its balance
 * still works and is kept in the player preferences.
 */
#include "game/online/switched_off_services.h"

#include <gtest/gtest.h>

#include "library/io/player_prefs.h"
#include "tests/library/io/data_folder_fixture.h"

namespace marrowtide::system::tapjoy::ui {
namespace {

using selka::tessel::io::PlayerPrefs;

class TapjoyTest : public io_test::DataFolderTest {};

TEST_F(TapjoyTest, OffersFailWithoutShowingAndTheBalanceNeverGoesBelowZero) {
  PlayerPrefs::SetInt(Tapjoy::PREFS_KEY, 4);
  Ref<Tapjoy> wall = New<Tapjoy>(u"key", u"wall", false);
  EXPECT_EQ(Tapjoy::GetInstance(), Ptr<Tapjoy>(wall));
  wall->Init();
  EXPECT_EQ(wall->GetBalance(), 4);
  for (bool shown : {wall->ShowOffers(), wall->ShowMovie(), wall->ShowFreeMovie()}) {
    EXPECT_FALSE(shown);
  }
  EXPECT_EQ(wall->GetOfferState(), Tapjoy::OfferState::Failed);
  wall->AddBalance(3);
  // The balance goes from 4 to 7, and taking 10 stops at 0 and not at -3.
  wall->SubBalance(10);
  EXPECT_EQ(wall->GetBalance(), 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt(Tapjoy::PREFS_KEY, -1), 0);
}

}  // namespace
}  // namespace marrowtide::system::tapjoy::ui
