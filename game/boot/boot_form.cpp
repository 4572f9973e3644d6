// The boot screen on the UI thread: the system save, the service session, the loader's start,
// the per-frame poll of the loader and the harbour scene with its gauge.

#include "game/boot/boot_form.h"

#include <functional>

#include "game/boot/title_form.h"
#include "game/ext/lib.h"
#include "game/ext/thread_load_resource.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/online/selka_service.h"
#include "game/state/app_data.h"
#include "game/state/save_backup.h"
#include "game/surface/game_view.h"
#include "host/audio/audio.h"
#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using Graphics = selka::tessel::ui::Graphics;
using ext::util::Lib;
using ext::util::ThreadLoadResource;
using main::AppData;
using main::Rgb;
using main::SaveBackup;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::io::Storage;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Dialog;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using selka::tessel::util::Log;
using surface::GameView;

namespace {

// A first start reserves the ten records of store 0.
constexpr int32_t FIRST_RECORDS = 10;
constexpr int32_t SYSTEM_RECORD_SIZE = 5120;
// The service session's network level.
constexpr int32_t NETWORK_LEVEL = 2;
// The settings that name the service's hosts; both default to none.
constexpr std::string_view KEY_SERVICE_DEV_HOST = "service_dev_host";
constexpr std::string_view KEY_SERVICE_HOST = "service_host";
// The review page of this title, below the review host of the settings.
constexpr char16_t REVIEW_QUERY[] = u"/?gid=100&action=write-review";
// The key-repeat and double-press intervals of the game, in frames.
constexpr int32_t KEY_REPEAT_FRAMES = 10;
constexpr int32_t KEY_DOUBLE_FRAMES = 4;
// The scene is drawn 240 wide at the bottom of the surface.
constexpr int32_t SCENE_SIZE = 240;
// The sprite records' entries.
constexpr int32_t SP_IMAGE = Seb::SP_TEX_ID;
constexpr int32_t SP_U = Seb::SP_U;
constexpr int32_t SP_V = Seb::SP_V;
constexpr int32_t SP_W = Seb::SP_W;
constexpr int32_t SP_H = Seb::SP_H;
constexpr int32_t SP_X = Seb::SP_TRANS_X;
constexpr int32_t SP_Y = Seb::SP_TRANS_Y;
constexpr int32_t SP_FLIP_H = Seb::SP_REVERS_U;
constexpr int32_t SP_FLIP_V = Seb::SP_REVERS_V;
// The bobbing of the scene's parts, a step every few frames.
constexpr int32_t BOB_CLOUD[4] = {0, 1, 2, 1};
constexpr int32_t BOB_SHIP[4] = {0, 1, 0, -1};
constexpr int32_t BOB_WAVE[4] = {0, -1, -2, -1};
// How many frames a wave takes to move one pixel, for waves 1, 2 and 3.
constexpr int32_t WAVE_PACE[3] = {7, 5, 3};
// How often a sleep of the UI thread looks at its task queue: the loader waits for each of its
// calls to the UI thread, so a short slice keeps it moving.
constexpr int64_t SERVE_SLICE_MS = 1;

// An animation frame of a sheet; a sheet without frames stays at its first.
int32_t FrameOf(int32_t count, Ptr<Seb> sheet) {
  const int32_t frames = sheet->GetMaxFrame();
  return frames > 0 ? count % frames : 0;
}

// The kind of the scene part at each place of the layout sheet; later places are still clouds.
int32_t LayoutKind(int32_t place) {
  static constexpr int32_t KINDS[] = {
      BootForm::TYPE_STOP_CLOUD, BootForm::TYPE_STOP_CLOUD, BootForm::TYPE_STOP_CLOUD,
      BootForm::TYPE_STOP_CLOUD, BootForm::TYPE_MOVE_CLOUD, BootForm::TYPE_MOVE_CLOUD,
      BootForm::TYPE_SHIP,       BootForm::TYPE_SEA_GULL,   BootForm::TYPE_WAVE_1,
      BootForm::TYPE_WAVE_2,     BootForm::TYPE_WAVE_3,     BootForm::TYPE_CASKET,
      BootForm::TYPE_SEA_SELKA};
  if (place < static_cast<int32_t>(std::size(KINDS))) return KINDS[place];
  return BootForm::TYPE_STOP_CLOUD;
}

bool IsWave(int32_t kind) {
  return kind == BootForm::TYPE_WAVE_1 || kind == BootForm::TYPE_WAVE_2 ||
         kind == BootForm::TYPE_WAVE_3;
}

// Leaves the processor to the loader. The loader waits for the UI thread dozens of times, so the
// sleep serves the UI task queue meanwhile. It ends early once `done` holds.
void SleepServing(
    int64_t ms, const std::function<bool()>& done = [] { return false; }) {
  IApplication::GetCurrentApp()->Wait(done, SERVE_SLICE_MS, ms);
}

String ServiceHost(bool development) {
  return Settings::Global().GetString(development ? KEY_SERVICE_DEV_HOST : KEY_SERVICE_HOST, u"");
}

}  // namespace

