// The battle items the crew may take in the middle of a battle: the drugs the player has owned
// that heal hit points or skill points, start every fighter's aura or make them faster. Choosing
// one that is in stock uses it on the spot; the battle view pays its command points.
//
// Slots: `battleBase_` the battle; `ary1_` the items (data::ItemData) in sort order; `select_`,
// `scrollValue_` and `camY_` the chosen row and the list's scroll; `result_` the id of the item
// used, −1 for none.

#include <algorithm>

#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::ItemData;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t ROWS_SHOWN = 7;
constexpr int32_t ROWS_DRAWN = 8;
constexpr int32_t ROW_H = 24;
constexpr int32_t HEAL_FLOOR = 5;
constexpr int32_t HEAL_FLOOR_BELOW = 500;
constexpr int32_t SPEED_UP_TIME = 200;
constexpr int32_t NOTHING_USED = -1;
// The item list's tab of items, the second of its titles.
constexpr int32_t ITEM_TAB = 1;
// The height of the row of the tab and the button over the window.
constexpr int32_t TAB_ROW_H = 17;
constexpr int32_t GREY = Rgb(128, 128, 128);

int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }
Ptr<ItemData> ItemAt(Ptr<SubForm> form, int32_t i) {
  return Cast<ItemData>(form->ary1_->ElementAt(i));
}

void InitNetBattleItemList(Ptr<SubForm> form) {
  Ref<java::util::Vector<ItemData>> items = New<java::util::Vector<ItemData>>();
  for (Ptr<ItemData> item : AppData::GetInstance()->itemList_) {
    if (item->find_ == 1 || item->type_ != ItemData::TYPE_DRUG) continue;
    if (item->allType_ == ItemData::DRUG_STAR_UP || item->IsKnowUp()) continue;
    items->AddElement(item);
  }
  ExchangeSort(Ptr<java::util::Vector<ItemData>>(items),
               [](Ptr<ItemData> item) { return item->sortID_; });
  Ref<SubForm::List> list = New<SubForm::List>();
  for (int32_t i = 0; i < items->Size(); ++i) list->AddElement(items->ElementAt(i));
  form->ary1_ = list;
}

// A heal of `percent` of the maximum, never less than a few points for a small maximum.
int32_t HealAmount(int32_t percent, int32_t max) {
  const int32_t product = percent * max;
  return product < HEAL_FLOOR_BELOW ? HEAL_FLOOR : product / 100;
}

void HealCrew(int32_t param, int32_t percent) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<java::util::Vector<game::Human>> crew = app->humans_[AppData::HUMAN_CREW];
  for (int32_t i = 0; crew != nullptr && i < crew->Size(); ++i) {
    Ptr<game::Crew> member = Cast<game::Crew>(crew->ElementAt(i)->GetCrew());
    if (member->IsDead()) continue;
    const int32_t max = member->GetParam(param);
    int32_t& now = param == AppData::PARAM_HP ? member->battleHP_ : member->battleSP_;
    now = std::min(max, now + HealAmount(percent, max));
  }
}

void UseItem(Ptr<SubForm> form, Ptr<ItemData> item) {
  form->result_ = item->id_;
  item->Add(-1);
  Ptr<game::FieldBase> battle = form->battleBase_;
  Ptr<game::FieldBase::FighterList> own =
      battle == nullptr || battle->force_.IsNull() ? nullptr : battle->force_[0];
  switch (item->allType_) {
    case ItemData::DRUG_HP:
      HealCrew(AppData::PARAM_HP, item->allValue_);
      break;
    case ItemData::DRUG_SP:
      HealCrew(AppData::PARAM_SP, item->allValue_);
      break;
    case ItemData::DRUG_AURA:
      for (int32_t i = 0; own != nullptr && i < own->Size(); ++i) {
        own->ElementAt(i)->ForceStartAuraTime();
      }
      break;
    case ItemData::DRUG_SPEED:
      for (int32_t i = 0; own != nullptr && i < own->Size(); ++i) {
        own->ElementAt(i)->speedUpTime_ = SPEED_UP_TIME;
      }
      break;
    default:
      break;
  }
  form->Pop();
}

