// The library's built-in screens in scenarios: each opens over a plain game screen, works and
// closes, drawn with the library's own art.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/gpu/gpu.h"
#include "host/net/web_request.h"
#include "host/phone/phone.h"
#include "library/app/dialog.h"
#include "library/app/form/account_delete_form.h"
#include "library/app/form/controller_form.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/form/gameover_form.h"
#include "library/app/form/language_select_form.h"
#include "library/app/form/social_form.h"
#include "library/app/form/splash_form.h"
#include "library/app/form/trophy_management_form.h"
#include "library/app/i_application.h"
#include "library/app/review_manager.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/platform/game_service.h"
#include "library/platform/trophy.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "tests/library/app/library_set_folder.h"
#include "tests/support/kept.h"
#include "tests/support/loopback_service.h"
#include "tests/support/scenario.h"

namespace app_test {
namespace {

using selka::common::cfg::Config;
using selka::tessel::form::AccountDeleteForm;
using selka::tessel::form::ControllerForm;
using selka::tessel::form::DialogForm;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::form::GameoverForm;
using selka::tessel::form::LanguageSelectForm;
using selka::tessel::form::LibraryFormBase;
using selka::tessel::form::SocialForm;
using selka::tessel::form::SplashForm;
using selka::tessel::form::TrophyManagementForm;
using selka::tessel::system::social::Achievement;
using selka::tessel::system::social::Leaderboard;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;

// A harbour-blue game screen under the library screens.
class GameScreen : public FormBase {
 public:
  GameScreen() : FormBase(1) {}
  void Draw(Ptr<Graphics> g) override {
    g->FillRect(0, 0, 240, 280, Graphics::GetColorOfRGB(40, 90, 140));
    g->FillRect(0, 200, 240, 80, Graphics::GetColorOfRGB(30, 60, 100));
  }
};

// The game's surface, which draws the screen stack; the library screens find it by its name.
class GameView : public selka::tessel::surface::SurfaceBase {
 public:
  explicit GameView(Ptr<FormManagerBase> manager) : manager_(manager) {}
  void Draw(Ptr<Graphics> g) override { manager_->Draw(g); }
  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  Weak<FormManagerBase> manager_;
};

// Runs the screen stack over the game screen and schedules the review request.
class ScreensApp : public IApplication {
 public:
  ScreensApp() { Init(this); }
  void OnCreate() override {
    Ptr<selka::tessel::ui::Canvas> canvas = selka::tessel::ui::Canvas::GetInstance();
    canvas->surfaceManager_ = New<selka::tessel::surface::SurfaceManagerBase>();
    Ref<GameView> view = New<GameView>(manager_);
    view->SetSize(240, 280);
    canvas->surfaceManager_->surfaceList_.push_back(view);
    manager_->ChangeCurrentForm(New<GameScreen>());
    // A fresh process with a fresh data folder.
    selka::tessel::ui::ReviewManager::initialized_ = false;
    selka::tessel::ui::ReviewManager::form_ = nullptr;
    if (open_) {
      open_(manager_);
      return;
    }
    selka::tessel::ui::ReviewManager::Start(REVIEW_WAIT);
  }
  // Opens the screen a scenario plays, in place of the review request.
  static inline std::function<void(Ptr<FormManagerBase>)> open_;
  static constexpr int32_t REVIEW_WAIT = 5;
  void OnUpdate() override {
    selka::tessel::ui::ReviewManager::Update();
    manager_->Execute();
  }
  void OnDraw() override { manager_->OnDraw(); }
  Ptr<FormManagerBase> GetFormManager() override { return manager_; }

