#include "host/dialog/dialogs.h"

#include <cstdio>
#include <mutex>

namespace host::dialog {

namespace {

// Toasts are kept for tests to read; the oldest go first.
constexpr size_t MAX_TOASTS_KEPT = 64;

struct State {
  std::mutex lock;
  std::shared_ptr<Presenter> presenter;
  std::deque<Answer> script;
  std::vector<Form> shown;
  std::vector<std::string> toasts;
  // The form opened without waiting, until its answer is taken.
  std::optional<Form> open;
  // Also holds the dismissal when there is neither script nor presenter, so Poll treats both
  // alike.
  std::optional<Answer> scriptedAnswer;
};

State& Get() {
  static State state;
  return state;
}

// Takes the next scripted answer, if any, recording the form.
std::optional<Answer> Scripted(State& state, const Form& form) {
  std::lock_guard guard(state.lock);
  // With no answer queued the form is not recorded: the list holds the forms that the script
  // answered.
  if (state.script.empty()) return std::nullopt;
  state.shown.push_back(form);
  Answer answer = std::move(state.script.front());
  state.script.pop_front();
  return answer;
}

}  // namespace

std::vector<int32_t> ButtonCodes(int32_t type) {
  switch (type) {
    case DIALOG_YESNO:
      return {BUTTON_YES, BUTTON_NO};
    case DIALOG_YESNOCANCEL:
      return {BUTTON_YES, BUTTON_NO, BUTTON_CANCEL};
    // The info, warning and error types come here, as does any unknown type.
    default:
      return {BUTTON_OK};
  }
}

Answer Dismissed(const Form& form) {
  switch (form.kind) {
    case Kind::Message:
      if (form.type == DIALOG_YESNO) return {BUTTON_NO, std::nullopt};
      if (form.type == DIALOG_YESNOCANCEL) return {BUTTON_CANCEL, std::nullopt};
      return {BUTTON_OK, std::nullopt};
    case Kind::Text:
    case Kind::Input:
      // The form's initial text goes back with the cancellation, not what the player may have
      // typed.
      return {BUTTON_CANCEL, form.text};
    case Kind::Language:
      return {std::nullopt, std::nullopt};
  }
  return {};
}

void SetPresenter(std::shared_ptr<Presenter> presenter) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.presenter = std::move(presenter);
}

void Script::Push(Answer answer) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.script.push_back(std::move(answer));
}

size_t Script::Pending() {
  State& state = Get();
  std::lock_guard guard(state.lock);
  return state.script.size();
}

std::vector<Form> Script::Shown() {
  State& state = Get();
  std::lock_guard guard(state.lock);
  return state.shown;
}

std::vector<std::string> Script::Toasts() {
  State& state = Get();
  std::lock_guard guard(state.lock);
  return state.toasts;
}

// The presenter stays installed; only the script, the records and the open form are dropped.
void Script::Reset() {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.script.clear();
  state.shown.clear();
  state.toasts.clear();
  state.open.reset();
  state.scriptedAnswer.reset();
}

Answer Run(const Form& form) {
  State& state = Get();
  if (auto answer = Scripted(state, form)) return *answer;
  std::shared_ptr<Presenter> presenter;
  {
    std::lock_guard guard(state.lock);
    // The copied pointer keeps the presenter alive during Run even if SetPresenter replaces it
    // meanwhile.
    presenter = state.presenter;
  }
  return presenter ? presenter->Run(form) : Dismissed(form);
}

void Open(const Form& form) {
  State& state = Get();
  std::optional<Answer> scripted = Scripted(state, form);
  std::shared_ptr<Presenter> presenter;
  {
    std::lock_guard guard(state.lock);
    state.open = form;
    // Assigned even when empty, so that an answer left over from an earlier form cannot be taken
    // for this one's.
    state.scriptedAnswer = scripted;
    presenter = state.presenter;
    if (!scripted && !presenter) state.scriptedAnswer = Dismissed(form);
  }
  if (!scripted && presenter) presenter->Open(form);
}

std::optional<Answer> Poll() {
  State& state = Get();
  std::shared_ptr<Presenter> presenter;
  {
    std::lock_guard guard(state.lock);
    if (!state.open) return std::nullopt;
    if (state.scriptedAnswer) {
      state.open.reset();
      // The exchange empties the slot, so the answer is given once and the next Poll returns
      // nothing until another form is opened.
      return std::exchange(state.scriptedAnswer, std::nullopt);
    }
    presenter = state.presenter;
  }
  std::optional<Answer> answer = presenter ? presenter->Poll() : std::nullopt;
  // Without an answer the form stays open, and IsOpen goes on returning true.
  if (answer) {
    std::lock_guard guard(state.lock);
    state.open.reset();
  }
  return answer;
}

bool IsOpen() {
  State& state = Get();
  std::lock_guard guard(state.lock);
  return state.open.has_value();
}

void Toast(const std::string& text, bool longDuration) {
  State& state = Get();
  std::shared_ptr<Presenter> presenter;
  {
    std::lock_guard guard(state.lock);
    // With 64 toasts kept, the 65th pushes out the first. The test for equality is enough because
    // toasts are added one at a time under the lock.
    if (state.toasts.size() == MAX_TOASTS_KEPT) state.toasts.erase(state.toasts.begin());
    state.toasts.push_back(text);
    presenter = state.presenter;
  }
  if (presenter) {
    presenter->Toast(text, longDuration);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace host::dialog
