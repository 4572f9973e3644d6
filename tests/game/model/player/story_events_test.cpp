// The story's first events as the game's content writes them, on the real game booted to the
// title from its packed data: the opening starts by itself in a new game and runs its steps in
// order, each opening its screen, and runs once a game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/fix_event.h"
#include "game/data/talk.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/human.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/java/util/vector.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_values.h"
#include "tests/support/kept.h"
#include "tests/support/scenario.h"

namespace {

using marrowtide::data::FixEvent;
using marrowtide::game::DelayEvent;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using selka::tessel::form::FormBase;
using selka::tessel::ui::IApplication;

std::string Utf8(const String& text) { return text.IsNull() ? "" : text.ToUtf8(); }

// The steps of the opening, each as the screen it opens: "talk:" and the start of the
// conversation, "ship" for the first ship's arrival, "news:" and the headline.
std::string PlayOpening() {
  Ptr<AppData> app = AppData::GetInstance();
  std::vector<std::string> opened;
  const test_support::Kept gameScreens(AppData::Screens());
  AppData::GameScreens& screens = AppData::Screens();
  screens.talk = [&](int32_t talk, int32_t, int32_t, const String&) -> Ref<FormBase> {
    // The first six characters, three bytes each.
    opened.push_back("talk:" + Utf8(app->talkList_[talk]->txt_).substr(0, 18));
    return New<app_test::TestForm>("talk");
  };
  screens.shipGet = [&]() -> Ref<FormBase> {
    opened.push_back("ship");
    return New<app_test::TestForm>("ship");
  };
  screens.news = [&](int32_t news, const String&) -> Ref<FormBase> {
    opened.push_back("news:" + Utf8(app->newsHeadLine_[news]));
    return New<app_test::TestForm>("news");
  };

  app->player_ = New<Player>();
  const Ptr<FixEvent> opening = app->eventList_[FixEvent::EV_FIRST_TALK];
  std::string result = FixEvent::Term(opening->TermScript()) ? "holds" : "waits";
  Ref<DelayEvent> run = opening->ExeAutoEvent(true);
  if (run != nullptr) {
    while (run->active_ == 0) FixEvent::ExeEvent(run, true);
  }
  for (const std::string& screen : opened) result += " | " + screen;
  if (opening->ExeAutoEvent(true) != nullptr) result += " | again";
  app->player_ = nullptr;
  return result;
}

class StoryEvents : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(StoryEvents, TheOpeningStartsByItselfAndOpensItsScreensInOrder) {
  host::assets::SetRoot(MT_ASSETS_DIR);
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("marrowtide-story-" + std::to_string(getpid()));
  scenario::Driver driver(
      [] {
        return IApplication::MakeEngineCallbacks(Ref<IApplication>(marrowtide::main::MakeGame()));
      },
      out);
  scenario::AddGameValues(driver);
  driver.AddValue("opening", PlayOpening);
  const scenario::Result result = driver.Run(
      "screen TitleForm 200\n"
      "expect opening holds | talk:はじめまして | ship | talk:小さいけれど | "
      "news:新米船長、港に現る\n");
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report();
  std::filesystem::remove_all(out);
}

}  // namespace
