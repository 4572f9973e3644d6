// What the item lists share: the entries of a tab, in the order the lists show them, and the tab
// label and the item-capacity button drawn above them.

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EquipData;
using data::ItemData;
using game::Character;
using main::AppData;
using main::Rgb;
using selka::tessel::ui::Graphics;

namespace {

// The kind goes into each entry's `kind_`, which the item list compares with its ITEM_LIST_TAB_
// ids to choose the cast of `record_`. The three values have to agree with those ids, or a row is
// read as the wrong record type.
constexpr int32_t KIND_EQUIP = 0;
constexpr int32_t KIND_ITEM = 1;
constexpr int32_t KIND_POWER_UP = 2;
// Knowledge items come first in the job-change mode.
constexpr int32_t KNOW_UP_FIRST = 10000;

using Entries = java::util::Vector<ItemListEntry>;

// A null slot counts as not found, so callers can read the record once this has returned true.
bool Found(Ptr<data::BaseDataExt> record) { return record != nullptr && record->find_ != 1; }

template <typename Key>
void SortBy(Ptr<Entries> entries, Key key) {
  // The test asks whether b belongs before a, which gives ascending keys. It is strict, so two
  // entries with equal keys never count as out of order.
  ExchangeSortBy<ItemListEntry>(
      entries, [&](Ptr<ItemListEntry> a, Ptr<ItemListEntry> b) { return key(b) < key(a); });
}

// Serves items and power-ups alike, as both hold ItemData; an equipment entry needs its own cast.
int32_t ItemSortID(Ptr<ItemListEntry> e) { return Cast<ItemData>(e->record_)->sortID_; }

// Besides building the list, this refreshes the wearer count of each piece listed.
Ref<Entries> EquipmentEntries() {
  Ref<Entries> entries = New<Entries>();
  const Array<Ref<EquipData>>& equipment = AppData::GetInstance()->equipList_;
  for (int32_t i = 0; i < equipment.Length(); ++i) {
    if (Found(equipment[i])) entries->AddElement(New<ItemListEntry>(KIND_EQUIP, equipment[i]));
  }
  Ptr<HumanList> crew = AppData::GetInstance()->humans_[0];
  for (int32_t i = 0; i < entries->Size(); ++i) {
    Ptr<EquipData> equip = Cast<EquipData>(entries->ElementAt(i)->record_);
    int32_t wearers = 0;
    for (int32_t k = 0; k < crew->Size(); ++k) {
      Ptr<Character> person = crew->ElementAt(k)->GetCharacter();
      if (person != nullptr && person->CheckEquip(equip)) ++wearers;
    }
    // The count is stored on the shared equipment record, not the entry. It is a snapshot: the
    // item list recounts it after the equipment detail closes.
    equip->workEquipNum_ = wearers;
  }
  SortBy(entries, [](Ptr<ItemListEntry> e) { return Cast<EquipData>(e->record_)->sortID_; });
  return entries;
}

Ref<Entries> ItemEntries(int32_t mode) {
  Ref<Entries> entries = New<Entries>();
  const Array<Ref<ItemData>>& items = AppData::GetInstance()->itemList_;
  for (int32_t i = 0; i < items.Length(); ++i) {
    // A missing or unfound item is given the power-up type so that the test below drops it without
    // touching the record. This relies on TYPE_POWER_UP lying outside the accepted types.
    const int32_t type = Found(items[i]) ? items[i]->type_ : ItemData::TYPE_POWER_UP;
    // The range depends on the order of the type constants: a type placed between TYPE_DRUG and
    // TYPE_NAME would be listed too.
    if (type == ItemData::TYPE_ITEM ||
        (type >= ItemData::TYPE_DRUG && type <= ItemData::TYPE_NAME)) {
      entries->AddElement(New<ItemListEntry>(KIND_ITEM, items[i]));
    }
  }
  if (mode == ITEM_LIST_MODE_JOB_CHANGE) {
    SortBy(entries, [](Ptr<ItemListEntry> e) {
      Ptr<ItemData> item = Cast<ItemData>(e->record_);
      // A knowledge item with sort id 25 gets key -9975 and so precedes an ordinary item with id
      // 3. Knowledge items keep their order among themselves, and the grouping holds while sort
      // ids differ by less than 10000.
      return item->IsKnowUp() ? item->sortID_ - KNOW_UP_FIRST : item->sortID_;
    });
  } else {
    SortBy(entries, ItemSortID);
  }
  if (mode == ITEM_LIST_MODE_EGG_IN) {
    // Runs backwards because a removal shifts the later entries down; going forwards would skip
    // the one after it.
    for (int32_t i = entries->Size() - 1; i >= 0; --i) {
      if (entries->ElementAt(i)->record_->id_ == ItemData::EX_ID_EGG_GROW_UP) {
        entries->RemoveElementAt(i);
      }
    }
  }
  return entries;
}

// The power-ups owned first, then those owned once; each group by its sort id.
Ref<Entries> PowerUpEntries() {
  Ref<Entries> owned = New<Entries>();
  Ref<Entries> spent = New<Entries>();
  const Array<Ref<ItemData>>& items = AppData::GetInstance()->itemList_;
  for (int32_t i = 0; i < items.Length(); ++i) {
    if (!Found(items[i]) || items[i]->type_ != ItemData::TYPE_POWER_UP) continue;
    (items[i]->GetNum() > 0 ? owned : spent)
        ->AddElement(New<ItemListEntry>(KIND_POWER_UP, items[i]));
  }
  SortBy(owned, ItemSortID);
  SortBy(spent, ItemSortID);
  // Joined only after both sorts, since sorting the whole list would mix the used-up items back
  // in.
  for (int32_t i = 0; i < spent->Size(); ++i) owned->AddElement(spent->ElementAt(i));
  return owned;
}

}  // namespace

