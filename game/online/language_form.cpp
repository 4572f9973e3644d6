/*
 * Draws a language button on a host screen and, when it is released, runs a screen that opens the
 * platform's panel, polls it on later updates and acts on its one answer. A listed pack is applied
 * at once, while downloads and template uploads go through a pushed HttpForm that takes one
 * function for the work and one for its end. The callback and the download address are static, so
 * they outlive a single screen: the button stores the callback before the screen exists, and a
 * reopened screen finds the last address again.
 */
#include "game/online/language_form.h"

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/online/http_form.h"
#include "game/surface/game_view.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/platform/selka_plugin.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::system::form {

using selka::common::cfg::Config;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::surface::TouchEvent;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Language;
using selka::tessel::util::Log;

namespace {

// The setting that names the help page on language packs; none by default.
constexpr std::string_view KEY_LANGUAGE_PACK_HELP = "language_pack_help_url";
// The custom pack is read from storage medium 1 without scrambling.
constexpr int32_t CUSTOM_MEDIUM = 1;
// The button is drawn at half size and grows a little while touched.
constexpr float BUTTON_SCALE = 0.5f;
constexpr float PRESSED_SCALE = 1.1f;
constexpr int32_t PRESSED_WHITE = 255;
constexpr int32_t PRESSED_ALPHA = 128;
constexpr int32_t CORNER = 20;
constexpr int32_t LIBRARY_BUTTON_SHEET = 0;
constexpr int32_t NEW_BADGE_FRAME = 8;
constexpr char16_t LAYOUT_WARNING[] =
    u"自動テキストレイアウトが無効になっています。\nGraphics.SetAutoTextLayout() "
    u"を使って有効にする事を推奨します。";
constexpr int32_t TOAST_LONG = 1;

// The name without its extension.
String WithoutExtension(const String& file) {
  const std::u16string_view name = file.View();
  // Only the last dot counts: "a.b.csv" gives "a.b", and a name without a dot comes back whole.
  const size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? file : String::FromUtf16(name.substr(0, dot));
}

// Sends one template file unless the service already holds the same text.
void SendTemplate(const String& file, const String& text) {
  Ptr<selka::tessel::system::SelkaBase> service = selka::tessel::system::SelkaBase::GetInstance();
  const int32_t hash = LanguageForm::TextHash(text);
  // The check carries just the name, version and hash, so the full text travels only when this
  // returns true.
  if (service->ConnectLangPackCheck(file, LanguageForm::TEMPLATE_VERSION, hash)) {
    service->ConnectLangPackSet(file, LanguageForm::TEMPLATE_VERSION, hash, text);
  }
}

// A text kept in the connection screen's result.
class TextBox : public Object {
 public:
  explicit TextBox(String text) : text_(std::move(text)) {}
  String text_;
};

// A missing key gives a null string, which is how a single-file upload reports that it has no copy
// file.
String TextOf(Ptr<HttpForm::ResultData> result, const String& key) {
  Ptr<Object> value = result->Get(key);
  return value ? Cast<TextBox>(value)->text_ : String();
}

}  // namespace

LanguageForm::LanguageForm() : MyFormBase(FORMID_LANGUAGE) {}

int32_t LanguageForm::TextHash(const String& text) { return text.GetHashCode(); }

bool LanguageForm::Init() {
  MyFormBase::Init();
  // Only the normal mode is replaced. A screen reopened after a failed download keeps MODE_RETRY
  // even where templates cannot be made.
  if (mode_ == MODE_NORMAL && !Language::IsLanguageCreate()) mode_ = MODE_NO_TEMPLATE;
  return true;
}

bool LanguageForm::Finish() {
  MyFormBase::Finish();
  return true;
}

bool LanguageForm::Update() {
  // The first update only opens the panel; polling starts with the next one. Without the flag each
  // update would open another panel.
  if (!start_) {
    start_ = true;
    OpenPanel();
    return true;
  }
  if (!SelkaPlugin::IsLanguagePanelFinish()) return true;
  OnPanelResult(SelkaPlugin::GetLanguagePanelResult());
  return FormBase::Pop();
}

