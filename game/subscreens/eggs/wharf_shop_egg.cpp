// The monster farm, the egg shop of the home port: a row of numbered slots holding eggs and
// monsters. Eggs come from the ship's warehouses into empty slots or are sold; an egg is fed
// until it starts hatching; monsters go aboard the ship, come back from it, swap slots or are
// parted with for money, and 20 more slots can be bought. Once the shop has grown enough, a mode
// menu comes first and also leads to the awakening and to the monster fortune.
//
// Slots: `wharfArea_` the shop's area; `processStep_` the step (WHARF_SHOP_EGG_PRO_...); `mode_`
// the mode menu's entry; `select_` the slot under the cursor, `scrollValue_` and `camX_` the
// first slot in view and its offset; `focus_` the row of a command box or of a monster's
// dialog; `value1_` the row of the egg sale dialog; `value2_` the slot chosen as the source of a
// swap, −1 for none; `dialog_` the egg list, the expansion question or the fortune, read once on
// the farm's next frame.

#include "game/subscreens/eggs/wharf_shop_egg.h"

#include <limits>

#include "game/data/fix_event.h"
#include "game/data/wharf_block.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"

namespace marrowtide::form {

using game::Egg;
using game::Human;
using game::Monster;
using game::Player;
using main::AppData;
using selka::tessel::ui::KeyBits;

namespace {

// Runs the egg shop as a state machine: ProWharfShopEgg is called per frame and hands control to
// the one step function that processStep_ names, which may set the step for the next frame. The
// farm step is the hub that command boxes and dialogs return to, and all of them act on the slot
// in select_. Child screens whose outcome matters are kept in dialog_ and read when their step
// runs again. The player's farm entries hold the contents of the slots, while a monster's human_
// figure tells whether it is aboard, so a monster can be on the ship and still own a slot.
constexpr int32_t FINAL_EVO_SHOP_LEVEL = 12;
// Negative because 0 is a real slot and may be the source of a swap.
constexpr int32_t NO_SOURCE = -1;

Ptr<Player> ThePlayer() { return App()->player_; }

// Runs fixed event `id`; false when it may run once and has.
bool RunEvent(int32_t id) {
  Ptr<AppData> app = App();
  // An id outside the list or with no event behind it also gives false, which lets StepGreeting
  // fall back to the plain greeting.
  if (id < 0 || id >= app->eventList_.Length() || app->eventList_[id] == nullptr) return false;
  return app->eventList_[id]->ExeEvent();
}

bool Back() { return App()->IsPushSoftLabel(AppData::SOFT_MODORU); }
bool Select(Ptr<SubForm> form) { return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT); }
bool UpOrDown(Ptr<SubForm> form) {
  return form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP) ||
         form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN);
}
// The two-row boxes move the same way for up and down, so one toggle serves both keys.
int32_t Toggle(int32_t v) { return v == 0 ? 1 : 0; }

// Shared by the farm and the mode menu, whichever is the outermost step at the shop's current
// level.
void Close(Ptr<SubForm> form) {
  RunEvent(data::FixEvent::EV_EGG_SHOP_GOOD_BYE);
  form->Pop();
}

// The monster figures walking the ship come onto the farm when they have no slot yet.
void InitWharfShopEgg(Ptr<SubForm> form) {
  Ptr<AppData> app = App();
  Ptr<Player> player = ThePlayer();
  // Searches all the figure lists; a null list is passed over by the inner loop's condition.
  for (int32_t list = 0; list < app->humans_.Length(); ++list) {
    Ptr<java::util::Vector<Human>> humans = app->humans_[list];
    for (int32_t i = 0; humans != nullptr && i < humans->Size(); ++i) {
      Ptr<Human> h = humans->ElementAt(i);
      if (h == nullptr || !Is<Monster>(h->GetCrew())) continue;
      Ptr<Monster> monster = Cast<Monster>(h->GetCrew());
      Ptr<Player::FarmEntry> found;
      for (int32_t k = 0; k < player->farmMonsters_->Size() && found == nullptr; ++k) {
        Ptr<Player::FarmEntry> entry = player->farmMonsters_->ElementAt(k);
        // An entry matches when its monster points back to this very figure. The type is tested
        // first because entries can also hold eggs.
        if (entry->type == Player::FARM_TYPE_MONSTER && Is<Monster>(entry->content) &&
            Cast<Monster>(entry->content)->human_.Get() == h) {
          found = entry;
        }
      }
      // An entry with slot -1 counts as having no place yet. When the farm has no room the monster
      // simply stays aboard without a slot.
      if ((found == nullptr || found->slot == -1) && player->IsAddFarmMonster()) {
        player->AddFarmMonster(monster);
      }
    }
  }
  form->processStep_ = WHARF_SHOP_EGG_PRO_GREETING;
}

