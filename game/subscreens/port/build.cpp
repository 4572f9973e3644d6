// The building catalogue of the ship's interior (`TYPE_BUILD`): a two-column grid of facility
// models in three categories. In the placing mode a choice hands the model to the game screen,
// which places it cell by cell and charges each placement; its first category also holds the
// tools to remove a facility, move one and clear an area. The same grid is the point shop of an
// island facility, where pieces of models are bought and sold for points, and the list of a crew
// member's favourite facilities, each marked by whether one stands near the member's room.
//
// Slots: `mode_` the mode (build::BUILD_MODE_…), `processStep_` the step (build::BUILD_STEP_…),
// `buildCategory_` the category shown, `buildList_` one list a category of {owned count, model
// index} (the tools carry a negative first value), `select_` the focused cell, `scrollValue_` and
// `camY_` the scroll; in the point shop `value3_` buying (0) or selling (1), `value2_` the
// largest count the chooser offers, `selectX_` the count and `selectY_` the chooser's row,
// `text_` and `value1_` the keeper's reply and its age, `wharfArea_` the facility; in the
// favourites `crew_` the member.

#include "game/subscreens/port/build.h"

#include <vector>

#include "game/data/fix_event.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/collections/array_util.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::form {

using data::FixEvent;
using data::ShipInChipModel;
using game::Player;
using main::AppData;
using main::ResWindow;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::ArrayUtil;

namespace build {

// Null lists, a category out of range and a null category all give an empty array, so callers can
// ask for its length without a check. The point shop relies on this until its lists are built.
Array<Array<int32_t>> Entries(Ptr<SubForm> form) {
  const Array<Array<Array<int32_t>>>& lists = form->buildList_;
  if (lists.IsNull() || form->buildCategory_ < 0 || form->buildCategory_ >= lists.Length()) {
    return Array<Array<int32_t>>(0);
  }
  const Array<Array<int32_t>>& list = lists[form->buildCategory_];
  return list.IsNull() ? Array<Array<int32_t>>(0) : list;
}

// The grid is padded to whole rows and at least six cells, so the focus can rest on a cell with no
// entry. Callers must therefore expect null.
Array<int32_t> EntryAt(Ptr<SubForm> form, int32_t cell) {
  const Array<Array<int32_t>> list = Entries(form);
  if (cell < 0 || cell >= list.Length()) return nullptr;
  return list[cell];
}

// The first value is not looked at, so a tool entry gives whichever model its index names rather
// than null. Callers that must tell tools from facilities test `entry[0] < 0` themselves.
Ptr<ShipInChipModel> ModelOf(const Array<int32_t>& entry) {
  if (entry.IsNull()) return nullptr;
  const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
  if (models.IsNull() || entry[1] < 0 || entry[1] >= models.Length()) return nullptr;
  return models[entry[1]];
}

int32_t Cells(Ptr<SubForm> form) {
  const int32_t n = Entries(form).Length();
  // With 3 entries the rounding gives 4 and the minimum raises it to 6; with 7 entries it gives 8.
  // The result is always even, which MoveInGrid relies on.
  return std::max(MIN_CELLS, (n + 1) / COLUMNS * COLUMNS);
}

bool AssistOn() {
  Ptr<AppData> app = AppData::GetInstance();
  // Without save data the assist counts as off.
  return app->save_ != nullptr && app->save_->ints[AppData::SAVEI_BUILD_ASSIST] == 0;
}

}  // namespace build

using namespace build;

