// What the application object does in each engine frame: the per-frame handler with the update
// step, the after-frame and pre-render handlers, the GUI pass with the repaint, the resolution
// scale and the per-frame Updated event.

#include <algorithm>
#include <map>

#include "host/app/app.h"
#include "library/app/code_module.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/app/splash_screen.h"
#include "library/app/xbox_manager.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/steam_input_manager.h"
#include "library/lang/language.h"
#include "library/media/balloon.h"
#include "library/media/seb.h"
#include "library/media/sound_player.h"
#include "library/platform/display_metrics.h"
#include "library/platform/fep_panel.h"
#include "library/platform/selka_plugin.h"
#include "library/platform/trophy.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"
#include "library/util/profiler.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using common::cfg::Platforms;
using form::FormManagerBase;
using java::lang::JSystem;
using native::SelkaPlugin;
using util::Log;
using util::Profiler;

namespace {

constexpr int32_t BALLOON_TEMPLATE_FRAME = 5;
// Compared with >=, so the button has to stay down for just over four seconds: a hold begun at
// 10000 opens the support screen at 14001 at the earliest.
constexpr int64_t SUPPORT_HOLD_MILLIS = 4001;
constexpr int64_t HOT_KEY_MILLIS = 401;
constexpr int32_t JOYSTICK_INDEX_L = 6;
constexpr int32_t JOYSTICK_INDEX_ZL = 8;
constexpr int32_t JOYSTICK_INDEX_ZR = 9;
constexpr int32_t KEY_Q = 'q';
constexpr int32_t HALF_STEP = 480;
constexpr int32_t DESIGN_SIDE = 240;
constexpr int32_t BOOT_ERROR_X = 5;
constexpr int32_t BOOT_ERROR_Y = 80;
constexpr int32_t BOOT_ERROR_FONT = 9;
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000u);
constexpr int32_t ADVERTISING_ID_READY = 1;

int64_t Now() { return JSystem::CurrentTimeMillis(); }

// An exception_ptr can be read only by throwing it again. The pointer must not be null, which
// holds because HandleGui tests `bootError_` before it draws. A null message falls back to the
// full text, and anything that is not an Exception gives the empty text.
String ExceptionText(const std::exception_ptr& error, bool messageOnly) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    if (messageOnly && !e.Message().IsNull()) return e.Message();
    return e.ToString();
  } catch (...) {
    return u"";
  }
}

}  // namespace

