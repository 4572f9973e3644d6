/*
 * Checks the web addresses and the page-view path that Lib builds from global state: the language,
 * the platform type, the debug flag, the host and two base addresses in Settings. The fixture
 * saves the three Config values before a test and puts them back after it, so a test may change
 * them freely. Tests set the state first and then compare whole strings, since the builders read
 * it when called.
 */
#include <gtest/gtest.h>

#include "game/ext/lib.h"
#include "library/core/settings.h"
#include "library/lang/language.h"
#include "library/util/config.h"

using marrowtide::ext::util::Lib;
using selka::common::cfg::Config;
using selka::tessel::util::Language;

namespace {

class LibLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {Config::LANGUAGE, Config::APPLI_TYPE, Config::DEBUG.load()};
    // This base ends in a slash and the help base does not; the addresses expected below still
    // have a single slash at the join.
    Settings::Global().Set(Config::KEY_PORTAL_BASE, "https://portal.test/");
    Settings::Global().Set(Lib::KEY_STORE_HELP_BASE, "https://help.test");
  }
  void TearDown() override {
    // Goes through the helper, not a bare assignment, so that Language is refreshed for the
    // restored value too.
    SetLanguage(saved_.language);
    Config::APPLI_TYPE = saved_.appliType;
    Config::DEBUG = saved_.debug;
  }
  static void SetLanguage(int32_t language) {
    // The assignment must come first: the two Language calls refresh state that would otherwise
    // still belong to the previous language.
    Config::LANGUAGE = language;
    Language::InitStaticFields();
    Language::ClearCache();
  }

  struct {
    int32_t language;
    int32_t appliType;
    bool debug;
  } saved_{};
};

TEST_F(LibLinkTest, PagesFollowTheLanguage) {
  const String pid = String::FromInt(Config::PID);
  SetLanguage(0);
  EXPECT_EQ(Lib::GetNotesUrl(),
            String(u"https://portal.test/android/policy/app_gm") + pid + u"_kiyaku.html");
  EXPECT_EQ(Lib::GetFAQUrl(),
            String(u"https://portal.test/android/faq/faq_gm") + pid + u".html#billing");
  EXPECT_EQ(Lib::GetDeclinedPaymentsUrl(),
            String(u"https://help.test/googleplay/answer/1267137?hl=ja&ref_topic=6046241"));
  SetLanguage(1);
  EXPECT_EQ(Lib::GetNotesUrl(),
            String(u"https://portal.test/android/en/policy/app_gm") + pid + u"_kiyaku.html");
  EXPECT_EQ(Lib::GetDeclinedPaymentsUrl(),
            String(u"https://help.test/googleplay/answer/1267137?hl=en&ref_topic=6046241"));
  EXPECT_EQ(Lib::GetPlatform(), String(u"android"));
}

TEST_F(LibLinkTest, ScriptsLieInThePlatformsFolderOfTheHost) {
  const String pid = String::FromInt(Config::PID);
  Lib::SetHost(u"service.test/");
  EXPECT_EQ(Lib::GetHost(), String(u"https://service.test/"));
  // With or without the closing slash, the host is stored in the same form, with the scheme in
  // front.
  Lib::SetHost(u"service.test");
  EXPECT_EQ(Lib::GetHost(), String(u"https://service.test/"));
  struct Case {
    int32_t type;
    String segment;
  };
  // The iPhone type shares the android folder. Steam has an empty segment, so its address keeps
  // two slashes in a row before "gm".
  for (const Case& c :
       {Case{Config::APPLITYPE_DOCOMO, u"docomo"}, Case{Config::APPLITYPE_SOFTBANK, u"softbank"},
        Case{Config::APPLITYPE_ANDROID, u"android"}, Case{Config::APPLITYPE_IPHONE, u"android"},
        Case{Config::APPLITYPE_STEAM, u""}}) {
    Config::APPLI_TYPE = c.type;
    EXPECT_EQ(Lib::GetPhpUrl(u"get_time.php"),
              String(u"https://service.test/") + c.segment + u"/gm" + pid + u"/cgi/get_time.php")
        << c.type;
  }
}

TEST_F(LibLinkTest, PageViewsAreCountedUnderTheLanguage) {
  // Must be off here, as debug puts "debug/" in front of the language.
  Config::DEBUG = false;
  SetLanguage(0);
  EXPECT_EQ(Lib::GetAccessPath(u"count", u"boot"), String(u"ja/count/boot"));
  SetLanguage(1);
  EXPECT_EQ(Lib::GetAccessPath(u"count", u"boot"), String(u"en/count/boot"));
  Config::DEBUG = true;
  EXPECT_EQ(Lib::GetAccessPath(u"count", u"boot"), String(u"debug/en/count/boot"));
  // The tracker's failures never reach the caller.
  Lib::AccessCounter(u"boot");
}

}  // namespace
