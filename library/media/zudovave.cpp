// The library's own set and the drawings that its built-in screens share.

#include "library/media/zudovave.h"

#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/input/steam_input_manager.h"
#include "library/input/surface_manager_base.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace R::Library {

using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Matrix;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// The connecting icon turns 30° every 100 ms and starts again after 10 s without drawing.
constexpr int64_t CONNECTING_STEP_MILLIS = 100;
// Also covers the very first call: lastConnectingTime_ starts at 0, so the clock is far past this
// limit and the icon begins at frame 0.
constexpr int64_t CONNECTING_IDLE_MILLIS = 10000;
constexpr int32_t STEP_DEGREES = 30;
constexpr int32_t FULL_TURN = 360;
// Twelve steps of 30 degrees make one full turn, so the auto-save icon repeats without a jump.
constexpr int32_t AUTOSAVE_FRAMES = 12;
constexpr int32_t NEW_TEXT_FRAMES = 16;
constexpr int32_t TOUCH_EFFECT_SIZE = 80;
constexpr int32_t LINK_MARGIN = 10;
constexpr int32_t GLYPH_LAYER_ALTERNATIVE = 1;
// This glyph is drawn on Steam even when no controller is present.
constexpr int32_t GLYPH_ALWAYS_DRAWN = 7;
constexpr int32_t GLYPH_CANCEL = 1;
constexpr int32_t GLYPH_OK = 0;
constexpr int32_t GLYPH_TYPE_SWITCH = 1;
constexpr int32_t GLYPH_TYPE_PS4 = 2;
constexpr int32_t GLYPH_TYPE_XBOX = 3;

// Where the two notice links lead; the maker's sites are settings, empty by default.
constexpr std::string_view PRIVACY_SITE_KEY = "privacy_policy_site";
constexpr std::string_view PORTAL_SITE_KEY = "settlement_portal_site";

// May be null; RegisterLink and Touched check for that.
Ptr<selka::tessel::surface::SurfaceBase> CurrentSurface() {
  return selka::tessel::surface::SurfaceManagerBase::currentSurface_.Get();
}

// The path is appended as it stands and the callers start it with a slash, so the setting should
// hold the site without one at its end. With no site set, the tap is only logged.
void OpenSite(std::string_view key, const String& path) {
  const String site = Settings::Global().GetString(key, u"");
  if (site.IsNull() || site.IsEmpty()) {
    selka::tessel::util::Log::Info(String(u"No site is set for ") +
                                   String::FromUtf8(std::string(key)));
    return;
  }
  selka::tessel::ui::Canvas::GetInstance()->OpenBrowser(site + path);
}

// Registers the link's touch area, which opens `path` of the site when released.
void RegisterLink(Ptr<Graphics> g, int32_t touchId, int32_t value, float px, float py,
                  const selka::tessel::type::Rect& r, std::string_view site, const String& path) {
  using selka::tessel::surface::TouchEvent;
  using selka::tessel::surface::TouchOption;
  Ptr<selka::tessel::surface::SurfaceBase> surface = CurrentSurface();
  if (!surface) return;
  Ptr<TouchOption> option = TouchOption::Create(TouchOption::FLAG_SAME_ID);
  // The lambda outlives this call, and `site` is only a view: it must point to text that lives as
  // long as the program, as the two key constants do. The path is captured as a String of its own.
  option->OnTouchEvent([site, path](Ptr<TouchEvent> e) {
    if (e->type == TouchEvent::TYPE_UP) OpenSite(site, path);
  });
  // The drawing position is relative to the origin of g, so the origin is added for the surface.
  // The margin counts on both sides: a link of 100 by 20 gets an area of 120 by 40.
  surface->AddTouchComponent(touchId, FloatToInt(px) + g->GetOriginX() - LINK_MARGIN,
                             FloatToInt(py) + g->GetOriginY() - LINK_MARGIN,
                             r.Width + 2 * LINK_MARGIN, r.Height + 2 * LINK_MARGIN, value, option);
}

