/*
 * Sends chosen save data to support in pieces, or fetches data by an enquiry code and writes it
 * over the saves. Init builds the rows of commands_, Update turns a confirmed row into a state
 * change and starts Run on a worker, and Run works through the piece list of that state. The
 * worker reports back through succeed_ and by emptying th_; Update then shows the result, asks for
 * a retry or hands a download to Received. The piece lists are shared with the drawing code and
 * guarded by taskLock_. The payload that MakePayload writes is the layout ReadDownload takes
 * apart, so the two must change together.
 */
#include "game/online/sp_form.h"
#include "game/config/my_config.h"

#include <algorithm>
#include <functional>

#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/online/billing/billing_manager.h"
#include "game/online/billing/purchase_record.h"
#include "game/online/selka_text.h"
#include "game/online/text_panels.h"
#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "game/surface/game_view.h"
#include "library/app/app_event.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/byte_cast.h"
#include "library/io/platform_saves.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using java::lang::JThread;
using main::AppData;
using main::ResCom;
using main::Rgb;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::Http;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ScratchPad;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::surface::TouchOption;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Dialog;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::Property;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;
using surface::GameView;
namespace text = selka::tessel::system::text;

namespace {

constexpr int32_t APPLITYPE_SCRATCH_PAD = 0;
constexpr int32_t SAVE_STORE = 0;
constexpr int32_t SYSTEM_RECORD = 0;
constexpr int32_t MANUAL_SLOT_1 = 1;
constexpr int32_t LAST_SLOT_RECORD = 4;
// Six bytes of tag and type followed by the kind byte, which therefore sits at KIND_OFFSET.
constexpr int32_t HEADER_BYTES = 7;
constexpr int32_t KIND_OFFSET = 6;
constexpr int32_t CODE_MAX = 12;
constexpr int32_t CODE_INPUT_MODE = 0;
// Base of the touch ids of the list: the low 16 bits carry the row, so row 3 is 0x20003.
constexpr int32_t SELECT_KIND = 0x20000;
// DrawBody adds these two steps up for the window height and DrawCommands advances by them, so the
// rows fill the box exactly as measured.
constexpr int32_t ROW_STEP = 19;
constexpr int32_t SLOT_ROW_STEP = 35;
constexpr char16_t YES_NO[] = u"はい\tいいえ";
constexpr char16_t RETRY[] = u"エラーが発生しました\nリトライしますか？";
constexpr char16_t DONE_SEND[] =
    u"送信を完了しました。\nご協力ありがとうございます。\nサポートへのご連絡も\nお願い致します。";

String T(const String& s) { return Language::TranslateText(s, false); }

// The record of a slot summary's three values: {play time int, name text, money text}.
struct Summary {
  int32_t date, name, money;
};

// Records 1 and 2 are the manual slots, 3 and 4 the automatic ones. Anything else falls through to
// slot 1, so a caller must keep the system record 0 out or slot 1's summary would be overwritten.
Summary SummaryOf(int32_t record) {
  switch (record) {
    case 2:
      return {SaveIds::SYSSAVEI_SAVE2_DATE, SaveIds::SYSSAVES_SAVE2_NAME,
              SaveIds::SYSSAVES_SAVE2_MONEY};
    case 3:
      return {SaveIds::SYSSAVEI_AUTO1_DATE, SaveIds::SYSSAVES_AUTO1_NAME,
              SaveIds::SYSSAVES_AUTO1_MONEY};
    case 4:
      return {SaveIds::SYSSAVEI_AUTO2_DATE, SaveIds::SYSSAVES_AUTO2_NAME,
              SaveIds::SYSSAVES_AUTO2_MONEY};
    default:
      return {SaveIds::SYSSAVEI_SAVE1_DATE, SaveIds::SYSSAVES_SAVE1_NAME,
              SaveIds::SYSSAVES_SAVE1_MONEY};
  }
}

// Parses a slot's bytes without touching the running game's state here; several callers drop the
// result and count only on the exception that bad data raises.
Ref<Property> ReadSlot(const Array<int8_t>& data) { return AppData::ReadSlotSave(0, data, false); }

// Loads the bytes into a throwaway property set built from the defaults. The live sysSave_ is not
// the target, so a bad system save shows as an exception before anything is written.
void ProveSystem(const Array<int8_t>& data) {
  New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                AppData::defSysSaveS_(), AppData::defSysSaveB_())
      ->Load(data);
}

// Changes the system save in memory only; it lasts once the caller has run SaveSystem.
void CopySummary(int32_t record, Ptr<Property> slot) {
  Ptr<Property> sys = AppData::GetInstance()->sysSave_;
  const Summary s = SummaryOf(record);
  sys->ints[s.date] = slot->ints[SaveIds::SAVEI_PLAY_TIME];
  sys->strs[s.money] = String::FromInt(slot->lngs[SaveIds::SAVEL_MONEY]);
  sys->strs[s.name] = slot->strs[SaveIds::SAVES_NAME];
}

Array<int8_t> ReadRecordBytes(int32_t record) {
  return ToSigned(RecordStore::OpenRecordStore(SAVE_STORE)->ReadRecord(record));
}

// A pad without a size, or one that gives no bytes, becomes an empty array rather than null, so
// its block still takes its place in the payload.
Array<int8_t> WholePad(int32_t pad) {
  const int32_t size = ScratchPad::GetSPSize(pad);
  const Array<uint8_t> bytes = size > 0 ? ScratchPad::ReadByteArray(pad, 0, size) : nullptr;
  return bytes.IsNull() ? Array<int8_t>(0) : ToSigned(bytes);
}

// One length-prefixed block; a length that the rest cannot hold is a cut payload.
Array<int8_t> ReadBlock(Ptr<java::io::ByteArrayInputStream> in) {
  // Tested before the array is made: a length of 500 with 20 bytes left raises here instead of
  // filling the block with the end-of-stream value.
  const int32_t length = StreamUtil::ReadInt(in);
  if (length < 0 || length > in->Available()) throw EOFException(u"support block cut");
  Array<int8_t> block(length);
  for (int32_t i = 0; i < length; ++i) block[i] = static_cast<int8_t>(in->Read());
  return block;
}

