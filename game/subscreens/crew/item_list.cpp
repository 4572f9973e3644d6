// The item list: what the player owns, on three tabs (equipment, items, power-ups), and the way
// to use it. Potions and the whistle act at once, items for one member go through the crew
// list, power-ups feed experience to a member or to a whole team. In its other modes the same
// list offers the power-ups for one member or a team, the smithy's special items, and the items
// a member may take while it changes jobs.
//
// Slots: `mode_` the IETM_LIST_MODE_ / ITEM_LIST_MODE_; `tab_` the tab shown; `ary1_` the
// entries (`ItemListEntry`); `select_`, `scrollValue_`, `camY_` the highlighted entry and the
// scroll; `value1_` the items a team member gets (team mode); `value2_` what an equipment row
// counts (0 owned, 1 wearers); `list2_` and `value3_` the tabs of the job-change mode and the
// position of the shown one; `ary2_` the team (team mode); `dialog_` the child whose answer is
// read once it has closed.

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/medal_item.h"
#include "game/form/exchange_sort.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/crew/item_max_up.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::BaseDataExt;
using data::EquipData;
using data::ItemData;
using game::Character;
using game::Human;
using game::Player;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t TAB_COUNT = 3;
// The key ids of the number keys 0 and 1, which the equipment and the shop shortcuts press.
constexpr int32_t KEYID_0 = 0;
constexpr int32_t KEYID_1 = 1;
// On the equipment tab the shop's shortcut stands under the equipment's.
constexpr int32_t OFFER_BELOW = 30;
// The shortcuts (28 x 28, centred on their point) stand this far below the lower box's top, at the
// list's right end: centred on the box's top, the upper half of the icon covered the last row's
// count.
constexpr int32_t SHORTCUT_DROP = 7;
// Where the shortcuts are centred across, and half their width: a line of the lower box beside
// them ends a gap short of their left edge, or its last word stands under the icon.
constexpr int32_t SHORTCUT_X = 224;
constexpr int32_t SHORTCUT_HALF_W = 14;
constexpr int32_t SHORTCUT_GAP = 2;
// The stat strip's pitch beside the shortcuts: the sixth stat and its figure end left of them.
constexpr int32_t PARAM_PITCH_BESIDE_SHORTCUTS = 33;
// The "×" before a count.
constexpr int32_t SIGN_TIMES = 13;
constexpr int32_t DIALOG_YES = 0;

constexpr int32_t ROW_H = 24;
constexpr int32_t LIST_X = 5;
constexpr int32_t LIST_Y = 20;
constexpr int32_t LIST_W = 219;
// The centre of a row's NEW badge (30 x 14): its left end one pixel inside the list, its top at
// the row's top while it bobs highest.
constexpr int32_t NEW_BADGE_X = LIST_X + 16;
constexpr int32_t NEW_BADGE_DROP = 9;

using Entries = java::util::Vector<ItemListEntry>;

ItemMaxUpScreen itemMaxUpScreen = nullptr;

// Whether the medal shop offers a larger stock of items now.
bool ItemMaxUpListed() {
  const Array<Ref<data::MedalItem>>& medals = AppData::GetInstance()->medalList_;
  for (int32_t i = 0; !medals.IsNull() && i < medals.Length(); ++i) {
    if (medals[i] != nullptr && medals[i]->type_ == data::MedalItem::TYPE_ITEM_MAX_UP &&
        medals[i]->IsListUp()) {
      return true;
    }
  }
  return false;
}

// Rows the keys keep in view: one fewer on the equipment tab, whose lower box is taller.
// The equipment tab gives a row of its list to the second line of its lower box, which holds a
// weapon's kind and its own explanation on a line each.
int32_t RowsShown(Ptr<SubForm> form) {
  if (form->tab_ == ITEM_LIST_TAB_EQUIP && form->mode_ != ITEM_LIST_MODE_SMITH) return 5;
  return form->tab_ == ITEM_LIST_TAB_EQUIP || form->mode_ == ITEM_LIST_MODE_EGG_IN ? 6 : 7;
}

