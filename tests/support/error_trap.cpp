// The trap sits in front of the C++ runtime's throw: it looks at every exception as it is raised
// and passes it on unchanged. A fault that no exception reports (a write through a freed or
// wild pointer, which may surface only later inside the heap) ends the process with a signal;
// the signal's handler writes the frames first, since a long careless run that died once may
// not die the same way again.

#include "tests/support/error_trap.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <typeinfo>

#include "library/core/exception.h"

namespace scenario {
namespace {

struct TrapState {
  std::mutex mutex;
  std::vector<TrappedError> errors;
};

std::atomic<TrapState*> open{nullptr};

struct Kind {
  const std::type_info& type;
  const char* name;
};

const Kind KINDS[] = {{typeid(NullPointerException), "NullPointerException"},
                      {typeid(IndexOutOfBoundsException), "IndexOutOfBoundsException"},
                      {typeid(ClassCastException), "ClassCastException"},
                      {typeid(NotBuiltException), "NotBuiltException"},
                      {typeid(MissingHookException), "MissingHookException"}};

void Notice(void* object, const std::type_info* thrown) {
  TrapState* state = open.load();
  if (state == nullptr || thrown == nullptr) return;
  for (const Kind& kind : KINDS) {
    void* adjusted = object;
    // Whether a handler of that kind would catch it: derived kinds count too.
    if (!kind.type.__do_catch(thrown, &adjusted, 1)) continue;
    const auto* e = static_cast<const Exception*>(adjusted);
    // With MT_TRAP_BACKTRACE set, where each one was raised goes to the error stream, as
    // addresses that addr2line turns into places in the code.
    static const bool trace = std::getenv("MT_TRAP_BACKTRACE") != nullptr;
    if (trace) {
      void* frames[48];
      const int depth = backtrace(frames, 48);
      std::fprintf(stderr, "trapped %s: %s\n", kind.name, e->Message().ToUtf8().c_str());
      backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    }
    std::lock_guard lock(state->mutex);
    state->errors.push_back({kind.name, e->Message().ToUtf8()});
    return;
  }
}

// The sanitizers' own handlers report a fault with more than its frames: theirs stay.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MT_TRACE_FATAL_SIGNALS 1

struct FatalSignal {
  int number;
  const char* name;
};

const FatalSignal FATAL_SIGNALS[] = {{SIGSEGV, "SIGSEGV"},
                                     {SIGBUS, "SIGBUS"},
                                     {SIGFPE, "SIGFPE"},
                                     {SIGILL, "SIGILL"},
                                     {SIGABRT, "SIGABRT"}};

// Frames enough to reach from a fault deep in a screen's drawing back to the frame loop.
constexpr int FATAL_TRACE_FRAMES = 64;
// The handler runs on a stack of its own, since a fault of a thread that ran out of stack leaves
// it none on the thread's.
constexpr size_t FATAL_STACK_BYTES = 64 * 1024;

// Writes `text` with the system call alone: after a fault the heap and the streams' locks may be
// what broke.
void WriteError(const char* text) {
  for (size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<size_t>(written);
  }
}

// Only calls that are safe in a signal handler: backtrace was called once when the handler was
// set, so its unwinder is loaded and it allocates nothing now, and backtrace_symbols_fd reads
// the names from the loaded files without the heap.
void OnFatalSignal(int number) {
  const char* name = "a fatal signal";
  for (const FatalSignal& signal : FATAL_SIGNALS) {
    if (signal.number == number) name = signal.name;
  }
  WriteError("\nfatal ");
  WriteError(name);
  WriteError(", the frames of the thread that received it:\n");
  void* frames[FATAL_TRACE_FRAMES];
  const int depth = ::backtrace(frames, FATAL_TRACE_FRAMES);
  ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  // The handler was reset to the default action as it was entered: raised again, the signal
  // ends the process with its own status.
  ::raise(number);
}

void SetFatalHandlers() {
  static char stack[FATAL_STACK_BYTES];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  ::sigaltstack(&alternate, nullptr);
  void* frame[1];
  ::backtrace(frame, 1);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // Reset as it is entered, so that a second fault in the handler, or the signal raised again,
  // ends the process; not deferred, so that the raise does so at once.
  action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
  for (const FatalSignal& signal : FATAL_SIGNALS) ::sigaction(signal.number, &action, nullptr);
}

#endif

}  // namespace

void TraceFatalSignals() {
#if defined(MT_TRACE_FATAL_SIGNALS)
  static std::once_flag set;
  std::call_once(set, SetFatalHandlers);
#endif
}

ErrorTrap::ErrorTrap() {
  TraceFatalSignals();
  open.store(new TrapState);
}

ErrorTrap::~ErrorTrap() { delete open.exchange(nullptr); }

std::vector<TrappedError> ErrorTrap::Errors() const {
  TrapState* state = open.load();
  if (state == nullptr) return {};
  std::lock_guard lock(state->mutex);
  return state->errors;
}

}  // namespace scenario

extern "C" {

// Interposes the runtime's own, which it then calls.
void __cxa_throw(void* object, std::type_info* type, void (*destructor)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static const Throw real = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  scenario::Notice(object, type);
  real(object, type, destructor);
  __builtin_unreachable();
}

}  // extern "C"
