// The reward notice of a treasure level (TYPE_TREASURE_PRIZE): what the level gives (a facility
// model, more stamina, more resources, a faster ship, a bonus to every crew member's
// parameters) shown on its pedestal, and granted when the player taps once the text has opened.
//
// Slots: `object_` the treasure, `list1_` the reward {kind, value 1, value 2}, `eventText_` the
// notice's text, `frame_` the updates since it opened, `resEvent_` the picture, `jingle_` the
// jingle of the first update.

#include "game/data/ship_in_chip_model.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/input/canvas.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::Treasure;
using main::AppData;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t JINGLE_TREASURE = 28;
// The notice takes no tap until its text box has opened.
constexpr int32_t OPEN_FRAMES = 17;

// The event message of each reward kind.
int32_t MessageOf(const Array<int32_t>& reward) {
  switch (reward[0]) {
    case Treasure::GET_TYPE_CHIP:
      return reward[2] < 2 ? 1 : 0;
    case Treasure::GET_TYPE_STAMINA:
      return 5;
    case Treasure::GET_TYPE_RESOURCES:
      return 3;
    case Treasure::GET_TYPE_SHIP_SPEED:
      return 4;
    case Treasure::GET_TYPE_ALL_STATE:
      return 2;
    default:
      return 0;
  }
}

void Grant(const Array<int32_t>& reward) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  switch (reward[0]) {
    case Treasure::GET_TYPE_CHIP:
      app->shipInChipModel_[reward[1]]->Add(reward[2]);
      break;
    case Treasure::GET_TYPE_STAMINA:
      player->AddStaminaExAdd(reward[1]);
      break;
    case Treasure::GET_TYPE_RESOURCES:
      player->resourcesAdd_->Add(reward[1]);
      break;
    case Treasure::GET_TYPE_SHIP_SPEED:
      player->shipAddSpeed_->Add(1);
      break;
    case Treasure::GET_TYPE_ALL_STATE:
      player->paramAdd_[reward[1]]->Add(reward[2]);
      break;
    default:
      break;
  }
}

void InitTreasurePrize(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Treasure> treasure = Cast<Treasure>(form->object_);
  form->eventText_ =
      SubForm::LT(app->evMessageList_[MessageOf(form->list1_)], treasure->GetReplaceParam());
  form->SetEvent(0);
  form->jingle_ = JINGLE_TREASURE;
}

bool ProTreasurePrize(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (++form->frame_ <= OPEN_FRAMES) return true;
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Grant(form->list1_);
    form->Pop();
  }
  return true;
}

void DrawTreasurePrize(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool) {
  Ptr<Treasure> treasure = Cast<Treasure>(form->object_);
  const Array<int32_t>& reward = form->list1_;
  int32_t index = 0;
  int32_t value = 0;
  if (reward[0] == Treasure::GET_TYPE_CHIP) {
    index = reward[1];
    value = reward[2];
  } else if (reward[0] == Treasure::GET_TYPE_STAMINA || reward[0] == Treasure::GET_TYPE_RESOURCES) {
    value = reward[1];
  }
  DrawGetBox(form, g, SubForm::LT(u"<0> の効果", treasure->name_), 1, reward[0], index, value);
}

}  // namespace

Ref<SubForm> SubForm::CreateTreasurePrize(Ptr<data::Treasure> treasure,
                                          const Array<int32_t>& getInfo) {
  Ref<SubForm> form = New<SubForm>(TYPE_TREASURE_PRIZE);
  form->object_ = Ref<Object>(treasure.GetObject());
  form->list1_ = getInfo;
  return form;
}

SubFormScreen TreasurePrizeScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitTreasurePrize,
                       .step = ProTreasurePrize,
                       .draw = DrawTreasurePrize};
}

}  // namespace marrowtide::form