// Without a surface the answer is false, so a link is then drawn in its untouched frame.
bool Touched(int32_t touchId, int32_t value) {
  Ptr<selka::tessel::surface::SurfaceBase> surface = CurrentSurface();
  return surface && surface->CheckTouch(touchId, value);
}

// The holder is created on first use and not deleted, so it does not depend on the order in which
// static objects are destroyed at exit.
Ref<ResourceManager>& Resource() {
  static auto* set = new Ref<ResourceManager>();
  return *set;
}

}  // namespace

// While this is on, drawing a button glyph also reports it to the current form, see _drawButtons.
bool Zudovave::AutoCancelJoystick = true;
int64_t Zudovave::lastConnectingTime_ = 0;
int32_t Zudovave::connectingFrame_ = 0;
int32_t Zudovave::autosaveFrame_ = 0;
int32_t Zudovave::autosaveX_ = 0;
int32_t Zudovave::autosaveY_ = 0;

Ptr<ResourceManager> Zudovave::resource() { return Resource(); }
void Zudovave::SetResource(Ref<ResourceManager> set) { Resource() = std::move(set); }

// Without a set the result is a default array, so callers should check the length before they
// index it.
Array<Ref<Seb>> Zudovave::seb() { return Resource() ? Resource()->seb : Array<Ref<Seb>>(); }
Array<Ref<selka::tessel::ui::Image>> Zudovave::img() {
  return Resource() ? Resource()->img : Array<Ref<selka::tessel::ui::Image>>();
}
Array<Ref<selka::tessel::ui::SoundBase>> Zudovave::sound() {
  return Resource() ? Resource()->sound : Array<Ref<selka::tessel::ui::SoundBase>>();
}

// Unlike seb(), this does not test for a missing set: SetResource must have been called before
// anything here draws.
Ptr<Seb> Zudovave::Sheet(int32_t n) { return Resource()->seb[n]; }

// ---- Connecting and auto-save animations --------------------------------------------------------

void Zudovave::DrawConnectingAnim(Ptr<Graphics> g, bool bg) {
  Ptr<selka::tessel::surface::SurfaceBase> surface = CurrentSurface();
  // Needs a current surface, whose middle becomes the position.
  DrawConnectingAnim(g, surface->GetGameWidth() / 2, surface->GetGameHeight() / 2, bg);
}

void Zudovave::DrawConnectingAnim(Ptr<Graphics> g, int32_t x, int32_t y, bool bg) {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (now - lastConnectingTime_ > CONNECTING_IDLE_MILLIS) {
    lastConnectingTime_ = now;
    connectingFrame_ = 0;
  } else {
    // The frame follows the clock, not the number of draws. Only whole steps are taken off: after
    // 250 ms the icon moves 2 steps, the time advances by 200, and the other 50 ms count towards
    // the next step.
    const int64_t steps = (now - lastConnectingTime_) / CONNECTING_STEP_MILLIS;
    connectingFrame_ += static_cast<int32_t>(steps);
    lastConnectingTime_ += steps * CONNECTING_STEP_MILLIS;
  }
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // The background is drawn before the rotation is pushed, so it stands still while the icon
  // turns.
  if (bg) ConnectingBg()->Draw(g, fx, fy);
  // Frame 13 gives 390 degrees, which is drawn as 30.
  const int32_t angle = IntRem(connectingFrame_ * STEP_DEGREES, FULL_TURN);
  g->PushMatrix(Matrix::RotateTemporary(static_cast<float>(angle), 0, 0));
  ScopeGuard pop([&] { g->PopMatrix(); });
  ConnectingAnim()->Draw(g, fx, fy, 0, -1);
}

void Zudovave::SetAutoSavePosition(int32_t x, int32_t y) {
  autosaveX_ = x;
  autosaveY_ = y;
}

