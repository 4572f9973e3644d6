#pragma once

// The one object through which the engine drives the whole program.
//
// The engine makes the game's subclass and calls it at creation, at the first frame, every frame,
// after every frame, before the camera renders, in every GUI event, on focus changes, on pause
// and on quit; everything else in the library is reached from those calls. It also carries work
// from other threads onto the UI thread (`RunOnUiThread`), defers work to the next update step
// (`RunOnUpdate`), answers the questions about the device and the display, runs the permission
// requests, and ends the application in order (`Terminate`, `Error`).

#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/app/handler.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/types/point.h"
#include "library/core/types/size.h"

namespace host {
class AppCallbacks;
}
namespace selka::tessel::form {
class FormManagerBase;
}
namespace selka::tessel::type {
struct Point;
struct Size;
}  // namespace selka::tessel::type
namespace selka::tessel::ui {

class CommonControl;
class Graphics;
class ResourceManager;
class SplashScreen;
struct CodeModule;

// The engine's GUI events, in the order that one frame delivers them.
enum class GuiEventType : int32_t { Layout, PointerDown, PointerUp, PointerDrag, Repaint };

class IApplication : public Object {
 public:
  // Work handed to the UI thread that gives an object back.
  using UIMethod = std::function<Ref<Object>()>;
  // A condition polled by `Wait`.
  using WaitMethod = std::function<bool()>;
  // Work without a result.
  using Task = std::function<void()>;
  // A permission answer; true asks the library to show the permission error.
  using OnRequestPermissionResult = std::function<bool(bool permitted)>;
  // A handler of the per-frame `Updated` event: the sender and empty arguments. `target` names
  // the subscriber, so that subscribing the same handler twice keeps one.
  struct UpdatedHandler {
    const void* target = nullptr;
    int32_t method = 0;
    std::function<void(Ptr<Object> sender)> call;
  };

  // One queued call. `finished` is set after `result` or `error`, so a waiting caller that sees
  // it may read them.
  class MethodTask : public Object {
   public:
    explicit MethodTask(UIMethod method) : method1(std::move(method)) {}
    explicit MethodTask(Task method) : method2(std::move(method)) {}

    UIMethod method1;
    Task method2;
    std::exception_ptr error;
    std::atomic<bool> finished{false};
    Ref<Object> result;
  };

  enum class Permissions : int32_t { WRITE_EXTERNAL_STORAGE = 0 };

  struct RequestPermissionRecord {
    String name_;
    bool reboot_ = false;
    bool alwaysReboot_ = false;
    OnRequestPermissionResult method_;
  };

  // Library orientation codes.
  static constexpr int32_t ORIENTATION_PORTRAIT = 0;
  static constexpr int32_t ORIENTATION_LANDSCAPE_RIGHT = 1;
  static constexpr int32_t ORIENTATION_PORTRAIT_UPSIDE_DOWN = 2;
  static constexpr int32_t ORIENTATION_LANDSCAPE_LEFT = 3;
  // Orientation asked of the engine; Auto lets it rotate on its own.
  enum class ScreenOrientation : int32_t {
    Portrait,
    LandscapeRight,
    PortraitUpsideDown,
    LandscapeLeft,
    Auto
  };

  IApplication();
  ~IApplication() override;

  // ---- the singleton ----
  // The game's subclass calls Init(this) from its constructor.
  static void Init(Ptr<IApplication> app);
  static Ptr<IApplication> GetCurrentApp();
  // Forgets the singleton (tests that make several applications in one process).
  static void Reset();

  // ---- the game's hooks ----
  virtual void OnAwake() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnRestart() {}
  virtual void OnStop() {}
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnRender() {}
  // Called by the quit handler.
  virtual void OnDestroy() {}
  virtual Ptr<form::FormManagerBase> GetFormManager();
  // The built-in GUI dialog's styles at a scale.
  virtual void InitGUI(float scale);
  // The built-in GUI dialog: its per-event update (false: draw at once) and its drawing.
  bool UpdateGUI();
  void DrawGUI();
  // The built-in GUI's scale: a whole multiple of the 240-pixel design, at least 1.
  static int32_t GetGUIScale();

