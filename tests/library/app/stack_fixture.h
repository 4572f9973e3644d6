#pragma once

// A screen stack and an application object that run without a canvas, sound or service, under
// the virtual clock, with screens that record the steps they are given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/clock/clock.h"
#include "library/app/app_event.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/util/config.h"

namespace app_test {

using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::IApplication;

// The steps of every screen, in the order they ran: "A.Init", "B.Update", …
inline std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

class TestForm : public FormBase {
 public:
  explicit TestForm(std::string name, bool mainWindow = true)
      : FormBase(0), name_(std::move(name)), mainWindow_(mainWindow) {}

  bool Init() override { return Record("Init", initResult_); }
  bool Update() override {
    ++updates_;
    frameSkipped_.push_back(GetFormManager()->IsFrameSkipped());
    if (onUpdate_) onUpdate_();
    bool result = true;
    if (falseUpdates_ > 0) {
      --falseUpdates_;
      result = false;
    }
    return Record("Update", result);
  }
  void Draw(Ptr<selka::tessel::ui::Graphics>) override { Record("Draw", true); }
  bool Resume() override { return Record("Resume", true); }
  void Suspend() override { Record("Suspend", true); }
  bool Finish() override { return Record("Finish", finishResult_); }
  bool CheckMainWindow() override { return mainWindow_; }
  bool IsShowLowerForm() override { return showLower_; }

  std::string name_;
  bool mainWindow_;
  bool showLower_ = false;
  bool initResult_ = true;
  bool finishResult_ = true;
  int falseUpdates_ = 0;
  int updates_ = 0;
  std::vector<bool> frameSkipped_;
  std::function<void()> onUpdate_;

 private:
  bool Record(const char* step, bool result) {
    Steps().push_back(name_ + "." + step);
    return result;
  }
};

// Every neighbour answers as if absent; soft labels are kept to be read.
class TestManager : public FormManagerBase {
 public:
  std::vector<std::string> labels_;
  int toasts_ = 0;

 protected:
  void OnProcessEvent(Ptr<selka::tessel::ui::AppEvent> evt) override;
  void ClearKeyBuffer() override {}
  void ShowSoftLabels(const String& left, const String&, const String&, const String&) override {
    labels_.push_back(left.ToUtf8());
  }
  void RefreshDisplay(bool) override {}
  bool HasSurfaces() override { return false; }
  void ClearGameSurfaceTouches() override {}
  void ClearAllSurfaceTouches() override {}
  void AdjustSurfaceLayout() override {}
  void DoSurfaceEvents() override {}
  void SuspendSound() override {}
  void ResumeSound() override {}
  void UpdateNotifications() override {}
  void LockSave() override {}
  void UnlockSave() override {}
  bool UpdateService() override { return false; }
  bool GetServicePlaying(bool&) override { return false; }
  void SetServicePlaying(bool) override {}
  void PerformReservedSave(bool) override {}
  bool UpdateTextPanel(bool&) override { return false; }
  bool IsTextPanelOpen() override { return false; }
  void ShowToast(const String&) override { ++toasts_; }
  void Vibrate(int32_t) override {}
  bool EnginePacesFrames() override { return true; }
  bool PaintFrame() override {
    Draw(nullptr);
    return true;
  }
  void AfterDraw() override {}
  void StartReplay(Ptr<FormBase>) override {}
  void DecideKeyState() override {}
  bool CheckKeyState(int32_t) override { return false; }
  int32_t GameWidth() override { return 240; }
  int32_t GameHeight() override { return 280; }
  bool CanForceRegistTouch(Ptr<FormBase>) override { return false; }
  bool BeginFormTouches(bool) override { return false; }
  void EndFormTouches(bool, bool) override {}
  bool AutoGLRender() override { return false; }
  void DrawSpinner(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t) override {}
};

inline void TestManager::OnProcessEvent(Ptr<selka::tessel::ui::AppEvent> evt) {
  Steps().push_back("Manager.Event" + std::to_string(static_cast<int>(evt->Type)));
}

class TestApp : public IApplication {
 public:
  TestApp() {
    Init(this);
    BindUiThread();
  }
  void OnUpdate() override {}
  void OnDraw() override {}
  Ptr<FormManagerBase> GetFormManager() override { return manager_; }
  void SetVisible() { HandleFocus(true); }

