// The screen that follows a data transfer on the service: it asks how the issued code stands, or
// cancels it, and keeps the answer. It shows nothing of its own.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

namespace marrowtide::form {

using main::AppData;

namespace {

constexpr int32_t STEP_START = 0;
constexpr int32_t STEP_WAIT = 1;

bool ProMigrationState(Ptr<SubForm> form, bool) {
  switch (form->processStep_) {
    case STEP_START: {
      form->processStep_ = STEP_WAIT;
      const String code = AppData::GetInstance()->sysSave_->strs[AppData::SYSSAVES_MIGRATION_CODE];
      form->ThreadStart(form->mode_, New<java::util::ValueBox<String>>(code));
      break;
    }
    case STEP_WAIT:
      if (form->threadState_ == SubForm::THSTATE_RUN) break;
      form->Pop();
      if (form->threadState_ == SubForm::THSTATE_FAILURE) {
        form->Push(SubForm::MakeDialog(SubForm::LT(u"通信に失敗しました")));
      } else if (form->mode_ == SubForm::MIGRATION_THREAD_CANCEL ||
                 form->mode_ == SubForm::MIGRATION_THREAD_STATE) {
        StoreMigrationState(form);
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

Ref<SubForm> SubForm::CreateMigrationState(int32_t state) {
  Ref<SubForm> form = New<SubForm>(TYPE_MIGRATION_STATE);
  form->mode_ = state;
  return form;
}

SubFormScreen MigrationStateScreen() {
  return SubFormScreen{.step = ProMigrationState, .worker = RunMigrationThread};
}

}  // namespace marrowtide::form
