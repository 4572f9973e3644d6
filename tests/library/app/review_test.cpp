// The review request: its schedule across frames and restarts, and the screen's two buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/app/form/review_form.h"
#include "library/app/review_manager.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/io/player_prefs.h"
#include "library/lang/language.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using selka::common::cfg::Config;
using selka::tessel::form::ReviewForm;
using selka::tessel::io::PlayerPrefs;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::ReviewManager;

// Gives each test a data folder of its own, a link opener that records addresses in place of
// opening them, and a review manager put back to its starting values. The manager's state is
// static, so without this one test's request would carry over into the next.
class ReviewTest : public StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-review-XXXXXX").string();
    // mkdtemp writes the unique suffix over the X's in place, so it needs a writable string and
    // not a temporary.
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "data"));
    host::phone::SetLinkOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
    Config::URL_REVIEW = u"https://store.test/review";
    Restart();
  }
  void TearDown() override {
    ReviewManager::form_ = nullptr;
    // The store page opened here would hold off the next application's quit at the same frame.
    selka::tessel::ui::Canvas::lastOpenBrowserFrame_ = -1;
    // The opener captures this fixture, so it must be gone before the fixture is destroyed.
    host::phone::SetLinkOpener(nullptr);
    host::DataFolder::SetCurrent(nullptr);
    StackTest::TearDown();
    // Comes last, once the data folder below this root is no longer the current one.
    std::filesystem::remove_all(root_);
  }
  // What a new process knows: only the preferences.
  static void Restart() {
    ReviewManager::initialized_ = false;
    ReviewManager::wait_ = ReviewManager::DEFAULT_WAIT;
    ReviewManager::form_ = nullptr;
  }
  // The click is entered first, then taken into the key state, and only then does a frame run, so
  // that the form on top sees the key in that frame.
  void Press(int32_t key) {
    Canvas::GetInstance()->KeyClick(key);
    Canvas::GetInstance()->DecideKeyState();
    Frame();
    // The next key step lets the key go.
    Canvas::GetInstance()->DecideKeyState();
  }

  std::filesystem::path root_;
  std::vector<std::string> opened_;
};

// With a wait of 2 the first Update returns false, the second shows the form and returns true, and
// the third returns false because the request is already up.
TEST_F(ReviewTest, TheRequestComesWhenTheWaitIsOverAndOnlyOnce) {
  ReviewManager::Start(2);
  EXPECT_FALSE(ReviewManager::Update());
  EXPECT_TRUE(ReviewManager::Update()) << "the second step reaches the wait";
  EXPECT_FALSE(ReviewManager::Update());
  ASSERT_TRUE(ReviewManager::form_);
  EXPECT_EQ(ReviewManager::form_->fadeFrame_, 0) << "a scheduled request fades in";
  EXPECT_EQ(manager_->GetTopForm(), ReviewManager::form_);
  EXPECT_EQ(PlayerPrefs::GetInt(ReviewManager::PREF_STATE), ReviewManager::STATE_SHOW);

  // Restarted while showing, the request comes back at the first step.
  Restart();
  // Restart put the wait back to its default, yet no steps are counted: the saved STATE_SHOW
  // decides.
  EXPECT_TRUE(ReviewManager::Update());
  ReviewManager::Start(0);
  EXPECT_EQ(ReviewManager::state_, ReviewManager::STATE_SHOW)
      << "a started prompt is not restarted";
}

// Here the form exists as soon as Start returns, with no Update. The finished state is saved at
// that moment too, not when the form closes.
TEST_F(ReviewTest, AWaitOfMinusOneShowsAtOnceWithoutAFadeAndFinishes) {
  ReviewManager::Start(-1);
  ASSERT_TRUE(ReviewManager::form_);
  EXPECT_EQ(ReviewManager::form_->fadeFrame_, -1);
  EXPECT_TRUE(ReviewManager::IsFinish());
  EXPECT_EQ(PlayerPrefs::GetInt(ReviewManager::PREF_STATE), ReviewManager::STATE_FINISH);
  Restart();
  // A wait of 0 would otherwise bring the form at the next Update, as the following test relies
  // on; the saved finish overrides it.
  ReviewManager::Start(0);
  EXPECT_FALSE(ReviewManager::Update()) << "a finished prompt stays finished";
  ReviewManager::Reset();
  EXPECT_EQ(ReviewManager::state_, ReviewManager::STATE_NONE);
}

