/*
 * Shared ground for the game's screens. Init binds a screen to the application, canvas, manager,
 * view and pad, after which Update and Draw count its passes and the text, dialog and layout
 * helpers can be used. Texts go through the language helpers, and outside Japanese a format can be
 * shrunk to a given width. Dialogs are SubForms pushed on the stack, and a screen leaves its
 * result behind when it pops. The news banner works by flags that its own Update and Draw use up.
 */
#include "game/form/my_form_base.h"

#include <string>

#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::TextFormat;
using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;
using surface::GamePad;
using surface::GameView;
using surface::SurfaceManager;

int32_t MyFormBase::WINDOW_OFFSET_Y = 0;
int32_t MyFormBase::BAR_OFF_Y = 0;
// Static, so the screens share one reference, which each Init sets again.
Weak<AppData> MyFormBase::apdat_;

MyFormBase::MyFormBase(int32_t id) : FormBase(id), isTouchUp_(Array<int32_t>::Of({-1, -1})) {}

MyFormBase::~MyFormBase() = default;

// ---- life cycle ----

bool MyFormBase::Init() {
  // Other members lean on what is bound here, DrawAllForms on formMan_ for one. Setting result_
  // back to -1 keeps a screen that is initialised again from showing the result of an earlier Pop.
  app_ = IApplication::GetCurrentApp();
  apdat_ = AppData::GetInstance();
  canvas_ = Canvas::GetInstance();
  formMan_ = FormManager::GetInstance();
  view_ = SurfaceManager::view_;
  pad_ = SurfaceManager::gpad_;
  result_ = -1;
  Canvas::GetInstance()->DecideKeyState();
  return false;
}

bool MyFormBase::Update() {
  update_ = NextCount(update_);
  // Some devices stop the sound when the game comes back; the music restarts on the next update
  // of any screen but the boot screen, which plays none yet.
  if (selka::tessel::native::SelkaPlugin::IsDeviceSoundStopOnResume()) {
    Ptr<FormManager> manager = FormManager::GetInstance();
    Ptr<AppData> app = AppData::GetInstance();
    if (manager->GetCurrentForm() != app->frmBoot_) app->ResumeBgm();
  }
  return false;
}

void MyFormBase::Draw(Ptr<Graphics> g) {
  // The count goes up even when there is no Graphics to draw on. With one, the clip and origin
  // left by earlier drawing are reset, so that drawing starts from the top left corner.
  draw_ = NextCount(draw_);
  if (!g) return;
  g->ClearClip();
  g->SetOrigin(0, 0);
}

bool MyFormBase::OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent>) { return true; }

void MyFormBase::SetSoftLabel(int32_t left, int32_t right) {
  // The arguments are indices into the label table, not texts, so both must lie within it.
  const Array<String>& labels = AppData::softLabels_();
  FormBase::SetSoftLabel(labels[left], labels[right], nullptr, nullptr);
}

// ---- language and texts ----

bool MyFormBase::Jp() { return Language::Japanese(); }

bool MyFormBase::En() { return Language::English(); }

String MyFormBase::LT(const String& text) { return ext::util::Lib::LT(text); }

String MyFormBase::LT(const String& text, const String& arg) {
  return ext::util::Lib::LT(text, arg);
}

String MyFormBase::LT(const String& text, int64_t arg) { return ext::util::Lib::LT(text, arg); }

Ptr<TextFormat> MyFormBase::LF(const String& format) { return TextFormat::Create(format); }

Ptr<TextFormat> MyFormBase::LFs(const String& format) { return ext::util::Lib::LFs(format); }

namespace {

// The x part of a text format: what stands between its first and second comma.
String FormatXPart(const String& format) {
  // For "12,+3,+1" this gives "+3". With a single comma the part runs to the end of the text, and
  // with none it is empty.
  const std::u16string_view text = format.View();
  const size_t first = text.find(u',');
  if (first == std::u16string_view::npos) return u"";
  const size_t second = text.find(u',', first + 1);
  const size_t end = second == std::u16string_view::npos ? text.size() : second;
  return String::FromUtf16(text.substr(first + 1, end - first - 1));
}

}  // namespace

// Shrinks the font one size at a time, moving the text down by half of what it lost, until the
// text fits; the smallest size tried is 2.
Ptr<TextFormat> MyFormBase::LF(const String& format, Ptr<Graphics> g, const String& text,
                               int32_t width) {
  // Null means that no replacement format applies, so a caller must be ready for it.
  if (Jp()) return nullptr;
  Ref<selka::tessel::ui::Font> font = g->GetFont();
  int32_t size = font->GetHeight();
  String xPart = u"";
  if (!format.IsNull()) {
    Ptr<TextFormat> given = TextFormat::Create(format);
    if (font->StringWidth(given, text) <= width) return given;
    // The given size has just proved too wide, so the search starts one below it. A format whose
    // font is -1 names no size, and the search then starts from the current font's height.
    if (given->GetFont() != -1) size = given->GetFont() - 1;
    xPart = FormatXPart(format);
  }
  if (size <= 1) return nullptr;
  Ptr<TextFormat> lf;
  while (true) {
    // The drop is measured from size 13 and rounded down: size 10 moves the text by 1, size 7 by
    // 3.
    const int32_t down = (13 - size) / 2;
    lf = TextFormat::Create(String::FromInt(size) + u"," + xPart + u",+" + String::FromInt(down));
    if (font->StringWidth(lf, text) <= width) break;
    --size;
    // Leaving here keeps the format of size 2 in lf, so the result is not null but the text may
    // still be wider than `width`.
    if (size <= 1) break;
  }
  return lf;
}

