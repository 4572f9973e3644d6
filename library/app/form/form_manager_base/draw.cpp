// Painting a frame: the screens from the lowest visible one up, the floating components, the
// loading display while screens are made on the background thread, and the overlay screen.

#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/ui_component.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::form {

using common::cfg::Config;
using component::UIComponent;
using java::lang::JSystem;
using ui::Graphics;
using ui::IApplication;

namespace {

constexpr int32_t MAX_CHECK_COUNT = 2147483647;
constexpr int32_t LOADING_FONT_SIZE = 8;
constexpr float SPINNER_SCALE = 0.13f;
constexpr int32_t SPINNER_STEP_MILLIS = 100;
constexpr int32_t SPINNER_STEP_DEGREES = 30;
constexpr int32_t SPINNER_SHEET = 2;
constexpr int32_t OPAQUE_BLACK = static_cast<int32_t>(0xFF000000u);
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t OPAQUE = 255;

}  // namespace

// With no screens the call returns before the count, the touches and the hooks at the end are
// reached.
void FormManagerBase::OnDraw() {
  if (formStack_.empty()) return;
  if (IsAsyncRunning()) ShowSoftLabels(u"", u"", nullptr, nullptr);
  PreDraw();
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount_ = 0;
    Config::drawStringCount_ = 0;
    Config::drawShapeCount_ = 0;
    Config::drawImageArea_ = 0;
    Config::drawSourceImageArea_ = 0;
  }
  // Wraps one step before the limit: from 2147483646 the next value is 0, so the addition never
  // overflows a 32-bit count.
  Config::checkCount_ = Config::checkCount_ + 1 >= MAX_CHECK_COUNT ? 0 : Config::checkCount_ + 1;
  if (HasSurfaces()) {
    ClearAllSurfaceTouches();
    // A skipped frame still clears the touches above, but leaves the layout as it was.
    if (!drawskip_) AdjustSurfaceLayout();
  }
  if (!drawskip_) PaintFrame();
  // Drawing is what lets the top screen update again.
  Ptr<FormBase> top = GetTopForm();
  // The top screen is fetched after painting and moved on even when the frame was skipped.
  // UpdateLoop leaves a screen in MODE_DRAW alone, so without this step it would not be updated
  // again.
  if (top && top->IsAlive()) top->SetProcessMode(MODE_PREUPDATE);
  drawskip_ = false;
  Drawn();
  AfterDraw();
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (app && app->IsTermination()) EmptyStack();
}

void FormManagerBase::Draw(Ptr<Graphics> g) {
  // A request from DrawAllForms lasts for one pass. The guard drops it on the early return for
  // loading and after an exception too.
  ScopeGuard clearAll([this] { drawall_ = false; });
  try {
    if (IsAsyncRunning()) {
      int64_t elapsed = 0;
      // Zero means that the loading has no start time yet, so its first painted frame stamps one
      // and reports 0 elapsed milliseconds.
      if (asyncBeginTime_ == 0) {
        asyncBeginTime_ = JSystem::CurrentTimeMillis();
      } else {
        elapsed = JSystem::CurrentTimeMillis() - asyncBeginTime_;
      }
      if (asyncMethod_) {
        asyncMethod_(g, elapsed);
      } else {
        g->SetColor(OPAQUE_BLACK);
        g->FillRect(0, 0, GameWidth(), GameHeight());
        DrawDefaultLoading(g, u"Loading");
      }
      return;
    }
    DrawForms(g);
  } catch (const Exception& e) {
    // The screens above the failing one wait for the next frame.
    if (Config::PRINT) util::Log::Info(u"FormManagerBase.Draw", &e);
  }
}

