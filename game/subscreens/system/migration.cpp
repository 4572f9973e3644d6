// Moving a game to another device through the service: the old device sends its system save and
// first slot and gets a data code; the new device fetches them with that code, writes them over
// its own saves and starts again. This screen chooses between sending and receiving, takes the
// code and runs the worker that talks to the service.

#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/surface/game_view.h"
#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/panel/main_panel.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/media/sound_base.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using main::Rgb;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::StreamUtil;
using surface::GameView;

namespace {

// ProMigration and DrawMigration branch on this step. In the select step the choice is drawn and
// keys are read; in the thread step nothing is drawn and each pass polls the worker through
// StepThread.
constexpr int32_t MIGRATION_STEP_SELECT = 0;
constexpr int32_t MIGRATION_STEP_THREAD = 1;

// The choice doubles as an index: select_ holds 0 or 1, and DrawMigration compares it with the row
// number, so these values must match the order of CHOICES.
constexpr int32_t CHOICE_SEND = 0;
[[maybe_unused]] constexpr int32_t CHOICE_RECEIVE = 1;

constexpr int32_t CODE_MAX_LENGTH = 12;
constexpr int32_t PANEL_INPUT_MODE = 2;
constexpr char16_t FAILURE_TEXT[] = u"通信に失敗しました";

// The sound effects that stop before the game starts again.
constexpr int32_t SE_STOPPED[] = {3, 4};

using Blocks = java::util::ValueBox<Array<Array<int8_t>>>;

// Any Exception from the store gives null, so a read that fails looks the same as a record that
// was never written. MakePacket still writes an entry for it, and the receiving side refuses a
// save block that comes out null or empty.
Array<int8_t> StoredRecord(int32_t record) {
  try {
    return ToSigned(RecordStore::ReadRecord(SaveIds::RS_SYSTEM, record));
  } catch (const Exception&) {
    // A missing record goes as a missing block.
    return nullptr;
  }
}

// The packet: the system save, the first slot and the package name, each with its length.
Array<int8_t> MakePacket(const String& package) {
  // The order of the blocks is the format. ReadPacket looks for the package name at index 2 and
  // TakeOverGame writes indexes 0 and 1 to their records, so a change here must be matched there,
  // also for a device that runs another build.
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::Write(os, StoredRecord(SaveIds::RSSYS_SYSSAVE), true);
  StreamUtil::Write(os, StoredRecord(SaveIds::RSSYS_SAVE1), true);
  const std::string name = package.ToUtf8();
  // The length counts UTF-8 bytes, not characters. Utf8 turns the bytes back into a string on the
  // other side.
  Array<int8_t> bytes(static_cast<int32_t>(name.size()));
  for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<int8_t>(name[i]);
  StreamUtil::Write(os, bytes, true);
  return os->ToByteArray();
}

// A null block reads as the empty string, so the name comparison in ReadPacket needs no null check
// of its own. The cast to char undoes the signed cast in MakePacket: byte 0xE3 travels as -29 and
// becomes 0xE3 again.
String Utf8(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return u"";
  std::string text(static_cast<size_t>(bytes.Length()), '\0');
  for (int32_t i = 0; i < bytes.Length(); ++i)
    text[static_cast<size_t>(i)] = static_cast<char>(bytes[i]);
  return String::FromUtf8(text);
}

// The packet of another application is refused, and so is one without both saves: the service
// is told that the transfer is complete only once this device can take over the game.
Array<Array<int8_t>> ReadPacket(const Array<int8_t>& data, const String& package) {
  if (data.IsNull()) throw IOException(u"no transfer data");
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  std::vector<Array<int8_t>> blocks;
  while (in->Available() > 0) blocks.push_back(StreamUtil::Read(in, true));
  const String received = blocks.size() >= 3 ? Utf8(blocks[2]) : String(u"");
  if (!(received == package)) {
    selka::tessel::util::Log::Info(u"データ移行失敗 : " + package + u" != " + received);
    throw IOException(u"transfer data of another application");
  }
  // Indexes 0 and 1 are the two saves. TakeOverGame writes them without looking at them again, so
  // a null or empty one has to be stopped here, before anything on this device is overwritten.
  for (int32_t i = 0; i < 2; ++i) {
    if (blocks[static_cast<size_t>(i)].IsNull() || blocks[static_cast<size_t>(i)].Length() == 0) {
      throw IOException(u"transfer data incomplete");
    }
  }
  // Every block is copied, the name included, because the Blocks box that carries the result to
  // StepThread holds an Array and not a vector.
  Array<Array<int8_t>> out(static_cast<int32_t>(blocks.size()));
  for (int32_t i = 0; i < out.Length(); ++i) out[i] = blocks[static_cast<size_t>(i)];
  return out;
}

}  // namespace

