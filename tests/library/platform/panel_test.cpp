/*
 * Drives the input panel with scripted dialog answers and checks which button it reports and which
 * text it keeps. Show runs the dialog to its end in one call, while Start opens it and Update is
 * polled until it returns true. Both ways end in ComponentAction, which the test's panel records.
 * The last test covers the display metrics, on the phone and elsewhere.
 */
#include "library/platform/display_metrics.h"
#include "library/platform/fep_panel.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/library/util/not_built.h"

namespace platform_test {
namespace {

using host::dialog::Answer;
using host::dialog::Script;
using selka::tessel::panel::Button;
using selka::tessel::panel::Component;
using selka::tessel::panel::FepPanel;
using selka::tessel::panel::Label;
using selka::tessel::panel::TextBox;
using selka::tessel::util::DisplayMetrics;

// The button numbers of a dialog answer: 1 is reported as btn1_, 2 as btn2_.
constexpr int32_t BUTTON_OK = 1;
constexpr int32_t BUTTON_CANCEL = 2;

// The library's panel in miniature: it remembers which button was reported.
class NamePanel : public FepPanel {
 public:
  void ComponentAction(Ptr<Component> c, int32_t type, int32_t param) override {
    pressed_ = c;
    ++actions_;
    EXPECT_EQ(type, BUTTON_PRESSED);
    EXPECT_EQ(param, 0);
  }
  Ref<Component> pressed_;
  // Counts the reports, since pressed_ alone cannot show that the same button was reported twice.
  int actions_ = 0;
};

Ref<NamePanel> MakePanel(const String& text) {
  Ref<NamePanel> panel = New<NamePanel>();
  panel->Add(New<Label>(u"Captain's name"));
  panel->Add(New<TextBox>(text, 8, 1, TextBox::DISPLAY_ANY));
  panel->Add(New<Button>(u"OK"));
  panel->Add(New<Button>(u"Back"));
  return panel;
}

using PanelTest = PlatformTest;

TEST_F(PanelTest, BlockingPanelReportsTheButtonWithTheEnteredText) {
  Ref<NamePanel> panel;
  SKIP_IF_NOT_BUILT(panel = MakePanel(u"Jack"));
  // The answer has to be queued first, because Show does not return until the dialog has ended.
  Script::Push(Answer{BUTTON_OK, "Calico Jack"});
  panel->Show();
  EXPECT_EQ(panel->pressed_, panel->btn1_);
  EXPECT_EQ(panel->text_->GetText(), String(u"Calico Jack"));
  Script::Push(Answer{BUTTON_CANCEL, "Calico Jack"});
  panel->Show();
  EXPECT_EQ(panel->pressed_, panel->btn2_);
}

// Where no dialog answers, the panel still closes, as the negative button with the text as it was.
TEST_F(PanelTest, NoUsableAnswerIsTheNegativeButton) {
  Ref<NamePanel> panel;
  SKIP_IF_NOT_BUILT(panel = MakePanel(u"Jack"));
  UseOther();
  panel->Show();
  EXPECT_EQ(panel->pressed_, panel->btn2_);
  EXPECT_EQ(panel->text_->GetText(), String(u"Jack"));
  panel->Start();
  EXPECT_EQ(FepPanel::Current(), panel);
  EXPECT_TRUE(panel->Update());
  EXPECT_EQ(panel->pressed_, panel->btn2_);
  // One report from Show and one from the polled run.
  EXPECT_EQ(panel->actions_, 2);
  EXPECT_FALSE(FepPanel::Current());
}

TEST_F(PanelTest, OpenPanelIsPolledUntilItCloses) {
  Ref<NamePanel> panel;
  SKIP_IF_NOT_BUILT(panel = MakePanel(u"Jack"));
  Script::Push(Answer{BUTTON_OK, "Anne"});
  panel->Start();
  EXPECT_TRUE(panel->Update());
  EXPECT_EQ(panel->pressed_, panel->btn1_);
  EXPECT_EQ(panel->text_->GetText(), String(u"Anne"));
  // No answer is queued for the editor, so the panel closes as the negative button and keeps
  // "Anne" from the run before.
  UseEditor();
  panel->Start();
  EXPECT_FALSE(panel->Update()) << "the first poll after the start is skipped";
  EXPECT_TRUE(panel->Update());
  EXPECT_EQ(panel->pressed_, panel->btn2_);
  EXPECT_EQ(panel->text_->GetText(), String(u"Anne"));
}

TEST_F(PanelTest, ButtonsFillThePositiveSlotFirstAndALaterOneReplacesTheNegative) {
  Ref<NamePanel> panel = New<NamePanel>();
  Ref<Button> first, second, third;
  SKIP_IF_NOT_BUILT(first = New<Button>(u"a"); second = New<Button>(u"b");
                    third = New<Button>(u"c"));
  panel->Add(first);
  // A null component is passed over and takes up no button slot.
  panel->Add(nullptr);
  panel->Add(second);
  panel->Add(third);
  EXPECT_EQ(panel->btn1_, first);
  EXPECT_EQ(panel->btn2_, third);
}

TEST_F(PanelTest, DisplayMetricsComeFromTheWindowOnThePhoneAndAreFixedElsewhere) {
  host::phone::SetDisplay({720, 840, 2.0f, false});
  DisplayMetrics::Update();
  EXPECT_FLOAT_EQ(DisplayMetrics::Density, 2.0f);
  // Android counts 160 dots per inch as density 1, so 2.0 gives 320.
  EXPECT_EQ(DisplayMetrics::DensityDPI, 320);
  EXPECT_EQ(DisplayMetrics::WidthPixels, 720);
  EXPECT_FLOAT_EQ(DisplayMetrics::XDPI, 320.0f);
  UseOther();
  DisplayMetrics::Update();
  // Fixed values, not derived from each other: 1.6 times 160 would be 256, not 240.
  EXPECT_FLOAT_EQ(DisplayMetrics::Density, 1.6f);
  EXPECT_EQ(DisplayMetrics::DensityDPI, 240);
}

}  // namespace
}  // namespace platform_test
