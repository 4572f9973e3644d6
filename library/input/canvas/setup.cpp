// The canvas's construction, its static tables, the painting bracket, the soft-key labels and the
// display properties.

#include <cmath>
#include <fstream>

#include "host/app/app.h"
#include "host/input/input.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/string_ex.h"
#include "library/input/canvas.h"
#include "library/input/joystick.h"
#include "library/media/font.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/mesh_manager.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using namespace host::input;
using native::SelkaPlugin;

namespace {

constexpr int32_t KEY_ASTERISK_CODE = '*';
constexpr int32_t KEY_HASH_CODE = '#';
constexpr int32_t KEY_A_CODE = 'a';
constexpr int32_t KEY_C_CODE = 'c';
constexpr int32_t KEY_D_CODE = 'd';
constexpr int32_t KEY_M_CODE = 'm';
constexpr int32_t KEY_S_CODE = 's';
constexpr int32_t KEY_W_CODE = 'w';
constexpr int32_t KEY_X_CODE = 'x';
constexpr int32_t KEY_Z_CODE = 'z';
// Function keys are counted on from kF1, so F11 lies ten codes after it; this holds only while the
// host numbers them in one unbroken run.
constexpr int32_t KEY_F11 = kF1 + 10;
constexpr int32_t KEY_F12 = kF1 + 11;
constexpr int32_t DIGIT_0 = '0';

constexpr int32_t DEPTH_PROBE_SIZE = 32;
constexpr int32_t DEPTH_BITS_HIGH = 24;
constexpr int32_t DEPTH_BITS_LOW = 16;

// Each inner list is a group of host codes, and onValidKeys_ keeps one flag per group. Digits come
// first, so a digit's group index equals the digit: index 7 holds kKeypad0 + 7 and the character
// code 55. The tail depends on the configuration and on the current application, so the list has
// to be rebuilt when those answers change.
std::vector<std::vector<int32_t>> BuildValidKeys() {
  std::vector<std::vector<int32_t>> groups;
  for (int32_t digit = 0; digit <= 9; digit++)
    groups.push_back({kKeypad0 + digit, DIGIT_0 + digit});
  groups.push_back({KEY_ASTERISK_CODE});
  groups.push_back({KEY_HASH_CODE});
  groups.push_back({kKeypadMultiply});
  groups.push_back({kKeypadDivide});
  groups.push_back({kUp, KEY_W_CODE});
  groups.push_back({kRight, KEY_D_CODE});
  groups.push_back({kDown, KEY_S_CODE});
  groups.push_back({kLeft, KEY_A_CODE});
  groups.push_back({kEscape});
  groups.push_back({kHome});
  groups.push_back({kBackspace});
  groups.push_back({KEY_M_CODE});
  groups.push_back({KEY_F11, KEY_Z_CODE});
  groups.push_back({KEY_F12, KEY_C_CODE});
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  // With no current application, meta keys count as on outside the editor and off inside it, and
  // paint mode counts as off.
  const bool metaKey = app ? app->IsMetaKeyEnable() : !Config::TESSEL_EDITOR;
  const bool paintMode = app && app->IsPaintModeEnable();
  const std::vector<int32_t> select = {kKeypadEnter, kSpace, KEY_Z_CODE, kReturn};
  if (Config::JOYSTICK_ENABLE) {
    // Each of the four branches adds exactly three groups, so the list has 27 entries whichever
    // one runs.
    groups.insert(groups.end(), {{kLeftShift}, {kRightShift}, select});
  } else if (Config::TESSEL_EDITOR && paintMode && metaKey) {
    groups.insert(groups.end(), {{kLeftControl}, {kRightControl}, select});
  } else if (metaKey) {
    groups.insert(groups.end(), {{kLeftShift}, {kRightShift}, select});
  } else {
    // Without meta keys, Z and X take the two places that shift or control hold in the other
    // branches, and Z therefore leaves the select group.
    groups.insert(groups.end(), {{KEY_Z_CODE}, {KEY_X_CODE}, {kKeypadEnter, kSpace, kReturn}});
  }
  return groups;
}

// Empty until BuildKeyGroups fills it. A rebuild replaces the contents behind the same reference,
// so iterators and references to single groups must not be kept across one.
std::vector<std::vector<int32_t>>& ValidKeys() {
  static std::vector<std::vector<int32_t>> groups;
  return groups;
}

String Lower(const String& label) {
  return label.IsNull() ? label : java::lang::StringEx::ToLowerCase(label);
}

// Labels are stored in lower case because FindSoftKey compares them with lowered slot texts. A
// duplicate, such as "BACK" after "Back", is dropped and the earlier entry keeps its place, which
// matters because list order is search priority.
void AddLabel(std::vector<String>& list, const String& label) {
  const String lower = Lower(label);
  for (const String& entry : list) {
    if (entry == lower) return;
  }
  list.push_back(lower);
}

String Trim(const String& text) {
  // Everything up to and including U+0020 is stripped at both ends, control characters too, so the
  // carriage return that getline leaves on a CRLF line goes as well. A full-width space stays.
  std::u16string_view view = text.View();
  while (!view.empty() && view.front() <= u' ') view.remove_prefix(1);
  while (!view.empty() && view.back() <= u' ') view.remove_suffix(1);
  return String::FromUtf16(view);
}

void RemoveLabel(std::vector<String>& list, const String& label) {
  const String lower = Lower(label);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == lower) {
      // Returning straight after the erase keeps the invalidated iterator from being used; one
      // match is enough since AddLabel admits no duplicates.
      list.erase(it);
      return;
    }
  }
}

}  // namespace

