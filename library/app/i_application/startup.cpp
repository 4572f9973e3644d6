// The two start-up steps: the creation handler and the first-frame handler.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "host/app/app.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/app/application_manager.h"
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

// The running package's module wins over the fixed entry module. Both may be null, so callers test
// the result.
const CodeModule* IApplication::GetEntryAssembly() {
  return ApplicationManager::currentAssembly_ != nullptr ? ApplicationManager::currentAssembly_
                                                         : entryAssembly_;
}

namespace {

// Resource classes of the game are named so; the captured part names the set.
const std::regex RESOURCE_CLASS("^R\\.Framework\\.([a-zA-Z0-9_]+)$");
constexpr int64_t FIXED_STEP_MILLIS = 1000;

std::string Lower(std::string text) {
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// With GUI_DIALOG the failure is stored instead of shown, and from then on HandlePause and
// HandleFocus return at once. Otherwise Error shows it and terminates.
void IApplication::BootError(const Exception& e) {
  if (!Config::GUI_DIALOG) {
    Error(e);
    return;
  }
  if (Config::DEBUG) util::Log::Info(e.ToString());
  // Inside a catch block this keeps the exception with its real type. Called from elsewhere it
  // yields null, and the next line stores a copy typed as plain Exception.
  bootError_ = std::current_exception();
  if (!bootError_) bootError_ = std::make_exception_ptr(e);
}

// Run at creation and again at the first frame, so a screen size that changed in between is picked
// up.
void IApplication::SetupCamera() {
  screenWidth_ = host::ScreenWidth();
  screenHeight_ = host::ScreenHeight();
  cameraHalfHeight_ = screenHeight_ / 2;
  cameraCenterX_ = screenWidth_ / 2;
  cameraCenterY_ = screenHeight_ / 2;
}

// The desktop keeps its data where the environment says; the development build keeps it apart,
// in a folder named after the product; iOS chooses between its old and new places.
void IApplication::ChooseDataPath() {
  std::filesystem::path path = host::DataFolder::DefaultPath();
  if (Config::TESSEL_EDITOR) {
    path /= Config::APPLI_NAME.ToUtf8();
  } else if (Config::Platform() == common::cfg::Platforms::iOS) {
    path = ChooseIosDataPath(path);
    if (Config::PRINT) util::Log::Info(u"[DataPath] " + String::FromUtf8(path.string()));
  }
  dataPath_ = String::FromUtf8(path.string());
  // A data folder that is already set is left alone, while dataPath_ takes the path chosen here in
  // either case.
  if (!host::DataFolder::HasCurrent()) {
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(path));
  }
}

namespace {

void IosLog(const String& text) {
  if (Config::PRINT) util::Log::Info(text);
}

// The prefix brings the opening bracket, so "Load[" and a path come out as Load[path].
String Bracketed(const char16_t* prefix, const std::filesystem::path& path) {
  return String::FromUtf16(prefix) + String::FromUtf8(path.string()) + u"]";
}

std::vector<std::filesystem::path> SubFolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> dirs;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_directory()) dirs.push_back(entry.path());
  }
  // Directory iteration has no defined order. Sorting makes the choice in FolderOfOlderVersion the
  // same on every start.
  std::sort(dirs.begin(), dirs.end());
  return dirs;
}

bool HasSubFolders(const std::filesystem::path& folder) {
  // The existence test must come first, because iterating a missing folder throws. Plain files do
  // not count as content here.
  return std::filesystem::exists(folder) && !SubFolders(folder).empty();
}

// The folder that "ppName.inf" remembers, or the folder named after the game when there is no
// such file or it cannot be read.
std::filesystem::path RememberedFolder(const std::filesystem::path& persistent,
                                       const std::filesystem::path& named) {
  const std::filesystem::path nameFile = persistent / "ppName.inf";
  try {
    if (!std::filesystem::exists(nameFile)) {
      IosLog(u"persistent    None[ppName.inf]");
      return named;
    }
    std::ifstream in(nameFile, std::ios::binary);
    // The whole file is the folder name, so a line break at its end would become part of the path.
    // FolderOfOlderVersion writes it without one.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::filesystem::path candidate = persistent / text;
    IosLog(Bracketed(u"persistent    Load[", candidate));
    return candidate;
  } catch (const std::exception& e) {
    IosLog(u"保存セーブデータパスの適用に失敗しました。" + String::FromUtf8(e.what()));
    return named;
  }
}

