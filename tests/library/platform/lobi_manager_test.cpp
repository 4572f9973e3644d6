#include "library/platform/lobi_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/core/core.h"
#include "library/util/config.h"
#include "tests/library/platform/platform_fixture.h"

namespace selka::tessel::system::lobi {
namespace {

using common::cfg::Config;

class Launcher : public LobiManager {
 public:
  Array<Array<int64_t>> GetScoreList() override {
    scoresAsked++;
    return Array<Array<int64_t>>::Of({Array<int64_t>::Of({0, 1500})});
  }
  bool IsGlobal() override { return global; }
  void SetCountry(const String& country) { country_ = country; }

  bool global = false;
  int scoresAsked = 0;
};

std::vector<uint8_t> Bytes(const Array<int8_t>& data) {
  std::vector<uint8_t> out;
  for (int8_t b : data) out.push_back(static_cast<uint8_t>(b));
  return out;
}

class LobiManagerTest : public platform_test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    pid_ = Config::PID;
    Config::PID = 100;
  }
  void TearDown() override {
    Config::PID = pid_;
    PlatformTest::TearDown();
  }
  int32_t pid_ = 0;
};

TEST_F(LobiManagerTest, ItBecomesTheInstanceAndIsEnabledInJapanOrWhenGlobal) {
  Ref<Launcher> lobi = New<Launcher>();
  EXPECT_TRUE(LobiManager::GetInstance() == Ptr<LobiManager>(lobi));
  lobi->SetCountry(u"JP");
  EXPECT_TRUE(lobi->IsEnabled());
  lobi->SetCountry(u"US");
  EXPECT_FALSE(lobi->IsEnabled());
  lobi->global = true;
  EXPECT_TRUE(lobi->IsEnabled());
}

TEST_F(LobiManagerTest, SendDataCarriesTheProductTheNumberAndForRankingsTheScores) {
  Ref<Launcher> lobi = New<Launcher>();
  EXPECT_EQ(Bytes(lobi->WriteSendData(LobiManager::TYPE_CHAT, 3)),
            (std::vector<uint8_t>{0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(lobi->scoresAsked, 0);
  EXPECT_EQ(Bytes(lobi->WriteSendData(LobiManager::TYPE_RANKING, -1)),
            (std::vector<uint8_t>{0, 0, 0, 100, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0, 0, 0, 1,   0,    0,    0,    2,    0,    0,    0,    0,
                                  0, 0, 0, 0,   0,    0,    0,    0,    0,    0,    0x05, 0xDC}));
}

TEST_F(LobiManagerTest, ADisabledLauncherPacksNothing) {
  Ref<Launcher> lobi = New<Launcher>();
  lobi->SetCountry(u"FR");
  lobi->Open(LobiManager::TYPE_RANKING, 0);
  EXPECT_EQ(lobi->scoresAsked, 0);
}

}  // namespace
}  // namespace selka::tessel::system::lobi
