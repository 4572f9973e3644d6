// The main menu: a bar of five buttons along the bottom of the game screen and, above it, the
// panel of the focused button, which the menu runs and draws itself. Moving the focus slides the
// panel out sideways and the next one in. The island and building buttons preview their full
// screens and open them when confirmed; the other three show the system sub-menu in one of its
// modes.

#include <algorithm>

#include "game/config/my_config.h"
#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/medal_item.h"
#include "game/data/wharf_area.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/main_menu.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::common::cfg::Config;
using selka::tessel::graph::Graph;
using selka::tessel::surface::TouchEvent;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::Seb;
using surface::GameView;

namespace {

constexpr int32_t MAIN_MENU_STEP_OPEN = 0;
constexpr int32_t MAIN_MENU_MOVE_WINDOW = 1;
constexpr int32_t MAIN_MENU_STEP_SELECT = 2;

// How far the bar rises, and the frames of the opening and of a slide.
constexpr int32_t MAIN_MENU_HEIGHT = 21;
constexpr int32_t OPEN_FRAMES = 4;
constexpr int32_t SLIDE_FRAMES = 3;
constexpr int32_t EASE_EDGING = 100;
// The focused button rises this far over two frames.
constexpr int32_t FOCUS_RISE = 6;
constexpr int32_t BUTTON_PITCH = 48;
constexpr int32_t ENABLED_RISE = 6;
// An enabled face's top edge is 33 pixels above the button's place (the sheet stands it 27 high
// over the bar, and it rises 6). A button's NEW badge, 10 high about its centre, hangs 14 pixels
// left of the button's place with its top one row inside that edge; the first button's is held
// this far inside the bar's left edge, so that its rounded end is never cut off. The plate of the
// crew without a bed stands on the building button's top edge. Neither reaches above the face: in
// a 240 x 240 game area the lit face's top is the first row below the menu's lists.
constexpr int32_t BADGE_LEFT = 14;
constexpr int32_t BADGE_UP = 27;
constexpr int32_t BADGE_EDGE_GAP = 1;
constexpr int32_t HOMELESS_LEFT = 24;
constexpr int32_t HOMELESS_UP = 33;

// A panel enters from the right, or from the left.
constexpr int32_t SLIDE_FROM_RIGHT = 3;
constexpr int32_t SLIDE_FROM_LEFT = 1;

// The sheets of the bar: the buttons, their "new" badge and the homeless crew's mark.

// The power-up items are the items of this kind.
constexpr int32_t ITEM_TYPE_POWER_UP = 1;

// The rows of the static table, by index.
constexpr int32_t ROW_BUILD = 0;
constexpr int32_t ROW_WHARF = 1;
constexpr int32_t BAR_ORDER[] = {1, 0, 4, 5, 2};

// The crew's entry, which the menu focuses unless the player chose another before.
constexpr int32_t CREW_TARGET = 2;

Ptr<MainMenuEntry> EntryAt(Ptr<SubForm> form, int32_t index) {
  return Cast<MainMenuEntry>(form->ary1_->ElementAt(index));
}

int32_t BarSize(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<MainMenuEntry> FocusedEntry(Ptr<SubForm> form) {
  const int32_t index = form->focus_;
  return index >= 0 && index < BarSize(form) ? EntryAt(form, index) : nullptr;
}

// The panel of an entry: its full screen, previewed, or the system sub-menu in its mode. The
// menu runs and draws it, so it is set up here and never pushed.
Ref<SubForm> MakePanel(Ptr<SubForm> form, Ptr<MainMenuEntry> entry) {
  Ref<SubForm> panel =
      entry->IsScreen() ? New<SubForm>(entry->Target()) : CreateMainSubMenu(entry->Target());
  panel->Init();
  panel->untilActiveHide_ = false;
  panel->windowAddX_ = 240;
  panel->parent_ = Ptr<MyFormBase>(form);
  return panel;
}

void SetPanelOffsets(Ptr<SubForm> form) {
  const int32_t w = form->view_.Get()->GetGameWidth();
  const int32_t f = form->frame_;
  if (form->value3_ == SLIDE_FROM_LEFT) {
    if (form->menuCurrent_ != nullptr) {
      form->menuCurrent_->windowAddX_ = Graph::Easing(0, w, SLIDE_FRAMES, f, EASE_EDGING);
    }
    if (form->menuSub_ != nullptr) {
      form->menuSub_->windowAddX_ = Graph::Easing(-w, 0, SLIDE_FRAMES, f, EASE_EDGING);
    }
  } else {
    if (form->menuCurrent_ != nullptr) {
      form->menuCurrent_->windowAddX_ = Graph::Easing(0, -w, SLIDE_FRAMES, f, EASE_EDGING);
    }
    if (form->menuSub_ != nullptr) {
      form->menuSub_->windowAddX_ = Graph::Easing(w, 0, SLIDE_FRAMES, f, EASE_EDGING);
    }
  }
}

// The panel that slid in becomes the one shown; a touch in progress does not reach it.
void Swap(Ptr<SubForm> form) {
  if (form->menuCurrent_ != nullptr) form->menuCurrent_->Finish();
  form->menuCurrent_ = form->menuSub_;
  form->menuSub_ = nullptr;
  if (form->menuCurrent_ != nullptr) form->menuCurrent_->windowAddX_ = 0;
  Ptr<surface::GamePad> pad = surface::GamePad::GetInstance();
  if (pad != nullptr) pad->touchCancelOnce = true;
}

}  // namespace

// The full screen of a direct entry replaces the menu. The building screen works on the ship's
// upper storey, so the field moves there first.
void OpenMainMenuScreen(Ptr<SubForm> form, Ptr<MainMenuEntry> entry) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<SubForm> screen = New<SubForm>(entry->Target());
  if (entry->Target() == SubForm::TYPE_BUILD &&
      !Is<game::map::ShipInMap>(app->player_->GetCurrentMap())) {
    screen->resetOffscreenMapChange_ = true;
    app->player_->SetShipStorey(Player::STOREY_IN_UP_MAP);
    app->frmGame_->ResetOffscreen();
    app->frmGame_->ClearAlphaImg();
  }
  form->Pop();
  form->Push(screen);
}