const std::vector<std::vector<int32_t>>& Canvas::VALID_KEYS() { return ValidKeys(); }

const std::array<std::array<int32_t, 3>, 22> Canvas::KEY_TO_JOYSTICK = {{
    {KEY_A, JOYSTICK_INDEX_A, 0},
    {KEY_B, JOYSTICK_INDEX_B, 0},
    {KEY_X, JOYSTICK_INDEX_X, 0},
    {KEY_Y, JOYSTICK_INDEX_Y, 0},
    {KEY_L, JOYSTICK_INDEX_L, 0},
    {KEY_R, JOYSTICK_INDEX_R, 0},
    {KEY_ZL, JOYSTICK_INDEX_ZL, 0},
    {KEY_ZR, JOYSTICK_INDEX_ZR, 0},
    {KEY_PLUS, JOYSTICK_INDEX_Plus, 0},
    {KEY_MINUS, JOYSTICK_INDEX_Minus, 0},
    {KEY_LEFT, JOYSTICK_INDEX_Left, 0},
    {KEY_UP, JOYSTICK_INDEX_Up, 0},
    {KEY_RIGHT, JOYSTICK_INDEX_Right, 0},
    {KEY_DOWN, JOYSTICK_INDEX_Down, 0},
    {KEY_LSTICK_LEFT, JOYSTICK_INDEX_StickLLeft, 0},
    {KEY_LSTICK_UP, JOYSTICK_INDEX_StickLUp, 0},
    {KEY_LSTICK_RIGHT, JOYSTICK_INDEX_StickLRight, 0},
    {KEY_LSTICK_DOWN, JOYSTICK_INDEX_StickLDown, 0},
    {KEY_RSTICK_LEFT, JOYSTICK_INDEX_StickRLeft, 0},
    {KEY_RSTICK_UP, JOYSTICK_INDEX_StickRUp, 0},
    {KEY_RSTICK_RIGHT, JOYSTICK_INDEX_StickRRight, 0},
    {KEY_RSTICK_DOWN, JOYSTICK_INDEX_StickRDown, 0},
}};

// A, B, Y and X are the controller's buttons 0, 1, 2 and 3 with X and Y crossed; L and R are 4
// and 5. The other inputs are axes.
const std::array<int32_t, Canvas::JOYSTICK_INDEX_MAX> Canvas::JOYSTICK_CODE = {
    kJoystickButton0,     kJoystickButton0 + 1, kJoystickButton0 + 3,
    kJoystickButton0 + 2, kJoystickButton0 + 4, kJoystickButton0 + 5};

