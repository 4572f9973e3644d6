// The system screens played from the field of a new play-through, by touch, with the game's
// packed data on the headless host.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;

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
}

void Expect(const std::string& file) {
  const scenario::Result result = test_support::PlayFromField(
      std::filesystem::path(MT_SCENARIO_DIR), file, "marrowtide-system", AddSystemValues);
  EXPECT_TRUE(result.passed) << result.Report();
}

class SystemScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(SystemScenario, TheSystemListScrollsUnderADragThatStartsOnARow) {
  Expect("system_list_drag");
}

}  // namespace
