// The sign of the net battle's bonus as the depth-sorted renderer draws it with the game's own
// pictures: the bobbing medal and the bonus's name beside it while the player holds a bonus, and
// nothing without one or with one the table does not know.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/data/net_bonus.h"
#include "game/form/form_manager.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/assets/assets.h"
#include "library/app/form/form_base.h"
#include "library/render/graphics/graphics.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/kept.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"

using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;

namespace {

// A screen that draws one sign entry at (100, 140) through the renderer, for a player whose net
// battles hold the bonus `id` (none when negative).
class SignView : public selka::tessel::form::FormBase {
 public:
  SignView() : FormBase(9002) {}
  void Draw(Ptr<Graphics> g) override {
    Ptr<AppData> app = AppData::GetInstance();
    const test_support::Kept player(app->player_);
    app->player_ = player_;
    app->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_NET_BONUS, 0, 1, 0, 0, 100, 140,
                          0, -1, 255, nullptr);
    app->Zsort(AppData::ZLIST_NORMAL);
    app->DrawZSortObjects(g, AppData::ZLIST_NORMAL, -1, false);
    app->ClearZSortObjects(AppData::ZLIST_NORMAL);
  }
  void Hold(int32_t id) {
    player_ = New<marrowtide::game::Player>();
    player_->netManager_ = New<marrowtide::game::NetBattleManager>();
    if (id < 0) return;
    player_->netManager_->netBattleBonus_ = New<marrowtide::data::NetBonus::Bonus>();
    player_->netManager_->netBattleBonus_->id_ = Array<int32_t>::Of({id});
  }

 private:
  Ref<marrowtide::game::Player> player_;
};

// The pixels of the box [x0, x1) x [y0, y1) of a shot that pass `test`.
int Count(const std::filesystem::path& file, int x0, int y0, int x1, int y1,
          const std::function<bool(int, int, int)>& test) {
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;
  if (!test_support::ReadShot(file, rgba, width, height)) return -1;
  int count = 0;
  for (int y = y0; y < y1 && y < height; ++y) {
    for (int x = x0; x < x1 && x < width; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (test(p[0], p[1], p[2])) ++count;
    }
  }
  return count;
}

class NetBonusSignTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(NetBonusSignTest, TheSignShowsTheHeldBonusAndNothingWithoutOne) {
  test_support::WholeGameDriver game("sign-");
  scenario::Driver& driver = game.driver;
  const std::filesystem::path& out = game.out;
  Ref<SignView> view;
  auto show = [&](int32_t id) {
    if (view == nullptr) {
      view = New<SignView>();
      marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(view, false);
    }
    view->Hold(id);
    return std::string("shown");
  };
  driver.AddValue("hold-first", [&] { return show(0); });
  driver.AddValue("hold-none", [&] { return show(-1); });
  driver.AddValue("hold-unknown",
                  [&] { return show(AppData::GetInstance()->netBonusList_.Length()); });
  const scenario::Result result = driver.Run(
      "screen TitleForm 200\nwait 3000\n"
      "expect hold-first shown\nframes 3\nscreenshot held.png\nframes 1\n"
      "expect hold-none shown\nframes 3\nscreenshot none.png\nframes 1\n"
      "expect hold-unknown shown\nframes 3\nscreenshot unknown.png\nframes 1\n");
  host::assets::SetRoot({});
  view = nullptr;
  ASSERT_TRUE(result.passed) << result.Report();
  // The medal hangs over the entry's place, gold on a red ribbon; the name is written in dark
  // brown (its edges blended into the black behind it) around the mark 18 pixels right and 10 up.
  const auto medal = [](int r, int g, int b) { return r > 200 && b < 80 && (g > 150 || g < 80); };
  const auto name = [](int r, int g, int b) { return r > 15 && r <= 60 && g < r && b == g; };
  EXPECT_GT(Count(out / "held.png", 85, 110, 116, 142, medal), 15);
  EXPECT_GT(Count(out / "held.png", 80, 120, 160, 140, name), 15);
  for (const char* shot : {"none.png", "unknown.png"}) {
    EXPECT_EQ(0, Count(out / shot, 85, 110, 116, 142, medal)) << shot;
    EXPECT_EQ(0, Count(out / shot, 80, 120, 160, 140, name)) << shot;
  }
  if (const char* keep = std::getenv("MT_KEEP_SHOTS")) {
    std::filesystem::copy(out, keep,
                          std::filesystem::copy_options::overwrite_existing |
                              std::filesystem::copy_options::recursive);
  }
  std::filesystem::remove_all(out);
}

}  // namespace
