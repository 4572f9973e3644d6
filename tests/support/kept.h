#pragma once

// A field of the game object, or a setting, that a test fills with a value of its own, put back
// as it was when the holder ends: at the test's end, and also when a failed assertion ends it
// early, so that the tests after it in the same program find it as they would have.
//
//   test_support::Kept jobs(app_->jobList_);
//   app_->jobList_ = Array<Ref<Job>>::Of({New<Job>()});
//
// The field must outlive the holder. An atomic field keeps its value, read and written back
// whole.

#include <atomic>
#include <utility>

namespace test_support {

template <typename T>
struct KeptValue {
  using type = T;
};
template <typename T>
struct KeptValue<std::atomic<T>> {
  using type = T;
};

template <typename T>
class Kept {
 public:
  explicit Kept(T& field) : field_(field), value_(field) {}
  ~Kept() { field_ = std::move(value_); }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

 private:
  T& field_;
  typename KeptValue<T>::type value_;
};

}  // namespace test_support