  Ref<TestManager> manager_ = New<TestManager>();

 protected:
  void QuitEngine() override { ++quits_; }
  void FinishServices() override {}
  void PlatformPause(bool) override {}
  void ResumeServices() override {}
  void SuspendSound() override {}
  void FinishPlatform() override {}
  void OnSuspend() override { Steps().push_back("App.OnSuspend"); }
  void OnResume() override { Steps().push_back("App.OnResume"); }

 public:
  int quits_ = 0;
};

// The library's current screen manager is the one made last, and it holds that manager. A test
// that makes a TestManager holds one of these from before it: at its end the manager current
// before the test is current again, so that a game started after the test does not draw through
// the test's manager.
class ManagerKept {
 public:
  ManagerKept() : former_(FormManagerBase::instance_.Get()) {}
  ~ManagerKept() { PutBack(); }
  // Makes the former manager current again, early, while a TestManager is the current one.
  void PutBack() {
    if (Is<TestManager>(FormManagerBase::GetInstance())) FormManagerBase::instance_.Set(former_);
  }
  ManagerKept(const ManagerKept&) = delete;
  ManagerKept& operator=(const ManagerKept&) = delete;

 private:
  Ref<FormManagerBase> former_;
};

// The application, the manager and the virtual clock for one test.
class StackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::UseVirtualClock(START_MILLIS);
    debugSlow_ = selka::common::cfg::Config::DEBUG_SLOW;
    print_ = selka::common::cfg::Config::PRINT;
    editor_ = selka::common::cfg::Config::TESSEL_EDITOR;
    selka::common::cfg::Config::DEBUG_SLOW = false;
    selka::common::cfg::Config::PRINT = false;
    selka::common::cfg::Config::TESSEL_EDITOR = false;
    Steps().clear();
    app_ = New<TestApp>();
    app_->SetVisible();
    manager_ = app_->manager_;
    manager_->SetTargetFps(20);
  }
  void TearDown() override {
    IApplication::Reset();
    java::lang::JThread::abort_ = false;
    managerKept_.PutBack();
    manager_ = nullptr;
    app_ = nullptr;
    host::SetUiTaskHook(nullptr);
    Collect();
    host::UseRealClock();
    // The tests after this one in the same program see the settings it found.
    selka::common::cfg::Config::DEBUG_SLOW = debugSlow_;
    selka::common::cfg::Config::PRINT = print_;
    selka::common::cfg::Config::TESSEL_EDITOR = editor_;
  }

  Ref<TestForm> Form(const std::string& name, bool mainWindow = true) {
    return New<TestForm>(name, mainWindow);
  }
  // One engine frame: the wait for it, serving the UI queue as the host does, the update and
  // the repaint.
  void Frame(int64_t millis = FRAME_MILLIS) {
    host::ServeUiUntil(host::MonotonicNanos() + millis * NANOS_PER_MILLI);
    manager_->Execute();
    manager_->OnDraw();
  }
  std::vector<std::string> TakeSteps() {
    std::vector<std::string> steps = Steps();
    Steps().clear();
    return steps;
  }

  static constexpr int64_t START_MILLIS = 1'800'000'000'000;
  static constexpr int64_t FRAME_MILLIS = 50;
  static constexpr int64_t NANOS_PER_MILLI = 1'000'000;
  ManagerKept managerKept_;
  Ref<TestApp> app_;
  Ref<TestManager> manager_;
  bool debugSlow_ = false;
  bool print_ = false;
  bool editor_ = true;
};

}  // namespace app_test
