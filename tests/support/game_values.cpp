#include "tests/support/game_values.h"

#include <string>

#include "game/boot/title_form.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/lang/language.h"

namespace scenario {

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using selka::tessel::form::FormBase;
using selka::tessel::ui::IApplication;

Ptr<FormBase> TopForm() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  Ptr<selka::tessel::form::FormManagerBase> stack = app ? app->GetFormManager() : nullptr;
  return stack ? stack->GetTopForm() : nullptr;
}

Ptr<TitleForm> Title() {
  Ptr<AppData> app = AppData::GetInstance();
  return app ? Ptr<TitleForm>(app->frmTitle_) : nullptr;
}

}  // namespace

void AddGameValues(Driver& driver) {
  driver.AddValue("screen", [] {
    Ptr<FormBase> form = TopForm();
    return form ? form->GetTypeName().ToUtf8() : std::string();
  });
  driver.AddValue("forms", [] {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    return std::to_string(app && app->GetFormManager() ? app->GetFormManager()->GetFormsNum() : 0);
  });
  driver.AddValue("title", [] { return Title() ? Title()->ToString().ToUtf8() : std::string(); });
  driver.AddValue("menu", [] { return Title() ? std::to_string(Title()->selMenu_) : ""; });
  driver.AddValue("slot", [] { return Title() ? std::to_string(Title()->selectSave_) : ""; });
  driver.AddValue("focus", [] { return Title() ? std::to_string(Title()->saveSlotFocus_) : ""; });
  // The text of the dialog on top, if one is, its lines joined by " / ".
  driver.AddValue("dialog", [] {
    Ptr<FormBase> form = TopForm();
    if (!form || !Is<SubForm>(form)) return std::string();
    std::string text = Cast<SubForm>(form)->text_.ToUtf8();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
      text.replace(at, 1, " / ");
    }
    return text;
  });
  driver.AddValue("save", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->save_ ? "loaded" : "none";
  });
  // The code of the language the texts are shown in ("ja-JP", "en-US" or a pack's own).
  driver.AddValue("language",
                  [] { return selka::tessel::util::Language::GetLanguageCode().ToUtf8(); });
  driver.AddValue("player", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? "some" : "none";
  });
}

}  // namespace scenario
