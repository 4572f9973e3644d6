// Opening and closing each crew screen twenty times leaves the live objects where they were:
// the screens hold their members and lists only while they are open.

#include <gtest/gtest.h>

#include <string>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Human> Figure(int32_t index) { return AppData::GetInstance()->humans_[0]->ElementAt(index); }

Ref<java::util::Vector<Human>> Crew() {
  Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
  for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
  return all;
}

class CrewScreenRepeats : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("crew", [] {
      crew_test::MakeCrew();
      return SubForm::MakeWait(1);
    });
    stage_.Open("list", [] { return form::CreateFriendList(); });
    stage_.Open("detail", [] {
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_PARAM, Crew(), 1);
    });
    stage_.Open("skills", [] { return form::CreateSetSkill(Crew(), 2); });
    stage_.Open("jobs",
                [] { return form::CreateJobChange(Cast<Character>(Figure(2)->GetCrew())); });
    stage_.Value("close", [] {
      Ptr<SubForm> top = Cast<SubForm>(FormManager::GetInstance()->GetTopForm());
      top->Pop();
      return std::string("closed");
    });
    stage_.Value("mark", [this] {
      Collect();
      mark_ = ::LiveObjects();
      return std::string("marked");
    });
    stage_.Value("grown", [this] {
      Collect();
      return std::to_string(::LiveObjects() - mark_);
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int64_t mark_ = 0;
};

TEST_F(CrewScreenRepeats, TwentyOpeningsOfEachCrewScreenLeaveNothingBehind) {
  const scenario::Result result = stage_.Play("live_objects");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