// The keeper greets the player, with a word on the awakening once it is open.
void StepGreeting(Ptr<SubForm> form) {
  // The farm is the default next step; it is replaced by the mode menu once the shop's level
  // allows it.
  form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  bool greeted = false;
  if (IsEggShopFinalEvo()) {
    form->processStep_ = WHARF_SHOP_EGG_PRO_SELECT;
    greeted = RunEvent(data::FixEvent::EV_AWAKENING_MONSTER);
  }
  // Plays when the awakening event did not, either because the level is too low or because that
  // event returned false.
  if (!greeted) RunEvent(data::FixEvent::EV_EGG_SHOP_GREETING);
}

// Called for every mode picked from the menu, so the farm and the swap both open on the first
// slot. The two slip temporaries get the largest int32_t, far from any ordinary slot number.
void ResetSlotCursor(Ptr<SubForm> form) {
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->_slipScrollUpdateValueTmp_ = std::numeric_limits<int32_t>::max();
  form->_slipScrollUpdateSizeTmp_ = std::numeric_limits<int32_t>::max();
}

// Collects farm entries, not the monsters inside them, in the order of the farm list. Eggs and
// monsters that cannot awaken are left out.
Ref<java::util::Vector<Object>> AwakeningCandidates() {
  Ref<java::util::Vector<Object>> list = New<java::util::Vector<Object>>();
  Ptr<java::util::Vector<Player::FarmEntry>> farm = ThePlayer()->farmMonsters_;
  for (int32_t i = 0; i < farm->Size(); ++i) {
    Ptr<Player::FarmEntry> entry = farm->ElementAt(i);
    if (entry->type == Player::FARM_TYPE_MONSTER && Is<Monster>(entry->content) &&
        Cast<Monster>(entry->content)->IsFinalEvoEnable()) {
      list->AddElement(entry);
    }
  }
  return list;
}

void StepModeMenu(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr && form->dialog_->type_ == SubForm::TYPE_MONSTER_LOTTERY) {
    // A result of 0 from the fortune means that a monster was won.
    const bool gotMonster = form->dialog_->result_ == 0;
    // Cleared before anything else so that the same result is not read again on the next frame.
    form->dialog_ = nullptr;
    if (gotMonster) {
      // Leaves directly, without the farewell event that Close would run.
      form->Pop();
      return;
    }
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding the count before subtracting 1 keeps the dividend from going negative: entry 0 wraps
    // to the last one.
    form->mode_ = IntRem(form->mode_ + EGG_SHOP_MODE_COUNT - 1, EGG_SHOP_MODE_COUNT);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->mode_ = IntRem(form->mode_ + 1, EGG_SHOP_MODE_COUNT);
  } else if (Select(form)) {
    ResetSlotCursor(form);
    switch (form->mode_) {
      case EGG_SHOP_MODE_CARE:
        form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
        break;
      case EGG_SHOP_MODE_SWAP:
        // A swap must begin with no source, or the first press would already exchange two slots.
        form->value2_ = NO_SOURCE;
        form->processStep_ = WHARF_SHOP_EGG_PRO_CHANGE;
        break;
      case EGG_SHOP_MODE_AWAKEN: {
        Ref<java::util::Vector<Object>> candidates = AwakeningCandidates();
        // With no candidates the player gets a message and the menu stays as it is.
        if (candidates->IsEmpty()) {
          form->Push(SubForm::LT(u"合成覚醒できるﾓﾝｽﾀｰがいません"));
        } else {
          form->Push(CreateFinalEvo(candidates));
        }
        break;
      }
      default:
        // Kept in dialog_ because the top of this step reads the result once the fortune closes;
        // the awakening screen's result is not read, so it is only pushed.
        form->dialog_ = CreateMonsterLottery();
        form->Push(form->dialog_);
        break;
    }
  } else if (Back()) {
    Close(form);
  }
}

