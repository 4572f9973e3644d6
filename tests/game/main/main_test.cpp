#include "game/main/main.h"

#include <gtest/gtest.h>

#include <string>

using marrowtide::main::Main;

namespace {

TEST(CrashLog, TheErrorAndTheScreensAreAppendedAndTheLogKeepsItsNewestPart) {
  const String log =
      Main::AppendCrashLog(u"old", u"Error: boom", Array<String>::Of({u"BootForm:4", u"SubForm"}));
  EXPECT_EQ(log.ToUtf8(), "oldError: boom:BootForm:4\nSubForm\n");

  // What the error adds: "e:" and one empty screen with its line break.
  const int32_t added = 3;
  const Array<String> screens = Array<String>::Of({u""});
  for (const int32_t size : {Main::CRASH_LOG_MAX - added, Main::CRASH_LOG_MAX - added + 1}) {
    std::u16string old(static_cast<size_t>(size), u'x');
    old[0] = u'a';
    const String grown = Main::AppendCrashLog(String::FromUtf16(old), u"e", screens);
    EXPECT_LE(grown.Length(), Main::CRASH_LOG_MAX);
    EXPECT_EQ(grown.CharAt(grown.Length() - 1), u'\n');
    // A log of exactly the limit stays whole; one longer loses its oldest characters.
    EXPECT_EQ(grown.CharAt(0) == u'a', size + added <= Main::CRASH_LOG_MAX) << size;
  }
}

}  // namespace
