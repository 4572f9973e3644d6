/*
 * Runs the language menu as a small state machine: the language list, the choice of a spreadsheet
 * tab, and a download that ends in a preview. Update first waits for an open DialogForm, then
 * hands control to the current state, while Draw paints that state and registers its touch areas
 * anew. The download runs on a worker thread, which shares receiveBytes_, thSuccess_ and th_ with
 * the screen; th_ being null means the worker is done and the other two can be read. Leaving goes
 * through CloseWith, which stores results_ before popping the screen.
 */
#include "library/app/form/language_select_form.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "library/app/dialog.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/calendar.h"
#include "library/core/scope_guard.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::form {

using common::cfg::Config;
using R::Library::Zudovave;
using surface::TouchEvent;
using ui::Canvas;
using ui::Graphics;
using util::Language;
using util::Log;
using util::StringUtil;

namespace {

// The label texts double as keys: IsPushSoftLabel is asked with the same text that SetSoftLabel
// showed.
constexpr char16_t CSV_OUT[] = u"CSV出力";
constexpr char16_t CSV_IN[] = u"CSV入力";
// Another spelling of the name below. The constructor replaces it in the language list, so later
// comparisons there meet a single form.
constexpr char16_t HINDI_DEPRECATED[] = u"हिंदी";
constexpr char16_t HINDI[] = u"हिन्दी";
constexpr char16_t THAI[] = u"ไทย";
constexpr char16_t CUSTOM_PACK[] = u"CustomCsv";
// The number of a dialog tells what its closing does: end the game, or go back to the list.
constexpr int32_t DIALOG_ENDS_GAME = 39;
constexpr int32_t DIALOG_BACK_TO_LIST = 99;
// Update has no case for this number, so closing such a dialog leaves the state as it was.
constexpr int32_t DIALOG_PLAIN = 0;
// More names than this are shown in two columns.
constexpr int32_t ONE_COLUMN_MAX = 6;
constexpr int32_t ROW_H = 28;
constexpr int32_t ROW_H_TWO = 26;
// Two columns of 150 plus 2; the one-column panel is likewise 150 plus 2. LayOutList relies on
// that 2 when it narrows the columns.
constexpr int32_t PANEL_W = 302;
constexpr int32_t COLUMN_W = 150;
constexpr int32_t PANEL_W_ONE = 152;
constexpr int32_t SCREEN_MARGIN = 16;
// A small landscape screen shows the two columns at three quarters of their size.
constexpr int32_t SMALL_W = 400;
constexpr float SMALL_SCALE = 0.75f;
constexpr int32_t FRAME_BORDER = 8;
// Passed as the last argument of DrawHorizontalLayer with 0 before it, whereas the button frames
// below go in the place before the last, followed by 0.
constexpr int32_t TITLE_FRAME = 9;
constexpr int32_t BUTTON_FRAME = 1;
constexpr int32_t BUTTON_FRAME_FOCUS = 2;
constexpr int32_t BUTTON_FRAME_CURRENT = 3;
constexpr int32_t LIST_TOP = 24;
// A row's button frame stands inside its cell; the current language's a little wider.
constexpr int32_t ROW_INSET_X = 16;
constexpr int32_t ROW_INSET_Y = 6;
constexpr int32_t CURRENT_INSET_X = 14;
constexpr int32_t CURRENT_INSET_Y = 4;
// The width of a row of the sheet list.
constexpr int32_t SHEET_ROW_W = 220;
constexpr int32_t DIM_ALPHA = 128;
constexpr int32_t DOT_FRAMES = 8;
constexpr int32_t DOTS = 4;
constexpr int32_t PREVIEW_LINES = 12;
// Thai and Hindi come as pictures of their names, a third of their size.
constexpr int32_t SCRIPT_IMAGE = 16;
constexpr int32_t SCRIPT_W = 152;
constexpr int32_t SCRIPT_H = 42;
constexpr float SCRIPT_SCALE = 0.333f;
// Half of a third of SCRIPT_W: 152 / 3 / 2.
constexpr float SCRIPT_HALF_W = 25.333334f;
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int32_t TITLE_COLOR = static_cast<int32_t>(0xFFFAFAE1);
constexpr int32_t TEXT_COLOR = static_cast<int32_t>(0xFF2C150A);
constexpr int32_t FOCUS_COLOR = static_cast<int32_t>(0xFF30B5EC);
constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000);

