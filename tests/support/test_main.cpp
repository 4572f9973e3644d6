// The main function of every test program.
//
// Under the sanitizers the leak check runs here, once every test is done and while the program's
// threads (the sound decoders, the software renderer's workers) are parked, rather than at exit,
// where it races with the threads that the static destructors stop; on a loaded machine that race
// crashed the leak checker's tracer now and then.

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // Leaks fail the program with the checker's own exit code; the check at exit is then skipped.
  __lsan_do_leak_check();
#endif
  return result;
}
