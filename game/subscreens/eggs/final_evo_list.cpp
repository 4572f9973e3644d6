// The farm monsters that may stand in for one material of an awakening: every monster of the
// material's species that the awakening could use up, the one chosen so far ticked. Choosing one
// puts it in the material's place; backing out asks first and changes nothing.
//
// Slots: `evoMonster_` the monster to awaken; `object_` the material's farm entry, and on leaving
// the chosen one; `ary1_` the candidates' farm entries; `select_`, `scrollValue_` and `camY_` the
// focused row, the first row in view and its offset; `value3_` what the rows show (0 name and
// level, 1 parameters); `dialog_` the question on backing out; `result_` 0 when a monster was
// chosen, else 1.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/final_evo.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t ROW_H = 40;
constexpr int32_t ROWS_KEYED = 4;
constexpr int32_t ROWS_SHOWN = 5;

int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<Monster> Row(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= Count(form)) return nullptr;
  return FarmMonster(form->ary1_->ElementAt(index));
}

void InitFinalEvoList(Ptr<SubForm> form) {
  form->ary1_ = New<java::util::Vector<Object>>();
  Ptr<Monster> current = FarmMonster(form->object_);
  Ptr<java::util::Vector<Player::FarmEntry>> farm = App()->player_->farmMonsters_;
  for (int32_t i = 0; current != nullptr && i < farm->Size(); ++i) {
    Ptr<Monster> candidate = FarmMonster(farm->ElementAt(i));
    if (candidate != nullptr &&
        IsUsableMaterial(candidate, current->GetModel(), form->evoMonster_)) {
      form->ary1_->AddElement(farm->ElementAt(i));
    }
  }
  form->select_ = std::max(form->ary1_->IndexOf(form->object_), 0);
  form->ForceUpdateSlipScroll();
  form->SlipScrollUpdate(form->select_, Count(form), ROWS_KEYED, ROW_H, 1);
}

bool ProFinalEvoList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  form->result_ = 1;
  if (form->dialog_ != nullptr) {
    const bool leave = form->dialog_->result_ == 0;
    form->dialog_ = nullptr;
    if (leave) form->Pop();
    return true;
  }
  form->select_ = form->SlipScrollControl(Count(form), ROWS_KEYED, ROW_H, 1, form->select_);
  Ptr<Monster> focused = Row(form, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && focused != nullptr) {
    if (IsAboard(focused)) {
      form->Push(SubForm::LT(u"<0>を<br>牧場に戻してください", focused->GetName()));
    } else {
      form->object_ = form->ary1_->ElementAt(form->select_);
      form->result_ = 0;
      form->Pop();
    }
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Push(SubForm::LT(u"変更せずに戻りますか"), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
  } else if (App()->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    form->value3_ = form->value3_ == 0 ? 1 : 0;
  }
  return true;
}

void DrawFinalEvoList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = App();
  const bool front = form->Active();
  const int32_t rows = Count(form);
  app->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y - 7,
                  SubForm::LT(u"合成するﾓﾝｽﾀｰの選択"), true, true, true);
  DrawWindowSubFrame(g, 4, 14, 216, 164);
  if (front) form->AddTouchSlipScroll(g, -6, 16, 235, 160, ROW_H, rows, ROWS_SHOWN, 1);
  form->DrawSlipScroll(g, 223, 16, 162, rows, ROWS_SHOWN);
  const int32_t camY = FloatToInt(form->camY_);
  g->PushClip(-6, 16, 235, 160);
  ScopeGuard unclip([&] { g->PopClip(); });
  const int32_t first = std::max(form->scrollValue_, 0);
  for (int32_t i = first; i < rows && i < first + ROWS_SHOWN; ++i) {
    const int32_t y = 16 + ROW_H * i - camY;
    DrawFinalEvoMonsterLongBox(form, g, 2, y, Row(form, i), form->value3_, i == form->select_,
                               false);
    if (front) form->AddTouchSlipClick(g, 2, y, 219, ROW_H, GameView::VALUE_SELECT | i);
  }
  const bool shown =
      form->select_ >= first && form->select_ < first + ROWS_SHOWN && form->select_ < rows;
  const int32_t b = shown ? ROW_H * form->select_ - camY : 0;
  g->DrawRect(2, F(b + 15), 218, 42, Rgb(236, 130, 61));
  g->DrawRect(4, F(b + 17), 214, 38, Rgb(236, 130, 61));
  g->DrawRect(3, F(b + 16), 216, 40, Rgb(255, 211, 117));
  if (front) app->resCom_->DrawSeb(g, 219, F(b + 39), ResCom::RESCOM_SEB_FINGER_L, 0);
  for (int32_t i = first; i < rows && i < first + ROWS_SHOWN; ++i) {
    const bool current = form->ary1_->ElementAt(i) == Ptr<Object>(form->object_);
    app->resWindow_->DrawSeb(g, -4, F(28 + ROW_H * i - camY), ResWindow::RESWINDOW_SEB_CHECK_BOX,
                             current ? 1 : 0);
  }
}

}  // namespace

Ref<SubForm> CreateFinalEvoList(Ptr<Monster> monster, Ptr<Object> material) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_FINAL_EVO_LIST);
  form->evoMonster_ = monster;
  form->object_ = material;
  return form;
}

SubFormScreen FinalEvoListScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitFinalEvoList,
                       .step = ProFinalEvoList,
                       .draw = DrawFinalEvoList};
}

}  // namespace marrowtide::form