// Does the network part of one request, chosen by thMode_, and leaves its answer in thResult_. The
// forms and the stored saves are not changed here; StepThread does that once the state shows
// success. An exception leaves this function before success is set.
void RunMigrationThread(Ptr<SubForm> form) {
  Ptr<SelkaBase> service = SelkaBase::GetInstance();
  if (!service->IsLogin()) service->ConnectLogin(true, false);
  Ptr<selka::tessel::ui::IApplication> app = selka::tessel::ui::IApplication::GetCurrentApp();
  const String package = app == nullptr ? String(u"") : app->GetPackageName();
  Ref<Object> argument = form->thArguments_.Get();
  // Sending starts with a null argument, as there is no code yet, and that mode does not use the
  // empty string made here. The other three modes pass the code to the service.
  const String code =
      argument == nullptr ? String(u"") : Cast<java::util::ValueBox<String>>(argument)->Value();
  // The type in thResult_ depends on the mode: a String for START, Blocks for READ, an int32_t for
  // CANCEL and STATE. StepThread casts by the same mode, so both switches must change together.
  switch (form->thMode_) {
    case SubForm::MIGRATION_THREAD_START: {
      const String issued = service->ConnectMigrationStart(MakePacket(package));
      // Without a code the other device could never find the data.
      if (issued.IsNull() || issued.IsEmpty()) throw IOException(u"no data code");
      form->thResult_.Set(New<java::util::ValueBox<String>>(issued));
      break;
    }
    case SubForm::MIGRATION_THREAD_READ: {
      // The received blocks are handed over after the completion call returns. If that call
      // throws, no result is set and TakeOverGame does not run, so this device keeps its own
      // saves.
      Array<Array<int8_t>> blocks = ReadPacket(service->ConnectMigrationRead(code), package);
      service->ConnectMigrationComplete(code);
      form->thResult_.Set(New<Blocks>(blocks));
      break;
    }
    case SubForm::MIGRATION_THREAD_CANCEL:
      form->thResult_.Set(
          New<java::util::ValueBox<int32_t>>(service->ConnectMigrationCancel(code)));
      break;
    case SubForm::MIGRATION_THREAD_STATE:
      form->thResult_.Set(New<java::util::ValueBox<int32_t>>(service->ConnectMigrationState(code)));
      break;
    default:
      break;
  }
  // Success is set last, because StepThread reads thResult_ as soon as it sees that the worker has
  // finished. Set earlier, it could let a missing or older result be used.
  form->threadState_ = SubForm::THSTATE_SUCCESS;
}

// A state the service reports for the stored code is kept, and written only when it changed.
void StoreMigrationState(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<Object> result = form->thResult_.Get();
  // A null result or one of another type is ignored, so the stored state stays as it was.
  if (result == nullptr || !Is<java::util::ValueBox<int32_t>>(result)) return;
  const int32_t state = Cast<java::util::ValueBox<int32_t>>(result)->Value();
  // This is a reference into the system save, so the assignment below changes the save itself.
  // With 0 stored, a reported 0 returns without a write, while a reported 1 is stored and saved
  // once.
  int32_t& stored = app->sysSave_->ints[AppData::SYSSAVEI_MIGRATION_STATE];
  if (state == stored) return;
  stored = state;
  app->SaveSystem();
}

