// The application container: static-field snapshots, the key registry, module plug-ins and the
// system-record bundle of another module's store.

#include <gtest/gtest.h>

#include <memory>

#include "library/app/application_manager.h"
#include "library/app/code_module.h"
#include "library/app/i_application.h"
#include "library/io/encrypter.h"
#include "library/util/config.h"
#include "tests/library/io/data_folder_fixture.h"

namespace app_test {
namespace {

using selka::tessel::plugin::IContainerPlugin;
using selka::tessel::plugin::IRootPlugin;
using selka::tessel::ui::ApplicationManager;
using selka::tessel::ui::CodeModule;
using selka::tessel::ui::IApplication;
using selka::tessel::util::SecureByteArray;

// SetUp hands the addresses of these two to root_ as the static fields of game.Player and
// game.Map. No fixture step resets them, so a test that needs a value must set it first.
int32_t gold = 0;
Array<Array<int32_t>> chart;

// Both fields are registered with this copier. A nested array such as chart depends on CopyValue
// copying the inner rows too, not just the outer array.
const auto Copy = [](const auto& v) { return ApplicationManager::CopyValue(v); };

// The key of three sevens is what the key test expects when it registers "harbour" without giving
// a key, and what it later searches by.
struct Harbour : IContainerPlugin {
  std::map<String, Ref<Object>> GetGamePlayData(const Array<String>&) override { return {}; }
  Ref<SecureByteArray> GetEncryptionKey() override {
    return New<SecureByteArray>(Array<uint8_t>::Of({7, 7, 7}));
  }
};
struct Wallet : IRootPlugin {
  int32_t GetCoin() override { return 42; }
  bool CheckCoin(int32_t n) override { return n <= 42; }
  bool UseCoin(int32_t) override { return true; }
};

class ApplicationManagerTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    root_.fullName = "root";
    root_.staticFields = {CodeModule::StaticField::Of("game.Player", "gold", &gold, Copy),
                          CodeModule::StaticField::Of("game.Map", "chart", &chart, Copy)};
    // The counter and the flag are static so that the captureless factory below can reach them,
    // and they therefore outlive a test and must be reset here.
    rootMade_ = 0;
    failRoot_ = false;
    root_.rootPlugin = []() -> std::shared_ptr<IRootPlugin> {
      // Counted before the failure check, so a failed attempt counts as well.
      rootMade_++;
      if (failRoot_) return nullptr;
      return std::make_shared<Wallet>();
    };
    other_.fullName = "harbour";
    other_.containerPlugin = [] { return std::make_shared<Harbour>(); };
    IApplication::SetEntryAssembly(&root_);
    ApplicationManager::RegistAssembly(&other_);
  }
  // The entry module, the tables and the made plug-in belong to the process, not to the fixture. A
  // key left behind would make the next registration of "harbour" a duplicate, and a kept root
  // plug-in would leave rootMade_ at 0.
  void TearDown() override {
    IApplication::SetEntryAssembly(nullptr);
    ApplicationManager::assemblyTable_.clear();
    ApplicationManager::encryptionKeyTable_.clear();
    ApplicationManager::rootPlugin_ = nullptr;
    DataFolderTest::TearDown();
  }

  // The registry keeps modules for the process, as a build's modules live.
  static inline CodeModule root_, other_;
  static inline int rootMade_ = 0;
  static inline bool failRoot_ = false;
};

TEST_F(ApplicationManagerTest, ASnapshotPutsStaticFieldsBackWithFreshArrays) {
  gold = 100;
  // One filled row and one null row: the copy must go a level deep and must also get past a
  // missing row.
  chart = Array<Array<int32_t>>::Of({Array<int32_t>::Of({1, 2}), nullptr});
  const Array<int32_t> row = chart[0];
  EXPECT_FALSE(ApplicationManager::CheckBackupedStaticFields(nullptr));
  ApplicationManager::BackupStaticFields(nullptr);
  EXPECT_TRUE(ApplicationManager::CheckBackupedStaticFields(nullptr));

  gold = 5;
  // Written into the inner array before the outer one is dropped. A snapshot sharing its rows with
  // the live field would give back 99 instead of 1.
  chart[0][0] = 99;
  chart = nullptr;
  ApplicationManager::RestoreStaticFields(nullptr);
  EXPECT_EQ(gold, 100);
  ASSERT_FALSE(chart.IsNull());
  EXPECT_EQ(chart[0][0], 1) << "the snapshot copied the nested array";
  EXPECT_FALSE(chart[0] == row) << "a fresh copy, not the array of the backup";
  EXPECT_TRUE(chart[1].IsNull());

  // The same check in the other direction: had the first restore handed out the snapshot's own
  // row, this 50 would be in the snapshot and the second restore would return it instead of 2.
  chart[0][1] = 50;
  ApplicationManager::RestoreStaticFields(nullptr);
  EXPECT_EQ(chart[0][1], 2) << "restoring leaves the snapshot as it was";
  EXPECT_TRUE(ApplicationManager::IsRootApplication());
}