  Ref<FormManagerBase> manager_ = New<FormManagerBase>();
};

// A screenshot's pixels, RGBA from the top-left.
struct Picture {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
};

Picture Pixels(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  Picture picture;
  EXPECT_TRUE(host::gpu::DecodeImage(png, picture.rgba, picture.width, picture.height)) << file;
  return picture;
}

// Whether an outline of a picture (a dark pixel) lies within 6 pixels of (x, y); the windows and
// their backgrounds are light.
bool HasDarkPixelNear(const Picture& picture, int x, int y) {
  for (int py = std::max(0, y - 6); py <= std::min(picture.height - 1, y + 6); py++) {
    for (int px = std::max(0, x - 6); px <= std::min(picture.width - 1, x + 6); px++) {
      const uint8_t* p = &picture.rgba[static_cast<size_t>((py * picture.width + px) * 4)];
      if (p[0] + p[1] + p[2] < 200) return true;
    }
  }
  return false;
}

// A splash that its creator starts in another state once it has been initialised.
class SplashFrom : public SplashForm {
 public:
  explicit SplashFrom(int32_t state) : state_(state) {}
  bool Init() override {
    SplashForm::Init();
    SetState(state_);
    return true;
  }
  int32_t state_;
};

class LibraryScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::phone::SetLinkOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    ScreensApp::open_ = nullptr;
    host::phone::SetLinkOpener(nullptr);
  }
  scenario::Result Run(const std::string& script) {
    scenario::Driver driver = scenario::Driver::ForApplication(
        [] { return Ref<IApplication>(New<ScreensApp>()); }, output_);
    driver.AddValue("dialog", [] { return std::to_string(DialogForm::GetResult()); });
    if (driver_values_) driver_values_(driver);
    // Whether the built-in GUI is open; its answer is kept for the test once it has closed.
    driver.AddValue("gui", [this] {
      Ptr<IApplication> app = IApplication::GetCurrentApp();
      if (!app || app->IsGuiMode()) return std::string("open");
      lastInput_ = app->GetGUI_InputText();
      lastResult_ = app->GetGUI_Result();
      return std::string("closed");
    });
    // The cursor of the library screen on top.
    driver.AddValue("cursor", [] {
      Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
      Ptr<FormBase> top = manager ? manager->GetTopForm() : nullptr;
      return top && Is<LibraryFormBase>(top)
                 ? std::to_string(Cast<LibraryFormBase>(top)->GetSelect())
                 : std::string();
    });
    return driver.Run(script);
  }

  const LibrarySetFolder folder_{
      "mt-screens-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
      "-"};
  const std::filesystem::path& output_ = folder_.Output();
  std::vector<std::string> opened_;
  String lastInput_;
  int32_t lastResult_ = 0;
  // More values for the scenarios of one test.
  std::function<void(scenario::Driver&)> driver_values_;
};

TEST_F(LibraryScreensTest, TheReviewRequestOpensTheStoreThanksAndCloses) {
  Config::URL_REVIEW = u"https://store.test/review";
  const scenario::Result result = Run(R"(
    frames 3
    expect forms 1
    screen ReviewForm
    frames 30
    screenshot review.png
    press return
    frames 5
    screenshot review_thanks.png
    press return
    screen GameScreen
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(output_ / "review.png"));
}

