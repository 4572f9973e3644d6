// Drawing the feeding screen: the material tabs and list, the egg's free places with the queued
// materials, the egg with the species it may hatch into, its information box, and the steps'
// flights, bursts, colour change and the full egg's commands.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/egg_in_item_list.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Egg;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::ResEgg;
using main::ResWindow;
using main::Rgb;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t TAB_W = 56;
// The egg, the smoke and the balloon share this x. The flight aims at x 32 and DrawFlying adds 8
// to a burst, so the bursts gather around 40 too; moving the egg means moving FLY_TARGET_X in the
// step code as well.
constexpr int32_t EGG_X = 40;
constexpr int32_t EGG_Y = 139;
constexpr int32_t NEW_SPECIES_BLINK = 20;
// The tip of the finger right of the chosen material row.
constexpr int32_t FINGER_X = 226;
// StepGrowEffect leaves the hatching time alone until `value1_` reaches 16, so a preview shown up
// to 15 is gone when the time starts to move. The number has to stay equal to GROW_PAUSE.
constexpr int32_t PREVIEW_SHOWN_FRAMES = 15;
constexpr int32_t STEP4_WINDOW_OFFSET = -32;
// The feed button sends this key for the left soft key, which StepSelect answers with Feed.
constexpr int32_t KEYID_SOFT_LEFT = 21;

