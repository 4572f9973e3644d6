// Setting sail: once an opener has given the current ship a destination, the screen fades to
// black, brings the crew from the port aboard, shows the deck again with the sail call at the
// steering gear, waits for the boarding figures to finish their moves and auto-saves. The voyage
// itself then runs on the main screen.
//
// Slots: `processStep_` SAIL_FADE_IN, SAIL_FADE_OUT or SAIL_CALL; `fadeFrame_` the fade's
// counter; `value1_` the updates of the sail call; `object_` the figures that board this time
// (`Boarding`).

#include "game/data/deck_obj_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Human;
using game::Player;
using game::map::DeckChip;
using game::map::DeckMap;
using main::AppData;
using main::ResBody;

namespace {

constexpr int32_t SAIL_FADE_IN = 0;
constexpr int32_t SAIL_FADE_OUT = 1;
constexpr int32_t SAIL_CALL = 2;

constexpr int32_t FADE_FRAMES = 10;
// The sail call lasts at least this many updates, and the figures still on their way show the
// hurry balloon after the first few.
constexpr int32_t SAIL_CALL_MIN = 20;
constexpr int32_t BALLOON_AFTER = 10;
constexpr int32_t BALLOON_HURRY = 7;
constexpr int32_t FACING_DOWN = 2;
// The bow that a figure makes as it comes aboard.
constexpr int32_t BODY_BOW = 27;
constexpr int32_t ENEMY_GROUPS = 1;
// The player's cursor stands a little right of and well above the steering gear.
constexpr int32_t GEAR_CURSOR_DX = 30;
constexpr int32_t GEAR_CURSOR_DY = -105;

// The figures that come aboard and whose moves the sail call waits for.
class Boarding : public Object {
 public:
  const char* TypeName() const override { return "Boarding"; }
  Ref<java::util::Vector<Human>> figures = New<java::util::Vector<Human>>();
};

Ptr<Boarding> BoardingOf(Ptr<SubForm> form) { return Cast<Boarding>(form->object_); }

void InitSail(Ptr<SubForm> form) {
  form->backAlpha_ = false;
  form->object_ = New<Boarding>();
}

bool EnemiesAboard(Ptr<Player> player) {
  Ptr<java::util::Vector<game::BattleGroup>> enemies = player->battleGroup_[ENEMY_GROUPS];
  return enemies != nullptr && enemies->Size() > 0;
}

// Every figure that is in the port comes aboard: monsters, and everyone while enemies hold the
// deck, straight to their places; the others walk on with a bow.
Ref<java::util::Vector<Human>> GatherCrew(Ptr<DeckMap> deck, bool enemies) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<Human>> boarding = New<java::util::Vector<Human>>();
  if (app->player_->wharf_ == nullptr) return boarding;
  Ptr<java::util::Vector<Human>> humans = app->humans_[0];
  const int32_t bowFrames = game::SheetFrames(app->resBody_, BODY_BOW);
  for (int32_t i = 0; humans != nullptr && i < humans->Size(); ++i) {
    Ptr<Human> human = humans->ElementAt(i);
    if (human->state_ != Human::STATE_WHARF_SHOP && !Is<game::map::WharfMap>(human->map_.Get())) {
      continue;
    }
    human->Clear();
    Ptr<game::Crew> crew = Cast<game::Crew>(human->GetCrew());
    if (enemies || crew->Type() != game::Crew::TYPE_HUMAN) {
      human->GoHome(true);
    } else {
      human->map_ = deck;
      human->AddCommandAnimation(BODY_BOW, 0, bowFrames);
    }
    human->ChangeState(Human::STATE_NORMAL);
    boarding->AddElement(human);
  }
  return boarding;
}

// The boarding figures take the enemy positions first, in their order, and then free cells of the
// deck drawn at random; a figure left without a cell stays where it is.
void PlaceOnDeck(Ptr<DeckMap> deck, Ptr<java::util::Vector<Human>> boarding) {
  Array<Array<int32_t>> enemyPos = deck->GetEnemyPos();
  Ref<java::util::Vector<DeckChip>> free = deck->GetEmptyChip();
  for (int32_t i = 0; enemyPos != nullptr && i < enemyPos.Length(); ++i) {
    for (int32_t j = free->Size() - 1; j >= 0; --j) {
      Ptr<DeckChip> chip = free->ElementAt(j);
      if (chip->GetAX() == enemyPos[i][1] && chip->GetAY() == enemyPos[i][2]) {
        free->RemoveElementAt(j);
      }
    }
  }
  int32_t next = 0;
  for (int32_t i = 0; enemyPos != nullptr && i < enemyPos.Length() && next < boarding->Size();
       ++i, ++next) {
    const game::map::GridPoint p = deck->GetCellCenter(enemyPos[i][1], enemyPos[i][2]);
    boarding->ElementAt(next)->SetPosition(Array<int32_t>::Of({p.x, p.y}), FACING_DOWN);
  }
  for (; next < boarding->Size() && free->Size() > 0; ++next) {
    const int32_t pick = Lib::Random(free->Size());
    Ptr<DeckChip> chip = free->ElementAt(pick);
    free->RemoveElementAt(pick);
    const game::map::GridPoint p = deck->GetCellCenter(chip->GetAX(), chip->GetAY());
    boarding->ElementAt(next)->SetPosition(Array<int32_t>::Of({p.x, p.y}), FACING_DOWN);
  }
}

