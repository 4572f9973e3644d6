#pragma once

#include <cstdint>

#include "library/core/exception.h"

namespace selka::tessel::util {

// A failure of the library that carries, beside its message, a text for the player: screens and
// the framework show `DisplayMessage` in a dialog and carry on where they can.
class SelkaException : public Exception {
 public:
  // No message and no inner failure, only the text for the player.
  explicit SelkaException(String displayMessage);
  SelkaException(String message, String displayMessage, std::exception_ptr inner);
  const char* TypeName() const override { return "SelkaException"; }

  const String& DisplayMessage() const { return displayMessage_; }

 private:
  String displayMessage_;
};

// The player has not granted a permission the game needs; the text for the player says how to
// grant it.
class NotPermitException : public SelkaException {
 public:
  // Which permission is missing. Any value other than `Storage` stands for the application's
  // permissions as a whole.
  enum class PermissionType : int32_t { Storage = 0 };

  NotPermitException(PermissionType type, String message, String displayMessage,
                     std::exception_ptr inner);
  // Builds the text for the player from the permission, in the current language, followed by
  // `message` on a line of its own.
  NotPermitException(PermissionType type, String message, std::exception_ptr inner);
  const char* TypeName() const override { return "NotPermitException"; }

  PermissionType Type() const { return type_; }
  // The inner failure's text form when there is one: that failure is what the log must show.
  String ToString() const override;

 private:
  PermissionType type_;
};

// A stored file failed its check (a record whose checksum does not match, a system record that
// holds no data).
class IllegalFileException : public IOException {
 public:
  using IOException::IOException;
  const char* TypeName() const override { return "IllegalFileException"; }
};

// A sign-in to the service failed; the start-up error screen shows only its message.
class SignInException : public IOException {
 public:
  using IOException::IOException;
  const char* TypeName() const override { return "SignInException"; }
};

}  // namespace selka::tessel::util
