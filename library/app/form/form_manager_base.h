#pragma once

// The stack of screens, and the only thing that calls their life-cycle steps.
//
// Once a frame the application's update hook calls `Execute`, which finishes popped screens (top
// down), initialises new ones (bottom up), turns the touches recorded since the last draw into
// touch events and updates the top screen as often as its frame rate and the catch-up after a
// slow frame ask. The repaint then calls `OnDraw`, which draws the stack from the lowest visible
// screen up and lets the top screen update again. A screen that is popped stays on the stack,
// readable by whoever opened it, until its `Finish` succeeded.
//
// Other threads change the stack only through the UI thread (Push and Pop are queued there and
// waited for), park the frame loop with the synchronisation handshake, hold frame passes with
// the update lock, or wait for the end of a pass.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "library/app/form/form_base.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_thread.h"

namespace selka::tessel::surface {
class SurfaceBase;
}

namespace selka::tessel::ui {
class AppEvent;
class Font;
class Graphics;
enum class AppEventType : int32_t;
}  // namespace selka::tessel::ui

namespace selka::tessel::form {

class FormManagerBase : public Object {
 public:
  static constexpr int32_t MODE_INIT = 0;
  static constexpr int32_t MODE_PREUPDATE = 1;
  static constexpr int32_t MODE_UPDATE = 2;
  static constexpr int32_t MODE_DRAW = 3;
  static constexpr int32_t MODE_FINISH = 4;

  // The target frame rate while screens are initialised on the background thread.
  static constexpr int32_t CHANGING_FPS = 120;

  enum class CallMethodType : int32_t { Init = 0, Update, Draw, Resume, Suspend, Finish };
  // Draws the loading display: the context and the milliseconds since the background work began.
  using AsyncMethod = std::function<void(Ptr<ui::Graphics> g, int64_t deltaTime)>;
  using OnCaptureCompleted = std::function<void(Array<String> files)>;

  FormManagerBase();
  ~FormManagerBase() override;

  static Ptr<FormManagerBase> GetInstance() { return instance_.Get(); }
  // The manager most recently made.
  static Shared<Ref<FormManagerBase>> instance_;

  // ---- the stack ----
  Ptr<FormBase> GetTopForm();
  Ptr<FormBase> Top() { return GetTopForm(); }
  Ptr<FormBase> Front() { return GetTopForm(); }
  Ptr<FormBase> GetDownForm();
  Ptr<FormBase> Down() { return GetDownForm(); }
  Ptr<FormBase> Back() { return GetDownForm(); }
  int32_t GetFormsNum();
  int32_t Count() { return GetFormsNum(); }
  Ptr<FormBase> GetForm(int32_t index);
  Ptr<FormBase> operator[](int32_t index) { return GetForm(index); }
  int32_t GetFormIndex(Ptr<FormBase> form);
  // The screen whose step runs now, else the top.
  Ptr<FormBase> GetCurrentForm();
  Ptr<FormBase> Current() { return GetCurrentForm(); }
  bool CheckUsable(Ptr<FormBase> form) const;
  bool IsFormChanging();

  // Inserts `form` relative to `position` (above it, or below with `before`); a screen already
  // on the stack is moved and keeps its mode. Runs on the UI thread.
  bool Push(Ptr<FormBase> position, Ptr<FormBase> form, bool before = false);
  bool Push(Ptr<FormBase> form) { return Push(nullptr, form, false); }
  // Marks `form`, or the top, finishing. Runs on the UI thread.
  bool Pop(Ptr<FormBase> form = nullptr);
  // Makes `form` the only live screen; with `async` the initialisation and finishing that follow
  // run on a background thread.
  bool ChangeCurrentForm(Ptr<FormBase> form, bool async = false);
  bool MoveToTop(Ptr<FormBase> form);
  bool MoveToDown(Ptr<FormBase> form);
  // Marks every screen but the in-game dialog screens finishing.
  bool RemoveAllForms();
  // Pops the screens that are not main windows above the topmost main window.
  bool RemoveAllDialogs();
  // Finishes every screen still on the stack, top down, and empties it: when the engine quits, so
  // that nothing of the ended run's screens is left to be finished, or drawn, in another. A screen
  // whose finishing fails is dropped all the same.
  void FinishAllForms();

