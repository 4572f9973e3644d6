/*
 * Builds a text entry screen from an input ID, title, starting text and length limit, then shows a
 * blocking panel during its update. The outcome is left in resultText_ and isChange_ before the
 * screen pops itself.
 */
#include "game/online/text_panels.h"

#include "library/input/canvas.h"

namespace marrowtide::system::form {

Ref<KeyboardForm> KeyboardForm::MakeKeyboardForm(int32_t inputID, const String& title,
                                                 const String& text, int32_t maxLength) {
  Ref<KeyboardForm> form = New<KeyboardForm>();
  form->inputID_ = inputID;
  form->title_ = title;
  form->text_ = text;
  form->maxLength_ = maxLength;
  return form;
}

bool KeyboardForm::Init() {
  MyFormBase::Init();
  frame_ = 0;
  FormBase::SetSoftLabel(u"", u"", u"", u"");
  return true;
}

// The panel blocks until the player is done, so the screen asks once and closes.
bool KeyboardForm::Update() {
  MyFormBase::Update();
  frame_ = frame_ + 1 >= COUNTER_WRAP ? 0 : frame_ + 1;
  Ref<marrowtide::panel::MainPanel> panel =
      New<marrowtide::panel::MainPanel>(title_, text_, maxLength_);
  const String entered = panel->Show(canvas_);
  // Null means nothing was entered, so the starting text stands; an empty string still counts as a
  // change.
  if (!entered.IsNull()) {
    isChange_ = true;
    resultText_ = entered;
  } else {
    resultText_ = text_;
  }
  return Pop();
}

}  // namespace marrowtide::system::form
