/*
 * Calls the phone plug-in by class and method name through the Java bridge and checks what comes
 * back, then checks which links and folders reach the link opener. Dialogs are answered from a
 * script: a test pushes an answer first, makes the call, and can then look at what was shown. The
 * data folder, the class registry, the script and the link opener are shared by the whole process,
 * so the fixture sets up the first three for each of its tests, and the link tests put the opener
 * back themselves.
 */
#include "host/phone/phone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/device/java.h"
#include "host/dialog/dialogs.h"
#include "host/store/data_folder.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using host::dialog::Answer;
using host::dialog::Script;
using host::java::Arg;
using host::java::As;
using host::java::TextArray;
using host::java::Value;

namespace {

class Phone : public testing::Test {
 protected:
  // Classes are cleared before Install, since clearing them afterwards would remove what it had
  // just registered.
  void SetUp() override {
    // mkdtemp writes the unique ending over the X's in place, so it needs a string of its own that
    // can be changed.
    std::string pattern = (fs::temp_directory_path() / "mt-phone-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "marrowtide"));
    host::java::ClearClasses();
    host::phone::Install();
    Script::Reset();
  }
  // The current data folder is given up before its files are deleted from under it.
  void TearDown() override {
    host::DataFolder::SetCurrent(nullptr);
    fs::remove_all(root_);
  }

  // The class is looked up anew on each call, so calls made after the classes are cleared and
  // installed again reach the new registration.
  static Value Call(const char* method, host::java::Args args = {}) {
    return host::java::FindClass("selka.android.plugin.Utility")->Call(method, args);
  }
  // For methods that answer with a text: the optional is dereferenced without a check, so a null
  // answer must not come through here.
  static std::string Text(const char* method, host::java::Args args = {}) {
    return *As<std::optional<std::string>>(Call(method, std::move(args)));
  }

  fs::path root_;
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// An empty value still counts as present: 0005 exists and reads back as zero bytes, while 0006 was
// never written. The key list is one text, each key in double quotes with commas between.
TEST_F(Phone, PreferencesKeepEmptyValuesAndListEncodedKeys) {
  Call("putPreference", {std::string("0005"), std::vector<uint8_t>{}});
  Call("putPreference", {std::string("sub/0000"), Bytes("save")});
  EXPECT_TRUE(As<bool>(Call("existPreference", {std::string("0005")})));
  EXPECT_EQ(As<std::vector<uint8_t>>(Call("getPreference", {std::string("0005")})),
            std::vector<uint8_t>{});
  EXPECT_FALSE(As<bool>(Call("existPreference", {std::string("0006")})));
  EXPECT_EQ(Text("getPreferenceKeys"), "\"0005\",\"sub/0000\"");
  Call("removePreference", {std::string("0005")});
  EXPECT_EQ(Text("getPreferenceKeys"), "\"sub/0000\"");
}

TEST_F(Phone, ASaveIsStillThereAfterARestart) {
  Call("putPreference", {std::string("0001"), Bytes("slot one")});
  // A restart: the folder is given up and opened anew, and the plug-in
  // installed again.
  host::DataFolder::SetCurrent(nullptr);
  // The old folder had to be released first. Its root may be open only once at a time, and the new
  // object is constructed before SetCurrent could let go of the old one.
  host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "marrowtide"));
  host::java::ClearClasses();
  host::phone::Install();
  EXPECT_EQ(As<std::vector<uint8_t>>(Call("getPreference", {std::string("0001")})),
            Bytes("slot one"));
}

// The answer is pushed before the call because showDialog returns the button directly.
TEST_F(Phone, MessageDialogsAnswerByButtonCode) {
  Script::Push(Answer{host::dialog::BUTTON_YES, std::nullopt});
  EXPECT_EQ(As<int32_t>(Call("showDialog", {3, std::string("Title"), std::string("Sure?"),
                                            std::string("Do it,Leave it")})),
            host::dialog::BUTTON_YES);
  const auto shown = Script::Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, 3);
  // The button labels arrive as one text and are split at the comma.
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Do it", "Leave it"}));
  // Without presenter or script the dialog is dismissed: No for a question.
  EXPECT_EQ(As<int32_t>(Call("showDialog", {3, std::string("T"), std::string("M"), Value()})),
            host::dialog::BUTTON_NO);
}