  bool CheckInitOrFinish();
  void ExecuteInitAndFinish();
  void StopAsyncThread();
  void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }

  // ---- coordination with other threads ----
  void BeginSynchronize();
  void EndSynchronize();
  void LockUpdate();
  int64_t UnlockUpdate();
  bool WaitLateUpdate();

  // ---- the frame ----
  bool Execute();
  virtual bool DoMethod(Ptr<FormBase> form, CallMethodType method, Ptr<ui::Graphics> g);
  int32_t GetTargetFps();
  void SetTargetFps(int32_t fps) { tagFps_ = fps; }
  int32_t GetFps() const { return fps_; }
  int64_t GetUpdateStartTime() const { return updateStartTime_; }
  bool IsFrameSkipped() const { return frameSkipped_; }
  void SetPause(bool b);
  bool IsPause() const { return pause_; }
  void FrameAdvance();
  void SetSlow(bool b);
  bool IsSlow() const { return slow_; }
  void Deactivate() { endUpdateForm_ = nullptr; }
  virtual void SetWait(int32_t frame);
  bool IsWait() const { return wait_ > 0; }
  Ptr<FormBase> GetWaitForm();
  void ProcWait();
  virtual void OnWaitFinished() {}
  void DoTouchEvents();
  void StartVibrator(int32_t ms);
  void StopVibrator();
  void SetManualFpsControl(bool on) { manualFpsControl_ = on; }
  // A screenshot is being captured.
  bool IsCapturing() const { return capturing_; }
  // Captures the screen drawn by `view`, at each resolution of `captureTables` ("W:H,suffix"
  // entries; an empty size cuts out `view` at the canvas's scale; none for the built-in sizes of
  // the store pages), and calls `method` with the files written. Asks for the storage permission
  // first and does nothing when it is refused.
  void Capture(Ptr<surface::SurfaceBase> view, Array<String> captureTables,
               OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen);
  // The same without asking. The manager stays paused while the pictures are taken on a worker,
  // which lets some frames pass between the steps so that each change is drawn first.
  void Capture2(Ptr<surface::SurfaceBase> view, Array<String> captureTables,
                OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen);

  // ---- events and the back key ----
  static void ProcessEvent(ui::AppEventType type, Array<Ref<Object>> args);
  void ProcessEvent(Ptr<ui::AppEvent> evt);
  void ProcessBackKey(bool terminate = true);
  void ShowTerminationDialog();
  bool CheckShowTerminationDialog() const { return showTerminationDialog_; }

  // ---- drawing ----
  virtual void OnDraw();
  void Draw(Ptr<ui::Graphics> g);
  void DrawLoading(Ptr<ui::Graphics> g, int32_t screenAlpha, int32_t screenColor,
                   const String& text);
  void SetPrintForm(Ptr<FormBase> form);
  Ptr<FormBase> GetPrintForm() { return printForm_; }
  void DrawPrintForm(Ptr<ui::Graphics> g);
  void DrawAllForms(bool flush = false);
  void DrawSkip() { drawskip_ = true; }
  bool IsDrawSkip() const { return drawskip_; }
  void SurfaceChanged() { surfaceChanged_ = true; }
  bool IsTermination() const { return termination_; }

 protected:
  friend class FormBase;

  // ---- hooks for the game's manager ----
  // Shows the blocking termination question; true to quit.
  virtual bool DoTerminationDialog();
  virtual void Resume();
  virtual void PreUpdate();
  virtual void Updated() {}
  virtual void PreDraw() {}
  virtual void Drawn() {}
  virtual void OnProcessEvent(Ptr<ui::AppEvent>) {}