// The source language and file suffix of a template, by the current language's name.
struct TemplateSource {
  const char16_t* name;
  const char16_t* suffix;
};
// Being listed here is what makes CreateLangPack ask for the Japanese source. An empty suffix
// leaves the file name unchanged.
constexpr TemplateSource JAPANESE_SOURCES[] = {
    {u"日本語", u""}, {u"中文(简体)", u"_SC"}, {u"中文(繁體)", u"_TC"}, {u"한국어", u"_ko"}};

// The remainder of a negative number is negative in C++, hence the second step: Wrap(-1, 5) is 4.
// An empty list gives 0 instead of a division by zero.
int32_t Wrap(int32_t value, int32_t count) {
  return count <= 0 ? 0 : ((value % count) + count) % count;
}

// Where the language list stands: in one column, or in two, whose panel narrows to the screen;
// on a small landscape screen the panel is drawn at three quarters around the screen's centre,
// and its touch areas follow the same mapping.
struct ListLayout {
  int32_t panel = PANEL_W_ONE;
  int32_t column = COLUMN_W;
  int32_t rowH = ROW_H;
  int32_t listH = 0;
  bool small = false;
  float left = 0, top = 0;
  // A point x appears on the screen at x * scale + shiftX; the defaults leave it where it is.
  float scale = 1, shiftX = 0, shiftY = 0;
};

ListLayout LayOutList(int32_t n, bool twoColumns, float w, float h) {
  ListLayout l;
  l.listH = n * ROW_H;
  if (twoColumns) {
    l.rowH = ROW_H_TWO;
    // Rounded up, so that an odd name gets a row: 7 names make 4 rows, 104 high.
    l.listH = (n + 1) / 2 * ROW_H_TWO;
    l.panel = PANEL_W;
    // The small case keeps the full panel width and relies on scaling, so the narrowing below is
    // not applied to it.
    if (w < SMALL_W && h < w) {
      l.small = true;
    } else if (w - SCREEN_MARGIN < PANEL_W) {
      // At a width of 300 the panel becomes 284 and each column 141.
      l.panel = static_cast<int32_t>(w) - SCREEN_MARGIN;
      l.column = (l.panel - 2) / 2;
    }
  }
  const float cx = w / 2;
  const float cy = h / 2;
  l.left = cx - static_cast<float>(l.panel) / 2;
  l.top = cy - static_cast<float>(l.listH + LIST_TOP) / 2;
  l.scale = l.small ? SMALL_SCALE : 1.0f;
  // This shift keeps the centre in place: cx * 0.75 + cx * 0.25 is cx again.
  l.shiftX = l.small ? cx * (1 - SMALL_SCALE) : 0;
  l.shiftY = l.small ? cy * (1 - SMALL_SCALE) : 0;
  return l;
}

// A row's button frame, inset in its cell; the current language's frame stands a little wider
// round the focus frame.
void DrawRowFrame(Ptr<ui::Seb> sheet, Ptr<Graphics> g, float x, float y, int32_t width,
                  bool current, bool focus) {
  if (current) {
    sheet->DrawHorizontalLayer(g, x + CURRENT_INSET_X, y + CURRENT_INSET_Y,
                               width - 2 * CURRENT_INSET_X, BUTTON_FRAME_CURRENT, 0);
    // The current language without focus gets just its own frame, not the plain one as well.
    if (!focus) return;
  }
  sheet->DrawHorizontalLayer(g, x + ROW_INSET_X, y + ROW_INSET_Y, width - 2 * ROW_INSET_X,
                             focus ? BUTTON_FRAME_FOCUS : BUTTON_FRAME, 0);
}

// Hindi is shown in the engine's own face, without the language's font switch, while this lives.
class PlainFaceForHindi {
 public:
  // For other languages both the constructor and the destructor do nothing. The earlier value of
  // FONT_CANCEL is kept in cancel_ so that the destructor puts it back as it was instead of
  // assuming false.
  explicit PlainFaceForHindi(Ptr<Graphics> g)
      : g_(g), hindi_(Language::GetLanguageCode() == u"hi"), cancel_(ui::Font::FONT_CANCEL) {
    if (!hindi_) return;
    saved_ = g->GetFont();
    Ref<ui::Font> plain = New<ui::Font>(Ptr<ui::Font>(saved_));
    // The style is changed on a new font, so the one to be restored keeps its own.
    plain->guiStyleId_ = ui::Font::GetGUIStyleId(nullptr);
    ui::Font::FONT_CANCEL = true;
    g->SetFont(plain);
  }
  // A copy would restore the font and the flag a second time, at the wrong moment.
  PlainFaceForHindi(const PlainFaceForHindi&) = delete;
  PlainFaceForHindi& operator=(const PlainFaceForHindi&) = delete;
  ~PlainFaceForHindi() {
    if (!hindi_) return;
    g_->SetFont(saved_);
    ui::Font::FONT_CANCEL = cancel_;
  }