Canvas::Canvas() : keypad_(New<Keypad>()), editorPad_(New<EditorPad>()) {}

// With make false this only looks, and gives null until some caller has created the canvas.
Ptr<Canvas> Canvas::GetInstance(bool make) {
  if (!instance_ && make) {
    BOOT_FIRST_DEBUG = Config::DEBUG;
    instance_ = New<Canvas>();
    // The instance is stored before Init runs, so code reached from Init that asks for the canvas
    // finds this one instead of starting a second.
    instance_->Init();
  }
  return instance_;
}

void Canvas::BuildKeyGroups() {
  ValidKeys() = BuildValidKeys();
  // The flags run parallel to the groups and must be resized with them; a rebuild also forgets
  // which groups were on.
  onValidKeys_.assign(ValidKeys().size(), false);
}

void Canvas::Init() {
  BuildKeyGroups();
  defaultFont_ = New<Font>();
  // Registration order sets the search priority of these labels. Half-width and full-width
  // spellings are listed separately, as lowering the case is not relied on to join them.
  for (const String& label :
       {String(u"戻る"), String(u"Back"), String(u"中止"), String(u"Cancel"), String(u"ｷｬﾝｾﾙ")}) {
    RegistBackSoftLabel(label);
  }
  for (const String& label : {String(u"メニュー"), String(u"ﾒﾆｭｰ"), String(u"Menu")}) {
    RegistMenuSoftLabel(label);
  }
  InitJoystick();
  InitScreenCursor();
  SetScreenPointer(static_cast<float>(host::ScreenWidth() / 2),
                   static_cast<float>(host::ScreenHeight() / 2));
  resetJoystickState();
  InitTouchEffect();
  keyStateSelectToAButton_ = Config::USE_FORMEDITOR || Config::FRAMEWORK;
  if (Config::TESSEL_EDITOR) {
    editorPad_ = New<EditorPad>();
    ReadEditorPad();
  }
  UpdateAdMobView();
  if (Ptr<IApplication> app = IApplication::GetCurrentApp()) {
    // The depth probe is handed to the application's update instead of running here, and without a
    // current application it is not queued at all. The callback looks the canvas up again and
    // captures nothing.
    app->RunOnUpdate([] { GetInstance()->ProbeDepthPrecision(); });
  }
}

// The editor's pad file names controller buttons from 1; the pad stores them from 0.
void Canvas::ReadEditorPad() {
  const char* folder = std::getenv("LOCALAPPDATA");
  if (folder == nullptr) folder = std::getenv("XDG_DATA_HOME");
  // With neither variable set there is nowhere to look, and the pad keeps the values it was
  // created with.
  if (folder == nullptr) return;
  std::ifstream file(std::string(folder) + "\\tessel_joystick.ini");
  // Where a backslash is not a path separator, the first name normally matches no file, so the
  // slash form is tried next. A successful open clears the stream's failed state, so the same
  // object can be reused.
  if (!file) file.open(std::string(folder) + "/tessel_joystick.ini");
  std::string line;
  while (std::getline(file, line)) {
    Array<String> parts = util::StringUtil::Split(String::FromUtf8(line), u"=", false);
    // Blank lines, section headers and other lines without an equals sign end here.
    if (parts.IsNull() || parts.Length() < 2) continue;
    const String name = Trim(parts[0]);
    String value = Trim(parts[1]);
    if (value.IsEmpty()) continue;
    const std::string digits = value.ToUtf8();
    char* end = nullptr;
    const long number = std::strtol(digits.c_str(), &end, 10);
    // Only a value that is a number to its last character is shifted: "3" is stored as "2". Other
    // text is stored as it stands, and EditorButton later answers false for it.
    if (!digits.empty() && end != nullptr && *end == '\0') {
      // Numbering in the file starts at 1, so 0 names no button and the field keeps its former
      // value.
      if (number == 0) continue;
      value = String::FromInt(number - 1);
    }
    // Unknown names give null and are ignored; when a name occurs twice, the later line wins.
    if (String* field = editorPad_->Field(name)) *field = value;
  }
}

