// The survey's command queue: what its process queues, the save in front of everything, and
// the release of the survey's sprite sets when it ends or is abandoned.

#include "game/ext/cache_array.h"
#include "game/ext/queued_command.h"
#include "game/model/battle/survey_course.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game {

void SurveyCourse::AddCommand(const Array<int32_t>& script) {
  ext::util::QueueCommand(*script_, insertScriptIndex_, script);
}

// The boss battle starts at its step 0.
void SurveyCourse::AddCommandBossBattle() {
  AddCommand(Array<int32_t>::Of({SCR_BOSS_BATTLE, 0, 0}));
}

void SurveyCourse::AddCommandAutoSave() { AddCommand(Array<int32_t>::Of({SCR_AUTO_SAVE})); }

void SurveyCourse::InsertCommandAutoSave() {
  script_->InsertElementAt(Array<int32_t>::Of({SCR_AUTO_SAVE}), 0);
}

void SurveyCourse::ClearScript() {
  script_->RemoveAllElements();
  if (insertScriptIndex_ != -1) insertScriptIndex_ = 0;
}

void SurveyCourse::Dispose() {
  if (resSail_ != nullptr) resSail_->Dispose();
  resSail_ = nullptr;
  if (resBattle_ != nullptr) resBattle_->Dispose();
  resBattle_ = nullptr;
}

}  // namespace marrowtide::game