  // ---- the engine's calls (all on the UI thread) ----
  void HandleCreate();
  void HandleFirstFrame();
  void HandleFrame();
  void HandleAfterFrame();
  void HandlePreRender();
  void HandleGui(GuiEventType event);
  void HandleFocus(bool focus);
  void HandlePause(bool pause);
  void HandleQuit();
  // The engine has a new screen size in pixels.
  void HandleResize(int32_t width, int32_t height);
  // What the host loop calls: `host::Run(*IApplication::MakeEngineCallbacks(app), config)`.
  static std::unique_ptr<host::AppCallbacks> MakeEngineCallbacks(Ptr<IApplication> app);

  // ---- start-up ----
  // The game's code module; the game's subclass sets it before the engine creates the object.
  // The application container's current module when one is set, else the game's own.
  static const CodeModule* GetEntryAssembly();
  static void SetEntryAssembly(const CodeModule* module) { entryAssembly_ = module; }
  static String GetSourceURL();
  // Copies a folder with its sub-folders; a missing `src` copies nothing.
  static void CopyDirectory(const String& src, const String& dst);
  void BootError(const Exception& e);
  static std::exception_ptr GetBootError() { return bootError_; }

  // ---- task queues (any thread) ----
  bool CheckUiThread();
  // Runs `start` on the UI thread: at once when called there, else queued. With `wait` the
  // caller blocks until it has run, receives its result and has its failure raised again;
  // without it the result is the default value and a failure is only logged.
  template <typename F>
  static std::invoke_result_t<F&> RunOnUiThread(F start, bool wait);
  // Inside the update step runs `start` at once and answers true; elsewhere queues it for the
  // next update step and answers false. For callers on the UI thread.
  bool RunOnUpdate(Task start);
  int32_t ExecuteUIMethods();
  int32_t ExecuteUpdateMethods();
  // Polls `wait` every `interval` ms until it holds or, with a `timeout` of 1 or more, until
  // that many ms have passed; on the UI thread it serves the UI queue meanwhile.
  bool Wait(const WaitMethod& wait, int64_t interval, int64_t timeout);
  bool IsWaiting() const { return isWaiting_; }
  // Waits about `ms` milliseconds, keeping the surface layout current.
  static void Sleep(int64_t ms);
  Ptr<Handler> GetHandler() { return handler_; }

  // ---- frame ----
  void SetResolutionScaleRatio(float scaleRatio);
  float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
  float GetHalfResolutionScaleRatio();
  static float GetScaleRatio(bool forceAuto);
  void SetScaleRatio(float scaleRatio) { fixedScaleRatio_ = scaleRatio; }
  void UpdateResolution();
  void AddUpdatedEvent(UpdatedHandler handler);
  void RemoveUpdatedEvent(const UpdatedHandler& handler);
  int32_t UpdatedCount();
  static int32_t TotalFrames();
  int32_t GetTotalFrames() const { return totalFrames_; }
  int64_t GetUpdateTime() const { return updateTime_; }
  int64_t GetRenderTime() const { return renderTime_; }
  bool IsRendering() const;
  bool IsUpdating() const { return update_; }

  // ---- pause, quit and errors ----
  void Terminate();
  bool IsTermination() const { return termination_; }
  bool TerminateCheck(bool force);
  static std::atomic<bool> TerminateCheckEnable;
  void Error(const Exception& e);
  void Gameover();
  void Deactivate();
  bool Visibe() const { return visible_; }
  bool HasWindowFocus() const { return isFocus_; }
  bool Focus() const { return visible_ ? isFocus_.load() : false; }
  void StartAsyncConnectThread();
  // The number of frames after which a scheduled quit happens (0: none).
  int32_t GetDelayQuitFrames() const { return delayQuitFrames_; }

