// The system screens played from the field of a new play-through, by touch, with the game's
// packed data on the headless host.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/shot_check.h"

namespace {

using java::util::Vector;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;

// The panel that the main menu on top shows, or null.
Ptr<SubForm> Panel() {
  Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
  if (!Is<SubForm>(top) || Cast<SubForm>(top)->type_ != SubForm::TYPE_MAIN_MENU) return nullptr;
  return Cast<SubForm>(top)->menuCurrent_;
}

void AddSystemValues(scenario::Driver& driver) {
  // The system list's first row on show, by the pixels it has scrolled, and its chosen row.
  driver.AddValue("system-list", [] {
    Ptr<SubForm> panel = Panel();
    if (panel == nullptr || panel->type_ != SubForm::TYPE_MAIN_SUB_MENU) return std::string();
    return "top " + std::to_string(static_cast<int32_t>(panel->camY_)) + " row " +
           std::to_string(panel->select_);
  });
  driver.AddValue("push-records",
                  [] { return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_INFO)); });
  // A hand joins the first team, which sets out on a quest.
  driver.AddValue("send-team", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ref<Character> c = New<Character>();
    c->name_ = u"Anne";
    c->lv_ = 5;
    c->equip_ = Array<int32_t>::Of({-1, -1, -1, -1, -1});
    c->param_ = Array<int32_t>(AppData::PARAM_END);
    Ref<Human> hand = New<Human>(c);
    c->human_ = hand;
    hand->new_ = 1;
    app->humans_[0]->AddElement(hand);
    if (app->player_->AddForce(0, hand) != 0) return std::string("not joined");
    hand->ChangeState(Human::STATE_SEARCH_MEETING);
    return std::string(hand->IsSearch() ? "searching" : "at home");
  });
}

scenario::Result Play(const std::string& file,
                      const std::vector<test_support::ShotCheck>& shots = {}) {
  return test_support::PlayFromField(std::filesystem::path(MT_SCENARIO_DIR), file,
                                     "marrowtide-system", AddSystemValues, false, shots);
}

void Expect(const std::string& file) {
  const scenario::Result result = Play(file);
  EXPECT_TRUE(result.passed) << result.Report();
}

class SystemScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(SystemScenario, TheSystemListScrollsUnderADragThatStartsOnARow) {
  Expect("system_list_drag");
}

// "Music"'s plus button swells to its pressed picture while held. The knob of "Sounds", carried by
// the finger past the left end of its track, stands at that end (level 0), and follows the finger
// back one step (level 1) although the finger left the knob behind on the way.
TEST_F(SystemScenario, TheOptionsButtonsAndSliderAnswerAFinger) {
  const auto plusGreen = [](int r, int g, int b) { return r == 56 && g == 156 && b == 68; };
  const auto knobGold = [](int r, int g, int b) { return r == 217 && g == 154 && b == 30; };
  const std::vector<test_support::ShotCheck> shots = {
      {"options.png", "the plus button", 186, 98, 216, 128, plusGreen, 40, 90},
      {"plus_held.png", "the held plus button", 186, 98, 216, 128, plusGreen, 150, 260},
      {"plus_let_go.png", "the plus button let go", 186, 98, 216, 128, plusGreen, 40, 90},
      {"options.png", "a knob at level 0", 112, 127, 124, 147, knobGold, 0, 0},
      {"knob_past_end.png", "the knob at level 0", 112, 127, 124, 147, knobGold, 30, 80},
      {"knob_dragged.png", "the knob at level 1", 128, 127, 140, 147, knobGold, 30, 80},
      {"knob_let_go.png", "the knob at level 1", 128, 127, 140, 147, knobGold, 30, 80},
  };
  const scenario::Result result =
      test_support::PlayFromField(std::filesystem::path(MT_SCENARIO_DIR), "surface_touches",
                                  "marrowtide-system", AddSystemValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The records' top line, the play time and the login streak, is drawn in ink that reads on the
// window's paper: its box holds dark pixels, where white text on the pale paper left none. The
// counts below are plain numbers.
TEST_F(SystemScenario, TheRecordsShowThePlayTimeAndTheCountsReadably) {
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  scenario::Result result = Play("records");
  unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  const std::string kept = result.failures.back();
  const std::filesystem::path folder = kept.substr(kept.find('/'));
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(test_support::ReadShot(folder / "records.png", rgba, width, height));
  if (width != 240 || height != 280) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "the line's place is measured at 240 x 280";
  }
  int dark = 0;
  // The word "Played" at 240 x 280, the line at (14, 23) from the window's corner.
  for (int y = 63; y < 75; ++y) {
    for (int x = 19; x < 60; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (p[0] < 100 && p[1] < 100 && p[2] < 100) ++dark;
    }
  }
  EXPECT_GT(dark, 20) << "screenshots in " << folder.string();
  // The counts stand alone at the list's right: no plus sign leads a one-digit count and no unit
  // mark follows it, so the column left of the last digit of the rows from "Quest score" to
  // "Foes beaten" holds neither the plus's pale blue nor the digits' gold.
  int ink = 0;
  for (int y = 104; y < 148; ++y) {
    for (int x = 168; x < 190; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (p[0] + p[1] + p[2] > 500 || (p[0] > 180 && p[2] < 100)) ++ink;
    }
  }
  EXPECT_LT(ink, 5) << "screenshots in " << folder.string();
  if (dark > 20 && ink < 5) std::filesystem::remove_all(folder);
}

// The crew's orders page marks a team's leader who is out on a quest: the mark stands on the
// member inside the band under the list, as on the crew's boxes, and leaves the list's last row
// above the band as it was; drawn over the member's head it covered that row's text. The finger
// at the chosen row shows its cuff, of the same blue, right of the list's clip, which cut it off.
TEST_F(SystemScenario, TheQuestMarkInTheTeamsBandStaysClearOfTheList) {
  const auto markBlue = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"crew_orders_home.png", "the band without a mark", 80, 120, 150, 206, markBlue, 0, 0},
      {"crew_orders_home.png", "the cuff of the chosen row's finger", 214, 56, 224, 76, markBlue,
       12, 40},
      {"crew_orders_quest.png", "the list's last row", 80, 120, 150, 166, markBlue, 0, 0},
      {"crew_orders_quest.png", "the mark in the band", 80, 166, 150, 206, markBlue, 20, 120}};
  const scenario::Result result = Play("teams_band_marks", shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
