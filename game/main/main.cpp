#include "game/main/main.h"

#include <exception>

#include "game/boot/boot_form.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/model/world/map/map_drawers.h"
#include "game/native/app_plugin.h"
#include "game/online/sp_form.h"
#include "game/state/app_data.h"
#include "game/state/jingle.h"
#include "host/app/app.h"
#include "library/app/dialog.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/j_random.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/lang/language.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::main {

using form::FormManager;
using selka::common::cfg::Config;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::RecordStore;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Dialog;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::SoundBase;
using selka::tessel::util::JarInflater;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;

namespace {

// The logical screen of the game.
constexpr int32_t VIEWPORT_WIDTH = 240;
constexpr int32_t VIEWPORT_HEIGHT = 280;
// The data archive: record 0 of the resource store.
constexpr int32_t DATA_ARCHIVE = 0;

bool HasLiveScreen(Ptr<FormManagerBase> manager) {
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    if (manager->GetForm(i)->GetProcessMode() != FormManagerBase::MODE_FINISH) return true;
  }
  return false;
}

// One row a line, one cell a tab-separated field.
Language::Table SplitTable(const Array<String>& lines, bool lineBreaks) {
  Language::Table table(lines.Length());
  for (int32_t i = 0; i < lines.Length(); ++i) {
    String line = lines[i];
    if (lineBreaks) line = StringUtil::Replace(line, u"\\n", u"\n");
    table[i] = StringUtil::Split(line, u"\t", false, false, false);
  }
  return table;
}

}  // namespace

Main::Main() { IApplication::Init(this); }

Main::~Main() = default;

Ptr<Main> Main::GetInstance() { return Cast<Main>(IApplication::GetCurrentApp()); }

void Main::OnCreate() {
  IApplication::OnCreate();
  // Both generators of the game's chances start from the clock as the application starts, not at
  // their first draw, whose moment depends on how long the loading took: a game started at the
  // same time draws the same numbers.
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  ext::util::Lib::random().SetSeed(now);
  AppData::Randomize(now);
  native::AppPlugin::Init(Language::Get(), Config::PRINT);
  SetViewport(VIEWPORT_WIDTH, VIEWPORT_HEIGHT);
  Ptr<AppData> app = AppData::GetInstance();
  game::map::RegisterMapDrawers(app);
  Canvas::GetInstance()->SetBackground(Graphics::GetColorOfRGB(0, 0, 0));
  Ptr<FormManager> manager = FormManager::GetInstance();
  Canvas::GetInstance()->SetDisplayCurrent(this);
  manager->ChangeCurrentForm(app->frmBoot_, false);
  LoadTextTables();
}

