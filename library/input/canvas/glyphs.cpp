// The controller's marks on the screen: the queued button hints, the screen cursor, and the
// small accessors of the stick and of the OK button.

#include <cmath>

#include "host/app/app.h"
#include "host/input/input.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/media/seb.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using R::Library::Zudovave;

namespace {

// The cursor and the hints pulse in the last 24 frames of every 192.
constexpr int32_t CURSOR_CYCLE = 192;
// 192 - 24 = 168, so the counter values 168 to 191 are the enlarged ones.
constexpr int32_t CURSOR_PULSE_FROM = 168;
constexpr float PULSE_SCALE = 1.1f;
// Desktop hints are laid out for a 1080-pixel-high screen of the 240-pixel canvas.
constexpr float DESKTOP_HINT_SCALE = 240.0f / 1080.0f;
// The large copy that shrinks onto a cursor coming back.
constexpr float RESUMPTION_FRAMES = 12;
// While the resumption counter runs down, the copy goes from 12 times the size towards the normal
// size and fades from 160 towards 0.
constexpr float RESUMPTION_SCALE = 12;
constexpr float RESUMPTION_EDGING = -80;
constexpr float RESUMPTION_ALPHA = 160;

bool OnDesktop() { return Config::APPLI_TYPE == Config::APPLITYPE_STEAM; }

Ptr<form::FormBase> TopScreen() {
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  return manager ? manager->GetTopForm() : nullptr;
}

}  // namespace

// Returns the live array, not a copy, so its values change with later updates. With enableAsobi
// the result is null while the third value is below the dead zone, and callers must test for that.
const std::array<float, 3>* Canvas::GetJoystickPointer(bool enableAsobi) {
  if (enableAsobi && joystickPointer_[2] < joystickPointerAsobi_) return nullptr;
  return &joystickPointer_;
}

// OK and Cancel both follow the same flag, so they swap together and can never fall on the same
// button.
int32_t Canvas::GetJoystickKeyOK() {
  return GetInstance()->joystickKeyReverse_ ? JOYSTICK_INDEX_B : JOYSTICK_INDEX_A;
}

int32_t Canvas::GetJoystickKeyCancel() {
  return GetInstance()->joystickKeyReverse_ ? JOYSTICK_INDEX_A : JOYSTICK_INDEX_B;
}

void Canvas::DrawJoystickButtons(Ptr<Graphics> g) {
  if (!hasButtonDraw_) return;
  try {
    float a = 1;
    // With a scale ratio of 900 this gives 9 * 240 / 1080 = 2, and 2.2 during the pulse.
    if (OnDesktop()) a = IApplication::GetScaleRatio(false) / 100 * DESKTOP_HINT_SCALE;
    // The counter is advanced by DrawScreenCursor, which keeps the hints in time with the cursor.
    // If that method is not called, the hints stay at one size.
    const float b = screenCursorDrawFrame_ < CURSOR_PULSE_FROM ? a : a * PULSE_SCALE;
    if (b != 1) g->PushMatrix(Matrix::ScaleTemporary(b, b));
    for (const ButtonHint& hint : joystickButtonDraw_) {
      const int32_t life = hint[JOYSTICK_BUTTONDRAW_LIFE];
      // A hidden hint stays in the queue until it is set again, and a hint whose life has run out
      // needs RaiseJoystickButtonDraw to be seen again.
      if (hint[JOYSTICK_BUTTONDRAW_DISP] != 1 || life <= 0) continue;
      const int32_t scale = hint[JOYSTICK_BUTTONDRAW_SCALE];
      // The hint's own scale is a percentage and comes on top of the common scale. The same test
      // guards the pop below, so pushes and pops stay paired.
      if (scale != 100) {
        const float s = static_cast<float>(scale) / 100;
        g->PushMatrix(Matrix::ScaleTemporary(s, s));
      }
      // The remaining life sets the strength of the additive drawing, eased between 0 and 255, so
      // hints fade instead of vanishing.
      g->SetRenderMode(Graphics::OP_ADD,
                       graph::Graph::Easing(0, 255, JOYSTICK_BUTTON_DRAWLIFE_MAX, life, 0));
      Zudovave::DrawButtons(g, hint[JOYSTICK_BUTTONDRAW_X], hint[JOYSTICK_BUTTONDRAW_Y],
                            hint[JOYSTICK_BUTTONDRAW_BUTTON], 0, true);
      g->SetRenderMode();
      if (scale != 100) g->PopMatrix();
    }
    if (b != 1) g->PopMatrix();
  } catch (const Exception&) {
    // A hint that cannot be drawn is left out; the frame goes on.
  }
}