namespace {

constexpr int32_t SLIP_VERTICAL = 1;
constexpr int32_t SE_SOLD = 20;
constexpr int32_t SE_BOUGHT = 24;
constexpr int32_t HOUSE_HINT_FRAMES = 80;

// The tool entries of the placing mode point at the empty model.
int32_t EmptyModelIndex() {
  const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
  for (int32_t i = 0; i < models.Length(); ++i) {
    if (models[i] != nullptr && models[i]->id_ == 0) return i;
  }
  // With no model of id 0 the tools point at the first row. They are recognised by their negative
  // first value, so the index does not decide which tool runs.
  return 0;
}

// Each category in list order, by `sortID_`; equal keys keep the table's order.
Array<Array<Array<int32_t>>> SortedLists(std::vector<std::vector<Array<int32_t>>>& lists) {
  // Expects one inner list for each category, holding only indices of non-null models, because the
  // comparison reads `sortID_` without a check.
  const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
  Array<Array<Array<int32_t>>> out(CATEGORIES);
  for (int32_t c = 0; c < CATEGORIES; ++c) {
    std::vector<Array<int32_t>>& list = lists[static_cast<size_t>(c)];
    ArrayUtil::Sort(list, [&](const Array<int32_t>& a, const Array<int32_t>& b) -> int64_t {
      // Widened to 64 bits before subtracting, so that two keys far apart cannot overflow and
      // reverse the order.
      return static_cast<int64_t>(models[a[1]]->sortID_) - models[b[1]]->sortID_;
    });
    out[c] = Array<Array<int32_t>>(static_cast<int32_t>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) out[c][static_cast<int32_t>(i)] = list[i];
  }
  return out;
}

// Models of category 0 … 2 that `take` accepts, each {owned count, model index}.
template <typename Take>
Array<Array<Array<int32_t>>> BuildLists(Take take) {
  const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
  std::vector<std::vector<Array<int32_t>>> lists(CATEGORIES);
  for (int32_t i = 0; i < models.Length(); ++i) {
    Ptr<ShipInChipModel> m = models[i];
    if (m == nullptr || !take(m)) continue;
    // `menuPos_` indexes the lists below, so a model outside the three categories is left out
    // here.
    if (m->menuPos_ < 0 || m->menuPos_ >= CATEGORIES) continue;
    // The count is a copy taken when the list is built. Trade changes it along with the model's
    // own count.
    lists[static_cast<size_t>(m->menuPos_)].push_back(Array<int32_t>::Of({m->GetNum(), i}));
  }
  return SortedLists(lists);
}

// The placing catalogue: what may be built, with the tools woven into the first category after
// its first and second model and the area removal at its end.
void BuildPlacingLists(Ptr<SubForm> form) {
  // Rejects the empty model, models with `find_` 1 or `buildNone_` 0, and shops. Of the houses
  // only those with the normal bed type pass; for other types the bed type does not matter.
  Array<Array<Array<int32_t>>> lists = BuildLists([](Ptr<ShipInChipModel> m) {
    if (m->id_ == 0 || m->find_ == 1 || m->buildNone_ == 0 || m->IsShop()) return false;
    return m->type_ != ShipInChipModel::TYPE_HOUSE ||
           m->bedRoomType_ == ShipInChipModel::BED_TYPE_NORMAL;
  });
  const int32_t e = EmptyModelIndex();
  // Kept aside because `lists[0]` is replaced further down. The tools are added after sorting, so
  // `sortID_` has no say in where they stand.
  const Array<Array<int32_t>> models = lists[0];
  std::vector<Array<int32_t>> first;
  // Models A, B, C become A, remove, B, move, C, area removal. A alone becomes A, remove, move,
  // area removal, the move tool coming from the check after the loop.
  for (int32_t i = 0; i < models.Length(); ++i) {
    first.push_back(models[i]);
    if (i == 0) first.push_back(Array<int32_t>::Of({TOOL_REMOVE, e}));
    if (i == 1) first.push_back(Array<int32_t>::Of({TOOL_MOVE, e}));
  }
  // A catalogue with fewer than two models still offers every tool.
  if (models.Length() < 1) first.push_back(Array<int32_t>::Of({TOOL_REMOVE, e}));
  if (models.Length() < 2) first.push_back(Array<int32_t>::Of({TOOL_MOVE, e}));
  first.push_back(Array<int32_t>::Of({TOOL_AREA_REMOVE, e}));
  lists[0] = Array<Array<int32_t>>(static_cast<int32_t>(first.size()));
  for (size_t i = 0; i < first.size(); ++i) lists[0][static_cast<int32_t>(i)] = first[i];
  form->buildList_ = lists;
}

void BuildShopLists(Ptr<SubForm> form) {
  // `value3_` must be settled before this runs, since it decides which models are listed.
  const bool selling = form->value3_ == SHOP_SELL;
  form->buildList_ = BuildLists([selling](Ptr<ShipInChipModel> m) {
    if (m->GetBuyPoint() <= 0) return false;
    // Selling asks only for a piece in stock, while buying asks only that `find_` is not 1. Both
    // need a positive buying price, tested above.
    return selling ? m->GetNum() > 0 : m->find_ != 1;
  });
}

// The favourites of the member, marked (`workFlag_` 0) where one stands near the member's room.
void BuildAffinityList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Ref<ShipInChipModel>>& models = app->shipInChipModel_;
  for (int32_t i = 0; i < models.Length(); ++i) {
    // The flag lies on the shared model table, so it is reset for every model first; otherwise
    // marks set for one member would still show for the next.
    if (models[i] != nullptr) models[i]->workFlag_ = 1;
  }
  std::vector<std::vector<Array<int32_t>>> lists(CATEGORIES);
  Ptr<game::Character> member = Is<game::Character>(form->crew_)
                                    ? Cast<game::Character>(Ptr<game::Crew>(form->crew_))
                                    : nullptr;
  if (member != nullptr) {
    Ptr<game::Human> figure = member->human_.Get();
    Ptr<game::map::ShipInChip> room = figure != nullptr ? figure->GetHouseChip() : nullptr;
    Ptr<game::Ship> ship = app->player_->currentShip_;
    // The room's level indexes the ship's maps and is checked against them. A member without a
    // room, or a player without a current ship, still gets the list, with no facility marked as
    // near.
    if (room != nullptr && ship != nullptr && room->level_ >= 0 &&
        room->level_ < ship->inMap_.Length()) {
      ship->inMap_[room->level_]->SetNearModelFlag(nullptr, room);
    }
    Ref<java::util::Vector<ShipInChipModel>> good = member->GetGoodChips();
    for (int32_t k = 0; good != nullptr && k < good->Size(); ++k) {
      Ptr<ShipInChipModel> m = good->ElementAt(k);
      // Entries hold table indices, so each favourite is looked up in the model table; one that is
      // not there is left out.
      for (int32_t i = 0; i < models.Length(); ++i) {
        // Favourites all go into the first category whatever their `menuPos_`, because this mode
        // draws no tabs and its keys never change category.
        if (models[i] == m) lists[0].push_back(Array<int32_t>::Of({m->GetNum(), i}));
      }
    }
  }
  form->buildList_ = SortedLists(lists);
}

