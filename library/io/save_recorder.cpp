/*
 * Runs saves on the UI thread or on a worker thread and keeps both in step with the update passes.
 * A background request stores its callbacks and starts AutoSaveRun, which repeats AutoSaveCycle
 * while new requests arrive. Each cycle lets MakeSaveData pack the slots, first with FreeTry
 * beside the running game and then with HeldTry, which stops the frame loop for the troublesome
 * slots. asRedo_ and asCancel_ are polled between the steps, so a new request or a cancel abandons
 * the work in hand. Manual saves, and those made during termination, stop the worker before they
 * write.
 */
#include "library/io/save_recorder.h"

#include <algorithm>
#include <cstring>

#include "host/clock/clock.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/property.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using form::FormBase;
using form::FormManagerBase;
using java::lang::JThread;
using selka::common::cfg::Config;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::system::SelkaBase;
using util::Log;
using util::Property;
using util::PropertyBase;

namespace {

constexpr int64_t OWNER_POLL_MS = 10;
constexpr int64_t CANCEL_POLL_MS = 1;
constexpr int64_t SAVE_FORM_POLL_MS = 100;
constexpr int32_t MANUAL = 0;
constexpr int32_t AUTOMATIC = 1;
// From this try on every slot counts as missed, so that all are packed under the held loop.
constexpr int32_t ALL_MISSED_TRY = 5;
constexpr int32_t TOAST_SHORT = 0;

// Made at first use and never destroyed, so the lock stays usable while other statics are set up
// or torn down.
std::mutex& InstanceLock() {
  static std::mutex* lock = new std::mutex();
  return *lock;
}
Weak<SaveRecorderBase>& Instance() {
  static Weak<SaveRecorderBase>* instance = new Weak<SaveRecorderBase>();
  return *instance;
}

int64_t Now() { return host::TickMillis(); }

// Two null arrays do not match, so a slot that gave no bytes never counts as agreed; two empty
// arrays do match.
bool SameBytes(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.IsNull() || b.IsNull() || a.Length() != b.Length()) return false;
  return a.Length() == 0 || std::memcmp(a.Data(), b.Data(), static_cast<size_t>(a.Length())) == 0;
}

// The result is `dst` refilled in place or a clone, never the array of `src` itself, so the copy
// does not share its storage with the source.
template <typename T>
Array<T> KeepOrRenew(const Array<T>& dst, const Array<T>& src) {
  if (src.IsNull()) return nullptr;
  if (!dst.IsNull() && dst.Length() == src.Length()) {
    std::copy(src.begin(), src.end(), dst.begin());
    return dst;
  }
  return src.Clone();
}

// The failures of a background save end the save, never the game.
void Report(const Exception& e) {
  if (Config::PRINT) Log::Info(u"AutoSave", &e);
}

}  // namespace

SaveRecorderBase::SaveRecorderBase() {
  std::lock_guard<std::mutex> hold(InstanceLock());
  Instance() = Weak<SaveRecorderBase>(Ptr<SaveRecorderBase>(this));
}

Ptr<SaveRecorderBase> SaveRecorderBase::GetInstance() {
  std::lock_guard<std::mutex> hold(InstanceLock());
  return Instance().Get();
}

SaveRecorder::SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave), lastSaveTime_(2) {}

SaveRecorder::~SaveRecorder() = default;

Ptr<SaveRecorder> SaveRecorder::GetInstance() {
  Ptr<SaveRecorderBase> base = SaveRecorderBase::GetInstance();
  return base ? Cast<SaveRecorder>(base) : Ptr<SaveRecorder>();
}

// ---- the owner lock ----

void SaveRecorder::Lock() {
  // ownerLock_ is held only for the test and not during the sleep, otherwise the owner could not
  // get in to unlock. Each Lock of a nested caller needs its own unforced Unlock.
  const std::thread::id self = std::this_thread::get_id();
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(ownerLock_);
      if (lockThreadCount_ <= 0 || lockThread_ == self) {
        lockThread_ = self;
        ++lockThreadCount_;
        return;
      }
    }
    // A host sleep: termination must not end a thread that waits for the frame loop.
    host::Sleep(OWNER_POLL_MS);
  }
}

