#pragma once

// A handle or a text that one thread writes while another reads it.
//
// A Ref, String or Array variable is not safe to assign on one thread while another copies it:
// the copy may see the old pointer after the old object's count has gone. Shared<T> copies the
// value in and out under a lock, so each reader gets a whole value with its own count.

#include <mutex>
#include <utility>

template <typename T>
class Shared {
 public:
  Shared() = default;
  Shared(T value) : value_(std::move(value)) {}
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  T Get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void Set(T value) {
    // The old value is released outside the lock: its release may free memory.
    std::unique_lock lock(mutex_);
    std::swap(value_, value);
    lock.unlock();
  }
  // Replaces the value and returns the old one.
  T Exchange(T value) {
    std::lock_guard lock(mutex_);
    std::swap(value_, value);
    return value;
  }
  Shared& operator=(T value) {
    Set(std::move(value));
    return *this;
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};