void IApplication::HandleFrame() {
  // After a failed start nothing is updated. The clock starts at the first such frame, which
  // leaves the error on screen for a while; the forced check then ignores the splash and any open
  // forms.
  if (bootError_) {
    if (bootErrorBeginTime_ == 0) bootErrorBeginTime_ = Now();
    if (Now() - bootErrorBeginTime_ >= BOOT_ERROR_MILLIS) TerminateCheck(true);
    return;
  }
  Profiler::FrameUpdate();
  Profiler::BeginSample(u"Update");
  // Closes the "Update" sample on every way out below, the early returns and the rethrow included.
  ScopeGuard endSample([] { Profiler::EndSample(); });
  try {
    // The portrait size is recorded only until the screen is first seen square or landscape. If
    // 1080x1800 was recorded and the screen later comes back as 1080x1920 without full-screen
    // mode, 1800 < 1920 sets the flag.
    if (screenWidth_ >= screenHeight_) {
      updatePortraitSize_ = false;
    } else if (updatePortraitSize_) {
      if (!Canvas::GetInstance()->IsFullscreen()) {
        portraitSize_ = type::Size(screenWidth_, screenHeight_);
      }
    } else if (!portraitSize_.IsEmpty() && portraitSize_.Height < screenHeight_ &&
               !Canvas::GetInstance()->IsFullscreen()) {
      isIllegalHiddenStatusBar_ = true;
    }
    XboxManager::Update();
    Canvas::GetInstance()->Update();
    ui::KInput::Update();
    util::Trophy::Update();
    if (!splash_) {
      bool endHandler = false;
      ControllerHotKeys(endHandler);
      // The support screen was just opened, so the rest of this frame is dropped: no update step
      // runs and `totalFrames_` stays as it is.
      if (endHandler) return;
    }
    // FastLoader measures the frame's time budget from here, not from the moment it is called
    // itself.
    measureCPUTime_ = Now();
    // Zero means that no height has been taken yet, so the first frame cannot count as a change.
    if (lastScreenHeight_ == 0) lastScreenHeight_ = screenHeight_;
    if (screenHeight_ != lastScreenHeight_ && totalFrames_ < TOUCH_OFFSET_FRAMES) {
      touchOffset_ = true;
      lastScreenHeight_ = screenHeight_;
    }
    if (!splash_ && updateAdvertisingId_) {
      // Asked again each frame until the state is 0 or ready; any other state leaves the request
      // open.
      const int32_t state = SelkaPlugin::CheckAdvertisingId();
      if (state == 0 || state == ADVERTISING_ID_READY) {
        advertisingId_ = SelkaPlugin::GetAdvertisingId();
        updateAdvertisingId_ = false;
      }
    }
    // Set to 3, the count goes to 2 and then 1 in the next two frames, and the third asks the
    // engine to quit. It stays at 1, so the request is repeated if further frames come, and the
    // update below is not reached.
    if (delayQuitFrames_ >= 1) {
      if (delayQuitFrames_ == 1) {
        QuitEngine();
      } else {
        --delayQuitFrames_;
      }
      return;
    }
    if (TerminateCheck(false)) return;
    if (Config::DEBUG && Config::Platform() == Platforms::Android &&
        Canvas::GetInstance()->CheckKeyCodePulse(KEY_Q)) {
      util::Language::SetTranslateEnable(!util::Language::translateEnable_);
    }
    if (Config::TESSEL_EDITOR && isPause_) return;
    Image::asyncImageTime_ = 0;
    UpdateResolution();
    // Counted after the early returns, so skipped and editor-paused frames have no number. The
    // check at the top of a frame therefore still compares with the previous update's number and
    // notices a browser opened there.
    ++totalFrames_;
    commonFramesUpdate_ = true;
    const int64_t t0 = Now();
    update_ = true;
    // The last refresh time starts at 0, so the first update refreshes at once; later ones wait
    // for the interval and for the input panel to be gone.
    if (Now() - lastUpdateDisplayMetrics_ >= DISPLAY_METRICS_MILLIS &&
        !panel::FepPanel::Current()) {
      util::DisplayMetrics::Update();
      lastUpdateDisplayMetrics_ = Now();
    }
    RunUpdateStep();
    update_ = false;
    if (Config::USE_STEAM) input::SteamInputManager::Update();
    updateTime_ = Now() - t0;
  } catch (const Exception& e) {
    // RunUpdateStep hands the game's own exceptions to Error, so this mainly sees failures of the
    // steps around it. The flag must drop here too, or IsUpdating would stay true between frames.
    update_ = false;
    Log::Info(e.ToString());
    throw;
  }
  // The update may have closed the last form; checking again ends the application in this frame
  // instead of the next.
  TerminateCheck(false);
}

// A failure of the game's update is shown and the frame goes on.
void IApplication::RunUpdateStep() {
  try {
    // During the splash only the Updated subscribers run. Afterwards the queued work comes before
    // OnUpdate, so the game's update already sees its results. An exception in any step skips the
    // remaining ones, the subscribers included.
    if (!splash_) {
      if (totalFrames_ >= BALLOON_TEMPLATE_FRAME && !media::Balloon::HasTemplate()) {
        media::Balloon::MakeTemplate();
      }
      ui::SoundPlayer::GetInstance()->UpdateJingle();
      ExecuteUIMethods();
      ExecuteUpdateMethods();
      OnUpdate();
    }
    RaiseUpdated();
  } catch (const Exception& e) {
    Error(e);
  }
}

