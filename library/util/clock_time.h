#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "library/core/object.h"
#include "library/core/shared.h"

namespace java::lang {
class JThread;
}

namespace selka::tessel::util {

// The clock by which the game measures real time (login bonuses, timed rewards, purchase and save
// stamps): milliseconds since 1970 as the maker's service reports them, so that changing the
// device's clock gains the player nothing. Until the service has been asked, it is the system
// clock. After that the platform's own clock keeps it where the platform has one; elsewhere a
// counter thread advances the server time by the elapsed system time, at most one second a step,
// so a clock set back never turns it back and a jump forward gains at most a second.
class ClockTime {
 public:
  // The counting clock, with its thread.
  class ClockTimeCounter : public Object {
   public:
    const char* TypeName() const override { return "ClockTime.ClockTimeCounter"; }

    // Sets the server time now; `precision` is the pause between advances, in ms.
    void Set(int64_t time, int32_t precision);
    // One step of the counter: adds the system time elapsed since the last step or set, raised
    // to 0 and lowered to 1,000 ms.
    void Advance();
    int64_t Now() const { return now_; }
    // Starts the counter thread unless it runs.
    void Start();
    // Asks the thread to end after its current pause.
    void Stop() { stop_ = true; }
    bool IsRunning() const;

    std::atomic<int64_t> now_{0};
    std::atomic<int64_t> lastUpdateTime_{0};
    std::atomic<int32_t> precision_{0};
    std::atomic<bool> stop_{false};

   private:
    void Run();

    // An advance reads and writes both times as one step, and a set replaces both as one step:
    // without it an advance in flight would put back the time it read before the set.
    mutable std::mutex lock_;
    Ref<java::lang::JThread> th_;
  };

  // Sets the clock to `time` (ms since the epoch); `precision` is the counter's pause.
  static void SetTime(int64_t time, int32_t precision);
  static int64_t GetTime();
  // On return from the background, refreshes the counter from the service in a background thread
  // that retries with growing pauses; nothing when the clock was never set, the platform keeps
  // it, or a refresh runs.
  static void UpdateServerTime();
  // Stops the counter thread and forgets the counter; a later SetTime makes a new one.
  static void Destroy();

  // The counter, when the library keeps the clock; null otherwise.
  static Ref<ClockTimeCounter> Counter();
  static bool IsSetTime() { return isSetTime_; }
  static bool IsServerConnection() { return isServerConnection_; }
  static bool IsRefreshing();

 private:
  static void Refresh();

  static inline std::atomic<bool> isSetTime_{false};
  static inline Shared<Ref<ClockTimeCounter>> counter_;
  // The refresh that runs now, if any.
  static inline Shared<Ref<java::lang::JThread>> thServer_;
  static inline std::atomic<bool> isServerConnection_{true};
  static inline std::atomic<bool> serverTimeUpdating_{false};
};

}  // namespace selka::tessel::util
