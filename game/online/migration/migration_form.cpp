/*
 * Runs the service exchanges of a migration on a worker thread, applies their results in the
 * screen's own step and draws the menu for sending or receiving. ThreadStart fills the shared
 * request fields and sets the run state; Run does the exchange and leaves a result or an error
 * with the end state; Update sees that state, applies the outcome and goes back to the idle state.
 * The menu starts exchanges after a dialog or a code entry. A form made by CreateMigrationThread
 * instead carries one order, which Init starts and after which the form closes.
 */
#include "game/online/migration/migration_form.h"

#include "game/form/sub_form.h"
#include "game/online/migration/migration.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/input/panel/main_panel.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/media/font.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using java::lang::JThread;
using marrowtide::main::AppData;
using marrowtide::main::SaveIds;
using marrowtide::surface::GameView;
using migration::MyMigration;
using migration::ui::Migration;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Canvas;
using selka::tessel::util::StreamUtil;

namespace {

// Together with INTERRUPT_POLLS this limits the wait for an old worker to about one second, 10
// times 100 ms.
constexpr int64_t INTERRUPT_POLL_MS = 100;
constexpr int32_t INTERRUPT_POLLS = 10;
constexpr int32_t PANEL_W = 223;
constexpr int32_t PANEL_H = 249;
constexpr int32_t ROW_SEND_Y = 202;
constexpr int32_t ROW_RECEIVE_Y = 223;
constexpr int32_t TEXT_BLACK = main::OpaqueRgb(0x1E1E1E);
constexpr int32_t DOTS_EVERY = 20;
constexpr int32_t CURSOR_EVERY = 10;
// The platform type whose devices cannot receive data from the others.
constexpr int32_t APPLITYPE_IPHONE = 3;
constexpr int32_t BUTTON_YES = 0;

constexpr char16_t TEXT_ASK_START[] = u"ゲームデータの移行を始めます";
constexpr char16_t BUTTONS_YES_NO[] = u"はい\tいいえ";
constexpr char16_t TEXT_CODE_LABEL[] = u"ﾃﾞｰﾀｺｰﾄﾞを入力して下さい";
constexpr char16_t TEXT_CODE_ITEM[] = u"ﾃﾞｰﾀｺｰﾄﾞ";
constexpr char16_t TEXT_DONE_TITLE[] = u"完了";
constexpr char16_t TEXT_DONE[] = u"データの移行が完了しました。\nアプリを再起動します";
constexpr char16_t TEXT_ERROR[] = u"エラーが発生しました";
constexpr char16_t TEXT_LOADING[] = u"読込中";
constexpr char16_t TEXT_TITLE[] = u"<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>";
// DrawPanel fills <0> and <1> with the platform names after translation, so a translated text must
// keep both marks.
constexpr char16_t TEXT_HOW[] =
    u"① "
    u"現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモします"
    u"。\n\n② "
    u"移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワードを入力してダウン"
    u"ロードします。"
    u"\n\n<co=255,64,0>データコードの有効期限は1週間です\n移行元の端末ではプレイ出来なくなります\n<"
    u"0>から<"
    u"1>へのデータ移行は出来ません</co>";
constexpr char16_t TEXT_SEND[] = u"ゲームデータを送る";
constexpr char16_t TEXT_RECEIVE[] = u"ゲームデータを受け取る";

// The counter goes from 2147483646 back to 0, one short of the largest int32_t, so adding 1 cannot
// overflow.
int32_t NextFrame(int32_t frame) { return frame >= 2147483646 ? 0 : frame + 1; }

}  // namespace

// Asking for MyMigration here makes sure that the game's own manager is in place before the form
// uses it.
MigrationForm::MigrationForm() : MyFormBase(FORMID_MIGRATION), mig_(MyMigration::GetInstance()) {}

bool MigrationForm::IsMigrationStart() { return MyMigration::GetInstance()->IsMigrationStarted(); }

