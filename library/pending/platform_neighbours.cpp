// What the platform layer calls of the application object and its screens before those are built.

#include "library/app/form/language_select_form.h"
#include "library/core/exception.h"
#include "library/platform/java_handle.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::form {

LanguageSelectForm::LanguageSelectForm(const Array<String>&, int32_t, const String&)
    : LibraryFormBase(FORMID_LANGUAGESELECT) {
  NotBuilt("LanguageSelectForm::LanguageSelectForm");
}

}  // namespace selka::tessel::form
