// Feeding an egg with one kind of material, several at once: the player chooses how many to
// feed, the egg takes their colours and their hatching time as one eased change, and may change
// its colour; once it has taken its allowance, grow-up items can shorten its hatching time before
// its hatching starts. The farm feeds through the material list instead; this screen serves a
// caller that has chosen the material already.
//
// Slots: `eggData_` the egg; `ary1_` the materials offered, `inItemData_` the one fed (the
// grow-up item once the egg is full); `selectX_` how many are fed or used at once; `value1_` the
// egg's picture as shown; `value2_` the change of the hatching time; `list1_` the six colour
// changes; `value3_` the command of the full egg (0 grow-up items, 1 start hatching); `frame_`
// the frames of a step; `text_` the line of the title once the colour changed; `crew_` the
// member who feeds the egg; `resEvent_` the scene.

#include <algorithm>

#include "game/data/base_data.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/egg_materials.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::BaseDataExt;
using game::Egg;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResEgg;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// A feeding runs SELECT, COUNT, FEED, EASE, then COLOR only if the egg's picture changed, then
// DONE. DONE leads back to SELECT, closes the screen, or goes on to FULL once the egg has its
// allowance. GROW and GROW_DONE loop back to FULL or start the hatching.
constexpr int32_t STEP_SELECT = 0;
constexpr int32_t STEP_COUNT = 1;
constexpr int32_t STEP_FEED = 2;
constexpr int32_t STEP_EASE = 3;
constexpr int32_t STEP_COLOR = 4;
constexpr int32_t STEP_DONE = 5;
constexpr int32_t STEP_FULL = 6;
constexpr int32_t STEP_GROW = 8;
constexpr int32_t STEP_GROW_DONE = 9;

constexpr int32_t FEED_FRAMES = 46;
constexpr int32_t EASE_FRAMES = 20;
constexpr int32_t COLOR_CHANGE_FRAME = 2;
constexpr int32_t GROW_PAUSE = 15;
// The pause of 15 frames plus the 20 easing frames, so this has to move with GROW_PAUSE and
// EASE_FRAMES or the last part of the time change is never applied.
constexpr int32_t GROW_END = 35;
// A hatching time this short cannot be shortened.
constexpr int32_t HATCHING_TIME_MIN = 60;
constexpr int32_t FEED_SCENE = 5;
constexpr int32_t EGG_X = 120;
constexpr int32_t EGG_Y = 145;

Ptr<Egg> TheEgg(Ptr<SubForm> form) { return form->eggData_; }

// During the feeding this is the offered material; ToFull swaps it for the grow-up item, so Owned
// and the title follow that item from then on.
Ptr<BaseDataExt> Material(Ptr<SubForm> form) { return form->inItemData_; }

int32_t Owned(Ptr<SubForm> form) {
  Ptr<BaseDataExt> material = Material(form);
  return material == nullptr ? 0 : material->GetNum();
}

Ptr<data::ItemData> GrowUpItem() {
  const int32_t id = data::ItemData::EX_ID_EGG_GROW_UP;
  // Null when the item table is too short to hold the id, so callers have to test the result
  // before they ask for its number.
  return id < App()->itemList_.Length() ? Ptr<data::ItemData>(App()->itemList_[id]) : nullptr;
}

void Close(Ptr<SubForm> form) { form->Pop(); }

void InitEggInItem(Ptr<SubForm> form) {
  Ptr<Egg> egg = TheEgg(form);
  // The picture shown is kept apart from the egg's own index. While the colours ease in the egg
  // may already count as another colour, and the old picture stays up until StepColor swaps it.
  // White merely stands in for a null egg, which ProEggInItem turns away.
  form->value1_ = egg == nullptr ? Egg::IMG_WHITE : egg->GetImgIndex();
  form->text_ = u"";
  Ref<java::util::Vector<game::Human>> force = App()->player_->GetSearceForce(false);
  // The first member of the force does the feeding; with no force the slot stays null and
  // DrawScene leaves the figure out.
  form->crew_ = force != nullptr && !force->IsEmpty() ? force->ElementAt(0)->GetCrew() : nullptr;
  form->selectX_ = 0;
  form->SetEvent(FEED_SCENE);
}

