// What the platform layer calls of the application object and its screens before those are built.

#include "library/app/form/language_select_form.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"

namespace selka::tessel::ui {

void IApplication::StartGUI_Input(const String&, const String&, int32_t, const String&,
                                  const String&) {
  NotBuilt("IApplication::StartGUI_Input");
}
bool IApplication::IsEndGUI() { NotBuilt("IApplication::IsEndGUI"); }
int32_t IApplication::GetGUI_Result() { NotBuilt("IApplication::GetGUI_Result"); }
String IApplication::GetGUI_InputText() { NotBuilt("IApplication::GetGUI_InputText"); }

}  // namespace selka::tessel::ui

namespace selka::tessel::form {

LanguageSelectForm::LanguageSelectForm(const Array<String>&, int32_t, const String&)
    : LibraryFormBase(FORMID_LANGUAGESELECT) {
  NotBuilt("LanguageSelectForm::LanguageSelectForm");
}

}  // namespace selka::tessel::form
