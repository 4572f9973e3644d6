// The bridge to other applications: the companion's intent and screens, installed applications,
// the install bonus, the start intent and the result, the share chooser and the advertising id.
// The desktop's phone answers that none of them is there; a scripted phone drives the rest.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/device/java.h"
#include "host/phone/phone.h"
#include "library/app/bundle.h"
#include "library/core/core.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/platform/java_handle.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_club.h"
#include "tests/library/platform/platform_fixture.h"

namespace selka::tessel::native {
namespace {

using host::java::Args;
using host::java::Object;
using host::java::ObjectRef;
using host::java::Value;
using system::SelkaClub;
using namespace std::string_literals;

// Reads a field that the desktop's intents keep.
template <typename T>
T Field(const ObjectRef& object, const std::string& name) {
  // Plain attributes are kept under names such as "action", and extras under "extra:" followed by
  // their key. T has to be the type the value was stored with.
  return host::java::As<T>(object->Get(name));
}

// Runs the plug-in against the desktop's Java objects. Tests replace single methods with Define to
// script the phone, and read back the links and intents it was asked to open. UseOther and
// UseEditor switch away from the phone.
class AppsTest : public platform_test::PlatformTest {
 protected:
  void SetUp() override {
    ::Settings::Global().Set(common::cfg::Config::KEY_PORTAL_BASE, "https://portal.test/");
    PlatformTest::SetUp();
    // Links are recorded instead of reaching a browser, and the true reports them as opened.
    host::phone::SetLinkOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture, so it has to go before the fixture does.
    host::phone::SetLinkOpener(nullptr);
    PlatformTest::TearDown();
  }
  static host::java::ClassRef Utility() {
    return host::java::FindClass("selka.android.plugin.Utility");
  }
  // The activity is read from the player class's static field, so methods defined on it are seen
  // by the plug-in when it fetches the same object.
  static ObjectRef Activity() {
    return host::java::As<ObjectRef>(
        host::java::FindClass(host::phone::ENGINE_PLAYER_CLASS)->Get("currentActivity"));
  }
  // An activity that answers every intent and keeps the ones it was asked to start.
  void AnswerIntents() {
    // Saying that it is not empty is all this list can do. It stands for at least one matching
    // activity, but code that went on to read an element would need more defined here.
    ObjectRef answers = std::make_shared<Object>("java.util.List");
    answers->Define("isEmpty", [](Object&, const Args&) { return Value(false); });
    ObjectRef packages = std::make_shared<Object>("android.content.pm.PackageManager");
    packages->Define("queryIntentActivities",
                     [answers](Object&, const Args&) { return Value(answers); });
    Activity()->Define("getPackageManager",
                       [packages](Object&, const Args&) { return Value(packages); });
    // Keeps the intent itself, the first argument, so that tests can look into its fields
    // afterwards.
    Activity()->Define("startActivity", [this](Object&, const Args& a) {
      started_.push_back(host::java::Arg<ObjectRef>(a, 0));
      return Value();
    });
  }

