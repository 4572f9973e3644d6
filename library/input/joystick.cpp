/*
 * Answers key queries by button through the canvas and draws button hints when IsShown says a
 * controller is in use. Once-only hints live in one list, loaded from PlayerPrefs on first use and
 * written back whenever an entry is added or hidden. Drawing such a hint creates or finds its
 * entry and stamps it with the frame number; UpdateOnceButtons later compares that stamp with the
 * current frame to decide whether the hint has been seen. A hidden entry stays in the list, which
 * is what stops the hint from returning.
 */
#include "library/input/joystick.h"

#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/io/player_prefs.h"
#include "library/lang/language.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using common::cfg::Platforms;
using io::PlayerPrefs;

namespace {

// A hint glyph is 34 percent of the drawing scale; scales that round to 100 % draw unscaled.
constexpr int32_t GLYPH_SCALE = 34;
// Bounds in hundredths of a percent, as GLYPH_SCALE times scaleRatio gives them. Ratios 295 to 297
// (10030 to 10098) draw unscaled, while 294 gives 9996 and is scaled by 0.99.
constexpr int32_t UNSCALED_LOW = 10000;
constexpr int32_t UNSCALED_HIGH = 10100;
constexpr float ZLZR_GAP = 12;

// Allocated once and never deleted, so the list stays usable while other static objects are being
// destroyed at exit.
std::vector<Ref<Joystick::OnceButton>>& OnceButtonList() {
  static auto* list = new std::vector<Ref<Joystick::OnceButton>>();
  return *list;
}

// Without a form the prefix is empty, so the hint "ok" is filed as "_ok".
String FormKey(Ptr<form::FormBase> form) { return form ? form->GetTypeName() : String(u""); }

}  // namespace

int32_t Joystick::KeyCode(Buttons button) {
  switch (button) {
    case Buttons::A:
      return KeyBits::KEY_A;
    case Buttons::B:
      return KeyBits::KEY_B;
    case Buttons::X:
      return KeyBits::KEY_X;
    case Buttons::Y:
      return KeyBits::KEY_Y;
    case Buttons::L:
      return KeyBits::KEY_L;
    case Buttons::R:
      return KeyBits::KEY_R;
    case Buttons::ZL:
      return KeyBits::KEY_ZL;
    case Buttons::ZR:
      return KeyBits::KEY_ZR;
    default:
      return 0;
  }
}

bool Joystick::CheckKeyPulse(Buttons button) {
  // None is turned away first, because KeyCode would give 0 for it, which is no key bit. The two
  // checks below do the same.
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyPulse(KeyCode(button));
}
bool Joystick::CheckKeyState(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyState(KeyCode(button));
}
bool Joystick::CheckKeyRepeat(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyRepeat(KeyCode(button));
}

// In the editor the target platform or the language setting decides; elsewhere the last input
// device does. A device not yet known counts as a controller on the consoles and on x86, but not
// on other platforms.
bool Joystick::IsShown() {
  const Platforms platform = Config::Platform();
  if (Config::TESSEL_EDITOR) {
    if (platform == Platforms::NSwitch || platform == Platforms::PS4 ||
        platform == Platforms::x86) {
      return true;
    }
    return util::Language::IsJoystickEmulation();
  }
  const auto device = Canvas::GetInstance()->GetCurrentInputDevice();
  const bool unknown = device == Canvas::InputDevices::Unknown;
  if (platform == Platforms::NSwitch || platform == Platforms::PS4) {
    return unknown || device == Canvas::InputDevices::Joystick;
  }
  if (unknown && platform == Platforms::x86) return true;
  return device == Canvas::InputDevices::Joystick;
}

void Joystick::ShowButton(Ptr<Graphics> g, Buttons button, float x, float y, int32_t scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  const int32_t s = GLYPH_SCALE * scaleRatio;
  const int32_t frame = static_cast<int32_t>(button);
  if (s >= UNSCALED_LOW && s < UNSCALED_HIGH) {
    R::Library::Zudovave::DrawButtons(g, static_cast<int32_t>(x), static_cast<int32_t>(y), frame, 0,
                                      true);
    return;
  }
  // The integer division drops fractions of a percent: ratio 100 gives 3400 and 0.34, while 75
  // gives 2550 and 0.25.
  const float scale = static_cast<float>(s / 100) / 100.0f;
  g->PushMatrix(Matrix::ScaleTemporary(scale, scale));
  R::Library::Zudovave::DrawButtons(g, static_cast<int32_t>(x), static_cast<int32_t>(y), frame, 0,
                                    true);
  g->PopMatrix();
}

void Joystick::ShowFadeButton(Ptr<Graphics> g, Buttons button, float x, float y, int32_t registerID,
                              int32_t scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const float scale = g->GetScale();
  // The canvas takes whole screen positions, so origin and scale are applied here, with scale as a
  // percentage: scale 200, origin 10 and x 20 give 60.
  const int32_t screenX =
      static_cast<int32_t>(scale * (static_cast<float>(g->GetOriginX()) + x) / 100);
  const int32_t screenY =
      static_cast<int32_t>(scale * (static_cast<float>(g->GetOriginY()) + y) / 100);
  // The offset is switched off just around this call, so the position computed above is registered
  // without it.
  canvas->SetSteamOffsetEnable(false);
  canvas->SetJoystickButtonDraw(static_cast<int32_t>(button), screenX, screenY, registerID,
                                scaleRatio);
  canvas->SetSteamOffsetEnable(true);
}

