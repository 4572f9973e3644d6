// The island information (`TYPE_CITY_INFO`): a page for each island the player can sail to, the
// home port first, with an overview (the picture, the island's vitality, its ruler and power,
// how strong its enemies are) and a list of its facilities. Choosing another island opens the
// sail dialog, which spends stamina and sets sail; choosing the island where the ship lies
// enters its port.
//
// Slots: `ary1_` the listed islands (data::City); `page_` the shown island, as an index into
// `ary1_` (the opener passes the island's id); `select_` the sub-page, 0 the overview and 1 the
// facilities; `processStep_` browsing or the sail dialog; `resEvent_` the sea picture.

#include "game/data/city.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_links.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::City;
using data::LandArea;
using data::WharfArea;
using game::Player;
using game::WorldVehicle;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t CITY_INFO_LIST = 0;
constexpr int32_t CITY_INFO_SELECT = 1;
constexpr int32_t SUB_PAGE_OVERVIEW = 0;
constexpr int32_t SUB_PAGES = 2;
constexpr int32_t EVENT_SEA = 3;
constexpr int32_t SIGN_PLUS = 14;
constexpr int32_t SIGN_UNIT = 21;
// The bob of the waves under the overview's island, a step every 8 frames.
constexpr int32_t waveTable_[4] = {0, 1, 0, -1};

int32_t Listed(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<City> Shown(Ptr<SubForm> form) { return Cast<City>(form->ary1_->ElementAt(form->page_)); }

// The survey area around the island's port on the world map, or null.
Ptr<LandArea> PortArea(Ptr<City> city) {
  Ptr<game::map::LandMap> map = AppData::GetInstance()->player_->landMap_;
  if (map == nullptr) return nullptr;
  Ptr<game::map::LandChip> chip = map->GetPortChip(city->id_);
  return chip != nullptr ? chip->GetArea() : nullptr;
}

Ptr<WorldVehicle> Vehicle() {
  Ptr<game::Ship> ship = AppData::GetInstance()->player_->currentShip_;
  return ship != nullptr ? ship->parent_.Get() : nullptr;
}

// The home port, then every island of the country whose port lies outside a survey area or in
// a surveyed one. The home port belongs to its country too; it is listed once.
void InitCityInfo(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->ary1_ = New<SubForm::List>();
  Ptr<City> home = app->cityList_[0];
  form->ary1_->AddElement(home);
  Ptr<data::Land> country = app->player_->GetCountry();
  const Array<int32_t> citys = country != nullptr ? country->citys_ : Array<int32_t>();
  for (int32_t i = 0; !citys.IsNull() && i < citys.Length(); ++i) {
    Ptr<City> city = app->cityList_[citys[i]];
    if (city == home) continue;
    Ptr<LandArea> area = PortArea(city);
    if (area == nullptr || area->clear_ == 0) form->ary1_->AddElement(city);
  }
  const int32_t id = form->page_;
  form->page_ = 0;
  for (int32_t i = 0; i < Listed(form); ++i) {
    if (Cast<City>(form->ary1_->ElementAt(i))->id_ == id) form->page_ = i;
  }
  form->SetEvent(EVENT_SEA);
}

// The ship's own island: in port the view goes ashore to its mooring; on the way nothing.
void EnterPort(Ptr<SubForm> form, Ptr<WorldVehicle> vehicle) {
  if (vehicle->state_ != WorldVehicle::SHIP_STATE_VISIT_CITY) return;
  Ptr<AppData> app = AppData::GetInstance();
  app->player_->SetShipStorey(Player::STOREY_DECK_MAP);
  Ptr<game::Wharf> dock = app->player_->wharf_;
  if (dock != nullptr && dock->wharfMap_ != nullptr) {
    Ptr<game::map::WharfMap> map = dock->wharfMap_;
    const Array<int32_t> pos = map->GetChipPos(map->portPoint_.x, map->portPoint_.y);
    if (!pos.IsNull()) app->frmGame_->SetCursor(pos[0], pos[1]);
  }
  form->Pop();
}

void StepList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = Listed(form);
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->page_ = (form->page_ + n - 1) % n;
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->page_ = (form->page_ + 1) % n;
  }
  form->select_ = form->ScrollControl(SUB_PAGES, 1, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<WorldVehicle> vehicle = Vehicle();
    if (vehicle != nullptr && vehicle->GetLandArea() != nullptr) return;
    if (vehicle != nullptr && vehicle->GetCity() == Shown(form)) {
      EnterPort(form, vehicle);
      return;
    }
    form->processStep_ = CITY_INFO_SELECT;
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
}

