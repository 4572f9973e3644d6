// The shop's pages of text: the paged purchase notes (a web page on the phone), the message that
// a connection failed, and the how-to-play pages of the help texts, whose last page is about the
// game.
//
// Fields: `page_` the page on show, from 0, wrapping both ways; `textLay_` its layout; `frame_`
// the updates since the screen opened; `marketNotes_` the notes' pages.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/lang/language.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace marrowtide::system::billing::ui {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;

namespace {

// The page layout: its colour, line space and height, and the widths of the page kinds.
constexpr int32_t PAGE_COLOR = AppData::COLOR_FONT_BLACK;
constexpr int32_t PAGE_LINE_SPACE = 6;
constexpr int32_t PAGE_H = 124;
constexpr int32_t PAGE_W = 146;
constexpr int32_t MESSAGE_W = 166;
constexpr int32_t MANUAL_W_TRANSLATED = 186;
constexpr int32_t MANUAL_FONT_TRANSLATED = 10;

String ConnectErrorText() {
  if (Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) {
    return u"通信を許可し電波を確認して再起動してください。\n"
           u"おまかせロック等をご利用の方は解除をご確認ください。\n"
           u"ｷｯｽﾞiﾓｰﾄﾞﾌｨﾙﾀ設定中は一部機能がご利用頂けません。";
  }
  return Language::TranslateText(
      u"通信を許可し電波を確認して再起動してください。\n"
      u"通信OFFの場合は一部の機能がご利用頂けない場合がございます。",
      true);
}

}  // namespace

Array<String> BillingForm::TextPages() const {
  return type_ == TYPE_MANUAL ? AppData::GetInstance()->helpText_ : marketNotes_;
}

void BillingForm::LayOutPage(const String& text, int32_t width, int32_t fontSize) {
  textLay_ = New<TextLayout>();
  if (fontSize > 0) textLay_->SetFontSize(fontSize);
  textLay_->SetSize(static_cast<float>(width), PAGE_H);
  textLay_->SetColor(PAGE_COLOR);
  textLay_->SetLineSpace(PAGE_LINE_SPACE);
  textLay_->SetText(text.IsNull() ? String(u"") : text);
  textLay_->Flush();
}

// The page at `page_`, laid out whole: the typewriter is skipped.
void BillingForm::TurnPage() {
  const Array<String> pages = TextPages();
  if (pages.IsNull() || pages.Length() == 0) {
    textLay_ = nullptr;
    return;
  }
  // Translated before it is laid out, so that the layout breaks a translation between words.
  const String text = LT(pages[page_]);
  if (type_ == TYPE_MANUAL && !Jp()) {
    LayOutPage(text, MANUAL_W_TRANSLATED, MANUAL_FONT_TRANSLATED);
  } else {
    LayOutPage(text, PAGE_W, 0);
  }
}

void BillingForm::InitTextPage() {
  switch (type_) {
    case TYPE_MARKET_NOTES:
      // On the phone the notes are the terms page of the maker's portal.
      if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) {
        ext::util::Lib::OpenNotesPage(this);
        FormBase::Pop();
        return;
      }
      TurnPage();
      return;
    case TYPE_HTTP_CONNECT_ERR:
      LayOutPage(ConnectErrorText(), MESSAGE_W, 0);
      return;
    default:
      TurnPage();
      return;
  }
}

// Select turns the page and then closes the screen, as Back does.
bool BillingForm::ProTextPage() {
  Ptr<AppData> app = AppData::GetInstance();
  ++frame_;
  const bool select = canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (type_ != TYPE_HTTP_CONNECT_ERR) {
    const Array<String> pages = TextPages();
    const int32_t count = pages.IsNull() ? 0 : pages.Length();
    if (count > 0) {
      int32_t page = page_;
      if (select || canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
        page = IntRem(page + 1, count);
      } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
        page = IntRem(page + count - 1, count);
      }
      if (page != page_) {
        page_ = page;
        TurnPage();
      }
    }
  }
  if (select || app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    FormBase::Pop();
  } else if (type_ == TYPE_MANUAL && app->IsPushSoftLabel(AppData::SOFT_KIYAKU)) {
    FormBase::Push(marrowtide::form::CreateNotesPage());
  }
  return true;
}

}  // namespace marrowtide::system::billing::ui