void InitBuild(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (form->mode_) {
    case BUILD_MODE_SHOP:
      form->value3_ = SHOP_BUY;
      // No lists are built yet: they depend on buying or selling, so StepChooseTrade builds them
      // once that is chosen.
      form->processStep_ = BUILD_STEP_SELECT_MODE;
      app->eventList_[FixEvent::EV_POINT_SHOP_GREETING]->ExeEvent();
      break;
    case BUILD_MODE_AFFINITY:
      BuildAffinityList(form);
      break;
    default:
      app->eventList_[FixEvent::EV_FIRST_OPEN_BUILD]->ExeEvent();
      BuildPlacingLists(form);
      break;
  }
  form->buildCategory_ = 0;
}

void Reply(Ptr<SubForm> form, const char16_t* text) {
  form->text_ = SubForm::LT(String::FromUtf16(text));
  // The age restarts with each reply, so one that replaces another still gets its full time.
  form->value1_ = 0;
}

void ShowCategory(Ptr<SubForm> form, int32_t category, int32_t cell) {
  // The remainder of a negative number is negative in C++, hence the added CATEGORIES: -1 gives 2,
  // and 3 gives 0.
  form->buildCategory_ = (category % CATEGORIES + CATEGORIES) % CATEGORIES;
  form->select_ = cell;
  // Both scroll values go back to the top with the focus; otherwise the new category would open at
  // the row where the old one was left.
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
}