// At most what is owned and what the egg can still take.
int32_t CountMax(Ptr<SubForm> form) {
  Ptr<Egg> egg = TheEgg(form);
  // With 5 owned, an allowance of 10 and 8 already fed, the room is 2 and so is the result. The
  // floor of 1 keeps the wrap-round in StepCount within a valid range.
  const int32_t room = egg->GetGrowItemMaxCount() - egg->growItemCount_;
  return std::max(std::min(Owned(form), room), 1);
}

void StepSelect(Ptr<SubForm> form) {
  // Without stock select does nothing here, which keeps a count of at least 1 from being fed out
  // of nothing.
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && Owned(form) > 0) {
    form->processStep_ = STEP_COUNT;
    form->selectX_ = 1;
    form->selectY_ = 0;
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Close(form);
  }
}

// The count wraps round between one and the most the egg takes; select feeds them.
void StepCount(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t max = CountMax(form);
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    // With a maximum of 3, left goes from 1 to 3 and right from 3 to 1; with a maximum of 1 both
    // stay at 1.
    form->selectX_ = form->selectX_ <= 1 ? max : form->selectX_ - 1;
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->selectX_ = form->selectX_ >= max ? 1 : form->selectX_ + 1;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    const Array<int32_t> colors = MaterialColors(Material(form));
    // The totals for the whole count are fixed here, before the animation: a material worth 4 in
    // one colour, fed three at a time, stores 12. selectX_ must then stay as it is until StepDone,
    // which charges the stock by the same count.
    form->list1_ = Array<int32_t>(Egg::COLOR_NUM);
    for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) form->list1_[k] = colors[k] * form->selectX_;
    form->value2_ = MaterialTime(Material(form)) * form->selectX_;
    form->frame_ = 0;
    form->processStep_ = STEP_FEED;
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = STEP_SELECT;
  }
}

// Adds what the easing curve gains between frame f - 1 and frame f. The differences cancel out in
// a sum, so frames 1 to 20, each applied exactly once, add the curve's full rise with no rounding
// drift. Skipping or repeating a frame would leave the egg with a wrong total.
void ApplyEaseFrame(Ptr<SubForm> form, int32_t f) {
  Ptr<Egg> egg = TheEgg(form);
  for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) {
    const int32_t total = form->list1_[k];
    egg->AddParam(k, Graph::Easing(0, total, EASE_FRAMES, f, 0) -
                         Graph::Easing(0, total, EASE_FRAMES, f - 1, 0));
  }
  egg->AddHatchingTime(Graph::Easing(0, form->value2_, EASE_FRAMES, f, 0) -
                       Graph::Easing(0, form->value2_, EASE_FRAMES, f - 1, 0));
}

// The colours and the time ease in over 20 frames, a frame's difference at a time; select
// applies the rest at once.
void StepEase(Ptr<SubForm> form) {
  const bool rest = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
  do {
    // Frames 1 to 20 apply a difference and frame 21 only moves on. If select is pressed when
    // frame_ is 5, the loop applies 6 to 20 in this one call, and the step ends on the next call.
    form->frame_ += 1;
    if (form->frame_ <= EASE_FRAMES) ApplyEaseFrame(form, form->frame_);
  } while (rest && form->frame_ < EASE_FRAMES);
  if (form->frame_ <= EASE_FRAMES) return;
  form->frame_ = 0;
  // value1_ still holds the picture from before the feeding, so this comparison tells whether the
  // new colours changed the egg's look.
  if (TheEgg(form)->GetImgIndex() == form->value1_) {
    form->processStep_ = STEP_DONE;
  } else {
    form->text_ = SubForm::LT(u"たまごの色が変化した");
    form->processStep_ = STEP_COLOR;
  }
}

void StepColor(Ptr<SubForm> form) {
  form->frame_ += 1;
  // The picture changes on the second frame, when the smoke has begun to play over the egg; the
  // step then lasts until the smoke is over.
  if (form->frame_ == COLOR_CHANGE_FRAME) form->value1_ = TheEgg(form)->GetImgIndex();
  if (form->frame_ > App()->GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_DOWN_SMOKE)) {
    form->frame_ = 0;
    form->processStep_ = STEP_DONE;
  }
}

