// The online screens that the game builds but does not open yet, opened over the title in
// scenarios against the whole game with its packed data, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/boot/boot_form.h"
#include "game/boot/title_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/online/install/install_form.h"
#include "game/online/lineup/lineup_form.h"
#include "game/online/lineup/my_lineup.h"
#include "game/online/migration/migration.h"
#include "game/online/migration/migration_form.h"
#include "game/online/news_banner.h"
#include "game/online/news_form.h"
#include "game/online/rank_form.h"
#include "game/online/selka_service.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "host/app/app.h"
#include "host/app/relay.h"
#include "host/assets/assets.h"
#include "host/net/web_request.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/io/base64.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "tests/library/render/image/image_fixture.h"
#include "tests/support/game_values.h"
#include "tests/support/loopback_service.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::main::AppData;
using selka::tessel::form::FormBase;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::ResourceManager;

constexpr int32_t COM_SET = 1;
constexpr int32_t GAME_SET = 4;
constexpr int32_t WINDOW_SET = 14;

Ref<ResourceManager> Set(int32_t record) {
  Ref<ResourceManager> set = New<ResourceManager>();
  set->Load(selka::tessel::io::RecordStore::ReadRecord(1, record), 3);
  return set;
}

// The game straight to its title, as after a migration, with one screen of ours pushed over
// the title once it is on top.
class OverTheTitle : public host::RelayCallbacks {
 public:
  OverTheTitle(std::unique_ptr<host::AppCallbacks> game, std::function<Ref<FormBase>()> make)
      : RelayCallbacks(std::move(game)), make_(std::move(make)) {}
  void OnCreate() override {
    RelayCallbacks::OnCreate();
    AppData::GetInstance()->frmBoot_->migrationReboot_ = true;
  }
  void OnFrame() override {
    RelayCallbacks::OnFrame();
    Ptr<AppData> app = AppData::GetInstance();
    if (!loaded_) {
      loaded_ = true;
      app->resCom_ = Set(COM_SET);
      app->resGame_ = Set(GAME_SET);
      app->resWindow_ = Set(WINDOW_SET);
      Ref<ResourceManager> sound = New<ResourceManager>();
      marrowtide::form::BootForm::LoadSoundSet(sound);
      app->resSound_ = sound;
    }
    Ptr<selka::tessel::form::FormManagerBase> stack =
        IApplication::GetCurrentApp()->GetFormManager();
    if (!pushed_ && stack->GetTopForm() == Ptr<FormBase>(app->frmTitle_)) {
      pushed_ = true;
      stack->Push(make_());
    }
  }

 private:
  std::function<Ref<FormBase>()> make_;
  bool loaded_ = false;
  bool pushed_ = false;
};

// Plays `file`; the pixel checks `shots` run on its screenshots before they are cleared, and a
// check that fails fails the run.
// The high-score screen on top, or none.
Ptr<marrowtide::form::RankForm> TopRankForm() {
  Ptr<FormBase> top = IApplication::GetCurrentApp()->GetFormManager()->GetTopForm();
  return Is<marrowtide::form::RankForm>(top) ? Cast<marrowtide::form::RankForm>(top) : nullptr;
}

// Hands the high-score screen on top, in `state`, a reply as its request thread would.
std::string HandRankReply(int32_t state, const std::string& reply) {
  Ptr<marrowtide::form::RankForm> rank = TopRankForm();
  if (!rank) return "no high-score screen";
  rank->ChangeState(state);
  Array<int8_t> bytes(static_cast<int32_t>(reply.size()));
  for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<int8_t>(reply[i]);
  rank->SetReply(bytes);
  return "handed";
}

std::string Name64(const char16_t* name) {
  return selka::tessel::util::Base64::Encode(String::FromUtf16(name)).ToUtf8();
}

// The service that "go-online" puts the game on.
std::string onlineBase;

