// What the stack asks of its neighbours: the canvas and its surfaces, the sound player, the save
// recorder, the service client, the notifications, the text-entry panel and the platform.

#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/action_replay.h"
#include "library/input/canvas.h"
#include "library/input/joystick.h"
#include "library/input/surface_manager_base.h"
#include "library/io/resource_manager.h"
#include "library/io/save_recorder.h"
#include "library/media/seb.h"
#include "library/media/sound_player.h"
#include "library/media/zudovave.h"
#include "library/platform/fep_panel.h"
#include "library/platform/interstitial_ad.h"
#include "library/platform/notify_manager.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/profiler.h"

namespace selka::tessel::form {

using common::cfg::Config;
using surface::SurfaceManagerBase;
using ui::Canvas;
using ui::IApplication;

namespace {

// The engine paces frames itself from this version on.
constexpr int32_t PACING_ENGINE_VERSION = 540;
constexpr int32_t SAVE_ATTEMPTS = 3;
constexpr int64_t SAVE_RETRY_MILLIS = 500;
constexpr int32_t RESERVE_SAVE = 1;
constexpr int32_t RESERVE_SAVE_ALL = 2;

Ptr<SurfaceManagerBase> Surfaces() { return Canvas::GetInstance()->GetSurfaceManager(); }

}  // namespace

void FormManagerBase::ClearKeyBuffer() { Canvas::GetInstance()->ClearKeyBuffer(); }

void FormManagerBase::ShowSoftLabels(const String& left, const String& right, const String& soft3,
                                     const String& soft4) {
  Canvas::GetInstance()->SetSoftLabel(left, right, soft3, soft4);
}

void FormManagerBase::RefreshDisplay(bool softLabels) {
  if (softLabels) Canvas::GetInstance()->UpdateSoftLabel();
  Canvas::GetInstance()->BackLight(true);
}

bool FormManagerBase::HasSurfaces() { return static_cast<bool>(Surfaces()); }

void FormManagerBase::ClearGameSurfaceTouches() {
  for (const Ref<surface::SurfaceBase>& s : Surfaces()->surfaceList_) {
    if (s->IsGameSurface()) s->ClearTouchComponent();
  }
}

void FormManagerBase::ClearAllSurfaceTouches() { Surfaces()->ClearTouchComponent(); }
void FormManagerBase::AdjustSurfaceLayout() { Surfaces()->DoAdjustSurfaceLayout(); }
void FormManagerBase::DoSurfaceEvents() { Surfaces()->DoEvents(); }
void FormManagerBase::SuspendSound() { ui::SoundPlayer::GetInstance()->Suspend(); }
void FormManagerBase::ResumeSound() { ui::SoundPlayer::GetInstance()->Resume(); }

void FormManagerBase::UpdateNotifications() {
  Ptr<native::NotifyManager> notify = native::NotifyManager::GetInstance();
  if (notify) notify->UpdateValues();
}

void FormManagerBase::LockSave() {
  Ptr<ui::SaveRecorderBase> recorder = ui::SaveRecorderBase::GetInstance();
  if (recorder) recorder->Lock();
}

void FormManagerBase::UnlockSave() {
  Ptr<ui::SaveRecorderBase> recorder = ui::SaveRecorderBase::GetInstance();
  if (recorder) recorder->Unlock(true);
}

bool FormManagerBase::UpdateService() {
  Ptr<system::SelkaBase> client = system::SelkaBase::GetInstance();
  if (!client) return false;
  client->Update();
  return true;
}

bool FormManagerBase::GetServicePlaying(bool& playing) {
  Ptr<system::SelkaBase> client = system::SelkaBase::GetInstance();
  if (!client) return false;
  playing = client->isPlaying_;
  return true;
}

void FormManagerBase::SetServicePlaying(bool playing) {
  Ptr<system::SelkaBase> client = system::SelkaBase::GetInstance();
  if (client) client->SetGameState(playing);
}

// A failed attempt is retried after a collection and half a second; the third failure is
// dropped.
void FormManagerBase::PerformReservedSave(bool failing) {
  Ptr<system::SelkaBase> client = system::SelkaBase::GetInstance();
  if (!client) return;
  if (failing) client->reserveSaveEnable = true;
  if (!client->reserveSaveEnable || client->reserveSave == 0) return;
  const int32_t reserved = client->reserveSave;
  client->reserveSave = 0;
  for (int32_t attempt = 1; attempt <= SAVE_ATTEMPTS; ++attempt) {
    try {
      if (reserved == RESERVE_SAVE_ALL) {
        client->SaveAll();
      } else if (reserved == RESERVE_SAVE) {
        client->Save();
      }
      return;
    } catch (const Exception&) {
      if (attempt == SAVE_ATTEMPTS) return;
      java::lang::JSystem::Gc();
      java::lang::JThread::Sleep(SAVE_RETRY_MILLIS);
    }
  }
}

bool FormManagerBase::IsTextPanelOpen() { return static_cast<bool>(panel::FepPanel::Current()); }

bool FormManagerBase::UpdateTextPanel(bool& closed) {
  Ptr<panel::FepPanel> panel = panel::FepPanel::Current();
  if (!panel) return false;
  closed = panel->Update();
  return true;
}

void FormManagerBase::ShowToast(const String& text) { native::SelkaPlugin::ShowToast(text, 0); }
void FormManagerBase::Vibrate(int32_t ms) { Canvas::GetInstance()->Vibrator(ms); }

bool FormManagerBase::EnginePacesFrames() {
  return native::SelkaPlugin::GetTesselVarsion() >= PACING_ENGINE_VERSION;
}

void FormManagerBase::CheckScreenRotation() {
  Ptr<SurfaceManagerBase> surfaces = Surfaces();
  if (surfaces) surfaces->CheckScreenRotation();
}

bool FormManagerBase::PaintFrame() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  Ptr<ui::Graphics> g = canvas->BeginPaint();
  if (!g) return false;
  canvas->ResetJoystickButtonDraw();
  if (surfaceChanged_) {
    drawall_ = true;
    surfaceChanged_ = false;
  }
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) ui::Seb::DrawDesktopBackground(g);
  ui::Joystick::UpdateOnceButtons();
  Ptr<SurfaceManagerBase> surfaces = canvas->GetSurfaceManager();
  if (surfaces) {
    surfaces->BeginTouchRegist(g);
    surfaces->Draw(g);
  }
  if (printForm_) DrawPrintForm(g);
  if (surfaces) {
    surfaces->EndTouchRegist(g);
    surfaces->DrawComponents(g);
  }
  ad::InterstitialAd::DrawLoading(g);
  canvas->DrawJoystickButtons(g);
  canvas->DrawTouchEffect(g);
  if (surfaces && util::Profiler::Visible() && !surfaces->surfaceList_.empty()) {
    Ptr<surface::SurfaceBase> first = surfaces->surfaceList_.front();
    util::Profiler::Draw(g, first->GetX(), first->GetY(), first->GetWidth(), first->GetHeight());
  }
  canvas->EndPaint();
  ui::Image::UnuseExpirationImages();
  return true;
}

