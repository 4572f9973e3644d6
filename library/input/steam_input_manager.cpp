/*
 * Draws the controller, keyboard and review glyphs on the desktop player and makes them touchable.
 * Each draw call paints its glyph through GlyphDrawing, then passes a rectangle and an event
 * handler to the caller's AddTouchDelegate; without a delegate the glyph is only a picture. The
 * handlers later open the controller map, the store page or, in debug builds, the trophy screen.
 * They share static state with the drawing code: the press time for long holds and the review flag
 * that hides the review glyph. The rest is the table of named controller buttons and two image
 * helpers.
 */
#include "library/input/steam_input_manager.h"

#include <algorithm>

#include "library/app/form/form_manager_base.h"
#include "library/app/form/trophy_management_form.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/input/joystick.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/player_prefs.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"

namespace selka::tessel::input {

using common::cfg::Config;
using common::cfg::Platforms;
using java::lang::JSystem;
using R::Library::Zudovave;
using surface::SurfaceBase;
using surface::SurfaceManagerBase;
using surface::TouchEvent;
using surface::TouchOption;
using ui::Canvas;
using ui::Graphics;
using ui::Matrix;
using ui::Seb;

namespace {

constexpr float GLYPH_SCALE = 0.5f;
constexpr float REVIEW_SCALE = 0.15f;
constexpr float TOUCHED_SCALE = 1.1f;
constexpr int32_t TOUCHED_ALPHA = 128;
constexpr int32_t GLYPH_MARGIN = 15;
constexpr int32_t REVIEW_MARGIN = 5;
constexpr int32_t HINT_REGISTER_ID = 24;
constexpr int32_t HINT_OFFSET = 14;
constexpr int32_t REVIEW_HINT_SCALE = 67;
// On the engine's 0 to 1 colour scale: a channel below this stops CreateVisibility from inverting
// the image.
constexpr float BRIGHT = 0.9f;
constexpr char16_t CONTROLLER_MAP_FRAGMENT[] = u"#controlmap";

// The glyphs exist only for the desktop player.
bool OnDesktop() { return Config::Platform() == Platforms::x86; }

// A key that is not set gives an empty text, at which both page openers return without doing
// anything.
String Setting(std::string_view key) { return ::Settings::Global().GetString(key, String(u"")); }

// Each glyph button draws in absolute coordinates and looks pressed while its area is touched.
class GlyphDrawing {
 public:
  // The pushed origin lasts as long as this object, so its scope decides what is drawn in absolute
  // coordinates. The touch state is read once here; with no current surface the glyph counts as
  // untouched.
  GlyphDrawing(Ptr<Graphics> g, int32_t value) : g_(g) {
    g_->PushOrigin(0, 0, false);
    Ptr<SurfaceBase> surface = SurfaceManagerBase::GetCurrentSurface();
    touched_ = surface && surface->CheckTouch(0, value);
  }
  ~GlyphDrawing() { g_->PopOrigin(); }
  // Draws one sheet under the given scale about (x, y).
  void Draw(int32_t sheet, int32_t x, int32_t y, float scale) {
    Ptr<ui::ResourceManager> set = ui::IApplication::GetResource();
    if (!set) return;
    // A touched controller glyph is drawn at 0.5 * 1.1 = 0.55 of its size.
    const float s = touched_ ? scale * TOUCHED_SCALE : scale;
    if (touched_) g_->PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, TOUCHED_ALPHA);
    // Scaling about (x, y) makes the glyph grow in place instead of drifting away from its touch
    // area.
    g_->PushMatrix(Matrix::ScaleTemporary(s, s, static_cast<float>(x), static_cast<float>(y)));
    set->DrawSeb(g_, static_cast<float>(x), static_cast<float>(y), sheet);
    // The matrix was pushed last, so it is popped before the blend mode.
    g_->PopMatrix();
    if (touched_) g_->PopBlendMode();
  }