int32_t EntryCount(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<ItemListEntry> EntryAt(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= EntryCount(form)) return nullptr;
  return Cast<ItemListEntry>(form->ary1_->ElementAt(index));
}

int32_t TeamSize(Ptr<SubForm> form) { return form->ary2_ == nullptr ? 0 : form->ary2_->Size(); }

Ref<HumanList> Team(Ptr<SubForm> form) {
  if (form->ary2_ == nullptr) return New<HumanList>();
  return New<HumanList>(form->ary2_->List());
}

bool Key(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyRepeat(key); }
bool Pulse(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyPulse(key); }
bool Soft(int32_t label) { return AppData::GetInstance()->IsPushSoftLabel(label); }

void Rebuild(Ptr<SubForm> form) { form->ary1_ = GetItemList(form, form->tab_)->Untyped(); }

// The persons of the crew wearing `equip`.
Ref<HumanList> Wearers(Ptr<EquipData> equip) {
  Ref<HumanList> wearers = New<HumanList>();
  Ptr<HumanList> crew = AppData::GetInstance()->humans_[0];
  for (int32_t i = 0; i < crew->Size(); ++i) {
    Ptr<Character> person = crew->ElementAt(i)->GetCharacter();
    if (person != nullptr && person->CheckEquip(equip)) wearers->AddElement(crew->ElementAt(i));
  }
  return wearers;
}

// Every person of the crew, for the equipment of them all.
Ref<HumanList> Persons() {
  Ref<HumanList> persons = New<HumanList>();
  Ptr<HumanList> crew = AppData::GetInstance()->humans_[0];
  for (int32_t i = 0; i < crew->Size(); ++i) {
    if (crew->ElementAt(i)->GetCharacter() != nullptr) persons->AddElement(crew->ElementAt(i));
  }
  return persons;
}

void RecountWearers(Ptr<SubForm> form) {
  for (int32_t i = 0; i < EntryCount(form); ++i) {
    Ptr<ItemListEntry> entry = EntryAt(form, i);
    if (entry->kind_ != ITEM_LIST_TAB_EQUIP) continue;
    Ptr<EquipData> equip = Cast<EquipData>(entry->record_);
    equip->workEquipNum_ = Wearers(equip)->Size();
  }
}

void OpenChild(Ptr<SubForm> form, Ref<SubForm> child) {
  form->dialog_ = child;
  form->Push(child);
}

// "Use <item>?", whose yes opens the potion use for the item the dialog carries.
void AskUse(Ptr<SubForm> form, Ptr<ItemData> item) {
  form->Push(SubForm::LT(u"<0>を使用しますか", item->name_),
             SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
  form->dialog_->value1_ = item->id_;
}

// The list closes and the potion use of the item opens in its place.
void UseDrugAfterList(Ptr<SubForm> form, int32_t itemID) {
  Ptr<AppData> app = AppData::GetInstance();
  if (itemID < 0 || itemID >= app->itemList_.Length()) return;
  form->Pop();
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->Push(CreateUseDrugItem(app->itemList_[itemID]));
}

// The crew detail that uses `item` on `h`, starting at its amount box for a power-up.
Ref<SubForm> UseOnMember(Ptr<Human> h, Ptr<ItemData> item, bool powerUp) {
  Ref<HumanList> alone = New<HumanList>();
  if (h != nullptr) alone->AddElement(h);
  Ref<SubForm> detail = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_USE_ITEM, alone, 0);
  detail->object_ = item;
  if (powerUp) {
    detail->processStep_ = -1;
    detail->selectX_ = item->GetNum();
    detail->selectY_ = 0;
  } else if (item->IsKnowUp()) {
    detail->select_ = 1;
    detail->scrollValue_ = 1;
  }
  return detail;
}