void SaveRecorder::Unlock(bool forced) {
  {
    std::lock_guard<std::mutex> hold(ownerLock_);
    --lockThreadCount_;
    // A forced release ignores the nesting: a count of 3 drops to 2 and is then set to 0, which
    // lets a waiting thread in.
    if (lockThreadCount_ < 1 || forced) {
      lockThreadCount_ = 0;
      lockThread_ = std::thread::id();
    }
  }
  if (!forced) return;
  for (int32_t index : {MANUAL, AUTOMATIC}) {
    if (!saveReserve_[index]) continue;
    // Cleared before the save runs, so a reservation made during that save survives for the next
    // forced release.
    saveReserve_[index] = false;
    try {
      // Caught for each save, so that a failing manual save does not keep the reserved automatic
      // one from running.
      SaveGame(index == AUTOMATIC, true);
    } catch (const Exception& e) {
      if (Config::PRINT) Log::Info(u"SaveRecorder.Unlock", &e);
    }
  }
}

// ---- saves on the UI thread ----

void SaveRecorder::SaveGame(bool autoSave, bool immediate) {
  // The reference keeps the recorder alive until the UI thread has run the task.
  Ref<SaveRecorder> self(this);
  IApplication::RunOnUiThread(
      [self, autoSave, immediate] {
        std::unique_lock<std::recursive_mutex> saving(self->SaveGame_lock);
        if (!immediate) {
          self->saveReserve_[autoSave ? AUTOMATIC : MANUAL] = true;
          return;
        }
        self->RunGameSave(autoSave);
        // Given back early so that the save lock is not held while the connect thread is started.
        // An exception from the save skips this part, and the lock is then released by unwinding.
        saving.unlock();
        Ptr<IApplication> app = IApplication::GetCurrentApp();
        if (app) app->StartAsyncConnectThread();
      },
      true);
}

void SaveRecorder::RunGameSave(bool autoSave) {
  Lock();
  // Returns the owner lock also when one of the hooks throws. The release is unforced, so it does
  // not run reserved saves from inside this one.
  ScopeGuard release([this] { Unlock(false); });
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  // A manual save ends the worker first, so both do not write at once. An automatic save leaves it
  // running.
  if (!autoSave) CancelAutoSave();
  if (client) client->OnSaveGameBegin();
  PreSaveGame();
  OnSaveGame(autoSave);
  PostSaveGame();
  if (client) client->OnSaveGameEnd();
}

// Takes the save lock alone: there is no owner lock and no reservation, and a background save goes
// on undisturbed.
void SaveRecorder::SaveSystem() {
  Ref<SaveRecorder> self(this);
  IApplication::RunOnUiThread(
      [self] {
        std::lock_guard<std::recursive_mutex> saving(self->SaveGame_lock);
        self->OnSaveSystem();
      },
      true);
}

// ---- the background save ----

void SaveRecorder::SaveGame(bool autoSave, Ptr<PropertyBase> property, PackMethod packMethod,
                            PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod,
                            PrePackMethod prePackMethod, PostPackMethod postPackMethod, bool log) {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (!autoSave || (app && app->IsTermination())) {
    SaveAtOnce(property, packMethod, preSaveMethod, postSaveMethod, prePackMethod, postPackMethod);
    return;
  }
  // Weak entries, so the list does not keep a closed screen alive. Screens still starting or
  // already finishing are left out, and CheckSaveForm will not accept them as the top one.
  std::vector<Weak<FormBase>> forms;
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    Ptr<FormBase> form = manager->GetForm(i);
    const int32_t mode = form->GetProcessMode();
    if (mode != FormManagerBase::MODE_INIT && mode != FormManagerBase::MODE_FINISH) {
      forms.emplace_back(form);
    }
  }
  std::lock_guard<std::mutex> hold(asLock_);
  // Replaced even when a worker already runs, so that its repeated cycle is tested against the
  // screens of the newest request.
  asForms_ = std::move(forms);
  // The worker reads the callbacks without asLock_, so they may be written only while no thread is
  // registered.
  if (asThread_.Get()) {
    asRedo_ = true;
    return;
  }
  asProperty_ = Ref<PropertyBase>(property);
  asPackMethod_ = std::move(packMethod);
  asPreSaveMethod_ = std::move(preSaveMethod);
  asPostSaveMethod_ = std::move(postSaveMethod);
  asPrePackMethod_ = std::move(prePackMethod);
  asPostPackMethod_ = std::move(postPackMethod);
  asRedo_ = false;
  asLog_ = log;
  Ref<SaveRecorder> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->AutoSaveRun(); }));
  // Registered before the start, so CancelAutoSave cannot take a running worker for an idle one.
  // The worker needs asLock_ to clear the entry, and so cannot do that before this method returns.
  asThread_ = thread;
  thread->Start();
}

