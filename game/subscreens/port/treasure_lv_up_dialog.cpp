// The notice that a treasure's improvement has finished (TYPE_TREASURE_LV_UP_DIALOG): a window
// slides in from the left, and the player's tap raises the treasure a level and shows what the
// new level gives.
//
// Slots: `treasure_` the treasure, `processStep_` 0 while the window slides in and 1 once it
// waits, `frame_` the updates of the slide, `value1_` 1 once the opening sound has played,
// `windowAddX_` the window's offset.

#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/slide_in_notice.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Treasure;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

void InitTreasureLvUpDialog(Ptr<SubForm> form) { form->windowAddX_ = NOTICE_SLIDE_FROM; }

// The level is raised before the new level's events are made, so that they are the new one's.
void RaiseLevel(Ptr<SubForm> form) {
  Ptr<Treasure> treasure = form->treasure_;
  treasure->lvupTime_ = 0;
  treasure->lvupStart_ = 1;
  treasure->lv_ += 1;
  treasure->subCost_ = 0;
  Ref<java::util::Vector<selka::tessel::form::FormBase>> screens = treasure->GetGetEvent();
  form->Pop();
  // After the pop each push goes on top: push the last first, so that the first shows first.
  for (int32_t i = screens->Size() - 1; i >= 0; --i) form->Push(screens->ElementAt(i));
}

bool ProTreasureLvUpDialog(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (StepNoticeSlide(form)) return true;
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    RaiseLevel(form);
  }
  return true;
}

void DrawTreasureLvUpDialog(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = form->view_.Get();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  MyFormBase::FillFullAlpha(g);
  form->DrawWindow(g, 214, 109, 0, 0, SubForm::LT(u"秘宝のレベルアップ"));
  app->DrawBox(g, 8, 21, 198, 81);
  DrawTreasureBox(form, g, form->treasure_, 15, 28, true, false, true);
  const int32_t centre = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  g->DrawString(form->treasure_->name_, 139, 34, centre, AppData::COLOR_FONT_BLACK);
  g->DrawString(SubForm::LT(u"秘宝の改良が"), 139, 57, centre, AppData::COLOR_FONT_BLACK);
  g->DrawString(SubForm::LT(u"完了しました"), 139, 75, centre, AppData::COLOR_FONT_BLACK);
  app->resCom_->DrawSeb(g, 196, 92, main::ResCom::RESCOM_SEB_PUSHBLINK_2);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     view->GetGameWidth(), view->GetGameHeight(), 0);
}

}  // namespace

Ref<SubForm> CreateTreasureLvUpDialog(Ptr<data::Treasure> treasure) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_TREASURE_LV_UP_DIALOG);
  form->treasure_ = treasure;
  return form;
}

SubFormScreen TreasureLvUpDialogScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitTreasureLvUpDialog,
                       .step = ProTreasureLvUpDialog,
                       .draw = DrawTreasureLvUpDialog};
}

}  // namespace marrowtide::form
