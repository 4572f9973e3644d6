// The boot screen's loader thread. It shares the screen with the UI thread only through atomic
// values: the state, the gauge counters, the closing wait, the select flag and the error text.

#include "game/boot/boot_form.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/state/app_data.h"
#include "host/audio/audio.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/property.h"
#include "library/media/sound_base.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using main::ResourceIds;
using selka::tessel::ui::SoundBase;
using selka::tessel::util::Log;

namespace {

// The warm-up objects, kept for the life of the process.
class WarmUp : public Object {
 public:
  const char* TypeName() const override { return "BootForm.ClassLoad"; }
  std::vector<Ref<Object>> objects;
};

}  // namespace

// Any failure of the loader ends the boot with the error dialog, so that the screen never waits
// for a loader that has gone.
void BootForm::Run() {
  try {
    RunLoader();
  } catch (const Exception& e) {
    FailLoad(e, true);
  }
}

void BootForm::RunLoader() {
  loadCnt_ = 0;
  loadMax_ = 0;
  ClassLoad();
  if (GetState() == STATE_BOOT) {
    RaiseVersion();
    if (!migrationReboot_) ChangeState(STATE_LOAD);
  }
  if (GetState() == STATE_LOAD && !migrationReboot_) {
    Load();
    DecodeTitleMusicAhead();
  }
  if (migrationReboot_) ReplayGauge();
  ClosingWait();
  migrationReboot_ = false;
  ChangeState(STATE_FINISH);
  th_.Set(nullptr);
}

// A system save of an older version is marked with this one.
void BootForm::RaiseVersion() {
  Ptr<AppData> app = AppData::GetInstance();
  Array<int32_t>& ints = app->sysSave_->ints;
  if (ints[AppData::SYSSAVEI_VER] < VERSION) {
    ints[AppData::SYSSAVEI_VER] = VERSION;
    app->SaveSystem();
  }
}

// After a migration the data are loaded already; the gauge only fills once more.
void BootForm::ReplayGauge() {
  ChangeState(STATE_LOAD);
  loadMax_ = REPLAY_MAX;
  loadCnt_ = 0;
  while (loadCnt_ < loadMax_) {
    loadCnt_ += 1;
    java::lang::JThread::Sleep(REPLAY_STEP_MS);
  }
}

// The title opens with this music. Its clip waits, as the others do, for its first play to be
// decoded; decoded in the background during the closing wait instead, it is ready when the title
// starts it in its first frame.
void BootForm::DecodeTitleMusicAhead() {
  Ptr<SoundBase> music = AppData::GetInstance()->GetSound(ResourceIds::RESSND_BGM_TITLE_MAE);
  if (!music) return;
  if (const SoundBase::Clip clip = music->GetData()) clip->DecodeAhead();
}

// A moment to see the full gauge, cut short by the select key.
void BootForm::ClosingWait() {
  selectPressed_ = false;
  bowWait_ = BOW_ROUNDS;
  while (bowWait_ > 0) {
    try {
      java::lang::JThread::Sleep(ROUND_MS);
    } catch (const java::lang::InterruptedException&) {
      // The wait goes on.
    }
    bowWait_ -= 1;
    if (selectPressed_.exchange(false)) bowWait_ = 0;
  }
}

void BootForm::FailLoad(const Exception& e, bool dataLoad) {
  Log::Info(&e);
  if (dataLoad) ext::util::Lib::Log(e.ToString());
  error_.Set(LT(u"読み込みに失敗しました。"));
  ChangeState(STATE_ERROR);
  th_.Set(nullptr);
}

// The warm-up makes the classes that exist so far; the later ones join the list as they come.
void BootForm::ClassLoad() {
  if (classLoad_) return;
  Ref<WarmUp> warmUp = New<WarmUp>();
  warmUp->objects.push_back(New<SubForm>());
  classLoad_ = warmUp;
}

}  // namespace marrowtide::form
