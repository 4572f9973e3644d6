// The cheer commands the player has set, in their slots, over the list of every cheer command:
// the highlighted command goes into the highlighted slot, or changes places with the slot that
// holds it already.
//
// Slots: `select_`, `scrollValue_`, `camY_` the highlighted command of the list and its scroll;
// `value1_` the highlighted slot.

#include "game/data/cheer.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Cheer;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

// These two go to the scroll control only. DrawCheerCmdList is not passed them, so a change here
// does not by itself alter how the list is drawn.
constexpr int32_t ROW_H = 22;
constexpr int32_t ROWS_CONTROLLED = 5;
// A tap on a slot's tile focuses it.
constexpr int32_t VALUE_SLOT = 0xe0000;

Ptr<java::util::Vector<Cheer>> Slots() {
  return AppData::GetInstance()->player_->GetCheerCommand();
}

bool ProCheerCmdChange(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  const Array<Ref<Cheer>>& cheers = AppData::GetInstance()->cheerList_;
  // The list takes its turn first, and the slots are moved by LEFT and RIGHT alone, so both
  // cursors can be steered without switching between them.
  form->select_ =
      form->SlipScrollControl(cheers.Length(), ROWS_CONTROLLED, ROW_H, 1, form->select_);
  Ptr<java::util::Vector<Cheer>> slots = Slots();
  const int32_t n = slots->Size();
  // Wraps at both ends: with three slots, LEFT from slot 0 gives (0 + 3 - 1) rem 3 = 2. Without
  // slots the remainder would divide by zero, hence the check.
  if (n > 0 && form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->value1_ = IntRem(form->value1_ + n - 1, n);
  }
  if (n > 0 && form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->value1_ = IntRem(form->value1_ + 1, n);
  }
  // Both indexes are checked before use, because either list may be empty and TouchValue stores a
  // slot without checking it.
  const bool valid = form->select_ >= 0 && form->select_ < cheers.Length() && form->value1_ >= 0 &&
                     form->value1_ < n;
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && valid) {
    Ptr<Cheer> chosen = cheers[form->select_];
    const int32_t held = slots->IndexOf(chosen);
    // The command is already in a slot, so that slot first takes what the highlighted one holds;
    // writing the chosen command first would lose it. With slots A, B, C, slot 0 highlighted and C
    // chosen, A goes to slot 2 and C to slot 0, giving C, B, A. No command ends up in two slots.
    // If the chosen one is already in the highlighted slot, nothing changes.
    if (held >= 0) {
      Ref<Cheer> there = slots->ElementAt(form->value1_);
      slots->SetElementAt(there, held);
    }
    // When the command was in no slot, it simply replaces the one that was here. The change takes
    // effect at once, with no confirming step.
    slots->SetElementAt(chosen, form->value1_);
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

// A tapped slot's tile.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // Only the tiles' own type is taken; for any other the answer is false. The tap just moves the
  // slot cursor, and placing a command still needs SELECT.
  if (type != VALUE_SLOT) return false;
  form->value1_ = value;
  return true;
}

void DrawCheerCmdChange(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 9, 213, 26);
  g->DrawString(SubForm::LT(u"声援ｺﾏﾝﾄﾞ変更"), 120, 17,
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  Ptr<java::util::Vector<Cheer>> slots = Slots();
  // Tiles stand 38 apart, and the index joined to VALUE_SLOT is what a tap brings back as
  // `value1_`. Slot 2 has its tile at x = 86 and its number, shown as 3, centred at 101. The arrow
  // below uses the same spacing and must follow any change to it.
  for (int32_t k = 0; k < slots->Size(); ++k) {
    DrawCheerCommandBox(form, g, 10 + 38 * k, 43, slots->ElementAt(k),
                        SubForm::Enter(VALUE_SLOT | k));
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, k + 1, F(25 + 38 * k), 37, 0,
                      Graphics::ANCHOR_CENTER);
  }
  form->DrawLRArrow(g, 10 + 38 * form->value1_, 58, 30, false);
  // Moves the origin down for the list alone, so its y of 60 lands 82 below the centred origin.
  // The guard above puts the caller's origin back on return.
  g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() + 22);
  DrawCheerCmdList(form, g, 0, 60, true);
}

}  // namespace

SubFormScreen CheerCmdChangeScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProCheerCmdChange,
                       .draw = DrawCheerCmdChange,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