  // ---- device and display ----
  static String GetProperty(const String& key);
  int32_t GetBattery();
  bool IsBatteryCharging();
  static int32_t GetWidth();
  static int32_t GetHeight();
  int32_t GetWidth2();
  int32_t GetHeight2();
  bool IsSide();
  bool IsTablet();
  int32_t GetSystemBarHeight();
  String GetPackageName();
  String GetDataPath() const { return dataPath_; }
  void SetViewport(int32_t width, int32_t height);
  Array<int32_t> GetViewport();
  static Ptr<ui::ResourceManager> GetResource();
  static Array<int8_t> LoadBytes(const String& path);
  int32_t GetOrientation();
  void SetOrientation(int32_t orientation);
  bool IsAutoOrientation();
  void ResetOrientation();
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool) {}
  static void SetReadyAd(bool ready) { readyAd_ = ready; }
  static bool GetReadyAd() { return readyAd_; }
  String GetAdvertisingId() const { return advertisingId_; }
  void SetCommonControl(Ref<CommonControl> c) { commonControl_ = std::move(c); }
  Ptr<CommonControl> GetCommonControl() { return commonControl_; }
  static void SetScreenLimit(bool enable);
  static bool GetScreenLimit() { return screenLimit_; }
  type::Point GetMouseCursor();
  void SetMouseCursor(const type::Point& p);
  // The screen height changed during the first update steps; touch positions are corrected.
  bool TouchOffset() const { return touchOffset_; }
  void TouchOffset(bool value) { touchOffset_ = value; }
  // The status bar vanished without full-screen mode.
  bool IsIllegalHiddenStatusBar() const { return isIllegalHiddenStatusBar_; }
  void IsIllegalHiddenStatusBar(bool value) { isIllegalHiddenStatusBar_ = value; }
  // An input method is composing text.
  static bool ImeComposition() { return imeComposition_; }
  static void ImeComposition(bool value) { imeComposition_ = value; }
  bool IsPaintModeEnable();
  // A GUI dialog or text input of the engine is showing; the key polling then looks only at the
  // arrows and Return, and Escape closes it.
  bool IsGuiMode();
  void CancelGUI_Dialog();
  // A browser is being opened from the editor.
  void SetOpenBrowsing(bool browsing) { openBrowsing_ = browsing; }
  bool IsMetaKeyEnable();
  bool IsTimeSkipEnable();
  Array<String> GetLaunchArguments();
  // Splits a launch argument text into its tokens (spaces separate, double quotes group).
  static Array<String> ParseLaunchArguments(const String& text);

  // ---- the built-in input field drawn over the game ----
  void StartGUI_Input(const String& title, const String& text, int32_t mode, const String& positive,
                      const String& negative);
  // The built-in dialog: its buttons from the dialog type and the labels joined by ",".
  void StartGUI_Dialog(int32_t type, const String& title, const String& msg, const String& cmds);
  void EndGUI_DialogButton(int32_t result);
  void EndGUI_InputOK();
  void EndGUI_InputCancel();
  // True when no built-in dialog or input field is open.
  bool IsEndGUI();

  // ---- the server post ----
  // Posts `keys` to `url` (upgraded to HTTPS) as the form fields "keyword1", "keyword2", … and
  // keeps the reply text, or the empty text when the post failed or timed out, as the last reply;
  // returns it too. Waits frame by frame, so it is for worker threads.
  String DoProcOnSrv(const String& url, const Array<String>& keys);
  // The last post's reply.
  static String GetRetOfSrvProc();
  static constexpr double TIMEOUT_SEC = 10.0;
  // The built-in GUI's layout, in its pixels before the scale.
  static constexpr int32_t LABEL_H = 45;
  static constexpr int32_t BUTTON_W = 80;
  static constexpr int32_t BUTTON_MAX_W = 120;
  static constexpr int32_t INPUTFIELD_W = 200;
  static constexpr int32_t OFFSET = 12;
  static constexpr int32_t BOX_H = 127;
  static constexpr int32_t MESSAGE_BOX_H = 160;
  static constexpr int32_t GUI_MODE_NONE = 0;
  static constexpr int32_t GUI_MODE_INPUT = 1;
  static constexpr int32_t GUI_MODE_DIALOG = 2;
  // 1 OK, 2 cancel, 0 while open.
  int32_t GetGUI_Result();
  String GetGUI_InputText();
  Array<String> GetGUI_ResultTexts();

  // ---- permissions ----
  static String GetPermissionName(Permissions p);
  void RequestPermission(Permissions permission, const String& message, bool reboot,
                         OnRequestPermissionResult method);
  void RequestPermission(const String& permissionName, const String& message, bool reboot,
                         OnRequestPermissionResult method);
  void OnPermit(const String& permissionName);
  void OnNotPermit(const String& permissionName);
  static void ShowPermissionError(const String& permissionName, const String& message);
  String GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
  String GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

  // The screen size as the engine reports it, in pixels.
  int32_t ScreenWidth() const { return screenWidth_; }
  int32_t ScreenHeight() const { return screenHeight_; }

