// The sub-screen object: its screen table, construction, menus, touch values, the dark fade of
// battle views, and the built-in page overrides of the talk table.

#include <gtest/gtest.h>

#include <vector>

#include "game/form/sub_form.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/util/string_util.h"

namespace marrowtide::form {
namespace {

using surface::GameView;

// The table is static and shared with any other test in the process, so the test resets it first
// to start from the framework's own rows and resets it again after adding one.
TEST(SubFormTable, FrameworkRowsExistAndUnbuiltTypesHaveNone) {
  SubFormScreens::Reset();
  for (int32_t type :
       {SubForm::TYPE_TALK, SubForm::TYPE_DIALOG, SubForm::TYPE_EVENT, SubForm::TYPE_SAVE,
        SubForm::TYPE_WAIT, SubForm::TYPE_SAVE_MENU, SubForm::TYPE_NO_MYMENU,
        SubForm::TYPE_CLEARPOINT, SubForm::TYPE_RESTORE, 5, 131, 200}) {
    EXPECT_NE(SubFormScreens::Find(type), nullptr) << type;
  }
  EXPECT_EQ(SubFormScreens::Find(SubForm::TYPE_START_GAME), nullptr);
  EXPECT_EQ(SubFormScreens::Find(SubForm::TYPE_SUB_MENU_FRIEND), nullptr) << "the crew's row";
  // An index below the table is answered with null, so a caller can look up a type without
  // checking its range first.
  EXPECT_EQ(SubFormScreens::Find(-1), nullptr);

  // The type has just been shown to have no row, so whatever Find returns now comes from Set. A
  // row with no hooks filled in still counts as present.
  SubFormScreens::Set(SubForm::TYPE_START_GAME, SubFormScreen{});
  EXPECT_NE(SubFormScreens::Find(SubForm::TYPE_START_GAME), nullptr);
  SubFormScreens::Reset();
  EXPECT_EQ(SubFormScreens::Find(SubForm::TYPE_START_GAME), nullptr);
  // Storing is stricter than looking up: Set throws for TYPE_COUNT, where Find would quietly
  // return null for -1.
  EXPECT_THROW(SubFormScreens::Set(SubForm::TYPE_COUNT, SubFormScreen{}), IllegalArgumentException);
}

TEST(SubFormObject, ConstructorsFactoriesAndMenus) {
  Ref<SubForm> plain = New<SubForm>();
  EXPECT_EQ(plain->type_, SubForm::TYPE_TALK);
  EXPECT_TRUE(plain->untilActiveHide_);
  EXPECT_TRUE(plain->backAlpha_);
  EXPECT_EQ(plain->oldFocus_, -1);
  EXPECT_EQ(plain->cheerCommandReserve_, -1);
  EXPECT_EQ(plain->_slipScrollUpdateSizeTmp_, SubForm::SCROLL_TMP_NONE);
  EXPECT_EQ(plain->GetId(), SubForm::FORMID_SUBFORM);
  EXPECT_EQ(plain->friendParamShortCutList_[2][0], 17);
  EXPECT_EQ(plain->CREW_SORT_LIST.Length(), 4);

  Ref<SubForm> menu = New<SubForm>(SubForm::TYPE_SAVE_MENU, 10, 20);
  EXPECT_EQ(menu->ToString(), String(u"SubForm:12,0,-1"));
  EXPECT_EQ(menu->x_, 10);
  EXPECT_EQ(menu->y_, 20);
  // Each call appends a pair in call order, the command first and its second argument after it, so
  // the pair from AddMenu(2, 0) is read back as menus_[2].
  menu->AddMenu(0, 1);
  menu->AddMenu(1, 1);
  menu->AddMenu(2, 0);
  ASSERT_EQ(menu->menus_.Length(), 3);
  EXPECT_EQ(menu->menus_[1][0], 1);
  EXPECT_EQ(menu->menus_[2][1], 0);

  Ref<SubForm> wait = SubForm::MakeWait(3);
  EXPECT_EQ(wait->type_, SubForm::TYPE_WAIT);
  EXPECT_EQ(wait->wait_, 3);
}

TEST(SubFormObject, DarkFadeDarkensThenLightensOnceAndStops) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE);
  std::vector<int32_t> frames;
  for (int32_t i = 0; i < 16; ++i) {
    form->DarkFadePro();
    // Step 2 means that the fade is over. The -1 is this test's own mark for it and not a value of
    // the frame counter.
    frames.push_back(form->darkFadeStep_ == 2 ? -1 : form->darkFadeFrame_);
  }
  // Calls 1 to 6 count up to 6, call 7 turns round and leaves the counter at 6, and calls 8 to 13
  // count down to 0. Call 14 ends the fade, and further calls do not start it again.
  const std::vector<int32_t> expected = {1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 0, -1, -1, -1};
  EXPECT_EQ(frames, expected);
}

