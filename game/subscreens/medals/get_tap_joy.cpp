// The medals earned on the offer wall: the service leaves their count in the system save, and
// this screen, for one update, shows them in the reward window, books them in the wallet as the
// offer wall's and saves at once, so they are paid once. It uses no slots.

#include "game/data/fix_event.h"
#include "game/data/player_facts.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/io/property.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::util::Log;

namespace {

// The wallet books these medals under the offer wall.
constexpr int32_t MEDAL_SOURCE_TAPJOY = 7;

bool ProGetTapJoy(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->Pop();
  Log::Info(u"[ ProGetTapJoy : 1 ]");
  Ptr<FormManager> manager = form->formMan_.Get();
  Ptr<selka::tessel::form::FormBase> bottom =
      manager != nullptr && manager->GetFormsNum() > 0 ? manager->GetForm(0) : nullptr;
  Log::Info(bottom == nullptr ? String(u"null") : bottom->GetTypeName());
  Log::Info(u"[ ProGetTapJoy : 2 ]");
  int32_t& earned = app->sysSave_->ints[AppData::SYSSAVEI_TAPJOY_GET_MEDAL];
  if (bottom != nullptr && bottom == Ptr<selka::tessel::form::FormBase>(app->frmGame_) &&
      earned > 0) {
    const int32_t n = earned;
    form->Push(SubForm::CretateGetEvent(Array<int32_t>::Of({data::FixEvent::EVENT_TYPE_GET_POINT,
                                                            data::PlayerFacts::POINT_MEDAL, n}),
                                        false, SubForm::GET_EVENT_MODE_NO_BONUS));
    app->AddMedal(n, MEDAL_SOURCE_TAPJOY, Array<int32_t>(0));
    earned = 0;
    app->SaveGame(false, true);
  }
  Log::Info(u"[ ProGetTapJoy : 3 ]");
  return true;
}

}  // namespace

SubFormScreen GetTapJoyScreen() { return SubFormScreen{.step = ProGetTapJoy}; }

}  // namespace marrowtide::form