  // ---- statics ----
  static String platform_;
  static std::atomic<bool> commonFramesUpdate_;

 protected:
  // Makes the calling thread the UI thread: creation does this first.
  void BindUiThread();
  // The engine-level operations that the host carries out; a test application may replace them.
  // Asks the engine to quit.
  virtual void QuitEngine();
  // The engine's graphics quality level (0 the lowest) and the names of the levels.
  virtual int32_t QualityLevel() { return 0; }
  virtual String QualityName(int32_t level);
  // Asks the engine for a new rendering resolution.
  virtual void SetEngineResolution(int32_t width, int32_t height);
  // The platform's side of pause and resume: notifications shown in the background or not.
  virtual void PlatformPause(bool pause);
  // After a resume: analytics, the web account, queued connections and the server clock.
  virtual void ResumeServices();
  virtual void SuspendSound();
  // Termination: the service client and the server clock end.
  virtual void FinishServices();
  // Quit: the platform plug-in and the console services end.
  virtual void FinishPlatform();

 private:
  friend class form::FormManagerBase;

  // The ways a queued call can be made.
  static void RunTask(Task start, bool wait, bool logOnUiThread);
  void Enqueue(Ref<MethodTask> task);
  void SetupCamera();
  void ChooseDataPath();
  std::filesystem::path ChooseIosDataPath(const std::filesystem::path& persistent);
  // The folder that the engine makes for itself inside the persistent data folder on iOS.
  static constexpr const char* ENGINE_FOLDER = "Tessel";
  void LoadResourceSets();
  // The built-in GUI's parts; the click is the mouse's in drawing units, `clicked` when its button
  // went down in this frame.
  void EditGUIInput();
  void DrawGUIInput(Ptr<Graphics> g, float s, float w, float h, float clickX, float clickY,
                    bool clicked);
  void DrawGUIDialog(Ptr<Graphics> g, float s, float w, float h, float clickX, float clickY,
                     bool clicked);
  void RunUpdateStep();
  void RaiseUpdated();
  void OpenSupport();
  static bool IsSignInError(const std::exception_ptr& error);
  void LogDrawCalls();
  void LogMeshes();
  void ControllerHotKeys(bool& endHandler);
  void DrawBootError();
  void DrawFrame();
  void FastLoader();
  void RemovePermissionRecord(const String& name, std::optional<RequestPermissionRecord>& out);
  void RestartAfterPermission();
  void ExecuteAsyncConnectMethod();
  void SaveReplay();
  void Suspend();
  void ResumeAll();
  static Ptr<form::FormManagerBase> Manager();

  static constexpr int32_t DEFAULT_VIEWPORT = 240;
  static constexpr int64_t BOOT_ERROR_MILLIS = 3001;
  static constexpr int64_t DISPLAY_METRICS_MILLIS = 1001;
  static constexpr int32_t TOUCH_OFFSET_FRAMES = 20;
  static constexpr int32_t RESOLUTION_CHANGED_WAIT = 10;
  static constexpr int32_t DELAY_QUIT_FRAMES = 3;

  static std::exception_ptr bootError_;
  static const CodeModule* entryAssembly_;
  static constexpr char16_t LIBRARY_RESOURCE_SET[] = u"zudovave";
  static constexpr int32_t LIBRARY_IMAGE_EXPIRY_FRAMES = 40;
  static Ref<SplashScreen> splash_;
  static bool screenLimit_;
  static bool readyAd_;
  static bool imeComposition_;
  static int32_t isTabletResult_;
  static int32_t getSystemBarHeightResult_;
  static int32_t IsPaintModeEnable_result;
  static Array<int32_t> GetViewport_result;