// What the child screen of the last step left: an egg chosen for the slot, or the answer to the
// expansion question.
void ReadChild(Ptr<SubForm> form) {
  // The local reference keeps the child alive after dialog_ is cleared, and clearing it makes sure
  // an egg is placed or an expansion paid for only once.
  Ref<SubForm> child = form->dialog_;
  form->dialog_ = nullptr;
  if (child == nullptr) return;
  Ptr<Player> player = ThePlayer();
  if (child->type_ == SubForm::TYPE_EGG_LIST) {
    // A list closed without a choice has no egg in object_, and the slot stays empty.
    if (Is<Egg>(child->object_)) {
      player->AddFarmMonster(child->object_, form->select_);
      RunEvent(data::FixEvent::EV_EGG_SHOP_SET);
    }
  } else if (child->type_ == SubForm::TYPE_DIALOG && child->result_ == 0) {
    // Read before the expansion so that the closing screen can show the old and the new size.
    const int32_t old = player->GetFarmMax();
    player->AddFarmSizeMax();
    // The cost is booked as negative income. The funds were tested in AskExpansion before the
    // question was put, and are not tested again here.
    player->AddMoney(Player::MONEY_TYPE_OTHER, -Player::FARM_MAX_SIZE_UP_COST);
    form->Push(CreateFarmSizeUp(old, player->GetFarmMax()));
  }
}

void MoveSlotCursor(Ptr<SubForm> form) {
  // The range is the current farm size, so slots just bought can be reached at once.
  form->select_ = form->SlipHorizontallScrollControl(ThePlayer()->GetFarmMax(), FARM_SHOWN_KEYS,
                                                     FARM_COLUMN_W, FARM_ROWS, form->select_);
}

// The warehouse eggs in a list that sells them or chooses one; a message when there are none.
void OpenEggList(Ptr<SubForm> form, bool choose) {
  Ref<java::util::Vector<Object>> eggs = GetEggList();
  if (eggs->IsEmpty()) {
    form->Push(SubForm::LT(u"船内倉庫に<br>たまごがありません"));
  } else if (choose) {
    // Only the choosing list is kept in dialog_, since ReadChild has to put its egg into the slot;
    // nothing is read back from the sale list.
    form->dialog_ = CreateEggListModeSelect(eggs);
    form->Push(form->dialog_);
  } else {
    form->Push(CreateEggListModeSale(eggs));
  }
}

void AskExpansion(Ptr<SubForm> form) {
  // Money is checked before the question, so a player who cannot pay gets the event and never sees
  // the dialog.
  if (ThePlayer()->GetMoney() < Player::FARM_MAX_SIZE_UP_COST) {
    RunEvent(data::FixEvent::EV_NO_MONEY);
    return;
  }
  form->Push(SubForm::LT(u"牧場を拡張しますか"), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
}

void OpenSlot(Ptr<SubForm> form) {
  // The command boxes share focus_, so it is reset here for each to open on its first row.
  form->focus_ = 0;
  Ptr<Player::FarmEntry> entry = ThePlayer()->GetFarmMonster(form->select_);
  // No entry means an empty slot, which select fills with an egg from the warehouses.
  if (entry == nullptr) {
    OpenEggList(form, true);
  } else if (Is<Monster>(entry->content)) {
    // A monster that is aboard can only be called back; one on the farm can be sent aboard or
    // parted with.
    form->processStep_ = IsOnShip(entry->content) ? WHARF_SHOP_EGG_PRO_SHIP_TO_FARM
                                                  : WHARF_SHOP_EGG_PRO_MONSTER_COMMAND;
  } else if (Is<Egg>(entry->content) && Cast<Egg>(entry->content)->hatchingStart_ == 1) {
    // Reached only while hatchingStart_ is 1; for an egg with another value, select does nothing.
    form->processStep_ = WHARF_SHOP_EGG_PRO_EGG_COMMAND;
  }
}

void StepFarm(Ptr<SubForm> form) {
  // Must come before the cursor moves: the chosen egg goes into select_, which still is the slot
  // the list was opened for.
  ReadChild(form);
  MoveSlotCursor(form);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_1)) {
    // At the largest farm size the key has no effect.
    if (!ThePlayer()->IsFarmSizeMax()) AskExpansion(form);
  } else if (Select(form)) {
    OpenSlot(form);
  } else if (Back()) {
    // Back leads to the mode menu if the shop has one; otherwise the farm is the outermost step
    // and the shop closes.
    if (IsEggShopFinalEvo()) {
      form->processStep_ = WHARF_SHOP_EGG_PRO_SELECT;
    } else {
      Close(form);
    }
  } else if (App()->IsPushSoftLabel(AppData::SOFT_SOUKO)) {
    OpenEggList(form, false);
  }
}