void LanguageForm::OpenPanel() {
  // The panel answers with an index into this list, so the order built here must stay unchanged
  // until OnPanelResult has run.
  languages_.clear();
  for (const Language::Row& row : Language::GetSystemLanguagePackFiles()) {
    if (row.IsNull() || row.Length() < 2) continue;
    languages_.emplace_back(row[0], row[1]);
  }
  const String location = Language::GetCustomLanguagePackLocation();
  if (!location.IsNull() && !location.IsEmpty()) {
    try {
      if (selka::tessel::io::Storage::Exists(CUSTOM_MEDIUM, CUSTOM_PACK_FILE)) {
        const Array<uint8_t> pack =
            selka::tessel::io::Storage::Read(CUSTOM_MEDIUM, false, CUSTOM_PACK_FILE);
        Ref<Language::LanguagePackInfo> info = Language::GetLanguagePackInfo(pack);
        String title = info->Title;
        // The list shows title and author joined, so "Sea" by "Ann" reads "Sea@Ann". The entry
        // keeps the pack's location as its key, not the storage file name it was read from.
        if (!info->Author.IsNull() && !info->Author.IsEmpty()) title = title + u"@" + info->Author;
        languages_.emplace_back(title, location);
      }
    } catch (const Exception& e) {
      // Without its information the custom pack is only left off the list.
      if (Config::PRINT) Log::Info(&e);
    }
  }

  Array<String> titles(static_cast<int32_t>(languages_.size()));
  int32_t index = 0;
  // The pack in use is preselected. With no match the index stays 0, and if two entries share a
  // file the later one wins.
  const String current = Language::GetLanguagePackFile();
  for (size_t i = 0; i < languages_.size(); ++i) {
    titles[static_cast<int32_t>(i)] = languages_[i].first;
    if (languages_[i].second == current) index = static_cast<int32_t>(i);
  }
  // An address from an earlier download is kept, so a retry starts from what was typed before; the
  // custom pack's location only fills an empty field.
  if (langDownloadUrl_.IsNull() || langDownloadUrl_.IsEmpty()) langDownloadUrl_ = location;
  SelkaPlugin::StartLanguagePanel(titles, index, langDownloadUrl_, mode_);
}

void LanguageForm::OnPanelResult(const Array<String>& results) {
  // No answer, or an empty first item, changes nothing; Update still pops the screen afterwards.
  if (results.IsNull() || results.Length() == 0 || results[0].IsNull() || results[0].IsEmpty()) {
    return;
  }
  int32_t choice = 0;
  try {
    choice = java::lang::JInteger::ParseInt(results[0]);
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
    return;
  }
  const String detail = results.Length() > 1 ? results[1] : String();
  if (choice >= 0) {
    // With three languages listed, 0 to 2 are valid and 3 is ignored. Negative values never get
    // here, as they are the commands handled below.
    if (choice >= static_cast<int32_t>(languages_.size())) return;
    const String file = languages_[static_cast<size_t>(choice)].second;
    // The order of the tests matters: a pack already in use is not set again, and the callback
    // runs only after a new one was accepted.
    if (file != Language::GetLanguagePackFile() && Language::SetLanguagePack(file, nullptr, true) &&
        callback_) {
      callback_();
    }
    return;
  }
  switch (choice) {
    case CHOICE_DOWNLOAD:
      langDownloadUrl_ = detail;
      langDownloadData_ = nullptr;
      Download();
      break;
    case CHOICE_UPLOAD:
      langPackJapanese_ = detail == String(u"ja");
      Upload();
      break;
    case CHOICE_HELP:
      selka::tessel::ui::Canvas::OpenBrowser(
          Settings::Global().GetString(KEY_LANGUAGE_PACK_HELP, u""));
      break;
    default:
      break;
  }
}

