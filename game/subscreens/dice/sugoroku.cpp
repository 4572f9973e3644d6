// The dice board ("海賊すごろく"), an island facility: the player pays medals for a play of three
// throws, the piece walks a sheet of squares with prizes, caskets and point squares, and the goal
// brings the next stage. The board opens behind a curtain, offers its play menu (throw, look at
// the map, the cards) and runs the script of a throw (sugoroku_script.cpp).
//
// Slots: `processStep_` the step (SG_STEP_…); `value1_` the curtain's sub-step (0 load the
// pictures, 1 open, 2 done); `frame_` the curtain's frame, then the pick-up effect's; `focus_` the
// play menu's command; `select_` the throw menu's choice (0 throw, 1 a card); `list1_` the piece
// record (SG_CHAR_…); `totalMoveNum_` the squares still to walk; `insertScriptIndex_` where the
// script inserts; `camX_` and `moveSpeed_` the map view's camera and its speed; `text_` the
// message under the board; `dialog_` the card list of the play menu or a question of the script;
// `resEvent_` the board's back pictures; `object_` the script and the dice (SugorokuBoard).

#include <algorithm>

#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/dice.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/dice/sugoroku.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/service/selka_base.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Dice;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResWindow;
using selka::tessel::ui::KeyBits;

// Defined with the drawing.
void DrawSugoroku(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool current);

namespace {

constexpr int32_t CURTAIN_LOAD = 0;
constexpr int32_t CURTAIN_OPEN = 1;
constexpr int32_t CURTAIN_DONE = 2;
constexpr int32_t PLAY_COMMANDS = 3;
// The map view centres the piece's square a little left of the middle.
constexpr int32_t MAP_VIEW_LEAD = 95;
constexpr float MAP_ACCEL = 0.5f;
constexpr float MAP_FRICTION = 1.25f;
constexpr float MAP_SPEED_MAX = 10;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

float ClampCamera(float x) {
  return std::max(0.0f, std::min(x, static_cast<float>(GetSugorokuCameraMax())));
}

// The piece is the first person of the expedition in its job's sample figure; without one, the
// first job's.
void InitSugoroku(Ptr<SubForm> form) {
  form->object_ = New<SugorokuBoard>();
  form->insertScriptIndex_ = -1;
  int32_t job = 0;
  int32_t gender = 0;
  Ref<java::util::Vector<game::Human>> force = ThePlayer()->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Object> crew = force->ElementAt(i)->GetCrew();
    if (!Is<game::Character>(crew)) continue;
    Ptr<game::Character> person = Cast<game::Character>(crew);
    job = person->jobID_ == -1 ? 0 : person->jobID_;
    gender = person->gender_;
    break;
  }
  form->list1_ = Array<int32_t>::Of({job, gender, 0, 0, ResBody::RESBODY_SEB_WALK_RIGHT, 0, 0});

  // The day of the board turns at 04:00 after the last paid play.
  Ptr<Player> player = ThePlayer();
  const int64_t last = player->sugorokuLastTime_->Get();
  if (last == 0 || player->GetNextDay4HourSec(last) <= 0) {
    player->sugorokuSetNum_->Set(Player::SUGOROKU_SET_NUM);
  }
}

void StepOpenCurtain(Ptr<SubForm> form) {
  switch (form->value1_) {
    case CURTAIN_LOAD:
      if (form->resEvent_ != nullptr) form->resEvent_->Dispose();
      form->resEvent_ = ThePlayer()->dice_->LoadResource();
      form->frame_ = 0;
      form->value1_ = CURTAIN_OPEN;
      break;
    case CURTAIN_OPEN: {
      const int32_t frames =
          AppData::GetInstance()->resWindow_->seb[ResWindow::RESWINDOW_SEB_CURTAIN]->GetMaxFrame();
      form->frame_ += 1;
      if (form->frame_ >= frames) {
        form->frame_ = std::max(frames - 1, 0);
        form->value1_ = CURTAIN_DONE;
      }
      break;
    }
    default:
      form->focus_ = SG_PLAY_SELECT_THROW_DICE;
      form->frame_ = 0;
      form->value1_ = 0;
      form->processStep_ = SG_STEP_PLAY_SELECT;
      break;
  }
}