Ptr<Player::FarmEntry> FocusedEntry(Ptr<SubForm> form) {
  return ThePlayer()->GetFarmMonster(form->select_);
}

// Looks the slot up afresh and gives null when it is empty or holds another kind of content, so
// callers test for null before acting.
template <typename T>
Ptr<T> FocusedAs(Ptr<SubForm> form) {
  Ptr<Player::FarmEntry> entry = FocusedEntry(form);
  return entry != nullptr && Is<T>(entry->content) ? Cast<T>(entry->content) : Ptr<T>();
}

void StepEggCommand(Ptr<SubForm> form) {
  if (UpOrDown(form)) {
    form->focus_ = Toggle(form->focus_);
  } else if (Select(form)) {
    // The sale dialog has its own row in value1_ and starts on the first; focus_ keeps the command
    // row for when the player backs out.
    form->value1_ = 0;
    if (form->focus_ == 1) {
      form->processStep_ = WHARF_SHOP_EGG_PRO_SALE_DIALOG;
    } else {
      // Set before the item screen is pushed, so the farm step follows when that screen closes.
      form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
      Ptr<Egg> egg = FocusedAs<Egg>(form);
      if (egg != nullptr) form->Push(CreateInEggUseItem(egg));
    }
  } else if (Back()) {
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  }
}

void StepEggSale(Ptr<SubForm> form) {
  if (UpOrDown(form)) {
    form->value1_ = Toggle(form->value1_);
  } else if (Select(form)) {
    Ptr<Egg> egg = FocusedAs<Egg>(form);
    // Row 0 confirms the sale. The price is taken from the egg while the slot still holds it, and
    // only then is the slot emptied.
    if (form->value1_ == 0 && egg != nullptr) {
      ThePlayer()->AddMoney(Player::MONEY_TYPE_OTHER, egg->GetPrice());
      ThePlayer()->RemoveFarmMonster(form->select_);
      form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
    } else {
      // Declining goes back to the command box, not to the farm.
      form->processStep_ = WHARF_SHOP_EGG_PRO_EGG_COMMAND;
    }
  } else if (Back()) {
    form->processStep_ = WHARF_SHOP_EGG_PRO_EGG_COMMAND;
  }
}

void StepMonsterCommand(Ptr<SubForm> form) {
  if (UpOrDown(form)) {
    form->focus_ = Toggle(form->focus_);
  } else if (Select(form)) {
    // The farm is the next step for every outcome below except parting, which overrides it.
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
    Ptr<Monster> monster = FocusedAs<Monster>(form);
    if (monster == nullptr) return;
    if (form->focus_ == 0) {
      Ptr<Player> player = ThePlayer();
      // Counts the newcomer: with a limit of 5, a fourth monster aboard still leaves room, a fifth
      // does not.
      if (player->GetKeepMonsterNum() + 1 > player->GetKeepMonsterMax()) {
        form->Push(SubForm::LT(u"最大をこえてしまいます"));
      } else {
        // The farm entry is not removed here, so the monster keeps its slot while it is aboard.
        player->AddWharfCrew(monster);
      }
    } else {
      // The farewell dialog uses the same row field, so it is put back to the first row.
      form->focus_ = 0;
      form->processStep_ = WHARF_SHOP_EGG_PRO_GOOD_BYE_COMMAND;
    }
  } else if (Back()) {
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  }
}

void StepGoodBye(Ptr<SubForm> form) {
  if (UpOrDown(form)) {
    form->focus_ = Toggle(form->focus_);
  } else if (Select(form)) {
    Ptr<Monster> monster = FocusedAs<Monster>(form);
    // The step is reached only for monsters on the farm, but the figure is checked again before
    // money is paid and the slot emptied.
    if (form->focus_ == 0 && monster != nullptr && !IsOnShip(monster)) {
      ThePlayer()->AddMoney(Player::MONEY_TYPE_OTHER, monster->GetSalePrice());
      ThePlayer()->RemoveFarmMonster(form->select_);
    }
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  } else if (Back()) {
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  }
}

