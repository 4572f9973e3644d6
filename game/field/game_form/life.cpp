// Construction, set-up and the states of the main screen: what the keys and touches of the field
// mean, the soft labels of each state, the fade of a new screen and the requests to draw the
// field anew.

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/soft_labels.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/render/blur.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::graphics::Blur;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Log;

namespace {

// The default zooms, in percent, and the pinch value they start from.
constexpr int32_t DEFAULT_PINCH = 120;
constexpr int32_t DEFAULT_SCALE = 100;
constexpr int32_t DEFAULT_INTERIOR_SCALE = 75;
// The pinch value may travel beyond the zoom range by its dead band.
constexpr int32_t PINCH_MIN = 60;
constexpr int32_t PINCH_MAX = 240;
// A course under way keeps its view this many steps ahead while the field is on top.
constexpr int32_t COURSE_ACTIVE_LENGTH = 20;
// The quality setting that draws at half resolution.
constexpr int32_t QUALITY_HALF = 2;
constexpr int32_t ORIENTATION_DEVICE = -1;

}  // namespace

GameForm::GameForm()
    : MyFormBase(AppData::FORMID_GAME),
      hitPoint_(New<Vector3D>()),
      touchCameraSpeed_(New<Vector3D>()),
      touchCameraDecimal_(New<Vector3D>()),
      logDate_(java::util::JCalendar::GetInstance()) {}

GameForm::~GameForm() = default;

String GameForm::ToString() const {
  return String(u"GamemForm:") + String::FromInt(state_) + u"," + String::FromInt(errFunc_) + u"," +
         String::FromInt(errLine_);
}

// Can run again on the same form: the picture and the blur are made only when absent, and Finish
// drops both, so an Init after Finish builds them anew. The player, the save data and the
// application may each still be null here.
bool GameForm::Init() {
  MyFormBase::Init();
  oldMenuForcus_ = -1;
  ResetZooms();
  InitMapSelectParam();
  ChangeState(STATE_MAIN);
  checkTriangle_ = Array<Ref<Vector3D>>::Of({New<Vector3D>(), New<Vector3D>(), New<Vector3D>()});

  Ptr<AppData> app = AppData::GetInstance();
  InitOffscreen();
  if (app->player_) {
    Array<int32_t> cursor = app->player_->GetCursor();
    // InitOffscreen places the cursor too, but gives up without a view or when a touch holds the
    // cursor; this call covers those cases. Entry 0 is x, entry 1 is y.
    SetCursor(cursor[0], cursor[1], true);
  }
  // The flag outlives a single Init, so a second run does not start the intro music over.
  if (!firstIntro_) {
    app->PlayBgm(AppData::RESSND_BGM_MAIN_INTRO);
    firstIntro_ = true;
  }
  cameraMode_ = CAMERA_MODE_NORMAL;
  // ChangeState keeps focus_ when the state stays the same, so an Init that starts in STATE_MAIN
  // relies on this line to drop it.
  focus_ = nullptr;
  information_ = false;
  drugEndPos_ = nullptr;
  netBattleBonus_ = false;
  refreshOffscreen_ = true;

  if (!offGameScreen_) {
    // The form owns the picture and the picture's callbacks refer back to the form. A strong
    // pointer here would let the two keep each other alive; with a weak one, each callback has to
    // test whether the form still exists.
    Weak<GameForm> self = Ptr<GameForm>(this);
    offGameScreen_ = Offscreen::CreateOffscreen(
        [self](Ptr<Graphics> g, Ptr<Offscreen> o) {
          Ptr<GameForm> form = self.Get();
          return form ? form->RenderGameScreen(g, o) : false;
        },
        [self](Ptr<Graphics> g, Ptr<Offscreen> o) {
          Ptr<GameForm> form = self.Get();
          return form ? form->StaticRender(g, o) : false;
        },
        [self](int32_t& width, int32_t& height, int32_t& format, int32_t& filter) {
          Ptr<GameForm> form = self.Get();
          if (form) form->GameScreenLayout(width, height, format, filter);
        },
        0, 1);
    offGameScreen_->SetLayoutOwner(this);
    // The field's picture is shown on the screen and nowhere else.
    offGameScreen_->SetScreenOnly(true);
  }
  if (!blur_) {
    // The field is never shown blurred; the effect stays off.
    blur_ = New<Blur>();
    blur_->iterations = 1;
    blur_->blurSpread = 1.0f;
    blur_->SetEnabled(false);
  }

  Ptr<IApplication> application = IApplication::GetCurrentApp();
  if (application) {
    // Full resolution, 100 percent, applies to other quality values and also when no save is
    // loaded.
    application->SetResolutionScaleRatio(app->save_ && app->save_->ints[AppData::SAVEI_QUALITY] ==
                                                           QUALITY_HALF
                                             ? application->GetHalfResolutionScaleRatio()
                                             : 100.0f);
    if (app->sysSave_ &&
        app->sysSave_->ints[AppData::SYSSAVEI_SCREEN_ORIENTATION] == ORIENTATION_DEVICE) {
      application->SetOrientation(ORIENTATION_DEVICE);
    } else {
      // Without the device setting, the orientation the application reports now is set again.
      application->SetOrientation(application->GetOrientation());
    }
  }
  // The state is tested although STATE_MAIN was asked for above: ChangeState swallows exceptions,
  // so state_ may still hold an earlier value.
  if (state_ == STATE_MAIN && app->player_ && app->player_->searchCourse_ && app->IsTopForm(this)) {
    app->player_->searchCourse_->activeLength_ = COURSE_ACTIVE_LENGTH;
  }
  init_ = true;
  return FormBase::Push(New<SubForm>(SubForm::TYPE_GET_SERVER_TIME));
}

