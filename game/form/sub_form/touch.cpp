// Touches on a sub-screen. The game surface first offers each touch event to the top screen: the
// drag areas of lists and maps are handled here, then the screen type's own handler. Then the
// surface's generic handlers turn the area's value into a key press or a touch value, which is
// stored in the field of its kind and read by the screen's next step.

#include <utility>

#include "game/form/camera_drag.h"
#include "game/form/sub_form.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using surface::GameView;

namespace {

// Two-part touch values carry their second part in the hundreds.
constexpr int32_t PAIR = 100;

// The kinds that only hand the screen a number, each into the slot that its steps read.
constexpr std::pair<int32_t, int32_t SubForm::*> PLAIN_SLOTS[] = {
    {GameView::VALUE_SELECT, &SubForm::select_},
    {GameView::VALUE_SCROLL, &SubForm::scrollValue_},
    {GameView::VALUE_SELECT_X, &SubForm::selectX_},
    {GameView::VALUE_SELECT_Y, &SubForm::selectY_},
    {GameView::VALUE_1, &SubForm::value1_},
    {GameView::VALUE_2, &SubForm::value2_},
    {GameView::VALUE_3, &SubForm::value3_},
    {GameView::VALUE_4, &SubForm::value4_},
    {GameView::VALUE_5, &SubForm::value5_},
    {GameView::VALUE_6, &SubForm::value6_},
    {GameView::VALUE_7, &SubForm::value7_},
    {GameView::VALUE_8, &SubForm::value8_},
    {GameView::VALUE_RESLUT, &SubForm::result_},
    {GameView::VALUE_FOCUS, &SubForm::focus_},
    {GameView::VALUE_MODE, &SubForm::mode_},
    {GameView::VALUE_PAGE, &SubForm::page_}};
// The kinds that hand over two numbers at once, one in the hundreds and one below them.
struct PairSlots {
  int32_t kind;
  int32_t SubForm::*hundreds;
  int32_t SubForm::*units;
};
constexpr PairSlots PAIR_SLOTS[] = {
    {GameView::VALUE_WHARF_DEST_SELECT, &SubForm::selectY_, &SubForm::selectX_},
    {GameView::VALUE_EDIT_FORCE, &SubForm::select_, &SubForm::value1_},
    {GameView::VALUE_SUGOROKU_ITEM, &SubForm::select_, &SubForm::focus_}};

}  // namespace

bool SubForm::OnTouchEvent(Ptr<TouchEvent> e) {
  Ptr<selka::tessel::surface::TouchComponent> c = e->component;
  if (c != nullptr) {
    switch (c->id) {
      case GameView::ID_HSCROLLBAR:
        OnTouchHorizontalScroll(e->type, c->value, e);
        break;
      case GameView::ID_SCROLL_SUB:
        OnTouchScroll(e->type, c->value, e);
        break;
      case GameView::ID_CAMERA:
        OnTouchCamera(e->type, c->value, e);
        return false;
      default:
        break;
    }
  }
  const SubFormScreen* row = Row();
  if (row == nullptr || row->touch == nullptr) return true;
  return row->touch(this, e);
}

void SubForm::OnTouchCamera(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  camera_drag::FollowFinger(*this, type, v, e, TOUCH_CAMERA_POINTS);
}

void SubForm::BeginDrag(Ptr<TouchEvent> e) { camera_drag::BeginDrag(*this, e); }

void SubForm::EndDrag() { camera_drag::EndDrag(*this); }

void SubForm::RecordDragStep(Ptr<TouchEvent> e) {
  camera_drag::RecordDragStep(*this, e, TOUCH_CAMERA_POINTS);
}

void SubForm::SetCamera(float x, float y, int32_t value) {
  setCameraTmp_ = value;
  const SubFormScreen* row = Row();
  if (row != nullptr && row->camera != nullptr) {
    row->camera(this, x, y, value);
  } else {
    const float limit = static_cast<float>(value);
    camX_ = std::clamp(x, 0.0f, std::max(limit, 0.0f));
    camY_ = std::clamp(y, 0.0f, std::max(limit, 0.0f));
  }
  if (menuCurrent_ != nullptr) {
    menuCurrent_->camX_ = camX_;
    menuCurrent_->camY_ = camY_;
  }
}

