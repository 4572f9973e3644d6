// The worker screen that builds a new game from the choices of the start-game screen.

#include "game/form/sub_form.h"

namespace marrowtide::form {

Ref<SubForm> SubForm::CreateNewGameThread(int32_t selectSave, Ptr<SubForm> form) {
  Ref<SubForm> worker = New<SubForm>(TYPE_NEW_GAME_THREAD);
  worker->dialog_ = form;
  worker->value1_ = selectSave;
  return worker;
}

}  // namespace marrowtide::form