 private:
  Ref<Graphics> g_;
  const bool hindi_;
  const bool cancel_;
  Ref<ui::Font> saved_;
};

// Touch values hold the kind in the upper 16 bits and a row index in the lower: 0x00020003 is kind
// 2, row 3. Shifting as unsigned avoids copies of the sign bit.
int32_t KindOf(int32_t type) { return static_cast<int32_t>(static_cast<uint32_t>(type) >> 16); }

String Quoted(const String& text) { return u"\"" + (text.IsNull() ? String(u"") : text) + u"\""; }

// Windows line ends, as the translators' spreadsheet expects.
std::string CsvText(const String& text) {
  std::string utf8 = text.ToUtf8();
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    // Working byte by byte is fine for UTF-8, since a line feed byte does not occur inside a
    // longer character. The text is expected to have bare line feeds.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void WriteFile(const std::filesystem::path& file, const String& text) {
  // Binary mode keeps the runtime from expanding the line ends a second time on Windows.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = CsvText(text);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

LanguageSelectForm::LanguageSelectForm() : LibraryFormBase(FORMID_LANGUAGESELECT) {}

LanguageSelectForm::LanguageSelectForm(const Array<String>& languages, int32_t index,
                                       const String& customPackLocation)
    : LanguageSelectForm() {
  const int32_t n = languages.IsNull() ? 0 : languages.Length();
  // A new array, so that replacing the Hindi spelling does not change the caller's list.
  langs_ = Array<String>(n);
  for (int32_t i = 0; i < n; i++) {
    langs_[i] = languages[i] == HINDI_DEPRECATED ? String(HINDI) : languages[i];
  }
  draw2rows_ = n > ONE_COLUMN_MAX;
  index_ = index;
  location_ = customPackLocation;
  // The cursor starts on the current language; from then on select_ moves while index_ keeps
  // marking the current one.
  select_ = index;
  results_ = Array<String>(2);
  if (Config::PRINT) {
    Log::Info(u"langs_.Length = " + String::FromInt(n));
    Log::Info(String(u"    draw2rows_[") + (draw2rows_ ? String(u"true") : String(u"false")) +
              u"]");
  }
}

// The sheet name is encoded because it may hold spaces or non-Latin letters; the id goes in as
// configured.
String LanguageSelectForm::GetSpreadsheetURL(const String& deployId, const String& sheetName) {
  const String base = Settings::Global().GetString(KEY_SPREADSHEET_BASE, u"");
  return base + u"/macros/s/" + deployId + u"/exec?sheetName=" +
         java::net::URLEncoder::Encode(sheetName);
}

// Run divides by the number of sheets, so the sheet list may be entered only after this check.
bool LanguageSelectForm::CheckSpreadsheetSetting() const {
  return !accessID_.IsNull() && !accessID_.IsEmpty() && !sheets_.IsNull() && sheets_.Length() > 0;
}

// Clears what an earlier import left behind but keeps the cursor and results_.
bool LanguageSelectForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  receiveBytes_ = nullptr;
  dialogForm_ = nullptr;
  th_ = nullptr;
  thSuccess_ = false;
  accessID_ = Config::CSV_ID;
  const String names = Config::CSV_NAMES;
  // Names are separated by slashes: "a/b" gives two sheets. No names give an empty list, which
  // CheckSpreadsheetSetting refuses.
  sheets_ = names.IsNull() || names.IsEmpty() ? Array<String>(0)
                                              : StringUtil::Split(names, u"/", false, false, false);
  sheetSelect_ = 0;
  ChangeState(STATE_SELECT);
  return true;
}

bool LanguageSelectForm::Finish() {
  LibraryFormBase::Finish();
  return true;
}

void LanguageSelectForm::SetSoftLabels(int32_t state) {
  // UpdateSelect does not test DEBUG itself; it goes by the labels offered here.
  if (state == STATE_SELECT && Config::DEBUG) {
    SetSoftLabel(CSV_OUT, SOFT_BACK, CSV_IN, nullptr);
  } else {
    SetSoftLabel(u"", state == STATE_LOADING ? String(SOFT_CANCEL) : String(SOFT_BACK), nullptr,
                 nullptr);
  }
}

