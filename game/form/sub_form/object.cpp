// The sub-screen object: its construction, and the small factories and helpers every screen
// shares.

#include <new>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/util/string_util.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::ui::ResourceManager;
using selka::tessel::util::StringUtil;

int32_t SubForm::oldType_ = -1;
int32_t SubForm::oldProcessStep_ = -1;
int32_t SubForm::skipKeyFrame_ = 0;
// Allocated once and refilled by DrawMoveWindow, which hands out this same array.
Array<int32_t> SubForm::drawMoveWindowPos_ = Array<int32_t>(2);
int32_t SubForm::textX_ = 0;
int32_t SubForm::textY_ = 0;
int32_t SubForm::startScroll_ = 0;
int32_t SubForm::endScroll_ = 0;
int32_t SubForm::frameScroll_ = 0;
int32_t SubForm::speedScroll_ = 0;
bool SubForm::activeScroll_ = false;

namespace {

// Event picture sets are 0 … EVENT_SET_LAST, in record 3 of record store 1.
constexpr int32_t EVENT_SET_LAST = 6;
constexpr int32_t EVENT_STORE = 1;
constexpr int32_t EVENT_RECORD = 3;
constexpr int32_t EVENT_FORMAT = 3;
// Counts the first try too, so a load is repeated at most twice.
constexpr int32_t EVENT_LOAD_ATTEMPTS = 3;
constexpr int32_t EVENT_ANIM_STEP = -5;

// Two digits, zero-padded.
String TwoDigits(int32_t n) { return (n < 10 ? String(u"0") : String(u"")) + String::FromInt(n); }

}  // namespace

// A menuId is a position in this list, so a new caption belongs at the end; inserting one would
// shift the ids after it. The strings are kept untranslated, and DrawMenu passes them through LT
// as it draws.
const Array<String>& SubForm::MENU_STR() {
  static const Array<String> names =
      Array<String>::Of({u"続きから", u"最初から", u"削除する", u"仲間一覧", u"戦闘編成", u"別れる",
                         u"装備変更", u"強さを見る", u"ﾁｰﾑから外す"});
  return names;
}

// Sets neither a type nor a selection; MakeEvent fills them in afterwards.
SubForm::SubForm() : MyFormBase(FORMID_SUBFORM) {
  SetUp();
  untilActiveHide_ = true;
}

SubForm::SubForm(int32_t type) : MyFormBase(FORMID_SUBFORM) {
  SetUp();
  type_ = type;
  select_ = 0;
  untilActiveHide_ = true;
}

SubForm::SubForm(int32_t type, int32_t x, int32_t y) : MyFormBase(FORMID_SUBFORM) {
  SetUp();
  type_ = type;
  x_ = x;
  y_ = y;
  select_ = 0;
  untilActiveHide_ = true;
}

SubForm::~SubForm() = default;

// Shared by the three constructors. The captions go through LT here, so they keep the language in
// force when the screen was built.
void SubForm::SetUp() {
  date_ = New<java::util::JDate>();
  CREW_SORT_LIST =
      Array<String>::Of({LT(u"レベル順"), LT(u"才能順"), LT(u"戦闘力順"), LT(u"職業順")});
  checkFriendParamShortCutPush_ = Array<bool>(4);
  // In each row the second number counts 0 to 3 and the third is 1 shifted left by it: 1, 2, 4, 8.
  // Keep the two in step when changing a row.
  friendParamShortCutList_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({10, 0, 1}), Array<int32_t>::Of({9, 1, 2}),
                                 Array<int32_t>::Of({17, 2, 4}), Array<int32_t>::Of({8, 3, 8})});
  itemListTab_ = Array<String>::Of({LT(u"装備"), LT(u"ｱｲﾃﾑ"), LT(u"ﾊﾟﾜｰｱｯﾌﾟ")});
  BASE_DIALOG_TEXT = LT(u"<0>Ｇで引き渡し<br>勢力が<1>人増えた");
  script_ = New<List>();
  monsterPrevEvolutionName_ = u"";
  CANNON_COMMAND_LIST =
      Array<String>::Of({LT(u"装備する"), LT(u"間隔強化"), LT(u"威力強化"), LT(u"装填強化")});
  touchCameraSpeed_ = New<Vector3D>();
  touchCameraDecimal_ = New<Vector3D>();
  touchCameraPoint_ = New<java::util::Vector<Array<int32_t>>>();
}

