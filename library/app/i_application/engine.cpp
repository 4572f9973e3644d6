// The engine's side of the application object: the host loop calls these at fixed points of
// every frame, and the application turns them into its own handlers.

#include "host/app/app.h"
#include "host/clock/clock.h"
#include "host/phone/phone.h"
#include "library/app/application_manager.h"
#include "library/app/i_application.h"
#include "library/app/scene.h"
#include "library/platform/selka_plugin.h"
#include "library/render/offscreen.h"

namespace selka::tessel::ui {

namespace {

GuiEventType FromHost(host::GuiEventType type) {
  switch (type) {
    case host::GuiEventType::kLayout:
      return GuiEventType::Layout;
    case host::GuiEventType::kPointerDown:
      return GuiEventType::PointerDown;
    case host::GuiEventType::kPointerUp:
      return GuiEventType::PointerUp;
    case host::GuiEventType::kPointerDrag:
      return GuiEventType::PointerDrag;
    case host::GuiEventType::kRepaint:
      break;
  }
  return GuiEventType::Repaint;
}

class EngineBridge : public host::AppCallbacks {
 public:
  // The bridge is the scene object "main" that carries the application: a booted module's
  // application takes the running one's place.
  explicit EngineBridge(Ref<IApplication> app) : app_(std::move(app)) {
    ApplicationManager::SetMainObject(u"main", [this](Ref<IApplication> next) {
      if (!next) return;
      app_ = next;
      IApplication::Init(app_);
      app_->HandleCreate();
    });
  }
  ~EngineBridge() override {
    if (servesTasks_) host::SetUiTaskHook(nullptr);
    ApplicationManager::SetMainObject(u"main", nullptr);
  }

  void OnCreate() override {
    host::phone::SetFullscreenHandler([](bool on) { host::SetFullscreen(on); });
    // While the loop waits for the next frame or for the GPU, a worker that waits for the UI
    // thread is served at once rather than at the next frame. Under the virtual clock the queue
    // is served by the frames alone, so that a scripted session runs the same way every time; an
    // application that failed to start runs nothing more.
    servesTasks_ = true;
    host::SetUiTaskHook([this] {
      if (!host::IsVirtualClock() && !IApplication::GetBootError()) app_->ExecuteUIMethods();
    });
    UpdateDisplay(host::ScreenWidth(), host::ScreenHeight());
    app_->HandleCreate();
  }
  void OnFirstFrame() override { app_->HandleFirstFrame(); }
  void OnFrame() override {
    app_->HandleFrame();
    Scene::Update();
    // After the frame's updates each offscreen takes its layout again and may compose once more
    // when its camera renders.
    Offscreen::UpdateAll();
    // Objects whose last handle went during the frame are destroyed between frames.
    Collect();
  }
  void OnPreRender() override { app_->HandlePreRender(); }
  void OnGui(const host::GuiEvent& event) override { app_->HandleGui(FromHost(event.type)); }
  void OnAfterFrame() override {
    app_->HandleAfterFrame();
    Scene::EndOfFrame();
    Collect();
  }
  void OnFocus(bool focused) override { app_->HandleFocus(focused); }
  void OnPause(bool paused) override { app_->HandlePause(paused); }
  void OnQuit() override {
    app_->HandleQuit();
    if (servesTasks_) host::SetUiTaskHook(nullptr);
    servesTasks_ = false;
    Collect();
  }
  void OnResize(int width, int height) override { UpdateDisplay(width, height); }

 private:
  // The phone stand-in reports the window's size as the display's.
  void UpdateDisplay(int width, int height) {
    host::phone::Display display = host::phone::CurrentDisplay();
    display.width = width;
    display.height = height;
    display.fullscreen = host::IsFullscreen();
    host::phone::SetDisplay(display);
    // A window that the player resizes is a screen of another size: the application area that
    // the platform keeps is asked again, or the game would lay itself out for the first size.
    native::SelkaPlugin::ResetAppSize();
    app_->HandleResize(width, height);
  }

  Ref<IApplication> app_;
  bool servesTasks_ = false;
};

}  // namespace

std::unique_ptr<host::AppCallbacks> IApplication::MakeEngineCallbacks(Ptr<IApplication> app) {
  return std::make_unique<EngineBridge>(Ref<IApplication>(app));
}

}  // namespace selka::tessel::ui
