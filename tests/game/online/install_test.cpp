#include "game/online/install/install_manager.h"

#include <gtest/gtest.h>

#include <array>

#include "game/model/player/player.h"
#include "game/online/coin/my_coin.h"
#include "game/online/install/install_form.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/values/secure_string.h"
#include "library/io/byte_cast.h"
#include "library/io/intent_util.h"
#include "library/io/stream_util.h"
#include "library/platform/selka_plugin.h"
#include "tests/library/app/stack_fixture.h"

namespace marrowtide::system::install {
namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using selka::tessel::util::StreamUtil;
using ui::BonusItem;
using ui::IbHelper;
using ui::InstallManager;

// The library's manager, which lowers a bonus to its maximum and keeps the books.
class PlainInstall : public InstallManager {
 public:
  PlainInstall() { Init(); }
};

// A bonus of `value` from sibling application `installGid`, received at `time`, packed as the
// platform's flow hands it over.
String BonusText(int32_t value, int32_t installGid, int64_t time, int32_t state) {
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  StreamUtil::WriteInt(os, 100);
  StreamUtil::WriteInt(os, value);
  StreamUtil::WriteLong(os, time);
  StreamUtil::WriteInt(os, state);
  StreamUtil::WriteInt(os, installGid);
  StreamUtil::WriteInt(os, 1);
  StreamUtil::WriteInt(os, installGid);
  StreamUtil::WriteInt(os, ui::GameAppliState::FLAG_INSTALL_WVP_RECEIVED);
  return selka::tessel::util::SecureString::ToString(selka::tessel::util::IntentUtil::PackSendData(
      selka::tessel::io::ToUnsigned(os->ToByteArray())));
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main::AppData::CreateForTools();
    manager_ = New<app_test::TestManager>();
    selka::common::cfg::Config::PID = 100;
    // A desktop build outside the development environment: there is no companion screen to
    // close before a flow, and no phone activity to run one.
    editor_ = selka::common::cfg::Config::TESSEL_EDITOR;
    appliType_ = selka::common::cfg::Config::APPLI_TYPE;
    selka::common::cfg::Config::TESSEL_EDITOR = false;
    selka::common::cfg::Config::APPLI_TYPE = selka::common::cfg::Config::APPLITYPE_STEAM;
  }
  void TearDown() override {
    selka::common::cfg::Config::TESSEL_EDITOR = editor_;
    selka::common::cfg::Config::APPLI_TYPE = appliType_;
    IbHelper::flow_ = nullptr;
    form::InstallForm::close_ = false;
  }
  // The flow answers `answer`, and the packet it was handed is kept.
  void Answer(Array<String> answer) {
    IbHelper::flow_ = [this, answer](const String& data, int32_t code) {
      sent_ = data;
      requestCode_ = code;
      return answer;
    };
  }
  app_test::ManagerKept managerKept_;
  Ref<app_test::TestManager> manager_;
  bool editor_ = true;
  int32_t appliType_ = 0;
  String sent_;
  int32_t requestCode_ = 0;
};

TEST_F(InstallTest, TheSendPacketCarriesTheGamesTableNameAndLimits) {
  Ref<MyInstall> install = New<MyInstall>();
  install->Init();
  Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(install->WriteSendData());
  EXPECT_EQ(StreamUtil::ReadInt(in), 100);
  EXPECT_EQ(StreamUtil::ReadString(in), selka::tessel::native::SelkaPlugin::GetPackageName());
  EXPECT_EQ(StreamUtil::ReadByte(in), 0);
  ASSERT_EQ(StreamUtil::ReadInt(in), 2);
  const std::array<std::array<int32_t, 2>, 2> rows = {{{0, 1000}, {100, 1000}}};
  for (const auto& row : rows) {
    ASSERT_EQ(StreamUtil::ReadInt(in), 2);
    const int32_t first = StreamUtil::ReadInt(in);
    const int32_t second = StreamUtil::ReadInt(in);
    EXPECT_EQ(first, row[0]);
    EXPECT_EQ(second, row[1]);
  }
  EXPECT_EQ(StreamUtil::ReadString(in), game::Player::GetPointName(1));
  EXPECT_EQ(StreamUtil::ReadByte(in), 1);
  EXPECT_EQ(StreamUtil::ReadLong(in), 0);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0);
  EXPECT_EQ(StreamUtil::ReadByte(in), 1);
  EXPECT_EQ(StreamUtil::ReadInt(in), InstallManager::STATE_NONE);
  EXPECT_EQ(StreamUtil::ReadInt(in), 100);
  EXPECT_EQ(StreamUtil::ReadShort(in), 0);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0);
  EXPECT_EQ(in->Available(), 0);
}