void SaveRecorder::SaveAtOnce(Ptr<PropertyBase> property, const PackMethod& packMethod,
                              const PreSaveMethod& preSaveMethod,
                              const PostSaveMethod& postSaveMethod,
                              const PrePackMethod& prePackMethod,
                              const PostPackMethod& postPackMethod) {
  CancelAutoSave();
  const Array<Array<int8_t>> kept = property->bins.Clone();
  // The packed slots are in the record only while it is turned into bytes; its own come back even
  // when a callback throws.
  ScopeGuard restore([&] { property->bins = kept; });
  if (preSaveMethod) preSaveMethod();
  if (prePackMethod) prePackMethod();
  Array<Array<int8_t>> packed(kept.IsNull() ? 0 : kept.Length());
  for (int32_t id = 0; id < packed.Length(); ++id) packed[id] = packMethod(id);
  property->bins = packed;
  if (postPackMethod) postPackMethod(packed);
  if (postSaveMethod) postSaveMethod(property->ToByteArray());
}

void SaveRecorder::AutoSaveRun() {
  // However the thread ends, it is idle afterwards; an abort unwinds through here.
  ScopeGuard idle([this] {
    std::lock_guard<std::mutex> hold(asLock_);
    asThread_ = nullptr;
  });
  for (;;) {
    try {
      // False means a cancel. True with asRedo_ set means that a newer request made this result
      // stale, so the cycle runs again.
      while (AutoSaveCycle() && asRedo_) {
      }
    } catch (const Exception& e) {
      Report(e);
      if (asLog_) ShowToast(e.Message().IsNull() ? String::FromUtf8(e.TypeName()) : e.Message());
    }
    std::lock_guard<std::mutex> hold(asLock_);
    // A request that came after the last test of asRedo_ starts the save again.
    if (!asRedo_ || asCancel_) {
      asThread_ = nullptr;
      // Once asLock_ is free, a new request may register its own thread, and the guard would then
      // wipe out that entry.
      idle.Dismiss();
      return;
    }
  }
}

bool SaveRecorder::AutoSaveCycle() {
  asRedo_ = false;
  asCheckSaveForm_ = true;
  const int64_t start = Now();
  PreSaveGame();
  if (asPreSaveMethod_) asPreSaveMethod_();
  // Cleared a second time because the packing starts only now: a request made during the pre-save
  // callbacks is already served by it.
  asRedo_ = false;
  if (asCancel_) return false;

  AutoSaveLogData log;
  Ref<Property> data;
  {
    // The figures are kept also when the packing fails.
    ScopeGuard keep([&] {
      std::lock_guard<std::mutex> hold(asLock_);
      asLogData_ = log;
    });
    data = MakeSaveData(asProperty_, log);
  }
  const int64_t packTime = Now() - start;
  if (!CheckSaveForm()) return true;  // the screens changed: the data are dropped
  if (asCancel_) return false;
  // No data means that the packing was broken off. True leaves it to asRedo_ whether another cycle
  // follows.
  if (asRedo_ || !data) return true;

  asCheckSaveForm_ = false;
  if (asPostSaveMethod_) asPostSaveMethod_(data->ToByteArray());
  PostSaveGame();
  if (asCancel_) return false;
  // With a new request waiting, the save is about to run again and the figures would be premature.
  if (!asRedo_ && asLog_) ShowToast(ToastText(packTime, Now() - start, log));
  return true;
}