void LanguageSelectForm::ChangeState(int32_t state) {
  // State and labels change together, because the handlers recognise a press by the label's text.
  state_ = state;
  SetSoftLabels(state);
}

// The first entry carries the chosen index as text and stays unset when the player backs out.
void LanguageSelectForm::CloseWith(const Array<String>& results) {
  results_ = results;
  Pop();
}

void LanguageSelectForm::OpenDialog(const String& title, const String& message, int32_t number) {
  // The reference is kept so that Update can poll the dialog's result; until it closes, this
  // screen handles no input of its own.
  dialogForm_ = New<DialogForm>(ui::Dialog::DIALOG_INFO, title, message, nullptr, false);
  dialogForm_->number_ = number;
  dialogForm_->SetDrawBG(false);
  GetFormManager()->Push(dialogForm_);
}

bool LanguageSelectForm::Update() {
  LibraryFormBase::Update();
  if (dialogForm_) {
    if (dialogForm_->result_ == DialogForm::RESULT_OPEN) return true;
    // The number is read before the reference is dropped, and dropping it lets the next update
    // reach the states again.
    const int32_t number = dialogForm_->number_;
    dialogForm_ = nullptr;
    if (number == DIALOG_ENDS_GAME) {
      if (Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp()) app->Gameover();
    } else if (number == DIALOG_BACK_TO_LIST) {
      ChangeState(STATE_SELECT);
    }
    // Nothing more happens in this update, so the key that closed the dialog is not also taken by
    // the list beneath.
    return true;
  }
  frame_ = (frame_ + 1) % FRAME_MAX;
  switch (state_) {
    case STATE_SELECT:
      UpdateSelect();
      break;
    case STATE_SHEET_SELECT:
      UpdateSheetSelect();
      break;
    case STATE_LOADING:
      UpdateLoading();
      break;
    default:
      break;
  }
  return true;
}

void LanguageSelectForm::UpdateSelect() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const int32_t n = langs_.Length();
  // Names fill the two columns row by row, so a row is 2 indices and a column 1. With 7 names, up
  // from index 1 gives Wrap(-1, 7) = 6, and up from 0 gives 5.
  if (draw2rows_) {
    if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) {
      select_ = Wrap(select_ - 2, n);
    } else if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
      select_ = Wrap(select_ + 2, n);
    } else if (canvas->CheckKeyRepeat(Canvas::KEY_LEFT)) {
      select_ = Wrap(select_ - 1, n);
    } else if (canvas->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
      select_ = Wrap(select_ + 1, n);
    }
  } else if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) {
    select_ = Wrap(select_ - 1, n);
  } else if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = Wrap(select_ + 1, n);
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    CloseWith(Array<String>::Of({String::FromInt(select_), String()}));
  } else if (IsPushSoftLabel(CSV_OUT, 0)) {
    CreateLangPack();
  } else if (IsPushSoftLabel(CSV_IN, 0)) {
    // With incomplete settings the dialog shows both values in quotes, so an empty one can be
    // seen, and the list stays as it is.
    if (CheckSpreadsheetSetting()) {
      ChangeState(STATE_SHEET_SELECT);
    } else {
      OpenDialog(u"CSV ERROR",
                 LT(u"下記の設定を見直してください。") + u"<br>Config.CSV_ID = " +
                     Quoted(Config::CSV_ID) + u"<br>Config.CSV_NAMES = " +
                     Quoted(Config::CSV_NAMES),
                 DIALOG_PLAIN);
    }
  } else if (IsPushSoftLabel(SOFT_BACK, 0)) {
    CloseWith(Array<String>(2));
  }
}

void LanguageSelectForm::UpdateSheetSelect() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const int32_t n = sheets_.Length();
  if (n > 1) {
    if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) sheetSelect_ = Wrap(sheetSelect_ - 1, n);
    if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) sheetSelect_ = Wrap(sheetSelect_ + 1, n);
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The state has to change before the worker starts: Run gives up at once when it does not find
    // STATE_LOADING.
    ChangeState(STATE_LOADING);
    LoadLangPack();
  } else if (IsPushSoftLabel(SOFT_BACK, 0)) {
    ChangeState(STATE_SELECT);
  }
}