void UseWhistle(Ptr<SubForm> form, Ptr<ItemData> item) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (Player::IsSurvey()) {
    form->Push(SubForm::LT(u"測量中は追加できません"));
  } else if (player->IsEventBattle()) {
    form->Push(SubForm::LT(u"対戦中は追加できません"));
  } else if (player->whistleTime_->Get() > 0) {
    form->Push(SubForm::LT(u"効果がありません"));
  } else {
    AskUse(form, item);
  }
}

void ChooseItem(Ptr<SubForm> form, Ptr<ItemData> item) {
  if (item->GetNum() < 1) return;
  switch (item->type_) {
    case ItemData::TYPE_ITEM:
      form->Push(SubForm::LT(u"このアイテムは使えません"));
      return;
    case ItemData::TYPE_DRUG:
      if (item->IsKnowUp() || item->IsStarUp()) {
        Ref<SubForm> list = CreateUseItemFriendList(UseItemHuman(), item);
        Ptr<Human> h = UseItemHuman();
        if (item->IsKnowUp() && h != nullptr && h->GetCharacter() != nullptr) list->value3_ = 2;
        OpenChild(form, list);
      } else {
        AskUse(form, item);
      }
      return;
    case ItemData::TYPE_BIRTH:
    case ItemData::TYPE_NAME:
      OpenChild(form, CreateUseItemFriendList(UseItemHuman(), item));
      return;
    case ItemData::TYPE_WHISTLE:
      UseWhistle(form, item);
      return;
    default:
      return;
  }
}

void ChoosePowerUp(Ptr<SubForm> form, Ptr<ItemData> item) {
  switch (form->mode_) {
    case ITEM_LIST_MODE_TEAM:
      if (TeamSize(form) > 0 && item->GetNum() >= TeamSize(form) * form->value1_) {
        OpenChild(form, CreateTeamAddExp(Team(form), item, form->value1_));
      }
      return;
    case ITEM_LIST_MODE_DIRECT:
      if (item->GetNum() >= 1) OpenChild(form, UseOnMember(UseItemHuman(), item, true));
      return;
    default:
      if (item->GetNum() >= 1) OpenChild(form, CreateUseItemFriendList(UseItemHuman(), item));
      return;
  }
}

void ChooseEntry(Ptr<SubForm> form, Ptr<ItemListEntry> entry) {
  switch (entry->kind_) {
    case ITEM_LIST_TAB_EQUIP: {
      Ptr<EquipData> equip = Cast<EquipData>(entry->record_);
      Ref<HumanList> wearers = Wearers(equip);
      if (wearers->Size() == 0) {
        form->Push(SubForm::LT(u"<0>を<br>装備している人はいません", equip->name_));
      } else {
        OpenChild(form, CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, wearers, 0));
      }
      return;
    }
    case ITEM_LIST_TAB_ITEM:
      ChooseItem(form, Cast<ItemData>(entry->record_));
      return;
    default:
      ChoosePowerUp(form, Cast<ItemData>(entry->record_));
      return;
  }
}

// A child read once it has closed: a worn piece may have changed hands, a yes opens the potion,
// the crew list says who was last given an item. Returns true when the list closed.
bool ReadChild(Ptr<SubForm> form) {
  Ref<SubForm> child = form->dialog_;
  if (child == nullptr) return false;
  form->dialog_ = nullptr;
  switch (child->type_) {
    case SubForm::TYPE_FRIEND_PARAM_DETAIL:
      if (child->mode_ == FRIEND_PARAM_DETAIL_MODE_EQUIP) RecountWearers(form);
      return false;
    case SubForm::TYPE_DIALOG:
      if (child->result_ == DIALOG_YES) {
        UseDrugAfterList(form, child->value1_);
        return true;
      }
      return false;
    case SubForm::TYPE_FRIEND_LIST:
      SetUseItemHuman(child->itemUseHuman_);
      return false;
    default:
      return false;
  }
}

