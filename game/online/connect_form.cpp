/*
 * Shows a small waiting box with moving dots, either as a form of its own or painted inside
 * another screen through DrawConnect. Both uses share one static frame counter and one close flag,
 * and Init resets both. Each Update advances the counter, then either pops the form or sleeps
 * briefly.
 */
#include "game/online/connect_form.h"

#include "game/online/selka_text.h"
#include "library/core/java/lang/j_thread.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::system::form {

using java::lang::JThread;

namespace {

constexpr int32_t FRAME_WRAP = 2147483647;
constexpr int32_t DOT_FRAMES = 4;
constexpr int32_t DOTS = 4;
constexpr int64_t PAUSE_MILLIS = 50;
constexpr int32_t TEXT_BLACK = 0xFF1E1E1E;

// Frames 0 to 3 give no dots, 4 to 7 one, 12 to 15 three, and frame 16 starts again at none.
String Dots(int32_t frame) {
  const int32_t count = frame / DOT_FRAMES % DOTS;
  return String::FromUtf16(std::u16string(static_cast<size_t>(count), u'.'));
}

}  // namespace

bool ConnectForm::Init() {
  MyFormBase::Init();
  frame_ = 0;
  close_ = false;
  FormBase::SetSoftLabel(u"", u"", u"", u"");
  return true;
}

bool ConnectForm::Update() {
  MyFormBase::Update();
  const bool close = close_;
  const int32_t frame = frame_;
  frame_ = frame + 1 >= FRAME_WRAP ? 0 : frame + 1;
  if (close) return Pop();
  JThread::Yield();
  try {
    JThread::Sleep(PAUSE_MILLIS);
  } catch (const java::lang::InterruptedException&) {
  }
  return true;
}

void ConnectForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  try {
    const Array<int32_t> box = DrawWindow(g, 212, 102, u"", 5, 6, 7, WNDFLAG_BOX);
    g->SetColor(TEXT_BLACK);
    const String text = SelkaText::LT(LT(u"通信中")) + Dots(frame_);
    const int32_t centre = (box[WNDRET_BOX_LEFT] + box[WNDRET_BOX_RIGHT]) / 2;
    const int32_t middle = (box[WNDRET_BOX_TOP] + box[WNDRET_BOX_BOTTOM]) / 2;
    g->DrawString(LF(u",-20"), text, static_cast<float>(centre - 19),
                  static_cast<float>(middle - 6), ANCHOR_LEFT_TOP);
  } catch (const Exception&) {
    // The origin goes back to 0,0 on failure too, or whatever is drawn next would be shifted.
    g->SetOrigin(0, 0);
    throw;
  }
  g->SetOrigin(0, 0);
}

void ConnectForm::DrawConnect(Ptr<Graphics> g) {
  try {
    // The form is kept after the first call, so Init runs once here.
    Ref<ConnectForm> form = form_.Get();
    if (!form) {
      form = New<ConnectForm>();
      form->Init();
      form_.Set(form);
    }
    form->Draw(g);
    form->Update();
  } catch (const Exception&) {
  }
}

}  // namespace marrowtide::system::form