// The arrow keys over the two-column grid; the side keys leave the grid for the next category
// except among the favourites, which have one.
void MoveInGrid(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  // The cell count is even, so the last cell is always in the right column and `last - 1` is the
  // left cell of the same row.
  const int32_t last = Cells(form) - 1;
  const bool right = form->select_ % COLUMNS == 1;
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Up from the top row wraps to the bottom of the same column: with 8 cells, 1 goes to 7 and 0
    // to 6.
    form->select_ = form->select_ < COLUMNS ? (right ? last : last - 1) : form->select_ - COLUMNS;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // Down from the bottom row keeps the column: with 8 cells, 6 + 2 is past 7, so the focus goes
    // to 0.
    form->select_ =
        form->select_ + COLUMNS > last ? form->select_ % COLUMNS : form->select_ + COLUMNS;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    if (form->mode_ == BUILD_MODE_AFFINITY || right) {
      form->select_ = right ? form->select_ - 1 : form->select_ + 1;
    } else {
      // Moving left enters the previous category at its top right cell, so the focus seems to
      // travel on in the same direction.
      ShowCategory(form, form->buildCategory_ - 1, 1);
    }
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    if (form->mode_ == BUILD_MODE_AFFINITY || !right) {
      form->select_ = right ? form->select_ - 1 : form->select_ + 1;
    } else {
      ShowCategory(form, form->buildCategory_ + 1, 0);
    }
  }
  // Runs on every update, key or not. The cells are counted again because ShowCategory may have
  // changed the category since `last` was taken.
  form->_slipScrollUpdate(form->select_, Cells(form) - 1, MIN_CELLS, ROW_H, COLUMNS, SLIP_VERTICAL);
}

// Leaves the catalogue for the game screen, where the chosen work goes on.
void BackToField(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->ChangeCurrentForm(app->frmGame_);
}

void ChooseForPlacing(Ptr<SubForm> form, const Array<int32_t>& entry) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<GameForm> game = app->frmGame_;
  // Cleared by any choice, including one that is then refused for lack of money.
  player->EventFlagOff(Player::FLAG_NEW_BUILD);
  const int32_t e = entry[1];
  switch (entry[0]) {
    case TOOL_MOVE:
      // Only the move tool has a cost to check among the tools; the two removal tools open
      // whatever the player's money.
      if (player->GetMoney() < ShipInChipModel::REPLACE_COST) {
        app->eventList_[FixEvent::EV_NO_MONEY]->ExeEvent();
        return;
      }
      game->ReplaceMode(e);
      BackToField(form);
      return;
    case TOOL_REMOVE:
      // When the game screen does not enter the mode, the catalogue stays open. Building below
      // follows the same rule.
      if (game->DestructMode(e)) BackToField(form);
      return;
    case TOOL_AREA_REMOVE:
      game->AreaDestruct(e);
      BackToField(form);
      return;
    default:
      break;
  }
  Ptr<ShipInChipModel> model = ModelOf(entry);
  if (model == nullptr) return;
  // Only tests that one placement can be paid for; nothing is charged here.
  if (player->GetMoney() < model->buildCost_->Get()) {
    app->eventList_[FixEvent::EV_NO_MONEY]->ExeEvent();
    return;
  }
  if (!game->BuildMode(e)) return;
  game->buildEffectWait_ = 0;
  BackToField(form);
  // Earlier popups are removed first, so that the hint added next is not left among them.
  app->RemoveAllPopup();
  if (model->type_ == ShipInChipModel::TYPE_HOUSE && AssistOn()) {
    app->AddPopup(SubForm::LT(u"<co=40,160,60>緑枠</co>は立寄りやすい範囲です"), -1,
                  HOUSE_HINT_FRAMES);
  } else {
    app->AddPopup(model->explain_);
  }
}

void ChooseInShop(Ptr<SubForm> form, const Array<int32_t>& entry) {
  Ptr<ShipInChipModel> model = ModelOf(entry);
  if (model == nullptr) return;
  // The chooser opens at one piece with the count row focused, whatever was left from the last
  // trade.
  form->selectX_ = 1;
  form->selectY_ = 0;
  if (form->value3_ == SHOP_SELL) {
    if (entry[0] >= 1) {
      form->value2_ = entry[0];
      form->processStep_ = BUILD_STEP_SELECT_NUM;
    } else {
      // Reached when a model was sold out during this visit: its entry stays in the list with
      // count 0 until the lists are built again.
      Reply(form, u"持ってないよ");
    }
    return;
  }
  const int32_t points = AppData::GetInstance()->player_->GetSelkaPoint();
  const int32_t price = model->GetBuyPoint();
  // Besides refusing the purchase, this keeps the division below from a zero price and makes its
  // result at least 1.
  if (points < price || price <= 0) {
    Reply(form, u"ポイントがたりないよ");
    return;
  }
  // With 250 points and a price of 100 the chooser offers up to 2. The stock limit is not counted
  // in here; Trade checks it.
  form->value2_ = points / price;
  form->processStep_ = BUILD_STEP_SELECT_NUM;
}

