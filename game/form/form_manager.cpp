/*
 * Each pass compares the screen on top with what the previous pass remembered, which is how a
 * change of speaker is noticed; when the pass ends, the player's processing and the sounds run
 * ahead of the base's own step.
 */
#include "game/form/form_manager.h"

#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"

namespace marrowtide::form {

using main::AppData;

Ref<FormManager> FormManager::instance_;

FormManager::FormManager() { SetTargetFps(TARGET_FPS); }

Ptr<FormManager> FormManager::GetInstance() {
  if (!instance_) instance_ = New<FormManager>();
  return instance_;
}

void FormManager::Reset() { instance_ = nullptr; }

// A conversation that follows another with a different speaker waits a moment, so that the
// change of speaker is seen.
void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  Ptr<selka::tessel::form::FormBase> top = GetTopForm();
  const int32_t topId = top ? top->GetId() : -1;
  if (topId == AppData::FORMID_SUB) {
    Ptr<SubForm> sub = Cast<SubForm>(top);
    if (lastTopFormId_ == AppData::FORMID_SUB && sub->type_ == SubForm::TYPE_TALK &&
        lastTopFormType_ == SubForm::TYPE_TALK && sub->humanCharaIndex_ != lastTopFormChara_) {
      sub->wait_ = TALK_CHANGE_WAIT;
    }
    lastTopFormType_ = sub->type_;
    lastTopFormChara_ = sub->humanCharaIndex_;
  }
  // Type and speaker are refreshed only while a SubForm is on top, so under another screen they go
  // stale; this id, stored after the comparison, keeps stale values out of it.
  lastTopFormId_ = topId;
}

void FormManager::Updated() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->player_) app->player_->RealTimeProcess();
  app->PlaySeFinal();
  FormManagerBase::Updated();
}

}  // namespace marrowtide::form