const Array<Ref<MainMenuEntry>>& MAIN_MENU_LIST() {
  static const Array<Ref<MainMenuEntry>>* list = new Array<
      Ref<MainMenuEntry>>(Array<Ref<MainMenuEntry>>::Of(
      {New<MainMenuEntry>(u"建築", SubForm::TYPE_BUILD, 1, MainMenuEntry::MAIN_MENU_BUILD),
       New<MainMenuEntry>(u"島内", SubForm::TYPE_WHARH_DEST_SELECT, 1,
                          MainMenuEntry::MAIN_MENU_WHARH_DEST_SELECT),
       New<MainMenuEntry>(u"ｼｽﾃﾑ", MAIN_SUB_MENU_SYSTEM, 0, MainMenuEntry::MAIN_MENU_SYSTEM_MENU),
       New<MainMenuEntry>(u"地図", MAIN_SUB_MENU_MAP_CHANGE, 0,
                          MainMenuEntry::MAIN_MENU_MAP_CHANGE),
       New<MainMenuEntry>(u"仲間", MAIN_SUB_MENU_FRIEND, 0, MainMenuEntry::MAIN_MENU_FRIEND_LIST),
       New<MainMenuEntry>(u"ｱｲﾃﾑ", MAIN_SUB_MENU_ITEM, 0, MainMenuEntry::MAIN_MENU_ITEM_LIST)}));
  return *list;
}