// A throw: a new paid play when no throw is left, then the pre-rolled die falls.
void ThrowDice(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  if (GetDicePlayNum() < 1) {
    if (!CheckThrowDice()) return;
    const int32_t cost = GetSugorokuCost();
    if (player->GetResearchPoint(Player::POINT_MEDAL) < cost) {
      form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, cost));
      return;
    }
    PaySugoroku();
    player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -cost);
    selka::tessel::system::SelkaBase::GetInstance()->AccessCounter(0, u"sugoroku");
    app->AutoSave(true);
  }
  form->DrawAllForms();
  Ptr<Dice> dice = player->dice_;
  form->totalMoveNum_ = CreateDice(form, Array<int32_t>::Of({dice->dicePow_[0]}));
  form->processStep_ = SG_STEP_THROW_DICE;
  ClearScript(form);
  const bool lastStage = !Lib::CheckLength(app->sugorokuList_, dice->level_ + 1);
  if (dice->IsGoal() && (lastStage || player->CheckEventFlag(Player::FLAG_SG_STAGE_SELECT))) {
    AddCommandMapChange(form);
  }
  AddCommandPlayStart(form, -1);
}

void StepPlaySelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // The card list of the play menu has closed.
  form->dialog_ = nullptr;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->focus_ = IntRem(form->focus_ + PLAY_COMMANDS - 1, PLAY_COMMANDS);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->focus_ = IntRem(form->focus_ + 1, PLAY_COMMANDS);
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
    return;
  }
  if (!canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  switch (form->focus_) {
    case SG_PLAY_SELECT_USE_CARD:
      form->dialog_ = CreateLockSugorokuItem();
      form->Push(form->dialog_);
      break;
    case SG_PLAY_SELECT_SEE_MAP:
      form->camX_ = ClampCamera(static_cast<float>(
          form->list1_[SG_CHAR_X] + ThePlayer()->dice_->pos_ * SQUER_STEP - MAP_VIEW_LEAD));
      form->moveSpeed_ = 0;
      form->processStep_ = SG_STEP_SEE_MAP;
      break;
    default:
      ThrowDice(form);
      break;
  }
}

// The camera gathers speed while a direction is held and glides to a stop when it is let go;
// holding against the movement stops it at once.
void StepSeeMap(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  float speed = form->moveSpeed_;
  if (canvas->CheckKeyState(KeyBits::KEY_LEFT)) {
    speed = speed >= 1 ? 0 : speed - MAP_ACCEL;
  } else if (canvas->CheckKeyState(KeyBits::KEY_RIGHT)) {
    speed = speed <= -1 ? 0 : speed + MAP_ACCEL;
  } else {
    speed /= MAP_FRICTION;
  }
  form->moveSpeed_ = std::clamp(speed, -MAP_SPEED_MAX, MAP_SPEED_MAX);
  form->camX_ = ClampCamera(form->camX_ + form->moveSpeed_);
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->moveSpeed_ = 0;
    form->camX_ = 0;
    form->processStep_ = SG_STEP_PLAY_SELECT;
  }
}

bool ProSugoroku(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  // The day's plays are counted on the server's clock.
  if (player->GetTime() == 0) {
    form->Pop();
    form->Push(SubForm::MakeDialog(
        SubForm::LT(u"時刻の取得に失敗しています<br>電波のよいとこで再起動してください。")));
    return true;
  }
  form->DrawAllForms();
  // The squares' glint runs while the board is open; no other screen shows the squares, so the
  // board turns their sheet on as the screens turn their shared sheets.
  app->resWindow_->seb[ResWindow::RESWINDOW_SEB_BOARD_SQUARE]->Frame();
  switch (form->processStep_) {
    case SG_STEP_SELECT:
      if (player->dice_ == nullptr) player->dice_ = New<Dice>();
      app->PlayBgm(AppData::RESSND_BGM_HONOBONO);
      form->processStep_ = SG_STEP_OPEN_CURTAIN;
      break;
    case SG_STEP_OPEN_CURTAIN:
      StepOpenCurtain(form);
      break;
    case SG_STEP_PLAY_SELECT:
      StepPlaySelect(form);
      break;
    case SG_STEP_THROW_DICE:
      SugorkuScript(form);
      break;
    case SG_STEP_SEE_MAP:
      StepSeeMap(form);
      break;
    default:
      break;
  }
  return true;
}

// The map view's drag moves the board sideways only.
void MoveCamera(Ptr<SubForm> form, float x, float, int32_t) {
  form->camX_ = ClampCamera(x);
  form->camY_ = 0;
}

}  // namespace

const Array<String>& sgPlayCommandStr_() {
  static const Array<String> commands =
      Array<String>::Of({u"ｻｲｺﾛを振る", u"マップを見る", u"カードを見る"});
  return commands;
}

Ptr<SugorokuBoard> Board(Ptr<SubForm> form) { return Cast<SugorokuBoard>(form->object_); }

SubFormScreen SugorokuScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitSugoroku,
                       .step = ProSugoroku,
                       .draw = DrawSugoroku,
                       .camera = MoveCamera};
}

}  // namespace marrowtide::form