bool ProNetBattleItemList(Ptr<SubForm> form, bool) {
  form->select_ = form->SlipScrollControl(Count(form), ROWS_SHOWN, ROW_H, 1);
  form->result_ = NOTHING_USED;
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && form->select_ >= 0 &&
      form->select_ < Count(form)) {
    Ptr<ItemData> item = ItemAt(form, form->select_);
    if (item->GetNum() > 0) UseItem(form, item);
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

void DrawRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t k, int32_t b) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ItemData> item = ItemAt(form, k);
  const bool selected = k == form->select_;
  form->AddTouchSlipClick(g, 64, b - 8, 112, 16, GameView::VALUE_SELECT | k, true);
  if (selected) g->FillRect(64, static_cast<float>(b - 8), 116, 16, AppData::COLOR_COMMAND_BG);
  item->DrawIcon(g, 46, static_cast<float>(b - 8));
  const int32_t held = item->GetNum();
  g->DrawString(form->LF(u"9,,+1"), item->GetName(), 65, static_cast<float>(b - 6),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT,
                held > 0 ? AppData::COLOR_FONT_WHITE : GREY);
  if (item->IsMaxNum()) {
    g->DrawString(u"×", 149, static_cast<float>(b - 6),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_WHITE);
    app->resCom_->DrawSeb(g, 157, static_cast<float>(b - 6), ResCom::RESCOM_SEB_MAX, 0);
  } else {
    g->DrawString(u"×" + String::FromInt(held), 149, static_cast<float>(b - 6),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_WHITE);
  }
  // Drawn once, a new item is seen, and loses its mark when the list closes.
  if (item->new_ == 0) {
    g->PushClip(21, 22, 188, 168);
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, 32, static_cast<float>(b - 3), ResCom::RESCOM_SEB_NEW, 0);
  }
  item->newDelete_ = false;
}

void DrawList(Ptr<SubForm> form, Ptr<Graphics> g) {
  const int32_t n = Count(form);
  form->AddTouchSlipScroll(g, 41, 22, 148, 168, ROW_H, n, ROWS_DRAWN, 1);
  form->DrawSlipScroll(g, 180, 23, 164, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  int32_t fingerY = -1;
  {
    g->PushClip(41, 22, 148, 168);
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t i = 0; i <= ROWS_DRAWN; ++i) {
      const int32_t k = form->scrollValue_ + i;
      if (k >= n) break;
      const int32_t b = 30 + ROW_H * k - FloatToInt(form->camY_);
      DrawRow(form, g, k, b);
      if (k == form->select_) fingerY = b;
    }
  }
  if (fingerY >= 0) {
    AppData::GetInstance()->resCom_->DrawSeb(g, 188, static_cast<float>(fingerY),
                                             ResCom::RESCOM_SEB_FINGER_L, 0);
  }
}

void DrawExplanation(Ptr<SubForm> form, Ptr<Graphics> g) {
  const int32_t n = Count(form);
  String text;
  if (form->select_ >= 0 && form->select_ < n) {
    text = SubForm::LT(ItemAt(form, form->select_)->explain_);
  } else if (n == 0) {
    text = SubForm::LT(u"何も持ってません");
  }
  if (text.IsNull()) return;
  if (SubForm::Jp()) {
    MyFormBase::DrawMiniBox(g, 8, 199, 214);
    g->DrawString(text, 114, 202, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  } else {
    MyFormBase::DrawMiniBox(g, 8, 199, 214, text, AppData::COLOR_FONT_BLACK);
  }
}

void DrawNetBattleItemList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Ptr<GameView> view = form->view_.Get();
  // The tab and its button stand over the window: in the smallest screen the centred window is
  // lowered until they are whole under the screen's top.
  const int32_t top =
      std::max(MyFormBase::WINDOW_OFFSET_Y + view->GetGameHeight() / 2 - 111, TAB_ROW_H);
  g->SetOrigin(static_cast<float>(view->GetGameWidth() / 2 - 114), static_cast<float>(top));
  app->DrawWindowBack(g, 0, 0, 229, 202);
  // The items' tab of the item list over the window, and its button with the most of each item
  // the player may hold.
  DrawTab(g, SubForm::LT(form->itemListTab_[ITEM_TAB]), 0, -TAB_ROW_H, true, false);
  _drawExItemButton(g, 165, -TAB_ROW_H, IETM_LIST_MODE_NORMAL);
  g->DrawRect(41, 18, 147, 173, Rgb(254, 252, 245));
  g->DrawRect(42, 19, 145, 171, Rgb(221, 201, 137));
  g->DrawRect(43, 20, 143, 169, Rgb(146, 115, 45));
  Lib::FillGradationRectU(g, 44, 21, 100, 168, Rgb(180, 146, 50), Rgb(162, 125, 14), 4);
  g->FillRect(144, 21, 42, 168, Rgb(190, 151, 4));
  DrawList(form, g);
  DrawExplanation(form, g);
}

}  // namespace

SubFormScreen NetBattleItemListScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitNetBattleItemList,
                       .step = ProNetBattleItemList,
                       .draw = DrawNetBattleItemList};
}

}  // namespace marrowtide::form