String MyFormBase::Unit(int64_t value, bool cs) {
  // The magnitude as unsigned, so that the lowest value has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::u16string out;
  if (value < 0) out += u'-';
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5, giving 1,234,567. The test on i keeps 123456 from
    // starting with a comma.
    if (cs && i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += static_cast<char16_t>(digits[i]);
  }
  return String::FromUtf16(out);
}

String MyFormBase::Format(const String& str, int32_t len, char16_t padding) {
  return StringUtil::FormatString(str, len, padding);
}

String MyFormBase::Format(int64_t v, int32_t len, char16_t padding) {
  return StringUtil::FormatString(v, len, padding);
}

String MyFormBase::Replace(const String& text, const String& arg) {
  return StringUtil::Replace(text, arg);
}

String MyFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

String MyFormBase::YEN(const String& text, int64_t value, bool comma) {
  const String number = comma ? Comma(value) : String::FromInt(value);
  // The literal is a single backslash, the character that Japanese fonts commonly show as the yen
  // sign. It goes before the number, while any other unit text follows it.
  if (text == u"\\") return text + number;
  return number + text;
}

String MyFormBase::UNI(const String& text, int64_t value, bool comma) {
  return (comma ? Comma(value) : String::FromInt(value)) + text;
}

void MyFormBase::DrawStringShadow(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                  int32_t anchor) {
  // The caller's colour is saved before the shadow changes it, then set again for the text itself,
  // so the Graphics ends with the colour it came with.
  const int32_t color = g->GetColor();
  g->SetColor(Graphics::BLACK);
  g->DrawString(str, x + 1, y + 1, anchor);
  g->SetColor(color);
  g->DrawString(str, x, y, anchor);
}

// ---- the stack ----

bool MyFormBase::Active() { return AppData::GetInstance()->IsTopForm(this); }

bool MyFormBase::Push(const String& text) { return FormBase::Push(SubForm::MakeDialog(text)); }

bool MyFormBase::Push(const String& text, const String& cmds, int32_t defaultSelect) {
  // Unlike the overload with text alone, this one keeps the dialog in dialog_, so the screen can
  // still reach it after the push.
  dialog_ = SubForm::MakeDialog(text, cmds, defaultSelect);
  return FormBase::Push(dialog_);
}

void MyFormBase::DrawAllForms() {
  Ptr<FormManager> manager = formMan_.Get();
  if (manager != nullptr) manager->DrawAllForms();
}

void MyFormBase::Pop(int32_t result) {
  // Stored before the base pops the screen, so that whatever runs during the pop already sees the
  // new result.
  result_ = result;
  FormBase::Pop();
}

// ---- side view ----

// A pad laid over a narrow screen leaves the game less than its 240 pixels; the ratio tells the
// screens how much to shrink their side views.
float MyFormBase::GetSideViewRatio() {
  Ptr<GameView> view = GameView::GetInstance();
  // The soft key width is taken off both sides. A game width of 200 with 10 on each side leaves
  // 180, a ratio of 0.75. The result 0 stands for no shrinking, so it must not be used as a scale.
  const int32_t width = view->GetGameWidth() - 2 * view->GetSideSoftWidth(false);
  const float ratio = static_cast<float>(width) / 240.0f;
  Ptr<GamePad> pad = SurfaceManager::gpad_;
  if (pad && pad->mode_ == GamePad::MODE_OVERLAP && ratio < 1) return ratio;
  return 0;
}

int32_t MyFormBase::GetBarY(int32_t posY) { return IsSmallSideView() ? posY - BAR_OFF_Y : posY; }

// ---- news banner ----

// No screen holds a banner of its own: the news banner comes through NewsBannerManage.
void MyFormBase::NewsBannerActive(bool, float, int32_t) {}

void MyFormBase::NewsBannerRun() {
  if (newsBanner_) newsBanner_->Run();
}

void MyFormBase::NewsBannerCancel() {
  if (newsBanner_) newsBanner_->Cancel();
}

MyFormBase::NewsBannerManage::NewsBannerManage(bool positionDown, float scale, int32_t flag) {
  if (!makeBanner_) MissingHook("MyFormBase::NewsBannerManage::makeBanner_");
  // The scale loses its fraction here, so 1.5 is passed as 1. The hook may return no banner, which
  // is why Update and Draw test banner_ again.
  banner_ = makeBanner_(static_cast<int32_t>(scale), flag);
  if (!banner_) return;
  positionDown_ = positionDown;
}

MyFormBase::NewsBannerManage::~NewsBannerManage() = default;

void MyFormBase::NewsBannerManage::Update() {
  if (!update_) return;
  // Clearing the flag first means one update for each time it is set, however often this is
  // called.
  update_ = false;
  if (banner_) banner_->Update();
}

void MyFormBase::NewsBannerManage::Draw(Ptr<Graphics> g) {
  if (!draw_) return;
  // The request is used up even when there is no banner, so it does not linger until a later pass.
  draw_ = false;
  if (!banner_) return;
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t x = view->GetGameWidth() / 2;
  if (positionDown_) {
    banner_->Draw(g, x, view->GetGameHeight(), ANCHOR_CENTER_BOTTOM, true);
  } else {
    banner_->Draw(g, x, 0, ANCHOR_CENTER, true);
  }
}

}  // namespace marrowtide::form