void InitItemList(Ptr<SubForm> form) {
  form->itemListTab_ = Array<String>::Of({u"装備", u"ｱｲﾃﾑ", u"ﾊﾟﾜｰｱｯﾌﾟ"});
  switch (form->mode_) {
    case IETM_LIST_MODE_NORMAL:
      SetUseItemHuman(nullptr);
      Rebuild(form);
      break;
    case ITEM_LIST_MODE_SMITH: {
      Ref<Entries> smith = New<Entries>();
      const Array<Ref<ItemData>>& items = AppData::GetInstance()->itemList_;
      for (int32_t i = 0; i < items.Length(); ++i) {
        if (items[i]->find_ != 1 && items[i]->IsSmithItem()) {
          smith->AddElement(New<ItemListEntry>(ITEM_LIST_TAB_ITEM, items[i]));
        }
      }
      ExchangeSortBy<ItemListEntry>(smith, [](Ptr<ItemListEntry> a, Ptr<ItemListEntry> b) {
        return Cast<ItemData>(b->record_)->sortID_ < Cast<ItemData>(a->record_)->sortID_;
      });
      form->ary1_ = smith->Untyped();
      break;
    }
    case ITEM_LIST_MODE_JOB_CHANGE:
      form->list2_ = Array<int32_t>::Of({ITEM_LIST_TAB_ITEM, ITEM_LIST_TAB_POWER_UP});
      form->value3_ = form->tab_ == ITEM_LIST_TAB_POWER_UP ? 1 : 0;
      form->tab_ = form->list2_[form->value3_];
      Rebuild(form);
      break;
    default:
      Rebuild(form);
      break;
  }
}

void ScrollList(Ptr<SubForm> form) {
  form->select_ =
      form->SlipScrollControl(EntryCount(form), RowsShown(form), ROW_H, 1, form->select_);
}

// The smithy's special items: a chosen owned item goes to the smith's strengthening.
void ProItemList3(Ptr<SubForm> form) {
  if (EntryCount(form) == 0) {
    form->Pop();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"特殊なアイテムが必要です")));
    return;
  }
  ScrollList(form);
  Ptr<ItemListEntry> entry = EntryAt(form, form->select_);
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    Ptr<ItemData> item = entry == nullptr ? Ptr<ItemData>() : Cast<ItemData>(entry->record_);
    if (item != nullptr && item->GetNum() >= 1) {
      // The smith's strengthening of the item; it spends the item itself.
      Ref<SubForm> smith = New<SubForm>(SubForm::TYPE_WHARF_SMITH_2);
      smith->object_ = item;
      form->Push(smith);
    }
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) form->Pop();
}

// The items a member may take while it changes jobs, on the item and power-up tabs.
void ProItemList4(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr) {
    Ref<SubForm> child = form->dialog_;
    form->dialog_ = nullptr;
    if (child->type_ == SubForm::TYPE_DIALOG && child->result_ == DIALOG_YES) {
      UseDrugAfterList(form, child->value1_);
      return;
    }
  }
  const int32_t tabs = form->list2_.Length();
  const int32_t before = form->tab_;
  if (Key(form, KeyBits::KEY_LEFT)) form->value3_ = IntRem(form->value3_ + tabs - 1, tabs);
  if (Key(form, KeyBits::KEY_RIGHT)) form->value3_ = IntRem(form->value3_ + 1, tabs);
  form->value3_ = std::clamp(form->value3_, 0, tabs - 1);
  form->tab_ = form->list2_[form->value3_];
  if (form->tab_ != before) {
    form->select_ = 0;
    Rebuild(form);
  }
  ScrollList(form);
  Ptr<ItemListEntry> entry = EntryAt(form, form->select_);
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    if (entry == nullptr) return;
    Ptr<ItemData> item = Cast<ItemData>(entry->record_);
    if (item->GetNum() < 1) return;
    if (entry->kind_ == ITEM_LIST_TAB_POWER_UP) {
      Ref<SubForm> detail = UseOnMember(UseItemHuman(), item, true);
      detail->selectX_ = 1;
      form->Push(detail);
      return;
    }
    switch (item->type_) {
      case ItemData::TYPE_BIRTH:
        OpenChild(form, CreateUseItemFriendList(UseItemHuman(), item));
        return;
      case ItemData::TYPE_ITEM:
        form->Push(SubForm::LT(u"このアイテムは使えません"));
        return;
      case ItemData::TYPE_DRUG:
        if (item->IsStarUp() || item->IsKnowUp()) {
          form->Push(UseOnMember(UseItemHuman(), item, false));
        } else {
          AskUse(form, item);
        }
        return;
      default:
        return;
    }
  }
  if (Soft(AppData::SOFT_MODORU)) form->Pop();
}