Ref<MigrationForm> MigrationForm::CreateMigration() { return New<MigrationForm>(); }

// The order is just stored. The exchange begins in Init, so creating the form alone contacts
// nobody.
Ref<MigrationForm> MigrationForm::CreateMigrationThread(int32_t thMode, const String& arg) {
  Ref<MigrationForm> form = New<MigrationForm>();
  form->thExeOrderMode_ = thMode;
  form->thExeOrderArg_ = arg;
  return form;
}

// The order of steps matters: ChangeState shows the soft keys and the state is set to idle before
// ThreadStart, which clears the keys and sets the run state. Done later, either step would undo
// that.
bool MigrationForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MIGRATION);
  thState_ = THSTATE_NONE;
  if (thExeOrderMode_ != THMODE_NONE) ThreadStart(thExeOrderMode_, thExeOrderArg_);
  return true;
}

void MigrationForm::ChangeState(int32_t state) {
  state_ = state;
  SetSoftLabel();
}

// The labels come from the row of softLabels_ for state_, so state_ must be set first, as
// ChangeState does.
void MigrationForm::SetSoftLabel() {
  SetSoftLabel(softLabels_[state_][0], softLabels_[state_][1], -1, -1);
}

void MigrationForm::SetSoftLabel(int32_t left, int32_t right) {
  MyFormBase::SetSoftLabel(left, right);
}

void MigrationForm::SetSoftLabel(int32_t left, int32_t right, int32_t, int32_t) {
  MyFormBase::SetSoftLabel(left, right);
}

// The upper 16 bits name the group and the lower 16 the row. The row areas in DrawPanel are
// registered with the group value plus the row.
int32_t MigrationForm::GetTouchValue(int32_t type, int32_t index) {
  if ((type & 0xFFFF0000) == KEY_VALUE_MIGRATION_SELECT) return migrationSelect_;
  return MyFormBase::GetTouchValue(type, index);
}

void MigrationForm::SetTouchValue(int32_t type, int32_t value) {
  if ((type & 0xFFFF0000) == KEY_VALUE_MIGRATION_SELECT) {
    // Cutting off the group leaves the row: the group value plus 1 selects row 1.
    migrationSelect_ = value & 0xFFFF;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

bool MigrationForm::OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent>) { return true; }

// ---- the worker ----

void MigrationForm::ThreadStart(int32_t thMode, const String& arg) {
  SetSoftLabel(0, 0, -1, -1);
  // An earlier worker gets time to end before the fields below are reset, because Run reads its
  // mode and argument from them and writes its outcome to them.
  ThreadInterrupt();
  thException_ = nullptr;
  thError_ = String();
  thHttpCode_ = 0;
  thHttpError_ = String();
  thMode_ = thMode;
  thArguments_ = arg;
  // The run state is set before the thread starts. Set afterwards, it could overwrite the end
  // state of a worker that finished quickly, and Update would wait for good.
  thState_ = THSTATE_RUN;
  // The thread's function holds its own reference, so the form stays alive until the worker ends,
  // even if it was closed meanwhile.
  Ref<MigrationForm> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->Run(); }));
  // Stored before Start, because Run clears thread_ at its end. The other way round, a finished
  // thread could be left in it.
  thread_.Set(thread);
  thread->Start();
}

void MigrationForm::ThreadInterrupt() {
  // A local reference is taken because the worker can clear thread_ between the check and the
  // interrupt.
  Ref<JThread> thread = thread_.Get();
  if (thread == nullptr) return;
  try {
    thread->Interrupt();
  } catch (const Exception&) {
    // The thread ends by itself.
  }
  // Run clears thread_ as its last step, which ends this wait early. The caller is blocked
  // meanwhile, and a sleep that is interrupted still uses up one of the ten turns.
  for (int32_t i = 0; i < INTERRUPT_POLLS && thread_.Get() != nullptr; ++i) {
    try {
      JThread::Sleep(INTERRUPT_POLL_MS);
    } catch (const java::lang::InterruptedException&) {
      // The wait goes on.
    }
  }
}

