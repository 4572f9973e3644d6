// Skill setting over a new game's crew: a learned skill goes into a free slot and comes off
// again; a skill too large for the slots left is refused; the viewing mode sets nothing and
// takes nothing off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Human> Figure(int32_t index) { return AppData::GetInstance()->humans_[0]->ElementAt(index); }
Ptr<Character> Jack() { return Cast<Character>(Figure(2)->GetCrew()); }

Ref<java::util::Vector<Human>> JackAlone() {
  Ref<java::util::Vector<Human>> one = New<java::util::Vector<Human>>();
  one->AddElement(Figure(2));
  return one;
}

class SetSkill : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("set-skill", [] {
      crew_test::MakeCrew();
      // Jack has two stars and has learned the twin slash (cost 1), the broadside (cost 2) and
      // his job's own sea balm.
      Ptr<Character> jack = Jack();
      jack->racialLv_ = 1;
      jack->learnSkill_->AddElement(0);
      jack->learnSkill_->AddElement(1);
      jack->learnSkill_->AddElement(3);
      return form::CreateSetSkill(JackAlone(), 0);
    });
    stage_.Open("look-skill", [] { return form::CreateLookSkill(JackAlone(), 0); });
    stage_.Value("jack-skills", [] {
      std::string out;
      Ptr<Character> jack = Jack();
      for (int32_t i = 0; i < jack->skill_->Size(); ++i) {
        out += (i > 0 ? "," : "") + std::to_string(jack->skill_->ElementAt(i));
      }
      return out.empty() ? std::string("none") : out;
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The learned skills' list marks at its rows' end the skill set in a slot (a tick) and the job's
// own skill (the job's hat).
TEST_F(SetSkill, PutsALearnedSkillIntoAFreeSlotAndTakesItOff) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("set_skill");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot shot = shots.Read("too_large.png");
  if (!shots.Measured(shot)) GTEST_SKIP() << "the marks' place is measured at 240 x 280";
  // The mark at the end of learned row `row`, 18 pixels a row: the tick's pale box; the hat,
  // neither the list's gold nor a frame's colour.
  auto mark = [&](int row, auto&& match) { return shot.Count(208, 69 + 18 * row, 14, 15, match); };
  EXPECT_GT(mark(0, [](int r, int g, int b) { return r > 200 && g > 200 && b > 180; }), 20)
      << "the twin slash, set; screenshots in " << shots.Folder().string();
  EXPECT_GT(mark(2, [](int r, int g, int b) { return b > 90 || r + g + b < 150; }), 20)
      << "the sea balm, the job's own; screenshots in " << shots.Folder().string();
  shots.Done(HasFailure());
}

TEST_F(SetSkill, ShowsTheSkillsInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("set_skill_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
