// The item list over a new game: a potion drunk from the items tab, and power-ups fed to one
// member and to a whole team from the team editor, whose experience is counted out; by touch
// and by keys, in English and in Japanese. What was spent and gained survives a save and a
// load.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/item_data.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::ItemData;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

// Items of the table: a healing tonic and the ship's biscuit, a power-up.
constexpr int32_t TONIC = 37;
constexpr int32_t BISCUIT = 31;

Ptr<ItemData> Item(int32_t id) { return AppData::GetInstance()->itemList_[id]; }

Ptr<Human> Member(const std::string& name) {
  Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
  for (int32_t i = 0; i < crew->Size(); ++i) {
    if (crew->ElementAt(i)->GetCrew()->name_.ToUtf8() == name) return crew->ElementAt(i);
  }
  return nullptr;
}

// Anne's and Jack's levels and experience.
std::string Levels() {
  std::string out;
  for (const char* name : {"Anne", "Jack"}) {
    Ptr<Human> h = Member(name);
    out += std::to_string(h->GetCrew()->GetLv()) + ":" +
           std::to_string(h->GetCrew()->GetNextExp()) + " ";
  }
  return out;
}

class ItemList : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Value("stock", [] {
      crew_test::SkipTutorials();
      crew_test::AddPerson("Jack", 9, 2, -1);
      for (int32_t id : {TONIC, BISCUIT}) {
        Item(id)->find_ = 0;
        Item(id)->SetNum(id == TONIC ? 2 : 6);
      }
      return std::string("stocked");
    });
    stage_.Open("items", [] { return form::CreateItemList(1); });
    stage_.Open("teams", [] { return New<SubForm>(SubForm::TYPE_EDIT_FORCE); });
    stage_.Value("wound", [] {
      Ptr<Human> anne = Member("Anne");
      anne->GetCrew()->battleHP_ = 10;
      return std::to_string(anne->GetCrew()->battleHP_);
    });
    stage_.Value("save-load", crew_test::SaveAndLoad);
    stage_.Value("no-team", [] {
      AppData::GetInstance()->player_->RemoveForce(Member("Anne"));
      return std::string("none");
    });
    stage_.Value("hp", [] { return std::to_string(Member("Anne")->GetCrew()->battleHP_); });
    stage_.Value("counts", [] {
      return std::to_string(Item(TONIC)->GetNum()) + "," + std::to_string(Item(BISCUIT)->GetNum());
    });
    // The power-ups' experience is drawn at random: whether Anne rose, and Jack's level.
    stage_.Value("levels", [] {
      return std::string(Member("Anne")->GetCrew()->GetLv() > 1 ? "Anne up" : "Anne same") + "," +
             std::to_string(Member("Jack")->GetCrew()->GetLv());
    });
    stage_.Value("mark-levels", [this] {
      levels_ = Levels();
      return std::string("marked");
    });
    stage_.Value("same-levels", [this] { return std::string(Levels() == levels_ ? "yes" : "no"); });
    stage_.Value("team", [] {
      Ptr<java::util::Vector<Human>> team =
          AppData::GetInstance()->player_->GetForce()->ElementAt(0);
      std::string out;
      for (int32_t i = 0; i < team->Size(); ++i) {
        if (i > 0) out += ",";
        out += team->ElementAt(i)->GetCrew()->name_.ToUtf8();
      }
      return out;
    });
  }

  std::string levels_;
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// While the medal shop offers a larger stock, its shortcut stands at the list's lower right.
TEST_F(ItemList, DrinksAPotionAndFeedsPowerUpsToAMemberAndATeam) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("item_list", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot items = shots.Read("items.png");
  if (!shots.Measured(items)) GTEST_SKIP() << "the shortcut's place is measured at 240 x 280";
  EXPECT_GT(items.Count(208, 200, 28, 28,
                        [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }),
            20)
      << "the shop's shortcut" << shots.Where();
  // The pointer at the highlighted row's right end, out past the list's edge.
  auto skin = [](int r, int g, int b) { return r == 247 && g == 191 && b == 148; };
  EXPECT_GT(items.Count(222, 48, 18, 18, skin), 20) << "the row's pointer" << shots.Where();
  // On the equipment tab the stat strip's sixth label ends before the shortcuts' column, which
  // hid its last letter and the figure after it.
  const crew_test::Shot gear = shots.Read("equipment.png");
  auto violet = [](int r, int g, int b) {
    return (r == 160 && g == 104 && b == 216) || (r == 111 && g == 60 && b == 168) ||
           (r == 208 && g == 166 && b == 242);
  };
  EXPECT_GT(gear.Count(170, 180, 40, 20, violet), 20) << "the sixth label" << shots.Where();
  EXPECT_EQ(gear.Count(210, 180, 30, 20, violet), 0)
      << "the sixth label under the shortcuts" << shots.Where();
  shots.Done(HasFailure());
}

// With nobody in a team the scene has no one to show, and the tonic still works.
TEST_F(ItemList, APotionWorksWithNoTeam) {
  const scenario::Result result = stage_.Play("potion_no_team", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(ItemList, DrinksAndFeedsInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("item_list_ja", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
