// The install bonus hands over at once to the offer wall, where medals are earned by trying the
// advertisers' apps; a phone that limits ad tracking is told how to lift the limit instead.
// The screen lives for one update only and uses no slots.

#include "game/data/install.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"

namespace marrowtide::form {

using main::AppData;

namespace {

constexpr char16_t TRACKING_LIMITED[] =
    u"Tapjoyの機能をご利用する際には\n追跡型広告制限を解除し、アプリを再起動してください。\n"
    u"設定アプリ > プライバシー > 広告 > 追跡型広告制限";

bool ProInstallBonus(Ptr<SubForm> form, bool) {
  form->Pop();
  if (!selka::tessel::native::SelkaPlugin::IsTapjoyRestriction()) {
    form->Push(CreateTapjoy());
  } else {
    form->Push(SubForm::MakeDialog(SubForm::LT(TRACKING_LIMITED)));
  }
  return true;
}

}  // namespace

// The screen's release, for the `finish` of its row: the bonuses it showed lose their NEW mark,
// and their icons give their textures back.
void FinishInstallBonus(Ptr<SubForm>) {
  Array<Ref<data::Install>> list = AppData::GetInstance()->installList_;
  if (list == nullptr) return;
  for (int32_t i = 0; i < list.Length(); ++i) {
    Ptr<data::Install> install = list[i];
    if (install == nullptr) continue;
    if (install->newDelete_ == 0) install->new_ = 1;
    if (install->icon_ == nullptr) continue;
    install->icon_->Dispose();
    install->icon_ = nullptr;
  }
}

SubFormScreen InstallBonusScreen() {
  return SubFormScreen{.step = ProInstallBonus, .finish = FinishInstallBonus};
}

}  // namespace marrowtide::form