namespace {

void InitMainMenu(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->ary1_ = New<SubForm::List>();
  form->focus_ = 0;
  const Array<Ref<MainMenuEntry>>& rows = MAIN_MENU_LIST();
  const bool hasShip = player->CheckEventFlag(Player::FLAG_GET_SHIP);
  Ptr<game::WorldVehicle> vehicle =
      player->currentShip_ == nullptr ? nullptr : player->currentShip_->parent_.Get();
  const bool visiting = vehicle != nullptr && vehicle->IsVisitCity();
  rows[ROW_WHARF]->SetDisabled(hasShip && !visiting);
  rows[ROW_BUILD]->SetDisabled(!hasShip);
  for (int32_t row : BAR_ORDER) form->ary1_->AddElement(rows[row]);

  const int32_t remembered = app->frmGame_->oldMenuForcus_;
  for (int32_t i = 0; i < BarSize(form); ++i) {
    Ptr<MainMenuEntry> entry = EntryAt(form, i);
    if (entry->Target() == CREW_TARGET && !entry->IsScreen()) form->focus_ = i;
    if (remembered == -1) {
      if (form->focus_ != 0) break;
    } else if (entry->Target() == remembered && !entry->Disabled()) {
      form->focus_ = i;
      break;
    }
  }
  form->oldFocus_ = form->focus_;
  Ptr<MainMenuEntry> focused = FocusedEntry(form);
  form->menuSub_ = MakePanel(form, focused != nullptr ? focused : EntryAt(form, 0));
  form->value3_ = SLIDE_FROM_RIGHT;

  form->ary2_ = New<SubForm::List>();
  if (player->currentShip_ != nullptr) {
    form->ary2_->AddElement(
        New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({AppData::SHORTCUT_MAP})));
  }
  if (config::MyConfig::IsAppliAndroid()) {
    form->ary2_->AddElement(
        New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({AppData::SHORTCUT_BONUS})));
  }
}

// A confirmation that a panel's row opened over the menu: its yes leaves the game for the title,
// ends the application or opens the official site.
void AnswerDialog(Ptr<SubForm> form) {
  const int32_t result = form->dialog_->result_;
  const int32_t id = form->dialog_->dialogId_;
  form->dialog_ = nullptr;
  if (result != 0) return;
  switch (id) {
    case SubForm::DIALOG_ID_TITLE:
      form->Push(CreateGoTitle());
      break;
    case SubForm::DIALOG_ID_APPLI_END:
      form->Push(CreateAppliEnd());
      break;
    case SubForm::DIALOG_ID_OPEN_BROWSER:
      form->Push(CreateWeb(Config::URL_SITE));
      break;
    default:
      break;
  }
}

void MoveFocus(Ptr<SubForm> form, int32_t step) {
  const int32_t n = BarSize(form);
  if (n == 0) return;
  int32_t focus = form->focus_;
  for (int32_t tries = 0; tries < n; ++tries) {
    focus = IntRem(focus + step + n, n);
    if (!EntryAt(form, focus)->Disabled()) break;
  }
  form->focus_ = focus;
}

// The panel shown runs; the screen its row chose replaces the menu, or opens over it when it is a
// confirmation.
bool RunPanel(Ptr<SubForm> form) {
  Ptr<MainMenuEntry> focused = FocusedEntry(form);
  if (form->processStep_ == MAIN_MENU_MOVE_WINDOW && focused != nullptr && !focused->IsScreen()) {
    if (form->menuSub_ != nullptr && !form->menuSub_->Update(false)) {
      form->Pop();
      return true;
    }
  } else if (form->menuCurrent_ != nullptr) {
    if (!form->menuCurrent_->Update(false)) {
      form->Pop();
      return true;
    }
    if (form->menuCurrent_->dialog_ != nullptr) {
      Ref<SubForm> chosen = form->menuCurrent_->dialog_;
      form->menuCurrent_->dialog_ = nullptr;
      form->dialog_ = chosen;
      if (chosen->type_ == SubForm::TYPE_DIALOG) {
        form->Push(chosen);
      } else {
        form->dialog_ = nullptr;
        form->Pop();
        form->Push(chosen);
      }
    }
  }
  Ptr<SubForm> system =
      form->processStep_ == MAIN_MENU_STEP_OPEN ? form->menuSub_ : form->menuCurrent_;
  const bool systemList = system != nullptr && system->type_ == SubForm::TYPE_MAIN_SUB_MENU &&
                          system->mode_ == MAIN_SUB_MENU_SYSTEM;
  form->SetSoftLabel(systemList ? AppData::SOFT_SITE : AppData::SOFT_SAVE, AppData::SOFT_MODORU);
  return true;
}

