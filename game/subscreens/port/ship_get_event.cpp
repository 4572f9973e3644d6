// The first ship: behind a fade to black the player is given the ship, the crew stand on its deck
// and it sails into the home port by itself, the dock sliding alongside, until the boarding slope
// opens; then every figure gets a room. Holding a touch (or SELECT) plays the arrival four times
// as fast; nothing cancels it.
//
// Slots: `processStep_` the step below, `fadeFrame_` the fade counter of the fading steps,
// `jingle_` the arrival's jingle.

#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Human;
using game::Player;
using game::WorldVehicle;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t SHIP_GET_EVENT_FADE_IN = 0;
constexpr int32_t SHIP_GET_EVENT_FADE_OUT = 1;
constexpr int32_t SHIP_GET_EVENT_SCRIPT = 2;
constexpr int32_t SHIP_GET_EVENT_FADE_IN_2 = 3;
constexpr int32_t SHIP_GET_EVENT_FADE_OUT_2 = 4;

// A fading step lasts this many updates; the screen is black at its end.
constexpr int32_t FADE_END = 11;
constexpr int32_t FADE_FRAMES = 10;
constexpr int32_t JINGLE_NEW_SHIP = 43;
// Rounds of the arrival a frame, and while a touch or SELECT is held.
constexpr int32_t ROUNDS = 1;
constexpr int32_t FAST_ROUNDS = 4;
// The first figure's post is shown this far below the top of the screen.
constexpr int32_t CURSOR_RAISE = 120;
constexpr int32_t ZOOM_FULL = 100;

bool FadeDone(Ptr<SubForm> form) { return ++form->fadeFrame_ >= FADE_END; }

// Every figure boards the new ship: on the deck's fighting posts, boss post first, while there
// are posts, and the rest inside on the lower storey's middle cell.
void BoardCrew(Ptr<Player> player, Ptr<game::Ship> ship) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameForm> game = app->frmGame_;
  Ptr<game::map::DeckMap> deck = ship->deck_;
  Ptr<java::util::Vector<Human>> walkers = app->humans_.Length() > 0 ? app->humans_[0] : nullptr;
  const Array<Array<int32_t>> posts = deck->GetEnemyPos();
  const int32_t postCount = posts.IsNull() ? 0 : posts.Length();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Human> h = walkers->ElementAt(i);
    h->SetState(Human::STATE_NORMAL);
    h->ClearScript();
    h->SetMap(deck);
    h->SetPosition(Array<int32_t>::Of({0, 0}), Human::DIR_DOWN);
    h->hide_ = 1;
    if (i < postCount) {
      const game::map::GridPoint centre = deck->GetCellCenter(posts[i][1], posts[i][2]);
      h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
      if (i == 0) {
        player->SetCursor(centre.x, centre.y - CURSOR_RAISE);
        if (game != nullptr) game->SetCursor(centre.x, centre.y - CURSOR_RAISE);
      }
    } else {
      Ptr<game::map::ShipInMap> storey = ship->inMap_[0];
      h->SetMap(storey);
      const game::map::GridPoint centre =
          storey->GetCellCenter(storey->GetWidthNum() / 2, storey->GetHeightNum() / 2);
      h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
    }
  }
}

