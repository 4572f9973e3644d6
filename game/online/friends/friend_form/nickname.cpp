// The nickname screens: the entry that registers the player's nickname on the service once the
// terms of use are accepted, and the rename screen of the friend list.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/online/fills/fills.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/online/selka_text.h"
#include "game/online/text_panels.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"

namespace marrowtide::system::form {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::Rgb;
using marrowtide::form::SubForm;
using selka::tessel::form::FormManagerBase;
using selka::tessel::surface::TouchOption;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Canvas;

namespace {

// The text-entry panel takes at most this many characters of a nickname.
constexpr int32_t NICKNAME_MAX = 12;
constexpr int32_t NICKNAME_INPUT_MODE = 2;
// Rows of the nickname entry, SELECT_BOX to SELECT_AGREE. ProInputName wraps select_ with this
// number, so a new row has to be counted here too.
constexpr int32_t ENTRY_CHOICES = 3;
// The row numbers do double duty: the key code compares select_ with them, and the draw code adds
// them to VALUE_SELECT for the touch areas. Both sides must use the same constant.
constexpr int32_t SELECT_BOX = 0;
constexpr int32_t SELECT_TERMS = 1;
constexpr int32_t SELECT_AGREE = 2;
// Shares the value 1 with SELECT_TERMS, but belongs to the rename screen, whose rows are just
// SELECT_BOX and this one.
constexpr int32_t RENAME_OK = 1;
constexpr int32_t HEADING = main::OpaqueRgb(0xCFF5FF);
constexpr int32_t PLACEHOLDER = main::OpaqueRgb(0xA6A7B3);
// The assistant stands on the panel's floor in its lower right corner, right of the commands;
// the sheet's origin is at its feet.
constexpr int32_t FIGURE_X = 209;
constexpr int32_t FIGURE_ABOVE_FLOOR = 3;
// Top edge plus height of the panel drawn by DrawInputName, here 204, so the figure's feet land at
// 204 - 3 = 201. Change it together with that FillRect2 call.
constexpr int32_t ENTRY_PANEL_BOTTOM = 60 + 144;
constexpr int32_t RENAME_PANEL_BOTTOM = 60 + 128;

// The nickname without the end mark that entered texts carry.
String Unmarked(const String& name) {
  // A null name is read as an empty one, so the result is never taken from a null string.
  std::u16string_view s = name.IsNull() ? std::u16string_view() : name.View();
  while (!s.empty() && s.back() == u'\b') s.remove_suffix(1);
  return String::FromUtf16(s);
}

// Why `name` cannot be registered, or null when it can.
String Refusal(const String& name) {
  // Only the two emptiness tests use the stripped text; the character test below gets the name as
  // it was entered.
  const String plain = Unmarked(name);
  if (plain.IsEmpty()) return u"ﾆｯｸﾈｰﾑを入力してください";
  // Comes after the empty test, so a name of blanks gets its own message: " " is not empty, but
  // its trimmed form is.
  if (selka::tessel::system::text::Trim(plain).IsEmpty()) return u"空白以外で入力してください";
  if (!friends::ui::FriendData::IsEffectiveRegistName(name)) return u"利用できない文字があります";
  // Null, not an empty string, means that the name is accepted, because CheckNickname tests the
  // result with IsNull.
  return String();
}

// Whether the boot screen is anywhere on the stack: registration at start-up opens no list.
bool BootOnStack() {
  Ptr<FormManagerBase> stack = FormManagerBase::GetInstance();
  if (stack == nullptr) return false;
  for (int32_t i = 0; i < stack->GetFormsNum(); ++i) {
    Ptr<selka::tessel::form::FormBase> form = stack->GetForm(i);
    if (form != nullptr && form->GetId() == AppData::FORMID_BOOT) return true;
  }
  return false;
}

// Draws the box for both nickname screens and registers its touch area with the same rectangle.
// `finger` tells whether the box is the selected row; the finger then points at the box's right
// edge, 36 + 171 = 207, at half its height, 107 + 12 = 119.
void DrawNameBox(Ptr<FriendForm> form, Ptr<selka::tessel::ui::Graphics> g, bool finger) {
  using selka::tessel::ui::Graphics;
  online::FillRect2(g, 36, 107, 171, 24, Rgb(184, 184, 184), FriendForm::COLOR_WHITE);
  const String shown =
      form->text_.IsNull() || form->text_.IsEmpty() ? SelkaText::LT(u"ここをタッチ") : form->text_;
  g->DrawString(shown, 120, 113, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, PLACEHOLDER);
  if (finger) {
    AppData::GetInstance()->resCom_->DrawSeb(g, 207, 119, ResCom::RESCOM_SEB_FINGER_L);
  }
  surface::GameView::AddTouch(g, surface::GameView::ID_DLGSEL, 36, 107, 171, 24,
                              FriendForm::VALUE_SELECT + SELECT_BOX,
                              TouchOption::Create()->Margin(5, 5, 10, 10));
}

}  // namespace

// Sets the text the entry opens with: empty, except in NAME_INPUT_MODE_FORCE, where it is the
// stored nickname. A null stored name becomes "" so that text_ is not null after this call.
void FriendForm::InitInputName() {
  text_ = u"";
  if (mode_ == NAME_INPUT_MODE_FORCE) {
    const String current = friendData_->GetFriendName();
    text_ = current.IsNull() ? String(u"") : current;
  }
}

// Opens the text entry; an empty answer keeps the nickname as it was.
void FriendForm::OpenNameEntry() {
  Ref<panel::InputPanel> entry =
      New<panel::InputPanel>(SelkaText::LT(u"ﾆｯｸﾈｰﾑ"), text_, NICKNAME_MAX, NICKNAME_INPUT_MODE,
                             selka::tessel::system::text::Trim(SelkaText::LT(u"ﾆｯｸﾈｰﾑ ")));
  // The callback captures a reference of its own instead of the bare `this`, since the answer may
  // arrive after this method has returned.
  Ref<FriendForm> self(this);
  entry->Show(Canvas::GetInstance(), [self](const String& result) {
    if (!result.IsNull() && !result.IsEmpty()) self->text_ = result;
  });
}

// Gate before both service calls on these screens. On a refusal it has already pushed the dialog
// with the reason, so the caller simply does nothing more.
bool FriendForm::CheckNickname() {
  const String refusal = Refusal(text_);
  if (refusal.IsNull()) return true;
  Push(SubForm::MakeDialog(SelkaText::LT(refusal)));
  return false;
}

bool FriendForm::ProInputName() {
  // Both soft labels are blanked and no back key is read here, unlike in ProRename; the commands
  // of the screen are the way on.
  autoSoftLabelUpdate_ = false;
  SetSoftLabel(0, 0);
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // Going up adds 2 instead of subtracting 1, which keeps the remainder from turning negative:
  // from row 0 it gives 2 % 3 = 2, from row 1 it gives 3 % 3 = 0.
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) select_ = (select_ + 2) % ENTRY_CHOICES;
  if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % ENTRY_CHOICES;
  if (!canvas->CheckKeyPulse(Canvas::KEY_SELECT)) return true;
  switch (select_) {
    case SELECT_BOX:
      OpenNameEntry();
      break;
    case SELECT_TERMS:
      Lib::OpenNotesPage(this);
      break;
    case SELECT_AGREE:
      if (CheckNickname()) StartRegistration();
      break;
    default:
      break;
  }
  return true;
}

