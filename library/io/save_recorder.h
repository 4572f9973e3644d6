#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "library/core/core.h"

namespace java::lang {
class JThread;
}
namespace selka::tessel::form {
class FormBase;
}
namespace selka::tessel::util {
class Property;
class PropertyBase;
}  // namespace selka::tessel::util

namespace selka::tessel::ui {

// What the screen framework knows of the save object: the owner lock that its frame loop holds
// for every update pass.
class SaveRecorderBase : public Object {
 public:
  // The recorder made last; none before any exists.
  static Ptr<SaveRecorderBase> GetInstance();

  // Re-entrant for the thread that holds it; other threads wait for it.
  virtual void Lock() = 0;
  // Releases once, or with `forced` completely, and then runs the saves reserved meanwhile.
  virtual void Unlock(bool forced) = 0;

 protected:
  SaveRecorderBase();
};

// The base of the game's global object. It decides when and on which thread a save runs, not
// what it holds: the game writes its records in OnSaveGame and OnSaveSystem, which always run on
// the UI thread under one save lock. A save asked for during an update pass without `immediate`
// is reserved and runs when the pass ends.
//
// It also offers a background auto-save: a property record is turned into bytes on a worker
// thread while the game goes on, and the bytes are made to show the game at one moment although
// it changes under them. Each binary slot is packed twice right after an update pass; the copy is
// taken when no pass ran meanwhile or both packings agree, and slots that keep differing are
// packed while the frame loop is held.
class SaveRecorder : public SaveRecorderBase {
 public:
  // The bytes of binary slot `id`.
  using PackMethod = std::function<Array<int8_t>(int32_t id)>;
  using PreSaveMethod = std::function<void()>;
  // Receives the finished record's bytes.
  using PostSaveMethod = std::function<void(const Array<int8_t>& save)>;
  using PrePackMethod = std::function<void()>;
  // Receives the packed slots.
  using PostPackMethod = std::function<void(const Array<Array<int8_t>>& data)>;

  // How a background save went, for its toast.
  struct AutoSaveLogData {
    int64_t LockTotalTime = 0;
    int64_t LockTime = 0;
    int32_t TryCount = 0;
    Array<int32_t> DataIds;
    Array<int32_t> DataMis;
  };

  // A save that fails five times to get two matching copies gives up with this.
  static constexpr char16_t FULL_SYNC_FAILURE[] = u"serialize failure (full syncro)";
  static constexpr char16_t CHANGED_FORM_FAILURE[] = u"serialize failure (changed form)";
  static constexpr int32_t MAX_TRIES = 5;

  explicit SaveRecorder(bool existAutoSave);
  ~SaveRecorder() override;

  static Ptr<SaveRecorder> GetInstance();

  // Saves the game into its manual or automatic slot on the UI thread; without `immediate` the
  // save is reserved for the end of the update pass. Failures reach the caller.
  void SaveGame(bool autoSave, bool immediate);
  // Writes the system save on the UI thread under the save lock.
  void SaveSystem();

  void Lock() override;
  void Unlock() { Unlock(false); }
  void Unlock(bool forced) override;

  // Stops a running background save and waits until its thread has ended.
  void CancelAutoSave();
  // A background save runs, has not delivered yet and its screens are still on top.
  bool IsAutoSaving();

  // For tests and the toast: the figures of the last background save.
  AutoSaveLogData GetAutoSaveLog();
  bool IsReserved(bool autoSave) const { return saveReserve_[autoSave ? 1 : 0]; }

 protected:
  virtual void OnSaveGame(bool autoSave) = 0;
  virtual void OnSaveSystem() = 0;
  virtual void PreSaveGame() {}
  virtual void PostSaveGame() {}

  // Saves `property` at once (a manual save, or while the application terminates), or as a
  // background save whose bytes reach `postSaveMethod`. A request while one runs makes the
  // running save start over with the arguments it was given first.
  void SaveGame(bool autoSave, Ptr<util::PropertyBase> property, PackMethod packMethod,
                PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod,
                PrePackMethod prePackMethod, PostPackMethod postPackMethod, bool log);

  // Copies the ints, longs, texts and nested records of `src` into `dst`, keeping the arrays of
  // `dst` whose length matches; binary slots are not copied.
  static void CopyProperty(Ptr<util::Property> dst, Ptr<util::PropertyBase> src);
  static Ptr<util::Property> SetBin(Ptr<util::Property> dst, const Array<Array<int8_t>>& src);

 private:
  void RunGameSave(bool autoSave);
  void SaveAtOnce(Ptr<util::PropertyBase> property, const PackMethod& packMethod,
                  const PreSaveMethod& preSaveMethod, const PostSaveMethod& postSaveMethod,
                  const PrePackMethod& prePackMethod, const PostPackMethod& postPackMethod);
  void AutoSaveRun();
  // One cycle of the background save; false when it must stop.
  bool AutoSaveCycle();
  Ref<util::Property> MakeSaveData(Ptr<util::PropertyBase> src, AutoSaveLogData& log);
  Ref<util::Property> FreeTry(Ptr<util::PropertyBase> src, Ptr<util::Property> property,
                              Array<Array<int8_t>> data[2], bool& usable);
  bool HeldTry(Ptr<util::PropertyBase> src, Ptr<util::Property> property,
               Array<Array<int8_t>> data[2], AutoSaveLogData& log);
  bool WaitForPass();
  void WaitSaveForm();
  bool CheckSaveForm();
  bool IsBreak() const { return asCancel_ || asRedo_; }
  String ToastText(int64_t packTime, int64_t totalTime, const AutoSaveLogData& log) const;
  void ShowToast(const String& text) const;

  [[maybe_unused]] bool existAutoSave_;
  Array<int64_t> lastSaveTime_;
  bool saveReserve_[2] = {false, false};

  // The owner lock.
  std::mutex ownerLock_;
  // The owner, or no thread.
  std::thread::id lockThread_;
  int32_t lockThreadCount_ = 0;

  // The background save. asLock_ makes a request and the worker's last test of asRedo_ one
  // step with the clearing of asThread_, so no request falls between them.
  std::mutex asLock_;
  Ref<util::PropertyBase> asProperty_;
  PackMethod asPackMethod_;
  PreSaveMethod asPreSaveMethod_;
  PostSaveMethod asPostSaveMethod_;
  PrePackMethod asPrePackMethod_;
  PostPackMethod asPostPackMethod_;
  std::atomic<bool> asRedo_{false};
  std::atomic<bool> asCancel_{false};
  bool asLog_ = false;
  Shared<Ref<java::lang::JThread>> asThread_;
  std::vector<Weak<form::FormBase>> asForms_;
  std::atomic<bool> asCheckSaveForm_{false};
  AutoSaveLogData asLogData_;

  // The save lock: saves run one at a time.
  std::recursive_mutex SaveGame_lock;
};

}  // namespace selka::tessel::ui
