// The crew boxes as the crew list draws them, over a crew whose members are in the states that
// change a row: down, at the job's top and new aboard, building on the island, short of HP and SP,
// and a monster; each row view of both pages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/job.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<SubForm> Top() { return Cast<SubForm>(FormManager::GetInstance()->GetTopForm()); }

// Anne in the first team, Dora down in the second; Mast at his job's top and new aboard, Bob
// building on the island, Tess short of HP and SP, and a monster, free.
void MakeRowsCrew() {
  Ptr<AppData> app = AppData::GetInstance();
  app->humans_[0]->RemoveAllElements();
  Ptr<java::util::Vector<java::util::Vector<Human>>> forces = app->player_->force_;
  for (int32_t i = 0; forces != nullptr && i < forces->Size(); ++i) {
    forces->ElementAt(i)->RemoveAllElements();
  }
  crew_test::AddPerson("Anne", 5, 0, 0);
  Ref<Human> dora = crew_test::AddPerson("Dora", 7, 1, 1);
  Cast<Character>(dora->GetCrew())->battleHP_ = 0;
  Ref<Human> mast = crew_test::AddPerson("Mast", 1, 2, -1);
  Ptr<Character> m = Cast<Character>(mast->GetCrew());
  m->lv_ = m->GetJob()->masterLv_;
  m->battleHP_ = m->GetParam(AppData::PARAM_HP);
  m->battleSP_ = m->GetParam(AppData::PARAM_SP);
  mast->new_ = 0;
  Ref<Human> bob = crew_test::AddPerson("Bob", 8, 0, -1);
  bob->wharfBuildAreaID_ = 0;
  Ref<Human> tess = crew_test::AddPerson("Tess", 6, 1, -1);
  Ptr<Character> t = Cast<Character>(tess->GetCrew());
  t->battleHP_ = 1;
  t->battleSP_ = 0;
  t->knowLv_[0] = marrowtide::game::Crew::KNOW_LV_MAX;
  crew_test::AddMonster(0, 4);
  crew_test::SkipTutorials();
}

class CrewBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("crew-list", [this] {
      if (!made_) {
        made_ = true;
        MakeRowsCrew();
      }
      return form::CreateFriendList();
    });
    stage_.Value("row-view", [] { return std::to_string(Top()->value3_); });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  bool made_ = false;
};

// The first row's portrait box on the free page at 240 x 280 (Mast), and the row under it (Bob).
constexpr int kBoxX = 11;
constexpr int kBoxY = 52;
constexpr int kRowH = 40;

// The solid core of the black text: a dark grey.
bool TextGrey(uint8_t r, uint8_t g, uint8_t b) {
  return r < 150 && std::abs(r - g) < 10 && std::abs(r - b) < 10;
}

TEST_F(CrewBoxes, TheCrewListsRowsShowEachMembersState) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("crew_rows");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot names = shots.Read("free_names.png");
  if (!shots.Measured(names)) GTEST_SKIP() << "the boxes' places are measured at 240 x 280";
  const std::string where = "; screenshots in " + shots.Folder().string();
  // A new member at its job's top: the master star in the box's corner, and the NEW badge in the
  // experience gauge's place, inside the box.
  const int star = names.Count(kBoxX + 2, kBoxY + 2, 12, 12, [](uint8_t r, uint8_t g, uint8_t b) {
    return r > 240 && g > 180 && b < 150;
  });
  EXPECT_GT(star, 20) << "the master star" << where;
  auto badgeRed = [](uint8_t r, uint8_t g, uint8_t b) { return r > 200 && g < 80 && b < 80; };
  EXPECT_EQ(names.Count(kBoxX - 5, kBoxY + 2, 15, 12, badgeRed), 0)
      << "the badge over the corner" << where;
  EXPECT_GT(names.Count(kBoxX + 10, kBoxY + 13, 30, 14, badgeRed), 40) << "the badge" << where;
  // The building line of the member on the island stays right of his box and inside the row.
  const int bobY = kBoxY + kRowH;
  EXPECT_EQ(names.Count(kBoxX + 2, bobY + 23, 38, 13, TextGrey), 0)
      << "the building line over the box" << where;
  // The special ability's explanation shrinks into its place right of the box.
  const crew_test::Shot ability = shots.Read("free_ability.png");
  EXPECT_EQ(ability.Count(kBoxX + 2, kBoxY + 24, 38, 13, TextGrey), 0)
      << "the explanation over the box" << where;
  EXPECT_EQ(ability.Count(kBoxX + 207, kBoxY + 24, 6, 13, TextGrey), 0)
      << "the explanation past the row" << where;
  const int text = ability.Count(kBoxX + 44, kBoxY + 23, 164, 14,
                                 [](uint8_t r, uint8_t g, uint8_t b) { return r + g + b < 450; });
  EXPECT_GT(text, 100) << "the explanation" << where;
  shots.Done(HasFailure());
}

}  // namespace