 private:
  Ref<Graphics> g_;
  bool touched_ = false;
};

// Returns null when the resource set, the sheet or its entry is missing, so callers test IsNull
// before they index the sprite.
Array<int32_t> GlyphSprite(int32_t sheet) {
  Ptr<ui::ResourceManager> set = ui::IApplication::GetResource();
  if (!set) return nullptr;
  if (set->seb.IsNull() || sheet >= set->seb.Length() || !set->seb[sheet]) return nullptr;
  return set->seb[sheet]->GetSprite(0, 0);
}

// Holding a glyph for more than three seconds opens the developer's trophy screen.
void OnLongPress(Ptr<TouchEvent> e) {
  if (e->type == TouchEvent::TYPE_ENTER) {
    // One time stamp serves all the glyphs that use this handler; entering another glyph starts
    // the count again.
    SteamInputManager::downButtonTime_ = JSystem::CurrentTimeMillis();
  } else if (e->type == TouchEvent::TYPE_ON && Config::DEBUG &&
             JSystem::CurrentTimeMillis() - SteamInputManager::downButtonTime_ >
                 SteamInputManager::LONG_PRESS_MS) {
    Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
    if (manager) manager->Push(New<form::TrophyManagementForm>());
    // Starting the count again keeps the following TYPE_ON events from pushing another screen each
    // time.
    SteamInputManager::downButtonTime_ = JSystem::CurrentTimeMillis();
  }
}

void OpenControllerMap() {
  const String page = Setting(SteamInputManager::KEY_CONTROLLER_MAP_PAGE);
  if (page.IsEmpty()) return;
  // A page that already has a query gets "&", otherwise "?" opens one: "page?a=1" becomes
  // "page?a=1&_lh=" and the language code. The fragment has to stay last, since whatever follows
  // "#" is no longer part of the query.
  const bool hasQuery = page.View().find(u'?') != std::u16string_view::npos;
  Canvas::OpenBrowser(page + (hasQuery ? u"&_lh=" : u"?_lh=") + util::Language::GetLanguageCode() +
                      CONTROLLER_MAP_FRAGMENT);
}

void OpenStoreProductPage() {
  const String page = Setting(SteamInputManager::KEY_STORE_PRODUCT_PAGE);
  if (page.IsEmpty()) return;
  // Without a product id the page opens as configured, with no empty parameter added.
  if (Config::MAINPRODUCT_ID.IsEmpty()) {
    Canvas::OpenBrowser(page);
    return;
  }
  const bool hasQuery = page.View().find(u'?') != std::u16string_view::npos;
  Canvas::OpenBrowser(page + (hasQuery ? u"&productid=" : u"?productid=") + Config::MAINPRODUCT_ID);
}

void OnReview(Ptr<TouchEvent> e) {
  if (e->type != TouchEvent::TYPE_CLICK) return;
  // The click alone hides the glyph: the flag works for this run and the stored value for later
  // ones. Both are set before the browser opens, whatever the player does there.
  SteamInputManager::steamThanksState_ = 1;
  io::PlayerPrefs::SetInt(SteamInputManager::PREF_STEAM_REVIEW, 1);
  io::PlayerPrefs::Save();
  OpenStoreProductPage();
}

// The touch area of a half-size glyph, sized from the controller glyph.
void AddGlyphTouch(Ptr<Graphics> g, int32_t x, int32_t y, int32_t id, int32_t value,
                   const SteamInputManager::AddTouchDelegate& method,
                   TouchOption::OnTouchEventMethod handler) {
  // The keyboard glyph is measured by the controller's sprite too, so both areas have the same
  // size.
  const Array<int32_t> s = GlyphSprite(Zudovave::BUTTON_GAMEPAD);
  if (s.IsNull() || !method) return;
  Ptr<TouchOption> option =
      TouchOption::Create()->Margin(GLYPH_MARGIN, GLYPH_MARGIN, GLYPH_MARGIN, GLYPH_MARGIN);
  option->OnTouchEvent(std::move(handler));
  // The sprite's offset is scaled along with its size: at x 100, an offset of -40 and a width of
  // 80 give an area from 80 that is 40 wide. The casts cut toward zero.
  method(g, id, x + static_cast<int32_t>(static_cast<float>(s[Seb::SP_TRANS_X]) * GLYPH_SCALE),
         y + static_cast<int32_t>(static_cast<float>(s[Seb::SP_TRANS_Y]) * GLYPH_SCALE),
         static_cast<int32_t>(static_cast<float>(s[Seb::SP_W]) * GLYPH_SCALE),
         static_cast<int32_t>(static_cast<float>(s[Seb::SP_H]) * GLYPH_SCALE), value, option);
}

}  // namespace

