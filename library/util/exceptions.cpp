/*
 * Builds the exceptions that carry a text for the player next to their message, and chooses the
 * text for a missing permission. The base class passes message and inner failure on to Exception
 * and keeps only the display text.
 */
#include "library/util/exceptions.h"

#include <utility>

#include "library/lang/language.h"

namespace selka::tessel::util {

namespace {

String PermissionText(NotPermitException::PermissionType type) {
  if (type == NotPermitException::PermissionType::Storage) {
    return u"権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。";
  }
  return u"アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。";
}

}  // namespace

SelkaException::SelkaException(String displayMessage)
    : Exception(u""), displayMessage_(std::move(displayMessage)) {}

SelkaException::SelkaException(String message, String displayMessage, std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)), displayMessage_(std::move(displayMessage)) {}

NotPermitException::NotPermitException(PermissionType type, String message, String displayMessage,
                                       std::exception_ptr inner)
    : SelkaException(std::move(message), std::move(displayMessage), std::move(inner)),
      type_(type) {}

// `message` goes to the base and into the display text, so it is copied, not moved: the order in
// which arguments are evaluated is unspecified.
NotPermitException::NotPermitException(PermissionType type, String message,
                                       std::exception_ptr inner)
    : SelkaException(message, Language::LT(PermissionText(type), u"") + u"<br>" + message,
                     std::move(inner)),
      type_(type) {}

String NotPermitException::ToString() const {
  if (const Exception* inner = Inner()) return inner->ToString();
  // With no Exception inside, rethrowing is the way to reach the held failure's text; one that is
  // no std::exception falls through to the plain form.
  if (InnerPtr()) {
    try {
      std::rethrow_exception(InnerPtr());
    } catch (const std::exception& e) {
      return String::FromUtf8(e.what());
    } catch (...) {
    }
  }
  return Exception::ToString();
}

}  // namespace selka::tessel::util