void GameForm::ResetZooms() {
  pinchScaleValue_ = DEFAULT_PINCH;
  scale_ = DEFAULT_SCALE;
  // The interiors of the ship start at 75 percent, the other zooms at 100.
  scaleShipInMapU_ = DEFAULT_INTERIOR_SCALE;
  scaleShipInMapD_ = DEFAULT_INTERIOR_SCALE;
  scale2_ = DEFAULT_SCALE;
}

bool GameForm::Resume() {
  MyFormBase::Resume();
  return true;
}

bool GameForm::Finish() {
  MyFormBase::Finish();
  blur_ = nullptr;
  // Dispose comes before the reference is dropped; the picture is null if Init never got as far as
  // making it.
  if (offGameScreen_) offGameScreen_->Dispose();
  offGameScreen_ = nullptr;
  return true;
}

// Entering the current state again is allowed: it restarts the frame count, the selector and the
// log page, but keeps the focus and the drag positions.
void GameForm::ChangeState(int32_t state) {
  try {
    if (state != state_) {
      focus_ = nullptr;
      drugPos_ = nullptr;
      drugEndPos_ = nullptr;
    }
    // Works from the argument, since state_ still holds the old state here. If it throws, the old
    // state stays in force.
    SetStateSoftLabel(state);
    frame_ = 0;
    state_ = state;
    sceneMode_ = false;
    // A focus that survived, because the state did not change, keeps its camera mode and its frame
    // count.
    if (!focus_.Get()) {
      cameraMode_ = CAMERA_MODE_NORMAL;
      focusFrame_ = 0;
    }
    InitMapSelectParam();
    // The old page is finished before the switch below may make a new one, so going from
    // STATE_LOG_PAGE to itself does not leave two pages open.
    if (logPage_) {
      logPage_->Finish();
      logPage_ = nullptr;
    }
    // A zoom of 100 is taken as it is, 300 becomes 240 and 40 becomes 60. This replaces the value
    // that ResetZooms sets during Init.
    pinchScaleValue_ = AppData::Clamp(GetScale(), PINCH_MIN, PINCH_MAX);
    // Only STATE_MAIN and STATE_MAP set mode_; the other states keep the mode they were entered
    // from, so building from the map stays in MODE_MAP.
    switch (state) {
      case STATE_MAIN:
        mode_ = MODE_MAIN;
        break;
      case STATE_MAP:
        mode_ = MODE_MAP;
        break;
      case STATE_MAP_SELECT: {
        Ptr<game::Player> player = AppData::GetInstance()->player_;
        Ptr<game::map::MapBase> map = player ? player->GetCurrentMap() : nullptr;
        if (map && map->baseType_ == game::map::MapBase::TYPE_IN_SHIP) {
          // Puts the cursor in the middle of the view: with camX_ at 200 and a game width of 480,
          // x becomes 440.
          SetCursor(camX_ + GetGameWidth() / 2, camY_ + GetGameHeight() / 2, true);
        }
        break;
      }
      case STATE_LOG_PAGE:
        logPage_ = New<SubForm>(SubForm::TYPE_LOG_PAGE);
        logPage_->Init();
        break;
      default:
        break;
    }
  } catch (const Exception& e) {
    // A half-made change is left as it stands; the screen goes on.
    if (Config::DEBUG) Log::Info(&e);
  }
}