// Clears the values of the last frame, so whatever is not set again after this call reads as
// released and centred.
void SteamInputManager::Button::Update() {
  pulse_ = false;
  X = 0;
  Y = 0;
  State = false;
}

// The table is built on the first call and never deleted, so references to it stay valid until the
// process ends. Building it in a static initializer makes that first call safe from several
// threads.
SteamInputManager::Buttons& SteamInputManager::Buttons::Get() {
  static Buttons* table = [] {
    auto* t = new Buttons;
    t->Up = New<DigialButton>(u"Up");
    t->Down = New<DigialButton>(u"Down");
    t->Left = New<DigialButton>(u"Left");
    t->Right = New<DigialButton>(u"Right");
    // The text names do not always follow the fields: SoftL is "L", Select is "A" and Back is "B".
    t->SoftL = New<DigialButton>(u"L");
    t->SoftR = New<DigialButton>(u"R");
    t->TriggerL = New<DigialButton>(u"TriggerL");
    t->TriggerR = New<DigialButton>(u"TriggerR");
    t->Start = New<DigialButton>(u"Start");
    t->Option = New<DigialButton>(u"Option");
    t->Select = New<DigialButton>(u"A");
    t->Back = New<DigialButton>(u"B");
    t->X = New<DigialButton>(u"X");
    t->Y = New<DigialButton>(u"Y");
    t->StickL = New<AnalogButton>(u"StickL");
    t->StickR = New<AnalogButton>(u"StickR");
    return t;
  }();
  return *table;
}

// Finds the image through the texture id in the sprite; null when the resource set or the sprite
// is missing, so the caller has to test it.
Ptr<ui::Image> SteamInputManager::GetMouseButtonImage(int32_t) {
  Ptr<ui::ResourceManager> set = ui::IApplication::GetResource();
  const Array<int32_t> s = GlyphSprite(Zudovave::RIGHT_CLICK);
  if (!set || s.IsNull()) return nullptr;
  return set->GetImage(s[Seb::SP_TEX_ID]);
}

void SteamInputManager::DrawButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t id,
                                   AddTouchDelegate method) {
  if (!OnDesktop()) return;
  {
    // The inner block ends the drawing object, and with it the pushed origin, before the hint is
    // registered.
    GlyphDrawing drawing(g, TOUCH_VALUE_CONTROLLER);
    drawing.Draw(Zudovave::BUTTON_GAMEPAD, x, y, GLYPH_SCALE);
    AddGlyphTouch(g, x, y, id, TOUCH_VALUE_CONTROLLER, method, OnLongPress);
  }
  const float r = ui::IApplication::GetScaleRatio(false);
  // The ratio is a percentage: with r 150 and x 114 the hint lands at 150 * (114 - 14) / 100 =
  // 150.
  Canvas::GetInstance()->SetJoystickButtonDraw(
      Canvas::JOYSTICK_INDEX_ZL,
      static_cast<int32_t>(r * static_cast<float>(x - HINT_OFFSET) / 100),
      static_cast<int32_t>(r * static_cast<float>(y - HINT_OFFSET) / 100), HINT_REGISTER_ID, 100);
}

void SteamInputManager::DrawKeyboardButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t id,
                                           AddTouchDelegate method) {
  if (!OnDesktop()) return;
  GlyphDrawing drawing(g, TOUCH_VALUE_KEYBOARD);
  drawing.Draw(Zudovave::BUTTON_KEYBOARD, x, y, GLYPH_SCALE);
  // The handler serves both uses: every event goes to the long-press check first, and a click also
  // opens the controller map.
  AddGlyphTouch(g, x, y, id, TOUCH_VALUE_KEYBOARD, method, [](Ptr<TouchEvent> e) {
    OnLongPress(e);
    if (e->type == TouchEvent::TYPE_CLICK) OpenControllerMap();
  });
}