// Returns a pointer into this pad, valid only as long as the pad lives. Names must match exactly,
// including case.
String* Canvas::EditorPad::Field(const String& name) {
  const std::pair<const char16_t*, String*> fields[] = {
      {u"Up", &Up},     {u"Right", &Right}, {u"Down", &Down}, {u"Left", &Left}, {u"A", &A},
      {u"B", &B},       {u"L", &L},         {u"R", &R},       {u"Num0", &Num0}, {u"Num1", &Num1},
      {u"Num2", &Num2}, {u"Num3", &Num3},   {u"Num4", &Num4}, {u"Num5", &Num5}, {u"Num6", &Num6},
      {u"Num7", &Num7}, {u"Num8", &Num8},   {u"Num9", &Num9}, {u"Mode", &Mode}};
  for (const auto& [fieldName, field] : fields) {
    if (name.View() == fieldName) return field;
  }
  return nullptr;
}

namespace {
// Turns a stored button number into a host key code and passes it to the given query: "2" asks
// about kJoystickButton0 + 2. Unset, negative or partly numeric names such as "2x" answer false
// without reaching the host.
bool EditorButton(const String& name, bool (*answer)(int)) {
  if (name.IsNull() || name.IsEmpty()) return false;
  const std::string digits = name.ToUtf8();
  char* end = nullptr;
  const long button = std::strtol(digits.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || button < 0) return false;
  return answer(kJoystickButton0 + static_cast<int>(button));
}
}  // namespace

bool Canvas::EditorPad::GetKey(const String& name) {
  // The qualified name is needed: inside this class a plain GetKey would find the member, not the
  // host's function.
  return EditorButton(name, host::input::GetKey);
}
bool Canvas::EditorPad::GetKeyDown(const String& name) {
  return EditorButton(name, host::input::GetKeyDown);
}
bool Canvas::EditorPad::GetKeyUp(const String& name) {
  return EditorButton(name, host::input::GetKeyUp);
}

// Drawings at rising depth, alternately red and green: with too coarse a depth buffer two
// neighbouring rows come out alike, and drawing falls back to 16 bits.
void Canvas::ProbeDepthPrecision() {
  if (!SelkaPlugin::SupportsDepth24() || Config::LOWDEPTH_TEST) {
    Offscreen::DepthBits = DEPTH_BITS_LOW;
    Graphics::SetDepthBits(DEPTH_BITS_LOW);
    return;
  }
  // The high setting goes in before the probe images are made and drawn, so the test runs at the
  // depth it is judging.
  Offscreen::DepthBits = DEPTH_BITS_HIGH;
  Graphics::SetDepthBits(DEPTH_BITS_HIGH);
  Ref<Image> target = Image::CreateImage(DEPTH_PROBE_SIZE, DEPTH_PROBE_SIZE, Image::Format::RGB24);
  // Both fills are as large as the target and each is drawn one row lower than the last. Row 5 is
  // thus covered by drawings 0 to 5 and should end green from drawing 5, while row 4 ends red from
  // drawing 4.
  std::array<Ref<Image>, 2> fills = {
      Image::CreateImage(target->GetWidth(), target->GetHeight(), Image::Format::RGB24),
      Image::CreateImage(target->GetWidth(), target->GetHeight(), Image::Format::RGB24)};
  fills[0]->Clear(Graphics::GetColorOfRGB(255, 0, 0));
  fills[1]->Clear(Graphics::GetColorOfRGB(0, 255, 0));
  Offscreen::Render(target, [&fills](Ptr<Graphics> g, Ptr<Offscreen> offscreen) {
    offscreen->Clear(0, 0, 0, 255);
    for (int32_t row = 0; row < DEPTH_PROBE_SIZE; row++) {
      g->SetDepth(static_cast<float>(row));
      g->DrawImage(fills[row % 2], 0, static_cast<float>(row));
    }
    return true;
  });
  const int32_t x = target->GetWidth() / 2;
  for (int32_t row = 1; row < target->GetHeight(); row++) {
    // A single equal pair is enough to settle on the low setting, so the scan stops there. If all
    // 31 comparisons differ, the high setting stays.
    if (target->GetARGBPixel(x, row) == target->GetARGBPixel(x, row - 1)) {
      Offscreen::DepthBits = DEPTH_BITS_LOW;
      Graphics::SetDepthBits(DEPTH_BITS_LOW);
      break;
    }
  }
  fills[1]->Dispose();
  fills[0]->Dispose();
  target->Dispose();
}

