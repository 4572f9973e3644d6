/*
 * Leads the player through deleting the account on numbered pages: a question, four locks to open,
 * a last question, the deletion and the exit notice. ChangePage does the work of entering a page,
 * and entering the deletion page starts a worker thread. The worker reports through thState_ and
 * the exception fields, which Update picks up by way of HandleWorker. Draw paints the current page
 * and also registers its touch areas, so what can be touched follows what is drawn. OnTouchEvent
 * sorts the touches by the two ids given to the constructor.
 */
#include "library/app/form/account_delete_form.h"

#include <algorithm>
#include <span>
#include <string>

#include "host/digest/digest.h"
#include "library/app/dialog.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/record_store.h"
#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::form {

using common::cfg::Config;
using R::Library::Zudovave;
using surface::TouchEvent;
using ui::Canvas;
using ui::Graphics;
using util::Log;

namespace {

constexpr int32_t BUTTON_SPAN = 210;
constexpr int32_t BUTTON_W = 100;
constexpr int32_t MESSAGE_INSET_W = 8;
constexpr int32_t MESSAGE_INSET_H = 62;
constexpr int32_t MESSAGE_LINE_SPACE = 4;
constexpr int32_t MESSAGE_X = 4;
constexpr int32_t MESSAGE_Y = 28;
constexpr int32_t PASSWORD_GAP = 2;
constexpr int32_t FRAME_BORDER = 8;
constexpr int32_t TITLE_FRAME = 9;
constexpr int32_t TITLE_TOP = 5;
constexpr int32_t BUTTON_FRAME = 1;
constexpr int32_t BUTTON_FRAME_ACTIVE = 2;
constexpr int32_t BUTTON_ROW = 178;
constexpr int32_t DELETE_BUTTON_ROW = 128;
constexpr int32_t LABEL_H = 16;
constexpr int32_t LABEL_LINE_SPACE = 6;
constexpr int32_t TOUCH_ABOVE = 12;
constexpr int32_t TOUCH_H = 40;
constexpr int32_t LOCK_LEFT = 16;
constexpr int32_t LOCK_RIGHT_STEP = 181;
constexpr int32_t LOCK_TOP = 100;
constexpr int32_t LOCK_ROW_STEP = 80;
constexpr int32_t LOCK_TOUCH = 64;
constexpr float LOCK_SCALE = 0.5f;
// The code is this many hexadecimal digits from this one on.
constexpr size_t CODE_FROM = 22;
// 22 + 16 = 38 stays within the 40 digits of a SHA-1 text and the 64 of a SHA-256 text.
constexpr size_t CODE_LENGTH = 16;
// The products that also show the request id.
constexpr int32_t REQUEST_ID_PRODUCTS[] = {79, 85, 106};
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int32_t TEXT_COLOR = static_cast<int32_t>(0xFF2C150A);
constexpr int32_t ACTIVE_COLOR = static_cast<int32_t>(0xFF30B5EC);
constexpr int32_t TITLE_COLOR = static_cast<int32_t>(0xFFFAFAE1);

template <size_t N>
std::string Hex(const std::array<uint8_t, N>& digest) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : digest) {
    text += DIGITS[b >> 4];
    text += DIGITS[b & 0xF];
  }
  return text;
}

}  // namespace

const String AccountDeleteForm::TITLE_MESSAGE = u"アカウント削除";
const String AccountDeleteForm::PAGE_0_MESSAGE =
    u"<co=ff0000>アカウントの削除</co>を行います。<br><br>ゲーム内の全データが削除され、<br>"
    u"有償アイテムの権利も全て失います。<br>※削除後は<co=ff0000>復旧不可</co>となります<br><br>"
    u"アカウントを削除しますか？";
const String AccountDeleteForm::PAGE_1_MESSAGE =
    u"四隅の<co=0000ff>ロックを解除</co>してから、<br>中央の<co=ff0000>削除ボタン</"
    u"co>を押してください。";
const String AccountDeleteForm::PAGE_2_MESSAGE =
    u"最終確認です。<br><br>本当に<co=ff0000>アカウントを削除</co>してもよろしいですか？";
const String AccountDeleteForm::PAGE_3_MESSAGE = u"通信中";
const String AccountDeleteForm::PAGE_4_MESSAGE =
    u"アカウントの削除が完了しました。<br>ゲームを終了します。";
const String AccountDeleteForm::PAGE_0_MESSAGE_PASSWORD = u"Password:";
const String AccountDeleteForm::PAGE_0_MESSAGE_DELETE_ID = u"RequestID:";

