// The text-entry panel against scripted answers of the platform's dialog: what it accepts, what
// it refuses with which message, and how it ends.

#include "library/input/panel/main_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/dialog/dialogs.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "tests/library/platform/platform_fixture.h"

namespace {

using host::dialog::Answer;
using host::dialog::Kind;
using host::dialog::Script;
using selka::common::cfg::Config;
using selka::tessel::panel::FepPanel;
using selka::tessel::panel::TextBox;
using selka::tessel::ui::Canvas;
using selka::tessel::util::Language;
using vxl::panel::MainPanel;

constexpr int32_t OK = host::dialog::BUTTON_OK;
constexpr int32_t BACK = host::dialog::BUTTON_CANCEL;

// Plays the dialog's answers from a queue, so a panel runs to its end without a player. Script
// also keeps the forms that were shown, from which the tests read messages and count entries.
class MainPanelTest : public platform_test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    UseLanguage(0);
  }
  void TearDown() override {
    // The language's static texts are built from Config::LANGUAGE, so they are built again after
    // it is put back.
    Config::LANGUAGE = -1;
    Language::InitStaticFields();
    PlatformTest::TearDown();
  }
  static void UseLanguage(int32_t language) {
    // The setting goes first: InitStaticFields works from it, and a panel made afterwards shows
    // its messages in that language.
    Config::LANGUAGE = language;
    Language::InitStaticFields();
  }
  // The message boxes that the panel showed, in order.
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    // Entries and message boxes come in one list, so the kind has to be checked.
    for (const host::dialog::Form& form : Script::Shown()) {
      if (form.kind == Kind::Message) out.push_back(form.message);
    }
    return out;
  }
  // Copies the text into a standard string, which compares by content with a u"" literal.
  static std::u16string Text(const String& s) { return std::u16string(s.View()); }

  Ref<Canvas> canvas_ = New<Canvas>();
};

// One entry: what the player types in the blocking form, and what comes of it. A refused text
// opens the entry again, and with the answers run out the dialog is dismissed, which is Back.
struct EntryCase {
  const char* name;
  int32_t language;  // 0 Japanese, 1 English
  // Read in three ways: in Japanese 14 means seven full-width letters and 3 means three letters of
  // either width, while in English it limits the drawn width, so that a row of i may be longer
  // than 8 letters.
  int32_t maxLength;
  // KANA gives the text back with the end mark \b; ALPHA trims the spaces and adds no mark.
  int32_t inputMode;
  std::string typed;
  std::optional<std::u16string> result;  // none: refused
  // Empty means unchecked; that a message was shown is tested all the same.
  std::string message;                   // the refusal's message, when it is checked
};

TEST_F(MainPanelTest, AcceptsOrRefusesWhatIsTyped) {
  // Where a text breaks several rules, the expected message shows which is tested first:
  // "a/';long" is too long for 3 and holds a prohibited slash, but it is refused for the pair ';
  // alone.
  const EntryCase cases[] = {
      {"seven full-width letters fit 14", 0, 14, TextBox::KANA, "あいうえおかき",
       u"あいうえおかき\b", ""},
      {"eight do not", 0, 14, TextBox::KANA, "あいうえおかきく", std::nullopt,
       "全角7文字以内にして下さい"},
      {"up to three, letters are counted", 0, 3, TextBox::KANA, "あいう", u"あいう\b", ""},
      {"four are too many", 0, 3, TextBox::KANA, "abcd", std::nullopt, "3文字以内にして下さい"},
      {"the pair goes before every other refusal", 0, 3, TextBox::KANA, "a/';long", std::nullopt,
       "システムの都合上 '; は使えません"},
      {"only spaces are empty", 0, 14, TextBox::KANA, "   ", std::nullopt, "名前を入力して下さい"},
      {"only end marks are empty", 0, 14, TextBox::KANA, "\b\b", std::nullopt,
       "名前を入力して下さい"},
      {"prohibited letters are listed", 0, 14, TextBox::KANA, "a|b", std::nullopt,
       "システムの都合上 / | < > は使えません"},
      {"plain input is trimmed and unmarked", 0, 14, TextBox::ALPHA, "  Anne  ", u"Anne", ""},
      {"narrow letters pass a width limit", 1, 8, TextBox::ALPHA, "iiiiiiiiii", u"iiiiiiiiii", ""},
      {"wide ones do not", 1, 8, TextBox::ALPHA, "wwwwwwwwwww", std::nullopt, ""},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the answers a case left unused, such as the message box's after an accepted text, and
    // the forms it showed, so that Messages() speaks of this case only.
    Script::Reset();
    UseLanguage(c.language);
    Ref<MainPanel> panel = New<MainPanel>(u"Name", u"", c.maxLength, c.inputMode, nullptr);
    Script::Push(Answer{OK, c.typed});
    // Pushed for accepted texts too, where no message box opens to take it.
    Script::Push(Answer{OK, std::nullopt});  // a refusal's message box
    const String result = panel->Show(canvas_);
    if (c.result) {
      EXPECT_EQ(Text(result), *c.result);
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_TRUE(result.IsNull()) << "a refusal reopens the entry, and the dismissal is Back";
      // An assertion, because the message is read by index just below.
      ASSERT_EQ(Messages().size(), 1u);
      if (!c.message.empty()) {
        EXPECT_EQ(Messages()[0], c.message);
      }
    }
  }
}

