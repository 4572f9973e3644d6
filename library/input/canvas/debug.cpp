// The development overlays of debug builds: the screen size, typed keys and controller state, and
// the screen stack with each screen's soft labels.

#include <cstdio>

#include "host/input/input.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/media/font.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;

namespace {

// A row is two pixels higher than the font, which keeps the backgrounds of neighbouring rows
// apart.
constexpr int32_t DEBUG_FONT_SIZE = 36;
constexpr int32_t DEBUG_ROW = 38;
constexpr int32_t DEBUG_TOP = 112;
constexpr int32_t DEBUG_MARGIN = 8;
// The top byte is the opacity: white is solid and the black behind it half transparent.
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t HALF_BLACK = static_cast<int32_t>(0x80000000);

struct ControllerRow {
  const char16_t* label;
  int32_t index;
};

// The numbers are controller indices written out, so they must follow any change to the
// JOYSTICK_INDEX constants.
constexpr ControllerRow AXIS_ROWS[] = {
    {u"L-Stick-LR", 16}, {u"L-Stick-UD", 17}, {u"R-Stick-LR", 20}, {u"R-Stick-UD", 21}};
constexpr ControllerRow BUTTON_ROWS[] = {
    {u"Button A", 0},     {u"Button B", 1},   {u"Button X", 2},    {u"Button Y", 3},
    {u"Button L", 6},     {u"Button R", 7},   {u"Button ZL", 8},   {u"Button ZR", 9},
    {u"Button +", 10},    {u"Button -", 11},  {u"D-Pad Left", 12}, {u"D-Pad Up", 13},
    {u"D-Pad Right", 14}, {u"D-Pad Down", 15}};

String Bracketed(const String& label, const String& value) { return label + u"[" + value + u"]"; }

}  // namespace

void Canvas::DrawStringBG(Ptr<Graphics> g, const String& text, int32_t x, int32_t y,
                          int32_t fontSize, int32_t textColor, int32_t bgColor, int32_t anchor) {
  // Measures with the font that is current in g, so the caller must have pushed it already, and
  // fontSize should match it for the box to fit.
  const int32_t width = g->GetFont()->StringWidth(text);
  // FillRect knows no anchor, so the left edge is worked out here. Right-anchored text 100 wide at
  // x 232 gets a box from 132 to 232.
  const int32_t left = (anchor & Graphics::ANCHOR_RIGHT) != 0 ? x - width : x;
  g->SetColor(bgColor);
  g->FillRect(static_cast<float>(left), static_cast<float>(y + 1), static_cast<float>(width),
              static_cast<float>(fontSize));
  g->SetColor(textColor);
  g->DrawString(text, static_cast<float>(x), static_cast<float>(y), anchor);
}

void Canvas::DrawDebugInfo(Ptr<Graphics> g, int32_t dx, int32_t dy) {
  if (!Config::DEBUG) return;
  // -1 asks for the default place, the right margin or the top row, so it cannot be used as a real
  // coordinate.
  if (dx == -1) dx = GetWidth() - DEBUG_MARGIN;
  if (dy == -1) dy = DEBUG_TOP;
  g->PushFont(DEBUG_FONT_SIZE);
  try {
    const int32_t anchor = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP;
    // All rows are anchored at their right end, so dx is the right edge of the column and longer
    // texts grow to the left.
    auto row = [&](const String& text, int32_t y) {
      DrawStringBG(g, text, dx, y, DEBUG_FONT_SIZE, WHITE, HALF_BLACK, anchor);
    };
    row(u"Screen(" + String::FromInt(GetWidth()) + u"," + String::FromInt(GetHeight()) + u")", dy);
    row(Bracketed(u"Keyboard", String::FromUtf8(host::input::InputString())), dy + DEBUG_ROW);
    row(Bracketed(u"hasJoystick_", hasJoystick_ ? String(u"True") : String(u"False")),
        dy + 2 * DEBUG_ROW);
    if (Config::JOYSTICK_ENABLE) {
      // The first three rows are taken. With dy at 112 the axes start at 112 + 3 * 38 = 226, and
      // the buttons follow the four axes at 378.
      int32_t y = dy + 3 * DEBUG_ROW;
      for (const ControllerRow& axis : AXIS_ROWS) {
        char value[32];
        // The axis is read without the dead zone or guards, so small drift shows up here even when
        // the game ignores it.
        std::snprintf(value, sizeof value, "%.2f", GetJoystickAxis(axis.index));
        row(Bracketed(String::FromUtf16(axis.label), String::FromUtf8(value)), y);
        y += DEBUG_ROW;
      }
      for (const ControllerRow& button : BUTTON_ROWS) {
        // The raw button state is shown, so a button marked o here may still be reported as not
        // pressed by GetJoystickPress while a guard holds.
        row(Bracketed(String::FromUtf16(button.label),
                      GetJoystickButton(button.index, false) ? String(u"o") : String(u"x")),
            y);
        y += DEBUG_ROW;
      }
    }
  } catch (const Exception&) {
    // An overlay never disturbs the frame.
  }
  // Stands after the catch so that the font pushed above is taken off again even when a row threw.
  g->PopFont();
}

void Canvas::DrawDebugForm(Ptr<Graphics> g) {
  if (!Config::DEBUG) return;
  // The scale ratio is a percentage: 300 gives a font size of 36.
  const int32_t fontSize = static_cast<int32_t>(IApplication::GetScaleRatio(false) * 12 / 100);
  g->PushFont(fontSize);
  g->SetColor(WHITE);
  try {
    Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
    const int32_t count = manager ? manager->GetFormsNum() : 0;
    int32_t y = DEBUG_TOP;
    // The top screen has the last index, so the list runs from the bottom of the stack downwards
    // to the screen in front.
    for (int32_t index = 0; index < count; index++) {
      if (Ptr<form::FormBase> form = manager->GetForm(index)) {
        DrawStringBG(g,
                     form->ToString() + u"    SoftKey(" + form->GetLeftSoftLabel() + u"," +
                         form->GetRightSoftLabel() + u")",
                     DEBUG_MARGIN, y, fontSize, WHITE, HALF_BLACK,
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
      }
      // The row advances even when the index has no screen, so a gap in the list marks the empty
      // place and the other rows keep their positions.
      y += fontSize + 2;
    }
  } catch (const Exception&) {
    // An overlay never disturbs the frame.
  }
  // Balances PushFont on the exception path too, when the rest of the list is dropped.
  g->PopFont();
}

}  // namespace selka::tessel::ui