// The translation tables come with the data; without them the game starts in its own texts.
void Main::LoadTextTables() {
  Ref<JarInflater> jar;
  try {
    jar = New<JarInflater>(RecordStore::ReadRecord(SaveIds::RS_RESOURCE, DATA_ARCHIVE));
    ScopeGuard close([&] { jar->Close(); });
    Array<String> softKeys = StringUtil::LoadStringArray(jar, u"softkey.txt");
    if (!softKeys.IsNull()) Language::SetSoftLabelTable(SplitTable(softKeys, false));
    Array<String> texts = StringUtil::LoadStringArray(jar, u"text.txt");
    if (!texts.IsNull()) Language::SetTextTable(SplitTable(texts, true));
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

void Main::OnUpdate() {
  try {
    RunFrame();
  } catch (const selka::tessel::util::NotPermitException& e) {
    OnPermissionRefused(e);
  } catch (const Exception& e) {
    OnFrameError(e, std::current_exception());
  }
}

void Main::RunFrame() {
  Ptr<FormManager> manager = FormManager::GetInstance();
  manager->SetTargetFps(TARGET_FPS);
  manager->Execute();
  Jingle::Advance();
  ApplyDebugFrameRate();
  host::SetVSyncCount(0);
  host::SetTargetFrameRate(manager->GetTargetFps());
}

void Main::ApplyDebugFrameRate() {
  Ptr<FormManager> manager = FormManager::GetInstance();
  const int32_t keys = Canvas::GetInstance()->GetKeyState();
  if (Config::FPS_UNLIMITED && Config::DEBUG) manager->SetTargetFps(FPS_UNLIMITED_RATE);
  if (Config::DEBUG_FAST && Config::DEBUG && (keys & KeyBits::KEY_4) != 0) {
    manager->SetTargetFps(FPS_FAST_RATE);
  }
  if (Config::DEBUG_SLOW && (keys & KeyBits::KEY_ASTERISK) != 0) {
    manager->SetTargetFps(FPS_SLOW_RATE);
  }
}

// Without its storage the game cannot run: it says so and ends, and logs nothing.
void Main::OnPermissionRefused(const selka::tessel::util::NotPermitException& e) {
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"確認");
  dialog->SetText(Language::TranslateText(u"起動できません。", true) + u"<br>" +
                  e.DisplayMessage());
  dialog->Show();
  Ptr<FormManager> manager = FormManager::GetInstance();
  manager->RemoveAllForms();
  if (!HasLiveScreen(manager)) Terminate();
}

// An error that escaped the frame ends the game with a dialog. While a game is in progress the
// error and the screens go into the crash log first; holding # opens the support screen, from
// which the player can send a report.
void Main::OnFrameError(const Exception& e, std::exception_ptr error) {
  Log::Info(&e);
  if (AppData::GetInstance()->save_) WriteCrashLog(e);
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"ｴﾗｰ");
  String text = Language::TranslateText(u"エラーが発生しました。", true);
  if (Config::DEBUG) text = text + u"<br>" + e.ToString();
  dialog->SetText(text);
  dialog->Show();
  const int32_t keys = Canvas::GetInstance()->GetKeypadState();
  Ptr<FormManager> manager = FormManager::GetInstance();
  manager->RemoveAllForms();
  if ((keys & KeyBits::KEY_POUND) != 0) manager->Push(New<form::SpForm>(error));
  if (!HasLiveScreen(manager)) Terminate();
}

void Main::WriteCrashLog(const Exception& e) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<FormManager> manager = FormManager::GetInstance();
  Array<String> screens(manager->GetFormsNum());
  for (int32_t i = 0; i < screens.Length(); ++i) {
    Ptr<FormBase> form = manager->GetForm(i);
    screens[i] = form ? form->ToString() : String(u"");
  }
  Array<String>& texts = app->sysSave_->strs;
  texts[AppData::SYSSAVES_ERROR] =
      AppendCrashLog(texts[AppData::SYSSAVES_ERROR], e.ToString(), screens);
  try {
    app->SaveSystem();
  } catch (const Exception&) {
    // The dialog matters more than the log.
  }
}

String Main::AppendCrashLog(const String& log, const String& error, const Array<String>& screens) {
  String text = log + error + u":";
  for (int32_t i = 0; i < screens.Length(); ++i) text = text + screens[i] + u"\n";
  if (text.Length() > CRASH_LOG_MAX)
    text = String::FromUtf16(text.View().substr(text.Length() - CRASH_LOG_MAX));
  return text;
}

void Main::OnDraw() {
  try {
    FormManager::GetInstance()->OnDraw();
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

// The game adds nothing to the application's own handling of a pause and a resume.
void Main::OnResume() {}

void Main::OnSuspend() {}

void Main::OnDestroy() { native::AppPlugin::Finish(); }

Ptr<FormManagerBase> Main::GetFormManager() { return FormManager::GetInstance(); }

void Main::SetJingle(Ptr<SoundBase> sound, int32_t wait) { Jingle::Set(sound, wait); }

Ptr<SoundBase> Main::GetJingle() { return Jingle::Get(); }

}  // namespace marrowtide::main