void Zudovave::DrawAutoSaveAnim(Ptr<Graphics> g, bool bg, bool scaling) {
  // The ratio is a percentage; without scaling the factor is 1 and the matrix below changes
  // nothing.
  const float s = scaling ? selka::tessel::ui::IApplication::GetScaleRatio(false) / 100 : 1;
  g->PushMatrix(Matrix::ScaleTemporary(s, s, 0, 0));
  ScopeGuard popScale([&] { g->PopMatrix(); });
  // Moves one step per draw, so the speed follows the drawing rate, unlike the connecting icon,
  // which goes by the clock.
  autosaveFrame_ = (autosaveFrame_ + 1) % AUTOSAVE_FRAMES;
  const float ax = static_cast<float>(autosaveX_), ay = static_cast<float>(autosaveY_);
  if (bg) {
    g->SetColor(0, 0, 0, 128);
    // Starting 30 to the left with a width of 61 puts autosaveX_ in the middle of the box.
    g->FillRect(s * (ax - 30), s * ay, 61, 61);
  }
  {
    // The half size and the rotation are meant for the turning icon alone. The inner block ends
    // before the AutoSave sheet is drawn, so that one keeps only the outer scale.
    g->PushMatrix(Matrix::ScaleTemporary(0.5f, 0.5f, 0, 0));
    g->PushMatrix(Matrix::RotateTemporary(
        static_cast<float>((autosaveFrame_ * STEP_DEGREES) % FULL_TURN), 0, 0));
    ScopeGuard popBoth([&] {
      g->PopMatrix();
      g->PopMatrix();
    });
    ConnectingAnim()->Draw(g, s * ax, s * (ay + 37), 0, -1);
  }
  AutoSave()->Draw(g, s * ax, s * ay, 0, -1);
}

// ---- Notice links -------------------------------------------------------------------------------

void Zudovave::DrawPrivacyPolicy(Ptr<Graphics> g, int32_t x, int32_t y, Anchor anchor) {
  DrawPrivacyPolicy(g, x, y, DEFAULT_LINK_TOUCH_ID, anchor);
}

void Zudovave::DrawPrivacyPolicy(Ptr<Graphics> g, int32_t x, int32_t y, int32_t touchId,
                                 Anchor anchor) {
  Ptr<Seb> sheet = PrivacyPolicy();
  const selka::tessel::type::Rect r = sheet->GetBRect();
  // Turns the anchored point into the corner from which both the picture and its touch area are
  // placed, so the two stay together.
  const auto p = Graphics::GetAnchorPosition(x, y, r.Width, r.Height, static_cast<int32_t>(anchor));
  // Frame 1 is the touched look of the link.
  const int32_t frame = Touched(touchId, PRIVACY_POLICY_TOUCH_VALUE) ? 1 : 0;
  sheet->Draw(g, static_cast<float>(p[0]), static_cast<float>(p[1]), frame, -1);
  RegisterLink(g, touchId, PRIVACY_POLICY_TOUCH_VALUE, static_cast<float>(p[0]),
               static_cast<float>(p[1]), r, PRIVACY_SITE_KEY,
               String(u"/priv.html?pid=") + String::FromInt(Config::PID));
}

void Zudovave::DrawCurrencyPolicy(Ptr<Graphics> g, int32_t x, int32_t y, int32_t style,
                                  Anchor anchor) {
  DrawCurrencyPolicy(g, x, y, style, DEFAULT_LINK_TOUCH_ID, anchor);
}