namespace {

// This screen is popped before the message is pushed, so the message takes its place and a new
// attempt begins by opening the screen again.
void FailMigration(Ptr<SubForm> form) {
  form->Pop();
  form->Push(SubForm::MakeDialog(SubForm::LT(FAILURE_TEXT)));
}

// The received saves replace this device's, and the game starts again from its boot.
void TakeOverGame(Ptr<SubForm> form) {
  // Both records are written before LoadSystem runs, so that it reads the received system save.
  // Loading first would keep the old one in memory, and a later SaveSystem could write it over the
  // received data.
  Ptr<AppData> app = AppData::GetInstance();
  Array<Array<int8_t>> blocks = Cast<Blocks>(form->thResult_.Get())->Value();
  RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SYSSAVE, ToUnsigned(blocks[0]));
  RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SAVE1, ToUnsigned(blocks[1]));
  app->LoadSystem(nullptr);
  Ref<selka::tessel::ui::Dialog> done =
      New<selka::tessel::ui::Dialog>(selka::tessel::ui::Dialog::DIALOG_INFO, SubForm::LT(u"完了"));
  done->SetText(SubForm::LT(u"データの移行が完了しました。\nアプリを再起動します"));
  done->Show();
  Ptr<selka::tessel::ui::ResourceManager> sounds = app->resSound_;
  for (int32_t se : SE_STOPPED) {
    // The checks run from left to right, and the index is tested before the slot is read. With
    // four sounds loaded, slot 3 is stopped and slot 4 is skipped, since 4 < 4 is false.
    if (sounds != nullptr && !sounds->sound.IsNull() && se < sounds->sound.Length() &&
        sounds->sound[se] != nullptr) {
      sounds->sound[se]->Stop();
    }
  }
  SelkaBase::GetInstance()->Reboot();
  app->PlayBgm(-1);
  // The form change comes last, as nothing in this function uses the form after it.
  form->formMan_.Get()->ChangeCurrentForm(app->GetBootScreenAfterTransfer());
}