// The information sheet of the focused model, as a facility not yet placed.
void ShowInformation(Ptr<SubForm> form, const Array<int32_t>& entry) {
  Ptr<ShipInChipModel> model = ModelOf(entry);
  // The focus may be on a padding cell, a tool or a floor, and none of these has a sheet.
  if (entry.IsNull() || entry[0] < 0 || model == nullptr ||
      model->type_ == ShipInChipModel::TYPE_FLOOR) {
    return;
  }
  form->Push(CreateBuildInfo(New<game::map::ShipInBuild>(model->id_)));
}

void StepChooseTrade(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // There are only two rows, so up and down do the same.
    form->value3_ = form->value3_ == SHOP_BUY ? SHOP_SELL : SHOP_BUY;
  }
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    form->select_ = 0;
    ShowCategory(form, 0, 0);
    // Built on every confirmation, so going back and choosing again refreshes the counts and drops
    // models that are sold out.
    BuildShopLists(form);
    Reply(form, u"いらっしゃい");
    form->processStep_ = BUILD_STEP_SELECT;
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // The farewell belongs to this step alone, because going back from the shop's list returns
    // here instead of closing the form.
    app->eventList_[FixEvent::EV_POINT_SHOP_GOOD_BYE]->ExeEvent();
    form->Pop();
  }
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->mode_ == BUILD_MODE_AFFINITY) {
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
    MoveInGrid(form);
    // The favourites are only for looking at: the select key does nothing, and going back is the
    // one action besides moving.
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
    return;
  }
  form->SetSoftLabel(AppData::SOFT_SYOUSAI, AppData::SOFT_MODORU);
  if (form->mode_ == BUILD_MODE_NORMAL) {
    Ptr<FormManager> manager = form->formMan_.Get();
    // The assist button is updated only while the catalogue is the top form, so a sheet opened
    // over it keeps the button from reacting.
    if (manager != nullptr && manager->GetTopForm() == Ptr<selka::tessel::form::FormBase>(form)) {
      app->UpdateBuildAssistButton();
    }
  }
  MoveInGrid(form);
  // Read after the move, which may have changed both cell and category, so a choice in the same
  // update applies to the cell now focused.
  const Array<int32_t> entry = EntryAt(form, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (entry.IsNull()) return;
    if (form->mode_ == BUILD_MODE_SHOP) {
      ChooseInShop(form, entry);
    } else {
      ChooseForPlacing(form, entry);
    }
    // A choice ends the update, so a soft key pressed at the same moment cannot also act on a form
    // that may have been left.
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_SYOUSAI)) {
    ShowInformation(form, entry);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    if (form->mode_ == BUILD_MODE_SHOP) {
      // From the shop's list, back leads to the choice between buying and selling; the other mode
      // that gets this far closes the catalogue.
      form->processStep_ = BUILD_STEP_SELECT_MODE;
    } else {
      app->player_->EventFlagOff(Player::FLAG_NEW_BUILD);
      form->Pop();
    }
  }
}

void Trade(Ptr<SubForm> form, const Array<int32_t>& entry, Ptr<ShipInChipModel> model) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const int32_t count = form->selectX_;
  if (form->value3_ == SHOP_SELL) {
    // No check against the stock here: the count is bounded by `value2_`, which ChooseInShop took
    // from the entry. The entry is lowered with the model, as the next sale takes its limit from
    // it; selling 2 of 3 leaves 1.
    model->Add(-count);
    entry[0] -= count;
    app->PlaySe(SE_SOLD);
    player->AddSelkaPoint(model->GetSalePoint() * count);
  } else {
    if (model->GetNum() + count > ShipInChipModel::MAX_NUM) {
      Reply(form, u"最大を超えちゃうよ");
      // Returns with the step unchanged, so the chooser stays open and the player can lower the
      // count.
      return;
    }
    model->Add(count);
    entry[0] += count;
    app->PlaySe(SE_BOUGHT);
    // The price is taken by adding a negative amount. That the points suffice rests on the limit
    // set when the chooser was opened.
    player->AddSelkaPoint(-model->GetBuyPoint() * count);
  }
  form->processStep_ = BUILD_STEP_SELECT;
  Reply(form, u"まいどー");
}

