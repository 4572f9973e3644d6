// The title opened and closed a dialog many times over: nothing that the dialog makes outlives it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "host/gpu/gpu.h"
#include "library/app/i_application.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"

namespace {

using selka::tessel::ui::IApplication;

struct Counts {
  int64_t objects = 0;
  int64_t textures = 0;
};

Counts Now() {
  Collect();
  return {LiveObjects(), host::gpu::TextureBase::LiveCount()};
}

// The quit dialog of the title, opened by its soft key and closed with its default answer, no.
constexpr const char* kOpenAndClose = R"(tap 210 265
frames 5
expect screen SubForm
press return
frames 5
expect screen TitleForm
)";

// Each test starts as a new process of the game would, whatever the tests before it left.
class TitleRepeat : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(TitleRepeat, OpeningAndClosingADialogFiftyTimesLeavesNoObjectsOrTexturesBehind) {
  host::assets::SetRoot(MT_ASSETS_DIR);
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("marrowtide-repeat-" + std::to_string(getpid()));
  std::filesystem::create_directories(out);
  scenario::Driver driver(
      [] {
        return IApplication::MakeEngineCallbacks(Ref<IApplication>(marrowtide::main::MakeGame()));
      },
      out);
  scenario::AddGameValues(driver);
  Counts before, after;
  // The title has no game in progress, and so no crew lists, when its dialogs open.
  driver.AddValue("crew-lists", [] {
    return marrowtide::main::AppData::GetInstance()->humans_ == nullptr ? std::string("none")
                                                                        : std::string("some");
  });
  driver.AddValue("mark", [&] {
    before = Now();
    return std::string("read");
  });
  driver.AddValue("measure", [&] {
    after = Now();
    return std::string("read");
  });

  // The first round warms the dialog's sheets and texts; the count starts after it.
  std::ostringstream script;
  script << "screen TitleForm 200\nwait 5000\nexpect title TitleForm:0\n"
         << "tap 210 265\nframes 5\nexpect screen SubForm\nexpect crew-lists none\n"
         << "press return\nframes 5\nexpect screen TitleForm\n"
         << kOpenAndClose << "frames 5\nexpect mark read\n";
  for (int round = 0; round < 50; ++round) script << kOpenAndClose;
  script << "frames 5\nexpect measure read\n";
  const scenario::Result result = driver.Run(script.str());
  host::assets::SetRoot({});
  ASSERT_TRUE(result.passed) << result.Report();
  std::filesystem::remove_all(out);

  EXPECT_GT(before.objects, 0);
  EXPECT_GT(before.textures, 0);
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.textures, before.textures);
}

}  // namespace