bool ChangeFocus(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->value2_ = 0;
  if (form->processStep_ == MAIN_MENU_MOVE_WINDOW) Swap(form);
  if (form->menuSub_ != nullptr) {
    form->menuSub_->Finish();
    form->menuSub_ = nullptr;
  }
  Ptr<MainMenuEntry> entry = FocusedEntry(form);
  form->menuSub_ = MakePanel(form, entry);
  form->frame_ = 0;
  form->value3_ = form->oldFocus_ < form->focus_ ? SLIDE_FROM_RIGHT : SLIDE_FROM_LEFT;
  form->processStep_ = MAIN_MENU_MOVE_WINDOW;
  app->frmGame_->DecideMapChangeState();
  form->oldFocus_ = form->focus_;
  app->frmGame_->oldMenuForcus_ = entry->Target();
  SetPanelOffsets(form);
  return false;
}

// The menu's opening: it grows down and its first panel slides in from the right; true once it
// is open and takes the keys.
bool StepOpen(Ptr<SubForm> form) {
  form->frame_ += 1;
  if (form->frame_ <= OPEN_FRAMES) {
    const int32_t w = form->view_.Get()->GetGameWidth();
    form->value1_ = Graph::Easing(0, MAIN_MENU_HEIGHT, OPEN_FRAMES, form->frame_, EASE_EDGING);
    form->menuSub_->windowAddX_ = Graph::Easing(w, 0, OPEN_FRAMES, form->frame_, EASE_EDGING);
    return false;
  }
  Swap(form);
  form->frame_ = 0;
  form->processStep_ = MAIN_MENU_STEP_SELECT;
  return true;
}

// A slide from one panel to the next; true once the new panel stands in place.
bool StepSlide(Ptr<SubForm> form) {
  form->frame_ += 1;
  if (form->frame_ <= SLIDE_FRAMES) {
    SetPanelOffsets(form);
    return false;
  }
  Swap(form);
  form->processStep_ = MAIN_MENU_STEP_SELECT;
  return true;
}

// The panel's dialog answered, or the screen of the focused entry opened by its keys; true when
// either happened.
bool ChooseFocused(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr) {
    AnswerDialog(form);
    return true;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  Ptr<MainMenuEntry> focused = FocusedEntry(form);
  if (form->menuCurrent_ == nullptr || focused == nullptr || !focused->IsScreen()) return false;
  if (!canvas->CheckKeyPulse(KeyBits::KEY_SELECT) && !canvas->CheckKeyPulse(KeyBits::KEY_UP) &&
      !canvas->CheckKeyPulse(KeyBits::KEY_DOWN)) {
    return false;
  }
  OpenMainMenuScreen(form, focused);
  return true;
}

// The soft keys: back to the field, the save screen, the game's site; true when one was pushed.
bool AnswerSoftKeys(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    app->frmGame_->DecideMapChangeState();
    form->Pop();
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_SAVE)) {
    app->frmGame_->DecideMapChangeState();
    form->Pop();
    form->Push(New<SubForm>(SubForm::TYPE_SAVE));
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_SITE, KeyBits::KEY_SOFT4)) {
    selka::tessel::ui::Canvas::OpenBrowser(Config::URL_SITE);
    return true;
  }
  return false;
}

bool ProMainMenu(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!form->refreshServerInfoCheck_) {
    form->refreshServerInfoCheck_ = true;
    if (app->save_->lngs[AppData::SAVEL_FAILURE_TIME] >= 1) {
      form->Push(New<SubForm>(SubForm::TYPE_GET_SERVER_TIME));
      return true;
    }
  }
  if (form->dialog_ == nullptr) form->DrawAllForms();
  form->resetOffscreenMapChange_ = false;
  form->value2_ = std::min(form->value2_ + 1, 2);

  bool select = true;
  switch (form->processStep_) {
    case MAIN_MENU_STEP_OPEN:
      select = StepOpen(form);
      break;
    case MAIN_MENU_MOVE_WINDOW:
      if (StepSlide(form)) return false;
      select = false;
      break;
    default:
      break;
  }
  if (select && ChooseFocused(form)) return true;

  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    MoveFocus(form, -1);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    MoveFocus(form, 1);
  }
  if (AnswerSoftKeys(form)) return true;
  if (form->focus_ == form->oldFocus_) return RunPanel(form);
  return ChangeFocus(form);
}

// ---- drawing ----

