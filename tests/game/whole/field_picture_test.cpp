// The field's picture comes out the same whether every frame is drawn or only the frame of a
// screenshot: the field's offscreen is left out with the screen in the frames that no one sees,
// so a screenshot shows it drawn again, whether the field is on top or kept behind a sub-screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/game/whole/whole_game.h"

namespace {

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A new game by touch, its opening read, the deck on top and then the main menu over it, which
// keeps the field dimmed behind as it was last drawn.
std::string Script(const std::filesystem::path& folder) {
  return std::string(whole_test::NEW_GAME_BY_TOUCH) + whole_test::OPENING_BY_TOUCH + "screenshot " +
         (folder / "deck.png").string() +
         "\n"
         "tap-on text Menu\n"
         "frames 60\n"
         "screenshot " +
         (folder / "menu.png").string() + "\n";
}

TEST(FieldPicture, AScreenshotShowsTheFieldAsWhenEveryFrameIsDrawn) {
  const std::filesystem::path folder = test_support::MakeTempFolder("marrowtide-field-picture-");
  for (const bool every : {true, false}) {
    const std::filesystem::path out = folder / (every ? "every" : "shots");
    std::filesystem::create_directories(out);
    const int status = whole_test::InChild([&] {
      const scenario::Result result =
          whole_test::Play(every ? "field-every-frame" : "field-shots-only", Script(out), {},
                           [every](scenario::Driver& driver) { driver.DrawEveryFrame(every); });
      EXPECT_TRUE(result.passed) << result.Report();
      return result.passed;
    });
    ASSERT_EQ(status, 0) << (every ? "every frame drawn" : "only the screenshots drawn");
  }
  bool same = true;
  for (const char* name : {"deck.png", "menu.png"}) {
    const std::vector<char> every = Bytes(folder / "every" / name);
    ASSERT_FALSE(every.empty()) << name;
    const bool equal = every == Bytes(folder / "shots" / name);
    EXPECT_TRUE(equal) << name << " differs: see " << folder.string();
    same = same && equal;
  }
  if (same) std::filesystem::remove_all(folder);
}

}  // namespace