TEST_F(MainPanelTest, AnUnchangedDefaultComesBackAsItWasPassed) {
  Ref<MainPanel> panel = New<MainPanel>(u"Name", u"ジャック\b", 14, TextBox::KANA, nullptr);
  // The end mark of the default is taken off for the box, so the player never edits it; the result
  // gets it back.
  EXPECT_EQ(Text(panel->txtBox->GetText()), u"ジャック");
  Script::Push(Answer{OK, "ジャック"});
  EXPECT_EQ(Text(panel->Show(canvas_)), u"ジャック\b");

  panel = New<MainPanel>(u"Name", u"ジャック\b\b", 14, TextBox::KANA, nullptr);
  // With end marks off the result is bare, even though the default was passed with two of them.
  panel->SetEndMark(false);
  Script::Push(Answer{OK, "ジャック"});
  EXPECT_EQ(Text(panel->Show(canvas_)), u"ジャック");
}

TEST_F(MainPanelTest, ARefusedEntryOpensAgainWithTheTypedTextAndLeavesNoDialogBehind) {
  // The last argument names the thing asked for and appears in the refusal: with none the message
  // just says 名前, here it says 船長の名前.
  Ref<MainPanel> panel = New<MainPanel>(u"Name", u"", 14, TextBox::KANA, u"船長の名前");
  // An empty text is refused, so the three answers go to the first entry, its message box and the
  // reopened entry, in that order.
  Script::Push(Answer{OK, ""});
  Script::Push(Answer{OK, std::nullopt});  // the message box
  Script::Push(Answer{OK, "アン"});
  EXPECT_EQ(Text(panel->Show(canvas_)), u"アン\b");
  EXPECT_EQ(Messages(), std::vector<std::string>{"船長の名前を入力して下さい"});
  std::vector<std::string> entries;
  for (const host::dialog::Form& form : Script::Shown()) {
    if (form.kind == Kind::Input) entries.push_back(form.text);
  }
  // The first entry and one reopening; a third would mean that the refusal was handled twice.
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_FALSE(FepPanel::Current()) << "the blocking form's loop alone reopens the entry";
}

TEST_F(MainPanelTest, BackEndsWithNoneAndGivesTheSoftKeysBack) {
  // Labels take effect at UpdateSoftLabel, so they are applied before the entry starts; these are
  // what it must give back.
  canvas_->SetSoftLabel(u"決定", u"戻る", String(), String());
  canvas_->UpdateSoftLabel();
  Ref<MainPanel> panel = New<MainPanel>(u"Name", u"Anne", 14, TextBox::KANA, nullptr);
  std::vector<String> results;
  // The typed text comes with the Back button and is thrown away: the result is null, not
  // "whatever".
  Script::Push(Answer{BACK, "whatever"});
  // With a callback Show returns at once, and the panel has to be driven by Update until that
  // returns true. The callback writes to `results`, which therefore has to live as long as the
  // entry.
  panel->Show(canvas_, [&results](const String& r) { results.push_back(r); });
  EXPECT_EQ(Text(canvas_->GetSoftLabel(0)), u"") << "the entry shows no soft keys";
  while (!panel->Update()) {
  }
  // The callback must come exactly once, however many updates the entry took.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].IsNull());
  // The old labels are only set when the entry ends; this call makes them readable again.
  canvas_->UpdateSoftLabel();
  EXPECT_EQ(Text(canvas_->GetSoftLabel(0)), u"決定");
  EXPECT_EQ(Text(canvas_->GetSoftLabel(1)), u"戻る");
}

}  // namespace