bool BadgeDue(Ptr<SubForm>, Ptr<MainMenuEntry> entry, int32_t homeless) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  switch (entry->EntryId()) {
    case MainMenuEntry::MAIN_MENU_BUILD:
      return player->currentShip_ != nullptr && player->CheckEventFlag(Player::FLAG_NEW_BUILD) &&
             homeless < 1;
    case MainMenuEntry::MAIN_MENU_WHARH_DEST_SELECT: {
      Ptr<game::Wharf> wharf = player->wharf_;
      if (wharf == nullptr || wharf->wharfMap_ == nullptr) return false;
      Ptr<java::util::Vector<game::map::WharfChip>> chips = wharf->wharfMap_->parentChips_;
      for (int32_t i = 0; chips != nullptr && i < chips->Size(); ++i) {
        Ptr<game::map::WharfChip> chip = chips->ElementAt(i);
        if (!chip->IsOpenArea()) continue;
        Ptr<data::WharfArea> area = chip->GetArea();
        if (area != nullptr && area->new_ == 0) return true;
      }
      return false;
    }
    case MainMenuEntry::MAIN_MENU_SYSTEM_MENU: {
      if (player->IsMonsterEnable()) {
        for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
          Ptr<data::EnemyModel> model = app->enemyModelList_[i];
          if (model->IsFind() && model->new_ == 0) return true;
        }
      }
      Ref<java::util::Vector<data::Campaign>> campaigns = player->GetActiveCampaign();
      for (int32_t i = 0; campaigns != nullptr && i < campaigns->Size(); ++i) {
        if (campaigns->ElementAt(i)->new_ == 0) return true;
      }
      const FriendService& friends = GetFriendService();
      return friends.hasRequests != nullptr && friends.hasRequests();
    }
    case MainMenuEntry::MAIN_MENU_FRIEND_LIST:
    case MainMenuEntry::MAIN_MENU_ITEM_LIST: {
      const bool powerUp = entry->EntryId() == MainMenuEntry::MAIN_MENU_FRIEND_LIST;
      for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
        Ptr<data::ItemData> item = app->itemList_[i];
        if ((item->type_ == ITEM_TYPE_POWER_UP) != powerUp) continue;
        if (item->find_ == 0 && item->new_ == 0) return true;
      }
      if (powerUp) return false;
      for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
        Ptr<data::EquipData> equip = app->equipList_[i];
        if (equip->find_ == 0 && equip->new_ == 0) return true;
      }
      for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
        if (app->medalList_[i]->IsNew()) return true;
      }
      return false;
    }
    default:
      return false;
  }
}

bool FirstTouchIsCamera(Ptr<SubForm> form) {
  Ptr<GameView> view = form->view_.Get();
  return view != nullptr && view->CheckFirstTouch(GameView::ID_CAMERA);
}

}  // namespace

int32_t DrawNoHouseAllCrew(Ptr<SubForm>, Ptr<Graphics> g, int32_t x, int32_t y, bool checkNum) {
  Ptr<AppData> app = AppData::GetInstance();
  int32_t people = 0;
  int32_t monsters = 0;
  Ptr<java::util::Vector<game::Human>> crew = app->humans_.IsNull() ? nullptr : app->humans_[0];
  for (int32_t i = 0; crew != nullptr && i < crew->Size(); ++i) {
    Ptr<game::Human> human = crew->ElementAt(i);
    if (human->GetHouseChip() != nullptr) continue;
    Ptr<Object> member = human->GetCrew();
    if (Is<game::Character>(member)) ++people;
    if (Is<game::Monster>(member)) ++monsters;
  }
  const int32_t total = people + monsters;
  if (total < 1 || checkNum) return total;
  app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                         ResGame::RESGAME_SEB_HOUSE_WAIT, 0);
  if (SubForm::Jp()) {
    // The count ends where its counter word begins; drawn from there, the word covered it.
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, total, static_cast<float>(x + 37),
                      static_cast<float>(y + 1), 0, Graphics::ANCHOR_RIGHT);
    app->resCom_->DrawSeb(g, static_cast<float>(x + 38), static_cast<float>(y + 1),
                          ResCom::RESCOM_SEB_NUM_BLUE, 20 + (people > 0 ? 1 : 0));
  } else {
    // The count ends inside the plate's right edge, as on the field's plate: drawn from there, its
    // digit stood over the edge.
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, total, static_cast<float>(x + 42),
                      static_cast<float>(y + 1), 0, Graphics::ANCHOR_RIGHT);
  }
  return total;
}

