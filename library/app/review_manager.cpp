/*
 * Runs a small state machine, kept in the preferences, that pushes the review screen once enough
 * frames have been counted. Start, Update and Reset load the saved state on first use, and later
 * moves go through ChangeState, which saves at once.
 */
#include "library/app/review_manager.h"

#include "library/app/form/form_manager_base.h"
#include "library/app/form/review_form.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/io/player_prefs.h"

namespace selka::tessel::ui {

namespace {

// A wait of -1 shows the request at once.
constexpr int32_t WAIT_NOW = -1;

void EnsureInitialized() {
  if (!ReviewManager::initialized_) ReviewManager::Initialize();
}

}  // namespace

void ReviewManager::Initialize() {
  state_ = io::PlayerPrefs::GetInt(PREF_STATE, STATE_NONE);
  frame_ = io::PlayerPrefs::GetInt(PREF_FRAME, 0);
  initialized_ = true;
}

void ReviewManager::Start(int32_t wait) {
  EnsureInitialized();
  // Returns before wait_ is touched, so a repeated call cannot alter a running wait.
  if (state_ != STATE_NONE) return;
  wait_ = wait;
  ChangeState(STATE_START, 0);
  if (wait == WAIT_NOW) {
    Show();
    ChangeState(STATE_FINISH, 0);
  }
}

bool ReviewManager::Update() {
  EnsureInitialized();
  if (state_ == STATE_START) {
    frame_++;
    // With a wait of 3 the third call gets here with frame_ at 3 and shows the screen in that same
    // call.
    if (frame_ >= wait_) ChangeState(STATE_SHOW, 0);
  }
  // form_ stops a second push while the state stays STATE_SHOW; after a restart it is empty, so
  // the screen is pushed again.
  if (state_ == STATE_SHOW && !form_) {
    Show();
    return true;
  }
  return false;
}

void ReviewManager::Show() {
  int32_t w = 0, h = 0;
  Ptr<surface::SurfaceManagerBase> surfaces = Canvas::GetInstance()->GetSurfaceManager();
  if (surfaces && !surfaces->surfaceList_.empty()) {
    w = surfaces->surfaceList_.front()->GetGameWidth();
    h = surfaces->surfaceList_.front()->GetGameHeight();
  }
  form_ = New<form::ReviewForm>(w, h, form::LibraryFormBase::ID_DLGCMD);
  if (wait_ >= 0) form_->fadeFrame_ = 0;
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  if (manager) manager->Push(form_);
}

void ReviewManager::Reset() {
  EnsureInitialized();
  form_ = nullptr;
  ChangeState(STATE_NONE, 0);
}

void ReviewManager::ChangeState(int32_t state, int32_t frame) {
  state_ = state;
  frame_ = frame;
  Save();
}

void ReviewManager::Save() {
  io::PlayerPrefs::SetInt(PREF_STATE, state_);
  io::PlayerPrefs::SetInt(PREF_FRAME, frame_);
  io::PlayerPrefs::Save();
}

}  // namespace selka::tessel::ui