// The worker talks to the service first and stores and saves the name afterwards, so an exception
// from the service call leaves the saved nickname untouched.
void FriendForm::StartRegistration() {
  StartWorker(
      [](Ptr<FriendForm> self) {
        Ptr<FriendData> friends = self->friendData_;
        friends->CgiRegistFriend(self->text_, friends->GetInt(FriendData::FRISAVEI_MINUTE_MY));
        friends->SetFriendName(self->text_);
        SelkaBase::GetInstance()->Save();
        // The friend list follows only in the normal mode and with no boot screen on the stack;
        // otherwise the entry just closes. The list is pushed before the entry pops itself.
        if (self->mode_ == NAME_INPUT_MODE_NORMAL && !BootOnStack()) {
          self->Push(New<FriendForm>(TYPE_FRIEND_LIST));
        }
        self->Pop();
      },
      ErrorText::DEFAULT, String(),
      // At start-up the entry stays for another try.
      [](Ptr<FriendForm> self) {
        Ptr<FormManagerBase> stack = FormManagerBase::GetInstance();
        Ptr<selka::tessel::form::FormBase> current =
            stack != nullptr ? stack->GetCurrentForm() : nullptr;
        // Looks at the current form alone, where BootOnStack searches the whole stack. Without a
        // stack or a current form the entry is closed.
        if (current == nullptr || current->GetId() != AppData::FORMID_BOOT) self->Pop();
      });
}

