// The reward window: "you obtained" for one reward record of the fixed-event scripts, with the
// reward's picture in the reward box. The reward is given when the player confirms it, and the
// game is saved afterwards when the opener asked for it.
//
// Slots: `list1_` the reward record {kind, id, amount} (stamina, resources and money carry their
// amount in the id); `value1_` 1 saves the game after giving; `mode_` GET_EVENT_MODE_NORMAL gives
// the reward, GET_EVENT_MODE_NO_BONUS only shows one its opener already gave; `text_` a ready
// text that replaces the message; `eventText_` the text shown; `frame_` the updates since it
// opened.

#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/treasure.h"
#include "game/data/wharf_block.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::FixEvent;
using game::Player;
using main::AppData;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::StringUtil;

namespace {

constexpr int32_t JINGLE_GET = 44;
// The window cannot be confirmed before this many updates, so a tap meant for the screen under
// it does not close it unread.
constexpr int32_t CONFIRM_FRAMES = 18;
constexpr int32_t EVENT_SET_PLAIN = 0;

// Entries of the event-message table.
constexpr int32_t MESSAGE_GOT_MANY = 0;
constexpr int32_t MESSAGE_GOT = 1;
constexpr int32_t MESSAGE_RESOURCES = 3;
constexpr int32_t MESSAGE_STAMINA = 5;

int32_t Kind(Ptr<SubForm> form) { return form->list1_[0]; }

// A message of the event-message table in the player's language, its placeholders filled from
// `rep`: the message is translated before it is filled, as a filled one matches no translation.
String Message(int32_t index, const String& rep) {
  return SubForm::LT(AppData::GetInstance()->evMessageList_[index], rep);
}

// "Got <name> × <amount>": the plural message from two on.
String CountedMessage(const String& name, int32_t amount) {
  return Message(amount < 2 ? MESSAGE_GOT : MESSAGE_GOT_MANY,
                 name + u"\t" + String::FromInt(amount));
}

String RewardMessage(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t>& r = form->list1_;
  switch (Kind(form)) {
    case FixEvent::EVENT_TYPE_GET_EQUIP:
      return CountedMessage(app->equipList_[r[1]]->GetName(), r[2]);
    case FixEvent::EVENT_TYPE_GET_CHIP:
      return CountedMessage(app->shipInChipModel_[r[1]]->name_, r[2]);
    case FixEvent::EVENT_TYPE_GET_STAMINA:
      return Message(MESSAGE_STAMINA, String::FromInt(r[1]));
    case FixEvent::EVENT_TYPE_GET_RESOURCES:
      return Message(MESSAGE_RESOURCES, String::FromInt(r[1]));
    case FixEvent::EVENT_TYPE_GET_WHARF_BLOCK:
      return CountedMessage(app->wharfBlockList_[r[1]]->name_, r[2]);
    case FixEvent::EVENT_TYPE_GET_POINT:
      return CountedMessage(Player::GetPointName(r[1]), r[2]);
    case FixEvent::EVENT_TYPE_GET_ITEM:
      return CountedMessage(app->itemList_[r[1]]->GetName(), r[2]);
    case FixEvent::EVENT_TYPE_GET_TREASURE:
      return Message(MESSAGE_GOT, app->treasureList_[r[1]]->name_);
    case FixEvent::EVENT_TYPE_GET_MONEY:
      return Message(MESSAGE_GOT, AppData::CommaSeparate(r[1]) + SubForm::LT(u"Ｇ"));
    default:
      return Message(MESSAGE_GOT_MANY, u"");
  }
}

void GiveReward(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const Array<int32_t>& r = form->list1_;
  switch (Kind(form)) {
    case FixEvent::EVENT_TYPE_GET_EQUIP:
      app->equipList_[r[1]]->Add(r[2]);
      break;
    case FixEvent::EVENT_TYPE_GET_CHIP:
      app->shipInChipModel_[r[1]]->Add(r[2]);
      break;
    case FixEvent::EVENT_TYPE_GET_STAMINA:
      player->AddStaminaExAdd(r[1]);
      break;
    case FixEvent::EVENT_TYPE_GET_RESOURCES:
      player->resourcesAdd_->Set(player->resourcesAdd_->Get() + r[1]);
      break;
    case FixEvent::EVENT_TYPE_GET_WHARF_BLOCK:
      app->wharfBlockList_[r[1]]->Add(r[2]);
      break;
    case FixEvent::EVENT_TYPE_GET_POINT:
      player->AddResearchPoint(0, r[1], r[2]);
      break;
    case FixEvent::EVENT_TYPE_GET_ITEM:
      app->itemList_[r[1]]->Add(r[2]);
      break;
    case FixEvent::EVENT_TYPE_GET_TREASURE: {
      Ref<java::util::Vector<selka::tessel::form::FormBase>> screens =
          app->treasureList_[r[1]]->GetGetEvent();
      for (int32_t i = 0; screens != nullptr && i < screens->Size(); ++i) {
        form->Push(screens->ElementAt(i));
      }
      break;
    }
    case FixEvent::EVENT_TYPE_GET_MONEY:
      player->AddMoney(Player::MONEY_TYPE_OTHER, r[1]);
      break;
    default:
      break;
  }
}

void InitGetEvent(Ptr<SubForm> form) {
  form->eventText_ = form->text_.IsEmpty() ? RewardMessage(form) : form->text_;
  form->SetEvent(EVENT_SET_PLAIN);
}

bool ProGetEvent(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->frame_ == 0) form->jingle_ = JINGLE_GET;
  form->frame_ += 1;
  if (form->frame_ < CONFIRM_FRAMES) return true;
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return true;
  }
  // A treasure's own screens go in directly above this window while it is still on the stack,
  // so that they show in their order once it has closed.
  if (form->mode_ != SubForm::GET_EVENT_MODE_NO_BONUS) GiveReward(form);
  form->Pop();
  if (form->mode_ != SubForm::GET_EVENT_MODE_NO_BONUS &&
      (!form->text_.IsEmpty() || form->value1_ == 1)) {
    app->AutoSave();
  }
  return true;
}