void SteamInputManager::DrawReviewButton(Ptr<Graphics> g, int32_t x, int32_t y, float scale,
                                         int32_t anchor, int32_t id, AddTouchDelegate method,
                                         int32_t button) {
  if (!OnDesktop()) return;
  // -1 means the stored answer has not been read yet; afterwards the static value is used, so the
  // preferences are not asked on every draw.
  if (steamThanksState_ == -1) steamThanksState_ = io::PlayerPrefs::GetInt(PREF_STEAM_REVIEW, 0);
  if (steamThanksState_ == 1) return;
  const Array<int32_t> s = GlyphSprite(Zudovave::BUTTON_REVIEW);
  if (s.IsNull()) return;
  // From here on scale is the final factor for drawing, touch area and hint alike; the caller's 1
  // becomes 0.15.
  scale *= REVIEW_SCALE;
  // The sheet's origin is the glyph's centre.
  const int32_t halfW = static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_W] / 2));
  const int32_t halfH = static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_H] / 2));
  // Moves x from the anchored edge to the centre: a sprite 400 wide at 0.15 has a half width of
  // 30, so a left edge at 100 gives 130. With neither flag, x already is the centre.
  if (anchor & Graphics::ANCHOR_LEFT) {
    x += halfW;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= halfW;
  }
  if (anchor & Graphics::ANCHOR_TOP) {
    y += halfH;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y -= halfH;
  }
  // Created after the early returns and alive to the end of the method, so the button hint below
  // is drawn in absolute coordinates too.
  GlyphDrawing drawing(g, TOUCH_VALUE_REVIEW);
  drawing.Draw(Zudovave::BUTTON_REVIEW, x, y, scale);
  if (method) {
    Ptr<TouchOption> option =
        TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)
            ->Margin(REVIEW_MARGIN, REVIEW_MARGIN, REVIEW_MARGIN, REVIEW_MARGIN)
            ->Button(button, 0, 0, 0, REVIEW_HINT_SCALE);
    option->OnTouchEvent(OnReview);
    method(g, id, x + static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_TRANS_X])),
           y + static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_TRANS_Y])),
           static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_W])),
           static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_H])), TOUCH_VALUE_REVIEW,
           option);
  }
  // -1 stands for no controller button. The hint goes to the glyph's top right corner: with an
  // offset of -200 and a width of 400, 0.15 * 200 puts it 30 to the right of x.
  if (button != -1 && !Config::FRAMEWORK) {
    ui::Joystick::ShowButton(
        g, static_cast<ui::Joystick::Buttons>(button),
        scale * static_cast<float>(s[Seb::SP_W] + s[Seb::SP_TRANS_X]) + static_cast<float>(x),
        static_cast<float>(y +
                           static_cast<int32_t>(scale * static_cast<float>(s[Seb::SP_TRANS_Y]))),
        REVIEW_HINT_SCALE);
  }
}

// Turns an image whose visible pixels are all nearly white into a dark one. Calling it again
// changes nothing, because the inverted pixels fail the brightness test.
void SteamInputManager::Button::CreateVisibility(Ptr<ui::Image> img) {
  if (!img) return;
  const int32_t w = img->GetWidth();
  const int32_t h = img->GetHeight();
  Array<ui::EngineColor> pixels = img->GetNativePixels(0, 0, w, h);
  if (pixels.IsNull()) return;
  for (const ui::EngineColor& p : pixels) {
    // One visible pixel with a single darker channel is enough to leave the whole image alone;
    // fully transparent pixels have no say.
    if (p.a > 0 && (p.r < BRIGHT || p.g < BRIGHT || p.b < BRIGHT)) return;
  }
  for (ui::EngineColor& p : pixels) {
    if (p.a <= 0) continue;
    // Only the colour is inverted, 0.95 becoming 0.05; alpha stays, so soft edges keep their
    // shape.
    p.r = 1 - p.r;
    p.g = 1 - p.g;
    p.b = 1 - p.b;
  }
  // The loop changed only the array; this writes it back to the image.
  img->SetNativePixels(0, 0, w, h, pixels);
  img->Apply();
}

}  // namespace selka::tessel::input