scenario::Result Play(const std::string& file, std::function<Ref<FormBase>()> make,
                      const std::vector<test_support::ShotCheck>& shots = {}) {
  host::assets::SetRoot(MT_ASSETS_DIR);
  // Each run has a folder of its own: the tests, and other checkouts' tests, run side by side.
  const std::filesystem::path out = test_support::MakeTempFolder("mt-online-" + file + "-");
  scenario::Driver driver(
      [make] {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<OverTheTitle>(IApplication::MakeEngineCallbacks(game), make);
      },
      out);
  // The game's own values and targets ("touch" among them); those below replace some of them.
  scenario::AddGameValues(driver);
  driver.AddValue("screen", [] {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    Ptr<selka::tessel::form::FormManagerBase> stack = app ? app->GetFormManager() : nullptr;
    Ptr<FormBase> top = stack ? stack->GetTopForm() : nullptr;
    return top ? top->GetTypeName().ToUtf8() : std::string();
  });
  // The high-score screen's states past its first, which the game does not enter: the period
  // menu, a ranking page between two others and the own ranks, and a reply it cannot read.
  driver.AddValue("right-key", [] {
    const String label = selka::tessel::ui::Canvas::GetInstance()->GetSoftLabelR();
    return label.IsNull() || label.IsEmpty() ? std::string("none") : label.ToUtf8();
  });
  driver.AddValue("go-online", [] {
    // A client of its own on that service: the game's was set up by the first game of the run,
    // with the hosts of that run.
    using selka::tessel::system::SelkaBase;
    Ref<SelkaBase> client = New<SelkaBase>();
    SelkaBase::SetInstance(client);
    client->Init(264, String::FromUtf8(onlineBase), String::FromUtf8(onlineBase), nullptr,
                 SelkaBase::NETLEVEL_HIGH);
    SelkaBase::SetOfflineMode(false);
    return std::string("online");
  });
  driver.AddValue("interrupt", [] {
    selka::tessel::io::Http::Interrupt();
    return std::string("interrupted");
  });
  driver.AddValue("migration-row", [] {
    Ptr<selka::tessel::form::FormManagerBase> stack =
        IApplication::GetCurrentApp()->GetFormManager();
    for (int32_t i = stack->GetFormsNum() - 1; i >= 0; --i) {
      Ptr<FormBase> form = stack->GetForm(i);
      if (Is<marrowtide::system::form::MigrationForm>(form)) {
        return std::to_string(
            Cast<marrowtide::system::form::MigrationForm>(form)->migrationSelect_);
      }
    }
    return std::string("no migration screen");
  });
  driver.AddValue("migration-state", [] {
    return std::to_string(marrowtide::system::migration::MyMigration::GetInstance()->GetState());
  });
  driver.AddValue("migration-complete", [] {
    marrowtide::system::migration::MyMigration::GetInstance()->SetState(
        marrowtide::system::migration::ui::Migration::MIGRATION_COMPLETE);
    return std::string("complete");
  });
  driver.AddValue("rank-menu", [] {
    Ptr<marrowtide::form::RankForm> rank = TopRankForm();
    if (!rank) return std::string("no high-score screen");
    rank->ChangeState(marrowtide::form::RankForm::STATE_RANK_MENU);
    return std::string("shown");
  });
  driver.AddValue("rank-select", [] {
    Ptr<selka::tessel::form::FormManagerBase> stack =
        IApplication::GetCurrentApp()->GetFormManager();
    for (int32_t i = stack->GetFormsNum() - 1; i >= 0; --i) {
      Ptr<FormBase> form = stack->GetForm(i);
      if (Is<marrowtide::form::RankForm>(form)) {
        return std::to_string(Cast<marrowtide::form::RankForm>(form)->rankMenuSelect_);
      }
    }
    return std::string("no high-score screen");
  });
  driver.AddValue("rank-page", [] {
    return HandRankReply(marrowtide::form::RankForm::STATE_RANK_MENU,
                         "1,2\n11|1500|" + Name64(u"Anne Bonny") + ",12|900|" + Name64(u"ボニー") +
                             ",13|0|" + Name64(u"Calico Jack"));
  });
  driver.AddValue("rank-own", [] {
    return HandRankReply(marrowtide::form::RankForm::STATE_TOP, "3|120,5|800\n0");
  });
  driver.AddValue("rank-unreadable",
                  [] { return HandRankReply(marrowtide::form::RankForm::STATE_RANK_MENU, "x"); });
  scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  if (!test_support::ShotsHold(out, shots)) {
    result.passed = false;
    result.failures.push_back("a pixel check of " + file + " failed");
  }
  host::assets::SetRoot({});
  if (!std::getenv("MT_KEEP_SCENARIO")) std::filesystem::remove_all(out);
  return result;
}