TEST_F(ReviewTest, ReviewingOpensTheStoreOnceAndTheNextPressCloses) {
  ReviewManager::Start(0);
  ASSERT_TRUE(ReviewManager::Update());
  // Holds a reference of its own, so the result and identity of the form can still be checked
  // after it leaves the stack.
  Ref<ReviewForm> form = ReviewManager::form_;
  Frame();
  for (int i = 0; i < ReviewForm::FRAME_MAX; i++) Frame();
  EXPECT_EQ(form->fadeFrame_, -1) << "faded in";
  EXPECT_EQ(Canvas::GetInstance()->GetSoftLabel(Canvas::SOFT_KEY_2), String(u"戻る"));
  Frame(200);  // past the input guard

  Press(Canvas::KEY_SELECT);
  EXPECT_EQ(form->GetResult(), ReviewForm::RESLUT_REVIEW);
  ASSERT_EQ(opened_.size(), 1u);
  // rfind from position 0 matches only at the start, so the address may carry more after this
  // prefix.
  EXPECT_EQ(opened_[0].rfind("https://store.test/review", 0), 0u) << opened_[0];
  EXPECT_TRUE(ReviewManager::IsFinish());
  EXPECT_EQ(manager_->GetTopForm(), form) << "the screen stays to thank the player";

  Press(Canvas::KEY_SELECT);
  // One more frame before the check that the form has left the stack.
  Frame();
  EXPECT_EQ(opened_.size(), 1u);
  EXPECT_NE(manager_->GetTopForm(), form);
}

TEST_F(ReviewTest, BackDeclinesAndFinishesThePrompt) {
  ReviewManager::Start(-1);
  Ref<ReviewForm> form = ReviewManager::form_;
  Frame();
  Press(Canvas::KEY_SOFT2);
  Frame();
  EXPECT_EQ(form->GetResult(), ReviewForm::RESLUT_CANCEL);
  EXPECT_TRUE(opened_.empty());
  EXPECT_NE(manager_->GetTopForm(), form);
}

// The maker's review page lies below the portal of the deployment; without one nothing opens and
// the jump says so.
TEST_F(ReviewTest, TheMakersReviewPageIsBelowThePortal) {
  // The portal base and PID are shared by the whole process, so both are kept here and put back at
  // the end.
  const std::string portal = Settings::Global().GetString(Config::KEY_PORTAL_BASE, u"").ToUtf8();
  const int32_t pid = Config::PID;
  Config::PID = 100;
  Settings::Global().Set(Config::KEY_PORTAL_BASE, "");
  EXPECT_FALSE(Canvas::JumpReview());
  EXPECT_TRUE(opened_.empty());
  Settings::Global().Set(Config::KEY_PORTAL_BASE, "https://portal.test");
  EXPECT_TRUE(Canvas::JumpReview());
  ASSERT_EQ(opened_.size(), 1u);
  // The lh value follows the language in force, so the test holds in Japanese and otherwise; the
  // PID of 100 appears as gid=100.
  const std::string lh = selka::tessel::util::Language::Japanese() ? "ja" : "en";
  EXPECT_EQ(
      opened_[0].rfind("https://portal.test/review/?gid=100&lh=" + lh + "&action=write-review", 0),
      0u)
      << opened_[0];
  Settings::Global().Set(Config::KEY_PORTAL_BASE, portal);
  Config::PID = pid;
}

}  // namespace
}  // namespace app_test
