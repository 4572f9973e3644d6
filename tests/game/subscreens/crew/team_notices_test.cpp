// The team's experience after a quest and the level-up notices of a cheer command and of a
// cannon, the cheer slots and the crew signal, over a new game; and that opening and closing
// each screen of the battle teams and the items twenty times leaves the live objects flat.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/cheer.h"
#include "game/data/item_data.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::Cheer;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ref<java::util::Vector<Human>> FirstTeam() {
  return New<java::util::Vector<Human>>(
      AppData::GetInstance()->player_->GetForce()->ElementAt(0)->List());
}

std::string CheerSlots() {
  Ptr<java::util::Vector<Cheer>> slots = AppData::GetInstance()->player_->GetCheerCommand();
  const Array<Ref<Cheer>>& all = AppData::GetInstance()->cheerList_;
  std::string out;
  for (int32_t i = 0; i < slots->Size(); ++i) {
    if (i > 0) out += ",";
    for (int32_t k = 0; k < all.Length(); ++k) {
      if (all[k] == slots->ElementAt(i)) out += std::to_string(k);
    }
  }
  return out;
}

class TeamNotices : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Value("crew", [] {
      crew_test::SkipTutorials();
      Ref<Human> jack = crew_test::AddPerson("Jack", 9, 2, -1);
      AppData::GetInstance()->player_->AddForce(0, jack);
      return std::string("aboard");
    });
    stage_.Open("quest-exp", [] { return form::CreateTeamGetQuestExp(FirstTeam(), 400); });
    stage_.Open("cheer-up", [] {
      Ptr<Cheer> c = AppData::GetInstance()->cheerList_[0];
      return form::CreateCheerCmdLvUp(c, Cheer::STATE_COST, c->GetShowParam(Cheer::STATE_COST) + 1);
    });
    stage_.Open("cannon-up", [] {
      return form::CreateCannonLvUp(AppData::GetInstance()->cannonList_[0], 0, 3);
    });
    stage_.Open("cheers", [] { return New<SubForm>(SubForm::TYPE_CHEER_CMD_CHANGE); });
    stage_.Open("signal", [] { return New<SubForm>(SubForm::TYPE_ALL_SIGNAL); });
    stage_.Value("lv",
                 [] { return std::to_string(FirstTeam()->ElementAt(0)->GetCrew()->GetLv()); });
    stage_.Value("slots", CheerSlots);
    stage_.Value("work", [] {
      Ptr<marrowtide::game::Player> p = AppData::GetInstance()->player_;
      return std::to_string(p->allWorkEnable_) + "," + std::to_string(p->allWorkFlag_);
    });
    stage_.Value("save-load", crew_test::SaveAndLoad);
    // The screens of the battle teams and the items, opened one by one over the main screen.
    stage_.Open("teams", [] { return New<SubForm>(SubForm::TYPE_EDIT_FORCE); });
    stage_.Open("items", [] { return form::CreateItemList(2); });
    stage_.Open("team-items", [] { return form::CreateTeamUseItem(FirstTeam()); });
    stage_.Open("options", [] { return form::CreateBattleOption(true); });
    stage_.Open("line-up", [] { return form::CreateFreeEditForce(true); });
    stage_.Value("close", [] {
      Cast<SubForm>(FormManager::GetInstance()->GetTopForm())->Pop();
      return std::string("closed");
    });
    stage_.Value("mark", [this] {
      Collect();
      mark_ = LiveObjects();
      return std::string("marked");
    });
    stage_.Value("grown", [this] {
      Collect();
      return std::to_string(LiveObjects() - mark_);
    });
  }

  int64_t mark_ = 0;
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// Opens and closes each screen once to fill the caches it fills, then twenty times more.
std::string RepeatScript() {
  std::string script = "screen TitleForm 2000\nwait 3000\nexpect crew aboard\nframes 600\n";
  const auto openClose = [&script](const std::string& name) {
    script += "expect open-" + name + " opened\nframes 3\nexpect close closed\nframes 3\n";
  };
  const std::vector<std::string> screens = {"teams",   "items",  "team-items", "signal",
                                            "options", "cheers", "line-up"};
  script += "expect mark marked\nframes 120\nexpect grown 0\n";
  for (const std::string& name : screens) {
    openClose(name);
    script += "expect mark marked\n";
    for (int32_t i = 0; i < 20; ++i) openClose(name);
    script += "expect grown 0\n";
  }
  return script;
}

