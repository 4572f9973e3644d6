// The launch bundle, identifiers, application events and the dialog's address rule.

#include <gtest/gtest.h>

#include "library/app/app_event.h"
#include "library/app/bundle.h"
#include "library/app/common_control.h"
#include "library/app/dialog.h"

namespace app_test {
namespace {

using selka::tessel::ui::Bundle;
using selka::tessel::ui::CommonControl;
using selka::tessel::ui::Dialog;
using selka::tessel::ui::Id;

// `pairs` lists the distinct keys expected, and its size is checked too, so a dropped or an extra
// key fails. "a=1 a=2" therefore has one pair, the later value, and the ideographic space U+3000
// separates pairs like a plain one.
struct BundleCase {
  const char* text;
  std::vector<std::pair<const char*, const char*>> pairs;
};

class BundleTest : public ::testing::TestWithParam<BundleCase> {};

TEST_P(BundleTest, ParsesKeysAndValues) {
  Ref<Bundle> bundle = New<Bundle>(String::FromUtf8(GetParam().text));
  EXPECT_EQ(bundle->Keys().Length(), static_cast<int32_t>(GetParam().pairs.size()));
  for (const auto& [key, value] : GetParam().pairs) {
    // The default differs from every expected value, so an absent key cannot pass for an empty
    // one.
    EXPECT_EQ(bundle->GetString(String::FromUtf8(key), u"<missing>").ToUtf8(), value) << key;
  }
}

// An empty quoted value is a value, not a skip: the pairs after it stay in step; a quoted value
// keeps its leading spaces, commas and equals signs.
INSTANTIATE_TEST_SUITE_P(
    Texts, BundleTest,
    ::testing::Values(BundleCase{"a=1, b=\"x y\"", {{"a", "1"}, {"b", "x y"}}},
                      BundleCase{"a=\"say \\\"hi\\\"\" b=2", {{"a", "say \"hi\""}, {"b", "2"}}},
                      BundleCase{"a=\"\" b=2 c=3", {{"a", ""}, {"b", "2"}, {"c", "3"}}},
                      BundleCase{"a=\" ,=x\" b=2", {{"a", " ,=x"}, {"b", "2"}}},
                      BundleCase{"k=v\u3000k2=v2", {{"k", "v"}, {"k2", "v2"}}},
                      BundleCase{"a=1 a=2", {{"a", "2"}}}, BundleCase{"", {}}));

TEST(Bundle, NumbersWithAndWithoutDefaults) {
  Ref<Bundle> bundle = New<Bundle>(u"n=12 f=1.5 s=abc");
  EXPECT_EQ(bundle->GetInt(u"n"), 12);
  EXPECT_EQ(bundle->GetLong(u"n"), 12);
  EXPECT_FLOAT_EQ(bundle->GetFloat(u"f"), 1.5f);
  // A value that is not a number falls back to the default if one is given; without it the same
  // value throws, as does a missing key.
  EXPECT_EQ(bundle->GetInt(u"s", 5), 5);
  EXPECT_THROW(bundle->GetInt(u"s"), NumberFormatException);
  EXPECT_THROW(bundle->GetString(u"missing"), Exception);
}

TEST(Id, KeysAreSharedAndEventsNameThemselves) {
  Ref<Id> a = New<Id>(7, &CommonControl::IdType());
  Ref<Id> b = New<Id>(7, &CommonControl::IdType());
  EXPECT_EQ(a->Key.ToUtf8(), "selka.tessel.ui.CommonControl.7");
  // Compares addresses, not characters: two separate ids of equal type and value share one key
  // buffer.
  EXPECT_EQ(a->Key.Data(), b->Key.Data());
  EXPECT_TRUE(a->Equals(b));
  EXPECT_EQ(CommonControl::EVT_HIDDEN()->Value, 1);
  EXPECT_EQ(CommonControl::EVT_EXIT()->ToString().ToUtf8(), "CommonControl.EVT_EXIT(4)");
  EXPECT_EQ(Id::Empty()->Value, -1);
  EXPECT_TRUE(Id::Empty()->Key.IsEmpty());
  // Nothing registers a name for value 7, unlike EVT_EXIT, whose name is found and printed without
  // the namespace.
  EXPECT_EQ(a->Name().ToUtf8(), "Unknown");
}

enum class Boot : int32_t { None = 0, A = 1, B = 2 };
// Other::A has the same number as Boot::A, so the throw below can come from the differing type
// alone.
enum class Other : int32_t { A = 1 };

TEST(HasFlag, EveryBitOfTheFlag) {
  using Flags = selka::tessel::ui::BootFlagsExtension;
  // A flag of zero has no bits to miss, so it counts as set. Below, 3 is 1 | 2 and so contains B,
  // while A (1) does not.
  EXPECT_TRUE(Flags::HasFlag(Boot::A, Boot::None));
  EXPECT_TRUE(Flags::HasFlag(static_cast<Boot>(3), Boot::B));
  EXPECT_FALSE(Flags::HasFlag(Boot::A, Boot::B));
  EXPECT_THROW(Flags::HasFlag(Boot::A, Other::A), IllegalArgumentException);
}

// Messages carry exception and server texts; what follows a tab is opened only when it is a web
// or store address.
TEST(Dialog, OnlyWebAndStoreAddressesMayBeOpened) {
  // The upper-case HTTPS shows that the scheme is matched without regard to case.
  for (const char16_t* url :
       {u"http://example.org/a", u"HTTPS://example.org", u"market://details?id=x"}) {
    EXPECT_TRUE(Dialog::IsOpenableUrl(String::FromUtf16(url))) << String::FromUtf16(url).ToUtf8();
  }
  for (const char16_t* url : {u"file:///etc/passwd", u"/home/user/x", u"javascript:alert(1)",
                              u"ftp://example.org", u"http://", u"intent://x", u""}) {
    EXPECT_FALSE(Dialog::IsOpenableUrl(String::FromUtf16(url))) << String::FromUtf16(url).ToUtf8();
  }
  // A null address gives false and does not throw.
  EXPECT_FALSE(Dialog::IsOpenableUrl(nullptr));
}

}  // namespace
}  // namespace app_test