// All the holds share `beginJoystickTime_`, where 0 means that none is being timed. A hold's first
// frame only stores the time; later frames compare against it.
void IApplication::ControllerHotKeys(bool& endHandler) {
  Ptr<FormManagerBase> manager = GetFormManager();
  Ptr<form::FormBase> top = manager ? manager->GetTopForm() : nullptr;
  if (!top) {
    beginJoystickTime_ = 0;
    return;
  }
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const int64_t now = Now();
  bool held = false;
  // The title screen is recognised by its type name alone, so renaming a form's type can turn
  // these hot keys on or off.
  const bool title = top->GetTypeName().View().find(u"Title") != std::u16string_view::npos;
  if (title && canvas->GetSoftLabelL() == u"ｻｲﾄ" &&
      (canvas->GetJoystickButton(JOYSTICK_INDEX_L) ||
       canvas->GetJoystickButton(JOYSTICK_INDEX_ZL))) {
    if (beginJoystickTime_ == 0) {
      beginJoystickTime_ = now;
    } else if (now - beginJoystickTime_ >= SUPPORT_HOLD_MILLIS) {
      OpenSupport();
      endHandler = true;
      return;
    }
    // Keeps the last line of this method from clearing the timer while the button is still down.
    held = true;
  }
  if (Config::DEBUG) {
    if (!title && manager->GetFormsNum() == 1 && Canvas::assignedKeyCodeZL_ == 0 &&
        canvas->GetJoystickButton(JOYSTICK_INDEX_ZL)) {
      if (beginJoystickTime_ == 0) {
        beginJoystickTime_ = now;
      } else if (now - beginJoystickTime_ >= HOT_KEY_MILLIS) {
        canvas->KeyClick(1);
        // With the timer cleared, another click needs another full hold.
        beginJoystickTime_ = 0;
        canvas->SetInputGuardJoystick();
      }
      held = true;
    }
    // Holding ZR turns skipping on after the delay, and the early returns leave it on while the
    // button is down. The first frame without ZR falls through to the block below, which turns it
    // off and notes the frame for the input guard.
    if (Canvas::assignedKeyCodeZR_ == 0 && canvas->GetJoystickButton(JOYSTICK_INDEX_ZR)) {
      if (Canvas::joystickSkip_) return;
      if (beginJoystickTime_ == 0) {
        beginJoystickTime_ = now;
      } else if (now - beginJoystickTime_ >= HOT_KEY_MILLIS) {
        Canvas::joystickSkip_ = true;
        beginJoystickTime_ = 0;
      }
      return;
    }
    if (Canvas::joystickSkip_) {
      Canvas::joystickSkip_ = false;
      Canvas::inputGuardJoystickAppFrame_ = TotalFrames();
    }
  }
  if (!held) beginJoystickTime_ = 0;
}

// The support screen of the game, or the framework's, or none.
void IApplication::OpenSupport() {
  const CodeModule* module = GetEntryAssembly();
  // An entry without a `make` function counts as absent, and the framework's screen is tried next.
  const CodeModule::NamedType* form = module ? module->FindType("form.SpForm") : nullptr;
  if (form != nullptr && form->make) {
    GetFormManager()->Push(form->make());
    return;
  }
  const CodeModule::NamedType* engine =
      module ? module->FindType("selka.framework.form.engine.VxSpFormEngine") : nullptr;
  if (engine != nullptr && engine->show) engine->show();
}

void IApplication::HandleAfterFrame() {
  if (bootError_) return;
  try {
    if (TerminateCheck(false)) return;
    UpdateResolution();
    if (!splash_) ExecuteUIMethods();
    // The UI tasks just run may have closed the last form, so the check is repeated before the
    // manager is used.
    if (TerminateCheck(false)) return;
    Ptr<FormManagerBase> manager = GetFormManager();
    if (Config::TESSEL_EDITOR && manager && manager->IsPause() &&
        Canvas::GetInstance()->CheckKeypadPlusPulse()) {
      manager->FrameAdvance();
    }
  } catch (const Exception& e) {
    Log::Info(e.ToString());
    throw;
  }
}

void IApplication::HandlePreRender() { renderBeginTime_ = Now(); }

void IApplication::HandleGui(GuiEventType event) {
  if (!initFont_) initFont_ = true;
  // The error is drawn in every GUI event, not only in Repaint, and before anything that depends
  // on a working start.
  if (bootError_) {
    DrawBootError();
    return;
  }
  try {
    if (TerminateCheck(false)) return;
    UpdateResolution();
  } catch (const Exception& e) {
    Log::Info(e.ToString());
    throw;
  }
  // This counts GUI events, not frames: a frame that delivers Layout and Repaint uses up two of
  // the ten.
  if (resolutionChangedWait_ >= 1) {
    --resolutionChangedWait_;
    return;
  }
  // The engine has not reported the requested size yet; drawing resumes after UpdateResolution has
  // seen it and the wait above has run out.
  if (changeResolution_) return;
  rendering_ = true;
  if (!splash_) ExecuteUIMethods();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // While the built-in GUI dialog asks for it, the frame is drawn whatever the event.
  if (guiMode_ == 0 || UpdateGUI()) {
    if (Canvas::touchCancel_ && !canvas->IsTouching()) Canvas::touchCancel_ = false;
    if (event == GuiEventType::PointerDown || event == GuiEventType::PointerUp ||
        event == GuiEventType::PointerDrag) {
      canvas->OnInputUpdate();
    }
    // Other events only pass input on; the game is drawn once, in Repaint, and no longer after
    // termination. The flag has to be cleared here because UI tasks already ran with it set.
    if (event != GuiEventType::Repaint || termination_) {
      rendering_ = false;
      return;
    }
  }
  DrawFrame();
  rendering_ = false;
  // Comes after the game's drawing so that the built-in dialog lies on top of it.
  if (Config::GUI_INPUTPANEL) DrawGUI();
  renderTime_ = Now() - renderBeginTime_;
  if (Log::IsLoggingDrawCall) LogDrawCalls();
  if (Log::IsLoggingMesh) LogMeshes();
  // Runs last because it may sleep; `renderTime_` is already taken and does not include it.
  if (Config::FAST_LOADER) FastLoader();
}