// ---- painting ----

void Canvas::MeshPass(Ptr<Graphics> g, int32_t meshId, bool begin, bool alter) {
  for (int32_t slot = 0; slot < g->GetMeshManagerCount(); slot++) {
    // A meshId of -1 selects every slot; another value selects that slot alone, and one beyond the
    // count selects nothing. Empty slots are passed over.
    if (meshId != -1 && slot != meshId) continue;
    Ptr<MeshManager> manager = g->GetMeshManager(slot);
    if (!manager) continue;
    if (begin) {
      manager->BeginMesh();
    } else if (alter) {
      manager->EndAlterRender();
    } else {
      manager->EndMesh();
    }
  }
}

// Opens a normal paint, which begins the chosen meshes; EndPaint must close it with the same
// meshId so that the same meshes are ended.
Ptr<Graphics> Canvas::BeginPaint(Ptr<Graphics> g, int32_t meshId) {
  return BeginRender(g, meshId, true);
}

void Canvas::EndPaint(Ptr<Graphics> g, int32_t meshId) { EndRender(g, meshId, false); }

// Opens a bracket without BeginMesh on any mesh. It has to be closed by EndAlterStaticRender,
// which finishes the meshes with EndAlterRender in place of EndMesh.
Ptr<Graphics> Canvas::BeginAlterStaticRender(Ptr<Graphics> g, int32_t meshId) {
  return BeginRender(g, meshId, false);
}

void Canvas::EndAlterStaticRender(Ptr<Graphics> g, int32_t meshId) { EndRender(g, meshId, true); }

// A caller may bring its own graphics or pass null to use the canvas's. The steps shared by both
// kinds of bracket are the render reset, the default font, the current mesh and the current
// graphics.
Ptr<Graphics> Canvas::BeginRender(Ptr<Graphics> g, int32_t meshId, bool paint) {
  if (!g) {
    // The canvas's own graphics cannot be nested: while it is in use, a second null request gets
    // null back, until EndRender releases it.
    if (graphics_) return nullptr;
    // The object is created once and reused by later paints; graphics_ being set is what marks a
    // paint as open.
    if (!graphicsBuffer_) graphicsBuffer_ = New<Graphics>();
    graphics_ = graphicsBuffer_;
    graphics_->Init(nullptr, nullptr, nullptr);
    g = graphics_;
  }
  // GUI mode skips the mesh work here and again in EndRender, so the mode must not change within a
  // bracket.
  if (paint && !g->IsRenderGUIMode()) MeshPass(g, meshId, true, false);
  g->ResetRender();
  g->SetFont(defaultFont_);
  if (meshId != -1 && !g->IsRenderGUIMode()) g->SetCurrentMeshManager(meshId);
  Graphics::SetCurrent(g);
  return g;
}

void Canvas::EndRender(Ptr<Graphics> g, int32_t meshId, bool alter) {
  // Null closes the canvas's own paint, and does nothing when none is open.
  if (!g) g = graphics_;
  if (!g) return;
  if (!g->IsRenderGUIMode()) {
    MeshPass(g, meshId, false, alter);
    // Changes are cleared on all mesh managers, even when meshId limited the pass above to one
    // slot.
    for (int32_t slot = 0; slot < g->GetMeshManagerCount(); slot++) {
      if (Ptr<MeshManager> manager = g->GetMeshManager(slot)) manager->ClearChanges();
    }
  }
  g->EndGLRender(true);
  // Only the canvas's own graphics is released; ending a bracket on a caller's graphics leaves an
  // open canvas paint untouched.
  if (g.Get() == graphics_.Get()) graphics_ = nullptr;
}

