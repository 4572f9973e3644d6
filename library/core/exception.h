#pragma once

// The errors of the game and the library: one class a kind, all under Exception.
//
// The game survives many errors by catching them (a damaged save is noticed by the index or null
// error that reading it raises), so every kind can be caught by its class and every general
// handler catches Exception. ThreadAbort, which ends a worker when the program stops, is outside
// the tree: a general handler passes it on.

#include <exception>
#include <string>

#include "library/core/string.h"

// The base of every error. It carries a message (null when none was given) and, when it wraps
// another failure, that inner exception.
class Exception : public std::exception {
 public:
  explicit Exception(String message = nullptr, std::exception_ptr inner = nullptr);
  ~Exception() override;

  // The class name, as Java and the crash log write it.
  virtual const char* TypeName() const { return "Exception"; }
  const String& Message() const noexcept { return message_; }
  // The wrapped failure; null when there is none.
  const std::exception_ptr& InnerPtr() const noexcept { return inner_; }
  // The wrapped failure when it is an Exception; null otherwise. Valid while this one lives.
  const Exception* Inner() const noexcept;
  // "Type: message", or the type alone when there is no message.
  virtual String ToString() const;
  // The message in UTF-8, for the standard handlers.
  const char* what() const noexcept override;

 private:
  String message_;
  std::exception_ptr inner_;
  std::string what_;
};

#define MT_DECLARE_EXCEPTION(Name, Base)                    \
  class Name : public Base {                                \
   public:                                                  \
    using Base::Base;                                       \
    const char* TypeName() const override { return #Name; } \
  }

// A null handle, String or Array was used.
MT_DECLARE_EXCEPTION(NullPointerException, Exception);
// An index outside an array, a String or a list.
MT_DECLARE_EXCEPTION(IndexOutOfBoundsException, Exception);
// A checked cast met an object of another type.
MT_DECLARE_EXCEPTION(ClassCastException, Exception);
// A caller passed a value that the callee does not accept.
MT_DECLARE_EXCEPTION(IllegalArgumentException, Exception);
// A text that should have held a number does not.
MT_DECLARE_EXCEPTION(NumberFormatException, IllegalArgumentException);
// An operation was called when the object was not ready for it.
MT_DECLARE_EXCEPTION(IllegalStateException, Exception);
// An integer division or remainder by zero.
MT_DECLARE_EXCEPTION(ArithmeticException, Exception);
// The object does not offer this operation.
MT_DECLARE_EXCEPTION(UnsupportedOperationException, Exception);
// A file, stream or connection failed.
MT_DECLARE_EXCEPTION(IOException, Exception);
// A stream ended before the bytes that were asked for.
MT_DECLARE_EXCEPTION(EOFException, IOException);
// The code called belongs to a part of the game that is not built yet.
MT_DECLARE_EXCEPTION(NotBuiltException, Exception);
// A hook, link or screen maker that the start-up wiring should have set was called unset: a fault
// of the program's set-up, not a missing part of the game.
MT_DECLARE_EXCEPTION(MissingHookException, Exception);

#undef MT_DECLARE_EXCEPTION

// Thrown into a worker to end it when the program stops; not an Exception, so general handlers
// let it through. A handler that must clean up catches it, cleans up and rethrows.
class ThreadAbort {};

// Marks the body of an operation that a later part of the game builds: raises
// NotBuiltException naming it ("Class::Method").
[[noreturn]] void NotBuilt(const char* name);

// Reports the hook `name` ("BattleHooks::frameSteps") that the start-up did not set: raises
// MissingHookException naming it.
[[noreturn]] void MissingHook(const char* name);
