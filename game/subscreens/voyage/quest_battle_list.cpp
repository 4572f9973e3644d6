// The fighters of a quest battle in a list of crew rows, each in one of two sets of values that
// the left soft key switches.
//
// Slots: `ary1_` the fighters; `select_` and `scrollValue_` the list; `value3_` the set of values
// shown (0 or 1).

#include "game/form/sub_form.h"
#include "game/ids/soft_labels.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t ROW_H = 40;
// The clip is 160 high, which fits four rows of 40; the fifth row fills the gap at the lower edge
// while camY_ lies between two rows.
constexpr int32_t ROWS_SHOWN = 5;
constexpr int32_t KEY_ROWS = 4;

// The list opens on set 1, so the first press of the left key shows set 0.
void InitQuestBattleList(Ptr<SubForm> form) { form->value3_ = 1; }

bool ProQuestBattleList(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  // A null list counts as empty, here and in the draw step, so neither reads an element from it.
  const int32_t n = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
  form->select_ = form->SlipScrollControl(n, KEY_ROWS, ROW_H, 1, form->select_);
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    form->value3_ = form->value3_ == 0 ? 1 : 0;
  }
  return true;
}

void DrawQuestBattleList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const int32_t n = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  // The guards run in reverse order of declaration on leaving: the clip is popped first, then the
  // origin is put back.
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y - 13, SubForm::LT(u"戦闘員の状態"));
  DrawWindowSubFrame(g, 4, 14, 216, 164);
  form->AddTouchSlipScroll(g, 2, 16, 219, 160, ROW_H, n, ROWS_SHOWN, 1);
  form->DrawSlipScroll(g, 223, 16, 162, n, ROWS_SHOWN);
  g->PushClip(2, 16, 219, 160);
  ScopeGuard unclip([&] { g->PopClip(); });
  for (int32_t i = 0; i < ROWS_SHOWN; ++i) {
    const int32_t index = form->scrollValue_ + i;
    // The last page may be short: with n = 7 and scrollValue_ = 3, i = 4 gives index 7 and the
    // loop ends after four rows.
    if (index >= n) break;
    Ptr<game::SearchFighter> fighter = Cast<game::SearchFighter>(form->ary1_->ElementAt(index));
    const bool focus = index == form->select_;
    // The row's place comes from its index in the whole list less the camera: index 3 with camY_
    // at 80 lands at 16 + 120 - 80 = 56.
    DrawCharLongBox(form, g, fighter->crew_->human_.Get(), 2,
                    16 + ROW_H * index - FloatToInt(form->camY_), focus, form->value3_,
                    focus ? form->loopCounter_ : 0);
  }
}

}  // namespace

Ref<SubForm> CreateQuestBattleList(Ptr<java::util::Vector<Object>> fighters) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_QUEST_BATTLE_LIST);
  form->ary1_ = fighters;
  return form;
}

SubFormScreen QuestBattleListScreen() {
  // These two labels must stay the ones ProQuestBattleList tests, or the keys stop switching and
  // closing.
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitQuestBattleList,
                       .step = ProQuestBattleList,
                       .draw = DrawQuestBattleList};
}

}  // namespace marrowtide::form