bool IsNg(const Array<int8_t>& reply) {
  return !reply.IsNull() && reply.Length() >= 2 && reply[0] == 'N' && reply[1] == 'G';
}

}  // namespace

// ---- construction ----

SpForm::SpForm(std::exception_ptr error) : MyFormBase(FORMID_SP) {
  // With no error text_ stays null, and Init then leaves out the row that shows the error.
  if (!error) return;
  std::u16string out;
  const String url = Http::GetErrorUrl();
  if (!url.IsNull() && !url.IsEmpty()) {
    std::u16string_view name = url.View();
    // Keeps the bare name of the last path part: an address ending in "/save.php" with code 404
    // gives the line "save,404".
    const size_t slash = name.rfind(u'/');
    if (slash != std::u16string_view::npos) name = name.substr(slash + 1);
    const size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos) name = name.substr(0, dot);
    out += name;
    out += u",";
    out += String::FromInt(Http::GetErrorCode()).View();
    out += u"\n";
  }
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    // The text from the name of its kind on, and the status of the kinds that carry one.
    const String whole = e.ToString();
    std::u16string_view body = whole.IsNull() ? std::u16string_view() : whole.View();
    const String kind = String::FromUtf8(e.TypeName());
    std::u16string_view type = kind.View();
    // Cuts the kind down to its last part, "a.b.IOException" to "IOException", and then drops what
    // stands before that word in the message. If the word is not found, the message is kept whole.
    // Both views point into whole and kind, which must outlive them.
    const size_t dot = type.rfind(u'.');
    if (dot != std::u16string_view::npos) type = type.substr(dot + 1);
    const size_t at = body.find(type);
    if (at != std::u16string_view::npos) body = body.substr(at);
    out += body;
    if (dynamic_cast<const selka::tessel::io::ConnectionException*>(&e) != nullptr) out += u",-1";
    if (dynamic_cast<const selka::tessel::ui::UIException*>(&e) != nullptr) out += u",-1";
  } catch (const std::exception& e) {
    out += String::FromUtf8(e.what()).View();
  }
  text_ = String::FromUtf16(out);
}

SpForm::~SpForm() = default;

bool SpForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MAIN);
  // Emptied first, so a second Init does not list the rows twice.
  commands_.clear();
  AddCommand(COMMAND_ALL, T(u"全てのﾃﾞｰﾀを送信"));
  if (Config::APPLI_TYPE == APPLITYPE_SCRATCH_PAD) AddCommand(COMMAND_WHOLE, T(u"まるごと送信"));
  if (!text_.IsNull()) AddCommand(COMMAND_ERROR, T(u"エラー内容を表示する"));
  AddCommand(COMMAND_CODE, T(system::SelkaText::LT(u"お問合せコードを入力")));
  // Taken once here, so the pieces of an upload carry the same stamp, also those sent by a later
  // retry.
  date_ = GetDate();
  return true;
}

void SpForm::ChangeState(int32_t state) {
  state_ = state;
  SetSoftLabel();
}

// The labels are looked up by state, so a new state needs its own pair in softLabels_.
void SpForm::SetSoftLabel() {
  MyFormBase::SetSoftLabel(softLabels_[state_][0], softLabels_[state_][1]);
}

// Maps a command id of a slot to its record: 0 and 1 give records 1 and 2, 10 and 11 give 3 and 4.
// Negative ids are not slots and must not be passed.
int32_t SpForm::SlotRecord(int32_t id) { return id >= 10 && id <= 19 ? 3 + id % 10 : 1 + id % 10; }

