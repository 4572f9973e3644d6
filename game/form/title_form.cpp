/*
 * Constructs the title screen by handing its form id to MyFormBase.
 */
#include "game/form/title_form.h"

#include "game/state/app_data.h"

namespace marrowtide::form {

TitleForm::TitleForm() : MyFormBase(main::AppData::FORMID_TITLE) {}

}  // namespace marrowtide::form
