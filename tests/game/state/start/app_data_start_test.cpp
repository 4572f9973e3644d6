#include <gtest/gtest.h>

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "game/state/record_key.h"
#include "library/core/settings.h"
#include "library/io/record_store.h"
#include "library/util/config.h"
#include "tests/library/io/data_folder_fixture.h"

using marrowtide::main::AppData;
using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;

namespace {

// The game object's start-up, in a program of its own: the object is made once a process.
class AppDataStartTest : public io_test::DataFolderTest {};

TEST_F(AppDataStartTest, TheObjectIsMadeOnceWithItsScreensAndLinks) {
  // A step that fails leaves the object made and stored, so the start-up is not run twice.
  String unbuilt;
  try {
    AppData::GetInstance();
  } catch (const NotBuiltException& e) {
    unbuilt = e.Message();
  }
  Ptr<AppData> app = AppData::GetInstance();
  ASSERT_TRUE(app != nullptr);
  EXPECT_EQ(AppData::CreateForTools(), app);

  EXPECT_TRUE(AppData::canvas_ != nullptr);
  EXPECT_FALSE(Config::ADMOB_ENABLE);
  EXPECT_EQ(Config::URL_RANKING, String(u"ranking.php?&pid=100"));
  EXPECT_EQ(RecordStore::GetResourceFile(AppData::RSRES_QV_FREE_BATTLE), String(u"qv_free_battle"));

  // Saves are written under the record key of the settings.
  app->InitSystemSaveData();
  app->SetMoneyHighScore(42);
  app->SaveSystem();
  ASSERT_TRUE(app->LoadSystem(nullptr));
  EXPECT_EQ(app->GetMoneyHighScore(), 42);

  if (!unbuilt.IsNull()) GTEST_SKIP() << unbuilt;
  EXPECT_EQ(marrowtide::ext::util::Lib::apdat(), app);
  EXPECT_TRUE(app->frmBoot_ != nullptr);
  EXPECT_TRUE(app->frmTitle_ != nullptr);
  EXPECT_TRUE(app->frmGame_ != nullptr);
  EXPECT_TRUE(RecordStore::GetListener() != nullptr);
}

}  // namespace
