// The worker screen that starts a new game from the choices of the start-game screen: it tells
// the service about the new game on its worker thread, then builds the game on the UI thread and
// makes its game screen the only screen. When either fails, the title stays and says so.

#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_thread.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;

namespace {

constexpr int32_t STEP_START = 0;
constexpr int32_t STEP_WAIT = 1;

constexpr char16_t FAILURE_TEXT[] = u"ゲーム開始に失敗しました";

// The thread body: only the service call. A failure forgets the half-made game save.
void RunNewGameThread(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SubForm> setUp = form->dialog_;
  const bool take = setUp != nullptr && setUp->takeData_ && app->IsTakeData();
  try {
    selka::tessel::system::SelkaBase::GetInstance()->NewGame(take);
  } catch (const Exception& e) {
    app->save_ = nullptr;
    if (Config::PRINT) selka::tessel::util::Log::Info(e.ToString());
    throw;
  }
}

// Builds the game of the start-game screen's choices and opens its game screen; false when the
// game could not be made.
bool OpenNewGame(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SubForm> setUp = form->dialog_;
  try {
    app->NewGame(form->value1_, setUp->textAry_[0], setUp->textAry_[1], setUp->takeData_,
                 setUp->startMode_, setUp->value2_, setUp->value1_);
  } catch (const Exception& e) {
    // Neither the half-made save nor the half-made play-through may go on behind the title.
    app->save_ = nullptr;
    app->player_ = nullptr;
    selka::tessel::util::Log::Info(e.ToString());
    return false;
  }
  Ref<GameForm> game = New<GameForm>();
  app->frmGame_ = game;
  form->formMan_.Get()->ChangeCurrentForm(game);
  return true;
}

bool ProNewGameThread(Ptr<SubForm> form, bool) {
  switch (form->processStep_) {
    case STEP_START:
      form->StartThread();
      form->processStep_ = STEP_WAIT;
      break;
    case STEP_WAIT:
      if (form->th_.Get() != nullptr) break;
      form->Pop();
      if (form->threadState_ == SubForm::THSTATE_FAILURE || !OpenNewGame(form)) {
        form->Push(SubForm::MakeDialog(SubForm::LT(FAILURE_TEXT)));
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

Ref<SubForm> SubForm::CreateNewGameThread(int32_t selectSave, Ptr<SubForm> form) {
  Ref<SubForm> worker = New<SubForm>(TYPE_NEW_GAME_THREAD);
  worker->dialog_ = form;
  worker->value1_ = selectSave;
  return worker;
}

SubFormScreen NewGameThreadScreen() {
  return SubFormScreen{.step = ProNewGameThread, .worker = RunNewGameThread};
}

}  // namespace marrowtide::form