// The typed address is fetched as it stands: it is the player's own choice of pack.
void LanguageForm::Download() {
  // Update pops this screen as soon as the panel's answer is handled, so the captured reference
  // keeps the object alive while the connection fills langDownloadData_ and Apply reads it.
  Ref<LanguageForm> self(this);
  Ref<HttpForm> connection = New<HttpForm>(
      [self](Ptr<HttpForm>, Ptr<HttpForm::ResultData>) {
        const Array<int8_t> reply =
            selka::tessel::io::Http::Connect(langDownloadUrl_, nullptr, false);
        // A null reply becomes a zero-length array. The copy keeps each byte's bits and changes
        // only the sign: -17 becomes 239.
        Array<uint8_t> bytes(reply.IsNull() ? 0 : reply.Length());
        for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<uint8_t>(reply[i]);
        self->langDownloadData_ = bytes;
      },
      [self](Ptr<HttpForm>, Ptr<HttpForm::ResultData> result) { Apply(self, result); });
  // Apply reports a failed download with its own dialog; Upload leaves this setting at its
  // default.
  connection->ProcessError = false;
  FormBase::Push(connection);
}

void LanguageForm::Apply(Ptr<LanguageForm> form, Ptr<HttpForm::ResultData> result) {
  Ptr<marrowtide::form::FormManager> manager = marrowtide::form::FormManager::GetInstance();
  if (!result->Succeed) {
    // The old screen has already popped itself, so a fresh one is pushed first and the error
    // dialog second, which puts the dialog on top of the reopened screen.
    Ref<LanguageForm> again = New<LanguageForm>();
    again->mode_ = MODE_RETRY;
    manager->Push(again);
    // The reason is the worker's: the UI thread's own error state never held it.
    manager->Push(marrowtide::form::SubForm::MakeDialog(result->Error));
    return;
  }
  if (Language::SetLanguagePack(langDownloadUrl_, form->langDownloadData_, true) && callback_) {
    callback_();
  }
}

void LanguageForm::Upload() {
  Ref<LanguageForm> self(this);
  Ref<HttpForm> connection = New<HttpForm>(
      [self](Ptr<HttpForm>, Ptr<HttpForm::ResultData> result) {
        String file;
        String original;
        String copy;
        Language::MakeLangPackTemplate(self->langPackJapanese_, TEMPLATE_VERSION, file, original,
                                       copy, true);
        self->langPackFile_ = file;
        // A non-null copy means two files: "pack.csv" is sent as "pack(org).csv" and
        // "pack(cpy).csv". The return below keeps the single-file path from sending the original a
        // second time.
        if (!copy.IsNull()) {
          const String base = WithoutExtension(file);
          const String originalFile = base + u"(org).csv";
          const String copyFile = base + u"(cpy).csv";
          SendTemplate(originalFile, original);
          SendTemplate(copyFile, copy);
          result->Add(u"orgFile", New<TextBox>(originalFile));
          result->Add(u"copyFile", New<TextBox>(copyFile));
          return;
        }
        SendTemplate(file, original);
        result->Add(u"orgFile", New<TextBox>(file));
      },
      [](Ptr<HttpForm>, Ptr<HttpForm::ResultData> result) {
        if (!result->Succeed) return;
        selka::tessel::system::SelkaBase::GetInstance()->ConnectLangPackWeb(
            TextOf(result, u"orgFile"), TextOf(result, u"copyFile"));
      });
  FormBase::Push(connection);
}

// ---- the button ----