// The reward box, titled "event", with the picture of the reward: the thing and its amount, or
// the amount alone for what has no id.
void DrawGetEvent(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  const Array<int32_t>& r = form->list1_;
  int32_t index = 0;
  int32_t value = 0;
  switch (Kind(form)) {
    case FixEvent::EVENT_TYPE_GET_EQUIP:
    case FixEvent::EVENT_TYPE_GET_CHIP:
    case FixEvent::EVENT_TYPE_GET_WHARF_BLOCK:
    case FixEvent::EVENT_TYPE_GET_POINT:
    case FixEvent::EVENT_TYPE_GET_ITEM:
      index = r[1];
      value = r[2];
      break;
    case FixEvent::EVENT_TYPE_GET_STAMINA:
    case FixEvent::EVENT_TYPE_GET_RESOURCES:
    case FixEvent::EVENT_TYPE_GET_MONEY:
      value = r[1];
      break;
    case FixEvent::EVENT_TYPE_GET_TREASURE:
      index = r[1];
      break;
    default:
      break;
  }
  DrawGetBox(form, g, SubForm::LT(u"イベント"), 0, Kind(form), index, value);
}

}  // namespace

Ref<SubForm> SubForm::CretateGetEvent(const Array<int32_t>& scr, bool save, int32_t mode) {
  Ref<SubForm> form = New<SubForm>(TYPE_GET_EVENT);
  form->list1_ = scr;
  form->value1_ = save ? 1 : 0;
  form->mode_ = mode;
  form->text_ = u"";
  return form;
}

SubFormScreen GetEventScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitGetEvent,
                       .step = ProGetEvent,
                       .draw = DrawGetEvent};
}

}  // namespace marrowtide::form