// One bar button, drawn (`touch` false) or registered. The sheet's picture holds the five faces
// side by side in bar order, so the face of button `type` lies that many widths to the right.
void DrawMainMenuButton(Ptr<SubForm> form, Ptr<Graphics> g, int32_t type, bool active, bool focus,
                        int32_t x, int32_t y, bool touch, float ratio) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Seb> sheet = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_MENU_BUTTON];
  const int32_t frame = !active ? 0 : (focus ? 2 : 1);
  Array<int32_t> r = sheet->GetSprite(frame, 0);
  const int32_t w = r[Seb::SP_W];
  const int32_t h = r[Seb::SP_H];
  const int32_t lift = r[Seb::SP_TRANS_Y] - (active ? ENABLED_RISE : 0);
  if (!touch) {
    g->DrawImage(app->resWindow_->GetImage(r[Seb::SP_TEX_ID]),
                 static_cast<float>(x + r[Seb::SP_TRANS_X]), static_cast<float>(y + lift),
                 r[Seb::SP_U] + w * type, r[Seb::SP_V], static_cast<float>(w),
                 static_cast<float>(h));
    return;
  }
  if (!active || FirstTouchIsCamera(form)) return;
  // A bar drawn at a ratio is scaled about the button's place, the face's offset with it.
  const float scale = ratio > 0 ? ratio : 1.0f;
  GameView::AddTouch(
      g, GameView::ID_DLGSEL, x + FloatToInt(static_cast<float>(r[Seb::SP_TRANS_X]) * scale),
      y + FloatToInt(static_cast<float>(lift) * scale), FloatToInt(static_cast<float>(w) * scale),
      FloatToInt(static_cast<float>(h) * scale), GameView::VALUE_FOCUS | type,
      TouchOption::Create()->Margin(0, 0, 10, 0));
}

void _drawMainMenu(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<SubForm::List> v, int32_t x, int32_t y,
                   int32_t w, int32_t focus, int32_t focusH) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ratio = form->GetSideViewRatio();
  const int32_t n = v->Size();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  const float scale = g->GetScale();
  {
    ScopeGuard unscale([&] {
      g->Scale(scale);
      g->SetOrigin(ox, oy);
    });
    int32_t lx = x;
    int32_t ly = y;
    if (ratio > 0) {
      // The origin is scaled with what is drawn: divided by the ratio, (x, y) stays where it is.
      g->SetOrigin((ox + static_cast<float>(x)) / ratio, (oy + static_cast<float>(y)) / ratio);
      g->Scale(scale * ratio);
      lx = 0;
      ly = 0;
      w = 240;
    }
    const int32_t homeless = DrawNoHouseAllCrew(form, g, 0, 0, true);
    for (int32_t i = 0; i < n; ++i) {
      Ptr<MainMenuEntry> entry = Cast<MainMenuEntry>(v->ElementAt(i));
      const int32_t bx = lx + IntDiv(w, 2) - (n * 24 - 24) + BUTTON_PITCH * i;
      const int32_t by = ly - (i == focus ? focusH : 0);
      DrawMainMenuButton(form, g, i, !entry->Disabled(), i == focus, bx, by, false, ratio);
      if (BadgeDue(form, entry, homeless)) {
        const Array<int16_t> badge =
            app->resWindow_->seb[ResWindow::RESWINDOW_SEB_MENU_NEW]->GetBoundingRect(0);
        const int32_t badgeX = std::max(bx - BADGE_LEFT, BADGE_EDGE_GAP - badge[0]);
        app->resWindow_->DrawSeb(g, static_cast<float>(badgeX), static_cast<float>(by - BADGE_UP),
                                 ResWindow::RESWINDOW_SEB_MENU_NEW, 0);
      }
      if (entry->EntryId() == MainMenuEntry::MAIN_MENU_BUILD &&
          app->player_->currentShip_ != nullptr) {
        DrawNoHouseAllCrew(form, g, bx - HOMELESS_LEFT, by - HOMELESS_UP, false);
      }
    }
  }
  const int32_t pitch = ratio > 0 ? FloatToInt(BUTTON_PITCH * ratio) : BUTTON_PITCH;
  const int32_t centre = ratio > 0 ? x + FloatToInt(120 * ratio) : x + IntDiv(w, 2);
  for (int32_t i = 0; i < n; ++i) {
    Ptr<MainMenuEntry> entry = Cast<MainMenuEntry>(v->ElementAt(i));
    const int32_t bx = centre - (n * pitch / 2 - pitch / 2) + pitch * i;
    const int32_t rise = i == focus ? focusH : 0;
    const int32_t by = y - (ratio > 0 ? FloatToInt(static_cast<float>(rise) * ratio) : rise);
    DrawMainMenuButton(form, g, i, !entry->Disabled(), i == focus, bx, by, true, ratio);
  }
}

