/*
 * Turns touches on the game surface into selections and key clicks that screens can poll. Init
 * hooks the form into the surface, OnTouchEvent picks out arrows and dialog buttons, and Set
 * unpacks their value and hands it to SetTouchValue of the manager's top form, which need not be
 * the form that took the event. There a selection is stored or a key is clicked, and a screen's
 * Update can see the key through IsPushSoftLabel. Finish has to run after Init, since it removes
 * the hook that Init placed.
 */
#include "library/app/form/library_form_base.h"

#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace selka::tessel::form {

using surface::SurfaceBase;
using surface::SurfaceManagerBase;
using surface::TouchComponent;
using surface::TouchEvent;
using surface::TouchOption;
using surface::TouchValueAccessor;
using ui::Canvas;
using ui::IApplication;
using util::Language;
using util::StringUtil;

namespace {

constexpr uint32_t KIND_MASK = 0xFFFF0000u;
constexpr int32_t KIND_SHIFT = 16;
constexpr int32_t KIND_KEY = 1;
constexpr int32_t KIND_SELECT = 2;
constexpr int32_t KEY_BITS = 31;

// Shifting as unsigned keeps the sign bit from spreading: 0x20003 gives kind 2, and a type with
// its top bit set still gives a positive kind.
int32_t Kind(int32_t type) {
  return static_cast<int32_t>(static_cast<uint32_t>(type) >> KIND_SHIFT);
}
// Sign-extends the lower half so that negative values survive packing: Tv(VALUE_SELECT, -1) is
// 0x2FFFF, and this gives -1 again.
int32_t Low(int32_t value) { return static_cast<int16_t>(value & 0xFFFF); }
int32_t WithoutLow(int32_t type) {
  return static_cast<int32_t>(static_cast<uint32_t>(type) & KIND_MASK);
}

}  // namespace

bool LibraryFormBase::Init() {
  app_ = IApplication::GetCurrentApp();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  canvas_ = canvas;
  update_ = 0;
  draw_ = 0;
  SetFormManager(FormManagerBase::GetInstance());
  canvas->DecideKeyState();
  Ptr<SurfaceManagerBase> surfaces = canvas->GetSurfaceManager();
  if (surfaces) {
    // Takes the first surface whose type name contains "GameView". If none matches and view_ is
    // null, the form runs without a touch hook.
    for (const Ref<SurfaceBase>& s : surfaces->surfaceList_) {
      if (String::FromUtf8(s->TypeName()).View().find(u"GameView") != std::u16string_view::npos) {
        view_ = s;
        break;
      }
    }
  }
  if (view_) {
    // The surface keeps the hook; a screen that is gone leaves the event to the surface.
    const Weak<LibraryFormBase> self = Ptr<LibraryFormBase>(this);
    // `this` is the key under which Finish unregisters the hook. The weak capture keeps the hook
    // from holding the form alive.
    view_->RegistTouchEventHook(this, [self](Ptr<TouchEvent> e) {
      const Ptr<LibraryFormBase> form = self.Get();
      return !form || form->OnTouchEvent(e);
    });
  }
  return true;
}

bool LibraryFormBase::Update() {
  // Wraps one step before the int32 maximum: after 2147483646 comes 0, so the addition cannot
  // overflow.
  update_ = update_ + 1 >= COUNTER_WRAP ? 0 : update_ + 1;
  return true;
}

void LibraryFormBase::Draw(Ptr<ui::Graphics>) { draw_ = draw_ + 1 >= COUNTER_WRAP ? 0 : draw_ + 1; }

bool LibraryFormBase::Finish() {
  if (view_) view_->UnregistTouchEventHook(this);
  return true;
}

int32_t LibraryFormBase::GetTouchValue(int32_t type, int32_t) {
  return Kind(type) == KIND_SELECT ? select_ : 0;
}

// Kind 1 clicks the key bit that the value names; kind 2 stores the selection.
void LibraryFormBase::SetTouchValue(int32_t type, int32_t value) {
  switch (Kind(type)) {
    case KIND_SELECT:
      select_ = value;
      break;
    case KIND_KEY:
      // The mask keeps the shift between 0 and 31. A value of 20 clicks 1 << 20, which is
      // KEY_SELECT.
      Canvas::GetInstance()->KeyClick(ShiftLeft(1, value & KEY_BITS));
      break;
    default:
      break;
  }
}

// Events of other areas return true and stay with the surface. Arrow and dialog areas count as
// consumed even for event types that their handlers ignore.
bool LibraryFormBase::OnTouchEvent(Ptr<TouchEvent> e) {
  Ptr<TouchComponent> area = e->component;
  if (area->id == ID_ARROW) {
    OnTouchArrow(e->type, area->value, e);
    return false;
  }
  if (area->id == ID_DLGCMD) {
    OnTouchDlgCmd(e->type, area->value, e);
    return false;
  }
  return true;
}

void LibraryFormBase::OnTouchArrow(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  if (type == TouchEvent::TYPE_CLICK) Set(v, e->component);
}

// Entering a button moves the selection; releasing on it also clicks its key. The selection is set
// first, so whatever reacts to the key finds the new value.
void LibraryFormBase::OnTouchDlgCmd(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER) return;
  Set(v, e->component);
  if (type == TouchEvent::TYPE_UP)
    Canvas::GetInstance()->KeyClick(GetKey(e->component, KEY_SELECT));
}

// Accepts a bare kind or one already shifted: Join(2, 5) and Join(0x20000, 5) both give 0x20005. A
// type that fits in 16 signed bits is taken as bare.
int32_t LibraryFormBase::Join(int32_t type, int32_t v) {
  const int32_t kind = type == static_cast<int16_t>(type) ? type : ShiftRight(type, KIND_SHIFT);
  return ShiftLeft(kind, KIND_SHIFT) | (v & 0xFFFF);
}