// A record that does not read fails the upload: the other device could never take data
// without it, while this one would wait for it as if it had been sent.
Array<int8_t> MigrationForm::MakeUploadPacket() {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::Write(
      os, ToSigned(RecordStore::ReadRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SYSSAVE)), true);
  // The system save goes first and the manual slot second. ReadDownload and WriteDownload tell the
  // records apart by this order alone.
  StreamUtil::Write(os, ToSigned(RecordStore::ReadRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SAVE1)),
                    true);
  return os->ToByteArray();
}

// The old device is told that the data arrived only once both records are here and the
// system save reads: a reply that does not hold them must never replace the saves.
std::vector<Array<int8_t>> MigrationForm::ReadDownload(const Array<int8_t>& data) {
  if (data.IsNull()) throw IOException(u"no migration data");
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  std::vector<Array<int8_t>> records;
  while (in->Available() > 0) records.push_back(StreamUtil::Read(in, true));
  // Records after the second are accepted and ignored.
  if (records.size() < 2 || records[0].IsNull() || records[1].IsNull()) {
    throw IOException(u"migration data incomplete");
  }
  try {
    // The object is thrown away: loading it is a trial that shows whether the system save can be
    // read. The second record is checked for presence, not for content.
    New<selka::tessel::util::Property>()->Load(records[0]);
  } catch (const Exception& e) {
    // The cause is kept in the message, which Run stores in thError_.
    throw IOException(u"migration data damaged: " + e.ToString());
  }
  return records;
}

void MigrationForm::Run() {
  Ref<MigrationForm> self(this);
  try {
    Ptr<SelkaBase> client = SelkaBase::GetInstance();
    // The result is collected in a local object, so an exchange that fails halfway leaves nothing
    // in thResult_.
    Result result;
    switch (thMode_) {
      case THMODE_MIG_START:
        result.code = client->ConnectMigrationStart(MakeUploadPacket());
        // Without a code the other device could never find the data.
        if (result.code.IsNull() || result.code.IsEmpty()) throw IOException(u"no data code");
        break;
      case THMODE_MIG_READ:
        result.records = ReadDownload(client->ConnectMigrationRead(thArguments_));
        // If this call throws, the records just read are dropped with the local result and the
        // saves on this device stay as they were.
        client->ConnectMigrationComplete(thArguments_);
        break;
      case THMODE_MIG_CANCEL:
        result.number = client->ConnectMigrationCancel(thArguments_);
        break;
      case THMODE_MIG_STATE:
        result.number = client->ConnectMigrationState(thArguments_);
        break;
      default:
        break;
    }
    // The result has to be in place before the state changes, since Update reads it as soon as it
    // sees success.
    thResult_ = std::move(result);
    thState_ = THSTATE_SUCCEED;
  } catch (const Exception& e) {
    // The error details are gathered before the failure state is set, for the same reason:
    // ShowFailure reads them once Update sees that state.
    thException_ = std::current_exception();
    thError_ = e.ToString();
    thHttpCode_ = selka::tessel::io::Http::GetErrorCode();
    thHttpError_ = selka::tessel::io::Http::GetErrorText();
    thState_ = THSTATE_FAILURE;
  }
  // This comes last on both paths, after the outcome is stored, and tells ThreadInterrupt that the
  // worker no longer touches the shared fields.
  thread_.Set(nullptr);
}

// ---- the screen ----

