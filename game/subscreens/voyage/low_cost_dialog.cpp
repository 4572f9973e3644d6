// The shortage dialog: too few medals offer the medal shop; too little stamina goes straight on
// to the recommended shop's stamina refill, and the player never sees the medal text.
//
// Slots: `mode_` the shortage (LOW_COST_MEDAL or LOW_COST_STAMINA); `text_` and `selectButtons_`
// the dialog; `select_` the button chosen (0 yes, 1 no).

#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/input/canvas.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t BUTTON_YES = 0;

void InitLowCostDialog(Ptr<SubForm> form) {
  form->selectButtons_ = Array<String>::Of({SubForm::LT(u"はい"), SubForm::LT(u"いいえ")});
  form->text_ = SubForm::LT(u"メダルが足りません<br>ショップを開きます");
}

bool ProLowCostDialog(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->mode_ == Player::LOW_COST_STAMINA) {
    const OnlineScreens& online = GetOnlineScreens();
    Ref<MyFormBase> shop = online.healStamina == nullptr ? nullptr : online.healStamina();
    form->Pop();
    if (shop == nullptr) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"この機能は準備中です")));
    } else {
      form->Push(shop);
    }
    return true;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) form->select_ = (form->select_ + 3) % 2;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) form->select_ = (form->select_ + 1) % 2;
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->select_ == BUTTON_YES) form->Push(New<SubForm>(SubForm::TYPE_MEDAL_SHOP));
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
  return true;
}

void DrawLowCostDialog(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  if (form->mode_ != Player::LOW_COST_STAMINA) form->DrawLowCostDialog(g);
}

}  // namespace

SubFormScreen LowCostDialogScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitLowCostDialog,
                       .step = ProLowCostDialog,
                       .draw = DrawLowCostDialog};
}

}  // namespace marrowtide::form
