// Pause, termination, launch arguments, orientation, permissions and the Updated event.

#include "library/app/app_event.h"
#include "library/input/canvas.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using selka::tessel::ui::AppEvent;
using selka::tessel::ui::AppEventType;

// Logs each event as its number after the form's name, as in "B.Event0". It returns false, and the
// pause test shows the event then going on to the form beneath.
class EventForm : public TestForm {
 public:
  using TestForm::TestForm;
  bool ProcessEvent(Ptr<AppEvent> evt) override {
    Steps().push_back(name_ + ".Event" + std::to_string(static_cast<int>(evt->Type)));
    return false;
  }
};

using ApplicationTest = StackTest;

TEST_F(ApplicationTest, PauseSuspendsTheScreensTopDownAndResumeResumesThem) {
  Ref<EventForm> a = New<EventForm>("A"), b = New<EventForm>("B");
  manager_->Push(a);
  manager_->Push(b);
  Frame();
  // Drops what the pushes and the frame logged, so that the comparison starts at the pause.
  TakeSteps();
  app_->HandlePause(true);
  // The event makes its whole round first, from the manager through B on top to A, and only then
  // are the screens suspended in the same order. The game itself hears of it last.
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"Manager.Event0", "B.Event0", "A.Event0",
                                                   "B.Suspend", "A.Suspend", "App.OnSuspend"}));
  app_->HandlePause(false);
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"Manager.Event4", "B.Event4", "A.Event4",
                                                   "B.Resume", "A.Resume", "App.OnResume"}));
}

TEST_F(ApplicationTest, PauseWithAnEmptyStackStillTellsTheGame) {
  app_->HandlePause(true);
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"Manager.Event0", "App.OnSuspend"}));
}

// The screens are finishing by the time Exit goes out, so only the manager hears it, once,
// however often termination is asked for.
TEST_F(ApplicationTest, TerminationRunsOnceAndQuitsWhenTheStackIsEmpty) {
  Ref<EventForm> a = New<EventForm>("A");
  manager_->Push(a);
  Frame();
  // A form is still on the stack, so the check refuses and nothing quits.
  EXPECT_FALSE(app_->TerminateCheck(false));
  EXPECT_EQ(app_->quits_, 0);
  TakeSteps();
  app_->Terminate();
  app_->Terminate();
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"Manager.Event3"}));
  EXPECT_TRUE(app_->IsTermination());
  EXPECT_TRUE(java::lang::JThread::abort_);
  // Terminate alone leaves the form in place; this frame empties the stack, and only then does the
  // check succeed and quit once.
  Frame();
  EXPECT_EQ(manager_->GetFormsNum(), 0);
  EXPECT_TRUE(app_->TerminateCheck(true));
  EXPECT_EQ(app_->quits_, 1);
}

// Opening a browser and emptying the stack in the same frame quits three frames later.
TEST_F(ApplicationTest, ABrowserOpenedThisFrameDelaysTheQuit) {
  // Makes the current frame the one in which the browser was opened. The check then returns true
  // but only sets a delay of 3 frames, and while that is pending a second check returns false.
  selka::tessel::ui::Canvas::lastOpenBrowserFrame_ = app_->GetTotalFrames();
  EXPECT_TRUE(app_->TerminateCheck(false));
  EXPECT_EQ(app_->quits_, 0);
  EXPECT_EQ(app_->GetDelayQuitFrames(), 3);
  EXPECT_FALSE(app_->TerminateCheck(true));
  // The field is static, so it is put back for the tests that follow.
  selka::tessel::ui::Canvas::lastOpenBrowserFrame_ = -1;
}

TEST_F(ApplicationTest, TerminateCheckCanBeSwitchedOff) {
  // The stack is empty in both checks, so the switch alone makes the difference. It is static as
  // well, and must be on again when the test ends.
  IApplication::TerminateCheckEnable = false;
  EXPECT_FALSE(app_->TerminateCheck(true));
  IApplication::TerminateCheckEnable = true;
  EXPECT_TRUE(app_->TerminateCheck(false));
}

TEST(LaunchArguments, SpacesSeparateAndQuotesGroup) {
  auto parse = [](const char16_t* text) {
    std::vector<std::string> out;
    for (const String& token : IApplication::ParseLaunchArguments(String::FromUtf16(text))) {
      out.push_back(token.ToUtf8());
    }
    return out;
  };
  EXPECT_EQ(parse(u"-a \"b c\" d"), (std::vector<std::string>{"-a", "b c", "d"}));
  // An empty pair of quotes still counts as an argument, whereas spaces at the ends or in a row
  // yield none.
  EXPECT_EQ(parse(u"\"\" x"), (std::vector<std::string>{"", "x"}));
  // The ideographic space U+3000 separates like an ordinary one.
  EXPECT_EQ(parse(u"  a\u3000\u3000b  "), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(IApplication::ParseLaunchArguments(nullptr).Length(), 0);
}

TEST_F(ApplicationTest, OrientationCodesAndDegreesAreOneAndTheSame) {
  app_->SetOrientation(90);
  EXPECT_FALSE(app_->IsAutoOrientation());
  // 90 fixes the orientation, while 45, which is no quarter turn, reads as automatic.
  app_->SetOrientation(45);
  EXPECT_TRUE(app_->IsAutoOrientation());
  app_->ResetOrientation();
  EXPECT_FALSE(app_->IsAutoOrientation());
}

TEST_F(ApplicationTest, APermitWithoutARequestIsOnlyRemembered) {
  app_->OnPermit(u"android.permission.CAMERA");
  EXPECT_EQ(app_->GetLastPermitPermissionName().ToUtf8(), "android.permission.CAMERA");
  // The granted and the refused name are kept apart, each with its own getter.
  app_->OnNotPermit(u"x");
  EXPECT_EQ(app_->GetLastNotPermitPermissionName().ToUtf8(), "x");
  EXPECT_EQ(
      IApplication::GetPermissionName(IApplication::Permissions::WRITE_EXTERNAL_STORAGE).ToUtf8(),
      "android.permission.WRITE_EXTERNAL_STORAGE");
}

TEST_F(ApplicationTest, TheViewportIsOneSharedArray) {
  app_->SetViewport(240, 280);
  Array<int32_t> first = app_->GetViewport();
  EXPECT_EQ(first[1], 280);
  EXPECT_EQ(app_->GetViewport(), first);
}

TEST_F(ApplicationTest, OneSubscriptionPerHandler) {
  int calls = 0;
  int target = 0;
  IApplication::UpdatedHandler handler{&target, 1, [&calls](Ptr<Object>) { ++calls; }};
  app_->AddUpdatedEvent(handler);
  app_->AddUpdatedEvent(handler);
  // A subscription is told apart by its target and number together: the same target with number 2
  // removes nothing, and the second add of the pair with number 1 left the count at 1.
  app_->RemoveUpdatedEvent({&target, 2, nullptr});
  EXPECT_EQ(app_->UpdatedCount(), 1);
  app_->RemoveUpdatedEvent(handler);
  EXPECT_EQ(app_->UpdatedCount(), 0);
}

TEST_F(ApplicationTest, PropertiesOfTheDevice) {
  IApplication::platform_ = u"Pixel";
  EXPECT_EQ(IApplication::GetProperty(u"microedition.platform").ToUtf8(), "Pixel");
  EXPECT_EQ(IApplication::GetProperty(u"Platform").ToUtf8(), "Pixel");
  // An unknown key gives null, not an empty string.
  EXPECT_TRUE(IApplication::GetProperty(u"other").IsNull());
}

}  // namespace
}  // namespace app_test
