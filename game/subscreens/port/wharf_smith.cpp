// The smithy (`TYPE_WHARF_SMITH`): the player picks one equipment kind as the main piece and
// feeds it other owned pieces; each material is used up and hands the main kind its smithing
// experience, which raises the kind's level for every piece of it, worn or stored. A bigger
// smithy takes more materials a merge. Once a hundred materials have been fed and a smithing
// ticket is owned, the entrance also offers the special strengthening, through the item list.
//
// Slots: `processStep_` the step (WHARF_SMITH_…); `value4_` the entrance's command; `page_` the
// main-equipment tab and `select_`, `scrollValue_`, `camY_` its row and scroll; `mode_` what the
// rows show beside the name (0 experience, 1 wearers, 2 owned); `mainEquip_` the main piece;
// `tab_`, `focus_` the material tab and row, `focusEquip_` the kind focused last; `value1_` the
// animation's phase and `value3_` its level-up flash; `dialog_` the item list of the special
// strengthening; `resEvent_` the smithy picture; `object_` the lists (SmithState).

#include "game/subscreens/port/wharf_smith.h"

#include <algorithm>

#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_block.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::EquipData;
using game::Player;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t EVENT_SMITHY = 0;
// The smith's talks: the greeting, the merge's start, the main piece chosen, a merge done, the
// farewell, the special strengthening's first offer, and the money short.
constexpr int32_t EV_SMITH_GREETING = 143;
constexpr int32_t EV_SMITH_MERGE = 144;
constexpr int32_t EV_SMITH_MAIN_CHOSEN = 145;
constexpr int32_t EV_SMITH_MERGED = 146;
constexpr int32_t EV_SMITH_FAREWELL = 147;
constexpr int32_t EV_SMITH_SPECIAL = 19;
constexpr int32_t MAIN_ROWS_SHOWN = 6;
constexpr int32_t MAIN_ROW_H = 24;
constexpr int32_t MATERIAL_ROWS_SHOWN = 6;
constexpr int32_t MATERIAL_ROW_H = 21;
constexpr int32_t VIEW_MODES = 3;
constexpr int32_t MAX_MATERIALS = 9;
constexpr int32_t FAST_RUNS = 4;
constexpr int32_t SLIDE_FRAMES = 10;
constexpr int32_t FLY_FRAMES = 4;
constexpr int32_t GIVE_STEPS = 10;
constexpr int32_t LEVEL_UP_FLASH = 20;
constexpr int32_t EASE = 100;
// Where an absorbed material lands: the main piece's icon.
constexpr int32_t ABSORB_X = 49;
constexpr int32_t ABSORB_Y = 156;
constexpr int32_t SE_ABSORB = 24;
constexpr int32_t MIN_PIECES = 2;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

void RunEvent(int32_t id) { AppData::GetInstance()->eventList_[id]->ExeEvent(); }

// How many person crew wear the kind.
void CountWearers(Ptr<EquipData> equip) {
  Ptr<AppData> app = AppData::GetInstance();
  equip->workEquipNum_ = 0;
  if (app->humans_.Length() == 0 || app->humans_[0] == nullptr) return;
  Ptr<java::util::Vector<game::Human>> figures = app->humans_[0];
  for (int32_t i = 0; i < figures->Size(); ++i) {
    Ptr<Object> crew = figures->ElementAt(i)->GetCrew();
    if (Is<game::Character>(crew) && Cast<game::Character>(crew)->CheckEquip(equip)) {
      ++equip->workEquipNum_;
    }
  }
}

// Builds the main-equipment list of `tab`: the kinds owned or worn; returns the pieces owned
// of every kind.
int32_t SmithMainEquip(Ptr<SubForm> form, int32_t tab) {
  Ptr<SmithState> smith = Smith(form);
  smith->mainList.clear();
  smith->tabCounts.fill(0);
  int32_t total = 0;
  for (const Ref<EquipData>& equip : AppData::GetInstance()->equipList_) {
    if (equip == nullptr) continue;
    CountWearers(equip);
    const int32_t owned = equip->GetNum();
    if (owned <= 0 && equip->workEquipNum_ <= 0) continue;
    ++smith->tabCounts[static_cast<size_t>(SmithTab(equip))];
    total += owned;
    if (SmithTab(equip) == tab) smith->mainList.push_back(equip);
  }
  ExchangeSort(smith->mainList, [](const Ref<EquipData>& e) { return e->sortID_; });
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->page_ = tab;
  return total;
}