  std::vector<std::string> opened_;
  std::vector<ObjectRef> started_;
};

TEST_F(AppsTest, TheCompanionIntentCarriesTheActionOfItsTypeAndTheData) {
  // Types 0 and 1 have actions of their own; 5 shows that another type falls back to the plain
  // start action.
  const std::pair<int32_t, std::string> cases[] = {
      {0, "net.tovrin.android.LOBI_CHAT"},
      {1, "net.tovrin.android.LOBI_RANKING"},
      {5, "android.intent.action.MAIN"},
  };
  for (const auto& [type, action] : cases) {
    Ref<JavaObject> intent = SelkaPlugin::CreateLobiIntent(u"packed", type, 77);
    ASSERT_TRUE(intent) << type;
    const ObjectRef& made = intent->Handle();
    EXPECT_EQ(Field<std::string>(made, "action"), action);
    EXPECT_EQ(Field<std::string>(made, "package"), "net.tovrin.android.selkaclub");
    EXPECT_EQ(Field<std::string>(made, "class"), "net.tovrin.android.selkaclub.LobiMain");
    EXPECT_EQ(Field<int32_t>(made, "flags"), 0x10000000 | 0x8000) << "new task, clear task";
    // The data version is 100 for all three types; it does not follow the 77 passed in above.
    EXPECT_EQ(Field<int32_t>(made, "extra:net.tovrin.android.LobiDataVersion"), 100);
    EXPECT_EQ(Field<std::string>(made, "extra:net.tovrin.android.LobiData"), "packed");
  }
  // Off the phone no intent is made, and callers get an empty reference.
  UseOther();
  EXPECT_FALSE(SelkaPlugin::CreateLobiIntent(u"packed", 0, 0));
}

// Where nothing answers the intent, and off the phone, the companion's guide page stands in.
TEST_F(AppsTest, TheCompanionScreenOpensOnlyWhereAnActivityAnswers) {
  const std::string guide = SelkaClub::SITE_URL().ToUtf8();
  ASSERT_TRUE(guide.starts_with("https://portal.test/android/selkaclub/")) << guide;

  // The browser gets the page with the player's language.
  auto openedGuide = [&] { return opened_.size() == 1 && opened_[0].starts_with(guide); };
  // Nothing is scripted yet, so the desktop's own package manager is asked and finds no activity
  // for the intent.
  SelkaPlugin::LaunchLobi(u"d", 0, 1);
  EXPECT_TRUE(openedGuide()) << "the desktop has no companion";

  // From here on the query reports a match, so the launch must start the intent and leave the
  // browser alone.
  AnswerIntents();
  opened_.clear();
  SelkaPlugin::LaunchLobi(u"d", 1, 1);
  EXPECT_TRUE(opened_.empty());
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(Field<std::string>(started_[0], "action"), "net.tovrin.android.LOBI_RANKING");

  // The scripted activity would still answer, so this shows that the platform is checked as well.
  // The list of links is empty from the step before, which lets openedGuide count exactly one
  // page.
  UseOther();
  started_.clear();
  SelkaPlugin::LaunchLobi(u"d", 0, 1);
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(openedGuide());
}

// The desktop's phone has no other applications, no start intent and no advertising id.
TEST_F(AppsTest, TheDesktopAnswersThatNothingIsThere) {
  EXPECT_FALSE(SelkaPlugin::IsInstalledSelkaClub());
  EXPECT_FALSE(SelkaPlugin::CloseSelkaClub());
  EXPECT_TRUE(SelkaPlugin::GetAccount().IsNull());
  EXPECT_EQ(SelkaPlugin::InstalledApplicationList(), String(u""));
  // With false as the last argument a failed launch opens no store page; the scripted phone below
  // covers true.
  EXPECT_FALSE(SelkaPlugin::LaunchApplication(u"com.example.app", u"a", false));
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(SelkaPlugin::GetLaunchArguments(), String(u""));
  EXPECT_FALSE(SelkaPlugin::HasIntent());
  EXPECT_TRUE(SelkaPlugin::GetIntentAction().IsNull());
  EXPECT_TRUE(SelkaPlugin::GetIntentExtras() == nullptr);
  SelkaPlugin::StartAdvertisingId();
  EXPECT_EQ(SelkaPlugin::CheckAdvertisingId(), 0) << "a finished reading";
  EXPECT_EQ(SelkaPlugin::GetAdvertisingId(), String(u""));
  // The result has three entries even when no flow could run: the code "-2", an empty message and
  // a null bonus.
  const Array<String> bonus = SelkaPlugin::LaunchBonusFlow(u"data", 11000);
  ASSERT_EQ(bonus.Length(), 3);
  EXPECT_EQ(bonus[0], String(u"-2"));
  EXPECT_EQ(bonus[1], String(u""));
  EXPECT_TRUE(bonus[2].IsNull());
  EXPECT_FALSE(SelkaPlugin::IsTapjoyRestriction());
}

TEST_F(AppsTest, OffThePhoneEachOperationGivesItsDefault) {
  for (const bool editor : {false, true}) {
    // Each round starts from the plain other platform, and the second one then puts the
    // development environment on top of it.
    UseOther();
    if (editor) UseEditor();
    EXPECT_FALSE(SelkaPlugin::IsInstalledApplication(u"x"));
    // Closing the companion counts as done in the development environment, but not on another
    // platform.
    EXPECT_EQ(SelkaPlugin::CloseSelkaClub(), editor);
    EXPECT_TRUE(SelkaPlugin::InstalledApplicationList().IsNull());
    EXPECT_FALSE(SelkaPlugin::LaunchApplication(u"x", u"", true));
    EXPECT_EQ(SelkaPlugin::GetLaunchArguments(), String(u""));
    EXPECT_EQ(SelkaPlugin::CheckAdvertisingId(), 0);
    const String id = SelkaPlugin::GetAdvertisingId();
    // Callers may rely on a string here: without an id it is empty, never null.
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(id.IsEmpty(), !editor) << "the development environment gives the machine's name";
    EXPECT_EQ(SelkaPlugin::LaunchBonusFlow(u"d", 1)[0], String(u"-2"));
  }
  EXPECT_TRUE(opened_.empty()) << "no store page off the phone";
}

TEST_F(AppsTest, TheScriptedPhoneIsAskedWithTheCallersArguments) {
  std::vector<std::string> asked;
  // The check for the companion goes through this general method with the companion's package
  // name, which is why that name comes first in the recorded list.
  Utility()->Define("isInstalledApplication", [&](Object&, const Args& a) {
    asked.push_back(host::java::Arg<std::string>(a, 0));
    return Value(true);
  });
  Utility()->Define("launchApplication", [&](Object&, const Args& a) {
    asked.push_back(host::java::Arg<std::string>(a, 0) + " " + host::java::Arg<std::string>(a, 1));
    // Refusing the launch drives the fallback to the store page, which the true passed as last
    // argument allows.
    return Value(false);
  });
  Utility()->Define("checkAdvertisingId", [](Object&, const Args&) { return Value(int32_t{2}); });
  Utility()->Define("getAdvertisingId", [](Object&, const Args&) { return Value("ad-1"s); });
  EXPECT_TRUE(SelkaPlugin::IsInstalledSelkaClub());
  EXPECT_FALSE(SelkaPlugin::LaunchApplication(u"com.example.app", u"--go", true));
  EXPECT_EQ(asked,
            (std::vector<std::string>{"net.tovrin.android.selkaclub", "com.example.app --go"}));
  // A launch that fails sends the player to the store, as a web page on the desktop.
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_NE(opened_[0].find("com.example.app"), std::string::npos) << opened_[0];
  // The phone's state is handed through unchanged, unlike the 0 the desktop gives for a finished
  // reading.
  EXPECT_EQ(SelkaPlugin::CheckAdvertisingId(), 2);
  EXPECT_EQ(SelkaPlugin::GetAdvertisingId(), String(u"ad-1"));
}

TEST_F(AppsTest, TheBonusFlowNeedsItsThreeFields) {
  // Captured by reference, so each assignment below changes what the next flow's getResult gives.
  std::string reply;
  Utility()->Define("launchBonusFlowAsync", [&](Object&, const Args& a) {
    EXPECT_EQ(host::java::Arg<std::string>(a, 0), "data");
    EXPECT_EQ(host::java::Arg<int32_t>(a, 1), 11000);
    ObjectRef task = std::make_shared<Object>("task");
    // The task reports that it has ended at the first question, so a caller waiting for it goes
    // straight on to the result.
    task->Define("isRunning", [](Object&, const Args&) { return Value(false); });
    task->Define("getResult", [&](Object&, const Args&) { return Value(reply); });
    return Value(task);
  });
  // The reply is a row of quoted fields parted by commas: the code, the message and the bonus.
  reply = R"("0","ok","bonus")";
  Array<String> result = SelkaPlugin::LaunchBonusFlow(u"data", 11000);
  EXPECT_EQ(result[0], String(u"0"));
  EXPECT_EQ(result[1], String(u"ok"));
  EXPECT_EQ(result[2], String(u"bonus"));
  // An empty third field comes back as null, so callers can test for a bonus without looking at
  // its length.
  reply = R"("1","no","")";
  EXPECT_TRUE(SelkaPlugin::LaunchBonusFlow(u"data", 11000)[2].IsNull());
  // A reply of two fields is refused with an exception instead of being filled up with defaults.
  reply = R"("0","ok")";
  EXPECT_THROW(SelkaPlugin::LaunchBonusFlow(u"data", 11000), IllegalStateException);
}

TEST_F(AppsTest, TheStartIntentIsReadOnlyWhileThereIsOne) {
  // Shared by hasIntent and setEmptyIntent, so that emptying the intent is seen by the next
  // question, as it would be on a phone.
  bool has = false;
  Utility()->Define("hasIntent", [&](Object&, const Args&) { return Value(has); });
  Utility()->Define("setEmptyIntent", [&](Object&, const Args&) {
    has = false;
    return Value();
  });
  Utility()->Define("getIntentAction", [](Object&, const Args&) { return Value("act"s); });
  Utility()->Define("getIntentPackage", [](Object&, const Args&) { return Value("pkg"s); });
  Utility()->Define("getIntentScheme", [](Object&, const Args&) { return Value("sch"s); });
  // The uneven spaces around the equals sign and the comma, and the escaped quote in b, are there
  // to try the bundle reader.
  Utility()->Define("getIntentExtras",
                    [](Object&, const Args&) { return Value(R"(a = "1" , b = "x\"y" )"s); });
  // The scripted action would be "act", yet null comes back: without an intent its contents are
  // not handed out.
  EXPECT_TRUE(SelkaPlugin::GetIntentAction().IsNull());
  has = true;
  EXPECT_EQ(SelkaPlugin::GetIntentAction(), String(u"act"));
  EXPECT_EQ(SelkaPlugin::GetIntentPackage(), String(u"pkg"));
  EXPECT_EQ(SelkaPlugin::GetIntentScheme(), String(u"sch"));
  Ref<ui::Bundle> extras = SelkaPlugin::GetIntentExtras();
  ASSERT_TRUE(extras);
  EXPECT_EQ(extras->GetString(u"b"), String(u"x\"y"));
  SelkaPlugin::setEmptyIntent();
  EXPECT_FALSE(SelkaPlugin::HasIntent());
  // The extras text is still scripted, so the null here comes from the emptied intent alone.
  EXPECT_TRUE(SelkaPlugin::GetIntentExtras() == nullptr);
}

// Each pair ends with a space, so two spaces stand before each comma; the bundle reader of the
// caller gets the same pairs back.
TEST_F(AppsTest, TheResultTextIsWhatTheBundleReaderParses) {
  // Collects the code and text of each call in order, so the two results below can be told apart.
  std::vector<std::pair<int32_t, std::string>> sent;
  Utility()->Define("setResult", [&](Object&, const Args& a) {
    sent.emplace_back(host::java::Arg<int32_t>(a, 0), host::java::Arg<std::string>(a, 1));
    return Value();
  });
  // Each inner array is one pair, the key first and the value second; the quote in the second
  // value must be escaped on the way out.
  const Array<Array<String>> extras = Array<Array<String>>::Of(
      {Array<String>::Of({u"a", u"1"}), Array<String>::Of({u"b", u"x\"y"})});
  SelkaPlugin::SetResult(-1, extras);
  // Null extras are sent as an empty text, so the Java side gets a string either way.
  SelkaPlugin::SetResult(0, nullptr);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, -1);
  EXPECT_EQ(sent[0].second, R"(a = "1"  , b = "x\"y" )");
  EXPECT_EQ(sent[1].second, "");
  // Reading the text back proves the escaping: b leaves as x\"y and returns as x"y.
  Ref<ui::Bundle> back = New<ui::Bundle>(String::FromUtf8(sent[0].second));
  EXPECT_EQ(back->GetString(u"a"), String(u"1"));
  EXPECT_EQ(back->GetString(u"b"), String(u"x\"y"));
}

TEST_F(AppsTest, TheShareChooserCarriesTheTextTheAddressAndThePicture) {
  // Without an activity that answers, the chooser would throw, as the desktop test below shows.
  AnswerIntents();
  struct Case {
    String text, url, image;
    std::string type;
    std::optional<std::string> extraText;
    bool stream;
  };
  // Text and address are joined by a tab, which stays in front of the address even when the text
  // is empty. With neither given, no text extra is set at all, and an empty picture path counts as
  // no picture. A real path changes the type to image/png and adds the stream.
  const Case cases[] = {
      {u"", u"https://x.test/", nullptr, "text/plain", "\thttps://x.test/", false},
      {nullptr, nullptr, u"", "text/plain", std::nullopt, false},
      {u"hi", u"https://x.test/", nullptr, "text/plain", "hi\thttps://x.test/", false},
      {u"pic", nullptr, u"/shots/a.png", "image/png", "pic", true},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the first entry is the chooser of the case at hand.
    started_.clear();
    SelkaPlugin::ShowShareChooser(c.text, c.url, c.image);
    ASSERT_EQ(started_.size(), 1u);
    const ObjectRef& chooser = started_[0];
    EXPECT_EQ(Field<std::string>(chooser, "action"), "android.intent.action.CHOOSER");
    const ObjectRef first = Field<ObjectRef>(chooser, "extra:android.intent.extra.INTENT");
    // The send intent is carried twice, as the chooser's target and as its initial intent.
    EXPECT_EQ(Field<ObjectRef>(chooser, "extra:android.intent.extra.EXTRA_INITIAL_INTENTS"), first);
    EXPECT_EQ(Field<std::string>(first, "action"), "android.intent.action.SEND");
    EXPECT_EQ(Field<std::string>(first, "type"), c.type);
    if (c.extraText) {
      EXPECT_EQ(Field<std::string>(first, "extra:android.intent.extra.TEXT"), *c.extraText);
    } else {
      // Reading a field that was never set throws, which is how the absence of the extra is
      // checked; an empty text would not throw.
      EXPECT_THROW(first->Get("extra:android.intent.extra.TEXT"), host::java::JavaException);
    }
    if (c.stream) {
      const ObjectRef address = Field<ObjectRef>(first, "extra:android.intent.extra.STREAM");
      // Other applications get a content address instead of the path, and of /shots/a.png just the
      // file name is left in it.
      EXPECT_EQ(host::java::As<std::string>(address->Call("toString")),
                "content://com.marrowtide.qv.fileprovider/a.png");
      EXPECT_EQ(Field<int32_t>(first, "flags") & 1, 1) << "the reader may read the picture";
    }
  }
}

// No activity of the desktop shows a share chooser: the failure reaches the caller.
TEST_F(AppsTest, TheDesktopHasNoShareChooser) {
  EXPECT_THROW(SelkaPlugin::ShowShareChooser(u"t", nullptr, nullptr), JavaException);
  UseOther();
  // Off the phone both ways of sharing return quietly instead of throwing.
  SelkaPlugin::ShowShareChooser(u"t", nullptr, nullptr);
  SelkaPlugin::Share(u"t", u"u", u"x");
}

// One value of the store's referrer: names are trimmed, values taken as they stand; no key gives
// the whole text, and off the phone there is none.
TEST_F(AppsTest, TheInstallReferrerGivesOneValueByItsName) {
  // Read again at each call of the scripted method, so the cases below work only as long as the
  // plug-in asks the phone each time and keeps no copy. Without a value the method returns a Java
  // null.
  std::optional<std::string> referrer = "utm_source=a&utm_medium=b";
  Utility()->Define("getInstallReferrer",
                    [&](Object&, const Args&) { return referrer ? Value(*referrer) : Value(); });
  const auto read = [](const String& key) {
    const String value = SelkaPlugin::GetInstallReferrer(key);
    // Null is given a visible name, so that a key that was not found differs from one with an
    // empty value.
    return value.IsNull() ? std::string("<none>") : value.ToUtf8();
  };
  EXPECT_EQ(read(u"utm_medium"), "b");
  EXPECT_EQ(read(u"utm_source"), "a");
  EXPECT_EQ(read(u"x"), "<none>");
  EXPECT_EQ(read(u"utm"), "<none>") << "a name matches whole";
  EXPECT_EQ(read(nullptr), "utm_source=a&utm_medium=b");
  const std::pair<std::string, std::string> cases[] = {
      {" k =v", "v"},              // the name trimmed
      {"a=1& k = v &b=2", " v "},  // the value kept as it is
      {"k=a=b&c=d", "a=b"},        // up to the next "&"
      {"k=%41", "%41"},            // not decoded
      {"a=1&k=", ""},              // an empty value is a value
      {"ak&k=2", "<none>"},        // no "=" before the next name: the search ends
      {"", "<none>"},
  };
  for (const auto& [text, value] : cases) {
    referrer = text;
    EXPECT_EQ(read(u"k"), value) << text;
  }
  // From here the phone has no referrer, so both a named value and the whole text are null.
  referrer.reset();
  EXPECT_EQ(read(u"k"), "<none>");
  EXPECT_EQ(read(nullptr), "<none>");
  UseOther();
  // The key would match this text, so the null shows that the phone is not consulted on another
  // platform.
  referrer = "k=1";
  EXPECT_EQ(read(u"k"), "<none>");
}

}  // namespace
}  // namespace selka::tessel::native