namespace {

void DrawMainMenu(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app->IsTopForm(form)) return;
  if (form->menuCurrent_ != nullptr) form->menuCurrent_->Draw(g, false);
  if (form->menuSub_ != nullptr) form->menuSub_->Draw(g, false);
  Ptr<GameView> view = form->view_.Get();
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();
  const int32_t s = view->GetSideSoftWidth(false);
  g->SetOrigin(0, 0);
  _drawMainMenu(form, g, form->ary1_, s, gh - form->value1_ + 27, gw - 2 * s, form->focus_,
                Graph::Easing(0, FOCUS_RISE, 2, form->value2_, EASE_EDGING));
  int32_t a = gh - 240 < 26 ? gh - 240 : gh - 260;
  if (view->IsBezelless()) a += view->GetBezellessSafeArea().Bottom;
  for (int32_t i = 0; form->ary2_ != nullptr && i < form->ary2_->Size(); ++i) {
    const int32_t id =
        Cast<java::util::ValueBox<Array<int32_t>>>(form->ary2_->ElementAt(i))->Value()[0];
    form->AddTouchShortcut(g, id, IntDiv(gw - 240, 2) + 22 + 57 * i, IntDiv(a, 2) + 17,
                           GameView::VALUE_SHORTCUT | id);
  }
}

// Dragging across the bar moves the focus; lifting the finger on the button whose panel is shown
// opens its full screen, and on another button only focuses it.
bool TouchMainMenu(Ptr<SubForm> form, Ptr<TouchEvent> e) {
  Ptr<selka::tessel::surface::TouchComponent> c = e->component;
  if (c == nullptr || c->id != GameView::ID_DLGSEL ||
      (c->value & GameView::VALUE_KIND_MASK) != GameView::VALUE_FOCUS) {
    return true;
  }
  if (e->type == TouchEvent::TYPE_UP || e->type == TouchEvent::TYPE_ENTER) {
    form->SetTouchValue(GameView::VALUE_FOCUS, c->value & 0xFFFF);
    form->focus_ = form->GetTouchValue(GameView::VALUE_FOCUS, 0);
    Ptr<MainMenuEntry> entry = FocusedEntry(form);
    if (e->type == TouchEvent::TYPE_UP && entry != nullptr && !entry->Disabled() &&
        form->mainMenuTouchForcus_ == form->focus_ && entry->IsScreen()) {
      OpenMainMenuScreen(form, entry);
    }
  }
  if (e->type == TouchEvent::TYPE_DOWN) form->mainMenuTouchForcus_ = form->oldFocus_;
  return false;
}

// Keys keep acting through the menu's own steps: only the opening sees none.
bool KeepsKeys(int32_t step) { return step != MAIN_MENU_STEP_OPEN; }

}  // namespace

SubFormScreen MainMenuScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_SAVE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .menu = true,
                       .menuSideKeys = true,
                       .keepsKeys = KeepsKeys,
                       .role = SubFormScreen::Role::MainMenu,
                       .init = InitMainMenu,
                       .step = ProMainMenu,
                       .draw = DrawMainMenu,
                       .touch = TouchMainMenu};
}

}  // namespace marrowtide::form