AccountDeleteForm::AccountDeleteForm() : LibraryFormBase(FORMID_ACCOUNT_DELETE) {}

// ResizeWindow has to come before ChangePage, since it makes the layout without which SetText does
// nothing.
AccountDeleteForm::AccountDeleteForm(int32_t type, const String& operationMode, const String& other,
                                     int32_t touchDlgCmd, int32_t touchSwitch)
    : AccountDeleteForm() {
  type_ = type;
  sendInfoOperationMode_ = operationMode;
  sendInfoOther_ = other;
  TOUCH_ID_DLGCMD = touchDlgCmd;
  TOUCH_ID_SWITCH = touchSwitch;
  select_ = SELECT_NO;
  // DrawButtons marks the label whose index equals select_, so the order here has to fit the
  // SELECT_ values.
  buttonTexts_ = Array<String>::Of({LT(u"はい"), LT(u"いいえ")});
  const int32_t n = buttonTexts_.Length();
  // Two buttons share 210 less two paddings, so each gets 105 less one padding, but not more than
  // 100.
  buttonWidth_ = n > 1 ? std::min(BUTTON_W, (BUTTON_SPAN - BUTTON_PADING * n) / n) : BUTTON_W;
  ResizeWindow(DEFAULT_WINDOW_W, DEFAULT_WINDOW_H, 0);
  ChangePage(PAGE_0_SELECT);
}

void AccountDeleteForm::ResizeWindow(int32_t windowW, int32_t windowH, int32_t) {
  windowSize_ = {windowW, windowH};
  messageSize_ = {windowW - MESSAGE_INSET_W, windowH - MESSAGE_INSET_H};
  textLay_ = New<ui::TextLayout>(true, true);
  textLay_->SetSize(static_cast<float>(messageSize_[0]), static_cast<float>(messageSize_[1]));
  textLay_->SetLineSpace(MESSAGE_LINE_SPACE);
  textLay_->SetColor(TEXT_COLOR);
  SetText(PAGE_0_MESSAGE);
}

void AccountDeleteForm::SetText(const String& message) {
  if (!textLay_) return;
  textLay_->SetText(LT(message));
  textLay_->Flush();
}

bool AccountDeleteForm::IsUnlocked() const {
  return std::none_of(lock_.begin(), lock_.end(), [](bool locked) { return locked; });
}

// Each change selects No again, so a Yes from the page before does not carry over to the next one.
// An unknown number changes no text but still becomes the current page.
void AccountDeleteForm::ChangePage(int32_t page) {
  switch (page) {
    case PAGE_0_SELECT:
      SetText(PAGE_0_MESSAGE);
      break;
    case PAGE_1_FOURCORNERS:
      // Locked afresh on each entry, also when the player comes back from the last question.
      lock_.fill(true);
      SetText(PAGE_1_MESSAGE);
      break;
    case PAGE_2_FINALANSWER:
      SetText(PAGE_2_MESSAGE);
      break;
    case PAGE_3_DELETE:
      SetText(PAGE_3_MESSAGE);
      // Entering the page is what starts the deletion; a retry simply enters it again.
      StartThread(THMODE_DELETE);
      break;
    case PAGE_4_EXIT:
      buttonTexts_ = Array<String>::Of({LT(u"了解")});
      SetSoftLabel(u"", u"", nullptr, nullptr);
      SetText(PAGE_4_MESSAGE);
      break;
    default:
      break;
  }
  select_ = SELECT_NO;
  page_ = page;
}

void AccountDeleteForm::StartThread(int32_t thMode) {
  SetSoftLabel(u"", u"", nullptr, nullptr);
  thMode_ = thMode;
  // Set before the thread starts: set afterwards, it could overwrite the result of a worker that
  // ends quickly.
  thState_ = THSTATE_RUN;
  thException_ = nullptr;
  thError_ = nullptr;
  // The thread's function holds this reference, so the form outlives the run even if it is popped
  // meanwhile.
  Ref<AccountDeleteForm> self(this);
  thread_ = New<java::lang::JThread>(std::function<void()>([self] { self->Run(); }));
  thread_->Start();
}