// Called on each pass of the thread step. It returns at once while the worker runs, so the game
// loop is not held up by the network.
void StepThread(Ptr<SubForm> form) {
  if (form->threadState_ == SubForm::THSTATE_RUN) return;
  if (form->threadState_ == SubForm::THSTATE_FAILURE) {
    FailMigration(form);
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  switch (form->thMode_) {
    case SubForm::MIGRATION_THREAD_START: {
      // The state kept from an earlier transfer does not apply to the new code, so it goes back to
      // 0, and both values reach the store in the same SaveSystem call.
      app->sysSave_->ints[AppData::SYSSAVEI_MIGRATION_STATE] = 0;
      app->sysSave_->strs[AppData::SYSSAVES_MIGRATION_CODE] =
          Cast<java::util::ValueBox<String>>(form->thResult_.Get())->Value();
      app->SaveSystem();
      form->Pop();
      break;
    }
    case SubForm::MIGRATION_THREAD_READ:
      // There is no Pop here, because TakeOverGame leaves through ChangeCurrentForm.
      TakeOverGame(form);
      break;
    default:
      // CANCEL and STATE end here; both return a state number for StoreMigrationState.
      form->Pop();
      StoreMigrationState(form);
      break;
  }
}

void EnterCode(Ptr<SubForm> form) {
  Ref<vxl::panel::MainPanel> panel =
      New<vxl::panel::MainPanel>(SubForm::LT(u"ﾃﾞｰﾀｺｰﾄﾞを入力して下さい"), String(u""),
                                 CODE_MAX_LENGTH, PANEL_INPUT_MODE, nullptr);
  // The callback holds a Ref, so the form stays alive for as long as the panel keeps the callback.
  // The step does not change here; what follows depends on OnMigrationCodeEntered.
  Ref<SubForm> self(form);
  panel->Show(form->canvas_, [self](const String& code) { self->OnMigrationCodeEntered(code); });
}

// The order of the checks matters: a running worker comes first, then an answered dialog, then the
// keys. No new choice can be made during a transfer, and the pass that takes an answer does not
// read keys.
bool ProMigration(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (form->processStep_ == MIGRATION_STEP_THREAD) {
    StepThread(form);
    return true;
  }
  if (form->dialog_ != nullptr) {
    const int32_t answer = form->dialog_->result_;
    // Cleared as soon as the answer is taken; otherwise the next pass would read the same answer
    // again. An answer of 0 starts sending, and any other value goes back to the choice.
    form->dialog_ = nullptr;
    if (answer == 0) {
      form->processStep_ = MIGRATION_STEP_THREAD;
      form->ThreadStart(SubForm::MIGRATION_THREAD_START, nullptr);
    }
    return true;
  }
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // With two rows, up and down both do the same: 1 - 0 gives 1 and 1 - 1 gives 0, which also
    // wraps at the ends.
    form->select_ = 1 - form->select_;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    // Sending asks for confirmation first, since the text on this screen warns that the old device
    // can no longer play afterwards. Receiving goes on to the code entry.
    if (form->select_ == CHOICE_SEND) {
      form->dialog_ = SubForm::MakeDialog(SubForm::LT(u"ゲームデータの移行を始めます"),
                                          SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
      form->Push(form->dialog_);
    } else {
      EnterCode(form);
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
  return true;
}

void DrawMigration(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ != MIGRATION_STEP_SELECT) return;
  Ptr<AppData> app = AppData::GetInstance();
  Array<int32_t> w = form->DrawWindow(g, 218, 246, SubForm::LT(u"◆ ゲームデータの移行方法 ◆"), 8, 8,
                                      8, MyFormBase::WNDFLAG_BOX);
  const int32_t left = w[MyFormBase::WNDRET_BOX_LEFT];
  const int32_t right = w[MyFormBase::WNDRET_BOX_RIGHT];
  const int32_t top = w[MyFormBase::WNDRET_BOX_TOP];
  const int32_t bottom = w[MyFormBase::WNDRET_BOX_BOTTOM];
  const int32_t width = w[MyFormBase::WNDRET_BOX_WIDTH];
  static const char16_t* const CHOICES[] = {u"ゲームデータを送る", u"ゲームデータを受け取る"};
  for (int32_t i = 0; i < 2; ++i) {
    // The rows are placed up from the bottom edge, 21 apart. With bottom at 240 they start at 198
    // and 219, and their ruled lines lie at 197 and 218. The highlight covers y + 1 to y + 18,
    // clear of the next line at y + 20.
    const int32_t y = bottom - 42 + 21 * i;
    g->FillRect(static_cast<float>(left + 3), static_cast<float>(y - 1),
                static_cast<float>(right - left - 6), 1, AppData::COLOR_RULED_LINE);
    if (i == 0) {
      g->FillRect(static_cast<float>(left + 3), static_cast<float>(y - 2),
                  static_cast<float>(right - left - 6), 1, Rgb(178, 192, 132));
    }
    const bool selected = i == form->select_;
    if (selected) {
      g->FillRect(static_cast<float>(left + 4), static_cast<float>(y + 1),
                  static_cast<float>(width - 9), 18, AppData::COLOR_SELECT_BG);
      app->resCom_->DrawSeb(g, static_cast<float>(right - 4), static_cast<float>(y + 10),
                            ResCom::RESCOM_SEB_FINGER_R, 0);
    }
    app->resCom_->DrawSeb(g, static_cast<float>(left + 5), static_cast<float>(y + 1),
                          ResCom::RESCOM_SEB_TRANSFER_ICON, i);
    g->DrawString(SubForm::LT(String::FromUtf16(CHOICES[i])), static_cast<float>(left + 47),
                  static_cast<float>(y + 4), Graphics::ANCHOR_TOP_LEFT,
                  selected ? AppData::COLOR_SELECT_TEXT : Rgb(30, 30, 30));
    // The row number is combined by a bitwise or, so the lowest bit of VALUE_SELECT must be free
    // for it.
    GameView::AddTouch(g, GameView::ID_DLGSEL, left, y, width, 20, GameView::VALUE_SELECT | i);
  }
  const bool iphone = Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
  // The tab separates the values for <0> and <1> in the last sentence of the text: outside the
  // iPhone build it says that a move from Android to iOS is not possible.
  const String platforms = iphone ? String(u"iOS") + u"\t" + SubForm::LT(u"異なるプラットフォーム")
                                  : String(u"Android\tiOS");
  const String text =
      SubForm::LT(u"<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>\n\n") +
      SubForm::LT(
          u"① "
          u"現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモ"
          u"します。\n\n") +
      SubForm::LT(
          u"② "
          u"移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワードを入力して"
          u"ダウンロードします。\n\n") +
      u"<co=255,64,0>" +
      SubForm::LT(u"データコードの有効期限は1週間です\n移行元の端末ではプレイ出来なくなります\n") +
      SubForm::Replace(
          SubForm::LT(
              u"<0>から<1>、ver2.00系からver1.00系\n異なる言語版アプリへのデータ移行は出来ません"),
          platforms) +
      u"</co>";
  selka::tessel::ui::TextLayout::Draw(
      form->LF(u"10,,"), g, text, static_cast<float>(left + 5), static_cast<float>(top + 5),
      static_cast<float>(width - 10), static_cast<float>(bottom - 46 - top),
      AppData::COLOR_FONT_BLACK, 2, Graphics::ANCHOR_TOP_LEFT, false);
}

}  // namespace

// Ties the functions above to the form: step and draw serve the screen, and worker is the request
// that ThreadStart sets going. Designated initializers must keep the order in which SubFormScreen
// declares its members.
SubFormScreen MigrationScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProMigration,
                       .draw = DrawMigration,
                       .worker = RunMigrationThread};
}

}  // namespace marrowtide::form