bool MigrationForm::Update() {
  MyFormBase::Update();
  // Set by the code panel's callback. The keys stay cleared while the download runs; if it has
  // already ended, the labels of the current state come back.
  if (relabel_) {
    relabel_ = false;
    if (thState_ == THSTATE_RUN) {
      SetSoftLabel(0, 0, -1, -1);
    } else {
      SetSoftLabel();
    }
  }
  // The answer is read once the dialog is no longer usable, and dialog_ is cleared first so that
  // it acts once. Message dialogs without the start id are just let go.
  if (dialog_ && !dialog_->CheckUsable()) {
    Ref<marrowtide::form::SubForm> closed = dialog_;
    dialog_ = nullptr;
    if (closed->dialogId_ == DLGID_MIG_START && closed->result_ == BUTTON_YES) {
      ThreadStart(THMODE_MIG_START, String());
    }
  }
  frame_ = NextFrame(frame_);
  // The state is read once for the whole step. A worker that ends after this point is handled in
  // the next frame, not halfway through this one.
  const int32_t state = thState_;
  switch (state) {
    case THSTATE_RUN:
      return true;
    case THSTATE_NONE:
      UpdateMenu();
      return true;
    default:
      break;
  }
  // A download is told apart because ApplyDownload itself decides which screen follows, so the
  // form must not close itself below.
  const bool download = state == THSTATE_SUCCEED && thMode_ == THMODE_MIG_READ;
  if (state == THSTATE_SUCCEED) {
    ApplySuccess();
  } else if (state == THSTATE_FAILURE) {
    ShowFailure();
  }
  // Back to idle after the outcome was applied, so it is applied once. The result is cleared after
  // the handlers above, which still need it.
  thState_ = THSTATE_NONE;
  thArguments_ = String();
  thResult_ = Result();
  thException_ = nullptr;
  if (download) return true;
  // A form made for one order closes after that exchange, whether it succeeded or failed. Clearing
  // the order first keeps this from running twice.
  if (thExeOrderMode_ != THMODE_NONE) {
    thExeOrderMode_ = THMODE_NONE;
    Pop();
  }
  return true;
}

void MigrationForm::ApplySuccess() {
  // Brings back the soft keys that ThreadStart cleared for the exchange.
  SetSoftLabel();
  switch (thMode_) {
    case THMODE_MIG_START:
      // State and code are both set before the save is asked for. From here on the manager finds a
      // started migration and shows the code on the host screen.
      mig_->SetState(Migration::MIGRATION_START);
      mig_->SetCode(thResult_.code);
      AppData::GetInstance()->SaveSystem();
      Pop();
      break;
    case THMODE_MIG_READ:
      ApplyDownload();
      break;
    case THMODE_MIG_CANCEL:
    case THMODE_MIG_STATE:
      ApplyState(thResult_.number);
      break;
    case THMODE_MIG_ACCOUNTT:
      // With fewer than three strings the account fields keep their values.
      if (!thResult_.strings.IsNull() && thResult_.strings.Length() >= 3) {
        accountUserId_ = thResult_.strings[0];
        accountUserCode_ = thResult_.strings[1];
        accountTimeStamp_ = java::lang::JLong::ParseLong(thResult_.strings[2]);
      }
      break;
    default:
      break;
  }
}

// The received records replace this device's saves, and the game starts again from the boot
// screen as if freshly installed with them.
void MigrationForm::ApplyDownload() {
  Ptr<AppData> app = AppData::GetInstance();
  // The records are written before LoadSystem is called, so that the load finds the received data
  // and not this device's old save.
  WriteDownload(thResult_.records);
  app->LoadSystem(nullptr);
  mig_->SetForceMigration(false);
  Ref<selka::tessel::ui::Dialog> done =
      New<selka::tessel::ui::Dialog>(selka::tessel::ui::Dialog::DIALOG_INFO, TEXT_DONE_TITLE);
  done->SetText(TEXT_DONE);
  done->Show();
  SelkaBase::GetInstance()->Reboot();
  app->PlayBgm(-1);
  migrationReboot_ = true;
  accountTimeStamp_ = 0;
  accountUserId_ = u"";
  accountUserCode_ = u"";
  // Without a boot form the current screen is left in place.
  if (app->frmBoot_) {
    FormManagerBase::GetInstance()->ChangeCurrentForm(app->GetBootScreenAfterTransfer(), false);
  }
}

