// Net battles on the game's content: a free battle against each opponent of the free-battle
// archive ends with a winner, and the same seed fights the same battle twice, step for step; the
// player's gunners man the cannon mounted on the ship.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/cannon.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/form/form_base.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "library/core/scope_guard.h"
#include "library/render/graphics/graphics.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/kept_play.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::FieldBase;
using marrowtide::game::NetBattle;
using marrowtide::main::AppData;

namespace {

// The most steps a battle may take: its clock runs out after 6,000.
constexpr int32_t STEPS_MAX = 20000;

struct Fought {
  int32_t end = FieldBase::BATTLE_END_STATE_NONE;
  std::vector<uint64_t> hashes;
};

// Opponent `index` against the crew of opponent `own`, from seed `seed`, with a clock that moves
// 11 ms a step.
Fought Fight(int32_t own, int32_t index, int64_t seed) {
  test_support::KeptPlay kept;
  Lib::random().SetSeed(seed);
  AppData::random().SetSeed(seed);
  field_content::PlayWith(field_content::Opponent(own));
  Ref<NetBattle> battle = New<NetBattle>(field_content::Opponent(index));
  int64_t now = 1;
  battle->clock_ = [&now] { return now; };
  battle->Init();
  Fought fought;
  for (int32_t step = 0; step < STEPS_MAX; ++step) {
    now += 11;
    const bool going = battle->_update(nullptr);
    fought.hashes.push_back(field_content::Hash(battle));
    if (!going) break;
  }
  fought.end = battle->battleEndState_;
  battle->Dispose();
  return fought;
}

// The screen of this test: a net battle stepped once a frame and drawn as the net-battle screen
// draws it.
class BattleView : public selka::tessel::form::FormBase {
 public:
  BattleView() : FormBase(9003) {}
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override {
    if (battle_ == nullptr) return;
    now_ += 11;
    battle_->_update(nullptr);
    battle_->Draw(g, 0, 60);
  }
  Ref<NetBattle> battle_;
  int64_t now_ = 1;
};

}  // namespace

class NetBattleContentTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(NetBattleContentTest, EveryFreeBattleEndsWithAWinnerAndASeedFightsTheSameBattleTwice) {
  test_support::WholeGameDriver game("net-battles-");
  scenario::Driver& driver = game.driver;
  const std::filesystem::path& out = game.out;
  std::vector<std::string> ends;
  bool same = false;
  size_t steps = 0;
  driver.AddValue("free-battles", [&] {
    const int32_t n = AppData::GetInstance()->freeBattleDataFileName_.Length();
    for (int32_t i = 0; i < n; ++i) {
      const Fought fought = Fight((i + 1) % n, i, 100 + i);
      ends.push_back(std::to_string(i) + ":" + std::to_string(fought.end) + " in " +
                     std::to_string(fought.hashes.size()));
    }
    return std::to_string(n);
  });
  driver.AddValue("twice", [&] {
    const Fought first = Fight(3, 8, 7);
    const Fought second = Fight(3, 8, 7);
    same = first.hashes == second.hashes;
    steps = first.hashes.size();
    return std::string(same ? "same" : "different");
  });
  Ref<BattleView> view;
  driver.AddValue("show", [&] {
    view = New<BattleView>();
    Lib::random().SetSeed(21);
    field_content::PlayWith(field_content::Opponent(9));
    view->battle_ = New<NetBattle>(field_content::Opponent(8));
    Ptr<BattleView> v = view;
    view->battle_->clock_ = [v] { return v->now_; };
    view->battle_->Init();
    marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(view, false);
    return std::string("shown");
  });
  const scenario::Result result = driver.Run(
      "screen TitleForm 400\nexpect free-battles 16\nexpect twice same\nexpect show shown\n"
      "frames 10\nscreenshot net_opening.png\nframes 150\nscreenshot net_fight.png\nframes 1\n");
  if (view != nullptr && view->battle_ != nullptr) view->battle_->Dispose();
  view = nullptr;
  host::assets::SetRoot({});
  ASSERT_TRUE(result.passed) << result.Report();
  for (const char* shot : {"net_opening.png", "net_fight.png"}) {
    EXPECT_TRUE(std::filesystem::exists(out / shot)) << shot;
  }
  for (const std::string& end : ends) {
    EXPECT_TRUE(end.find(":1 ") != std::string::npos || end.find(":2 ") != std::string::npos)
        << end;
  }
  EXPECT_TRUE(same);
  EXPECT_GT(steps, 100u);
  std::filesystem::remove_all(out);
}

// The gunners of the player's side man the cannon mounted on the current ship, the one the
// cannon shop fitted, not the cannon its model was built with; and they are the gunners that the
// line-up record puts in its second line.
TEST_F(NetBattleContentTest, TheOwnGunnersFireTheCannonMountedOnTheShip) {
  test_support::WholeGameDriver game("net-battle-cannon-");
  scenario::Driver& driver = game.driver;
  std::string fired;
  size_t gunners = 0;
  size_t secondLine = 0;
  driver.AddValue("mounted", [&] {
    Ptr<AppData> app = AppData::GetInstance();
    test_support::KeptPlay kept;
    // The line-up record is made from the play-through: the one these battles make goes with it.
    ScopeGuard noLineUp([] { marrowtide::game::ForceEditData::instance_ = nullptr; });
    const int32_t n = app->freeBattleDataFileName_.Length();
    for (int32_t i = 0; i < n && gunners == 0; ++i) {
      Ref<marrowtide::game::Player> player = field_content::PlayWith(field_content::Opponent(i));
      Ref<marrowtide::game::Ship> ship =
          New<marrowtide::game::Ship>(marrowtide::game::Ship::TYPE_PLAYER);
      const int32_t model = ship->GetModel()->cannonID_;
      // Any firing cannon but the model's own.
      int32_t mounted = -1;
      for (int32_t c = 0; c < app->cannonList_.Length() && mounted == -1; ++c) {
        if (c != model && app->cannonList_[c]->effect_ != marrowtide::data::Cannon::EFFECT_NONE)
          mounted = c;
      }
      ship->cannonID_ = mounted;
      player->currentShip_ = ship;
      marrowtide::game::ForceEditData::instance_ = nullptr;
      Ref<NetBattle> battle = New<NetBattle>(field_content::Opponent((i + 1) % n));
      battle->Init();
      fired.clear();
      for (Ptr<marrowtide::game::SearchFighter> f : *battle->force_[FieldBase::FORCE_PLAYER]) {
        if (!f->IsCannon()) continue;
        ++gunners;
        fired += f->cannonID_ == mounted ? "m" : std::to_string(f->cannonID_);
      }
      secondLine = static_cast<size_t>(
          marrowtide::game::ForceEditData::GetInstance()->pirateForce_[1].Length());
      battle->Dispose();
    }
    return std::string(gunners > 0 ? "found" : "none");
  });
  const scenario::Result result =
      game.driver.Run("screen TitleForm 400\nexpect mounted found\nframes 1\n");
  host::assets::SetRoot({});
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(fired, std::string(gunners, 'm'));
  EXPECT_EQ(secondLine, gunners);
  std::filesystem::remove_all(game.out);
}