void GameForm::SetStateSoftLabel(int32_t state) {
  Ptr<AppData> app = AppData::GetInstance();
  // Labels asked for during a fade are dropped, not stored for later.
  if (fadeType_ != FADE_NONE) return;
  if (state == STATE_MAP_SELECT && !app->IsTopForm(this)) return;
  // A state without a row in the table leaves the present labels alone.
  if (state < 0 || state >= static_cast<int32_t>(softLabels_.size())) return;
  int32_t left = softLabels_[state][0];
  const int32_t right = softLabels_[state][1];
  Ptr<game::Player> player = app->player_;
  switch (state) {
    case STATE_BUILD:
    case STATE_DESTRUCT:
    case STATE_BUILD_ROAD:
    case STATE_REPLACE:
    case STATE_AREA_DESTRUCT: {
      Ptr<game::map::MapBase> map = player ? player->GetCurrentMap() : nullptr;
      if (map && map->baseType_ == game::map::MapBase::TYPE_IN_SHIP) {
        // Aboard ship the left label depends on the storey: level 0 gets one label, the other
        // levels the other. On land the table's label stays.
        left = Cast<game::map::ShipInMap>(map)->level_ != 0 ? main::SoftLabels::SOFT_UEE
                                                            : main::SoftLabels::SOFT_SHITAHE;
        // Once a start has been set (-1 means none), the storey label just chosen is taken away
        // again.
        if ((state == STATE_BUILD_ROAD || state == STATE_AREA_DESTRUCT) && buildRoadStartX_ != -1) {
          left = main::SoftLabels::SOFT_NONE;
        }
      }
      break;
    }
    case STATE_MAIN:
      // Without a player the flag cannot be read, and the label falls back to saving.
      left = player && player->CheckEventFlag(game::Player::FLAG_GET_SHIP)
                 ? main::SoftLabels::SOFT_MAP
                 : main::SoftLabels::SOFT_SAVE;
      break;
    default:
      break;
  }
  MyFormBase::SetSoftLabel(left, right);
}

bool GameForm::IsMainState() const {
  return state_ == STATE_MAIN || state_ == STATE_MAP || state_ == STATE_LOG_PAGE;
}

bool GameForm::IsBuildState() const {
  switch (state_) {
    case STATE_BUILD:
    case STATE_DESTRUCT:
    case STATE_BUILD_ROAD:
    case STATE_REPLACE:
    case STATE_AREA_DESTRUCT:
      return true;
    default:
      return false;
  }
}

void GameForm::SetFadeType(int32_t type) {
  fadeType_ = type;
  fadeFrame_ = 0;
}

void GameForm::ResetOffscreen(bool limit) {
  // The title screen and its dialogs ask for this too, before there is a field to redraw.
  if (!AppData::GetInstance()->player_ || !view_.Get()) return;
  // The redraw reads the player without a test, so the check above has to come first.
  RedrawFieldOffscreen(limit);
}

void GameForm::RedrawFieldOffscreen(bool limit) {
  offMoney_ = -1;
  offStaminExpRatio_ = -1;
  offStaminaRatio_ = -1;
  offStaminaTime_ = -1;
  refreshTopBar_ = true;
  refreshOffscreen_ = true;
  qCamX_ = INT32_MAX;
  qCamY_ = INT32_MAX;
  offHeight_ = INT32_MAX;
  // Returning early below skips just the cursor; the values and flags above are already reset.
  // ProcessMapChange stores the old focus before moving it, so a step from entry 1 to 2 differs
  // here and the player's cursor replaces the touched one.
  if (touchCursorRevision_) {
    // A cursor that a touch placed stays under the finger, unless the map itself changed.
    bool replace = mapSelectFocus_ != oldMapSelectFocus_;
    if (!replace) {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      replace = Is<SubForm>(top) && Cast<SubForm>(top)->resetOffscreenMapChange_;
    }
    if (!replace) return;
  }
  Array<int32_t> cursor = AppData::GetInstance()->player_->GetCursor();
  SetCursor(cursor[0], cursor[1], limit);
}

void GameForm::InitOffscreen() {
  // Set here as well because ResetOffscreen returns before reaching them when there is no player
  // or no view.
  offMoney_ = -1;
  offStaminExpRatio_ = -1;
  offStaminaRatio_ = -1;
  offStaminaTime_ = -1;
  refreshTopBar_ = true;
  ResetOffscreen(true);
}

// Rewrites the flag of each enemy model from the campaigns active now, so ended campaigns are
// cleared too. Without a player there is no list, and the flags all become false.
void GameForm::CampaignCheck() {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<data::Campaign>> active =
      app->player_ ? app->player_->GetActiveCampaign() : nullptr;
  for (int32_t i = 0; i < app->enemyModelList_.Length(); i++) {
    Ptr<data::EnemyModel> model = app->enemyModelList_[i];
    if (!model) continue;
    bool target = false;
    // Stops at the first campaign that targets the model; one match is enough.
    for (int32_t j = 0; active && j < active->Size() && !target; j++) {
      target = active->Get(j)->IsTargetModel(model);
    }
    model->campaignFlag_ = target;
  }
}

void GameForm::InitFpsBoost() {
  fpsAveFocus_ = 0;
  nextTime_ = 0;
  fpsCount_ = 0;
  skipFps_ = 0;
  aveFps_ = 0;
  skipCount_ = 0;
  frameSkip_ = false;
  // A new array goes with the index reset to 0 above, so old samples do not mix with the restarted
  // counters.
  fpsAve_ = Array<int32_t>(FPS_AVERAGE_FRAMES);
}

}  // namespace marrowtide::form