// Needs at least two records that are not null, which ReadDownload has made sure of, in the order
// MakeUploadPacket wrote them.
void MigrationForm::WriteDownload(const std::vector<Array<int8_t>>& records) {
  RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SYSSAVE, ToUnsigned(records[0]));
  RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SAVE1, ToUnsigned(records[1]));
}

// The service's answer is the state from now on; a started migration that ended or was
// cancelled is no longer forced.
void MigrationForm::ApplyState(int32_t answer) {
  // An unchanged answer ends here, so the regular polling does not save each time. While the state
  // is 0, an answer of 0 does nothing; an answer of 1 is stored, lifts the force flag and is
  // saved.
  if (answer == mig_->GetState()) return;
  mig_->SetState(answer);
  if (answer != Migration::MIGRATION_START) mig_->SetForceMigration(false);
  AppData::GetInstance()->SaveSystem();
}

void MigrationForm::ShowFailure() {
  if (thMode_ == THMODE_MIG_STATE) return;  // the next poll asks again
  // An upload that failed is not forced any longer. A failed cancel or download leaves the flag
  // alone.
  if (thMode_ == THMODE_MIG_START) mig_->SetForceMigration(false);
  // The service's own error text is shown if there is an HTTP error code; other failures, such as
  // damaged data, get the general message.
  const String text = thHttpCode_ != 0 ? thHttpError_ : SelkaText::LT(TEXT_ERROR);
  Push(text);
}

// Update calls this while no exchange runs, so the keys cannot start a second one over the first.
void MigrationForm::UpdateMenu() {
  if (state_ != STATE_MIGRATION || !Active()) return;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // With two rows, up and down do the same: each moves to the other row.
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP) || canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    migrationSelect_ = migrationSelect_ == SELECT_SEND ? SELECT_RECEIVE : SELECT_SEND;
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (migrationSelect_ == SELECT_SEND) {
      Push(TEXT_ASK_START, BUTTONS_YES_NO);
      // The id marks this dialog as the start question; Update starts the upload for no other.
      if (dialog_) dialog_->dialogId_ = DLGID_MIG_START;
    } else {
      AskCode();
    }
    // The back key is not looked at in a frame that handled the select key.
    return;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) Pop();
}

void MigrationForm::AskCode() {
  Ref<vxl::panel::MainPanel> panel =
      New<vxl::panel::MainPanel>(SelkaText::LT(TEXT_CODE_LABEL), String(u""), CODE_MAX_LENGTH,
                                 CODE_INPUT_MODE, SelkaText::LT(TEXT_CODE_ITEM));
  // The callback keeps the form alive for as long as the panel holds it.
  Ref<MigrationForm> self(this);
  panel->Show(Canvas::GetInstance(), [self](const String& code) {
    // With no code entered nothing starts and the menu stays as it was.
    if (code.IsNull() || code.IsEmpty()) return;
    self->ThreadStart(THMODE_MIG_READ, code);
    // The panel puts back the soft keys it found once this has run: the next frame clears them
    // again for the download.
    self->relabel_ = true;
  });
}

// ---- drawing ----

void MigrationForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t width = view->GetGameWidth();
  const int32_t height = view->GetGameHeight();
  // Everything here is placed on the whole game area.
  g->SetOrigin(0, 0);
  try {
    if (thState_ == THSTATE_RUN && Active()) {
      g->PushFont(10);
      g->SetColor(32, 32, 32);
      String loading = SelkaText::LT(TEXT_LOADING);
      // One dot is added every 20 draws, up to three, and then they start over: a count of 50
      // gives two dots, 80 gives none.
      const int32_t dots = (draw_ / DOTS_EVERY) % 4;
      for (int32_t i = 0; i < dots; ++i) loading = loading + u".";
      // The text is anchored at its left end, so the word stands still while the dots grow to the
      // right.
      g->DrawString(loading, static_cast<float>(width - 48), static_cast<float>(height - 8),
                    Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM);
      g->PopFont();
    }
    // While an exchange runs the panel is not drawn, and its touch rows are not registered either.
    if (state_ == STATE_MIGRATION && thState_ == THSTATE_NONE && Active()) DrawPanel(g);
  } catch (const Exception&) {
    // The origin is put back before the exception goes on, so a shift left by DrawPanel does not
    // reach later drawing.
    g->SetOrigin(0, 0);
    throw;
  }
  g->SetOrigin(0, 0);
}