TEST_F(InstallTest, BonusesOfOneSiblingKeepOneRecordWithTheLatestTime) {
  Ref<PlainInstall> install = New<PlainInstall>();
  const Array<int8_t> packet = install->WriteSendData();
  Answer(Array<String>::Of({String(u"0"), String(u""), BonusText(250, 7, 5000, 0)}));
  EXPECT_TRUE(install->LaunchBonusFlow());
  EXPECT_EQ(requestCode_, InstallManager::REQUEST_CODE);
  EXPECT_EQ(install->state_, InstallManager::STATE_RECEIVE);
  ASSERT_EQ(install->installList_.size(), 1u);
  EXPECT_EQ(install->installList_[0].gottenTime_, 5000);
  EXPECT_EQ(install->lastReceivedTimeMillis_, 5000);
  ASSERT_EQ(install->gameAppliStateList_.size(), 1u);
  EXPECT_EQ(install->ibBonus_.Get(), nullptr);
  // The packet handed to the flow unpacks to the manager's own send data.
  EXPECT_EQ(selka::tessel::io::ToSigned(selka::tessel::util::IntentUtil::UnpackReceivedData(sent_))
                .Length(),
            packet.Length());

  Answer(Array<String>::Of({String(u"0"), String(u""), BonusText(3, 7, 4000, -1)}));
  EXPECT_TRUE(install->LaunchBonusFlow());
  ASSERT_EQ(install->installList_.size(), 1u);
  EXPECT_EQ(install->installList_[0].gottenTime_, 4000);
  EXPECT_EQ(install->lastReceivedTimeMillis_, 5000);
  EXPECT_EQ(install->state_, InstallManager::STATE_NONE);

  // The books survive the manager's own block.
  Ref<PlainInstall> again = New<PlainInstall>();
  again->Load(install->Write());
  ASSERT_EQ(again->installList_.size(), 1u);
  EXPECT_EQ(again->installList_[0].gid_, 7);
  EXPECT_EQ(again->lastReceivedTimeMillis_, 5000);
  EXPECT_EQ(again->gameAppliStateList_.size(), 1u);
}

// The same bonus handed over again (its sibling's record already holds its time) grants no
// more medals and shows no second reward.
TEST_F(InstallTest, ABonusHandedOverAgainIsGrantedOnce) {
  Ptr<coin::MyCoin> wallet = coin::MyCoin::GetInstance();
  wallet->NewGame(0);
  Ref<MyInstall> install = New<MyInstall>();
  install->Init();
  Answer(Array<String>::Of({String(u"0"), String(u""), BonusText(30, 7, 5000, 0)}));
  EXPECT_TRUE(install->LaunchBonusFlow());
  EXPECT_EQ(wallet->GetCoin(), 30);
  const int32_t shown = manager_->GetFormsNum();
  EXPECT_TRUE(install->LaunchBonusFlow());
  EXPECT_EQ(wallet->GetCoin(), 30);
  EXPECT_EQ(manager_->GetFormsNum(), shown);
  EXPECT_EQ(install->ibBonus_.Get(), nullptr);
  // A later bonus of the same sibling is granted.
  Answer(Array<String>::Of({String(u"0"), String(u""), BonusText(5, 7, 6000, 0)}));
  EXPECT_TRUE(install->LaunchBonusFlow());
  EXPECT_EQ(wallet->GetCoin(), 35);
  ASSERT_EQ(install->installList_.size(), 1u);
  EXPECT_EQ(install->installList_[0].gottenTime_, 6000);
}

