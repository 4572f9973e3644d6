// How a sub-screen runs on the stack: its set-up, the shared work of every frame, the dispatch to
// its row of the screen table, which screens under the top one are drawn, and what it gives back
// when it is removed.

#include "game/config/my_config.h"
#include "game/ext/lib.h"
#include "game/form/camera_drag.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/field_screen.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_base.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;

namespace {

// The sprite sheets of the shared sets that animate once a frame on every sub-screen.
constexpr int32_t COM_ANIMATED[] = {3, 4, 13, 36, 20};
constexpr int32_t GAME_ANIMATED[] = {4, 66, 80, 83, 84, 76};
constexpr int32_t WINDOW_ANIMATED[] = {85, 30, 82};

// The updates after a screen or step change that see no key.
constexpr int32_t SKIP_KEY_FRAMES = 2;

// The view's width and height when the safe area of a bezel-less screen matters.
constexpr int32_t SAFE_AREA_MIN_HEIGHT = 240;

void AnimateSheets(Ptr<selka::tessel::ui::ResourceManager> res, const int32_t* sheets,
                   size_t count) {
  if (res == nullptr) return;
  for (size_t i = 0; i < count; ++i) res->seb[sheets[i]]->Frame();
}

}  // namespace

bool SubForm::Init() {
  MyFormBase::Init();
  jingle_ = -1;
  frame_ = 0;
  MarkFiguresShown();
  const SubFormScreen* row = Row();
  if (row == nullptr) {
    OpenUnavailable();
  } else if (row->init != nullptr) {
    row->init(this);
  }
  SetSoftlabel();
  return true;
}

// A type without a row shows the plain dialog that says so, with the dialog's labels.
void SubForm::SetSoftlabel() {
  const SubFormScreen* row = Row();
  if (row == nullptr) row = SubFormScreens::Find(TYPE_DIALOG);
  SetSoftLabel(row->softLeft, row->softRight);
}

bool SubForm::IsMenu() const {
  const SubFormScreen* row = Row();
  return row != nullptr && row->menu;
}

bool SubForm::IsMainMenu() const {
  const SubFormScreen* row = Row();
  return row != nullptr && row->role == SubFormScreen::Role::MainMenu;
}

bool SubForm::IsQuestClear() const {
  const SubFormScreen* row = Row();
  return row != nullptr && row->role == SubFormScreen::Role::QuestClear;
}

bool SubForm::IsBattleView() const {
  const SubFormScreen* row = Row();
  return row != nullptr && row->role == SubFormScreen::Role::BattleView;
}

Ptr<selka::tessel::surface::TouchValueAccessor> SubForm::GetOpenMenu() const {
  return menuCurrent_;
}

bool SubForm::Resume() { return MyFormBase::Resume(); }

bool SubForm::ProcessBackKey() {
  canvas_->KeyClick(KeyBits::KEY_SELECT);
  return true;
}

bool SubForm::Update(bool flag) {
  MyFormBase::Update();
  untilActiveHide_ = false;
  if (wait_ >= 1) {
    DrawAllForms();
    --wait_;
    if (wait_ >= 1) return true;
  }
  loopCounter_ = (loopCounter_ + 1) % COUNTER_WRAP;
  Ptr<AppData> app = AppData::GetInstance();
  if (jingle_ != -1) {
    app->PlayJingle(jingle_);
    jingle_ = -1;
  }
  if (flag) {
    AnimateSheets(app->resCom_, COM_ANIMATED, std::size(COM_ANIMATED));
    AnimateSheets(app->resGame_, GAME_ANIMATED, std::size(GAME_ANIMATED));
    AnimateSheets(app->resWindow_, WINDOW_ANIMATED, std::size(WINDOW_ANIMATED));
  }
  RunCameraInertia();
  if (parent_.Get() == nullptr) SuppressKeysAfterChange();

  const int32_t step = processStep_;
  bool result = true;
  {
    // The redraw and the news banner run also when the step throws.
    ScopeGuard after([&] {
      if (processStep_ != step || forceDraw_) DrawAllForms();
      if (newsBanner_ != nullptr) newsBanner_->Update();
    });
    try {
      result = RunStep(flag);
    } catch (const Exception&) {
      ext::util::Lib::Log(String(u"err process=") + String::FromInt(processStep_));
      throw;
    }
  }
  return result;
}

void SubForm::RunCameraInertia() {
  const auto move = camera_drag::Coast(touchCameraSpeed_, touchCameraDecimal_);
  if (!move) return;
  SetCamera(camX_ + static_cast<float>((*move)[0]), camY_ + static_cast<float>((*move)[1]),
            setCameraTmp_);
}

