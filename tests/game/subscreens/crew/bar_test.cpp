// Hiring at the bar over a new game's crew: the tier list by the bar's level, three candidates
// of the chosen tier, one reshuffle, the choice walked to the centre, backing out of it, and the
// choice again, paid for in medals and welcomed: the newcomer is aboard at level 1 as an
// ordinary member. A full crew is told so and keeps its medals. A former member comes back for
// its own price.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/online/coin/my_coin.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// A new game's wallet holding `n` medals.
void GiveMedals(int32_t n) {
  marrowtide::system::coin::MyCoin::GetInstance()->NewGame(0);
  ThePlayer()->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                                n - ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
}

std::string CrewNames() {
  Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
  std::string out;
  for (int32_t i = 0; i < crew->Size(); ++i) {
    if (!out.empty()) out += ",";
    out += Cast<Crew>(crew->ElementAt(i)->GetCrew())->name_.ToUtf8();
  }
  return out;
}

// The last member aboard: "lv L net N hp full|short".
std::string Newcomer() {
  Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
  if (crew->Size() == 0) return "none";
  Ptr<Crew> c = Cast<Crew>(crew->ElementAt(crew->Size() - 1)->GetCrew());
  Ptr<Character> person = Is<Character>(c) ? Cast<Character>(c) : Ptr<Character>();
  std::string out = "lv " + std::to_string(c->lv_);
  if (person != nullptr) out += " net " + std::to_string(person->isNetBattler_);
  out += c->battleHP_ == c->GetParam(AppData::PARAM_HP) ? " hp full" : " hp short";
  return out;
}