// Appends one row, whose length tells the rest of the screen what it is: three texts for a command
// with a negative id, two for an empty slot, six for a filled one. Update and DrawCommands test
// that length before they read further columns.
void SpForm::AddCommand(int32_t id, const String& str) {
  // Stays -1 for commands that carry no data of their own; DrawCommands then prints no size.
  int64_t size = -1;
  if (id == COMMAND_ALL) {
    size = 0;
    try {
      if (Config::APPLI_TYPE == APPLITYPE_SCRATCH_PAD) {
        size = ScratchPad::GetSPSize(0);
      } else {
        Ref<RecordStore> store = RecordStore::OpenRecordStore(SAVE_STORE);
        for (int32_t r = 0; r < store->GetNumRecords(); ++r) size += store->GetRecordSize(r);
      }
    } catch (const Exception&) {
      // An unreadable store shows as size 0 and the row stays, since the player may want to report
      // just that store.
      size = 0;
    }
  } else if (id == COMMAND_WHOLE) {
    size = ScratchPad::GetSPSize(0) + ScratchPad::GetSPSize(1);
  } else if (id >= 0) {
    try {
      size = RecordStore::OpenRecordStore(SAVE_STORE)->GetRecordSize(SlotRecord(id));
    } catch (const Exception&) {
      size = 0;
    }
  }
  if (id < 0) {
    commands_.push_back(Array<String>::Of({String::FromInt(id), str, String::FromInt(size)}));
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  const Summary s = SummaryOf(SlotRecord(id));
  const int32_t time = app->sysSave_->ints[s.date];
  // A time of -1 marks a slot without a save; the short row keeps it visible but not selectable.
  if (time == -1) {
    commands_.push_back(Array<String>::Of({String::FromInt(id), str}));
    return;
  }
  commands_.push_back(Array<String>::Of({String::FromInt(id), str, String::FromInt(size),
                                         app->sysSave_->strs[s.name], String::FromInt(time),
                                         app->sysSave_->strs[s.money]}));
}

// Builds the stamp that goes into the upload address. Calendar months count from 0, hence the + 1,
// and nothing is padded with zeros: March prints as 3 and five past nine as 9.5.0.
String SpForm::GetDate() {
  Ref<java::util::JCalendar> now = java::util::JCalendar::GetInstance();
  now->SetTimeInMillis(java::lang::JSystem::CurrentTimeMillis());
  using java::util::JCalendar;
  return String::FromInt(now->Get(JCalendar::YEAR)) + u"." +
         String::FromInt(now->Get(JCalendar::MONTH) + 1) + u"." +
         String::FromInt(now->Get(JCalendar::DATE)) + u"_" +
         String::FromInt(now->Get(JCalendar::HOUR_OF_DAY)) + u"." +
         String::FromInt(now->Get(JCalendar::MINUTE)) + u"." +
         String::FromInt(now->Get(JCalendar::SECOND));
}

String SpForm::ToString() const { return u"SpForm:" + String::FromInt(state_); }

int32_t SpForm::GetTouchValue(int32_t type, int32_t index) {
  // Type 0x20003 leaves 3 and belongs to the list, whose answer is the selected row. Other types
  // go to the base class without their low half, so 0x10005 is asked for as 0x10000.
  const int32_t d = type - SELECT_KIND;
  if (d >= 0 && d <= 0xFFFF) return select_;
  return MyFormBase::GetTouchValue(type & static_cast<int32_t>(0xFFFF0000u), index);
}

void SpForm::SetTouchValue(int32_t type, int32_t value) {
  const int32_t d = type - SELECT_KIND;
  if (d >= 0 && d <= 0xFFFF) {
    // Keeps the row part alone, so a value that still carries the kind bits selects the right row.
    select_ = value & 0xFFFF;
    return;
  }
  MyFormBase::SetTouchValue(type & static_cast<int32_t>(0xFFFF0000u), value);
}

// ---- the report and the payload ----

String SpForm::MakeReportText(int32_t id, const String& headerEnd, const String& failedRead) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Property> sys = app->sysSave_;
  std::u16string out;
  // Null texts are skipped, so a missing name or id leaves its field empty instead of breaking the
  // report.
  auto add = [&out](const String& part) {
    if (!part.IsNull()) out += part.View();
  };
  auto number = [&add](int64_t value) { add(String::FromInt(value)); };
  add(u"dev=");
  add(app->platform_);
  add(u"\nfirst");
  number(sys->ints[SaveIds::SYSSAVEI_FIRST_VERSION]);
  add(u"\nver264,");
  try {
    number(ReadSlot(ReadRecordBytes(MANUAL_SLOT_1))->ints[SaveIds::SAVEI_SAVEDATA_VERSION]);
  } catch (const Exception&) {
    // A slot 1 that is missing or cannot be read is noted as "e"; the report must still get
    // through, as a broken save is what it is for.
    add(u"e");
  }
  add(u"\nerr=");
  add(sys->strs[SaveIds::SYSSAVES_ERROR]);
  // Play time in seconds, printed as hours, minutes and seconds: 3725 gives 1:02:05.
  const int32_t t = sys->ints[SaveIds::SYSSAVEI_SAVE1_DATE];
  const Array<String> modes = game::Player::SEND_PLAY_MODE();
  const int32_t mode = sys->ints[SaveIds::SYSSAVEI_GAME_MODE];
  add(u"\ninfo= [ ");
  add(sys->strs[SaveIds::SYSSAVES_SAVE1_NAME]);
  add(u" ");
  number(sys->ints[SaveIds::SYSSAVEI_NEW_GAME_COUNT]);
  add(u"周 ");
  // A stored mode outside the list prints nothing instead of indexing past its end.
  if (mode >= 0 && mode < modes.Length()) add(modes[mode]);
  add(u" ] ");
  number(t / 3600);
  add(u":");
  add(StringUtil::FormatString(String::FromInt(t % 3600 / 60), 2, u'0'));
  add(u":");
  add(StringUtil::FormatString(String::FromInt(t % 60), 2, u'0'));
  // The caller's own end of the header: a line break from the support screen, the failure message
  // from the error report.
  add(headerEnd);
  if (app->campaignLog_ != nullptr) {
    add(u"\nキャンペーンログ\n");
    for (int32_t i = 0; i < app->campaignLog_->Size(); ++i) {
      Ptr<game::CampaignLog> log = app->campaignLog_->ElementAt(i);
      add(log->GetTime());
      add(u"\t");
      add(log->timeZone_);
      add(u"\n");
    }
  }
  if (id == COMMAND_WHOLE) {
    add(u"all");
  } else if (id == COMMAND_ALL || !failedRead.IsNull()) {
    add(u"system");
  } else {
    add(id >= 10 ? String(u"auto") : String(u"save"));
    // Counts from 1 for the reader: id 0 gives "save1", id 11 gives "auto2".
    number(id % 10 + 1);
  }
  Ptr<SelkaBase> session = SelkaBase::GetInstance();
  if (session != nullptr) {
    add(u"\nuserId=");
    add(session->GetUserId());
    add(u"\nfriendId=");
    add(session->GetFriendId());
  }
  Ptr<system::billing::ui::BillingManager> billing =
      system::billing::ui::BillingManager::GetInstance();
  if (billing != nullptr) {
    for (const Ref<system::billing::ui::PurchaseRecord>& record : billing->GetPurchaseLog()) {
      add(u"\n");
      add(record->ToString());
    }
  }
  if (!failedRead.IsNull()) {
    add(u"\nfailed-read[");
    add(failedRead);
    add(u"]");
  }
  return String::FromUtf16(out);
}