// Packs until both copies of every slot agree, and gives null when broken off. DataMis[at] counts
// the misses of slot DataIds[at], not of slot `at`, so the two arrays must be reordered together.
Ref<Property> SaveRecorder::MakeSaveData(Ptr<PropertyBase> src, AutoSaveLogData& log) {
  Ref<Property> property = src->ToProperty();
  const int32_t n = src->bins.IsNull() ? 0 : src->bins.Length();
  Array<Array<int8_t>> data[2] = {Array<Array<int8_t>>(n), Array<Array<int8_t>>(n)};
  log = AutoSaveLogData();
  log.DataIds = Array<int32_t>(n);
  log.DataMis = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) log.DataIds[i] = i;

  for (;;) {
    if (IsBreak()) return nullptr;
    ++log.TryCount;
    if (log.TryCount >= ALL_MISSED_TRY) {
      for (int32_t& miss : log.DataMis) ++miss;
    }
    if (log.TryCount == 1) {
      bool usable = true;
      Ref<Property> taken = FreeTry(src, property, data, usable);
      // A record is the finished save and an unusable try ends the work. Null with `usable` still
      // true means that both copies were made but a pass or a failure came between, so they are
      // compared below.
      if (taken || !usable) return taken;
    } else if (!HeldTry(src, property, data, log)) {
      return nullptr;
    }

    bool all = true;
    for (int32_t at = 0; at < n; ++at) {
      const int32_t id = log.DataIds[at];
      if (!SameBytes(data[0][id], data[1][id])) {
        ++log.DataMis[at];
        all = false;
      }
    }
    // data[1] is the later copy, the one packed last and shown to the post-pack callback.
    if (all) return Ref<Property>(SetBin(property, data[1]));

    // The slots that differ most often go first, to be packed under the held loop next time.
    for (int32_t i = 0; i < n - 1; ++i) {
      for (int32_t j = n - 1; j > i; --j) {
        if (log.DataMis[j - 1] < log.DataMis[j]) {
          std::swap(log.DataMis[j - 1], log.DataMis[j]);
          std::swap(log.DataIds[j - 1], log.DataIds[j]);
        }
      }
    }
    // The fifth try packs every slot under the held loop and clones it into both copies, so only a
    // slot without bytes can still differ here.
    if (log.TryCount == MAX_TRIES) throw Exception(String(FULL_SYNC_FAILURE));
  }
}

// Two free packings right after update passes; a packing with no pass in between is the save.
Ref<Property> SaveRecorder::FreeTry(Ptr<PropertyBase> src, Ptr<Property> property,
                                    Array<Array<int8_t>> data[2], bool& usable) {
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  for (int c = 0; c < 2; ++c) {
    // The comma expression sets the flag and returns null, which tells the caller to stop instead
    // of comparing half-filled copies.
    if (!WaitForPass()) return usable = false, nullptr;
    WaitSaveForm();
    if (IsBreak()) return usable = false, nullptr;
    // If the start time is still the same after the packing, no pass began meanwhile, and the
    // fields and slots belong to one moment.
    const int64_t stamp = manager->GetUpdateStartTime();
    if (asPrePackMethod_) asPrePackMethod_();
    if (IsBreak()) return usable = false, nullptr;
    CopyProperty(property, src);
    bool failed = false;
    for (int32_t id = 0; id < data[c].Length(); ++id) {
      try {
        data[c][id] = asPackMethod_(id);
        // A slot without bytes can never match its other copy.
        failed = failed || data[c][id].IsNull();
      } catch (const Exception& e) {
        // Packing beside the running game may fail on data in motion. Null marks just this slot as
        // missed, the rest are still packed, and a later try repeats it with the loop held.
        data[c][id] = nullptr;
        failed = true;
        Report(e);
      }
      if (IsBreak()) return usable = false, nullptr;
    }
    if (asPostPackMethod_) asPostPackMethod_(data[c]);
    if (IsBreak()) return usable = false, nullptr;
    if (!failed && stamp == manager->GetUpdateStartTime()) {
      return Ref<Property>(SetBin(property, data[c]));
    }
  }
  return nullptr;
}