// A cancelled import runs on by itself; the screen no longer waits for it.
void LanguageSelectForm::UpdateLoading() {
  // The worker clears th_ as its last step, so below this block its results no longer change.
  if (th_.Get()) {
    if (IsPushSoftLabel(SOFT_CANCEL, 0)) CloseWith(Array<String>(2));
    return;
  }
  if (!thSuccess_) {
    // While this dialog is open Update returns early, so it is not opened again; closing it leads
    // back to the list.
    OpenDialog(u"CSV ERROR", LT(u"CSV読込に失敗しました。"), DIALOG_BACK_TO_LIST);
    return;
  }
  if (Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // Run raises thSuccess_ only after receiving exactly one block, which is why the first block
    // can be read without a check.
    const Array<Array<int8_t>> blocks = receiveBytes_.Get();
    const Array<int8_t> block = blocks[0];
    Array<uint8_t> pack(block.Length());
    // The bytes keep their bits and change only in type: -17 becomes 239.
    for (int32_t i = 0; i < block.Length(); i++) pack[i] = static_cast<uint8_t>(block[i]);
    // A refused pack leaves its preview up; the player can go back.
    if (Language::SetLanguagePack(CUSTOM_PACK, pack, true)) {
      OpenDialog(u"CSV OK", LT(u"CSV読込が完了しました。"), DIALOG_ENDS_GAME);
    }
  } else if (IsPushSoftLabel(SOFT_BACK, 0)) {
    ChangeState(STATE_SELECT);
  }
}

void LanguageSelectForm::LoadLangPack() {
  // Reset before the start, so that a second attempt cannot show the result of the first.
  receiveBytes_ = nullptr;
  thSuccess_ = false;
  // The captured reference keeps this form alive until the worker ends, even if the player cancels
  // and the screen is popped.
  Ref<LanguageSelectForm> self(this);
  Ref<java::lang::JThread> worker =
      New<java::lang::JThread>(std::function<void()>([self] { self->Run(); }));
  // Must precede Start: a quick worker could otherwise clear th_ first, and storing it afterwards
  // would leave the screen waiting for good.
  th_ = worker;
  worker->Start();
}

void LanguageSelectForm::Run() {
  // Runs on every way out, the early return and the successful one included. Clearing th_ comes
  // last because the screen takes that as the sign that the results are final.
  ScopeGuard done([this] {
    ui::IApplication::RunOnUiThread([this] { SetSoftLabel(u"", SOFT_BACK, nullptr, nullptr); },
                                    true);
    th_ = nullptr;
  });
  if (state_ != STATE_LOADING) return;
  String failure;
  try {
    // The remainder keeps the index in range; it needs at least one sheet, which was checked
    // before the sheet list opened.
    const String sheet = sheets_[sheetSelect_ % sheets_.Length()];
    const Array<Array<int8_t>> blocks =
        io::Http::Connect(GetSpreadsheetURL(accessID_, sheet), nullptr, false, false);
    if (blocks.IsNull()) {
      failure = u"no reply";
    } else if (blocks.Length() != 1) {
      Log::Info(u"受信データの数が違います( receiveBytes_.Length=" +
                String::FromInt(blocks.Length()) + u" )");
      failure = u"receiveBytes_.Length=" + String::FromInt(blocks.Length());
    } else {
      // Stored before the flag, which promises that there is exactly one block to read.
      receiveBytes_ = blocks;
      thSuccess_ = true;
      // Leaves before the error dialog; the guard still restores the label and clears th_.
      return;
    }
  } catch (const Exception& e) {
    // Connection errors are turned into text here so that they end in the same dialog as a wrong
    // reply.
    Log::Info(u"LanguageSelectForm.Run", &e);
    failure = e.ToString();
  }
  // No reply, a wrong number of blocks and an exception all arrive here. The reason is added to
  // the message only in debug builds.
  thSuccess_ = false;
  Ref<ui::Dialog> dialog = New<ui::Dialog>(ui::Dialog::DIALOG_ERROR, u"ｴﾗｰ");
  dialog->SetText(u"エラーが発生しました。" + (Config::DEBUG ? u"<br>" + failure : String(u"")));
  // With in-game dialogs the dialog screen is made and pushed on the UI thread.
  ui::IApplication::RunOnUiThread([dialog] { dialog->Show(); }, true);
}