void SubForm::SetTouchValue(int32_t type, int32_t value) {
  const int32_t kind = type & GameView::VALUE_KIND_MASK;
  const SubFormScreen* row = Row();
  if (row != nullptr && row->touchValue != nullptr && row->touchValue(this, kind, value)) return;
  for (const auto& [plain, slot] : PLAIN_SLOTS) {
    if (plain != kind) continue;
    this->*slot = value;
    return;
  }
  for (const PairSlots& pair : PAIR_SLOTS) {
    if (pair.kind != kind) continue;
    this->*pair.hundreds = IntDiv(value, PAIR);
    this->*pair.units = IntRem(value, PAIR);
    return;
  }
  switch (kind) {
    case 0:
      return;
    case GameView::VALUE_BUILDCATEGORY:
      if (value != buildCategory_) {
        scrollValue_ = 0;
        camY_ = 0;
        select_ = 0;
        ResetSlipCameraValue();
      }
      buildCategory_ = value;
      return;
    case GameView::VALUE_TAB:
      ChangeTab(value);
      return;
    case GameView::VALUE_POWERUP:
    case GameView::VALUE_WEEKLY_BONUS:
    case GameView::VALUE_EDIT_EQUIP:
      // Item use, the weekly-bonus focus and a pirate member's detail belong to the team, crew,
      // bonus and line-up screens, whose rows take these values.
      return;
    case GameView::VALUE_SHORTCUT:
      OpenShortcut(value);
      return;
    case GameView::VALUE_CHECK_BOX:
      FlipCheckBox(value);
      return;
    default:
      MyFormBase::SetTouchValue(type, value);
      return;
  }
}

// A new tab refreshes the lists that depend on it.
void SubForm::ChangeTab(int32_t value) {
  const int32_t old = tab_;
  tab_ = value;
  if (value == old) return;
  const SubFormScreen* row = Row();
  if (row != nullptr && row->tabChanged != nullptr) row->tabChanged(this, old);
}

// The targets belong to the screens that the icons open.
void SubForm::OpenShortcut(int32_t value) {
  SubFormScreens::Shortcut open = SubFormScreens::Shortcuts();
  if (open != nullptr) open(this, value);
}

void SubForm::FlipCheckBox(int32_t value) {
  if (ary1_ == nullptr || value < 0 || value >= ary1_->Size()) return;
  Ptr<java::util::ValueBox<Array<Ref<Object>>>> entry =
      Cast<java::util::ValueBox<Array<Ref<Object>>>>(ary1_->ElementAt(value));
  Array<Ref<Object>> fields = entry->Value();
  Array<int8_t> flags = Cast<java::util::ValueBox<Array<int8_t>>>(fields[2])->Value();
  flags[0] = flags[0] == 0 ? 1 : 0;
}

int32_t SubForm::GetTouchValue(int32_t type, int32_t index) {
  switch (type & GameView::VALUE_KIND_MASK) {
    case 0:
    case GameView::VALUE_KEY:
    case GameView::VALUE_CURRENCY:
    case GameView::VALUE_SUGOROKU_ITEM:
    case GameView::VALUE_CHECK_BOX:
    case GameView::VALUE_EDIT_EQUIP:
      return 0;
    case GameView::VALUE_SELECT:
      return select_;
    case GameView::VALUE_SCROLL:
      return scrollValue_;
    case GameView::VALUE_BUILDCATEGORY:
      return buildCategory_;
    case GameView::VALUE_SELECT_X:
      return selectX_;
    case GameView::VALUE_SELECT_Y:
      return selectY_;
    case GameView::VALUE_1:
      return value1_;
    case GameView::VALUE_2:
      return value2_;
    case GameView::VALUE_3:
      return value3_;
    case GameView::VALUE_4:
      return value4_;
    case GameView::VALUE_5:
      return value5_;
    case GameView::VALUE_6:
      return value6_;
    case GameView::VALUE_7:
      return value7_;
    case GameView::VALUE_8:
      return value8_;
    case GameView::VALUE_RESLUT:
      return result_;
    case GameView::VALUE_FOCUS:
      return focus_;
    case GameView::VALUE_MODE:
      return mode_;
    case GameView::VALUE_TAB:
      return tab_;
    case GameView::VALUE_PAGE:
      return page_;
    case GameView::VALUE_WEEKLY_BONUS:
      return weeklyBonusFocus_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

}  // namespace marrowtide::form