// The folder that an older version saved in, when the remembered one is gone: the one folder
// beside the engine's own (`engineFolder`), or with one folder alone the folder of the old save
// name or "gm" and the game's number. It is remembered in "ppName.inf" for the next start.
std::filesystem::path FolderOfOlderVersion(const std::filesystem::path& persistent,
                                           std::filesystem::path candidate,
                                           const char* engineFolder) {
  namespace fs = std::filesystem;
  try {
    const std::vector<fs::path> dirs = SubFolders(persistent);
    fs::path effective;
    for (size_t i = 0; i < dirs.size(); ++i) {
      IosLog(u"    dirs[" + String::FromInt(static_cast<int64_t>(i)) + u"] " +
             String::FromUtf8(dirs[i].string()) + u"]");
      // The last folder in sorted order that is not the engine's wins. It is used below when there
      // are exactly one or two folders.
      if (dirs[i].filename() != engineFolder) {
        effective = dirs[i];
        IosLog(Bracketed(u"    effectivePath    Set[", effective));
      }
    }
    // Two folders, say the engine's and one other, leave no doubt about which holds the saves.
    // With none, or with three or more, the candidate passed in stands.
    if (dirs.size() == 2 && !effective.empty()) {
      candidate = effective;
      IosLog(Bracketed(u"persistent = effectivePath[", candidate));
    } else if (dirs.size() == 1) {
      const fs::path gm = persistent / ("gm" + std::to_string(Config::PID));
      IosLog(Bracketed(u"persistent = gmPath[", gm));
      const std::string old = Config::OLD_SAVENAME.ToUtf8();
      const std::string name = effective.string();
      // A suffix test on the full path: with the old name "save", a single folder /docs/save is
      // kept. If that folder is the engine's own, effective is empty and "gm" plus the number is
      // taken, such as gm12 for PID 12.
      const bool oldName = !effective.empty() && !old.empty() && name.size() >= old.size() &&
                           name.compare(name.size() - old.size(), old.size(), old) == 0;
      candidate = oldName ? effective : gm;
    }
    // Written whichever way the choice went, so that RememberedFolder finds the name at the next
    // start.
    std::ofstream out(persistent / "ppName.inf", std::ios::binary | std::ios::trunc);
    out << candidate.filename().string();
    IosLog(Bracketed(u"persistent    Write[", candidate.filename()));
  } catch (const std::exception& e) {
    // A failure is logged and not passed on. If just the write failed, the folder already chosen
    // is still returned.
    IosLog(u"新しいセーブデータパスの適用に失敗しました。" + String::FromUtf8(e.what()));
  }
  return candidate;
}

}  // namespace

// The candidate is the folder that an older version of the game saved in, remembered in
// "ppName.inf"; with iCloud it is the data folder, else the Application Support folder is, and
// whatever the other one holds moves over once.
std::filesystem::path IApplication::ChooseIosDataPath(const std::filesystem::path& persistent) {
  namespace fs = std::filesystem;
  const fs::path named = persistent / Config::APPLI_NAME.ToUtf8();
  std::string cache = fs::temp_directory_path().string();
  // The support folder is derived from the temporary path: /Library/Caches becomes
  // /Library/Application Support, 6 being the length of "Caches". A path without that word is used
  // as it is.
  const size_t caches = cache.find("Caches");
  if (caches != std::string::npos) cache.replace(caches, 6, "Application Support");
  const fs::path support(cache);
  fs::path candidate = named;
  // The remembered name is consulted for this setting alone; with another value the folder named
  // after the game is used directly.
  if (Config::LANGUAGE == -1) {
    candidate = RememberedFolder(persistent, named);
    if (fs::exists(candidate)) {
      IosLog(Bracketed(u"persistent    Already[", candidate));
    } else {
      IosLog(Bracketed(u"persistent    Not Found[", candidate));
      candidate = FolderOfOlderVersion(persistent, candidate, ENGINE_FOLDER);
    }
  }
  fs::path data = Config::ICLOUD ? candidate : support;
  fs::path other = Config::ICLOUD ? support : candidate;
  // Data moves when the unused place has subfolders and the chosen one has none. After a completed
  // move the source is gone, so the test fails at later starts; saves already in the chosen place
  // are not overwritten.
  if (HasSubFolders(other) && !HasSubFolders(data)) {
    try {
      CopyDirectory(String::FromUtf8(other.string()), String::FromUtf8(data.string()));
      fs::remove_all(other);
    } catch (const std::exception& e) {
      IosLog(u"移行に失敗しました。" + String::FromUtf8(e.what()));
      // When the copy fails, what arrived is deleted, since its subfolders would make the next
      // start take the move as done. The old place serves for this run. The error code keeps this
      // clean-up from throwing out of the handler.
      std::error_code ignored;
      if (fs::exists(data)) fs::remove_all(data, ignored);
      data = other;
    }
  }
  return data;
}