TEST(SubFormTouchValues, EachKindLandsInItsFieldAndReadsBack) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_FRIEND_LIST);
  struct Case {
    int32_t kind, value;
    int32_t SubForm::*field;
  };
  // All the cases share one form, so every kind needs a field of its own, or its check could pass
  // on a value left by an earlier case.
  for (const Case& c : std::vector<Case>{{GameView::VALUE_SELECT, 4, &SubForm::select_},
                                         {GameView::VALUE_SCROLL, 7, &SubForm::scrollValue_},
                                         {GameView::VALUE_SELECT_X, 2, &SubForm::selectX_},
                                         {GameView::VALUE_SELECT_Y, 3, &SubForm::selectY_},
                                         {GameView::VALUE_1, 11, &SubForm::value1_},
                                         {GameView::VALUE_7, 17, &SubForm::value7_},
                                         {GameView::VALUE_8, 18, &SubForm::value8_},
                                         {GameView::VALUE_RESLUT, 1, &SubForm::result_},
                                         {GameView::VALUE_FOCUS, 5, &SubForm::focus_},
                                         {GameView::VALUE_MODE, 2, &SubForm::mode_},
                                         {GameView::VALUE_PAGE, 3, &SubForm::page_}}) {
    // The kind sits above the low 16 bits. The extra 0x1234 fills the low bits to show that they
    // have no say in which field is chosen.
    form->SetTouchValue(c.kind | 0x1234, c.value);
    EXPECT_EQ(form.Get()->*c.field, c.value) << (c.kind >> 16);
    EXPECT_EQ(form->GetTouchValue(c.kind, 0), c.value) << (c.kind >> 16);
  }
  // Kind 0 is ignored and reads 0; two-part values split at the hundreds.
  form->SetTouchValue(0, 99);
  EXPECT_EQ(form->GetTouchValue(0, 0), 0);
  // 1203 splits into 1203 / 100 = 12 for selectY_ and 1203 % 100 = 3 for selectX_, so here the
  // hundreds go to the second field.
  form->SetTouchValue(GameView::VALUE_WHARF_DEST_SELECT, 1203);
  EXPECT_EQ(form->selectX_, 3);
  EXPECT_EQ(form->selectY_, 12);
  // Here the hundreds go to the selection: 205 gives select_ 2 and value1_ 5.
  form->SetTouchValue(GameView::VALUE_EDIT_FORCE, 205);
  EXPECT_EQ(form->select_, 2);
  EXPECT_EQ(form->value1_, 5);
  form->SetTouchValue(GameView::VALUE_SUGOROKU_ITEM, 407);
  EXPECT_EQ(form->select_, 4);
  EXPECT_EQ(form->focus_, 7);
  // This kind can be written but not read back: the answer is 0 although select_ holds 4 and
  // focus_ holds 7.
  EXPECT_EQ(form->GetTouchValue(GameView::VALUE_SUGOROKU_ITEM, 0), 0);
}