  // ---- what the stack asks of its neighbours each frame ----
  // The defaults reach the canvas, the touch surfaces, the sound player, the save recorder, the
  // service client and the text-entry panel. A manager that runs screens without them (a tool,
  // a test of the stack itself) overrides these.
  virtual void ClearKeyBuffer();
  virtual void ShowSoftLabels(const String& left, const String& right, const String& soft3,
                              const String& soft4);
  // The soft-key display and the back light at the end of a pass.
  virtual void RefreshDisplay(bool softLabels);
  // Whether the canvas has a surface manager.
  virtual bool HasSurfaces();
  virtual void ClearGameSurfaceTouches();
  virtual void ClearAllSurfaceTouches();
  virtual void AdjustSurfaceLayout();
  virtual void DoSurfaceEvents();
  virtual void SuspendSound();
  virtual void ResumeSound();
  // Collects delivered notifications when the notification manager exists.
  virtual void UpdateNotifications();
  // The save recorder's lock, when one exists.
  virtual void LockSave();
  virtual void UnlockSave();
  // The service client's once-a-frame work; false when there is no client.
  virtual bool UpdateService();
  // The service client's playing state: whether it exists, and its flag.
  virtual bool GetServicePlaying(bool& playing);
  virtual void SetServicePlaying(bool playing);
  // Performs a save that the service client reserved (up to three attempts).
  virtual void PerformReservedSave(bool failing);
  // A text-entry panel is open; `closed` tells whether it closed and delivered its text now.
  virtual bool UpdateTextPanel(bool& closed);
  virtual bool IsTextPanelOpen();
  virtual void ShowToast(const String& text);
  virtual void Vibrate(int32_t ms);
  // Whether the engine paces frames itself.
  virtual bool EnginePacesFrames();
  // Checked while the library paces frames itself.
  virtual void CheckScreenRotation();
  // Draws the screens of one frame inside the canvas's painting; false when nothing is painted.
  virtual bool PaintFrame();
  // After every draw: textures not drawn for a while are released, the archive cache closed.
  virtual void AfterDraw();
  virtual void StartReplay(Ptr<FormBase> form);
  virtual void DecideKeyState();
  virtual bool CheckKeyState(int32_t key);
  // The logical size of the surface being drawn.
  virtual int32_t GameWidth();
  virtual int32_t GameHeight();
  virtual bool CanForceRegistTouch(Ptr<FormBase> form);
  // Switches touch registration off for one screen's drawing when `enabled` is false; answers
  // the switch to restore.
  virtual bool BeginFormTouches(bool enabled);
  virtual void EndFormTouches(bool enabled, bool saved);
  // Whether each screen's drawing is wrapped in a batched block.
  virtual bool AutoGLRender();
  virtual void DrawSpinner(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t sheet);

  // ---- what a screenshot run asks of the engine and the platform ----
  virtual void RequestStoragePermission(std::function<void(bool granted)> answered);
  // The application's frame count.
  virtual int32_t AppFrames();
  // The size of the engine's screen, in pixels.
  virtual void GetScreenSize(int32_t& width, int32_t& height);
  virtual bool IsCanvasFullscreen();
  virtual void SetCanvasFullscreen(bool enable);
  // Fixes the canvas to the aspect of `width` × `height`; a width of 0 frees it again.
  virtual void SetCanvasAspectRatio(int32_t width, int32_t height);
  // Has the engine write the next drawn frame to `path` as PNG.
  virtual void TakeScreenshot(const String& path);
  // Stores a picture under `name` in the temporary capture folder or on the external storage;
  // the path it was stored at, or null.
  virtual String SaveScreenshot(const String& name, const Array<int8_t>& png, bool toTmpDirectory);