// From `tab` on, in the direction `step`, the first tab whose list has kinds.
void ChangeSmithMainEquipList(Ptr<SubForm> form, int32_t tab, int32_t step = 1) {
  for (int32_t tries = 0; tries < SMITH_TABS; ++tries) {
    SmithMainEquip(form, tab);
    if (!Smith(form)->mainList.empty()) return;
    tab = (tab + step + SMITH_TABS) % SMITH_TABS;
  }
}

int32_t MaterialCount(Ptr<SubForm> form, int32_t tab) {
  if (tab < 0 || tab >= SMITH_TABS) return 0;
  return static_cast<int32_t>(Smith(form)->materials[static_cast<size_t>(tab)].size());
}

// The materials for the main piece: every owned piece but the main one itself, and the focus
// back on the kind focused last.
void BuildMaterials(Ptr<SubForm> form) {
  Ptr<SmithState> smith = Smith(form);
  for (std::vector<SmithMaterial>& list : smith->materials) list.clear();
  form->focus_ = 0;
  form->tab_ = -1;
  form->scrollValue_ = 0;
  Ptr<EquipData> main = form->mainEquip_;
  for (const Ref<EquipData>& equip : AppData::GetInstance()->equipList_) {
    if (equip == nullptr) continue;
    const int32_t available = equip->GetNum() - (equip == main ? 1 : 0);
    if (available > 0) {
      smith->materials[static_cast<size_t>(SmithTab(equip))].push_back({equip, available});
    }
  }
  for (std::vector<SmithMaterial>& list : smith->materials) {
    ExchangeSort(list, [](const SmithMaterial& m) { return m.equip->sortID_; });
  }
  for (int32_t t = 0; t < SMITH_TABS && form->focusEquip_ != nullptr; ++t) {
    for (int32_t i = 0; i < MaterialCount(form, t); ++i) {
      if (smith->materials[static_cast<size_t>(t)][static_cast<size_t>(i)].equip ==
          form->focusEquip_) {
        form->tab_ = t;
        form->focus_ = i;
        return;
      }
    }
  }
  for (int32_t t = 0; t < SMITH_TABS; ++t) {
    if (MaterialCount(form, t) > 0) {
      form->tab_ = t;
      return;
    }
  }
}

void SetSoftLabels(Ptr<SubForm> form) {
  switch (form->processStep_) {
    case WHARF_SMITH_MAIN_SELECT:
      form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
      break;
    case WHARF_SMITH_SELECT_EQUIP:
      form->SetSoftLabel(AppData::SOFT_GOUSEI, AppData::SOFT_MODORU);
      break;
    default:
      form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
      break;
  }
}

void InitWharfSmith(Ptr<SubForm> form) {
  form->object_ = New<SmithState>();
  ThePlayer()->UpdateWharfShopLv();
  form->SetEvent(EVENT_SMITHY);
  RunEvent(EV_SMITH_GREETING);
}

void StepError(Ptr<SubForm> form) {
  form->Pop();
  form->Push(SubForm::MakeDialog(SubForm::LT(u"合成のための\n武器が足りません")));
}

// The merge starts on the first tab that lists a kind.
void StartMerge(Ptr<SubForm> form) {
  const int32_t owned = SmithMainEquip(form, 0);
  if (owned < MIN_PIECES) {
    form->processStep_ = WHARF_SMITH_ERR;
    return;
  }
  if (Smith(form)->mainList.empty()) ChangeSmithMainEquipList(form, 0);
  RunEvent(EV_SMITH_MERGE);
  form->processStep_ = WHARF_SMITH_MAIN_SELECT;
}

bool StepEntrance(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool special = SmithSpecialOffered();
  if (special && app->eventList_[EV_SMITH_SPECIAL]->ExeEvent()) return true;
  if (!special) {
    form->value4_ = SMITH_COMMAND_MERGE;
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP) ||
             form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value4_ =
        form->value4_ == SMITH_COMMAND_MERGE ? SMITH_COMMAND_SPECIAL : SMITH_COMMAND_MERGE;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->value4_ == SMITH_COMMAND_SPECIAL) {
      Ref<SubForm> items = CreateSmithUseItem();
      form->dialog_ = items;
      form->Push(items);
    } else {
      StartMerge(form);
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    RunEvent(EV_SMITH_FAREWELL);
    form->Pop();
  }
  return true;
}