// A key pressed on one screen or step never acts on the next: the two updates after a change see
// no key, unless the row keeps the keys for the new step.
void SubForm::SuppressKeysAfterChange() {
  if (type_ != oldType_) {
    oldType_ = type_;
    skipKeyFrame_ = SKIP_KEY_FRAMES;
  }
  if (processStep_ != oldProcessStep_) {
    const SubFormScreen* row = Row();
    if (row == nullptr || row->keepsKeys == nullptr || !row->keepsKeys(processStep_)) {
      oldProcessStep_ = processStep_;
      skipKeyFrame_ = SKIP_KEY_FRAMES;
    }
  }
  if (skipKeyFrame_ >= 1) {
    --skipKeyFrame_;
    canvas_->ClearKeyBuffer();
  }
}

bool SubForm::RunStep(bool flag) {
  const SubFormScreen* row = Row();
  if (row == nullptr) return ProUnavailable();
  if (row->step == nullptr) return true;
  return row->step(this, flag);
}

void SubForm::Draw(Ptr<Graphics> g, bool current) {
  MyFormBase::Draw(g);
  const int32_t y = y_;
  SetWindowOffset();
  Ptr<surface::GameView> view = view_.Get();
  config::MyConfig::SCREEN_WIDTH = view->GetGameWidth();
  config::MyConfig::SCREEN_HEIGHT = view->GetGameHeight();
  g->SetOrigin(static_cast<float>(x_), static_cast<float>(y));
  try {
    _draw(g, current);
  } catch (const Exception& e) {
    if (Config::DEBUG) selka::tessel::util::Log::Info(String(u"SubForm draw"), &e);
  }
  g->SetOrigin(0, 0);
  g->ClearClip();
  if (newsBanner_ != nullptr && AppData::GetInstance()->IsTopForm(this)) newsBanner_->Draw(g);
}

// Windows stand lower over the game screen, under its status bar, and a bezel-less screen keeps
// them clear of its bottom inset.
void SubForm::SetWindowOffset() {
  WINDOW_OFFSET_Y = 0;
  Ptr<FormManager> manager = formMan_.Get();
  Ptr<AppData> app = AppData::GetInstance();
  if (manager == nullptr || app->frmGame_ == nullptr ||
      !(manager->GetDownForm() == app->frmGame_)) {
    return;
  }
  WINDOW_OFFSET_Y = IntDiv(main::FieldScreen::VIEW_Y, 2);
  Ptr<surface::GameView> view = view_.Get();
  if (!view->IsBezelless() || (view->GetGameHeight() >= SAFE_AREA_MIN_HEIGHT && isDrawSafeArea_)) {
    return;
  }
  const int32_t b = view->GetBezellessSafeArea().Bottom;
  const SubFormScreen* row = Row();
  switch (row == nullptr ? SubFormScreen::Inset::RaiseHalf : row->inset) {
    case SubFormScreen::Inset::RaiseHalf:
      WINDOW_OFFSET_Y -= IntDiv(b, 2);
      break;
    case SubFormScreen::Inset::Stay:
      break;
    case SubFormScreen::Inset::RaiseWhole:
      WINDOW_OFFSET_Y -= b;
      break;
    case SubFormScreen::Inset::LowerHalf:
      WINDOW_OFFSET_Y += IntDiv(b, 2);
      break;
  }
}

void SubForm::_draw(Ptr<Graphics> g, bool current) {
  if (wait_ > 0 && waitArg_ == 1) DrawWaitedForm(g);
  if (!forceDraw_) {
    if (untilActiveHide_ || wait_ > 0) return;
    if (waitArg_ == 0 && current && !IsMenu() && !IsTop() && !IsDrawnUnderTop()) return;
  }
  g->GetFont();
  const SubFormScreen* row = Row();
  if (row == nullptr) {
    DrawDialog(g, false);
  } else if (row->draw != nullptr) {
    row->draw(this, g, current);
  }
}

// A waiting screen shows the screen below it meanwhile.
void SubForm::DrawWaitedForm(Ptr<Graphics> g) {
  Ptr<FormManager> manager = formMan_.Get();
  if (manager == nullptr) return;
  const int32_t index = manager->GetFormIndex(this);
  if (index < 1) return;
  Ptr<selka::tessel::form::FormBase> below = manager->GetForm(index - 1);
  Ptr<SubForm> belowSub = Is<SubForm>(below) ? Cast<SubForm>(below) : nullptr;
  try {
    if (belowSub != nullptr) belowSub->waitArg_ = 1;
    ScopeGuard reset([&] {
      if (belowSub != nullptr) belowSub->waitArg_ = 0;
    });
    below->Draw(g);
  } catch (const Exception&) {
    // The screen below is only a backdrop.
  }
}

