// Feeding an egg of the farm. The player queues materials (equipment, items and power-up items)
// into the egg's free places, sees what each one would change, and feeds the batch: the
// materials fly into the egg one after another and change its colours, its hatching time and,
// for a star-up item, its rank. Once the egg has taken its allowance, grow-up items may shorten
// its hatching time, and the hatching starts, which decides the monster.
//
// Slots: `object_` the FeedingState (the egg, the queued materials, the flying ones);
// `processStep_` the step (IN_EGG_USE_ITEM_...); `mode_` ITEM_LIST_MODE_EGG_IN; `tab_` the
// material tab; `ary1_` its rows (ItemListEntry); `select_`, `scrollValue_` and `camY_` the row
// under the cursor, the first row in view and its offset; `list1_` the preview of a material or
// of the grow-up items ({six colour changes, 0 for a star-up item else 1, the time change}), null
// when none is shown; `value1_` the frames of the preview or of the grow-up's easing; `value2_`
// the egg's picture shown while it is fed; `value3_` the time change of the grow-up items;
// `frame_` the frames of the colour change; `selectX_` the grow-up items used at once (0 when
// none is owned); `selectY_` the command of the full egg (0 grow-up items, 1 start hatching).

#include "game/subscreens/eggs/egg_in_item_list.h"

#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/egg_materials.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using game::Egg;
using main::AppData;
using main::ResEffect;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;

FeedingState::FeedingState(Ref<Egg> egg)
    : egg_(std::move(egg)),
      queued_(New<java::util::Vector<data::BaseData>>()),
      flying_(New<java::util::Vector<FlyingMaterial>>()) {}

FeedingState::~FeedingState() = default;

Ptr<FeedingState> Feeding(Ptr<SubForm> form) { return Cast<FeedingState>(form->object_); }

namespace {

constexpr int32_t FLY_FRAMES = 5;
constexpr int32_t FLY_TARGET_X = 32;
constexpr int32_t FLY_TARGET_Y = 113;
constexpr int32_t FLY_DELAY = 5;
constexpr int32_t SE_BURST = 24;
constexpr int32_t SE_COLOR_CHANGE = 35;
constexpr int32_t COLOR_CHANGE_FRAME = 2;
// The grow-up items' time change eases in over 20 frames after a pause of 15.
constexpr int32_t GROW_PAUSE = 15;
constexpr int32_t GROW_FRAMES = 20;
constexpr int32_t GROW_END = 36;
// A hatching time this short cannot be shortened.
constexpr int32_t HATCHING_TIME_MIN = 60;

Ptr<data::ItemData> GrowUpItem() {
  const int32_t id = data::ItemData::EX_ID_EGG_GROW_UP;
  Ptr<AppData> app = App();
  return id < app->itemList_.Length() ? Ptr<data::ItemData>(app->itemList_[id]) : nullptr;
}

int32_t GrowUpOwned() {
  Ptr<data::ItemData> item = GrowUpItem();
  return item == nullptr ? 0 : item->GetNum();
}

int32_t Rows(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<data::BaseDataExt> RowMaterial(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= Rows(form)) return nullptr;
  return Cast<ItemListEntry>(form->ary1_->ElementAt(index))->record_;
}

// What one material changes: its colours, a mark for a star-up item and its time.
Array<int32_t> Preview(Ptr<data::BaseData> material) {
  Array<int32_t> preview(8);
  const Array<int32_t> colors = MaterialColors(material);
  for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) preview[k] = colors[k];
  preview[6] = IsStarUpMaterial(material) ? 0 : 1;
  preview[7] = MaterialTime(material);
  return preview;
}

void InitEggInItemList(Ptr<SubForm> form) {
  form->tab_ = ITEM_LIST_TAB_POWER_UP;
  form->mode_ = ITEM_LIST_MODE_EGG_IN;
  form->ary1_ = GetItemList(form, form->tab_)->Untyped();
  // An egg that has taken its allowance already (fed when the game last stopped) goes straight
  // to its grow-up items and the start of its hatching.
  form->value2_ = Feeding(form)->egg_->GetImgIndex();
  if (Feeding(form)->egg_->GetHatchingNeedNum() < 1) form->processStep_ = IN_EGG_USE_ITEM_END;
}

void ReloadTab(Ptr<SubForm> form) {
  form->select_ = 0;
  form->ary1_ = GetItemList(form, form->tab_)->Untyped();
}

void TabChanged(Ptr<SubForm> form, int32_t) {
  if (form->processStep_ == IN_EGG_USE_ITEM_SELECT) ReloadTab(form);
}