std::vector<Ref<Joystick::OnceButton>>& Joystick::GetOnceButtons() {
  std::vector<Ref<OnceButton>>& list = OnceButtonList();
  if (onceButtonsLoaded_) return list;
  // Set before reading, so an empty or missing preference also counts as loaded and is not read
  // again.
  onceButtonsLoaded_ = true;
  const String text = PlayerPrefs::GetString(String(ONCEBUTTON_PREF_KEY), u"");
  Array<String> lines = util::StringUtil::Split(text, u"\n", true);
  if (lines.IsNull()) return list;
  for (int32_t index = 0; index < lines.Length(); index++) {
    if (lines[index].IsNull() || lines[index].IsEmpty()) continue;
    Ref<OnceButton> button = New<OnceButton>();
    button->Unpack(lines[index]);
    list.push_back(button);
  }
  return list;
}

void Joystick::ShowOnceButton(Ptr<Graphics> g, Buttons button, float x, float y, const String& key,
                              int32_t scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> form = manager ? manager->GetCurrentForm() : nullptr;
  // The form's type name scopes the key, so two screens of one type share a hint and different
  // types may reuse a key.
  const String fullKey = FormKey(form) + u"_" + key;
  Ptr<OnceButton> found;
  for (const Ref<OnceButton>& entry : GetOnceButtons()) {
    if (entry->key_ == fullKey && entry->button_ == button) {
      found = entry;
      break;
    }
  }
  if (found) {
    // An entry loaded from storage has no form, and an earlier form may be gone; both are bound to
    // the current one. A living form is not replaced.
    if (!found->form_.Lock()) found->form_ = form;
  } else {
    Ref<OnceButton> entry = New<OnceButton>();
    entry->button_ = button;
    entry->key_ = fullKey;
    entry->visible_ = true;
    entry->form_ = form;
    GetOnceButtons().push_back(entry);
    found = entry;
    // Saved at once, so the hint is on record as still visible even if the program ends before it
    // is seen.
    SaveOnceButtons();
  }
  if (found->visible_) {
    ShowButton(g, button, x, y, scaleRatio);
    // Only a real drawing is stamped; UpdateOnceButtons depends on that.
    found->lastDrawFrame_ = IApplication::TotalFrames();
  }
}

void Joystick::ShowOnceButtonZLZR(Ptr<Graphics> g, float x, float y, float width, const String& key,
                                  int32_t scaleRatio) {
  // Both hints can share one key because entries are matched by button too. With x 100 and width
  // 200 they are drawn at 88 and 312.
  ShowOnceButton(g, Buttons::ZL, x - ZLZR_GAP, y, key, scaleRatio);
  ShowOnceButton(g, Buttons::ZR, x + width + ZLZR_GAP, y, key, scaleRatio);
}

void Joystick::SaveOnceButtons() {
  // Saving before the list is loaded would overwrite the stored hints with an empty text.
  if (!onceButtonsLoaded_) return;
  String text = u"";
  bool first = true;
  for (const Ref<OnceButton>& entry : OnceButtonList()) {
    if (!first) text += u"\n";
    text += entry->Pack();
    first = false;
  }
  PlayerPrefs::SetString(String(ONCEBUTTON_PREF_KEY), text);
  PlayerPrefs::Save();
}

// A hint is seen once its screen is on top without drawing it again, or once its screen is gone.
void Joystick::UpdateOnceButtons() {
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> top = manager ? manager->GetTopForm() : nullptr;
  const int32_t frame = IApplication::TotalFrames();
  for (const Ref<OnceButton>& entry : GetOnceButtons()) {
    if (!entry->visible_) continue;
    Ref<form::FormBase> form = entry->form_.Lock();
    // No form to judge by, as with an entry loaded from storage and not drawn in this run, so it
    // stays visible.
    if (!form) continue;
    bool hide = !form->IsAlive();
    // A missing drawing counts only when the form is topmost, passes CheckMainWindow and the
    // manager is not waiting. The stamp must equal the current frame number for the hint to stay,
    // so this has to run before the counter moves past the last drawing.
    if (!hide && form->CheckMainWindow() && form.Get() == top.Get() && manager &&
        !manager->IsWait() && entry->lastDrawFrame_ != frame) {
      hide = true;
    }
    if (hide) {
      entry->visible_ = false;
      SaveOnceButtons();
    }
  }
}

void Joystick::ResetOnceButtons() {
  PlayerPrefs::DeleteKey(String(ONCEBUTTON_PREF_KEY));
  PlayerPrefs::Save();
  // The loaded flag stays set, so the list begins empty and each hint is created afresh, visible,
  // when next drawn.
  if (onceButtonsLoaded_) OnceButtonList().clear();
}

// Gives button, key and visibility, such as "0,Title_ok,1". The key must hold no comma or newline,
// since those separate fields and entries when the text is read back.
String Joystick::OnceButton::Pack() {
  return String::FromInt(static_cast<int32_t>(button_)) + u"," + key_ + u"," +
         (visible_ ? u"1" : u"0");
}

void Joystick::OnceButton::Unpack(const String& src) {
  Array<String> fields = util::StringUtil::Split(src, u",", false);
  if (fields.IsNull() || fields.Length() < 3) {
    // A damaged line: a hint that is no longer shown.
    visible_ = false;
    // The button stays None, which ShowOnceButton refuses, so such an entry never matches a hint.
    return;
  }
  const std::string number = fields[0].ToUtf8();
  button_ = static_cast<Buttons>(std::atoi(number.c_str()));
  key_ = fields[1];
  visible_ = fields[2] == u"1";
}

}  // namespace selka::tessel::ui
