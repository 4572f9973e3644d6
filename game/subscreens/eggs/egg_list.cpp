// The eggs in the ship's warehouses, opened from the monster farm: to sell one, or to choose the
// one that goes into an empty farm slot. Each row shows the egg's rank and price, or its six
// colours; the left soft key switches between the two.
//
// Slots: `mode_` EGG_LIST_MODE_SALE or EGG_LIST_MODE_SELECT; `processStep_` the step
// (EGG_LIST_PRO_...); `ary1_` the rows, WarehouseEgg each; `select_`, `scrollValue_` and `camY_`
// the row under the cursor, the first row in view and its offset; `focus_` the row of the
// question; `value1_` what the rows show (0 rank and price, 1 colours); `object_` the egg chosen
// for the farm, null until one is.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Egg;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// `mode_` decides which question follows EGG_LIST_PRO_SELECT: the sale or the move to the farm.
// Both questions share StepConfirm, and ProEggList sends every step other than EGG_LIST_PRO_SELECT
// there.
constexpr int32_t EGG_LIST_PRO_SELECT = 0;
constexpr int32_t EGG_LIST_PRO_SALE = 1;
constexpr int32_t EGG_LIST_PRO_POST = 2;

constexpr int32_t ROW_H = 40;
constexpr int32_t ROWS_KEYED = 4;
// The list is 160 high, exactly four rows of 40. The fifth row fills the gap at the bottom while
// the list stands between two rows.
constexpr int32_t ROWS_SHOWN = 5;
constexpr int32_t RANK_STARS = 5;

int32_t Rows(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// Null stands for no such row, which covers an empty or null list. Callers working from the cursor
// test for it; the drawing loop need not, as it stays within Rows.
Ptr<WarehouseEgg> Row(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= Rows(form)) return nullptr;
  return Cast<WarehouseEgg>(form->ary1_->ElementAt(index));
}

bool Back() { return App()->IsPushSoftLabel(AppData::SOFT_MODORU); }

// Takes the row's egg out of the warehouse facility its row names, looked for from the last
// stored thing back; false when the egg is no longer there.
bool TakeFromWarehouse(Ptr<WarehouseEgg> row) {
  Ptr<game::Ship> ship = App()->player_->currentShip_;
  // The tests run from left to right, so `inMap_` is known to exist and the storey to be in range
  // before it is indexed.
  if (ship == nullptr || ship->inMap_.IsNull() || row->storey_ < 0 ||
      row->storey_ >= ship->inMap_.Length() || ship->inMap_[row->storey_] == nullptr) {
    return false;
  }
  Ptr<game::map::ShipInChip> chip = ship->inMap_[row->storey_]->GetAryChip(row->x_, row->y_);
  if (chip == nullptr || chip->building_ == nullptr) return false;
  Ptr<java::util::Vector<game::map::WarehouseItem>> items = chip->building_->GetWarehouseItem();
  // A null list starts at -1 and skips the loop, ending in false like an egg that isn't found.
  for (int32_t i = items == nullptr ? -1 : items->Size() - 1; i >= 0; --i) {
    Ptr<game::map::WarehouseItem> item = items->ElementAt(i);
    // The row holds the facility's place but not the egg's position in it, so the egg is searched
    // for by kind and by the egg itself. Returning straight after the removal means the shortened
    // list isn't walked any further.
    if (item->kind_ == game::map::ShipInBuild::WAREHOUSE_ITEM_TYPE_EGG && item->egg_ == row->egg_) {
      items->RemoveElementAt(i);
      return true;
    }
  }
  return false;
}

void StepSelect(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
  form->select_ = form->SlipScrollControl(Rows(form), ROWS_KEYED, ROW_H, 1, form->select_);
  // The question opens only on a row that exists, so an empty list can only be left or switched.
  // `focus_` goes back to 0, or the answer left from the last question would still be chosen.
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && Row(form, form->select_) != nullptr) {
    form->focus_ = 0;
    form->processStep_ =
        form->mode_ == EGG_LIST_MODE_SELECT ? EGG_LIST_PRO_POST : EGG_LIST_PRO_SALE;
  } else if (Back()) {
    form->Pop();
  } else if (App()->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    form->value1_ = form->value1_ == 0 ? 1 : 0;
  }
}