// Whether `monster` fights in the battle the expedition is in now.
bool FightsInExpedition(Ptr<Monster> monster) {
  Ptr<game::SearchCourse> course = ThePlayer()->searchCourse_;
  // Without an expedition, or between its battles, no monster counts as fighting.
  if (course == nullptr || course->battle_ == nullptr) return false;
  Ptr<game::SearchBattle> battle = course->battle_;
  auto holds = [&](Ptr<game::FieldBase::FighterList> list) {
    for (int32_t i = 0; list != nullptr && i < list->Size(); ++i) {
      // Compares object identity, so another monster of the same species does not match.
      if (list->ElementAt(i)->crew_ == monster) return true;
    }
    return false;
  };
  for (int32_t side = 0; !battle->force_.IsNull() && side < battle->force_.Length(); ++side) {
    if (holds(battle->force_[side])) return true;
  }
  // The fallen still belong to the battle and hold the monster back too.
  return holds(battle->deadFighter_);
}

// The monster's figure leaves the ship, and every battle on deck lets go of it; the monster
// stays in its slot.
void SendToFarm(Ptr<Monster> monster) {
  Ptr<AppData> app = App();
  Ptr<Player> player = ThePlayer();
  // human_ is a weak reference. Locking it keeps the figure alive after the lists below drop it,
  // since its house is still needed; without a figure there is nothing to undo.
  Ref<Human> h = monster->human_.Lock();
  if (h == nullptr) return;
  for (int32_t list = 0; list < app->humans_.Length(); ++list) {
    if (app->humans_[list] != nullptr) app->humans_[list]->RemoveElement(h);
  }
  for (int32_t k = 0; !player->battleGroup_.IsNull() && k < player->battleGroup_.Length(); ++k) {
    Ptr<java::util::Vector<game::BattleGroup>> groups = player->battleGroup_[k];
    // Runs from the end because groups are removed on the way: taking out index 3 shifts only
    // those already visited. A null list starts at -1 and skips the loop.
    for (int32_t i = groups == nullptr ? -1 : groups->Size() - 1; i >= 0; --i) {
      Ptr<game::BattleGroup> group = groups->ElementAt(i);
      // Groups in which the figure neither fights nor lies among the dead are left untouched.
      if (group->GetDeckFighter(h) == nullptr && !group->IsInDeadFighter(h)) continue;
      Ptr<game::BattleGroup> target = group->targetGroup_.Get();
      // Both ends of the pairing are cut before the removal, so the opposing group does not go on
      // targeting one that has left the list.
      if (target != nullptr) target->targetGroup_ = nullptr;
      group->targetGroup_ = nullptr;
      groups->RemoveElementAt(i);
    }
  }
  Ptr<game::map::ShipInChip> house = h->GetHouseChip();
  // Gives up the figure's house, so the building no longer names an occupant.
  if (house != nullptr && house->building_ != nullptr) house->building_->humanHouseID_ = -1;
  // From here on IsOnShip is false, and the slot opens the farm commands again.
  monster->human_ = nullptr;
}

void StepShipToFarm(Ptr<SubForm> form) {
  if (UpOrDown(form)) {
    form->focus_ = Toggle(form->focus_);
  } else if (Select(form)) {
    Ptr<Monster> monster = FocusedAs<Monster>(form);
    if (form->focus_ == 0 && monster != nullptr) {
      // A monster in the expedition's battle is not taken off the ship: the shop closes, and the
      // screen from CheckChangeEventArea opens if there is one.
      if (FightsInExpedition(monster)) {
        form->Pop();
        Ref<SubForm> busy = ThePlayer()->CheckChangeEventArea();
        if (busy != nullptr) form->Push(busy);
        return;
      }
      SendToFarm(monster);
    }
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  } else if (Back()) {
    form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
  }
}

void StepSwap(Ptr<SubForm> form) {
  MoveSlotCursor(form);
  if (Select(form)) {
    // The first press stores the source and the second swaps: slot 3, then slot 7 calls
    // ChangeFarmMonster(3, 7). The source is then cleared, ready for another pair.
    if (form->value2_ == NO_SOURCE) {
      form->value2_ = form->select_;
    } else {
      ThePlayer()->ChangeFarmMonster(form->value2_, form->select_);
      form->value2_ = NO_SOURCE;
    }
  } else if (Back()) {
    // Back first drops a chosen source; only with none chosen does it return to the mode menu.
    if (form->value2_ == NO_SOURCE) {
      form->processStep_ = WHARF_SHOP_EGG_PRO_SELECT;
    } else {
      form->value2_ = NO_SOURCE;
    }
  }
}

