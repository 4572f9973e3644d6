// The screen base's own operations and the library screens' touch-value protocol.

#include "library/app/form/library_form_base.h"
#include "library/input/surface_manager_base.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using selka::tessel::form::LibraryFormBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchOption;

TEST_F(StackTest, AScreenNeverPushedIgnoresLabelsPushAndPop) {
  Ref<TestForm> a = Form("A");
  a->SetSoftLabel(u"left", u"right", nullptr, nullptr);
  EXPECT_TRUE(a->GetLeftSoftLabel().IsEmpty());
  // Off the stack, Push and Pop still answer true, yet the manager's count stays 0.
  EXPECT_TRUE(a->Push(Form("B")));
  EXPECT_TRUE(a->Pop());
  EXPECT_EQ(manager_->GetFormsNum(), 0);
  manager_->Push(a);
  a->SetSoftLabel(u"left", u"right", nullptr, nullptr);
  EXPECT_EQ(a->GetLeftSoftLabel().ToUtf8(), "left");
  EXPECT_EQ(manager_->labels_.back(), "left");
}

TEST_F(StackTest, FrameRatesAndTheTypeName) {
  Ref<TestForm> a = Form("A");
  // With -1 as the second argument the update rate reads back as the first, 30.
  a->SetFrameRate(30, -1, false);
  EXPECT_EQ(a->GetUpdateFrameRate(), 30);
  a->SetFrameRate(true);
  EXPECT_TRUE(a->GetFrameSkip());
  EXPECT_EQ(a->GetTypeName().ToUtf8(), "TestForm");
}

TEST_F(StackTest, AScreenPushedByAnotherGoesDirectlyAboveIt) {
  Ref<TestForm> a = Form("A"), b = Form("B"), c = Form("C");
  manager_->Push(a);
  manager_->Push(b);
  // A and B initialise here; the push from A then puts C at index 1, counted from the bottom, and
  // B moves up to 2.
  Frame();
  a->Push(c);
  EXPECT_EQ(manager_->GetFormIndex(c), 1);
}

// Each screen made current remembers the service client's playing state, but the record does
// not keep the screen alive once nothing else holds it.
TEST_F(StackTest, ScreensMadeCurrentAreNotKeptAlive) {
  Frame();
  // Leftovers are collected before counting, so the baseline holds just what the fixture keeps.
  Collect();
  const int64_t before = LiveObjects();
  for (int i = 0; i < 20; ++i) {
    manager_->ChangeCurrentForm(Form("S" + std::to_string(i)));
    Frame();
    Frame();
  }
  manager_->Pop();
  Frame();
  Collect();
  // The last screen was popped and finished above. If each of the 20 were still held, the count
  // would have grown by at least 20, well past the allowance of 2.
  EXPECT_LE(LiveObjects(), before + 2);
}

class LibraryForm : public LibraryFormBase {
 public:
  LibraryForm() : LibraryFormBase(FORMID_DIALOG) {}
  int32_t kind5_ = 0;
  void SetTouchValue(int32_t type, int32_t value) override {
    // The kind sits in the upper 16 bits of the type, so 5 << 16 matches whatever the lower half
    // holds.
    if (static_cast<uint32_t>(type) >> 16 == 5) kind5_ = value;
    LibraryFormBase::SetTouchValue(type, value);
  }
};

TEST(TouchValues, JoinTakesAKindOrAWholeType) {
  // A bare kind is moved to the upper half: 2 becomes 131072, and with the value 7 the result is
  // 131079.
  EXPECT_EQ(LibraryFormBase::Join(2, 7), LibraryFormBase::VALUE_SELECT + 7);
  EXPECT_EQ(LibraryFormBase::Join(LibraryFormBase::VALUE_SELECT, 7),
            LibraryFormBase::VALUE_SELECT + 7);
  // The value is cut to 16 bits before it is added, so -1 becomes 65535 and does not borrow from
  // the kind.
  EXPECT_EQ(LibraryFormBase::Join(LibraryFormBase::VALUE_SELECT, -1),
            LibraryFormBase::VALUE_SELECT + 65535);
  EXPECT_EQ(LibraryFormBase::Tv(LibraryFormBase::VALUE_BOOL, 1), LibraryFormBase::VALUE_BOOL + 1);
}

// The lower half is read as signed; an area's extra values follow its own, in order.
TEST(TouchValues, SelectionsAndExtraValuesReachTheScreen) {
  Ref<LibraryForm> form = New<LibraryForm>();
  LibraryFormBase::Set(*form, LibraryFormBase::VALUE_SELECT + 65535, nullptr);
  EXPECT_EQ(form->GetSelect(), -1);
  // The 9 in the lower half does not change the answer, which is the stored selection.
  EXPECT_EQ(LibraryFormBase::Get(*form, LibraryFormBase::VALUE_SELECT + 9), -1);
  EXPECT_EQ(form->GetTouchValue(LibraryFormBase::VALUE_BOOL, 0), 0);

  Ref<TouchComponent> area = New<TouchComponent>();
  area->option = New<TouchOption>();
  area->option->extendValues =
      Array<int32_t>::Of({LibraryFormBase::VALUE_SELECT + 1, LibraryFormBase::VALUE_BOOL + 1});
  // The area's own 3 is selected first, then the extra value 1 replaces it; the second extra
  // arrives as kind 5 with value 1.
  LibraryFormBase::Set(*form, LibraryFormBase::VALUE_SELECT + 3, area);
  EXPECT_EQ(form->GetSelect(), 1);
  EXPECT_EQ(form->kind5_, 1);
  // Without keys in its option the area gives back the key passed in; once keys are set, theirs
  // wins.
  EXPECT_EQ(LibraryFormBase::GetKey(area, 1 << 20), 1 << 20);
  area->option->keys = Array<int32_t>::Of({64});
  EXPECT_EQ(LibraryFormBase::GetKey(area, 1 << 20), 64);
}

}  // namespace
}  // namespace app_test
