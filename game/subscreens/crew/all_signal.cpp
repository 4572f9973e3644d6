// The crew signal: the captain lets every member choose its own kinds of work, or calls one
// common set of kinds for the whole crew.
//
// Slots: `processStep_` 0 the choice, 1 the common kinds; `value3_` the highlighted choice (0
// collective, 1 individual); `value2_` the common work bits being edited; `value1_` the row of
// the kinds (0 to 3 the kinds, 4 the decision); `dialog_` the question before leaving the edit.

#include "game/data/fix_event.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::FixEvent;
using game::Human;
using game::Player;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t STEP_CHOICE = 0;
constexpr int32_t STEP_COMMON = 1;
constexpr int32_t CHOICE_COLLECTIVE = 0;
constexpr int32_t CHOICE_INDIVIDUAL = 1;
constexpr int32_t DIALOG_YES = 0;

// The cursor moves use Key, which repeats while the key is held; the select key goes through
// Pulse, so that a held press doesn't flip a tick back and forth.
bool Key(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyRepeat(key); }
bool Pulse(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyPulse(key); }
bool Back() { return AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU); }

void InitAllSignal(Ptr<SubForm>) { RunTutorial(FixEvent::EV_FIRST_OPEN_SIGNAL); }

// Both orders end here. The caller writes the player's fields first, since this closes the screen.
void Signal(Ptr<SubForm> form, const String& text) {
  Ptr<AppData> app = AppData::GetInstance();
  app->AddPopup(SubForm::LT(text));
  RunTutorial(FixEvent::EV_CHANGE_ALL_SIGNAL);
  form->Pop();
}

void StepChoice(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (Key(form, KeyBits::KEY_UP) || Key(form, KeyBits::KEY_DOWN)) {
    // With two rows, up and down both swap them: 1 - 0 is 1 and 1 - 1 is 0. This holds only while
    // the value is 0 or 1.
    form->value3_ = 1 - form->value3_;
  }
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    if (form->value3_ == CHOICE_INDIVIDUAL) {
      // The common bits stay as they are, so a later collective order starts its edit from the
      // last set called.
      player->allWorkEnable_ = 1;
      Signal(form, u"号令! 個別行動開始!");
    } else {
      // The edit works on a copy; the player's bits change only at the decision row, and leaving
      // needs no undo because the next entry copies them afresh.
      form->value2_ = player->allWorkFlag_;
      form->value1_ = 0;
      form->processStep_ = STEP_COMMON;
    }
    return;
  }
  if (Back()) form->Pop();
}

void StepCommon(Ptr<SubForm> form) {
  // The answer is taken once, then the dialog is cleared so that it isn't read again on the next
  // step. Any answer but yes goes on to this step's keys with the edit intact.
  if (form->dialog_ != nullptr) {
    const bool yes = form->dialog_->result_ == DIALOG_YES;
    form->dialog_ = nullptr;
    if (yes) {
      form->processStep_ = STEP_CHOICE;
      return;
    }
  }
  const Array<Human::WorkKind>& kinds = Human::CREW_WORK_LIST();
  const int32_t rows = kinds.Length() + 1;
  // Adding rows - 1 steps back without a negative remainder: with 5 rows, row 0 gives 4 % 5 = 4,
  // and going down from row 4 gives 5 % 5 = 0.
  if (Key(form, KeyBits::KEY_UP)) form->value1_ = IntRem(form->value1_ + rows - 1, rows);
  if (Key(form, KeyBits::KEY_DOWN)) form->value1_ = IntRem(form->value1_ + 1, rows);
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    if (form->value1_ >= 0 && form->value1_ < kinds.Length()) {
      // The exclusive or flips this kind alone: with bit 4, a value of 5 becomes 1, and a second
      // press makes it 5 again.
      form->value2_ ^= kinds[form->value1_].bit;
      return;
    }
    Ptr<Player> player = AppData::GetInstance()->player_;
    player->allWorkEnable_ = 0;
    // The bits are taken as they stand, so a set with no kind ticked is accepted too.
    player->allWorkFlag_ = form->value2_;
    Signal(form, u"号令! 全体行動開始!");
    return;
  }
  if (Back())
    form->Push(SubForm::LT(u"変更せずに戻りますか"), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
}

// One step function runs per call, so the press that opens the common kinds can't also tick the
// first of them.
bool ProAllSignal(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->processStep_ == STEP_COMMON) {
    StepCommon(form);
  } else {
    StepChoice(form);
  }
  return true;
}

void DrawAllSignal(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // The guard puts the origin back on both ways out, the early return included.
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  if (form->processStep_ == STEP_COMMON) {
    DrawSubCommandAllCrewCheckBox(form, g, SubForm::LT(u"全員の行動選択"), form->value2_,
                                  form->value1_, GameView::VALUE_1);
    return;
  }
  const bool individual = AppData::GetInstance()->player_->allWorkEnable_ == 1;
  const Array<String> rows =
      Array<String>::Of({SubForm::LT(u"全体行動"), SubForm::LT(u"個別行動")});
  // A check box's entry is 0 where it is ticked: the row of the orders in force.
  const Array<int8_t> ticks = Array<int8_t>::Of(
      {static_cast<int8_t>(individual ? 1 : 0), static_cast<int8_t>(individual ? 0 : 1)});
  // The highlight follows the cursor while the tick follows the player's order, so the two can be
  // on different rows.
  const Array<int32_t> box = form->DrawSubCommandBox(g, SubForm::LT(u"役割の号令"), rows,
                                                     form->value3_, GameView::VALUE_3, ticks);
  const int32_t x = box[0];
  const int32_t y = box[1];
  const int32_t w = box[2];
  const int32_t h = box[3];
  // The hint box is centred under the command box: for a width of 300 it starts 43 to the right of
  // x.
  SubForm::DrawMiniBox(g, x + IntDiv(w - 214, 2), y + h + 4, 214);
  const String hint = form->value3_ == CHOICE_COLLECTIVE ? String(u"全員が同じ役割で行動します")
                                                         : String(u"個別設定した役割で行動します");
  g->DrawString(SubForm::LT(hint), F(x + IntDiv(w, 2)), F(y + h + 8),
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
}

}  // namespace

SubFormScreen AllSignalScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitAllSignal,
                       .step = ProAllSignal,
                       .draw = DrawAllSignal};
}

}  // namespace marrowtide::form
