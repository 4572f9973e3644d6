// The two start-up steps: the creation handler and the first-frame handler.

#include <filesystem>
#include <regex>

#include "host/app/app.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/app/code_module.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/app/splash_screen.h"
#include "library/app/xbox_manager.h"
#include "library/core/java/util/j_random.h"
#include "library/input/action_replay.h"
#include "library/input/canvas.h"
#include "library/io/player_prefs.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/zudovave.h"
#include "library/platform/analytics_tracker.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using native::SelkaPlugin;
using util::Language;

const CodeModule* IApplication::entryAssembly_ = nullptr;

namespace {

// Resource classes of the game are named so; the captured part names the set.
const std::regex RESOURCE_CLASS("^R\\.Framework\\.([a-zA-Z0-9_]+)$");
constexpr int64_t FIXED_STEP_MILLIS = 1000;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void IApplication::BootError(const Exception& e) {
  if (!Config::GUI_DIALOG) {
    Error(e);
    return;
  }
  if (Config::DEBUG) util::Log::Info(e.ToString());
  bootError_ = std::current_exception();
  if (!bootError_) bootError_ = std::make_exception_ptr(e);
}

void IApplication::SetupCamera() {
  screenWidth_ = host::ScreenWidth();
  screenHeight_ = host::ScreenHeight();
  cameraHalfHeight_ = screenHeight_ / 2;
  cameraCenterX_ = screenWidth_ / 2;
  cameraCenterY_ = screenHeight_ / 2;
}

// The desktop keeps its data where the environment says; the development build keeps it apart,
// in a folder named after the product.
void IApplication::ChooseDataPath() {
  std::filesystem::path path = host::DataFolder::DefaultPath();
  if (Config::TESSEL_EDITOR) path /= Config::APPLI_NAME.ToUtf8();
  dataPath_ = String::FromUtf8(path.string());
  if (!host::DataFolder::HasCurrent()) {
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(path));
  }
}

void IApplication::HandleCreate() {
  try {
    BindUiThread();
    created_ = false;
    multiTouch_ = true;
    XboxManager::Create();
    ActionReplay::Create();
    const CodeModule* module = GetEntryAssembly();
    Config::Create(module != nullptr ? module->config : nullptr);
    ChooseDataPath();
    created_ = true;
    if (Config::TESSEL_EDITOR &&
        (ActionReplay::CheckReplayFile() ||
         io::PlayerPrefs::GetString(u"DEVCMD_REPLAY_RECORD", u"off") == u"on")) {
      java::util::JRandom::fix_ = true;
    }
    OnAwake();
    host::phone::Install();
    SelkaPlugin::Init(Language::Get(), Config::PRINT);
    SelkaPlugin::CancelNotifications(true, false);
    SelkaPlugin::SetNotificationBackground(false);
    native::AnalyticsTracker::Setup();
    if (!Config::FULLSCREEN) SelkaPlugin::Fullscreen(false);
    SetupCamera();
    Canvas::GetInstance()->SetDisplayCurrent(this);
    platform_ = SelkaPlugin::GetModel();
    defaultOrientation_ = orientation_;
    ActionReplay::Init();
    OnCreate();
    LoadResourceSets();
    Language::SetTranslateEnable(Config::TRANSLATE && Config::LANG_EN_ENABLE);
    if ((Config::SPLASH == -1 || Config::SPLASH == 1) &&
        Config::APPLI_TYPE == Config::APPLITYPE_STEAM) {
      splash_ = SplashScreen::Start();
    }
  } catch (const Exception& e) {
    BootError(e);
  }
}

// Every resource class of the game gets its set; the library's own set is optional.
void IApplication::LoadResourceSets() {
  const CodeModule* module = GetEntryAssembly();
  if (module != nullptr) {
    for (const CodeModule::ResourceClass& type : module->resourceClasses) {
      std::smatch match;
      if (!std::regex_match(type.fullName, match, RESOURCE_CLASS)) continue;
      Ref<ui::ResourceManager> set = New<ui::ResourceManager>();
      set->Load(*module, String::FromUtf8(Lower(match[1].str())));
      type.setResource(set);
    }
  }
  try {
    Ref<ui::ResourceManager> library = New<ui::ResourceManager>();
    library->LoadLibrary(LIBRARY_RESOURCE_SET);
    for (const Ref<Image>& image : library->img) {
      if (image) image->SetExpiration(true, LIBRARY_IMAGE_EXPIRY_FRAMES);
    }
    R::Library::Zudovave::SetResource(library);
  } catch (const Exception&) {
  }
}

void IApplication::HandleFirstFrame() {
  try {
    Language::Init();
    if (!Config::FULLSCREEN) SelkaPlugin::Fullscreen(false);
    fixedStepMillis_ = FIXED_STEP_MILLIS;
    SetupCamera();
    OnStart();
    host::SetScreenNeverSleeps(true);
    HandleFocus(true);
    if (Config::USE_ADVERTISING_ID) {
      updateAdvertisingId_ = true;
      SelkaPlugin::StartAdvertisingId();
    }
    visible_ = true;
  } catch (const Exception& e) {
    BootError(e);
  }
}

void IApplication::CopyDirectory(const String& src, const String& dst) {
  const std::filesystem::path from(src.ToUtf8());
  if (!std::filesystem::exists(from)) return;
  const std::filesystem::path to(dst.ToUtf8());
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    if (entry.is_regular_file()) {
      std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    if (entry.is_directory()) {
      CopyDirectory(String::FromUtf8(entry.path().string()),
                    String::FromUtf8((to / entry.path().filename()).string()));
    }
  }
}

}  // namespace selka::tessel::ui