// A screen that shows what a host screen shows of the migration and the news: the data-code
// overlay of a started migration with its cancel soft key and state polls, the migration button
// near its top right corner and the news banner at the bottom.
class HostScreen : public marrowtide::form::MyFormBase {
 public:
  HostScreen() : MyFormBase(99) {}
  const char* TypeName() const override { return "HostScreen"; }
  bool Init() override {
    MyFormBase::Init();
    Ptr<marrowtide::system::form::NewsForm> news =
        marrowtide::system::form::NewsForm::GetInstance();
    Array<Ref<selka::tessel::ui::Image>> images(2);
    images[0] = selka::tessel::ui::Image::Load(image_test::SolidPng(218, 140, 0xFF2060A0));
    images[1] = selka::tessel::ui::Image::Load(image_test::SolidPng(218, 140, 0xFFF0E0B0));
    news->bnrImgList_.Set(images);
    news->bnrIntroList_.Set(Array<String>::Of({String(u"Caption"), String(u"-")}));
    news->introList_.Set(Array<String>::Of({String(u"An introduction"), String(u"-")}));
    news->urlList_.Set(Array<String>::Of({String(u"https://example.invalid/"), String(u"-")}));
    news->active_ = true;
    banner_ = New<marrowtide::news::NewsBanner>();
    Ptr<marrowtide::system::migration::MyMigration> migration =
        marrowtide::system::migration::MyMigration::GetInstance();
    migration->SetState(marrowtide::system::migration::ui::Migration::MIGRATION_START);
    migration->SetCode(u"MT1234");
    // The polls count from this host's first update.
    migration->migrationCheckTime_ = 0;
    return true;
  }
  bool Update() override {
    MyFormBase::Update();
    marrowtide::system::migration::MyMigration::GetInstance()->Update(this);
    banner_->Update();
    return true;
  }
  void Draw(Ptr<Graphics> g) override {
    MyFormBase::Draw(g);
    g->FillRect(0, 0, 240, 400, static_cast<int32_t>(0xFF808080));
    marrowtide::system::migration::MyMigration::GetInstance()->Draw(g);
    marrowtide::system::migration::MyMigration::GetInstance()->DrawButton(g, 200, 30, 1);
    Ptr<marrowtide::surface::GameView> view = marrowtide::surface::GameView::GetInstance();
    banner_->Draw(g, view->GetGameWidth() / 2, view->GetGameHeight(), ANCHOR_CENTER_BOTTOM, true);
  }
  Ref<marrowtide::news::NewsBanner> banner_;
};

// Each scenario starts the whole game from a fresh application state, whatever the tests before
// it made of the single game object, and leaves none behind.
class OnlineScreens : public ::testing::Test {
 protected:
  void SetUp() override { AppData::ResetInstance(); }
  void TearDown() override {
    AppData::ResetInstance();
    Collect();
  }
};

bool ButtonGreen(int r, int g, int b) { return r == 108 && g == 200 && b == 74; }
bool Ink(int r, int g, int b) { return r < 120 && g < 120 && b < 120; }

// The migration button stands where the host puts it, at half size: scaled about a point that
// the drawing moved by again, it stood half as far again from the corner, off the screen. The
// cancel question in English breaks between words, in two short lines: as one line it filled
// the dialog and was broken inside "cancelled".
TEST_F(OnlineScreens, AHostScreenShowsTheDataCodeAndTheNews) {
  const scenario::Result result = Play(
      "host", [] { return Ref<FormBase>(New<HostScreen>()); },
      {{"host_code.png", "the migration button at its place", 186, 20, 214, 40, ButtonGreen, 80,
        200},
       {"host_ask_cancel.png", "the question's lines kept short", 30, 102, 70, 138, Ink, 0, 20}});
  EXPECT_TRUE(result.passed) << result.Report();
  marrowtide::system::form::NewsForm::GetInstance()->active_ = false;
  marrowtide::system::migration::MyMigration::GetInstance()->SetState(-1);
}

TEST_F(OnlineScreens, AStartedMigrationAsksForItsStateAfterTenSeconds) {
  const scenario::Result result =
      Play("host_poll", [] { return Ref<FormBase>(New<HostScreen>()); });
  EXPECT_TRUE(result.passed) << result.Report();
  marrowtide::system::form::NewsForm::GetInstance()->active_ = false;
  marrowtide::system::migration::MyMigration::GetInstance()->SetState(-1);
}

bool Skin(int r, int g, int b) { return r == 247 && g == 191 && b == 148; }
bool ChestOrArrow(int r, int g, int b) {
  return (r == 42 && g == 27 && b == 61) || (r == 133 && g == 205 && b == 250) ||
         (r == 90 && g == 156 && b == 240);
}
bool Arrow(int r, int g, int b) {
  return (r == 133 && g == 205 && b == 250) || (r == 90 && g == 156 && b == 240);
}

