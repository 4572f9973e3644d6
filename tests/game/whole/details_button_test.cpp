// The details button under a crew member picked out by touch on the ship of a new game: letting
// go of it plays the button's pressed picture once more as an effect, over the member's details.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/whole/whole_game.h"

namespace {

// The opening's talks and notices read to their end, until the deck of the new ship is on top.
std::string ReadTheOpening() {
  std::string script;
  for (int round = 0; round < 6; round++)
    script += "press-until return screen GameForm\nwait 3000\n";
  return script;
}

TEST(DetailsButton, TheDetailsOfACrewMemberPickedOnTheShipPlayTheButtonsPressedEffect) {
  const int status = whole_test::InChild([] {
    const scenario::Result result = whole_test::Play(
        "details-button", std::string(whole_test::NEW_GAME_BY_TOUCH) + ReadTheOpening() +
                              // "Map", then the upper storey, where the first crew member is.
                              "tap-on touch SOFT1\n"
                              "frames 20\n"
                              "tap-on touch DLGSEL SHIP_STOREY:2\n"
                              "frames 60\n"
                              // The whole storey in view, wherever the member walks on it.
                              "wheel -4\n"
                              "frames 10\n"
                              "screenshot storey.png\n"
                              "tap-on walker any\n"
                              "frames 5\n"
                              "screenshot picked.png\n"
                              "tap-on touch EXT_BUTTON 20\n"
                              "frames 2\n"
                              "screenshot released.png\n"
                              "frames 30\n"
                              "expect screen SubForm\n");
    EXPECT_TRUE(result.passed) << result.Report();
    return result.passed;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
