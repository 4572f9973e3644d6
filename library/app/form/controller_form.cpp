/*
 * Draws a help panel with a two-picture animation in the middle of the screen and takes it away
 * again. Start puts the form on the application's form stack. From then on Update advances the
 * counter from which Draw picks the animation picture, and pops the form once a closing condition
 * holds. Draw also registers the touch area, and OnTouchEvent passes its events on to
 * OnTouchDlgCmd.
 */
#include "library/app/form/controller_form.h"

#include <algorithm>

#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::form {

using R::Library::Zudovave;
using ui::Canvas;
using ui::Graphics;

namespace {

constexpr char16_t HELP[] =
    u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソルを移動して"
    u"<br><btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>ボタンを押すと"
    u"元に戻ります。";
constexpr int32_t DIM_ALPHA = 128;
constexpr float PANEL_HALF_W = 155;
constexpr float PANEL_HALF_H = 85;
constexpr float SCREEN_MARGIN = 16;
constexpr float TEXT_X = 24;
constexpr float TEXT_Y = 16;
constexpr float TEXT_W = 263;
constexpr float TEXT_H = 80;
constexpr int32_t LINE_SPACE = 6;
constexpr int32_t LAYER_PANEL = 0;
constexpr int32_t LAYER_FINGER = 1;
constexpr int32_t LAYER_MASCOT = 3;
constexpr float FINGER_SCALE = 0.5f;
constexpr float FINGER_X = 100;
constexpr float FINGER_Y = 120;
constexpr float MASCOT_X = 171;
constexpr float MASCOT_Y = 102;
// The two-frame animation changes every 12 updates.
constexpr int32_t ANIMATION_STEP = 12;

}  // namespace

bool ControllerForm::disp = false;

void ControllerForm::Start() {
  // The flag is set before the push and outlives the form, so a later call does nothing even after
  // the help has closed.
  if (disp) return;
  disp = true;
  ui::IApplication::GetCurrentApp()->GetFormManager()->Push(New<ControllerForm>());
}

ControllerForm::ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}

bool ControllerForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel(u"", SOFT_BACK, nullptr, nullptr);
  return true;
}

bool ControllerForm::Update() {
  LibraryFormBase::Update();
  // Runs from 0 to 23 and wraps; Draw divides it by ANIMATION_STEP, so 0 to 11 show picture 0 and
  // 12 to 23 picture 1.
  frame_ = (frame_ + 1) % FRAME_MAX;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (!canvas->IsScreenCursor() || canvas->CheckKeyPulse(Canvas::KEY_SELECT) ||
      IsPushSoftLabel(SOFT_BACK, 0)) {
    Pop();
  }
  return true;
}

bool ControllerForm::OnTouchEvent(Ptr<surface::TouchEvent> e) {
  if (e->component && e->component->id == ID_DLGCMD) {
    OnTouchDlgCmd(e->type, e->component->value, e);
  }
  return false;
}

void ControllerForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  g->SetOrigin(0, 0);
  // The ratio is a percentage: at 200, a screen 960 pixels wide is 480 drawing units wide.
  const float r = ui::IApplication::GetScaleRatio(false);
  const float width = ui::IApplication::GetWidth() * 100.0f / r;
  const float height = ui::IApplication::GetHeight() * 100.0f / r;
  g->FillRect(0, 0, width, height, Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA));
  // A screen narrower than the panel, the game's own among them, shows it smaller around the
  // screen's centre, so that no line of the help is cut off.
  const float fit = std::min(1.0f, (width - SCREEN_MARGIN) / (2 * PANEL_HALF_W));
  float x0 = width / 2 - PANEL_HALF_W;
  float y0 = height / 2 - PANEL_HALF_H;
  const float scale = g->GetScale();
  // The origin is counted in scaled units, hence the division by fit. For a width of 240, fit is
  // 224 / 310, about 0.72, and x0 is -35; the panel's left edge lands 8 unscaled units from the
  // screen's edge, half of SCREEN_MARGIN.
  if (fit < 1) {
    g->Scale(scale * fit);
    g->SetOrigin(x0 / fit + PANEL_HALF_W * (1 / fit - 1), y0 / fit + PANEL_HALF_H * (1 / fit - 1));
    x0 = 0;
    y0 = 0;
  }
  Ptr<ui::Seb> sheet = Zudovave::ScreenCursor();
  if (sheet) sheet->Draw(g, x0, y0, 0, LAYER_PANEL);
  ui::TextLayout::Draw(g, LT(HELP), x0 + TEXT_X, y0 + TEXT_Y, TEXT_W, TEXT_H,
                       Graphics::GetColorOfRGB(30, 30, 30), LINE_SPACE, 0, false);
  if (sheet) {
    const int32_t frame = frame_ / ANIMATION_STEP;
    g->PushMatrix(ui::Matrix::ScaleTemporary(FINGER_SCALE, FINGER_SCALE, 0, 0));
    sheet->Draw(g, x0 + FINGER_X, y0 + FINGER_Y, frame, LAYER_FINGER);
    g->PopMatrix();
    sheet->Draw(g, x0 + MASCOT_X, y0 + MASCOT_Y, frame, LAYER_MASCOT);
  }
  // Scale and origin go back to normal before the touch area is added and before the caller's
  // origin is restored.
  if (fit < 1) {
    g->Scale(scale);
    g->SetOrigin(0, 0);
  }
  AddTouch(ID_DLGCMD, nullptr);
  g->SetOrigin(originX, originY);
}

}  // namespace selka::tessel::form