bool FriendForm::ProRename() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // With two rows, up and down come to the same thing: 0 becomes 1 and 1 becomes 0.
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP) || canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % 2;
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (select_ == SELECT_BOX) {
      OpenNameEntry();
    } else if (select_ == RENAME_OK && CheckNickname()) {
      // An unchanged nickname closes the screen without a call to the service. The check before it
      // has already run, so even an unchanged name must pass it.
      if (text_ == friendData_->GetFriendName()) return Pop();
      StartWorker(
          [](Ptr<FriendForm> self) {
            // Passes -1 where the first registration passes the stored FRISAVEI_MINUTE_MY value.
            self->friendData_->CgiRegistFriend(self->text_, -1);
            self->friendData_->SetFriendName(self->text_);
            SelkaBase::GetInstance()->Save();
            self->Pop();
          },
          ErrorText::DEFAULT);
    }
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) return Pop();
  return true;
}

void FriendForm::DrawInputName(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // Under another form nothing is drawn, and no touch areas are registered either, so the rows
  // cannot be touched through a dialog.
  if (!app->IsTopForm(this)) return;
  Lib::SetCenterOrigin(g);
  online::FillRect2(g, 12, 60, 216, 144, Rgb(149, 149, 171), Rgb(204, 206, 241));
  // The gradation sits 2 pixels inside the panel on every side: 12 + 2 = 14, 60 + 2 = 62, 216 - 4
  // = 212 and 144 - 4 = 140. Resize both together.
  online::DrawGradation(g, 14, 62, 0, 0, 212, 140, 1, 125, 255, 107, 220, 255);
  g->DrawString(SelkaText::LT(LT(u"あなたのﾆｯｸﾈｰﾑを入力してね")), 120, 70,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, HEADING);
  g->DrawString(SelkaText::LT(u"※あとで変更できます※"), 120, 88,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, Rgb(164, 168, 178));
  DrawNameBox(this, g, select_ == SELECT_BOX);
  // DrawCommand returns the rectangle of the command it drew, and the touch area is built from it,
  // so the area follows the length of the translated text.
  const Array<int32_t> terms =
      DrawCommand(g, LT(u"利用規約を読む(必読)"), 120, 145, select_ == SELECT_TERMS, 20, HEADING);
  surface::GameView::AddTouch(g, surface::GameView::ID_DLGSEL, terms[0], terms[1], terms[2],
                              terms[3], VALUE_SELECT + SELECT_TERMS,
                              TouchOption::Create()->Margin(40, 40, 10, 20));
  const Array<int32_t> agree = DrawCommand(g, LT(u"規約に同意して進む"), 120, 171,
                                           select_ == SELECT_AGREE, 20, Rgb(30, 30, 30));
  surface::GameView::AddTouch(
      g, surface::GameView::ID_DLGSEL, agree[0], agree[1], agree[2], agree[3],
      VALUE_SELECT + SELECT_AGREE,
      TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(40, 40, 10, 20));
  ResFriend()->DrawSeb(g, FIGURE_X, ENTRY_PANEL_BOTTOM - FIGURE_ABOVE_FLOOR, RESFRIEND_SEB_OBJ01,
                       0);
}

void FriendForm::DrawRename(Ptr<Graphics> g) {
  // This panel is 16 pixels lower than the entry's, 128 against 144, which RENAME_PANEL_BOTTOM
  // repeats: 60 + 128 = 188 puts the figure at 185.
  online::FillRect2(g, 12, 60, 216, 128, Rgb(149, 149, 171), Rgb(204, 206, 241));
  online::DrawGradation(g, 14, 62, 0, 0, 212, 124, 1, 125, 255, 107, 220, 255);
  g->DrawString(SelkaText::LT(u"新しいﾆｯｸﾈｰﾑを入力してね"), 120, 88,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, HEADING);
  DrawNameBox(this, g, select_ == SELECT_BOX);
  g->DrawString(SelkaText::LT(u"※あとで変更できます※"), 120, 137,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, HEADING);
  const Array<int32_t> ok =
      DrawCommand(g, SelkaText::LT(u"OK"), 120, 163, select_ == RENAME_OK, 20, Rgb(70, 70, 70));
  surface::GameView::AddTouch(g, surface::GameView::ID_DLGSEL, ok[0], ok[1], ok[2], ok[3],
                              VALUE_SELECT + RENAME_OK,
                              TouchOption::Create()->Margin(40, 40, 10, 20));
  ResFriend()->DrawSeb(g, FIGURE_X, RENAME_PANEL_BOTTOM - FIGURE_ABOVE_FLOOR, RESFRIEND_SEB_OBJ01,
                       0);
}

}  // namespace marrowtide::system::form