// Writes the tag, the type and the kind, then length-prefixed blocks: one for a slot, one for each
// pad, or one for each record of the store. failedRead is set when a chosen slot could not be
// read, and stays untouched otherwise.
Array<int8_t> SpForm::MakePayload(int32_t id, String& failedRead, bool strict) {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  os->Write(Array<int8_t>::Of({'s', 'a', 'v', 'e', '0', static_cast<int8_t>(Config::APPLI_TYPE)}));
  int32_t kind = id;
  Array<int8_t> slot;
  if (id >= 0) {
    try {
      slot = ReadRecordBytes(SlotRecord(id));
      // Parsed only to find out whether the slot is sound; the bytes sent are the raw ones.
      ReadSlot(slot);
    } catch (const Exception& e) {
      failedRead = e.ToString();
      // Falls back to the whole store, so support still receives the damaged record along with the
      // rest.
      kind = COMMAND_ALL;
    }
  }
  StreamUtil::WriteByte(os, kind);
  if (kind >= 0) {
    StreamUtil::Write(os, slot, true);
  } else if (kind == COMMAND_WHOLE) {
    StreamUtil::Write(os, WholePad(0), true);
    StreamUtil::Write(os, WholePad(1), true);
  } else if (Config::APPLI_TYPE == APPLITYPE_SCRATCH_PAD) {
    StreamUtil::Write(os, WholePad(0), true);
  } else {
    Ref<RecordStore> store = RecordStore::OpenRecordStore(SAVE_STORE);
    for (int32_t r = 0; r < store->GetNumRecords(); ++r) {
      Array<int8_t> record;
      try {
        record = ToSigned(store->ReadRecord(r));
      } catch (const Exception&) {
        if (strict) throw;
        // The empty block holds the record's place. ReadDownload numbers records by position, so
        // leaving out record 2 would turn record 3 into 2.
        record = Array<int8_t>(0);
      }
      StreamUtil::Write(os, record.IsNull() ? Array<int8_t>(0) : record, true);
    }
  }
  return os->ToByteArray();
}

// The report goes first as "info" 0 and the payload follows as "save" 0, 1, 2 and so on. A payload
// of two and a half piece sizes gives three save pieces, the last half full; an empty one gives
// the report alone.
std::vector<SpForm::UploadPiece> SpForm::MakePieces(const Array<int8_t>& report,
                                                    const Array<int8_t>& payload) {
  std::vector<UploadPiece> pieces;
  pieces.push_back({report, u"info", u"0"});
  const int32_t total = payload.IsNull() ? 0 : payload.Length();
  // The product is taken in 64 bits, so the end test cannot overflow for a payload close to the
  // int32 limit.
  for (int32_t i = 0; static_cast<int64_t>(i) * PIECE_BYTES < total; ++i) {
    const int32_t from = i * PIECE_BYTES;
    const int32_t length = std::min(PIECE_BYTES, total - from);
    Array<int8_t> piece(length);
    std::copy_n(payload.Data() + from, length, piece.Data());
    pieces.push_back({piece, u"save", String::FromInt(i)});
  }
  return pieces;
}

void SpForm::MakeSendDataTask() {
  // Reads send_, the row fixed when the transfer began, and not the cursor.
  const int32_t id =
      selka::tessel::system::text::ParseInt(commands_[static_cast<size_t>(send_)][0]);
  String failed;
  // The payload has to come before the report, because it fills failed, which the report prints
  // and takes into account for its label.
  const Array<int8_t> payload = MakePayload(id, failed);
  const String report = MakeReportText(id, u"\n", failed);
  std::vector<UploadPiece> pieces = MakePieces(text::Utf8(report), payload);
  // Taken only now: reading the store under the lock would hold up the frame that draws the
  // progress.
  std::lock_guard guard(taskLock_);
  sendTask_ = std::move(pieces);
  taskBuilt_ = true;
  taskMax_ = static_cast<int32_t>(sendTask_.size());
}

// ---- the worker ----

void SpForm::ResetTask() {
  // Forgets the running transfer, so the next Run builds its list anew. A retry must not come
  // through here, or it would start over instead of going on with the pieces left.
  std::lock_guard guard(taskLock_);
  taskBuilt_ = false;
  sendTask_.clear();
  recvTask_.clear();
  recv_ = nullptr;
  taskMax_ = 0;
}

int32_t SpForm::PiecesLeft() const {
  std::lock_guard guard(taskLock_);
  // The state picks the list, since just one of the two is in use at a time.
  return static_cast<int32_t>(state_ == STATE_SEND ? sendTask_.size() : recvTask_.size());
}

void SpForm::StartWorker() {
  // The thread's closure holds a reference, so the form outlives its worker even if it is popped
  // meanwhile.
  Ref<SpForm> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->Run(); }));
  // Set before the start, because Run empties th_ at its end; the other way round a quick worker
  // could leave th_ set and Update waiting for good.
  th_.Set(thread);
  thread->Start();
}

void SpForm::SetReceiveDataInfo(const String& dataId) {
  // A null result starts nothing and leaves the list as it was; an empty text goes on and asks for
  // the default file.
  if (dataId.IsNull()) return;
  ResetTask();
  recvDataId_ = dataId;
  send_ = select_;
  ChangeState(STATE_RECV);
  // The entry panel puts back the soft keys it found once this has run: the next frame shows
  // those of the transfer again.
  relabel_ = true;
  StartWorker();
}

void SpForm::Run() {
  Ref<SpForm> self(this);
  // Runs after succeed_ and the error fields are final. Update takes an empty th_ as leave to read
  // them.
  ScopeGuard done([self] { self->th_.Set(nullptr); });
  bool ng = false;
  try {
    JThread::Sleep(100);
    // The code -2 with a null text means that the service has refused nothing yet; RunReceive
    // overwrites both on a refusal.
    errorCode_ = -2;
    errorText_ = String();
    if (state_ == STATE_SEND) {
      RunSend();
    } else if (state_ == STATE_RECV) {
      RunReceive();
    }
    succeed_ = true;
  } catch (const Exception& e) {
    succeed_ = false;
    ng = errorCode_ != -2 || !errorText_.IsNull();
    // Without a refusal the failure came from the connection or the data, and the last HTTP code
    // and address are kept instead.
    if (!ng) {
      errorCode_ = Http::GetErrorCode();
      errorText_ = Http::GetErrorUrl();
    }
    if (Config::PRINT) Log::Info(&e);
  }
}