void FormManagerBase::AfterDraw() { ui::ResourceManager::CloseJarCache(); }

void FormManagerBase::StartReplay(Ptr<FormBase> form) { ui::ActionReplay::Start(form); }
void FormManagerBase::DecideKeyState() { Canvas::GetInstance()->DecideKeyState(); }
bool FormManagerBase::CheckKeyState(int32_t key) {
  return Canvas::GetInstance()->CheckKeyState(key);
}

int32_t FormManagerBase::GameWidth() {
  return SurfaceManagerBase::currentSurface_.Get()->GetGameWidth();
}
int32_t FormManagerBase::GameHeight() {
  return SurfaceManagerBase::currentSurface_.Get()->GetGameHeight();
}

bool FormManagerBase::CanForceRegistTouch(Ptr<FormBase> form) {
  Ptr<surface::SurfaceBase> current = SurfaceManagerBase::currentSurface_.Get();
  return current && current->CanForceRegistTouch(form);
}

bool FormManagerBase::BeginFormTouches(bool enabled) {
  Ptr<surface::SurfaceBase> current = SurfaceManagerBase::currentSurface_.Get();
  if (enabled || !current) return false;
  const bool saved = current->GetRegistTouch();
  current->SetTouchRegistEnable(false);
  return saved;
}

void FormManagerBase::EndFormTouches(bool enabled, bool saved) {
  Ptr<surface::SurfaceBase> current = SurfaceManagerBase::currentSurface_.Get();
  if (!enabled && current) current->SetTouchRegistEnable(saved);
}

bool FormManagerBase::AutoGLRender() { return SurfaceManagerBase::autoGLRender_; }

void FormManagerBase::DrawSpinner(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t sheet) {
  IApplication::GetResource()->DrawSeb(g, x, y, sheet);
}

}  // namespace selka::tessel::form