// Packs the slots that missed while the frame loop is held, the others beside it.
bool SaveRecorder::HeldTry(Ptr<PropertyBase> src, Ptr<Property> property,
                           Array<Array<int8_t>> data[2], AutoSaveLogData& log) {
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  const int32_t n = log.DataIds.Length();
  // The slots are sorted by falling miss count, so those that missed form the front part and the
  // count of them is also the border.
  int32_t missed = 0;
  while (missed < n && log.DataMis[missed] > 0) ++missed;

  if (!WaitForPass()) return false;
  WaitSaveForm();
  manager->LockUpdate();
  // Kept until the frame loop is released, since a throw straight out of the block would leave it
  // held.
  std::exception_ptr failure;
  try {
    if (!IsBreak()) {
      if (asPrePackMethod_) asPrePackMethod_();
      if (!IsBreak()) CopyProperty(property, src);
      // The break test before each slot keeps the frame loop from being held for work that is
      // already void.
      for (int32_t at = 0; at < missed && !IsBreak(); ++at) {
        const int32_t id = log.DataIds[at];
        data[0][id] = asPackMethod_(id);
        // Both copies get the same bytes, so a held slot passes the comparison at once unless it
        // is null.
        data[1][id] = data[0][id].IsNull() ? nullptr : data[0][id].Clone();
      }
    }
  } catch (const Exception&) {
    failure = std::current_exception();
  }
  log.LockTime = manager->UnlockUpdate();
  log.LockTotalTime += log.LockTime;
  if (failure) std::rethrow_exception(failure);
  if (IsBreak()) return false;

  for (int32_t at = missed; at < n; ++at) {
    const int32_t id = log.DataIds[at];
    // The copy of the previous try becomes the older one, so one new packing is enough: equal
    // bytes show the slot the same in both tries. Unlike in FreeTry, an exception here ends the
    // whole cycle.
    data[0][id] = data[1][id];
    data[1][id] = asPackMethod_(id);
    if (IsBreak()) return false;
  }
  if (asPostPackMethod_) asPostPackMethod_(data[1]);
  return !IsBreak();
}

bool SaveRecorder::WaitForPass() {
  // False when the UI thread itself waits: it would never end a pass for us.
  return FormManagerBase::GetInstance()->WaitLateUpdate() && !IsBreak();
}

// Waits while another screen covers the saved ones. It also returns on a cancel, so callers must
// test IsBreak afterwards.
void SaveRecorder::WaitSaveForm() {
  while (!asCancel_) {
    if (CheckSaveForm()) return;
    // With fewer than two forms there is no saved screen beneath the top one that could come back,
    // so waiting would not end.
    if (FormManagerBase::GetInstance()->GetFormsNum() < 2) {
      throw Exception(String(CHANGED_FORM_FAILURE));
    }
    JThread::Sleep(SAVE_FORM_POLL_MS);
  }
}

bool SaveRecorder::CheckSaveForm() {
  try {
    Ptr<FormBase> top = FormManagerBase::GetInstance()->GetTopForm();
    // Needed before the comparison, since a closed screen also yields null and would equal a
    // missing top form.
    if (!top) return false;
    std::lock_guard<std::mutex> hold(asLock_);
    return std::any_of(asForms_.begin(), asForms_.end(),
                       [&](const Weak<FormBase>& form) { return form.Get() == top; });
  } catch (const Exception&) {
    return false;
  }
}

