// The treasure list (TYPE_TREASURE_LIST): the treasures the player has found, in a grid of
// caskets, with each one's level, reward and the cost of its next level. The player pays towards
// that cost in any number of payments of money, resources, medals or items; the payment that
// completes it starts the improvement, which takes real time. A third view shows the bonus the
// treasures add to every crew member's parameters.
//
// Slots: `processStep_` the step (TREASURE_LIST_…), `select_` the selected cell, `scrollValue_`,
// `camX_` and `scrollMax_` the grid's first shown cell, pixel camera and its limit, `value1_` the
// amount to pay, `value2_` the updates the left or right key has repeated in a row. The
// treasures are the list's state, `object_`.

#include "game/subscreens/port/treasure_list.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"

namespace marrowtide::form {

using data::FixEvent;
using data::Treasure;
using game::Player;
using main::AppData;
using selka::tessel::ui::KeyBits;

// Defined here and not in the header because the header only forward-declares Vector, while this
// file includes its full definition for the `treasures_` reference to be made and released with.
TreasureShelf::TreasureShelf() = default;
TreasureShelf::~TreasureShelf() = default;

// Works once InitTreasureList has put the shelf in `object_`; the cell helpers and the drawing
// reach the treasures through it.
Ptr<TreasureShelf> Shelf(Ptr<SubForm> form) { return Cast<TreasureShelf>(form->object_); }

int32_t TreasureCells(Ptr<SubForm> form) {
  const int32_t count = Shelf(form)->treasures_->Size();
  if (count <= TREASURE_MIN_CELLS) return TREASURE_MIN_CELLS;
  // Keeps the last column whole: 9 treasures give 9 + 1 = 10 cells, 10 stay 10. Adding the
  // remainder rounds up because there are two rows; with three, 10 + 1 = 11 would not fill a
  // column.
  return count + IntRem(count, TREASURE_ROWS);
}

Ptr<Treasure> TreasureAt(Ptr<SubForm> form, int32_t cell) {
  Ptr<java::util::Vector<Treasure>> treasures = Shelf(form)->treasures_;
  // The grid can have more cells than treasures (3 treasures still make 8 cells), so a selected
  // cell may well be empty and callers have to check for null.
  if (cell < 0 || cell >= treasures->Size()) return nullptr;
  return treasures->ElementAt(cell);
}

int64_t TreasureHoldings(Ptr<Treasure> treasure) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  // `costInfo_` begins with the kind of cost. For an item cost the second entry is the index into
  // `itemList_`; for the other kinds it is the amount itself, so it must not be used as an index
  // before the kind is known.
  const Array<int32_t>& cost = treasure->GetInfo()->costInfo_;
  int64_t held = 0;
  switch (cost[0]) {
    case Treasure::COST_TYPE_MONEY:
      held = player->GetMoney();
      break;
    case Treasure::COST_TYPE_RESOURCES:
      held = player->GetResearchPoint(0);
      break;
    case Treasure::COST_TYPE_MEDAL:
      held = player->GetResearchPoint(1);
      break;
    default:
      held = app->itemList_[cost[1]]->GetNum();
      break;
  }
  return held;
}

int64_t TreasureHeld(Ptr<Treasure> treasure) {
  // Holding 500 with 300 still to pay gives 300, holding 120 gives 120; the outer max keeps the
  // result from going below 0. StepLvUp uses this as the upper limit of a payment.
  return std::max<int64_t>(std::min(TreasureHoldings(treasure), treasure->GetCostMax()), 0);
}

namespace {

// The amount steps by 1 (100 money) at first, by 5 (500) from the 20th repeat in a row, 10 from
// the 40th, and so on.
constexpr int32_t FAST_REPEATS = 20;
constexpr int32_t FAST_STEP = 5;
constexpr int32_t MONEY_STEP = 100;

// Does nothing for an id outside the event list or an empty entry. A null `rep`, the default, runs
// the event without replacement text.
void RunEvent(int32_t id, const String& rep = nullptr) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!ext::util::Lib::CheckLength(app->eventList_, id) || app->eventList_[id] == nullptr) return;
  if (rep.IsNull()) {
    app->eventList_[id]->ExeEvent();
  } else {
    app->eventList_[id]->ExeEvent(rep);
  }
}

void InitTreasureList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<TreasureShelf> shelf = New<TreasureShelf>();
  shelf->treasures_ = New<java::util::Vector<Treasure>>();
  Ref<java::util::Vector<Treasure>> done = New<java::util::Vector<Treasure>>();
  for (int32_t i = 0; i < app->treasureList_.Length(); ++i) {
    Ptr<Treasure> treasure = app->treasureList_[i];
    // Set on the whole list, before the treasures not found are skipped. DrawGrid turns it to 0
    // for each treasure whose NEW badge it draws, so it tells which badges came up during this
    // opening.
    treasure->newDelete_ = 1;
    // These flags count 0 as yes: `find_` 1 is a treasure not yet found, just as `lvupStart_` 0 is
    // an improvement under way and `new_` 0 a new treasure.
    if (treasure->find_ == 1) continue;
    (treasure->IsLvMax() ? done : shelf->treasures_)->AddElement(treasure);
  }
  // The two groups are sorted apart and then joined, so the sort cannot move a treasure at its
  // last level in front of one that can still be improved.
  TreasureSort(shelf->treasures_);
  TreasureSort(done);
  for (int32_t i = 0; i < done->Size(); ++i) shelf->treasures_->AddElement(done->ElementAt(i));
  form->object_ = shelf;
  RunEvent(FixEvent::EV_FIRST_OPEN_TREASURE);
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_KOUKA, AppData::SOFT_MODORU);
  form->SlipHorizontallScrollControl(TreasureCells(form), TREASURE_MIN_CELLS, TREASURE_COLUMN_W,
                                     TREASURE_ROWS);
  // Select is ignored on an empty cell, on a treasure at its last level and on one whose
  // improvement is running. Even then the update ends here, so a soft key pressed in the same
  // update has no effect.
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<Treasure> treasure = TreasureAt(form, form->select_);
    if (treasure != nullptr && !treasure->IsLvMax() && treasure->lvupStart_ == 1) {
      // Both slots are cleared on entry, so an amount left behind by backing out of an earlier
      // payment, perhaps for another treasure, is not carried over.
      form->value1_ = 0;
      form->value2_ = 0;
      form->processStep_ = TREASURE_LIST_LV_UP;
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_KOUKA)) {
    form->processStep_ = TREASURE_LIST_PARAM;
  }
}