// Sends the main value first, unless its kind is 0, then each packed extra value of the area's
// option in array order. One touch can therefore set several values, and a later one of the same
// kind wins in this class's SetTouchValue.
void LibraryFormBase::Set(TouchValueAccessor& va, int32_t type, int32_t value,
                          Ptr<TouchComponent> c) {
  if (WithoutLow(type) != 0) va.SetTouchValue(WithoutLow(type), value);
  if (!c || !c->option || c->option->extendValues.IsNull()) return;
  for (int32_t item : c->option->extendValues) va.SetTouchValue(WithoutLow(item), Low(item));
}

void LibraryFormBase::Set(TouchValueAccessor& va, int32_t value, Ptr<TouchComponent> c) {
  Set(va, WithoutLow(value), Low(value), c);
}

// The receiver is the top form, looked up at the time of the call; without one the value is
// dropped.
void LibraryFormBase::Set(int32_t value, Ptr<TouchComponent> c) {
  Ptr<FormBase> top = GetTouchValueAccessor();
  if (top) Set(*top, value, c);
}

void LibraryFormBase::Set(int32_t type, int32_t value, Ptr<TouchComponent> c) {
  Ptr<FormBase> top = GetTouchValueAccessor();
  if (top) Set(*top, type, value, c);
}

int32_t LibraryFormBase::Get(TouchValueAccessor& va, int32_t type) {
  return va.GetTouchValue(WithoutLow(type), 0);
}

// Without a top form this gives 0, which a caller cannot tell from a stored selection of 0.
int32_t LibraryFormBase::Get(int32_t type) {
  Ptr<FormBase> top = GetTouchValueAccessor();
  return top ? Get(*top, type) : 0;
}

Ptr<FormBase> LibraryFormBase::GetTouchValueAccessor() {
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  return manager ? manager->GetTopForm() : nullptr;
}

// Uses the first key of the area's option; a missing option or a null or empty key list falls back
// to defaultKey.
int32_t LibraryFormBase::GetKey(Ptr<TouchComponent> c, int32_t defaultKey) {
  if (c && c->option && !c->option->keys.IsNull() && c->option->keys.Length() > 0) {
    return c->option->keys[0];
  }
  return defaultKey;
}

// Accepts the direct key or the soft key whose slot currently shows this label. Slots 0, 1 and 2
// pair with KEY_SOFT1, KEY_SOFT2 and KEY_SOFT3, so a screen may put its label in any of them.
bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int32_t key) {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->CheckKeyPulse(key)) return true;
  if (canvas->GetSoftLabel(0) == softlabel && canvas->CheckKeyPulse(KEY_SOFT1)) return true;
  if (canvas->GetSoftLabel(1) == softlabel && canvas->CheckKeyPulse(KEY_SOFT2)) return true;
  return canvas->GetSoftLabel(2) == softlabel && canvas->CheckKeyPulse(KEY_SOFT3);
}

void LibraryFormBase::AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t value, Ptr<TouchOption> option) {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (!app) return;
  Ptr<FormManagerBase> manager = app->GetFormManager();
  if (!manager) return;
  Ptr<SurfaceBase> surface = SurfaceManagerBase::currentSurface_.Get();
  // A form drawn beneath the top one registers nothing, so its areas cannot take touches meant for
  // the screen above it.
  if (!surface || manager->GetCurrentForm() != manager->GetTopForm()) return;
  surface->AddTouchComponent(id, x, y, w, h, value, option);
}

void LibraryFormBase::AddTouch(Ptr<ui::Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w,
                               int32_t h, int32_t value, Ptr<TouchOption> option) {
  // Moves the position by the drawing origin, so callers pass the same coordinates they draw with;
  // the size is unchanged.
  AddTouch(id, x + g->GetOriginX(), y + g->GetOriginY(), w, h, value, option);
}

void LibraryFormBase::AddTouch(int32_t id, Ptr<TouchOption> option) {
  const std::array<int32_t, 2> screen = ScreenSize();
  AddTouch(id, 0, 0, screen[0], screen[1], 0, option);
}

std::array<int32_t, 2> LibraryFormBase::ScreenSize() {
  // The ratio is a percentage: a width of 480 at ratio 200 gives 240 form units.
  const float ratio = IApplication::GetScaleRatio(false);
  return {FloatToInt(static_cast<float>(IApplication::GetWidth()) * 100.0f / ratio),
          FloatToInt(static_cast<float>(IApplication::GetHeight()) * 100.0f / ratio)};
}

String LibraryFormBase::LT(const String& text) { return Language::TranslateText(text, true); }

String LibraryFormBase::LT(const String& text, const Array<String>& arg) {
  // Translation comes before filling in, so the lookup uses the text with its placeholders, not
  // one that varies with the arguments.
  return Replace(Language::TranslateText(text, true), arg);
}

String LibraryFormBase::LT(const String& text, int64_t arg) {
  return LT(text, Array<String>::Of({String::FromInt(arg)}));
}

String LibraryFormBase::Replace(const String& text, const Array<String>& arg) {
  String value = text;
  // Argument i replaces "<i>": "<0>/<1>" with 3 and 10 becomes "3/10". The passes run in order
  // over the growing result, and placeholders without an argument stay in the text.
  for (int32_t i = 0; i < arg.Length(); ++i) {
    value = StringUtil::Replace(value, u"<" + String::FromInt(i) + u">", arg[i]);
  }
  return value;
}

String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

}  // namespace selka::tessel::form
