// The result box of the battle results over an expedition of its leader alone: both the win and
// the loss draw whole, where a second member is missing.

#include <gtest/gtest.h>

#include <string>

#include "game/form/sub_form.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "host/gpu/gpu.h"
#include "library/render/graphics/graphics.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;

TEST(WinLoseBox, DrawsWholeForAnExpeditionOfOne) {
  test_support::FreshGame fresh;
  voyage_test::Stage stage;
  stage.Value("box", [] {
    auto g = New<selka::tessel::ui::Graphics>(nullptr, host::gpu::Camera::Create());
    g->ResetRender();
    auto form = New<SubForm>(SubForm::TYPE_QUEST_CLEAR);
    std::string drawn;
    for (const bool win : {true, false}) {
      try {
        marrowtide::form::DrawWinLoseBox(form, g, 56, 74, win);
        drawn += win ? "win " : "loss";
      } catch (const Exception& e) {
        drawn += e.ToString().ToUtf8();
      }
    }
    return drawn;
  });
  const scenario::Result result = stage.Play("win_lose_box");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
