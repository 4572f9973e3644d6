/*
 * Calls SelkaPlugin's dialog, text-entry, clock and language-panel methods against a scripted
 * phone. A test pushes an answer with Script::Push, makes the call, and then checks the result and
 * sometimes what Script::Shown recorded. Some calls are repeated after UseOther or UseEditor,
 * where fixed fallbacks come back without a pushed answer. The Config switches are shared static
 * state, so the tests that turn on a GUI_ switch turn it off again before they end.
 */
#include "library/platform/fep_panel.h"
#include "library/platform/java_handle.h"
#include "library/platform/native_dialog.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/in_language.h"

namespace platform_test {
namespace {

using host::dialog::Answer;
using host::dialog::Script;
using selka::tessel::native::util::Dialog;
using selka::tessel::panel::FepPanel;
using selka::tessel::panel::TextBox;

// These numbers go into a scripted Answer, and ShowDialog hands the button number back as it is.
constexpr int32_t BUTTON_OK = 1;
constexpr int32_t BUTTON_CANCEL = 2;
constexpr int32_t BUTTON_YES = 4;
constexpr int32_t DIALOG_INFO = 0;
constexpr int32_t DIALOG_YESNO = 3;
constexpr int32_t DIALOG_YESNOCANCEL = 4;

using DialogsTest = PlatformTest;

// The label text is split at the comma, so "Go,Stay" arrives as two buttons. The result is the
// pushed button number, not the position of a label.
TEST_F(DialogsTest, PhoneDialogAnswersThePressedButtonAndShowsTheGameLabels) {
  Script::Push(Answer{BUTTON_YES, std::nullopt});
  EXPECT_EQ(SelkaPlugin::ShowDialog(DIALOG_YESNO, u"Sail", u"Leave port?", u"Go,Stay"), BUTTON_YES);
  const auto shown = Script::Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Sail");
  EXPECT_EQ(shown[0].message, "Leave port?");
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Go", "Stay"}));
}

// A dialog that names no buttons shows those of its type in the game's language: the phone's
// stand-in labelled them in English, so the Japanese game asked whether to quit with "Yes" and
// "No".
TEST_F(DialogsTest, ADialogWithoutLabelsNamesItsButtonsInTheGamesLanguage) {
  const struct {
    int32_t language;
    int32_t type;
    std::vector<std::string> buttons;
  } cases[] = {
      {0, DIALOG_YESNO, {"はい", "いいえ"}},
      {1, DIALOG_YESNO, {"Yes", "No"}},
      {0, DIALOG_YESNOCANCEL, {"はい", "いいえ", "キャンセル"}},
      {1, DIALOG_YESNOCANCEL, {"Yes", "No", "Cancel"}},
      {0, DIALOG_INFO, {}},
  };
  // Type 3 expects two labels, type 4 adds a third, and type 0 expects an empty list.
  for (const auto& c : cases) {
    // The message case has no buttons, so reading buttons[0] there would run past the end of an
    // empty vector.
    SCOPED_TRACE(c.buttons.empty() ? std::string("a message") : c.buttons[0]);
    const test_support::InLanguage language(c.language);
    // Each round expects exactly one recorded dialog, so the record of the round before has to go
    // first.
    Script::Reset();
    Script::Push(Answer{BUTTON_YES, std::nullopt});
    SelkaPlugin::ShowDialog(c.type, u"確認", u"ゲームを終了します", nullptr);
    const auto shown = Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, c.buttons);
  }
}

// The -1 matches none of the button numbers, so a caller can tell it from a real answer.
TEST_F(DialogsTest, ConfiguredOwnDialogsAnswerMinusOneWithoutShowingAnything) {
  Config::GUI_DIALOG = true;
  EXPECT_EQ(SelkaPlugin::ShowDialog(0, u"t", u"m", nullptr), -1);
  Config::GUI_DIALOG = false;
  EXPECT_TRUE(Script::Shown().empty());
}

// Where no dialog can be shown, a message counts as cancelled and typed text as unchanged.
TEST_F(DialogsTest, WithoutADialogProgramTheAnswerIsCancelAndTheTextUnchanged) {
  // The first round runs with UseOther alone, the second with UseEditor called on top of it.
  for (const bool editor : {false, true}) {
    UseOther();
    if (editor) UseEditor();
    EXPECT_EQ(SelkaPlugin::ShowDialog(DIALOG_YESNO, u"t", u"m", u"a,b"), BUTTON_CANCEL);
    // The quotes inside the name check that the fallback returns the text without adding or
    // dropping escapes.
    EXPECT_EQ(SelkaPlugin::ImeOnBlock(u"Anne \"Bonny\"", 0, 1), String(u"Anne \"Bonny\""));
    EXPECT_TRUE(Dialog::ShowTesselDialog({u"dialog", 0, u"t", u"m"}).IsNull());
  }
}

TEST_F(DialogsTest, ImeOnBlockTakesTheTypedTextOnThePhoneAndTheGivenTextOnTheIphone) {
  Script::Push(Answer{BUTTON_OK, "Mary Read"});
  EXPECT_EQ(SelkaPlugin::ImeOnBlock(u"Anne", 0, 1), String(u"Mary Read"));
  // Cancelling discards what was typed: the script carries "ignored", yet the given "Anne" comes
  // back.
  Script::Push(Answer{BUTTON_CANCEL, "ignored"});
  EXPECT_EQ(SelkaPlugin::ImeOnBlock(u"Anne", 0, 1), String(u"Anne"));
  UseOther(Config::APPLITYPE_IPHONE);
  EXPECT_EQ(SelkaPlugin::ImeOnBlock(u"Anne", 0, 1), String(u"Anne"));
}

TEST_F(DialogsTest, DeviceServicesOffThePhoneGiveTheirDefaults) {
  UseOther();
  EXPECT_FALSE(SelkaPlugin::SetClockTime(1'000'000, 100));
  const Array<int32_t> battery = SelkaPlugin::GetBatteryInfo();
  ASSERT_EQ(battery.Length(), 2);
  EXPECT_EQ(battery[0], 0);
  EXPECT_EQ(battery[1], 0);
  // Both panels report that they are finished although none was started, so a caller polling them
  // here does not wait. The input result is null rather than an empty array.
  EXPECT_TRUE(SelkaPlugin::IsLanguagePanelFinish());
  EXPECT_TRUE(SelkaPlugin::isEndInputPanel());
  EXPECT_TRUE(SelkaPlugin::getResultInputPanel().IsNull());
}

TEST_F(DialogsTest, ThePhoneKeepsTheServerClock) {
  constexpr int64_t SERVER_TIME = 1'900'000'000'000;
  EXPECT_TRUE(SelkaPlugin::SetClockTime(SERVER_TIME, 100));
  // The clock may move on between setting and reading, so the check allows a minute above the set
  // time instead of asking for equality.
  const int64_t read = SelkaPlugin::GetClockTime();
  EXPECT_GE(read, SERVER_TIME);
  EXPECT_LT(read, SERVER_TIME + 60'000);
}

TEST_F(DialogsTest, LanguagePanelAnswersTheChosenEntryOnThePhone) {
  Config::FORM_LANGUAGESELECT = false;
  Script::Push(Answer{1, std::nullopt});
  SelkaPlugin::Utility->Call("startLanguagePanel",
                             {host::java::TextArray{"日本語", "English"}, 0, std::string(), 0});
  EXPECT_TRUE(SelkaPlugin::IsLanguagePanelFinish());
  const Array<String> result = SelkaPlugin::GetLanguagePanelResult();
  // The first slot holds the chosen number as text. The second is null because the scripted answer
  // carried no text.
  ASSERT_EQ(result.Length(), 2);
  EXPECT_EQ(result[0], String(u"1"));
  EXPECT_TRUE(result[1].IsNull());
}

// The text-entry panel.

TEST_F(DialogsTest, PanelAnswersComeFromThePlugInOrAtOnceOnTheIphone) {
  Script::Push(Answer{BUTTON_OK, "Calico"});
  Array<String> answer = SelkaPlugin::ShowFepPanel(u"Name", u"Jack", 2, u"OK", u"Back", 8);
  // Slot 0 only tells whether the panel was accepted, being null after a cancel; slot 1 holds the
  // typed text.
  ASSERT_EQ(answer.Length(), 2);
  EXPECT_FALSE(answer[0].IsNull());
  EXPECT_EQ(answer[1], String(u"Calico"));
  Script::Push(Answer{BUTTON_CANCEL, "Calico"});
  answer = SelkaPlugin::ShowFepPanel(u"Name", u"Jack", 2, u"OK", u"Back", 8);
  EXPECT_TRUE(answer[0].IsNull());
  EXPECT_EQ(Script::Shown().back().maxLength, 8);

  // No answer is pushed from here on. The iPhone gives the starting text in both slots, and the
  // plain UseOther setting gives a null array.
  UseOther(Config::APPLITYPE_IPHONE);
  answer = SelkaPlugin::ShowFepPanel(u"Name", u"Jack", 2, u"OK", u"Back", 8);
  EXPECT_EQ(answer[0], String(u"Jack"));
  EXPECT_EQ(answer[1], String(u"Jack"));
  UseOther();
  EXPECT_TRUE(SelkaPlugin::ShowFepPanel(u"Name", u"Jack", 2, u"OK", u"Back", 8).IsNull());
}

TEST_F(DialogsTest, BlockingPanelWithTheBuiltInFieldFails) {
  Config::GUI_INPUTPANEL = true;
  // EXPECT_THROW lets the test go on when it fails, so the switch below is turned off either way.
  EXPECT_THROW(SelkaPlugin::ShowFepPanel(u"t", u"x", 0, u"a", u"b", 0), IllegalStateException);
  Config::GUI_INPUTPANEL = false;
}

// Latin letters and half-width kana count one and full-width characters two, so three hiragana
// give 6. Tab and U+007F also count two, although neither is a wide character.
TEST_F(DialogsTest, StringLengthCountsHalfWidthCharactersOnce) {
  const std::pair<const char16_t*, int32_t> cases[] = {
      {u"abc", 3},    {u"ｱｲｳ", 3},    {u"あいう", 6}, {u"\t", 2},
      {u"\u3000", 2}, {u"\u007F", 2}, {u"", 0},
  };
  for (const auto& [text, length] : cases) {
    EXPECT_EQ(FepPanel::GetStringLength(String::FromUtf16(text)), length)
        << String::FromUtf16(text).ToUtf8();
  }
}

TEST_F(DialogsTest, TextBoxDropsTheEndMarkAndStartsInKana) {
  // The text ends in a backspace character, which the box must not keep as part of the name.
  Ref<TextBox> box = New<TextBox>(u"Jack\b", 8, 1, 0);
  EXPECT_EQ(box->GetText(), String(u"Jack"));
  EXPECT_EQ(box->mode_, TextBox::KANA);
  box->SetInputMode(TextBox::ALPHA);
  EXPECT_EQ(box->mode_, TextBox::ALPHA);
}

}  // namespace
}  // namespace platform_test