Ref<Object> BootForm::classLoad_;

BootForm::BootForm() : MyFormBase(AppData::FORMID_BOOT) {}

BootForm::~BootForm() = default;

String BootForm::ToString() const { return u"BootForm:" + String::FromInt(GetState()); }

bool BootForm::Init() {
  MyFormBase::Init();
  LoadSystem();
  Init2();
  return true;
}

// A damaged system save is restored from its backup; without a usable backup the game starts
// with the default settings.
void BootForm::LoadSystem() {
  Ptr<AppData> app = AppData::GetInstance();
  try {
    if (!app->LoadSystem(nullptr)) InitApp();
    return;
  } catch (const Exception& e) {
    Log::Info(&e);
  }
  if (SaveBackup::Restore(SaveIds::RSSYS_SYSSAVE,
                          [&](const Array<int8_t>& data) { app->LoadSystem(data); }))
    return;
  app->InitSystemSaveData();
  app->SaveSystem();
}

void BootForm::InitApp() {
  Ref<RecordStore> store = RecordStore::OpenRecordStore(SaveIds::RS_SYSTEM);
  {
    ScopeGuard close([&] { store->CloseRecordStore(); });
    const int32_t first = store->GetNumRecords();
    for (int32_t i = 0; i < FIRST_RECORDS; ++i) {
      // The store ignores the size; it is what a phone would reserve.
      const int32_t id = first + i;
      const int32_t size = id % 5 == 0
                               ? SYSTEM_RECORD_SIZE
                               : store->GetSizeAvailable() / 4 - RecordStore::GetRecordInfoSize();
      store->AddRecord(size);
    }
  }
  Ptr<AppData> app = AppData::GetInstance();
  app->InitSystemSaveData();
  app->SaveSystem();
}

void BootForm::Init2() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<online::SelkaService> service = online::SelkaService::GetInstance();
  service->Init(VERSION, ServiceHost(true), ServiceHost(false),
                app->sysSave_->bins[AppData::SYSSAVEB_SELKA_SERVICE], NETWORK_LEVEL);
  Lib::SetHost(ServiceHost(Config::DEBUG));
  SetBackupMethod();
  selka::tessel::system::SelkaBase::SetOfflineMode(true);
  Graphics::SetOutlineWidth(0.5f);

  apdat_ = app;
  canvas_ = Canvas::GetInstance();
  formMan_ = FormManager::GetInstance();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  canvas->DecideKeyState();
  canvas->SetKeyRepeatInterval(KEY_REPEAT_FRAMES);
  canvas->SetKeyDoubleInterval(KEY_DOUBLE_FRAMES);
  canvas->RegistBackSoftLabel(u"閉じる");
  canvas->RegistBackSoftLabel(u"終了");

  // The sound set's clips wait for their first use, or for the title's first frame, before the
  // background decodes them: the decoding takes as much of the processor as the load itself.
  host::audio::HoldBackgroundDecoding(true);
  resLoad_ = New<ResourceManager>();
  resLoad_->Load(Storage::Read(3, false, u"load.dat"), 3);
  Graphics::SetAutoTextLayout(true);

  bowWait_ = 0;
  shownState_ = -1;
  selectPressed_ = false;
  ChangeState(STATE_BOOT);
  error_.Set(nullptr);
  StartLoader();
  BuildLayout();
  IApplication::SetScreenLimit(true);
  Config::URL_REVIEW = Settings::Global().GetString(Config::KEY_REVIEW_BASE, u"") + REVIEW_QUERY;
}

