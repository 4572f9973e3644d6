// The message dialog: a framed text with a row of buttons, answering its opener with the index
// of the chosen button, or −1 when the player backed out. The site question, the save message
// and the low-cost notice share its look.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/media/text/font.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using main::AppData;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// The dialog's window and the 240 × 240 square its contents are laid out in.
constexpr int32_t WINDOW_W = 210;
constexpr int32_t WINDOW_H = 110;
constexpr int32_t LAYOUT_SQUARE = 240;
// The message box inside the square.
constexpr int32_t TEXT_X = 26;
constexpr int32_t TEXT_Y = 92;
constexpr int32_t TEXT_W = 186;
constexpr int32_t TEXT_H = 57;
constexpr int32_t TEXT_COLOR = Rgb(6, 6, 6);
constexpr int32_t BUTTON_TEXT_COLOR = Rgb(7, 7, 7);
// A message of up to two lines is set closer than a longer one.
constexpr int32_t TIGHT_LINES = 3;
constexpr int32_t TIGHT_SPACE = 6;
constexpr int32_t LOOSE_SPACE = 8;
// The button row: the centre of the row, its top and the least pitch of one or two buttons.
constexpr int32_t BUTTON_ROW_CENTER = 115;
constexpr int32_t BUTTON_Y = 154;
constexpr int32_t BUTTON_H = 14;
constexpr int32_t MIN_PITCH = 84;
// In debug-command mode, holding this key counts as the select key.
constexpr int32_t DEBUG_SELECT_KEY = KeyBits::KEY_6;

int32_t CountPieces(const String& text, const String& sep) {
  const int32_t n = selka::tessel::util::StringUtil::Split(text, sep).Length();
  return n < 1 ? 1 : n;
}

}  // namespace

Ref<SubForm> SubForm::MakeDialog(const String& text) { return MakeDialog(text, u"", 0); }

Ref<SubForm> SubForm::MakeDialog(const String& text, const String& buttons, int32_t defaultSelect) {
  Ref<SubForm> dialog = New<SubForm>(TYPE_DIALOG);
  dialog->InitDialog(text, buttons);
  dialog->select_ = defaultSelect;
  return dialog;
}

Ref<SubForm> SubForm::MakeNoMymenu(const String& text) {
  Ref<SubForm> dialog = MakeDialog(text, LT(BUTTONSTR_HAI_IIE));
  dialog->type_ = TYPE_NO_MYMENU;
  return dialog;
}

void SubForm::InitDialog(const String& text, const String& buttons) {
  x_ = 0;
  y_ = 0;
  select_ = 0;
  text_ = text;
  selectButtons_ = buttons.IsNull() || buttons.IsEmpty()
                       ? Array<String>::Of({LT(u"了解")})
                       : selka::tessel::util::StringUtil::Split(buttons, u"\t", false);
}

bool SubForm::ProDialog() {
  if (dialogKiyaku_) SetSoftLabel(AppData::SOFT_KIYAKU, AppData::SOFT_MODORU);
  const int32_t n = selectButtons_.Length();
  const bool select = canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
                      (Config::DEBUG_CMD && canvas_->CheckKeyState(DEBUG_SELECT_KEY));
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    select_ = IntRem(select_ + 1, n);
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    select_ = IntRem(select_ + n - 1, n);
  } else if (select) {
    result_ = select_;
    Pop();
    if (type_ == TYPE_NO_MYMENU && result_ == 0) {
      selka::tessel::ui::Canvas::OpenBrowser(Config::URL_SITE);
    }
  } else if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Pop();
  } else if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_KIYAKU)) {
    selka::tessel::ui::Canvas::OpenBrowser(ext::util::Lib::GetNotesUrl());
  }
  return true;
}

void SubForm::DrawDialog(Ptr<Graphics> g, bool) {
  DrawWindow(g, WINDOW_W, WINDOW_H, LT(u"メッセージ"), 12, 9, 28, WNDFLAG_BOX);
  Ptr<GameView> view = view_.Get();
  g->SetOrigin(static_cast<float>(IntDiv(view->GetGameWidth() - LAYOUT_SQUARE, 2)),
               static_cast<float>(IntDiv(view->GetGameHeight() - LAYOUT_SQUARE, 2)));
  DrawDialogText(g);
  if (type_ != TYPE_SAVE || saveState_ == 2) DrawDialogButtons(g);
}

// The message is laid out again only when it changes.
void SubForm::DrawDialogText(Ptr<Graphics> g) {
  const int32_t lines = CountPieces(text_, u"\n") + CountPieces(text_, u"<br>");
  const int32_t space = lines < TIGHT_LINES ? TIGHT_SPACE : LOOSE_SPACE;
  if (textLay_ == nullptr || !(textLay_->GetText() == text_)) {
    textLay_ = New<TextLayout>();
    textLay_->SetFont(g->GetFont());
    textLay_->SetSize(TEXT_W, TEXT_H);
    textLay_->SetColor(TEXT_COLOR);
    textLay_->SetAnchor(ANCHOR_CENTER_MIDDLE);
    textLay_->SetRubyEnable(false);
    textLay_->SetLineSpace(space);
    textLay_->SetText(text_);
    textLay_->Flush();
  }
  textLay_->Draw(g, TEXT_X, TEXT_Y);
}

void SubForm::DrawDialogButtons(Ptr<Graphics> g) {
  const int32_t n = selectButtons_.Length();
  Ref<selka::tessel::ui::Font> font = g->GetFont();
  int32_t c = 0;
  for (int32_t i = 0; i < n; ++i) c = std::max(c, font->StringWidth(selectButtons_[i]));
  int32_t d = c + 2;
  if (n < 3) d = c + 2 < MIN_PITCH + 1 ? MIN_PITCH : IntDiv(15 * (c + 2), 10);
  if (n == 1) {
    GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                       view_.Get()->GetGameWidth(), view_.Get()->GetGameHeight(), 0);
  }
  for (int32_t i = 0; i < n; ++i) {
    const int32_t cx = BUTTON_ROW_CENTER + i * d - IntDiv((n - 1) * d, 2);
    const int32_t left = cx - IntDiv(c + 2, 2);
    const bool focused = i == select_;
    if (focused) {
      g->SetColor(AppData::COLOR_COMMAND_BG);
      g->FillRect(static_cast<float>(left), BUTTON_Y, static_cast<float>(c + 12), BUTTON_H);
    }
    g->SetColor(focused ? AppData::COLOR_COMMAND_TEXT : BUTTON_TEXT_COLOR);
    g->DrawString(selectButtons_[i], static_cast<float>(cx + 5), BUTTON_Y + 1, ANCHOR_CENTER);
    if (n > 1) {
      GameView::AddTouch(g, GameView::ID_DLGSEL, left, BUTTON_Y, c + 12, BUTTON_H,
                         GameView::VALUE_SELECT | i);
    }
  }
}

}  // namespace marrowtide::form