int32_t Rows(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// The second outline starts at the same corner as the fill and so has to be drawn after it. The
// two outlines take up two pixels, which is why icons are placed at x + 2, y + 2.
void DrawSlotFrame(Ptr<Graphics> g, int32_t x, int32_t y) {
  g->DrawRect(F(x), F(y), 19, 19, Rgb(75, 192, 120));
  g->FillRect(F(x + 1), F(y + 1), 18, 18, Rgb(197, 244, 255));
  g->DrawRect(F(x + 1), F(y + 1), 17, 17, Rgb(75, 192, 120));
}

// Queued materials are held as plain BaseData, so the type is tested before the cast. A material
// of another type leaves its frame empty.
void DrawMaterialIcon(Ptr<Graphics> g, Ptr<data::BaseData> material, int32_t x, int32_t y) {
  if (Is<data::BaseDataExt>(material)) Cast<data::BaseDataExt>(material)->DrawIcon(g, F(x), F(y));
}

void DrawTabs(Ptr<SubForm> form, Ptr<Graphics> g, bool active) {
  const int32_t tabs = form->itemListTab_.IsNull() ? 0 : form->itemListTab_.Length();
  for (int32_t i = 0; i < tabs; ++i) {
    DrawTab(g, form->itemListTab_[i], TAB_W * i, -17, i == form->tab_, false);
    if (active) {
      // The tab's index is packed into the touch value beside VALUE_TAB. Outside the select step
      // no touch area is set, in line with TabChanged, which reloads the list in that step alone.
      GameView::AddTouch(g, GameView::ID_ENTER, TAB_W * i, -17, TAB_W, 33, GameView::VALUE_TAB | i,
                         TouchOption::Create()->Margin(0, 0, 10, 0));
    }
  }
  // The button follows the last tab: with three tabs it stands at 56 * 3 = 168, and with no tab
  // list at 0.
  _drawExItemButton(g, TAB_W * tabs, -17, 0);
  if (active) form->DrawLRArrow(g, TAB_W * form->tab_, 0, TAB_W, false);
}

void DrawMaterialSlots(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<FeedingState> state = Feeding(form);
  // Queue makes the same call to decide whether one more material fits, so the frames match what
  // can be queued. With room for 3 and 2 queued, three frames are drawn and the last stays empty.
  const int32_t slots = state->egg_->GetHatchingNeedNum(state->queued_);
  for (int32_t i = 0; i < slots; ++i) {
    // Feed starts the flights from these same positions, so nothing jumps when the step changes.
    // Slot 4, for example, stands at x 8 + 23 * 1 = 31, y 19 + 21 * 1 = 40.
    const int32_t x = MaterialSlotX(i);
    const int32_t y = MaterialSlotY(i);
    DrawSlotFrame(g, x, y);
    if (i < state->queued_->Size()) DrawMaterialIcon(g, state->queued_->ElementAt(i), x + 2, y + 2);
  }
}

// `y` is the middle of the row, whose band runs from y - 8 to y + 8. The caller keeps `index`
// within `ary1_`, as it isn't checked here.
void DrawMaterialRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t index, int32_t y, bool active) {
  Ptr<AppData> app = App();
  Ptr<ItemListEntry> entry = Cast<ItemListEntry>(form->ary1_->ElementAt(index));
  if (active) form->AddTouchSlipClick(g, 102, y - 8, 112, 16, GameView::VALUE_SELECT | index);
  if (index == form->select_) {
    g->FillRect(102, F(y - 8), 116, 16, AppData::COLOR_COMMAND_BG);
    if (active) {
      // The list's own clip ends at x 227, just past the finger's tip, while this one reaches 267.
      // The guard removes it at the end of this block, so the icon and the texts below are cut to
      // the list again.
      g->PushClip(79, 22, 188, 114);
      ScopeGuard unclip([&] { g->PopClip(); });
      // Where the game's right edge would cut the finger's cuff (the small window), the finger
      // stands against that edge, as a command area's finger does.
      int32_t fingerX = FINGER_X;
      Ptr<GameView> view = form->view_.Get();
      if (view != nullptr) {
        const selka::tessel::type::Rect hand =
            app->resCom_->seb[ResCom::RESCOM_SEB_FINGER_L]->GetBRect();
        // The game's width less the origin is its right edge in this window's coordinates; taking
        // off the hand's reach gives the last x where it fits. At a game width of 240 the origin
        // is 4 and the edge 236, so a hand reaching 14 to the right would stand at 222 instead of
        // 226.
        fingerX = std::min(fingerX, view->GetGameWidth() - g->GetOriginX() - (hand.X + hand.Width));
      }
      app->resCom_->DrawSeb(g, fingerX, F(y), ResCom::RESCOM_SEB_FINGER_L, 0);
    }
  }
  Ptr<data::BaseDataExt> record = entry->record_;
  // The row's kind picks the way its icon is drawn. A row that fits neither branch returns early
  // with only its touch area and cursor, since everything below reads the record.
  if (entry->kind_ == ITEM_LIST_TAB_EQUIP && Is<data::EquipData>(record)) {
    Cast<data::EquipData>(record)->DrawIcon(g, 84, F(y - 8), true);
  } else if ((entry->kind_ == ITEM_LIST_TAB_ITEM || entry->kind_ == ITEM_LIST_TAB_POWER_UP) &&
             record != nullptr) {
    record->DrawIcon(g, 84, F(y - 8));
  } else {
    return;
  }
  // Queue takes a material off this count at once, so the name turns grey as soon as the last one
  // is queued, before anything is fed.
  const int32_t owned = record->GetNum();
  g->DrawString(form->LF(u"8,,+2"), record->GetName(), 103, F(y - 6), Graphics::ANCHOR_TOP_LEFT,
                owned > 0 ? Rgb(255, 255, 255) : Rgb(128, 128, 128));
  // At the maximum, a picture replaces the digits after the ×.
  if (record->IsMaxNum()) {
    g->DrawString(form->LF(u",-2,"), u"×", 187, F(y - 6), Graphics::ANCHOR_TOP_LEFT,
                  AppData::COLOR_FONT_WHITE);
    app->resCom_->DrawSeb(g, SubForm::Jp() ? 195 : 193, F(y - 6), ResCom::RESCOM_SEB_MAX, 0);
  } else {
    g->DrawString(form->LF(u",-2,"), u"×" + String::FromInt(owned), 187, F(y - 6),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_WHITE);
  }
  // Showing a material in the list is what takes its new mark away when the screen closes.
  record->newDelete_ = false;
  if (record->new_ == 0) {
    // The mark stands at x 70, left of the list's clip at 79, so it needs a clip that begins
    // further out.
    g->PushClip(59, 22, 188, 114);
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, 70, F(y - 3), ResCom::RESCOM_SEB_NEW, 0);
  }
}

void DrawMaterialList(Ptr<SubForm> form, Ptr<Graphics> g, bool active) {
  g->DrawRect(79, 18, 147, 119, Rgb(254, 252, 245));
  g->DrawRect(80, 19, 145, 117, Rgb(221, 201, 137));
  g->DrawRect(81, 20, 143, 115, Rgb(146, 115, 45));
  ext::util::Lib::FillGradationRectU(g, 82, 21, 100, 114, Rgb(180, 146, 50), Rgb(162, 125, 14), 4);
  g->FillRect(182, 21, 42, 114, Rgb(190, 151, 4));
  const int32_t rows = Rows(form);
  if (active) {
    form->AddTouchSlipScroll(g, 79, 22, 148, 114, MATERIAL_ROW_H, rows, MATERIAL_ROWS_SHOWN, 1);
    form->DrawSlipScroll(g, 218, 23, 110, rows, MATERIAL_ROWS_SHOWN);
  }
  g->PushClip(79, 22, 148, 114);
  ScopeGuard unclip([&] { g->PopClip(); });
  // A row's middle is 30 + 24 * i - camY. With `scrollValue_` 2 and camY 48, row 2 stands at 30
  // and row 7 at 150, below the clip's end at 136. Halfway through a scroll, at camY 60, row 2 is
  // cut at the top and row 7 shows at the bottom, which is why six rows are drawn for five places.
  const int32_t camY = FloatToInt(form->camY_);
  // The lower bound keeps a negative `scrollValue_` from reaching ElementAt. Rows out of view are
  // skipped altogether, so their `newDelete_` is left as it was.
  for (int32_t i = std::max(form->scrollValue_, 0);
       i < rows && i < form->scrollValue_ + MATERIAL_ROWS_SHOWN; ++i) {
    DrawMaterialRow(form, g, i, 30 + MATERIAL_ROW_H * i - camY, active);
  }
}