// The ship is given while the screen is black; its arrival is queued for the next steps.
void GiveShip(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  player->EventFlagOn(Player::FLAG_GET_SHIP);
  player->EventFlagOn(Player::FLAG_LABEL_SHIP_NEW);
  player->EventFlagOn(Player::FLAG_LABEL_MENU_NEW);

  Ref<WorldVehicle> vehicle = WorldVehicle::CreatePlayerShip(0);
  player->currentShip_ = vehicle->ship_;
  player->ships_ = New<java::util::Vector<WorldVehicle>>();
  player->ships_->AddElement(vehicle);

  Ptr<game::Ship> ship = vehicle->ship_;
  Ptr<game::map::DeckMap> deck = ship->deck_;
  const Array<int32_t> cp = deck->connectPoint_[game::map::DeckMap::CONNECT_LEFT];
  Ptr<game::Wharf> dock = player->wharf_;
  Ptr<game::map::WharfMap> port = dock != nullptr ? Ptr<game::map::WharfMap>(dock->wharfMap_)
                                                  : Ptr<game::map::WharfMap>(nullptr);
  const int32_t dx = port != nullptr ? cp[0] - port->portPoint_.x : cp[0];
  const int32_t dy = port != nullptr ? cp[1] - port->portPoint_.y : cp[1];
  if (port != nullptr) {
    const game::map::GridPoint start = deck->GetCellPos(dx - 3, dy + port->GetHeightNum() / 4);
    dock->SetPosition(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  }
  player->UpdataMapInfo();

  BoardCrew(player, ship);
  Ptr<GameForm> game = app->frmGame_;
  if (game != nullptr) game->ResetOffscreen();

  if (port != nullptr) {
    const game::map::GridPoint near = deck->GetCellPos(dx - 2, dy);
    const game::map::GridPoint beside = deck->GetCellPos(dx - 1, dy);
    vehicle->AddCommandPlayerWharfMove(near.x, near.y, 250, 0);
    vehicle->AddCommandWait(10);
    vehicle->AddCommandPlayerWharfMove(beside.x, beside.y, 75, 1);
  }
  vehicle->AddCommandPlayerShipOpenSlope(WorldVehicle::SIDE_LEFT);
  vehicle->AddCommandState(WorldVehicle::SHIP_STATE_VISIT_CITY);

  Ptr<java::util::Vector<Human>> walkers = app->humans_.Length() > 0 ? app->humans_[0] : nullptr;
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    player->SetMyRoom(walkers->ElementAt(i), true);
  }
  vehicle->arriveCityIndex_ = 0;
  if (game != nullptr) game->SetScale(ZOOM_FULL);
  form->fadeFrame_ = 0;
  form->processStep_ = SHIP_GET_EVENT_FADE_OUT;
}

// One round of the arrival: the ship runs its queue and the dock slides with it.
void ArrivalRound(Ptr<Player> player, Ptr<WorldVehicle> vehicle) {
  vehicle->Update(0);
  Ptr<game::Wharf> dock = player->wharf_;
  if (dock != nullptr) {
    dock->Control(0);
    dock->Update(0);
  }
}

void StepArrival(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<WorldVehicle> vehicle = player->ships_->ElementAt(0);
  const bool fast = form->canvas_ != nullptr && form->canvas_->CheckKeyState(KeyBits::KEY_SELECT);
  const int32_t rounds = fast ? FAST_ROUNDS : ROUNDS;
  for (int32_t i = 0; i < rounds; ++i) {
    ArrivalRound(player, vehicle);
    if (vehicle->GetFirstScript().IsNull()) {
      form->fadeFrame_ = 0;
      form->processStep_ = SHIP_GET_EVENT_FADE_IN_2;
      return;
    }
  }
}

void InitShipGetEvent(Ptr<SubForm> form) { form->backAlpha_ = false; }

bool ProShipGetEvent(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  Ptr<AppData> app = AppData::GetInstance();
  switch (form->processStep_) {
    case SHIP_GET_EVENT_FADE_IN:
      if (FadeDone(form)) GiveShip(form);
      break;
    case SHIP_GET_EVENT_FADE_OUT:
      if (FadeDone(form)) {
        form->jingle_ = JINGLE_NEW_SHIP;
        form->processStep_ = SHIP_GET_EVENT_SCRIPT;
      }
      break;
    case SHIP_GET_EVENT_SCRIPT:
      StepArrival(form);
      break;
    case SHIP_GET_EVENT_FADE_IN_2:
      if (FadeDone(form)) {
        app->player_->UpdataMapInfo();
        if (app->frmGame_ != nullptr) app->frmGame_->ResetOffscreen();
        form->fadeFrame_ = 0;
        form->processStep_ = SHIP_GET_EVENT_FADE_OUT_2;
      }
      break;
    default:
      if (FadeDone(form)) form->Pop();
      break;
  }
  return true;
}

void DrawShipGetEvent(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const int32_t frame = std::min(form->fadeFrame_, FADE_FRAMES);
  switch (form->processStep_) {
    case SHIP_GET_EVENT_FADE_IN:
    case SHIP_GET_EVENT_FADE_IN_2:
      ext::util::Lib::FillFade(g, frame, FADE_FRAMES);
      break;
    case SHIP_GET_EVENT_SCRIPT: {
      Ptr<GameView> view = GameView::GetInstance();
      GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 0, view->GetGameWidth(),
                         view->GetGameHeight(), GameView::KEYID_SELECT);
      break;
    }
    default:
      ext::util::Lib::FillFade(g, FADE_FRAMES - frame, FADE_FRAMES);
      break;
  }
}

}  // namespace

SubFormScreen ShipGetEventScreen() {
  return SubFormScreen{.init = InitShipGetEvent, .step = ProShipGetEvent, .draw = DrawShipGetEvent};
}

}  // namespace marrowtide::form
