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
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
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

// A word in hexadecimal, written without the heap or the streams.
void WriteHex(const char* label, uintptr_t value) {
  char text[2 + 2 * sizeof value + 1];
  char* end = text + sizeof text;
  *--end = '\0';
  do {
    *--end = "0123456789abcdef"[value & 15];
    value >>= 4;
  } while (value != 0);
  *--end = 'x';
  *--end = '0';
  WriteError(label);
  WriteError(end);
}

// The faulting address and the registers at the fault: with the instruction that faulted they
// tell which pointer was wild, which the frames alone do not when the fault is inside the heap.
void WriteFaultState(const siginfo_t* info, const void* context) {
  WriteHex("address ", reinterpret_cast<uintptr_t>(info->si_addr));
#if defined(__x86_64__)
  static constexpr struct {
    int index;
    const char* name;
  } REGISTERS[] = {{REG_RIP, "rip"}, {REG_RSP, "rsp"}, {REG_RAX, "rax"}, {REG_RBX, "rbx"},
                   {REG_RCX, "rcx"}, {REG_RDX, "rdx"}, {REG_RSI, "rsi"}, {REG_RDI, "rdi"},
                   {REG_RBP, "rbp"}, {REG_R8, "r8"},   {REG_R9, "r9"},   {REG_R10, "r10"},
                   {REG_R11, "r11"}, {REG_R12, "r12"}, {REG_R13, "r13"}, {REG_R14, "r14"},
                   {REG_R15, "r15"}};
  const auto* registers = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
  for (const auto& reg : REGISTERS) {
    WriteError(reg.index == REG_RIP ? "\n" : " ");
    WriteHex(reg.name, static_cast<uintptr_t>(registers[reg.index]));
  }
#else
  (void)context;
#endif
  WriteError("\n");
}

// Only calls that are safe in a signal handler: backtrace was called once when the handler was
// set, so its unwinder is loaded and it allocates nothing now, and backtrace_symbols_fd reads
// the names from the loaded files without the heap.
void OnFatalSignal(int number, siginfo_t* info, void* context) {
  const char* name = "a fatal signal";
  for (const FatalSignal& signal : FATAL_SIGNALS) {
    if (signal.number == number) name = signal.name;
  }
  WriteError("\nfatal ");
  WriteError(name);
  WriteError(", ");
  WriteFaultState(info, context);
  WriteError("the frames of the thread that received it:\n");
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
  action.sa_sigaction = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // Reset as it is entered, so that a second fault in the handler, or the signal raised again,
  // ends the process; not deferred, so that the raise does so at once.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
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
