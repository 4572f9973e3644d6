// The reward window over a new game's play-through: what it says for each kind of reward, that it
// cannot be confirmed at once, that it gives the reward as it closes, and that a window whose
// opener already gave the reward gives nothing.

#include <gtest/gtest.h>

#include <string>

#include "game/data/item_data.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::main::AppData;

Ptr<marrowtide::game::Player> ThePlayer() { return AppData::GetInstance()->player_; }

class GetEvent : public ::testing::Test {
 protected:
  void SetUp() override {
    // What each window opened from the scenario gave, measured from when it opened.
    stage_.Open("gold", [this] {
      money_ = ThePlayer()->GetMoney();
      return SubForm::CretateGetEvent(Array<int32_t>::Of({17, 12345}), false, 0);
    });
    stage_.Open("herbs", [this] {
      herbs_ = AppData::GetInstance()->itemList_[0]->GetNum();
      return SubForm::CretateGetEvent(Array<int32_t>::Of({12, 0, 2}), false, 0);
    });
    stage_.Open("given-herb", [this] {
      herbs_ = AppData::GetInstance()->itemList_[0]->GetNum();
      return SubForm::CretateGetEvent(Array<int32_t>::Of({12, 0, 1}), false,
                                      SubForm::GET_EVENT_MODE_NO_BONUS);
    });
    stage_.Open("nothing", [] {
      return SubForm::CretateGetEvent(Array<int32_t>::Of({99, 0, 0}), false, 0);
    });
    stage_.Value("gold-gained",
                 [this] { return std::to_string(ThePlayer()->GetMoney() - money_); });
    stage_.Value("herbs-gained", [this] {
      return std::to_string(AppData::GetInstance()->itemList_[0]->GetNum() - herbs_);
    });
    stage_.Value("reward-text", [] {
      Ptr<selka::tessel::form::FormBase> top =
          marrowtide::form::FormManager::GetInstance()->GetTopForm();
      return Is<SubForm>(top) ? Cast<SubForm>(top)->eventText_.ToUtf8() : std::string();
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int64_t money_ = 0;
  int32_t herbs_ = 0;
};

TEST_F(GetEvent, GivesItsRewardWhenConfirmedAndNotBefore) {
  const scenario::Result result = stage_.Play("get_event");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
