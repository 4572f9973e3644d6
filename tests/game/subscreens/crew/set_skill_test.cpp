// Skill setting over a new game's crew: a learned skill goes into a free slot and comes off
// again; a skill too large for the slots left is refused; the viewing mode sets nothing, but
// takes a skill off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/equip_data.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Human> Figure(int32_t index) { return AppData::GetInstance()->humans_[0]->ElementAt(index); }
Ptr<Character> Jack() { return Cast<Character>(Figure(2)->GetCrew()); }

// The shield stance, the skill that lets its holder wear a shield.
constexpr int32_t SHIELD_STANCE = 10;

// The first shield of the table.
Ptr<marrowtide::data::EquipData> Buckler() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    if (app->equipList_[i]->class_ == marrowtide::data::EquipData::CLASS_SHIELD) {
      return app->equipList_[i];
    }
  }
  return nullptr;
}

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
    // Jack has learned ten skills, more than the learned list's seven rows.
    stage_.Open("ten-skills", [] {
      crew_test::MakeCrew();
      for (int32_t id = 0; id < 10; ++id) Jack()->learnSkill_->AddElement(id);
      return form::CreateSetSkill(JackAlone(), 0);
    });
    // The first row that the learned list shows.
    stage_.Value("learned-top", [] {
      Ptr<SubForm> top = Cast<SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm());
      return top == nullptr ? std::string() : std::to_string(top->scrollValue_);
    });
    stage_.Open("look-skill", [] {
      Jack()->skill_->AddElement(0);
      return form::CreateLookSkill(JackAlone(), 0);
    });
    // Jack wears a buckler, held by the shield stance in his one slot.
    auto shieldStance = [](bool stockFull) {
      crew_test::MakeCrew();
      Ptr<Character> jack = Jack();
      Ptr<marrowtide::data::EquipData> buckler = Buckler();
      jack->learnSkill_->AddElement(SHIELD_STANCE);
      jack->skill_->AddElement(SHIELD_STANCE);
      jack->equip_[marrowtide::data::EquipData::CLASS_SHIELD] = buckler->id_;
      buckler->SetNum(stockFull ? buckler->GetMaxNum() : 0);
      return form::CreateSetSkill(JackAlone(), 0);
    };
    stage_.Open("shield-room", [shieldStance] { return shieldStance(false); });
    stage_.Open("shield-full", [shieldStance] { return shieldStance(true); });
    // The message shown, by the end of its English text.
    stage_.Value("message", [] {
      Ptr<SubForm> top = Cast<SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm());
      if (top == nullptr || top->type_ != SubForm::TYPE_DIALOG) return std::string("none");
      const std::string text = top->text_.ToUtf8();
      if (text.ends_with("comes off too")) return std::string("shield-off");
      if (text.ends_with("but its stock is full")) return std::string("stock-full");
      return text;
    });
    stage_.Value("jack-shield", [] {
      return Jack()->GetEquip(marrowtide::data::EquipData::CLASS_SHIELD) == nullptr
                 ? std::string("none")
                 : std::string("worn");
    });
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
  // The finger at the first learned row, left of the box, shows its blue cuff whole at the
  // screen's edge: three columns of six pixels. Two columns further left, one column showed.
  const crew_test::Shot learned = shots.Read("learned.png");
  EXPECT_GT(learned.Count(0, 66, 4, 18,
                          [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }),
            12)
      << "the finger's cuff; screenshots in " << shots.Folder().string();
  // The mark at the end of learned row `row`, 18 pixels a row: the tick's pale box; the hat,
  // neither the list's gold nor a frame's colour.
  auto mark = [&](int row, auto&& match) { return shot.Count(208, 69 + 18 * row, 14, 15, match); };
  EXPECT_GT(mark(0, [](int r, int g, int b) { return r > 200 && g > 200 && b > 180; }), 20)
      << "the twin slash, set; screenshots in " << shots.Folder().string();
  EXPECT_GT(mark(2, [](int r, int g, int b) { return b > 90 || r + g + b < 150; }), 20)
      << "the sea balm, the job's own; screenshots in " << shots.Folder().string();
  // "Too many slots" stands in a yellow box with a pale inner frame.
  EXPECT_GT(shot.Count(60, 30, 120, 30,
                       [](int r, int g, int b) { return r == 254 && g == 249 && b == 245; }),
            150)
      << "the slot-over box's inner frame; screenshots in " << shots.Folder().string();
  shots.Done(HasFailure());
}

// Taking off the only skill that holds a shield takes the shield off too, unless its stock has
// no room for it: then nothing comes off.
TEST_F(SetSkill, TheShieldComesOffWithItsSkillWhileItsStockHasRoom) {
  const scenario::Result result = stage_.Play("set_skill_shield");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Ten learned skills dragged as far as they go stop with the last at the list's foot: the drag
// went a row further, over an empty row.
TEST_F(SetSkill, TheLearnedListIsDraggedToItsLastSkill) {
  const scenario::Result result = stage_.Play("set_skill_drag");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(SetSkill, ShowsTheSkillsInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("set_skill_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