TEST_F(LibraryScreensTest, AYesNoDialogTakesTheCursorAndPopsWithTheChosenButton) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) {
    manager->Push(New<DialogForm>(selka::tessel::ui::Dialog::DIALOG_YESNO, u"メッセージ",
                                  u"航海日誌を残しますか？", nullptr, false));
  };
  const scenario::Result result = Run(R"(
    screen DialogForm
    frames 3
    expect dialog -99
    screenshot dialog.png
    press right
    frames 2
    screenshot dialog_no.png
    press return
    screen GameScreen
    expect dialog 8
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(LibraryScreensTest, AListedDialogGivesTheButtonIndexAndItsCursorWraps) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) {
    manager->Push(New<DialogForm>(7, u"行き先", u"どこへ向かう？", u"北,南,西", true));
  };
  const scenario::Result result = Run(R"(
    screen DialogForm
    frames 3
    screenshot dialog_vertical.png
    press up
    frames 2
    press return
    screen GameScreen
    expect dialog 2
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(LibraryScreensTest, ALongOneButtonDialogFitsTheScreenAndEndsWithOk) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) {
    String message = u"一行目";
    for (int i = 1; i < 30; i++) message = message + u"<br>行";
    Ref<DialogForm> dialog = New<DialogForm>(selka::tessel::ui::Dialog::DIALOG_INFO, u"お知らせ",
                                             message, nullptr, false);
    EXPECT_EQ(dialog->buttonWidth_, 100);
    manager->Push(dialog);
  };
  const scenario::Result result = Run(R"(
    screen DialogForm
    frames 3
    screenshot dialog_long.png
    press return
    frames 2
    screen GameScreen
    expect dialog 1
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(LibraryScreensTest, TheGameOverScreenStays) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) { manager->Push(New<GameoverForm>()); };
  const scenario::Result result = Run(R"(
    screen GameoverForm
    frames 30
    press return
    frames 3
    expect screen GameoverForm
    screenshot gameover.png
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(LibraryScreensTest, TheControllerHelpLeavesOutsideTheCursorMode) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) { manager->Push(New<ControllerForm>()); };
  const scenario::Result result = Run(R"(
    frames 3
    screen GameScreen
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

// In the screen-cursor mode the help stays over the game until it is tapped anywhere.
TEST_F(LibraryScreensTest, TheControllerHelpShowsInTheCursorModeUntilATap) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) {
    selka::tessel::ui::Canvas::GetInstance()->controllerIndex_ = 1;
    manager->Push(New<ControllerForm>());
  };
  const scenario::Result result = Run(R"(
    screen ControllerForm
    frames 30
    expect screen ControllerForm
    screenshot controller.png
    tap 200 40
    screen GameScreen 10
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  selka::tessel::ui::Canvas::GetInstance()->controllerIndex_ = 0;
}