// OK returns the typed text; Cancel returns the text that was passed in, so "typed" is dropped and
// "Anne" comes back.
TEST_F(Phone, BlockingTextKeepsTheTextWhenCancelled) {
  Script::Push(Answer{host::dialog::BUTTON_OK, std::string("Anne Bonny")});
  EXPECT_EQ(Text("imeOnBlock", {std::string("Anne"), 0, 1}), "Anne Bonny");
  Script::Push(Answer{host::dialog::BUTTON_CANCEL, std::string("typed")});
  EXPECT_EQ(Text("imeOnBlock", {std::string("Anne"), 0, 1}), "Anne");
}

// The result is a two-item list in one text: a mark for the button, then the typed text. OK gives
// "1" as the first item and Cancel leaves it empty, yet the text follows in both cases. A comma
// inside the text is escaped, so a,b does not read as two items.
TEST_F(Phone, InputPanelsAnswerInTheListEncoding) {
  Script::Push(Answer{host::dialog::BUTTON_OK, std::string("a,b")});
  EXPECT_EQ(Text("showInputPanel", {std::string("Name"), std::string(""), 2, std::string("OK"),
                                    std::string("Back"), 8}),
            "\"1\",\"a\\,b\"");

  Script::Push(Answer{host::dialog::BUTTON_CANCEL, std::string("x")});
  Call("startInputPanel",
       {std::string("Name"), std::string("old"), 2, std::string("OK"), std::string("Back"), 8});
  // The scripted answer is already there, so the panel counts as finished on the first look and
  // its result can be fetched.
  EXPECT_TRUE(As<bool>(Call("isInputPanelFinish")));
  EXPECT_EQ(Text("getInputPanelResult"), ",\"x\"");
}

// The scripted 1 comes back as the first item; the second stays empty because this panel has no
// text.
TEST_F(Phone, LanguagePanelReportsTheChoice) {
  Script::Push(Answer{1, std::nullopt});
  Call("startLanguagePanel", {TextArray{"日本語", "English"}, 0, Value(), 0});
  EXPECT_TRUE(As<bool>(Call("isLanguagePanelFinish")));
  EXPECT_EQ(Text("getLanguagePanelResult"), "\"1\",");
  EXPECT_EQ(Script::Shown().at(0).languages, (std::vector<std::string>{"日本語", "English"}));
}

// A parameter that was never set reads as an empty text and not as null.
TEST_F(Phone, ParametersClockAndToasts) {
  EXPECT_EQ(Text("getParam", {std::string("ADMOB_SCREEN_HEIGHT")}), "");
  Call("setParam", {std::string("TESSEL_VERSION"), std::string("5.6.1")});
  EXPECT_EQ(Text("getParam", {std::string("TESSEL_VERSION")}), "5.6.1");

  // Far ahead of the machine's own time in milliseconds, so a clock that ignored setClockTime
  // would fail the lower bound. The upper bound leaves room for the time that passes between the
  // two calls.
  const int64_t server = 4'000'000'000'000;
  Call("setClockTime", {server, 1000});
  const int64_t read = As<int64_t>(Call("getClockTime"));
  EXPECT_GE(read, server);
  EXPECT_LT(read, server + 5000);

  Call("showToast", {std::string("Saved"), 0});
  EXPECT_EQ(Script::Toasts().back(), "Saved");
}