TEST_F(TeamNotices, CountsAQuestsExperienceAndCelebratesTheLevelUps) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("team_notices", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  // The cheer list's first row at 240 x 280: the English "Effect" ends before its number (the
  // number's first digit starts at x 199), with a clear column between them.
  const crew_test::Shot cheers = shots.Read("cheers.png");
  if (cheers.Small()) {
    auto ink = [](uint8_t r, uint8_t, uint8_t) { return r < 180; };
    const std::string where = "; screenshots in " + shots.Folder().string();
    EXPECT_GT(cheers.Count(176, 92, 20, 10, ink), 10) << "the effect's name" << where;
    EXPECT_EQ(cheers.Count(196, 92, 3, 10, ink), 0) << "the name against its number" << where;
  }
  // The level-up report waits for a press under the push marker, the yellow mark of the mastery
  // notice's bonus.
  const crew_test::Shot levelUp = shots.Read("quest_level_up.png");
  if (levelUp.Small()) {
    EXPECT_GT(levelUp.Count(
                  170, 150, 45, 20,
                  [](uint8_t r, uint8_t g, uint8_t b) { return r == 255 && g == 240 && b == 140; }),
              10)
        << "the push marker; screenshots in " << shots.Folder().string();
  }
  // The celebration's push mark is uncovered with its message: none while the message unrolls
  // and a tap would not close it yet.
  const crew_test::Shot early = shots.Read("cheer_up_early.png");
  const crew_test::Shot cheerUp = shots.Read("cheer_up.png");
  if (early.Small()) {
    auto outline = [](uint8_t r, uint8_t g, uint8_t b) { return r == 42 && g == 27 && b == 61; };
    const std::string where = "; screenshots in " + shots.Folder().string();
    EXPECT_EQ(early.Count(186, 210, 34, 16, outline), 0) << "the push mark, early" << where;
    EXPECT_GT(cheerUp.Count(186, 210, 34, 16, outline), 50) << "the push mark" << where;
    // The sparkle over the stand plays on: seventeen frames later it is another picture.
    int changed = 0;
    for (int y = 90; y < 118; ++y) {
      for (int x = 108; x < 138; ++x) {
        const size_t at = (static_cast<size_t>(y) * early.width + x) * 4;
        changed += std::equal(&early.rgba[at], &early.rgba[at] + 3, &cheerUp.rgba[at]) ? 0 : 1;
      }
    }
    EXPECT_GT(changed, 20) << "the sparkle" << where;
  }
  // A new game's crew follow their own orders, so the tick stands in "Own tasks" and the box of
  // "All hands" is empty.
  const crew_test::Shot signal = shots.Read("signal.png");
  if (signal.Small()) {
    auto tick = [](uint8_t r, uint8_t g, uint8_t b) { return r > 180 && g < 90 && b < 90; };
    const std::string where = "; screenshots in " + shots.Folder().string();
    EXPECT_EQ(signal.Count(69, 115, 15, 16, tick), 0) << "the box of all hands" << where;
    EXPECT_GT(signal.Count(69, 150, 15, 16, tick), 10) << "the box of own tasks" << where;
  }
  // The all-hands orders stand high enough that their hint strip's dark lower edge shows whole
  // above the soft keys, whose moulding starts at y 239.
  const crew_test::Shot orders = shots.Read("signal_kinds.png");
  if (orders.Small()) {
    auto edge = [](uint8_t r, uint8_t g, uint8_t b) {
      return r < 60 && g < 40 && b > 45 && b < 80;
    };
    EXPECT_GT(orders.Count(20, 230, 200, 9, edge), 150)
        << "the hint strip's lower edge; screenshots in " << shots.Folder().string();
  }
  shots.Done(HasFailure());
}

TEST_F(TeamNotices, CelebratesInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("team_notices_ja", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(TeamNotices, TwentyOpeningsOfEachTeamScreenLeaveNothingBehind) {
  const scenario::Result result = stage_.Run(RepeatScript());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
