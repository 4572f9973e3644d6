// The screens that the title opens to start a game or to follow a data transfer.

#include "game/form/sub_form.h"

namespace marrowtide::form {

Ref<SubForm> SubForm::CreateMigrationState(int32_t state) {
  Ref<SubForm> form = New<SubForm>(TYPE_MIGRATION_STATE);
  form->mode_ = state;
  return form;
}

Ref<SubForm> SubForm::CreateNewGameThread(int32_t selectSave, Ptr<SubForm> form) {
  Ref<SubForm> worker = New<SubForm>(TYPE_NEW_GAME_THREAD);
  worker->dialog_ = form;
  worker->value1_ = selectSave;
  return worker;
}

}  // namespace marrowtide::form
