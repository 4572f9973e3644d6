// What the screens ask of the game object: which screen is on top, soft-key presses, whether
// translucency may be drawn, placeholders filled, and the closing of the sub-screens.

#include "game/state/app_data.h"
#include "game/state/sub_screen.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/form/library_form_base.h"
#include "library/io/property.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::main {

bool AppData::IsTopForm(Ptr<selka::tessel::form::FormBase> form) {
  Ptr<selka::tessel::form::FormManagerBase> manager =
      selka::tessel::form::FormManagerBase::GetInstance();
  return manager != nullptr && form != nullptr && manager->GetTopForm() == form;
}

// Without translucent rectangles the setting falls back to the plain quality.
bool AppData::CheckQuality() {
  if (!selka::tessel::ui::Graphics::CheckAlphaRectEnable()) {
    if (save_ != nullptr) save_->ints[SAVEI_QUALITY] = 0;
    return false;
  }
  if (save_ == nullptr) return true;
  const int32_t quality = save_->ints[SAVEI_QUALITY];
  return quality == 0 || quality == 1;
}

String AppData::Replace(const String& text, const String& args) {
  const String filled = selka::tessel::util::StringUtil::Replace(text, args);
  if (player_ == nullptr) return filled;
  return selka::tessel::util::StringUtil::Replace(filled, u"<team>", GetPlayer()->GetSaveName());
}

bool AppData::RemoveAllMenuForms() { return RemoveSubForms(true); }

bool AppData::RemoveAllSubForms() { return RemoveSubForms(false); }

bool AppData::RemoveSubForms(bool menusOnly) {
  Ptr<selka::tessel::form::FormManagerBase> manager =
      selka::tessel::form::FormManagerBase::GetInstance();
  if (manager == nullptr) return true;
  for (int32_t i = manager->GetFormsNum() - 1; i >= 0; --i) {
    Ptr<selka::tessel::form::FormBase> form = manager->GetForm(i);
    const Ptr<SubScreen> sub = SubScreen::Of(form);
    if (sub == nullptr) continue;
    if (menusOnly && !sub->IsMenu()) continue;
    form->Pop();
  }
  return true;
}

}  // namespace marrowtide::main
