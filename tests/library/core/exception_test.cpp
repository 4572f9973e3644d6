/*
 * Checks which handlers take which exception, and what an exception carries. The kinds form
 * families below one base class, so a general handler catches them all, while the thread abort
 * stands outside and passes such handlers by. The remaining tests cover messages, the type name as
 * a fallback, and the chain to an inner exception.
 */
#include <gtest/gtest.h>

#include "library/core/core.h"

namespace {

TEST(Exception, GeneralHandlersCatchEveryKindButThreadAbort) {
  // Runs the thrower and names what was caught. The results are wrapped in std::string so that all
  // the returns have one type, as a lambda with a deduced return type requires.
  const auto caught = [](auto thrower) {
    try {
      thrower();
    } catch (const Exception& e) {
      return std::string(e.TypeName());
    } catch (const ThreadAbort&) {
      return std::string("passed on");
    }
    return std::string("nothing");
  };
  EXPECT_EQ(caught([] { throw EOFException(); }), "EOFException");
  EXPECT_EQ(caught([] { throw NumberFormatException(u"x"); }), "NumberFormatException");
  // A call through a null handle raises an exception that can be caught, where a raw pointer would
  // give undefined behaviour.
  EXPECT_EQ(caught([] { Ptr<Object>()->GetHashCode(); }), "NullPointerException");
  EXPECT_EQ(caught([] { Array<int>(1)[1]; }), "IndexOutOfBoundsException");
  EXPECT_EQ(caught([] { NotBuilt("Ship::Sail"); }), "NotBuiltException");
  EXPECT_EQ(caught([] { MissingHook("BattleHooks::frameSteps"); }), "MissingHookException");
  EXPECT_EQ(caught([] { throw ThreadAbort(); }), "passed on");
  // It is not a std::exception either, so a handler for the standard base does not stop an abort.
  static_assert(!std::is_base_of_v<std::exception, ThreadAbort>);
}

TEST(Exception, KindsSitUnderTheirFamilies) {
  EXPECT_THROW(throw EOFException(), IOException);
  EXPECT_THROW(throw NumberFormatException(), IllegalArgumentException);
  try {
    NotBuilt("SubForm::DrawDice");
  } catch (const NotBuiltException& e) {
    EXPECT_EQ(e.Message(), String(u"SubForm::DrawDice"));
  }
  // An unset hook is a fault of the start-up, not unbuilt code: a handler of the one kind does
  // not take the other.
  static_assert(!std::is_base_of_v<NotBuiltException, MissingHookException>);
  try {
    MissingHook("Human::pushDialog_");
  } catch (const MissingHookException& e) {
    EXPECT_EQ(e.Message(), String(u"Human::pushDialog_ was not set by the start-up"));
  }
}

TEST(Exception, CarriesAMessageAndAnInnerException) {
  try {
    try {
      throw EOFException(u"record 3 ends early");
    } catch (const Exception&) {
      // std::current_exception gives the exception being handled, so the outer one must be built
      // inside the handler; elsewhere it would be null.
      throw IOException(u"cannot load the save", std::current_exception());
    }
  } catch (const IOException& e) {
    EXPECT_EQ(e.ToString(), String(u"IOException: cannot load the save"));
    // Only ToString puts the type name in front; what gives the bare message.
    EXPECT_STREQ(e.what(), "cannot load the save");
    ASSERT_NE(e.Inner(), nullptr);
    EXPECT_STREQ(e.Inner()->TypeName(), "EOFException");
    EXPECT_EQ(e.Inner()->Message(), String(u"record 3 ends early"));
    EXPECT_EQ(e.Inner()->Inner(), nullptr);
  }
  const NullPointerException bare;
  EXPECT_TRUE(bare.Message().IsNull());
  EXPECT_EQ(bare.ToString(), String(u"NullPointerException"));
  // Without a message, Message is null, but what still returns a usable C string, the type name.
  EXPECT_STREQ(bare.what(), "NullPointerException");
}

}  // namespace