bool ProWharfShopEgg(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // Set before the step runs, so after a change of step the labels follow on the next frame. The
  // warehouse label belongs to the farm step, the only one that reacts to it.
  form->SetSoftLabel(
      form->processStep_ == WHARF_SHOP_EGG_PRO_FARM ? AppData::SOFT_SOUKO : AppData::SOFT_NONE,
      AppData::SOFT_MODORU);
  switch (form->processStep_) {
    case WHARF_SHOP_EGG_PRO_GREETING:
      StepGreeting(form);
      break;
    case WHARF_SHOP_EGG_PRO_SELECT:
      StepModeMenu(form);
      break;
    case WHARF_SHOP_EGG_PRO_FARM:
      StepFarm(form);
      break;
    case WHARF_SHOP_EGG_PRO_EGG_COMMAND:
      StepEggCommand(form);
      break;
    case WHARF_SHOP_EGG_PRO_SALE_DIALOG:
      StepEggSale(form);
      break;
    case WHARF_SHOP_EGG_PRO_MONSTER_COMMAND:
      StepMonsterCommand(form);
      break;
    case WHARF_SHOP_EGG_PRO_GOOD_BYE_COMMAND:
      StepGoodBye(form);
      break;
    case WHARF_SHOP_EGG_PRO_SHIP_TO_FARM:
      StepShipToFarm(form);
      break;
    case WHARF_SHOP_EGG_PRO_CHANGE:
      StepSwap(form);
      break;
    // An unknown step falls back to the farm, so the screen cannot get stuck.
    default:
      form->processStep_ = WHARF_SHOP_EGG_PRO_FARM;
      break;
  }
  return true;
}

}  // namespace

// Declared ahead so that WharfShopEggScreen can name it as the draw handler.
void DrawWharfShopEgg(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

// The level itself counts: 11 is not enough, 12 is. The answer decides the step after the greeting
// and where back leads from the farm.
bool IsEggShopFinalEvo() {
  Ptr<Player> player = ThePlayer();
  return player->wharfShopLv_[data::WharfBlock::SHOP_TYPE_EGG] >= FINAL_EVO_SHOP_LEVEL;
}

// Takes any slot content; an egg gives false. A monster is aboard as long as its figure exists.
bool IsOnShip(Ptr<Object> obj) {
  return Is<Monster>(obj) && Cast<Monster>(obj)->human_.Get() != nullptr;
}

Ref<SubForm> CreateWharfShopEgg(Ptr<data::WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_SHOP_EGG);
  form->wharfArea_ = area;
  // Set explicitly so that slot 0 does not pass for a chosen source.
  form->value2_ = NO_SOURCE;
  return form;
}

// Builds a new list on each call, going storey by storey through the current ship's warehouses.
// Without a ship or its maps the list is empty, not null, so callers need only test IsEmpty.
Ref<java::util::Vector<Object>> GetEggList() {
  Ref<java::util::Vector<Object>> list = New<java::util::Vector<Object>>();
  Ptr<game::Ship> ship = ThePlayer()->currentShip_;
  if (ship == nullptr || ship->inMap_.IsNull()) return list;
  for (int32_t storey = 0; storey < ship->inMap_.Length(); ++storey) {
    Ptr<game::map::ShipInMap> map = ship->inMap_[storey];
    if (map == nullptr || map->warehouseChips_ == nullptr) continue;
    for (int32_t i = 0; i < map->warehouseChips_->Size(); ++i) {
      Ptr<game::map::ShipInChip> chip = map->warehouseChips_->ElementAt(i);
      if (chip->building_ == nullptr) continue;
      Ptr<java::util::Vector<game::map::WarehouseItem>> items = chip->building_->GetWarehouseItem();
      for (int32_t k = 0; items != nullptr && k < items->Size(); ++k) {
        Ptr<game::map::WarehouseItem> item = items->ElementAt(k);
        // Warehouses hold other goods as well; only items of the egg kind that really carry an egg
        // pass.
        if (item->kind_ != game::map::ShipInBuild::WAREHOUSE_ITEM_TYPE_EGG || item->egg_ == nullptr)
          continue;
        // The egg is stored together with its storey and chip position, which tell where it lies.
        list->AddElement(New<WarehouseEgg>(storey, chip->GetAX(), chip->GetAY(), item->egg_));
      }
    }
  }
  return list;
}

SubFormScreen WharfShopEggScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfShopEgg,
                       .step = ProWharfShopEgg,
                       .draw = DrawWharfShopEgg};
}

}  // namespace marrowtide::form