// The egg is sold where it lies; a list left empty closes and says so. The cursor stays on a
// row that exists.
void Sell(Ptr<SubForm> form) {
  Ptr<WarehouseEgg> row = Row(form, form->select_);
  // Taking the egg out comes first, and money is paid only when that succeeds. If the egg is gone,
  // the list returns to choosing with the row and the money unchanged.
  if (row == nullptr || !TakeFromWarehouse(row)) {
    form->processStep_ = EGG_LIST_PRO_SELECT;
    return;
  }
  // The price is read through `row`, so this has to come before the row is removed from `ary1_`.
  App()->player_->AddMoney(Player::MONEY_TYPE_OTHER, row->egg_->GetPrice());
  form->ary1_->RemoveElementAt(form->select_);
  // Selling the last of 3 rows with the cursor on 2 leaves 2 rows and moves it to 1. The inner max
  // keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in order.
  form->select_ = std::clamp(form->select_, 0, std::max(Rows(form) - 1, 0));
  // The scroll control is run again with the shorter row count, after the clamp, so that it starts
  // from a row that exists.
  form->select_ = form->SlipScrollControl(Rows(form), ROWS_KEYED, ROW_H, 1, form->select_);
  form->processStep_ = EGG_LIST_PRO_SELECT;
  if (Rows(form) == 0) {
    form->Pop();
    form->Push(SubForm::LT(u"船内倉庫に<br>たまごがありません"));
  }
}

void Post(Ptr<SubForm> form) {
  Ptr<WarehouseEgg> row = Row(form, form->select_);
  // The egg leaves the warehouse before it is handed over, so it can't be in both places. On
  // failure `object_` isn't set and the list stays open.
  if (row == nullptr || !TakeFromWarehouse(row)) {
    form->processStep_ = EGG_LIST_PRO_SELECT;
    return;
  }
  // The row still holds the egg after its removal from the warehouse, and `object_` takes it over
  // before the form closes. The row itself stays in `ary1_`, since the list is finished.
  form->object_ = row->egg_;
  form->Pop();
}

void StepConfirm(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // With two answers, up and down do the same: 0 carries out the sale or the move, 1 goes back.
    form->focus_ = form->focus_ == 0 ? 1 : 0;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->focus_ != 0) {
      // Going back changes only the step, so the cursor and the warehouse stay as they were.
      form->processStep_ = EGG_LIST_PRO_SELECT;
    } else if (form->processStep_ == EGG_LIST_PRO_SALE) {
      Sell(form);
    } else {
      Post(form);
    }
  } else if (Back()) {
    form->processStep_ = EGG_LIST_PRO_SELECT;
  }
}

bool ProEggList(Ptr<SubForm> form, bool) {
  // Drawing comes before the step, so what a key changes in this list shows from the next frame.
  form->DrawAllForms();
  if (form->processStep_ == EGG_LIST_PRO_SELECT) {
    StepSelect(form);
  } else {
    StepConfirm(form);
  }
  return true;
}

// ---- drawing ----

// One row: the framed egg with its rank and price, or with its six colours.
void DrawEggLongBox(Ptr<Graphics> g, Ptr<Egg> egg, int32_t x, int32_t y, int32_t mode) {
  Ptr<AppData> app = App();
  g->FillRect(F(x), F(y), 219, 1, Rgb(174, 205, 232));
  DrawEggBox(g, egg, x + 3, y + 1);
  if (mode == 0) {
    g->DrawString(SubForm::LT(u"ランク"), F(x + 50), F(y + 5), Graphics::ANCHOR_TOP_LEFT,
                  AppData::COLOR_FONT_BLACK);
    // `rank_` counts from 0, so rank 0 lights one star and rank 2 lights three. From 4 upwards all
    // five are lit.
    for (int32_t i = 0; i < RANK_STARS; ++i) {
      app->resWindow_->DrawSeb(g, F(x + 146 + 14 * i), F(y + 4), ResWindow::RESWINDOW_SEB_RANK_STAR,
                               i < egg->rank_ + 1 ? 1 : 0);
    }
    g->DrawString(SubForm::LT(u"価格"), F(x + 50), F(y + 24), Graphics::ANCHOR_TOP_LEFT,
                  AppData::COLOR_FONT_BLACK);
    ext::util::Lib::DrawMoney(g, egg->GetPrice(), F(x + 215), F(y + 25), Graphics::ANCHOR_RIGHT,
                              true);
    return;
  }
  // The colours fill three columns of two, downwards first. Colour 3 goes to column 1, row 1: x +
  // 53 + 52 = x + 105 and y + 5 + 19 = y + 24. Its number ends 50 to the right, 2 short of the
  // next column.
  for (int32_t i = 0; i < Egg::COLOR_NUM; ++i) {
    const int32_t cx = x + 53 + 52 * (i / 2);
    const int32_t cy = y + 5 + 19 * (i % 2);
    DrawEggColorName(g, i, cx, cy);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, egg->color_[i], F(cx + 50), F(cy + 1), 0,
                      Graphics::ANCHOR_RIGHT);
  }
}