TEST_F(Phone, ThePlatformClassesDescribeThisDesktop) {
  EXPECT_GE(As<int32_t>(host::java::FindClass("android.os.Build$VERSION")->Get("SDK_INT")), 26);
  // The display is 720 × 840 at scale 2, from which the figures below follow.
  host::phone::SetDisplay({720, 840, 2.0f, false});
  auto activity = As<host::java::ObjectRef>(
      host::java::FindClass(host::phone::ENGINE_PLAYER_CLASS)->Get("currentActivity"));
  auto metrics = host::java::FindClass("android.util.DisplayMetrics")->New();
  auto display = As<host::java::ObjectRef>(
      As<host::java::ObjectRef>(activity->Call("getWindowManager"))->Call("getDefaultDisplay"));
  // The call fills the object it is given, as on Android, so the results are read from metrics.
  display->Call("getMetrics", {metrics});
  EXPECT_EQ(As<int32_t>(metrics->Get("widthPixels")), 720);
  // Android counts 160 dots per inch as scale 1, so scale 2 gives 320.
  EXPECT_EQ(As<int32_t>(metrics->Get("densityDpi")), 320);
  // The ratio is a percentage: 720 / 240 = 3 gives 300. The height alone would give 840 / 240 =
  // 3.5.
  EXPECT_EQ(As<float>(Call("getScaleRatio", {240, 240, 0, 0})), 300.0f);

  auto context = As<host::java::ObjectRef>(activity->Call("getApplicationContext"));
  auto users = As<host::java::ObjectRef>(context->Call("getSystemService", {std::string("user")}));
  EXPECT_EQ(As<int64_t>(users->Call("getSerialNumberForUser", {Value()})), 0);
  EXPECT_TRUE(As<bool>(Call("hasPermission", {std::string("android.permission.CAMERA")})));
  EXPECT_FALSE(As<bool>(Call("checkPlayServices")));
}

TEST(PhoneLinks, OnlyWebLinksAreOpened) {
  std::vector<std::string> opened;
  // The recorder holds a reference to the local vector, so it must be taken out again before the
  // test returns.
  host::phone::SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(host::phone::OpenLink("https://example.org/a b"));
  EXPECT_TRUE(host::phone::OpenLink("http://example.org/"));
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "; rm -rf ~", ""}) {
    EXPECT_FALSE(host::phone::OpenLink(url)) << url;
  }
  // Still the two web links: the refused ones never reached the opener.
  EXPECT_EQ(opened.size(), 2u);
  host::phone::SetLinkOpener(nullptr);
}

// Only an existing folder named by its whole path opens, as a file address the opener cannot
// read as anything else.
TEST(PhoneLinks, OnlyExistingFoldersAreShown) {
  // A folder of this run's own, whose name holds a space and a hash sign; the address escapes
  // both, and the folder's unique ending is letters and digits.
  constexpr char kName[] = "mt phone#folder-";
  const std::filesystem::path root = test_support::MakeTempFolder(kName);
  // sizeof counts the closing zero, so subtracting 1 gives the prefix's 16 characters and leaves
  // just the unique ending.
  const std::string escaped =
      "mt%20phone%23folder-" + root.filename().string().substr(sizeof kName - 1);
  // A percent sign in the name has to become %25, or the address would seem to hold an escape.
  std::filesystem::create_directories(root / "a%b");
  std::ofstream(root / "file.txt") << "x";
  std::vector<std::string> opened;
  host::phone::SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The detour through ".." must be resolved before the address is built.
  EXPECT_TRUE(host::phone::OpenFolder((root / "a%b" / ".." / "a%b").string()));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "file://" + (root.parent_path() / escaped).string() + "/a%25b");
  // A file, a missing folder, a relative path and an empty one are each refused.
  for (const std::string& path : {(root / "file.txt").string(), (root / "missing").string(),
                                  std::string("relative"), std::string("")}) {
    EXPECT_FALSE(host::phone::OpenFolder(path)) << path;
  }
  EXPECT_EQ(opened.size(), 1u);
  host::phone::SetLinkOpener(nullptr);
  std::filesystem::remove_all(root);
}