// Setting sail: a busy fleet or too little stamina keeps the dialog open and spends nothing.
void StepSail(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->DrawAllForms();
  PortLinks::Need(PortLinks::Get().keyUpdateWeeklyBonusBox, "keyUpdateWeeklyBonusBox")(form);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<City> city = Shown(form);
    const int32_t cost = city->GetUseStamina();
    if (Ref<SubForm> busy = player->CheckChangeEventArea(); busy != nullptr) {
      form->Push(busy);
    } else if (player->GetStamina() < cost) {
      form->Push(Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, cost));
    } else {
      player->UseStamina(cost);
      Ptr<WorldVehicle> vehicle = Vehicle();
      if (vehicle != nullptr) vehicle->GoCity(city);
      form->Pop();
      form->Push(New<SubForm>(SubForm::TYPE_SAIL));
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = CITY_INFO_LIST;
}

bool ProCityInfo(Ptr<SubForm> form, bool) {
  if (Listed(form) == 0) {
    form->Pop();
    return true;
  }
  if (form->processStep_ == CITY_INFO_LIST) {
    StepList(form);
  } else {
    StepSail(form);
  }
  return true;
}

// A power figure in the yellow digits, right-aligned at (x, y), with its plus sign and, in
// Japanese, the people counter at (unitX, y + 1).
void DrawPower(Ptr<Graphics> g, int32_t value, int32_t x, int32_t y, int32_t unitX) {
  Ptr<AppData> app = AppData::GetInstance();
  // The comma-number drawing puts the sheet's own comma glyph between the groups of three, which
  // a digit text of the figure would leave as gaps.
  const Array<int32_t> span =
      ext::util::Lib::DrawCommaNum(g, value, static_cast<float>(x), static_cast<float>(y),
                                   Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, true, true);
  if (value > 0) {
    app->resCom_->DrawSeb(g, static_cast<float>(span[0] - 9), static_cast<float>(y),
                          ResCom::RESCOM_SEB_NUM_YELLOW_2, SIGN_PLUS);
  }
  if (SubForm::Jp()) {
    app->resCom_->DrawSeb(g, static_cast<float>(unitX), static_cast<float>(y + 1),
                          ResCom::RESCOM_SEB_NUM_YELLOW_2, SIGN_UNIT);
  }
}

void DrawFacilities(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<City> city) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool jp = SubForm::Jp();
  app->DrawSubBox(g, 11, 22, 207, 138);
  const int32_t header = Rgb(194, 194, 194);
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"島内の行き先"), 35, 26,
                Graphics::ANCHOR_TOP_LEFT, header);
  g->DrawString(form->LF(u"10,-5,+1"), SubForm::LT(u"勢力"), 163, 26, Graphics::ANCHOR_TOP_LEFT,
                header);
  if (city->isArraive_ == 1 && !city->IsBase()) return;
  Ref<java::util::Vector<WharfArea>> areas = city->GetShopBuilding(true);
  for (int32_t i = 0; i < areas->Size(); ++i) {
    Ptr<WharfArea> area = areas->ElementAt(i);
    Ptr<data::WharfBlock> block = area->GetBlock();
    if (block == nullptr) continue;
    const int32_t y = 43 + 15 * i;
    g->DrawString(form->LF(u"10,-3,+1"), block->name_, 22, static_cast<float>(y - 1),
                  Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
    if (block->type_ != data::WharfBlock::TYPE_SHOP) continue;
    const String lv = (jp ? String(u"Lv") : String(u"Lv ")) + String::FromInt(area->lv_->Get() + 1);
    g->DrawString(form->LF(u"10,+10,+1"), lv, 120, static_cast<float>(y - 1),
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, Graphics::WHITE);
    DrawPower(g, area->GetPower(), jp ? 199 : 209, y - 1, 200);
  }
}