void SpForm::RunSend() {
  const String base =
      SelkaBase::URL_SP() + u"QV&ver=" + String::FromInt(config::MyConfig::APPLI_VERSION);
  bool built = false;
  {
    std::lock_guard guard(taskLock_);
    built = taskBuilt_;
  }
  // On a retry the list is still there, and the upload goes on at the piece that failed.
  if (!built) MakeSendDataTask();
  Ptr<SelkaBase> session = SelkaBase::GetInstance();
  if (session != nullptr && !session->IsLogin()) {
    session->ConnectLogin(true, false);
    Ptr<system::billing::ui::BillingManager> billing =
        system::billing::ui::BillingManager::GetInstance();
    if (billing != nullptr) billing->ConnectRegistMarketPurchase();
  }
  while (true) {
    UploadPiece piece;
    {
      std::lock_guard guard(taskLock_);
      if (sendTask_.empty()) break;
      // Copied out under the lock, and sent after it is released: PiecesLeft takes the same lock
      // on each drawn frame and would otherwise stall for a whole request.
      piece = sendTask_.front();
    }
    Http::Connect(
        base + u"&file=" + piece.file + u"&index=" + piece.index + u"&date=(" + date_ + u")",
        piece.bytes, true);
    std::lock_guard guard(taskLock_);
    // Removed only once the request has returned; if it raises, the piece stays at the front for
    // the retry.
    sendTask_.erase(sendTask_.begin());
  }
}

// A reply of "NG", its code and its text fails the transfer with the service's code.
void SpForm::RunReceive() {
  const String version =
      SelkaBase::URL_SP() + u"QV&ver=" + String::FromInt(config::MyConfig::APPLI_VERSION);
  // Without a code the default "save.bin" is fetched, and that one is not deleted afterwards. A
  // code of "abc" asks for "abc.bin".
  const bool coded = !recvDataId_.IsNull() && !recvDataId_.IsEmpty();
  const String base =
      version + u"&load=" +
      (coded ? java::net::URLEncoder::Encode(recvDataId_ + u".bin") : String(u"save.bin"));
  auto refuse = [this](const Array<int8_t>& reply) {
    // The reply's lines are "NG", the code and the text: "NG", "5", "busy" sets code 5 and text
    // "busy". A missing or non-numeric code becomes -1, a missing text an empty one.
    const Array<String> parts = StringUtil::Split(text::FromUtf8(reply), u"\n", true, false, false);
    if (parts.Length() >= 2) {
      try {
        errorCode_ = text::ParseInt(parts[1]);
      } catch (const NumberFormatException&) {
        errorCode_ = -1;
      }
    } else {
      errorCode_ = -1;
    }
    errorText_ = parts.Length() >= 3 ? parts[2] : String(u"");
    throw IOException(u"support refused");
  };
  bool built = false;
  {
    std::lock_guard guard(taskLock_);
    built = taskBuilt_;
  }
  if (!built) {
    // The first request asks for the size alone; the pieces are cut from it before any data are
    // fetched.
    const Array<int8_t> reply = Http::Connect(base + u"&size=1", nullptr, false);
    if (IsNg(reply)) refuse(reply);
    const int32_t size = text::ParseInt(text::Trim(text::FromUtf8(reply)));
    if (size < 0) throw IOException(u"support size below nothing");
    std::lock_guard guard(taskLock_);
    recvTask_.clear();
    for (int32_t offset = 0; offset < size; offset += PIECE_BYTES) {
      // Each piece holds its offset and its length, the last one what remains. A size of 0 gives
      // no pieces and an empty buffer, which Received reports as a file not found.
      recvTask_.push_back({offset, std::min(size, offset + PIECE_BYTES) - offset});
    }
    taskMax_ = static_cast<int32_t>(recvTask_.size());
    // Allocated at full size, so each piece is copied to its own offset and a retry keeps those
    // already in place.
    recv_ = Array<int8_t>(size);
    taskBuilt_ = true;
  }
  while (true) {
    DownloadPiece piece;
    {
      std::lock_guard guard(taskLock_);
      if (recvTask_.empty()) break;
      piece = recvTask_.front();
    }
    const Array<int8_t> reply = Http::Connect(
        base + u"&pos=" + String::FromInt(piece.offset) + u"&len=" + String::FromInt(piece.length),
        nullptr, false);
    if (IsNg(reply)) refuse(reply);
    // A piece of another length would leave a gap or overrun: the transfer fails, and support's
    // file is kept for the retry.
    const int32_t got = reply.IsNull() ? 0 : reply.Length();
    if (got != piece.length) throw IOException(u"support piece of the wrong length");
    std::lock_guard guard(taskLock_);
    std::copy_n(reply.Data(), got, recv_.Data() + piece.offset);
    recvTask_.erase(recvTask_.begin());
  }
  // Reached once the list is empty. If this request raises, the transfer counts as failed, and the
  // retry finds no pieces left and comes straight back to the deletion.
  if (!Config::DEBUG && coded) {
    Http::Connect(version + u"&delete=" + java::net::URLEncoder::Encode(recvDataId_ + u".bin"),
                  nullptr, true);
  }
}

// ---- the screen ----

void SpForm::ShowDialog(const String& text, const String& buttons) {
  // Asks in the game's own window when its resources are loaded, and in a plain system box
  // otherwise, as this screen may open after a failed start.
  Ptr<AppData> app = AppData::GetInstance();
  if (app->resCom_ != nullptr) {
    Push(T(text), T(buttons));
    return;
  }
  // A tab separates two button texts, so its presence tells a yes/no question from a plain
  // message.
  const bool yesNo = buttons.View().find(u'\t') != std::u16string_view::npos;
  Ref<Dialog> box =
      New<Dialog>(yesNo ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, T(u"メッセージ"));
  box->SetText(T(text));
  Ref<SpForm> self(this);
  waiting_ = true;
  box->Show([self, yesNo](int32_t result) {
    self->waiting_ = false;
    if (!yesNo) return;
    // The system box leaves its answer in dialog_ as a form with result 0 for yes and 1 for no,
    // the values Update looks for there.
    Ref<SubForm> answer = New<SubForm>(1);
    answer->result_ = result == Dialog::BUTTON_YES ? 0 : 1;
    self->dialog_ = answer;
  });
}

// Shows one message and runs after, if given, when it has closed. It does not set waiting_ itself:
// the caller does that first, or Update would show the message again on the next frame.
void SpForm::ShowMessage(const String& title, const String& text, std::function<void()> after) {
  Ref<Dialog> box = New<Dialog>(Dialog::DIALOG_INFO, T(title));
  box->SetText(T(text));
  box->Show([after](int32_t) {
    if (after) after();
  });
}