  std::atomic<bool> termination_{false};
  std::atomic<bool> visible_{false};
  ScreenOrientation defaultOrientation_ = ScreenOrientation::Portrait;
  std::atomic<bool> isFocus_{false};
  std::atomic<bool> isPause_{false};
  Ref<Handler> handler_;
  std::vector<Ref<MethodTask>> uiMethodTasks_;
  std::vector<Ref<MethodTask>> updateMethodTasks_;
  Ref<java::lang::JThread> uiThread_;
  // Read by workers too: the translations that the boot's loader makes keep their frame.
  std::atomic<int32_t> totalFrames_{0};
  int32_t viewportWidth_ = DEFAULT_VIEWPORT;
  int32_t viewportHeight_ = DEFAULT_VIEWPORT;
  std::mutex lockUITask_;
  String lastPermitPermissionName_ = u"";
  String lastNotPermitPermissionName_ = u"";
  int64_t beginJoystickTime_ = 0;
  int64_t bootErrorBeginTime_ = 0;
  std::vector<RequestPermissionRecord> requestPermissionTable_;
  String advertisingId_ = u"";
  bool updateAdvertisingId_ = false;
  std::mutex updatedLock_;
  std::vector<UpdatedHandler> Updated;
  String dataPath_;
  bool rendering_ = false;
  std::atomic<bool> update_{false};
  float fixedScaleRatio_ = std::numeric_limits<float>::quiet_NaN();
  int64_t renderBeginTime_ = 0;
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int64_t lastUpdateDisplayMetrics_ = 0;
  std::atomic<bool> created_{false};
  float resolutionScaleRatio_ = 100.0f;
  bool changeResolution_ = false;
  int32_t changeResolutionWidth_ = 0;
  int32_t changeResolutionHeight_ = 0;
  float changeResolutionScaleRatio_ = 0.0f;
  int32_t resolutionChangedWait_ = 0;
  int32_t delayQuitFrames_ = 0;
  std::atomic<bool> isWaiting_{false};
  int64_t measureCPUTime_ = 0;
  bool touchOffset_ = false;
  Ref<CommonControl> commonControl_;
  bool updatePortraitSize_ = true;
  type::Size portraitSize_ = type::Size::Null;
  bool isIllegalHiddenStatusBar_ = false;
  int32_t lastScreenHeight_ = 0;
  bool openBrowsing_ = false;
  Array<String> launchArguments_;
  Shared<Ref<java::lang::JThread>> ExecuteAsyncConnectThread_;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool fullscreen_ = false;
  // The GUI skin's font was taken at the first GUI pass.
  bool initFont_ = false;
  // The built-in GUI dialog's mode; 0 while it is closed, 1 the input, 2 the dialog.
  int32_t guiMode_ = 0;
  // The focused control: the input's text field 0, negative 1, positive 2; the dialog's button.
  int32_t guiSelect_ = 0;
  int32_t guiResult_ = 0;
  Array<String> guiResultTexts_;
  String inputTitle_ = u"";
  String inputText_ = u"";
  String inputPositive_ = u"";
  String inputNegative_ = u"";
  Array<String> inputButtonsText_;
  Array<int32_t> inputButtonsResult_;
  bool guiResetFocus_ = false;
  bool guiResetFontSize_ = false;
  int32_t guiFontSizeButton_ = 20;
  int32_t guiFontSizeLabel_ = 20;
  float inputScale_ = 1;
  // A style of the built-in GUI: the font size in the GUI's pixels, the text colour, centring.
  struct GuiStyle {
    int32_t fontSize = 0;
    int32_t color = 0;
    bool centred = false;
  };
  GuiStyle m_inputStyle, m_buttonStyle, m_boxStyle, m_labelStyle, m_messageStyle;
  // The text field's background.
  int32_t m_boxState_ = 0;
  bool guiStylesMade_ = false;
  // How far the dialog's message is scrolled.
  float guiScroll_ = 0;
  // The reply of the last server post.
  Shared<String> ret_{String(u"")};
  type::Point mouseCursor_ = type::Point::Null;
  // The 2D camera: one unit is one screen pixel.
  int32_t cameraHalfHeight_ = 0;
  int32_t cameraCenterX_ = 0;
  int32_t cameraCenterY_ = 0;
  bool multiTouch_ = false;
  int32_t fixedStepMillis_ = 0;
};

template <typename F>
std::invoke_result_t<F&> IApplication::RunOnUiThread(F start, bool wait) {
  using R = std::invoke_result_t<F&>;
  if constexpr (std::is_void_v<R>) {
    RunTask(Task(std::move(start)), wait, false);
  } else {
    if (!wait) {
      RunTask([start = std::move(start)]() mutable { (void)start(); }, false, true);
      return R{};
    }
    // The caller waits, so the result may live on its stack.
    std::optional<R> result;
    RunTask([&result, &start] { result.emplace(start()); }, true, true);
    return std::move(*result);
  }
}

}  // namespace selka::tessel::ui
