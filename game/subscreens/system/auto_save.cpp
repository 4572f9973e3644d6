// The auto-save: one frame of the saving mark, then the save of the game on the UI thread. A
// failed save says so and the game goes on.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t STEP_SHOW = 0;
constexpr int32_t STEP_SAVE = 1;

// The saving mark of the common set and the progress of the save, counted in steps.
constexpr int32_t SAVE_STEPS = 28;
constexpr int32_t COLOR_PROGRESS = Rgb(25, 255, 25);

bool ProAutoSave(Ptr<SubForm> form, bool) {
  if (form->processStep_ == STEP_SHOW) {
    form->processStep_ = STEP_SAVE;
    return true;
  }
  try {
    AppData::GetInstance()->SaveGame(true, true);
  } catch (const Exception&) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"セーブに失敗しました")));
  }
  form->Pop();
  return true;
}

void DrawAutoSave(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<surface::GameView> view = form->view_.Get();
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();
  Ptr<Seb> mark = app->resCom_->seb[ResCom::RESCOM_SEB_SAVING];
  Array<int32_t> first = mark->GetSprite(0, 0);
  const int32_t w = first[Seb::SP_W];
  const int32_t h = first[Seb::SP_H];
  app->resCom_->DrawSeb(g, IntDiv(gw - 240, 2) - w + 238, gh - h - 4, ResCom::RESCOM_SEB_SAVING, 0);
  int32_t p = ext::util::Lib::GetRatio(app->saveLine_, SAVE_STEPS);
  p = p < 0 ? 0 : (p > 100 ? 100 : p);
  if (w * p <= 99) return;
  g->FillRect(static_cast<float>(IntDiv(gw - 240, 2) - w + 238), static_cast<float>(gh - 3),
              static_cast<float>(IntDiv(w * p, 100)), 2, COLOR_PROGRESS);
}

// A worker started for the type saves the game off the UI thread.
void RunAutoSave(Ptr<SubForm> form) {
  form->threadState_ = SubForm::THSTATE_RUN;
  AppData::GetInstance()->SaveGame(true, true);
  form->threadState_ = SubForm::THSTATE_SUCCESS;
}

}  // namespace

SubFormScreen AutoSaveScreen() {
  return SubFormScreen{.step = ProAutoSave, .draw = DrawAutoSave, .worker = RunAutoSave};
}

}  // namespace marrowtide::form
