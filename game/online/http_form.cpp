/*
 * Runs a caller's operation on a worker thread and brings the outcome back to the UI thread. Init
 * starts the worker, Run calls the connect method and fills the shared ResultData, and Update
 * polls threadState_, pops the form and then calls the result method or shows a dialog. The atomic
 * state is the hand-over point: Error and Exception are written before it changes and may be read
 * only afterwards. The map in ResultData has its own lock.
 */
#include "game/online/http_form.h"

#include "game/form/sub_form.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/resource_manager.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::system::form {

using java::lang::JThread;
using marrowtide::form::SubForm;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::Http;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::Matrix;
using selka::tessel::util::Log;

namespace {

constexpr int32_t DOT_FRAMES = 4;
constexpr int32_t DOTS = 4;
constexpr int32_t SPINNER_BACK = 1;
constexpr int32_t SPINNER_WHEEL = 2;
constexpr float SPINNER_SCALE = 0.5f;
constexpr float SPINNER_STEP_DEGREES = 30.0f;
constexpr int32_t SPINNER_FONT = 10;
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);

String Dots(int32_t frame) {
  // The dots step every 4 frames and start over after 16: frame 13 gives 13 / 4 = 3 dots, frame 16
  // gives 4 % 4 = 0.
  const int32_t count = frame / DOT_FRAMES % DOTS;
  return String::FromUtf16(std::u16string(static_cast<size_t>(count), u'.'));
}

}  // namespace

void HttpForm::ResultData::Add(const String& key, Ref<Object> data) {
  std::lock_guard guard(lock_);
  data_[key] = std::move(data);
}

Ref<Object> HttpForm::ResultData::Get(const String& key) const {
  std::lock_guard guard(lock_);
  auto it = data_.find(key);
  // A missing key and a key stored with null both come back as null; HasKey tells them apart.
  return it == data_.end() ? nullptr : it->second;
}

bool HttpForm::ResultData::HasKey(const String& key) const {
  std::lock_guard guard(lock_);
  return data_.count(key) != 0;
}

std::map<String, Ref<Object>> HttpForm::ResultData::Entries() const {
  std::lock_guard guard(lock_);
  // The map is copied under the lock, so the caller can walk it while the worker still adds
  // entries. The objects in it are shared, not copied.
  return data_;
}

HttpForm::HttpForm(Method connectMethod, Method resultMethod)
    : MyFormBase(FORMID_HTTP),
      connectMethod_(std::move(connectMethod)),
      resultMethod_(std::move(resultMethod)) {}

bool HttpForm::Init() {
  MyFormBase::Init();
  // The state and the result object have to be in place before Start: a quick worker could finish
  // first, and a later write of THSTATE_RUN would wipe out its end state.
  threadState_ = THSTATE_RUN;
  resultData_ = New<ResultData>();
  // The thread's function holds a reference to the form, so the form outlives the worker even when
  // it has left the screen.
  Ref<HttpForm> self(this);
  Ref<JThread> thread = New<JThread>([self] { self->Run(); });
  thread_.Set(thread);
  thread->Start();
  FormBase::SetSoftLabel(u"", u"", u"", u"");
  return true;
}

// The state is written last, after the result data, since the UI thread polls it unlocked.
void HttpForm::Run() {
  Ref<ResultData> data = resultData_;
  try {
    if (connectMethod_) connectMethod_(this, data);
    data->Succeed = true;
    thread_.Set(nullptr);
    threadState_ = THSTATE_SUCCESS;
  } catch (const ::Exception& e) {
    Log::Info(e.ToString());
    data->Error = Http::PopErrorText();
    // A failure outside the HTTP layer leaves no text there; the dialog shows the failure's own.
    if (data->Error.IsNull() || data->Error.IsEmpty()) {
      data->Error = e.Message().IsNull() || e.Message().IsEmpty() ? e.ToString() : e.Message();
    }
    data->Exception = std::current_exception();
    data->Succeed = false;
    thread_.Set(nullptr);
    threadState_ = THSTATE_FAILURE;
  }
}

bool HttpForm::Update() {
  MyFormBase::Update();
  switch (threadState_) {
    case THSTATE_SUCCESS:
      // Clearing the state first makes the outcome count once and stops the spinner. Pop comes
      // before the callback, so a screen pushed by the callback is not pushed ahead of this pop.
      threadState_ = THSTATE_NONE;
      Pop();
      if (resultMethod_) resultMethod_(this, resultData_);
      return true;
    case THSTATE_FAILURE:
      threadState_ = THSTATE_NONE;
      if (Config::PRINT) Log::Info(resultData_->Error);
      Pop();
      // With the dialog the result method is not called at all. A caller that must react to a
      // failure turns ProcessError off and checks Succeed.
      if (ProcessError) {
        FormManagerBase::GetInstance()->Push(SubForm::MakeDialog(resultData_->Error));
        return true;
      }
      if (resultMethod_) resultMethod_(this, resultData_);
      return true;
    default:
      return true;
  }
}

void HttpForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  if (threadState_ != THSTATE_NONE) DrawConnect(g);
}

void HttpForm::DrawConnect(Ptr<Graphics> g) {
  // The origin is put back after the try block, so a drawing error does not shift what is drawn
  // later.
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  try {
    g->SetOrigin(0, 0);
    Ptr<surface::GameView> view = surface::GameView::GetInstance();
    const float x = static_cast<float>(view->GetGameWidth() / 2);
    const float y = static_cast<float>(view->GetGameHeight() / 2);
    const int32_t frames = IApplication::TotalFrames();
    Ptr<selka::tessel::ui::ResourceManager> library = IApplication::GetResource();
    // A pushed matrix turns and scales what is drawn about the point it is drawn at.
    g->PushMatrix(Matrix::ScaleTemporary(SPINNER_SCALE, SPINNER_SCALE));
    library->DrawSeb(g, x, y, SPINNER_BACK);
    // The integer division turns the wheel 30 degrees every second frame, a full turn in 24
    // frames. The back is drawn before this push, so it is scaled but does not turn.
    g->PushMatrix(Matrix::RotateTemporary(static_cast<float>(frames / 2) * SPINNER_STEP_DEGREES));
    library->DrawSeb(g, x, y, SPINNER_WHEEL);
    g->PopMatrix();
    g->PopMatrix();
    g->PushFont(SPINNER_FONT);
    g->SetColor(WHITE);
    const String caption = u"Transmission";
    // Only the caption is measured, so the word stays still while the dots come and go.
    g->DrawString(caption + Dots(frames), x - static_cast<float>(g->StringWidth(caption) / 2) - 7,
                  y - 42);
    g->PopFont();
  } catch (const ::Exception&) {
  }
  g->SetOrigin(originX, originY);
}

}  // namespace marrowtide::system::form