TEST_F(InstallTest, FailedFlowsReachTheCaller) {
  Ref<PlainInstall> install = New<PlainInstall>();
  const struct {
    const char* what;
    Array<String> answer;
  } cases[] = {
      {"a cancel", Array<String>::Of({String(u"1"), String(u"cancelled"), String()})},
      {"a damaged bonus", Array<String>::Of({String(u"0"), String(u""), String(u"not a packet")})},
      {"success without a bonus", Array<String>::Of({String(u"0"), String(u""), String()})},
      {"a response that is no number", Array<String>::Of({String(u"x"), String(u""), String()})},
      {"too short an answer", Array<String>::Of({String(u"0")})},
  };
  for (const auto& c : cases) {
    Answer(c.answer);
    EXPECT_THROW(install->LaunchBonusFlow(), Exception) << c.what;
    EXPECT_TRUE(install->installList_.empty()) << c.what;
  }
  EXPECT_EQ(manager_->GetFormsNum(), 0);

  // Off the phone there is no bonus activity: the companion's page is offered instead.
  IbHelper::flow_ = nullptr;
  EXPECT_THROW(install->LaunchBonusFlow(), Exception);
  ASSERT_EQ(manager_->GetFormsNum(), 1);
  EXPECT_EQ(Cast<form::InstallForm>(manager_->GetForm(0))->type_,
            form::InstallForm::TYPE_NO_INSTALL);
}

TEST_F(InstallTest, TheBonusIsCreditedAsMedalsButANegativeOneSpendsNothing) {
  Ref<BonusItem> big = New<BonusItem>(BonusText(250, 7, 0, 0));
  big->ClampBonusValue(100);
  EXPECT_EQ(big->GetBonusValue(), 100);
  EXPECT_THROW(New<BonusItem>(String(u"not a packet")), Exception);

  Ptr<coin::MyCoin> wallet = coin::MyCoin::GetInstance();
  wallet->NewGame(0);
  wallet->AddCoin(10, coin::MyCoin::LOGTYPE_GAME, nullptr);
  Ref<MyInstall> install = New<MyInstall>();
  install->Init();
  install->Provisioning(New<BonusItem>(BonusText(-40, 7, 0, 0)));
  EXPECT_EQ(wallet->GetCoin(), 10);
  install->Provisioning(New<BonusItem>(BonusText(5, 7, 0, 0)));
  EXPECT_EQ(wallet->GetCoin(), 15);
  EXPECT_EQ(wallet->GetLog().back()->Type, coin::MyCoin::LOGTYPE_INSTALL);
}

// The wait screens of the flow on a screen stack of their own.
class InstallFormTest : public app_test::StackTest {
 protected:
  void SetUp() override {
    app_test::StackTest::SetUp();
    main::AppData::CreateForTools();
  }
  void TearDown() override {
    form::InstallForm::close_ = false;
    app_test::StackTest::TearDown();
  }
};

// The wait shown while the companion closes stays until the flow tells it to go, then goes at
// its next frame; a new wait forgets an earlier word.
TEST_F(InstallFormTest, TheBootWaitClosesAtItsNextFrameOnceTold) {
  form::InstallForm::close_ = true;
  Ref<form::InstallForm> wait = New<form::InstallForm>(form::InstallForm::TYPE_BOOT_WAIT);
  manager_->Push(wait);
  for (int32_t i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(manager_->CheckUsable(wait));
  EXPECT_FALSE(wait->untilActiveHide_);
  form::InstallForm::close_ = true;
  Frame();
  EXPECT_FALSE(manager_->CheckUsable(wait));
}

}  // namespace
}  // namespace marrowtide::system::install
