#pragma once

// Restores state "also on failure": runs its action when the scope ends, by return or by throw.
//
//   busy_ = true;
//   ScopeGuard idle([&] { busy_ = false; });
//
// Dismiss() cancels the action, for a commit that succeeded.

#include <utility>

template <typename F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F action) : action_(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() noexcept(false) {
    if (armed_) action_();
  }
  void Dismiss() noexcept { armed_ = false; }

 private:
  F action_;
  bool armed_ = true;
};