// The receipt's text: what was paid and how much.
String Receipt(Ptr<Treasure> treasure, int64_t amount) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t>& cost = treasure->GetInfo()->costInfo_;
  switch (cost[0]) {
    case Treasure::COST_TYPE_MONEY: {
      String money = SubForm::LT(u"お金\t") + SubForm::Comma(amount);
      return SubForm::Jp() ? money + u"G" : money;
    }
    case Treasure::COST_TYPE_RESOURCES:
    case Treasure::COST_TYPE_MEDAL: {
      // Resources are point 0 and medals point 1, the same numbering that TreasureHoldings reads
      // and Pay deducts from.
      const int32_t point = cost[0] == Treasure::COST_TYPE_RESOURCES ? 0 : 1;
      return Player::GetPointName(point) + u"\t" + SubForm::LT(u"<0>個", amount);
    }
    default:
      return app->itemList_[cost[1]]->name_ + u"\t" + SubForm::LT(u"<0>個", amount);
  }
}

// Takes the amount from the player, then records it on the treasure. The kinds here must match
// those in TreasureHoldings, or the limit would be worked out from one stock and the payment taken
// from another.
void Pay(Ptr<Treasure> treasure, int32_t amount) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const Array<int32_t>& cost = treasure->GetInfo()->costInfo_;
  switch (cost[0]) {
    case Treasure::COST_TYPE_MONEY:
      player->AddMoney(Player::MONEY_TYPE_OTHER, -int64_t{amount});
      break;
    case Treasure::COST_TYPE_RESOURCES:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, 0, -amount);
      break;
    case Treasure::COST_TYPE_MEDAL:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, 1, -amount);
      break;
    default:
      app->itemList_[cost[1]]->Add(-amount);
      break;
  }
  // A payment of 0 changes no stock and gets no receipt.
  if (amount > 0) RunEvent(FixEvent::EV_TREASUER_LV_UP_RECEIPT, Receipt(treasure, amount));
  // Must come before StartLvUp, so that the payment just made already counts when it is decided
  // whether the improvement starts.
  treasure->subCost_ += amount;
  if (treasure->StartLvUp()) RunEvent(FixEvent::EV_TREASUER_LV_UP_START);
}

void StepLvUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  form->SetSoftLabel(AppData::SOFT_SAIDAI, AppData::SOFT_MODORU);
  Ptr<Treasure> treasure = TreasureAt(form, form->select_);
  if (treasure == nullptr) {
    form->processStep_ = TREASURE_LIST_SELECT;
    return;
  }
  // Worked out afresh each update, so the limit follows what the player holds now.
  const int32_t held = static_cast<int32_t>(TreasureHeld(treasure));
  if (app->IsPushSoftLabel(AppData::SOFT_SAIDAI)) {
    form->value1_ = held;
  } else {
    // Left wins when both keys are down. Changing direction without a pause keeps the repeat
    // count, and so the speed.
    const bool less = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT);
    const bool more = !less && canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
    if (less || more) {
      ++form->value2_;
      // At a count of 45 the step is 45 / 20 = 2, times 5 = 10, or 1000 when the cost is money.
      int32_t step =
          form->value2_ < FAST_REPEATS ? 1 : IntDiv(form->value2_, FAST_REPEATS) * FAST_STEP;
      if (treasure->GetInfo()->costInfo_[0] == Treasure::COST_TYPE_MONEY) step *= MONEY_STEP;
      form->value1_ += less ? -step : step;
      // The amount wraps at both ends, and the repeat count starts again so that it does not race
      // on. With 280 money held, right from 200 gives 300, past the limit, and so 0; left from 0
      // gives the full 280. With nothing held it stays at 0.
      if (form->value1_ < 0) {
        form->value1_ = held;
        form->value2_ = 0;
      } else if (form->value1_ > held) {
        form->value1_ = 0;
        form->value2_ = 0;
      }
    } else {
      form->value2_ = 0;
    }
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    // The amount is limited once more because the check above runs only when left or right is
    // pressed, while the limit may have fallen since. Select closes the panel even when the amount
    // is 0.
    Pay(treasure, std::min(form->value1_, held));
    form->processStep_ = TREASURE_LIST_SELECT;
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = TREASURE_LIST_SELECT;
}

void StepParam(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = TREASURE_LIST_SELECT;
  }
}

bool ProTreasureList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->processStep_) {
    case TREASURE_LIST_SELECT:
      StepSelect(form);
      break;
    case TREASURE_LIST_LV_UP:
      StepLvUp(form);
      break;
    default:
      StepParam(form);
      break;
  }
  return true;
}

}  // namespace

// The labels here are those of the selection step; each step sets its own again on every update.
SubFormScreen TreasureListScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KOUKA,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitTreasureList,
                       .step = ProTreasureList,
                       .draw = DrawTreasureList};
}

}  // namespace marrowtide::form