// The cloud backup holds the system save, the first slot's manual save and the package name,
// and only while a game is in progress.
void BootForm::SetBackupMethod() {
  online::SelkaService::GetInstance()->SetBackupMethod([]() -> Array<int8_t> {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app->save_ || !app->player_) return nullptr;
    Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
    using selka::tessel::util::StreamUtil;
    using selka::tessel::io::ToSigned;
    StreamUtil::Write(
        os, ToSigned(RecordStore::ReadRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SYSSAVE)), true);
    StreamUtil::Write(
        os, ToSigned(RecordStore::ReadRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SAVE1)), true);
    const std::string package = IApplication::GetCurrentApp()->GetPackageName().ToUtf8();
    Array<int8_t> name(static_cast<int32_t>(package.size()));
    for (int32_t i = 0; i < name.Length(); ++i) name[i] = static_cast<int8_t>(package[i]);
    StreamUtil::Write(os, name, true);
    os->Flush();
    return bytes->ToByteArray();
  });
}

void BootForm::StartLoader() {
  Ref<java::lang::JThread> thread = New<java::lang::JThread>(Ptr<BootForm>(this));
  th_.Set(thread);
  thread->Start();
}

void BootForm::BuildLayout() {
  layout_.clear();
  Array<Array<int32_t>> sprites = resLoad_->seb[RESLOAD_LAYOUT]->GetSprites(0);
  for (int32_t place = 0; place < sprites.Length(); ++place) {
    Array<int32_t> state(END);
    state[TYPE] = LayoutKind(place);
    layout_.push_back({state, sprites[place].Clone()});
  }
}

void BootForm::ChangeState(int32_t state) { state_.store(state, std::memory_order_release); }

bool BootForm::Finish() {
  if (resLoad_) resLoad_->Dispose();
  resLoad_ = nullptr;
  return true;
}

// ---- the frame ----

