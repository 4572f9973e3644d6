/*
 * Checks the texts, inner failures and base classes of the library's exceptions. Message and
 * DisplayMessage are kept apart, and an inner failure travels as an exception_ptr that the outer
 * exception can show again.
 */
#include <gtest/gtest.h>

#include "library/core/core.h"
#include "library/util/exceptions.h"
#include "tests/library/util/not_built.h"

namespace {

using selka::tessel::util::IllegalFileException;
using selka::tessel::util::NotPermitException;
using selka::tessel::util::SelkaException;
using selka::tessel::util::SignInException;
using Permission = NotPermitException::PermissionType;

// Makes the pointer directly, with no throw and catch needed.
std::exception_ptr Inner() { return std::make_exception_ptr(IOException(u"disk")); }

// A single argument becomes the text for the player and leaves Message empty; the longer form
// takes the message first.
TEST(SelkaException, CarriesATextForThePlayer) {
  SelkaException only(u"もう一度");
  EXPECT_EQ(only.Message(), String(u""));
  EXPECT_EQ(only.DisplayMessage(), String(u"もう一度"));
  EXPECT_EQ(only.Inner(), nullptr);

  SelkaException full(u"http error", u"timeout", Inner());
  EXPECT_EQ(full.Message(), String(u"http error"));
  EXPECT_EQ(full.DisplayMessage(), String(u"timeout"));
  ASSERT_NE(full.Inner(), nullptr);
  EXPECT_EQ(full.Inner()->Message(), String(u"disk"));
}

// With an inner failure ToString gives that failure's text alone, without abc. A null inner makes
// it fall back to its own type name and message.
TEST(NotPermitException, TextFormIsTheInnerFailure) {
  NotPermitException wrapped(Permission::Storage, u"abc", u"shown", Inner());
  EXPECT_EQ(wrapped.Type(), Permission::Storage);
  EXPECT_EQ(wrapped.ToString(), IOException(u"disk").ToString());
  NotPermitException alone(Permission::Storage, u"abc", u"shown", nullptr);
  EXPECT_EQ(alone.ToString(), String(u"NotPermitException: abc"));
  EXPECT_THROW(throw wrapped, SelkaException);
}

// The tail compared is 7 characters: 4 for the break tag and 3 for abc.
TEST(NotPermitException, BuildsTheTextForThePlayer) {
  SKIP_IF_NOT_BUILT({
    NotPermitException storage(Permission::Storage, u"abc", Inner());
    EXPECT_EQ(storage.Message(), String(u"abc"));
    EXPECT_NE(storage.Inner(), nullptr);
    const String display = storage.DisplayMessage();
    EXPECT_EQ(display.View().substr(display.Length() - 7), u"<br>abc");
    NotPermitException all(static_cast<Permission>(1), u"", nullptr);
    EXPECT_NE(all.DisplayMessage(), storage.DisplayMessage());
  });
}

// Code that catches IOException therefore also receives damaged files and failed sign-ins.
TEST(LibraryExceptions, FileFailuresAreInputOutputFailures) {
  EXPECT_THROW(throw IllegalFileException(u"crc"), IOException);
  EXPECT_THROW(throw SignInException(), IOException);
  EXPECT_STREQ(IllegalFileException().TypeName(), "IllegalFileException");
}

}  // namespace