void LanguageForm::DrawButton(Ptr<Graphics> g, std::function<void()> callback, int32_t anchor) {
  if (!Language::IsLanguageSwitch()) return;
  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth();
  const int32_t h = view->GetGameHeight();
  // Left and top are the defaults, and the centre bit wins over the right one. On a view 480 wide,
  // x is 20, 240 or 460.
  int32_t x = CORNER;
  if (anchor & Graphics::ANCHOR_CENTER) {
    x = w / 2;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x = w - CORNER;
  }
  int32_t y = CORNER;
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    y = h / 2;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y = h - CORNER;
  }
  g->PushOrigin(0, 0, false);
  // The guard restores the origin however the inner call ends, including its early returns.
  ScopeGuard origin([&] { g->PopOrigin(); });
  DrawButton(g, x, y, std::move(callback));
}

void LanguageForm::DrawButton(Ptr<Graphics> g, int32_t x, int32_t y,
                              std::function<void()> callback) {
  if (!Language::IsLanguageSwitch()) return;
  // Stored on each draw, so the most recently drawn button decides what runs after a pack is
  // applied.
  callback_ = std::move(callback);
  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  const bool pressed = view && view->CheckTouch(TOUCH_ID, TOUCH_VALUE);
  // The scale is 0.5 at rest and 0.55 while pressed.
  const float scale = pressed ? BUTTON_SCALE * PRESSED_SCALE : BUTTON_SCALE;
  Ptr<selka::tessel::ui::ResourceManager> set = IApplication::GetResource();
  // This exit comes before the first push, so the graphics stacks stay balanced; no touch area is
  // added for a button that was not drawn.
  if (!set || set->seb.IsNull() || set->seb.Length() <= LIBRARY_BUTTON_SHEET ||
      !set->seb[LIBRARY_BUTTON_SHEET]) {
    return;
  }
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  if (pressed) {
    g->PushBlendMode(Graphics::BLEND_COLOR, PRESSED_WHITE, PRESSED_WHITE, PRESSED_WHITE,
                     PRESSED_ALPHA);
  }
  // A pushed matrix scales what is drawn about the point it is drawn at.
  g->PushMatrix(selka::tessel::ui::Matrix::ScaleTemporary(scale, scale));
  set->DrawSeb(g, px, py, LIBRARY_BUTTON_SHEET);
  g->PopMatrix();
  if (pressed) g->PopBlendMode();
  // Drawn after both pops, so the badge is neither scaled nor tinted with the button.
  Language::DrawNewLanguage(g, px, py, -1, NEW_BADGE_FRAME);

  Array<int32_t> frame = set->seb[LIBRARY_BUTTON_SHEET]->GetSprite(0, 0);
  const int32_t fw = frame[selka::tessel::ui::Seb::SP_W];
  const int32_t fh = frame[selka::tessel::ui::Seb::SP_H];
  const int32_t ox = frame[selka::tessel::ui::Seb::SP_TRANS_X];
  const int32_t oy = frame[selka::tessel::ui::Seb::SP_TRANS_Y];
  // The halves mirror BUTTON_SCALE and must change with it. For x 20, sprite offset -40 and width
  // 80, the area starts at 0 and is 40 wide. It does not grow with the pressed button.
  surface::GameView::AddTouch(g, TOUCH_ID, x + ox / 2, y + oy / 2, fw / 2, fh / 2, TOUCH_VALUE);

  if (Config::DEBUG && !warningTextLayout_) {
    // Set before the layout test, so the test runs once per process whether or not the warning is
    // shown.
    warningTextLayout_ = true;
    if (!Graphics::IsAutoTextLayout()) SelkaPlugin::ShowToast(LAYOUT_WARNING, TOAST_LONG);
  }
}

int32_t LanguageForm::OnButtonTouchEvent(Ptr<TouchEvent> e) {
  if (!e || !e->component || e->component->id != TOUCH_ID || e->component->value != TOUCH_VALUE) {
    return 1;
  }
  // Other event types on the button are still claimed with 0, but only the release opens the
  // screen.
  if (e->type == TouchEvent::TYPE_UP) {
    marrowtide::form::FormManager::GetInstance()->Push(New<LanguageForm>());
  }
  return 0;
}

}  // namespace marrowtide::system::form
