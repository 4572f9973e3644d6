// The update notes: the lines of the application's notes in a list, with an "OK" button. Opening
// and closing them marks the notes as read.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "library/io/property.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t ROW_H = 16;
// One row more than the box shows at rest: the 127-pixel clip holds seven full rows and part of an
// eighth, and the ninth fills the bottom edge while the list stands between two rows.
constexpr int32_t SHOWN = 9;

// A null array counts as no lines, so the screen still opens with an empty box and can be closed.
int32_t LineCount() {
  const Array<String>& lines = AppData::GetInstance()->updateInfo_;
  return lines.IsNull() ? 0 : lines.Length();
}

bool ProUpdateInfo(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SlipScrollControlDirect(LineCount(), 8, ROW_H, 1, false);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // Written on the way out only, so the flag keeps its old value while the notes are open.
    app->sysSave_->ints[AppData::SYSSAVEI_UPDATE_INFO_NEW] = 1;
    form->Pop();
  }
  return true;
}

void DrawUpdateInfo(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawWindowBase(g, 220, 199, 0, MyFormBase::WINDOW_OFFSET_Y - 10, SubForm::LT(u"更新情報"),
                       0, true);
  app->DrawBox(g, 12, 27, 197, 147);
  const int32_t n = LineCount();
  if (n > 0) {
    form->AddTouchSlipScroll(g, 12, 36, 197, 127, ROW_H, n, SHOWN, 1);
    form->DrawSlipScroll(g, 211, 28, 146, n, SHOWN, form->select_, form->scrollValue_, 1);
  }
  // Cuts off rows that are partly scrolled out. The matching PopClip must come before the button,
  // which lies below the clip's bottom edge at 163.
  g->PushClip(12, 36, 197, 127);
  for (int32_t i = 0; i < SHOWN && form->scrollValue_ + i < n; ++i) {
    // With scrollValue_ 2 and camY_ 32 the first row lands at 38; at camY_ 40 it has moved up to
    // 30, its top cut by the clip.
    const int32_t y = 38 + ROW_H * (form->scrollValue_ + i) - FloatToInt(form->camY_);
    g->DrawString(form->LF(u"9,,+2"), app->updateInfo_[form->scrollValue_ + i], 110,
                  static_cast<float>(y), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
  g->PopClip();
  form->FillCommandArea(g, true, 59, 176, 109, 18, MyFormBase::Click());
  g->DrawString(SubForm::LT(u"了解"), 110, 179, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
}

}  // namespace

SubFormScreen UpdateInfoScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProUpdateInfo,
                       .draw = DrawUpdateInfo};
}

}  // namespace marrowtide::form
