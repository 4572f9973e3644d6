// What the platform layer calls of the application object and its screens before those are built.

#include "library/app/form/language_select_form.h"
#include "library/core/exception.h"
#include "library/platform/lineup_manager.h"

namespace selka::tessel::form {

LanguageSelectForm::LanguageSelectForm(const Array<String>&, int32_t, const String&)
    : LibraryFormBase(FORMID_LANGUAGESELECT) {
  NotBuilt("LanguageSelectForm::LanguageSelectForm");
}

}  // namespace selka::tessel::form

// The lineup's list, pictures and cache, which nothing in the game reaches yet.

namespace selka::tessel::lineup {

void LineupData::Load(int32_t, const String&) { NotBuilt("LineupData::Load"); }
int32_t LineupData::GetRatio() { NotBuilt("LineupData::GetRatio"); }
bool LineupData::LoadImage() { NotBuilt("LineupData::LoadImage"); }
void LineupManager::Start(int32_t) { NotBuilt("LineupManager::Start"); }
Array<Ref<LineupData>> LineupManager::GetLineups() { NotBuilt("LineupManager::GetLineups"); }
void LineupManager::LoadLineupList(const Array<int8_t>&) {
  NotBuilt("LineupManager::LoadLineupList");
}
void LineupManager::PutPreferences(const String&, const Array<int8_t>&) {
  NotBuilt("LineupManager::PutPreferences");
}
Array<int8_t> LineupManager::GetPreferences(const String&) {
  NotBuilt("LineupManager::GetPreferences");
}
bool LineupManager::ExistPreferences(const String&) { NotBuilt("LineupManager::ExistPreferences"); }

}  // namespace selka::tessel::lineup