 private:
  // One pass of the frame: true when the frame is complete.
  bool _execute();
  bool ExecutePass();
  void BeginPass();
  void ResumeTopForm();
  bool AskTermination();
  void RunSurfaceEvents();
  bool RunUpdateHolds();
  // The update loop of a pass; `again` is set when the pass is to run again at once rather than
  // go on to its end.
  void UpdateLoop(bool& again);
  bool EndPass();
  int32_t UpdateCount(Ptr<FormBase> top);
  void _executeInitAndFinish();
  void FinishForms();
  void InitForms();
  void ClearGameTouches();
  void WarnFalse(Ptr<FormBase> form, const char16_t* step);
  void OnUpdated();
  void ServeSynchronize();
  void EmptyStack();
  void ShowTopLabels();
  void PushOnUiThread(Ptr<FormBase> position, Ptr<FormBase> form, bool before);
  void InsertForm(Ptr<FormBase> position, Ptr<FormBase> form, bool before);
  void PopOnUiThread(Ptr<FormBase> form);
  // Holds the handshake when the caller is not the frame thread.
  bool SynchronizeIfForeign();
  void DrawForms(Ptr<ui::Graphics> g);
  void DrawDefaultLoading(Ptr<ui::Graphics> g, const String& text);
  bool IsAsyncRunning();
  void TerminateDialogAnswered();
  class CaptureRun;
  static void RunCapture(Ref<FormManagerBase> self, Ref<CaptureRun> run);
  void CaptureEntry(Ptr<CaptureRun> run, const String& entry);
  void WaitFramesOnUiThread(Ptr<CaptureRun> run, const std::function<void()>& step);
  bool ProcessCapture(Ptr<CaptureRun> run, const String& path, int32_t width, int32_t height,
                      const String& suffix);
  void EndCapture(Ptr<CaptureRun> run);

  std::vector<Ref<FormBase>> formStack_;
  bool resume_ = false;
  bool drawall_ = true;
  bool drawskip_ = false;
  bool softlabel_ = true;
  Ref<FormBase> printForm_;
  Ref<FormBase> currentForm_;
  bool showTerminationDialog_ = false;
  bool termination_ = false;
  bool pause_ = false;
  bool frameAdvance_ = false;
  bool surfaceChanged_ = false;
  bool surfaceInitialized_ = false;
  std::atomic<bool> requestSynchronize_{false};
  std::atomic<bool> synchronizing_{false};
  Shared<Ref<java::lang::JThread>> thread_;
  bool serviceUpdate_ = false;
  bool notifiedExitEvent_ = false;
  bool capturing_ = false;
  int32_t captureCount_ = 0;
  bool warning_ = false;
  std::atomic<bool> waitLateUpdate_{false};
  std::atomic<bool> lockUpdate_{false};
  std::atomic<int64_t> lockUpdateTime_{0};
  int32_t lockUpdateCount_ = 0;
  std::mutex lockUpdateLock_;
  int64_t updateStartTime_ = 0;
  int64_t endUpdateTime_ = 0;
  Ref<FormBase> endUpdateForm_;
  int32_t frameRateBuf_ = 0;
  int64_t oldTime_ = 0;
  int64_t fpsTime_ = 0;
  int32_t tagFps_ = 0;
  int32_t fps_ = 0;
  int32_t frameCount_ = 0;
  int64_t profilerTime_ = 0;
  int32_t vibeTime_ = 0;
  int32_t vibeFlag_ = 0;
  bool frameSkipped_ = false;
  std::atomic<bool> asyncChange_{false};
  Shared<Ref<java::lang::JThread>> asyncThread_;
  std::atomic<bool> asyncRunning_{false};
  Shared<std::exception_ptr> asyncException_;
  int64_t asyncBeginTime_ = 0;
  AsyncMethod asyncMethod_;
  int32_t wait_ = 0;
  Ref<FormBase> waitForm_;
  bool slow_ = false;
  int32_t slowCount_ = 0;
  bool manualFpsControl_ = false;
  // Per screen made current, the service client's playing state to give back. Weak, so that the
  // list does not keep every screen that was ever current alive.
  std::vector<std::pair<Weak<FormBase>, bool>> formIsGame_;
  Ref<ui::Font> fontBuf_;
};

}  // namespace selka::tessel::form