// The full egg offers the grow-up items when some are owned, else the start of the hatching.
void ToFull(Ptr<SubForm> form) {
  Ptr<data::ItemData> growUp = GrowUpItem();
  form->inItemData_ = growUp;
  form->selectY_ = 0;
  // Without grow-up items the cursor starts on the hatching row and the count is 0; with them it
  // starts on the item row with a count of 1.
  const bool owned = growUp != nullptr && growUp->GetNum() > 0;
  form->value3_ = owned ? 0 : 1;
  form->selectX_ = owned ? 1 : 0;
  form->processStep_ = STEP_FULL;
}

void StepDone(Ptr<SubForm> form) {
  // Nothing is booked until the player confirms. The colours and the time are already in the egg
  // by now; the stock, the fed count and the rank follow below.
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return;
  }
  Ptr<Egg> egg = TheEgg(form);
  // Taken before ToFull puts the grow-up item into the same slot.
  Ptr<BaseDataExt> material = Material(form);
  material->Add(-form->selectX_);
  egg->growItemCount_ += form->selectX_;
  egg->AddRank(material, form->selectX_);
  form->text_ = u"";
  if (egg->growItemCount_ >= egg->GetGrowItemMaxCount(material, form->selectX_)) {
    // The monster is decided as soon as the allowance is used up, before the grow-up items come
    // into play; those change only the hatching time.
    egg->DecideMonster();
    ToFull(form);
  } else if (material->GetNum() > 0) {
    form->selectX_ = 1;
    form->processStep_ = STEP_SELECT;
  } else {
    Close(form);
  }
}

// Reached from the hatching row of StepFull, and from StepGrowDone when no further shortening is
// possible.
void StartHatching(Ptr<SubForm> form) {
  TheEgg(form)->hatchingStart_ = 0;
  Close(form);
}

void StepFull(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // Set on each frame because StepGrowDone turns the back label on again. This step does not poll
  // the back key either, so a full egg is left only by starting its hatching.
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  const int32_t owned = Owned(form);
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // The two rows are 0 and 1, so up and down both simply switch to the other one.
    form->value3_ = form->value3_ == 0 ? 1 : 0;
  } else if (owned > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->selectX_ = form->selectX_ <= 1 ? owned : form->selectX_ - 1;
  } else if (owned > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->selectX_ = form->selectX_ >= owned ? 1 : form->selectX_ + 1;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->value3_ == 1) {
      StartHatching(form);
    } else if (owned > 0 && TheEgg(form)->hatchingTime_ <= HATCHING_TIME_MIN) {
      form->Push(SubForm::LT(u"効果がありません"));
    } else if (owned > 0) {
      form->frame_ = 0;
      // The cast relies on ToFull having put the grow-up item into the slot. The product is the
      // change for the whole count, which StepGrow spreads over its frames.
      form->value2_ = form->selectX_ * Cast<data::ItemData>(Material(form))->eggHatchingTime_;
      form->processStep_ = STEP_GROW;
    }
  }
}

// The time change eases in after a pause; it never takes the hatching time below a minute.
void StepGrow(Ptr<SubForm> form) {
  Ptr<Egg> egg = TheEgg(form);
  form->frame_ += 1;
  // Frames 1 to 15 give f of 0 or less and change nothing; frames 16 to 35 give f from 1 to 20,
  // the easing; frame 36 ends the step.
  const int32_t f = form->frame_ - GROW_PAUSE;
  if (f >= 1 && f <= EASE_FRAMES) {
    int32_t change = Graph::Easing(0, form->value2_, EASE_FRAMES, f, 0) -
                     Graph::Easing(0, form->value2_, EASE_FRAMES, f - 1, 0);
    if (egg->hatchingTime_ + change < HATCHING_TIME_MIN) {
      // At 65 with a change of -8 the result would be 57, so the change becomes -5 and the time
      // stops at 60. The cap at 0 matters for a time already below the minimum: at 50 the
      // difference is +10, and without the cap the egg would be given extra time.
      change = std::min(HATCHING_TIME_MIN - egg->hatchingTime_, 0);
    }
    egg->AddHatchingTime(change);
  }
  if (form->frame_ > GROW_END) form->processStep_ = STEP_GROW_DONE;
}