void LanguageSelectForm::CreateLangPack() {
  // Goes by the language in use, not by the cursor. An index outside the list gives an empty name,
  // which matches no Japanese source.
  const String current = index_ >= 0 && index_ < langs_.Length() ? langs_[index_] : String(u"");
  bool japanese = false;
  String suffix = u"";
  for (const TemplateSource& source : JAPANESE_SOURCES) {
    if (current == String::FromUtf16(source.name)) {
      japanese = true;
      suffix = String::FromUtf16(source.suffix);
    }
  }
  Ref<java::util::JCalendar> now = java::util::JCalendar::GetInstance();
  // Year and month field in one number: 2020 and a month field of 5 give 202005.
  const int32_t version =
      now->Get(java::util::JCalendar::YEAR) * 100 + now->Get(java::util::JCalendar::MONTH);
  String file, orgData, copyData;
  Language::MakeLangPackTemplate(japanese, version, file, orgData, copyData, true);

  const std::filesystem::path folder = std::filesystem::current_path() / ".." / ".." / "Localize";
  // The folder has to exist before it is opened for the user and before WriteFile puts anything in
  // it.
  std::filesystem::create_directories(folder);
  const String folderText = String::FromUtf8(folder.string() + "/");
  Canvas::GetInstance()->OpenFolder(folderText);
  Log::Info(u"outputCSV[" + folderText + u"]");

  // A name such as x_ja.csv becomes x_SC.csv for the suffix _SC. This comes before the stem is
  // taken, so both files below carry the suffix.
  if (!suffix.IsEmpty()) file = StringUtil::Replace(file, u"_ja", suffix);
  // When there is a second text, the pair is written as (org) and (cpy); otherwise one file keeps
  // the plain name.
  if (!copyData.IsNull()) {
    const std::string stem = std::filesystem::path(file.ToUtf8()).stem().string();
    WriteFile(folder / (stem + "(org).csv"), orgData);
    WriteFile(folder / (stem + "(cpy).csv"), copyData);
  } else {
    WriteFile(folder / file.ToUtf8(), orgData);
  }
}

int32_t LanguageSelectForm::GetTouchValue(int32_t type, int32_t) {
  // The index in the lower bits is dropped, so each row of a list answers with that list's current
  // selection.
  const int32_t kind = KindOf(type);
  if (kind == KindOf(VALUE_SELECT)) return select_;
  if (kind == KindOf(VALUE_SELMENU)) return sheetSelect_;
  return 0;
}

void LanguageSelectForm::SetTouchValue(int32_t type, int32_t value) {
  // Sheet rows have their own cursor; other kinds are left to the base class.
  if (KindOf(type) == KindOf(VALUE_SELMENU)) {
    sheetSelect_ = value;
    return;
  }
  LibraryFormBase::SetTouchValue(type, value);
}

bool LanguageSelectForm::OnTouchEvent(Ptr<TouchEvent> e) {
  Ptr<surface::TouchComponent> area = e->component;
  // The areas this screen registers all carry ID_DLGCMD, in each of its states.
  if (area && area->id == ID_DLGCMD) {
    OnTouchDlgCmd(e->type, area->value, e);
    return false;
  }
  return true;
}

// ---- drawing ----

void LanguageSelectForm::DrawLanguageTitle(Ptr<Graphics> g, const String& title, float dx, float dy,
                                           float width, float height, int32_t color,
                                           float fontOffset) {
  const bool thai = title == THAI;
  // Both Hindi spellings are tested because sheet names also pass through here, and those are not
  // converted by the constructor.
  if (thai || title == HINDI || title == HINDI_DEPRECATED) {
    const Array<Ref<ui::Image>> images = Zudovave::img();
    // Without the picture the name is drawn as text below.
    if (!images.IsNull() && images.Length() > SCRIPT_IMAGE && images[SCRIPT_IMAGE]) {
      g->PushMatrix(ui::Matrix::ScaleTemporary(SCRIPT_SCALE, SCRIPT_SCALE));
      // The two names lie one above the other in the picture: Hindi starts at 252, one picture
      // height of 42 below Thai at 210. In a cell 150 wide the name begins 49.67 from the left,
      // which centres it.
      g->DrawImage(images[SCRIPT_IMAGE], dx + width / 2 - SCRIPT_HALF_W, dy + 7, 104,
                   thai ? 210 : 252, static_cast<float>(SCRIPT_W), static_cast<float>(SCRIPT_H));
      g->PopMatrix();
      return;
    }
  }
  ui::TextLayout::Draw(g, title, dx + 20, dy + 4 + fontOffset, width - 40, height - 8, color, 6,
                       CENTRED, false);
}

void LanguageSelectForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // The panels are placed from the screen's corner, so the origin is set to zero here and given
  // back by the guard however Draw ends.
  g->SetOrigin(0, 0);
  ScopeGuard origin([&] { g->SetOrigin(originX, originY); });
  const float r = ui::IApplication::GetScaleRatio(false);
  const std::array<float, 4> rect = g->GetRenderRect();
  // Pixels become display units, cut to whole numbers: 1080 pixels at a ratio of 300 are 360
  // units.
  const auto w = static_cast<float>(
      static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(rect[2])) / r * 100.0f));
  const auto h = static_cast<float>(
      static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(rect[3])) / r * 100.0f));
  g->FillRect(0, 0, w, h, Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA));
  switch (state_) {
    case STATE_SELECT:
      DrawLanguages(g, w, h);
      break;
    case STATE_SHEET_SELECT:
      DrawSheets(g, w, h);
      break;
    case STATE_LOADING:
      if (th_.Get()) {
        DrawLoading(g, w, h);
      } else if (thSuccess_) {
        DrawPreview(g, w, h);
      }
      break;
    default:
      break;
  }
}

void LanguageSelectForm::DrawLanguages(Ptr<Graphics> g, float w, float h) {
  const int32_t n = langs_.Length();
  const ListLayout l = LayOutList(n, draw2rows_, w, h);
  const float drawScale = g->GetScale();
  if (l.small) {
    g->Scale(drawScale * l.scale);
    // The origin is scaled along with the drawing, so it is divided by the scale first; x then
    // lands at x * scale + shiftX, as in the touch areas.
    g->SetOrigin(l.shiftX / l.scale, l.shiftY / l.scale);
  }
  auto touch = [&](float x, float y, float tw, float th, int32_t value) {
    // At a width of 360 the panel's left edge is 29 and the shift 45, so its touch area starts at
    // 29 * 0.75 + 45 = 66.75, cut to 66.
    const float sx = l.small ? x * l.scale + l.shiftX : x;
    const float sy = l.small ? y * l.scale + l.shiftY : y;
    AddTouch(ID_DLGCMD, static_cast<int32_t>(sx), static_cast<int32_t>(sy),
             static_cast<int32_t>(tw * l.scale), static_cast<int32_t>(th * l.scale), value,
             nullptr);
  };

  Ptr<ui::Seb> sheet = Zudovave::Window();
  // Without the window sheet the frames are skipped, but names and touch areas still work.
  if (sheet) {
    // The extra 40 is the title's 24 plus a border of 8 above and below.
    sheet->DrawRectLayer(g, l.left - FRAME_BORDER, l.top - FRAME_BORDER,
                         static_cast<float>(l.panel + 2 * FRAME_BORDER),
                         static_cast<float>(l.listH + 40), 0, 0);
    sheet->DrawHorizontalLayer(g, l.left, l.top, l.panel, 0, TITLE_FRAME);
  }
  g->DrawString(u"Select Language(" + String::FromInt(n) + u")",
                l.left + static_cast<float>(l.panel) / 2, l.top + 5, Graphics::ANCHOR_CENTER,
                TITLE_COLOR);
  // Created after the title, so the switch covers just the rows; it is undone when the method
  // returns.
  const PlainFaceForHindi face(g);
  for (int32_t i = 0; i < n; i++) {
    // Even indices stand on the left and odd ones on the right, matching the key steps in
    // UpdateSelect.
    const int32_t row = draw2rows_ ? i / 2 : i;
    const float x = l.left + (draw2rows_ && i % 2 == 1 ? static_cast<float>(l.panel) / 2 : 0);
    const float y = l.top + LIST_TOP + static_cast<float>(l.rowH * row);
    const bool focus = i == select_;
    if (sheet) DrawRowFrame(sheet, g, x, y, l.column, i == index_, focus);
    DrawLanguageTitle(g, langs_[i], x, y, static_cast<float>(l.column), static_cast<float>(l.rowH),
                      focus ? FOCUS_COLOR : TEXT_COLOR, 0);
    // The index rides in the lower bits of the value, where KindOf ignores it.
    touch(x, y, static_cast<float>(l.column), static_cast<float>(l.rowH), VALUE_SELECT + i);
  }
  if (l.small) {
    // The scale must be reset before the origin is used again; zero is the origin Draw set, and
    // its guard restores the caller's.
    g->Scale(drawScale);
    g->SetOrigin(0, 0);
  }
}

