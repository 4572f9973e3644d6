// A careless run that dies of a fault, an hour into its play, tells where: the child writes the
// address that faulted and the frames of the thread before the signal ends it, and the parent
// still sees the signal and names it.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>

#include "tests/game/whole/whole_game.h"

namespace whole_test {

// An address in the first page, which no allocation has: what a freed object's overwritten link
// points to.
constexpr uintptr_t BAD_ADDRESS = 0x10;

// Reads through `bad`; kept out of line and out of the anonymous namespace, so that the frames
// name it.
[[gnu::noinline]] int ReadThroughABadPointer(const volatile int* bad) { return *bad + 1; }

}  // namespace whole_test

namespace {

TEST(FatalSignal, AChildThatReadsThroughABadPointerDiesNamingTheFunction) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers report a fault themselves, and end the process with an exit code";
#endif
  // The child inherits the captured error stream, so the frames it writes and the parent's word on
  // its death come out together.
  testing::internal::CaptureStderr();
  const int status = whole_test::InChild([] {
    return whole_test::ReadThroughABadPointer(
               reinterpret_cast<const volatile int*>(whole_test::BAD_ADDRESS)) == 0;
  });
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 128 + SIGSEGV) << errors;
  EXPECT_NE(errors.find("fatal SIGSEGV, address 0x10"), std::string::npos) << errors;
  EXPECT_NE(errors.find("ReadThroughABadPointer"), std::string::npos) << errors;
  EXPECT_NE(errors.find("died of SIGSEGV"), std::string::npos) << errors;
}

}  // namespace