void ChooseMain(Ptr<SubForm> form) {
  Ptr<EquipData> kind = SmithMainAt(form, form->select_);
  if (kind == nullptr) return;
  if (kind->IsLvMax()) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"<0>の\nレベルは最大です", kind->name_)));
    return;
  }
  form->mainEquip_ = kind;
  BuildMaterials(form);
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
  Smith(form)->chosen.clear();
  RunEvent(EV_SMITH_MAIN_CHOSEN);
  form->processStep_ = WHARF_SMITH_SELECT_EQUIP;
}

bool StepMainSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    ChangeSmithMainEquipList(form, (form->page_ + SMITH_TABS - 1) % SMITH_TABS, -1);
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    ChangeSmithMainEquipList(form, (form->page_ + 1) % SMITH_TABS, 1);
  }
  const int32_t n = static_cast<int32_t>(Smith(form)->mainList.size());
  form->select_ = form->SlipScrollControl(n, MAIN_ROWS_SHOWN, MAIN_ROW_H, 1, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    ChooseMain(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = WHARF_SMITH_ENTRANCE;
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    form->mode_ = (form->mode_ + 1) % VIEW_MODES;
  }
  return true;
}

// The next tab with materials from `tab` on in direction `step`, `tab` itself when it has some.
int32_t TabWithMaterials(Ptr<SubForm> form, int32_t tab, int32_t step) {
  for (int32_t tries = 0; tries < SMITH_TABS; ++tries) {
    if (MaterialCount(form, tab) > 0) return tab;
    tab = (tab + step + SMITH_TABS) % SMITH_TABS;
  }
  return form->tab_;
}

void ChooseMaterial(Ptr<SubForm> form) {
  Ptr<SmithState> smith = Smith(form);
  if (form->tab_ < 0 || form->focus_ < 0 || form->focus_ >= MaterialCount(form, form->tab_)) {
    return;
  }
  SmithMaterial& entry =
      smith->materials[static_cast<size_t>(form->tab_)][static_cast<size_t>(form->focus_)];
  if (entry.available <= 0 || static_cast<int32_t>(smith->chosen.size()) >= GetSmithMaxNum()) {
    return;
  }
  --entry.available;
  smith->chosen.push_back(entry.equip);
}

// The last chosen material goes back to its own tab's entry.
void TakeBackMaterial(Ptr<SubForm> form) {
  Ptr<SmithState> smith = Smith(form);
  Ref<EquipData> last = smith->chosen.back();
  smith->chosen.pop_back();
  for (SmithMaterial& entry : smith->materials[static_cast<size_t>(SmithTab(last))]) {
    if (entry.equip == last) {
      ++entry.available;
      return;
    }
  }
}

void Merge(Ptr<SubForm> form) {
  Ptr<SmithState> smith = Smith(form);
  Ptr<Player> player = ThePlayer();
  const int64_t cost = SmithChosenCost(form);
  if (smith->chosen.empty()) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"合成素材を\n設定してください")));
    return;
  }
  if (player->GetMoney() < cost) {
    RunEvent(data::FixEvent::EV_NO_MONEY);
    return;
  }
  player->AddMoney(Player::MONEY_TYPE_OTHER, -cost);
  smith->flyers.clear();
  for (size_t i = 0; i < smith->chosen.size(); ++i) {
    smith->chosen[i]->Add(-1);
    const int32_t k = static_cast<int32_t>(i);
    SmithFlyer f;
    f.equip = smith->chosen[i];
    f.startX = 171 + 21 * (k % 3);
    f.startY = 77 + 21 * (k / 3);
    f.restX = 90 + 21 * (k % 3);
    f.restY = f.startY;
    f.x = f.startX;
    f.y = f.startY;
    f.delay = 2 * k;
    smith->flyers.push_back(f);
  }
  form->value1_ = SMITH_PHASE_SLIDE;
  form->value3_ = 0;
  form->processStep_ = WHARF_SMITH_EFFECT;
}