void SaveRecorder::CancelAutoSave() {
  asCancel_ = true;
  // The flag must stay set until the worker is gone, and must then fall even on an exception, or
  // later background saves would stop at once.
  ScopeGuard clear([this] { asCancel_ = false; });
  auto idle = [this] { return !asThread_.Get(); };
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (app) {
    app->Wait(idle, CANCEL_POLL_MS, 0);
  } else {
    while (!idle()) host::Sleep(CANCEL_POLL_MS);
  }
}

bool SaveRecorder::IsAutoSaving() { return asThread_.Get() && asCheckSaveForm_ && CheckSaveForm(); }

SaveRecorder::AutoSaveLogData SaveRecorder::GetAutoSaveLog() {
  // The worker stores its figures under the same lock, so a reader does not see them half written.
  std::lock_guard<std::mutex> hold(asLock_);
  return asLogData_;
}

String SaveRecorder::ToastText(int64_t packTime, int64_t totalTime,
                               const AutoSaveLogData& log) const {
  std::u16string text = u"try : " + std::u16string(String::FromInt(log.TryCount).View()) +
                        u"\npack : " + std::u16string(String::FromInt(packTime).View()) +
                        u" ms\ntotal : " + std::u16string(String::FromInt(totalTime).View()) +
                        u" ms";
  std::u16string missed;
  // Ids appear in sorted order, the most missed first: ids 1, 2, 0 with misses 2, 1, 0 give "miss
  // : 1,2". After a fifth try every slot is listed, since all counts were raised.
  for (int32_t at = 0; at < log.DataIds.Length(); ++at) {
    if (log.DataMis[at] == 0) continue;
    if (!missed.empty()) missed += u",";
    missed += String::FromInt(log.DataIds[at]).View();
  }
  if (!missed.empty()) text += u"\nmiss : " + missed;
  if (log.LockTotalTime > 0) {
    text += u"\nlock : " + std::u16string(String::FromInt(log.LockTime).View()) + u" / " +
            std::u16string(String::FromInt(log.LockTotalTime).View()) + u" ms";
  }
  return String::FromUtf16(text);
}

void SaveRecorder::ShowToast(const String& text) const {
  SelkaPlugin::ShowToast(text, TOAST_SHORT);
}

void SaveRecorder::CopyProperty(Ptr<Property> dst, Ptr<PropertyBase> src) {
  if (!src) return;
  // The holder records give their current values through their plain copy.
  Ref<Property> from;
  // A plain record is read directly, without building another copy of it.
  if (Is<Property>(src)) {
    from = Ref<Property>(Cast<Property>(src));
  } else {
    from = src->ToProperty();
  }
  dst->ints = KeepOrRenew(dst->ints, from->ints);
  dst->lngs = KeepOrRenew(dst->lngs, from->lngs);
  dst->strs = KeepOrRenew(dst->strs, from->strs);
  if (from->pros.IsNull()) {
    dst->pros = nullptr;
    return;
  }
  // Nested records are carried over into the resized array so that their own arrays can be reused.
  // Going from two to three keeps the first two, and the third is created in the loop below.
  if (dst->pros.IsNull() || dst->pros.Length() != from->pros.Length()) {
    Array<Ref<Property>> pros(from->pros.Length());
    for (int32_t i = 0; !dst->pros.IsNull() && i < std::min(pros.Length(), dst->pros.Length());
         ++i) {
      pros[i] = dst->pros[i];
    }
    dst->pros = pros;
  }
  for (int32_t i = 0; i < from->pros.Length(); ++i) {
    // A gap in the source must become a gap in the copy, or an old nested record would be saved
    // again.
    if (!from->pros[i]) {
      dst->pros[i] = nullptr;
      continue;
    }
    if (!dst->pros[i]) dst->pros[i] = New<Property>();
    CopyProperty(dst->pros[i], from->pros[i]);
  }
}

Ptr<Property> SaveRecorder::SetBin(Ptr<Property> dst, const Array<Array<int8_t>>& src) {
  // The record gets an outer array of its own, so a slot replaced later in `src` does not change
  // it.
  dst->bins = src.Clone();
  return dst;
}

}  // namespace selka::tessel::ui