String SubForm::ToString() const {
  return String(u"SubForm:") + String::FromInt(type_) + u"," + String::FromInt(processStep_) +
         u"," + String::FromInt(errLine_);
}

Ref<SubForm> SubForm::MakeWait(int32_t wait) {
  Ref<SubForm> form = New<SubForm>(TYPE_WAIT);
  form->wait_ = wait;
  return form;
}

Ref<SubForm> SubForm::MakeEvent(int32_t eventID, const String& rep) {
  // The message is a comma-separated record whose first field is not used here: "7,2,hello" gives
  // type 2 and the text "hello". It needs at least three fields, and a comma in the text would cut
  // it short.
  Array<String> parts = StringUtil::Split(AppData::eventMsgs_[eventID], u",", true);
  return MakeEvent(java::lang::JInteger::ParseInt(parts[1]), parts[2], rep);
}

Ref<SubForm> SubForm::MakeEvent(int32_t type, const String& event, const String& arg) {
  Ref<SubForm> form = New<SubForm>();
  form->x_ = 0;
  form->y_ = 0;
  form->select_ = 0;
  // The argument is put into the text once, at creation.
  form->eventText_ = AppData::GetInstance()->Replace(event, arg);
  form->type_ = TYPE_EVENT;
  form->eventType_ = type;
  form->eventAnim_ = Array<int32_t>(3);
  return form;
}

// An index outside 0 to 6 loads nothing and keeps the set already held, restarting just the
// animation; it throws if no set is held.
void SubForm::SetEvent(int32_t index) {
  if (index >= 0 && index <= EVENT_SET_LAST) {
    // A set loaded before gives its textures back rather than staying registered.
    if (resEvent_ != nullptr) {
      resEvent_->Dispose();
      resEvent_ = nullptr;
    }
    const String digits = TwoDigits(index);
    for (int32_t attempt = 0; attempt < EVENT_LOAD_ATTEMPTS; ++attempt) {
      // Every attempt builds a new manager, because the failed one has been disposed of. Index 3
      // asks for img_plain_03.inf and seb_plain_03.inf.
      resEvent_ = New<ResourceManager>(String(u"img_plain_") + digits + u".inf",
                                       String(u"seb_plain_") + digits + u".inf");
      try {
        resEvent_->Load(EVENT_STORE, EVENT_RECORD, EVENT_FORMAT);
        break;
      } catch (const std::bad_alloc&) {
        // Out of memory: give the textures of unused images back and try again.
        resEvent_->Dispose();
        // Cleared so that the check after the loop sees the failure once the last attempt has run
        // out of memory. Exceptions of other kinds leave the method at once.
        resEvent_ = nullptr;
        ext::util::Lib::AllUnuseImage();
        ext::util::Lib::Gc();
      }
    }
  }
  if (resEvent_ == nullptr) throw Exception(u"SubForm.setEvent load err");
  frame_ = 0;
  if (eventAnim_ != nullptr) {
    // Staggers the counters: the three that MakeEvent allocates start at 0, -5 and -10.
    for (int32_t i = 0; i < eventAnim_.Length(); ++i) eventAnim_[i] = EVENT_ANIM_STEP * i;
  }
}

// Builds an array one longer and copies the rows over, a null menu counting as empty. The order of
// calls is the order of rows on screen, and FrameMenu returns the pair stored here.
void SubForm::AddMenu(int32_t menuId, int32_t state) {
  const int32_t count = menus_ == nullptr ? 0 : menus_.Length();
  Array<Array<int32_t>> grown(count + 1);
  for (int32_t i = 0; i < count; ++i) grown[i] = menus_[i];
  grown[count] = Array<int32_t>::Of({menuId, state});
  menus_ = grown;
}

}  // namespace marrowtide::form