void StepSelectNum(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  const int32_t max = std::max(form->value2_, 1);
  if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    // The count wraps at both ends: with a limit of 5, left from 1 gives 5 and right from 5 gives
    // 1.
    form->selectX_ = form->selectX_ - 1 < 1 ? max : form->selectX_ - 1;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->selectX_ = form->selectX_ + 1 > max ? 1 : form->selectX_ + 1;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->selectY_ = form->selectY_ == 0 ? 1 : 0;
  }
  if (!keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = BUILD_STEP_SELECT;
    return;
  }
  if (form->selectY_ == 0) {
    // Confirming on the count row only moves to the second row, so a trade takes a second
    // confirmation there.
    form->selectY_ = 1;
    return;
  }
  // The chooser does not move the grid's focus, so `select_` still names the entry it was opened
  // for.
  const Array<int32_t> entry = EntryAt(form, form->select_);
  Ptr<ShipInChipModel> model = ModelOf(entry);
  if (model != nullptr) Trade(form, entry, model);
}

bool ProBuild(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  if (app->resWindow_ != nullptr) {
    app->resWindow_->seb[ResWindow::RESWINDOW_SEB_SHOP_SELKA]->Frame();
  }
  // The age grows only while there is a reply. Set to 0 during one update, it reaches 20 after
  // twenty more and the reply is cleared on the twenty-first.
  if (!form->text_.IsNull() && form->text_.Length() > 0 && ++form->value1_ > REPLY_FRAMES) {
    form->text_ = u"";
    form->value1_ = 0;
  }
  switch (form->processStep_) {
    case BUILD_STEP_SELECT_MODE:
      StepChooseTrade(form);
      break;
    case BUILD_STEP_SELECT_NUM:
      StepSelectNum(form);
      break;
    // Any step other than the two above is handled as choosing from the grid, so the modes without
    // a trade need no step of their own.
    default:
      StepSelect(form);
      break;
  }
  return true;
}

// The category arrows step the category by one on a click; every other event on them ends here.
bool TouchBuild(Ptr<SubForm> form, Ptr<selka::tessel::surface::TouchEvent> e) {
  Ptr<selka::tessel::surface::TouchComponent> c = e->component;
  if (c == nullptr) return true;
  const int32_t kind = c->value & surface::GameView::VALUE_KIND_MASK;
  int32_t step = 0;
  if (kind == surface::GameView::VALUE_BUILDCATEGORY_LEFT) step = -1;
  if (kind == surface::GameView::VALUE_BUILDCATEGORY_RIGHT) step = 1;
  if (step == 0) return true;
  if (e->type == selka::tessel::surface::TouchEvent::TYPE_CLICK) {
    // The arrows open the category at its first cell in both directions, unlike the left key,
    // which enters at the right column.
    ShowCategory(form, form->buildCategory_ + step, 0);
  }
  return false;
}

void DrawBuildRow(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current) {
  DrawBuild(form, g, current);
}

}  // namespace

Ref<SubForm> CreateSelkaShop(Ptr<data::WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BUILD);
  // InitBuild branches on the mode, so it has to be set before the form is initialised. The area
  // supplies the title of the buy and sell box, which stays empty without one.
  form->mode_ = BUILD_MODE_SHOP;
  form->wharfArea_ = area;
  return form;
}

Ref<SubForm> CreateShipInAffinity(Ptr<game::Crew> crew) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BUILD);
  // Only a crew member that is a `Character` has favourites to list; for another the grid opens
  // empty.
  form->crew_ = crew;
  form->mode_ = BUILD_MODE_AFFINITY;
  return form;
}

Ref<SubForm> CreateBuildInfo(Ptr<game::map::ShipInBuild> build) {
  // A form of a different type from the catalogue, so the functions in BuildScreen do not serve
  // it. ShowInformation hands it a facility created just for the sheet.
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BUILD_INFO);
  form->shipInBuild_ = build;
  return form;
}

SubFormScreen BuildScreen() {
  // The labels here are the starting ones; each step sets its own pair again on every update.
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_SYOUSAI,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .keepsBuildField = true,
                       .init = InitBuild,
                       .step = ProBuild,
                       .draw = DrawBuildRow,
                       .touch = TouchBuild};
}

}  // namespace marrowtide::form