TEST_F(LibraryScreensTest, TheAccountDeletionWarnsAndNoCloses) {
  ScreensApp::open_ = [](Ptr<FormManagerBase> manager) {
    manager->Push(New<AccountDeleteForm>(0, u"2", nullptr, LibraryFormBase::ID_DLGCMD,
                                         LibraryFormBase::ID_SWITCH));
  };
  const scenario::Result result = Run(R"(
    screen AccountDeleteForm
    frames 3
    screenshot account_delete.png
    press return
    frames 2
    screen GameScreen
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(LibraryScreensTest, TheAccountDeletionLocksPageShowsFourLocksAndOpensWithAllReleased) {
  Ref<AccountDeleteForm> form = New<AccountDeleteForm>(0, u"2", nullptr, LibraryFormBase::ID_DLGCMD,
                                                       LibraryFormBase::ID_SWITCH);
  ScreensApp::open_ = [form](Ptr<FormManagerBase> manager) {
    form->ChangePage(AccountDeleteForm::PAGE_1_FOURCORNERS);
    form->SetTouchValue(LibraryFormBase::VALUE_BOOL, 1);
    manager->Push(form);
  };
  // The locks sit at the window's corners: (30, 140), (211, 140), (30, 220) and (211, 220).
  const scenario::Result result = Run(R"(
    screen AccountDeleteForm
    frames 3
    screenshot account_delete_locks.png
    tap 30 140
    frames 2
    tap 30 220
    frames 2
    tap 211 220
    frames 2
    screenshot account_delete_unlocked.png
    tap 120 175
    frames 3
    screenshot account_delete_final.png
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(form->GetPage(), AccountDeleteForm::PAGE_2_FINALANSWER);
  // The pictures of the four locks show in their corners, unlocked ones too.
  const Picture locks = Pixels(output_ / "account_delete_locks.png");
  for (auto [x, y] : {std::pair{30, 140}, {211, 140}, {30, 220}, {211, 220}}) {
    EXPECT_TRUE(HasDarkPixelNear(locks, x, y)) << "no lock at " << x << ", " << y;
  }
}

TEST_F(LibraryScreensTest, TheSplashShowsItsCornerAndHandsOverAfterItsWait) {
  Ref<SplashForm> splash = New<SplashForm>();
  splash->nextForm_ = New<GameScreen>();
  ScreensApp::open_ = [splash](Ptr<FormManagerBase> manager) { manager->Push(splash); };
  const scenario::Result result = Run(R"(
    screen SplashForm
    frames 20
    screenshot splash.png
    screen GameScreen 200
    expect forms 1
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  // The 61st update ends the wait; the 62nd makes the next screen current.
  EXPECT_EQ(splash->GetUpdateCount(), 62);
}

TEST_F(LibraryScreensTest, TheSplashAsksAgainUntilTheBrokenSaveMayBeDeleted) {
  Ref<SplashForm> splash = New<SplashFrom>(SplashForm::STATE_RESTART);
  splash->nextForm_ = New<GameScreen>();
  ScreensApp::open_ = [splash](Ptr<FormManagerBase> manager) { manager->Push(splash); };
  // No, then the request to end the game, then the question again, answered yes.
  const scenario::Result result = Run(R"(
    screen DialogForm
    frames 3
    screenshot splash_broken.png
    press right
    frames 2
    press return
    frames 4
    screen DialogForm
    screenshot splash_end_game.png
    press return
    frames 4
    screen DialogForm
    press return
    screen GameScreen
    expect forms 1
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(LibraryScreensTest, TheSplashAsksAboutACloudSaveChangedElsewhere) {
  Ref<SplashForm> splash = New<SplashFrom>(SplashForm::STATE_RESUMECHECK);
  splash->tagChange_ = true;
  ScreensApp::open_ = [splash](Ptr<FormManagerBase> manager) { manager->Push(splash); };
  // Continuing keeps the game's screens and only closes the splash.
  const scenario::Result result = Run(R"(
    screen DialogForm
    frames 3
    screenshot splash_cloud.png
    press down
    frames 2
    press return
    screen GameScreen
    expect forms 1
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A game service whose signed-in player and ranking load the test scripts: the load answers the
// given codes in turn, the last one for good, or fails on the platform's side.
class ScriptedGameService : public selka::tessel::native::GameService {
 public:
  bool IsSignedIn() override { return signedIn; }
  void StartRankingLoad(const String& keys) override { started = keys.ToUtf8(); }
  int32_t IsEndRankingLoad() override {
    if (fails) throw IOException(u"the game service went away");
    const size_t at = std::min(polls++, codes.size() - 1);
    return codes[at];
  }
  String GetResultRankingLoad() override { return u"1位 Anne 9999点"; }
  void SendScore(const String& key, int64_t score) override {
    sent = key.ToUtf8() + ":" + std::to_string(score);
  }

  bool signedIn = true;
  bool fails = false;
  std::vector<int32_t> codes{-1};
  std::atomic<size_t> polls{0};
  std::string started, sent;
};

class SocialScreenTest : public LibraryScreensTest {
 protected:
  void SetUp() override {
    LibraryScreensTest::SetUp();
    selka::tessel::native::GameService::Install(service_);
    Leaderboard::SetData(Array<String>::Of({u"0\tboard.treasure\t1\tTreasure"}));
    Achievement::SetData(Array<String>::Of({u"0\tfirst.voyage"}));
    ScreensApp::open_ = [this](Ptr<FormManagerBase> manager) {
      form_ = New<SocialForm>();
      manager->Push(form_);
    };
  }
  void TearDown() override {
    selka::tessel::native::GameService::Install(nullptr);
    Leaderboard::leaderboardDatas_ = nullptr;
    Achievement::achievementDatas_ = nullptr;
    form_ = nullptr;
    LibraryScreensTest::TearDown();
  }

  std::shared_ptr<ScriptedGameService> service_ = std::make_shared<ScriptedGameService>();
  Ref<SocialForm> form_;
};

TEST_F(SocialScreenTest, WithoutASignedInPlayerEveryEntryAsksToSignIn) {
  service_->signedIn = false;
  const scenario::Result result = Run(R"(
    screen SocialForm
    frames 3
    screenshot social.png
    press return
    screen DialogForm
    frames 2
    screenshot social_sign_in.png
    press return
    screen SocialForm
    press escape
    screen GameScreen
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(service_->started.empty());
}

TEST_F(SocialScreenTest, LoadedScoresComeInADialogAndTheMenuFollows) {
  service_->codes = {-1, -1, 3};
  const scenario::Result result = Run(R"(
    screen SocialForm
    press down
    frames 2
    press return
    frames 1
    screenshot social_loading.png
    screen DialogForm
    frames 2
    screenshot social_scores.png
    press return
    screen SocialForm
    frames 3
    screenshot social_after.png
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(service_->started, "board.treasure");
  EXPECT_EQ(form_->GetState(), SocialForm::STATE_MENU);
}

TEST_F(SocialScreenTest, AFailedLoadGivesTheMenuBackWithoutADialog) {
  service_->fails = true;
  const scenario::Result result = Run(R"(
    screen SocialForm
    press down
    frames 2
    press return
    frames 10
    expect screen SocialForm
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(form_->GetState(), SocialForm::STATE_MENU);
}

TEST_F(SocialScreenTest, AScoreIsSentToTheChosenBoard) {
  const scenario::Result result = Run(R"(
    screen SocialForm
    press down
    frames 2
    press down
    frames 2
    press return
    frames 2
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(service_->sent.rfind("board.treasure:", 0), 0u) << service_->sent;
}

TEST_F(SocialScreenTest, WithoutScoreBoardsTheirEntriesDoNothing) {
  Leaderboard::leaderboardDatas_ = nullptr;
  const scenario::Result result = Run(R"(
    screen SocialForm
    press left
    frames 2
    press return
    frames 2
    screenshot social_no_boards.png
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(form_->GetSelectLeaderboard(), 0);
  EXPECT_FALSE(form_->IsEnabledMenu(SocialForm::MENU_SEND_SCORE));
  EXPECT_TRUE(form_->IsEnabledMenu(SocialForm::MENU_UNLOCK_ACHIEVEMENT));
}

// The language screen over the game: `names` listed, the `current` one marked.
class LanguageScreenTest : public LibraryScreensTest {
 protected:
  void Open(const Array<String>& names, int32_t current) {
    form_ = New<LanguageSelectForm>(names, current, u"");
    ScreensApp::open_ = [this](Ptr<FormManagerBase> manager) { manager->Push(form_); };
  }
  void TearDown() override {
    form_ = nullptr;
    LibraryScreensTest::TearDown();
  }
  static Array<String> Names(std::initializer_list<const char16_t*> names) {
    Array<String> list(static_cast<int32_t>(names.size()));
    int32_t i = 0;
    for (const char16_t* name : names) list[i++] = String::FromUtf16(name);
    return list;
  }

  Ref<LanguageSelectForm> form_;
};

// Seven names stand in two columns, the even ones on the left; up from the second wraps to the
// last and right from the last to the first. The old spelling of Hindi is shown and kept in the
// new one, and the answer is an index.
TEST_F(LanguageScreenTest, TwoColumnsWrapAndSelectAnswersTheIndex) {
  Open(Names({u"日本語", u"English", u"ไทย", u"हिंदी", u"Français", u"한국어", u"Deutsch"}), 1);
  const scenario::Result result = Run(R"(
    screen LanguageSelectForm
    frames 2
    screenshot language_two_columns.png
    press up
    frames 2
    expect cursor 6
    press right
    frames 2
    expect cursor 0
    press left
    frames 2
    expect cursor 6
    press return
    screen GameScreen
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(form_->IsTwoColumns());
  EXPECT_EQ(form_->GetLanguages()[3], String(u"हिन्दी"));
  ASSERT_EQ(form_->results_.Length(), 2);
  EXPECT_EQ(form_->results_[0], String(u"6"));
  EXPECT_TRUE(form_->results_[1].IsNull());
}

// Six names stand in one column; a tap chooses a language at once, and Back answers nothing.
TEST_F(LanguageScreenTest, OneColumnTakesATapAndBackAnswersNothing) {
  const Array<String> six =
      Names({u"日本語", u"English", u"Français", u"Deutsch", u"Español", u"Italiano"});
  Open(six, 0);
  // The column is 152 wide on a 240 × 280 screen; its fourth cell spans y 152 to 180.
  const scenario::Result tapped = Run(R"(
    screen LanguageSelectForm
    frames 2
    screenshot language_one_column.png
    tap 120 166
    screen GameScreen 10
  )");
  EXPECT_TRUE(tapped.passed) << tapped.Report();
  EXPECT_FALSE(form_->IsTwoColumns());
  EXPECT_EQ(form_->results_[0], String(u"3"));

  Open(six, 0);
  const scenario::Result back = Run(R"(
    screen LanguageSelectForm
    press down
    frames 2
    press escape
    screen GameScreen 10
  )");
  EXPECT_TRUE(back.passed) << back.Report();
  ASSERT_EQ(form_->results_.Length(), 2);
  EXPECT_TRUE(form_->results_[0].IsNull());
  EXPECT_TRUE(form_->results_[1].IsNull());
}

// The import address is the web app's sheet; without a web app or a sheet there is nothing to
// import from.
TEST_F(LanguageScreenTest, TheSheetImportNeedsAWebAppAndASheet) {
  const std::string url = LanguageSelectForm::GetSpreadsheetURL(u"DEPLOY", u"en & fr").ToUtf8();
  const std::string path = "/macros/s/DEPLOY/exec?sheetName=";
  ASSERT_EQ(url.rfind(path, 0), 0u) << url;
  EXPECT_EQ(java::net::URLDecoder::Decode(String::FromUtf8(url.substr(path.size()))),
            String(u"en & fr"));
  Open(Names({u"日本語", u"English"}), 0);
  const test_support::Kept csvId(Config::CSV_ID);
  const test_support::Kept csvNames(Config::CSV_NAMES);
  Config::CSV_ID = u"DEPLOY";
  Config::CSV_NAMES = u"";
  bool withoutSheets = true;
  bool withSheets = false;
  ScreensApp::open_ = [&](Ptr<FormManagerBase> manager) {
    manager->Push(form_);
    form_->Init();
    withoutSheets = form_->CheckSpreadsheetSetting();
    Config::CSV_NAMES = u"English/Français";
    form_->Init();
    withSheets = form_->CheckSpreadsheetSetting();
  };
  const scenario::Result result = Run(R"(
    screen LanguageSelectForm
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_FALSE(withoutSheets);
  EXPECT_TRUE(withSheets);
}

// The translators' import in a debug build: "CSV入力" lists the configured sheets, the chosen one
// is fetched from the web app on a worker, and its first lines are shown before it is applied.
// A pack the language layer refuses keeps the preview; a failed fetch is told to the platform's
// dialog and in the screen's own, and goes back to the list.
TEST_F(LanguageScreenTest, ADebugBuildImportsASheetAndShowsItsFirstLines) {
  test::LoopbackService service;
  host::WebRequest::SetCertificateAuthorities(service.AuthorityFile());
  std::string base = service.Base();
  base.pop_back();
  Settings::Global().Set(LanguageSelectForm::KEY_SPREADSHEET_BASE, base);
  const test_support::Kept debug(Config::DEBUG);
  const test_support::Kept csvId(Config::CSV_ID);
  const test_support::Kept csvNames(Config::CSV_NAMES);
  Config::DEBUG = true;
  Config::CSV_ID = u"DEPLOY";
  Config::CSV_NAMES = u"Pirates/Merchants";
  service.SetFault("exec", test::LoopbackService::Fault::Raw, 0,
                   "key,ja,en\nTITLE,海賊,Pirates\nSAIL,出航,Set sail\n");
  Open(Names({u"日本語", u"English"}), 0);
  driver_values_ = [this](scenario::Driver& driver) {
    driver.AddValue("state", [this] { return std::to_string(form_->GetState()); });
    driver.AddValue("sheet", [this] { return std::to_string(form_->GetSheetSelect()); });
  };
  const scenario::Result imported = Run(R"(
    screen LanguageSelectForm
    press f11
    frames 2
    expect state 1
    press down
    frames 2
    expect sheet 1
    screenshot language_sheets.png
    press return
    frames 20
    expect state 2
    screenshot language_preview.png
    # The language layer tells why it refuses the pack.
    answer ok
    press return
    frames 2
    expect screen LanguageSelectForm
    press escape
    frames 2
    expect state 0
  )");
  EXPECT_TRUE(imported.passed) << imported.Report();
  const std::vector<test::LoopbackService::Request> asked = service.RequestsOf("exec");
  ASSERT_FALSE(asked.empty());
  EXPECT_NE(asked.back().path.find("/macros/s/DEPLOY/exec"), std::string::npos)
      << asked.back().path;

  // On the phone, as the game runs, the platform's dialog waits for its answer.
  service.SetFault("exec", test::LoopbackService::Fault::HttpStatus, 500);
  const test_support::Kept appliType(Config::APPLI_TYPE);
  Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
  Open(Names({u"日本語", u"English"}), 0);
  const scenario::Result failed = Run(R"(
    screen LanguageSelectForm
    press f11
    frames 2
    answer ok
    press return
    screen DialogForm 60
    screenshot language_import_failed.png
    press return
    screen LanguageSelectForm
    expect state 0
  )");
  Settings::Global().Set(LanguageSelectForm::KEY_SPREADSHEET_BASE, "");
  EXPECT_TRUE(failed.passed) << failed.Report();
}

// The built-in text input and dialog, drawn over the game in the library's window art. Backspace
// edits the field and Return confirms it; a click on a dialog's button chooses it.
TEST_F(LibraryScreensTest, TheBuiltInInputAndDialogAreDrawnAndAnswered) {
  const test_support::Kept inputPanel(Config::GUI_INPUTPANEL);
  Config::GUI_INPUTPANEL = true;
  ScreensApp::open_ = [](Ptr<FormManagerBase>) {
    IApplication::GetCurrentApp()->StartGUI_Input(u"Name your ship", u"Anne", 0, u"OK", u"Cancel");
  };
  const scenario::Result input = Run(R"(
    frames 3
    screenshot gui_input.png
    press backspace
    frames 2
    press return
    frames 2
    expect gui closed
  )");
  EXPECT_TRUE(input.passed) << input.Report();
  EXPECT_EQ(lastInput_, String(u"Ann"));
  EXPECT_EQ(lastResult_, 1);

  ScreensApp::open_ = [](Ptr<FormManagerBase>) {
    IApplication::GetCurrentApp()->StartGUI_Dialog(
        3, u"Harbour master", u"Leave the harbour<br>before the tide turns?", nullptr);
  };
  // The box is 160 high around the middle; its two buttons stand 80 wide at its foot.
  const scenario::Result dialog = Run(R"(
    frames 3
    screenshot gui_dialog.png
    tap 162 202
    frames 2
    expect gui closed
  )");
  EXPECT_TRUE(dialog.passed) << dialog.Report();
  EXPECT_EQ(lastResult_, 8);
}

TEST_F(LibraryScreensTest, TheTrophyScreenListsTheTrophiesAndReportsEachAction) {
  Array<String> ids(12);
  for (int32_t i = 0; i < ids.Length(); i++) ids[i] = u"ACH_" + String::FromInt(i);
  selka::tessel::util::Trophy::StartAchievementSystem(ids);
  Ref<TrophyManagementForm> form = New<TrophyManagementForm>();
  ScreensApp::open_ = [form](Ptr<FormManagerBase> manager) { manager->Push(form); };
  // Up from the first trophy wraps to "All Reset"; "Thanks Reset" answers a tap only.
  const scenario::Result result = Run(R"(
    screen TrophyManagementForm
    frames 3
    press return
    frames 2
    screenshot trophies.png
    press up
    frames 2
    press return
    frames 2
    screenshot trophies_reset.png
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(form->GetTrophies().size(), 12u);
  EXPECT_EQ(form->GetSelect(), 13);
  EXPECT_EQ(form->GetLog(), String(u"全ての実績をリセットしました"));
  selka::tessel::util::Trophy::StartAchievementSystem(Array<String>(100));
}

}  // namespace
}  // namespace app_test