void AccountDeleteForm::Run() {
  if (thMode_ != THMODE_DELETE) {
    thState_ = THSTATE_SUCCEED;
    return;
  }
  try {
    // The server call comes first; when it throws, the local records are left untouched and the
    // player is offered a retry.
    system::SelkaBase::GetInstance()->ConnectUser(sendInfoOperationMode_, sendInfoOther_);
    Ref<io::RecordStore> store = io::RecordStore::OpenRecordStore(io::RecordStore::SAVE_STORE);
    store->RemoveAllRecord();
    store->CloseRecordStore();
    thState_ = THSTATE_SUCCEED;
  } catch (const Exception& e) {
    thException_ = std::current_exception();
    thError_ = e.Message();
    Log::Info(u"AccountDeleteForm", &e);
    // Written last, since HandleWorker acts as soon as it sees the state change.
    thState_ = THSTATE_FAILURE;
  }
}

// The code is a part of the digest over the friend id and user id joined together, so the same two
// ids give the same code on every call. With Config::DEBUG set the digest is SHA-1 instead of
// SHA-256, which gives a different code. Without a SelkaBase instance the digest is taken over no
// bytes.
String AccountDeleteForm::MakePassword() {
  Ptr<system::SelkaBase> selka = system::SelkaBase::GetInstance();
  const std::string ids = selka ? (selka->GetFriendId() + selka->GetUserId()).ToUtf8() : "";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(ids.data()), ids.size());
  const std::string hex =
      Config::DEBUG ? Hex(host::digest::Sha1(bytes)) : Hex(host::digest::Sha256(bytes));
  return String::FromUtf8(hex.substr(CODE_FROM, CODE_LENGTH));
}

bool AccountDeleteForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel(u"", SOFT_BACK, nullptr, nullptr);
  return true;
}

void AccountDeleteForm::Close() {
  result_ = RESLUT_CANCEL;
  Pop();
}

// Relies on the page numbers being consecutive. No on the last question leads back to the locks,
// not out of the form.
void AccountDeleteForm::PageBack() {
  if (page_ == PAGE_0_SELECT) {
    Close();
  } else {
    ChangePage(page_ - 1);
  }
}

bool AccountDeleteForm::Update() {
  LibraryFormBase::Update();
  // The retry question pushed by HandleWorker is read here once it has been answered. This comes
  // before `working` is computed, so a retry started here already blocks the keys below in the
  // same pass.
  if (dialogForm_ && dialogForm_->result_ != DialogForm::RESULT_OPEN) {
    const int32_t answer = dialogForm_->result_;
    dialogForm_ = nullptr;
    if (page_ == PAGE_3_DELETE) {
      if (answer == ui::Dialog::BUTTON_YES) {
        ChangePage(PAGE_3_DELETE);
      } else {
        Close();
        return true;
      }
    }
  }
  // While the records are being wiped nothing may close the screen or start a second worker.
  const bool working = thState_ == THSTATE_RUN;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (!working && canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The last page has only one way out, so the selected button does not matter here.
    if (page_ == PAGE_4_EXIT) {
      result_ = RESLUT_DELETE;
      GetFormManager()->RemoveAllForms();
      return true;
    }
    if (select_ != SELECT_YES) {
      PageBack();
    } else {
      ChangePage(page_ + 1);
    }
  } else if (!working && IsPushSoftLabel(SOFT_BACK, 0)) {
    PageBack();
  }
  HandleWorker();
  return true;
}

void AccountDeleteForm::HandleWorker() {
  // Copied once, because the worker may change thState_ between two comparisons.
  const int32_t state = thState_;
  if (state == THSTATE_NONE || state == THSTATE_RUN) return;
  if (thMode_ == THMODE_DELETE) {
    if (state == THSTATE_FAILURE) {
      // Kept in dialogForm_ as well as pushed, so that Update can still read the answer after the
      // dialog has closed.
      dialogForm_ =
          New<DialogForm>(ui::Dialog::DIALOG_YESNO, LT(u"メッセージ"),
                          LT(u"エラーが発生しました<br>リトライしますか？"), nullptr, false);
      GetFormManager()->Push(dialogForm_);
    } else {
      ChangePage(PAGE_4_EXIT);
    }
  }
  // Back to none, so one result is handled once. A page entered above must not start a worker, as
  // this line would hide its running state.
  thState_ = THSTATE_NONE;
  thException_ = nullptr;
  thError_ = nullptr;
  thread_ = nullptr;
}

bool AccountDeleteForm::Finish() {
  LibraryFormBase::Finish();
  textLay_ = nullptr;
  return true;
}

int32_t AccountDeleteForm::GetTouchValue(int32_t type, int32_t index) {
  // The upper 16 bits of `type` tell the kind of value. For a lock, 1 means still locked; an index
  // out of range gives 0.
  if ((static_cast<uint32_t>(type) & 0xFFFF0000u) == static_cast<uint32_t>(VALUE_BOOL)) {
    return index >= 0 && index < LOCKS && lock_[index] ? 1 : 0;
  }
  return LibraryFormBase::GetTouchValue(type, index);
}