// How many species the egg may hatch into with the queued materials, or, every other 20 frames,
// the hint that one of them is new to the monster book.
void DrawSpecies(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<FeedingState> state = Feeding(form);
  // The species are asked for again at each drawing with the current queue, so the count follows
  // every material added or taken back.
  Ref<java::util::Vector<data::EnemyModel>> born = state->egg_->GetBornMonster(state->queued_);
  bool unseen = false;
  // One species with `newFind_` 0 is enough for the hint, so the search stops there.
  for (int32_t i = 0; i < born->Size() && !unseen; ++i) unseen = born->ElementAt(i)->newFind_ == 0;
  data::Balloon::DrawFukidashi(g, -50, EGG_X, 109);
  // With an unseen species, `loopCounter_` 0 to 19 gives the hint, 20 to 39 the count, and 40 the
  // hint again. Without one the count stays.
  if (unseen && IntRem(IntDiv(form->loopCounter_, NEW_SPECIES_BLINK), 2) == 0) {
    g->DrawString(SubForm::LT(u"新種かも!?"), F(EGG_X), 91, Graphics::ANCHOR_CENTER,
                  Rgb(255, 54, 0));
  } else {
    // One kind has a line of its own, for the languages that count it apart ("1 kind").
    const String kinds = born->Size() == 1
                             ? SubForm::LT(u"該当 1種")
                             : SubForm::LT(u"該当 <0>種", String::FromInt(born->Size()));
    g->DrawString(kinds, F(EGG_X), 91, Graphics::ANCHOR_CENTER, Rgb(8, 92, 196));
  }
}

// The wide button under the screen: more materials while there is room, else into the egg.
void DrawFeedButton(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  Ptr<FeedingState> state = Feeding(form);
  const Array<int32_t> size =
      app->GetBRectSeb(app->resWindow_->seb[ResWindow::RESWINDOW_SEB_WIDE_BUTTON_SIZE], 0, 0, 0)
          .Clone();
  const int32_t w = size[2];
  const int32_t h = size[3];
  const int32_t x = (240 - w) / 2;
  app->resWindow_->DrawSeb(g, F(x), 193, ResWindow::RESWINDOW_SEB_WIDE_BUTTON, 0);
  // This is Queue's own test for room. With room for 3 and 2 queued, the button sends the select
  // key and queues the material under the cursor; with 3 queued it sends the left soft key and
  // feeds them. A smaller batch can still be fed with the soft key itself.
  const bool more = state->egg_->GetHatchingNeedNum(state->queued_) > state->queued_->Size();
  g->DrawString(SubForm::LT(more ? String(u"追加する") : String(u"たまごに投入")), 120, 201,
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x, 193, w, h,
                     more ? MyFormBase::KEYID_SELECT : KEYID_SOFT_LEFT);
  form->DrawLRArrow(g, 37, 206, 163);
}

void DrawFlying(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  Ptr<java::util::Vector<FlyingMaterial>> flying = Feeding(form)->flying_;
  // Going from the last to the first draws slot 0 on top where materials overlap. Removing
  // finished ones is left to StepFly.
  for (int32_t i = flying->Size() - 1; i >= 0; --i) {
    Ptr<FlyingMaterial> fly = flying->ElementAt(i);
    // A material still waiting keeps its start position, so it is drawn in its slot until its turn
    // comes. A burst is centred on the icon by the added 8.
    if (fly->state_ == FlyingMaterial::BURSTING) {
      app->DrawEffect(g, F(fly->x_ + 8), F(fly->y_ + 8), ResEffect::RESEFFECT_SEB_GET_EFFECT,
                      fly->frame_, false);
    } else {
      DrawSlotFrame(g, fly->x_, fly->y_);
      DrawMaterialIcon(g, fly->material_, fly->x_ + 2, fly->y_ + 2);
    }
  }
}

