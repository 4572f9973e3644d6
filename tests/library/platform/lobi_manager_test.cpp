/*
 * Checks how the Lobi manager registers itself, decides whether it is enabled, packs its data and
 * opens the companion. A small subclass supplies a fixed score list and lets a test set the
 * country and the global flag, so the packed bytes can be written out in full. The opening test
 * joins a counting service client, a link opener and redefined Java objects to follow one launch
 * from the save to the page or the intent.
 */
#include "library/platform/lobi_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/java.h"
#include "host/phone/phone.h"
#include "library/core/core.h"
#include "library/core/settings.h"
#include "library/io/intent_util.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/service_client_kept.h"

namespace selka::tessel::system::lobi {
namespace {

using common::cfg::Config;

// The single row {0, 1500} gives ranking data a known tail, and the call count shows whether any
// packing took place.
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

// A service client that counts the saves asked of it.
class SavingClient : public SelkaBase {
 public:
  void SaveAll() override { ++saves; }
  int saves = 0;
};

// Turns signed bytes into unsigned ones so that they compare with literals such as 0xFF: -1
// becomes 255.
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
    // The product number is static and outlives the test, so the old value is put back in
    // TearDown; 100 is what the packed data starts with here.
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
  // Twelve bytes, highest byte first: the product 100 in four, then the number 3 in eight.
  EXPECT_EQ(Bytes(lobi->WriteSendData(LobiManager::TYPE_CHAT, 3)),
            (std::vector<uint8_t>{0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(lobi->scoresAsked, 0);
  // The number -1 fills eight bytes with 0xFF. Then come the row count 1, the row's length 2 and
  // its values in eight bytes each: 0 and 1500, which is 0x05DC.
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

// Opening saves everything first and hands the companion the packed data; where no companion
// answers, its guide page opens, and a launch that fails ends quietly.
TEST_F(LobiManagerTest, OpeningSavesFirstAndAFailedLaunchStaysInside) {
  using host::java::Args;
  using host::java::Object;
  using host::java::ObjectRef;
  using host::java::Value;
  ::Settings::Global().Set(Config::KEY_PORTAL_BASE, "https://portal.test/");
  test_support::ServiceClientKept kept;
  Ref<SavingClient> client = New<SavingClient>();
  SelkaBase::SetInstance(client);
  std::vector<std::string> opened;
  // The opener holds references to locals of this test. This guard is declared after them and so
  // is destroyed before them, even when an ASSERT returns early.
  struct OpenerKept {
    ~OpenerKept() { host::phone::SetLinkOpener(nullptr); }
  } openerKept;
  host::phone::SetLinkOpener([&](const std::string& url) {
    // The order is noted at the moment of the call; a count read after Open could not tell which
    // came first.
    opened.push_back(url + (client->saves > 0 ? " after the save" : " before the save"));
    return true;
  });
  Ref<Launcher> lobi = New<Launcher>();
  lobi->global = true;
  lobi->Open(LobiManager::TYPE_CHAT, 3);
  ASSERT_EQ(opened.size(), 1u) << "no companion here: its guide page";
  EXPECT_NE(opened[0].find(" after the save"), std::string::npos) << opened[0];

  // A companion that answers the intent but cannot be started.
  std::string data;
  const ObjectRef activity = host::java::As<ObjectRef>(
      host::java::FindClass(host::phone::ENGINE_PLAYER_CLASS)->Get("currentActivity"));
  ObjectRef answers = std::make_shared<Object>("java.util.List");
  answers->Define("isEmpty", [](Object&, const Args&) { return Value(false); });
  ObjectRef packages = std::make_shared<Object>("android.content.pm.PackageManager");
  packages->Define("queryIntentActivities",
                   [answers](Object&, const Args&) { return Value(answers); });
  activity->Define("getPackageManager",
                   [packages](Object&, const Args&) { return Value(packages); });
  activity->Define("startActivity", [&](Object&, const Args& a) -> Value {
    const ObjectRef intent = host::java::Arg<ObjectRef>(a, 0);
    // The extra is read before the throw, so the data can be checked although the launch fails.
    data = host::java::As<std::string>(intent->Get("extra:net.tovrin.android.LobiData"));
    throw host::java::JavaException("android.content.ActivityNotFoundException", "gone");
  });
  EXPECT_NO_THROW(lobi->Open(LobiManager::TYPE_RANKING, 0));
  // One save for each of the two Open calls, the failed launch included.
  EXPECT_EQ(client->saves, 2);
  EXPECT_EQ(opened.size(), 1u) << "an answered intent opens no page";
  const Array<uint8_t> unpacked = util::IntentUtil::UnpackReceivedData(String::FromUtf8(data));
  std::vector<uint8_t> sent(unpacked.Data(), unpacked.Data() + unpacked.Length());
  EXPECT_EQ(sent, Bytes(lobi->WriteSendData(LobiManager::TYPE_RANKING, 0)));
}

}  // namespace
}  // namespace selka::tessel::system::lobi