void AccountDeleteForm::SetTouchValue(int32_t type, int32_t value) {
  if ((static_cast<uint32_t>(type) & 0xFFFF0000u) == static_cast<uint32_t>(VALUE_BOOL)) {
    // A toggle: touching an open lock closes it again.
    if (value >= 0 && value < LOCKS) lock_[value] = !lock_[value];
    return;
  }
  LibraryFormBase::SetTouchValue(type, value);
}

// Answers false for events of this form's own two ids and true for others, including events
// without a component.
bool AccountDeleteForm::OnTouchEvent(Ptr<TouchEvent> e) {
  Ptr<surface::TouchComponent> area = e->component;
  if (!area) return true;
  if (area->id == TOUCH_ID_DLGCMD) {
    OnTouchDlgCmd(e->type, area->value, e);
    return false;
  }
  if (area->id == TOUCH_ID_SWITCH) {
    OnTouchLock(e->type, area->value, e);
    return false;
  }
  return true;
}

void AccountDeleteForm::OnTouchLock(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  // Only the release counts, so one touch flips a lock once.
  if (type == TouchEvent::TYPE_UP) Set(v, e->component);
}

void AccountDeleteForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  g->SetOrigin(0, 0);
  const float r = ui::IApplication::GetScaleRatio(false);
  const std::array<float, 4> rect = g->GetRenderRect();
  // The ratio counts in hundredths: 480 pixels at a ratio of 200 give a width of 240 units.
  const int32_t width = static_cast<int32_t>(static_cast<int32_t>(rect[2]) / r * 100.0f);
  const int32_t height = static_cast<int32_t>(static_cast<int32_t>(rect[3]) / r * 100.0f);
  g->FillRect(0, 0, static_cast<float>(width), static_cast<float>(height),
              Graphics::GetColorOfRGB(0, 0, 0));
  const int32_t wx = width / 2 - windowSize_[0] / 2;
  const int32_t wy = height / 2 - windowSize_[1] / 2;
  if (Ptr<ui::Seb> sheet = Zudovave::Window()) {
    // The frame reaches 8 units past the window on each side, hence 16 more in width and height.
    sheet->DrawRectLayer(g, static_cast<float>(wx - FRAME_BORDER),
                         static_cast<float>(wy - FRAME_BORDER), windowSize_[0] + 2 * FRAME_BORDER,
                         windowSize_[1] + 2 * FRAME_BORDER, 0, 0);
    sheet->DrawHorizontalLayer(g, static_cast<float>(wx), static_cast<float>(wy), windowSize_[0], 0,
                               TITLE_FRAME);
  }
  g->DrawString(LT(TITLE_MESSAGE), static_cast<float>(width / 2),
                static_cast<float>(wy + TITLE_TOP), Graphics::ANCHOR_CENTER, TITLE_COLOR);
  if (textLay_) {
    textLay_->Draw(g, static_cast<float>(wx + MESSAGE_X), static_cast<float>(wy + MESSAGE_Y));
  }
  // The lock page has its own middle button instead of the Yes and No row, and the deletion page
  // gets no button while the worker runs.
  switch (page_) {
    case PAGE_0_SELECT:
      DrawPassword(g, wx, wy);
      DrawButtons(g, wx, wy);
      break;
    case PAGE_1_FOURCORNERS:
      DrawLocks(g, wx, wy);
      break;
    case PAGE_3_DELETE:
      Zudovave::DrawConnectingAnim(g, false);
      break;
    default:
      DrawButtons(g, wx, wy);
      break;
  }
  g->SetOrigin(originX, originY);
}

void AccountDeleteForm::DrawPassword(Ptr<Graphics> g, int32_t wx, int32_t wy) {
  String line = PAGE_0_MESSAGE_PASSWORD + u"<co=0000ff>" + MakePassword() + u"</co>";
  if (std::find(std::begin(REQUEST_ID_PRODUCTS), std::end(REQUEST_ID_PRODUCTS), Config::PID) !=
      std::end(REQUEST_ID_PRODUCTS)) {
    Ptr<system::SelkaBase> selka = system::SelkaBase::GetInstance();
    line = line + u"<br>" + PAGE_0_MESSAGE_DELETE_ID + u"<co=0000ff>" +
           (selka ? selka->GetUserId() : String(u"")) + u"</co>";
  }
  // The code goes under the last line of the page text, which starts below the title bar.
  const int32_t below = textLay_ ? textLay_->GetHeight() : 0;
  g->DrawString2(line, static_cast<float>(wx + MESSAGE_X),
                 static_cast<float>(wy + MESSAGE_Y + below + PASSWORD_GAP),
                 Graphics::ANCHOR_TOP_LEFT);
}