void MigrationForm::DrawPanel(Ptr<Graphics> g) {
  using R::Library::Zudovave;
  const Array<int32_t> pos = GetAnchorPos(PANEL_W, PANEL_H);
  // From here to PopOrigin all positions count from the panel's top left corner.
  g->PushOrigin(static_cast<float>(pos[0]), static_cast<float>(pos[1]), true);
  FillBox(g, 0, 0, PANEL_W, PANEL_H,
          Array<int32_t>::Of({static_cast<int32_t>(0xFFCDCDCD), static_cast<int32_t>(0xFF858585),
                              static_cast<int32_t>(0xFFFFFFFF)}));
  g->FillRect(2, 2, 219, 17, static_cast<int32_t>(0xFFFFEBBE));
  selka::tessel::ui::TextLayout::Draw(g, SelkaText::LT(TEXT_TITLE), 111, 5, TEXT_BLACK,
                                      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, false);
  const bool iphone = Config::APPLI_TYPE == APPLITYPE_IPHONE;
  const String from = iphone ? String(u"iOS") : String(u"Android");
  // The names complete the sentence on what cannot be moved: from iOS to a different platform when
  // shown on iOS, from Android to iOS otherwise.
  const String to = iphone ? SelkaText::LT(u"異なるプラットフォーム") : String(u"iOS");
  String how = SelkaText::LT(TEXT_HOW);
  how = selka::tessel::util::StringUtil::Replace(how, u"<0>", from);
  how = selka::tessel::util::StringUtil::Replace(how, u"<1>", to);
  selka::tessel::ui::Font::PushLocalizeSetting(0);
  g->PushFont(8);
  selka::tessel::ui::TextLayout::Draw(g, how, 5, 25, 213, 167, TEXT_BLACK, 4, ANCHOR_CENTER_MIDDLE,
                                      false);
  g->PopFont();
  selka::tessel::ui::Font::PopLocalizeSetting();
  Ptr<selka::tessel::ui::ResourceManager> set = selka::tessel::ui::IApplication::GetResource();
  const int32_t rowY[2] = {ROW_SEND_Y, ROW_RECEIVE_Y};
  const String labels[2] = {TEXT_SEND, TEXT_RECEIVE};
  // The row number is also the index into rowY and labels and the frame of the icon, so the SELECT
  // values and these arrays must stay in step.
  for (int32_t row = SELECT_RECEIVE; row >= SELECT_SEND; --row) {
    const int32_t y = rowY[row];
    if (migrationSelect_ == row)
      g->FillRect(14, static_cast<float>(y - 6), 194, 18, static_cast<int32_t>(0xFFFF9900));
    // The icon and the cursor need the resource set; the label and the touch area do without it.
    if (set) set->DrawSeb(g, 15, static_cast<float>(y - 5), Zudovave::DATA_TRANSFER, row);
    g->DrawString(SelkaText::LT(labels[row]), 57, static_cast<float>(y - 3),
                  Graphics::ANCHOR_TOP_LEFT, TEXT_BLACK);
    // The bands run from 195 to 215 and from 216 to 236 inside the panel, so the two rows do not
    // overlap.
    GameView::AddTouch(g, 3, 0, y - 7, PANEL_W, 20, KEY_VALUE_MIGRATION_SELECT + row);
    if (migrationSelect_ == row && Active() && set) {
      // The cursor is the pointing hand of the screen cursor's sheet, without its help panel:
      // a pushed matrix scales and mirrors it about the point it is drawn at.
      Ptr<selka::tessel::ui::Seb> cursor = set->seb[Zudovave::SCREEN_CURSOR];
      // At least 1, because the frame count divides below.
      const int32_t frames = std::max(1, cursor->GetMaxFrame());
      g->PushMatrix(selka::tessel::ui::Matrix::ScaleTemporary(-0.25f, 0.25f));
      // The picture changes every 10 updates: with 4 frames, a count of 35 shows frame 3 and 40
      // shows frame 0 again.
      set->DrawSeb(g, 5, static_cast<float>(y), Zudovave::SCREEN_CURSOR,
                   (frame_ / CURSOR_EVERY) % frames, Zudovave::SCREEN_CURSOR_FINGER);
      g->PopMatrix();
    }
  }
  g->PopOrigin();
}