void StepGrowDone(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return;
  }
  // The items are charged after the time change has played, and the test below needs the new
  // stock. With 4 owned and 2 used, 2 are left: at a time of 90 the player may use more, at 60 the
  // hatching starts.
  Material(form)->Add(-form->selectX_);
  if (Owned(form) > 0 && TheEgg(form)->hatchingTime_ > HATCHING_TIME_MIN) {
    form->selectX_ = 1;
    form->value3_ = 0;
    form->processStep_ = STEP_FULL;
  } else {
    StartHatching(form);
  }
}

bool ProEggInItem(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // The step methods use the egg and the material without testing them, so this check has to come
  // before the switch. It also closes a screen that was created with an empty list of materials.
  if (TheEgg(form) == nullptr || Material(form) == nullptr) {
    Close(form);
    return true;
  }
  switch (form->processStep_) {
    case STEP_SELECT:
      StepSelect(form);
      break;
    case STEP_COUNT:
      StepCount(form);
      break;
    case STEP_FEED:
      // Only counts while DrawScene plays the effect. Setting the counter back to 0 lets StepEase
      // begin with its frame 1.
      if (++form->frame_ >= FEED_FRAMES) {
        form->frame_ = 0;
        form->processStep_ = STEP_EASE;
      }
      break;
    case STEP_EASE:
      StepEase(form);
      break;
    case STEP_COLOR:
      StepColor(form);
      break;
    case STEP_DONE:
      StepDone(form);
      break;
    case STEP_FULL:
      StepFull(form);
      break;
    case STEP_GROW:
      StepGrow(form);
      break;
    // STEP_GROW_DONE is the one step without a case of its own.
    default:
      StepGrowDone(form);
      break;
  }
  return true;
}

// ---- drawing ----

// What the chosen count would change, for the information box.
Array<int32_t> Preview(Ptr<SubForm> form) {
  // Once the feeding runs, the egg's own values start to change, and a preview on top would count
  // the material twice.
  if (form->processStep_ != STEP_SELECT && form->processStep_ != STEP_COUNT) return nullptr;
  // InitEggInItem leaves the count at 0, so before a count is chosen the preview shows the effect
  // of one piece.
  const int32_t count = std::max(form->selectX_, 1);
  const Array<int32_t> colors = MaterialColors(Material(form));
  // The layout is the colour changes, then a mark, then the time change. The mark is 0 for a
  // star-up material and 1 for others, and unlike its neighbours it is not multiplied by the
  // count.
  Array<int32_t> add(Egg::COLOR_NUM + 2);
  for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) add[k] = colors[k] * count;
  add[Egg::COLOR_NUM] = IsStarUpMaterial(Material(form)) ? 0 : 1;
  add[Egg::COLOR_NUM + 1] = MaterialTime(Material(form)) * count;
  return add;
}

