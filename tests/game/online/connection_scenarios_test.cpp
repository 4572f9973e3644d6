// The connection box and the one-operation connection screen over the title of the whole game,
// with its packed sheets: the box while the service grants a purchase, the spinner while an
// operation runs, and the message of an operation that failed.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/online/connect_form.h"
#include "game/online/http_form.h"
#include "game/online/language_form.h"
#include "library/core/java/lang/j_thread.h"
#include "library/util/config.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::system::form::ConnectForm;
using marrowtide::system::form::HttpForm;
using marrowtide::system::form::LanguageForm;
using selka::common::cfg::Config;

// Set by the scenario: the operation behind the spinner may end.
std::atomic<bool>& Released() {
  static std::atomic<bool> released{false};
  return released;
}

class ConnectionScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    Released() = false;
    stage_.Value("open-connect", [] {
      ConnectForm::close_ = false;
      FormManager::GetInstance()->Push(New<ConnectForm>());
      return std::string("opened");
    });
    stage_.Value("close-connect", [] {
      ConnectForm::close_ = true;
      return std::string("closed");
    });
    // An operation that runs until the scenario releases it, as a slow download does.
    stage_.Value("open-operation", [] {
      FormManager::GetInstance()->Push(New<HttpForm>(
          [](Ptr<HttpForm>, Ptr<HttpForm::ResultData>) {
            while (!Released()) java::lang::JThread::Sleep(50);
          },
          nullptr));
      return std::string("opened");
    });
    stage_.Value("release", [] {
      Released() = true;
      return std::string("released");
    });
    stage_.Value("open-failing", [] {
      FormManager::GetInstance()->Push(New<HttpForm>(
          [](Ptr<HttpForm>, Ptr<HttpForm::ResultData>) { throw IOException(u"refused"); },
          nullptr));
      return std::string("opened");
    });
    // The language panel's answer "download the pack at this address", with the network off so
    // that the fetch fails at once.
    stage_.Value("open-language-download", [] {
      Config::INTERNET = false;
      Ref<LanguageForm> screen = New<LanguageForm>();
      screen->start_ = true;
      FormManager::GetInstance()->Push(screen);
      screen->OnPanelResult(Array<String>::Of({u"-1", u"https://127.0.0.1:1/pack.csv"}));
      return std::string("opened");
    });
    stage_.Value("dialog-text", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      if (!Is<marrowtide::form::SubForm>(top)) return std::string("no dialog");
      const String text = Cast<marrowtide::form::SubForm>(top)->text_;
      return text.IsNull() || text.IsEmpty() ? std::string("empty") : std::string("says why");
    });
    // The language screen right under the top one, and its mode.
    stage_.Value("under", [] {
      Ptr<FormManager> stack = FormManager::GetInstance();
      const int32_t n = stack->GetFormsNum();
      if (n < 2) return std::string();
      Ptr<selka::tessel::form::FormBase> under = stack->GetForm(n - 2);
      if (!Is<LanguageForm>(under)) return std::string("not the language screen");
      return "mode " + std::to_string(Cast<LanguageForm>(under)->mode_);
    });
    stage_.Value("top", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      if (top == nullptr) return std::string();
      // The screen's text form is its name and where it lives.
      const std::string text = top->ToString().ToUtf8();
      return text.substr(0, text.find('@'));
    });
  }
  void TearDown() override {
    Config::INTERNET = true;
    LanguageForm::langDownloadUrl_ = String();
    Released() = true;
    ConnectForm::close_ = false;
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The spinner turns in the middle of the screen under its caption, and the title's language
// button stands in its corner: both were scaled about a point that the drawing moved by again,
// which threw the spinner down to the right and the button off the screen. A failed operation's
// message names the failure.
TEST_F(ConnectionScenario, TheBoxTheSpinnerAndAFailureOverTheTitle) {
  const std::vector<test_support::ShotCheck> shots = {
      {"spinner.png", "the spinner's dial in the middle", 108, 108, 132, 132,
       [](int r, int g, int b) { return r == 20 && g == 48 && b == 107; }, 60, 576},
      {"title.png", "the language button in the title's corner", 208, 8, 232, 32,
       [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }, 60, 576},
      // A failure that leaves no text in the HTTP layer says its own, not an empty message.
      {"failed.png", "the failure's words in the message", 90, 112, 150, 132,
       [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 20, 600},
  };
  EXPECT_EQ(stage_.PlayAndLook("connection_screens", shots), "");
}

// A pack that cannot be fetched opens the language screen again, in its retry mode, under a
// dialog that says why. The reason is the worker's: read from the UI thread's own error state,
// which never held it, the dialog came up empty.
TEST_F(ConnectionScenario, AFailedPackDownloadSaysWhyOverTheLanguageScreen) {
  const std::vector<test_support::ShotCheck> shots = {
      {"download_failed.png", "the failure's words in the message", 60, 100, 180, 140,
       [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 20, 4800},
  };
  EXPECT_EQ(stage_.PlayAndLook("language_download", shots), "");
}

}  // namespace