// The port's picture with its icon and the sea's waves, and the vigour gauge of its merchants.
void DrawPortView(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<City> city) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t count = form->loopCounter_;
  {
    g->PushClip(11, 22, 208, 80);
    ScopeGuard clip([&] { g->PopClip(); });
    if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 11, 22, 0);
    app->resWindow_->DrawSeb(g, 6, 23, ResWindow::RESWINDOW_SEB_FOUNDATION);
    app->resWindow_->DrawSeb(g, 44, 89, ResWindow::RESWINDOW_SEB_ISLAND_AREA, 0);
    city->DrawIcon(g, 34, 61, count);
  }
  {
    g->PushClip(10, 64, 69, 32);
    ScopeGuard clip([&] { g->PopClip(); });
    app->DrawRepeat(g, app->resGame_, ResGame::RESGAME_SEB_EVENT_WAVE, 0, 10,
                    98 + waveTable_[(count / 8) % 4], -1, 240, count / 4);
  }
  g->SetColor(Rgb(50, 50, 255));
  g->DrawStringBold(form->LF(u"7,,+3"), SubForm::LT(u"活力"), 9, 83, Graphics::WHITE);
  ext::util::Lib::DrawMater(
      g, ResCom::RESCOM_SEB_MATER, 34, 84,
      ext::util::Lib::GetRatio(city->merchantTime_->Get(), City::MERCHANT_TIME));
}