// The writing of the last member's name: "english" for a given name, a space and a family name
// in plain letters, "japanese" for one run of Japanese characters, else the name itself.
std::string NewcomerWriting() {
  Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
  if (crew->Size() == 0) return "none";
  const std::string name = Cast<Crew>(crew->ElementAt(crew->Size() - 1)->GetCrew())->name_.ToUtf8();
  const auto plain = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const size_t space = name.find(' ');
  if (space != std::string::npos && space > 0 && space + 1 < name.size() &&
      std::all_of(name.begin(), name.end(), [&](char c) { return c == ' ' || plain(c); }) &&
      name.find(' ', space + 1) == std::string::npos) {
    return "english";
  }
  if (!name.empty() && std::none_of(name.begin(), name.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return "japanese";
  }
  return name;
}

class Bar : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("bar", [] {
      crew_test::MakeCrew();
      // Ned is ashore, which leaves a berth free.
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      crew->RemoveElementAt(crew->Size() - 1);
      GiveMedals(40);
      return form::CreateWharfShopBar(crew_test::BarArea());
    });
    stage_.Open("old-crew-bar", [] {
      crew_test::MakeCrew();
      GiveMedals(5);
      // Mary leaves the ship and is on record as former crew.
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      Ref<Human> mary(crew->ElementAt(1));
      Ref<Character> c(Cast<Character>(mary->GetCrew()));
      crew->RemoveElement(mary);
      ThePlayer()->takeCrews_->AddElement(c);
      return form::CreateWharfShopBar(crew_test::BarArea());
    });
    stage_.Open("full-bar", [] {
      // All five berths are taken.
      crew_test::MakeCrew();
      GiveMedals(40);
      return form::CreateWharfShopBar(crew_test::BarArea());
    });
    stage_.Open("net-recruit", [] {
      crew_test::MakeCrew();
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      crew->RemoveElementAt(crew->Size() - 1);
      // A hand of a rival crew won in a net battle: it fought there with its crew's bonus.
      Ref<Character> c = New<Character>(AppData::GetInstance()->charList_[0], 1);
      c->name_ = u"Rook";
      c->isNetBattler_ = 0;
      c->netBattleAddParam_ = Array<int32_t>::Of({40, 40, 40, 40, 40, 40});
      return form::CreateDecideNewFriend(c);
    });
    stage_.Value("newcomer-bonus", [] {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      Ptr<Character> c = Cast<Character>(crew->ElementAt(crew->Size() - 1)->GetCrew());
      return c->netBattleAddParam_.IsNull() ? std::string("none") : std::string("kept");
    });
    stage_.Value("medals",
                 [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
    stage_.Value("crew", [] { return CrewNames(); });
    stage_.Value("crew-size",
                 [] { return std::to_string(AppData::GetInstance()->humans_[0]->Size()); });
    stage_.Value("newcomer", [] { return Newcomer(); });
    stage_.Value("newcomer-name", [] { return NewcomerWriting(); });
    stage_.Value("old-crew", [] { return std::to_string(ThePlayer()->takeCrews_->Size()); });
    stage_.Value("mary-cost", [] {
      Ptr<java::util::Vector<Character>> old = ThePlayer()->takeCrews_;
      return old->Size() == 0 ? std::string("none")
                              : std::to_string(old->ElementAt(0)->GetOldCrewCost());
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// Under the highlighted candidate's parameters stands its special ability, above the soft keys.
TEST_F(Bar, HiresACandidateOfTheTopTierForItsPrice) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("bar");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot candidates = shots.Read("candidates.png");
  if (!shots.Measured(candidates)) GTEST_SKIP() << "the strip's place is measured at 240 x 280";
  // The finger right of the chosen tier shows its blue cuff past the list's edge, which cut it
  // off.
  const crew_test::Shot tiers = shots.Read("tiers.png");
  EXPECT_GT(tiers.Count(234, 56, 6, 40,
                        [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }),
            10)
      << "the cuff of the tier list's finger" << shots.Where();
  EXPECT_GT(candidates.Count(20, 228, 200, 12,
                             [](int r, int g, int b) { return r == 254 && g == 251 && b == 234; }),
            1000)
      << "the special ability's strip" << shots.Where();
  // The decision's "Back" stands on a paper strip: over the dark room it could not be read.
  const crew_test::Shot decide = shots.Read("decide.png");
  EXPECT_GT(decide.Count(130, 52, 60, 14,
                         [](int r, int g, int b) { return r == 254 && g == 251 && b == 234; }),
            500)
      << "the strip under the decision's commands" << shots.Where();
  // The name hint stands in the welcome's box, grey over its blue, above the soft keys.
  const crew_test::Shot welcome = shots.Read("welcome.png");
  EXPECT_GT(
      welcome.Count(30, 216, 180, 18,
                    [](int r, int, int b) { return r > 45 && r < 140 && b > 120 && b < 215; }),
      40)
      << "the name hint in the welcome's box" << shots.Where();
  // The command not chosen is dark over the box's blue, as the chosen one is on its strip.
  const crew_test::Shot rename = shots.Read("rename.png");
  EXPECT_GT(rename.Count(65, 176, 110, 14,
                         [](int r, int g, int b) { return r < 70 && g < 70 && b < 110; }),
            60)
      << "the dark letters of the welcome not chosen" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(Bar, ShowsTheBarInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("bar_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(Bar, RefusesANewHandWhileEveryBerthIsTaken) {
  const scenario::Result result = stage_.Play("full_bar");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A hand won in a net battle joins as one of the crew: the bonus its own crew gave it there
// stays behind with them.
TEST_F(Bar, ARecruitFromANetBattleLeavesItsCrewsBonusBehind) {
  const scenario::Result result = stage_.Play("net_recruit");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(Bar, TakesAFormerMemberBackForItsPrice) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("old_crew");
  ASSERT_TRUE(result.passed) << result.Report();
  // A former member's box shows its experience gauge, never the badge of a new hand aboard: the
  // gauge's place in the first row's box at 240 x 280 holds none of the badge's red.
  const crew_test::Shot list = shots.Read("list.png");
  if (list.Small()) {
    const int red = list.Count(20, 46, 30, 14, [](uint8_t r, uint8_t g, uint8_t b) {
      return r > 200 && g < 80 && b < 80;
    });
    EXPECT_EQ(red, 0) << "the NEW badge; screenshots in " << shots.Folder().string();
    // The pointer left of the chosen row shows whole over the list's edge.
    const int skin = list.Count(0, 48, 14, 20, [](uint8_t r, uint8_t g, uint8_t b) {
      return r == 247 && g == 191 && b == 148;
    });
    EXPECT_GT(skin, 30) << "the row's pointer; screenshots in " << shots.Folder().string();
  }
  shots.Done(HasFailure());
}

}  // namespace