// The egg-feeding mode has its own list: run as the item list, it closes at once.
void ProItemList2(Ptr<SubForm> form) { form->Pop(); }

void StepList(Ptr<SubForm> form) {
  if (form->mode_ == ITEM_LIST_MODE_EGG_IN) {
    ProItemList2(form);
    return;
  }
  if (Pulse(form, KeyBits::KEY_1) && ItemMaxUpListed()) {
    Ref<MyFormBase> shop = itemMaxUpScreen == nullptr ? nullptr : itemMaxUpScreen();
    if (shop != nullptr) form->Push(shop);
    return;
  }
  switch (form->mode_) {
    case ITEM_LIST_MODE_JOB_CHANGE:
      ProItemList4(form);
      return;
    case ITEM_LIST_MODE_SMITH:
      ProItemList3(form);
      return;
    default:
      break;
  }
  if (ReadChild(form)) return;
  if (form->mode_ == ITEM_LIST_MODE_TEAM && TeamSize(form) > 0) {
    const int32_t most =
        std::max(IntDiv(AppData::GetInstance()->player_->GetItemMaxNum(), TeamSize(form)), 1);
    if (Key(form, KeyBits::KEY_LEFT))
      form->value1_ = form->value1_ - 1 < 1 ? most : form->value1_ - 1;
    if (Key(form, KeyBits::KEY_RIGHT))
      form->value1_ = form->value1_ + 1 > most ? 1 : form->value1_ + 1;
  }
  const int32_t before = form->tab_;
  if (form->mode_ == IETM_LIST_MODE_NORMAL) {
    if (Key(form, KeyBits::KEY_LEFT)) form->tab_ = IntRem(form->tab_ + TAB_COUNT - 1, TAB_COUNT);
    if (Key(form, KeyBits::KEY_RIGHT)) form->tab_ = IntRem(form->tab_ + 1, TAB_COUNT);
  }
  const bool equipTab = form->tab_ == ITEM_LIST_TAB_EQUIP;
  form->SetSoftLabel(equipTab ? AppData::SOFT_KIRIKAE : AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (form->tab_ != before) {
    form->select_ = 0;
    Rebuild(form);
  }
  ScrollList(form);
  Ptr<ItemListEntry> entry = EntryAt(form, form->select_);
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    if (entry != nullptr) ChooseEntry(form, entry);
    return;
  }
  if (equipTab && form->mode_ == IETM_LIST_MODE_NORMAL && Pulse(form, KeyBits::KEY_0)) {
    OpenChild(form, CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, Persons(), 0));
    return;
  }
  if (Soft(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (equipTab && Soft(AppData::SOFT_KIRIKAE)) {
    form->value2_ = 1 - form->value2_;
  }
}

bool ProItemList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  try {
    StepList(form);
  } catch (const Exception&) {
    // A list whose records went wrong under it closes rather than stay half-working.
    form->Pop();
  }
  return true;
}

// A tapped tab of the job-change mode.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_3 || form->mode_ != ITEM_LIST_MODE_JOB_CHANGE) return false;
  form->value3_ = value;
  return true;
}

