/*
 * Steps the install screen through its work, one small step for each Update. While a worker runs,
 * Update only counts frames; otherwise it clears a finished worker's state and goes on to the step
 * for the form's type. ThreadStart hands the bonus flow to a worker, Run reports its end through
 * threadState_, and the next Update pops the form. Draw shows a window for the boot-wait type
 * alone, and during a worker's first frames it rests the UI thread instead.
 */
#include "game/online/install/install_form.h"

#include "game/ids/sheet_ids.h"
#include "game/online/install/install_manager.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/service/selka_club.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::system::form {

using java::lang::JThread;
using marrowtide::main::AppData;
using marrowtide::main::ResCom;
using marrowtide::surface::GameView;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Canvas;

namespace {

constexpr int32_t LOGICAL_SIZE = 240;
constexpr int64_t WAIT_SLEEP_MS = 50;
constexpr int32_t WINDOW_W = 212;
constexpr int32_t WINDOW_H = 102;
constexpr char16_t TEXT_WAIT[] = u"しばらくお待ちください";
constexpr char16_t TEXT_NO_CONNECTION[] = u"通信に失敗しました";

// The count goes back to 0 before it can overflow: 2147483645 becomes 2147483646, and the next
// call gives 0.
int32_t Advance(int32_t count) { return count >= 2147483646 ? 0 : count + 1; }

bool TwoDirectionsHeld(Ptr<Canvas> canvas) {
  int32_t held = 0;
  for (int32_t key : {Canvas::KEY_UP, Canvas::KEY_DOWN, Canvas::KEY_LEFT, Canvas::KEY_RIGHT}) {
    if (canvas->CheckKeyState(key)) ++held;
  }
  return held > 1;
}

void SleepOnUiThread() {
  JThread::Yield();
  try {
    JThread::Sleep(WAIT_SLEEP_MS);
  } catch (const java::lang::InterruptedException&) {
    // The frame goes on.
  }
}

}  // namespace

InstallForm::InstallForm(int32_t type) : MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}

String InstallForm::ToString() const { return u"InstallForm:" + String::FromInt(type_); }

bool InstallForm::Init() {
  MyFormBase::Init();
  if (type_ == TYPE_INSTALL_BONUS || type_ == TYPE_NO_INSTALL) processStep_ = 0;
  // The flag is shared by all forms of this class, so one left set by an earlier wait would close
  // this form at once. Whoever ends the wait must set it after Init has run.
  if (type_ == TYPE_BOOT_WAIT) close_ = false;
  return true;
}

bool InstallForm::Update() {
  MyFormBase::Update();
  const bool result = _update();
  SetSoftlabel();
  return result;
}

void InstallForm::SetSoftlabel() {
  if (threadState_ == THSTATE_RUN) {
    SetSoftLabel(0, 0);
  } else {
    // The type is used directly as a row index, here and in Draw, so it must be 0, 1 or 2.
    SetSoftLabel(configData_[type_][0], configData_[type_][1]);
  }
}

void InstallForm::ThreadStart(int32_t type) {
  threadType_ = type;
  error_.Set(String());
  // The type, the error and the state are set before the thread starts, because Run reads the
  // first and overwrites the other two.
  threadState_ = THSTATE_RUN;
  threadFrame_ = 0;
  // The thread's function keeps a reference to the form, so a pop during the flow does not destroy
  // it under the worker.
  Ref<InstallForm> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->Run(); }));
  th_.Set(thread);
  thread->Start();
}

void InstallForm::Run() {
  Ref<InstallForm> self(this);
  try {
    if (threadType_ == THTYPE_INSTALL_BONUS) install::MyInstall::GetInstance()->LaunchBonusFlow();
    threadState_ = THSTATE_SUCCESS;
  } catch (const Exception& e) {
    // The text is stored before the state changes, so an Update that sees the failure also finds
    // its message.
    error_.Set(e.ToString());
    threadState_ = THSTATE_FAILURE;
  }
  th_.Set(nullptr);
}