bool SubForm::IsTop() {
  Ptr<FormManager> manager = formMan_.Get();
  return manager != nullptr && manager->GetTopForm() == Ptr<selka::tessel::form::FormBase>(this);
}

// A screen under the top one stays visible only under a stack of menu screens: the top is a menu
// of another type, and every screen between is a menu sub-screen too.
bool SubForm::IsDrawnUnderTop() {
  Ptr<FormManager> manager = formMan_.Get();
  if (manager == nullptr) return false;
  Ptr<selka::tessel::form::FormBase> top = manager->GetTopForm();
  if (top == nullptr || top->GetId() != FORMID_SUBFORM || !Is<SubForm>(top)) return false;
  Ptr<SubForm> topSub = Cast<SubForm>(top);
  if (!topSub->IsMenu() || topSub->type_ == type_) return false;
  const int32_t index = manager->GetFormIndex(this);
  const int32_t topIndex = manager->GetFormIndex(top);
  for (int32_t i = index + 1; i < topIndex; ++i) {
    Ptr<selka::tessel::form::FormBase> between = manager->GetForm(i);
    if (!Is<SubForm>(between) || !Cast<SubForm>(between)->IsMenu()) return false;
  }
  return true;
}

bool SubForm::Finish() {
  MyFormBase::Finish();
  if (resEvent_ != nullptr) {
    resEvent_->Dispose();
    resEvent_ = nullptr;
  }
  if (resWorldMap_ != nullptr) {
    resWorldMap_->Dispose();
    resWorldMap_ = nullptr;
  }
  if (menuCurrent_ != nullptr) menuCurrent_->Finish();
  if (menuSub_ != nullptr) menuSub_->Finish();
  ClearNewMarks();
  const SubFormScreen* row = Row();
  if (row != nullptr && row->finish != nullptr) row->finish(this);
  if (offScreen_ != nullptr) {
    offScreen_->Dispose();
    offScreen_ = nullptr;
  }
  RebuildGameField();
  return true;
}

// The field behind the screen may have changed: the game screen draws it again, except while
// the building screen closes over its own build state.
void SubForm::RebuildGameField() {
  Ptr<main::FieldScreen> game = main::FieldScreen::Of(AppData::GetInstance()->frmGame_);
  if (game == nullptr) return;
  const SubFormScreen* row = Row();
  const bool keepsField = row != nullptr && row->keepsBuildField;
  if (!keepsField || !game->IsBuildState()) game->SetResetOffscreenSubFormFinish(true);
  game->ResetOffscreen();
  game->InitFpsBoost();
  game->SetResetOffscreenSubFormFinish(false);
}

void SubForm::DarkFadePro() {
  switch (darkFadeStep_) {
    case 0:
      if (++darkFadeFrame_ >= DARK_FADE_MAX + 1) {
        darkFadeStep_ = 1;
        darkFadeFrame_ = DARK_FADE_MAX;
      }
      break;
    case 1:
      if (--darkFadeFrame_ < 0) {
        darkFadeStep_ = 2;
        darkFadeFrame_ = 0;
      }
      break;
    default:
      break;
  }
}

void SubForm::DarkFadeDraw(Ptr<Graphics> g) {
  if (darkFadeStep_ != 0 && darkFadeStep_ != 1) return;
  if (!selka::tessel::native::SelkaPlugin::IsWeakDrawDevice()) {
    ext::util::Lib::FillFade(g, darkFadeFrame_, 4);
    return;
  }
  const int32_t a = selka::tessel::graph::Graph::Easing(0, 255, 4, darkFadeFrame_, 0);
  if (a == 0) return;
  Ptr<surface::GameView> view = view_.Get();
  const int32_t w = view->GetGameWidth() + 1;
  const int32_t h = view->GetGameHeight() + 1;
  g->PushClip(0, 0, static_cast<float>(w), static_cast<float>(h));
  g->SetRenderMode(Graphics::OP_ADD, a, 255 - a);
  g->SetColor(0, 0, 0);
  g->FillRect(0, 0, w, h);
  g->SetRenderMode();
  g->PopClip();
}

}  // namespace marrowtide::form