// The order matters: Config must exist before the data path, which uses its name and platform, and
// the path before anything reads preferences. A library exception at any step ends in BootError
// and is not passed on to the engine.
void IApplication::HandleCreate() {
  try {
    BindUiThread();
    created_ = false;
    multiTouch_ = true;
    XboxManager::Create();
    const CodeModule* module = GetEntryAssembly();
    Config::Create(module != nullptr ? module->config : nullptr);
    ChooseDataPath();
    // The recorder's switches live in the preferences of the data folder.
    ActionReplay::Create();
    // Stays false when the configuration, the data path or the recorder fails, but is already true
    // when the game's own OnAwake runs.
    created_ = true;
    if (Config::TESSEL_EDITOR &&
        (ActionReplay::CheckReplayFile() ||
         io::PlayerPrefs::GetString(u"DEVCMD_REPLAY_RECORD", u"off") == u"on")) {
      // Set before OnAwake so that the game's code runs under the same random setting from its
      // first call, when recording as well as when replaying.
      java::util::JRandom::fix_ = true;
    }
    OnAwake();
    host::phone::Install();
    SelkaPlugin::Init(Language::Get(), Config::PRINT);
    SelkaPlugin::CancelNotifications(true, false);
    SelkaPlugin::SetNotificationBackground(false);
    analytics::AnalyticsTracker::Setup();
    if (!Config::FULLSCREEN) SelkaPlugin::Fullscreen(false);
    SetupCamera();
    Canvas::GetInstance()->SetDisplayCurrent(this);
    platform_ = SelkaPlugin::GetModel();
    // OnAwake may have set an orientation by now; ResetOrientation comes back to this value.
    defaultOrientation_ = orientation_;
    ActionReplay::Init();
    if (Config::MULTIPLE_PACKAGE) {
      // The first start of a package saves its static fields and later starts put them back, so
      // OnCreate does not see what an earlier run left in them.
      if (ApplicationManager::CheckBackupedStaticFields(ApplicationManager::Current())) {
        ApplicationManager::RestoreStaticFields(ApplicationManager::Current());
      } else {
        ApplicationManager::BackupStaticFields(ApplicationManager::Current());
      }
    }
    OnCreate();
    // Comes after OnCreate, so game code in that handler cannot yet count on its resource sets.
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
      // R.Framework.Main loads the set "main". A further dot, as in R.Framework.Main.Sub, does not
      // match and the class is skipped.
      if (!std::regex_match(type.fullName, match, RESOURCE_CLASS)) continue;
      Ref<ui::ResourceManager> set = New<ui::ResourceManager>();
      // A failure here is not caught in this method: it reaches HandleCreate and counts as a boot
      // error, unlike one in the library's set below.
      set->Load(*module, String::FromUtf8(Lower(match[1].str())));
      type.setResource(set);
    }
  }
  try {
    Ref<ui::ResourceManager> library = New<ui::ResourceManager>();
    library->LoadLibrary(LIBRARY_RESOURCE_SET);
    for (const Ref<Image>& image : library->img) {
      // Slots without an image are skipped. The rest get an expiry so that library pictures do not
      // stay loaded for good.
      if (image) image->SetExpiration(true, LIBRARY_IMAGE_EXPIRY_FRAMES);
    }
    // Reached when the whole set has loaded, so a failed load leaves the earlier resource in
    // place.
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
    // A debug warning for levels above the lowest; at level 0 nothing is shown.
    if (QualityLevel() > 0 && Config::DEBUG) {
      SelkaPlugin::ShowToast(u"Quality Settings が " + QualityName(QualityLevel()) +
                                 u" の為、古い端末で速度低下の恐れがあります。" + QualityName(0) +
                                 u", " + QualityName(1) + u" を推奨します。",
                             0);
    }
    OnStart();
    host::SetScreenNeverSleeps(true);
    // The first start goes through the same path as a return of focus, so OnRestart follows
    // OnStart here as well.
    HandleFocus(true);
    if (Config::USE_ADVERTISING_ID) {
      updateAdvertisingId_ = true;
      SelkaPlugin::StartAdvertisingId();
    }
    visible_ = true;
  } catch (const Exception& e) {
    // An error from HandleFocus has been logged there and thrown again, so it arrives here too.
    BootError(e);
  }
}

void IApplication::CopyDirectory(const String& src, const String& dst) {
  const std::filesystem::path from(src.ToUtf8());
  // A missing source is not an error: the call returns without creating the target.
  if (!std::filesystem::exists(from)) return;
  const std::filesystem::path to(dst.ToUtf8());
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    if (entry.is_regular_file()) {
      // Files of the same name are replaced and others in the target stay, so the result is a
      // merge. Entries that are neither files nor folders are not copied.
      std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    if (entry.is_directory()) {
      // Each level creates its own target folder, so empty folders are carried over as well.
      CopyDirectory(String::FromUtf8(entry.path().string()),
                    String::FromUtf8((to / entry.path().filename()).string()));
    }
  }
}

}  // namespace selka::tessel::ui

namespace selka::tessel::ui {

// The stand-in engine renders at one quality; the names are those the phone engine gave its
// levels.
String IApplication::QualityName(int32_t level) {
  static constexpr const char16_t* NAMES[] = {u"Fastest", u"Fast",      u"Simple",
                                              u"Good",    u"Beautiful", u"Fantastic"};
  // Level 3 gives "Good"; -1 and 6 give an empty string, so callers may pass a neighbouring level
  // without checking it first.
  if (level < 0 || level >= static_cast<int32_t>(std::size(NAMES))) return u"";
  return String::FromUtf16(NAMES[level]);
}

}  // namespace selka::tessel::ui