void LanguageSelectForm::DrawSheets(Ptr<Graphics> g, float w, float h) {
  const int32_t n = sheets_.Length();
  // Half of the panel's 222, which is a row of 220 plus 2; the frame's 238 adds the two borders.
  const float x = w / 2 - 111;
  const float y = h / 2 - static_cast<float>(n * ROW_H + LIST_TOP) / 2;
  Ptr<ui::Seb> sheet = Zudovave::Window();
  if (sheet) {
    sheet->DrawRectLayer(g, x - FRAME_BORDER, y - FRAME_BORDER, 238.0f,
                         static_cast<float>(n * ROW_H + 40), 0, 0);
    sheet->DrawHorizontalLayer(g, x, y, 222, 0, TITLE_FRAME);
  }
  ui::TextLayout::Draw(g, accessID_, x, y, 222, 20, TITLE_COLOR, 0, CENTRED, false);
  for (int32_t i = 0; i < n; i++) {
    const float yi = y + LIST_TOP + static_cast<float>(ROW_H * i);
    const bool chosen = i == sheetSelect_;
    // No sheet counts as the current one, so just the focus changes the frame.
    if (sheet) DrawRowFrame(sheet, g, x, yi, SHEET_ROW_W, false, chosen);
    DrawLanguageTitle(g, sheets_[i], x, yi, SHEET_ROW_W, ROW_H, chosen ? FOCUS_COLOR : TEXT_COLOR,
                      0);
    AddTouch(ID_DLGCMD, static_cast<int32_t>(x), static_cast<int32_t>(yi), SHEET_ROW_W, ROW_H,
             VALUE_SELMENU + i, nullptr);
  }
}

void LanguageSelectForm::DrawLoading(Ptr<Graphics> g, float w, float h) {
  const float cx = w / 2;
  const float cy = h / 2;
  if (Ptr<ui::Seb> sheet = Zudovave::Window()) {
    sheet->DrawRectLayer(g, cx - 108, cy - 63, 216.0f, 126.0f, 0, 0);
    sheet->DrawHorizontalLayer(g, cx - 100, cy - 55, 200, 0, TITLE_FRAME);
  }
  ui::TextLayout::Draw(g, LT(u"メッセージ"), cx - 100, cy - 55, 200, 21, TITLE_COLOR, 6, CENTRED,
                       false);
  String dots = u"";
  // The number of dots grows every 8 frames and starts over after three: frame 17 shows two, frame
  // 32 none.
  for (int32_t i = 0; i < frame_ / DOT_FRAMES % DOTS; i++) dots += u".";
  ui::TextLayout::Draw(g, LT(u"通信中") + dots, cx - 100, cy - 34, 200, 89, TEXT_COLOR, 6, CENTRED,
                       false);
}

void LanguageSelectForm::DrawPreview(Ptr<Graphics> g, float w, float h) {
  const float x = w / 2 - 112;
  const float y = h / 2 - 100;
  Ptr<ui::Seb> sheet = Zudovave::Window();
  if (sheet) {
    sheet->DrawRectLayer(g, x - FRAME_BORDER, y - FRAME_BORDER, 240.0f, 216.0f, 0, 0);
    sheet->DrawHorizontalLayer(g, x, y, 224, 0, TITLE_FRAME);
  }
  ui::TextLayout::Draw(g, LT(u"メッセージ"), x, y, 224, 21, TITLE_COLOR, 6, CENTRED, false);
  const Array<Array<int8_t>> blocks = receiveBytes_.Get();
  // Checked here although a successful load has one block, since an empty reference would
  // otherwise be indexed.
  if (!blocks.IsNull() && blocks.Length() > 0 && !blocks[0].IsNull()) {
    const Array<int8_t> block = blocks[0];
    // The length is passed along because the block need not end in a zero byte.
    const String text = String::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(block.Data()), block.Length()));
    const Array<String> lines = StringUtil::Split(text, u"\n", false, false, false);
    String shown = u"";
    for (int32_t i = 0; i < std::min(PREVIEW_LINES, lines.Length()); i++) {
      // Breaks go between lines, so the last one shown is not followed by an empty line.
      if (i > 0) shown += u"\n";
      shown += lines[i];
    }
    ui::TextLayout::Draw(g, shown, x, y + 25, 224, 147, BLACK, 0, Graphics::ANCHOR_TOP_LEFT, false);
  }
  // Drawn as focused because it is the one button here; the select key in UpdateLoading triggers
  // the same import.
  if (sheet) sheet->DrawHorizontalLayer(g, x + 52, y + 178, 120, BUTTON_FRAME_FOCUS, 0);
  ui::TextLayout::Draw(g, u"Load Start", x + 52, y + 178, 120, 16, FOCUS_COLOR, 6, CENTRED, false);
  // The area reaches 6 units above and below the 16-unit label, from y + 172 to y + 200, to be
  // easier to hit. Its value is 0 because there is no row to choose.
  AddTouch(ID_DLGCMD, static_cast<int32_t>(x + 52), static_cast<int32_t>(y + 172), 120, 28, 0,
           nullptr);
}

}  // namespace selka::tessel::form