void IApplication::DrawFrame() {
  Profiler::BeginSample(u"OnDraw");
  if (commonFramesUpdate_) ui::Seb::ThisFrameRenderAnimation();
  ui::Seb::ResetThisFrameRender();
  Graphics::InitGUIGroup();
  try {
    if (splash_) {
      try {
        splash_->Draw();
        if (splash_->IsDisposed()) splash_ = nullptr;
      } catch (const Exception&) {
        // A failing splash is dropped without an error message, and from the next frame on the
        // game updates and draws in its place.
        splash_ = nullptr;
      }
    } else {
      OnDraw();
    }
    Profiler::EndSample();
  } catch (const Exception& e) {
    Profiler::EndSample();
    // Without removing the forms the same failing draw would be repeated in each frame; once they
    // are gone, TerminateCheck can end the application. During termination a failure is ignored.
    if (!termination_) {
      Error(e);
      Ptr<FormManagerBase> manager = GetFormManager();
      if (manager) manager->RemoveAllForms();
    }
  }
  Graphics::EndGUIGroup();
}

void IApplication::DrawBootError() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  Graphics::InitGUIGroup();
  Ptr<Graphics> g = canvas->BeginPaint();
  if (g) {
    g->SetColor(BLACK);
    g->FillRect(0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
    // The scale is a percentage: at 300 the font is 300 * 9 / 100 = 27 pixels.
    g->PushFont(FloatToInt(GetScaleRatio(false) * BOOT_ERROR_FONT / 100));
    g->SetColor(WHITE);
    g->DrawString(ExceptionText(bootError_, IsSignInError(bootError_)), BOOT_ERROR_X, BOOT_ERROR_Y);
    g->PopFont();
  }
  canvas->EndPaint();
  Graphics::EndGUIGroup();
}

bool IApplication::IsSignInError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const util::SignInException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void IApplication::LogDrawCalls() {
  std::map<String, int32_t>& calls = Log::EndLogDrawCall();
  int64_t sum = 0;
  for (const auto& [name, count] : calls) sum += count;
  String text = String(u"========== DrawCallLog ==========\ncalls [") + String::FromInt(sum) + u"]";
  for (const auto& [name, count] : calls) {
    text += u"\n[" + util::StringUtil::FormatString(count, 2) + u"] " + name;
  }
  Log::Info(text);
}

// Entries of one image at one depth are written on one line, the deepest first.
void IApplication::LogMeshes() {
  std::vector<Log::MeshLog> entries = Log::EndLogMesh();
  // With depths 0.5 and 0.2 the test gives about -3000, so 0.5 comes first. The stable sort keeps
  // the logged order within one depth.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
    return FloatToInt((y.Z - x.Z) * 10000) < 0;
  });
  String text = u"========== Mesh ==========";
  for (size_t i = 0; i < entries.size();) {
    String line = u"\n[" + java::lang::JFloat::ToString(entries[i].Z) + u"] " + entries[i].Image;
    size_t k = i;
    // Only neighbours are joined: images A, B, A at one depth give three lines.
    for (;
         k < entries.size() && entries[k].Image == entries[i].Image && entries[k].Z == entries[i].Z;
         ++k) {
      line += u" (" + java::lang::JFloat::ToString(entries[k].X) + u"," +
              java::lang::JFloat::ToString(entries[k].Y) + u")";
    }
    text += line;
    i = k;
  }
  Log::Info(text);
}

// Work that loaders post to the UI thread runs in the frame's spare time.
void IApplication::FastLoader() {
  Ptr<FormManagerBase> manager = GetFormManager();
  const int32_t fps = manager ? manager->GetTargetFps() : 0;
  if (fps <= 0) return;
  // At 60 frames per second the budget is 16 ms and the idle limit 8 ms. Each task that runs
  // restarts the idle clock, so the wait ends when the budget is spent or 8 ms pass without work.
  // A running task is not interrupted and may exceed the budget.
  const int64_t budget = FloatToLong(1000.0f / static_cast<float>(fps));
  const int64_t idle = budget / 2;
  while (Now() - measureCPUTime_ < budget) {
    int64_t t1 = Now();
    for (;;) {
      if (Now() - measureCPUTime_ >= budget || Now() - t1 >= idle) break;
      java::lang::JThread::Sleep(1);
      if (ExecuteUIMethods() >= 1) t1 = Now();
    }
    if (Now() - t1 >= idle) break;
  }
}