void TabChanged(Ptr<SubForm> form, int32_t oldTab) { ChangeItemList(form, form->tab_ != oldTab); }

// ---- drawing ----

void DrawCount(Ptr<Graphics> g, Ptr<BaseDataExt> record, int32_t count, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resCom_->DrawSeb(g, 188, F(y + 6), ResCom::RESCOM_SEB_NUM_YELLOW_2, SIGN_TIMES);
  if (record != nullptr && record->IsMaxNum()) {
    app->resCom_->DrawSeb(g, 196, F(y + 6), ResCom::RESCOM_SEB_MINIMAX, 0);
  } else {
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, count, 214, F(y + 6), 0,
                      Graphics::ANCHOR_RIGHT);
  }
}

void DrawRow(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ItemListEntry> entry, int32_t y) {
  Ptr<BaseDataExt> record = entry->record_;
  const int32_t owned = record->GetNum();
  int32_t color = owned < 1 ? Rgb(128, 128, 128) : AppData::COLOR_FONT_WHITE;
  if (entry->kind_ != ITEM_LIST_TAB_EQUIP && form->mode_ == ITEM_LIST_MODE_TEAM &&
      owned < TeamSize(form) * form->value1_) {
    color = Rgb(255, 0, 0);
  }
  record->DrawIcon(g, F(LIST_X + 12), F(y + 4));
  if (record->new_ == 0) {
    // The badge is centred on its point and bobs 2 px either way: it stands whole inside the
    // list's clip at the row's left end, over the top of the icon.
    AppData::GetInstance()->resCom_->DrawSeb(g, NEW_BADGE_X, F(y + NEW_BADGE_DROP),
                                             ResCom::RESCOM_SEB_NEW, 0);
    record->newDelete_ = false;
  }
  g->DrawString(record->GetName(), F(LIST_X + 32), F(y + 6),
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, color);
  if (entry->kind_ == ITEM_LIST_TAB_EQUIP && form->value2_ == 1) {
    const int32_t wearers = Cast<EquipData>(record)->workEquipNum_;
    g->DrawString(SubForm::LT(u"<0>人", String::FromInt(wearers)), 214, F(y + 6),
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
    return;
  }
  DrawCount(g, record, owned, y);
}

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g, int32_t height) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = EntryCount(form);
  const int32_t shown = RowsShown(form);
  g->FillRect(F(LIST_X), F(LIST_Y), F(LIST_W), F(height), Rgb(120, 84, 30));
  g->DrawRect(F(LIST_X), F(LIST_Y), F(LIST_W - 1), height - 1, Rgb(230, 190, 90));
  // The panel holds `shown` whole rows and one more is drawn while the list stands between two;
  // the drag counts that one too, so that the last entry stops at the panel's foot.
  form->AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, height, ROW_H, n, shown + 1, 1);
  form->DrawSlipScroll(g, LIST_X + LIST_W + 1, LIST_Y + 2, height - 4, n, shown + 1, form->select_,
                       form->scrollValue_, 1);
  // The pointer at the highlighted row's right end reaches out of the list: it is drawn once the
  // list's clip is gone, while the row is in sight.
  int32_t pointerY = -1;
  {
    g->PushClip(F(LIST_X), F(LIST_Y), F(LIST_W), F(height));
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t i = 0; i <= shown && form->scrollValue_ + i < n; ++i) {
      const int32_t index = form->scrollValue_ + i;
      const int32_t y = LIST_Y + ROW_H * index - FloatToInt(form->camY_);
      const bool focus = index == form->select_;
      form->AddTouchSlipClick(g, LIST_X, y, LIST_W, ROW_H, GameView::VALUE_SELECT | index, false);
      if (focus)
        g->FillRect(F(LIST_X + 1), F(y + 1), F(LIST_W - 2), ROW_H - 2, AppData::COLOR_COMMAND_BG);
      g->FillRect(F(LIST_X + 2), F(y + ROW_H - 1), F(LIST_W - 4), 1, Rgb(160, 120, 50));
      DrawRow(form, g, EntryAt(form, index), y);
      if (focus) pointerY = y;
    }
  }
  if (pointerY + 12 >= LIST_Y && pointerY + 12 < LIST_Y + height) {
    app->resCom_->DrawSeb(g, F(LIST_X + LIST_W - 6), F(pointerY + 12), ResCom::RESCOM_SEB_FINGER_L,
                          0);
  }
}