TEST(SubFormTouchValues, BuildCategoryResetsTheListOnlyWhenItChanges) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BUILD);
  form->scrollValue_ = 4;
  form->select_ = 6;
  form->camY_ = 64;
  // A new form is already on category 0, so choosing it again must leave the player's place in the
  // list alone.
  form->SetTouchValue(GameView::VALUE_BUILDCATEGORY, 0);
  EXPECT_EQ(form->scrollValue_, 4);
  EXPECT_EQ(form->camY_, 64);
  // The old scroll, selection and camera belong to the previous category's list, so all three go
  // back to 0 together.
  form->SetTouchValue(GameView::VALUE_BUILDCATEGORY, 2);
  EXPECT_EQ(form->buildCategory_, 2);
  EXPECT_EQ(form->scrollValue_, 0);
  EXPECT_EQ(form->select_, 0);
  EXPECT_EQ(form->camY_, 0);
  EXPECT_EQ(form->GetTouchValue(GameView::VALUE_BUILDCATEGORY, 0), 2);
}

TEST(SubFormTouchValues, CheckBoxFlipsTheFlagOfItsRow) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BATTLE_OPTION);
  form->ary1_ = New<SubForm::List>();
  Array<int8_t> flags = Array<int8_t>::Of({0});
  // The flag is the first element of the boxed array in cell 2; the flip does not need the first
  // two cells, which are null here. The box shares its storage with the local array, which is how
  // the test sees the change.
  Array<Ref<Object>> row =
      Array<Ref<Object>>::Of({nullptr, nullptr, New<java::util::ValueBox<Array<int8_t>>>(flags)});
  form->ary1_->AddElement(New<java::util::ValueBox<Array<Ref<Object>>>>(row));
  form->SetTouchValue(GameView::VALUE_CHECK_BOX, 0);
  EXPECT_EQ(flags[0], 1);
  form->SetTouchValue(GameView::VALUE_CHECK_BOX, 0);
  EXPECT_EQ(flags[0], 0);
  // The value is a row index. The list has one row, so 5 is out of range and is ignored.
  form->SetTouchValue(GameView::VALUE_CHECK_BOX, 5);
  EXPECT_EQ(flags[0], 0);
}

// Talk text keeps its pages in one string with tabs between them, so page counts and contents are
// checked after splitting.
Array<String> Pages(const String& text) {
  return selka::tessel::util::StringUtil::Split(text, u"\t", true);
}

TEST(SubFormTalk, PageOverridesReplaceListedPagesAndSkipMissingOnes) {
  // Conversation 137 replaces pages 1 to 3 of four.
  const String four = SubForm::ConvTalkText(137, u"a\tb\tc\td");
  Array<String> pages = Pages(four);
  ASSERT_EQ(pages.Length(), 4);
  // Pages count from 0, so the replaced pages 1 to 3 are b, c and d, and a stays.
  EXPECT_EQ(pages[0], String(u"a"));
  EXPECT_EQ(pages[1], SubForm::LT(u"今後は…<br>世界にちらばるFree海賊船とのバトルが行えます。"));

  // A conversation with too few pages keeps what it has.
  Array<String> short_pages = Pages(SubForm::ConvTalkText(137, u"a\tb"));
  // Replacements for pages 2 and 3 have no page to land on. They are dropped, not appended, so the
  // text does not grow.
  ASSERT_EQ(short_pages.Length(), 2);
  EXPECT_EQ(short_pages[0], String(u"a"));

  // 215 becomes its two pages whatever it held, and stays so when applied again.
  const String once = SubForm::ConvTalkText(215, u"x");
  EXPECT_EQ(Pages(once).Length(), 2);
  EXPECT_EQ(SubForm::ConvTalkText(215, once), once);

  // A conversation without overrides gives a null string, not its own text back, so a caller has
  // to keep the original when the result is null.
  EXPECT_TRUE(SubForm::ConvTalkText(1, u"a\tb").IsNull());
}

}  // namespace
}  // namespace marrowtide::form
