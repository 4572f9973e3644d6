// The trap sits in front of the C++ runtime's throw: it looks at every exception as it is raised
// and passes it on unchanged.

#include "tests/support/error_trap.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

ErrorTrap::ErrorTrap() { open.store(new TrapState); }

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
