// The high-score screen's reading of the ranking service's replies.

#include "game/online/rank_form.h"

#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "library/io/base64.h"
#include "library/io/property.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/support/fresh_game.h"

namespace marrowtide::form {
namespace {

using main::AppData;

// Copies the text byte for byte with no terminator, so the reply's length is exactly that of the
// text.
Array<int8_t> Bytes(const std::string& text) {
  Array<int8_t> bytes(static_cast<int32_t>(text.size()));
  for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<int8_t>(text[i]);
  return bytes;
}

// Names travel as base64, whose alphabet has no comma, bar or newline, so a name cannot break the
// reply's separators.
std::string Name(const char16_t* name) {
  return selka::tessel::util::Base64::Encode(String::FromUtf16(name)).ToUtf8();
}

class RankFormTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    app_ = AppData::CreateForTools();
    app_->InitSystemSaveData();
  }
  void TearDown() override {
    // Let go before the base fixture tears down; as a member it would otherwise outlive that step.
    rank_ = nullptr;
    DataFolderTest::TearDown();
  }
  // Members are built in declaration order, so this one exists before the screen below is made and
  // goes after it.
  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  Ref<RankForm> rank_ = New<RankForm>();
};

TEST_F(RankFormTest, APageReplyGivesItsRowsAndItsNeighbours) {
  rank_->state_ = RankForm::STATE_RANK_MENU;
  rank_->nextRankFocus_ = RankForm::RANKFOCUS_HIGH;
  // The head line gives rankPage_ 0 and rankPageNext_ 3; the comma-separated rows after it hold
  // the score second and the name third.
  rank_->SetReply(Bytes("0,3\n1|1500|" + Name(u"Anne") + ",2|900|" + Name(u"ボニー")));
  rank_->Connected();
  EXPECT_EQ(rank_->state_, RankForm::STATE_RANK);
  EXPECT_EQ(rank_->rankPage_, 0);
  EXPECT_EQ(rank_->rankPageNext_, 3);
  EXPECT_EQ(rank_->rankFocus_, RankForm::RANKFOCUS_HIGH);
  ASSERT_EQ(rank_->rankData_.size(), 2u);
  // The score is kept as text for display, so 1500 arrives with its thousands separator.
  EXPECT_EQ(rank_->rankData_[0].score.ToUtf8(), "1,500");
  EXPECT_EQ(rank_->rankData_[0].name.ToUtf8(), "Anne");
  EXPECT_EQ(rank_->rankData_[1].name, String(u"ボニー"));
}

// A reply that cannot be read leaves the screen as it was.
TEST_F(RankFormTest, AnUnreadableReplyKeepsTheState) {
  // In turn: a head with one number and no rows, a head that is not a number before a good row,
  // and a name that is not base64.
  for (const std::string& reply : {std::string("0\n"), std::string("x,1\n1|2|" + Name(u"A")),
                                   std::string("0,-1\n1|2|not base64!")}) {
    rank_->state_ = RankForm::STATE_RANK_MENU;
    rank_->rankData_.clear();
    rank_->SetReply(Bytes(reply));
    rank_->Connected();
    EXPECT_EQ(rank_->state_, RankForm::STATE_RANK_MENU) << reply;
    EXPECT_TRUE(rank_->rankData_.empty()) << reply;
  }
}

// A better score kept by the service comes back as the local one, marked as an earlier score;
// a lower one only updates the service's score.
TEST_F(RankFormTest, TheOwnRankTakesUpABetterScoreOfTheService) {
  app_->SetHighScore(500);
  // Two comma-separated pairs fill myRank_, and the second line is the service's score: 800 beats
  // the local 500.
  rank_->SetReply(Bytes("3|120,10|500\n800"));
  rank_->Connected();
  EXPECT_EQ(rank_->state_, RankForm::STATE_MY_RANK);
  ASSERT_EQ(rank_->myRank_.size(), 2u);
  EXPECT_EQ(app_->GetHighScore(), 800);
  EXPECT_EQ(app_->GetNetHighScore(), 800);
  EXPECT_FALSE(app_->sysSave_->strs[AppData::SYSSAVES_HIGHSCORE_NAME].IsEmpty());

  // The first reply moved the screen on to STATE_MY_RANK, so the state is put back before another
  // own-rank reply.
  rank_->state_ = RankForm::STATE_TOP;
  // A known name shows whether the reply touches it: 700 is below the local 800, so it must stay.
  app_->sysSave_->strs[AppData::SYSSAVES_HIGHSCORE_NAME] = u"Anne";
  rank_->SetReply(Bytes("3|120,10|500\n700"));
  rank_->Connected();
  EXPECT_EQ(app_->GetHighScore(), 800);
  EXPECT_EQ(app_->GetNetHighScore(), 700);
  EXPECT_EQ(app_->sysSave_->strs[AppData::SYSSAVES_HIGHSCORE_NAME].ToUtf8(), "Anne");
}

}  // namespace
}  // namespace marrowtide::form