bool SpForm::Update() {
  MyFormBase::Update();
  if (relabel_) {
    relabel_ = false;
    SetSoftLabel();
  }
  if (dialog_ != nullptr && !dialog_->CheckUsable()) {
    // What the answer means depends on the state: during a transfer it answers the retry question,
    // in the list it confirms the selected row.
    const bool yes = dialog_->result_ == 0;
    dialog_ = nullptr;
    if (state_ == STATE_SEND || state_ == STATE_RECV) {
      if (yes) {
        // No ResetTask before this, so the retry keeps the pieces that are still open.
        StartWorker();
      } else {
        ResetTask();
        ChangeState(STATE_MAIN);
      }
    } else if (yes) {
      const int32_t id = text::ParseInt(commands_[static_cast<size_t>(select_)][0]);
      // A new transfer drops what an earlier one has left and fixes the row in send_ before the
      // worker can read it.
      ResetTask();
      send_ = select_;
      ChangeState(id == COMMAND_CODE ? STATE_RECV : STATE_SEND);
      StartWorker();
    }
  }
  // Wraps to 0 from 2147483646, so the sum never passes the int32 limit.
  frame_ = (frame_ + 1) % 2147483647;
  const bool idle = th_.Get() == nullptr;
  // The transfer has ended when no worker is left, and an open question or message must be closed
  // before the result is handled.
  if (state_ == STATE_RECV && idle && dialog_ == nullptr && !waiting_) {
    Received();
    return true;
  }
  if (state_ == STATE_SEND && idle && dialog_ == nullptr && !waiting_) {
    if (succeed_) {
      Ptr<AppData> app = AppData::GetInstance();
      // The stored error has reached support and is cleared. A failing save is only logged, as the
      // upload itself is complete.
      app->sysSave_->strs[SaveIds::SYSSAVES_ERROR] = u"";
      try {
        app->SaveSystem();
      } catch (const Exception& e) {
        Log::Info(u"system save after the report", &e);
      }
      // Not reset on this path, because closing the message pops the form.
      waiting_ = true;
      Ref<SpForm> self(this);
      ShowMessage(u"完了", DONE_SEND, [self] { self->Pop(); });
    } else {
      ShowDialog(RETRY, YES_NO);
    }
    return true;
  }
  if (state_ != STATE_MAIN || waiting_) return true;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const int32_t n = static_cast<int32_t>(commands_.size());
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding n - 1 rather than taking 1 away keeps the remainder from going negative: with three
    // rows, up from row 0 gives 2. Init adds at least two rows, so n is not 0.
    select_ = (select_ + n - 1) % n;
  } else if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % n;
  } else if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    const Array<String>& row = commands_[static_cast<size_t>(select_)];
    // An empty slot has two texts and nothing to send, so the key does nothing on it.
    if (row.Length() < 3) return true;
    switch (text::ParseInt(row[0])) {
      case COMMAND_CODE: {
        if (Config::DEBUG) recvDataId_ = u"save";
        // LT may return a row of its built-in table, whose breaks read "<br>"; the panel's label
        // gets real line feeds.
        const String label = StringUtil::Replace(
            system::SelkaText::LT(u"サポート専用\nお問合せｺｰﾄﾞを入力して下さい"), u"<br>", u"\n");
        Ref<system::panel::InputPanel> entry = New<system::panel::InputPanel>(
            label, recvDataId_, CODE_MAX, CODE_INPUT_MODE, system::SelkaText::LT(u"お問合せｺｰﾄﾞ"));
        Ref<SpForm> self(this);
        entry->Show(Canvas::GetInstance(),
                    [self](const String& result) { self->SetReceiveDataInfo(result); });
        break;
      }
      case COMMAND_ERROR:
        canvas->ImeOnBlock(text_, 0, 1);
        break;
      case COMMAND_WHOLE:
        ShowDialog(u"まるごと送信します", YES_NO);
        break;
      case COMMAND_ALL:
        ShowDialog(u"全てのデータを送信します", YES_NO);
        break;
      default:
        ShowDialog(u"お問合せデータを送信します\n個人情報は送信されません", YES_NO);
        break;
    }
  } else if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) {
    return Pop();
  }
  return true;
}

// The end of a download: the data are checked whole and written, or the saves stay as they
// were and the screen goes back to its list.
void SpForm::Received() {
  Ref<SpForm> self(this);
  // Ends a failed download: the pieces go and the list returns. waiting_ has to fall here, or the
  // list would ignore the keys from then on.
  auto back = [self] {
    self->waiting_ = false;
    self->ResetTask();
    self->ChangeState(STATE_MAIN);
  };
  if (!succeed_) {
    // A code unknown to the service will not improve with a retry, so no question is asked.
    if (errorCode_ == ERROR_NO_DATA) {
      waiting_ = true;
      ShowMessage(u"失敗", u"該当するデータが存在しません。", back);
    } else {
      ShowDialog(RETRY, YES_NO);
    }
    return;
  }
  // Each way out from here on ends in a message box, and Update must not call Received again while
  // that is open.
  waiting_ = true;
  Array<int8_t> data;
  {
    std::lock_guard guard(taskLock_);
    data = recv_;
  }
  // Checked in full before the first write, so data refused here leave the saves alone.
  const Restore restore = ReadDownload(data);
  if (restore.empty) {
    ShowMessage(u"失敗", u"ファイルが見つかりません。", back);
    return;
  }
  if (!restore.ok) {
    ShowMessage(u"失敗", u"エラーが発生しました", back);
    return;
  }
  try {
    WriteDownload(restore);
  } catch (const Exception& e) {
    Log::Info(u"support restore", &e);
    ShowMessage(u"失敗", u"エラーが発生しました", back);
    return;
  }
  const bool restart = restore.restart;
  ShowMessage(
      u"完了",
      restart ? String(u"受信完了しました。\nアプリを終了します") : String(u"受信完了しました。"),
      [self, restart] {
        if (restart) {
          // After a full restore the state in memory is still the old one, so the application ends
          // instead of going on with it.
          FormManagerBase::GetInstance()->RemoveAllForms();
        } else {
          self->Pop();
        }
      });
}