// A line of the lower box, in a smaller font where the language's words are wider than the box.
// Where the shortcuts stand beside the box the line is centred in the room left of them, or its
// last word would stand under the icon.
void DrawExplainLine(Ptr<SubForm> form, Ptr<Graphics> g, const String& text, int32_t y,
                     bool besideShortcuts) {
  constexpr int32_t BOX_X = 7;
  constexpr int32_t BOX_W = 214;
  constexpr int32_t TEXT_MARGIN = 4;
  constexpr int32_t LEFT = BOX_X + TEXT_MARGIN;
  const int32_t right =
      besideShortcuts ? SHORTCUT_X - SHORTCUT_HALF_W - SHORTCUT_GAP : BOX_X + BOX_W - TEXT_MARGIN;
  const int32_t centre = (LEFT + right) / 2;
  SubForm::DrawMiniBox(g, BOX_X, y, BOX_W);
  if (text.IsNull()) return;
  Ptr<selka::tessel::ui::TextFormat> lf = form->LF(u"", g, text, right - LEFT);
  if (lf == nullptr) {
    g->DrawString2(text, F(centre), F(y + 3), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                   AppData::COLOR_FONT_BLACK);
  } else {
    g->DrawString2(lf, text, F(centre), F(y + 3), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                   AppData::COLOR_FONT_BLACK);
  }
}

// The equipment's shortcut stands at the list's right end on the equipment tab of the plain list.
bool EquipShortcutShown(Ptr<SubForm> form) {
  return form->mode_ == IETM_LIST_MODE_NORMAL && form->tab_ == ITEM_LIST_TAB_EQUIP;
}

void DrawLowerBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t y) {
  Ptr<ItemListEntry> entry = EntryAt(form, form->select_);
  if (form->tab_ != ITEM_LIST_TAB_EQUIP || form->mode_ == ITEM_LIST_MODE_SMITH) {
    SubForm::DrawMiniBox(g, 7, y, 214);
    const String text = entry == nullptr ? SubForm::LT(u"何も持ってません")
                                         : Cast<ItemData>(entry->record_)->explain_;
    g->DrawString2(text.IsNull() ? String(u"") : text, 114, F(y + 3),
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
    return;
  }
  if (entry == nullptr) {
    SubForm::DrawMiniBox(g, 7, y, 214);
    g->DrawString(SubForm::LT(u"何も持ってません"), 114, F(y + 3),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
    return;
  }
  Ptr<EquipData> equip = Cast<EquipData>(entry->record_);
  const bool beside = EquipShortcutShown(form) || ItemMaxUpListed();
  DrawEquipParamBox(form, g, equip, -1, nullptr, 14, y, equip->IsShield(),
                    beside ? PARAM_PITCH_BESIDE_SHORTCUTS : EQUIP_PARAM_PITCH);
  DrawExplainLine(
      form, g,
      equip->IsShield() ? equip->GetShieldExplain() : EquipData::GetWeaponTypeExplain(equip->type_),
      y + 18, beside);
  // A shield's second line is its damage-cut chance; a weapon's, its own description.
  DrawExplainLine(
      form, g,
      equip->IsShield() ? equip->GetShieldDamageCutRatioText() : SubForm::LT(equip->explain_),
      y + 36, beside);
}

void DrawTabs(Ptr<SubForm> form, Ptr<Graphics> g) {
  switch (form->mode_) {
    case IETM_LIST_MODE_NORMAL:
    case ITEM_LIST_MODE_EGG_IN:
      for (int32_t i = 0; i < TAB_COUNT; ++i) {
        form->AddTouch(g, 3 + 56 * i, -17, 56, 32, SubForm::Enter(GameView::VALUE_TAB | i));
        DrawTab(g, SubForm::LT(form->itemListTab_[i]), 3 + 56 * i, -17, form->tab_ == i, false);
      }
      form->DrawLRArrow(g, 3 + 56 * form->tab_, 16, 56, false);
      _drawExItemButton(g, 3 + 56 * TAB_COUNT, -17, form->mode_);
      return;
    case ITEM_LIST_MODE_JOB_CHANGE:
      for (int32_t i = 0; i < form->list2_.Length(); ++i) {
        form->AddTouch(g, 3 + 56 * i, -17, 56, 32, SubForm::Enter(GameView::VALUE_3 | i));
        DrawTab(g, SubForm::LT(form->itemListTab_[form->list2_[i]]), 3 + 56 * i, -17,
                form->value3_ == i, false);
      }
      return;
    case ITEM_LIST_MODE_DIRECT:
      DrawTab(g, SubForm::LT(u"ﾊﾟﾜｰｱｯﾌﾟ"), 3, -17, true, true);
      return;
    case ITEM_LIST_MODE_TEAM:
      DrawTab(g,
              SubForm::LT(u"ﾁｰﾑﾊﾟﾜｰｱｯﾌﾟ <0>人 × <1>",
                          String::FromInt(TeamSize(form)) + u"\t" + String::FromInt(form->value1_)),
              3, -17, true, true);
      form->DrawLRArrow(g, 3, -1, 164);
      return;
    default:
      DrawTab(g, SubForm::LT(u"特殊アイテム"), 3, -17, true, true);
      return;
  }
}

void DrawItemList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const bool equipTab = form->tab_ == ITEM_LIST_TAB_EQUIP || form->mode_ == ITEM_LIST_MODE_EGG_IN;
  form->DrawWindow(g, 229, equipTab ? 175 : 202, 0, MyFormBase::WINDOW_OFFSET_Y - 4, u"");
  const int32_t height = ROW_H * RowsShown(form);
  DrawRows(form, g, height);
  DrawTabs(form, g);
  DrawLowerBox(form, g, LIST_Y + height + 4);
  const bool equipShortcut = EquipShortcutShown(form);
  if (equipShortcut) {
    form->AddTouchShortcut(g, 6, SHORTCUT_X, LIST_Y + height + 4 + SHORTCUT_DROP,
                           GameView::VALUE_KEY | KEYID_0);
  }
  // The shop's offer of a larger stock, while it is on sale: key 1.
  if (ItemMaxUpListed()) {
    form->AddTouchShortcut(g, AppData::SHORTCUT_MEDAL_SHOP, SHORTCUT_X,
                           LIST_Y + height + 4 + SHORTCUT_DROP + (equipShortcut ? OFFER_BELOW : 0),
                           GameView::VALUE_KEY | KEYID_1);
  }
}

}  // namespace

void ChangeItemList(Ptr<SubForm> form, bool changed) {
  const bool list =
      form->type_ == SubForm::TYPE_ITEM_LIST || form->type_ == SubForm::TYPE_EGG_IN_ITEM_LIST;
  if (!list || form->processStep_ != 0 || !changed) return;
  form->select_ = 0;
  Rebuild(form);
  form->select_ = form->ScrollControl(EntryCount(form), RowsShown(form), form->select_);
}

void SetItemMaxUpScreen(ItemMaxUpScreen make) { itemMaxUpScreen = make; }

SubFormScreen ItemListScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .inset = SubFormScreen::Inset::RaiseWhole,
                       .init = InitItemList,
                       .step = ProItemList,
                       .draw = DrawItemList,
                       .touchValue = TouchValue,
                       .tabChanged = TabChanged};
}

}  // namespace marrowtide::form