// Behind the black screen: the crew comes aboard, the deck is shown with the cursor at the
// steering gear, and the merchants of the port are gone.
void BoardShip(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<DeckMap> deck = player->currentShip_->deck_;
  const bool enemies = EnemiesAboard(player);
  Ref<java::util::Vector<Human>> boarding = GatherCrew(deck, enemies);
  if (!enemies) PlaceOnDeck(deck, boarding);
  BoardingOf(form)->figures = enemies ? New<java::util::Vector<Human>>() : boarding;
  player->SetShipStorey(Player::STOREY_DECK_MAP);
  for (int32_t i = 0; deck->objChips_ != nullptr && i < deck->objChips_->Size(); ++i) {
    Ptr<DeckChip> chip = deck->objChips_->ElementAt(i);
    Ptr<game::map::DeckBuild> build = chip->building_;
    if (build == nullptr || build->GetModel()->type_ != data::DeckObjModel::TYPE_STEERING_GEAR) {
      continue;
    }
    const int32_t x = chip->GetDrawX() + GEAR_CURSOR_DX;
    const int32_t y = chip->GetDrawY() + GEAR_CURSOR_DY;
    player->SetCursor(x, y);
    app->frmGame_->SetCursor(x, y);
  }
  app->merchants_->RemoveAllElements();
  player->UpdataMapInfo();
  app->frmGame_->ResetOffscreen();
}

void StartSailCall(Ptr<SubForm> form) {
  Ptr<DeckMap> deck = AppData::GetInstance()->player_->currentShip_->deck_;
  for (int32_t i = 0; deck->objChips_ != nullptr && i < deck->objChips_->Size(); ++i) {
    Ptr<game::map::DeckBuild> build = deck->objChips_->ElementAt(i)->building_;
    if (build != nullptr && build->GetModel()->type_ == data::DeckObjModel::TYPE_STEERING_GEAR) {
      build->SailCall();
    }
  }
  form->value1_ = 0;
  form->processStep_ = SAIL_CALL;
}

// The main screen runs no ticks under a sub-screen, so the sail call moves the ship and the
// boarding figures itself.
void StepSailCall(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  app->player_->currentShip_->Update(0);
  bool done = true;
  Ptr<java::util::Vector<Human>> figures = BoardingOf(form)->figures;
  for (int32_t i = 0; i < figures->Size(); ++i) {
    Ptr<Human> human = figures->ElementAt(i);
    human->Script(0);
    if (human->script_->Size() == 0) {
      human->fukidashiNo_ = -1;
    } else {
      done = false;
      if (form->value1_ > BALLOON_AFTER) human->fukidashiNo_ = BALLOON_HURRY;
    }
  }
  const bool longEnough = form->value1_ >= SAIL_CALL_MIN;
  form->value1_ += 1;
  if (done && longEnough) {
    app->AutoSave();
    form->Pop();
  }
}

bool ProSail(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->processStep_) {
    case SAIL_FADE_IN:
      if (++form->fadeFrame_ > FADE_FRAMES) {
        BoardShip(form);
        form->fadeFrame_ = 0;
        form->processStep_ = SAIL_FADE_OUT;
      }
      break;
    case SAIL_FADE_OUT:
      if (++form->fadeFrame_ > FADE_FRAMES) StartSailCall(form);
      break;
    case SAIL_CALL:
      StepSailCall(form);
      break;
    default:
      break;
  }
  return true;
}

void DrawSail(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  if (form->processStep_ == SAIL_FADE_IN || form->processStep_ == SAIL_FADE_OUT) {
    FadeEffect(g, form->processStep_ == SAIL_FADE_IN, form->fadeFrame_);
  }
}

}  // namespace

SubFormScreen SailScreen() {
  return SubFormScreen{.init = InitSail, .step = ProSail, .draw = DrawSail};
}

}  // namespace marrowtide::form