// Sorts a download into pads and records to be written, and writes nothing itself. The result is
// marked empty for no data, ok when the checks passed, and neither when the data were refused.
SpForm::Restore SpForm::ReadDownload(const Array<int8_t>& data) {
  Restore out;
  if (data.IsNull() || data.Length() == 0) {
    out.empty = true;
    return out;
  }
  const bool headed = data.Length() >= HEADER_BYTES && data[0] == 's' && data[1] == 'a' &&
                      data[2] == 'v' && data[3] == 'e';
  try {
    if (!headed) {
      // A bare slot record, which lands in manual slot 1 once it reads.
      ReadSlot(data);
      out.records.emplace_back(MANUAL_SLOT_1, data);
      out.ok = true;
      return out;
    }
    Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
    // Steps over the tag and the type, up to the kind byte.
    for (int32_t i = 0; i < KIND_OFFSET; ++i) in->Read();
    const int32_t kind = StreamUtil::ReadByte(in);
    if (kind >= 0) {
      const Array<int8_t> block = ReadBlock(in);
      ReadSlot(block);
      // The low bit picks one slot of the pair: 0 and 1 go to records 1 and 2, 10 and 11 to 3 and
      // 4. Any other kind still lands within 1 to 4 and cannot reach the system record.
      out.records.emplace_back(kind < 10 ? 1 + (kind & 1) : 3 + (kind & 1), block);
    } else if (kind == COMMAND_WHOLE) {
      // Pad 0 then pad 1, the order in which MakePayload writes them.
      out.pads.emplace_back(0, ReadBlock(in));
      out.pads.emplace_back(1, ReadBlock(in));
      out.restart = true;
    } else if (kind == COMMAND_ALL && Config::APPLI_TYPE == APPLITYPE_SCRATCH_PAD) {
      out.pads.emplace_back(0, ReadBlock(in));
      out.restart = true;
    } else if (kind == COMMAND_ALL) {
      // Every record of the set comes back, also those this device never had: a device set up
      // anew has its system save alone, and the slots of the set would be lost.
      Array<int8_t> system;
      for (int32_t r = 0; in->Available() > 0; ++r) {
        // Stops data with more blocks than a store has records, before a record number out of
        // range gets into the list.
        if (r >= RecordStore::RECORDS_PER_STORE) throw IOException(u"support data too long");
        const Array<int8_t> block = ReadBlock(in);
        if (r == SYSTEM_RECORD) {
          system = block;
        } else {
          out.records.emplace_back(r, block);
        }
      }
      if (system.IsNull()) throw IOException(u"support data without a system save");
      ProveSystem(system);
      // Put last, so WriteDownload replaces the system record after the slots; if a slot write
      // raises, the old system record is still there.
      out.records.emplace_back(SYSTEM_RECORD, system);
      out.restart = true;
    } else {
      throw IOException(u"support data of an unknown kind");
    }
    out.ok = true;
  } catch (const Exception& e) {
    Log::Info(u"support data refused", &e);
    // Throws away what was collected before the error, so no half-read set can be written.
    out = Restore();
  }
  return out;
}

// Writes what ReadDownload has accepted and brings the slot summaries in the system save up to
// date. An exception from a write goes on to Received, which shows the failure.
void SpForm::WriteDownload(const Restore& restore) {
  for (const auto& [pad, bytes] : restore.pads)
    ScratchPad::WriteByteArray(pad, 0, ToUnsigned(bytes));
  bool summaries = false;
  for (const auto& [record, bytes] : restore.records) {
    RecordStore::WriteRecord(SAVE_STORE, record, ToUnsigned(bytes));
    // The system record and those past the last slot have no summary; SummaryOf would put them
    // down as slot 1.
    if (record < MANUAL_SLOT_1 || record > LAST_SLOT_RECORD) continue;
    try {
      CopySummary(record, ReadSlot(bytes));
      summaries = true;
    } catch (const Exception&) {
      // A record of the full set that is no slot save is written all the same.
    }
  }
  // Skipped after a full restore: saving the system state in memory would overwrite the system
  // record that has just been written.
  if (summaries && !restore.restart) AppData::GetInstance()->SaveSystem();
}

// ---- drawing ----

void SpForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  g->SetOrigin(0, 0);
  // Puts the origin back also when drawing raises, so whatever is drawn next does not inherit a
  // shifted one.
  ScopeGuard origin([g] { g->SetOrigin(0, 0); });
  DrawBody(g);
}

void SpForm::DrawBody(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // Nothing is drawn beneath another form, which also keeps the rows' touch areas from being
  // registered under a dialog.
  if (!app->IsTopForm(this)) return;
  // A frame of 48 plus the rows: two plain commands give 48 + 2 * 19 = 86.
  int32_t h = 48;
  for (const Array<String>& row : commands_) {
    h += text::ParseInt(row[0]) < 0 ? ROW_STEP : SLOT_ROW_STEP;
  }
  Array<int32_t> w;
  try {
    w = DrawWindow(g, 220, h, T(u"お問合せﾃﾞｰﾀの送信"), 6, 6, 21, 80, WNDFLAG_BOX, 0, -1);
  } catch (const Exception&) {
    // If the window cannot be drawn, the same box is worked out by hand and the texts still
    // appear. For h = 86 the inner box runs from 16 to 224 across and from 21 to 65 down.
    w = Array<int32_t>(WNDRET_BOX_END);
    w[WNDRET_TOP] = 15;
    w[WNDRET_LEFT] = 10;
    w[WNDRET_RIGHT] = 10 + 220;
    w[WNDRET_BOTTOM] = h + 15 - 15;
    w[WNDRET_BOX_LEFT] = w[WNDRET_LEFT] + 6;
    w[WNDRET_BOX_RIGHT] = w[WNDRET_RIGHT] - 6;
    w[WNDRET_BOX_TOP] = w[WNDRET_TOP] + 6;
    w[WNDRET_BOX_BOTTOM] = w[WNDRET_BOTTOM] - 21;
    w[WNDRET_BOX_WIDTH] = w[WNDRET_BOX_RIGHT] - w[WNDRET_BOX_LEFT];
    w[WNDRET_BOX_HEIGHT] = w[WNDRET_BOX_BOTTOM] - w[WNDRET_BOX_TOP];
  }
  if (state_ == STATE_MAIN) {
    DrawCommands(g, w);
  } else {
    DrawProgress(g, w);
  }
}

