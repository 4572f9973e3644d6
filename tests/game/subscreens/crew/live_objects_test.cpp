// Opening and closing each crew screen twenty times leaves the live objects where they were:
// the screens hold their members and lists only while they are open. The first opening of a
// screen warms what it keeps once: its sheets, the glyphs and layouts of its texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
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
    // The screens that the lists, the port, the quests and the level-ups open.
    stage_.Open("farewell", [] { return form::CreateFriendGoodBye(); });
    stage_.Open("bar", [] { return form::CreateWharfShopBar(crew_test::BarArea()); });
    stage_.Open("candidates", [] { return form::CreateBarSelectNewCrew(0, 2); });
    stage_.Open("old-crew", [] { return form::CreateGetOldCrew(); });
    stage_.Open("monsters", [] { return form::CreateMonsterList(); });
    stage_.Open("look-skill", [] { return form::CreateLookSkill(Crew(), 2); });
    stage_.Open("quest-team",
                [] { return form::CreateEditQuestForce(u"クエスト", u"出発", false, true); });
    stage_.Open("survey-team", [] { return form::CreateSurveyStart(1); });
    stage_.Open("job-master", [] { return form::CreateJobMaster(Figure(1)->GetCrew()); });
    stage_.Open("star-up", [] { return form::CreateStarUp(Figure(3)->GetCrew()); });
    stage_.Open("crew-menu", [] { return New<SubForm>(SubForm::TYPE_SUB_MENU_FRIEND); });
    stage_.Value("close", [] {
      Ptr<SubForm> top = Cast<SubForm>(FormManager::GetInstance()->GetTopForm());
      top->Pop();
      return std::string("closed");
    });
    // Closes what the screen left on top of the title: itself, or the dialog with which a screen
    // that has nothing to show closed itself.
    stage_.Value("close-top", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      if (Is<SubForm>(top)) Cast<SubForm>(top)->Pop();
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

// Each screen opened and closed once, then each twenty times more, with the count taken around
// its twenty.
TEST_F(CrewScreenRepeats, TwentyOpeningsOfTheOtherCrewScreensLeaveNothingBehind) {
  std::string script = "screen TitleForm 2000\nwait 3000\nexpect open-crew opened\nframes 5\n";
  const auto openClose = [&script](const std::string& name) {
    script += "expect open-" + name + " opened\nframes 3\nexpect close-top closed\nframes 3\n";
  };
  const std::vector<std::string> screens = {"farewell",   "bar",        "candidates", "old-crew",
                                            "monsters",   "look-skill", "quest-team", "survey-team",
                                            "job-master", "star-up",    "crew-menu"};
  for (const std::string& name : screens) openClose(name);
  for (const std::string& name : screens) {
    script += "expect mark marked\n";
    for (int32_t i = 0; i < 20; ++i) openClose(name);
    script += "expect grown 0\n";
  }
  const scenario::Result result = stage_.Run(script);
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(CrewScreenRepeats, TwentyOpeningsOfEachCrewScreenLeaveNothingBehind) {
  const scenario::Result result = stage_.Play("live_objects");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
