#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "host/clock/clock.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_system.h"
#include "library/util/clock_time.h"
#include "tests/library/util/not_built.h"
#include "tests/support/fresh_process.h"

namespace {

using java::lang::JSystem;
using selka::tessel::util::ClockTime;
using Counter = ClockTime::ClockTimeCounter;

constexpr int64_t kHour = 3600000;
constexpr int64_t kServerTime = 1700000000000;

// Once set, the clock stays set for the process's life.
TEST(ClockTime, IsTheSystemClockUntilSet) {
  test_support::ExpectInAFreshProcess([] {
    ASSERT_FALSE(ClockTime::IsSetTime());
    host::UseVirtualClock(kServerTime);
    EXPECT_EQ(ClockTime::GetTime(), JSystem::CurrentTimeMillis());
    host::UseRealClock();
    ClockTime::UpdateServerTime();
    EXPECT_FALSE(ClockTime::IsRefreshing());
  });
}

TEST(ClockTimeCounter, FollowsTheSystemClockAtMostASecondAStep) {
  host::UseVirtualClock(kServerTime);
  Ref<Counter> counter = New<Counter>();
  counter->Set(42, 10);
  host::Sleep(250);
  counter->Advance();
  EXPECT_EQ(counter->Now(), 42 + 250);
  // The device's clock set back by an hour: the server time stands still.
  counter->lastUpdateTime_ = JSystem::CurrentTimeMillis() + kHour;
  counter->Advance();
  EXPECT_EQ(counter->Now(), 42 + 250);
  // Set forward by an hour: one second a step.
  host::Sleep(kHour);
  counter->lastUpdateTime_ = JSystem::CurrentTimeMillis() - kHour;
  counter->Advance();
  EXPECT_EQ(counter->Now(), 42 + 250 + 1000);
  host::UseRealClock();
}

TEST(ClockTimeCounter, ASetIsNeverUndoneByAnAdvanceInFlight) {
  Ref<Counter> counter = New<Counter>();
  counter->Set(0, 0);
  std::atomic<bool> done{false};
  std::thread advancing([&] {
    while (!done) counter->Advance();
  });
  int64_t lost = 0;
  for (int64_t step = 1; step <= 20000; step++) {
    const int64_t time = step * kHour;
    counter->Set(time, 0);
    if (counter->Now() < time) lost++;
  }
  done = true;
  advancing.join();
  EXPECT_EQ(lost, 0);
}

// Under the virtual clock a start waits until the new thread has run to its first pause; a counter
// that kept its lock while starting its thread held that wait until the clock gave up on it
// ("stayed busy"), and the test went on beside a running thread.
TEST(ClockTime, SetTimeStartsTheCounter) {
  host::UseVirtualClock(kServerTime);
  testing::internal::CaptureStderr();
  SKIP_IF_NOT_BUILT({
    ClockTime::SetTime(kServerTime + kHour, 10);
    EXPECT_TRUE(ClockTime::IsSetTime());
    Ref<Counter> first = ClockTime::Counter();
    ASSERT_TRUE(first);
    host::Sleep(100);
    EXPECT_GE(ClockTime::GetTime(), kServerTime + kHour + 90);
    EXPECT_LE(ClockTime::GetTime(), kServerTime + kHour + 100);
    ClockTime::Destroy();
    EXPECT_FALSE(ClockTime::Counter());
    ClockTime::SetTime(kServerTime, 10);
    EXPECT_TRUE(ClockTime::Counter());
    EXPECT_NE(ClockTime::Counter().Get(), first.Get());
    EXPECT_TRUE(ClockTime::Counter()->IsRunning());
    ClockTime::Destroy();
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("stayed busy"), std::string::npos);
  host::UseRealClock();
}

}  // namespace