void SpForm::DrawCommands(Ptr<Graphics> g, const Array<int32_t>& w) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t left = w[WNDRET_BOX_LEFT];
  const int32_t right = w[WNDRET_BOX_RIGHT];
  const int32_t width = right - left;
  int32_t y = w[WNDRET_BOX_TOP] + 6;
  for (int32_t i = 0; i < static_cast<int32_t>(commands_.size()); ++i) {
    const Array<String>& row = commands_[static_cast<size_t>(i)];
    const int32_t id = text::ParseInt(row[0]);
    const bool slot = id >= 0;
    if (i == select_) {
      g->FillRect(static_cast<float>(left + 4), static_cast<float>(y - 2),
                  static_cast<float>(width - 8), slot ? 32.0f : 16.0f, Rgb(200, 200, 255));
    }
    // Row 2 is registered as 0x20002, the form that GetTouchValue and SetTouchValue take apart.
    GameView::AddTouch(g, GameView::ID_DLGSEL, left + 4, y - 2, width - 8, 16, i | SELECT_KIND,
                       TouchOption::Create()->Margin(0, 0, 10, slot ? 26 : 10));
    const auto topLeft = Graphics::ANCHOR_TOP_LEFT;
    const auto topRight = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;
    if (slot) {
      // Gives 0 for the manual slots and 1 for the automatic ones, ids 10 and up.
      app->resCom_->DrawSeb(g, static_cast<float>(left + 9), static_cast<float>(y + 8),
                            ResCom::RESCOM_SEB_SLOT_ICON, id / 10);
    }
    // An empty slot gets its grey label only; its row has no size text at index 2 to read.
    if (slot && row.Length() < 3) {
      g->DrawString(row[1], static_cast<float>(left + 30), static_cast<float>(y + 10), topLeft,
                    Rgb(128, 128, 128));
    } else {
      g->DrawString(row[1], static_cast<float>(left + (slot ? 30 : 10)), static_cast<float>(y),
                    topLeft, Rgb(30, 30, 30));
      const int64_t size = text::ParseInt(row[2]);
      if (size != -1) {
        // Rounded up to whole kilobytes: 1 byte and 1024 bytes both show 1k, 1025 show 2k.
        g->DrawString(String::FromInt((size + 1023) / 1024) + u"k", static_cast<float>(right - 10),
                      static_cast<float>(y), topRight, Rgb(30, 30, 30));
      }
      // Name and money are at 3 and 5; the play time at 4 is not drawn.
      if (slot && row.Length() >= 6) {
        g->DrawString(row[3], 110, static_cast<float>(y + 16),
                      Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, Rgb(30, 30, 30));
        g->DrawString(YEN(text::ParseInt(row[5])), static_cast<float>(right - 10),
                      static_cast<float>(y + 16), topRight, Rgb(30, 30, 30));
      }
    }
    if (i == select_ && Active()) {
      app->resCom_->seb[ResCom::RESCOM_SEB_FINGER_R]->Frame();
      app->resCom_->DrawSeb(g, static_cast<float>(left + 2),
                            static_cast<float>(y + (slot ? 15 : 7)), ResCom::RESCOM_SEB_FINGER_R);
    }
    // The rule lies 15 below the row's last text line, which leaves 4 to the next row for both
    // heights: 19 - 15 and 35 - 31.
    const int32_t lineY = y + (slot ? 16 : 0) + 15;
    g->SetColor(Rgb(206, 187, 153));
    g->DrawLine(static_cast<float>(left + 2), static_cast<float>(lineY),
                static_cast<float>(right - 3), static_cast<float>(lineY), 1.0f);
    y += slot ? SLOT_ROW_STEP : ROW_STEP;
  }
  g->DrawString(T(u"送る内容を選んでください"), 120,
                static_cast<float>(GetBoxFooterY(w[WNDRET_BOX_BOTTOM])),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, Rgb(60, 100, 200));
}

void SpForm::DrawProgress(Ptr<Graphics> g, const Array<int32_t>& w) {
  // A cycle of 16 frames: no dot for phases 0 to 4, one from 5, two from 9 and three from 13.
  const int32_t phase = frame_ % 16;
  std::u16string dots;
  for (int32_t mark : {4, 8, 12}) {
    if (mark < phase) dots += u'.';
  }
  const String title =
      state_ == STATE_SEND ? T(system::SelkaText::LT(u"データの送信中")) : T(u"データの受信中");
  // Measured without the dots, so the title and the percentage stay in place while the dots come
  // and go.
  const int32_t titleW = g->StringWidth(title);
  const int32_t y = w[WNDRET_BOX_TOP] + (w[WNDRET_BOX_BOTTOM] - w[WNDRET_BOX_TOP] - 28) / 2;
  g->DrawString(title + String::FromUtf16(dots), static_cast<float>(105 - titleW / 2),
                static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT, Rgb(30, 30, 30));
  const int32_t max = taskMax_;
  // Until the worker has built its list the total is 0, which is shown as 0% instead of dividing
  // by it. With 8 pieces and 2 left it gives 75.
  const int32_t percent = max == 0 ? 0 : (max - PiecesLeft()) * 100 / max;
  g->DrawString(String::FromInt(percent) + u"%", static_cast<float>(105 + titleW / 2 + 19),
                static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT, Rgb(30, 30, 30));
  g->DrawString(T(u"電源キーを押さないでください。"), 120, static_cast<float>(y + 16),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, Rgb(30, 30, 30));
}

}  // namespace marrowtide::form
