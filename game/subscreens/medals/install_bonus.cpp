// The install bonuses: the rewards for installing the maker's other games.

#include "game/data/install.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/render/image/image.h"

namespace marrowtide::form {

using main::AppData;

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

}  // namespace marrowtide::form
