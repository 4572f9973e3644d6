/*
 * Fills in the shared base of the errors and gives core code plain functions that raise them. A
 * wrapped failure is kept as an exception_ptr, and its type is looked at only when asked for.
 */
#include "library/core/exception.h"

#include <cstdint>

// `what_` is made from the member `message_`, because the parameter has been moved from; this
// needs `message_` declared before `what_`.
Exception::Exception(String message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(std::move(inner)), what_(message_.ToUtf8()) {}

Exception::~Exception() = default;

const Exception* Exception::Inner() const noexcept {
  if (!inner_) return nullptr;
  try {
    std::rethrow_exception(inner_);
  } catch (const Exception& e) {
    // The exception object lives as long as inner_ refers to it.
    return &e;
  } catch (...) {
    return nullptr;
  }
}

String Exception::ToString() const {
  String type = String::FromUtf8(TypeName());
  if (message_.IsNull()) return type;
  return type + u": " + message_;
}

// An empty `what_` stands for the class name, which the constructor could not store: a virtual
// call there reaches only the base.
const char* Exception::what() const noexcept { return what_.empty() ? TypeName() : what_.c_str(); }

void NotBuilt(const char* name) { throw NotBuiltException(String::FromUtf8(name)); }

void MissingHook(const char* name) {
  throw MissingHookException(String::FromUtf8(name) + u" was not set by the start-up");
}

namespace core_detail {

void ThrowIndex(int64_t index, int64_t length) {
  throw IndexOutOfBoundsException(u"Index " + String::FromInt(index) +
                                  u" out of bounds for length " + String::FromInt(length));
}

void ThrowNegativeLength(int64_t length) {
  throw IllegalArgumentException(u"negative array length " + String::FromInt(length));
}

void ThrowDivideByZero() { throw ArithmeticException(u"/ by zero"); }

}  // namespace core_detail