void FormManagerBase::DrawForms(Ptr<Graphics> g) {
  const int32_t top = GetFormsNum() - 1;
  int32_t start = 0;
  int32_t end = top;
  if (Config::FRAMEWORK) {
    // Here the search below decides what is covered, so a request to draw everything is dropped.
    drawall_ = false;
    for (int32_t i = top; i >= 0; --i) {
      Ptr<FormBase> form = formStack_[static_cast<size_t>(i)];
      const int32_t mode = form->GetProcessMode();
      // The topmost filled screen that hides those below becomes the start: with screens 0 to 3
      // and such a screen at 2, only 2 and 3 are candidates. One that is starting or finishing
      // paints nothing, so it can't hide the others.
      if (form->IsFilledScreen() && mode != MODE_INIT && mode != MODE_FINISH &&
          !form->IsShowLowerForm()) {
        start = i;
        break;
      }
    }
    // During a wait, painting stops at the screen that waits, and those above it stay unseen. If
    // it isn't found from the start up, the end remains the top.
    if (wait_ > 0) {
      for (int32_t i = top; i >= start; --i) {
        if (formStack_[static_cast<size_t>(i)] == waitForm_) {
          end = i;
          break;
        }
      }
    }
  }
  // A pass without a context (a tool that only steps the screens) has no font to keep.
  if (g) fontBuf_ = g->GetFont(fontBuf_);
  for (int32_t i = start; i <= end; ++i) {
    Ref<FormBase> form = formStack_[static_cast<size_t>(i)];
    bool forced = drawall_ || i == end;
    if (!forced) {
      forced = true;
      // A lower screen is forced only if each one above it, up to the end, shows what lies
      // beneath. With the end at 2, screen 0 needs both 1 and 2 to do so.
      for (int32_t k = i + 1; k <= end && forced; ++k) {
        forced = formStack_[static_cast<size_t>(k)]->IsShowLowerForm();
      }
    }
    if (!forced && !(Config::FRAMEWORK ? form->IsFilledScreen() : form->CheckMainWindow())) {
      continue;
    }
    // No screen registers touches during a wait. Otherwise the last one painted does, and a lower
    // one only if CanForceRegistTouch allows it.
    const bool registration = i == end ? wait_ <= 0 : wait_ <= 0 && CanForceRegistTouch(form);
    ScopeGuard restoreTouch([this, registration, saved = BeginFormTouches(registration)] {
      EndFormTouches(registration, saved);
    });
    // Guards unwind in reverse order, so the current screen is cleared before its touches are
    // ended, also on the continue below or an exception.
    ScopeGuard clear([this] { currentForm_ = nullptr; });
    currentForm_ = form;
    const int32_t mode = form->GetProcessMode();
    if (mode == MODE_INIT || mode == MODE_FINISH) continue;
    const bool batched = g && AutoGLRender();
    if (batched) g->BeginGLRender(true);
    // Set again for each screen, so that a font chosen by the one before doesn't carry over.
    if (g) g->SetFont(fontBuf_);
    DoMethod(form, CallMethodType::Draw, g);
    if (batched) g->EndGLRender(false);
  }
  // Floating components of every screen, bottom up.
  const bool registration = wait_ <= 0;
  ScopeGuard restoreTouch([this, registration, saved = BeginFormTouches(registration)] {
    EndFormTouches(registration, saved);
  });
  // This includes screens the loop above passed over as covered. Both sizes are read again at each
  // step, so a list that changes while a component draws doesn't break the loop.
  for (size_t i = 0; i < formStack_.size(); ++i) {
    Ref<FormBase> form = formStack_[i];
    for (size_t c = 0; c < form->components_.size(); ++c) {
      Ref<UIComponent> component = form->components_[c];
      if (component->GetDisplayMode() == UIComponent::DisplayModes::Float) component->Draw(g);
    }
  }
}

void FormManagerBase::DrawDefaultLoading(Ptr<Graphics> g, const String& text) {
  const int32_t width = GameWidth();
  const int32_t height = GameHeight();
  g->PushFont(LOADING_FONT_SIZE);
  const int64_t spin = JSystem::CurrentTimeMillis() - asyncBeginTime_;
  // Whole steps only: 250 ms gives 2 steps and 60 degrees, and a full turn takes 1200 ms.
  const int32_t angle = static_cast<int32_t>(spin / SPINNER_STEP_MILLIS) * SPINNER_STEP_DEGREES;
  g->PushMatrix(ui::Matrix::ScaleTemporary(SPINNER_SCALE, SPINNER_SCALE, 0, 0));
  g->PushMatrix(ui::Matrix::RotateTemporary(static_cast<float>(angle), 0, 0));
  // Centred over the text: at width 240 with a text 40 wide, the text starts at 196 and the
  // spinner's x is 216.
  DrawSpinner(g, width - g->StringWidth(text) / 2 - 4, height - 20, SPINNER_SHEET);
  g->PopMatrix();
  g->PopMatrix();
  g->SetColor(WHITE);
  g->DrawString(text, width - g->StringWidth(text) - 4, height - 4, Graphics::ANCHOR_BOTTOM);
  g->PopFont();
}

void FormManagerBase::DrawLoading(Ptr<Graphics> g, int32_t screenAlpha, int32_t screenColor,
                                  const String& text) {
  if (asyncMethod_) {
    asyncMethod_(g, JSystem::CurrentTimeMillis() - asyncBeginTime_);
    return;
  }
  g->PushOrigin(0, 0, true);
  g->SetColor(screenColor);
  // Full alpha fills directly and 0 or less leaves the picture as it is. Between them the two
  // weights add up to 255, such as 64 and 191.
  if (screenAlpha == OPAQUE) {
    g->FillRect(0, 0, GameWidth(), GameHeight());
  } else if (screenAlpha >= 1) {
    g->PushRenderMode(Graphics::OP_ADD, screenAlpha, OPAQUE - screenAlpha);
    g->FillRect(0, 0, GameWidth(), GameHeight());
    g->PopRenderMode();
  }
  DrawDefaultLoading(g, text);
  g->PopOrigin();
}

void FormManagerBase::SetPrintForm(Ptr<FormBase> form) {
  // The old form is finished before the new one is initialised, so the two never overlap. Null
  // just ends the old one.
  if (printForm_) DoMethod(printForm_, CallMethodType::Finish, nullptr);
  printForm_ = form;
  if (printForm_) DoMethod(printForm_, CallMethodType::Init, nullptr);
}

void FormManagerBase::DrawPrintForm(Ptr<Graphics> g) {
  if (!printForm_) return;
  try {
    // Origin and clip left by earlier painting would otherwise shift or cut the form.
    g->SetOrigin(0, 0);
    g->ClearClip();
    DoMethod(printForm_, CallMethodType::Draw, g);
  } catch (const Exception&) {
  }
}

void FormManagerBase::DrawAllForms(bool) { drawall_ = true; }

}  // namespace selka::tessel::form