void Canvas::DrawScreenCursor(Ptr<Graphics> g) {
  // Advances before the early return below, so the hints go on pulsing while no cursor is shown.
  // After 191 it starts again at 0.
  screenCursorDrawFrame_ =
      screenCursorDrawFrame_ + 1 >= CURSOR_CYCLE ? 0 : screenCursorDrawFrame_ + 1;
  if (!Config::JOYSTICK_ENABLE || IsJoystick()) return;
  try {
    int32_t x = static_cast<int32_t>(screenCursor_[0]);
    int32_t y = static_cast<int32_t>(screenCursor_[1]);
    if (OnDesktop()) {
      // Moves from canvas to window coordinates by adding half of the space left around the
      // canvas.
      x += (host::ScreenWidth() - GetWidth()) / 2;
      y += (host::ScreenHeight() - GetHeight()) / 2;
    }
    // -1 means that the OK button has no part in the pressed look. It takes part only if the top
    // screen maps it to the expected key: keypad Enter for A, or Backspace for B when the buttons
    // are reversed.
    int32_t enter = -1;
    bool yEnters = false;
    if (Ptr<form::FormBase> top = TopScreen()) {
      if (!joystickKeyReverse_) {
        if (top->JoystickAKeycode() == host::input::kKeypadEnter) enter = JOYSTICK_INDEX_A;
      } else if (top->JoystickBKeycode() == host::input::kBackspace) {
        enter = JOYSTICK_INDEX_B;
      }
      // Y can act as an additional Enter button, whichever way A and B are set.
      yEnters = top->JoystickYKeycode() == host::input::kKeypadEnter;
    }
    // Reads the raw button state, so the cursor looks pressed even while a guard keeps the press
    // from the screens.
    const bool pressed = (enter != -1 && GetJoystickButton(enter, false)) ||
                         (yEnters && GetJoystickButton(JOYSTICK_INDEX_Y, false));
    Ptr<Seb> cursor = Zudovave::ScreenCursor();
    if (!cursor) return;
    const int32_t frame = pressed ? 1 : 0;
    cursor->Draw(g, static_cast<float>(x), static_cast<float>(y), frame, 1);
    const int32_t f = screenCursorResumptionFrame_;
    // At 0 only the plain cursor is drawn. This method reads the counter without lowering it.
    if (f >= 1) {
      const float fl = static_cast<float>(f);
      const float scale =
          graph::Graph::Easing(1.0f, RESUMPTION_SCALE, RESUMPTION_FRAMES, fl, RESUMPTION_EDGING);
      const float alpha =
          graph::Graph::Easing(0.0f, RESUMPTION_ALPHA, RESUMPTION_FRAMES, fl, RESUMPTION_EDGING);
      g->PushMatrix(Matrix::ScaleTemporary(scale, scale));
      // The render mode is saved as well as the matrix, so the additive copy leaves no trace on
      // later drawing. The pops run in the reverse order of the pushes.
      g->PushRenderMode();
      g->SetRenderMode(Graphics::OP_ADD, static_cast<int32_t>(alpha));
      cursor->Draw(g, static_cast<float>(x), static_cast<float>(y), frame, 1);
      g->PopRenderMode();
      g->PopMatrix();
    }
  } catch (const Exception&) {
    // The cursor is left out of this frame.
  }
}

}  // namespace selka::tessel::ui
