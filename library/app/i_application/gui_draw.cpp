// The drawing of the built-in dialog and text input, over the game's picture in the GUI pass. The
// engine has no widget skin, so the library draws them itself in its own window art: a dimmed
// screen, a framed dark box with a title, the text field or the message, and a row of buttons.
// The focused control is lit; the mouse focuses the field and clicks the buttons, typed text and
// Backspace edit the field.

#include <algorithm>
#include <cmath>
#include <string>

#include "host/input/input.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

using R::Library::Zudovave;

namespace {

constexpr int32_t FONT_SIZE = 20;
constexpr int32_t MESSAGE_FONT_SIZE = 12;
constexpr int32_t DESIGN_W = 240;
constexpr float INPUT_BOX_W = 240;
constexpr float DIALOG_BOX_W = 244;
// The text field is one line of the input font with a little room around it.
constexpr float FIELD_H = 30;
constexpr float ROW_H = 28;
constexpr float BUTTON_GAP = 8;
// The height of a button bar of the window art, and the largest caption that fits in it.
constexpr float BAR_H = 20;
constexpr int32_t CAPTION_MAX = 16;
// The bar's visible part is its top 16 pixels.
constexpr float BAR_MIDDLE = 7;
constexpr int32_t FRAME_BORDER = 8;
constexpr int32_t BUTTON_FRAME = 1;
constexpr int32_t BUTTON_FRAME_FOCUS = 2;
constexpr int32_t DIM = static_cast<int32_t>(0x80000000u);
constexpr int32_t BOX = static_cast<int32_t>(0xFF1A1A1Fu);
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t TITLE_COLOR = static_cast<int32_t>(0xFFFAFAE1u);
constexpr int32_t TEXT_COLOR = static_cast<int32_t>(0xFF2C150Au);
constexpr int32_t FOCUS_COLOR = static_cast<int32_t>(0xFF30B5ECu);
// The caret blinks at half a second.
constexpr int64_t CARET_MILLIS = 500;
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

struct Area {
  float x, y, w, h;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The mouse in drawing units, and whether its left button went down in this frame.
struct Click {
  float x = 0, y = 0;
  bool down = false;
};

Click MouseClick(float unitsPerPixel) {
  const host::input::Position p = host::input::MousePosition();
  Click click;
  click.x = p.x * unitsPerPixel;
  click.y = (static_cast<float>(IApplication::GetHeight()) - p.y) * unitsPerPixel;
  click.down = host::input::GetMouseButtonDown(host::input::kLeftButton);
  return click;
}

// A button of the window art with its caption, lit while focused. The art's bar is 20 pixels
// high at any scale, so the caption is at most 16 pixels.
void DrawButton(Ptr<Graphics> g, const Area& a, const String& label, bool focus, int32_t size) {
  const float top = a.y + (a.h - BAR_H) / 2;
  if (Ptr<Seb> sheet = Zudovave::Window()) {
    sheet->DrawHorizontalLayer(g, a.x, top, static_cast<int32_t>(a.w),
                               focus ? BUTTON_FRAME_FOCUS : BUTTON_FRAME, 0);
  }
  g->PushFont(std::min(size, CAPTION_MAX));
  g->DrawString(label, a.x + a.w / 2, top + BAR_MIDDLE, CENTRED, focus ? FOCUS_COLOR : TEXT_COLOR);
  g->PopFont();
}

// The frame of the window art around a box, and the box itself.
void DrawBox(Ptr<Graphics> g, const Area& a, float border) {
  if (Ptr<Seb> sheet = Zudovave::Window()) {
    sheet->DrawRectLayer(g, a.x - FRAME_BORDER, a.y - FRAME_BORDER, a.w + 2 * FRAME_BORDER,
                         a.h + 2 * FRAME_BORDER, 0, 0);
  }
  g->FillRect(a.x - border, a.y - border, a.w + 2 * border, a.h + 2 * border, BOX);
}

}  // namespace

void IApplication::InitGUI(float scale) {
  if (!guiStylesMade_) {
    guiStylesMade_ = true;
    m_boxState_ = WHITE;
    m_inputStyle = {FloatToInt(scale * FONT_SIZE), TEXT_COLOR, false};
    m_buttonStyle = {FloatToInt(scale * FONT_SIZE), TEXT_COLOR, true};
    m_boxStyle = {FloatToInt(scale * FONT_SIZE), TITLE_COLOR, true};
    m_labelStyle = {FloatToInt(scale * FONT_SIZE), TITLE_COLOR, true};
    m_messageStyle = {FloatToInt(scale * MESSAGE_FONT_SIZE), TITLE_COLOR, true};
  }
  const bool changed = scale != inputScale_;
  if (changed) {
    inputScale_ = scale;
    m_inputStyle.fontSize = FloatToInt(scale * FONT_SIZE);
    m_buttonStyle.fontSize = FloatToInt(scale * FONT_SIZE);
    m_labelStyle.fontSize = FloatToInt(scale * FONT_SIZE);
    m_messageStyle.fontSize = FloatToInt(scale * MESSAGE_FONT_SIZE);
  }
  if (changed || guiResetFontSize_) {
    guiResetFontSize_ = false;
    m_buttonStyle.fontSize = FloatToInt(inputScale_ * static_cast<float>(guiFontSizeButton_));
    m_labelStyle.fontSize = FloatToInt(inputScale_ * static_cast<float>(guiFontSizeLabel_));
  }
}

int32_t IApplication::GetGUIScale() {
  return std::max(1, std::min(GetWidth(), GetHeight()) / DESIGN_W);
}

void IApplication::DrawGUI() {
  if (guiMode_ == GUI_MODE_NONE || UpdateGUI()) return;
  const int32_t scale = GetGUIScale();
  InitGUI(static_cast<float>(scale));
  Ptr<Canvas> canvas = Canvas::GetInstance();
  Graphics::InitGUIGroup();
  Ptr<Graphics> g = canvas->BeginPaint();
  if (g) {
    // The sizes are in the GUI's pixels; the drawing counts in logical units.
    const float unitsPerPixel = 100.0f / GetScaleRatio(false);
    const float s = static_cast<float>(scale) * unitsPerPixel;
    const float w = static_cast<float>(GetWidth()) * unitsPerPixel;
    const float h = static_cast<float>(GetHeight()) * unitsPerPixel;
    const Click click = MouseClick(unitsPerPixel);
    if (guiMode_ == GUI_MODE_INPUT) {
      g->FillRect(0, 0, 2 * w, 2 * h, DIM);
      DrawGUIInput(g, s, w, h, click.x, click.y, click.down);
    } else {
      g->FillRect(0, 0, w, h, DIM);
      DrawGUIDialog(g, s, w, h, click.x, click.y, click.down);
    }
    guiResetFocus_ = false;
  }
  canvas->EndPaint();
  Graphics::EndGUIGroup();
}

// The field keeps what is typed while it has the focus; Backspace takes the last character.
void IApplication::EditGUIInput() {
  if (guiSelect_ != 0 || ImeComposition()) return;
  std::u16string text(inputText_.View());
  const std::string& typed = host::input::InputString();
  if (!typed.empty()) text += String::FromUtf8(typed).View();
  if (KInput::GetKeyDown(host::input::kBackspace) && !text.empty()) {
    const bool pair = text.size() >= 2 && text.back() >= 0xDC00 && text.back() <= 0xDFFF;
    text.resize(text.size() - (pair ? 2 : 1));
  }
  if (text != inputText_.View()) inputText_ = String::FromUtf16(text);
}

void IApplication::DrawGUIInput(Ptr<Graphics> g, float s, float w, float h, float clickX,
                                float clickY, bool clicked) {
  EditGUIInput();
  const Area box{w / 2 - INPUT_BOX_W * s / 2, h / 2 - BOX_H * s / 2, INPUT_BOX_W * s, BOX_H * s};
  DrawBox(g, box, s);

  const Area title{box.x, box.y + 5 * s, box.w, LABEL_H * s};
  g->PushFont(m_labelStyle.fontSize);
  TextLayout::Draw(g, inputTitle_, title.x, title.y, title.w, title.h, m_labelStyle.color, 0,
                   CENTRED, false);
  g->PopFont();

  const Area field{w / 2 - INPUTFIELD_W * s / 2, title.y + title.h + OFFSET * s - 5 * s,
                   INPUTFIELD_W * s, FIELD_H * s};
  const bool fieldFocus = guiSelect_ == 0;
  g->FillRect(field.x, field.y, field.w, field.h, m_boxState_);
  g->DrawRect(field.x, field.y, field.w - 1, field.h - 1, fieldFocus ? FOCUS_COLOR : TEXT_COLOR);
  g->PushFont(m_inputStyle.fontSize);
  g->PushClip(field.x + 2, field.y, field.w - 4, field.h);
  const float textW = static_cast<float>(g->GetFont()->StringWidth(inputText_));
  // A text longer than the field shows its end, where the caret is.
  const float textX = std::min(field.x + 4 * s, field.x + field.w - 6 * s - textW);
  g->DrawString(inputText_, textX, field.y + field.h / 2,
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE, m_inputStyle.color);
  if (fieldFocus && (java::lang::JSystem::CurrentTimeMillis() / CARET_MILLIS) % 2 == 0) {
    g->FillRect(textX + textW + s, field.y + 5 * s, s, field.h - 10 * s, m_inputStyle.color);
  }
  g->PopClip();
  g->PopFont();

  const float bw = BUTTON_W * s;
  const float by = box.y + box.h - 5 * s - ROW_H * s;
  const Area negative{w / 2 - bw - BUTTON_GAP * s / 2, by, bw, ROW_H * s};
  const Area positive{w / 2 + BUTTON_GAP * s / 2, by, bw, ROW_H * s};
  DrawButton(g, negative, inputNegative_, guiSelect_ == 1, m_buttonStyle.fontSize);
  DrawButton(g, positive, inputPositive_, guiSelect_ == 2, m_buttonStyle.fontSize);

  if (!clicked) return;
  if (field.Contains(clickX, clickY)) {
    guiSelect_ = 0;
  } else if (negative.Contains(clickX, clickY)) {
    EndGUI_InputCancel();
  } else if (positive.Contains(clickX, clickY)) {
    EndGUI_InputOK();
  }
}

void IApplication::DrawGUIDialog(Ptr<Graphics> g, float s, float w, float h, float clickX,
                                 float clickY, bool clicked) {
  const Area box{w / 2 - DIALOG_BOX_W * s / 2, h / 2 - MESSAGE_BOX_H * s / 2, DIALOG_BOX_W * s,
                 MESSAGE_BOX_H * s};
  DrawBox(g, box, s);
  const Area titleBox{box.x, box.y, box.w, LABEL_H * s};
  const Area messageBox{box.x, titleBox.y + titleBox.h + s, box.w, box.h - titleBox.h - s};
  // The title sits in a band of its own above the message.
  g->FillRect(box.x, titleBox.y + titleBox.h, box.w, s, m_boxState_);

  g->PushFont(m_labelStyle.fontSize);
  TextLayout::Draw(g, inputTitle_, titleBox.x, titleBox.y + 4 * s, titleBox.w, titleBox.h - 4 * s,
                   m_labelStyle.color, 0, CENTRED, false);
  g->PopFont();

  const int32_t n = inputButtonsResult_.IsNull() ? 0 : inputButtonsResult_.Length();
  const float bw = std::min(BUTTON_W * s, BUTTON_MAX_W * s);
  const float by = box.y + box.h - 4 * s - ROW_H * s;
  // The message scrolls with the wheel when it is taller than its view.
  const Area view{w / 2 - INPUTFIELD_W * s / 2, messageBox.y + s, INPUTFIELD_W * s,
                  std::min(by - 4 * s - messageBox.y - s, DIALOG_BOX_W * s)};
  g->PushFont(m_messageStyle.fontSize);
  Ref<TextLayout> layout = New<TextLayout>(true, false);
  layout->SetSize(view.w, -1);
  layout->SetLineSpace(2);
  layout->SetColor(m_messageStyle.color);
  layout->SetAnchor(Graphics::ANCHOR_CENTER);
  layout->SetText(inputText_);
  layout->Flush();
  const float textH = static_cast<float>(layout->GetHeight());
  const float overflow = std::max(0.0f, textH - view.h);
  guiScroll_ = std::clamp(guiScroll_ - host::input::MouseScrollDelta().y * 12 * s, 0.0f, overflow);
  g->PushClip(view.x, view.y, view.w, view.h);
  layout->Draw(g, view.x, view.y + std::max(0.0f, (view.h - textH) / 2) - guiScroll_);
  g->PopClip();
  g->PopFont();

  const float rowW = static_cast<float>(n) * bw + static_cast<float>(std::max(0, n - 1)) * 4 * s;
  for (int32_t i = 0; i < n; i++) {
    const Area button{w / 2 - rowW / 2 + static_cast<float>(i) * (bw + 4 * s), by, bw, ROW_H * s};
    const String label = !inputButtonsText_.IsNull() && i < inputButtonsText_.Length()
                             ? inputButtonsText_[i]
                             : String(u"");
    DrawButton(g, button, label, i == guiSelect_, m_buttonStyle.fontSize);
    if (clicked && button.Contains(clickX, clickY)) {
      guiSelect_ = i;
      EndGUI_DialogButton(inputButtonsResult_[i]);
      return;
    }
  }
}

}  // namespace selka::tessel::ui