TEST_F(ApplicationManagerTest, KeysAreRegisteredOnceByNameAndFoundByTheirBytes) {
  ApplicationManager::RegisterEncryptionKey(u"   ", New<SecureByteArray>(Array<uint8_t>::Of({1})));
  EXPECT_TRUE(ApplicationManager::encryptionKeyTable_.empty());
  // With no key given, the module's container plug-in supplies it. The next call brings {1} for
  // the same name and is ignored, which is why the first byte is still 7.
  ApplicationManager::RegisterEncryptionKey(u"harbour");
  ApplicationManager::RegisterEncryptionKey(u"harbour",
                                            New<SecureByteArray>(Array<uint8_t>::Of({1})));
  ASSERT_EQ(ApplicationManager::encryptionKeyTable_.size(), 1u);
  EXPECT_EQ(ApplicationManager::GetEncryptionKey(u"harbour")->Get()[0], 7);
  ApplicationManager::RegisterEncryptionKey(u"unknown");
  EXPECT_EQ(ApplicationManager::encryptionKeyTable_.size(), 1u) << "no module, no key";
  EXPECT_EQ(
      ApplicationManager::SearchKeyAssembly(New<SecureByteArray>(Array<uint8_t>::Of({7, 7, 7}))),
      String(u"harbour"));
  // The whole key has to match: {7} is a prefix of {7, 7, 7} and still finds nothing.
  EXPECT_TRUE(ApplicationManager::SearchKeyAssembly(New<SecureByteArray>(Array<uint8_t>::Of({7})))
                  .IsNull());
}

TEST_F(ApplicationManagerTest, TheRootPlugInIsMadeOnceAndAFailedAttemptIsRetried) {
  failRoot_ = true;
  EXPECT_EQ(ApplicationManager::GetRootPlugin(), nullptr);
  failRoot_ = false;
  // The null result before was not kept, so this call runs the factory again and reaches the new
  // Wallet.
  EXPECT_EQ(
      ApplicationManager::InvokeRootPlugin<int32_t>([](IRootPlugin* p) { return p->GetCoin(); }),
      42);
  ApplicationManager::GetRootPlugin();
  // One failed attempt and one successful one make 2; the GetRootPlugin call just above reuses the
  // plug-in and adds nothing.
  EXPECT_EQ(rootMade_, 2);
  EXPECT_THROW(ApplicationManager::InvokeRootPlugin<int32_t>(nullptr), IllegalArgumentException);
  EXPECT_EQ(Config::ROOT_FOLDER, String(u"")) << "the folder is put back also after a failure";
  EXPECT_EQ(ApplicationManager::GetContainerPlugin(u"nowhere"), nullptr);
}