bool StepSelectEquip(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SmithState> smith = Smith(form);
  const int32_t before = form->tab_;
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->tab_ = TabWithMaterials(form, (form->tab_ + SMITH_TABS - 1) % SMITH_TABS, -1);
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->tab_ = TabWithMaterials(form, (form->tab_ + 1) % SMITH_TABS, 1);
  }
  if (form->tab_ != before) {
    form->focus_ = 0;
    form->scrollValue_ = 0;
    form->camY_ = 0;
    form->ResetSlipCameraValue();
  }
  const int32_t n = MaterialCount(form, form->tab_);
  form->focus_ = form->SlipScrollControl(n, MATERIAL_ROWS_SHOWN, MATERIAL_ROW_H, 1, form->focus_);
  if (form->focus_ < 0 || form->focus_ >= n) form->focus_ = 0;
  if (const SmithMaterial* entry = SmithMaterialAt(form, form->tab_, form->focus_)) {
    form->focusEquip_ = entry->equip;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    ChooseMaterial(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_GOUSEI)) {
    Merge(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    if (smith->chosen.empty()) {
      form->processStep_ = WHARF_SMITH_ENTRANCE;
    } else {
      TakeBackMaterial(form);
    }
  }
  return true;
}

// After the last material: the lists again, on the main piece's tab, or the entrance when too
// few pieces are left to merge.
void MergeDone(Ptr<SubForm> form) {
  const int32_t owned = SmithMainEquip(form, form->page_);
  RunEvent(EV_SMITH_MERGED);
  if (owned < MIN_PIECES) {
    form->processStep_ = WHARF_SMITH_ENTRANCE;
    return;
  }
  if (Smith(form)->mainList.empty()) {
    ChangeSmithMainEquipList(form, (form->page_ + 1) % SMITH_TABS);
  }
  const std::vector<Ref<EquipData>>& list = Smith(form)->mainList;
  const auto found = std::find(list.begin(), list.end(), form->mainEquip_);
  form->select_ = found == list.end() ? 0 : static_cast<int32_t>(found - list.begin());
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
  form->ForceUpdateSlipScroll();
  form->processStep_ = WHARF_SMITH_MAIN_SELECT;
}

void SlideIn(Ptr<SubForm> form) {
  std::vector<SmithFlyer>& flyers = Smith(form)->flyers;
  bool resting = true;
  for (SmithFlyer& f : flyers) {
    const int32_t wait = f.delay;
    --f.delay;
    if (wait <= 1) {
      ++f.frame;
      if (f.frame <= SLIDE_FRAMES - 1) {
        f.x = Graph::Easing(f.startX, f.restX, SLIDE_FRAMES, f.frame, EASE);
        f.y = Graph::Easing(f.startY, f.restY, SLIDE_FRAMES, f.frame, EASE);
      } else {
        f.x = f.restX;
        f.y = f.restY;
      }
    }
    if (f.frame <= SLIDE_FRAMES - 1) resting = false;
  }
  if (!resting) return;
  for (SmithFlyer& f : flyers) f.frame = 0;
  form->value1_ = SMITH_PHASE_ABSORB;
}

// One run of the absorption of the first material; false when the run stops for this update.
bool Absorb(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SmithState> smith = Smith(form);
  if (smith->flyers.empty()) {
    MergeDone(form);
    return false;
  }
  SmithFlyer& f = smith->flyers.front();
  if (f.state == SMITH_FLYER_FLYING) {
    ++f.frame;
    if (f.frame <= FLY_FRAMES - 1) {
      f.x = Graph::Easing(f.restX, ABSORB_X, FLY_FRAMES, f.frame, EASE);
      f.y = Graph::Easing(f.restY, ABSORB_Y, FLY_FRAMES, f.frame, EASE);
    } else {
      f.x = ABSORB_X;
      f.y = ABSORB_Y;
      f.state = SMITH_FLYER_ABSORBED;
      f.frame = 0;
      app->PlaySe(SE_ABSORB);
    }
    return true;
  }
  ++f.frame;
  const int32_t e = f.frame;
  if (e <= GIVE_STEPS) {
    const int32_t x = static_cast<int32_t>(SmithGivenExp(form->mainEquip_, f.equip));
    const int32_t step =
        Graph::Easing(0, x, GIVE_STEPS, e, 0) - Graph::Easing(0, x, GIVE_STEPS, e - 1, 0);
    const int32_t lv = form->mainEquip_->GetLv();
    form->mainEquip_->AddExp(step);
    if (form->mainEquip_->GetLv() > lv) form->value3_ = LEVEL_UP_FLASH;
    return true;
  }
  if (form->value3_ != 0) return true;
  ThePlayer()->AddSmithCountExp();
  smith->flyers.erase(smith->flyers.begin());
  return false;
}