bool InstallForm::_update() {
  untilActiveHide_ = false;
  switch (threadState_) {
    case THSTATE_FAILURE:
      threadState_ = THSTATE_NONE;
      if (Config::PRINT) selka::tessel::util::Log::Info(error_.Get());
      // A failed flow closes the form just as a successful one does; the error goes no further
      // than the log.
      if (threadType_ == THTYPE_INSTALL_BONUS) return Pop();
      break;
    case THSTATE_SUCCESS:
      threadState_ = THSTATE_NONE;
      if (threadType_ == THTYPE_INSTALL_BONUS) return Pop();
      break;
    case THSTATE_RUN:
      threadFrame_ = Advance(threadFrame_);
      // Returning here holds back the steps and the key handling until the worker has ended.
      return true;
    default:
      break;
  }
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (TwoDirectionsHeld(canvas)) canvas->ClearKeyBuffer();
  loopCounter_ = Advance(loopCounter_);
  Ptr<selka::tessel::ui::ResourceManager> com = AppData::GetInstance()->resCom_;
  if (com) {
    for (int32_t sheet : {ResCom::RESCOM_SEB_FINGER_L, ResCom::RESCOM_SEB_FINGER_R}) {
      // A sheet beyond the end of the table or not loaded is skipped.
      if (sheet < com->seb.Length() && com->seb[sheet]) com->seb[sheet]->Frame();
    }
  }
  switch (type_) {
    case TYPE_INSTALL_BONUS:
      StepBonus();
      break;
    case TYPE_NO_INSTALL:
      StepNoInstall();
      break;
    case TYPE_BOOT_WAIT:
      return StepBootWait();
    default:
      break;
  }
  return true;
}

void InstallForm::StepBonus() {
  if (processStep_ == 0) {
    selka::tessel::system::SelkaBase::GetInstance()->SaveAll();
    processStep_ = 1;
  } else if (processStep_ == 1) {
    // The step moves on before the worker starts, and step 2 does nothing, so the flow is started
    // once and the form then waits for its end state.
    processStep_ = 2;
    ThreadStart(THTYPE_INSTALL_BONUS);
  }
}

void InstallForm::StepNoInstall() {
  // Three updates do the work: save, open the page, pop. A browser that fails to open pushes a
  // message first, and the pop is left to a later update.
  switch (processStep_) {
    case 0:
      AppData::GetInstance()->AutoSave();
      processStep_ = 1;
      break;
    case 1:
      processStep_ = 2;
      if (!Canvas::OpenBrowser(selka::tessel::system::SelkaClub::SITE_URL())) {
        Push(SelkaText::LT(TEXT_NO_CONNECTION));
      }
      break;
    default:
      Pop();
      break;
  }
}

bool InstallForm::StepBootWait() {
  frame_ = Advance(frame_);
  if (close_) {
    Pop();
    return true;
  }
  SleepOnUiThread();
  return true;
}

void InstallForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  Ptr<GameView> view = GameView::GetInstance();
  int32_t ox = x_;
  int32_t oy = y_;
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  // The extra offset, 13 for each type in the table, applies only when the first form in the
  // manager is the game screen.
  if (manager && manager->GetFormsNum() > 0 &&
      manager->GetForm(0)->GetId() == AppData::FORMID_GAME) {
    oy += configData_[type_][2];
  }
  // The 240-unit square is centred as soon as one side of the view is larger. A view of 320 by 240
  // moves it 40 right and 0 down; 320 by 200 moves it 40 right and 20 up.
  if (view->GetGameWidth() > LOGICAL_SIZE || view->GetGameHeight() > LOGICAL_SIZE) {
    ox += (view->GetGameWidth() - LOGICAL_SIZE) / 2;
    oy += (view->GetGameHeight() - LOGICAL_SIZE) / 2;
  }
  g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy));
  // The guard resets the origin even when _draw throws.
  ScopeGuard reset([&] { g->SetOrigin(0, 0); });
  _draw(g);
}

void InstallForm::_draw(Ptr<Graphics> g) {
  if (untilActiveHide_ || !Active()) return;
  if (threadState_ == THSTATE_RUN) {
    // The worker gets going while the UI thread rests for the first two frames.
    if (threadFrame_ == 0) FormManagerBase::GetInstance()->DrawAllForms(true);
    if (threadFrame_ < 2) SleepOnUiThread();
    return;
  }
  if (type_ != TYPE_BOOT_WAIT) return;
  Ptr<AppData> app = AppData::GetInstance();
  // The window lands at x = (240 - 212) / 2 = 14 and y = (240 - 102) / 2 = 69. The text point is
  // then 14 + 106 = 120 and 69 + 51 = 120, the middle of the square.
  const int32_t x = (LOGICAL_SIZE - WINDOW_W) / 2;
  const int32_t y = (LOGICAL_SIZE - WINDOW_H) / 2;
  app->DrawWindowBack(g, x, y, WINDOW_W, WINDOW_H);
  app->DrawBoxOrignal(g, x + 5, y + 6, x + 5 + 202, y + 6 + 90);
  g->DrawString(SelkaText::LT(TEXT_WAIT), static_cast<float>(x + 106), static_cast<float>(y + 51),
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, AppData::COLOR_FONT_BLACK);
}

}  // namespace marrowtide::system::form