TEST_F(ApplicationManagerTest, AModulesSystemRecordsTravelAsABundle) {
  // With no records stored the bundle is not null but a bare count of zero in four bytes. Null is
  // the answer for a module that is not registered, as checked further down.
  const Array<uint8_t> empty = ApplicationManager::ReadSystemRecord(u"harbour");
  EXPECT_EQ((std::vector<uint8_t>(empty.begin(), empty.end())), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(Config::ROOT_FOLDER, String(u""));

  // A big-endian count of four bytes, then for each record a four-byte length and its bytes: 2
  // records, "A" with length 1 and "BC" with length 2, 15 bytes in all.
  const Array<uint8_t> bundle =
      Array<uint8_t>::Of({0, 0, 0, 2, 0, 0, 0, 1, 'A', 0, 0, 0, 2, 'B', 'C'});
  ApplicationManager::WriteSystemRecord(u"harbour", bundle);
  const Array<uint8_t> back = ApplicationManager::ReadSystemRecord(u"harbour");
  EXPECT_EQ((std::vector<uint8_t>(back.begin(), back.end())),
            (std::vector<uint8_t>(bundle.begin(), bundle.end())));
  EXPECT_TRUE(ApplicationManager::ReadSystemRecord(u"nowhere").IsNull());
  // A bundle that announces more records than it holds fails, keeping those before.
  EXPECT_THROW(ApplicationManager::WriteSystemRecord(
                   u"harbour", Array<uint8_t>::Of({0, 0, 0, 3, 0, 0, 0, 1, 'Z'})),
               EOFException);
}

// The least an application needs to be booted: both frame methods do nothing.
class Booted : public IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {}
};

TEST_F(ApplicationManagerTest, BootingSwapsTheApplicationOnTheMainObjectAndComesBack) {
  EXPECT_THROW(ApplicationManager::Boot(u"harbour", ApplicationManager::BootFlags::Default),
               Exception)
      << "no main object to carry it";
  std::vector<Ref<IApplication>> attached;
  ApplicationManager::SetMainObject(u"main",
                                    [&](Ref<IApplication> app) { attached.push_back(app); });
  // The hook captures attached by reference. The guard is declared after the vector, so it is
  // destroyed first and the hook is gone before the vector is.
  ScopeGuard unset([] { ApplicationManager::SetMainObject(u"main", nullptr); });

  // An empty name means the root module. It is already running, so nothing is attached, yet the
  // argument and the flags of the call are still recorded.
  ApplicationManager::Boot(u"", 3, ApplicationManager::BootFlags::Default);
  EXPECT_TRUE(attached.empty()) << "the root runs and was never left";
  EXPECT_EQ(ApplicationManager::BootArg(), 3);
  EXPECT_EQ(static_cast<int32_t>(ApplicationManager::BootFlag()), 1 | 32);

  try {
    ApplicationManager::Boot(u"nowhere", ApplicationManager::BootFlags::Default);
    ADD_FAILURE() << "an unknown module booted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), String(u"「nowhere」のDLLが見つかりません。"));
  }
  // This module is registered but has no makeApplication yet, a different failure from the unknown
  // name above. Neither may disturb the running application.
  EXPECT_THROW(ApplicationManager::Boot(u"harbour", ApplicationManager::BootFlags::Default),
               Exception)
      << "a module without an application class";
  EXPECT_TRUE(ApplicationManager::IsRootApplication()) << "and the running one stays";

  // Both factories are needed: once harbour has taken over, going back to the root makes a new
  // application instead of reviving an old one.
  other_.makeApplication = [] { return Ref<IApplication>(New<Booted>()); };
  root_.makeApplication = [] { return Ref<IApplication>(New<Booted>()); };
  ApplicationManager::Boot(u"harbour", ApplicationManager::BootFlags::AdMob);
  EXPECT_FALSE(ApplicationManager::IsRootApplication());
  EXPECT_EQ(Config::ROOT_FOLDER, String(u"harbour/"));
  EXPECT_EQ(ApplicationManager::currentAssemblyName(), String(u"harbour"));
  EXPECT_TRUE(Config::ADMOB_ENABLE);
  ApplicationManager::Boot(u"", ApplicationManager::BootFlags::Default);
  EXPECT_TRUE(ApplicationManager::IsRootApplication());
  EXPECT_EQ(Config::ROOT_FOLDER, String(u""));
  // One for harbour and one for the return to the root; the first boot of the root attached
  // nothing.
  EXPECT_EQ(attached.size(), 2u);
  // TearDown does not undo these: the modules are static, and so are the first entry and the
  // advertising switch. The vector lets go of its applications before Collect runs, so that it
  // does not keep them alive.
  other_.makeApplication = nullptr;
  root_.makeApplication = nullptr;
  ApplicationManager::firstEntry_ = nullptr;
  Config::ADMOB_ENABLE = false;
  attached.clear();
  IApplication::Reset();
  Collect();
}

}  // namespace
}  // namespace app_test