// The player's king and name over a port the player has reached, with the port's power; on the
// home port, 14 pixels lower, the power of the whole realm.
void DrawRuler(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<City> city) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const bool jp = SubForm::Jp();
  const int32_t drop = city->IsBase() ? 14 : 0;
  const int32_t kingShift = jp ? 0 : -8;
  {
    g->PushClip(static_cast<float>(109 + kingShift), static_cast<float>(22 + drop), 20, 22);
    ScopeGuard clip([&] { g->PopClip(); });
    Player::DrawMyKingWait(g, 119 + kingShift, 50 + drop, false);
  }
  {
    g->PushClip(jp ? 128 : 120, static_cast<float>(30 + drop), 98, 12);
    ScopeGuard clip([&] { g->PopClip(); });
    g->DrawString(form->LF(u"10,-8,+1"), player->saveName_, 128, static_cast<float>(30 + drop),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  }
  MyFormBase::DrawMiniBox(g, 84, 45 + drop, 134);
  if (city->IsBase()) {
    g->DrawString(form->LF(u"8,-7,+2"), SubForm::LT(u"全勢力"), 93, static_cast<float>(48 + drop),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
    DrawPower(g, player->GetWorldPow(), jp ? 203 : 213, 49 + drop, 204);
  } else {
    g->DrawString(form->LF(u"10,-5,+1"), SubForm::LT(u"勢力"), 93, static_cast<float>(48 + drop),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
    DrawPower(g, city->GetPower(), jp ? 203 : 213, 49 + drop, 204);
  }
}

// The level of the enemies around the port and how often they come, from `y` down.
void DrawEnemies(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<LandArea> area, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t outline = Rgb(88, 128, 242);
  g->SetColor(Graphics::WHITE);
  g->DrawStringBold(form->LF(u"10,-5,+1"), SubForm::LT(u"敵のつよさ…"), 92, static_cast<float>(y),
                    outline);
  app->resWindow_->DrawSeb(g, 174, static_cast<float>(y + 1), ResWindow::RESWINDOW_SEB_LV);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, area->enemyLv_, 200, static_cast<float>(y), 0,
                    Graphics::ANCHOR_CENTER);
  g->SetColor(Graphics::WHITE);
  g->DrawStringBold(form->LF(u"10,-5,+1"), SubForm::LT(u"敵の出現　…"), 92,
                    static_cast<float>(y + 18), outline);
  g->DrawString(form->LF(u"10,+10,+1"), area->GetEnemyIntervalStr(), 169,
                static_cast<float>(y + 18), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
}

void DrawOverview(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<City> city) {
  DrawPortView(form, g, city);
  // The enemies' lines stand under the ruler's box where there is one.
  int32_t enemiesY = 47;
  if (city->isArraive_ != 1 || city->IsBase()) {
    DrawRuler(form, g, city);
    enemiesY = 66;
  }
  Ptr<LandArea> area = city->IsBase() ? nullptr : PortArea(city);
  if (area != nullptr) DrawEnemies(form, g, area, enemiesY);
  AppData::GetInstance()->DrawSubBox(g, 11, 103, 207, 57);
  // The port's description reads in the screen's dark text on the blue box, whatever colour the
  // last drawing left.
  g->SetColor(AppData::COLOR_FONT_BLACK);
  city->DrawCityInfo(g, 0, 0, 229, true, false);
}

// What the button under both sub-pages does on SELECT.
String ButtonText(Ptr<City> city) {
  Ptr<WorldVehicle> vehicle = Vehicle();
  if (vehicle != nullptr && vehicle->GetLandArea() != nullptr) {
    return SubForm::LT(u"<0>を測量中です", vehicle->GetLandArea()->GetNameA());
  }
  if (vehicle != nullptr && vehicle->GetCity() == city) {
    return vehicle->state_ == WorldVehicle::SHIP_STATE_VISIT_CITY ? SubForm::LT(u"ﾀｯﾁで島内へ")
                                                                  : SubForm::LT(u"航行中です");
  }
  return SubForm::LT(u"出航する");
}

void DrawCityInfo(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (Listed(form) == 0) return;
  Ptr<City> city = Shown(form);
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  if (form->processStep_ == CITY_INFO_SELECT) {
    Ptr<LandArea> area = PortArea(city);
    // The cost shown is the one that setting sail spends, whether or not a survey area lies
    // around the port.
    PortLinks::Need(PortLinks::Get().drawSailDialog, "drawSailDialog")(
        form, g, city, city->GetName(), area != nullptr ? area->enemyLv_ : 0, city->GetUseStamina(),
        form->loopCounter_, false);
    return;
  }
  AddTapSelects(g);
  form->DrawWindow(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y - 28, city->GetName(), form->page_,
                   Listed(form));
  SubForm::DrawScroll(g, 221, 20, 156, SUB_PAGES, 1);
  if (form->select_ == SUB_PAGE_OVERVIEW) {
    DrawOverview(form, g, city);
  } else {
    DrawFacilities(form, g, city);
  }
  MyFormBase::DrawMiniBox(g, 11, 161, 207);
  g->SetColor(Rgb(30, 30, 255));
  g->DrawStringBold(ButtonText(city), 114, 164, Graphics::WHITE, Graphics::ANCHOR_CENTER);
  PortLinks::Need(PortLinks::Get().drawWeeklyBonusBox, "drawWeeklyBonusBox")(form, g, 4, 184);
}

bool CityInfoTouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  return PortLinks::Need(PortLinks::Get().weeklyBonusTouchValue, "weeklyBonusTouchValue")(
      form, type, value);
}

}  // namespace

Ref<SubForm> CreateCityInfo(Ptr<City> city) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_CITY_INFO);
  form->page_ = city != nullptr ? city->id_ : -1;
  return form;
}

SubFormScreen CityInfoScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitCityInfo,
                       .step = ProCityInfo,
                       .draw = DrawCityInfo,
                       .touchValue = CityInfoTouchValue};
}

}  // namespace marrowtide::form
