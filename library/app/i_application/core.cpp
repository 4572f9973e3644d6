// The application object as a whole: its singleton, its fields, termination and the questions
// that the rest of the library asks of it.

#include "host/app/app.h"
#include "library/app/app_event.h"
#include "library/app/common_control.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/media/zudovave.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using form::FormManagerBase;
using java::lang::JSystem;
using java::lang::JThread;
using native::SelkaPlugin;

namespace {
// The design size for which the platform computes the automatic scale.
constexpr int32_t DESIGN_SIZE = 240;
Shared<Ref<IApplication>>& Instance() {
  static Shared<Ref<IApplication>>* instance = new Shared<Ref<IApplication>>;
  return *instance;
}
}  // namespace

String IApplication::platform_;
std::atomic<bool> IApplication::commonFramesUpdate_{true};
std::atomic<bool> IApplication::TerminateCheckEnable{true};
std::exception_ptr IApplication::bootError_;
Ref<SplashScreen> IApplication::splash_;
bool IApplication::screenLimit_ = false;
bool IApplication::readyAd_ = true;
bool IApplication::imeComposition_ = false;
int32_t IApplication::isTabletResult_ = -1;
int32_t IApplication::getSystemBarHeightResult_ = -1;
int32_t IApplication::IsPaintModeEnable_result = -1;

IApplication::IApplication() : handler_(New<Handler>()), commonControl_(New<CommonControl>()) {}

IApplication::~IApplication() = default;

void IApplication::BindUiThread() {
  uiThread_ = JThread::CurrentThread();
  created_ = true;
}

void IApplication::Init(Ptr<IApplication> app) { Instance().Set(Ref<IApplication>(app)); }

Ptr<IApplication> IApplication::GetCurrentApp() { return Instance().Get(); }

void IApplication::Reset() { Instance().Set(nullptr); }

Ptr<form::FormManagerBase> IApplication::GetFormManager() { return FormManagerBase::GetInstance(); }

int32_t IApplication::TotalFrames() {
  Ptr<IApplication> app = GetCurrentApp();
  return app ? app->totalFrames_.load() : 0;
}

bool IApplication::IsRendering() const { return rendering_; }

String IApplication::GetSourceURL() { return Config::URL_PACKAGE; }

String IApplication::GetProperty(const String& key) {
  const String name = key == u"microedition.platform" ? String(u"Platform") : key;
  if (name == u"Platform") return platform_;
  return JSystem::GetProperty(name);
}

float IApplication::GetScaleRatio(bool forceAuto) {
  Ptr<IApplication> app = GetCurrentApp();
  if (!forceAuto && app && !std::isnan(app->fixedScaleRatio_)) {
    return app->fixedScaleRatio_ * app->resolutionScaleRatio_ / 100;
  }
  return SelkaPlugin::GetScaleRatio(DESIGN_SIZE, DESIGN_SIZE);
}

// Termination: every library thread ends at its next sleep, the screens finish in the next
// passes, and the application ends once the stack is empty.
void IApplication::Terminate() {
  if (termination_.exchange(true)) return;
  JThread::abort_ = true;
  Ptr<FormManagerBase> manager = GetFormManager();
  if (manager && manager->GetFormsNum() > 0) manager->RemoveAllForms();
  FormManagerBase::ProcessEvent(AppEventType::Exit, nullptr);
  FinishServices();
}

bool IApplication::TerminateCheck(bool force) {
  if (!force && splash_ && Config::IsXbox()) return false;
  if (!TerminateCheckEnable) return false;
  Ptr<FormManagerBase> manager = GetFormManager();
  if (!force && manager && manager->GetFormsNum() >= 1) return false;
  if (delayQuitFrames_ >= 1) return false;
  Terminate();
  // A browser opened in this very frame gets three frames to come up before the engine quits.
  if (Canvas::lastOpenBrowserFrame_ == totalFrames_) {
    delayQuitFrames_ = DELAY_QUIT_FRAMES;
  } else {
    QuitEngine();
  }
  return true;
}

void IApplication::QuitEngine() { host::RequestQuit(); }

void IApplication::SetEngineResolution(int32_t width, int32_t height) {
  host::SetResolution(width, height);
}

}  // namespace selka::tessel::ui

namespace selka::tessel::ui {

int32_t IApplication::GetWidth() { return native::SelkaPlugin::GetAppWidth(); }
int32_t IApplication::GetHeight() { return native::SelkaPlugin::GetAppHeight(); }

Ptr<ui::ResourceManager> IApplication::GetResource() { return R::Library::Zudovave::resource(); }

}  // namespace selka::tessel::ui
