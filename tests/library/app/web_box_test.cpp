// The in-game web box over a scripted embedded web view and in the editor: loading states,
// script messages and the addresses they may open, hidden loading, back, disposal and the editor's
// colour slots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/app/web_box.h"
#include "library/input/canvas.h"
#include "library/render/graphics/graphics.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using selka::common::cfg::Config;
using selka::tessel::ui::IEmbeddedWebView;
using selka::tessel::ui::WebBox;
using selka::tessel::ui::WebBoxFlags;

// A web view that records its calls and lets the test fire its callbacks.
struct ScriptedView : IEmbeddedWebView {
  // Kept apart from the view because the box owns the view through a unique_ptr. The test shares
  // the log, so it can still read it and fire callbacks after the view is gone.
  struct Log {
    std::vector<std::string> loaded;
    bool visible = false;
    bool canGoBack = false;
    int goBacks = 0;
    // Empty until Init has run, which takes a LoadUrl on a box with an embedded view; a test must
    // load a page before it calls them.
    Callback onJS, onError, onLoaded;
  };
  explicit ScriptedView(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  // Keeps the script, error and loaded callbacks and ignores the remaining arguments; no page
  // event happens until a test calls one of the three.
  void Init(Callback onJS, bool, const String&, Callback onError, Callback, Callback onLoaded, bool,
            int32_t, Callback, Callback) override {
    log_->onJS = std::move(onJS);
    log_->onError = std::move(onError);
    log_->onLoaded = std::move(onLoaded);
  }
  void LoadURL(const String& url) override { log_->loaded.push_back(url.ToUtf8()); }
  void SetMargins(int32_t, int32_t, int32_t, int32_t, bool) override {}
  void SetVisibility(bool visible) override { log_->visible = visible; }
  bool GetVisibility() override { return log_->visible; }
  bool CanGoBack() override { return log_->canGoBack; }
  void GoBack() override { log_->goBacks++; }
  std::shared_ptr<Log> log_;
};

class WebBoxTest : public StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-webbox-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer. Every
    // test gets a fresh folder.
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "data"));
    // Every view made during a test writes to the same log, so with several embedded boxes their
    // calls would be mixed and the callbacks would be those of the latest Init.
    WebBox::RegistEmbedded([this] { return std::make_unique<ScriptedView>(log_); });
    // Records the address and reports success, so no real browser is started.
    host::phone::SetLinkOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    WebBox::RegistEmbedded(nullptr);
    // An open box and its page's callbacks hold each other until the box is disposed.
    const auto open = WebBox::WebList;
    for (const auto& entry : open) {
      // An editor slot whose box was disposed stays in the list with a null Box.
      if (entry.Box) entry.Box->Dispose();
    }
    // Drops the emptied editor slots that disposal leaves behind, so the next test starts counting
    // from slot 0.
    WebBox::WebList.clear();
    host::phone::SetLinkOpener(nullptr);
    // A jump opened the browser: the frame it did so in would delay the quit of an application
    // that a later test runs, in its frame of the same number.
    selka::tessel::ui::Canvas::lastOpenBrowserFrame_ = -1;
    Config::TESSEL_EDITOR = false;
    // The current data folder lies under `root_`, so it is let go before the directory is deleted.
    host::DataFolder::SetCurrent(nullptr);
    StackTest::TearDown();
    std::filesystem::remove_all(root_);
  }
  Ref<WebBox> Embedded() { return WebBox::Create(nullptr, WebBoxFlags::Embedded); }

  std::filesystem::path root_;
  std::shared_ptr<ScriptedView::Log> log_ = std::make_shared<ScriptedView::Log>();
  std::vector<std::string> opened_;
};

TEST_F(WebBoxTest, APageLoadsOverHttpsAndReportsOnceAsLoaded) {
  Ref<WebBox> box = Embedded();
  EXPECT_FALSE(box->Fullscreen);
  int successes = 0;
  box->OnLoadSuccess = [&](const String&) { successes++; };
  box->InvisibleLoading = true;
  box->LoadUrl(u"http://a.test/?next=http://b.test/");
  EXPECT_EQ(log_->loaded, (std::vector<std::string>{"https://a.test/?next=https://b.test/"}));
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Loading);
  EXPECT_FALSE(box->Visible()) << "hidden while the page loads";
  ASSERT_EQ(WebBox::WebList.size(), 1u);

  log_->onLoaded(u"https://a.test/");
  // The second report of the same load is ignored: the success count stays at 1. An error that
  // arrives after success does not change the state either.
  log_->onLoaded(u"https://a.test/");
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
  log_->onError(u"late");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);

  box->LoadUrl(u"https://c.test/");
  EXPECT_EQ(log_->loaded.back(), "https://c.test/") << "an address without http:// is kept";
  box->Dispose();
  EXPECT_TRUE(WebBox::WebList.empty()) << "every entry of the box goes";
}