void AccountDeleteForm::DrawLocks(Ptr<Graphics> g, int32_t wx, int32_t wy) {
  for (int32_t i = 0; i < LOCKS; i++) {
    // The locks run left to right, then down: lock 3 sits 16 + 181 = 197 across and 100 + 80 = 180
    // down from the window's corner.
    const int32_t x = wx + LOCK_LEFT + (i % 2 == 1 ? LOCK_RIGHT_STEP : 0);
    const int32_t y = wy + LOCK_TOP + LOCK_ROW_STEP * (i / 2);
    if (Ptr<ui::Seb> sheet = lock_[i] ? Zudovave::Linked() : Zudovave::Unlinked()) {
      // A drawing call's own position applies after the local matrices, so the scale acts
      // around the lock's centre without a pivot.
      g->PushMatrix(ui::Matrix::ScaleTemporary(LOCK_SCALE, LOCK_SCALE));
      sheet->Draw(g, static_cast<float>(x), static_cast<float>(y));
      g->PopMatrix();
    }
    // A square of 64 around the lock's position: lock 0 at 16, 100 is touched from −16, 68 to 48,
    // 132. The lock's number is added to VALUE_BOOL.
    AddTouch(TOUCH_ID_SWITCH, x - LOCK_TOUCH / 2, y - LOCK_TOUCH / 2, LOCK_TOUCH, LOCK_TOUCH,
             VALUE_BOOL + i, nullptr);
  }
  const bool active = IsUnlocked();
  const int32_t bx = wx + (windowSize_[0] - buttonWidth_) / 2;
  const int32_t by = wy + DELETE_BUTTON_ROW;
  if (Ptr<ui::Seb> sheet = Zudovave::Window()) {
    sheet->DrawHorizontalLayer(g, static_cast<float>(bx), static_cast<float>(by), buttonWidth_,
                               active ? BUTTON_FRAME_ACTIVE : BUTTON_FRAME, 0);
  }
  ui::TextLayout::Draw(g, LT(TITLE_MESSAGE), static_cast<float>(bx), static_cast<float>(by),
                       static_cast<float>(buttonWidth_), LABEL_H,
                       active ? ACTIVE_COLOR : TEXT_COLOR, LABEL_LINE_SPACE, CENTRED, false);
  // The middle button is drawn either way but can be touched only once all locks are open. Its
  // area starts 12 above the button and is 40 high.
  if (active) {
    AddTouch(TOUCH_ID_DLGCMD, bx, by - TOUCH_ABOVE, buttonWidth_, TOUCH_H, VALUE_SELECT, nullptr);
  }
}

void AccountDeleteForm::DrawButtons(Ptr<Graphics> g, int32_t wx, int32_t wy) {
  const int32_t n = buttonTexts_.Length();
  const int32_t bw = buttonWidth_;
  Ptr<ui::Seb> sheet = Zudovave::Window();
  for (int32_t i = 0; i < n; i++) {
    // Centres the row as a whole. In a window 240 wide, two buttons of 90 with a padding of 10
    // would start at 75 − 50 = 25 and at 125, which leaves 25 free on each side.
    const int32_t x = wx + (windowSize_[0] - bw) / 2 - (n - 1) * (bw + BUTTON_PADING) / 2 +
                      (bw + BUTTON_PADING) * i;
    const int32_t y = wy + BUTTON_ROW;
    const bool chosen = i == select_;
    if (sheet) {
      sheet->DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), bw,
                                 chosen ? BUTTON_FRAME_ACTIVE : BUTTON_FRAME, 0);
    }
    ui::TextLayout::Draw(g, buttonTexts_[i], static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(bw), LABEL_H, chosen ? ACTIVE_COLOR : TEXT_COLOR,
                         LABEL_LINE_SPACE, CENTRED, false);
    if (n > 1) {
      AddTouch(TOUCH_ID_DLGCMD, x, y - TOUCH_ABOVE, bw, TOUCH_H, VALUE_SELECT + i, nullptr);
    }
  }
  // A lone button gets a touch area without a rectangle of its own.
  if (n == 1) AddTouch(TOUCH_ID_DLGCMD, nullptr);
}

}  // namespace selka::tessel::form