// ---- resolution ----

void IApplication::SetResolutionScaleRatio(float scaleRatio) {
  // A pending change counts as the current ratio, so asking for the same one twice starts nothing
  // new.
  const float current = changeResolution_ ? changeResolutionScaleRatio_ : resolutionScaleRatio_;
  if (scaleRatio == current) return;
  changeResolution_ = true;
  // Dividing by the active ratio first recovers the full size: a width of 540 at 50 is 1080 in
  // full, and 75 of that is 810. The added 0.01 keeps a rounding error from cutting 810 down to
  // 809.
  const int32_t width2 = FloatToInt(static_cast<float>(host::WindowAreaWidth() * 100) /
                                        resolutionScaleRatio_ * scaleRatio / 100 +
                                    0.01f);
  const int32_t height2 = FloatToInt(static_cast<float>(host::WindowAreaHeight() * 100) /
                                         resolutionScaleRatio_ * scaleRatio / 100 +
                                     0.01f);
  changeResolutionWidth_ = width2;
  changeResolutionHeight_ = height2;
  changeResolutionScaleRatio_ = scaleRatio;
  // Holds the application until the queued call has run. If the new size is not reported by then,
  // a later frame's UpdateResolution finishes the change.
  Ref<IApplication> self(this);
  RunOnUiThread(
      [self, width2, height2] {
        self->SetEngineResolution(width2, height2);
        self->UpdateResolution();
      },
      true);
}

void IApplication::UpdateResolution() {
  SelkaPlugin::UpdateAppSize();
  // The change is complete only when HandleResize has stored exactly the requested width and
  // height. Until then the old ratio stays in force, so GetScaleRatio keeps matching the actual
  // screen.
  if (!changeResolution_ || screenWidth_ != changeResolutionWidth_ ||
      screenHeight_ != changeResolutionHeight_) {
    return;
  }
  resolutionScaleRatio_ = changeResolutionScaleRatio_;
  util::DisplayMetrics::Update();
  SelkaPlugin::ResetResolution();
  SetupCamera();
  resolutionChangedWait_ = RESOLUTION_CHANGED_WAIT;
  changeResolution_ = false;
}

void IApplication::HandleResize(int32_t width, int32_t height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

float IApplication::GetHalfResolutionScaleRatio() {
  // The shorter side is reduced to a multiple of 240, one for each started 480 pixels. For 1080, c
  // is 225 and k is 3, giving 720 / 1080, about 66.7; for 480 it is 50. A side of 200 would give
  // 120 and is capped at 100.
  const int32_t m = std::min(GetWidth2(), GetHeight2());
  if (m <= 0) return 100;
  const int32_t c = m * 100 / HALF_STEP;
  const int32_t k = c % 100 == 0 ? c / 100 : c / 100 + 1;
  return std::min(100.0f, static_cast<float>(k * DESIGN_SIDE * 100) / static_cast<float>(m));
}

// ---- the Updated event ----

void IApplication::AddUpdatedEvent(UpdatedHandler handler) {
  std::lock_guard lock(updatedLock_);
  for (const UpdatedHandler& known : Updated) {
    // Target and method identify a subscriber because std::function objects cannot be compared;
    // the first registration stays.
    if (known.target == handler.target && known.method == handler.method) return;
  }
  Updated.push_back(std::move(handler));
}

void IApplication::RemoveUpdatedEvent(const UpdatedHandler& handler) {
  std::lock_guard lock(updatedLock_);
  std::erase_if(Updated, [&handler](const UpdatedHandler& known) {
    return known.target == handler.target && known.method == handler.method;
  });
}

int32_t IApplication::UpdatedCount() {
  std::lock_guard lock(updatedLock_);
  return static_cast<int32_t>(Updated.size());
}

void IApplication::RaiseUpdated() {
  std::vector<UpdatedHandler> handlers;
  {
    std::lock_guard lock(updatedLock_);
    // The handlers are called from a copy, outside the lock, so they may subscribe or unsubscribe
    // without a deadlock. One removed during the round is still called in that round.
    handlers = Updated;
  }
  for (const UpdatedHandler& handler : handlers) handler.call(this);
}

}  // namespace selka::tessel::ui