TEST_F(WebBoxTest, AScriptMayOpenOnlyWebAndStoreAddressesInTheBrowser) {
  Ref<WebBox> box = Embedded();
  std::vector<std::string> messages;
  box->OnMessage = [&](const String& m) { messages.push_back(m.ToUtf8()); };
  box->LoadUrl(u"https://a.test/");
  const struct {
    String message;
    bool opens;
  } jumps[] = {
      {u"jump@https://news.test/a@b", true}, {u"JuMp@http://news.test/", true},
      {u"jump@market://details?id=x", true}, {u"jump@file:///etc/passwd", false},
      {u"jump@javascript:alert(1)", false},  {u"jump@intent://x#Intent;end", false},
      {u"jump@news.test/no-scheme", false},
  };
  for (const auto& j : jumps) {
    const size_t before = opened_.size();
    log_->onJS(j.message);
    EXPECT_EQ(opened_.size(), before + (j.opens ? 1 : 0)) << j.message.ToUtf8();
  }
  // rfind with position 0 tests for a prefix, so the opened address may carry something after the
  // expected text.
  EXPECT_EQ(opened_.front().rfind("https://news.test/a@b", 0), 0u) << opened_.front();
  EXPECT_TRUE(messages.empty()) << "jumps are not the page's messages";

  // An @ alone does not make a command: with a word other than jump before it, the whole text goes
  // to OnMessage unchanged.
  log_->onJS(u"close@now");
  log_->onJS(u"ready");
  EXPECT_EQ(messages, (std::vector<std::string>{"close@now", "ready"}));
}

TEST_F(WebBoxTest, BackGoesBackAPageOrClosesTheBox) {
  Ref<WebBox> box = Embedded();
  box->LoadUrl(u"https://a.test/");
  // Back asks the view first. While the view has a page to return to, the box stays open; once it
  // has none, the same call disposes the box.
  log_->canGoBack = true;
  box->Back();
  EXPECT_EQ(log_->goBacks, 1);
  EXPECT_FALSE(box->IsDispose());
  log_->canGoBack = false;
  box->Back();
  EXPECT_TRUE(box->IsDispose());
  box->Back();
  EXPECT_EQ(log_->goBacks, 1) << "nothing after disposal";
}

TEST_F(WebBoxTest, WithoutAnEmbeddedViewTheBoxHasNoPage) {
  // Takes away the factory set in SetUp. With no view there is nobody to report success or
  // failure, so the state stays at Loading, and Back closes the box because no page can go back.
  WebBox::RegistEmbedded(nullptr);
  Ref<WebBox> box = Embedded();
  box->LoadUrl(u"https://a.test/");
  EXPECT_FALSE(box->Visible());
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Loading);
  box->Back();
  EXPECT_TRUE(box->IsDispose());
}

TEST_F(WebBoxTest, EditorBoxesKeepColourSlotsAndAFailedProgramHoldsNoScreens) {
  Config::TESSEL_EDITOR = true;
  std::vector<Ref<WebBox>> boxes;
  std::vector<std::string> failures;
  for (int i = 0; i < 3; i++) {
    boxes.push_back(WebBox::Create(nullptr, WebBoxFlags::None));
    // The handler is set before LoadUrl because the failure is reported during that call; set
    // afterwards, it would miss it.
    boxes.back()->OnLoadFailure = [&](const String& url) { failures.push_back(url.ToUtf8()); };
    boxes.back()->LoadUrl(u"https://a.test/");
  }
  // The blue part is 253 minus the slot's index, so slots 0, 1 and 2 get 253, 252 and 251.
  const auto color = [](int b) { return selka::tessel::ui::Graphics::GetColorOfRGB(255, 254, b); };
  ASSERT_EQ(WebBox::WebList.size(), 3u);
  EXPECT_EQ(WebBox::WebList[0].Color, color(253));
  EXPECT_EQ(WebBox::WebList[1].Color, color(252));
  EXPECT_EQ(WebBox::WebList[2].Color, color(251));
  // No dialog program here: each page fails, and the full-screen box leaves the stack running.
  EXPECT_EQ(failures.size(), 3u);
  EXPECT_FALSE(manager_->IsPause());

  boxes[1]->Dispose();
  // The slot is emptied but not removed, so the box in slot 2 keeps its index and colour. The next
  // box loaded takes the free slot 1 and with it the colour 252.
  EXPECT_EQ(WebBox::WebList[1].Box, nullptr);
  Ref<WebBox> next = WebBox::Create(nullptr, WebBoxFlags::None);
  next->LoadUrl(u"https://b.test/");
  EXPECT_EQ(WebBox::WebList[1].Box, next);
  EXPECT_EQ(WebBox::WebList[1].Color, color(252));
  // Disposes boxes[1] a second time, which has to be harmless.
  for (const Ref<WebBox>& b : boxes) b->Dispose();
  next->Dispose();
}

TEST_F(WebBoxTest, AnEditorMessageIsTakenByItsFirstCharacter) {
  Ref<WebBox> box = Embedded();
  std::vector<std::string> seen;
  box->OnLoadSuccess = [&](const String& s) { seen.push_back("loaded " + s.ToUtf8()); };
  box->OnMessage = [&](const String& s) { seen.push_back("message " + s.ToUtf8()); };
  box->LoadUrl(u"https://a.test/");
  box->OnEditorMessage(u"2hello");
  box->OnEditorMessage(u"9dropped");
  box->OnEditorMessage(u"1https://a.test/");
  EXPECT_EQ(seen, (std::vector<std::string>{"message hello", "loaded https://a.test/"}));
  box->Dispose();
}

}  // namespace
}  // namespace app_test