void DrawFullEgg(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  const int32_t id = data::ItemData::EX_ID_EGG_GROW_UP;
  Ptr<data::ItemData> item =
      id < app->itemList_.Length() ? Ptr<data::ItemData>(app->itemList_[id]) : nullptr;
  const String name = item != nullptr ? item->GetName() : String(u"");
  // The order is fixed by `selectY_`: StepGrow starts the hatching on 1 and uses the grow-up items
  // on 0.
  Array<String> rows =
      Array<String>::Of({SubForm::LT(u"<0>を使う", name), SubForm::LT(u"孵化開始")});
  const Array<int32_t> box =
      form->DrawSubCommandBox(g, u"", rows, form->selectY_, GameView::VALUE_SELECT_Y).Clone();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  // The box's numbers are used from origin 0, so the window's origin is set aside here and the
  // guard puts it back on leaving.
  g->SetOrigin(0, 0);
  const int32_t bottom = box[1] + box[3];
  const int32_t cx = box[0] + box[2] / 2;
  MyFormBase::DrawMiniBox(g, cx - 107, bottom + 4, 214);
  // The explanation and the owned count go in as one string parted by a tab, for the two places
  // <0> and <1>.
  const String hint =
      form->selectY_ == 0 && item != nullptr
          ? SubForm::LT(u"<0> 残<1>", item->explain_ + u"\t" + String::FromInt(item->GetNum()))
          : SubForm::LT(u"孵化を開始します");
  g->DrawString(form->LF(u"10,,+1", g, hint, 206), hint, F(cx), F(bottom + 8),
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

}  // namespace

void DrawEggInItemList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = App();
  Ptr<FeedingState> state = Feeding(form);
  Ptr<Egg> egg = state->egg_;
  Ptr<GameView> view = form->view_.Get();
  const int32_t offset = MyFormBase::WINDOW_OFFSET_Y;
  // WINDOW_OFFSET_Y is shared by the forms and the grow step changes it below. The guard puts the
  // old value back on leaving, so that other windows don't shift.
  ScopeGuard restore([&] { MyFormBase::WINDOW_OFFSET_Y = offset; });
  // 116 is half the window's width of 232. The origin is set from the offset as it was on entry,
  // so the grow step's change moves the command box and not this window.
  g->SetOrigin(F(view->GetGameWidth() / 2 - 116),
               F(MyFormBase::WINDOW_OFFSET_Y + view->GetGameHeight() / 2 - 115));
  const bool active = form->processStep_ == IN_EGG_USE_ITEM_SELECT;
  app->DrawWindowBack(g, 0, 0, 232, 172);
  DrawTabs(form, g, active);
  if (active) DrawMaterialSlots(form, g);
  DrawMaterialList(form, g, active);
  switch (form->processStep_) {
    case IN_EGG_USE_ITEM_SELECT:
      egg->Draw(g, EGG_X, EGG_Y, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      DrawSpecies(form, g);
      DrawEggItemBox(g, 17, 139, egg, state->queued_, form->list1_);
      DrawFeedButton(form, g);
      break;
    case IN_EGG_USE_ITEM_ADD_EFFECT:
      // StepFly changes the egg's colours as each material bursts, which may already change its
      // picture index. Drawing from `value2_` holds the old picture until the smoke covers the
      // change, while the box below shows the egg's current values.
      Egg::Draw(g, EGG_X, EGG_Y, form->value2_, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      DrawFlying(form, g);
      DrawEggItemBox(g, 17, 139, egg);
      break;
    case IN_EGG_USE_ITEM_CHANGE_COLOR:
      Egg::Draw(g, EGG_X, EGG_Y, form->value2_, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      ext::util::Lib::DrawScaleSeb(g, app->resEffect_, EGG_X, EGG_Y,
                                   ResEffect::RESEFFECT_SEB_DOWN_SMOKE, form->frame_, 2.0f);
      DrawEggItemBox(g, 17, 139, egg);
      break;
    case IN_EGG_USE_ITEM_GROW:
      // This must come before DrawFullEgg, whose command box is placed with the offset.
      MyFormBase::WINDOW_OFFSET_Y = STEP4_WINDOW_OFFSET;
      Egg::Draw(g, EGG_X, EGG_Y, form->value2_, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      DrawEggItemBox(g, 17, 139, egg);
      DrawFullEgg(form, g);
      break;
    case IN_EGG_USE_ITEM_GROW_EFFECT:
      Egg::Draw(g, EGG_X, EGG_Y, form->value2_, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      DrawEggItemBox(g, 17, 139, egg, nullptr,
                     form->value1_ <= PREVIEW_SHOWN_FRAMES ? form->list1_ : Array<int32_t>());
      break;
    default:
      Egg::Draw(g, EGG_X, EGG_Y, form->value2_, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      DrawEggItemBox(g, 17, 139, egg);
      break;
  }
}

}  // namespace marrowtide::form