void DrawListWindow(Ptr<SubForm> form, Ptr<Graphics> g, const String& title, bool front) {
  Ptr<AppData> app = App();
  const int32_t rows = Rows(form);
  app->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y, title, true, true, front);
  DrawWindowSubFrame(g, 4, 14, 216, 164);
  // Behind a question `front` is false, and the list gives up its touch areas, scroll bar and
  // finger, so a touch meant for the dialog can't move the cursor below it.
  if (front) {
    form->AddTouchSlipScroll(g, 2, 16, 219, 160, ROW_H, rows, ROWS_SHOWN, 1);
    form->DrawSlipScroll(g, 223, 16, 162, rows, ROWS_SHOWN);
  }
  const int32_t camY = FloatToInt(form->camY_);
  {
    // The block exists for the guard: the clip ends with it, and the cursor's frame below is drawn
    // without it.
    g->PushClip(-2, 12, 227, 168);
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t i = std::max(form->scrollValue_, 0);
         i < rows && i < form->scrollValue_ + ROWS_SHOWN; ++i) {
      const int32_t y = 16 + ROW_H * i - camY;
      DrawEggLongBox(g, Row(form, i)->egg_, 2, y, form->value1_);
      if (front) form->AddTouchSlipClick(g, 2, y, 219, ROW_H, GameView::VALUE_SELECT | i);
    }
  }
  const bool shown = form->select_ >= form->scrollValue_ &&
                     form->select_ < form->scrollValue_ + ROWS_SHOWN && form->select_ < rows;
  // The frame lies one pixel outside its row. With the cursor on row 5 and camY 80, s is 120: the
  // row starts at 136 and the frame at 135. When the cursor's row isn't among those drawn, s is
  // reckoned from row 0.
  const int32_t s = ROW_H * (shown ? form->select_ : 0) - camY;
  g->DrawRect(2, F(s + 15), 218, 42, Rgb(236, 130, 61));
  g->DrawRect(4, F(s + 17), 214, 38, Rgb(236, 130, 61));
  g->DrawRect(3, F(s + 16), 216, 40, Rgb(255, 211, 117));
  if (front) app->resCom_->DrawSeb(g, 8, F(s + 39), ResCom::RESCOM_SEB_FINGER_R, 0);
}

void DrawEggList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const bool sale = form->mode_ == EGG_LIST_MODE_SALE;
  DrawListWindow(form, g,
                 SubForm::LT(sale ? String(u"売却するたまごを選択") : String(u"たまごを選択")),
                 form->processStep_ == EGG_LIST_PRO_SELECT);
  Ptr<WarehouseEgg> row = Row(form, form->select_);
  // The list is drawn in each step, with the dialog over it only while a question is open and its
  // row exists.
  if (form->processStep_ == EGG_LIST_PRO_SELECT || row == nullptr) return;
  // The commands' order has to match `focus_` in StepConfirm, where 0 carries out the action and
  // anything else returns.
  Array<String> commands(2);
  commands[1] = SubForm::LT(u"戻る");
  String text;
  if (form->processStep_ == EGG_LIST_PRO_SALE) {
    commands[0] = SubForm::LT(u"売却する");
    text = SubForm::LT(u"<0>Ｇで売却します", AppData::CommaSeparate(row->egg_->GetPrice()));
  } else {
    commands[0] = SubForm::LT(u"設置する");
    text = SubForm::LT(u"牧場に設置します");
  }
  DrawEggDialog(form, g, row->egg_, commands, text, form->focus_, GameView::VALUE_FOCUS);
}

Ref<SubForm> MakeEggList(Ptr<java::util::Vector<Object>> list, int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EGG_LIST);
  // The entries must be WarehouseEgg objects, as Row casts them to that. The screen has no init,
  // so the other slots start with the values SubForm gives them.
  form->ary1_ = list;
  form->mode_ = mode;
  return form;
}

}  // namespace

// The chosen egg is left in the form's `object_`; it has already been taken out of the warehouse
// by then.
Ref<SubForm> CreateEggListModeSelect(Ptr<java::util::Vector<Object>> list) {
  return MakeEggList(list, EGG_LIST_MODE_SELECT);
}

Ref<SubForm> CreateEggListModeSale(Ptr<java::util::Vector<Object>> list) {
  return MakeEggList(list, EGG_LIST_MODE_SALE);
}

SubFormScreen EggListScreen() {
  // These are the labels the screen is registered with; StepSelect puts the switch label on the
  // left key each time it runs.
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_NONE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProEggList,
                       .draw = DrawEggList};
}

}  // namespace marrowtide::form