// The chosen row has the pointing hand at its left, and each row's chest stands inside the row
// beside its label: the hand was scaled about a point that the drawing moved by again, off the
// screen, and the chests hung centred on the rows' corners, one over the other and over the
// instructions.
TEST_F(OnlineScreens, TheMigrationScreenOffersToSendOrReceive) {
  const scenario::Result result =
      Play("migration",
           [] { return Ref<FormBase>(marrowtide::system::form::MigrationForm::CreateMigration()); },
           {
               {"migration_receive.png", "the hand beside the chosen row", 0, 210, 22, 230, Skin,
                20, 200},
               {"migration_receive.png", "the receiving chest's arrow in its row", 20, 211, 60, 229,
                Arrow, 8, 40},
               {"migration_receive.png", "nothing of the chests above the rows", 0, 178, 60, 190,
                ChestOrArrow, 0, 0},
           });
  EXPECT_TRUE(result.passed) << result.Report();
}

// The entry panel puts back the soft keys it found once the code is entered: the download
// that the code starts showed "Back" while it ran.
TEST_F(OnlineScreens, TheCodesDownloadShowsNoSoftKeyWhileItRuns) {
  const bool offline = selka::tessel::system::SelkaBase::OfflineMode();
  test::LoopbackService service;
  host::WebRequest::SetCertificateAuthorities(service.AuthorityFile());
  for (std::string_view key : {"service_host", "service_dev_host"}) {
    ::Settings::Global().Set(key, service.Base());
  }
  onlineBase = service.Base();
  // The download stays open until the scenario interrupts it.
  service.SetFault("migration.php", test::LoopbackService::Fault::Stall, 0, "", 10000);
  const scenario::Result result = Play("migration_download", [] {
    return Ref<FormBase>(marrowtide::system::form::MigrationForm::CreateMigration());
  });
  for (std::string_view key : {"service_host", "service_dev_host"}) {
    ::Settings::Global().Set(key, "");
  }
  onlineBase.clear();
  selka::tessel::system::SelkaBase::SetOfflineMode(offline);
  selka::tessel::system::SelkaBase::SetInstance(marrowtide::online::SelkaService::GetInstance());
  host::WebRequest::SetCertificateAuthorities("");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(OnlineScreens, ATapOnAMigrationRowActsOnThatRow) {
  const scenario::Result result = Play("migration_taps", [] {
    return Ref<FormBase>(marrowtide::system::form::MigrationForm::CreateMigration());
  });
  EXPECT_TRUE(result.passed) << result.Report();
}

bool NameBlue(int r, int g, int b) { return r < 110 && g < 160 && b > 200; }

// A long name on a ranking page ends before its score: "Anne Bonny" ran into "1,500P".
TEST_F(OnlineScreens, TheHighScoreScreenShowsItsMenuPagesAndOwnRanks) {
  const scenario::Result result = Play(
      "ranking_pages", [] { return Ref<FormBase>(New<marrowtide::form::RankForm>()); },
      {{"rank_page.png", "no name under the first row's score", 143, 42, 190, 54, NameBlue, 0, 0},
       {"rank_page.png", "the first row's name", 90, 42, 143, 54, NameBlue, 40, 400}});
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(OnlineScreens, ATapOnAPeriodAsksForItsRanking) {
  const scenario::Result result =
      Play("rank_taps", [] { return Ref<FormBase>(New<marrowtide::form::RankForm>()); });
  EXPECT_TRUE(result.passed) << result.Report();
}

// The rows take the margins of the menu's own layout: the whole box to its right end, and ten
// pixels above and below.
TEST_F(OnlineScreens, APeriodRowTakesATapAtItsEdges) {
  const scenario::Result result =
      Play("rank_tap_edges", [] { return Ref<FormBase>(New<marrowtide::form::RankForm>()); });
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(OnlineScreens, TheInstallBonusWaitShowsItsMessage) {
  const scenario::Result result = Play("install_wait", [] {
    return Ref<FormBase>(New<marrowtide::system::form::InstallForm>(
        marrowtide::system::form::InstallForm::TYPE_BOOT_WAIT));
  });
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(OnlineScreens, TheLineupShowsItsEntryAndLeadsBackToTheTitle) {
  const scenario::Result result = Play("lineup", [] {
    Ref<selka::tessel::lineup::LineupData> entry = New<selka::tessel::lineup::LineupData>();
    entry->gameId_ = 12;
    entry->explain_ = u"A recommended game\nwith two lines";
    entry->url_ = u"https://example.invalid/gm12";
    entry->image_ = selka::tessel::ui::Image::Load(image_test::SolidPng(60, 60, 0xFF3080C0));
    marrowtide::system::lineup::MyLineup::GetInstance()->showLineups_ =
        Array<Ref<selka::tessel::lineup::LineupData>>::Of({entry});
    return Ref<FormBase>(New<marrowtide::system::form::LineupForm>());
  });
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