// Queues the material under the cursor while the egg has room for it and one is owned; the
// owned count drops at once, so that backing out returns it.
void Queue(Ptr<SubForm> form) {
  Ptr<FeedingState> state = Feeding(form);
  Ptr<data::BaseDataExt> material = RowMaterial(form, form->select_);
  if (material == nullptr) return;
  if (state->egg_->GetHatchingNeedNum(state->queued_) < state->queued_->Size() + 1) return;
  if (material->GetNum() <= 0) return;
  material->Add(-1);
  form->list1_ = Preview(material);
  form->value1_ = 0;
  state->queued_->AddElement(material);
}

void Unqueue(Ptr<SubForm> form) {
  Ptr<FeedingState> state = Feeding(form);
  if (state->queued_->IsEmpty()) {
    form->Pop();
    return;
  }
  const int32_t last = state->queued_->Size() - 1;
  Ptr<data::BaseData> material = state->queued_->ElementAt(last);
  if (Is<data::BaseDataExt>(material)) Cast<data::BaseDataExt>(material)->Add(1);
  state->queued_->RemoveElementAt(last);
}

// The queued materials set off for the egg, the last one first; star-up items raise the rank
// at once.
void Feed(Ptr<SubForm> form) {
  Ptr<FeedingState> state = Feeding(form);
  const int32_t n = state->queued_->Size();
  if (n == 0) {
    form->Push(SubForm::LT(u"投入素材を<br>設定してください"));
    return;
  }
  form->list1_ = nullptr;
  form->processStep_ = IN_EGG_USE_ITEM_ADD_EFFECT;
  state->flying_->RemoveAllElements();
  for (int32_t i = 0; i < n; ++i) {
    Ref<FlyingMaterial> fly = New<FlyingMaterial>();
    fly->material_ = state->queued_->ElementAt(i);
    fly->x_ = fly->startX_ = MaterialSlotX(i);
    fly->y_ = fly->startY_ = MaterialSlotY(i);
    fly->wait_ = (n - i) * FLY_DELAY;
    state->flying_->AddElement(fly);
    if (IsStarUpMaterial(fly->material_)) state->egg_->AddRank();
  }
  state->queued_->RemoveAllElements();
  form->value2_ = state->egg_->GetImgIndex();
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (!form->list1_.IsNull() && ++form->value1_ >= PREVIEW_FRAMES) {
    form->value1_ = 0;
    form->list1_ = nullptr;
  }
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->tab_ = IntRem(form->tab_ + MATERIAL_TABS - 1, MATERIAL_TABS);
    ReloadTab(form);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->tab_ = IntRem(form->tab_ + 1, MATERIAL_TABS);
    ReloadTab(form);
  }
  form->select_ =
      form->SlipScrollControl(Rows(form), MATERIAL_ROWS_KEYED, MATERIAL_ROW_H, 1, form->select_);
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Queue(form);
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Unqueue(form);
  } else if (App()->IsPushSoftLabel(AppData::SOFT_TOUNYUU)) {
    Feed(form);
  }
}

// A material that has burst into the egg changes it.
void Apply(Ptr<Egg> egg, Ptr<data::BaseData> material) {
  const Array<int32_t> colors = MaterialColors(material);
  for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) egg->AddParam(k, colors[k]);
  egg->growItemCount_ += 1;
  egg->AddHatchingTime(MaterialTime(material));
}

void StepFly(Ptr<SubForm> form) {
  Ptr<AppData> app = App();
  Ptr<FeedingState> state = Feeding(form);
  Ptr<java::util::Vector<FlyingMaterial>> flying = state->flying_;
  for (int32_t i = flying->Size() - 1; i >= 0; --i) {
    Ptr<FlyingMaterial> fly = flying->ElementAt(i);
    switch (fly->state_) {
      case FlyingMaterial::WAITING:
        if (--fly->wait_ < 0) fly->state_ = FlyingMaterial::FLYING;
        break;
      case FlyingMaterial::FLYING:
        fly->frame_ += 1;
        fly->x_ = Graph::Easing(fly->startX_, FLY_TARGET_X, FLY_FRAMES, fly->frame_, 0);
        fly->y_ = Graph::Easing(fly->startY_, FLY_TARGET_Y, FLY_FRAMES, fly->frame_, 0);
        if (fly->frame_ > FLY_FRAMES) {
          fly->state_ = FlyingMaterial::BURSTING;
          fly->frame_ = 0;
          app->PlaySe(SE_BURST);
        }
        break;
      default:
        fly->frame_ += 1;
        if (fly->frame_ > app->GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_GET_EFFECT)) {
          Apply(state->egg_, fly->material_);
          flying->RemoveElementAt(i);
        }
        break;
    }
  }
  if (!flying->IsEmpty()) return;
  if (state->egg_->GetImgIndex() != form->value2_) {
    form->frame_ = 0;
    app->PlaySe(SE_COLOR_CHANGE);
    form->processStep_ = IN_EGG_USE_ITEM_CHANGE_COLOR;
  } else {
    form->processStep_ = IN_EGG_USE_ITEM_END;
  }
}