void Zudovave::DrawCurrencyPolicy(Ptr<Graphics> g, int32_t x, int32_t y, int32_t style,
                                  int32_t touchId, Anchor anchor) {
  const bool japaneseIphone =
      Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && selka::tessel::util::Language::Japanese();
  // Outside the editor and debug builds, the link exists only on an iPhone set to Japanese.
  // Elsewhere the method leaves before drawing, so no touch area is registered either.
  if (!Config::TESSEL_EDITOR && !Config::DEBUG && !japaneseIphone) return;
  Ptr<Seb> sheet = CurrencyPolicy();
  // Frames come in pairs per style: style 1 uses 2 untouched and 3 touched. The size is taken from
  // the untouched frame, so a touch does not shift the link or its area.
  const selka::tessel::type::Rect r = sheet->GetBRect(style * 2);
  const auto p = Graphics::GetAnchorPosition(x, y, r.Width, r.Height, static_cast<int32_t>(anchor));
  const int32_t frame = style * 2 + (Touched(touchId, CURRENCY_POLICY_TOUCH_VALUE) ? 1 : 0);
  const float px = static_cast<float>(p[0]), py = static_cast<float>(p[1]);
  sheet->Draw(g, px, py, frame, -1);
  g->SetColor(0, 0, 0);
  // The halving is done in integers: a height of 25 puts the middle 12 below the top.
  const float m = py + static_cast<float>(r.Height / 2);
  // Style 0 has room for the notice on one line; any other style gets it in a smaller font on two
  // lines, 8 apart around the middle.
  if (style == 0) {
    g->PushFont(8);
    ScopeGuard pop([&] { g->PopFont(); });
    g->DrawString(u"資金決済法に基づく表示", px + static_cast<float>(r.Width / 2), m + 1,
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  } else {
    g->PushFont(5);
    ScopeGuard pop([&] { g->PopFont(); });
    g->DrawString(u"資金決済法に", px + 4, m - 3, Graphics::ANCHOR_MIDDLE);
    g->DrawString(u"基づく表示", px + 4, m + 5, Graphics::ANCHOR_MIDDLE);
  }
  RegisterLink(
      g, touchId, CURRENCY_POLICY_TOUCH_VALUE, px, py, r, PORTAL_SITE_KEY,
      String(u"/iphone/settlement/app_gm") + String::FromInt(Config::PID) + u"_settlement.html");
}

// ---- Controller glyphs, NEW mark, touch ripple --------------------------------------------------

void Zudovave::DrawButtons(Ptr<Graphics> g, int32_t x, int32_t y, int32_t buttonFrame,
                           int32_t layer, bool autoKeyReverse, bool force) {
  _drawButtons(g, x, y, buttonFrame, layer, autoKeyReverse, force);
}

void Zudovave::_drawButtons(Ptr<Graphics> g, int32_t x, int32_t y, int32_t buttonFrame,
                            int32_t layer, bool autoKeyReverse, bool force) {
  using selka::tessel::ui::Canvas;
  // On Steam without a controller the method ends here unless forced, so the current form is not
  // told of the button either.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM &&
      !selka::tessel::input::SteamInputManager::HasController() &&
      buttonFrame != GLYPH_ALWAYS_DRAWN && !force) {
    return;
  }
  if (autoKeyReverse) {
    // The OK and cancel glyphs are replaced by the buttons that currently hold these roles. This
    // comes before the sheet and the form are served, so both get the button that really counts.
    if (buttonFrame == GLYPH_CANCEL) {
      buttonFrame = Canvas::GetJoystickKeyCancel();
    } else if (buttonFrame == GLYPH_OK) {
      buttonFrame = Canvas::GetJoystickKeyOK();
    }
  }
  // Layer 1 asks for the alternative glyphs of the four shoulder buttons.
  if (layer == GLYPH_LAYER_ALTERNATIVE && buttonFrame >= 16 && buttonFrame <= 19) buttonFrame += 16;
  Ptr<Seb> sheet;
  switch (Canvas::GetJoystickButtonType()) {
    case GLYPH_TYPE_SWITCH:
      sheet = ButtonsSwitch();
      break;
    case GLYPH_TYPE_PS4:
      sheet = ButtonsPs4();
      break;
    case GLYPH_TYPE_XBOX:
      sheet = ButtonsXbox();
      break;
    default:
      break;
  }
  // A controller type outside the three known ones has no sheet and draws nothing, yet the form
  // below is still told.
  if (sheet) sheet->Draw(g, static_cast<float>(x), static_cast<float>(y), buttonFrame, 0);
  if (!AutoCancelJoystick) return;
  Ptr<selka::tessel::form::FormManagerBase> manager =
      selka::tessel::form::FormManagerBase::GetInstance();
  if (!manager) return;
  if (Ptr<selka::tessel::form::FormBase> form = manager->GetCurrentForm()) {
    // Drawing thus has an effect on input: the form receives the number after the role exchange
    // and the shoulder shift, not the one the caller passed.
    form->SetAutoCancelJoystick(buttonFrame);
  }
}