void DrawScene(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  if (form->crew_ != nullptr) {
    form->crew_->Draw(g, 70, 157, 0, ResBody::RESBODY_SEB_WALK_RIGHT, 0);
  }
  // Drawn from the kept picture, not from the egg, so the colour does not flip in the middle of
  // the easing.
  Egg::DrawEgg(g, EGG_X, EGG_Y, form->value1_, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
  if (form->processStep_ == STEP_FEED) {
    // The effect repeats for as long as the step lasts: if it had 20 frames, frame 25 would show
    // its frame 5. The floor of 1 keeps the remainder from dividing by zero.
    const int32_t frames = std::max(app->GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_GET_EFFECT), 1);
    app->DrawEffect(g, EGG_X, EGG_Y - 12, ResEffect::RESEFFECT_SEB_GET_EFFECT,
                    IntRem(form->frame_, frames), false);
  }
  if (form->processStep_ == STEP_COLOR) {
    ext::util::Lib::DrawScaleSeb(g, app->resEffect_, EGG_X, EGG_Y,
                                 ResEffect::RESEFFECT_SEB_DOWN_SMOKE, form->frame_, 2.0f);
  }
}

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  app->DrawSubBox(g, 13, 165, 213, 72);
  // The order must match value3_: row 0 uses the grow-up items, row 1 starts the hatching.
  const String rows[] = {SubForm::LT(u"<0>を使う", Material(form)->GetName()) + u" ×" +
                             String::FromInt(form->selectX_),
                         SubForm::LT(u"孵化開始")};
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 193 + 24 * i;
    form->FillCommandArea(g, i == form->value3_, 43, y - 2, 155, 16,
                          SubForm::Drug(GameView::VALUE_3 | i, true));
    g->DrawString(rows[i], 119, F(y), Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  }
  // The arrows appear only on the item row, and only when there is more than one item to choose
  // from.
  if (form->value3_ == 0 && Owned(form) > 1) form->DrawLRArrow(g, 43, 193 + 5, 155, true);
}

void DrawEggInItem(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = App();
  if (TheEgg(form) == nullptr || Material(form) == nullptr) return;
  // The caller's origin is kept before centring and put back at the end. The early return above
  // comes before any change, so it has nothing to restore.
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ext::util::Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 213, 26);
  // text_ is filled only from a colour change until StepDone clears it; the rest of the time the
  // title shows the material and its stock. The tab separates the values for <0> and <1>.
  const String title = form->text_.IsEmpty()
                           ? SubForm::LT(u"<0> 残<1>", Material(form)->GetName() + u"\t" +
                                                           String::FromInt(Owned(form)))
                           : form->text_;
  g->DrawString(title, 120, 46, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  DrawScene(form, g);
  const int32_t step = form->processStep_;
  if (step == STEP_FULL) {
    DrawRows(form, g);
  } else {
    DrawEggItemBox(g, 21, 166, TheEgg(form), nullptr, Preview(form));
  }
  if (step == STEP_SELECT || step == STEP_COUNT) {
    form->DrawExButton(g, SubForm::LT(u"たまごに投入"), AppData::COLOR_FONT_WHITE, 120, 220,
                       Graphics::ANCHOR_CENTER, true, MyFormBase::KEYID_SELECT, false);
  }
  if (step == STEP_COUNT) {
    g->DrawString(u"×" + String::FromInt(form->selectX_), 120, 90, Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
    form->DrawLRArrow(g, 80, 96, 80, true);
  }
  if (step == STEP_DONE || step == STEP_GROW_DONE) {
    // The mark is shown for 8 frames and hidden for 8.
    if (IntRem(IntDiv(form->loopCounter_, 8), 2) == 0) {
      app->resCom_->DrawSeb(g, 215, 225, ResCom::RESCOM_SEB_PUSH_BLINK, 0);
    }
    Ptr<GameView> view = form->view_.Get();
    // The negative origin cancels the centring, so the touch area starts at the corner of the view
    // and a tap anywhere on it counts as select.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                       view->GetGameWidth(), view->GetGameHeight(), MyFormBase::KEYID_SELECT);
  }
  g->SetOrigin(ox, oy);
}

}  // namespace

Ref<SubForm> CreateEggInItem(Ptr<Egg> egg, Ptr<java::util::Vector<data::BaseData>> items) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EGG_IN_ITEM);
  form->eggData_ = egg;
  form->ary1_ = items == nullptr ? nullptr : items->Untyped();
  // Only the first material is fed, the rest stay in ary1_. With a null or empty list, or a first
  // entry of another type, inItemData_ is not set here.
  if (items != nullptr && !items->IsEmpty() && Is<BaseDataExt>(items->ElementAt(0))) {
    form->inItemData_ = Cast<BaseDataExt>(items->ElementAt(0));
  }
  return form;
}

// The back label given here is the starting state; StepFull hides it and StepGrowDone shows it
// again.
SubFormScreen EggInItemScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitEggInItem,
                       .step = ProEggInItem,
                       .draw = DrawEggInItem};
}

}  // namespace marrowtide::form