void MigrationForm::FillArcRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                int32_t r) {
  AppData::GetInstance()->FillArcRect(g, x, y, w, h, r);
}

// The colours go from the outside in: each but the last is a border one pixel wide, the last fills
// the rest. At least one colour is needed. For the 223 by 249 panel with three colours, borders
// are drawn at 0 and 1 and the fill is 219 by 245 from (2, 2).
void MigrationForm::FillBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                            const Array<int32_t>& colors) {
  const int32_t last = colors.Length() - 1;
  for (int32_t i = 0; i < last; ++i) {
    g->SetColor(colors[i]);
    g->DrawRect(static_cast<float>(x + i), static_cast<float>(y + i),
                static_cast<float>(w - 2 * i - 1), static_cast<float>(h - 2 * i - 1));
  }
  const uint32_t fill = static_cast<uint32_t>(colors[last]);
  // A fill colour whose top byte is zero leaves the inside as it is, giving a plain frame.
  if (fill > 0xFFFFFFu) {
    g->FillRect(static_cast<float>(x + last), static_cast<float>(y + last),
                static_cast<float>(w - 2 * last), static_cast<float>(h - 2 * last), colors[last]);
  }
}

Array<int32_t> MigrationForm::GetAnchorPos(int32_t object_w, int32_t object_h, int32_t offSet_x,
                                           int32_t offSet_y, int32_t drawArea_w, int32_t drawArea_h,
                                           int32_t anchor) {
  // One array is made on the first call and refilled by each later one, so take the numbers out
  // before calling again.
  static Array<int32_t>* ancPos = new Array<int32_t>(2);
  Array<int32_t>& pos = *ancPos;
  pos[0] = 0;
  pos[1] = 0;
  // Centre sets both axes and the edge anchors then replace one of them, so centre with top gives
  // a centred x and y 0. Bottom wins over top and right over left, because they are applied later.
  if (anchor & Graphics::ANCHOR_CENTER) {
    pos[0] = (drawArea_w - object_w) / 2;
    pos[1] = (drawArea_h - object_h) / 2;
  }
  if (anchor & Graphics::ANCHOR_TOP) pos[1] = 0;
  if (anchor & Graphics::ANCHOR_BOTTOM) pos[1] = drawArea_h - object_h;
  if (anchor & Graphics::ANCHOR_LEFT) pos[0] = 0;
  if (anchor & Graphics::ANCHOR_RIGHT) pos[0] = drawArea_w - object_w;
  // The offset is added last, so it shifts the object from whichever anchor was chosen.
  pos[0] += offSet_x;
  pos[1] += offSet_y;
  return pos;
}

// Centres the object in the game area: the 223 by 249 panel in a 240 by 320 area lands at (8, 35),
// as the halves are rounded down.
Array<int32_t> MigrationForm::GetAnchorPos(int32_t object_w, int32_t object_h) {
  Ptr<GameView> view = GameView::GetInstance();
  return GetAnchorPos(object_w, object_h, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                      Graphics::ANCHOR_CENTER);
}

}  // namespace marrowtide::system::form