// The animation runs four times as fast while SELECT is held.
bool StepEffect(Ptr<SubForm> form) {
  const int32_t runs = form->canvas_->CheckKeyState(KeyBits::KEY_SELECT) ? FAST_RUNS : 1;
  for (int32_t r = 0; r < runs && form->processStep_ == WHARF_SMITH_EFFECT; ++r) {
    form->value3_ = std::max(0, form->value3_ - 1);
    if (form->value1_ == SMITH_PHASE_SLIDE) {
      SlideIn(form);
    } else if (!Absorb(form)) {
      break;
    }
  }
  return true;
}

bool ProWharfSmith(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  SetSoftLabels(form);
  switch (form->processStep_) {
    case WHARF_SMITH_ERR:
      StepError(form);
      return true;
    case WHARF_SMITH_ENTRANCE:
      return StepEntrance(form);
    case WHARF_SMITH_MAIN_SELECT:
      return StepMainSelect(form);
    case WHARF_SMITH_SELECT_EQUIP:
      return StepSelectEquip(form);
    case WHARF_SMITH_EFFECT:
      return StepEffect(form);
    default:
      return true;
  }
}

// A tab icon of the main list rebuilds it from that tab on.
bool SmithTouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_PAGE || form->processStep_ != WHARF_SMITH_MAIN_SELECT) return false;
  if (value != form->page_) ChangeSmithMainEquipList(form, value);
  return true;
}

// A touched material tab without materials gives way to the next one that has some.
void SmithTabChanged(Ptr<SubForm> form, int32_t) {
  form->tab_ = TabWithMaterials(form, form->tab_, 1);
  form->focus_ = 0;
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
}

}  // namespace

Ptr<SmithState> Smith(Ptr<SubForm> form) { return Cast<SmithState>(form->object_); }

int32_t SmithTab(Ptr<EquipData> equip) {
  if (equip->class_ == EquipData::CLASS_WEAPON || equip->class_ == EquipData::CLASS_SHIELD) {
    return std::clamp(equip->type_, 0, EquipData::WEAPON_TYPE_MAX - 1);
  }
  return std::clamp(equip->class_ + 5, 0, SMITH_TABS - 1);
}

int32_t GetSmithMaxNum() {
  const int32_t level = ThePlayer()->wharfShopLv_[data::WharfBlock::SHOP_TYPE_SMITH];
  return std::min(level / 2 + 1, MAX_MATERIALS);
}

int64_t SmithChosenCost(Ptr<SubForm> form) {
  int64_t cost = 0;
  for (const Ref<EquipData>& equip : Smith(form)->chosen) cost += equip->GetSmithCost();
  return cost;
}

Ptr<EquipData> SmithMainAt(Ptr<SubForm> form, int32_t i) {
  const std::vector<Ref<EquipData>>& list = Smith(form)->mainList;
  if (i < 0 || i >= static_cast<int32_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(i)];
}

const SmithMaterial* SmithMaterialAt(Ptr<SubForm> form, int32_t tab, int32_t i) {
  if (i < 0 || i >= MaterialCount(form, tab)) return nullptr;
  return &Smith(form)->materials[static_cast<size_t>(tab)][static_cast<size_t>(i)];
}

bool SmithSpecialOffered() { return ThePlayer()->IsExtSmith(); }

bool SmithSpecialHinted() {
  if (SmithSpecialOffered()) return false;
  for (const Ref<data::ItemData>& item : AppData::GetInstance()->itemList_) {
    if (item != nullptr && item->IsSmithItem() && item->find_ != 1 && item->GetNum() > 0) {
      return true;
    }
  }
  return false;
}

int64_t SmithGivenExp(Ptr<EquipData> main, Ptr<EquipData> material) {
  const int64_t d = main->GetSmithExp(material);
  const int64_t level = ThePlayer()->wharfShopLv_[data::WharfBlock::SHOP_TYPE_SMITH];
  return d + d * level / 100;
}

SubFormScreen WharfSmithScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfSmith,
                       .step = ProWharfSmith,
                       .draw = DrawWharfSmith,
                       .touchValue = SmithTouchValue,
                       .tabChanged = SmithTabChanged};
}

}  // namespace marrowtide::form