bool BootForm::Update() {
  MyFormBase::Update();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const int32_t state = GetState();
  // The loader only publishes its state; the labels and the text counter follow it here.
  if (state != shownState_) {
    shownState_ = state;
    Array<String> labels = AppData::softLabels_();
    FormBase::SetSoftLabel(labels[AppData::SOFT_NONE], labels[AppData::SOFT_NONE], nullptr,
                           nullptr);
    frame_ = 0;
  }
  if (bowWait_.load(std::memory_order_acquire) > 0 && canvas->GetKeyPulse(KeyBits::KEY_SELECT)) {
    selectPressed_.store(true, std::memory_order_release);
  }
  if (canvas->GetKeyPulse(KeyBits::KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
  frame_ = (frame_ + 1) % 16;
  switch (state) {
    case STATE_FINISH:
      EnterTitle();
      break;
    case STATE_ERROR:
      ShowError();
      break;
    default:
      // A loader that finishes during the sleep ends it, and the title follows in this update
      // rather than after one more frame of the full gauge.
      SleepServing(ROUND_MS, [this] { return GetState() == STATE_FINISH; });
      if (GetState() == STATE_FINISH) EnterTitle();
      break;
  }
  return true;
}

void BootForm::EnterTitle() {
  Lib::AccessCounter(u"boot");
  FormManager::GetInstance()->ChangeCurrentForm(AppData::GetInstance()->frmTitle_, false);
  SleepServing(ROUND_MS);
}

// With the common set loaded the error is the game's own dialog, and it comes back while the
// boot screen is on top; before that only the library's dialog can be shown, and the game ends.
// The game's dialog draws its frame from the window set, so a window archive that failed to load
// leaves the library's dialog too: the game's would raise in every frame and show nothing.
void BootForm::ShowError() {
  const String text = error_.Get();
  const bool network = selka::tessel::io::Http::GetErrorCode() == -1;
  Ptr<AppData> app = AppData::GetInstance();
  if (app->resCom_ && app->resWindow_) {
    FormBase::Push(network ? SubForm::MakeNoMymenu(text) : SubForm::MakeDialog(text));
    return;
  }
  Ref<Dialog> dialog = New<Dialog>(network ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, u"ｴﾗｰ");
  dialog->SetText(text);
  if (dialog->Show() == Dialog::BUTTON_YES && network) Canvas::OpenBrowser(Config::URL_SITE);
  Ptr<FormManager> manager = FormManager::GetInstance();
  manager->RemoveAllForms();
  IApplication::GetCurrentApp()->Terminate();
}

// ---- drawing ----

String BootForm::LoadingText() {
  String text = LT(u"ｱﾌﾟﾘ起動中");
  if (bowWait_.load(std::memory_order_acquire) == 0) {
    for (const int32_t step : {4, 8, 12}) {
      if (step < frame_) text = text + u".";
    }
  }
  return text;
}

void BootForm::Draw(Ptr<Graphics> g) {
  java::lang::JThread::Yield();
  MyFormBase::Draw(g);
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth();
  const int32_t h = view->GetGameHeight();
  g->FillRect(0, 0, w + 1, h / 2, Rgb(24, 175, 193));
  g->FillRect(0, h / 2, w + 1, h / 2, Rgb(28, 198, 201));
  g->SetOrigin((w - SCENE_SIZE) / 2, h - SCENE_SIZE);
  if (GetState() == STATE_BOOT) return;
  LoadBox(g, LoadingText(), loadCnt_.load(std::memory_order_acquire),
          loadMax_.load(std::memory_order_acquire));
}

void BootForm::LoadBox(Ptr<Graphics> g, const String& text, int32_t cnt, int32_t num) {
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth();
  const int32_t h = view->GetGameHeight();
  const int32_t a = g->GetOriginX();
  g->SetSharpnessEnable(true, true, 48, 48);
  ScopeGuard sharp([&] { g->SetSharpnessEnable(false); });
  DrawBackground(g, a, h);
  g->FillRect(-a, 164, w, 76, Rgb(28, 198, 201));
  // The wave bands follow each other in the layout and share one fill, as the copies of each band
  // do: a fill ends with a clear of the whole screen's depths, which costs a software rasteriser
  // as much as a picture of the whole screen, and so it ends once a frame rather than once a band.
  bool waves = false;
  for (size_t place = 0; place < layout_.size(); ++place) {
    const bool wave = IsWave(layout_[place].state[TYPE]);
    if (wave && !waves) g->BeginFill();
    if (!wave && waves) g->EndFill();
    waves = wave;
    DrawPart(g, layout_[place], static_cast<int32_t>(place), a, w);
  }
  if (waves) g->EndFill();

  // Measured up to the dots, so that the growing dots do not move the text.
  const std::u16string_view units = text.View();
  const size_t dot = units.find(u'.');
  const String measured =
      dot == std::u16string_view::npos ? text : String::FromUtf16(units.substr(0, dot));
  const int32_t x = 120 - g->GetFont()->StringWidth(measured) / 2;
  g->DrawString(text, x, 201, Graphics::ANCHOR_TOP_LEFT, Rgb(69, 135, 136));
  g->DrawString(text, x, 200, Graphics::ANCHOR_TOP_LEFT, Rgb(216, 254, 255));

  Lib::DrawMater(g, resLoad_, RESLOAD_GAUGE, 120, 215, Lib::GetRatio(cnt, num),
                 ThreadLoadResource::LOAD_ATLAS_COLOR());
  resLoad_->DrawSeb(g, 120, 227, RESLOAD_COMPANY);
}

void BootForm::DrawBackground(Ptr<Graphics> g, int32_t a, int32_t h) {
  Array<Array<int32_t>> parts = resLoad_->seb[RESLOAD_BACK]->GetSprites(0);
  for (int32_t place = 0; place < parts.Length(); ++place) {
    Array<int32_t> r = parts[place];
    if (r[SP_IMAGE] < 0) continue;
    const int32_t flip = r[SP_FLIP_H] + 2 * r[SP_FLIP_V];
    if (flip != 0) g->SetFlipMode(flip);
    const int32_t x = place == 0 ? r[SP_X] - a : r[SP_X] + a;
    g->DrawScaledImage(resLoad_->GetImage(r[SP_IMAGE]), x, r[SP_Y], r[SP_W] + a, h, r[SP_U],
                       r[SP_V], r[SP_W], r[SP_H]);
    if (flip != 0) g->SetFlipMode(Graphics::FLIP_NONE);
  }
}

void BootForm::DrawPart(Ptr<Graphics> g, LayoutPart& part, int32_t place, int32_t a, int32_t w) {
  Array<int32_t> s = part.state;
  Array<int32_t> r = part.sprite;
  auto plain = [&](int32_t x, int32_t y) {
    if (r[SP_IMAGE] < 0) return;
    g->DrawImage(resLoad_->GetImage(r[SP_IMAGE]), x, y, r[SP_U], r[SP_V], r[SP_W], r[SP_H]);
  };
  const int32_t kind = s[TYPE];
  switch (kind) {
    case TYPE_STOP_CLOUD: {
      const int32_t x = r[SP_X] + s[OFF_X];
      const int32_t y = r[SP_Y] + s[OFF_Y];
      plain(x, y);
      if (a > 100 && place == 2) {
        plain(x - 200, y + 30);
        plain(x + 300, y + 30);
      }
      break;
    }
    case TYPE_MOVE_CLOUD: {
      s[FRAME] += 1;
      s[OFF_Y] = BOB_CLOUD[(s[FRAME] / 8) % 4];
      const int32_t x = r[SP_X] + s[OFF_X];
      const int32_t y = r[SP_Y] + s[OFF_Y];
      if (a > 20) {
        plain(x - 240, y + 30);
        plain(x + 240, y + 30);
      }
      plain(x, y);
      break;
    }
    case TYPE_SHIP:
      s[FRAME] += 1;
      s[OFF_Y] = BOB_SHIP[(s[FRAME] / 6) % 4];
      plain(r[SP_X] + s[OFF_X], r[SP_Y] + s[OFF_Y]);
      break;
    case TYPE_SEA_GULL: {
      s[FRAME] += 1;
      Ptr<Seb> gull = resLoad_->seb[RESLOAD_SEA_GULL];
      resLoad_->DrawSeb(g, r[SP_X] + s[OFF_X], r[SP_Y] + s[OFF_Y], RESLOAD_SEA_GULL,
                        FrameOf(s[FRAME] / 6, gull));
      break;
    }
    case TYPE_WAVE_1:
    case TYPE_WAVE_2:
    case TYPE_WAVE_3: {
      const int32_t wave = kind - TYPE_WAVE_1;
      const int32_t width = r[SP_W];
      s[FRAME] += 1;
      s[OFF_X] = width > 0 ? (s[FRAME] / WAVE_PACE[wave]) % width : 0;
      const int32_t bob = BOB_WAVE[(s[FRAME] / 6) % 4];
      s[OFF_Y] = kind == TYPE_WAVE_2 ? -bob : bob;
      if (r[SP_IMAGE] < 0 || width < 1) break;
      const int32_t x = r[SP_X] + s[OFF_X];
      const int32_t y = r[SP_Y] + s[OFF_Y];
      // The copies lie side by side and never overlap, so the whole band is one fill: the
      // fill of each copy nests in it, and the band is sent to the screen once, not per copy.
      g->BeginFill();
      ScopeGuard band([&] { g->EndFill(); });
      // Within the fill that the bands share, the corners of each band meet only each other.
      g->ClearGravityPoints();
      for (int32_t k = -(a + 1); k <= w / width + 1; ++k) {
        g->BeginFill();
        plain(x + k * width, y);
        g->EndFill();
      }
      break;
    }
    case TYPE_CASKET:
      plain(r[SP_X] + s[OFF_X], r[SP_Y] + s[OFF_Y]);
      break;
    case TYPE_SEA_SELKA: {
      s[FRAME] += 1;
      s[OFF_Y] = BOB_CLOUD[(s[FRAME] / 6) % 4];
      Ptr<Seb> figure = resLoad_->seb[RESLOAD_SEA_SELKA];
      resLoad_->DrawSeb(g, r[SP_X] + s[OFF_X], r[SP_Y] + s[OFF_Y], RESLOAD_SEA_SELKA,
                        FrameOf(s[FRAME], figure));
      break;
    }
    default:
      break;
  }
}

}  // namespace marrowtide::form