// Each call also resets the form's slip camera, so it is more than a query. The highlighted entry
// is left alone: callers that change tab set `select_` to 0 themselves.
Ref<java::util::Vector<ItemListEntry>> GetItemList(Ptr<SubForm> form, int32_t tab) {
  form->ResetSlipCameraValue();
  switch (tab) {
    case ITEM_LIST_TAB_EQUIP:
      return EquipmentEntries();
    case ITEM_LIST_TAB_ITEM:
      return ItemEntries(form->mode_);
    case ITEM_LIST_TAB_POWER_UP:
      return PowerUpEntries();
    default:
      // An unknown tab gives an empty list, not null, because the item list calls a method on the
      // result straight away.
      return New<Entries>();
  }
}

void DrawTab(Ptr<Graphics> g, const String& s, int32_t x, int32_t y, bool focus, bool direct) {
  // A direct tab is the single wide heading of modes without tab switching; its text centre below,
  // 82, is half of 164, as 28 is half of 56.
  const int32_t w = direct ? 164 : 56;
  g->DrawRect(F(x), F(y), F(w - 1), 31, Rgb(42, 146, 222));
  g->DrawRect(F(x + 1), F(y + 1), F(w - 3), 29, focus ? Rgb(72, 252, 230) : Rgb(68, 91, 140));
  g->DrawRect(F(x + 2), F(y + 2), F(w - 5), 27, focus ? Rgb(206, 254, 248) : Rgb(111, 137, 185));
  g->FillRect(F(x + 3), F(y + 3), F(w - 5), 27, Rgb(111, 167, 187));
  Ptr<selka::tessel::ui::TextFormat> lf = MyFormBase::LFs(u"10,,+1");
  const float cx = F(x + (direct ? 82 : 28));
  const int32_t anchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
  if (focus) {
    g->SetColor(AppData::COLOR_FONT_BLACK);
    g->DrawStringBold(lf, s, cx, F(y + 16), Rgb(252, 232, 183), anchor);
  } else {
    g->DrawString(lf, s, cx, F(y + 16), anchor, Rgb(252, 232, 183));
  }
}

void _drawExItemButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t mode) {
  // The tab drawing calls this in the egg-feeding mode as well, where it leaves the space empty.
  if (mode != IETM_LIST_MODE_NORMAL) return;
  g->DrawRect(F(x), F(y), 62, 31, Rgb(33, 97, 99));
  g->DrawRect(F(x + 1), F(y + 1), 60, 29, Rgb(115, 219, 231));
  g->FillRect(F(x + 2), F(y + 2), 60, 29, Rgb(74, 142, 247));
  Ptr<selka::tessel::ui::TextFormat> lf = MyFormBase::LFs(u"10,,+1");
  const int32_t anchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
  g->DrawString(lf, MyFormBase::LT(u"最大所持"), F(x + 30), F(y + 4), anchor,
                AppData::COLOR_FONT_WHITE);
  // Read from the player at each draw, so a raised capacity shows at once. The same figure limits
  // the amount per member in team mode.
  const String most = MyFormBase::LT(u"各") +
                      MyFormBase::Format(AppData::GetInstance()->player_->GetItemMaxNum(), 4);
  g->SetColor(AppData::COLOR_FONT_WHITE);
  g->DrawStringBold(lf, most, F(x + 30), F(y + 17), Rgb(30, 30, 30), anchor);
}

}  // namespace marrowtide::form