void StepColorChange(Ptr<SubForm> form) {
  form->frame_ += 1;
  if (form->frame_ == COLOR_CHANGE_FRAME) form->value2_ = Feeding(form)->egg_->GetImgIndex();
  if (form->frame_ >= App()->GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_DOWN_SMOKE)) {
    form->frame_ = 0;
    form->processStep_ = IN_EGG_USE_ITEM_END;
  }
}

// The full egg offers the grow-up items first when some are owned.
void ToFullEgg(Ptr<SubForm> form) {
  form->processStep_ = IN_EGG_USE_ITEM_GROW;
  const bool owned = GrowUpOwned() > 0;
  form->selectX_ = owned ? 1 : 0;
  form->selectY_ = owned ? 0 : 1;
}

void StepEnd(Ptr<SubForm> form) {
  if (Feeding(form)->egg_->GetHatchingNeedNum() >= 1) {
    form->processStep_ = IN_EGG_USE_ITEM_SELECT;
  } else {
    ToFullEgg(form);
  }
}

void StartHatching(Ptr<SubForm> form) {
  Ptr<AppData> app = App();
  Ptr<Egg> egg = Feeding(form)->egg_;
  egg->DecideMonster();
  egg->hatchingStart_ = 0;
  const int32_t id = data::FixEvent::EV_EGG_SHOP_HATCHING_START;
  if (id < app->eventList_.Length() && app->eventList_[id] != nullptr) {
    app->eventList_[id]->ExeEvent();
  }
  form->Pop();
}

void UseGrowUp(Ptr<SubForm> form) {
  Ptr<data::ItemData> item = GrowUpItem();
  if (item == nullptr || GrowUpOwned() <= 0) return;
  if (Feeding(form)->egg_->hatchingTime_ <= HATCHING_TIME_MIN) {
    form->Push(SubForm::LT(u"効果がありません"));
    return;
  }
  const int32_t change = form->selectX_ * item->eggHatchingTime_;
  form->value1_ = 0;
  form->list1_ = Array<int32_t>::Of({0, 0, 0, 0, 0, 0, 1, change});
  form->value3_ = change;
  form->processStep_ = IN_EGG_USE_ITEM_GROW_EFFECT;
}

void StepGrow(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->selectY_ = form->selectY_ == 0 ? 1 : 0;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->selectY_ == 1) {
      StartHatching(form);
    } else {
      UseGrowUp(form);
    }
  }
}

// The hatching time follows the eased change frame by frame; the items are used up at its end.
void StepGrowEffect(Ptr<SubForm> form) {
  Ptr<Egg> egg = Feeding(form)->egg_;
  form->value1_ += 1;
  const int32_t f = form->value1_ - GROW_PAUSE;
  if (f >= 1 && f <= GROW_FRAMES + 1) {
    const int32_t now = Graph::Easing(0, form->value3_, GROW_FRAMES, f, 0);
    const int32_t before = Graph::Easing(0, form->value3_, GROW_FRAMES, f - 1, 0);
    egg->AddHatchingTime(now - before);
  }
  if (form->value1_ < GROW_END) return;
  Ptr<data::ItemData> item = GrowUpItem();
  if (item != nullptr) item->Add(-form->selectX_);
  form->list1_ = nullptr;
  ToFullEgg(form);
}

bool ProEggInItemList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (Feeding(form)->egg_->hatchingStart_ == 0) {
    form->Pop();
    return true;
  }
  if (form->processStep_ == IN_EGG_USE_ITEM_SELECT) {
    form->SetSoftLabel(AppData::SOFT_TOUNYUU, AppData::SOFT_MODORU);
  } else {
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  }
  switch (form->processStep_) {
    case IN_EGG_USE_ITEM_SELECT:
      StepSelect(form);
      break;
    case IN_EGG_USE_ITEM_ADD_EFFECT:
      StepFly(form);
      break;
    case IN_EGG_USE_ITEM_CHANGE_COLOR:
      StepColorChange(form);
      break;
    case IN_EGG_USE_ITEM_END:
      StepEnd(form);
      break;
    case IN_EGG_USE_ITEM_GROW:
      StepGrow(form);
      break;
    default:
      StepGrowEffect(form);
      break;
  }
  form->isDrawSafeArea_ = false;
  return true;
}

}  // namespace

void DrawEggInItemList(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

Ref<SubForm> CreateInEggUseItem(Ptr<Egg> egg) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EGG_IN_ITEM_LIST);
  form->object_ = New<FeedingState>(egg);
  return form;
}

SubFormScreen EggInItemListScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_TOUNYUU,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitEggInItemList,
                       .step = ProEggInItemList,
                       .draw = DrawEggInItemList,
                       .tabChanged = TabChanged};
}

}  // namespace marrowtide::form
