// The screen that follows a data transfer on the service: how it stands, or its cancelling.

#include "game/form/sub_form.h"

namespace marrowtide::form {

Ref<SubForm> SubForm::CreateMigrationState(int32_t state) {
  Ref<SubForm> form = New<SubForm>(TYPE_MIGRATION_STATE);
  form->mode_ = state;
  return form;
}

}  // namespace marrowtide::form