void Zudovave::DrawNewText(Ptr<Graphics> g, float x, float y, int32_t frame, float scale) {
  // Lets callers pass a running counter: 17 shows frame 1.
  const int32_t f = IntRem(frame, NEW_TEXT_FRAMES);
  if (scale == 1) {
    NewText()->Draw(g, x, y, f, -1);
    return;
  }
  // The scale is centred on x and y, so the mark grows or shrinks around its own position.
  g->PushMatrix(Matrix::ScaleTemporary(scale, scale, x, y));
  ScopeGuard pop([&] { g->PopMatrix(); });
  NewText()->Draw(g, x, y, f, -1);
}

void Zudovave::DrawTouchEffect(Ptr<Graphics> g, float x, float y, int32_t frame, int32_t maxFrame) {
  // Keeps the span of the easing from being zero or negative.
  if (maxFrame < 2) maxFrame = 1;
  const int32_t alpha = selka::tessel::graph::Graph::Easing(255, 0, maxFrame, frame, 0);
  // A faded ripple leaves here, before the render mode is touched.
  if (alpha <= 0) return;
  // While alpha falls from 255 to 0 the ripple grows by half: at a ratio of 100 percent from 80 to
  // 120.
  const float size = selka::tessel::ui::IApplication::GetScaleRatio(false) / 100 *
                     selka::tessel::graph::Graph::Easing(1.0f, 1.5f, static_cast<float>(maxFrame),
                                                         static_cast<float>(frame), 0.0f) *
                     TOUCH_EFFECT_SIZE;
  g->SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g->DrawScaledImage(img()[IMG_TOUCH_EFFECT], x - size / 2, y - size / 2, size, size, 0, 0,
                     TOUCH_EFFECT_SIZE, TOUCH_EFFECT_SIZE);
  // The mode is set, not pushed, so afterwards it is plain replacement whatever it was before. A
  // caller that draws in another mode must set it again.
  g->SetRenderMode(Graphics::OP_REPL, 255, 0);
}

}  // namespace R::Library

namespace selka::tessel::ui {

void Seb::DrawDesktopBackground(Ptr<Graphics> g) {
  Ptr<ResourceManager> set = R::Library::Zudovave::resource();
  // The background is optional: a missing set, or one too short to hold this sheet, simply draws
  // nothing.
  if (!set || set->seb.Length() <= R::Library::Zudovave::STEAM_BG) return;
  Ptr<Seb> background = set->seb[R::Library::Zudovave::STEAM_BG];
  if (!background) return;
  const type::Rect r = background->GetBRect(0);
  // The loops below advance by these sizes, so a zero would keep them from ending.
  if (r.Width < 1 || r.Height < 1) return;
  const int32_t width = Canvas::GetWidth(), height = Canvas::GetHeight();
  // Tiles start at the top left and the last row and column may run past the edge: a width of 1000
  // with tiles of 300 takes four columns.
  for (int32_t y = 0; y < height; y += r.Height) {
    for (int32_t x = 0; x < width; x += r.Width) {
      // Taking off r.X and r.Y puts the visible corner of the sheet, not its origin, on the tile's
      // corner, so no gaps open between tiles.
      background->Draw(g, static_cast<float>(x - r.X), static_cast<float>(y - r.Y), 0, -1);
    }
  }
}

}  // namespace selka::tessel::ui
