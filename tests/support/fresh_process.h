#pragma once

// Some process-wide state is set once and never put back: whether the clock was ever set, the key
// that a backup remembered, the glyphs already rasterised. What holds before the first change is
// checked in a process of its own, which runs the test from its start up to the check, so that it
// holds however many tests ran before it in this process, in whatever order.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

// Runs `check` and ends the process: with 1 when it recorded a failure, whose messages go to the
// error output, else with 0.
template <typename Check>
[[noreturn]] void CheckAndExit(Check& check) {
  ::testing::TestPartResultArray results;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    check();
  }
  bool failed = false;
  for (int i = 0; i < results.size(); ++i) {
    const ::testing::TestPartResult& result = results.GetTestPartResult(i);
    if (!result.failed()) continue;
    failed = true;
    std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                 result.line_number(), result.message());
  }
  std::fflush(stderr);
  std::_Exit(failed ? 1 : 0);
}

// Runs `check` in a new process of this test; the test fails when `check` records a failure
// there, whose messages the new process reports.
template <typename Check>
void ExpectInAFreshProcess(Check check) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CheckAndExit(check), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace test_support