// ---- soft labels ----

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3,
                          const String& sk4) {
  // Only the requested labels change here; the shown ones follow at the next UpdateSoftLabel,
  // unlike the single-label overload, which updates at once.
  softLabel_ = {sk1, sk2, sk3, sk4};
}

void Canvas::SetSoftLabel(int32_t type, const String& label) {
  softLabel_.at(type) = label;
  UpdateSoftLabel();
}

void Canvas::UpdateSoftLabel() {
  for (size_t slot = 0; slot < softLabel_.size(); slot++) {
    if (!(showSoftLabel_[slot] == softLabel_[slot])) showSoftLabel_[slot] = softLabel_[slot];
  }
}

String Canvas::GetSoftLabel(int32_t id) { return showSoftLabel_.at(id); }

void Canvas::RegistBackSoftLabel(const String& label) { AddLabel(backSoftLabels_, label); }
void Canvas::RegistMenuSoftLabel(const String& label) { AddLabel(menuSoftLabels_, label); }
void Canvas::UnregistBackSoftLabel(const String& label) { RemoveLabel(backSoftLabels_, label); }
void Canvas::UnregistMenuSoftLabel(const String& label) { RemoveLabel(menuSoftLabels_, label); }

// The first registered label that a shown slot carries gives that slot's soft key.
int32_t Canvas::FindSoftKey(const std::vector<String>& labels, const std::array<String, 4>& shown,
                            int32_t slots) {
  static constexpr std::array<int32_t, 4> SOFT_KEYS = {KEY_SOFT1, KEY_SOFT2, KEY_SOFT3, KEY_SOFT4};
  std::array<String, 4> lower;
  for (int32_t slot = 0; slot < slots; slot++) lower[slot] = Lower(shown[slot]);
  // Labels form the outer loop, so registration order beats slot order. With "戻る" registered
  // before "Back" and slots showing "Back" and "戻る", the second slot wins and KEY_SOFT2 is
  // returned.
  for (const String& label : labels) {
    for (int32_t slot = 0; slot < slots; slot++) {
      if (!lower[slot].IsNull() && lower[slot] == label) return SOFT_KEYS[slot];
    }
  }
  // No soft key carries a registered label.
  return -1;
}

// Only the first two slots are searched; a back label in the third or fourth is not found.
int32_t Canvas::GetShowBackSoftKey() { return FindSoftKey(backSoftLabels_, showSoftLabel_, 2); }
int32_t Canvas::GetShowMenuSoftKey() { return FindSoftKey(menuSoftLabels_, showSoftLabel_, 2); }

// ---- display properties ----

void Canvas::SetAspectRatio(int32_t width, int32_t height) {
  // Kept as height per 100 units of width: 480 by 800 gives about 166.67.
  aspectRatio_ = static_cast<float>(height * 100) / static_cast<float>(width);
}

int32_t Canvas::GetWidth2() { return SelkaPlugin::GetWidth(); }

int32_t Canvas::GetHeight2() {
  Ptr<Canvas> canvas = GetInstance(false);
  // NaN stands for no ratio set; then, or before a canvas exists, the host's height is used.
  if (!canvas || std::isnan(canvas->aspectRatio_)) return SelkaPlugin::GetHeight();
  // The cast truncates, so the small addition keeps a product that lands just under a whole number
  // from losing a pixel: 166.67 at width 480 gives 800 and not 799.
  return static_cast<int32_t>(canvas->aspectRatio_ * static_cast<float>(GetWidth2()) / 100.0f +
                              0.01f);
}

int32_t Canvas::GetStatusBarHeight() { return SelkaPlugin::GetStatusBarHeight(); }
int32_t Canvas::GetStatusBarPosition() { return SelkaPlugin::GetStatusBarPosition(); }
bool Canvas::IsFullscreen() { return SelkaPlugin::IsFullscreen(); }
// The host draws without multisampling.
bool Canvas::IsLinearFilterEnable() { return false; }

}  // namespace selka::tessel::ui
